/*
 * Checks how the place of a user's temporary database is derived, without opening any database. A
 * company target yields either a file path or a schema name, and KoltukHedefi then turns that base
 * target into one for a numbered seat. The cases look mainly for collisions: two different users,
 * companies or seats must not end up with the same name.
 */
#include "workdb/work_location.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

TEST(WorkDbLocation, FilePathIsTheUsersOrTheDefaultInTheCacheFolder) {
    // A name of spaces only counts as not given, so the default path is used.
    const QString varsayilan = GeciciDosyaYolu(QStringLiteral("  "));
    EXPECT_TRUE(QDir::isAbsolutePath(varsayilan));
    EXPECT_TRUE(varsayilan.endsWith(QStringLiteral("/RIVOVEDO.MDB")));
    EXPECT_EQ(GeciciDosyaYolu(QStringLiteral(" /veri/ali.mdb ")), QStringLiteral("/veri/ali.mdb"));
}

TEST(WorkDbLocation, SchemaNamesAreAsciiAndOnePerCompanyAndUser) {
    // MariaDB allows at most 64 characters in a database name.
    const QRegularExpression ascii(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    // 5 letters repeated 20 times make 100 characters, so the company name alone is already past
    // the limit.
    const QString uzunFirma = QString(QStringLiteral("firma")).repeated(20);
    for (const QString& ad : {GeciciSemaAdi(QStringLiteral("ormo_f1"), QStringLiteral("ÇAĞ")),
                              GeciciSemaAdi(uzunFirma, QStringLiteral("ŞÜKRÜ_1")),
                              GeciciSemaAdi(QStringLiteral("firma-1"), QStringLiteral("a b"))})
        EXPECT_TRUE(ascii.match(ad).hasMatch()) << ad.toStdString();

    struct Case {
        QString firmaA, kulA, firmaB, kulB;
        bool ayni;
    };
    const QString f = QStringLiteral("ormo_f1");
    // Upper-casing follows Turkish rules: "ali" becomes "ALİ" and so differs from "ALI". The last
    // pair differs only in character 101, so cutting the name at 64 would give both companies one
    // schema.
    const Case cases[] = {
        {f, QStringLiteral("ali"), f, QStringLiteral("ALI"), false},
        {f, QStringLiteral("ali"), f, QStringLiteral("ALİ"), true},
        {f, QStringLiteral("ALI "), f, QStringLiteral("ALI"), true},
        {f, QStringLiteral("ÇAĞ"), f, QStringLiteral("CAG"), false},
        {f, QStringLiteral("A_B"), f, QStringLiteral("A B"), false},
        {f, QStringLiteral("ALI"), QStringLiteral("ormo_f2"), QStringLiteral("ALI"), false},
        {uzunFirma + u'1', QStringLiteral("ALI"), uzunFirma + u'2', QStringLiteral("ALI"), false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(GeciciSemaAdi(k.firmaA, k.kulA) == GeciciSemaAdi(k.firmaB, k.kulB), k.ayni)
            << k.kulA.toStdString() << " / " << k.kulB.toStdString();
}

TEST(WorkDbLocation, KindThreeCompaniesGetASchemaOnTheirServer) {
    ConnectionTarget sunucu;
    sunucu.backend = Backend::MariaDb;
    sunucu.path = QStringLiteral("ormo_f1");
    sunucu.socket = QStringLiteral("/run/sock");
    sunucu.user = QStringLiteral("ormo");
    // The file path is passed along but must leave no trace in a server target.
    const ConnectionTarget hedef =
        GeciciVeritabaniHedefi(sunucu, QStringLiteral("/yok/sayilir.mdb"), QStringLiteral("ALI"));
    EXPECT_EQ(hedef.backend, Backend::MariaDb);
    EXPECT_EQ(hedef.path, GeciciSemaAdi(QStringLiteral("ormo_f1"), QStringLiteral("ALI")));
    EXPECT_EQ(hedef.socket, sunucu.socket);
    EXPECT_EQ(hedef.user, sunucu.user);

    ConnectionTarget dosya;
    dosya.path = QStringLiteral("/veri/firma.db");
    const ConnectionTarget gecici =
        GeciciVeritabaniHedefi(dosya, QStringLiteral("/veri/ali.mdb"), QStringLiteral("ALI"));
    EXPECT_EQ(gecici.backend, Backend::Sqlite);
    EXPECT_EQ(gecici.path, QStringLiteral("/veri/ali.mdb"));
}

TEST(WorkDbLocation, EverySeatOfAUserHasItsOwnDatabaseBesideTheUsersOwn) {
    ConnectionTarget dosya;
    dosya.path = QStringLiteral("/veri/ORMO.MDB");
    ConnectionTarget uzantisiz;
    uzantisiz.path = QStringLiteral("/veri/ali");
    ConnectionTarget sema;
    sema.backend = Backend::MariaDb;
    sema.path = GeciciSemaAdi(QStringLiteral("ormo_f1"), QStringLiteral("ALI"));
    ConnectionTarget uzunSema = sema;
    uzunSema.path =
        GeciciSemaAdi(QString(QStringLiteral("firma")).repeated(20), QStringLiteral("ALI"));
    // Seat 1 keeps the base name. From seat 2 on, a file gets "-2" before its extension, or at the
    // end if it has none, and a schema gets "_2" appended.
    struct Case {
        ConnectionTarget temel;
        int koltuk;
        QString yol;
    } const cases[] = {
        {dosya, 1, QStringLiteral("/veri/ORMO.MDB")},
        {dosya, 2, QStringLiteral("/veri/ORMO-2.MDB")},
        {dosya, 12, QStringLiteral("/veri/ORMO-12.MDB")},
        {uzantisiz, 3, QStringLiteral("/veri/ali-3")},
        {sema, 1, QStringLiteral("ormo_f1_gecici_ALI")},
        {sema, 2, QStringLiteral("ormo_f1_gecici_ALI_2")},
    };
    for (const Case& k : cases)
        EXPECT_EQ(KoltukHedefi(k.temel, k.koltuk).path, k.yol) << k.yol.toStdString();
    // The seat number has to survive the length limit: if it were cut off, seats 2 and 3 would
    // share a schema.
    const QString uzun = KoltukHedefi(uzunSema, 2).path;
    EXPECT_LE(uzun.size(), 64);
    EXPECT_NE(uzun, uzunSema.path);
    EXPECT_NE(uzun, KoltukHedefi(uzunSema, 3).path);
    // Another user's name never reads as a seat of this one's.
    EXPECT_NE(KoltukHedefi(sema, 2).path,
              GeciciSemaAdi(QStringLiteral("ormo_f1"), QStringLiteral("ALI_2")));
    EXPECT_EQ(KoltukHedefi(sema, 2).socket, sema.socket);
}

} // namespace
