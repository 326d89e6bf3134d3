#include "patterns_fixture.h"

#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/definitions/definition_tables.h"

void PatternsTest::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    folder_ = std::make_unique<ProgramFolderFixture>();
    folder_->createGeneralDatabase(QStringLiteral("mdb"));
    dm_ = std::make_unique<TDm>();
    Dm = dm_.get();
    ASSERT_TRUE(Dm->DBK_Zodozezel.connected());
    company_ = std::make_unique<TestDatabase>(GetParam());
    Dm->DBK_Ormodb.setTarget(company_->target());
    ASSERT_TRUE(Dm->DBK_Ormodb.connect());
    ormo::db::Schema tanimlar; // only the tables of these screens: a whole company is slow
    TanimTablolariTanimla(tanimlar);
    ormo::db::createSchema(Dm->DBK_Ormodb, tanimlar);
    Dm->DBK_Zodozezel.exec(
        QStringLiteral("INSERT INTO User (Userkod, Genel, Cari) VALUES ('ALI', '1', '1111')"));
    Kullanici = QStringLiteral("ALI");
}

void PatternsTest::TearDown() {
    dm_.reset();
    Dm = nullptr;
    company_.reset();
    folder_.reset();
}

ormo::db::Connection& PatternsTest::db() {
    return Dm->DBK_Ormodb;
}

QVariant PatternsTest::scalar(const QString& sql, const QVariantMap& params) {
    return db().scalar(sql, params);
}

int PatternsTest::count(const QString& table, const QString& where, const QVariantMap& params) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                      (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                  params)
        .toInt();
}

void PatternsTest::ensureTable(const ormo::db::TableDef& table) {
    if (!db().tableExists(table.name))
        ormo::db::createTable(db(), table);
}

void PatternsTest::reconnect() {
    Dm->DBK_Ormodb.disconnect();
    ASSERT_TRUE(Dm->DBK_Ormodb.connect());
}
