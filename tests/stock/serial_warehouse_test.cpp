// The serial register (its writer, list, dialog and report) and the warehouse status report,
// driven offscreen by keys with the scripted messages.

#include "platform/db/ordered_parts.h"
#include "platform/db/row_writer.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/result_grid.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "stock/depo_raporu.h"
#include "stock/seri_servisleri.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfserinew.h"
#include "stock/windows/tfserino.h"
#include "stock/windows/trdepodurum.h"
#include "stock/windows/trserino.h"
#include "stok_pencere_fixture.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"
#include "zip_entries.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SerialsAndWarehouses : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Serino", "Depofis"});
        ormo::db::Schema calisma;
        StokCalismaTablolariTanimla(calisma);
        for (const DepoRaporuSirasi sira :
             {DepoRaporuSirasi::Kod, DepoRaporuSirasi::Ad, DepoRaporuSirasi::Sirano})
            ormo::db::createTable(db(), *calisma.find(DepoRaporuYazici::tablo(sira)), true);
        db().exec(QStringLiteral("INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, "
                                 "'MRK', 'Merkez'), (2, 'SUBE', 'Şube')"));
        grupEkle(7, QStringLiteral("Vidalar"));
        kartEkle({1, "A001", "Çekiç"});
        kartEkle({2, "A002", "Keser"});
        kartEkle({3, "A003", "Pense"});
        kartEkle({4, "A004", "Tornavida"});
        kartEkle({5, "B005", "Vida", "", 7});
        // As the card writer leaves them: empty, not missing.
        db().exec(QStringLiteral("UPDATE Stokkart SET Ozkod1 = '', Ozkod2 = '', Ozkod3 = ''"));
        db().exec(QStringLiteral("UPDATE Stokkart SET Ozkod3 = 'X' WHERE Stsirano = 5"));
        hareket(1, 1, 10, 1, QDate(2026, 3, 1));
        virman(1, 1, 2, 4, 4, QDate(2026, 3, 2));
        virman(2, 2, 1, 2, 24, QDate(2026, 3, 3)); // 2 boxes of 12
        hareket(3, 1, 5, 1, QDate(2026, 3, 4));
        hareket(3, 2, 5, 1, QDate(2026, 3, 5));
        hareket(5, 1, 7, 2, QDate(2026, 3, 6)); // another warehouse
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (7, "
                                 "'120.7', 'Demir Ticaret'), (8, '320.8', 'Çelik Sanayi')"));
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    }
    void TearDown() override {
        FaturaInceleyiciKur({});
        CariSeciciKur({});
        StokPencereTest::TearDown();
    }

    int harNo_ = 1;
    void hareket(int Stsirano, int Islem, double Miktar, int Depo, const QDate& Tarih) {
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stdepono, "
                                 "Stadet, Stasilmik, Sttarih) VALUES (:H, :S, :I, :D, :M, :M, :T)"),
                  {{QStringLiteral("H"), harNo_++},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("I"), Islem},
                   {QStringLiteral("D"), Depo},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("T"), Tarih}});
    }
    int fisNo_ = 1;
    void virman(int Stsirano, int Depo1, int Depo2, double Miktar, double AsilMik,
                const QDate& Tarih) {
        const int fis = fisNo_++;
        db().exec(QStringLiteral("INSERT INTO Depofis (Sirano, Fisno, Tarih, Saat, Depo1, Depo2) "
                                 "VALUES (:F, :N, :T, '10:00', :D1, :D2)"),
                  {{QStringLiteral("F"), fis},
                   {QStringLiteral("N"), QStringLiteral("V%1").arg(fis)},
                   {QStringLiteral("T"), Tarih},
                   {QStringLiteral("D1"), Depo1},
                   {QStringLiteral("D2"), Depo2}});
        db().exec(QStringLiteral("INSERT INTO Depohar (Dfsirano, Stsirano, Miktar, AsilMik, "
                                 "Depo1, Depo2) VALUES (:F, :S, :M, :A, :D1, :D2)"),
                  {{QStringLiteral("F"), fis},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("A"), AsilMik},
                   {QStringLiteral("D1"), Depo1},
                   {QStringLiteral("D2"), Depo2}});
    }
    // The rows of a report's set as the work table's are compared, each value as text.
    static QStringList dokum(const ormo::report::DataSet& r) {
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i) {
            QStringList alanlar;
            for (const char* alan :
                 {"Stsirano", "Stokkod", "Stokadi", "Giren", "Cikan", "Mevcut", "Kdvorani"})
                alanlar << r.value(i, QLatin1String(alan)).toString();
            out << alanlar.join(u' ');
        }
        return out;
    }
    QStringList depoRaporu() {
        return satirlar(QStringLiteral("SELECT Stokkod, Giren, Cikan, Mevcut FROM ") +
                        db().work(QStringLiteral("Deporapor")) +
                        QStringLiteral(" ORDER BY Stokkod"));
    }
    QStringList kodlar() {
        return satirlar(QStringLiteral("SELECT Stokkod FROM ") +
                        db().work(QStringLiteral("Deporapor")) +
                        QStringLiteral(" ORDER BY Stokkod"));
    }
    int seri(const QString& Seri1, int Stsirano, int Alcrsira, int Satcrsira, int Albeltip = 0,
             int Albelno = 0, const QDate& Altarih = {}) {
        SerinoBilgi s;
        SerinoTemizle(s);
        s.Seri1 = Seri1;
        s.Stsirano = Stsirano;
        s.Alcrsira = Alcrsira;
        s.Satcrsira = Satcrsira;
        s.Albeltip = Albeltip;
        s.Albelno = Albelno;
        if (Altarih.isValid())
            s.Altarih = Altarih;
        SerinoKaydet(db(), 1, s);
        return s.Sirano;
    }
    static QString pdfOf(ormo::reporting::ReportWindow* w) {
        bool previewed = false;
        driveNextModal([&](QDialog* d) {
            previewed = qobject_cast<ormo::report::ReportPreview*>(d) != nullptr;
            d->reject();
        });
        QTest::mouseClick(w->Bonizle, Qt::LeftButton);
        EXPECT_TRUE(previewed);
        QTemporaryDir dir;
        return pdfText(w->report().prepare(), dir.filePath(QStringLiteral("rapor.pdf")));
    }
    static QString xlsxOf(ormo::reporting::ReportWindow* w, const QString& ad) {
        QTemporaryDir dir;
        QString file;
        driveNextModal([&](QDialog* d) {
            auto* a = qobject_cast<TFdosyaaktar*>(d);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->EDosyaadi->text(), ad);
            a->EDizinadi->setText(dir.path());
            (a->AktarimModu == 1 ? a->EDosyatipi : a->EDosyatipi2)->setCurrentRow(0);
            file = a->HedefDosya();
            QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
        });
        w->BaktarClick();
        const auto entries = zipEntries(file);
        EXPECT_TRUE(entries.contains(QStringLiteral("xl/workbook.xml"))) << file.toStdString();
        return QString::fromUtf8(entries.value(QStringLiteral("xl/sharedStrings.xml"))) +
               QString::fromUtf8(entries.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    }
};

TEST_P(SerialsAndWarehouses, TheWarehouseReportCountsMovementsAndBaseUnitTransfers) {
    DepoRaporuFiltresi f;
    f.Depo = 1;
    DepoRaporuHazirla(db(), f);
    EXPECT_EQ(depoRaporu(), (QStringList{"A001 10 4 6", "A002 24 0 24", "A003 5 5 0", "A004 0 0 0",
                                         "B005 0 0 0"}));
    // A start date gives the change over the range.
    f.Bastar = QDate(2026, 3, 2);
    f.Bittar = QDate(2026, 3, 4);
    DepoRaporuHazirla(db(), f);
    EXPECT_EQ(depoRaporu(), (QStringList{"A001 0 4 -4", "A002 24 0 24", "A003 5 0 5", "A004 0 0 0",
                                         "B005 0 0 0"}));

    const struct {
        int Durum;
        QStringList Kalan;
    } durumlar[] = {
        {1, {"A001", "A002"}}, {2, {}},
        {3, {"A003"}},         {4, {"A001", "A002"}},
        {5, {"A004", "B005"}}, {6, {"A001", "A002", "A003"}},
    };
    for (const auto& d : durumlar) {
        DepoRaporuFiltresi g;
        g.Depo = 1;
        g.Durum = d.Durum;
        DepoRaporuHazirla(db(), g);
        EXPECT_EQ(kodlar(), d.Kalan) << DepoRaporuDurumlari().at(d.Durum).toStdString();
    }
    // A code only in the third "different" field filters the third special code; a group.
    DepoRaporuFiltresi g;
    g.Depo = 2;
    g.FarkliOzkod[2] = QStringLiteral("X");
    g.Kodbas = QStringLiteral("A002");
    DepoRaporuHazirla(db(), g);
    EXPECT_EQ(depoRaporu(), (QStringList{"A002 0 24 -24", "A003 0 0 0", "A004 0 0 0"}));
    g = {};
    g.Depo = 2;
    g.Grup = 7;
    DepoRaporuHazirla(db(), g);
    EXPECT_EQ(depoRaporu(), QStringList{"B005 7 0 7"});
}

TEST_P(SerialsAndWarehouses, ACardsMovementsOverAPeriodAreSummedFromTheWarehousesIndexAlone) {
    // Each card's sums as the first part reads them, over a period: the dates are checked in
    // the warehouse's index, no movement's row looked up (a card of a tenth of the movements
    // had its first page wait on every one of them).
    QString sql;
    QVariantMap degerler;
    db().setStatementWatch([&](const QString& s, const QVariantMap& d) {
        if (const qsizetype ekle = s.indexOf(QStringLiteral("INSERT INTO "));
            sql.isEmpty() && ekle >= 0 && s.contains(QStringLiteral("Deporapor"))) {
            sql = s.mid(ekle);
            degerler = d;
        }
    });
    DepoRaporuFiltresi f;
    f.Depo = 1;
    f.Bastar = QDate(2026, 3, 2);
    f.Bittar = QDate(2026, 3, 4);
    DepoRaporuYazici y;
    y.basla(db(), f, DepoRaporuSirasi::Kod, 2);
    db().setStatementWatch({});
    ASSERT_FALSE(sql.isEmpty());
    const QStringList adimlar = tableSteps(db(), sql, degerler, QStringLiteral("Stokhar"));
    ASSERT_FALSE(adimlar.isEmpty());
    for (const QString& adim : adimlar)
        EXPECT_TRUE(readsIndexAlone(adim, QStringLiteral("Stokhar_DepoMiktarTarih")))
            << adim.toStdString();
    // And what they sum: the change over the period.
    while (!y.bitti())
        y.devam(db(), 0);
    EXPECT_EQ(depoRaporu(), (QStringList{"A001 0 4 -4", "A002 24 0 24", "A003 5 0 5", "A004 0 0 0",
                                         "B005 0 0 0"}));
}

TEST_P(SerialsAndWarehouses, TheWarehouseReportInPartsWritesTheWholeReportsRowsInItsOrder) {
    // A card without a name orders first by name, and a first part may end on it.
    db().exec(QStringLiteral("UPDATE Stokkart SET Stokadi = NULL WHERE Stsirano = 4"));
    const auto tablo = [&](DepoRaporuSirasi sira) {
        return db().work(DepoRaporuYazici::tablo(sira));
    };
    const auto rapor = [&](DepoRaporuSirasi sira, const QString& kosul = {},
                           const QVariantMap& degerler = {}) {
        const char* const siralar[] = {"Stokkod, Stsirano", "Stokadi, Stsirano", "Stsirano"};
        return satirlar(QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Giren, Cikan, Mevcut, "
                                       "Kdvorani FROM ") +
                            tablo(sira) + (kosul.isEmpty() ? QString() : u" WHERE " + kosul) +
                            QStringLiteral(" ORDER BY ") +
                            QLatin1String(siralar[static_cast<int>(sira)]),
                        degerler);
    };
    DepoRaporuFiltresi hepsi;
    hepsi.Depo = 1;
    DepoRaporuFiltresi tarihli = hepsi;
    tarihli.Bastar = QDate(2026, 3, 2);
    tarihli.Bittar = QDate(2026, 3, 4);
    DepoRaporuFiltresi kartlar;
    kartlar.Depo = 2;
    kartlar.Kodbas = QStringLiteral("A002");
    kartlar.FarkliOzkod[2] = QStringLiteral("X");
    DepoRaporuFiltresi durumlu = hepsi;
    durumlu.Durum = 6; // moved: written whole by the first part
    const struct {
        const char* ad;
        DepoRaporuFiltresi filtre;
        DepoRaporuSirasi sira;
        int ilk;
    } durumlar[] = {
        {"every card by code", hepsi, DepoRaporuSirasi::Kod, 2},
        {"every card by name, the first part ending on the nameless", hepsi, DepoRaporuSirasi::Ad,
         1},
        {"every card by name", hepsi, DepoRaporuSirasi::Ad, 3},
        {"every card by key", hepsi, DepoRaporuSirasi::Sirano, 2},
        {"a period by code", tarihli, DepoRaporuSirasi::Kod, 1},
        {"chosen cards by name", kartlar, DepoRaporuSirasi::Ad, 2},
        {"chosen cards, every one in the first part", kartlar, DepoRaporuSirasi::Kod, 10},
        {"a Durum choice by key", durumlu, DepoRaporuSirasi::Sirano, 1},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        DepoRaporuHazirla(db(), d.filtre, d.sira);
        const QStringList butun = rapor(d.sira);
        ASSERT_FALSE(butun.isEmpty());
        // Part after part, the first part's condition keeping its rows alone.
        DepoRaporuYazici y;
        y.basla(db(), d.filtre, d.sira, d.ilk);
        QVariantMap ilkDegerler;
        y.ilkParcaDegerleri(ilkDegerler);
        const QStringList ilk = rapor(d.sira, DepoRaporuYazici::ilkParca(d.sira), ilkDegerler);
        const bool parcali = d.filtre.Durum == 0 && d.ilk < butun.size();
        EXPECT_EQ(ilk, parcali ? butun.mid(0, d.ilk) : butun);
        EXPECT_EQ(y.bitti(), !parcali);
        // Printed while the rest is still to be written: every row read from the company at
        // once, in the order, as the whole report holds it (a " Durum " choice: none, its rows
        // are all written).
        QVariantMap secimDegerleri;
        const std::optional<DepoRaporuSecimi> secim = y.satirSecimi(db(), secimDegerleri);
        EXPECT_EQ(!secim, d.filtre.Durum != 0);
        if (secim) {
            const QString sayim =
                secim->sayim.isEmpty() ? QString() : secim->sutunlar + u' ' + secim->sayim;
            EXPECT_EQ(dokum(ormo::reporting::orderedRows(
                          db(), secim->tam(), y.siraSecimi(), QStringLiteral("Stsirano"),
                          secimDegerleri, {}, {.counted = sayim, .oneRange = secim->tekAralik})),
                      butun);
        }
        while (!y.bitti())
            y.devam(db(), 1);
        EXPECT_EQ(rapor(d.sira), butun);
        EXPECT_EQ(rapor(d.sira, DepoRaporuYazici::ilkParca(d.sira), ilkDegerler), ilk);
        // The rest at once, after the first part.
        y.basla(db(), d.filtre, d.sira, d.ilk);
        y.bitir(db());
        EXPECT_TRUE(y.bitti());
        EXPECT_EQ(rapor(d.sira), butun);
        // The rest by ranges of the cards' keys, as off the window's thread: a card a range,
        // two a range, one range and then every card left; and the ranges and the parts one
        // after the other, either way round.
        const struct {
            const char* ad;
            std::vector<int> araliklar; // the cards of each range, 0 every one left
            bool sonraParca;
            bool onceParca;
        } yollar[] = {
            {"a card a range", {1, 1, 1, 1, 1, 1}, false, false},
            {"two cards a range", {2, 2, 2}, false, false},
            {"a range, then every card left", {1, 0}, false, false},
            {"a range, then a part", {1}, true, false},
            {"a part, then a range", {1}, false, true},
        };
        for (const auto& yol : yollar) {
            SCOPED_TRACE(yol.ad);
            y.basla(db(), d.filtre, d.sira, d.ilk);
            if (yol.onceParca)
                y.devam(db(), 1);
            for (const int kart : yol.araliklar)
                y.kalaniYaz(db(), kart);
            if (!yol.onceParca && !yol.sonraParca) { // the ranges reach every card left
                EXPECT_TRUE(y.bitti());
            }
            if (yol.sonraParca)
                y.devam(db(), 1);
            while (!y.bitti())
                y.devam(db(), 1);
            EXPECT_EQ(rapor(d.sira), butun);
        }
    }
    // Nothing to write: the first part's condition keeps no row.
    DepoRaporuFiltresi hicbiri = hepsi;
    hicbiri.Kodbas = QStringLiteral("Z");
    for (const DepoRaporuSirasi sira : {DepoRaporuSirasi::Kod, DepoRaporuSirasi::Sirano}) {
        DepoRaporuYazici y;
        y.basla(db(), hicbiri, sira, 2);
        EXPECT_TRUE(y.bitti());
        QVariantMap v;
        y.ilkParcaDegerleri(v);
        db().exec(QStringLiteral("INSERT INTO ") + tablo(sira) +
                  QStringLiteral(" (Stsirano, Stokkod, Stokadi) VALUES (9, 'A009', 'Sonra')"));
        EXPECT_TRUE(rapor(sira, DepoRaporuYazici::ilkParca(sira), v).isEmpty());
    }
}

TEST_P(SerialsAndWarehouses, TheWarehouseReportInEachOrderInTurnIsReadOverItsOwnIndex) {
    const char* const siralar[] = {"Stokkod, Stsirano", "Stokadi, Stsirano", "Stsirano"};
    const auto sayfa = [&](DepoRaporuSirasi sira) {
        // As the window's pages read it: over the order's index of its work table.
        return satirlar(QStringLiteral("SELECT Stokkod, Giren, Cikan, Mevcut FROM ") +
                        db().work(DepoRaporuYazici::tablo(sira)) +
                        db().dialect().pageOverIndex(DepoRaporuYazici::dizin(sira)) +
                        QStringLiteral(" ORDER BY ") +
                        QLatin1String(siralar[static_cast<int>(sira)]));
    };
    DepoRaporuFiltresi hepsi;
    hepsi.Depo = 1;
    DepoRaporuFiltresi durumlu = hepsi;
    durumlu.Durum = 6; // moved: written whole by the first part
    using S = DepoRaporuSirasi;
    const QStringList kodSirasi{"A001 10 4 6", "A002 24 0 24", "A003 5 5 0", "A004 0 0 0",
                                "B005 0 0 0"};
    const QStringList kodSirasiDurumlu = kodSirasi.mid(0, 3);
    // One build after another, in another order each time, by each way a build writes: whole,
    // in parts (the first holding one row, the rest a part at a time or at once) and whole for
    // a " Durum " choice.
    const struct {
        const char* ad;
        DepoRaporuFiltresi filtre;
        S sira;
        int ilk; // 0: written whole
        bool kalaniBirden;
    } durumlar[] = {
        {"whole by name", hepsi, S::Ad, 0, false},
        {"whole by code", hepsi, S::Kod, 0, false},
        {"in parts by key", hepsi, S::Sirano, 1, false},
        {"in parts by name, the rest at once", hepsi, S::Ad, 1, true},
        {"a Durum choice by key", durumlu, S::Sirano, 1, false},
        {"in parts by code, the rest at once", hepsi, S::Kod, 1, true},
        {"whole by name again", hepsi, S::Ad, 0, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.ilk == 0) {
            DepoRaporuHazirla(db(), d.filtre, d.sira);
        } else {
            DepoRaporuYazici y;
            y.basla(db(), d.filtre, d.sira, d.ilk);
            if (d.kalaniBirden)
                y.bitir(db());
            while (!y.bitti())
                y.devam(db(), 1);
        }
        const QStringList kodla = d.filtre.Durum ? kodSirasiDurumlu : kodSirasi;
        const QStringList okunan = sayfa(d.sira);
        ASSERT_EQ(okunan.size(), kodla.size());
        if (d.sira == S::Kod)
            EXPECT_EQ(okunan, kodla);
        else
            EXPECT_EQ(QSet<QString>(okunan.begin(), okunan.end()),
                      QSet<QString>(kodla.begin(), kodla.end()));
        // Each order's table holds its order's index alone, on either engine, and the other
        // orders' tables hold no row of an earlier build.
        for (const S sira : {S::Kod, S::Ad, S::Sirano}) {
            const QString ad = DepoRaporuYazici::tablo(sira);
            SCOPED_TRACE(ad.toStdString());
            EXPECT_EQ(db().indexesOf(ad, true), QStringList{DepoRaporuYazici::dizin(sira)});
            if (sira != d.sira) {
                EXPECT_EQ(
                    db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db().work(ad)).toInt(),
                    0);
            }
        }
    }
}

TEST_P(SerialsAndWarehouses, TheWarehouseReportWindowRefusesNoWarehouseAndPrints) {
    ScriptedMessages m;
    auto* w = new TRDepodurum;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->Kodbas.Alan->hasFocus());
    ASSERT_EQ(w->EGrup->count(), 2);
    EXPECT_EQ(w->EGrup->itemText(0), QStringLiteral("___TÜM KAYITLAR___"));
    m.expect(QStringLiteral("Bir Depo Seçmelisiniz !.."));
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->Sayfalar->currentIndex(), 0);
    EXPECT_TRUE(m.allAnswered());
    w->EDepo->setCurrentIndex(w->EDepo->findText(QStringLiteral("Merkez")));
    w->EGrup->setCurrentIndex(0); // every group
    w->EDurum->setCurrentIndex(3);
    w->Kodbas.Alan->setFocus();
    pressKey(Qt::Key_F9);
    ASSERT_EQ(w->Sayfalar->currentIndex(), 1);
    // The rows are built off the window's thread, and listed once built.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->building(); }));
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stok Kayıtları (1 Kayıt) "));
    ASSERT_EQ(w->result().rowCount(), 1);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Stokkod")).toString(), QStringLiteral("A003"));
    const QString pdf = pdfOf(w);
    EXPECT_TRUE(pdf.contains(QStringLiteral("DEPO DURUM RAPORU"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Merkez")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Pense")));
    EXPECT_TRUE(xlsxOf(w, QStringLiteral("RDepodurum")).contains(QStringLiteral("Pense")));
    // A second build over the first one's rows: emptied before it, they leave only its own.
    w->Sayfalar->setCurrentIndex(0);
    w->EDurum->setCurrentIndex(6);
    w->Kodbas.Alan->setFocus();
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->building(); }));
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stok Kayıtları (3 Kayıt) "));
    ASSERT_EQ(w->result().rowCount(), 3);
    EXPECT_EQ(w->result().value(2, QStringLiteral("Stokkod")).toString(), QStringLiteral("A003"));
    // By name after by code: its rows read over its own index.
    w->Sayfalar->setCurrentIndex(0);
    const QList<QRadioButton*> siralar = w->RSiralama->findChildren<QRadioButton*>();
    ASSERT_EQ(siralar.size(), 3);
    siralar.at(1)->setChecked(true);
    w->Kodbas.Alan->setFocus();
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->building(); }));
    ASSERT_EQ(w->Sayfalar->currentIndex(), 1);
    ASSERT_EQ(w->result().rowCount(), 3);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Stokadi")).toString(), QStringLiteral("Çekiç"));
    // Clearing the filters brings back the first order and leaves no warehouse.
    w->Sayfalar->setCurrentIndex(0);
    QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
    EXPECT_TRUE(siralar.at(0)->isChecked());
    EXPECT_EQ(w->EDepo->currentIndex(), -1);
    EXPECT_EQ(w->EDurum->currentIndex(), 0);
    EXPECT_TRUE(m.shown().size() == 1);
    w->close();
}

TEST_P(SerialsAndWarehouses, TheWarehouseReportWindowListsItsFirstPartAndTheRestAsItComes) {
    // Far more cards than the first part holds, their codes against the keys' order.
    constexpr int kEk = 700;
    {
        ormo::db::Transaction t(db());
        for (int k = 100; k < 100 + kEk; ++k) {
            ormo::db::insertRow(db(), QStringLiteral("Stokkart"),
                                {{QStringLiteral("Stsirano"), k},
                                 {QStringLiteral("Stokkod"), QStringLiteral("C%1").arg(999 - k)},
                                 {QStringLiteral("Stokadi"), QStringLiteral("Kart %1").arg(k)}});
            hareket(k, 1, k % 5, 1, QDate(2026, 3, 1));
        }
        t.commit();
    }
    const int butun = 5 + kEk;
    ScriptedMessages m;
    auto* w = new TRDepodurum;
    ASSERT_TRUE(showActive(w));
    w->EDepo->setCurrentIndex(w->EDepo->findText(QStringLiteral("Merkez")));
    w->EGrup->setCurrentIndex(0);
    buildByF9(*w);
    // The first part at once, the rest a part a turn.
    EXPECT_EQ(w->Gridgrup->title(),
              QStringLiteral(" Stok Kayıtları (%1 Kayıt) ").arg(ormo::db::OrderedParts::firstRows));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return w->Gridgrup->title() == QStringLiteral(" Stok Kayıtları (%1 Kayıt) ").arg(butun);
    })) << w->Gridgrup->title().toStdString();
    w->RxRapor->setFocus();
    QTest::keyClick(w->RxRapor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w->RxRapor->currentIndex().row(), butun - 1);
    auto* grid = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->value(butun - 1, QStringLiteral("Stokkod")).toString(), QStringLiteral("C899"));
    const ormo::report::DataSet& r = w->result();
    ASSERT_EQ(r.rowCount(), butun);
    // In code order: A001..B005, then C200 (key 799) up to C899 (key 100).
    EXPECT_EQ(r.value(5, QStringLiteral("Stokkod")).toString(), QStringLiteral("C200"));
    EXPECT_EQ(r.value(5, QStringLiteral("Giren")).toDouble(), 799 % 5);
    EXPECT_EQ(r.value(butun - 1, QStringLiteral("Stokkod")).toString(), QStringLiteral("C899"));
    EXPECT_EQ(r.value(butun - 1, QStringLiteral("Mevcut")).toDouble(), 100 % 5);
    // Every row asked for while the build still runs (read from the company, or the rest
    // written whole at once), and the grid still lists every row once the rest is in.
    w->Sayfalar->setCurrentIndex(0);
    w->BSonra->setFocus();
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->everyRow().rowCount(), butun);
    EXPECT_TRUE(xlsxOf(w, QStringLiteral("RDepodurum")).contains(QStringLiteral("C899")));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return w->Gridgrup->title() == QStringLiteral(" Stok Kayıtları (%1 Kayıt) ").arg(butun);
    })) << w->Gridgrup->title().toStdString();
    EXPECT_TRUE(m.allAnswered());
    w->close();
}

TEST_P(SerialsAndWarehouses, TheSerialWriterAddsChangesAndDeletes) {
    const int a = seri(QStringLiteral("SN-1"), 1, 7, 0);
    const int b = seri(QStringLiteral("SN-2"), 2, 7, 8);
    EXPECT_GT(b, a);
    SerinoBilgi s;
    SerinoGetir(db(), b, s);
    ASSERT_EQ(s.Bulundu, 1);
    s.Seri2 = QStringLiteral("İKİ");
    SerinoKaydet(db(), 2, s);
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT Sirano, Seri1, Seri2, Satcrsira FROM Serino ORDER BY "
                                "Sirano")),
        (QStringList{QStringLiteral("%1 SN-1  0").arg(a), QStringLiteral("%1 SN-2 İKİ 8").arg(b)}));
    SerinoKayitSil(db(), a);
    SerinoGetir(db(), a, s);
    EXPECT_EQ(s.Bulundu, -1);
}

TEST_P(SerialsAndWarehouses, TheSerialListSeeksEditsInspectsAndDeletesByKeys) {
    const QDate bugun = QDate::currentDate();
    seri(QStringLiteral("SN-A"), 1, 7, 0, 2, 9, QDate(bugun.year(), bugun.month(), 3));
    const int besinci =
        seri(QStringLiteral("SN-B"), 2, 7, 8, 1, 0, QDate(bugun.year(), bugun.month(), 5));
    seri(QStringLiteral("SN-C"), 3, 8, 0, 0, 0, QDate(bugun.year(), bugun.month(), 9));
    std::vector<std::pair<int, int>> acilan;
    FaturaInceleyiciKur([&](QWidget*, int Tip, int Sirano) { acilan.push_back({Tip, Sirano}); });
    CariSeciciKur([](QWidget*, const CariSecimIstegi&) {
        return CariSecimSonucu{true, 8, QStringLiteral("320.8"), QStringLiteral("Çelik Sanayi")};
    });
    ScriptedMessages m;
    TFSerino L;
    ASSERT_TRUE(showActive(&L));
    ASSERT_EQ(L.rows().rowCount(), 3);
    // By purchase date, the digit 5 seeks the fifth of this month.
    L.SerinoListesiAc(4);
    L.grid()->setFocus();
    L.grid()->setCurrentRow(0);
    pressKey(Qt::Key_5);
    EXPECT_EQ(L.currentKey().toInt(), besinci);
    EXPECT_EQ(L.searchText(), QStringLiteral("5"));
    // A purchase document that is no invoice (kind 2) or has no number opens nothing.
    L.moveTo(QStringLiteral("Seri1"), QStringLiteral("SN-A"));
    QTest::mouseClick(L.BAlisFaturasi, Qt::LeftButton);
    L.moveTo(QStringLiteral("Seri1"), QStringLiteral("SN-B"));
    QTest::mouseClick(L.BAlisFaturasi, Qt::LeftButton);
    EXPECT_TRUE(acilan.empty());
    db().exec(QStringLiteral("UPDATE Serino SET Albelno = 41, Satbeltip = 1, Satbelno = 42 WHERE "
                             "Sirano = :S"),
              {{QStringLiteral("S"), besinci}});
    L.refresh();
    QTest::mouseClick(L.BAlisFaturasi, Qt::LeftButton);
    QTest::mouseClick(L.BSatisFaturasi, Qt::LeftButton);
    EXPECT_EQ(acilan, (std::vector<std::pair<int, int>>{{1, 41}, {2, 42}}));

    // A new serial: the sale account by F10, the texts typed.
    driveNextModal([&](QDialog* d) {
        auto* F = static_cast<TFSerinew*>(d);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_TRUE(F->EStkod->hasFocus());
        F->ESatcari->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->LSatunvan->text(), QStringLiteral("Çelik Sanayi"));
        F->Eseri1->setFocus();
        typeText(QStringLiteral("YENİ-1"));
        pressKey(Qt::Key_F9);
    });
    L.grid()->setFocus();
    pressKey(Qt::Key_F7);
    EXPECT_EQ(L.currentValue(QStringLiteral("Seri1")).toString(), QStringLiteral("YENİ-1"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Satcrunvan")).toString(),
              QStringLiteral("Çelik Sanayi"));
    const int yeni = L.currentKey().toInt();
    // Edited, then inspected without its save button.
    driveNextModal([&](QDialog* d) {
        auto* F = static_cast<TFSerinew*>(d);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        EXPECT_EQ(F->ESatcari->text(), QStringLiteral("320.8"));
        retypeText(F->EAciklama, QStringLiteral("Vitrin"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    EXPECT_EQ(L.currentKey().toInt(), yeni);
    EXPECT_EQ(L.currentValue(QStringLiteral("Aciklama")).toString(), QStringLiteral("Vitrin"));
    // What other documents wrote shows: the warehouses found, a return, the work order.
    createTables(SirketVeritabaniSemasi(), {"Urfbas", "Urfsat"});
    db().exec(QStringLiteral("INSERT INTO Urfbas (Sirano, Fisno, Tarih) VALUES (3, 'UE-3', :T)"),
              {{QStringLiteral("T"), QDate(2026, 2, 1)}});
    db().exec(QStringLiteral("INSERT INTO Urfsat (Sirano, Urembasno, Stsirano, Tip) VALUES (1, 3, "
                             "1, 1)"));
    db().exec(QStringLiteral("UPDATE Serino SET Aldepo = 1, Satdepo = 9, Siadecrsira = 7, "
                             "Siadetarih = :T, Uretimno = 3 WHERE Sirano = :S"),
              {{QStringLiteral("T"), QDate(2026, 4, 2)}, {QStringLiteral("S"), yeni}});
    driveNextModal([&](QDialog* d) {
        auto* F = static_cast<TFSerinew*>(d);
        EXPECT_FALSE(F->BKaydet->isVisible());
        EXPECT_EQ(F->EAciklama->text(), QStringLiteral("Vitrin"));
        EXPECT_EQ(F->LAldepokod->text(), QStringLiteral("MRK"));
        EXPECT_TRUE(F->LAldepo->isVisible());
        EXPECT_FALSE(F->LSatdepo->isVisible());
        EXPECT_EQ(F->LSiadeunvan->text(), QStringLiteral("Demir Ticaret"));
        EXPECT_EQ(F->LSiadetarih->text(), QStringLiteral("02.04.2026"));
        EXPECT_EQ(F->LUretimno->text(), QStringLiteral("UE-3"));
        EXPECT_EQ(F->LUretimtarih->text(), QStringLiteral("01.02.2026"));
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F4);
    // Deleted after the question; a row gone meanwhile is told on edit.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(L.rows().rowCount(), 3);
    db().exec(QStringLiteral("DELETE FROM Serino WHERE Sirano = :S"),
              {{QStringLiteral("S"), L.currentKey()}});
    m.expect(QStringLiteral("Seri Numarasına Ait Bilgiler Bulunamadı !.."));
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(satirlar(QStringLiteral("SELECT COUNT(*) FROM Serino WHERE Seri1 = 'YENİ-1'")),
              QStringList{QStringLiteral("0")});
}

// A title's click opens the list again in the column's order, standing on its first row rather
// than looking for the row it leaves: far into a long list by the card's name, that row's place
// would be counted over every serial of the cards before it.
TEST_P(SerialsAndWarehouses, ATitleClickOpensTheSerialsInItsOrderFromTheFirstRow) {
    const int c = seri(QStringLiteral("SN-C"), 4, 8, 0); // Tornavida, Çelik Sanayi
    const int a = seri(QStringLiteral("SN-A"), 2, 8, 7); // Keser, Çelik Sanayi
    const int b = seri(QStringLiteral("SN-B"), 1, 7, 0); // Çekiç, Demir Ticaret
    seri(QStringLiteral("SN-D"), 3, 7, 8);               // Pense, Demir Ticaret
    struct Case {
        const char* title;
        int code;
        int first;
    };
    const Case cases[] = {
        {"Stokadi", 11, b}, {"Seri1", 2, a}, {"Stokkod", 10, b}, {"Alcrunvan", 5, c}};
    ScriptedMessages m;
    TFSerino L;
    ASSERT_TRUE(showActive(&L));
    ASSERT_EQ(L.rows().rowCount(), 4);
    QHeaderView* h = L.grid()->horizontalHeader();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        // On the last serial by number, which no case's order has first.
        L.SerinoListesiAc(1);
        L.grid()->setFocus();
        typeText(QString::number(L.rows().value(3, QStringLiteral("Sirano")).toInt()));
        ASSERT_EQ(L.currentValue(QStringLiteral("Seri1")).toString(), QStringLiteral("SN-D"));
        const int column = L.rows().columnOf(QString::fromLatin1(k.title));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
        EXPECT_EQ(L.SiralamaKodu, k.code);
        EXPECT_TRUE(L.searchText().isEmpty());
        EXPECT_EQ(L.grid()->currentRow(), 0);
        EXPECT_EQ(L.currentKey().toInt(), k.first);
    }
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(SerialsAndWarehouses, TheSerialReportListsWaitingSerialsAndTransfersAndPrintsBoth) {
    const int a = seri(QStringLiteral("SN-A"), 1, 7, 0);
    seri(QStringLiteral("SN-B"), 2, 7, 8);
    const int c = seri(QStringLiteral("SN-C"), 3, 8, 0);
    // Returned by the customer: still sold to the account, so not waiting in stock.
    db().exec(QStringLiteral("UPDATE Serino SET Siadecrsira = 8, Siadebeltip = 4 WHERE Seri1 = "
                             "'SN-B'"));
    db().exec(QStringLiteral("UPDATE Serino SET Depofisno = 1 WHERE Sirano = :S"),
              {{QStringLiteral("S"), c}});
    ScriptedMessages m;
    auto* w = new TRSerino;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->RDurum->hasFocus());
    EXPECT_FALSE(w->Tarbas->isVisible());
    w->RStoktaBekleyenler->setChecked(true);
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Seri Numaralar (2 Kayıt) "));
    ASSERT_EQ(w->result().rowCount(), 2);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Sirano")).toInt(), a);
    EXPECT_EQ(w->result().value(1, QStringLiteral("Sirano")).toInt(), c);
    EXPECT_EQ(w->reportKind(), 31);
    EXPECT_TRUE(pdfOf(w).contains(QStringLiteral("SN-C")));
    EXPECT_TRUE(xlsxOf(w, QStringLiteral("RSerino")).contains(QStringLiteral("Çelik Sanayi")));

    // Only the serial that moved between warehouses.
    w->Sayfalar->setCurrentIndex(0);
    w->RDepoHareketleri->setChecked(true);
    EXPECT_TRUE(w->Tarbas->isVisible());
    EXPECT_EQ(w->reportKind(), 42);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    ASSERT_EQ(w->result().rowCount(), 1);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Seri1")).toString(), QStringLiteral("SN-C"));
    EXPECT_EQ(w->result().value(0, QStringLiteral("Verdepo")).toString(), QStringLiteral("Şube"));
    const QString pdf = pdfOf(w);
    EXPECT_TRUE(pdf.contains(QStringLiteral("V1"))) << pdf.toStdString();
    EXPECT_TRUE(m.shown().empty());
    w->close();
}

ORMO_COMPANY_BACKENDS(SerialsAndWarehouses);

} // namespace
