// The stock movement reports, the warehouse movement and work-order reports and the stock
// analysis card, opened as the menu opens them and driven offscreen by keys with the scripted
// message sink, over a few cards, movements, transfers and work orders.

#include "accounts/windows/cari_rapor_penceresi.h"
#include "platform/db/background_work.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"
#include "platform/report_data/format.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "platform/ui/grid_model.h"
#include "read_back.h"
#include "report_actions.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/mainform/dispatch_table.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/schema/database_catalogue.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfstokkart.h"
#include "stock/windows/tfstoksec.h"
#include "support/company_fixture.h"
#include "support/db/kayit_isci_ortami.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"
#include "warehouse/stok_analiz.h"
#include "warehouse/windows/tfstanaliz.h"
#include "warehouse/windows/trdepofis.h"
#include "warehouse/windows/trstharrap.h"
#include "warehouse/windows/trstokhartop.h"
#include "warehouse/windows/truremri.h"
#include "warehouse/windows/warehouse_windows.h"
#include "workdb/work_tables.h"
#include "yazicilar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace {

using ormo::db::insertRow;

// Cards A (list price 10, VAT 18 %), B and C; accounts 120.1 (group 1) and 320.1; the nine
// movements below; warehouses 1 Merkez, 2 Ankara, 3 İzmir; transfers numbered 2, 25, 3 and 4;
// work orders today and yesterday with their lines and expenses.
class StokRaporlari : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Stokkart", "Stokhar", "Shartip", "Stokgrup", "Stokaltgr", "Carikart",
                      "Carigrup", "Kdvorans", "Personel", "Dovizler", "Depolar", "Depofis",
                      "Depohar", "Uretbas", "Urfbas", "Urfsat", "Gidertur", "Genelgid", "Params"});
        db().attachWork(company_->workLocation());
        createTables(GeciciVeritabaniSemasi(QString()), {"Sthartoprap", "Sthartopgrp"}, true);
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        ormo::warehouse::registerWindows();
        logIn(QStringLiteral("Stok"), QString(30, u'1'));
        const auto satir = [&](const char* tablo, ormo::db::RowValues v) {
            insertRow(db(), QString::fromLatin1(tablo), v);
        };
        for (auto [k, kod, ad, fiyat, kdv] :
             {std::tuple{1, "A", "Vida", 10.0, "18"}, std::tuple{2, "B", "Somun", 5.0, ""},
              std::tuple{3, "C", "Pul", 0.0, ""}})
            satir("Stokkart", {{QStringLiteral("Stsirano"), k},
                               {QStringLiteral("Stokkod"), QString::fromLatin1(kod)},
                               {QStringLiteral("Stokadi"), QString::fromUtf8(ad)},
                               {QStringLiteral("Birim"), QStringLiteral("ADET")},
                               {QStringLiteral("Fiyat1"), fiyat},
                               {QStringLiteral("Fiyat4"), 2 * fiyat},
                               {QStringLiteral("Kdvorani"), QString::fromLatin1(kdv)}});
        satir("Stokgrup", {{QStringLiteral("Sirano"), 1},
                           {QStringLiteral("Aciklama"), QStringLiteral("Bağlantı")}});
        satir("Stokaltgr", {{QStringLiteral("Sirano"), 1},
                            {QStringLiteral("Grupsira"), 1},
                            {QStringLiteral("Aciklama"), QStringLiteral("Somunlar")}});
        db().exec(
            QStringLiteral("UPDATE Stokkart SET Stokgrup = 1, StokAltgr = 1 WHERE Stsirano = 2"));
        satir("Kdvorans", {{QStringLiteral("Kdvgrubu"), QStringLiteral("18")},
                           {QStringLiteral("Kdvorani"), 18}});
        satir("Dovizler",
              {{QStringLiteral("Sirano"), 1}, {QStringLiteral("Dovkod"), QStringLiteral("USD")}});
        satir("Carigrup", {{QStringLiteral("Sirano"), 1},
                           {QStringLiteral("Aciklama"), QStringLiteral("Bayiler")}});
        for (auto [k, kod, unvan, grup] :
             {std::tuple{1, "120.1", "Alıcı", 1}, std::tuple{2, "320.1", "Satıcı", 0}})
            satir("Carikart", {{QStringLiteral("Crsirano"), k},
                               {QStringLiteral("Carikod"), QString::fromLatin1(kod)},
                               {QStringLiteral("Unvan"), QString::fromUtf8(unvan)},
                               {QStringLiteral("Carigrup"), grup}});
        db().exec(QStringLiteral("DELETE FROM Shartip"));
        for (auto [tip, ad] : {std::pair{13, "Alış Faturası"}, std::pair{14, "Satış Faturası"},
                               std::pair{17, "Sayım Eksiği"}, std::pair{18, "Sayım Fazlası"},
                               std::pair{30, "Alış İrsaliyesi"}, std::pair{72, "Plasiyer"}})
            satir("Shartip", {{QStringLiteral("Sthartip"), tip},
                              {QStringLiteral("Tipprompt"), QString::fromUtf8(ad)}});
        // Stharkod, card, direction, type, account, days before today, quantity, price.
        struct H {
            int k, s, islem, tur, cari, gun;
            double adet, fiyat;
        };
        for (const H& h :
             {H{1, 1, 1, 13, 2, 10, 10, 118}, H{2, 1, 2, 14, 1, 5, 4, 12},
              H{3, 1, 2, 14, 0, 1, 2, 15}, H{4, 2, 1, 18, 0, 3, 3, 5.125},
              H{5, 2, 2, 17, 0, 3, 1, 5}, H{6, 3, 2, 14, 1, 2, 3, 7}, H{7, 1, 1, 30, 2, 4, 1, 130}})
            satir("Stokhar", {{QStringLiteral("Stharkod"), h.k},
                              {QStringLiteral("Stsirano"), h.s},
                              {QStringLiteral("Stislem"), h.islem},
                              {QStringLiteral("Sttur"), h.tur},
                              {QStringLiteral("Crsirano"), h.cari},
                              {QStringLiteral("Sttarih"), gun(-h.gun)},
                              {QStringLiteral("Stadet"), h.adet},
                              {QStringLiteral("Stasilmik"), h.adet},
                              {QStringLiteral("Stadet2"), 0},
                              {QStringLiteral("Stfiyat"), h.fiyat},
                              {QStringLiteral("Stdoviz"), h.k == 7 ? 1 : 0},
                              {QStringLiteral("Stdovfiy"), h.k == 7 ? 50.0 : 0.0}});
        for (auto [k, kod, ad] : {std::tuple{1, "MRK", "Merkez"}, std::tuple{2, "ANK", "Ankara"},
                                  std::tuple{3, "IZM", "İzmir"}})
            satir("Depolar", {{QStringLiteral("Sirano"), k},
                              {QStringLiteral("Depokod"), QString::fromLatin1(kod)},
                              {QStringLiteral("Depoadi"), QString::fromUtf8(ad)}});
        // Fisno 2 from 1 to 2, 25 from 2 to 3 (its line's copy says 1), 3 from 1 to 9 (a
        // warehouse deleted since), 4 from 3 to 1.
        struct F {
            int k;
            const char* no;
            int depo1, depo2, kopya1, gun;
        };
        for (const F& f : {F{1, "2", 1, 2, 1, 3}, F{2, "25", 2, 3, 1, 2}, F{3, "3", 1, 9, 1, 1},
                           F{4, "4", 3, 1, 3, 0}}) {
            satir("Depofis", {{QStringLiteral("Sirano"), f.k},
                              {QStringLiteral("Fisno"), QString::fromLatin1(f.no)},
                              {QStringLiteral("Tarih"), gun(-f.gun)},
                              {QStringLiteral("Depo1"), f.depo1},
                              {QStringLiteral("Depo2"), f.depo2},
                              {QStringLiteral("Satirsay"), 1}});
            satir("Depohar", {{QStringLiteral("Sirano"), 10 + f.k},
                              {QStringLiteral("Dfsirano"), f.k},
                              {QStringLiteral("Satirno"), 1},
                              {QStringLiteral("Stsirano"), 1 + f.k % 3},
                              {QStringLiteral("Depo1"), f.kopya1},
                              {QStringLiteral("Depo2"), f.depo2},
                              {QStringLiteral("Miktar"), f.k},
                              {QStringLiteral("Asilmik"), f.k}});
        }
        satir("Uretbas", {{QStringLiteral("Sirano"), 1},
                          {QStringLiteral("Kod"), QStringLiteral("R1")},
                          {QStringLiteral("Aciklama"), QStringLiteral("Vida seti")}});
        // Order 1 today, finished, using 2 A and 0 B, making 1 C; order 2 yesterday.
        for (auto [k, gunu, durum] : {std::tuple{1, 0, 2}, std::tuple{2, -1, 0}})
            satir("Urfbas", {{QStringLiteral("Sirano"), k},
                             {QStringLiteral("Fisno"), QStringLiteral("UE%1").arg(k)},
                             {QStringLiteral("Tarih"), gun(gunu)},
                             {QStringLiteral("Recete"), 1},
                             {QStringLiteral("Durum"), durum},
                             {QStringLiteral("Ozelkod"), QStringLiteral("O'1")}});
        for (auto [k, emir, stok, tip, miktar] :
             {std::tuple{1, 1, 1, 1, 2.0}, std::tuple{2, 1, 2, 1, 0.0}, std::tuple{3, 1, 3, 2, 1.0},
              std::tuple{4, 2, 1, 1, 7.0}})
            satir("Urfsat", {{QStringLiteral("Sirano"), k},
                             {QStringLiteral("Urembasno"), emir},
                             {QStringLiteral("Stsirano"), stok},
                             {QStringLiteral("Tip"), tip},
                             {QStringLiteral("Miktar"), miktar}});
        for (auto [k, kod, ad] : {std::tuple{1, "ISC", "İşçilik"}, std::tuple{2, "NAK", "Nakliye"}})
            satir("Gidertur", {{QStringLiteral("Sirano"), k},
                               {QStringLiteral("Gidkod"), QString::fromLatin1(kod)},
                               {QStringLiteral("Aciklama"), QString::fromUtf8(ad)}});
        for (auto [k, tur, gunu, miktar, ozkod] :
             {std::tuple{1, 1, 0, 100.0, "X"}, std::tuple{2, 2, 0, 40.0, "Y"},
              std::tuple{3, 2, -1, 50.0, "X"}})
            satir("Genelgid", {{QStringLiteral("Sirano"), k},
                               {QStringLiteral("Gidsirano"), tur},
                               {QStringLiteral("Tarih"), gun(gunu)},
                               {QStringLiteral("Miktar"), miktar},
                               {QStringLiteral("Ozkod"), QString::fromLatin1(ozkod)}});
    }

    static double gun(int fark) { return ormo::db::toSerial(QDate::currentDate().addDays(fark)); }
    template <class W> static W* ac(const QString& Sinif) { return registeredReport<W>(Sinif); }
    static QStringList sutun(const ormo::report::DataSet& d, const char* alan) {
        QStringList s;
        for (int i = 0; i < d.rowCount(); ++i)
            s << d.value(i, QLatin1String(alan)).toString();
        return s;
    }
    static double toplam(const ormo::report::DataSet& d, const char* alan) {
        double t = 0;
        for (int i = 0; i < d.rowCount(); ++i)
            t += d.value(i, QLatin1String(alan)).toDouble();
        return t;
    }
    static void sirala(ormo::reporting::ReportWindow& w, int Sira) {
        w.RSiralama->findChildren<QRadioButton*>().at(Sira)->setChecked(true);
    }
    // Each statement reads the table in one step of its plan, from the index alone: no row of
    // the table looked up.
    void dizindenOkur(const QStringList& okumalar, const QList<QVariantMap>& degerler,
                      const QString& tablo, const QString& dizin) {
        for (qsizetype i = 0; i < okumalar.size(); ++i) {
            SCOPED_TRACE(okumalar[i].toStdString());
            const QStringList adimlar = tableSteps(db(), okumalar[i], degerler[i], tablo);
            ASSERT_EQ(adimlar.size(), 1) << adimlar.join(u'\n').toStdString();
            EXPECT_TRUE(readsIndexAlone(adimlar.first(), dizin)) << adimlar.first().toStdString();
        }
    }
    // A card of the movement totals, named by its code, with a side's sum of its movements;
    // none: no movement of that side.
    struct ToplamKarti {
        int k;
        QString kod;
        std::optional<double> giren, cikan;
    };
    // A, B and C under the default ticks.
    static std::vector<ToplamKarti> ilkToplamKartlari() {
        return {{1, QStringLiteral("A"), 11, 6},
                {2, QStringLiteral("B"), {}, {}},
                {3, QStringLiteral("C"), {}, 3}};
    }
    void toplamKartiEkle(const ToplamKarti& kart) {
        insertRow(db(), QStringLiteral("Stokkart"),
                  {{QStringLiteral("Stsirano"), kart.k},
                   {QStringLiteral("Stokkod"), kart.kod},
                   {QStringLiteral("Stokadi"), kart.kod},
                   {QStringLiteral("Birim"), QStringLiteral("ADET")}});
    }
    // A movement of yesterday of the card, added to its side's sum.
    void toplamHareketiEkle(ToplamKarti& kart, int Stharkod, int Islem, int Tur, double Adet,
                            double Fiyat) {
        insertRow(db(), QStringLiteral("Stokhar"),
                  {{QStringLiteral("Stharkod"), Stharkod},
                   {QStringLiteral("Stsirano"), kart.k},
                   {QStringLiteral("Stislem"), Islem},
                   {QStringLiteral("Sttur"), Tur},
                   {QStringLiteral("Crsirano"), 0},
                   {QStringLiteral("Sttarih"), gun(-1)},
                   {QStringLiteral("Stadet"), Adet},
                   {QStringLiteral("Stasilmik"), Adet},
                   {QStringLiteral("Stadet2"), 0},
                   {QStringLiteral("Stfiyat"), Fiyat}});
        auto& toplam = Islem == 1 ? kart.giren : kart.cikan;
        toplam = toplam.value_or(0) + Adet;
    }
    // The indexes the work table of the grouped sums holds, sorted, the engine's own left out.
    QStringList toplamDizinleri() {
        QStringList dizinler = db().indexesOf(QStringLiteral("Sthartopgrp"), true);
        dizinler.removeIf([](const QString& d) { return d.startsWith(QLatin1String("sqlite_")); });
        dizinler.sort();
        return dizinler;
    }
    // A sum as the grid shows it, "-" where empty.
    static QString toplamMetni(const QVariant& v) {
        return v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble());
    }

    // The variables the layouts are given, as "Önizle"/"Raporla" sets them.
    static QVariant degisken(ormo::reporting::ReportWindow& w, const char* ad) {
        return w.report().variables().value(QLatin1String(ad));
    }

    QTemporaryDir dir_;
};

// Each entry asks for its right before its window opens: the movement reports and the
// warehouse one for right 23, the work orders' for the work orders' right 16.
TEST_P(StokRaporlari, TheMenuEntriesAskForTheirRights) {
    for (auto [giris, sinif, sira] :
         {std::tuple{"Stok Hareketler Raporu", "TRStharrap", 23},
          std::tuple{"Stok Hareket Toplamları Raporu", "TRStokhartop", 23},
          std::tuple{"Depo Hareketleri Raporu", "TRDepofis", 23},
          std::tuple{"Üretim Emirleri Raporu", "TRUremri", 16},
          std::tuple{"Stok Kartlar Raporu", "TRStokkart", 22},
          std::tuple{"Envanter Raporu", "TREnvanter", 22},
          std::tuple{"Stok Karlılık Raporu", "TRStkarrap", 22}}) {
        SCOPED_TRACE(giris);
        const TMenuGirisi* e = MenuGirisi(QString::fromUtf8(giris));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Sinif, QString::fromLatin1(sinif));
        EXPECT_EQ(e->YetkiAlani, QStringLiteral("Stok"));
        EXPECT_EQ(e->YetkiSira, sira);
        EXPECT_NE(KayitliPencere(e->Sinif), nullptr);
        QString eksik(30, u'1');
        eksik[sira - 1] = u'0';
        setUserRights(QStringLiteral("Stok"), eksik);
        ScriptedMessages m;
        m.expect(QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki "
                                "Kodu : Stok"));
        EXPECT_FALSE(YetkiKontrol(e->YetkiAlani, e->YetkiSira, true, Dm->K_Users));
        EXPECT_TRUE(m.allAnswered());
        setUserRights(QStringLiteral("Stok"), QString(30, u'1'));
    }
}

TEST_P(StokRaporlari, TheMovementsReportSplitsInAndOutAndTotalsThePriceDifference) {
    ScriptedMessages m;
    auto* w = ac<TRStharrap>(QStringLiteral("TRStharrap"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->BSonra->text(), QStringLiteral("İleri"));
    EXPECT_FALSE(w->Rapcombo->isVisible());
    // The product's types only (72 left out), every one ticked.
    ASSERT_EQ(w->EHartip->count(), 5);
    EXPECT_EQ(w->EHartip->item(0)->text(), QStringLiteral("13-Alış Faturası"));
    // The first page is read off the window's thread: the report page shows at once, its grid
    // empty until the rows come.
    w->BSonra->setFocus();
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(w->building());
    EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
    EXPECT_EQ(w->RxRapor->model()->rowCount(), 0);
    ASSERT_TRUE(builtReport(*w));
    ASSERT_EQ(w->Sayfalar->currentIndex(), 1);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stok Hareketleri (7 Kayıt) "));
    const auto grid = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    EXPECT_TRUE(grid && grid->onDemand()) << "read as the grid shows it";
    const ormo::report::DataSet& r = w->result();
    // Sorted by code then date; each movement's quantity on its side only.
    EXPECT_EQ(sutun(r, "Stharkod"), QStringList({"1", "2", "7", "3", "4", "5", "6"}));
    EXPECT_EQ(toplam(r, "GirenMiktar"), 14);
    EXPECT_EQ(toplam(r, "CikanMiktar"), 10);
    // The movement without an account is listed with empty account columns.
    const int hesapsiz = sutun(r, "Stharkod").indexOf(QStringLiteral("3"));
    EXPECT_TRUE(r.value(hesapsiz, QStringLiteral("Carikod")).toString().isEmpty());
    // 118 without 18 % VAT; 5.125 rounded half to even.
    EXPECT_NEAR(r.value(0, QStringLiteral("Kdvharfiy")).toDouble(), 100.0, 1e-9);
    EXPECT_EQ(r.value(4, QStringLiteral("Stfiyat")).toDouble(), 5.12);

    // "Önizle" through the catalogue: totals in and out, with and without an account; the price
    // difference only of movements with an account ((12-10)*4 + (7-0)*3 + (10-130)*1); both
    // dates blank give the zero date.
    const QString pdf = raporOnizle(*w, dir_.path(), true);
    EXPECT_TRUE(pdf.contains(QStringLiteral("STOK HAREKETLER RAPORU"))) << pdf.toStdString();
    EXPECT_EQ(degisken(*w, "Almik").toDouble(), 14);
    EXPECT_EQ(degisken(*w, "Satmik").toDouble(), 10);
    EXPECT_EQ(degisken(*w, "AlAsilmik").toDouble(), 14);
    EXPECT_EQ(degisken(*w, "TopArtieksi").toDouble(), -91);
    EXPECT_EQ(degisken(*w, "Tarbas").toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(degisken(*w, "Tarbit").toDate(), QDate(1899, 12, 30));
    // The last row printed, a sale of C above its list price of 0.
    EXPECT_EQ(degisken(*w, "Arekisaret").toString(), QStringLiteral("+"));
    EXPECT_EQ(degisken(*w, "Artieksi").toDouble(), 21);

    // Every Excel kind writes the same workbook of the grid; HTML a page; text and dBase are
    // not offered.
    QStringList kitaplar;
    for (int tip : {0, 1, 2, 3, 4}) {
        QString dosya;
        driveNextModal([&](QDialog* d) {
            auto* a = qobject_cast<TFdosyaaktar*>(d);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->EDosyaadi->text(), QStringLiteral("RSthareket"));
            EXPECT_TRUE(a->EDosyatipi->item(5)->isHidden());
            a->EDizinadi->setText(dir_.path());
            a->EDosyaadi->setText(QStringLiteral("hareket%1").arg(tip));
            a->EDosyatipi->setCurrentRow(tip);
            dosya = a->HedefDosya();
            QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
        });
        w->BaktarClick();
        ASSERT_TRUE(QFile::exists(dosya)) << dosya.toStdString();
        if (tip < 4)
            kitaplar << QString::fromUtf8(QJsonDocument(readBackTables(dosya)).toJson());
    }
    EXPECT_TRUE(kitaplar.front().contains(QStringLiteral("Vida")));
    EXPECT_EQ(kitaplar.count(kitaplar.front()), 4);

    // Filters: every type unticked lists nothing; the account group leaves out movements
    // without an account; a date range.
    w->BGeri->click();
    EXPECT_EQ(w->Sayfalar->currentIndex(), 0);
    struct Durum {
        const char* ad;
        std::function<void()> ayarla;
        QStringList hareketler;
    } durumlar[] = {
        {"every type unticked", [&] { ormo::ui::tickAll(w->EHartip, false); }, {}},
        {"count types only",
         [&] {
             ormo::ui::tickAll(w->EHartip, false);
             w->EHartip->item(2)->setCheckState(Qt::Checked);
             w->EHartip->item(3)->setCheckState(Qt::Checked);
         },
         {"4", "5"}},
        {"account group", [&] { w->CariGrup->ECarigrubu->setCurrentIndex(1); }, {"2", "6"}},
        {"account range", [&] { w->ECarbas->setText(QStringLiteral("300")); }, {"1", "7"}},
        {"a subgroup of the group",
         [&] {
             w->Filtre->EStokgrubu->setCurrentIndex(w->Filtre->EStokgrubu->findData(1));
             ASSERT_EQ(w->EStokaltgrubu->count(), 2);
             w->EStokaltgrubu->setCurrentIndex(1);
         },
         {"4", "5"}},
        {"from four days ago",
         [&] { w->Tarbas->setDate(QDate::currentDate().addDays(-4)); },
         {"7", "3", "4", "5", "6"}},
        {"a card code from four days ago",
         [&] {
             w->Filtre->Kodbas.Alan->setText(QStringLiteral("B"));
             w->Tarbas->setDate(QDate::currentDate().addDays(-4));
         },
         {"4", "5", "6"}},
        // The entry order over a period keeps to the period's first and last entry number.
        {"the entry order from four days ago",
         [&] {
             sirala(*w, 5);
             w->Tarbas->setDate(QDate::currentDate().addDays(-4));
         },
         {"3", "4", "5", "6", "7"}},
        {"the entry order from three to two days ago",
         [&] {
             sirala(*w, 5);
             w->Tarbas->setDate(QDate::currentDate().addDays(-3));
             w->Tarbit->setDate(QDate::currentDate().addDays(-2));
         },
         {"4", "5", "6"}},
        {"the entry order up to ten days ago",
         [&] {
             sirala(*w, 5);
             w->Tarbit->setDate(QDate::currentDate().addDays(-10));
         },
         {"1"}},
        {"the entry order over a period without movements",
         [&] {
             sirala(*w, 5);
             w->Tarbas->setDate(QDate::currentDate().addDays(1));
         },
         {}},
        // An order by the card's code or name over a period keeps to the cards between the
        // period's lowest and highest card key: B and C from three to two days ago, A and C two
        // days ago to yesterday (B between them moved before), A alone up to ten days ago; the
        // names go against the keys.
        {"the code order from three to two days ago",
         [&] {
             w->Tarbas->setDate(QDate::currentDate().addDays(-3));
             w->Tarbit->setDate(QDate::currentDate().addDays(-2));
         },
         {"4", "5", "6"}},
        {"the code order from two days ago to yesterday",
         [&] {
             w->Tarbas->setDate(QDate::currentDate().addDays(-2));
             w->Tarbit->setDate(QDate::currentDate().addDays(-1));
         },
         {"3", "6"}},
        {"the name order from three days ago to yesterday",
         [&] {
             sirala(*w, 1);
             w->Tarbas->setDate(QDate::currentDate().addDays(-3));
             w->Tarbit->setDate(QDate::currentDate().addDays(-1));
         },
         {"6", "4", "5", "3"}},
        {"the name order up to ten days ago",
         [&] {
             sirala(*w, 1);
             w->Tarbit->setDate(QDate::currentDate().addDays(-10));
         },
         {"1"}},
        {"the name order over a period without movements",
         [&] {
             sirala(*w, 1);
             w->Tarbas->setDate(QDate::currentDate().addDays(1));
         },
         {}},
        {"the entry order of sales from four days ago",
         [&] {
             sirala(*w, 5);
             w->Tarbas->setDate(QDate::currentDate().addDays(-4));
             ormo::ui::tickAll(w->EHartip, false);
             w->EHartip->item(1)->setCheckState(Qt::Checked);
         },
         {"3", "6"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        w->Sayfalar->setCurrentIndex(0);
        QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
        ormo::ui::tickAll(w->EHartip, true);
        w->CariGrup->ECarigrubu->setCurrentIndex(-1);
        QTest::mouseClick(w->SbAltgrupTemizle, Qt::LeftButton);
        d.ayarla();
        buildByF9(*w);
        EXPECT_EQ(sutun(w->result(), "Stharkod"), d.hareketler);
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// Over more movements than a page, the report shows its first rows before it counts the rest,
// in a card's order (a walk of the cards), by date and in the entry order, and then every row
// the print reads, the title giving their count.
TEST_P(StokRaporlari, TheMovementsReportShowsItsFirstRowsBeforeItCountsTheRest) {
    constexpr int kEk = 300;
    {
        ormo::db::Transaction t(db());
        for (int i = 0; i < kEk; ++i)
            insertRow(db(), QStringLiteral("Stokhar"),
                      {{QStringLiteral("Stharkod"), 100 + i},
                       {QStringLiteral("Stsirano"), 1 + i % 3},
                       {QStringLiteral("Stislem"), 1 + i % 2},
                       {QStringLiteral("Sttur"), i % 2 ? 14 : 13},
                       {QStringLiteral("Crsirano"), i % 3},
                       {QStringLiteral("Sttarih"), gun(-(i % 5))},
                       {QStringLiteral("Stadet"), 1},
                       {QStringLiteral("Stasilmik"), 1},
                       {QStringLiteral("Stadet2"), 0},
                       {QStringLiteral("Stfiyat"), 2}});
        t.commit();
    }
    // The added ones and six of the first seven from six days ago on.
    const int butun = kEk + 6;
    ScriptedMessages m;
    auto* w = ac<TRStharrap>(QStringLiteral("TRStharrap"));
    ASSERT_TRUE(w);
    auto* grid = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    ASSERT_TRUE(grid);
    std::optional<std::pair<int, bool>> acilis;
    QObject::connect(grid, &QAbstractItemModel::modelReset, w, [&] {
        if (!acilis && grid->rowCount() > 0)
            acilis.emplace(grid->rowCount(), grid->countPending());
    });
    for (const int sira : {0, 2, 5}) {
        SCOPED_TRACE(sira);
        w->Sayfalar->setCurrentIndex(0);
        QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
        sirala(*w, sira);
        w->Tarbas->setDate(QDate::currentDate().addDays(-6));
        acilis.reset();
        buildByF9(*w);
        ASSERT_TRUE(acilis.has_value());
        EXPECT_EQ(*acilis, std::pair(100, true));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !grid->countPending(); }));
        ASSERT_EQ(grid->rowCount(), butun);
        EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stok Hareketleri (%1 Kayıt) ").arg(butun));
        // The grid's rows are those printed, in the same order.
        QStringList gosterilen;
        for (int r = 0; r < grid->rowCount(); ++r)
            gosterilen << grid->value(r, QStringLiteral("Stharkod")).toString();
        EXPECT_EQ(gosterilen, sutun(w->result(), "Stharkod"));
        EXPECT_EQ(gosterilen.size(), butun);
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The stock group box lists every card and each group with the count of its cards; the cards
// without a group have no row of their own, and a group without cards counts 0. The names come
// at once, the counts off the window's thread; a choice made meanwhile stays.
TEST_P(StokRaporlari, TheGroupBoxCountsEveryCardAndEachGroupsCards) {
    insertRow(db(), QStringLiteral("Stokgrup"),
              {{QStringLiteral("Sirano"), 2}, {QStringLiteral("Aciklama"), QStringLiteral("Boş")}});
    ScriptedMessages m;
    auto* w = ac<TRStokhartop>(QStringLiteral("TRStokhartop"));
    ASSERT_TRUE(w);
    QComboBox* grup = w->Filtre->EStokgrubu;
    const auto satirlar = [grup] {
        QStringList s;
        for (int i = 0; i < grup->count(); ++i)
            s << grup->itemText(i) + u' ' + grup->itemData(i).toString();
        return s;
    };
    const QStringList sayili{QStringLiteral("___TÜM KAYITLAR___  (3) -2"),
                             QStringLiteral("Bağlantı  (1) 1"), QStringLiteral("Boş  (0) 2")};
    ASSERT_EQ(grup->count(), 3);
    EXPECT_EQ(grup->itemData(1).toInt(), 1);
    EXPECT_EQ(grup->itemData(2).toInt(), 2);
    EXPECT_EQ(grup->currentIndex(), -1);
    grup->setCurrentIndex(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return satirlar() == sayili; }));
    EXPECT_EQ(satirlar(), sayili);
    EXPECT_EQ(grup->currentIndex(), 2);
    // Filled again, then closed while counting: nothing arrives after the window.
    w->Filtre->GruplariAc(db());
    EXPECT_EQ(grup->currentIndex(), -1);
    EXPECT_EQ(grup->count(), 3);
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokRaporlari, TheMovementTotalsCountTheTickedTypesPerCard) {
    ScriptedMessages m;
    auto* w = ac<TRStokhartop>(QStringLiteral("TRStokhartop"));
    ASSERT_TRUE(w);
    // An empty sum as "-".
    const auto bosVeya = [](const QVariant& v) {
        return v.isNull() ? QStringLiteral("-") : v.toString();
    };
    const auto satirlar = [&] {
        QStringList s;
        const ormo::report::DataSet& r = w->result();
        for (int i = 0; i < r.rowCount(); ++i)
            s << QStringLiteral("%1 %2 %3")
                     .arg(r.value(i, QStringLiteral("Stokkod")).toString(),
                          bosVeya(r.value(i, QStringLiteral("Girenmiktar"))),
                          bosVeya(r.value(i, QStringLiteral("Cikanmiktar"))));
        return s;
    };
    struct Durum {
        const char* ad;
        std::function<void()> ayarla;
        QStringList satirlar;
    } durumlar[] = {
        // The counts (17, 18) are none of the nine types.
        {"default ticks", [] {}, {"A 11 6", "B - -", "C - 3"}},
        {"none ticked counts all",
         [&] { w->HareketTurleriniIsaretle(false); },
         {"A 11 6", "B 3 1", "C - 3"}},
        {"sales invoices only",
         [&] {
             w->HareketTurleriniIsaretle(false);
             w->Turler[1]->setChecked(true);
         },
         {"A - 6", "B - -", "C - 3"}},
        {"in not zero drops a card of exits only",
         [&] { w->EMiktar->setCurrentIndex(1); },
         {"A 11 6"}},
        {"in or out not zero", [&] { w->EMiktar->setCurrentIndex(4); }, {"A 11 6", "C - 3"}},
        {"an account's movements",
         [&] {
             w->ECaribas->setText(QStringLiteral("120.1"));
             w->Lcrsirano = 1;
         },
         {"A - 4", "B - -", "C - 3"}},
        {"by what came in: empty sums first", [&] { sirala(*w, 2); }, {"B - -", "C - 3", "A 11 6"}},
        {"by what went out", [&] { sirala(*w, 3); }, {"B - -", "C - 3", "A 11 6"}},
        {"by what went out, in not zero",
         [&] {
             sirala(*w, 3);
             w->EMiktar->setCurrentIndex(1);
         },
         {"A 11 6"}},
        // Account 120.1's group: its sale of 4 of A and of 3 of C.
        {"an account group",
         [&] { w->CariGrup->ECarigrubu->setCurrentIndex(1); },
         {"A - 4", "B - -", "C - 3"}},
        {"an account group, by what went out",
         [&] {
             w->CariGrup->ECarigrubu->setCurrentIndex(1);
             sirala(*w, 3);
         },
         {"B - -", "C - 3", "A - 4"}},
        {"an account group, by what came in",
         [&] {
             w->CariGrup->ECarigrubu->setCurrentIndex(1);
             sirala(*w, 2);
         },
         {"A - 4", "B - -", "C - 3"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        w->Sayfalar->setCurrentIndex(0);
        QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
        QTest::mouseClick(w->SpeedButton1, Qt::LeftButton);
        w->CariGrup->ECarigrubu->setCurrentIndex(-1);
        d.ayarla();
        buildByF9(*w);
        EXPECT_EQ(satirlar(), d.satirlar);
    }
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stok Kayıtları (3 Kayıt)"));
    // Printed twice from the one result: the same running total (11-6 + 0 + 0-3).
    w->Sayfalar->setCurrentIndex(0);
    QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
    w->CariGrup->ECarigrubu->setCurrentIndex(-1);
    buildByF9(*w);
    const auto* grid = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    EXPECT_TRUE(grid && grid->onDemand()) << "every card by its code: read as the grid shows it";
    const QString ilk = raporOnizle(*w, dir_.path());
    EXPECT_TRUE(ilk.contains(QStringLiteral("STOK HAREKET TOPLAMLARI RAPORU")))
        << ilk.toStdString();
    EXPECT_EQ(raporOnizle(*w, dir_.path()), ilk);
    EXPECT_TRUE(ilk.contains(QStringLiteral("Genel Toplam (3 Kart)")));
    EXPECT_EQ(w->report().variables().value(QStringLiteral("Miktop")).toDouble(), 2);
    // "Aktar" writes the grid under its title.
    QString dosya;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), QStringLiteral("RSthartop"));
        a->EDizinadi->setText(dir_.path());
        a->EDosyatipi2->setCurrentRow(0);
        dosya = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    w->BaktarClick();
    const QString metin = QString::fromUtf8(QJsonDocument(readBackTables(dosya)).toJson());
    EXPECT_TRUE(metin.contains(QStringLiteral("Somun"))) << metin.toStdString();
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// Every card by its code: the build groups the movements once, and the grid's pages, the whole
// read and printing meet each card's sums by its key, never the movements again card by card.
// Once a build, grouped card by card as the card's index of the movements is read, from it alone
// and in its order: no row of a movement looked up, no grouping sorted.
TEST_P(StokRaporlari, TheMovementTotalsByCardReadTheMovementsOnceABuildFromTheirCardIndexAlone) {
    ScriptedMessages m;
    auto* w = ac<TRStokhartop>(QStringLiteral("TRStokhartop"));
    ASSERT_TRUE(w);
    static const QRegularExpression hareketler(QStringLiteral("FROM Stokhar\\b"));
    QStringList okuyanlar;
    QList<QVariantMap> degerler;
    db().setStatementWatch([&](const QString& s, const QVariantMap& v) {
        if (s.contains(hareketler)) {
            okuyanlar << s.mid(s.indexOf(QStringLiteral("SELECT ")));
            degerler << v;
        }
    });
    buildByF9(*w);
    w->RxRapor->viewport()->repaint();
    const int satir = w->everyRow().rowCount();
    const QString yazili = raporOnizle(*w, dir_.path());
    db().setStatementWatch({});
    EXPECT_EQ(satir, 3);
    EXPECT_TRUE(yazili.contains(QStringLiteral("Genel Toplam (3 Kart)"))) << yazili.toStdString();
    ASSERT_EQ(okuyanlar.size(), 1) << okuyanlar.join(u'\n').toStdString();
    dizindenOkur(okuyanlar, degerler, QStringLiteral("Stokhar"),
                 QStringLiteral("Stokhar_StsiranoMaliyet"));
    const QueryPlan plan = explainStatement(db(), okuyanlar.first(), degerler.first());
    EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// Sorted or limited by the sums, more cards than a few pages: the grid lists the first part's
// page at once and the rest as the window writes it while it answers, then reads the written rows
// a page at a time in the order of the sums (an empty sum first, ties by the card's key, the first
// part ending among the empty sums or past them), Ctrl+End reaches the last card and printing
// reads every one. Every card by its code: the first part's cards with their sums at once, every
// card once every sum is grouped.
TEST_P(StokRaporlari, TheMovementTotalsBySumsAreListedAPageAtATimeInTheirOrder) {
    using Kart = ToplamKarti;
    std::vector<Kart> kartlar = ilkToplamKartlari();
    {
        ormo::db::Transaction t(db());
        int hareket = 100;
        for (int k = 11; k <= 810; ++k) {
            // Codes against the keys' order, so that the card order differs from the key's.
            Kart kart{k, QStringLiteral("K%1").arg(1000 - k), {}, {}};
            toplamKartiEkle(kart);
            // Few distinct sums, many ties; a movement of 0 sums to 0, not to none.
            for (auto [islem, tur, adet, var] :
                 {std::tuple{1, 13, double(k % 5), k % 3 != 0}, std::tuple{1, 30, 1.0, k % 7 == 0},
                  std::tuple{2, 14, double(k % 4), k % 2 == 0}})
                if (var)
                    toplamHareketiEkle(kart, ++hareket, islem, tur, adet, 2.5);
            kartlar.push_back(kart);
        }
        t.commit();
    }
    ScriptedMessages m;
    auto* w = ac<TRStokhartop>(QStringLiteral("TRStokhartop"));
    ASSERT_TRUE(w);
    const auto metin = toplamMetni;
    const auto beklenen = [](const Kart& k) -> QString {
        const auto yaz = [](const std::optional<double>& t) {
            return t ? QString::number(*t) : QStringLiteral("-");
        };
        return k.kod + u' ' + yaz(k.giren) + u' ' + yaz(k.cikan);
    };
    struct Durum {
        const char* ad;
        int sira;  // 0 code, 2 in, 3 out
        int durum; // " Durum "
        std::function<bool(const Kart&)> kalir;
        const char* kodbas = "";
    } durumlar[] = {
        {"by what came in", 2, 0, [](const Kart&) { return true; }},
        {"by what came in, codes from K", 2, 0,
         [](const Kart& k) { return k.kod >= QStringLiteral("K"); }, "K"},
        {"by what went out", 3, 0, [](const Kart&) { return true; }},
        {"by what went out, in not zero", 3, 1,
         [](const Kart& k) { return k.giren.value_or(0) != 0; }},
        // The cards of an empty sum out of the grouped sums alone.
        {"by what came in, in or out not zero", 2, 4,
         [](const Kart& k) { return k.giren.value_or(0) != 0 || k.cikan.value_or(0) != 0; }},
        {"by what went out, in or out not zero", 3, 4,
         [](const Kart& k) { return k.giren.value_or(0) != 0 || k.cikan.value_or(0) != 0; }},
        {"by code, in or out not zero", 0, 4,
         [](const Kart& k) { return k.giren.value_or(0) != 0 || k.cikan.value_or(0) != 0; }},
        // Every card by its code: the first part's cards with their sums, then every card.
        {"by code", 0, 0, [](const Kart&) { return true; }},
        {"by code, codes from K", 0, 0, [](const Kart& k) { return k.kod >= QStringLiteral("K"); },
         "K"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QStringList satirlar;
        double bakiye = 0;
        {
            std::vector<Kart> s;
            std::copy_if(kartlar.begin(), kartlar.end(), std::back_inserter(s), d.kalir);
            // Both engines order an empty value before every other.
            const auto anahtar = [&](const Kart& k) {
                const std::optional<double>& t = d.sira == 2 ? k.giren : k.cikan;
                return std::tuple{t.has_value(), t.value_or(0), k.k};
            };
            std::sort(s.begin(), s.end(), [&](const Kart& a, const Kart& b) {
                return d.sira == 0 ? a.kod < b.kod : anahtar(a) < anahtar(b);
            });
            for (const Kart& k : s) {
                satirlar << beklenen(k);
                bakiye += k.giren.value_or(0) - k.cikan.value_or(0);
            }
        }
        w->Sayfalar->setCurrentIndex(0);
        QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
        sirala(*w, d.sira);
        w->EMiktar->setCurrentIndex(d.durum);
        w->Filtre->Kodbas.Alan->setText(QString::fromLatin1(d.kodbas));
        auto* grid = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
        ASSERT_TRUE(grid);
        const qint64 okunmus = grid->rowsRead();
        buildByF9(*w);
        ASSERT_EQ(w->RxRapor->model(), grid);
        ASSERT_TRUE(grid->onDemand());
        w->RxRapor->viewport()->repaint();
        EXPECT_LT(grid->rowsRead() - okunmus, satirlar.size()) << "the first page, not every row";
        ASSERT_GT(grid->rowCount(), 0);
        EXPECT_EQ(grid->value(0, QStringLiteral("Stokkod")).toString() + u' ' +
                      metin(grid->value(0, QStringLiteral("Girenmiktar"))) + u' ' +
                      metin(grid->value(0, QStringLiteral("Cikanmiktar"))),
                  satirlar.front());
        // By the sums, or every card by its code, only the first part before the window goes
        // on; every row in the end.
        const qsizetype ilkParca = std::min<qsizetype>(satirlar.size(), 300);
        if (d.sira != 0 || d.durum == 0) {
            EXPECT_EQ(w->Gridgrup->title(),
                      QStringLiteral(" Stok Kayıtları (%1 Kayıt)").arg(ilkParca));
        }
        const QString butun = QStringLiteral(" Stok Kayıtları (%1 Kayıt)").arg(satirlar.size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Gridgrup->title() == butun; }))
            << w->Gridgrup->title().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !grid->countPending(); }));
        EXPECT_EQ(grid->rowCount(), satirlar.size());
        w->RxRapor->setFocus();
        QTest::keyClick(w->RxRapor, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(w->RxRapor->currentIndex().row(), satirlar.size() - 1);
        EXPECT_EQ(grid->value(w->RxRapor->currentIndex().row(), QStringLiteral("Stokkod")),
                  satirlar.back().section(u' ', 0, 0));
        // Printing reads every row, in the order listed.
        const QString yazili = raporOnizle(*w, dir_.path());
        EXPECT_TRUE(yazili.contains(QStringLiteral("Genel Toplam (%1 Kart)").arg(satirlar.size())))
            << yazili.toStdString();
        EXPECT_DOUBLE_EQ(degisken(*w, "Miktop").toDouble(), bakiye);
        QStringList okunan;
        const ormo::report::DataSet& r = w->everyRow();
        for (int i = 0; i < r.rowCount(); ++i)
            okunan << r.value(i, QStringLiteral("Stokkod")).toString() + u' ' +
                          metin(r.value(i, QStringLiteral("Girenmiktar"))) + u' ' +
                          metin(r.value(i, QStringLiteral("Cikanmiktar")));
        EXPECT_EQ(okunan, satirlar);
        // The sums were grouped into the indexes they are read over alone: a card's by its key,
        // and by the sum the order names.
        QStringList dizinler{QStringLiteral("Sthartopgrp_Stsirano")};
        if (d.sira != 0)
            dizinler << (d.sira == 2 ? QStringLiteral("Sthartopgrp_Girenmiktar")
                                     : QStringLiteral("Sthartopgrp_Cikanmiktar"));
        dizinler.sort();
        EXPECT_EQ(toplamDizinleri(), dizinler);
    }
    // Every row asked for while the build still runs: its first part, then the rest.
    w->Sayfalar->setCurrentIndex(0);
    QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
    sirala(*w, 2);
    w->BSonra->setFocus();
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(w->building());
    EXPECT_EQ(w->everyRow().rowCount(), static_cast<int>(kartlar.size()));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// Every card by its code, more cards than the first part: the first part's cards' movements
// are grouped first, each card's found over the card index of the movements and read from it
// alone, and listed; then every card's, off the window's thread, and every card listed with its
// sums.
TEST_P(StokRaporlari, TheMovementTotalsByCardGroupTheFirstPartsCardsFirstThenEveryCard) {
    constexpr int kKart = 400;
    {
        ormo::db::Transaction t(db());
        for (int k = 11; k < 11 + kKart; ++k) {
            insertRow(db(), QStringLiteral("Stokkart"),
                      {{QStringLiteral("Stsirano"), k},
                       {QStringLiteral("Stokkod"), QStringLiteral("K%1").arg(k)},
                       {QStringLiteral("Stokadi"), QStringLiteral("K%1").arg(k)},
                       {QStringLiteral("Birim"), QStringLiteral("ADET")}});
            insertRow(db(), QStringLiteral("Stokhar"),
                      {{QStringLiteral("Stharkod"), 100 + k},
                       {QStringLiteral("Stsirano"), k},
                       {QStringLiteral("Stislem"), 1},
                       {QStringLiteral("Sttur"), 13},
                       {QStringLiteral("Crsirano"), 0},
                       {QStringLiteral("Sttarih"), gun(-1)},
                       {QStringLiteral("Stadet"), k},
                       {QStringLiteral("Stasilmik"), k},
                       {QStringLiteral("Stadet2"), 0},
                       {QStringLiteral("Stfiyat"), 1}});
        }
        t.commit();
    }
    ScriptedMessages m;
    auto* w = ac<TRStokhartop>(QStringLiteral("TRStokhartop"));
    ASSERT_TRUE(w);
    static const QRegularExpression hareketler(QStringLiteral("FROM Stokhar\\b"));
    std::mutex kilit;
    QStringList okuyanlar; // off the window's thread, in their order
    QList<QVariantMap> degerler;
    QString sayim; // the count of every card with its sums
    db().setStatementWatch(
        [&, ana = QThread::currentThread()](const QString& sql, const QVariantMap& v) {
            if (sql.startsWith(QLatin1String("SELECT COUNT(")) &&
                sql.contains(QLatin1String("Sthartopgrp"))) {
                const std::lock_guard l(kilit);
                sayim = sql;
            }
            if (QThread::currentThread() != ana && sql.contains(hareketler)) {
                const std::lock_guard l(kilit);
                okuyanlar << sql.mid(sql.indexOf(QStringLiteral("SELECT ")));
                degerler << v;
            }
        });
    buildByF9(*w);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stok Kayıtları (300 Kayıt)"));
    const QString butun = QStringLiteral(" Stok Kayıtları (%1 Kayıt)").arg(kKart + 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Gridgrup->title() == butun; }))
        << w->Gridgrup->title().toStdString();
    db().setStatementWatch({});
    // A, B, C, then the cards by their code, each with what came in.
    const ormo::report::DataSet& r = w->everyRow();
    ASSERT_EQ(r.rowCount(), kKart + 3);
    EXPECT_EQ(r.value(0, QStringLiteral("Girenmiktar")).toDouble(), 11);
    for (int i = 3; i < r.rowCount(); ++i) {
        const int k = r.value(i, QStringLiteral("Stsirano")).toInt();
        ASSERT_EQ(r.value(i, QStringLiteral("Stokkod")).toString(), QStringLiteral("K%1").arg(k));
        ASSERT_EQ(r.value(i, QStringLiteral("Girenmiktar")).toDouble(), k);
    }
    const std::lock_guard l(kilit);
    ASSERT_EQ(okuyanlar.size(), 2) << okuyanlar.join(u'\n').toStdString();
    EXPECT_TRUE(okuyanlar[0].contains(QLatin1String("IN (SELECT K.Stsirano FROM (SELECT")))
        << okuyanlar[0].toStdString();
    dizindenOkur(okuyanlar, degerler, QStringLiteral("Stokhar"),
                 QStringLiteral("Stokhar_StsiranoMaliyet"));
    const QueryPlan ilk = explainStatement(db(), okuyanlar[0], degerler[0]);
    EXPECT_FALSE(ilk.scanned.contains(QStringLiteral("Stokhar"))) << ilk.text.toStdString();
    EXPECT_FALSE(ilk.walked.contains(QStringLiteral("Stokhar"))) << ilk.text.toStdString();
    // Every card's sums go into their key's index alone: no order reads them by a sum.
    EXPECT_EQ(toplamDizinleri(), QStringList{QStringLiteral("Sthartopgrp_Stsirano")});
    // A card meets one row of sums at most: the cards are counted without them.
    ASSERT_FALSE(sayim.isEmpty());
    EXPECT_EQ(tableSteps(db(), sayim, {}, QStringLiteral("Stokhareket")), QStringList{})
        << sayim.toStdString();
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// By a sum, more cards than the first look for empty sums reaches: where enough cards of an
// empty sum that pass are among the first keys, they are the first part, written before any
// card's sums are all grouped; else every sum is grouped first. Either way every card follows in
// the order, the first part replaced, and every row asked for at once gives the same.
TEST_P(StokRaporlari, TheMovementTotalsBySumsListTheCardsOfAnEmptySumFirstThenEveryCard) {
    using Kart = ToplamKarti;
    std::vector<Kart> kartlar = ilkToplamKartlari();
    {
        ormo::db::Transaction t(db());
        int hareket = 100;
        for (int k = 11; k <= 2410; ++k) {
            Kart kart{k, QStringLiteral("K%1").arg(k, 4, 10, QLatin1Char('0')), {}, {}};
            toplamKartiEkle(kart);
            if (k % 3 != 0)
                toplamHareketiEkle(kart, ++hareket, 1, 13, 1 + k % 5, 2);
            if (k % 2 == 0)
                toplamHareketiEkle(kart, ++hareket, 2, 14, k % 4, 2);
            kartlar.push_back(kart);
        }
        t.commit();
    }
    ScriptedMessages m;
    auto* w = ac<TRStokhartop>(QStringLiteral("TRStokhartop"));
    ASSERT_TRUE(w);
    const auto yaz = [](const std::optional<double>& t) {
        return t ? QString::number(*t) : QStringLiteral("-");
    };
    struct Durum {
        const char* ad;
        int sira;  // 2 in, 3 out
        int durum; // " Durum "
        std::function<bool(const Kart&)> kalir;
        // Off the window's thread, in their order: the cards of an empty sum written, every
        // card's sums grouped; and the first listing.
        const char* yazilanlar;
        const char* kodbas = "";
    } durumlar[] = {
        {"by what came in", 2, 0, [](const Kart&) { return true; }, "bos listed gruplar"},
        {"by what went out, in not zero", 3, 1,
         [](const Kart& k) { return k.giren.value_or(0) != 0; }, "bos listed gruplar"},
        {"by what came in, codes from K0500", 2, 0,
         [](const Kart& k) { return k.kod >= QStringLiteral("K0500"); }, "bos listed gruplar",
         "K0500"},
        // Too few cards of an empty sum among the first keys: 1 of each 12 goes out and never
        // comes in.
        {"by what came in, out not zero", 2, 2,
         [](const Kart& k) { return k.cikan.value_or(0) != 0; }, "bos gruplar listed"},
    };
    const auto sirali = [&](const Durum& d) {
        std::vector<Kart> s;
        std::copy_if(kartlar.begin(), kartlar.end(), std::back_inserter(s), d.kalir);
        const auto anahtar = [&](const Kart& k) {
            const std::optional<double>& t = d.sira == 2 ? k.giren : k.cikan;
            return std::tuple{t.has_value(), t.value_or(0), k.k};
        };
        std::sort(s.begin(), s.end(),
                  [&](const Kart& a, const Kart& b) { return anahtar(a) < anahtar(b); });
        QStringList satirlar;
        for (const Kart& k : s)
            satirlar << k.kod + u' ' + yaz(k.giren) + u' ' + yaz(k.cikan);
        return satirlar;
    };
    const auto okunan = [&](const auto& r, int n) {
        QStringList s;
        for (int i = 0; i < n; ++i)
            s << r.value(i, QStringLiteral("Stokkod")).toString() + u' ' +
                     toplamMetni(r.value(i, QStringLiteral("Girenmiktar"))) + u' ' +
                     toplamMetni(r.value(i, QStringLiteral("Cikanmiktar")));
        return s;
    };
    const auto filtrele = [&](const Durum& d) {
        w->Sayfalar->setCurrentIndex(0);
        QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
        sirala(*w, d.sira);
        w->EMiktar->setCurrentIndex(d.durum);
        w->Filtre->Kodbas.Alan->setText(QString::fromLatin1(d.kodbas));
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QStringList satirlar = sirali(d);
        filtrele(d);
        std::mutex kilit;
        QStringList yazilanlar;
        const QString gruplar =
            QStringLiteral("INSERT INTO ") + db().work(QStringLiteral("Sthartopgrp"));
        const QString silinen =
            QStringLiteral("DELETE FROM ") + db().work(QStringLiteral("Sthartoprap"));
        db().setStatementWatch(
            [&, ana = QThread::currentThread()](const QString& sql, const QVariantMap&) {
                if (QThread::currentThread() == ana)
                    return;
                const std::lock_guard l(kilit);
                if (sql.contains(QLatin1String("INSERT INTO")) &&
                    sql.contains(QLatin1String("NOT EXISTS")))
                    yazilanlar << QStringLiteral("bos");
                else if (sql.contains(gruplar))
                    yazilanlar << QStringLiteral("gruplar");
                // The whole written after the listed part into an emptied table.
                else if (sql.startsWith(silinen) && yazilanlar.contains(QStringLiteral("listed")))
                    yazilanlar << QStringLiteral("silinen");
            });
        buildByF9(*w);
        {
            const std::lock_guard l(kilit);
            yazilanlar << QStringLiteral("listed");
        }
        auto* grid = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
        ASSERT_TRUE(grid);
        const int ilk = std::min<int>(grid->rowCount(), 300);
        ASSERT_GT(ilk, 0);
        EXPECT_EQ(okunan(*grid, ilk), satirlar.mid(0, ilk));
        const QString butun =
            QStringLiteral(" Stok Kayıtları (%1 Kayıt)")
                .arg(ormo::report::formatNumber(satirlar.size(), QStringLiteral("#,##0.")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Gridgrup->title() == butun; }))
            << w->Gridgrup->title().toStdString();
        db().setStatementWatch({});
        {
            const std::lock_guard l(kilit);
            EXPECT_EQ(yazilanlar.join(u' ').toStdString(), d.yazilanlar);
        }
        const ormo::report::DataSet& r = w->everyRow();
        EXPECT_EQ(okunan(r, r.rowCount()), satirlar);
    }
    // Every row asked for while the build still runs: the first part replaced by the whole.
    filtrele(durumlar[0]);
    w->BSonra->setFocus();
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(w->building());
    const ormo::report::DataSet& r = w->everyRow();
    EXPECT_EQ(okunan(r, r.rowCount()), sirali(durumlar[0]));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// A new build empties the sums and the rows the last one wrote at once, before its own
// transaction looks at them: inside one the server deletes a long result row by row and then
// writes the emptied table row by row too. By the card's code, over a few cards, only the rows
// are written (each card with its sums); by the sums both.
TEST_P(StokRaporlari, ANewMovementTotalsBuildEmptiesTheLastSumsAndRowsBeforeItsTransaction) {
    if (!ormo::db::BackgroundWork::possible(db()))
        GTEST_SKIP() << "no second connection reaches the work database";
    ScriptedMessages m;
    auto* w = ac<TRStokhartop>(QStringLiteral("TRStokhartop"));
    ASSERT_TRUE(w);
    struct Durum {
        int sira;
        const char* tablo;
    } durumlar[] = {{0, "Sthartoprap"}, {2, "Sthartopgrp"}, {2, "Sthartoprap"}};
    for (const Durum& d : durumlar) {
        const QString tablo = QLatin1String(d.tablo);
        SCOPED_TRACE(tablo.toStdString() + " by order " + std::to_string(d.sira));
        sirala(*w, d.sira);
        buildByF9(*w); // rows written
        ASSERT_TRUE(db().scalar(QStringLiteral("SELECT 1 FROM ") + db().work(tablo) +
                                QStringLiteral(" LIMIT 1"))
                        .isValid());
        std::mutex kilit;
        QStringList yapilan; // the build's statements over the table, in their order
        db().setStatementWatch(
            [&, ana = QThread::currentThread()](const QString& sql, const QVariantMap&) {
                if (QThread::currentThread() != ana && sql.contains(tablo)) {
                    const std::lock_guard l(kilit);
                    yapilan << sql;
                }
            });
        buildByF9(*w);
        db().setStatementWatch({});
        const QString hepsi = yapilan.join(u'\n');
        // The first statement after the look for a row empties the table; the server's TRUNCATE
        // empties it outside a transaction, its DELETE inside one.
        ASSERT_GE(yapilan.size(), 2) << hepsi.toStdString();
        EXPECT_TRUE(yapilan[0].startsWith(QLatin1String("SELECT 1 FROM"))) << hepsi.toStdString();
        EXPECT_TRUE(yapilan[1].startsWith(db().dialect().emptyTable(QStringLiteral(""), false)))
            << hepsi.toStdString();
        // The sums and the rows by them are written into the emptied tables alone: the server
        // loads an empty table in bulk only where its transaction has deleted from it nothing,
        // not even no row.
        if (db().dialect().isMariaDb()) {
            EXPECT_FALSE(hepsi.contains(QLatin1String("DELETE FROM"))) << hepsi.toStdString();
        }
        EXPECT_EQ(w->everyRow().rowCount(), 3);
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokRaporlari, TheWarehouseMovementsCompareTransferNumbersAsTextsAndKeepTheOrder) {
    ScriptedMessages m;
    auto* w = ac<TRDepofis>(QStringLiteral("TRDepofis"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->EStbas.Alan->hasFocus());
    // The first page is read off the window's thread: the report page shows at once.
    w->BSonra->setFocus();
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(w->building());
    EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
    ASSERT_TRUE(builtReport(*w));
    struct Durum {
        const char* ad;
        std::function<void()> ayarla;
        QStringList fisler;
    } durumlar[] = {
        // The line whose destination was deleted is listed.
        {"every line", [] {}, {"2", "25", "3", "4"}},
        {"2 to 3 holds 25, not 4",
         [&] {
             w->EFisbas->setText(QStringLiteral("2"));
             w->EFisbit->setText(QStringLiteral("3"));
             sirala(*w, 1);
         },
         {"2", "25", "3"}},
        {"the source by the transfer, not the line's copy",
         [&] { w->Ealinandepo->setCurrentIndex(w->Ealinandepo->findText(QStringLiteral("ANK"))); },
         {"25"}},
        {"by destination warehouse", [&] { sirala(*w, 3); }, {"3", "2", "25", "4"}},
        {"a stock range", [&] { w->EStbas.Alan->setText(QStringLiteral("B")); }, {"2", "25", "4"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        w->Sayfalar->setCurrentIndex(0);
        QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
        w->EFisbas->clear();
        w->EFisbit->clear();
        d.ayarla();
        buildByF9(*w);
        EXPECT_EQ(sutun(w->result(), "Fisno"), d.fisler);
    }
    // "Filitre Temizle" keeps the transfer numbers.
    w->Sayfalar->setCurrentIndex(0);
    w->EFisbas->setText(QStringLiteral("2"));
    QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
    EXPECT_EQ(w->EFisbas->text(), QStringLiteral("2"));
    w->EFisbas->clear();
    w->Ealinandepo->setCurrentIndex(w->Ealinandepo->findText(QStringLiteral("MRK")));
    buildByF9(*w);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Depo Hareketleri (2 Kayıt) "));
    const QString pdf = raporOnizle(*w, dir_.path());
    EXPECT_TRUE(pdf.contains(QStringLiteral("DEPO HAREKET RAPORU"))) << pdf.toStdString();
    EXPECT_EQ(degisken(*w, "Aldepo").toString(), QStringLiteral("MRK"));
    EXPECT_EQ(degisken(*w, "Verdepo").toString(), QString());
    const QString dosya = raporAktar(*w, QStringLiteral("RDepohar"), dir_.path());
    const QString metin = QString::fromUtf8(QJsonDocument(readBackTables(dosya)).toJson());
    EXPECT_TRUE(metin.contains(QStringLiteral("Merkez"))) << metin.toStdString();
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// By date over a few days of the transfers (as the whole read of a long report reads each of
// its ranges of dates), the first page and the whole read take the transfers' columns from the date
// index alone: no transfer's row is looked up.
TEST_P(StokRaporlari, TheWarehouseMovementsByDateReadTheTransfersFromTheDateIndexAlone) {
    ScriptedMessages m;
    auto* w = ac<TRDepofis>(QStringLiteral("TRDepofis"));
    ASSERT_TRUE(w);
    struct Durum {
        const char* ad;
        int gunler; // the period's first day, days back
        QStringList fisler;
    } durumlar[] = {{"the last two days", 1, {"3", "4"}}, {"today", 0, {"4"}}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QStringList okumalar;
        QList<QVariantMap> degerler;
        db().setStatementWatch([&](const QString& s, const QVariantMap& v) {
            if (s.contains(QStringLiteral("FROM Depofis")) &&
                s.contains(QStringLiteral("ORDER BY Depofis.Tarih"))) {
                okumalar << s.mid(s.indexOf(QStringLiteral("SELECT ")));
                degerler << v;
            }
        });
        w->Sayfalar->setCurrentIndex(0);
        w->ETarbas->setDate(QDate::currentDate().addDays(-d.gunler));
        buildByF9(*w);
        const int satirlar = w->everyRow().rowCount();
        db().setStatementWatch({});
        EXPECT_EQ(sutun(w->result(), "Fisno"), d.fisler);
        EXPECT_EQ(satirlar, d.fisler.size());
        // The page and the whole read, at least.
        ASSERT_GE(okumalar.size(), 2);
        dizindenOkur(okumalar, degerler, QStringLiteral("Depofis"),
                     QStringLiteral("Depofis_TarihFis"));
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// By number over a period, the walk over the number's index starts at the period's least number
// and stops at its greatest. A transfer without a number comes first in that order: while one is
// stored, no bound leaves it out.
TEST_P(StokRaporlari, TheWarehouseMovementsByNumberOverAPeriodAreBoundedByItsNumbers) {
    ScriptedMessages m;
    auto* w = ac<TRDepofis>(QStringLiteral("TRDepofis"));
    ASSERT_TRUE(w);
    struct Durum {
        const char* ad;
        int gunler;            // the period's first day, days back
        const char* numarasiz; // the transfer whose number is taken away, if any
        QStringList fisler;    // the transfers listed, by their numbers
        QStringList sinirlar;  // the bounds of the page's read, none while a number is missing
    } durumlar[] = {
        {"the last two days", 1, nullptr, {"3", "4"}, {"3", "4"}},
        {"a number of the period below a later one", 2, nullptr, {"25", "3", "4"}, {"25", "4"}},
        {"a transfer without a number before the period", 1, "1", {"3", "4"}, {}},
        {"one without a number in the period comes first", 1, "3", {"", "4"}, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.numarasiz)
            db().exec(QStringLiteral("UPDATE Depofis SET Fisno = NULL WHERE Sirano = :Sirano"),
                      {{QStringLiteral("Sirano"), QString::fromLatin1(d.numarasiz).toInt()}});
        w->Sayfalar->setCurrentIndex(0);
        w->ETarbas->setDate(QDate::currentDate().addDays(-d.gunler));
        sirala(*w, 1);
        QString sayfa;
        QVariantMap degerler;
        {
            PageStatementWatch izle(db(), QStringLiteral("Depofis.Fisno"));
            buildByF9(*w);
            sayfa = izle.sql();
            degerler = izle.values();
        }
        EXPECT_EQ(sutun(w->result(), "Fisno"), d.fisler);
        ASSERT_FALSE(sayfa.isEmpty());
        QStringList sinirlar;
        if (degerler.contains(QStringLiteral(":Donemilk")))
            sinirlar << degerler.value(QStringLiteral(":Donemilk")).toString()
                     << degerler.value(QStringLiteral(":Donemson")).toString();
        EXPECT_EQ(sinirlar, d.sinirlar) << sayfa.toStdString();
        // Both bounds seek the number's index.
        if (!d.sinirlar.isEmpty() && db().dialect().isSqlite()) {
            const QStringList adimlar =
                tableSteps(db(), sayfa, degerler, QStringLiteral("Depofis"));
            ASSERT_EQ(adimlar.size(), 1);
            EXPECT_TRUE(adimlar.first().contains(
                QStringLiteral("Depofis_FisnoSirano (Fisno>? AND Fisno<?)")))
                << adimlar.first().toStdString();
        }
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokRaporlari, TheWorkOrderReportListsTodaysOrdersTheirLinesAndTheExpenses) {
    ScriptedMessages m;
    auto* w = ac<TRUremri>(QStringLiteral("TRUremri"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Erecete->hasFocus());
    EXPECT_EQ(w->Tarbas->date(), QDate::currentDate());
    const auto satirlar = [](QTableView* v) {
        QStringList s;
        for (int i = 0; i < v->model()->rowCount(); ++i)
            for (int c = 0; c < v->model()->columnCount(); ++c)
                if (v->model()->headerData(c, Qt::Horizontal).toString() ==
                    QLatin1String("Stsirano"))
                    s << v->model()->index(i, c).data().toString();
        return s;
    };
    // Today's order and expenses; its input of quantity 0 hidden. The grid's first page is read
    // off the window's thread.
    buildByF9(*w, true);
    EXPECT_EQ(sutun(w->result(), "Fisno"), QStringList{"UE1"});
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Üretim Emirleri  (1 Kayıt) "));
    EXPECT_EQ(satirlar(w->DBGirenler), QStringList{"1"});
    EXPECT_EQ(satirlar(w->DBCikanlar), QStringList{"3"});
    EXPECT_EQ(w->DbGiderler->model()->rowCount(), 2);
    const QString pdf = raporOnizle(*w, dir_.path());
    EXPECT_TRUE(pdf.contains(QStringLiteral("ÜRETİM EMİRLERİ RAPORU"))) << pdf.toStdString();
    // Inputs 2 A + 0 B at prices 1 (10, 5) and 4 (20, 10); output 1 C; today's expenses 140.
    EXPECT_EQ(degisken(*w, "Girmiktar").toDouble(), 2);
    EXPECT_EQ(degisken(*w, "GirTopFiy1").toDouble(), 20);
    EXPECT_EQ(degisken(*w, "GirTopFiy4").toDouble(), 40);
    EXPECT_EQ(degisken(*w, "Cikmiktar").toDouble(), 1);
    EXPECT_EQ(degisken(*w, "Gidmiktar").toDouble(), 140);

    // "Göster" lists the zero line; the totals stay.
    w->Sayfalar->setCurrentIndex(0);
    w->Esifirlari->setCurrentIndex(1);
    buildByF9(*w);
    EXPECT_EQ(satirlar(w->DBGirenler), QStringList({"1", "2"}));
    raporOnizle(*w, dir_.path());
    EXPECT_EQ(degisken(*w, "Girmiktar").toDouble(), 2);

    // The expense code filters the expenses alone; " Durum " and a quoted special code the
    // orders.
    struct Durum {
        const char* ad;
        std::function<void()> ayarla;
        QStringList emirler;
        int giderler;
        double gidmiktar;
    } durumlar[] = {
        {"expense code", [&] { w->EGidozkod->setText(QStringLiteral("X")); }, {"UE1"}, 1, 100},
        {"not started, two days",
         [&] {
             w->Tarbas->setDate(QDate::currentDate().addDays(-1));
             w->EDurum->setCurrentIndex(1);
         },
         {"UE2"},
         2,
         190},
        {"a quote matched as typed",
         [&] { w->EOzelkod->setText(QStringLiteral("O'1")); },
         {"UE1"},
         2,
         140},
        {"the recipe, its box read off the window's thread",
         [&] {
             EXPECT_TRUE(QTest::qWaitFor([&] { return w->Erecete->count() == 2; }));
             EXPECT_EQ(w->Erecete->itemText(1), QStringLiteral("Vida seti"));
             w->Erecete->setCurrentIndex(1);
         },
         {"UE1"},
         2,
         140},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        w->Sayfalar->setCurrentIndex(0);
        QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
        w->EGidozkod->clear();
        d.ayarla();
        buildByF9(*w);
        EXPECT_EQ(sutun(w->result(), "Fisno"), d.emirler);
        EXPECT_EQ(w->DbGiderler->model()->rowCount(), d.giderler);
        raporOnizle(*w, dir_.path());
        EXPECT_EQ(degisken(*w, "Gidmiktar").toDouble(), d.gidmiktar);
    }
    const QString dosya = raporAktar(*w, QStringLiteral("RUremri"), dir_.path());
    const QString metin = QString::fromUtf8(QJsonDocument(readBackTables(dosya)).toJson());
    EXPECT_TRUE(metin.contains(QStringLiteral("UE1"))) << metin.toStdString();
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokRaporlari, TheWorkOrderReportCountsAPeriodsOrdersFromTheDateIndexAlone) {
    ScriptedMessages m;
    auto* w = ac<TRUremri>(QStringLiteral("TRUremri"));
    ASSERT_TRUE(w);
    QStringList sayimlar;
    QList<QVariantMap> degerler;
    db().setStatementWatch([&](const QString& s, const QVariantMap& d) {
        if (s.contains(QStringLiteral("COUNT(")) && s.contains(QStringLiteral("Urfbas")) &&
            !s.contains(QStringLiteral("Urfsat"))) {
            sayimlar << s;
            degerler << d;
        }
    });
    w->Tarbas->setDate(QDate::currentDate().addDays(-1));
    buildByF9(*w);
    db().setStatementWatch({});
    EXPECT_EQ(sutun(w->result(), "Fisno"), QStringList({"UE2", "UE1"}));
    ASSERT_FALSE(sayimlar.isEmpty());
    dizindenOkur(sayimlar, degerler, QStringLiteral("Urfbas"),
                 QStringLiteral("Urfbas_TarihRecete"));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The work-order report as it builds its query.
class UretimEmriRaporu : public TRUremri {
public:
    using TRUremri::buildQuery;
};

// A long period's first page by order number or in entry order: over the index of the order that
// holds the date too, the date checked within it as it is walked, no order of the period sorted
// (the server took the period's range and sorted all of it for a hundred rows).
TEST_P(StokRaporlari, TheWorkOrderReportReadsALongPeriodInNumberOrEntryOrderOverTheOrdersIndex) {
    UretimEmriRaporu w;
    w.Tarbas->setDate(QDate::currentDate().addDays(-5));
    w.Tarbit->setDate(QDate::currentDate());
    const ormo::reporting::ReportWindow::QueryParts q = w.buildQuery();
    const struct {
        const char* sira;
        const char* dizin;
    } durumlar[] = {{"Urfbas.Fisno", "Urfbas_FisnoTarih"}, {"Urfbas.Sirano", "Urfbas_SiraTarih"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sira);
        ormo::db::ListQuery liste(db(),
                                  q.select + u' ' + q.from + QStringLiteral(" WHERE ") +
                                      q.conditions.join(QStringLiteral(" AND ")),
                                  QString::fromLatin1(d.sira), q.key, [&](ormo::db::Query& s) {
                                      for (auto v = q.parameters.cbegin(); v != q.parameters.cend();
                                           ++v)
                                          s.bind(v.key(), v.value());
                                  });
        // Every list over the rows counted at once is a long one.
        liste.setCountedAtOnce(1);
        ASSERT_EQ(liste.count(), 2);
        const PageStatementWatch sayfa(db(), QString::fromLatin1(d.sira));
        const ormo::db::ListQuery::Rows satirlar = liste.readRows(0, 2, 2);
        QStringList fisler;
        const qsizetype fisno = satirlar.fields.indexOf(QStringLiteral("Fisno"));
        for (const QVariantList& r : satirlar.rows)
            fisler << r.value(fisno).toString();
        EXPECT_EQ(fisler, QStringList({"UE1", "UE2"}));
        ASSERT_FALSE(sayfa.sql().isEmpty());
        const QueryPlan plan = sayfa.plan();
        EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
        const QStringList adimlar =
            tableSteps(db(), sayfa.sql(), q.parameters, QStringLiteral("Urfbas"));
        ASSERT_EQ(adimlar.size(), 1) << plan.text.toStdString();
        EXPECT_TRUE(adimlar.first().contains(QLatin1String(d.dizin)))
            << adimlar.first().toStdString();
    }
}

// The period's expenses by type: each type's sum and whether it has any read from the index of
// its expenses by date alone, with or without the expense code, none of the period's expenses
// looked up.
TEST_P(StokRaporlari, TheWorkOrderReportSumsEachExpenseTypeFromItsIndexAlone) {
    ScriptedMessages m;
    auto* w = ac<TRUremri>(QStringLiteral("TRUremri"));
    ASSERT_TRUE(w);
    for (const char* kod : {"", "X"}) {
        SCOPED_TRACE(kod);
        QStringList giderler;
        QList<QVariantMap> degerler;
        db().setStatementWatch([&](const QString& s, const QVariantMap& d) {
            if (s.contains(QStringLiteral("FROM Genelgid")) &&
                s.contains(QStringLiteral("Gidertur"))) {
                giderler << s;
                degerler << d;
            }
        });
        w->Sayfalar->setCurrentIndex(0);
        w->Tarbas->setDate(QDate::currentDate().addDays(-1));
        w->EGidozkod->setText(QString::fromLatin1(kod));
        buildByF9(*w);
        db().setStatementWatch({});
        ASSERT_EQ(giderler.size(), 1);
        const QStringList adimlar =
            tableSteps(db(), giderler.front(), degerler.front(), QStringLiteral("Genelgid"));
        ASSERT_FALSE(adimlar.isEmpty());
        for (const QString& a : adimlar)
            EXPECT_TRUE(readsIndexAlone(a, QStringLiteral("Genelgid_GidsiranoTarih")))
                << adimlar.join(u'\n').toStdString();
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokRaporlari, TheAnalysisCardSummarisesPricesInAndOut) {
    // Without movements: 0 and empty dates.
    const StokAnalizi bos = StokAnaliziHesapla(db(), 99, 0, false);
    EXPECT_EQ(bos.Alis.Adet, 0);
    EXPECT_FALSE(bos.Satis.SonTarih.isValid());
    // A in: 118 x 10 and 130 x 1; without its 18 % VAT the lowest is 100, the amount stays.
    const StokAnalizi haric = StokAnaliziHesapla(db(), 1, 0, true);
    EXPECT_EQ(haric.Alis.Adet, 2);
    EXPECT_NEAR(haric.Alis.EnDusuk, 100, 1e-9);
    EXPECT_NEAR(haric.Alis.Son, 130 / 1.18, 1e-9) << "the last recorded, not the latest date";
    EXPECT_EQ(haric.Alis.SonTarih, QDate::currentDate().addDays(-4));
    EXPECT_EQ(haric.Alis.Tutar, 1310);
    EXPECT_NEAR(haric.Alis.Ortalama, 1310 / 11.0, 1e-9);
    EXPECT_EQ(haric.Satis.Miktar, 6);
    // In the currency of key 1: only the movement kept in it.
    const StokAnalizi doviz = StokAnaliziHesapla(db(), 1, 1, false);
    EXPECT_EQ(doviz.Alis.Adet, 1);
    EXPECT_EQ(doviz.Alis.Tutar, 50);
    EXPECT_EQ(doviz.Satis.Adet, 0);

    // The card list's "Stok Analiz" opens the window over the card; "Hariç", the currency,
    // "Temizle" and "Hesapla" as a user meets them, the figures reckoned off the window's thread
    // shown once in.
    ScriptedMessages m;
    bool acildi = false;
    TFStanaliz* F = nullptr;
    const auto hesapla = [&] {
        QTest::mouseClick(F->BHesapla, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Hesaplaniyor(); }));
    };
    driveNextModal([&](QDialog* d) {
        F = qobject_cast<TFStanaliz*>(d);
        ASSERT_TRUE(F);
        acildi = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Hesaplaniyor(); }));
        EXPECT_EQ(F->LStokkod->text(), QStringLiteral("A"));
        EXPECT_EQ(F->ETekalis->text(), QStringLiteral("2"));
        EXPECT_EQ(F->Eendualfiy->text(), QStringLiteral("118,00"));
        F->EKdvHaric->setChecked(true);
        hesapla();
        EXPECT_EQ(F->Eendualfiy->text(), QStringLiteral("100,00"));
        EXPECT_EQ(F->Ealtutar->text(), QStringLiteral("1.310,00"));
        F->EKdvDahil->setChecked(true);
        F->EDovcins->setCurrentIndex(F->EDovcins->findText(QStringLiteral("USD")));
        hesapla();
        EXPECT_EQ(F->ETekalis->text(), QStringLiteral("1"));
        EXPECT_EQ(F->ETeksatis->text(), QStringLiteral("0"));
        EXPECT_TRUE(F->Eensonsattar->text().isEmpty());
        QTest::mouseClick(F->BTemizle, Qt::LeftButton);
        EXPECT_EQ(F->ETekalis->text(), QStringLiteral("1")) << "Temizle does not reckon";
        // Asked again before the figures are in: only the last ask's are shown.
        QTest::mouseClick(F->BHesapla, Qt::LeftButton);
        F->EKdvHaric->setChecked(true);
        hesapla();
        EXPECT_EQ(F->ETekalis->text(), QStringLiteral("2"));
        EXPECT_EQ(F->Eendualfiy->text(), QStringLiteral("100,00"));
        // Closed while reckoning: the window goes at once, the figures to nobody.
        QTest::mouseClick(F->BHesapla, Qt::LeftButton);
        pressKey(Qt::Key_Escape);
    });
    StokPenceresiAc(QStringLiteral("TFStanaliz"), nullptr, 1);
    EXPECT_TRUE(acildi);
    // A card without movements: counts and amounts of 0, no dates.
    insertRow(db(), QStringLiteral("Stokkart"),
              {{QStringLiteral("Stsirano"), 4},
               {QStringLiteral("Stokkod"), QStringLiteral("D")},
               {QStringLiteral("Stokadi"), QStringLiteral("Hareketsiz")}});
    acildi = false;
    driveNextModal([&](QDialog* d) {
        F = qobject_cast<TFStanaliz*>(d);
        ASSERT_TRUE(F);
        acildi = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Hesaplaniyor(); }));
        EXPECT_EQ(F->LStokkod->text(), QStringLiteral("D"));
        for (QLineEdit* e : {F->ETekalis, F->ETeksatis})
            EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
        for (QLineEdit* e : {F->Ealtutar, F->Esattutar, F->Eendualfiy})
            EXPECT_EQ(e->text(), QStringLiteral("0,00")) << e->objectName().toStdString();
        for (QLineEdit* e : {F->Eensonaltar, F->Eensonsattar})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        pressKey(Qt::Key_Escape);
    });
    StokPenceresiAc(QStringLiteral("TFStanaliz"), nullptr, 4);
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(StokRaporlari);

// Every company table with the cards and warehouses another process's transfers point at.
// "Stok Analiz" (Ctrl+N) of the card list and of the card picker opens the analysis card over
// the card the list stands on.
TEST_P(StokRaporlari, TheCardListAndThePickerOpenTheAnalysisCardOverTheirCard) {
    createTables(SirketVeritabaniSemasi(),
                 {"Fiyatdeg", "Stokbirim", "Duzhar", "Hesplan", "EkranAlan"});
    db().exec(QStringLiteral("INSERT INTO Params (Stokrenk, Pasifstsec) VALUES (0, 0)"));
    ProgramAyarlari.Stokliste = true; // the cards listed as the list opens
    ScriptedMessages m;
    QStringList acilan; // the card's code and its count of movements in, as each opened
    const auto analiz = [&] {
        driveNextModal([&](QDialog* d) {
            auto* F = qobject_cast<TFStanaliz*>(d);
            ASSERT_TRUE(F);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Hesaplaniyor(); }));
            acilan << F->LStokkod->text() + u' ' + F->ETekalis->text();
            pressKey(Qt::Key_Escape);
        });
    };
    {
        TFStokkart liste;
        ASSERT_TRUE(showActive(&liste));
        ASSERT_TRUE(QTest::qWaitFor([&] { return liste.rows().rowCount() == 3; }));
        liste.DbStokkart->setFocus();
        analiz();
        pressKey(Qt::Key_N, Qt::ControlModifier);
    }
    StoksecOlustur();
    driveNextModal([&](QDialog*) {
        analiz();
        pressKey(Qt::Key_N, Qt::ControlModifier);
        pressKey(Qt::Key_Escape);
    });
    FStoksec->Goster(nullptr);
    StoksecSil();
    ProgramAyarlari.Stokliste = false;
    // The list stands on its first card by name (C, "Pul", nothing in), the picker on its first
    // by code (A, two in).
    EXPECT_EQ(acilan, QStringList({"C 0", "A 2"}));
    EXPECT_TRUE(m.allAnswered());
}

class StokRaporlariEszamanli : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        YaziciSirketiniKur(db());
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        ormo::warehouse::registerWindows();
        logIn(QStringLiteral("Stok"), QString(30, u'1'));
    }
    // The work-order report over the day of the writers' orders.
    static TRUremri* emirRaporu() {
        auto* w = registeredReport<TRUremri>(QStringLiteral("TRUremri"));
        if (w) {
            w->Tarbas->setDate(QDate(2026, 3, 10));
            w->Tarbit->setDate(QDate(2026, 3, 10));
        }
        return w;
    }
};

// The warehouse movements built over and over while another process saves, edits and deletes
// transfers: each transfer listed with every line it holds, never a part of it.
TEST_P(StokRaporlariEszamanli, AReportBuiltWhileTransfersAreSavedShowsEachWholeOrNotAtAll) {
    ScriptedMessages m;
    auto* w = registeredReport<TRDepofis>(QStringLiteral("TRDepofis"));
    ASSERT_TRUE(w);
    QObject sahip;
    QProcess* isci = kayitIsciBaslat(
        company_->target(),
        {QStringLiteral("depo-fisi"), QStringLiteral("90"), QStringLiteral("E-")}, &sahip);
    int kurulan = 0, gorulen = 0;
    bool bitti = false;
    while (!bitti || kurulan < 3) {
        // The build's first page comes through the event loop, which may see the process end
        // first: it has then finished, and waiting for it tells nothing.
        bitti = bitti || isci->state() == QProcess::NotRunning || isci->waitForFinished(1);
        buildByF9(*w);
        const ormo::report::DataSet& r = w->result();
        std::map<int, std::pair<int, int>> fisler; // lines listed, lines the transfer holds
        for (int i = 0; i < r.rowCount(); ++i) {
            auto& f = fisler[r.value(i, QStringLiteral("Dfsirano")).toInt()];
            ++f.first;
            f.second = r.value(i, QStringLiteral("Satirsay")).toInt();
        }
        for (const auto& [fis, satir] : fisler)
            ASSERT_EQ(satir.first, satir.second) << "transfer " << fis;
        gorulen = std::max(gorulen, static_cast<int>(fisler.size()));
        ++kurulan;
    }
    EXPECT_EQ(isci->exitCode(), 0);
    EXPECT_GT(gorulen, 0);
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The movements report built while invoices of two lines are saved lists each invoice's two
// movements or none of them.
TEST_P(StokRaporlariEszamanli, TheMovementsReportBuiltWhileInvoicesAreSavedShowsEachWholeOrNone) {
    ScriptedMessages m;
    auto* w = registeredReport<TRStharrap>(QStringLiteral("TRStharrap"));
    ASSERT_TRUE(w);
    QObject sahip;
    QProcess* isci = kayitIsciBaslat(
        company_->target(), {QStringLiteral("fatura"), QStringLiteral("60"), QStringLiteral("E-")},
        &sahip);
    int kurulan = 0;
    size_t gorulen = 0;
    bool bitti = false;
    while (!bitti || kurulan < 3) {
        bitti = bitti || isci->state() == QProcess::NotRunning || isci->waitForFinished(1);
        buildByF9(*w);
        const ormo::report::DataSet& r = w->everyRow();
        std::map<QString, int> faturalar; // movements listed by the invoice's number
        for (int i = 0; i < r.rowCount(); ++i)
            ++faturalar[r.value(i, QStringLiteral("Stfisno")).toString()];
        for (const auto& [fatura, hareket] : faturalar)
            ASSERT_EQ(hareket, 2) << "invoice " << fatura.toStdString();
        gorulen = std::max(gorulen, faturalar.size());
        ++kurulan;
    }
    EXPECT_EQ(isci->exitCode(), 0);
    EXPECT_GT(gorulen, 0u);
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The movement totals built while invoices are saved count each invoice whole or not at all:
// the invoices are saved one after the other, so each build's quantities, in and out over every
// card, are those of the first invoices saved, up to one of them.
TEST_P(StokRaporlariEszamanli, TheMovementTotalsBuiltWhileInvoicesAreSavedCountEachWholeOrNone) {
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QString()), {"Sthartoprap", "Sthartopgrp"}, true);
    ScriptedMessages m;
    auto* w = registeredReport<TRStokhartop>(QStringLiteral("TRStokhartop"));
    ASSERT_TRUE(w);
    const auto miktarlar = [&] {
        buildByF9(*w);
        double toplam = 0;
        const ormo::report::DataSet& r = w->everyRow();
        for (int i = 0; i < r.rowCount(); ++i)
            toplam += r.value(i, QStringLiteral("Girenmiktar")).toDouble() +
                      r.value(i, QStringLiteral("Cikanmiktar")).toDouble();
        return toplam;
    };
    const double once = miktarlar();
    QObject sahip;
    QProcess* isci = kayitIsciBaslat(
        company_->target(), {QStringLiteral("fatura"), QStringLiteral("60"), QStringLiteral("T-")},
        &sahip);
    std::vector<double> gorulen; // each build's quantities added by the invoices
    bool bitti = false;
    while (!bitti || gorulen.size() < 3) {
        bitti = bitti || isci->state() == QProcess::NotRunning || isci->waitForFinished(1);
        gorulen.push_back(miktarlar() - once);
    }
    EXPECT_EQ(isci->exitCode(), 0);
    // The quantities of the first invoices saved, up to each.
    std::vector<double> ilkler{0};
    ormo::db::Query q(db(), QStringLiteral("SELECT SUM(Stasilmik) FROM Stokhar WHERE Stfisno "
                                           "LIKE 'T-%' GROUP BY Stfisno ORDER BY MIN(Stharkod)"));
    for (q.open(); !q.eof(); q.next())
        ilkler.push_back(ilkler.back() + q.value(0).toDouble());
    ASSERT_EQ(ilkler.size(), 61u);
    for (const double g : gorulen)
        EXPECT_NE(std::find(ilkler.begin(), ilkler.end(), g), ilkler.end()) << g;
    EXPECT_EQ(gorulen.back(), ilkler.back());
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The work orders built over and over while another process saves finished orders of one or two
// sets of the writers' recipe (per set card 1 and two of card 2 in, card 3 out): the order saved
// last of those listed shows every one of its lines, and the printed totals count each order
// whole or not at all, the orders being saved one after the other.
TEST_P(StokRaporlariEszamanli, TheWorkOrderReportBuiltWhileOrdersAreSavedShowsEachWholeOrNone) {
    ScriptedMessages m;
    QTemporaryDir klasor;
    TRUremri* w = emirRaporu();
    ASSERT_TRUE(w);
    const auto satirlar = [](const QTableView* v) {
        const auto* g = qobject_cast<const ormo::ui::GridModel*>(v->model());
        double miktar = 0;
        for (int i = 0; g && i < g->rowCount(); ++i)
            miktar += g->value(i, QStringLiteral("Miktar")).toDouble();
        return std::pair{g ? g->rowCount() : -1, miktar};
    };
    std::vector<std::pair<double, double>> toplamlar; // each print's inputs and outputs
    int gorulen = 0;
    const auto kurVeYazdir = [&] {
        buildByF9(*w);
        const auto* emirler = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
        ASSERT_TRUE(emirler);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !emirler->countPending(); }));
        // The last order listed, the one saved last, with its lines.
        if (const int son = emirler->rowCount() - 1; son >= 0) {
            const double set = emirler->value(son, QStringLiteral("Miktar")).toDouble();
            w->RxRapor->setCurrentIndex(w->RxRapor->model()->index(son, 0));
            ASSERT_EQ(satirlar(w->DBGirenler), (std::pair{2, 3 * set}));
            ASSERT_EQ(satirlar(w->DBCikanlar), (std::pair{1, set}));
        }
        gorulen = std::max(gorulen, emirler->rowCount());
        raporOnizle(*w, klasor.path());
        const QVariantMap& d = w->report().variables();
        toplamlar.emplace_back(d.value(QStringLiteral("Girmiktar")).toDouble(),
                               d.value(QStringLiteral("Cikmiktar")).toDouble());
    };
    // Once before the saves, so that the builds during them are not the first.
    kurVeYazdir();
    QObject sahip;
    QProcess* isci = kayitIsciBaslat(
        company_->target(),
        {QStringLiteral("yazici"), QStringLiteral("120"), QStringLiteral("uretim-emri")}, &sahip);
    bool bitti = false;
    while (!bitti || toplamlar.size() < 4) {
        bitti = bitti || isci->state() == QProcess::NotRunning || isci->waitForFinished(1);
        kurVeYazdir();
    }
    EXPECT_EQ(isci->exitCode(), 0);
    EXPECT_GT(gorulen, 0);
    // The sets of the first orders saved, up to each.
    std::vector<double> ilkler{0};
    ormo::db::Query q(db(), QStringLiteral("SELECT Miktar FROM Urfbas ORDER BY Sirano"));
    for (q.open(); !q.eof(); q.next())
        ilkler.push_back(ilkler.back() + q.value(0).toDouble());
    ASSERT_EQ(ilkler.size(), 121u);
    for (const auto& [girdi, cikti] : toplamlar) {
        EXPECT_NE(std::find(ilkler.begin(), ilkler.end(), cikti), ilkler.end()) << cikti;
        EXPECT_EQ(girdi, 3 * cikti);
    }
    EXPECT_EQ(toplamlar.back().second, ilkler.back());
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The printed totals of inputs and outputs are of one moment: orders another user saves as each
// statement of the totals is read count in both totals or in neither.
TEST_P(StokRaporlariEszamanli, TheWorkOrderTotalsCountAnOrderSavedWhileTheyAreReadInBothOrNeither) {
    ScriptedMessages m;
    QTemporaryDir klasor;
    TRUremri* w = emirRaporu();
    ASSERT_TRUE(w);
    buildByF9(*w);
    ormo::db::Connection diger(QStringLiteral("diger"));
    diger.setTarget(company_->target());
    ASSERT_TRUE(diger.connect());
    const Yazici* emir = YaziciBul(QStringLiteral("uretim-emri"));
    ASSERT_TRUE(emir);
    int kaydedilen = 0;
    db().setStatementWatch([&](const QString& s, const QVariantMap&) {
        if (s.contains(QStringLiteral("SUM(Urfsat.Miktar)")) && kaydedilen < 4)
            emir->Kaydet(diger, kaydedilen++);
    });
    raporOnizle(*w, klasor.path());
    db().setStatementWatch({});
    ASSERT_GT(kaydedilen, 0);
    const QVariantMap& d = w->report().variables();
    EXPECT_EQ(d.value(QStringLiteral("Girmiktar")).toDouble(),
              3 * d.value(QStringLiteral("Cikmiktar")).toDouble());
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(StokRaporlariEszamanli);

} // namespace
