/*
 * Prepares the database for the card action tests and writes their sample rows. SetUp runs the
 * card fixture's own setup first, then adds the further tables, the work table and the user's
 * rights; the helpers insert straight into those tables, without the services under test, and so
 * need SetUp to have finished.
 */
#include "card_actions_fixture.h"

#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

void CardActionsTest::SetUp() {
    CardTest::SetUp();
    // A skip or fatal failure in the base leaves only the base function. Going on would create
    // tables in a database that may not have been set up.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Cek", "Senet", "Stokkart", "Stfiyat", "Carigorusme", "Gorsekli", "Personel",
                  "Chartip", "Heskapat", "Kasa", "Kasahar", "Kasaizin", "Dovizler", "Istakip"});
    // The work database has to be attached before its price template table is created.
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"DCrfiyat"}, true);
    for (const char* f : {"Stok", "Fatura", "Siparis"})
        areaRights(QString::fromLatin1(f), QString(22, u'1'));
}

// Replaces the whole rights string of ALI, so callers pass all 22 flags. The column name goes into
// the SQL text because a name cannot be bound; it must be an existing column of User.
void CardActionsTest::areaRights(const QString& field, const QString& rights) {
    Dm->DBK_Zodozezel.exec(
        QStringLiteral("UPDATE User SET %1 = :R WHERE Userkod = 'ALI'").arg(field),
        {{QStringLiteral("R"), rights}});
}

// Takes the highest key plus one, which is 1 in an empty table. Without a valid due date the
// cheque falls due today.
void CardActionsTest::cheque(int card, int kind, int state, double amount, const QDate& due) {
    const int key = scalar(QStringLiteral("SELECT COALESCE(MAX(Csirano), 0) + 1 FROM Cek")).toInt();
    db().exec(QStringLiteral("INSERT INTO Cek (Csirano, Ccrsirano, Ctur, Cdurum, Ctutar, Cvade) "
                             "VALUES (:S, :C, :T, :D, :M, :V)"),
              {{QStringLiteral("S"), key},
               {QStringLiteral("C"), card},
               {QStringLiteral("T"), kind},
               {QStringLiteral("D"), state},
               {QStringLiteral("M"), amount},
               {QStringLiteral("V"), due.isValid() ? due : QDate::currentDate()}});
}

// Numbered like the cheques, but written without a due date.
void CardActionsTest::note(int card, int kind, int state, double amount) {
    const int key =
        scalar(QStringLiteral("SELECT COALESCE(MAX(Ssirano), 0) + 1 FROM Senet")).toInt();
    db().exec(QStringLiteral("INSERT INTO Senet (Ssirano, Scrsirano, Stur, Sdurum, Stutar) VALUES "
                             "(:S, :C, :T, :D, :M)"),
              {{QStringLiteral("S"), key},
               {QStringLiteral("C"), card},
               {QStringLiteral("T"), kind},
               {QStringLiteral("D"), state},
               {QStringLiteral("M"), amount}});
}

void CardActionsTest::stockCard(int key, const QString& code, const QString& name) {
    db().exec(
        QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi) VALUES (:K, :C, "
                       ":A)"),
        {{QStringLiteral("K"), key}, {QStringLiteral("C"), code}, {QStringLiteral("A"), name}});
}

// Adds a row each time, even for the same card and item, so calling it twice leaves an older and a
// newer price.
void CardActionsTest::specialPrice(int card, int stock, double price) {
    db().exec(
        QStringLiteral("INSERT INTO Stfiyat (Stsirano, Crsirano, Fiytur, Fiyat) VALUES (:S, "
                       ":C, 2, :F)"),
        {{QStringLiteral("S"), stock}, {QStringLiteral("C"), card}, {QStringLiteral("F"), price}});
}

// Uses the code as the name too and returns the key the database gave the row. It is read back by
// code, so each box of a test needs its own code.
int CardActionsTest::box(const QString& code) {
    db().exec(QStringLiteral("INSERT INTO Kasa (Kasakod, Kasaadi, Dovsira, Muhsira) VALUES (:K, "
                             ":K, 0, 0)"),
              {{QStringLiteral("K"), code}});
    return scalar(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = :K"),
                  {{QStringLiteral("K"), code}})
        .toInt();
}
