// Takeovers from other programs' SQL databases (LKS, Vega Windows, Fet Okyanus) read through
// ODBC from a MariaDB database holding their sample tables, written into a company of each
// engine: names, type maps, what is written, what the check refuses and what a second run
// leaves alone.

#include "exchange/aktarim_motoru.h"
#include "exchange/aktarim_yazici.h"
#include "exchange/fet_kaynagi.h"
#include "exchange/lks_kaynagi.h"
#include "exchange/vegaw_kaynagi.h"
#include "exchange/veritabani_kaynagi.h"
#include "kaynak_fixture.h"
#include "platform/db/kaynak_baglantisi.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "support/company_fixture.h"

#include <gtest/gtest.h>

namespace {

// Tests first the helpers that need no database, then whole takeovers from a sample source into a
// company. LksAdimlari, VegawAdimlari and FetAdimlari turn a selection into steps; AktarimMotoru
// checks these and writes them through AktarimYazici. The fixture's aktar wraps that path: it
// writes only when the check found no fault, and keeps the warnings in uyarilar_. Runs are
// compared through durum, which must not change when a takeover is repeated or refused. The source
// connection has to stay open from the building of the steps to the end of the write.
TEST(VeritabaniKaynagi, TableNamesItemNumbersAndTheConnectionText) {
    // The firm takes three digits and the period two, so 5 and 1 give 005 and 01. Period 0 leaves
    // its part out, for tables that belong to the firm as a whole, and the first argument puts
    // dbo_ in front.
    EXPECT_EQ(LksTabloAdi(false, 5, 0, QStringLiteral("CLCARD")), QStringLiteral("LG_005_CLCARD"));
    EXPECT_EQ(LksTabloAdi(false, 5, 1, QStringLiteral("CLFLINE")),
              QStringLiteral("LG_005_01_CLFLINE"));
    EXPECT_EQ(LksTabloAdi(true, 5, 1, QStringLiteral("CLFLINE")),
              QStringLiteral("dbo_LG_005_01_CLFLINE"));
    // Here the firm and the period take four digits each, and the period is left out by -1, not by
    // 0 as for LKS.
    EXPECT_EQ(VegawTabloAdi(3, -1, QStringLiteral("TBLCARI")), QStringLiteral("F0003TBLCARI"));
    EXPECT_EQ(VegawTabloAdi(3, 12, QStringLiteral("TBLCARIHAREKETLERI")),
              QStringLiteral("F0003D0012TBLCARIHAREKETLERI"));
    // An item's number is digits only: anything else names no table.
    for (const auto& [oge, no] :
         std::vector<std::pair<QString, int>>{{QStringLiteral("(5)-Merkez"), 5},
                                              {QStringLiteral("(12)-01.01.2026-31.12.2026=12"), 12},
                                              {QStringLiteral("(5;DROP)-x"), 0},
                                              {QStringLiteral("5"), 0}})
        EXPECT_EQ(KaynakOgeNumarasi(oge), no) << oge.toStdString();
    // Whatever a user types stays inside its value.
    ormo::db::KaynakAdresi a;
    a.Surucu = QStringLiteral("FreeTDS");
    // The port follows the server after a comma and must come out as a PORT entry of its own.
    a.Sunucu = QStringLiteral("sql1,1433");
    a.Veritabani = QStringLiteral("LKSDB");
    a.Kullanici = QStringLiteral("ali");
    // The value holds a semicolon, a keyword and a closing brace. Inside braces the semicolon ends
    // nothing, and the brace is doubled so that it does not close the value early.
    a.Sifre = QStringLiteral("x;DSN=y}z");
    EXPECT_EQ(ormo::db::KaynakBaglantiMetni(a),
              QStringLiteral("DRIVER={FreeTDS};SERVER={sql1};PORT={1433};DATABASE={LKSDB};"
                             "UID={ali};PWD={x;DSN=y}}z}"));
    // A data source's name goes unbraced: one that could carry a keyword names none.
    a.Dsn = QStringLiteral("LOGO ODBC");
    // A data source's name takes precedence: the driver is still set, but the text now starts with
    // the DSN.
    EXPECT_TRUE(ormo::db::KaynakBaglantiMetni(a).startsWith(QStringLiteral("DSN=LOGO ODBC;")));
    a.Dsn = QStringLiteral("X;DRIVER=/tmp/kotu.so");
    // A refused name gives an empty text and does not fall back to the driver and server that are
    // also filled in.
    EXPECT_EQ(ormo::db::KaynakBaglantiMetni(a), QString());
}

TEST(VeritabaniKaynagi, TheTypesOfLksLinesAndTheAddressesOfFetAndVega) {
    // One case of a type map: the two source values that choose a type, and the type they must
    // give.
    struct Tur {
        int Yan; // Sign (current account) or IOCODE (stock)
        int Trcode;
        // 0 means that the map knows no type for the pair.
        int Beklenen;
        // Chooses the map: true for LksStokTuru, false for LksCariTuru.
        bool Stok;
    };
    // The side matters as much as the code: code 5 gives type 11 on side 1 and 12 on side 0. Code
    // 99, and the stock pairs 4/12 and 2/1, give no type.
    for (const Tur& t : std::vector<Tur>{{0, 38, 14, false},
                                         {1, 31, 13, false},
                                         {0, 2, 2, false},
                                         {1, 5, 11, false},
                                         {0, 5, 12, false},
                                         {1, 62, 20, false},
                                         {0, 99, 0, false},
                                         {1, 3, 2, true},
                                         {4, 6, 5, true},
                                         {4, 9, 2, true},
                                         {4, 12, 0, true},
                                         {2, 1, 0, true}})
        EXPECT_EQ(t.Stok ? LksStokTuru(t.Yan, t.Trcode) : LksCariTuru(t.Yan, t.Trcode), t.Beklenen)
            << t.Yan << "/" << t.Trcode;
    // The part left empty adds nothing, neither its label nor a trailing space.
    EXPECT_EQ(FetAdres1(QStringLiteral("Cumhuriyet"), {}), QStringLiteral("Cumhuriyet Mah."));
    EXPECT_EQ(FetAdres2(QStringLiteral("Gül"), QStringLiteral("5"), {}),
              QStringLiteral("Gül Sok. No:5"));
    // 30 + 1 + 30 + 1 + 33 = 95 characters, with the bars at positions 31 and 62.
    const QString adres = QString(30, u'a') + u'|' + QString(30, u'b') + u'|' + QString(33, u'c');
    QString a1, a2, a3;
    // The text is cut by position into pieces of 30 with one character skipped between them. The
    // third piece covers characters 63 to 92, so the last three of the 33 letters are lost.
    VegawAdresleri(adres, a1, a2, a3);
    EXPECT_EQ(a1, QString(30, u'a'));
    EXPECT_EQ(a2, QString(30, u'b'));
    EXPECT_EQ(a3, QString(30, u'c'));
}

// Keeps the error texts of the steps and ignores progress, so that a step which fails during the
// write makes the test fail.
class KaynakIzleyici : public AktarimIzleyici {
public:
    void AdimBasladi(const QString&, qint64) override {}
    void Ilerledi(const QStringList&, qint64, qint64) override {}
    // An empty text means that the step ended without an error.
    void AdimBitti(AktarimAdimTuru, const QString& Hata) override {
        if (!Hata.isEmpty())
            hatalar << Hata;
    }
    QStringList hatalar;
};

// Joins a company as the target with OrnekKaynak as the source. Each test gets both anew, so a
// test may change the source's tables without touching the next one.
class VeritabaniAktarim : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Without a usable source the test is skipped with the reason. The skip returns at this
        // point, so neither the source nor the connection exists afterwards.
        const QString eksik = OrnekKaynak::Eksik();
        if (!eksik.isEmpty())
            GTEST_SKIP() << eksik.toStdString();
        {
            // The inner block ends the transaction before the login and the inserts below use the
            // same database.
            ormo::db::Transaction t(db());
            ormo::db::createSchema(db(), SirketVeritabaniSemasi());
            t.commit();
        }
        logIn(QStringLiteral("Taksit"), QString(20, u'1'));
        // The takeovers turn a source's rate into one of these groups or back: an item stores the
        // letter, an expense kind the rate.
        db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('A', "
                                 "18, 'Genel'), ('B', 8, 'Gıda')"));
        // The source has to exist before the connection can be opened on its address.
        kaynak_ = std::make_unique<OrnekKaynak>();
        QString hata;
        ASSERT_TRUE(baglanti_.Ac(kaynak_->Adres(), &hata)) << hata.toStdString();
    }
    // googletest calls this after a skipped SetUp too, so it must cope with a connection that was
    // never opened and an empty kaynak_. The connection is closed before the database it reads
    // goes away, and the company comes last.
    void TearDown() override {
        baglanti_.Kapat();
        kaynak_.reset();
        CompanyTest::TearDown();
    }
    // Puts a card of the company's own in place before a takeover, so that an incoming card meets
    // a code or a key that is already taken.
    void kart(int Crsirano, const char* Kod, const char* Unvan) {
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (:s, :k, "
                                 ":u)"),
                  {{QStringLiteral("s"), Crsirano},
                   {QStringLiteral("k"), QString::fromUtf8(Kod)},
                   {QStringLiteral("u"), QString::fromUtf8(Unvan)}});
    }
    // The text is placed after FROM, so a table name alone and one with a WHERE clause both work.
    int say(const QString& Sql) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + Sql).toInt();
    }
    // Checks, then writes; the faults of the check when it refused.
    std::vector<AktarimHatasi> aktar(std::vector<std::unique_ptr<AktarimAdimi>> Adimlar) {
        AktarimMotoru motor(std::move(Adimlar));
        // All steps are checked before any is written, so a fault in a late step also keeps the
        // early ones from writing.
        std::vector<AktarimHatasi> hatalar = motor.Denetle();
        // Copied before the return below, so a refused run leaves its warnings too; the engine is
        // local and ends with this call.
        uyarilar_ = motor.Uyarilar();
        if (!hatalar.empty())
            return hatalar;
        // The name, date and time are fixed, so what is written does not depend on the clock.
        AktarimYazici yazici(db(),
                             {QStringLiteral("ALI"), QDate(2026, 12, 19), QStringLiteral("10:00")});
        // A fresh watcher for each run, or an error of an earlier run would be reported again.
        izleyici_ = KaynakIzleyici();
        motor.Yaz(yazici, izleyici_);
        EXPECT_TRUE(izleyici_.hatalar.isEmpty()) << izleyici_.hatalar.join(u'\n').toStdString();
        return {};
    }
    // Every table a takeover writes, counted.
    QStringList durum() {
        QStringList d;
        for (const char* t : {"Carikart", "Carihar", "Stokkart", "Stokhar", "Gidertur", "Musteri",
                              "Taksits", "Sozlesme", "Sozsatir", "Cek", "Cekdurum"})
            d << QStringLiteral("%1 %2")
                     .arg(QString::fromLatin1(t))
                     .arg(say(QString::fromLatin1(t)));
        // Counts alone would miss a collection that is added a second time to the same instalment;
        // the sum of the collected amounts shows it.
        d << scalar(QStringLiteral("SELECT SUM(Tahmik) FROM Taksits")).toString();
        return d;
    }

    // Stays empty when the test is skipped.
    std::unique_ptr<OrnekKaynak> kaynak_;
    ormo::db::KaynakBaglantisi baglanti_{QStringLiteral("test")};
    KaynakIzleyici izleyici_;
    // The warnings of the last call of aktar alone, as each call replaces them.
    QStringList uyarilar_;
};

TEST_P(VeritabaniAktarim, LksFirm5Period1ComesInOnceWithItsTypesAndCodes) {
    // Takes the code A1, so that the incoming cards with this code must find another.
    kart(1, "A1", "Bizim A1");
    // The company may hold expense kinds of its own already, so the test later compares with this
    // count plus two.
    const int gider = say(QStringLiteral("Gidertur"));
    // Firm 5 and period 1, the numbers that give LG_005_ and LG_005_01_ in the table names.
    const LksSecimi secim{false, 5, 1, true, true, true, true, true};
    QStringList ilk;
    // The steps are built anew for each run. The first run's state is kept, and the second must
    // leave exactly the same one.
    for (int tur = 1; tur <= 2; ++tur) {
        ASSERT_TRUE(aktar(LksAdimlari(baglanti_, db(), secim)).empty());
        if (tur == 1)
            ilk = durum();
        else
            EXPECT_EQ(durum(), ilk) << "a second run adds nothing";
    }
    // These are the second run's warnings, so an unknown code is reported each time and not just
    // at the first takeover. A warning does not stop the run, while a fault would.
    EXPECT_EQ(uyarilar_, (QStringList{QStringLiteral("Tip Bulunamadı. Trcode : 99Sign : 0, "
                                                     "Modulen : 5 (1 satır)"),
                                      QStringLiteral("Tip Bulunamadı. Trcode : 12IOCODE : 4 "
                                                     "(1 satır)")}));
    // The code another card has: A1-1, and when that is taken too, A1-2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = 101")),
              QStringLiteral("A1-1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = 102")),
              QStringLiteral("A1-2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Adres3 FROM Carikart WHERE Crsirano = 101")),
              QStringLiteral("34430"));
    // The cancelled line and the line without a card are not written.
    struct Hareket {
        // The document number by which the written movement is found again.
        const char* Fisno;
        // 1 is a credit and 2 a debit. The lines of type 14 and 13 stand on opposite sides, just
        // as the type map needs side 0 for the one and side 1 for the other.
        int Islem;
        int Tur;
        double Miktar;
    };
    for (const Hareket& h :
         std::vector<Hareket>{{"F001", 2, 14, 1000}, {"T001", 1, 13, 400}, {"V001", 2, 6, 50}}) {
        const QVariantMap fis{{QStringLiteral("f"), QString::fromLatin1(h.Fisno)}};
        EXPECT_EQ(scalar(QStringLiteral("SELECT Islem FROM Carihar WHERE Carifisno = :f"), fis),
                  h.Islem);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Tur FROM Carihar WHERE Carifisno = :f"), fis),
                  h.Tur);
        EXPECT_DOUBLE_EQ(
            scalar(QStringLiteral("SELECT Miktar FROM Carihar WHERE Carifisno = :f"), fis)
                .toDouble(),
            h.Miktar);
    }
    EXPECT_EQ(say(QStringLiteral("Carihar WHERE Carifisno IN ('I001', 'K001')")), 0);
    // The takeover adds two expense kinds, and the second run does not add them again.
    EXPECT_EQ(say(QStringLiteral("Gidertur")), gider + 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Gikdvorani FROM Gidertur WHERE Gidkod = 'KIRA'")), 18);
    // An item with two unit rows is one card, with the first barcode.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Barkod FROM Stokkart WHERE Stsirano = 201")),
              QStringLiteral("8690000000011"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Birim FROM Stokkart WHERE Stsirano = 201")),
              QStringLiteral("ADET"));
    // In of type 2, out of type 2 (TRCODE 8), out of type 2 after the warning; the line of the
    // cancelled document is not written.
    EXPECT_EQ(say(QStringLiteral("Stokhar")), 3);
    EXPECT_EQ(say(QStringLiteral("Stokhar WHERE Stislem = 2 AND Sttur = 2")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Stfisno FROM Stokhar WHERE Stislem = 1")),
              QStringLiteral("SF001"));
}

// The cases share one company and one source, so each must take back what it added before the next
// begins. Every fault is planted in data that would otherwise pass, which makes it the only one
// the check can find.
TEST_P(VeritabaniAktarim, TheCheckRefusesARunBeforeItsFirstWrite) {
    struct Vaka {
        const char* Ek; // what the case adds to the source, or with Sirkette to the company
        // Tells whether both statements go to the company or to the source.
        bool Sirkette;
        const char* Geri; // what takes it back
        // Chooses the takeover that is checked: true for Fet, false for LKS.
        bool Fet;
        // The whole message is compared, including the source table, the key and the code of the
        // card in the way.
        const char* Hata;
    };
    for (const Vaka& d : std::vector<Vaka>{
             // A warehouse transfer would stop LKS half-way.
             {"INSERT INTO LG_005_01_STLINE (LOGICALREF, STOCKREF, STFICHEREF, DATE_, CLIENTREF, "
              "AMOUNT, PRICE, TRCODE, IOCODE) VALUES (9, 201, 1, '2026-10-01', 0, 1, 1, 25, 2)",
              false, "DELETE FROM LG_005_01_STLINE WHERE IOCODE = 2", false,
              "Tip Bulunamadı. Aktarım Yapılamadı. Çıkılıyor. Trcode : 25IOCODE : 2"},
             // A source key our own card of another code holds: its movements would go there.
             {"INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (103, 'ZZ', 'Bizim ZZ')",
              true, "DELETE FROM Carikart", false,
              "LG_005_CLCARD: 103 anahtarlı kayıt bu şirkette başka bir kodla (ZZ) var; "
              "hareketleri ona yazılırdı !.."},
             {"INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi) VALUES (601, 'BIZ', 'Bizim')",
              true, "DELETE FROM Stokkart", true,
              "tbl_Stokkart: 601 anahtarlı kayıt bu şirkette başka bir kodla (BIZ) var; "
              "hareketleri ona yazılırdı !.."},
             // A down payment with no cash box to take it.
             {"UPDATE tbl_SatisBaslik SET Pesinat = 50 WHERE Referans = 9", false,
              "UPDATE tbl_SatisBaslik SET Pesinat = 0", true,
              "Peşinatın yazılacağı kasa seçilmemiş (Parametreler, Varsayılan Kasa) !.."}}) {
        const auto calistir = [&](const char* Sql) {
            if (d.Sirkette)
                db().exec(QString::fromUtf8(Sql));
            else
                kaynak_->Calistir(QString::fromUtf8(Sql));
        };
        calistir(d.Ek);
        // Counted after the case's own row is in, so a card added to the company belongs to the
        // state that must stay unchanged.
        const QStringList once = durum();
        // The last value of the Fet selection is the cash box, and 0 means none. That is a fault
        // only in the case which gives a sale a down payment.
        const auto hatalar = aktar(
            d.Fet ? FetAdimlari(baglanti_, db(), {true, true, true, true, true, 0})
                  : LksAdimlari(baglanti_, db(), {false, 5, 1, true, true, false, true, true}));
        // Fatal, because the next line reads the first entry. More than one fault would mean that
        // an earlier case had left something behind.
        ASSERT_EQ(hatalar.size(), 1u) << d.Ek;
        EXPECT_EQ(hatalar[0].Metin, QString::fromUtf8(d.Hata));
        EXPECT_EQ(durum(), once) << "nothing written";
        calistir(d.Geri);
    }
}

TEST_P(VeritabaniAktarim, VegaFirm3Period12ComesInOnceWithBothSidesOfARow) {
    // The incoming card 302 has this code too and must become A1-1.
    kart(1, "A1", "Bizim A1");
    // Firm 3 and period 12, which give the prefixes F0003 and F0003D0012.
    const VegawSecimi secim{3, 12, true, true, true, true};
    QStringList ilk;
    // Two runs as in the LKS test: the first sets the state and the second must not change it.
    for (int tur = 1; tur <= 2; ++tur) {
        ASSERT_TRUE(aktar(VegawAdimlari(baglanti_, db(), secim)).empty());
        if (tur == 1)
            ilk = durum();
        else
            EXPECT_EQ(durum(), ilk) << "a second run adds nothing";
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = 302")),
              QStringLiteral("A1-1"));
    // A 95-character address: characters 31 and 62 are left out.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Adres1 FROM Carikart WHERE Crsirano = 301")),
              QStringLiteral("Atatürk Bulvarı No:12 Kat:3 D:"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Adres2 FROM Carikart WHERE Crsirano = 301")),
              QStringLiteral("Kızılay Mahallesi Çankaya....."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Adres3 FROM Carikart WHERE Crsirano = 301")),
              QStringLiteral("06420 Ankara Türkiye.........."));
    // E3 has both sides: a credit of 5 and a debit of 20; E4 has neither.
    EXPECT_EQ(say(QStringLiteral("Carihar")), 4);
    EXPECT_EQ(say(QStringLiteral("Carihar WHERE Carifisno = 'E3' AND Islem = 1 AND Tur = 5 AND "
                                 "Miktar = 5")),
              1);
    EXPECT_EQ(say(QStringLiteral("Carihar WHERE Carifisno = 'E3' AND Islem = 2 AND Tur = 6 AND "
                                 "Miktar = 20")),
              1);
    EXPECT_EQ(say(QStringLiteral("Carihar WHERE Carifisno = 'E4'")), 0);
    EXPECT_EQ(say(QStringLiteral("Stokhar")), 4);
    // A stock row with both sides is split in the same way, into two movements under one document
    // number.
    EXPECT_EQ(say(QStringLiteral("Stokhar WHERE Stfisno = 'S3'")), 2);
    // The column holds the letter of a group in Kdvorans and not the rate itself; SetUp gave A the
    // rate 18. Item 402 gets no group.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kdvorani FROM Stokkart WHERE Stsirano = 401")),
              QStringLiteral("A"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kdvorani FROM Stokkart WHERE Stsirano = 402")),
              QString());
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Fiyat4 FROM Stokkart WHERE Stsirano = 401")).toDouble(), 1.5);
}

TEST_P(VeritabaniAktarim, FetComesInOnceWithItsInstalmentsCollectionsSalesAndCheques) {
    // This card has the key 1, which a Fet customer bears as well. Customers are not cards, so a
    // cheque matched by the bare number would land on this one.
    kart(1, "A1", "Bizim A1");
    // All parts are taken over without a cash box, which passes because no sale in the sample has
    // a down payment.
    const FetSecimi secim{true, true, true, true, true, 0};
    QStringList ilk;
    for (int tur = 1; tur <= 2; ++tur) {
        ASSERT_TRUE(aktar(FetAdimlari(baglanti_, db(), secim)).empty());
        if (tur == 1)
            ilk = durum();
        else
            EXPECT_EQ(durum(), ilk) << "a second run adds nothing";
    }
    // A stock document of an unknown kind is left out with a warning and does not stop the
    // takeover.
    EXPECT_EQ(uyarilar_, (QStringList{QStringLiteral("Aktarılmayan stok fişi türü: Fisturu 5, "
                                                     "Islemturu 7 (1 satır)")}));
    // Customers: the address parts, the title as first name when there is no name.
    const QVariantMap m1{{QStringLiteral("r"), 1}};
    EXPECT_EQ(scalar(QStringLiteral("SELECT Adres1 FROM Musteri WHERE Referansno = :r"), m1),
              QStringLiteral("Cumhuriyet Mah."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Adres2 FROM Musteri WHERE Referansno = :r"), m1),
              QStringLiteral("Gül Sok. No:5"));
    // Two parts of the source's address are joined by a dash into the one field.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sehir FROM Musteri WHERE Referansno = :r"), m1),
              QStringLiteral("Kızılay - Ankara"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ad FROM Musteri WHERE Referansno = 2")),
              QStringLiteral("Deniz Market"));
    EXPECT_EQ(say(QStringLiteral("Musteri")), 3); // every customer row is read
    EXPECT_EQ(scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = 502")),
              QStringLiteral("A1-1"));
    // Instalments 1, 2, 3 of sale 7 and 1, 2 of sale 9; two collections of 40 and 60 make 100,
    // by card as the second was.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Takno FROM Taksits WHERE Sensira = 903")), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Takno FROM Taksits WHERE Sensira = 905")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Takno FROM Taksits WHERE Sensira = 904")), 1);
    // Both collections are added up in the instalment's own row, so a second run that added them
    // again would give 200.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Tahmik FROM Taksits WHERE Sensira = 901")).toDouble(), 100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tahtip FROM Taksits WHERE Sensira = 901")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tahtip FROM Taksits WHERE Sensira = 904")), 1);
    // Stock: the opening document of type 12 "Devir", the other kind left out.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Staciklama FROM Stokhar WHERE Sttur = 12")),
              QStringLiteral("Devir"));
    EXPECT_EQ(say(QStringLiteral("Stokhar")), 1 + 2 + 3);
    // 150 - 50 a contract of 100; the sale 1234 with its lines from 1, its instalments on it.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Tutar FROM Sozlesme WHERE Aciklama = 'Devir "
                                           "Bakiye' AND Tur = 2"))
                         .toDouble(),
                     100);
    // The contract's key is given out by the company and not known beforehand, so the contract is
    // found by its description.
    const int satis = scalar(QStringLiteral("SELECT Sirano FROM Sozlesme WHERE Aciklama = '1234 "
                                            "Nolu Fatura, Aktarım' AND Tur = 4"))
                          .toInt();
    // With no matching row the key reads as 0, and the checks below would then count the rows of
    // no contract at all.
    ASSERT_NE(satis, 0);
    EXPECT_EQ(say(QStringLiteral("Sozsatir WHERE Sozno = %1 AND Satirno IN (1, 2) AND Stharkod = 0")
                      .arg(satis)),
              2);
    EXPECT_EQ(say(QStringLiteral("Taksits WHERE Sozlesme = %1").arg(satis)), 3);
    // An instalment must end up pointing at its contract's real key; none may keep a number below
    // zero.
    EXPECT_EQ(say(QStringLiteral("Taksits WHERE Sozlesme < 0")), 0);
    // Cheques: a customer's carried over (kind 3) on no card (our card 1 is no Fet customer),
    // a supplier's kept at kind 0 on its card; the
    // deleted one not read.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ctur FROM Cek WHERE Csirano = 701")), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ccrsirano FROM Cek WHERE Csirano = 701")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ctur FROM Cek WHERE Csirano = 702")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ccrsirano FROM Cek WHERE Csirano = 702")), 501);
    EXPECT_EQ(say(QStringLiteral("Cek")), 2);
}

// The counterpart of the refused case above: the same down payment passes once a cash box is
// chosen.
TEST_P(VeritabaniAktarim, AFetDownPaymentGoesIntoTheDefaultCashBox) {
    // The cash box has key 1, the value given at the end of the selection below.
    db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, "
                             "'TL', 'Merkez', 0)"));
    // The change is made in the source before the steps are built and checked, so the takeover
    // sees the down payment from the start.
    kaynak_->Calistir(QStringLiteral("UPDATE tbl_SatisBaslik SET Pesinat = 50 WHERE Referans = 9"));
    ASSERT_TRUE(aktar(FetAdimlari(baglanti_, db(), {true, false, false, true, false, 1})).empty());
    // The contract holds the key of its cash movement, and through this key the movement is looked
    // up.
    const QVariant kasahar = scalar(QStringLiteral(
        "SELECT Kasahar FROM Sozlesme WHERE Aciklama = '1240 Nolu Fatura, Aktarım'"));
    // 0 would mean that the contract was written without a cash movement.
    ASSERT_NE(kasahar.toInt(), 0);
    // The amount must arrive as money received, in the column Giren.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Giren FROM Kasahar WHERE Sirano = :s"),
                            {{QStringLiteral("s"), kasahar}})
                         .toDouble(),
                     50);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kasasira FROM Kasahar WHERE Sirano = :s"),
                     {{QStringLiteral("s"), kasahar}}),
              1);
}

// Instantiates the takeover tests for the company engines. The two VeritabaniKaynagi tests are
// plain ones and run once, without a company.
ORMO_COMPANY_BACKENDS(VeritabaniAktarim);

} // namespace
