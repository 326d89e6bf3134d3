/*
 * Pins the rules for appraisal files: what each saving step may touch, how report numbers are
 * counted, which files a filter lets through and what a rights text grants. The database tests add
 * lookup rows and files through the fixture, change them with the step under test and read them
 * back with DegerTalepOku or a query. Within a test the rows stay in place, so later expectations
 * rest on earlier writes and the order of calls matters. The AppraisalRules tests at the end call
 * their functions with plain values and need no stored rows.
 */
#include "appraisal/deger_listesi.h"
#include "appraisal/degerleme_yetki.h"
#include "appraisal/degertalep.h"
#include "appraisal_fixture.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

class AppraisalRecords : public AppraisalTest {};

// Takes one file through insert, expert, appraisal, request edit and delete. okunan is a copy of
// the row as last read, so it has to be read again after each save before anything is compared.
TEST_P(AppraisalRecords, EachStepWritesOnlyItsOwnColumns) {
    addCustomer(7, QStringLiteral("M001"), QStringLiteral("Banka A.Ş."));
    addCustomer(9, QStringLiteral("E001"), QStringLiteral("Dış Eksper Ltd"));
    addStaff(3, QStringLiteral("P3"), QStringLiteral("Ayşe Yılmaz"));
    addStatus(1, QStringLiteral("Talep"));
    addStatus(2, QStringLiteral("Eksperde"));
    addLookup(QStringLiteral("Degerrapor"), QStringLiteral("Rapsira"), 4, QStringLiteral("Banka"));

    DegerTalep t;
    t.Crsirano = 7;
    t.Raporno = QStringLiteral("ABC202403001");
    t.Durum = 1;
    t.Rapformat = 4;
    t.Tarih = QDate(2024, 3, 15);
    t.Eksper = 5;     // not a request column: the insert writes 0
    t.Fatsirano = 12; // likewise
    const int sirano = addFile(t);
    DegerTalep okunan = DegerTalepOku(db(), sirano);
    ASSERT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Eksper, 0);
    EXPECT_EQ(okunan.Fatsirano, 0);
    EXPECT_FALSE(okunan.Ekspertarih.isValid());
    EXPECT_FALSE(okunan.Taahtarih.isValid()); // an empty date is the zero date, not null
    EXPECT_EQ(scalar(QStringLiteral("SELECT Taahtarih FROM Degertalep")).toDouble(), 0.0);
    EXPECT_EQ(okunan.Acan, QStringLiteral("ALI"));
    EXPECT_EQ(okunan.Actarih, QDate::currentDate());
    // Only the length of the time is checked, eight characters as in hh:mm:ss, because its value
    // changes with each run.
    EXPECT_EQ(okunan.Acsaat.size(), 8);
    // The insert was given only the codes 7, 1 and 4; these texts come from the customer, status
    // and format rows added above.
    EXPECT_EQ(okunan.Unvan, QStringLiteral("Banka A.Ş."));
    EXPECT_EQ(okunan.Durumack, QStringLiteral("Talep"));
    EXPECT_EQ(okunan.Rapformatack, QStringLiteral("Banka"));

    // The third argument picks the kind of expert: 1 stores the number in Eksper, 2 stores it in
    // Ekspercari. Saving one kind clears the other, so a file never keeps both after this step.
    DegerEksperKaydet(db(), sirano, 1, 3, QDate(2024, 3, 16), 2);
    DegerEksperKaydet(db(), sirano, 2, 9, QDate(2024, 3, 17), 2); // replaces the staff expert
    okunan = DegerTalepOku(db(), sirano);
    EXPECT_EQ(okunan.Eksper, 0);
    EXPECT_EQ(okunan.Ekspercari, 9);
    EXPECT_EQ(okunan.Ekspercariadi, QStringLiteral("Dış Eksper Ltd"));
    EXPECT_EQ(okunan.Ekspertarih, QDate(2024, 3, 17));
    // Going back to the staff expert with an empty date must clear the outside expert and also the
    // date of 17 March left by the previous save.
    DegerEksperKaydet(db(), sirano, 1, 3, {}, 2);
    okunan = DegerTalepOku(db(), sirano);
    EXPECT_EQ(okunan.Ekspercari, 0);
    EXPECT_EQ(okunan.Eksperadi, QStringLiteral("Ayşe Yılmaz"));
    EXPECT_FALSE(okunan.Ekspertarih.isValid());

    okunan.Eksenlem = QStringLiteral("39.92077");
    okunan.Ekstasdeger = 1500000;
    okunan.Ekshizbedel = -250; // only 0 is refused, and not here
    okunan.Durum = 1;
    DegerEkspertizKaydet(db(), okunan);
    // The request edit keeps expert, appraisal and creator, and stamps the change.
    okunan.Sube = QStringLiteral("Kadıköy");
    // Acan and Eksper are changed on purpose before the request edit. Reading ALI and 3 afterwards
    // proves that the edit does not write these two columns, whatever the struct holds.
    okunan.Acan = QStringLiteral("BAŞKA");
    okunan.Eksper = 0;
    DegerTalepGuncelle(db(), okunan);
    okunan = DegerTalepOku(db(), sirano);
    EXPECT_EQ(okunan.Sube, QStringLiteral("Kadıköy"));
    EXPECT_EQ(okunan.Eksper, 3);
    EXPECT_EQ(okunan.Eksenlem, QStringLiteral("39.92077"));
    EXPECT_DOUBLE_EQ(okunan.Ekshizbedel, -250);
    EXPECT_EQ(okunan.Acan, QStringLiteral("ALI"));
    EXPECT_EQ(okunan.Degistiren, QStringLiteral("ALI"));

    // A deleted status or format leaves empty texts; the file itself stays.
    db().exec(QStringLiteral("DELETE FROM Degertip"));
    db().exec(QStringLiteral("DELETE FROM Degerrapor"));
    okunan = DegerTalepOku(db(), sirano);
    EXPECT_TRUE(okunan.Durumack.isEmpty());
    EXPECT_TRUE(okunan.Rapformatack.isEmpty());

    DegerTalepSil(db(), sirano);
    // Bulundu is 1 for a file that was read and -1 for one that is not there, so callers can test
    // it before using the other fields.
    EXPECT_EQ(DegerTalepOku(db(), sirano).Bulundu, -1);
}

// A number is the code, the year and month, then a counter padded to three digits. The counter
// runs on through the year and starts again with a new one: after ABC202402006 March gives
// ABC202403007, while ABC202312044 does not count for 2024.
TEST_P(AppraisalRecords, ReportNumbersFollowTheHighestInUseAndNeverRepeat) {
    const QDate mart(2024, 3, 15);
    struct Case {
        const char* name;
        QStringList existing;
        QString code;
        QString expected;
    };
    // Only numbers with exactly the same code and digits after it count: ABC202403009 does not
    // move the ABCD counter, and ABC202403x is ignored. Counters compare as numbers, since as text
    // 999 would sort above 1000 and the last row would repeat ABC2024031000.
    const Case cases[] = {
        {"first of the year", {"ABC202312044"}, "ABC", "ABC202403001"},
        {"goes on over the months", {"ABC202401005", "ABC202402006"}, "ABC", "ABC202403007"},
        {"a gap left by a deletion is not filled",
         {"ABC202403001", "ABC202403003"},
         "ABC",
         "ABC202403004"},
        {"shared code", {"OZL202402011"}, "OZL", "OZL202403012"},
        {"four-character code has its own sequence",
         {"ABCD202403001", "ABC202403009"},
         "ABCD",
         "ABCD202403002"},
        {"empty code", {"202403004"}, "", "202403005"},
        {"typed by hand is not a sequence", {"ABC2024-ÖZEL", "ABC202403x"}, "ABC", "ABC202403001"},
        {"past a thousand", {"ABC202403999", "ABC2024031000"}, "ABC", "ABC2024031001"},
    };
    for (const Case& c : cases) {
        // Emptied by hand, so the numbers the files reserved go too.
        db().exec(QStringLiteral("DELETE FROM Degertalep"));
        db().exec(QStringLiteral("DELETE FROM Ayrilannumara"));
        for (const QString& n : c.existing)
            addFile(n);
        EXPECT_EQ(RaporNoUret(db(), c.code, mart), c.expected) << c.name;
    }

    // After the highest is deleted the next file takes its number again: it is free.
    db().exec(QStringLiteral("DELETE FROM Degertalep"));
    addFile(QStringLiteral("ABC202403001"));
    // The file deleted below is the middle one, 002. As 003 is still there, the next number is 004
    // and the gap stays open.
    const int ikinci = addFile(QStringLiteral("ABC202403002"));
    addFile(QStringLiteral("ABC202403003"));
    DegerTalepSil(db(), ikinci);
    EXPECT_EQ(RaporNoUret(db(), QStringLiteral("ABC"), mart), QStringLiteral("ABC202403004"));
    EXPECT_FALSE(RaporNoKullaniliyor(db(), RaporNoUret(db(), QStringLiteral("ABC"), mart), 0));
}

TEST_P(AppraisalRecords, UniquenessAndParcelLookupsLeaveTheFileItselfOut) {
    addCustomer(7, QStringLiteral("M001"), QStringLiteral("Banka A.Ş."));
    DegerTalep t;
    t.Raporno = QStringLiteral("R1");
    t.Crsirano = 7;
    t.Gayil = QStringLiteral("İstanbul");
    t.Gayilce = QStringLiteral("Kadıköy");
    t.Gaypafta = QStringLiteral("12");
    t.Gayada = QStringLiteral("100");
    t.Gayparsel = QStringLiteral("5");
    const int ilk = addFile(t);
    // The last argument is the file to leave out. With 0 none is left out and R1 counts as used;
    // with the file's own number it does not clash with itself, as needed when an existing file is
    // saved again.
    EXPECT_TRUE(RaporNoKullaniliyor(db(), QStringLiteral("R1"), 0));
    EXPECT_FALSE(RaporNoKullaniliyor(db(), QStringLiteral("R1"), ilk));

    ormo::db::Query q(db());
    // The lookup fills the query it is given and leaves it on the first match, so q can be read at
    // once and used again for the next call. Gaypafta is not passed and plays no part in the
    // match.
    AyniParselTalepleri(q, t.Gayil, t.Gayilce, t.Gayada, t.Gayparsel, 0);
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asText(QStringLiteral("Unvan")), QStringLiteral("Banka A.Ş."));
    AyniParselTalepleri(q, t.Gayil, t.Gayilce, t.Gayada, t.Gayparsel, ilk);
    EXPECT_TRUE(q.eof());
    // One differing value, parcel 6 instead of 5, is enough for no match.
    AyniParselTalepleri(q, t.Gayil, t.Gayilce, t.Gayada, QStringLiteral("6"), 0);
    EXPECT_TRUE(q.eof());
}

TEST_P(AppraisalRecords, CodesInUseAreKnownPerKind) {
    DegerTalep t;
    t.Raporno = QStringLiteral("R1");
    t.Durum = 2;
    t.Rapformat = 3;
    // The number from the insert is kept in the struct because the appraisal save below needs it
    // to find the row.
    t.Sirano = addFile(t);
    t.Eksnitelik = 4;
    t.Eksenlem = QStringLiteral("1");
    DegerEkspertizKaydet(db(), t);
    // Each kind looks in its own column: 15 in Durum, 17 in Rapformat, 16 in Eksnitelik. Code 3 is
    // in use as a format, yet kind 15 must not report it.
    EXPECT_TRUE(DegerKoduKullaniliyor(db(), 15, 2));
    EXPECT_FALSE(DegerKoduKullaniliyor(db(), 15, 3));
    EXPECT_TRUE(DegerKoduKullaniliyor(db(), 17, 3));
    EXPECT_TRUE(DegerKoduKullaniliyor(db(), 16, 4));
    EXPECT_FALSE(DegerKoduKullaniliyor(db(), 18, 2)); // the standard texts are not kept in files
}

TEST_P(AppraisalRecords, FilterConditions) {
    addStaff(1, QStringLiteral("P1"), QStringLiteral("Ali"));
    addStaff(2, QStringLiteral("P2"), QStringLiteral("Veli"));
    addCustomer(9, QStringLiteral("E9"), QStringLiteral("Dış Eksper"));
    addCustomer(7, QStringLiteral("M7"), QStringLiteral("Müşteri"));
    // The insert always writes 0 as the expert, so experts are added in a second step. That step
    // also takes the status, and passing the same one keeps the file's status as given.
    const auto dosya = [&](const char* no, int durum, int eksper, int dis, const QDate& tarih,
                           int cari = 0) {
        DegerTalep t;
        t.Raporno = QString::fromLatin1(no);
        t.Durum = durum;
        t.Tarih = tarih;
        t.Crsirano = cari;
        t.Gayil = QStringLiteral("İzmir");
        const int s = addFile(t);
        if (eksper)
            DegerEksperKaydet(db(), s, 1, eksper, tarih, durum);
        if (dis)
            DegerEksperKaydet(db(), s, 2, dis, tarih, durum);
        return s;
    };
    // The four files differ so that each filter splits them: a and b have a staff expert, c has
    // only an outside one and status 0, d has no expert. Only a has a customer.
    const int a = dosya("ABC2024030012", 1, 1, 0, QDate(2024, 3, 1), 7);
    const int b = dosya("ABC202403002", 2, 2, 0, QDate(2024, 3, 10));
    const int c = dosya("ABD202403001", 0, 0, 9, QDate(2024, 3, 20));
    const int d = dosya("XYZ202403001", 1, 0, 0, QDate(2024, 4, 1));

    // Runs the SQL with every parameter it names and collects the file numbers in a set, so the
    // row order plays no part in the comparison.
    const auto liste = [&](const TDegerFiltre& f) {
        const DegerListeSorgusu s = DegerTalepSorgusu(f);
        ormo::db::Query q(db(), s.Sql);
        for (auto it = s.Parametreler.cbegin(); it != s.Parametreler.cend(); ++it)
            q.bind(it.key(), it.value());
        QSet<int> out;
        for (q.open(); !q.eof(); q.next())
            out.insert(q.asInt(QStringLiteral("Sirano")));
        return out;
    };
    struct Case {
        const char* name;
        std::function<void(TDegerFiltre&)> set;
        QSet<int> expected;
        // Says whether the query should report itself as filtered. Only the rows that set no
        // effective condition turn it off.
        bool filtered = true;
    };
    const Case cases[] = {
        {"no filter lists files without customer too", [](TDegerFiltre&) {}, {a, b, c, d}, false},
        {"customer", [](TDegerFiltre& f) { f.Crsirano = 7; }, {a}},
        {"status box", [](TDegerFiltre& f) { f.Durum = 1; }, {a, d}},
        {"request dates, both ends included",
         [](TDegerFiltre& f) {
             // b is dated exactly on the first bound and c exactly on the second, so an exclusive
             // comparison at either end would lose a file.
             f.Tarih1 = QDate(2024, 3, 10);
             f.Tarih2 = QDate(2024, 3, 20);
         },
         {b, c}},
        {"report number bounds compare text",
         [](TDegerFiltre& f) {
             // ABD202403001 is longer than the upper bound ABD and therefore sorts after it, which
             // leaves c out although its number starts with ABD.
             f.Raporno1 = QStringLiteral("ABC");
             f.Raporno2 = QStringLiteral("ABD");
         },
         {a, b}},
        {"il", [](TDegerFiltre& f) { f.Il = QStringLiteral("Ankara"); }, {}},
        {"unticked status",
         [](TDegerFiltre& f) {
             // Unticking excludes status 1 but does not limit the list to the ticked codes: c,
             // with status 0, stays.
             f.Durumlar = {{1, false}, {2, true}};
         },
         {b, c}},
        {"a status coded 0 cannot be left out",
         [](TDegerFiltre& f) {
             // Code 0 adds no condition at all, so c stays and the query does not count as
             // filtered.
             f.Durumlar = {{0, false}};
         },
         {a, b, c, d},
         false},
        {"unticking a staff expert hides files without one",
         [](TDegerFiltre& f) {
             // Unlike the status list, this one also drops files whose staff expert is 0. Besides
             // a, which has expert 1, c and d go as well, leaving b.
             f.Eksperler = {{1, false}, {2, true}};
         },
         {b}},
        {"unticking in both expert lists leaves nothing",
         [](TDegerFiltre& f) {
             // Each list keeps only files that have an expert of its own kind. Since a file has at
             // most one of the two, both conditions together match none.
             f.Eksperler = {{1, false}};
             f.Diseksperler = {{9, false}};
         },
         {}},
    };
    for (const Case& k : cases) {
        TDegerFiltre f;
        k.set(f);
        EXPECT_EQ(liste(f), k.expected) << k.name;
        EXPECT_EQ(DegerTalepSorgusu(f).Filitreli, k.filtered) << k.name;
    }
}

TEST_P(AppraisalRecords, FilterListsOfferTheExpertsFilesCarry) {
    addStaff(1, QStringLiteral("P1"), QStringLiteral("Zeki"));
    addStaff(2, QStringLiteral("P2"), QStringLiteral("Ahmet"));
    addStaff(3, QStringLiteral("P3"), QStringLiteral("Hiç Gitmedi"));
    addStatus(2, QStringLiteral("B durum"));
    addStatus(1, QStringLiteral("A durum"));
    for (int eksper : {1, 2, 2}) {
        DegerTalep t;
        t.Raporno = QStringLiteral("R%1").arg(count());
        DegerEksperKaydet(db(), addFile(t), 1, eksper, {}, 1);
    }
    const auto metinler = [](const std::vector<DegerSecenek>& l) {
        QStringList out;
        for (const DegerSecenek& s : l)
            out << QString::number(s.Kod) + u'-' + s.Metin;
        return out;
    };
    // Expert 2 is on two files but is offered once, expert 3 is on none and is missing, and the
    // order follows the name, not the code.
    EXPECT_EQ(metinler(DegerEksperSecenekleri(db())), (QStringList{"2-Ahmet", "1-Zeki"}));
    // Statuses are offered whether or not a file has them: these files were saved with status 1
    // only, yet 2 is listed.
    EXPECT_EQ(metinler(DegerDurumSecenekleri(db())), (QStringList{"1-A durum", "2-B durum"}));
    EXPECT_TRUE(DegerDisEksperSecenekleri(db()).empty());
}

// Rights are counted from one, a character each. With seven characters, 8 to 12 lie past the end
// and must be refused, not read beyond the text or granted by default.
TEST_P(AppraisalRecords, ShortRightsTextsGrantNothingBeyondTheirEnd) {
    setRights(QStringLiteral("1111111"));
    for (int sira = 1; sira <= 7; ++sira)
        EXPECT_TRUE(DegerlemeYetkisi(sira, Dm->K_Users)) << sira;
    for (int sira = 8; sira <= 12; ++sira)
        EXPECT_FALSE(DegerlemeYetkisi(sira, Dm->K_Users)) << sira;
    setRights(QStringLiteral("1"));
    EXPECT_FALSE(DegerlemeYetkisi(2, Dm->K_Users));
}

ORMO_COMPANY_BACKENDS(AppraisalRecords);

// Red is 0x0000FF here, so the lowest byte holds red. The warning needs both the status flag and a
// due date before today, and then wins over the status colour and over white. An empty QDate sorts
// before every valid one, hence the fifth row turns red.
TEST(AppraisalRules, RowColourAndOverdueWarning) {
    const QDate bugun(2024, 3, 15);
    struct Case {
        const char* name;
        quint32 colour;
        int warn;
        QDate due;
        quint32 expected;
    };
    const Case cases[] = {
        {"no colour is white", 0, 0, bugun.addDays(-5), 0xFFFFFF},
        {"status colour", 0x00FF00, 0, bugun.addDays(-5), 0x00FF00},
        {"past due, warning status", 0x00FF00, 1, bugun.addDays(-1), 0x0000FF},
        {"due today is not yet red", 0x00FF00, 1, bugun, 0x00FF00},
        {"no commitment date is past every day", 0, 1, QDate(), 0x0000FF},
        {"past due without warning", 0x123456, 0, QDate(), 0x123456},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DegerSatirRengi(c.colour, c.warn, c.due, bugun), c.expected) << c.name;
}

// The rate is the first value divided by the second, times eleven: 1000 / 2000 * 11 = 5.5. A
// second value of 0 gives 0 instead of a division, and a negative result is kept as it is.
TEST(AppraisalRules, CapitalisationRateUsesElevenAndZeroForNoComparable) {
    EXPECT_DOUBLE_EQ(KapitalizasyonOrani(1000, 2000), 5.5);
    EXPECT_DOUBLE_EQ(KapitalizasyonOrani(1000, 0), 0);
    EXPECT_DOUBLE_EQ(KapitalizasyonOrani(-10, 11), -10);
}

TEST(AppraisalRules, SortCaptions) {
    const ormo::db::Dialect d;
    EXPECT_EQ(DegerSiralamaBul(d, QStringLiteral("Unvan")).Baslik, QStringLiteral("Ünvana Göre"));
    EXPECT_TRUE(DegerSiralamaBul(d, QStringLiteral("Tarih")).Listeli);
    // A column can have a sort expression without being offered in the list; it then has no
    // caption either.
    const DegerSiralama bedel = DegerSiralamaBul(d, QStringLiteral("Ekshizbedel"));
    EXPECT_FALSE(bedel.Listeli);
    EXPECT_TRUE(bedel.Baslik.isEmpty());
    EXPECT_EQ(bedel.Ifade, QStringLiteral("Degertalep.Ekshizbedel"));
    // An unknown name yields an empty expression, so the given text is not carried over into the
    // ORDER BY part.
    EXPECT_TRUE(DegerSiralamaBul(d, QStringLiteral("1; DROP TABLE x")).Ifade.isEmpty());
}

// The notes are ordered over their index: the file engine's over the whole text, the server's
// over the column of their first characters that it indexes.
TEST(AppraisalRules, TheNotesAreOrderedAsEachEngineIndexesThem) {
    const DegerSiralama dosya = DegerSiralamaBul(ormo::db::Dialect(), QStringLiteral("Kisaeksnot"));
    EXPECT_EQ(dosya.Ifade, QStringLiteral("Degertalep.Notlar"));
    EXPECT_EQ(dosya.Baslik, QStringLiteral("Nota Göre"));
    EXPECT_EQ(DegerSiralamaBul(ormo::db::Dialect(ormo::db::Backend::MariaDb),
                               QStringLiteral("Kisaeksnot"))
                  .Ifade,
              QStringLiteral("Degertalep.Notsira"));
}

// Saved ticks are found by code, not by position, and only a stored false unticks an entry. Code 4
// has no entry and so counts as ticked.
TEST(AppraisalRules, FilterTicksFollowTheCode) {
    const std::vector<DegerFiltreSecimi> kayit = {{3, false}, {5, true}};
    EXPECT_FALSE(DegerFiltreIsareti(kayit, 3));
    EXPECT_TRUE(DegerFiltreIsareti(kayit, 5));
    EXPECT_TRUE(DegerFiltreIsareti(kayit, 4)); // added since: shown
}

} // namespace
