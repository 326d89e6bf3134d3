/*
 * Extends the posting fixture with the master data from which document postings take their
 * accounts: customers, cash desks, banks, staff, income and expense kinds and stock cards. SetUp
 * goes from tables to accounts to master rows, and that order matters because a cash desk stores
 * the key of its account, while the other rows store the code as text. The row helper turns a map
 * into an insert, and derived fixtures use it for their own tables.
 */
#include "document_fixture.h"

#include "accounts/account_tables.h"
#include "cashbank/cash_tables.h"
#include "platform/db/table_def.h"
#include "shell/settings/settings_tables.h"
#include "staff/staff_tables.h"
#include "warehouse/production_tables.h"

#include <QStringList>

void DocumentPostingTest::SetUp() {
    PostingTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::Schema s;
    CariTablolariTanimla(s);
    KasaTablolariTanimla(s);
    PersonelTablosuTanimla(s);
    UretimTablolariTanimla(s);
    AyarTablolariTanimla(s);
    createTables(s, {"Carihar", "Crvirman", "Kasa", "Bankalar", "Bankahar", "Genelgid", "Genelgel",
                     "Giderbas", "Gidertur", "Gelirtur", "Personel", "Perhar", "Urfbas", "Urfsat",
                     "Params2"});
    // Parents are created on demand, since accountOf gives 0 for a missing code: 102.01 brings in
    // 102, and 102.02 then finds it.
    for (const char* kod : {"100.01", "102.01", "102.02", "108.01", "335.01", "770.02", "151.01",
                            "152.01", "710.01", "711.01", "649.01", "689.01", "360.01"}) {
        const QString k = QString::fromLatin1(kod);
        if (accountOf(k.left(3)) == 0)
            account(k.left(3));
        account(k);
    }
    // The rows added below take key 1, so anything already in these two tables has to go first.
    db().exec(QStringLiteral("DELETE FROM Gidertur"));
    db().exec(QStringLiteral("DELETE FROM Gelirtur"));
    row("Kasa", {{"Sirano", 1},
                 {"Kasakod", "K1"},
                 {"Kasaadi", "Merkez"},
                 {"Muhsira", accountOf(QStringLiteral("100.01"))}});
    // Key 0 refers to no account, which makes this a cash desk that has none to post to.
    row("Kasa", {{"Sirano", 2}, {"Kasakod", "K2"}, {"Kasaadi", "Hesapsız"}, {"Muhsira", 0}});
    row("Carikart", {{"Crsirano", 2},
                     {"Carikod", "C2"},
                     {"Unvan", "Beta"},
                     {"Muhalkod", "320.01"},
                     {"Muhsatkod", ""}});
    row("Bankalar", {{"Sirano", 1},
                     {"Bankakod", "B1"},
                     {"Bankaadi", "Ziraat"},
                     {"Muhkodu", "102.01"},
                     {"Muhkkslip", ""}});
    // Bank 2 has a separate Muhkkslip account, while bank 1 leaves that code empty, so tests can
    // pick either situation.
    row("Bankalar", {{"Sirano", 2},
                     {"Bankakod", "B2"},
                     {"Bankaadi", "Garanti"},
                     {"Muhkodu", "102.02"},
                     {"Muhkkslip", "108.01"}});
    row("Personel", {{"Persirano", 1},
                     {"Perkod", "P1"},
                     {"Perissoy", "Ali Veli"},
                     {"Muhkodu", "335.01"},
                     {"Muhgider", "770.02"}});
    row("Gidertur", {{"Sirano", 1}, {"Gidkod", "Genel"}, {"Hesapkod", "770.01"}});
    row("Gelirtur", {{"Sirano", 1}, {"Gelkod", "Kira"}, {"Hesapkod", "649.01"}});
    row("Stokkart",
        {{"Stsirano", 2}, {"Stokkod", "H1"}, {"Stokadi", "Hammadde"}, {"Muhurgiren", "710.01"}});
    row("Stokkart",
        {{"Stsirano", 3}, {"Stokkod", "M1"}, {"Stokadi", "Mamul"}, {"Muhurcikan", "711.01"}});
    // Params gets codes that differ from those on cards 2 and 3, so an expected line shows which
    // source was used. The update adds no row, so Params must already have one.
    db().exec(QStringLiteral("UPDATE Params SET Muhurgiren = '151.01', Muhurcikan = '152.01'"));
}

// The map keys serve both as column names and as placeholders, so names and values cannot drift
// apart: {Sirano, Kasakod} becomes (Kasakod, Sirano) VALUES (:Kasakod, :Sirano), in the map's key
// order. Table and column names go into the SQL as text and must be fixed names from the test
// code. The map must not be empty, or both lists would be.
void DocumentPostingTest::row(const char* Table, const QVariantMap& Values) {
    QStringList names, params;
    for (auto it = Values.begin(); it != Values.end(); ++it) {
        names << it.key();
        params << QLatin1Char(':') + it.key();
    }
    db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QString::fromLatin1(Table), names.join(QStringLiteral(", ")),
                       params.join(QStringLiteral(", "))),
              Values);
}
