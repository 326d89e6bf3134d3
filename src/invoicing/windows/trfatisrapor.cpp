/*
 * Takes a first and a last job, has a work table filled for that range and shows its rows in the
 * grid. The chosen keys go to IsTakipRaporHazirla in fillWorkTable, and the query from buildQuery
 * reads the work table Rapis, so the table has to be filled before that query runs. The controls
 * for layouts are hidden, and the export button writes the current result to a temporary workbook
 * and opens it with the desktop's own program.
 */
#include "invoicing/windows/trfatisrapor.h"

#include "invoicing/is_takip_raporu.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report_data/export.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QUrl>

namespace {

// Captions for captionFor. Selected columns without an entry here, such as Alisbelgeno, Harcama
// and Kar, are shown under their field name.
const std::pair<const char*, const char*> kBasliklar[] = {
    {"Isno", "İş No"},
    {"Aciklama", "Açıklama"},
    {"Carikod", "Cari Kod"},
    {"Unvan", "Ünvan"},
    {"Alistutar", "Fatura Tutarı"},
    {"Aliscektutar", "A.Çek Tutarı"},
    {"Aliscekvade", "A.Çek Vade"},
    {"Musunvan", "Müşteri"},
    {"Sattutar", "Satış Tutarı"},
    {"Satcektutar", "Ver.Çek Tutarı"},
    {"Satcekvade", "V.Çek Vade"},
};

// buildQuery joins these names into the SELECT list in this order, so each must exist as a column
// of the work table.
const char* const kSutunlar[] = {"Isno",        "Aciklama",   "Carikod",      "Unvan",
                                 "Alisbelgeno", "Alistutar",  "Aliscektutar", "Aliscekvade",
                                 "Musunvan",    "Satbelgeno", "Sattutar",     "Satcektutar",
                                 "Satcekvade",  "Harcama",    "Kar"};

} // namespace

TRFatisrapor::TRFatisrapor(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Fatura Bazlı İş Takip Raporu"),
                         .kind = 0,
                         .placement = QStringLiteral("Ristakfat")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RFatisrapor"));
    dateColumns_ << QStringLiteral("Aliscekvade") << QStringLiteral("Satcekvade");
    QWidget* sayfa = filterForm()->parentWidget();
    const auto is = [&](QComboBox*& kutu, QToolButton*& temizle, const char* ad, const char* dugme,
                        const QString& baslik) {
        auto* g = new QGroupBox(baslik, sayfa);
        kutu = ormo::ui::comboField(g, QString::fromLatin1(ad));
        temizle = ormo::ui::toolButton(g, QString::fromLatin1(dugme), QStringLiteral("X"),
                                       QStringLiteral("Temizle"));
        auto* l = new QHBoxLayout(g);
        l->addWidget(kutu, 1);
        l->addWidget(temizle);
        filterForm()->addRow(g);
        // The click handler runs long after this lambda has returned, so it keeps its own copy of
        // the pointer instead of the reference parameter.
        QComboBox* k = kutu;
        connect(temizle, &QToolButton::clicked, this, [k] { anahtarKutusuSec(k, 0); });
    };
    is(ESirabas, BSirabasTemizle, "ESirabas", "BSirabasTemizle",
       QStringLiteral(" Başlangıç İş Kodu "));
    is(ESirabit, BSirabitTemizle, "ESirabit", "BSirabitTemizle", QStringLiteral(" Bitiş İş Kodu "));
    // No layouts: the rows go to Excel.
    Rapors->hide();
    Bonizle->hide();
    BTasarla->hide();
    Baktar->setText(QStringLiteral("Excel"));
    finishFilters();
    resize(1000, 600);
}

void TRFatisrapor::firstShown() {
    for (QComboBox* k : {ESirabas, ESirabit}) {
        ormo::db::Query q(Dm->DBK_Ormodb,
                          QStringLiteral("SELECT Sirano, Aciklama FROM Istakip ORDER BY Aciklama"));
        anahtarKutusuTablodan(k, q, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                              QStringLiteral("Aciklama"));
    }
    ESirabas->setFocus();
}

void TRFatisrapor::fillWorkTable() {
    IsTakipRaporHazirla(Dm->DBK_Ormodb, anahtarKutusuSecili(ESirabas),
                        anahtarKutusuSecili(ESirabit));
}

// No conditions are set here, because the job range has already been handed to
// IsTakipRaporHazirla.
ormo::reporting::ReportWindow::QueryParts TRFatisrapor::buildQuery() {
    QueryParts q;
    QStringList s;
    for (const char* c : kSutunlar)
        s << QLatin1String(c);
    q.select = QStringLiteral("SELECT ") + s.join(QStringLiteral(", "));
    q.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Rapis"));
    q.orderBy = QStringLiteral("ORDER BY Isno");
    q.key = QStringLiteral("Isno");
    return q;
}

QString TRFatisrapor::gridTitle() const {
    return QStringLiteral("İş Kayıtları");
}

QString TRFatisrapor::captionFor(const QString& field) const {
    for (const auto& [ad, baslik] : kBasliklar)
        if (field.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(baslik);
    return field;
}

void TRFatisrapor::BaktarClick() {
    // QTemporaryFile replaces the XXXXXX with characters that make the name unique, so an earlier
    // export that is still open is not overwritten. The suffix stays .xlsx, by which the desktop
    // picks the program.
    QTemporaryFile gecici(QDir::temp().filePath(QStringLiteral("IsTakipXXXXXX.xlsx")));
    // The workbook has to outlive this function, since the other program is still reading it after
    // gecici is destroyed.
    gecici.setAutoRemove(false);
    if (!gecici.open())
        return;
    const QString dosya = gecici.fileName();
    // Only the unique name is needed from here on. The handle is closed so that the exporter can
    // open the path itself.
    gecici.close();
    try {
        ormo::report::ExportOptions o;
        o.sheetName = QStringLiteral("İş Takip");
        ormo::report::exportDataSet(result(), ormo::report::ExportFormat::Xlsx, dosya, o);
    } catch (const ormo::report::ReportError& e) {
        // After a failed export nothing is opened, and SonDosya still names the last workbook that
        // was written completely.
        HataMesaj(e.message(), 10001);
        return;
    }
    SonDosya = dosya;
    QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
}
