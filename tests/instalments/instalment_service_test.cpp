// The instalment rules and the contract service on both engines: the equal split and its due
// dates, the plans, the moves between open instalments, the sale's save with its down payment,
// the delete and the down payment's cancel, each one transaction that a failure leaves unwritten.

#include "cashbank/kasa/kasa_hareket_sil.h"
#include "cashbank/raporlar/kasa_hareket_raporu.h"
#include "instalment_fixture.h"
#include "instalments/musteri_durumu.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/taksit_kurallari.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/query_plan.h"
#include "workdb/work_tables.h"

namespace {

// Every share but the last is the amount divided by the count, rounded to a whole number with
// halves going to the even side, and the last takes what is left so that the sum is exact. For 100
// in 8 the share 12.5 becomes 12, seven of them make 84 and the last is 16. A small amount may
// give zero shares, and a count of 0 gives an empty plan.
TEST(InstalmentPlans, EqualSplitsGoHalfToEvenAndTheLastTakesTheRest) {
    const struct {
        double A;
        int n;
        std::vector<double> beklenen;
    } durumlar[] = {
        {1000, 3, {333, 333, 334}},
        {10, 4, {2, 2, 2, 4}},
        {100, 8, {12, 12, 12, 12, 12, 12, 12, 16}},
        {1, 3, {0, 0, 1}},
        {7, 2, {4, 3}}, // 3.5 goes to 4
        {5, 2, {2, 3}}, // 2.5 goes to 2
        {900, 0, {}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(EsitTaksitler(d.A, d.n), d.beklenen) << d.A << " in " << d.n;
}

TEST(InstalmentPlans, DueDatesCountFromTheFirstDate) {
    const QDate ocak31(2026, 1, 31);
    // Instalment numbers start at 1, so number 1 falls on the first date itself.
    EXPECT_EQ(TaksitVadesi(ocak31, 1), ocak31);
    EXPECT_EQ(TaksitVadesi(ocak31, 2), QDate(2026, 2, 28));
    // March is back on the 31st because the months are added to the first date. Counting on from
    // the previous due date would keep the 28th that February forced.
    EXPECT_EQ(TaksitVadesi(ocak31, 3), QDate(2026, 3, 31));
    EXPECT_EQ(TaksitVadesi(ocak31, 4), QDate(2026, 4, 30));
    const std::vector<PlanSatiri> plan = YenidenDagitimPlani(100, 3, QDate(2028, 1, 30));
    ASSERT_EQ(plan.size(), 3u);
    // 2028 is a leap year, so a plan starting on 30 January is clipped to 29 February and returns
    // to the 30th in March.
    EXPECT_EQ(plan[1].Tarih, QDate(2028, 2, 29));
    EXPECT_EQ(plan[2].Tarih, QDate(2028, 3, 30));
}

TEST(InstalmentPlans, AStockSalePlanGoesInKurusAndAHandEditSpreadsTheRest) {
    // The down payment is taken off first: 1100 less 100 leaves 1000 over three rows. Here the
    // shares are rounded to two decimals, not to whole numbers as in EsitTaksitler, and the last
    // row again carries the odd 0.01.
    std::vector<PlanSatiri> plan = TaksitPlaniHazirla(1100, 100, 3, QDate(2026, 5, 15));
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_DOUBLE_EQ(plan[0].Miktar, 333.33);
    EXPECT_DOUBLE_EQ(plan[2].Miktar, 333.34);
    plan[0].Miktar = 400;
    // The row number is one-based, so 1 means plan[0]. With 400 fixed there, the other 600 of the
    // 1000 is shared equally by the two rows after it.
    PlanSatiriDuzeltildi(plan, 1, 1000);
    EXPECT_DOUBLE_EQ(plan[1].Miktar, 300);
    EXPECT_DOUBLE_EQ(plan[2].Miktar, 300);
    // A row above what is left changes nothing after it.
    plan[1].Miktar = 700;
    // Rows 1 and 2 now hold 400 + 700 = 1100, more than the 1000 to be planned. Nothing is left to
    // spread, so row 3 keeps its 300 and does not turn negative.
    PlanSatiriDuzeltildi(plan, 2, 1000);
    EXPECT_DOUBLE_EQ(plan[2].Miktar, 300);
}

class InstalmentService : public InstalmentTest {
protected:
    // Runs a rule as the service does, inside one save.
    template <class F> void kuralda(F&& f) {
        // The query is made inside the save's lambda and on the same connection, so what the rule
        // writes belongs to that save and the query does not outlive it.
        ormo::db::runSave(db(), [&] {
            ormo::db::Query q(db());
            f(q);
        });
    }
};
ORMO_COMPANY_BACKENDS(InstalmentService);

TEST_P(InstalmentService, AnInstalmentSaleTakesItsDownPaymentAndSplitsTheRest) {
    // 1000 less the 100 down leaves 900, which gives three instalments of 300.
    const SozlesmeKaydi k = satis(TaksitliSatis, 1000, 100, 3, QDate(2026, 1, 31));
    EXPECT_EQ(k.Sirano, 1);
    EXPECT_EQ(k.Acan, QStringLiteral("ALI"));
    ASSERT_NE(k.Kasahar, 0);
    ormo::db::Query q(db(), QStringLiteral("SELECT * FROM Kasahar WHERE Sirano = :S"));
    q.bind(QStringLiteral("S"), k.Kasahar);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Tur")), 35);
    EXPECT_EQ(q.asInt(QStringLiteral("Islem")), 1);
    EXPECT_EQ(q.asInt(QStringLiteral("Degis")), 2);
    EXPECT_EQ(q.asDouble(QStringLiteral("Giren")), 100);
    EXPECT_EQ(q.asInt(QStringLiteral("Kodno")), musteri_);
    // The link runs both ways: the contract holds the movement's key in Kasahar, and the movement
    // holds the contract's number in Hareketno. An edit, delete or cancel of the sale has to keep
    // the two in step.
    EXPECT_EQ(q.asInt(QStringLiteral("Hareketno")), k.Sirano);
    EXPECT_EQ(q.asText(QStringLiteral("Aciklama")),
              QStringLiteral("Televizyon, Sözleşme Peşinatı, Ayşe Kaya"));
    q.close();
    const auto t = taksitler();
    ASSERT_EQ(t.size(), 3u);
    const QDate vadeler[] = {{2026, 1, 31}, {2026, 2, 28}, {2026, 3, 31}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].Miktar, 300);
        EXPECT_EQ(t[i].Takno, i + 1);
        EXPECT_EQ(t[i].Vade, vadeler[i]);
        EXPECT_EQ(t[i].Sozlesme, k.Sirano);
    }
    // A long description is cut with the name to the movement's 50 characters; the next
    // contract takes the next number.
    SozlesmeKaydi uzun;
    SozlesmeTemizle(uzun);
    uzun.Musteri = musteri_;
    uzun.MusteriAdi = QStringLiteral("Ayşe Kaya");
    uzun.Tur = PesinSatis;
    // Mod 1 saves a new contract and Mod 2, used in the edit test, rewrites an existing one.
    uzun.Mod = 1;
    uzun.Aciklama = QString(40, u'x');
    // The down payment equals the whole total, so nothing remains to be split.
    uzun.Toplam = uzun.Tutar = uzun.Pesmiktar = 750;
    uzun.Kasasira = 2;
    SozlesmeServisi(db()).SozlesmeKaydet(uzun);
    // The save writes the new number and the movement's key back into the record it was given,
    // which is why it can be queried by uzun.Kasahar straight away.
    EXPECT_EQ(uzun.Sirano, 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Kasahar WHERE Sirano = :S"),
                     {{QStringLiteral("S"), uzun.Kasahar}})
                  .toString()
                  .size(),
              50);
    EXPECT_EQ(miktarlar().size(), 3u) << "a cash sale has no instalment";
    // Debt is the sum of both contracts, 1000 + 750, and credit the sum of both down payments, 100
    // + 750. The balance of 900 matches the three open instalments of 300.
    const MusteriBakiyesi b = MusteriBakiyeHesapla(db(), musteri_);
    EXPECT_EQ(b.Borc, 1750);
    EXPECT_EQ(b.Alacak, 850);
    EXPECT_EQ(b.Bakiye, 900);
}

TEST_P(InstalmentService, TheCashAreaKnowsADownPaymentByItsContractAndCustomer) {
    const SozlesmeKaydi k = satis(TaksitliSatis, 1000, 100, 3);
    EXPECT_TRUE(SozlesmeBagli(db(), k.Kasahar)) << "the cash window refuses its edit and delete";
    // The next key belongs to no contract, which shows that the answer depends on the movement
    // asked about and not on whether contracts exist.
    EXPECT_FALSE(SozlesmeBagli(db(), k.Kasahar + 1));
    // The order matters: the work database is attached, the report's table is created in it, the
    // writer fills that table, and then the reading query is built and run.
    db().attachWork(company_->workLocation());
    ormo::db::Schema calisma;
    DegerlemeKasaCekCalismaTablolariTanimla(calisma);
    createTables(calisma, {"Kasaharrap"}, true);
    KasaharRaporFiltresi f;
    f.Kasa = 1;
    KasaharRaporYazici().basla(db(), f, 0, 0);
    const KasaharRaporSatirlari r = KasaharRaporOkuma(db(), false);
    ormo::db::Query q(db(), r.select + u' ' + r.from);
    q.open();
    ASSERT_FALSE(q.eof());
    // The code and name are those of the customer, so the report resolves a down payment to the
    // customer's account.
    EXPECT_EQ(q.asText(QStringLiteral("Kod")), QStringLiteral("M1"));
    EXPECT_EQ(q.asText(QStringLiteral("Hesapadi")), QStringLiteral("Ayşe Kaya"));
}

TEST_P(InstalmentService, AnEditedSaleMovesItsDownPaymentAndItsOpenInstalments) {
    SozlesmeKaydi k = satis(TaksitliSatis, 1000, 100, 3);
    const int kasahar = k.Kasahar;
    SozlesmeServisi s(db());
    k.Mod = 2;
    k.Tutar = k.Toplam = 1200;
    k.Pesmiktar = 150;
    // The total rises by 200, and that difference goes onto the first open instalment: 300 becomes
    // 500 while the others stay.
    s.SozlesmeKaydet(k);
    EXPECT_EQ(k.Kasahar, kasahar) << "the movement is rewritten";
    EXPECT_EQ(sayi(QStringLiteral("SELECT Giren FROM Kasahar")), 150);
    EXPECT_EQ(miktarlar(), (std::vector<double>{500, 300, 300}));
    EXPECT_EQ(k.Degistiren, QStringLiteral("ALI"));
    // With no down payment left there is nothing for a movement to record, so the save deletes it
    // and clears the contract's key to it.
    k.Pesmiktar = 0;
    s.SozlesmeKaydet(k);
    EXPECT_EQ(k.Kasahar, 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);
    SozlesmeKaydi okunan;
    ormo::db::Query q(db());
    SozlesmeOku(k.Sirano, q, okunan);
    EXPECT_EQ(okunan.Durum, 1);
    // Reading a contract also keeps its stored total in EskiTutar, next to the editable Tutar.
    EXPECT_EQ(okunan.EskiTutar, 1200);
    EXPECT_EQ(okunan.Kasahar, 0);
    // Durum tells found (1) from not found (-1). A caller must check it, because after a miss the
    // record still shows the contract read before.
    SozlesmeOku(k.Sirano + 1, q, okunan);
    EXPECT_EQ(okunan.Durum, -1);
    EXPECT_EQ(okunan.Tutar, 1200) << "the record stays as it was";
}

TEST_P(InstalmentService, LinesAndInstalmentsAreNumberedByTheEngineAndRewrittenByKey) {
    ormo::db::Query ekle(db(), SozsatirEkleSql());
    ormo::db::Query duzelt(db(), SozsatirDuzeltSql());
    SozsatirKaydi a, b;
    for (SozsatirKaydi* r : {&a, &b}) {
        SozsatirTemizle(*r);
        r->Sozno = 7;
        // The text is longer than the column takes. The save cuts it to 40 characters, counted as
        // characters and not as bytes, which a two-byte letter such as ş brings out.
        r->Satacik = QString(50, u'ş');
        r->Miktar = 2;
        r->Durum = 1;
        SozsatirKaydet(ekle, *r);
    }
    EXPECT_GT(a.Sirano, 0);
    // Each insert puts the key the engine gave into the record. The later update and delete find
    // their row by that key.
    EXPECT_GT(b.Sirano, a.Sirano);
    b.Miktar = 5;
    b.Durum = 2;
    SozsatirKaydet(duzelt, b);
    // 2 for the first line and 5 for the second. An update that ignored the key would have set
    // both and given 10.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Miktar) FROM Sozsatir")), 7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Satacik FROM Sozsatir WHERE Sirano = :S"),
                     {{QStringLiteral("S"), a.Sirano}})
                  .toString(),
              QString(40, u'ş'));
    ormo::db::Query q(db());
    SozsatirSil(a.Sirano, q);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sozsatir")), 1);

    satis(TaksitliSatis, 300, 0, 1);
    ormo::db::Query oku(db(), QStringLiteral("SELECT * FROM Taksits"));
    oku.open();
    TaksitKaydi t;
    TaksitOku(oku, t);
    // The values are already copied into t, so the reading query can be closed before the same
    // table is written.
    oku.close();
    t.Tahmik = 300;
    t.Mod = 2;
    ormo::db::Query takduzelt(db(), TaksitDuzeltSql());
    TaksitKaydet(takduzelt, t);
    // EskiTahmik still holds the collected amount as it was read, 0, although the row now stores
    // 300.
    EXPECT_EQ(t.EskiTahmik, 0);
    EXPECT_EQ(taksitler().front().Tahmik, 300);
    EXPECT_EQ(taksitler().size(), 1u);
}

TEST_P(InstalmentService, TheOverdueTotalCountsOpenInstalmentsLessOverpayments) {
    satis(TaksitliSatis, 1500, 0, 3, QDate(2026, 1, 10));
    const auto t = taksitler();
    // The first instalment of 500 is marked as collected with 600, an overpayment of 100 to be set
    // against what is overdue.
    db().exec(QStringLiteral("UPDATE Taksits SET Tahmik = 600 WHERE Sirano = :S"),
              {{QStringLiteral("S"), t[0].Sirano}});
    // An instalment due on the given day already counts: the second one's 500 is in, less the 100
    // overpaid.
    EXPECT_EQ(GecikenTaksitToplami(db(), musteri_, QDate(2026, 2, 10)), 500 - 100);
    // Without a date both open instalments count, 1000 less 100.
    EXPECT_EQ(GecikenTaksitToplami(db(), musteri_, {}), 1000 - 100);
    // The day before the first due date gives 0 and not -100, so an overpayment counts only once
    // its own instalment falls within the date.
    EXPECT_EQ(GecikenTaksitToplami(db(), musteri_, QDate(2026, 1, 9)), 0);
}

// A customer's balance and overdue total are summed from an index of each table alone: the
// status windows sum a customer of thousands of contracts and instalments as they open, without
// reading a row of them.
TEST_P(InstalmentService, ACustomersTotalsAreSummedFromIndexesAlone) {
    {
        // One transaction takes all the inserts, and it is committed and closed before the
        // statistics are gathered and the totals read.
        ormo::db::Transaction t(db());
        // Four customers, the first holding a quarter: contracts of 100 each with a down
        // payment of 10, instalments of 50 due day by day, every third collected (60).
        for (int s = 1; s <= 200; ++s)
            db().exec(QStringLiteral("INSERT INTO Sozlesme (Sirano, Musteri, Tarih, Tur, Tutar, "
                                     "Pesmiktar) VALUES (:S, :M, :T, 2, 100, 10)"),
                      {{QStringLiteral("S"), 1000 + s},
                       {QStringLiteral("M"), 1 + s % 4},
                       {QStringLiteral("T"), QDate(2026, 1, 1)}});
        for (int s = 1; s <= 600; ++s)
            db().exec(QStringLiteral("INSERT INTO Taksits (Sirano, Musteri, Sozlesme, Vade, "
                                     "Miktar, Tahmik) VALUES (:S, :M, 1, :V, 50, :H)"),
                      {{QStringLiteral("S"), 1000 + s},
                       {QStringLiteral("M"), 1 + s % 4},
                       {QStringLiteral("V"), QDate(2026, 1, 1).addDays(s)},
                       {QStringLiteral("H"), s % 3 == 0 ? 60 : 0}});
        t.commit();
    }
    // MariaDB picks its plan from table statistics. Refreshing them after the bulk insert makes
    // the plans checked below reflect the filled tables.
    if (db().backend() == ormo::db::Backend::MariaDb)
        for (const char* tablo : {"Sozlesme", "Taksits"})
            db().exec(QStringLiteral("ANALYZE TABLE ") + QLatin1String(tablo));
    // 600 divides by 4, so this is customer 1, who owns the rows whose s is a multiple of 4.
    const int m = 1 + 600 % 4; // the customer of the last instalment, due on day 600
    std::vector<std::pair<QString, QVariantMap>> okunan;
    // Collects each SELECT with its bound values while the two totals are computed, so the plans
    // are checked for the statements really sent and not for copies of them.
    db().setStatementWatch([&](const QString& sql, const QVariantMap& v) {
        if (sql.trimmed().startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive))
            okunan.emplace_back(sql, v);
    });
    const MusteriBakiyesi b = MusteriBakiyeHesapla(db(), m);
    const double geciken = GecikenTaksitToplami(db(), m, QDate(2026, 1, 1).addDays(300));
    // The watch is taken off before the plans are asked for. Otherwise statements sent while
    // explaining could be added to the list that the loop below is walking.
    db().setStatementWatch({});
    // 50 contracts; 150 instalments, 50 of them collected; 75 due by day 300, 25 collected.
    EXPECT_EQ(b.Borc, 50 * 100);
    // Credit is the down payments, 50 times 10, plus the collected amounts, 50 times 60, which
    // makes 3500.
    EXPECT_EQ(b.Alacak, 50 * 10 + 50 * 60);
    // Up to day 300 the customer has 75 instalments, and the 25 with s divisible by 12 are
    // collected. The 50 open ones give 2500, and each collected one takes off its 10 of
    // overpayment, leaving 2250.
    EXPECT_EQ(geciken, 50 * 50 - 25 * 10);
    ASSERT_EQ(okunan.size(), 4u);
    for (const auto& [sql, degerler] : okunan)
        for (const char* ad : {"Sozlesme", "Taksits"}) {
            const QString tablo = QString::fromLatin1(ad);
            if (!sql.contains(QStringLiteral("FROM ") + tablo))
                continue;
            const QStringList adimlar = tableSteps(db(), sql, degerler, tablo);
            // An empty list of steps would let the loop below pass without checking anything.
            ASSERT_FALSE(adimlar.isEmpty()) << sql.toStdString();
            for (const QString& adim : adimlar)
                EXPECT_TRUE(readsIndexAlone(adim, tablo + u'_')) << sql.toStdString() << "\n"
                                                                 << adim.toStdString();
        }
}

TEST_P(InstalmentService, AmountChangesMoveOverTheOpenInstalmentsByKey) {
    satis(TaksitliSatis, 900, 0, 3);
    auto t = taksitler();
    // The arguments are the new total and then the old one: 1000 against 900 adds 100.
    kuralda([&](ormo::db::Query& q) { TaksitleriTutaraUydur(q, musteri_, 1000, 900); });
    EXPECT_EQ(miktarlar(), (std::vector<double>{400, 300, 300})) << "onto the first open one";
    // 450 has to come off: the last instalment's 300 goes and its row is deleted, then 150 comes
    // off the one before.
    kuralda([&](ormo::db::Query& q) { TaksitleriTutaraUydur(q, musteri_, 550, 1000); });
    EXPECT_EQ(miktarlar(), (std::vector<double>{400, 150})) << "off the last ones";
    // More than is open: it stops when nothing is left.
    kuralda([&](ormo::db::Query& q) { TaksitleriTutaraUydur(q, musteri_, 0, 2000); });
    EXPECT_TRUE(miktarlar().empty());

    // One instalment edited: the difference moves onto the latest due of the others.
    satis(TaksitliSatis, 900, 0, 3, QDate(2026, 1, 15));
    // Read again, since the instalments listed earlier were all deleted.
    t = taksitler();
    kuralda([&](ormo::db::Query& q) {
        TaksitTutariDegistir(q, t[0].Sirano, musteri_, 300, 200, t[0].Vade, QStringLiteral("Not"));
    });
    EXPECT_EQ(miktarlar(), (std::vector<double>{200, 300, 400}));
    // Raising 200 to 700 needs 500 from the others. The latest due gives its 400 and disappears,
    // and the next gives 100, so the sum stays 900.
    kuralda([&](ormo::db::Query& q) {
        TaksitTutariDegistir(q, t[0].Sirano, musteri_, 200, 700, t[0].Vade, {});
    });
    EXPECT_EQ(miktarlar(), (std::vector<double>{700, 200}));
}

TEST_P(InstalmentService, DeletingAnOpenInstalmentAddsItToTheLastOpenOne) {
    satis(TaksitliSatis, 900, 0, 3);
    auto t = taksitler();
    tahsilEt(t[2].Sirano);
    SozlesmeServisi s(db());
    // A refusal comes back as the message to show, and an empty string means the change was saved.
    EXPECT_EQ(s.TaksitSil(t[2].Sirano), TahsilEdilmisTaksitSilinmezMesaji());
    EXPECT_EQ(s.TaksitSil(t[0].Sirano), QString());
    // The collected row with the highest key keeps its amount.
    EXPECT_EQ(miktarlar(), (std::vector<double>{600, 300}));
    // One open instalment is left, the 600. It cannot be deleted because no other open one could
    // take over its amount.
    t = taksitler();
    EXPECT_EQ(s.TaksitSil(t[0].Sirano), TekAcikTaksitMesaji());
    EXPECT_EQ(miktarlar(), (std::vector<double>{600, 300}));
}

TEST_P(InstalmentService, ARespreadReplacesTheOpenInstalmentsOfEveryContract) {
    satis(TaksitliSatis, 600, 0, 2);
    const SozlesmeKaydi ikinci = satis(TaksitliSatis, 400, 0, 2);
    auto t = taksitler();
    // The collected 300 drops out, leaving 300 + 200 + 200 = 700 open over two contracts, which is
    // the total the re-spread must be given.
    tahsilEt(t[0].Sirano);
    ormo::db::Query q(db());
    EXPECT_EQ(SonAcikTaksitSozlesmesi(q, musteri_), ikinci.Sirano);
    EXPECT_EQ(SozlesmeServisi(db()).TaksitleriYenidenDagit(
                  musteri_, 700, YenidenDagitimPlani(700, 3, QDate(2026, 5, 15))),
              QString());
    t = taksitler();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].Tahmik, 300) << "the collected one stays";
    for (int i = 1; i < 4; ++i) {
        // The new rows all hang on the contract of the last open instalment, even though part of
        // their amount came from the first sale.
        EXPECT_EQ(t[i].Sozlesme, ikinci.Sirano);
        EXPECT_EQ(t[i].Takno, 1);
    }
    // The collected 300 comes first, followed by 700 in three whole shares, with the odd 1 on the
    // last.
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 233, 233, 234}));
    EXPECT_EQ(t[3].Vade, QDate(2026, 7, 15));
}

TEST_P(InstalmentService, AnInstalmentEditAndARespreadCheckWhatIsOpenInsideTheirSave) {
    satis(TaksitliSatis, 900, 0, 3, QDate(2026, 1, 15));
    auto t = taksitler();
    SozlesmeServisi s(db());
    // Another user collected the latest one after the dialog showed: 300 is all that is left.
    tahsilEt(t[2].Sirano);
    // Going from 300 to 700 needs 400, but the other open instalment holds 300. The limit is
    // worked out from the rows as they are at the save, not from what the caller saw earlier.
    EXPECT_EQ(s.TaksitDuzelt(t[0].Sirano, 700, t[0].Vade, {}), ArtisSiniriMesaji(300));
    // The message's lines are parted by a carriage return. The part after the first one holds the
    // limit, written with a point for thousands and a comma for decimals.
    EXPECT_EQ(ArtisSiniriMesaji(1234.5).section(u'\r', 1),
              QStringLiteral("Artırabileceğiniz en büyük miktar : 1.234,50"));
    EXPECT_EQ(s.TaksitDuzelt(t[2].Sirano, 100, t[2].Vade, {}),
              TahsilEdilmisTaksitDuzeltilemezMesaji());
    EXPECT_EQ(s.TaksitDuzelt(t[0].Sirano, 600, t[0].Vade, {}), QString());
    EXPECT_EQ(miktarlar(), (std::vector<double>{600, 300})) << "the one it emptied is gone";
    // The re-spread: its plan and the owed total read inside must both be the target.
    const auto once = durum();
    const auto plan = YenidenDagitimPlani(600, 2, QDate(2026, 5, 15));
    // The plan adds up to 600 while the target says 900.
    EXPECT_EQ(s.TaksitleriYenidenDagit(musteri_, 900, plan), YenidenDagitimToplamiMesaji());
    // Here plan and target agree on 500, but the customer owes 600, so the check against the
    // stored total refuses it.
    EXPECT_EQ(s.TaksitleriYenidenDagit(musteri_, 500, YenidenDagitimPlani(500, 2, QDate())),
              YenidenDagitimToplamiMesaji())
        << "owing 600";
    EXPECT_EQ(durum(), once);
    EXPECT_EQ(s.TaksitleriYenidenDagit(musteri_, 600, plan), QString());
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300, 300}));
}

// Another user sells to the customer while a re-spread is being saved: the sale is not locked
// out by the re-spread's reads, so the re-spread must not take the new sale's instalments with
// the ones it replaces.
TEST_P(InstalmentService, ARespreadGivesWayToASaleSavedMeanwhile) {
    // A file company takes one writer at a time: the second save would wait for the first.
    if (GetParam() != TestBackend::MariaDb)
        GTEST_SKIP() << "one writer at a time in a file company";
    satis(TaksitliSatis, 900, 0, 3, QDate(2026, 1, 15));
    // A second connection to the same company, under its own name, plays the other user. It has
    // its own transactions, so its sale can commit while the re-spread is still open.
    ormo::db::Connection diger(QStringLiteral("diger-kullanici"));
    diger.setTarget(company_->target());
    diger.setSession(db().session());
    ASSERT_TRUE(diger.connect());
    SozlesmeServisi s(db());
    bool satildi = false;
    // The service calls ArayaGir with a step number in the middle of its save, which lets the sale
    // land at a fixed point and not by chance of timing.
    s.ArayaGir = [&](int n) {
        if (n != 1 || satildi)
            return;
        // Set before the sale is saved, so that reaching step 1 again would not sell a second
        // time.
        satildi = true;
        SozlesmeKaydi k = satisKaydi(TaksitliSatis, 400, 0, 2);
        SozlesmeServisi(diger).SozlesmeKaydet(k);
    };
    EXPECT_THROW(
        s.TaksitleriYenidenDagit(musteri_, 900, YenidenDagitimPlani(900, 2, QDate(2026, 5, 15))),
        ormo::db::DbError);
    EXPECT_TRUE(satildi);
    // The re-spread is given up as a whole: the three old instalments are still there next to the
    // two of the new sale.
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300, 300, 200, 200}));
    // The rule behind the test: with nothing collected, the instalments add up to the contracts'
    // totals less their down payments, here 1300.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Miktar) FROM Taksits")),
              sayi(QStringLiteral("SELECT SUM(Tutar - Pesmiktar) FROM Sozlesme")));
}

TEST_P(InstalmentService, ADeletedSaleTakesItsRestOffTheOpenInstalmentsAndReversesItsDownPayment) {
    const SozlesmeKaydi eski = satis(TaksitliSatis, 600, 0, 2);
    const SozlesmeKaydi k = satis(TaksitliSatis, 1000, 100, 3);
    auto t = taksitler();
    tahsilEt(t[0].Sirano);
    SozlesmeServisi s(db());
    // Open: 300 of the first sale and 900 of the second; the second's 900 comes off the latest.
    EXPECT_EQ(s.SatisSil(k.Sirano), QString());
    // What remains belongs to the first sale: its collected 300 and its open 300.
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sozlesme")), 1);
    // The down payment's movement is not deleted. A counter movement with the same amount in Cikan
    // brings the cash desk back to zero, and its text names the movement it reverses.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Giren - Cikan) FROM Kasahar WHERE Kasasira = 1")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Kasahar WHERE Cikan > 0")).toString(),
              QStringLiteral("Söz.Peşinat İptali,Ayşe Kaya,%1 Karşı Hareketi").arg(k.Kasahar));
    // More was collected of the first sale than is open: refused, nothing changes.
    tahsilEt(taksitler()[1].Sirano);
    const auto once = durum();
    EXPECT_EQ(s.SatisSil(eski.Sirano), SatisSilinemezMesaji());
    EXPECT_EQ(durum(), once);
}

TEST_P(InstalmentService, ACancelledDownPaymentBecomesAnInstalmentDueToday) {
    const SozlesmeKaydi k = satis(TaksitliSatis, 1000, 250, 3);
    SozlesmeServisi s(db());
    EXPECT_EQ(s.PesinatIptal(k.Sirano), QString());
    EXPECT_EQ(sayi(QStringLiteral("SELECT Cikan FROM Kasahar WHERE Cikan > 0")), 250);
    // Both are cleared on the contract: the amount and the key to the movement. That is how a
    // second cancel, and the later delete, know there is no down payment left to reverse.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Pesmiktar + Kasahar FROM Sozlesme")), 0);
    const auto t = taksitler();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[3].Miktar, 250);
    EXPECT_EQ(t[3].Vade, QDate::currentDate());
    // The new instalment takes the number after the contract's three existing ones.
    EXPECT_EQ(t[3].Takno, 4);
    EXPECT_EQ(t[3].Aciklama, QStringLiteral("Peşinat İptalinden Oluşan Otomatik Taksit"));
    EXPECT_EQ(s.PesinatIptal(k.Sirano), PesinatYokMesaji());
    // The delete reverses nothing again: the whole 1,000 is now in instalments.
    EXPECT_EQ(s.SatisSil(k.Sirano), QString());
    // The two movements are the down payment and its cancel.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 2);
    EXPECT_TRUE(taksitler().empty());
}

TEST_P(InstalmentService, AFailureAtAnyStepLeavesNothing) {
    satis(TaksitliSatis, 600, 60, 2);
    const SozlesmeKaydi k = satis(TaksitliSatis, 1000, 100, 3);
    const struct {
        const char* ad;
        // The number of points at which the operation calls ArayaGir. A new step in the service
        // needs a higher count here, or a failure at that step goes untested.
        int adimlar;
        std::function<void(SozlesmeServisi&)> is;
    } isler[] = {
        {"save", 4,
         [&](SozlesmeServisi& s) {
             // Built anew on each run, so a number or key written by a failed attempt is not
             // carried into the next.
             SozlesmeKaydi y;
             SozlesmeTemizle(y);
             y.Musteri = musteri_;
             y.Tur = TaksitliSatis;
             y.Mod = 1;
             y.Toplam = y.Tutar = 500;
             y.Pesmiktar = 50;
             y.Taksitsay = 2;
             y.Kasasira = 1;
             s.SozlesmeKaydet(y);
         }},
        {"delete", 3, [&](SozlesmeServisi& s) { s.SatisSil(k.Sirano); }},
        {"cancel", 3, [&](SozlesmeServisi& s) { s.PesinatIptal(k.Sirano); }},
        {"edit", 1,
         [&](SozlesmeServisi& s) {
             const auto t = taksitler();
             // 270 is raised to 900. The other open instalments hold 1170, enough for the 630, so
             // the edit passes its checks and reaches the step that fails.
             s.TaksitDuzelt(t[0].Sirano, 900, t[0].Vade, {});
         }},
        {"respread", 2,
         [&](SozlesmeServisi& s) {
             // 1440 is all that is open, 540 of the first sale and 900 of the second. Another
             // total would be refused with a message before any step was reached.
             s.TaksitleriYenidenDagit(musteri_, 1440,
                                      YenidenDagitimPlani(1440, 2, QDate(2026, 5, 15)));
         }},
    };
    const auto once = durum();
    for (const auto& is : isler)
        for (int adim = 1; adim <= is.adimlar; ++adim) {
            SCOPED_TRACE(std::string(is.ad) + " step " + std::to_string(adim));
            SozlesmeServisi s(db());
            // Throws at the chosen step and lets the earlier ones pass, so their writes are
            // already made when the failure comes and must be rolled back.
            s.ArayaGir = [adim](int n) {
                if (n == adim)
                    throw ormo::db::DbError(QStringLiteral("injected"));
            };
            // This also proves that the step exists: if the operation ended before reaching it,
            // nothing would be thrown and the test would fail.
            EXPECT_THROW(is.is(s), ormo::db::DbError);
            EXPECT_EQ(durum(), once);
        }
    // No failed save left a contract behind with a number above the last real one.
    EXPECT_EQ(sayi(QStringLiteral("SELECT MAX(Sirano) FROM Sozlesme")), k.Sirano);
}

} // namespace
