// Financial statements: the three templates, the definition saves, and the computation of a
// statement over the stored vouchers, on both engines (the definitions in the general database).

#include "chart_fixture.h"

#include "ledger/mali_tablo.h"
#include "ledger/mali_tablo_hesapla.h"
#include "ledger/mali_tablo_taslak.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "support/db/kayit_isci_ortami.h"
#include "workdb/work_tables.h"

#include <QDate>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Builds statement definitions in the general database and vouchers in the company database, then
// compares what the computation writes to its report table. A test first makes a header with
// tablo, then gives it rows by a template or by satir, posts vouchers with fis and reads the
// result through hesapla. The header's number and key, set when it is saved, tie rows and details
// to it. Accounts come into being as vouchers name them, so a chart in which an account has both
// lines and sub-accounts must be made before the first voucher.
class MaliTablo : public ChartTest {
protected:
    // The work location has to be attached before its tables are made. The three tables serve the
    // computation and the row dialog's draft, and hesapla reads its result from one of them. The
    // check stops this on a company whose base setup skipped or failed.
    void SetUp() override {
        ChartTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().attachWork(company_->workLocation());
        ormo::db::Schema w;
        MuhasebeCalismaTablolariTanimla(w);
        createTables(w, {"DMalitabtanim", "DMalitabloTemp", "DMalitabloRapor"}, true);
    }
    // Definitions are kept here and not in db(), which holds the vouchers. That is why the
    // computation takes both connections.
    ormo::db::Connection& genel() { return Dm->DBK_Zodozezel; }

    // Mode 1 saves a new header and fills in its number and key; mode 2, used further down,
    // changes a stored one. Callers need the returned copy, since rows are saved under those
    // values.
    MaliTabloBasligi tablo(int Tip, const QString& Ad = QStringLiteral("Tablo")) {
        MaliTabloBasligi b;
        b.Tabloadi = Ad;
        b.Tablotip = Tip;
        MaliTabloBasligiKaydet(genel(), 1, b);
        return b;
    }
    // A voucher of the date with lines "code", debit, credit; accounts made as needed.
    void fis(const QDate& Tarih, std::initializer_list<std::tuple<const char*, double, double>> L) {
        // Voucher numbers are counted here. The test framework makes a new fixture object for each
        // test, so the count starts again at 1.
        const int v = ++fisler_;
        ormo::db::Query h(db(), QStringLiteral("INSERT INTO Fishead (Sirano, Yevmiyeno, Tur, "
                                               "Tarih) VALUES (:V, :Y, 1, :T)"));
        h.bind(QStringLiteral("V"), v);
        h.bind(QStringLiteral("Y"), QString::number(v));
        h.bindDate(QStringLiteral("T"), Tarih);
        h.execSql();
        for (const auto& [kod, borc, alacak] : L) {
            // The account is looked up or made just before its line is written. The line repeats
            // the voucher's date, and nothing here checks that debit and credit agree.
            const int s = hesap(QString::fromLatin1(kod));
            db().exec(QStringLiteral("INSERT INTO Fissat (Fhsirano, Tarih, Hessirano, Borc, "
                                     "Alacak) VALUES (:V, :T, :H, :B, :A)"),
                      {{QStringLiteral("V"), v},
                       {QStringLiteral("T"), Tarih},
                       {QStringLiteral("H"), s},
                       {QStringLiteral("B"), borc},
                       {QStringLiteral("A"), alacak}});
        }
    }
    // The account of the code, made with the accounts above it when missing.
    int hesap(const QString& k) {
        // No row gives a null value, which reads as 0, so 0 means the account does not exist yet.
        const int s = db().scalar(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = :K"),
                                  {{QStringLiteral("K"), k}})
                          .toInt();
        if (s != 0)
            return s;
        // Dropping the last part of the code makes the accounts above first: 120.01.005 asks for
        // 120.01, which asks for 120. A code without a dot ends the chain.
        if (k.contains(u'.'))
            hesap(k.section(u'.', 0, -2));
        return account(k);
    }
    // The computed rows: "code=value" in the result's order.
    QStringList hesapla(const MaliTabloBasligi& b, const QDate& Tarih = QDate(2026, 12, 31)) {
        // The computation leaves its result in a work table and the rows are read back by row
        // number, so the list follows the order in which the rows were defined.
        MaliTabloHesapla(db(), genel(), b.Tablobassira, Tarih);
        ormo::db::Query q(db(), QStringLiteral("SELECT Kod, Deger, Onceki, Caridonem FROM ") +
                                    db().work(QStringLiteral("DMalitabloRapor")) +
                                    QStringLiteral(" ORDER BY Satirno, Kod"));
        QStringList r;
        for (q.open(); !q.eof(); q.next()) {
            // These two columns are expected to stay 0 in every row; only Deger carries a result.
            EXPECT_EQ(q.value(2).toDouble(), 0);
            EXPECT_EQ(q.value(3).toDouble(), 0);
            // The number is written with six significant digits. 1234.75 survives this, while
            // 12345.67 would come back as 12345.7, so test amounts have to stay below 10000 when
            // they have two decimals.
            r << q.value(0).toString() + u'=' + QString::number(q.value(1).toDouble());
        }
        return r;
    }
    int satirSayisi(const MaliTabloBasligi& b) {
        return genel()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM Tablosat WHERE Tablobassira = :B"),
                    {{QStringLiteral("B"), b.Tablobassira}})
            .toInt();
    }
    // The details of the row of this code: "kind:code" with "-" for a subtracted one.
    QStringList ayrintilar(const MaliTabloBasligi& b, const QString& Kod) {
        // A row without details gives an empty list, because the inner join finds nothing for it.
        ormo::db::Query q(genel(),
                          QStringLiteral("SELECT d.Ayrtip, d.Kod, d.Hesaplama, d.Bakiyetipi, "
                                         "s.Sattip FROM Tablosat s INNER JOIN Tablosatayr d ON "
                                         "d.Tablosatsira = s.Satirno WHERE s.Tablobassira = :B AND "
                                         "s.Kod = :K ORDER BY d.Satirno"));
        q.bind(QStringLiteral("B"), b.Tablobassira);
        q.bind(QStringLiteral("K"), Kod);
        QStringList r;
        // "2:30-/1/1" reads as a detail of kind 2 for code 30, subtracted because its Hesaplama is
        // 2, with Bakiyetipi 1, in a row whose Sattip is 1.
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2%3/%4/%5")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toString(),
                          q.value(2).toInt() == 2 ? QStringLiteral("-") : QString())
                     .arg(q.value(3).toInt())
                     .arg(q.value(4).toInt());
        return r;
    }
    // A row of kind-1/2/3 details, saved as the row dialog saves a new row.
    MaliTabloSatiri satir(const MaliTabloBasligi& b, const QString& Kod,
                          std::vector<MaliTabloAyrintisi> A) {
        // The details arrive by value and are numbered from 1 in the order given, so callers can
        // write 0 for the number. The row takes number and key from the header, and its code
        // serves as its text too.
        MaliTabloSatiri s;
        s.Tablobassira = b.Tablobassira;
        s.Keyvalue = b.Keyvalue;
        s.Kod = Kod;
        s.Aciklama = Kod;
        for (size_t i = 0; i < A.size(); ++i)
            A[i].Satirno = int(i) + 1;
        MaliTabloSatiriKaydet(genel(), 1, s, A);
        return s;
    }

    // The number of the last voucher written by fis.
    int fisler_ = 0;
};

// Each case makes a statement of its own, also when the type repeats, so the same template is
// written several times into one general database and must not disturb the rows already there.
TEST_P(MaliTablo, TemplatesWriteTheirRowsAfterAllOthersAndOnlyIntoAnEmptyStatement) {
    struct Durum {
        int Tip;
        int Satir;
        const char* Kod;
        QStringList Ayrinti;
    };
    // The codes have to match to the blank, leading ones included. "6 61T" is built from row "6
    // 60" minus row "6 61". Revenue accounts such as 600 are subtracted because balances are debit
    // minus credit: 1000 credited is -1000, and subtracting it shows 1000.
    const Durum durumlar[] = {
        {1, 51, "3 30", {"2:30-/1/1"}},
        {1, 51, "1 11 119", {"1:119/1/1"}},
        {1, 51, " ", {}},
        {3, 16, "6 61T", {"3:6 60/1/1", "3:6 61-/1/1"}},
        {3, 16, "6 60", {"1:600-/1/1", "1:601-/1/1", "1:602-/1/1"}},
        {4, 41, "  6 64 641", {"1:641-/1/2"}},
        {4, 41, "  6 62 620", {"1:620/1/2"}},
        {4, 41, "6 66T", {"3:6 63T/1/1", "3:6 64/1/1", "3:6 65-/1/1", "3:6 66-/1/1"}},
    };
    // The first template starts at row number 1; each later one starts one past the largest number
    // stored so far.
    int son = 0;
    for (const Durum& d : durumlar) {
        const MaliTabloBasligi b = tablo(d.Tip);
        ASSERT_EQ(MaliTabloSablonuYaz(genel(), b), SablonSonucu::Yazildi);
        EXPECT_EQ(satirSayisi(b), d.Satir) << d.Tip;
        EXPECT_EQ(ayrintilar(b, QString::fromUtf8(d.Kod)), d.Ayrinti) << d.Kod;
        // Row numbers go on over every statement.
        EXPECT_EQ(genel()
                      .scalar(QStringLiteral("SELECT MIN(Satirno) FROM Tablosat WHERE "
                                             "Tablobassira = :B"),
                              {{QStringLiteral("B"), b.Tablobassira}})
                      .toInt(),
                  son + 1);
        son = genel().scalar(QStringLiteral("SELECT MAX(Satirno) FROM Tablosat")).toInt();
        // A second call must answer that the statement is already defined and leave the row count
        // alone, or the rows would be doubled.
        EXPECT_EQ(MaliTabloSablonuYaz(genel(), b), SablonSonucu::Tanimli);
        EXPECT_EQ(satirSayisi(b), d.Satir);
    }
    // A statement with one row of its own takes no template either.
    const MaliTabloBasligi el = tablo(3);
    satir(el, QStringLiteral("X"), {});
    EXPECT_EQ(MaliTabloSablonuYaz(genel(), el), SablonSonucu::Tanimli);
    EXPECT_EQ(satirSayisi(el), 1);
}

// Follows three vouchers through the summary statement: 1000 of sales less 100 of returns gives
// 900, and less 600 of cost gives 300. Rows not named in the vouchers are not compared here.
TEST_P(MaliTablo, TheSummaryIncomeStatementOfTheWorkedExample) {
    fis(QDate(2026, 3, 1), {{"100", 1000, 0}, {"600", 0, 1000}});
    fis(QDate(2026, 3, 2), {{"610", 100, 0}, {"100", 0, 100}});
    fis(QDate(2026, 3, 3), {{"621", 600, 0}, {"153", 0, 600}});
    const MaliTabloBasligi b = tablo(3);
    ASSERT_EQ(MaliTabloSablonuYaz(genel(), b), SablonSonucu::Yazildi);
    const QStringList r = hesapla(b);
    ASSERT_EQ(r.size(), 16);
    EXPECT_EQ(r.mid(0, 5), (QStringList{QStringLiteral("6 60=1000"), QStringLiteral("6 61=100"),
                                        QStringLiteral("6 61T=900"), QStringLiteral("6 62=600"),
                                        QStringLiteral("6 62T=300")}));
    // Before the first voucher every row is 0.
    for (const QString& s : hesapla(b, QDate(2026, 2, 28)))
        EXPECT_TRUE(s.endsWith(QStringLiteral("=0"))) << s.toStdString();
    // A date takes the vouchers up to and including it.
    EXPECT_EQ(hesapla(b, QDate(2026, 3, 1)).at(0), QStringLiteral("6 60=1000"));
}

// Separates the three kinds of detail. Kind 1 takes a main account with its sub-accounts, kind 2
// every account whose code starts with the text, and kind 3 the value of other rows with that
// code.
TEST_P(MaliTablo, EachDetailKindSumsWhatItNames) {
    // The chart first: an account with lines takes no sub-accounts.
    for (const char* kod : {"100.01", "102.01", "120", "320"})
        hesap(QString::fromLatin1(kod));
    fis(QDate(2026, 1, 5),
        {{"100", 50, 0}, {"100.01", 30, 0}, {"102.01", 20, 0}, {"120", 7, 0}, {"320", 0, 107}});
    const MaliTabloBasligi b = tablo(1);
    // 100 has 50 of its own and 30 on 100.01, together 80. Row B names the sub-account itself as
    // kind 1 and gets 0.
    satir(b, QStringLiteral("A"), {{0, QStringLiteral("100"), {}, 1, 0, 0}});
    satir(b, QStringLiteral("B"), {{0, QStringLiteral("100.01"), {}, 1, 0, 0}});
    // The prefix 1 gathers 50 + 30 + 20 + 7 = 107.
    satir(b, QStringLiteral("C"), {{0, QStringLiteral("1"), {}, 2, 0, 0}});
    // A reference to a later row takes only what that row has so far: its own part.
    satir(b, QStringLiteral("D"),
          {{0, QStringLiteral("E"), {}, 3, 0, 0}, {0, QStringLiteral("A"), {}, 3, 2, 0}});
    // 320 stands at -107 and is subtracted, so E's own part is 107. Adding C makes it 214, but D
    // comes before E and has used only the 107.
    satir(b, QStringLiteral("E"),
          {{0, QStringLiteral("32"), {}, 2, 2, 0}, {0, QStringLiteral("C"), {}, 3, 0, 0}});
    // Two rows of one code are both summed.
    satir(b, QStringLiteral("A"), {{0, QStringLiteral("12"), {}, 2, 0, 0}});
    // F gets 80 + 7 = 87. D subtracts the same 87, although the second A row comes after it: 107 -
    // 87 = 20. Account sums are therefore ready for all rows before the first reference is
    // followed.
    satir(b, QStringLiteral("F"), {{0, QStringLiteral("A"), {}, 3, 0, 0}});
    EXPECT_EQ(hesapla(b),
              (QStringList{QStringLiteral("A=80"), QStringLiteral("B=0"), QStringLiteral("C=107"),
                           QStringLiteral("D=20"), QStringLiteral("E=214"), QStringLiteral("A=7"),
                           QStringLiteral("F=87")}));
}

// Edits a template row, renames the header, deletes the statement and makes another. The steps
// build on each other, and the counts over whole tables work because there is only one statement
// at a time.
TEST_P(MaliTablo, AnEditedRowKeepsItsDetailsAndADeletedStatementItsRowsNot) {
    const MaliTabloBasligi b = tablo(3);
    ASSERT_EQ(MaliTabloSablonuYaz(genel(), b), SablonSonucu::Yazildi);
    const int satirno = genel()
                            .scalar(QStringLiteral("SELECT Satirno FROM Tablosat WHERE Kod = "
                                                   "'6 66T'"))
                            .toInt();
    // The row dialog's way: the stored details into the work table, one added, saved again.
    MaliTabloTaslagiDoldur(db(), MaliTabloAyrintilariGetir(genel(), satirno, b.Keyvalue));
    // The new detail goes to the end of the draft as kind 2. The save then takes the entire draft,
    // so the four stored details survive only because they were loaded first.
    MaliTabloTaslaginaEkle(db(), QStringLiteral("10"), QStringLiteral("HAZIR DEĞERLER"), 2);
    MaliTabloSatiri s{b.Tablobassira,
                      b.Keyvalue,
                      satirno,
                      QStringLiteral("6 66T"),
                      QStringLiteral("OLAĞAN KAR VEYA ZARAR"),
                      5,
                      6,
                      3};
    // Mode 2 writes over the row with the given number. The details keep their signs and
    // Bakiyetipi, while the row's Sattip reads 0 afterwards, as s gives no value for it. The row
    // count of 16 below shows that no second row was made.
    MaliTabloSatiriKaydet(genel(), 2, s, MaliTabloTaslagi(db()));
    EXPECT_EQ(ayrintilar(b, QStringLiteral("6 66T")),
              (QStringList{QStringLiteral("3:6 63T/1/0"), QStringLiteral("3:6 64/1/0"),
                           QStringLiteral("3:6 65-/1/0"), QStringLiteral("3:6 66-/1/0"),
                           QStringLiteral("2:10/0/0")}));
    EXPECT_EQ(satirSayisi(b), 16);
    EXPECT_EQ(genel()
                  .scalar(QStringLiteral("SELECT Hesaplama FROM Tablosat WHERE Satirno = "
                                         ":S"),
                          {{QStringLiteral("S"), satirno}})
                  .toInt(),
              3);

    // A header renamed keeps its number and key.
    MaliTabloBasligi yeni = b;
    // The copy carries the stored number and key along; a header built from nothing would not lead
    // the save to this statement.
    yeni.Tabloadi = QStringLiteral("Gelir");
    MaliTabloBasligiKaydet(genel(), 2, yeni);
    EXPECT_EQ(genel()
                  .scalar(QStringLiteral("SELECT Tabloadi FROM Tablobas WHERE Tablobassira = "
                                         ":B"),
                          {{QStringLiteral("B"), b.Tablobassira}})
                  .toString(),
              QStringLiteral("Gelir"));

    // The statement is deleted by its Sirano, while its rows hang on Tablobassira and their
    // details on the row number, so the deletion has to reach both tables.
    MaliTabloSil(genel(), b.Sirano);
    EXPECT_EQ(genel().scalar(QStringLiteral("SELECT COUNT(*) FROM Tablosat")).toInt(), 0);
    EXPECT_EQ(genel().scalar(QStringLiteral("SELECT COUNT(*) FROM Tablosatayr")).toInt(), 0);
    // The next statement gets the next number; its rows are its own.
    const MaliTabloBasligi sonraki = tablo(3);
    // The number of the deleted statement is given out again. Rows left behind would turn up in
    // the new statement, which is why the deletion must take them.
    EXPECT_EQ(sonraki.Tablobassira, b.Tablobassira);
    EXPECT_EQ(satirSayisi(sonraki), 0);
}

// Checks the computation against a direct sum in SQL over forty vouchers. The accounts are made
// first because 100 receives lines and has the sub-account 100.01.
TEST_P(MaliTablo, TheComputationEqualsPlainSumsOverTheLines) {
    const char* kodlar[] = {"100", "100.01", "102", "120.01.005", "153", "320", "600", "621"};
    for (const char* kod : kodlar)
        hesap(QString::fromLatin1(kod));
    for (int i = 0; i < 40; ++i) {
        const char* a = kodlar[i % 8];
        const char* b = kodlar[(i * 3 + 1) % 8];
        // The two indexes never meet: i and 3i + 1 differ by 2i + 1, an odd number, so it is no
        // multiple of 8. Days stay at 28 or below to be valid in February. The amounts add up to
        // 10.25 x 780 = 7995, small enough for the six digits of hesapla.
        fis(QDate(2026, 1 + i % 12, 1 + i % 28), {{a, 10.25 * i, 0}, {b, 0, 10.25 * i}});
    }
    const MaliTabloBasligi b = tablo(1);
    ASSERT_EQ(MaliTabloSablonuYaz(genel(), b), SablonSonucu::Yazildi);
    // The months run from 1 to 12 with i, so this date takes the 22 vouchers of January to June
    // and leaves 18 out.
    const QDate tarih(2026, 6, 30);
    const QStringList r = hesapla(b, tarih);
    // Debit minus credit over the accounts matching the pattern. Without lines the sum is null,
    // which COALESCE turns into 0.
    const auto duz = [&](const QString& desen) {
        return db()
            .scalar(QStringLiteral("SELECT COALESCE(SUM(Fissat.Borc) - SUM(Fissat.Alacak), 0) "
                                   "FROM Fissat INNER JOIN Fishead ON Fishead.Sirano = "
                                   "Fissat.Fhsirano INNER JOIN Hesplan ON Hesplan.Sirano = "
                                   "Fissat.Hessirano WHERE Fishead.Tarih <= :T AND "
                                   "Hesplan.Hesapkod LIKE :D"),
                    {{QStringLiteral("T"), tarih}, {QStringLiteral("D"), desen}})
            .toDouble();
    };
    // Looks up the first row of exactly this code. An unknown code fails the test here, since the
    // 0 returned could otherwise pass for a result.
    const auto deger = [&](const QString& kod) {
        for (const QString& s : r)
            if (s.section(u'=', 0, 0) == kod)
                return s.section(u'=', 1).toDouble();
        ADD_FAILURE() << kod.toStdString();
        return 0.0;
    };
    EXPECT_NEAR(deger(QStringLiteral("1")), duz(QStringLiteral("1%")), 1e-6);
    EXPECT_NEAR(deger(QStringLiteral("1 10")), duz(QStringLiteral("10%")), 1e-6);
    EXPECT_NEAR(deger(QStringLiteral("1 12")), duz(QStringLiteral("12%")), 1e-6);
    // The row shows a credit balance as a positive amount, so it is the negative of the plain sum.
    EXPECT_NEAR(deger(QStringLiteral("3 32")), -duz(QStringLiteral("32%")), 1e-6);
    // Guards against an empty comparison: if no voucher counted, the checks above would hold as 0
    // = 0.
    EXPECT_NE(deger(QStringLiteral("1")), 0);
}

// A balance that cannot be read must not pass for a balance of 0. The first computation succeeds
// and leaves 16 rows, and they have to be there still after the second one has thrown.
TEST_P(MaliTablo, AFailedBalanceReadStopsTheComputationWithItsError) {
    const MaliTabloBasligi b = tablo(3);
    ASSERT_EQ(MaliTabloSablonuYaz(genel(), b), SablonSonucu::Yazildi);
    hesapla(b);
    db().exec(QStringLiteral("DROP TABLE Fissat"));
    EXPECT_THROW(MaliTabloHesapla(db(), genel(), b.Tablobassira, QDate(2026, 12, 31)),
                 ormo::db::DbError);
    // The last result stands: no row was computed as 0.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                          db().work(QStringLiteral("DMalitabloRapor")))
                  .toInt(),
              16);
}

// Two users of one seat's general database: one templates the statement both asked for, and
// the statements and rows both add get numbers of their own.
TEST_P(MaliTablo, TwoUsersTemplatingAndAddingAtOnceShareNoNumber) {
    // Both workers ask for a template of this statement, whose rows are counted at the end.
    const MaliTabloBasligi ilk = tablo(3);
    ASSERT_EQ(ilk.Tablobassira, 1);
    // Each user's own connection: this one lets the file go while they write.
    const ormo::db::ConnectionTarget hedef = genel().target();
    std::vector<QProcess*> isciler;
    // Owns the processes through Qt's parent relation, so they are deleted even if an assertion
    // ends the test early.
    QObject sahip;
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess(&sahip);
        QProcessEnvironment env = kayitIsciOrtami(hedef);
        env.insert(QStringLiteral("ORMO_ISCI_TUR"), QStringLiteral("115"));
        p->setProcessEnvironment(env);
        // The workers' error output goes straight to the test's own, which keeps their normal
        // output free for the lines read below.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starting does not wait, so both workers run side by side; their end is awaited only
        // after the loop. Each gets 25 as its count, the source of the 50 below.
        p->start(QStringLiteral(ORMO_MUHASEBE_ISCI), {QStringLiteral("1"), QStringLiteral("25")});
        isciler.push_back(p);
    }
    const QStringList cikti = kayitIscileriniBitir(isciler);
    // Two written templates would mean doubled rows, so one worker must report writing and the
    // other must find the statement defined.
    EXPECT_EQ(cikti.filter(QStringLiteral("SABLON YAZILDI")).size(), 1)
        << cikti.join(u'\n').toStdString();
    EXPECT_EQ(cikti.filter(QStringLiteral("SABLON TANIMLI")).size(), 1);
    EXPECT_EQ(satirSayisi(ilk), 16);
    QSet<QString> tablolar, satirlar;
    // A line holds the word, the statement's number and the row's number. Sets drop repeats, so 2
    // x 25 = 50 entries in each show that no number was given out twice.
    for (const QString& s : cikti.filter(QStringLiteral("KAYDEDILDI "))) {
        tablolar << s.section(u' ', 1, 1);
        satirlar << s.section(u' ', 2, 2);
    }
    EXPECT_EQ(tablolar.size(), 50);
    EXPECT_EQ(satirlar.size(), 50);
    // The 16 template rows and the 50 added ones: a row lost or overwritten by the other user
    // would lower the sum.
    EXPECT_EQ(genel().scalar(QStringLiteral("SELECT COUNT(*) FROM Tablosat")).toInt(), 66);
}

// Runs the suite once per database engine, which matters here because the balances and the
// numbering rest on SQL.
ORMO_COMPANY_BACKENDS(MaliTablo);

} // namespace
