/*
 * Follows a saved invoice through being cancelled, restored, closed by a payment and reopened, and
 * checks the side effects in the account, stock, order and bank tables. Most tests start from
 * satis(), which saves one sales invoice, then call the operation and compare rows and balances
 * with their values before it. A closing is undone by the key of its account movement, whether it
 * came from a plain payment, a bank transfer or a card collection. The instalment split is tested
 * without a database, and the recomputation of closed amounts works on rows inserted directly.
 */
#include "fatura_kayit_fixture.h"

#include "accounts/carihar_record.h"
#include "cashbank/bankahar_record.h"
#include "invoicing/fatura_kapatma.h"
#include "invoicing/fatura_kaydet.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/failing_write.h"

#include <gtest/gtest.h>

namespace {

using Sonuc = FaturaKayitServisi::IptalSonucu;

// Fills the :K placeholder that the queries in these tests use for their key.
QVariantMap anahtar(int n) {
    return {{QStringLiteral("K"), n}};
}

class FaturaKapatmaIptal : public FaturaKayitTest {
protected:
    void SetUp() override {
        FaturaKayitTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the code below would go on with a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::db::Transaction t(c());
        for (const char* ad : {"Kktaksit", "Bankalar", "Bankahar", "Bhartip", "Bankakomisyon",
                               "Genelgid", "Genelgel"})
            ormo::db::createTable(c(), *sema.find(QString::fromLatin1(ad)));
        t.commit();
        // The only bank row, with its totals at zero. The tests therefore read Bankalar without a
        // WHERE clause and compare its totals directly with the amount posted.
        c().exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Dovcins, "
                                "Yatan, Cekilen, Kkartbak) VALUES (1, 'AKB', 'Akbank', 0, 0, 0, "
                                "0)"));
    }
    // A sales invoice of two lines, one delivering order line 51, saved.
    int satis() {
        c().exec(QStringLiteral("INSERT INTO Siparis (Sirano, SDurum, Sfatno) VALUES (5, 0, 0)"));
        c().exec(QStringLiteral("INSERT INTO Sipsatir (SsSirano, Ssipsirano, SsStsirano, "
                                "Ssasilmik, SsTesmik) VALUES (51, 5, 1, 10, 0)"));
        FaturaBilgi f = baslik(2);
        satir(1, 4, 10, 18, 0,
              {{QStringLiteral("Dfsipno"), 5}, {QStringLiteral("Dfsipsirano"), 51}});
        satir(2, 3, 20);
        // The totals are computed once both lines are in place and before the header is saved with
        // them.
        toplamla(f);
        FaturaKayit k = kayit(1);
        k.SecilenSiparisler = {5};
        kaydet(f, k);
        return f.Sirano;
    }
    // Builds an account movement that pays invoice Sirano but does not store it. The record is
    // cleared first so that fields not set here have defined values. The bank is filled in only
    // for Tur 85, the type used by the card collection test.
    CariHareket kapatma(int Sirano, int Tur, double Miktar) {
        CariHareket h;
        CariharTemizle(h);
        h.Crsirano = 1;
        h.Islem = 1;
        h.Tur = Tur;
        h.Miktar = Miktar;
        h.Tarih = QDateTime(QDate(2026, 3, 12), QTime(0, 0));
        h.Karsievrno = Sirano;
        h.Degis = 3;
        h.Kkbanka = Tur == 85 ? 1 : 0;
        return h;
    }
    // alan is a column name and is placed in the SQL text, so it has to be a literal from the
    // test; the key is bound.
    QVariant fatura(const char* alan, int Sirano) {
        return deger(QStringLiteral("SELECT %1 FROM Fatura WHERE Sirano = :K")
                         .arg(QString::fromLatin1(alan)),
                     anahtar(Sirano));
    }
    // The stock movement keys of the invoice's lines, 0 where a line has none. The fixed order
    // lets a test compare the same line before and after an operation by its position.
    QList<int> stokHareketleri(int Sirano) {
        QList<int> l;
        ormo::db::Query q(c(), QStringLiteral("SELECT Fsstharno FROM Fatsatir WHERE Ffatsirano = "
                                              ":K ORDER BY FsSirano"));
        q.bind(QStringLiteral("K"), Sirano);
        for (q.open(); !q.eof(); q.next())
            l << q.asInt(QStringLiteral("Fsstharno"));
        return l;
    }
};
FATURA_BACKENDS(FaturaKapatmaIptal);

// Cancelling removes the account and stock movements and takes their amounts out of the balances,
// while the invoice and its lines stay with their links set to 0. Restoring posts them again under
// new keys, so other code must not keep a movement key across the two steps.
TEST_P(FaturaKapatmaIptal, CancelTakesEffectsBackAndRestoreWritesThemAnew) {
    const int s = satis();
    const int eskiCari = fatura("Fcrhar", s).toInt();
    const QList<int> eskiStok = stokHareketleri(s);
    const double borc = cari(QStringLiteral("Borc"), 1);
    ASSERT_GT(borc, 0);
    const auto teslim = [&] { return sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir")); };
    ASSERT_EQ(teslim(), 4);

    FaturaKayitServisi servis(c());
    EXPECT_EQ(servis.FaturaIptalEt(s), Sonuc::Yapildi);
    EXPECT_EQ(fatura("Iptal", s).toString(), QStringLiteral("x"));
    EXPECT_EQ(fatura("Fcrhar", s).toInt(), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 0);
    EXPECT_EQ(cari(QStringLiteral("Borc"), 1), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 0);
    EXPECT_EQ(stokHareketleri(s), (QList<int>{0, 0}));
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 0);
    EXPECT_EQ(teslim(), 0);
    // A repeated cancel is answered with its own result, and the restore at the end of the test
    // does likewise for an invoice that is not cancelled.
    EXPECT_EQ(servis.FaturaIptalEt(s), Sonuc::Iptalli);

    EXPECT_EQ(servis.FaturaIptalGeriAl(s), Sonuc::Yapildi);
    EXPECT_TRUE(fatura("Iptal", s).toString().isEmpty());
    const int yeniCari = fatura("Fcrhar", s).toInt();
    EXPECT_NE(yeniCari, 0);
    EXPECT_NE(yeniCari, eskiCari);
    EXPECT_EQ(cari(QStringLiteral("Borc"), 1), borc);
    const QList<int> yeniStok = stokHareketleri(s);
    // Guards the indexing in the loop below.
    ASSERT_EQ(yeniStok.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(yeniStok[i], 0);
        EXPECT_NE(yeniStok[i], eskiStok[i]);
    }
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 4);
    EXPECT_EQ(teslim(), 4); // the order delivery comes back with the invoice
    kartTutarli(1);
    cariTutarli(1);
    EXPECT_EQ(servis.FaturaIptalGeriAl(s), Sonuc::IptalDegil);
}

TEST_P(FaturaKapatmaIptal, ClosedOrPostedInvoicesAreNotCancelled) {
    const int s = satis();
    FaturaKayitServisi servis(c());
    c().exec(QStringLiteral("UPDATE Fatura SET Kapanmis = 'K'"));
    EXPECT_EQ(servis.FaturaIptalEt(s), Sonuc::Kapali);
    // The closed mark is cleared in the same statement, so that the accounting mark alone is the
    // reason for the refusal.
    c().exec(QStringLiteral("UPDATE Fatura SET Kapanmis = '', Muhasebe = 'M'"));
    EXPECT_EQ(servis.FaturaIptalEt(s), Sonuc::Muhasebeli);
    EXPECT_EQ(servis.FaturaIptalEt(s + 1), Sonuc::Yok);
    // The refused calls must not have touched the movements: one account movement and one stock
    // movement per line are still there.
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 1);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 2);
}

TEST_P(FaturaKapatmaIptal, FailureInsideACancelLeavesTheInvoiceAsItWas) {
    const int s = satis();
    const int cariHareket = fatura("Fcrhar", s).toInt();
    const double borc = cari(QStringLiteral("Borc"), 1);
    // Set up after satis() so that the invoice is saved normally and the failure hits only the
    // cancel. The cancel also changes the account, stock and order tables, so the checks below
    // hold only if all of it is rolled back together.
    const FailingWrite hata(c(), QStringLiteral("Fatura"), QStringLiteral("UPDATE"));
    EXPECT_ANY_THROW(FaturaKayitServisi(c()).FaturaIptalEt(s));
    EXPECT_TRUE(fatura("Iptal", s).toString().isEmpty());
    EXPECT_EQ(fatura("Fcrhar", s).toInt(), cariHareket);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 1);
    EXPECT_EQ(cari(QStringLiteral("Borc"), 1), borc);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir")), 4);
    for (int h : stokHareketleri(s))
        EXPECT_NE(h, 0);
}

TEST_P(FaturaKapatmaIptal, ClosingMarksTheInvoiceAndItsUndoReopensEveryInvoiceItClosed) {
    const int s = satis();
    const double tutar = fatura("Ftutar", s).toDouble();
    CariHareket h = kapatma(s, 5, 80);
    // Stores the movement and writes its new key into h; the invoice keeps that key in
    // Fkapatcrhar, which is how the undo finds it again.
    FaturaCariHareketiyleKapat(c(), s, h);
    ASSERT_NE(h.Cariharkod, 0);
    EXPECT_EQ(fatura("Kapanmis", s).toString(), QStringLiteral("K"));
    EXPECT_EQ(fatura("Kapanan", s).toDouble(), 80); // a smaller payment closes it all the same
    EXPECT_EQ(fatura("Fkapatcrhar", s).toInt(), h.Cariharkod);
    EXPECT_EQ(cari(QStringLiteral("Alacak"), 1), 80);
    // A second invoice that points to the same movement. The undo must reopen both, not just the
    // one the closing was called for.
    c().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Ftutar, Kapanmis, Kapanan, Fkapatcrhar) "
                            "VALUES (99, 10, 'K', 10, :K)"),
             anahtar(h.Cariharkod));

    c().exec(QStringLiteral("UPDATE Carihar SET Muhasebe = 'M' WHERE Cariharkod = :K"),
             anahtar(h.Cariharkod));
    // A movement already posted to accounting is refused, and the invoice stays closed.
    EXPECT_EQ(FaturaKapatmaGeriAl(c(), h.Cariharkod), KapatmaGeriAlSonucu::Muhasebeli);
    EXPECT_EQ(fatura("Kapanmis", s).toString(), QStringLiteral("K"));
    c().exec(QStringLiteral("UPDATE Carihar SET Muhasebe = ''"));

    EXPECT_EQ(FaturaKapatmaGeriAl(c(), h.Cariharkod), KapatmaGeriAlSonucu::GeriAlindi);
    for (int f : {s, 99}) {
        EXPECT_TRUE(fatura("Kapanmis", f).toString().isEmpty()) << f;
        EXPECT_EQ(fatura("Kapanan", f).toDouble(), 0) << f;
        EXPECT_EQ(fatura("Fkapatcrhar", f).toInt(), 0) << f;
    }
    EXPECT_EQ(cari(QStringLiteral("Alacak"), 1), 0);
    // What remains is the invoice's own movement; only the payment was deleted.
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 1);
    EXPECT_EQ(FaturaKapatmaGeriAl(c(), h.Cariharkod), KapatmaGeriAlSonucu::HareketYok);
    // Confirms that 80 really was less than the invoice total, which the partial payment check
    // above depends on.
    EXPECT_GT(tutar, 80);
}

TEST_P(FaturaKapatmaIptal, UndoingATransferClosingRemovesTheBankMovementAndItsTotals) {
    const int s = satis();
    BankaHareket b;
    BankaharTemizle(b);
    b.Kayitmodu = 1;
    b.Tur = 4;
    b.Hartip = 4;
    b.Hesap = 1;
    b.Crsirano = 1;
    b.Tarih = QDate(2026, 3, 12);
    b.Miktar = 150;
    // Writes a bank movement and an account movement together. The invoice is linked to the
    // account movement, whose key comes back in b.Crharno.
    FaturaBankaHareketiyleKapat(c(), s, b);
    ASSERT_NE(b.Crharno, 0);
    EXPECT_EQ(fatura("Fkapatcrhar", s).toInt(), b.Crharno);
    EXPECT_EQ(fatura("Kapanan", s).toDouble(), 150);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT Tur FROM Carihar WHERE Cariharkod = :K"), anahtar(b.Crharno)),
        48);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar")), 150);

    // The undo receives the account movement's key and has to find the bank movement from there,
    // delete it and take its 150 out of Yatan.
    EXPECT_EQ(FaturaKapatmaGeriAl(c(), b.Crharno), KapatmaGeriAlSonucu::GeriAlindi);
    EXPECT_EQ(satirSayisi(QStringLiteral("Bankahar")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 1);
    EXPECT_TRUE(fatura("Kapanmis", s).toString().isEmpty());
}

TEST(KrediKartiTaksitleri, SplitsIntoWholeMonthlyPartsWithTheRestLast) {
    struct Durum {
        double Tutar;
        int Sayi;
        QDate Baslangic;
        QList<double> Tutarlar;
        QList<QDate> Vadeler;
    };
    const Durum durumlar[] = {
        {1000,
         3,
         QDate(2026, 5, 10),
         {333, 333, 334},
         {QDate(2026, 5, 10), QDate(2026, 6, 10), QDate(2026, 7, 10)}},
        {100.5, 1, QDate(2026, 5, 10), {100.5}, {QDate(2026, 5, 10)}},
        {10,
         4,
         QDate(2028, 1, 31),
         {2, 2, 2, 4},
         {QDate(2028, 1, 31), QDate(2028, 2, 29), QDate(2028, 3, 31), QDate(2028, 4, 30)}},
    };
    for (const Durum& d : durumlar) {
        const QList<KrediKartiTaksiti> t = KrediKartiTaksitleri(d.Tutar, d.Sayi, d.Baslangic);
        // The sizes must match before the loop indexes the result.
        ASSERT_EQ(t.size(), d.Sayi);
        for (int i = 0; i < d.Sayi; ++i) {
            EXPECT_DOUBLE_EQ(t[i].Tutar, d.Tutarlar[i]) << d.Tutar << " " << i;
            EXPECT_EQ(t[i].Vade, d.Vadeler[i]) << d.Tutar << " " << i;
        }
    }
}

TEST_P(FaturaKapatmaIptal, CardCollectionKeepsItsInstalmentsAndTakesThemAlongWhenDeleted) {
    const int s = satis();
    CariHareket h = kapatma(s, 85, 1000);
    // Three monthly parts from 10 May at bank 1. They must add up to the full 1000, which is also
    // added to the bank's Kkartbak.
    KrediKartiTahsilatiKaydet(c(), s, h, 3, QDate(2026, 5, 10), 1);
    ASSERT_NE(h.Cariharkod, 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kktaksit")), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Tutar) FROM Kktaksit WHERE Faturano = :K AND "
                                  "Banka = 1"),
                   anahtar(s)),
              1000);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kkartbak FROM Bankalar")), 1000);
    EXPECT_TRUE(fatura("Kapanmis", s).toString().isEmpty()); // the bulk window closes nothing

    // The undo works from the movement alone, so it succeeds although this invoice was never
    // marked closed.
    EXPECT_EQ(FaturaKapatmaGeriAl(c(), h.Cariharkod), KapatmaGeriAlSonucu::GeriAlindi);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kktaksit")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kkartbak FROM Bankalar")), 0);
}

TEST_P(FaturaKapatmaIptal, RecomputeTakesClosedAmountsFromTheClosingRows) {
    // All four start with the closed mark, so a missing mark afterwards shows that the
    // recomputation removed it.
    for (auto [sirano, calisma, tutar, kapanan] :
         {std::tuple{1, 1, 100.0, 0.0}, std::tuple{2, 2, 100.0, 0.0}, std::tuple{3, 2, 50.0, 50.0},
          std::tuple{4, 2, 50.0, 20.0}})
        c().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Fcalistipi, Ftutar, Kapanan, "
                                "Kapanmis) VALUES (:S, :C, :T, :K, 'K')"),
                 {{QStringLiteral("S"), sirano},
                  {QStringLiteral("C"), calisma},
                  {QStringLiteral("T"), tutar},
                  {QStringLiteral("K"), kapanan}});
    // Purchases by what their rows closed, sales by what closed them; 0.1 + 0.2 is 0.3.
    c().exec(QStringLiteral(
        "INSERT INTO Heskapat (Sirano, Tip, Belgesira, Calisma, Kapatan, Kapanan) VALUES (1, 1, "
        "1, 1, 60, 0), (2, 1, 1, 1, 40, 0), (3, 1, 2, 2, 0, 99.9), (4, 1, 2, 2, 0, 0.1), "
        "(5, 1, 4, 2, 0, 0.1), (6, 1, 4, 2, 0, 0.2)"));
    // Invoice 1 sums Kapatan, 60 + 40 = 100, and invoice 2 sums Kapanan, 99.9 + 0.1 = 100, so both
    // stay closed. Invoice 4 gets 0.3 in place of its stored 20 and, being below its total of 50,
    // loses the mark.
    KapaliFaturalariHesapla(c());
    const auto durum = [&](int s) {
        return std::pair{fatura("Kapanan", s).toDouble(), fatura("Kapanmis", s).toString()};
    };
    EXPECT_EQ(durum(1), (std::pair{100.0, QStringLiteral("K")}));
    EXPECT_NEAR(durum(2).first, 100, 1e-9);
    EXPECT_EQ(durum(2).second, QStringLiteral("K"));
    EXPECT_EQ(durum(3), (std::pair{50.0, QStringLiteral("K")})); // no rows: kept
    EXPECT_NEAR(durum(4).first, 0.3, 1e-9);
    EXPECT_TRUE(durum(4).second.isEmpty());

    c().exec(QStringLiteral("UPDATE Fatura SET Kapanan = Ftutar, Kapanmis = '' WHERE Sirano = 4"));
    // Sets the mark from the stored amounts of the listed invoices without summing the closing
    // rows again: those rows still give 0.3 for invoice 4, yet it becomes closed because Kapanan
    // now equals Ftutar.
    KapaliFaturaDurumlariniHesapla(c(), {4});
    EXPECT_EQ(durum(4).second, QStringLiteral("K"));
}

} // namespace
