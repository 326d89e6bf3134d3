/*
 * Builds a monthly turnover report in two stages. The filter fields are packed into a CiroIstegi,
 * from which a background job fills the work table DCariCiroRapor; the grid's query and the
 * printed totals then read that table. The stages are tied together by column names: the select
 * list, the captions and the report variables join the prefixes of CiroAyOnekleri with the endings
 * Fatura and Tahsilat, so a change to one name has to be made in step everywhere. The type lists
 * are filled and ticked when the window is first shown.
 */
#include "accounts/windows/trcariayciro.h"

#include "accounts/donem_raporlari.h"
#include "accounts/windows/cari_hareket_filtreleri.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "reporting/windows/tur_listesi.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"

#include <QFormLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>

namespace {

// The month names of the grid's captions, January first.
const char* const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// The types whose entries start ticked; the others start unticked.
void isaretle(QListWidget* Liste, std::initializer_list<int> Turler) {
    // The type is the number before the first dash of the item's text, so "17-X" gives 17. Text
    // without a number there gives 0, which neither set used here contains, so such an item ends
    // unticked.
    for (int i = 0; i < Liste->count(); ++i) {
        QListWidgetItem* o = Liste->item(i);
        const int tur = o->text().section(u'-', 0, 0).toInt();
        o->setCheckState(std::find(Turler.begin(), Turler.end(), tur) != Turler.end()
                             ? Qt::Checked
                             : Qt::Unchecked);
    }
}

QStringList sutunlar() {
    QStringList s{QStringLiteral("Sirano"),       QStringLiteral("Carikod"),
                  QStringLiteral("Unvan"),        QStringLiteral("Sehir"),
                  QStringLiteral("ToplamFatura"), QStringLiteral("ToplamTahsilat")};
    // Each prefix adds two columns after the six fixed ones; twelve prefixes give 6 + 2 x 12 = 30.
    // Sirano has to stay first, because resultShown hides column 0.
    for (const QString& o : CiroAyOnekleri())
        s << o + QStringLiteral("Fatura") << o + QStringLiteral("Tahsilat");
    return s;
}

} // namespace

TRCariayciro::TRCariayciro(QWidget* parent)
    : CariRaporPenceresi(*CariRaporAyarlari(QStringLiteral("TRCariayciro")), parent) {
    setObjectName(QStringLiteral("RCariayciro"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Filtre = std::make_unique<CariFiltreBlogu>(sayfa, form,
                                               CariFiltreBlogu::Kod | CariFiltreBlogu::Ozkod |
                                                   CariFiltreBlogu::FarkliOzkod |
                                                   CariFiltreBlogu::Durum | CariFiltreBlogu::Grup);
    EYillar = ormo::ui::numberField(sayfa, QStringLiteral("EYillar"), 0);
    form->addRow(QStringLiteral(" Rapor Yılı "), EYillar);
    EHartip = turListesiEkle(sayfa, form, QStringLiteral(" Fatura Tipleri "));
    ECariHartip = turListesiEkle(sayfa, form, QStringLiteral(" Hareket Tipleri "),
                                 QStringLiteral("ECariHartip"), QStringLiteral("Sbcari"));
    // The order clauses name columns of the work table, not of the account card, since buildQuery
    // selects from DCariCiroRapor alone.
    setOrderings(
        {{QStringLiteral("Ünvana Göre"), QStringLiteral("ORDER BY Unvan")},
         {QStringLiteral("Cari Koda Göre"), QStringLiteral("ORDER BY Carikod")},
         {QStringLiteral("Ciro Toplamına Göre"), QStringLiteral("ORDER BY ToplamFatura DESC")},
         {QStringLiteral("Şehire Göre"), QStringLiteral("ORDER BY Sehir")}});
    RSiralama->setTitle(QStringLiteral(" Sıralama "));
    finishFilters();
    resize(1000, 720);
}

void TRCariayciro::firstShown() {
    // Types above the program's level are not offered: at level 2, a type whose Progtip is 3 stays
    // out of the list.
    turListesiDoldur(EHartip,
                     QStringLiteral("SELECT Fattip, Tipprompt FROM Fattip WHERE Progtip <= %1 "
                                    "ORDER BY Fattip")
                         .arg(ProgramAyarlari.SeriSeviyesi),
                     QStringLiteral("Fattip"), QStringLiteral("Tipprompt"));
    // Ticking has to follow filling, because isaretle walks the items already in the list. A
    // number with no item is passed over.
    isaretle(EHartip, {2, 6});
    HareketTipleriniDoldur(ECariHartip);
    isaretle(ECariHartip, {1, 17, 20, 48});
    EYillar->setValue(QDate::currentDate().year());
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    Filtre->EKodbas->setFocus();
}

void TRCariayciro::clearFilters() {
    Filtre->EKodbas->clear();
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

void TRCariayciro::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRCariayciro::offThreadBuild() {
    // A year of every account's invoices and movements summed by month: off the window's thread.
    CiroIstegi istek;
    // The widgets are read here, before the job starts. The lambda captures the request by value,
    // so the work runs on its own copy and does not touch the fields.
    Filtre->Kosullar(istek.Kartlar.Kosul, istek.Kartlar.Deger);
    istek.Yil = static_cast<int>(EYillar->value());
    istek.HaricFaturaTipleri = disaridakiTurler(EHartip);
    istek.HaricHareketTipleri = disaridakiTurler(ECariHartip);
    return OffThreadBuild{.work = [istek](ormo::db::Connection& c, ormo::report::DataSet&) {
        CiroTablosuDoldur(c, istek);
        return false;
    }};
}

ormo::reporting::ReportWindow::QueryParts TRCariayciro::buildQuery() {
    QueryParts q;
    // The query carries no conditions, since the filters went into the request that fills the
    // table. A new filter belongs in that request too.
    q.select = QStringLiteral("SELECT ") + sutunlar().join(QStringLiteral(", "));
    q.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("DCariCiroRapor"));
    q.key = QStringLiteral("Sirano");
    return q;
}

void TRCariayciro::resultShown() {
    CariRaporPenceresi::resultShown();
    RxRapor->setColumnHidden(0, true);
    RxRapor->setSelectionBehavior(QAbstractItemView::SelectRows);
}

QString TRCariayciro::captionFor(const QString& field) const {
    static const std::pair<const char*, const char*> sabit[] = {
        {"Carikod", "Cari Kod"},
        {"Unvan", "Ünvan"},
        {"Sehir", "Şehir"},
        {"ToplamFatura", "Fatura Toplamı"},
        {"ToplamTahsilat", "Tahsilat Toplamı"}};
    for (const auto& [ad, baslik] : sabit)
        if (field.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(baslik);
    // Position m pairs a prefix with a month name, so CiroAyOnekleri must hold at least twelve
    // entries in calendar order. The first prefix followed by Fatura becomes "Ocak Fatura".
    for (int m = 0; m < 12; ++m)
        for (const char* tur : {"Fatura", "Tahsilat"})
            if (field.compare(CiroAyOnekleri()[m] + QLatin1String(tur), Qt::CaseInsensitive) == 0)
                return QString::fromUtf8(kAylar[m]) + u' ' + QLatin1String(tur);
    // A name without a caption, such as Sirano, comes back unchanged.
    return field;
}

void TRCariayciro::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("RaporYili"),
                      QString::number(static_cast<int>(EYillar->value())));
    QStringList toplamlar{QStringLiteral("SUM(ToplamFatura) AS TopFatura"),
                          QStringLiteral("SUM(ToplamTahsilat) AS TopTahsilat")};
    QStringList adlar{QStringLiteral("TopFatura"), QStringLiteral("TopTahsilat")};
    for (const QString& o : CiroAyOnekleri())
        for (const char* tur : {"Fatura", "Tahsilat"}) {
            const QString s = o + QLatin1String(tur);
            // arg replaces both marks, so a column XFatura gives SUM(XFatura) AS TopXFatura. The
            // same alias goes into adlar and later names the layout's variable, so renaming it
            // would break layouts that use it.
            toplamlar << QStringLiteral("SUM(%1) AS Top%1").arg(s);
            adlar << QStringLiteral("Top") + s;
        }
    // One row of sums over the whole work table, so the totals cover what the last fill left there
    // and not the current state of the filter fields.
    ormo::db::Query t(Dm->DBK_Ormodb, QStringLiteral("SELECT ") +
                                          toplamlar.join(QStringLiteral(", ")) +
                                          QStringLiteral(" FROM ") +
                                          Dm->DBK_Ormodb.work(QStringLiteral("DCariCiroRapor")));
    t.open();
    for (const QString& ad : adlar)
        Rapor.setVariable(ad, t.asDouble(ad));
}
