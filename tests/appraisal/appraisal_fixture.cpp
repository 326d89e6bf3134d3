/*
 * Builds the small company database the appraisal tests run on and fills it row by row. SetUp
 * creates the tables and logs a user in; the add helpers then insert lookups, cards and staff with
 * plain SQL, while files go through DegerTalepEkle, the program's own record layer. Tests choose
 * the keys of the lookups and cards themselves and get a file's key as the return value.
 */
#include "appraisal_fixture.h"

#include "appraisal/appraisal_tables.h"
#include "appraisal/degertalep.h"
#include "platform/db/table_def.h"
#include "shell/definitions/definition_tables.h"
#include "shell/util/util_tables.h"
#include "staff/staff_tables.h"

void AppraisalTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // Only the tables these windows read: a whole company is slow to create on MariaDB.
    ormo::db::Schema declared;
    TanimTablolariTanimla(declared);
    DegerlemeTablolariTanimla(declared);
    PersonelTablosuTanimla(declared);
    AnahtarSayacTablosuTanimla(declared);
    createTables(declared, {"Degertalep", "Degertip", "Degernitelik", "Degerrapor", "Mesajtan",
                            "EkranAlan", "Personel"});
    ormo::db::TableDef cari; // the columns of the account cards the files read
    cari.name = QStringLiteral("Carikart");
    cari.integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Carikod"), 20)
        .text(QStringLiteral("Unvan"), 50)
        .text(QStringLiteral("Otomasyon"), 20);
    // Carikart is created apart from the declared schema because it holds a cut-down set of
    // columns; a test that needs another account field has to add it here.
    ormo::db::createTable(db(), cari);

    logIn(QStringLiteral("Degerleme"), QStringLiteral("111111111111"));
}

// The condition is pasted in after WHERE, so its values belong in params; an empty condition
// counts the whole table.
int AppraisalTest::count(const QString& where, const QVariantMap& params) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM Degertalep") +
                      (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                  params)
        .toInt();
}

// One code fills both Sirano and Degtipsira. The colour has the Windows byte order with red
// lowest, so 0x00FFFF is yellow, and warn 1 turns on the overdue warning.
void AppraisalTest::addStatus(int code, const QString& text, quint32 colour, int warn) {
    db().exec(QStringLiteral("INSERT INTO Degertip (Sirano, Degtipsira, Aciklama, Degerrenk, "
                             "Deguyari) VALUES (:K, :K, :A, :R, :U)"),
              {{QStringLiteral("K"), code},
               {QStringLiteral("A"), text},
               {QStringLiteral("R"), static_cast<qint64>(colour)},
               {QStringLiteral("U"), warn}});
}

void AppraisalTest::addLookup(const QString& table, const QString& codeColumn, int code,
                              const QString& text) {
    db().exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Sirano, ") + codeColumn +
                  QStringLiteral(", Aciklama) VALUES (:K, :K, :A)"),
              {{QStringLiteral("K"), code}, {QStringLiteral("A"), text}});
}

void AppraisalTest::addCustomer(int crsirano, const QString& code, const QString& title,
                                const QString& automation) {
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Otomasyon) VALUES "
                             "(:S, :K, :U, :O)"),
              {{QStringLiteral("S"), crsirano},
               {QStringLiteral("K"), code},
               {QStringLiteral("U"), title},
               {QStringLiteral("O"), automation}});
}

void AppraisalTest::addStaff(int persirano, const QString& code, const QString& name) {
    db().exec(
        QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy) VALUES (:S, :K, :A)"),
        {{QStringLiteral("S"), persirano},
         {QStringLiteral("K"), code},
         {QStringLiteral("A"), name}});
}

// Files added this way share the date 1 March 2024; a test that depends on date order fills a
// DegerTalep itself.
int AppraisalTest::addFile(const QString& raporno, int durum, const QDate& taahtarih,
                           int crsirano) {
    DegerTalep t;
    t.Raporno = raporno;
    t.Durum = durum;
    t.Taahtarih = taahtarih;
    t.Crsirano = crsirano;
    t.Tarih = QDate(2024, 3, 1);
    return addFile(t);
}

int AppraisalTest::addFile(const DegerTalep& t) {
    return DegerTalepEkle(db(), t);
}
