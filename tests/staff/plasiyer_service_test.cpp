// The van's services on both engines: the stock table filled in one statement, the loading as
// a warehouse transfer, the sale and return invoices through the invoice writer, the numbers
// taken inside the saves, the daily settlement with its postings, a failure at any step
// leaving nothing, and the sales report's rows.

#include "plasiyer_fixture.h"
#include "platform/db/db_error.h"
#include "staff/plasiyer/plasiyer_raporu.h"
#include "staff/plasiyer/plasiyer_servisi.h"
#include "support/db/failing_write.h"
#include "support/db/query_plan.h"

#include <functional>

using ormo::db::DbError;

namespace {

// The helpers run against the data seeded by SetUp; sat and the checks built on it assume accounts
// 1 and 2 and the day Gun.
class PlasiyerServisleri : public PlasiyerTest {
protected:
    // An operation that goes through gives an empty text, so comparing the result with a refusal
    // message also fails when nothing was refused. Exceptions other than DbError pass on to the
    // test framework.
    QString reddi(const std::function<void()>& islem) {
        try {
            islem();
        } catch (const DbError& e) {
            return e.headline();
        }
        return {};
    }
    // The warehouse number is part of the column name and so goes into the SQL text: depo(3, 2)
    // reads Depo2 of card 3.
    double depo(int Stsirano, int Depono) {
        return sayi(QStringLiteral("SELECT Depo%1 FROM Stokkart WHERE Stsirano = %2")
                        .arg(Depono)
                        .arg(Stsirano));
    }
    // Refills the work table before saving, so quantities left from an earlier call cannot enter
    // the invoices. Iskonto is an amount, not a rate: 100 on a subtotal of 1000 is 10 percent.
    PlasiyerFaturalari sat(std::initializer_list<std::tuple<int, double, double>> Satirlar,
                           double Iskonto = 0) {
        doldur(Plasiyer, Satirlar);
        return PlasiyerSatisKaydet(db(), {Plasiyer, Gun, 1, 2, Iskonto});
    }
    // The columns of the first row of the select, joined by "/".
    QString alanlar(const QString& sql, const QStringList& Alanlar) {
        // An empty result still gives one empty part per column, so a missing row shows up as a
        // mismatch instead of an error.
        ormo::db::Query q(db(), sql);
        q.open();
        QStringList s;
        for (const QString& a : Alanlar)
            s << (q.eof() ? QString() : q.value(a).toString());
        return s.join(u'/');
    }
    // The default condition is true for each row, which keeps the WHERE clause valid when the
    // caller wants the plain count.
    int cariHareketleri(const QString& kosul = QStringLiteral("1 = 1")) {
        return static_cast<int>(
            sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE ") + kosul));
    }
};
ORMO_COMPANY_BACKENDS(PlasiyerServisleri);

TEST_P(PlasiyerServisleri, TheStockTableHoldsEveryCardWithTheVansQuantity) {
    doldur(Plasiyer, {});
    // Cards the van does not carry are included: S1 and S2 have nothing in warehouse 2 and still
    // get a row.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM ") + PlasiyerTablosu(db())), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Mevcut FROM ") + PlasiyerTablosu(db()) +
                   QStringLiteral(" WHERE Stsirano = 3")),
              4);
    // The prices give 10 + 20 + 5 = 35, so the sum holds only if the fresh rows start with no
    // quantity and no amount.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Fiyat) + SUM(Miktar) + SUM(Tutar) FROM ") +
                   PlasiyerTablosu(db())),
              35);
    // S2 costs 20: 3 sold make 60 and 1 returned makes 20. The two are totalled apart, the return
    // is not taken off the sold quantity.
    PlasiyerSatirYaz(db(), 2, 3, 1);
    const PlasiyerToplami t = PlasiyerToplamlari(db(), 0);
    EXPECT_EQ(t.Miktar, 3);
    EXPECT_EQ(t.Aratoplam, 60);
    EXPECT_EQ(t.Iadetutar, 20);
    // Only a warehouse the card has a column of names one.
    for (int depo : {0, -1, 16})
        EXPECT_EQ(reddi([&] { PlasiyerStokDoldur(db(), depo); }), PlasiyerDepoMesaji()) << depo;
}

TEST_P(PlasiyerServisleri, ALoadingMovesTheTypedQuantitiesIntoTheVanUnderTheNextNumber) {
    // A card without a van warehouse has nowhere to load to; it is refused although the work table
    // has not been filled yet.
    const int depesiz = plasiyer(QStringLiteral("Depesiz"), 0);
    EXPECT_EQ(reddi([&] { PlasiyerYuklemeKaydet(db(), depesiz, Gun); }), PlasiyerDepoMesaji());
    EXPECT_EQ(reddi([&] { PlasiyerYuklemeKaydet(db(), 0, Gun); }), PlasiyerSecinizMesaji());
    doldur(Plasiyer, {});
    // The table has its three rows here, but with quantity 0, so the refusal depends on the
    // quantities and not on the row count.
    EXPECT_EQ(reddi([&] { PlasiyerYuklemeKaydet(db(), Plasiyer, Gun); }), PlasiyerMiktarMesaji())
        << "a loading of nothing";
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Depofis")), 0);

    for (const char* no : {"PLS-1", "PLS-3", "PLS-X9", "XPLS-7"})
        db().exec(QStringLiteral("INSERT INTO Depofis (Sirano, Fisno, Depo1, Depo2) VALUES "
                                 "(:S, :F, 1, 2)"),
                  {{QStringLiteral("S"),
                    static_cast<int>(sayi(QStringLiteral("SELECT COUNT(*) FROM Depofis"))) + 100},
                   {QStringLiteral("F"), QString::fromLatin1(no)}});
    // Of the numbers inserted above only PLS-1 and PLS-3 count; PLS-X9 has no plain number after
    // the prefix and XPLS-7 has another prefix. The next is therefore 4: the highest plus one,
    // with the gap at 2 left open.
    doldur(Plasiyer, {{1, 7, 0}, {2, 0, 0}, {3, 2, 0}});
    const PlasiyerYuklemesi y = PlasiyerYuklemeKaydet(db(), Plasiyer, Gun);
    EXPECT_EQ(y.Fisno, QStringLiteral("PLS-4"));
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM Depohar WHERE Dfsirano = %1").arg(y.Sirano)), 2)
        << "a row left at 0 is no line";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Depofis WHERE Sirano = %1").arg(y.Sirano))
                  .toString(),
              QStringLiteral("Plasiyer Yüklemesi, Ahmet"));
    // 7 pieces at 10 and 2 at 5 make 80.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tutar FROM Depofis WHERE Sirano = %1").arg(y.Sirano)),
              80);
    // The transfer takes from warehouse 1 and adds to warehouse 2: S1 goes from 100 to 93 and from
    // 0 to 7, S3 in the van from 4 to 6. S2 was left at 0 and keeps its 50.
    EXPECT_EQ(depo(1, 1), 93);
    EXPECT_EQ(depo(1, 2), 7);
    EXPECT_EQ(depo(3, 2), 6);
    EXPECT_EQ(depo(2, 1), 50);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM ") + PlasiyerTablosu(db())), 0)
        << "the table is emptied after the save";
    // The number just saved counts for the next one, so the series goes on from PLS-4 to PLS-5.
    doldur(Plasiyer, {{2, 1, 0}});
    EXPECT_EQ(PlasiyerYuklemeKaydet(db(), Plasiyer, Gun).Fisno, QStringLiteral("PLS-5"));
}

TEST_P(PlasiyerServisleri, VanSaleTotalsAndTheInvoicesTheyWrite) {
    // The discount comes off before the 18 percent tax: 1000 - 100 = 900, tax 162, total 1062.
    // With a subtotal of 0 the rate is given as 0, since it cannot be divided out, while the
    // amounts go negative: -50, tax -9, total -59.
    const struct {
        double Aratoplam, Iskonto, Oran, Kdv, Tutar;
    } durumlar[] = {{1000, 100, 10, 162, 1062}, {0, 50, 0, -9, -59}, {500, 0, 0, 90, 590}};
    for (const auto& d : durumlar) {
        const PlasiyerToplami t = PlasiyerToplamHesapla(0, d.Aratoplam, 0, d.Iskonto);
        EXPECT_DOUBLE_EQ(t.Iskontoorani, d.Oran) << d.Aratoplam;
        EXPECT_DOUBLE_EQ(t.Kdv, d.Kdv) << d.Aratoplam;
        EXPECT_DOUBLE_EQ(t.Tutar, d.Tutar) << d.Aratoplam;
    }

    // Without returns only the sales invoice, out of the van.
    const PlasiyerFaturalari ilk = sat({{1, 50, 0}, {2, 25, 0}}, 100);
    // 50 * 10 + 25 * 20 = 1000 less the discount of 100, the first case of the table above, now
    // read back from the stored invoice.
    EXPECT_EQ(ilk.SatisNo, QStringLiteral("SAT1"));
    EXPECT_EQ(ilk.Iade, 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), 1);
    EXPECT_EQ(
        alanlar(QStringLiteral("SELECT * FROM Fatura"),
                {QStringLiteral("Ftur"), QStringLiteral("Fcalistipi"), QStringLiteral("Fdepo"),
                 QStringLiteral("Fsatan"), QStringLiteral("Crsirano"), QStringLiteral("Fozelkod")}),
        QStringLiteral("2/2/2/%1/1/PLS").arg(Plasiyer));
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Fsatiskor FROM Fatura")), 10);
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Fkdvtop FROM Fatura")), 162);
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Ftutar FROM Fatura")), 1062);
    // The van held no S1, and the sale still went through: stock may fall below zero, here from 0
    // to -50.
    EXPECT_EQ(depo(1, 2), -50);
    // The account is debited with the total including tax.
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 1")), 1062);

    // A number typed elsewhere counts; a row only taken back is only on the return.
    db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Fbelgeno, Ftur) VALUES (900, 'SAT7', "
                             "1), (901, 'SATIS12', 1)"));
    // SAT7 moves the series on to SAT8; SATIS12 begins with the same letters but has no number
    // right after them and is passed over. Returns are numbered in a series of their own, starting
    // at 1.
    const PlasiyerFaturalari ikinci = sat({{1, 1, 0}, {3, 0, 2}});
    EXPECT_EQ(ikinci.SatisNo, QStringLiteral("SAT8"));
    EXPECT_EQ(ikinci.IadeNo, QStringLiteral("İADE1"));
    // S3 was only returned, so the sales invoice has the single line of S1.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatsatir WHERE Ffatsirano = %1")
                       .arg(ikinci.Satis)),
              1);
    EXPECT_EQ(
        alanlar(QStringLiteral("SELECT * FROM Fatura WHERE Sirano = %1").arg(ikinci.Iade),
                {QStringLiteral("Ftur"), QStringLiteral("Fcalistipi"), QStringLiteral("Fdepo")}),
        QStringLiteral("4/1/3"));
    // 2 returned at 5 make 10, and 18 percent tax brings them to 11.8.
    EXPECT_DOUBLE_EQ(
        sayi(QStringLiteral("SELECT Ftutar FROM Fatura WHERE Sirano = %1").arg(ikinci.Iade)), 11.8);
    EXPECT_EQ(depo(3, 3), 2);
    EXPECT_EQ(depo(3, 2), 4) << "the return goes into the return warehouse";
}

TEST_P(PlasiyerServisleri, AVanSaleIsRefusedBeforeAnythingIsWritten) {
    // Shares van warehouse 2 with the main representative but has no return warehouse, which
    // matters only once something is returned.
    const int iadesiz = plasiyer(QStringLiteral("İadesiz"), 2, 0);
    const QString once = durum();
    // Each case breaks one condition. The last two return nothing, so the return checks cannot
    // answer in place of the message expected.
    const struct {
        int Persirano, Satiscari, Iadecari;
        double Iade;
        QString Mesaj;
    } durumlar[] = {
        {iadesiz, 1, 2, 1, PlasiyerIadeDepoMesaji()},
        {Plasiyer, 1, 0, 1, PlasiyerIadeCariMesaji()},
        {Plasiyer, 0, 2, 0, PlasiyerCariMesaji()},
        {0, 1, 2, 0, PlasiyerSecinizMesaji()},
    };
    for (const auto& d : durumlar) {
        doldur(Plasiyer, {{1, 2, d.Iade}});
        EXPECT_EQ(reddi([&] {
                      PlasiyerSatisKaydet(db(), {d.Persirano, Gun, d.Satiscari, d.Iadecari, 0});
                  }),
                  d.Mesaj);
        // The snapshot does not cover the work table, which is refilled in each round; it shows
        // that no invoice, movement, stock or balance has changed.
        EXPECT_EQ(durum(), once) << d.Mesaj.toStdString();
    }
    doldur(Plasiyer, {});
    EXPECT_EQ(reddi([&] {
                  PlasiyerSatisKaydet(db(), {Plasiyer, Gun, 1, 2, 0});
              }),
              PlasiyerMiktarMesaji());
}

TEST_P(PlasiyerServisleri, TheSettlementsAmountsAndPostings) {
    // Cash is the sales less cards, cheques, open sales and returns: 1000 - 200 - 100 - 300 - 50 =
    // 350. The earlier 120 is added only to the money brought in, giving 470; cards and cheques
    // together are the securities, 300.
    const struct {
        double Satis, Kkart, Cek, Acik, Iade, Onceki, Nakit, Getirilen, Degerli;
    } durumlar[] = {{1000, 200, 100, 300, 50, 0, 350, 350, 300},
                    {1000, 200, 100, 300, 50, 120, 350, 470, 300},
                    {100, 0, 0, 0, 0, 0, 100, 100, 0}};
    for (const auto& d : durumlar) {
        PlasiyerHesap h;
        h.Satistop = d.Satis;
        h.Kkarttop = d.Kkart;
        h.Cektop = d.Cek;
        h.Aciktop = d.Acik;
        h.Iadetoplam = d.Iade;
        h.Onceaciktah = d.Onceki;
        PlashesapHesapla(h);
        EXPECT_DOUBLE_EQ(h.Nakittop, d.Nakit);
        EXPECT_DOUBLE_EQ(h.Toplamnak, d.Getirilen);
        EXPECT_DOUBLE_EQ(h.Degkagtop, d.Degerli);
    }

    PlasiyerHesap h = hesap(1000, 200, 100, 300, 50, 120);
    // The cash, the securities and the two returns, with one cash row: the settlement's.
    EXPECT_EQ(cariHareketleri(), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 1);
    // The cash row takes the 470 brought in, not the 350 of the day, and points to its account
    // movement through Hareketno. The movements carry no link back, as the next check shows.
    EXPECT_EQ(alanlar(QStringLiteral("SELECT * FROM Kasahar"),
                      {QStringLiteral("Kasasira"), QStringLiteral("Kasakod"),
                       QStringLiteral("Giren"), QStringLiteral("Hareketno")}),
              QStringLiteral("1/TL/470/%1").arg(h.Crharno));
    EXPECT_EQ(cariHareketleri(QStringLiteral("Kasaharno <> 0")), 0);
    // The 470 in cash and the 50 of returns are both credited to the sales account, making 520.
    // The returns are debited to account 2, hence two movements for one amount.
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")), 520);
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 3")), 300);
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 2")), 50);

    // One settlement a day, on an edit too.
    EXPECT_EQ(reddi([&] { hesap(10, 0, 0, 0, 0); }), PlashesapGunuVarMesaji());
    // The next day is free, so this save succeeds and provides the settlement that is then moved
    // onto the taken day. The second argument of PlashesapYaz is 1 for a new settlement and 2 for
    // an edit.
    PlasiyerHesap ikinci = hesap(10, 0, 0, 0, 0, 0, Gun.addDays(1));
    PlashesapServisi s(db());
    ikinci.Tarih = Gun;
    EXPECT_EQ(reddi([&] { s.PlashesapYaz(ikinci, 2, QStringLiteral("Ahmet")); }),
              PlashesapGunuVarMesaji());

    // Returns 50 -> 0 drop both return movements; securities 0 -> 80 are written new.
    s.PlashesapGetir(h.Sirano, h);
    EXPECT_EQ(h.Kasasira, 1);
    h.Iadetoplam = 0;
    s.PlashesapYaz(h, 2, QStringLiteral("Ahmet"));
    EXPECT_EQ(h.Iadecrhar, 0);
    EXPECT_EQ(h.Iadecrhar2, 0);
    EXPECT_EQ(h.Iadecari, 0);
    // Cash and securities of the first settlement plus the cash of the second, which has neither
    // securities nor returns.
    EXPECT_EQ(cariHareketleri(), 2 + 1);
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 2")), 0);
    ikinci.Tarih = Gun.addDays(1);
    s.PlashesapGetir(ikinci.Sirano, ikinci);
    ASSERT_EQ(ikinci.Degkagcrhar, 0);
    // Sales rise together with the cheques: at 10 the cash would be 10 - 80 = -70 and the save
    // would be refused, at 100 it is 20.
    ikinci.Cektop = 80;
    ikinci.Satistop = 100;
    s.PlashesapYaz(ikinci, 2, QStringLiteral("Ahmet"));
    EXPECT_NE(ikinci.Degkagcrhar, 0);
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Miktar FROM Carihar WHERE Cariharkod = %1")
                              .arg(ikinci.Degkagcrhar)),
                     80);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 2) << "one cash row each";
    // An edit changes the existing cash row and adds no second one, so the cash desk must still
    // agree with what the settlements say was brought in.
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT SUM(Giren) FROM Kasahar WHERE Kasasira = 1")),
                     sayi(QStringLiteral("SELECT SUM(Toplamnak) FROM Plashesap")));

    // Negative cash sales and missing accounts are refused.
    PlasiyerHesap eksi;
    s.PlashesapGetir(ikinci.Sirano, eksi);
    // 100 - 500 - 80 = -480 in cash. The cards go back to 0 before the next attempt, so that only
    // the missing cash desk can cause its refusal.
    eksi.Kkarttop = 500;
    EXPECT_EQ(reddi([&] { s.PlashesapYaz(eksi, 2, {}); }), PlashesapNakitMesaji());
    eksi.Kkarttop = 0;
    eksi.Kasasira = 0;
    EXPECT_EQ(reddi([&] { s.PlashesapYaz(eksi, 2, {}); }), PlashesapKasaMesaji());

    // The delete takes every posting.
    EXPECT_TRUE(s.PlashesapHareketleriyleSil(h.Sirano));
    EXPECT_TRUE(s.PlashesapHareketleriyleSil(ikinci.Sirano));
    // A second delete of the same key finds nothing and reports false instead of throwing.
    EXPECT_FALSE(s.PlashesapHareketleriyleSil(ikinci.Sirano));
    EXPECT_EQ(cariHareketleri(), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);
    // Debit and credit are added, not subtracted, so equal postings left on both sides could not
    // cancel out.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Borc) + SUM(Alacak) FROM Carikart")), 0);
}

TEST_P(PlasiyerServisleri, AFailureAtAnyStepLeavesNothing) {
    // This settlement is the one that the edit and the delete below work on. It has securities and
    // returns, so both operations find movements to remove.
    PlasiyerHesap h = hesap(1000, 200, 100, 300, 50);
    doldur(Plasiyer, {});
    const QString once = durum();
    PlashesapServisi s(db());
    // Each operation fills the work table itself, because the loop empties it after each round.
    const std::function<void()> yukle = [&] {
        doldur(Plasiyer, {{1, 3, 0}, {2, 1, 0}});
        PlasiyerYuklemeKaydet(db(), Plasiyer, Gun);
    };
    // One row sold and one returned make the save write both invoices.
    const std::function<void()> satis = [&] {
        doldur(Plasiyer, {{1, 3, 0}, {2, 0, 1}});
        PlasiyerSatisKaydet(db(), {Plasiyer, Gun, 1, 2, 0});
    };
    // No settlement exists on this day, so the save gets past the check for one a day and reaches
    // its writes. A failed round must leave the day free for the next.
    const std::function<void()> yeniHesap = [&] { hesap(500, 0, 100, 0, 20, 0, Gun.addDays(2)); };
    // Dropping the returns forces deletes in Carihar, and the cash changes from 350 to 500, which
    // forces the update in Kasahar. The edit works on a copy, so h keeps its key for later rounds.
    const std::function<void()> duzelt = [&] {
        PlasiyerHesap d;
        s.PlashesapGetir(h.Sirano, d);
        d.Iadetoplam = 0;
        d.Cektop = 0;
        s.PlashesapYaz(d, 2, QStringLiteral("Ahmet"));
    };
    const std::function<void()> sil = [&] { s.PlashesapHareketleriyleSil(h.Sirano); };
    // Pairs an operation with one of its writes, named by table and event. Rows for the same
    // operation break it at different points, so what was written before the failure has to be
    // undone too.
    const struct {
        const char* tablo;
        const char* olay;
        const std::function<void()>& islem;
    } adimlar[] = {
        {"Depohar", "INSERT", yukle},     {"Stokkart", "UPDATE", yukle},
        {"Fatsatir", "INSERT", satis},    {"Fatura", "INSERT", satis},
        {"Carihar", "INSERT", satis},     {"Stokhar", "INSERT", satis},
        {"Kasahar", "INSERT", yeniHesap}, {"Plashesap", "INSERT", yeniHesap},
        {"Carihar", "INSERT", yeniHesap}, {"Carihar", "DELETE", duzelt},
        {"Kasahar", "UPDATE", duzelt},    {"Plashesap", "UPDATE", duzelt},
        {"Carihar", "DELETE", sil},       {"Kasahar", "DELETE", sil},
        {"Plashesap", "DELETE", sil},
    };
    // The inner block ends the forced failure before the cleanup and the snapshot run. As each
    // round must return to the same snapshot, the rounds do not depend on each other.
    for (const auto& a : adimlar) {
        {
            FailingWrite ariza(db(), QString::fromLatin1(a.tablo), QString::fromLatin1(a.olay));
            EXPECT_THROW(a.islem(), DbError) << a.tablo << " " << a.olay;
        }
        // The work table the windows filled stays as it was; the company's tables too.
        db().exec(QStringLiteral("DELETE FROM ") + PlasiyerTablosu(db()));
        EXPECT_EQ(durum(), once) << a.tablo << " " << a.olay;
    }
}

TEST_P(PlasiyerServisleri, TheReportPairsEachSettlementWithItsDaysInvoices) {
    // Writes two invoices for the day, a sale of 10 * 10 * 1.18 = 118 and a return of 5 * 1.18 =
    // 5.9; the settlement below uses the same amounts.
    sat({{1, 10, 0}, {3, 0, 1}});
    hesap(118, 0, 0, 0, 5.9);
    const int ikinci = plasiyer(QStringLiteral("Mehmet"), 4, 5);
    db().exec(QStringLiteral("UPDATE Personel SET Percalbol = 0 WHERE Persirano = %1").arg(ikinci));
    // One settlement with two invoices gives two rows. A representative of 0 does not restrict the
    // report, and an empty date leaves that end of the period open; a period starting a day later,
    // or a representative without settlements, gives none.
    const struct {
        int Persirano;
        QDate Bas, Bit;
        int Satir;
    } durumlar[] = {{0, {}, {}, 2},
                    {Plasiyer, Gun, Gun, 2},
                    {Plasiyer, Gun.addDays(1), {}, 0},
                    {ikinci, {}, {}, 0}};
    for (const auto& d : durumlar) {
        const PlasiyerRaporSorgusu q = PlasiyerRaporSorgusuKur({d.Persirano, d.Bas, d.Bit, 0});
        // The report's select is counted as a subquery with its own parameters, so the rows are
        // those the report itself would show.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM (") + PlasiyerRaporSql(q) +
                             QStringLiteral(") r"),
                         q.parameters)
                      .toInt(),
                  d.Satir);
    }
    // A staff member outside the report's offer is not listed even as a representative.
    ormo::db::Query q(db(), RaporPlasiyerSecimi());
    int listelenen = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (q.open(); !q.eof(); q.next())
        listelenen += q.asInt(QStringLiteral("Persirano")) == ikinci;
    EXPECT_EQ(listelenen, 0);
}

// The representatives each picker offers come in name order over the staff index of its mark,
// unsorted: among many cards none or a few are marked, and the name's index walked every card.
TEST_P(PlasiyerServisleri, ThePickersReadTheirRepresentativesOverTheirMarksIndex) {
    // Loses only the report's mark and so stays in the sales picker; the next card loses only the
    // other mark. Each picker must therefore leave out a different person.
    const int rapordaDegil = plasiyer(QStringLiteral("Ayşe"), 2);
    db().exec(
        QStringLiteral("UPDATE Personel SET Percalbol = 0 WHERE Persirano = %1").arg(rapordaDegil));
    const int satisYok = plasiyer(QStringLiteral("Cem"), 3);
    db().exec(
        QStringLiteral("UPDATE Personel SET Plasiyer = 0 WHERE Persirano = %1").arg(satisYok));
    // The copies carry neither mark, so they enlarge the table without changing the expected
    // lists. This insert doubles the rows and the loop doubles them six more times, 128 times the
    // start; its offsets double from 2000 to 64000 to keep the new keys clear of the existing
    // ones.
    db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy, Plasiyer, "
                             "Percalbol) SELECT Persirano + 1000, Perkod, Perissoy, 0, 0 FROM "
                             "Personel"));
    for (int i = 0; i < 6; ++i)
        db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy, Plasiyer, "
                                 "Percalbol) SELECT Persirano + :Fark, Perkod, Perissoy, 0, 0 FROM "
                                 "Personel"),
                  {{QStringLiteral("Fark"), 2000 << i}});
    // The expected keys stand in name order, Ahmet before Ayşe and Ahmet before Cem, and the list
    // comparison checks that order as well.
    const struct {
        QString sql;
        const char* dizin;
        QList<int> kisiler;
    } secimler[] = {{PlasiyerSecimi(), "Plasiyer", {Plasiyer, rapordaDegil}},
                    {RaporPlasiyerSecimi(), "Percalbol", {Plasiyer, satisYok}}};
    for (const auto& s : secimler) {
        SCOPED_TRACE(s.dizin);
        ormo::db::Query q(db(), s.sql);
        QList<int> kisiler;
        for (q.open(); !q.eof(); q.next())
            kisiler << q.asInt(QStringLiteral("Persirano"));
        EXPECT_EQ(kisiler, s.kisiler);
        const QueryPlan plan = explainStatement(db(), s.sql, {});
        // With no sort in the plan, the order has to come from the index itself.
        EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
        EXPECT_FALSE(plan.scanned.contains(QStringLiteral("Personel")) ||
                     plan.walked.contains(QStringLiteral("Personel")))
            << plan.text.toStdString();
        const QStringList adimlar = tableSteps(db(), s.sql, {}, QStringLiteral("Personel"));
        // Stops the test here when the count is wrong, because the next check reads the first
        // element.
        ASSERT_EQ(adimlar.size(), 1) << plan.text.toStdString();
        EXPECT_TRUE(adimlar[0].contains(QStringLiteral("Personel_") + QLatin1String(s.dizin)))
            << adimlar[0].toStdString();
    }
}

} // namespace
