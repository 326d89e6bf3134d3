#include "workdb/work_location.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

TEST(WorkDbLocation, FilePathIsTheUsersOrTheDefaultInTheCacheFolder) {
    const QString varsayilan = GeciciDosyaYolu(QStringLiteral("  "));
    EXPECT_TRUE(QDir::isAbsolutePath(varsayilan));
    EXPECT_TRUE(varsayilan.endsWith(QStringLiteral("/RIVOVEDO.MDB")));
    EXPECT_EQ(GeciciDosyaYolu(QStringLiteral(" /veri/ali.mdb ")), QStringLiteral("/veri/ali.mdb"));
}

TEST(WorkDbLocation, SchemaNamesAreAsciiAndOnePerCompanyAndUser) {
    const QRegularExpression ascii(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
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

} // namespace
