// Numbering the notes of a day by account group, the print runs' selections and the mark an
// invoice leaves on the notes it takes, on both engines.

#include "orders/irsaliye_basim.h"
#include "orders/irsaliye_numaralama.h"
#include "orders/siparis_irsaliye_durumu.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

namespace {

// A fresh database for each test, holding four tables and three accounts. The tests put in their
// own notes, so a note a test did not write cannot turn up in its expected lists.
class IrsaliyeNumaralamaTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::db::Transaction t(*c_);
        // Four tables of the company schema are enough for the calls made here. A call that starts
        // to use another table needs it added to this list.
        for (const char* ad : {"Carikart", "Irsaliye", "Fatbelno", "Ayrilannumara"})
            ormo::db::createTable(*c_, *sema.find(QString::fromLatin1(ad)));
        // Two accounts of group 1 (titles out of key order) and one of group 0.
        const char* cariler[] = {"(1, 'C1', 'Zeytin', 1)", "(2, 'C2', 'Armut', 1)",
                                 "(3, 'C3', 'Muz', 0)"};
        for (const char* c : cariler)
            c_->exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Carigrup) "
                                    "VALUES ") +
                     QLatin1String(c));
        t.commit();
    }

    // Writes the note straight into the table, past the code under test. Ifatno and Iirsdurum
    // start at 0, which is the state an invoice can take. Tur is 2 for the sales notes the runs
    // pick up; 1 makes a purchase note.
    void irsaliye(int Sirano, int Cari, const QString& No, int Gun, int Tur = 2, double Tutar = 0) {
        c_->exec(QStringLiteral("INSERT INTO Irsaliye (Sirano, Crsirano, Ibelgeno, Itarih, Itur, "
                                "Itutar, Ifatno, Iirsdurum) VALUES (:S, :C, :N, :T, :Tur, :U, 0, "
                                "0)"),
                 {{QStringLiteral("S"), Sirano},
                  {QStringLiteral("C"), Cari},
                  {QStringLiteral("N"), No},
                  {QStringLiteral("T"), QDate(2026, 3, Gun)},
                  {QStringLiteral("Tur"), Tur},
                  {QStringLiteral("U"), Tutar}});
    }
    QString numara(int Sirano) {
        return c_
            ->scalar(QStringLiteral("SELECT Ibelgeno FROM Irsaliye WHERE Sirano = :S"),
                     {{QStringLiteral("S"), Sirano}})
            .toString();
    }
    // Gives the day as the engine itself hands it back, by storing a note and reading its Itarih.
    // The helper note stays in the table: tarih(10) leaves note 910 numbered "T10", which the
    // numbering passes over because it has a number.
    QVariant tarih(int Gun) {
        irsaliye(900 + Gun, 1, QStringLiteral("T") + QString::number(Gun), Gun, 1);
        return c_->scalar(QStringLiteral("SELECT Itarih FROM Irsaliye WHERE Sirano = :S"),
                          {{QStringLiteral("S"), 900 + Gun}});
    }

    // Declared before the connection so that it is destroyed after it.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

// Covers the order of numbering, the notes it must not touch and the counter it leaves behind.
TEST_P(IrsaliyeNumaralamaTest, NumbersTheDayInGroupAndTitleOrder) {
    const QVariant gun = tarih(10);
    EXPECT_TRUE(IrsaliyeGrupBaslangicNo(*c_).isEmpty());
    // Fatbelno has no row yet, so there is no prefix to number with: the run answers -1, not the 0
    // that means nothing was left to number.
    EXPECT_EQ(IrsaliyeleriGrubaGoreNumarala(*c_, gun), -1);
    // Prefix S, counter 42 and six digits give S000042 as the next number.
    c_->exec(QStringLiteral("INSERT INTO Fatbelno (Kodbas, Fatsirano, Sipsirano, Irssirano, "
                            "Hanesayisi) VALUES ('S', 0, 0, 42, 6)"));
    irsaliye(1, 1, QString(), 10);                 // group 1, "Zeytin"
    irsaliye(2, 2, QString(), 10);                 // group 1, "Armut"
    irsaliye(3, 3, QString(), 10);                 // group 0
    irsaliye(4, 9, QString(), 10);                 // its account is gone: left alone
    irsaliye(5, 1, QStringLiteral("A1"), 10);      // has a number
    irsaliye(6, 1, QString(), 11);                 // another day
    irsaliye(7, 2, QStringLiteral("S000044"), 12); // a number the run would give
    // Asking for the first number does not use it up: the run below still gives S000042.
    EXPECT_EQ(IrsaliyeGrupBaslangicNo(*c_), QStringLiteral("S000042"));

    // Three notes get a number: group 0 comes first (note 3), then group 1 by title, "Armut" (note
    // 2) before "Zeytin" (note 1), although account 1 has the lower key.
    EXPECT_EQ(IrsaliyeleriGrubaGoreNumarala(*c_, gun), 3);
    EXPECT_EQ(numara(3), QStringLiteral("S000042"));
    EXPECT_EQ(numara(2), QStringLiteral("S000043"));
    EXPECT_EQ(numara(1), QStringLiteral("S000045")); // S000044 is another note's
    EXPECT_EQ(numara(4), QString());
    EXPECT_EQ(numara(5), QStringLiteral("A1"));
    EXPECT_EQ(numara(6), QString());
    // The last number given was S000045, so the counter stands at 46, the skipped 44 included.
    EXPECT_EQ(IrsaliyeGrupBaslangicNo(*c_), QStringLiteral("S000046"));
    // Run again, the day has nothing left to number.
    EXPECT_EQ(IrsaliyeleriGrubaGoreNumarala(*c_, gun), 0);
    // A run that numbers nothing must not move the counter.
    EXPECT_EQ(IrsaliyeGrupBaslangicNo(*c_), QStringLiteral("S000046"));
}

// The keys are out of step with the numbers on purpose, so a list sorted by key would fail.
TEST_P(IrsaliyeNumaralamaTest, PrintRunsSelectTheirNotes) {
    irsaliye(1, 1, QStringLiteral("ABC003"), 10, 2, 100);
    irsaliye(2, 1, QStringLiteral("ABC001"), 10);
    irsaliye(3, 1, QStringLiteral("abc002"), 10);
    irsaliye(4, 1, QStringLiteral("XY005"), 10);
    irsaliye(5, 1, QStringLiteral("ABC004"), 10, 1); // a purchase note
    irsaliye(6, 1, QStringLiteral("ABC009"), 11);    // another day
    struct Durum {
        const char* ad;
        int mod;
        int sirano;
        const char* onek;
        std::vector<int> beklenen;
    };
    // By number the day's sales notes run ABC001, abc002, ABC003, XY005, which are keys 2, 3, 1,
    // 4. Mode 1 takes the named note even when it is a purchase note. In the other modes the named
    // note gives the day, and mode 5 also starts at its number: from abc002, key 2 falls out.
    const Durum durumlar[] = {
        {"the current note", 1, 5, "", {5}},
        {"the day's sales notes of a prefix, compared the Turkish way", 2, 1, "ABC", {2, 3, 1}},
        {"an empty prefix takes every sales note of the day", 2, 1, "", {2, 3, 1, 4}},
        {"a chosen prefix", 3, 4, "XY", {4}},
        {"the day's sales notes", 4, 3, "", {2, 3, 1, 4}},
        {"from the note's number on", 5, 3, "", {3, 1, 4}},
    };
    for (const Durum& d : durumlar) {
        std::vector<int> secilen;
        for (const IrsaliyeBasimBasligi& b :
             IrsaliyeBasimListesiAc(*c_, {d.mod, d.sirano, QString::fromLatin1(d.onek)}))
            secilen.push_back(b.Sirano);
        EXPECT_EQ(secilen, d.beklenen) << d.ad;
    }
    // Just the presence of the text is checked for YAZIYLA, not its wording.
    const QVariantMap degerler = IrsaliyeBelgeDegerleri({1, 100});
    EXPECT_EQ(degerler.value(QStringLiteral("IRSALIYENO")).toString(), QStringLiteral("1"));
    EXPECT_FALSE(degerler.value(QStringLiteral("YAZIYLA")).toString().isEmpty());
}

// Follows one note through being taken by invoice 7, refused to 8, released and taken again.
TEST_P(IrsaliyeNumaralamaTest, OnlyAnOpenNoteIsInvoiced) {
    irsaliye(1, 1, QStringLiteral("I1"), 10);
    IrsaliyeFaturalandi(*c_, 1, 7);
    // The invoice saved again keeps its note; another invoice is refused it.
    EXPECT_NO_THROW(IrsaliyeFaturalandi(*c_, 1, 7));
    EXPECT_THROW(IrsaliyeFaturalandi(*c_, 1, 8), ormo::db::DbError);
    // The refused call must leave the first invoice's mark in place.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Ifatno FROM Irsaliye WHERE Sirano = 1")).toInt(),
              7);
    // The release goes by the invoice, not by the note. Without it the next line would throw as it
    // did above.
    IrsaliyeFaturaBaginiCoz(*c_, 7);
    EXPECT_NO_THROW(IrsaliyeFaturalandi(*c_, 1, 8));
}

// Runs the whole suite once for each engine that testBackends returns. GoogleTest needs the
// generated names to be unique.
INSTANTIATE_TEST_SUITE_P(Backends, IrsaliyeNumaralamaTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
