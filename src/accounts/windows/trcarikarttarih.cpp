/*
 * Lists account balances for a date range from the work table Dcarikart, which is filled for each
 * build. offThreadBuild copies the filter fields into a request, and its work step fills the table
 * from that request. buildQuery then reads the table whole, so the filters act through the request
 * and not through the list's own query. setVariables sums the same table for the printed totals
 * and therefore depends on a finished fill, while BaktarClick exports the rows held in result().
 */
#include "accounts/windows/trcarikarttarih.h"

#include "accounts/donem_raporlari.h"
#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/secim_kutusu.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/tfbeklemesaj.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>

TRCarikarttarih::TRCarikarttarih(QWidget* parent)
    : CariRaporPenceresi(*CariRaporAyarlari(QStringLiteral("TRCarikarttarih")), parent) {
    setObjectName(QStringLiteral("RCarikarttarih"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Filtre = std::make_unique<CariFiltreBlogu>(
        sayfa, form,
        CariFiltreBlogu::Kod | CariFiltreBlogu::Ad | CariFiltreBlogu::Ozkod |
            CariFiltreBlogu::FarkliOzkod | CariFiltreBlogu::Calistip | CariFiltreBlogu::Durum |
            CariFiltreBlogu::Grup);
    Tarbas = ormo::ui::dateField(sayfa, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(sayfa, QStringLiteral("Tarbit"));
    form->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                 ormo::ui::sideBySide({Tarbas, Tarbit}, sayfa));
    EDurum = BakiyeDurumuKutusu(sayfa);
    form->addRow(QStringLiteral(" Durumu "), EDurum);
    EBakkucuk = ormo::ui::numberField(sayfa, QStringLiteral("EBakkucuk"), 6);
    form->addRow(QStringLiteral(" Bakiyesi Bundan Küçükleri Gösterme "), EBakkucuk);
    RPersonel = ormo::ui::comboField(sayfa, QStringLiteral("RPersonel"));
    form->addRow(QStringLiteral(" Personel "), RPersonel);
    // The columns stand without a table name because buildQuery reads Dcarikart alone. A new
    // ordering has to name a column of that work table, not one of the account cards.
    setOrderings(
        {{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikod")},
         {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Unvan")},
         {QStringLiteral("Sıra Numarası (Giriş Sırası)"), QStringLiteral("ORDER BY Crsirano")},
         {QStringLiteral("Bakiyeye Göre"), QStringLiteral("ORDER BY Tarihdekibakiye")}});
    finishFilters();
    resize(900, 700);
}

void TRCarikarttarih::firstShown() {
    PersonelKutusuDoldur(RPersonel, Dm->DBK_Ormodb);
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    Filtre->EKodbas->setFocus();
}

void TRCarikarttarih::clearFilters() {
    // The dates and the balance limit keep their values.
    Filtre->Temizle();
    EDurum->setCurrentIndex(0);
    // Index -1 leaves the box with nothing chosen, whereas EDurum goes back to its first entry.
    RPersonel->setCurrentIndex(-1);
    // front() needs at least one radio button under RSiralama, so the orderings have to be set
    // before the filters are cleared.
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

void TRCarikarttarih::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRCarikarttarih::offThreadBuild() {
    // The request holds plain values read from the fields here. The work step must not read the
    // widgets itself, since it is meant to run away from the window's thread.
    TarihliBakiyeIstegi istek;
    Filtre->Kosullar(istek.Kartlar.Kosul, istek.Kartlar.Deger);
    istek.Bastar = Tarbas->date();
    istek.Bittar = Tarbit->date();
    // A combo box without a choice reports -1, which becomes 0 and so counts as the first entry;
    // an index of 2 stays 2.
    istek.Durum = std::max(EDurum->currentIndex(), 0);
    istek.Bakkucuk = EBakkucuk->value();
    // The work step captures the request by value because the local istek is gone once this method
    // returns. Both steps use the connection handed to them instead of Dm->DBK_Ormodb.
    return OffThreadBuild{
        .work =
            [istek](ormo::db::Connection& c, ormo::report::DataSet&) {
                TarihliBakiyeDoldur(c, istek);
                return false;
            },
        // The rows of the build before go at once, outside the build's transaction.
        .before =
            [](ormo::db::Connection& c) {
                ormo::db::emptyForFill(c, c.work(QStringLiteral("Dcarikart")));
            }};
}

ormo::reporting::ReportWindow::QueryParts TRCarikarttarih::buildQuery() {
    QueryParts q;
    q.select = QStringLiteral("SELECT *");
    q.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Dcarikart"));
    q.key = QStringLiteral("Sirano");
    return q;
}

void TRCarikarttarih::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), RaporTarihi(Tarbas, QString()));
    Rapor.setVariable(QStringLiteral("Bittar"), RaporTarihi(Tarbit, QString()));
    // The sums have no WHERE and cover the whole work table, whatever part of it the window lists.
    // Without GROUP BY the query gives exactly one row, even for an empty table, so there is no
    // loop over rows.
    ormo::db::Query t(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT SUM(SonBorcumuz) AS a, SUM(SonAlacagimiz) AS b, "
                                     "SUM(Devir) AS c, SUM(Toplamgiren) AS d, SUM(Toplamcikan) "
                                     "AS e, SUM(Tarihdekibakiye) AS f FROM ") +
                          Dm->DBK_Ormodb.work(QStringLiteral("Dcarikart")));
    t.open();
    // Pairs each report variable with its alias in the query above, and the two have to change
    // together: SUM(Devir) comes back as c and is printed as TDevir.
    const std::pair<const char*, const char*> toplamlar[] = {
        {"TSonBorcumuz", "a"}, {"TSonAlacagimiz", "b"}, {"TDevir", "c"},
        {"TToplamgiren", "d"}, {"TToplamcikan", "e"},   {"TTarihdekibakiye", "f"}};
    for (const auto& [ad, sutun] : toplamlar)
        Rapor.setVariable(QLatin1String(ad), t.asDouble(QLatin1String(sutun)));
}

void TRCarikarttarih::BaktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    // The proposed name goes in before exec(), so that the user can still change it.
    d.EDosyaadi->setText(exportName());
    // Any result but 1 ends the export before the wait window appears and before a file is
    // written.
    if (d.exec() != 1)
        return;
    // The named object keeps the message up until the method returns. An unnamed temporary would
    // be gone before the export began.
    const WaitWindow bekle(QStringLiteral("Rapor Aktarılıyor ..."));
    TabloDisaAktar(result(), d.HedefYol(), d.EDosyatipi->currentRow(), 1,
                   QString::fromUtf8(Ayar.AktarimBasligi));
}
