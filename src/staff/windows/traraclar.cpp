/*
 * Sets up the vehicle report window with its range of plates and dates and three report shapes.
 * The shape chosen decides the report kind, and with it the layouts offered and the query built.
 * The base window calls in here to fill the combos at first showing, clear the filters, build the
 * query, pass variables to the report and show the row count.
 */
#include "staff/windows/traraclar.h"

#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report_data/format.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"
#include "staff/arac_raporu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TRAraclar::TRAraclar(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Araç Raporu ..."),
                         .kind = 51,
                         .placement = QStringLiteral("RAracrap")},
                   parent) {
    // The window deletes itself on closing, so it has to be created with new and a pointer to it
    // is of no use afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RAraclar"));
    EKodbas = ormo::ui::comboField(Sayfa1, QStringLiteral("EKodbas"));
    EKodbit = ormo::ui::comboField(Sayfa1, QStringLiteral("EKodbit"));
    auto* GTarih = new QGroupBox(QStringLiteral(" Hareket Tarih Aralığı "), Sayfa1);
    Tarbas = ormo::ui::dateField(GTarih, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(GTarih, QStringLiteral("Tarbit"));
    auto* tarihler = new QHBoxLayout(GTarih);
    tarihler->addWidget(Tarbas);
    tarihler->addWidget(Tarbit);
    auto* Rraportip = new QGroupBox(QStringLiteral(" Rapor Tipi "), Sayfa1);
    Rraportip->setObjectName(QStringLiteral("Rraportip"));
    RHareketler = new QRadioButton(QStringLiteral("Hareketleri Ayrı Ayrı Göster"), Rraportip);
    RYakit = new QRadioButton(QStringLiteral("Araçlara Göre Yakıt Raporu"), Rraportip);
    RGruplu = new QRadioButton(QStringLiteral("Araçlara Göre Gruplandır"), Rraportip);
    auto* tipler = new QVBoxLayout(Rraportip);
    // Changing the choice sends toggled twice, once for the button going off and once for the one
    // coming on; only the latter sets the kind.
    for (QRadioButton* r : {RHareketler, RYakit, RGruplu}) {
        tipler->addWidget(r);
        // The layouts offered follow the shape chosen.
        connect(r, &QRadioButton::toggled, this, [this](bool secili) {
            if (secili)
                setReportKind(Raportip());
        });
    }
    // Checked after the connections are made, so this already sets the kind to 51.
    RHareketler->setChecked(true);
    filterForm()->addRow(QStringLiteral("Başlangıç Araç Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Araç Kodu"), EKodbit);
    filterForm()->addRow(GTarih);
    filterForm()->addRow(Rraportip);
    // The order is the shape's own.
    setOrderings(
        {{QStringLiteral("Araç Plaka"), QString()}, {QStringLiteral("Sıra No"), QString()}});
    dateColumns_ << QStringLiteral("Tarih");
    finishFilters();
    resize(900, 600);
}

// 51 is also the answer while no button is checked.
int TRAraclar::Raportip() const {
    return RYakit->isChecked() ? 52 : RGruplu->isChecked() ? 53 : 51;
}

// Both combos are filled in plate order, which is how the range from first to last vehicle is
// chosen.
void TRAraclar::firstShown() {
    for (QComboBox* k : {EKodbas, EKodbit}) {
        ormo::db::Query q(Dm->DBK_Ormodb,
                          QStringLiteral("SELECT Sirano, Aracplaka FROM Araclar ORDER BY "
                                         "Aracplaka"));
        q.open();
        anahtarKutusuDoldur(k, q, QStringLiteral("Sirano"), QStringLiteral("Aracplaka"));
    }
    RHareketler->setChecked(true);
    // RHareketler is normally checked already, and checking it again sends no toggled, so the kind
    // is set directly.
    setReportKind(51);
    EKodbas->setFocus();
}

// Key 0 means no vehicle, which buildQuery passes on as an empty plate. The shape chosen is left
// as it is. front() needs at least one ordering button, so the orderings have to be set before
// this runs.
void TRAraclar::clearFilters() {
    anahtarKutusuSec(EKodbas, 0);
    anahtarKutusuSec(EKodbit, 0);
    Tarbas->setDate({});
    Tarbit->setDate({});
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

ormo::reporting::ReportWindow::QueryParts TRAraclar::buildQuery() {
    // The range goes by the plate's text, not by the vehicle's key; the key only tells whether a
    // vehicle is chosen.
    const auto plaka = [](const QComboBox* k) {
        return anahtarKutusuSecili(k) != 0 ? k->currentText() : QString();
    };
    const AracRaporSorgusu s = AracRaporSorgusuKur(
        {Raportip(), plaka(EKodbas), plaka(EKodbit), Tarbas->date(), Tarbit->date()});
    QueryParts q;
    q.select = s.select;
    q.from = s.from;
    q.conditions = s.conditions;
    q.parameters = s.parameters;
    q.orderBy = s.orderBy;
    // Every movement is read as the grid shows it; the totals, one row a vehicle, whole.
    if (Raportip() == 51)
        q.key = QStringLiteral("Sirano");
    return q;
}

// The dates are read from the fields when this is called, and a date left empty is passed on
// empty.
void TRAraclar::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("BasTarih"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("BitTarih"), Tarbit->date());
}

// The title is rebuilt whole for each result, so an old count does not stay behind.
void TRAraclar::resultShown() {
    Gridgrup->setTitle(QStringLiteral(" Kayıt Sayısı (") +
                       ormo::report::formatNumber(resultRowCount(), QStringLiteral("#,##0.")) +
                       QStringLiteral(") "));
}
