/*
 * Prepares the database for the expense and income tests: it creates ten tables out of the company
 * schema in one transaction, then adds the two cash boxes.
 */
#include "expense_income_fixture.h"

#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"

void ExpenseIncomeTest::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    db_ = std::make_unique<TestDatabase>(GetParam());
    c_ = db_->connect();
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    ormo::db::Transaction t(*c_);
    for (const char* ad : {"Anahtarsayac", "Ayrilannumara", "Kasa", "Kasahar", "Genelgid",
                           "Genelgel", "Gidertur", "Gelirtur", "Gidhartip", "Gelhartip"}) {
        const ormo::db::TableDef* tablo = sema.find(QString::fromLatin1(ad));
        // A fatal failure here leaves SetUp before the commit, and GoogleTest then skips the test
        // body.
        ASSERT_NE(tablo, nullptr) << ad;
        ormo::db::createTable(*c_, *tablo);
    }
    t.commit();
    c_->exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES "
                            "(1, 'TL', 'Merkez', 0), (2, 'USD', 'Döviz', 2)"));
}
