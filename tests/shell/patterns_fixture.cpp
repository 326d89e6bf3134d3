/*
 * Prepares the company database for the tests of the definition screens by creating the definition
 * tables and the key counter, then makes ALI the current user with a rights row in the general
 * database.
 */
#include "patterns_fixture.h"

#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/definitions/definition_tables.h"
#include "shell/util/util_tables.h"

void PatternsTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::Schema tanimlar; // only the tables of these screens: a whole company is slow
    TanimTablolariTanimla(tanimlar);
    AnahtarSayacTablosuTanimla(tanimlar); // the keys of new definitions
    ormo::db::createSchema(Dm->DBK_Ormodb, tanimlar);
    Dm->DBK_Zodozezel.exec(
        QStringLiteral("INSERT INTO User (Userkod, Genel, Cari) VALUES ('ALI', '1', '1111')"));
    Kullanici = QStringLiteral("ALI");
}

// `where` is put into the statement as it stands, so values belong in `params`. An empty condition
// counts the whole table.
int PatternsTest::count(const QString& table, const QString& where, const QVariantMap& params) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                      (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                  params)
        .toInt();
}

void PatternsTest::ensureTable(const ormo::db::TableDef& table) {
    // An existing table keeps its own columns, even if `table` describes others.
    if (!db().tableExists(table.name))
        ormo::db::createTable(db(), table);
}

void PatternsTest::reconnect() {
    Dm->DBK_Ormodb.disconnect();
    ASSERT_TRUE(Dm->DBK_Ormodb.connect());
}
