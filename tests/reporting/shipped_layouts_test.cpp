/*
 * Installs the demo into a temporary folder and checks that what it brings is usable without
 * further setup. The first test compares the code's list of shipped reports with the catalogue
 * rows and layout files on disk, then installs the reports a second time over an edited file. The
 * second runs the takeover's own selection checks on the sample sources and fills the shelf
 * label's template with sample values. Each test makes its own installation, so neither depends on
 * the other.
 */
#include "admin/demo_installation.h"
#include "admin/general_database.h"
#include "exchange/eta_kaynagi.h"
#include "exchange/link_kaynagi.h"
#include "exchange/ornek_kaynaklar.h"
#include "exchange/vega_dos_kaynagi.h"
#include "platform/db/connection.h"
#include "platform/report/layout_io.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "reporting/barkod_etiketleri.h"
#include "reporting/etiket_kuyrugu.h"
#include "reporting/rapor_tipleri.h"
#include "reporting/sunulan_raporlar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ShippedLayouts, TheDemoInstallationCanPrintAtOnce) {
    QTemporaryDir dir;
    ormo::admin::createDemoInstallation(dir.path());
    auto general = ormo::admin::openGeneralDatabase(dir.path());
    const QString def = general->dialect().quote(QStringLiteral("Default"));
    for (const SunulanRapor& r : SunulanRaporlar()) {
        // Exactly one row must match name, type and default flag together: 0 means the report is
        // missing or not the default, 2 that it was catalogued twice.
        EXPECT_EQ(
            general
                ->scalar(
                    QStringLiteral(
                        "SELECT COUNT(*) FROM Rapors WHERE Raporadi = :A AND Raportip = :T AND ") +
                        def + QStringLiteral(" = 1"),
                    {{QStringLiteral("A"), QString::fromLatin1(r.Raporadi)},
                     {QStringLiteral("T"), r.Raportip}})
                .toInt(),
            1);
        EXPECT_TRUE(RaporTipiBul(r.Raportip)) << r.Raportip;
        const QString file =
            QDir(dir.path())
                .filePath(QStringLiteral("Raporlar/%1.frf").arg(QString::fromLatin1(r.Raporadi)));
        // A missing file ends the whole test, since the checks after it would only repeat the
        // failure.
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_TRUE(QFileInfo(file).isWritable());
        EXPECT_NO_THROW(ormo::report::loadLayoutFile(file));
    }
    // These reports are checked as files only; the row count further down leaves no room for them
    // in the catalogue.
    for (const QString& ad : SunulanDosyaRaporlari())
        EXPECT_NO_THROW(ormo::report::loadLayoutFile(
            QDir(dir.path()).filePath(QStringLiteral("Raporlar/%1.frf").arg(ad))))
            << ad.toStdString();
    // Installing again adds nothing and keeps a file the user changed.
    const QString carihar = QDir(dir.path()).filePath(QStringLiteral("Raporlar/Carihar.frf"));
    {
        // The inner block closes the file, so the added line is on disk before the second
        // installation looks at it.
        QFile f(carihar);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("# kullanıcının değişikliği\n");
    }
    SunulanRaporlariKur(*general, dir.path());
    // The total equals the size of the list, so the second run added no rows and the demo brought
    // none beyond the list.
    EXPECT_EQ(general->scalar(QStringLiteral("SELECT COUNT(*) FROM Rapors")).toInt(),
              static_cast<int>(SunulanRaporlar().size()));
    QFile f(carihar);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("kullanıcının değişikliği"));
}

// The files of other programs the demo brings, which the takeover accepts as they stand, and its
// shelf label.
TEST(DemoInstallation, BringsFilesOfOtherProgramsToTryTheTakeoverOn) {
    QTemporaryDir dir;
    ormo::admin::createDemoInstallation(dir.path());
    const QString ornekler = QDir(dir.path()).filePath(QStringLiteral("Ornekler"));
    // The checks return a message, and an empty one means the selection was accepted.
    EXPECT_EQ(EtaSecimiDenetle({ornekler + QStringLiteral("/Eta"), true, true, true}), QString());
    EXPECT_EQ(VegaSecimiDenetle({ornekler + QStringLiteral("/Vega"), true, true, true}), QString());
    EXPECT_EQ(LinkSecimiDenetle({ornekler + QStringLiteral("/Link"), QStringLiteral("01"), true}),
              QString());
    // The database sources' tables for a test server: the statements the takeover tests load.
    QFile sql(ornekler + QStringLiteral("/Kaynaklar.sql"));
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    // The file ends with the separator, so the split leaves one piece too many: "A;\nB;\n" gives
    // "A", "B" and an empty string.
    QStringList komutlar = QString::fromUtf8(sql.readAll()).split(QStringLiteral(";\n"));
    komutlar.removeLast();                                 // after the last statement's end
    komutlar.first() = komutlar.first().section(u'\n', 1); // the heading comment
    EXPECT_EQ(komutlar, OrnekKaynakKomutlari(QDate::currentDate()));

    // A shelf label to try the label printing on: its definition and template, which fills.
    auto general = ormo::admin::openGeneralDatabase(dir.path());
    const int raf =
        general->scalar(QStringLiteral("SELECT Sirano FROM Baryazicibas WHERE Dosyaadi = 'RAF'"))
            .toInt();
    BarkodEtiketKaydi k;
    ASSERT_TRUE(BarkodEtiketiOku(*general, raf, k));
    EXPECT_EQ(k.Etiketadi, QStringLiteral("Raf Etiketi"));
    // The slash is added because filePath returns the folder without one.
    QFile sablon(
        EtiketSablonYolu(k.Dosyaadi, QDir(dir.path()).filePath(QStringLiteral("Raporlar")) + u'/'));
    ASSERT_TRUE(sablon.open(QIODevice::ReadOnly));
    // Runs the template through the same two steps as a queued label: the row's values are turned
    // into label fields, then put into the text. The expected results show the conversions: "Çay"
    // comes out as "Cay", and a quantity of 2 as P0002, padded to four digits.
    const QString dolu = EtiketAlanlariniDoldur(
        QString::fromUtf8(sablon.readAll()),
        KuyrukEtiketDegerleri({{QStringLiteral("Barkod"), QStringLiteral("8690000000012")},
                               {QStringLiteral("Stokadi"), QStringLiteral("Çay")},
                               {QStringLiteral("Fiyat1"), 12.5},
                               {QStringLiteral("Basilacak"), 2}},
                              k));
    EXPECT_TRUE(dolu.contains(QStringLiteral("\"8690000000012\""))) << dolu.toStdString();
    EXPECT_TRUE(dolu.contains(QStringLiteral("\"Cay\""))) << dolu.toStdString();
    EXPECT_TRUE(dolu.contains(QStringLiteral("P0002"))) << dolu.toStdString();
}
