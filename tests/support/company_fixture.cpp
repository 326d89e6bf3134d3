/*
 * Builds and removes the databases a company test runs against, and fills them with tables and a
 * user. SetUp goes in order of dependence: program folder, data module published through the
 * global Dm, company database. The other methods reach both databases through Dm, so they need a
 * completed SetUp.
 */
#include "support/company_fixture.h"

#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"

void CompanyTest::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    folder_ = std::make_unique<ProgramFolderFixture>();
    folder_->createGeneralDatabase(QStringLiteral("mdb"));
    dm_ = std::make_unique<TDm>();
    Dm = dm_.get();
    ASSERT_TRUE(Dm->DBK_Zodozezel.connected());
    company_ = std::make_unique<TestDatabase>(GetParam());
    Dm->DBK_Ormodb.setTarget(company_->target());
    ASSERT_TRUE(Dm->DBK_Ormodb.connect());
}

void CompanyTest::TearDown() {
    // The module goes before the databases it is connected to; after a skipped SetUp the resets
    // find empty pointers and do nothing.
    dm_.reset();
    Dm = nullptr;
    company_.reset();
    folder_.reset();
}

QVariant CompanyTest::scalar(const QString& sql, const QVariantMap& params) {
    return db().scalar(sql, params);
}

void CompanyTest::createTables(const ormo::db::Schema& schema,
                               std::initializer_list<const char*> names, bool work) {
    ormo::db::Transaction t(db());
    for (const char* name : names) {
        const ormo::db::TableDef* table = schema.find(QString::fromLatin1(name));
        ASSERT_NE(table, nullptr) << name;
        ormo::db::createTable(db(), *table, work);
    }
    // Every company keeps its key counters and reserved numbers, whichever tables a test needs.
    for (const char* name : {"Anahtarsayac", "Ayrilannumara"}) {
        const ormo::db::TableDef* table = schema.find(QString::fromLatin1(name));
        // A caller may name these too: after {"Anahtarsayac"} the loop above has made it, so only
        // Ayrilannumara is created here.
        if (!work && table && !db().tableExists(table->name))
            ormo::db::createTable(db(), *table);
    }
    t.commit();
}

void CompanyTest::logIn(const QString& rightsColumn, const QString& rights) {
    Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO User (Userkod) VALUES ('ALI')"));
    setUserRights(rightsColumn, rights);
    Kullanici = QStringLiteral("ALI");
}

void CompanyTest::setUserRights(const QString& rightsColumn, const QString& rights) {
    // A column name cannot be a bound parameter, so it is joined into the text; only the value is
    // bound.
    Dm->DBK_Zodozezel.exec(QStringLiteral("UPDATE User SET ") + rightsColumn +
                               QStringLiteral(" = :R WHERE Userkod = 'ALI'"),
                           {{QStringLiteral("R"), rights}});
}
