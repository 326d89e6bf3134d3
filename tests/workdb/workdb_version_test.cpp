/*
 * Checks when GeciciSurumKontrol keeps an existing temporary database and when it rebuilds it.
 * Each case swaps the version table for a prepared one, runs the check on an open connection and
 * looks at a marker row in Dcarikart: it survives if the database was kept and is gone after a
 * rebuild. A version table that is missing altogether raises an error instead.
 */
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "workdb/tfgecici.h"
#include "workdb/version_check.h"
#include "workdb/work_location.h"
#include "workdb_fixture.h"

#include <functional>

using namespace ormo::db;

namespace {

class WorkDbVersion : public WorkDbTest {
protected:
    // Replaces the version table by one of the given layout with the given values.
    static void versiyonYerine(Connection& c, TableDef t, const std::vector<QVariant>& degerler) {
        t.name = QStringLiteral("Versiyon");
        dropTable(c, t.name);
        // One value per row, so the layout passed in must have exactly one column.
        for (const QVariant& d : degerler)
            t.row({d});
        createTable(c, t);
    }
};

TEST_P(WorkDbVersion, OldUnreadableOrEmptyVersionsAreRebuiltAndCurrentOnesKept) {
    struct Case {
        const char* name;
        std::function<void(Connection&)> prepare;
        bool current;
    };
    const auto tamSayi = [](std::vector<QVariant> v) {
        // The values are captured by copy because the returned function runs long after this call
        // has ended.
        return [v](Connection& c) {
            TableDef t;
            t.integer(QStringLiteral("Versiyonno"));
            versiyonYerine(c, t, v);
        };
    };
    // The limit lies between 281 and 282, and these literals must move with it when the schema
    // version is raised.
    const Case cases[] = {
        {"282 as built", [](Connection&) {}, true},
        {"a later version", tamSayi({283}), true},
        {"281", tamSayi({281}), false},
        {"no rows", tamSayi({}), false},
        {"only the first row counts (current)", tamSayi({282, 100}), true},
        {"only the first row counts (old)", tamSayi({100, 282}), false},
        {"no Versiyonno column",
         [](Connection& c) {
             TableDef t;
             t.date(QStringLiteral("Tarih"));
             versiyonYerine(c, t, {45000});
         },
         false},
        {"not a number",
         [](Connection& c) {
             TableDef t;
             t.text(QStringLiteral("Versiyonno"), 10);
             versiyonYerine(c, t, {QStringLiteral("abc")});
         },
         false},
    };
    // Each case leaves a current database behind: the next one starts from it.
    GeciciDosyaYarat(work_, Kullanici, SirketAdi);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = connectWork();
        // A case that keeps the database also keeps its marker, so without this delete the next
        // count would be 2 instead of 1.
        c->exec(QStringLiteral("DELETE FROM Dcarikart"));
        c->exec(QStringLiteral("INSERT INTO Dcarikart (Carikod) VALUES ('ISARET')"));
        k.prepare(*c);

        Query K_Temptemp(*c);
        EXPECT_EQ(GeciciSurumKontrol(K_Temptemp), k.current);
        // The check may have rebuilt the database under this connection, which the queries below
        // still use.
        ASSERT_TRUE(c->connected());
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Dcarikart")).toInt(),
                  k.current ? 1 : 0);
        if (!k.current) {
            // A second check returning true shows that the rebuild wrote a current version.
            EXPECT_TRUE(GeciciSurumKontrol(K_Temptemp));
        }
    }
}

TEST_P(WorkDbVersion, MissingVersionTableIsAnEngineErrorWithoutRebuild) {
    GeciciDosyaYarat(work_, Kullanici, SirketAdi);
    auto c = connectWork();
    c->exec(QStringLiteral("INSERT INTO Dcarikart (Carikod) VALUES ('ISARET')"));
    dropTable(*c, QStringLiteral("Versiyon"));
    Query q(*c);
    EXPECT_THROW(GeciciSurumKontrol(q), DbError);
    // The marker is still there, so the error came before anything was rebuilt.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Dcarikart")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, WorkDbVersion, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
