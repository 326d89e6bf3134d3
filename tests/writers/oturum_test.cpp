// The record layers and services of the areas save for the session their connection works for:
// its user is the one they stamp, whoever the process-wide user is, and over a connection that
// works for no session they save nothing.

#include "accounts/carikart_record.h"
#include "appraisal/appraisal_tables.h"
#include "appraisal/degertalep.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/data/duzhar.h"
#include "shell/util/util_tables.h"
#include "stock/batch_tables.h"
#include "stock/lot_yaz.h"
#include "support/company_fixture.h"

#include <functional>
#include <stdexcept>

namespace {

// One save to try: what to run, the query that reads back the user it stamped, and the table that
// must stay empty when it is refused.
struct Yazim {
    const char* ad;
    std::function<void(ormo::db::Connection&)> kaydet;
    const char* damga; // the stamped user of what it saved
    const char* tablo;
};

const Yazim kYazimlar[] = {
    {"appraisal request",
     [](ormo::db::Connection& c) {
         DegerTalep t;
         t.Raporno = QStringLiteral("R1");
         t.Durum = 1;
         t.Tarih = QDate(2024, 3, 1);
         DegerTalepEkle(c, t);
     },
     "SELECT Acan FROM Degertalep", "Degertalep"},
    {"batch card",
     [](ormo::db::Connection& c) { LotkartIsle(c, QStringLiteral("L1"), 1, QDate(2025, 1, 1), 5); },
     "SELECT Acan FROM Lotkart", "Lotkart"},
    {"change log of an account card",
     [](ormo::db::Connection& c) {
         // The card itself is not saved; only its log row is. The writer is given no connection,
         // just a query opened on the one under test.
         CariKart k;
         CariKartTemizle(k);
         k.Crsirano = 1;
         ormo::db::Query duzhekle(c, DuzharEkleSql());
         CariKartDuzharYaz(duzhekle, k, 2);
     },
     "SELECT Kullanici FROM Duzhar", "Duzhar"},
};

class OturumTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::Schema s;
        DegerlemeTablolariTanimla(s);
        AnahtarSayacTablosuTanimla(s);
        LotTablolariTanimla(s);
        DuzharTablosuTanimla(s);
        createTables(s, {"Degertalep", "Anahtarsayac", "Lotkart", "Duzhar"});
        // The process-wide user differs from the session's VELI, so a save that stamped the wrong
        // one would show ALI.
        Kullanici = QStringLiteral("ALI");
    }
    void TearDown() override {
        // The tests hand the connection the address of a local Oturum or null. That local is gone
        // by now, so the process session is put back before the base class tears down. dm_ is null
        // when the base SetUp did not get that far.
        if (dm_)
            db().setSession(&SurecOturumu);
        CompanyTest::TearDown();
    }
};

TEST_P(OturumTest, SavesStampTheUserOfTheSessionTheirConnectionWorksFor) {
    // Must outlive the saves below, as the connection is given a pointer to it.
    Oturum veli;
    veli.Kullanici = QStringLiteral("VELI");
    db().setSession(&veli);
    for (const Yazim& y : kYazimlar) {
        SCOPED_TRACE(y.ad);
        y.kaydet(db());
        EXPECT_EQ(scalar(QString::fromLatin1(y.damga)).toString().trimmed(),
                  QStringLiteral("VELI"));
    }
}

TEST_P(OturumTest, ASaveOverAConnectionWorkingForNoSessionIsRefusedAndWritesNothing) {
    db().setSession(nullptr);
    for (const Yazim& y : kYazimlar) {
        SCOPED_TRACE(y.ad);
        // Expects a logic_error, unlike the DbError with which services refuse bad values.
        EXPECT_THROW(y.kaydet(db()), std::logic_error);
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(y.tablo)).toInt(),
            0);
    }
}

ORMO_COMPANY_BACKENDS(OturumTest);

} // namespace
