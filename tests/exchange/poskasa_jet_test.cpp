// A till of another program, a Jet file: copied by libmdb into a till of the program's own kind
// whose rows the views and the takeover read. No Debian tool writes a Jet file, so this runs on
// the file ORMO_TEST_JET_TILL names, and is skipped without one.

#include "exchange/poskasa_dosyasi.h"
#include "exchange/poskasa_jet.h"
#include "platform/db/connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PoskasaJet, AJetTillIsReadIntoACopyOfItsSalesAndPayments) {
    const QString jet = qEnvironmentVariable("ORMO_TEST_JET_TILL");
    if (jet.isEmpty())
        GTEST_SKIP() << "ORMO_TEST_JET_TILL names no Jet till";
    ASSERT_EQ(PoskasaDosyaTuru(jet), PoskasaTuru::Jet);
    QTemporaryDir dir;
    const QString kopya = QDir(dir.path()).filePath(QStringLiteral("Poskasa-01.tdb"));
    QString hata;
    ASSERT_TRUE(PoskasaJetKopyala(jet, kopya, hata)) << hata.toStdString();
    EXPECT_EQ(PoskasaDosyaTuru(kopya), PoskasaTuru::Sqlite);
    ormo::db::Connection c(QStringLiteral("jet-kopya"));
    ASSERT_TRUE(PoskasaBaglan(c, kopya, hata));
    EXPECT_GT(c.scalar(QStringLiteral("SELECT COUNT(*) FROM Dpossat")).toInt(), 0);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM Dpossat WHERE Sirano IS NULL")).toInt(),
              0);
    // Read again, the copy is made anew: the same rows, not twice.
    const int satis = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Dpossat")).toInt();
    c.disconnect();
    ASSERT_TRUE(PoskasaJetKopyala(jet, kopya, hata)) << hata.toStdString();
    ASSERT_TRUE(PoskasaBaglan(c, kopya, hata));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM Dpossat")).toInt(), satis);
}

TEST(PoskasaJet, AFileThatIsNoJetTillIsRefused) {
    QTemporaryDir dir;
    const QString sahte = QDir(dir.path()).filePath(QStringLiteral("Poskasa.Tdb"));
    {
        QFile f(sahte);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(PoskasaDosyaTuru(sahte), PoskasaTuru::Bilinmeyen);
    QString hata;
    EXPECT_FALSE(
        PoskasaJetKopyala(sahte, QDir(dir.path()).filePath(QStringLiteral("k.tdb")), hata));
    EXPECT_FALSE(hata.isEmpty());
}
