/*
 * Prepares the data that the card tests work on and offers short helpers to add more. SetUp()
 * builds the needed company tables and the user, after which the helpers write rows with plain
 * SQL. They bypass the program's own checks, so a test can create states the screens would refuse,
 * such as two cards with one title. Company data goes through db(), while the user's rights live
 * in a separate database reached through Dm.
 */
#include "card_fixture.h"

#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"

void CardTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or fatal failure in the base SetUp() ends that function but not this one, so without
    // the check the lines below would use a database that was not opened.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(), {"Carikart", "Carihar", "Carigrup", "Params", "Duzhar",
                                            "Hesplan", "Cariozkod", "Irsaliye", "EkranAlan"});
    // 22 ones switch on every card right; level 0 goes with the level 0 that card() gives by
    // default.
    Dm->DBK_Zodozezel.exec(
        QStringLiteral(
            "INSERT INTO User (Userkod, Genel, Cari, Yetkiseviye) VALUES ('ALI', '1', :Cari, 0)"),
        {{QStringLiteral("Cari"), QString(22, u'1')}});
    // Must match Userkod above; saved cards are stamped with this name.
    Kullanici = QStringLiteral("ALI");
}

// The condition is pasted in as SQL, so values in it are written as literals. An empty one counts
// the whole table.
int CardTest::count(const QString& table, const QString& where) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                  (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        .toInt();
}

// The column name is put into the text because a placeholder can only stand for a value. An UPDATE
// adds no row, so Params must already hold one.
void CardTest::setting(const QString& column, const QVariant& value) {
    db().exec(QStringLiteral("UPDATE Params SET %1 = :V").arg(column),
              {{QStringLiteral("V"), value}});
}

// Overwrites the level as well as the rights: calling it without a level sets it back to 0.
void CardTest::rights(const QString& cari, int level) {
    Dm->DBK_Zodozezel.exec(
        QStringLiteral("UPDATE User SET Cari = :C, Yetkiseviye = :L WHERE Userkod = 'ALI'"),
        {{QStringLiteral("C"), cari}, {QStringLiteral("L"), level}});
}

// Inserts a card with the next key, 1 in an empty table. Don't pass Crsirano, Carikod or Unvan in
// `columns`: the name would be listed twice in the INSERT.
int CardTest::card(const QString& code, const QString& title, const QVariantMap& columns) {
    const int key =
        scalar(QStringLiteral("SELECT COALESCE(MAX(Crsirano), 0) + 1 FROM Carikart")).toInt();
    QStringList names{QStringLiteral("Crsirano"), QStringLiteral("Carikod"),
                      QStringLiteral("Unvan")};
    QVariantMap values{{QStringLiteral("Crsirano"), key},
                       {QStringLiteral("Carikod"), code},
                       {QStringLiteral("Unvan"), title}};
    QVariantMap all{{QStringLiteral("Borc"), 0},      {QStringLiteral("Alacak"), 0},
                    {QStringLiteral("Dovbakiye"), 0}, {QStringLiteral("Aktif"), 0},
                    {QStringLiteral("Carigrup"), 0},  {QStringLiteral("Yetkiseviye"), 0},
                    {QStringLiteral("Satfiyat"), 3}};
    // Given columns replace the defaults, so {Satfiyat: 7} wins over 3.
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        all.insert(it.key(), it.value());
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        names << it.key();
        values.insert(it.key(), it.value());
    }
    // Column names double as placeholder names: Borc is bound as :Borc.
    QStringList marks;
    for (const QString& n : names)
        marks << u':' + n;
    db().exec(QStringLiteral("INSERT INTO Carikart (%1) VALUES (%2)")
                  .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
    return key;
}

// Leaves Borc and Alacak on the card alone, so card and movements can be made to disagree.
void CardTest::movement(int card, int islem, double amount, double currencyAmount) {
    const int key =
        scalar(QStringLiteral("SELECT COALESCE(MAX(Cariharkod), 0) + 1 FROM Carihar")).toInt();
    db().exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, Islem, Miktar, Dovtutar) "
                             "VALUES (:K, :C, :I, :M, :D)"),
              {{QStringLiteral("K"), key},
               {QStringLiteral("C"), card},
               {QStringLiteral("I"), islem},
               {QStringLiteral("M"), amount},
               {QStringLiteral("D"), currencyAmount}});
}

// The caller picks the key, since cards refer to it in Carigrup; 0 is what card() uses for no
// group.
void CardTest::group(int key, const QString& name, int colour) {
    db().exec(
        QStringLiteral("INSERT INTO Carigrup (Sirano, Aciklama, Renk) VALUES (:S, :A, :R)"),
        {{QStringLiteral("S"), key}, {QStringLiteral("A"), name}, {QStringLiteral("R"), colour}});
}

void CardTest::ledgerAccount(const QString& code) {
    const int key =
        scalar(QStringLiteral("SELECT COALESCE(MAX(Sirano), 0) + 1 FROM Hesplan")).toInt();
    // :K is used twice, so the account's name equals its code.
    db().exec(
        QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (:S, :K, :K)"),
        {{QStringLiteral("S"), key}, {QStringLiteral("K"), code}});
}
