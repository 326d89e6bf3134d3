// The till takeover as a service on both engines: one invoice per buyer with its "SAT-"
// number, the copy, the closing and one collection per box; the rows without a stock card and a
// sale recorded meanwhile left in the till; nothing written for a refused row; a failure at each
// step, and an unfinished takeover met later, undone with company and till as before; the
// invoices of an earlier takeover mended.

#include "exchange/poskasa_aktarim.h"
#include "invoicing/fatura_kaydet.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "poskasa_fixture.h"
#include "support/db/kayit_isci_ortami.h"
#include "yazicilar.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class PoskasaAktarimTest : public PoskasaTest {
protected:
    PosAktarimAyarlari ayarlar() {
        PosAktarimAyarlari a;
        a.Kasiyer = 1;
        a.Persirano = 7;
        a.PesinCari = 1;
        a.Depo = 1;
        a.Tarih = QDate(2026, 3, 10);
        a.Kullanici = QStringLiteral("ALI");
        a.KasaDosyasi = kasaDosyasi_;
        return a;
    }
    PoskasaAktarimi servis() { return PoskasaAktarimi(db(), Dm->DBK_Poskasa); }
    // Two cash sales, two of buyer 2 (one card twice), one of buyer 3, one without a card;
    // paid into boxes 1 and 2 and a payment of box 0.
    void gun() {
        satis(0, 1, 2, 10);
        satis(0, 2, 1, 5);
        satis(2, 1, 1, 10);
        satis(2, 1, 3, 10);
        satis(3, 3, 1, 7);
        satis(0, 0, 1, 99);
        odeme(1, 20);
        odeme(2, 5);
        odeme(0, 3);
    }
    int sayi(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_P(PoskasaAktarimTest, ATakeoverWritesTheInvoicesCopyClosingAndCollectionsOnce) {
    gun();
    const PosAktarimSonucu s = servis().Aktar(ayarlar());
    EXPECT_EQ(s.Faturalar, 3);
    EXPECT_EQ(s.Satirlar, 5);
    EXPECT_EQ(s.StoksuzKalan, 1);
    EXPECT_EQ(s.Tahsilatlar, 2);
    EXPECT_DOUBLE_EQ(s.Tutar, 72);

    // One invoice per buyer, cash sales on the chosen account, each with its own lines.
    struct Beklenen {
        int Cari;
        int Satir;
        double Tutar;
    };
    const Beklenen beklenen[] = {{1, 2, 25}, {2, 1, 40}, {3, 1, 7}};
    QStringList numaralar;
    for (const Beklenen& b : beklenen) {
        SCOPED_TRACE(b.Cari);
        ormo::db::Query q(db(), QStringLiteral("SELECT * FROM Fatura WHERE Crsirano = :C"));
        q.bind(QStringLiteral("C"), b.Cari);
        q.open();
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.asInt(QStringLiteral("Fsatirsay")), b.Satir);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatsatir WHERE Ffatsirano = %1")
                           .arg(q.asInt(QStringLiteral("Sirano")))),
                  b.Satir);
        EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Ftutar")), b.Tutar);
        EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Fkdvtop")), 0);
        EXPECT_EQ(q.asInt(QStringLiteral("Fdepo")), 1);
        EXPECT_EQ(q.asText(QStringLiteral("Keyvalue")), s.Keyvalue);
        EXPECT_EQ(q.asText(QStringLiteral("Fozelkod")), QStringLiteral("POS"));
        EXPECT_EQ(q.asText(QStringLiteral("Fsaat")).size(), 5);
        numaralar << q.asText(QStringLiteral("Fbelgeno"));
    }
    numaralar.sort();
    EXPECT_EQ(numaralar, (QStringList{QStringLiteral("SAT-1"), QStringLiteral("SAT-2"),
                                      QStringLiteral("SAT-3")}));
    // The stock leaves the warehouse: 6 of card 1, 1 each of cards 2 and 3.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Stadet) FROM Stokhar WHERE Stislem = 2 AND "
                                  "Stdepono = 1")),
              8);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 1")), 6);
    // The copy of the rows taken, the header and the closing pointing at the first invoice.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Poskasasat")), 5);
    const int ilk = sayi(QStringLiteral("SELECT MIN(Sirano) FROM Fatura"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsira FROM Poskasabas")), ilk);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsirano FROM Kasiyerbas")), ilk);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Persirano FROM Kasiyerbas")), 7);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satistoplam FROM Kasiyerbas")), 72);
    // A collection per box paid into, with its cash receipt; box 0 posts nothing.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasiyersat")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar INNER JOIN Kasiyersat ON "
                                  "Kasiyersat.Evrakno = Carihar.Cariharkod WHERE Carihar.Islem = "
                                  "1 AND Carihar.Tur = 1 AND Carihar.Crsirano = 1")),
              2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Giren) FROM Kasahar")), 25);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satirno FROM Kasiyersat WHERE Hesapsira = 2")), 2);
    // The till keeps the row without a card only.
    EXPECT_EQ(kasadaki("Dpossat"), 1);
    EXPECT_EQ(kasadaki("Dposodeme"), 0);

    // A second takeover has nothing to take.
    const QStringList once = durum();
    try {
        servis().Aktar(ayarlar());
        ADD_FAILURE() << "a second takeover went through";
    } catch (const PosAktarimHatasi& e) {
        EXPECT_EQ(e.mesaj(), QStringLiteral("Aktarılacak Kayıt Yok !.."));
    }
    EXPECT_EQ(durum(), once);
}

TEST_P(PoskasaAktarimTest, ASaleRecordedMeanwhileStaysAndARowTakenIsNotTakenAgain) {
    gun();
    int eklenen = 0;
    servis().Aktar(ayarlar(), [&](const QString&, int Yapilan, int) {
        if (Yapilan == 2 && eklenen == 0)
            eklenen = satis(2, 2, 4, 1);
    });
    ASSERT_NE(eklenen, 0);
    EXPECT_EQ(kasadaki("Dpossat"), 2);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM Poskasasat WHERE Possira = %1").arg(eklenen)), 0);
    // A row a finished takeover holds (its till emptied by hand later) is skipped and leaves the
    // till with the next takeover, which takes the new sale.
    const int alinmis = sayi(QStringLiteral("SELECT MIN(Possira) FROM Poskasasat"));
    Dm->DBK_Poskasa.exec(
        QStringLiteral("INSERT INTO Dpossat (Sirano, Dftarih, Dfsaat, Dfcarisira, Dfstsirano, "
                       "Dfmiktar, Dffiyat, Dfaratutar, Dftutar) VALUES (:S, :T, '10:15:30', 0, 1, "
                       "2, 10, 20, 20)"),
        {{QStringLiteral("S"), alinmis},
         {QStringLiteral("T"), ormo::db::toSerial(QDate(2026, 3, 10))}});
    const PosAktarimSonucu s = servis().Aktar(ayarlar());
    EXPECT_EQ(s.Satirlar, 1);
    EXPECT_EQ(s.Faturalar, 1);
    EXPECT_EQ(kasadaki("Dpossat"), 1); // the row without a card
}

// Each refusal names the till row and writes nothing.
TEST_P(PoskasaAktarimTest, ARowThatCannotBePostedIsNamedAndNothingIsWritten) {
    struct Durum {
        const char* ad;
        int cari, stok, kasa;
        const char* neden;
    };
    const Durum durumlar[] = {{"stock card", 0, 9, 1, "Stok Kartı Bulunamadı !.."},
                              {"account", 9, 1, 1, "Cari Hesap Bulunamadı !.."},
                              {"cash box", 0, 1, 9, "Kasa Bulunamadı !.."}};
    satis(0, 1, 1, 10);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const int sat = satis(d.cari, d.stok, 1, 10);
        const int ode = odeme(d.kasa, 10);
        const QStringList once = durum();
        try {
            servis().Aktar(ayarlar());
            ADD_FAILURE() << "the takeover went through";
        } catch (const PosAktarimHatasi& e) {
            const int satir = d.kasa == 9 ? ode : sat;
            EXPECT_EQ(e.mesaj(), PoskasaAktarimi::SatirHatasi(kasaDosyasi_, satir,
                                                              QString::fromUtf8(d.neden)));
            EXPECT_TRUE(e.mesaj().startsWith(kasaDosyasi_ + QStringLiteral(", satır ")));
        }
        EXPECT_EQ(durum(), once);
        Dm->DBK_Poskasa.exec(QStringLiteral("DELETE FROM Dpossat WHERE Sirano = %1").arg(sat));
        Dm->DBK_Poskasa.exec(QStringLiteral("DELETE FROM Dposodeme WHERE Sirano = %1").arg(ode));
    }
}

// A failure in each of the takeover's transactions, and in the undo too: the company and the
// till as they were, at once or when the till is next taken over.
TEST_P(PoskasaAktarimTest, AFailureAtEachStepLeavesCompanyAndTillAsBefore) {
    gun();
    const QStringList once = durum();
    struct Durum {
        const char* ad;
        const char* deyim; // the statement that fails
        int kacinci;       // on its n-th run
        bool geriAlmaDa;   // the undo fails as well: the takeover stays unfinished
    };
    const Durum durumlar[] = {
        {"the copy", "INSERT INTO Poskasasat", 3, false},
        {"the second invoice", "INSERT INTO Fatura", 2, false},
        {"the closing", "INSERT INTO Kasiyersat", 2, false},
        {"the closing, and its undo", "INSERT INTO Kasiyerbas", 1, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        int goren = 0;
        bool geriAlmaBozuk = d.geriAlmaDa;
        db().setStatementWatch([&](const QString& sql, const QVariantMap&) {
            if (sql.startsWith(QLatin1String(d.deyim)) && ++goren == d.kacinci)
                throw ormo::db::DbError(QStringLiteral("denenen hata"));
            if (geriAlmaBozuk && goren >= d.kacinci &&
                sql.startsWith(QLatin1String("DELETE FROM Poskasabas")))
                throw ormo::db::DbError(QStringLiteral("geri alma hatası"));
        });
        try {
            servis().Aktar(ayarlar());
            ADD_FAILURE() << "the takeover went through";
        } catch (const PosAktarimHatasi& e) {
            EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral("Kayıt Yapılırken Bir Sorun Oldu !..")))
                << e.mesaj().toStdString();
        }
        db().setStatementWatch({});
        if (d.geriAlmaDa) {
            EXPECT_NE(durum(), once);
            // Met when the till is next opened: undone, the till untouched throughout.
            EXPECT_TRUE(servis().YarimKalanlariTemizle(1));
        }
        EXPECT_EQ(durum(), once);
    }
    // And then the takeover goes through.
    EXPECT_EQ(servis().Aktar(ayarlar()).Faturalar, 3);
}

TEST_P(PoskasaAktarimTest, TheRebuildMendsAnInvoiceThatLostALineOrWasLost) {
    gun();
    const PosAktarimSonucu s = servis().Aktar(ayarlar());
    QStringList mesajlar;
    EXPECT_FALSE(
        servis().FaturalariYenidenOlustur(s.Poskasabas, 1, QStringLiteral("ALI"), mesajlar));
    EXPECT_TRUE(mesajlar.isEmpty());

    // Buyer 2's invoice lost its line: rebuilt from the copy, its stock given back and taken
    // again.
    const int f2 = sayi(QStringLiteral("SELECT Sirano FROM Fatura WHERE Crsirano = 2"));
    db().exec(QStringLiteral("DELETE FROM Fatsatir WHERE Ffatsirano = %1").arg(f2));
    ASSERT_TRUE(
        servis().FaturalariYenidenOlustur(s.Poskasabas, 1, QStringLiteral("ALI"), mesajlar));
    EXPECT_EQ(mesajlar,
              QStringList{QString::number(f2) +
                          QStringLiteral(" Sıra Numaralı faturaya ait 1 Satır Yenilendi.")});
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT SUM(Fsaratutar) FROM Fatsatir WHERE Ffatsirano = %1").arg(f2)),
        40);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fsfiyat FROM Fatsatir WHERE Ffatsirano = %1").arg(f2)),
              10);
    // Buyer 3's invoice is gone whole: written again.
    const int f3 = sayi(QStringLiteral("SELECT Sirano FROM Fatura WHERE Crsirano = 3"));
    FaturaKayitServisi(db()).FaturaBelgesiSil(f3);
    mesajlar.clear();
    ASSERT_TRUE(
        servis().FaturalariYenidenOlustur(s.Poskasabas, 1, QStringLiteral("ALI"), mesajlar));
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Crsirano = 3 AND "
                                    "Keyvalue = :K"),
                     {{QStringLiteral("K"), s.Keyvalue}})
                  .toInt(),
              1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 3")), 1);
    mesajlar.clear();
    EXPECT_FALSE(
        servis().FaturalariYenidenOlustur(s.Poskasabas, 1, QStringLiteral("ALI"), mesajlar));
}

// Another user saving invoices in processes of their own and the till selling on during a
// takeover: every invoice of both stands under a number of its own, the new sales stay, and
// every running total agrees with its movements.
TEST_P(PoskasaAktarimTest, ATakeoverBesideAnotherUsersInvoicesAndTheTillSellingLosesNothing) {
    constexpr int kAlici = 3, kBelge = 15;
    for (int i = 0; i < 60; ++i)
        satis(i % kAlici == 0 ? 0 : 1 + i % kAlici, 1 + i % 3, 1, 10);
    odeme(1, 100);
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int p = 0; p < 2; ++p)
        isciler.push_back(kayitIsciBaslat(
            company_->target(),
            {QStringLiteral("yazici"), QString::number(kBelge), QStringLiteral("fatura-onerilen")},
            &sahip));
    for (QProcess* p : isciler)
        ASSERT_TRUE(p->waitForStarted());
    std::vector<int> yeni;
    const PosAktarimSonucu s = servis().Aktar(ayarlar(), [&](const QString&, int Yapilan, int) {
        if (Yapilan > 0)
            yeni.push_back(satis(2, 2, 1, 5));
    });
    const QStringList satirlar = kayitIscileriniBitir(isciler);
    EXPECT_EQ(satirlar.filter(QStringLiteral("KAYDEDILDI ")).size(), 2 * kBelge)
        << satirlar.join(u'|').toStdString();
    EXPECT_EQ(s.Faturalar, kAlici);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), 2 * kBelge + kAlici);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Fbelgeno) FROM Fatura")),
              2 * kBelge + kAlici);
    EXPECT_EQ(kasadaki("Dpossat"), static_cast<int>(yeni.size()));
    EXPECT_FALSE(yeni.empty());
    EXPECT_EQ(TutarsizToplamlar(db()), QStringList());
}

ORMO_COMPANY_BACKENDS(PoskasaAktarimTest);

} // namespace
