/*
 * Builds the database state the account window tests start from: a few company tables, an attached
 * work database and one logged-in user. The insert helpers write their rows with plain SQL, so a
 * test can set columns such as Aktif or Yetkiseviye without going through the application's own
 * save routines. SetUp has to finish before a helper is used, because the helpers write through
 * the connections and into the tables it prepares.
 */
#include "picker_fixture.h"

#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

void PickerTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or fatal failure in the base only returns from the base's own SetUp, so it is checked
    // here before db() and company_ are used.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Carikart", "Carigrup", "Carihar", "Chartip", "Kasa", "Params"});
    // Attached before the second createTables call, which puts Dcarikart into the work database.
    db().attachWork(company_->workLocation());
    ormo::db::Schema calisma;
    CariCalismaTablolariTanimla(calisma);
    createTables(calisma, {"Dcarikart"}, true);

    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    kullaniciEkle(QStringLiteral("ALI"), QStringLiteral("1111111111111111"), 0);
    Kullanici = QStringLiteral("ALI");
}

void PickerTest::kartEkle(const Kart& k) {
    // Alacak and Dovbakiye are fixed at 0, so the cards of a test differ in balance only through
    // k.Borc.
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Sehir, Aktif, "
                             "Yetkiseviye, Carigrup, Borc, Alacak, Dovbakiye, Yetkili, Not1) "
                             "VALUES (:K, :C, :U, :S, :A, :Y, :G, :B, 0, 0, :Yt, :N)"),
              {{QStringLiteral("K"), k.Crsirano},
               {QStringLiteral("C"), QString::fromUtf8(k.Carikod)},
               {QStringLiteral("U"), QString::fromUtf8(k.Unvan)},
               {QStringLiteral("S"), QString::fromUtf8(k.Sehir)},
               {QStringLiteral("A"), k.Aktif},
               {QStringLiteral("Y"), k.Yetkiseviye},
               {QStringLiteral("G"), k.Carigrup},
               {QStringLiteral("B"), k.Borc},
               {QStringLiteral("Yt"), QString::fromUtf8(k.Yetkili)},
               {QStringLiteral("N"), QString::fromUtf8(k.Not1)}});
}

void PickerTest::grupEkle(int Sirano, const QString& Aciklama) {
    db().exec(QStringLiteral("INSERT INTO Carigrup (Sirano, Aciklama, Renk) VALUES (:S, :A, 0)"),
              {{QStringLiteral("S"), Sirano}, {QStringLiteral("A"), Aciklama}});
}

void PickerTest::kullaniciEkle(const QString& Kod, const QString& Cari, int Yetkiseviye) {
    Dm->DBK_Zodozezel.exec(
        QStringLiteral("INSERT INTO User (Userkod, Genel, Cari, Yetkiseviye) VALUES (:K, '1', "
                       ":C, :Y)"),
        {{QStringLiteral("K"), Kod},
         {QStringLiteral("C"), Cari},
         {QStringLiteral("Y"), Yetkiseviye}});
}

QStringList PickerTest::kodlar(const QString& sql, const QVariantMap& params) {
    ormo::db::Query q(db(), sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.value(0).toString();
    return out;
}
