/*
 * Reads a statement in consecutive parts of whole days and appends each part to both the grid and
 * the data set behind the report and the export. ilkParcayiOku starts over from EBastar, and
 * moreRows goes on from sonraki_ until that date is invalid, which rowsComplete takes as the end.
 */
#include "reporting/windows/parcali_ekstre.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <utility>

namespace ormo::reporting {

namespace {

// The rows a long statement shows its first page from: far more than a page holds.
constexpr int kIlkSatirlar = 300;
// About the rows of one part of the rest, read while the window answers.
constexpr int kParca = 2000;

} // namespace

ParcaliEkstre::ParcaliEkstre(const Shape& Bicim, QString TarihAlani, QString Dosyaadi,
                             QWidget* parent)
    : ReportWindow(Bicim, parent), tarihAlani_(std::move(TarihAlani)),
      dosyaadi_(std::move(Dosyaadi)) {}

// Both stores are emptied together because later parts are appended to each of them.
void ParcaliEkstre::ilkParcayiOku() {
    satirlar_ = {};
    sonraki_ = {};
    DbEkstre->gridModel().clear();
    parcaOku(EBastar->date(), kIlkSatirlar, EDevir->isChecked());
}

void ParcaliEkstre::moreRows() {
    try {
        // The carry-over belongs to the first part; asked for again, it would appear in the middle
        // of the statement.
        parcaOku(sonraki_, kParca, false);
    } catch (const ormo::db::DbError&) {
        sonraki_ = {}; // the report shows the rows read
        throw;
    }
}

void ParcaliEkstre::parcaOku(const QDate& Bas, int Satir, bool Devir) {
    ormo::db::Query q(Dm->DBK_Ormodb);
    const QDate son = parcaSonu(q, Bas, Satir);
    parcaAc(q, Bas, son, Devir);
    // No columns yet means this is the first part, which also sets the columns.
    if (satirlar_.columnCount() == 0)
        satirlar_ = ormo::report::DataSet::fromQuery(q, {tarihAlani_});
    else
        satirlar_.addRows(q);
    // Filling the data set walks the query, so it goes back to the first row for the grid.
    q.first();
    DbEkstre->gridModel().append(q);
    // With EBittar on 31 March, a part ending on 10 March leaves 11 March as the next start; one
    // ending on 31 March leaves an invalid date.
    sonraki_ = son < EBittar->date() ? son.addDays(1) : QDate();
}

void ParcaliEkstre::BaktarClick() {
    finishRows(); // every row goes out
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(dosyaadi_);
    if (d.exec() != 1)
        return;
    TabloDisaAktar(satirlar_, d.HedefYol(), d.EDosyatipi->currentRow(), 0,
                   QStringLiteral("Ekstre"));
}

QHBoxLayout* ParcaliEkstre::toplamSatiri(QWidget* Sahip, std::initializer_list<Toplam> Toplamlar) {
    auto* satir = new QHBoxLayout;
    satir->addStretch();
    for (const auto& [baslik, ad, etiket] : Toplamlar) {
        *etiket = ormo::ui::named(new QLabel(Sahip), QString::fromLatin1(ad));
        (*etiket)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*etiket)->setMinimumWidth(110);
        satir->addWidget(new QLabel(QString::fromUtf8(baslik), Sahip));
        satir->addWidget(*etiket);
    }
    return satir;
}

} // namespace ormo::reporting
