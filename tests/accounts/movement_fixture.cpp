/*
 * Prepares a company database with the tables, user, rights and date limits that the movement
 * screens need, and offers short helpers to insert and count rows. SetUp creates the tables first,
 * as the rights and the helpers write to the database, and then replaces the account picker with
 * one that answers from picked_. Cards and boxes are inserted directly, while movements go through
 * the posting code.
 */
#include "movement_fixture.h"

#include "accounts/posting_service.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "workdb/work_tables.h"

void MovementTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // Only the tables these screens touch: a whole company is slow to create on MariaDB.
    createTables(SirketVeritabaniSemasi(),
                 {"Carikart", "Carihar", "Chartip", "Heskapat", "Crvirman", "Kasa", "Kasahar",
                  "Kasaizin", "Params", "Duzhar", "EkranAlan"});
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"Dtopcrhar"}, true);

    Kullanici = QStringLiteral("ALI");
    rights(QStringLiteral("1111111111"));
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    // Stands in for the picker window: a picked_ of 0 acts as a cancel, another value as the
    // chosen account with its title read from the database. The lambda holds this, so TearDown has
    // to remove it before the fixture is destroyed.
    CariSeciciKur([this](QWidget*, int& Crsirano, QString& Unvan) {
        if (picked_ == 0)
            return false;
        Crsirano = picked_;
        Unvan = scalar(QStringLiteral("SELECT Unvan FROM Carikart WHERE Crsirano = :K"),
                       {{QStringLiteral("K"), picked_}})
                    .toString();
        return true;
    });
}

void MovementTest::TearDown() {
    CariSeciciKur({});
    CompanyTest::TearDown();
}

int MovementTest::count(const QString& table, const QString& where, const QVariantMap& params) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                      where,
                  params)
        .toInt();
}

double MovementTest::number(const QString& sql, const QVariantMap& params) {
    return scalar(sql, params).toDouble();
}

void MovementTest::card(int Crsirano, const QString& Carikod, const QString& Unvan, double Borc,
                        double Alacak) {
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                             "Dovbakiye, Csatici, Dovcins) VALUES (:K, :C, :U, :B, :A, 0, 0, 0)"),
              {{QStringLiteral("K"), Crsirano},
               {QStringLiteral("C"), Carikod},
               {QStringLiteral("U"), Unvan},
               {QStringLiteral("B"), Borc},
               {QStringLiteral("A"), Alacak}});
}

int MovementTest::box(const QString& Kasakod) {
    db().exec(QStringLiteral("INSERT INTO Kasa (Kasakod, Kasaadi, Dovsira, Muhsira) VALUES (:K, "
                             ":K, 0, 0)"),
              {{QStringLiteral("K"), Kasakod}});
    // The insert does not supply Sirano, so it is read back by code; use each code once in a test.
    return scalar(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = :K"),
                  {{QStringLiteral("K"), Kasakod}})
        .toInt();
}

void MovementTest::rights(const QString& Cari) {
    // Deleting first lets a test call this again to change the rights that SetUp gave.
    Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM User WHERE Userkod = 'ALI'"));
    Dm->DBK_Zodozezel.exec(
        QStringLiteral("INSERT INTO User (Userkod, Genel, Cari) VALUES ('ALI', '1', :Cari)"),
        {{QStringLiteral("Cari"), Cari}});
}

int MovementTest::movement(int Crsirano, int Tur, double Miktar, const QString& Carifisno,
                           const QVariantMap& extra) {
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = Crsirano;
    h.Tur = Tur;
    // The movement's Islem comes from its type's row; a type that is not in Chartip gives 0.
    h.Islem = scalar(QStringLiteral("SELECT Calistipi FROM Chartip WHERE Carhartip = :T"),
                     {{QStringLiteral("T"), Tur}})
                  .toInt();
    h.Miktar = Miktar;
    h.Carifisno = Carifisno;
    h.Aciklama = QStringLiteral("Hareket ") + QString::number(Tur);
    CariHareketKaydet(Dm->DBK_Ormodb, h, 1);
    // Extra columns are overwritten after posting, one update for each, so they do not pass
    // through the posting code. Keys are put into the SQL as column names; the values are bound.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        db().exec(QStringLiteral("UPDATE Carihar SET ") + it.key() +
                      QStringLiteral(" = :V WHERE Cariharkod = :K"),
                  {{QStringLiteral("V"), it.value()}, {QStringLiteral("K"), h.Cariharkod}});
    return h.Cariharkod;
}
