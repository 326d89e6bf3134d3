/*
 * Replaces a user's temporary database with an empty, freshly built one, in the order folder,
 * removal of the old database, creation, tables, version row. A failed folder or removal step
 * warns the user and ends the run with 0, while engine errors pass through as exceptions. Hedef
 * must be set before BBakimClick, because every step reads it and the constructor leaves it alone.
 */
#include "workdb/tfgecici.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/whole_database.h"
#include "shell/messages/ormo_mesaj.h"
#include "workdb/work_tables.h"

#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <optional>

namespace {
// Disconnects on every way out of the build, including an exception, so the new database is not
// left held by Kdb_Temp.
struct BaglantiyiBirak {
    ormo::db::Connection& baglanti;
    ~BaglantiyiBirak() { baglanti.disconnect(); }
};
} // namespace

TFgecici::TFgecici(const QString& Kullanicisi, const QString& FirmaUnvani)
    : KullaniciKodu(Kullanicisi), Tablolar(GeciciVeritabaniSemasi(FirmaUnvani)) {}

int TFgecici::BBakimClick() {
    // The order matters: when the folder cannot be made, the short circuit leaves the old database
    // untouched.
    if (!klasorHazirla() || !eskisiniSil())
        return 0;
    GeciciVeritabaniYarat();
    return 1;
}

bool TFgecici::klasorHazirla() {
    // A schema on a server has no folder to prepare.
    if (!Hedef.livesInFile())
        return true;
    const QString klasor = QFileInfo(Hedef.path).path();
    if (QDir(klasor).exists() || QDir().mkpath(klasor))
        return true;
    UyariMesaj(QDir::toNativeSeparators(klasor) + QStringLiteral(" Dizini Oluşturulamadı !.."),
               10001);
    return false;
}

bool TFgecici::eskisiniSil() {
    if (!ormo::db::databaseExists(Hedef))
        return true;
    ormo::db::dropDatabase(Hedef);
    // Success is judged by looking again, since another user may still hold the file.
    if (ormo::db::databaseExists(Hedef)) {
        UyariMesaj(QStringLiteral("Geçici Dosya Silinemedi !.. Yenilenemedi. Başka Bir "
                                  "Kullanıcının Programı Kullanmadığından Emin Olun."),
                   10001);
        return false;
    }
    return true;
}

void TFgecici::veritabaniniAc() {
    ormo::db::createDatabase(Hedef);
    Kdb_Temp.setTarget(Hedef);
    QString hata;
    if (!Kdb_Temp.connect(&hata))
        throw ormo::db::DbError(hata);
}

void TFgecici::GeciciVeritabaniYarat() {
    const auto& tablolar = Tablolar.tables();
    if (tablolar.empty() || tablolar.front().name != QLatin1String("Versiyon"))
        throw ormo::db::DbError(QStringLiteral("Geçici veritabanı Versiyon tablosuyla başlamalı"));

    veritabaniniAc();
    // Declared outside the transaction's block, so the transaction object is gone before the
    // connection closes.
    BaglantiyiBirak birak{Kdb_Temp};

    // The version table stands on its own, so that a build that fails later leaves it empty.
    ormo::db::createTable(Kdb_Temp, tablolar.front());
    {
        // One transaction where the engine keeps CREATE TABLE in it; elsewhere each table
        // commits by itself, and the version row written last keeps a broken build from passing.
        std::optional<ormo::db::Transaction> islem;
        if (Kdb_Temp.dialect().tableCreationIsTransactional())
            islem.emplace(Kdb_Temp);
        // Starts at 1 because table 0, Versiyon, was created above.
        for (size_t i = 1; i < tablolar.size(); ++i)
            ormo::db::createTable(Kdb_Temp, tablolar[i]);

        ormo::db::Query T_Temp(Kdb_Temp);
        T_Temp.add(QStringLiteral("INSERT INTO Versiyon (Versiyonno, Tarih, Saat, Aciklama)"));
        T_Temp.add(QStringLiteral("VALUES (:Versiyonno, :Tarih, :Saat, :Aciklama)"));
        // Aciklama is cut to 40 characters; the prefix takes 12, which leaves 28 for the user
        // code.
        T_Temp.bind(QStringLiteral("Versiyonno"), GeciciVeritabaniSurumu)
            .bindDate(QStringLiteral("Tarih"), QDate::currentDate())
            .bind(QStringLiteral("Saat"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")))
            .bind(QStringLiteral("Aciklama"),
                  QString(QStringLiteral("Kullanıcı : ") + KullaniciKodu).left(40));
        T_Temp.execSql();
        if (islem)
            islem->commit();
    }
}

void GeciciDosyaYarat(const ormo::db::ConnectionTarget& Hedef, const QString& KullaniciKodu,
                      const QString& FirmaUnvani) {
    TFgecici f(KullaniciKodu, FirmaUnvani);
    f.Hedef = Hedef;
    f.BBakimClick();
}
