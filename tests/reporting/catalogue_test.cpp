/*
 * Exercises the report catalogue on each backend from testBackends(), then the table of report
 * kinds and the rule for layout names, which need no fixture. The catalogue tests seed their own
 * state: layoutFile puts a file in the reports folder, catalogueRow adds a row with name,
 * description, kind and Default, where 1 marks a shipped layout and 2 a user's. The functions
 * under test join rows and files, so the cases vary which half is missing. A message is scripted
 * before the call that raises it, and allAnswered() confirms it came up.
 */
#include "platform/report/report.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/rapor_tipleri.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting_fixture.h"
#include "support/scripted_messages.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class Catalogue : public ReportingTest {};

TEST_P(Catalogue, ADescriptionFindsItsFileWithoutRegardToCase) {
    layoutFile(QStringLiteral("Carihar.frf"));
    catalogueRow(QStringLiteral("Carihar"), QStringLiteral("Cari Hareketler Raporu"), 13, 1);
    catalogueRow(QStringLiteral("Eksik"), QStringLiteral("Dosyası Olmayan"), 13, 2);
    catalogueRow(QStringLiteral("../../Common/Zodozez"), QStringLiteral("Kaçak"), 13, 2);
    EXPECT_EQ(RaporDosyasiBul(Dm->DBK_Zodozezel, QStringLiteral("cari hareketler raporu"), true),
              raporlar() + QStringLiteral("Carihar.frf"));
    ScriptedMessages m;
    // A row whose file is missing, or one that names another folder: nothing, quietly.
    EXPECT_EQ(RaporDosyasiBul(Dm->DBK_Zodozezel, QStringLiteral("Dosyası Olmayan"), true),
              QString());
    EXPECT_EQ(RaporDosyasiBul(Dm->DBK_Zodozezel, QStringLiteral("Kaçak"), true), QString());
    // Both lookups above passed true for the warning, yet a row that exists without a usable file
    // raises no message. The warning belongs to the missing row alone.
    EXPECT_TRUE(m.shown().empty());
    // No row: told only when asked to warn.
    EXPECT_EQ(RaporDosyasiBul(Dm->DBK_Zodozezel, QStringLiteral("Yok"), false), QString());
    m.expect(QStringLiteral("Rapor Dosyası Bulunamadı !.."));
    ormo::report::Report r;
    EXPECT_FALSE(RaporYukle(r, QStringLiteral("Yok")));
    EXPECT_TRUE(m.allAnswered());
    // The capital İ must match the i of the stored "Cari", as in Turkish. A plain case-insensitive
    // comparison keeps the two letters apart and would miss the row.
    EXPECT_TRUE(RaporYukle(r, QStringLiteral("CARİ HAREKETLER RAPORU")));
    EXPECT_EQ(r.fileName(), raporlar() + QStringLiteral("Carihar.frf"));
}

TEST_P(Catalogue, ANewUserLayoutCopiesTheShippedOneOrReusesItsFile) {
    layoutFile(QStringLiteral("Carihar.frf"), simpleLayout(QStringLiteral("Sunulan")));
    catalogueRow(QStringLiteral("Carihar"), QStringLiteral("Cari Hareketler Raporu"), 13, 1);
    // The copy's source is found through the kind: 13 has the shipped row Carihar, so Carihar.frf
    // becomes Ozel1.frf. The word "Sunulan" in the layout proves whose contents arrived.
    ASSERT_TRUE(RaporKaydiEkle(Dm->DBK_Zodozezel, 13, QStringLiteral("Ozel1"),
                               QStringLiteral("Özel Cari Liste")));
    QFile copy(raporlar() + QStringLiteral("Ozel1.frf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll().contains("Sunulan"));
    EXPECT_EQ(catalogueCount(QStringLiteral(
                  "Raporadi = 'Ozel1' AND Raportip = 13 AND Rapacik = 'Özel Cari Liste'")),
              1);
    // The new row comes last in the list and carries 2, which is what later lets RaporKaydiSil
    // remove it.
    EXPECT_EQ(RaporlariOku(Dm->DBK_Zodozezel, 13).back().Default, 2);

    // A file of that name from before is used as it is.
    layoutFile(QStringLiteral("Ozel2.frf"), simpleLayout(QStringLiteral("Eski Dosya")));
    ASSERT_TRUE(
        RaporKaydiEkle(Dm->DBK_Zodozezel, 13, QStringLiteral("Ozel2"), QStringLiteral("Eski")));
    QFile kept(raporlar() + QStringLiteral("Ozel2.frf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Had the shipped layout been copied over the existing file, "Sunulan" would stand here
    // instead.
    EXPECT_TRUE(kept.readAll().contains("Eski Dosya"));

    // A kind without a shipped layout, or a name that is not a plain file name: no file, no row.
    for (const auto& [kind, name] :
         {std::pair{21, QStringLiteral("Cek1")}, std::pair{13, QStringLiteral("../Disari")}}) {
        // A fresh script for each pass makes both refusals raise their own message; one shared
        // object could hide a silent case.
        ScriptedMessages m;
        m.expect(QStringLiteral("Rapor Dosyası Oluşturulamadı !.."));
        EXPECT_FALSE(RaporKaydiEkle(Dm->DBK_Zodozezel, kind, name, QStringLiteral("x")));
        EXPECT_TRUE(m.allAnswered());
    }
    // "../Disari" would climb out of the reports folder, so the check looks one level up.
    EXPECT_FALSE(QFile::exists(folder_->programFolder() + QStringLiteral("Disari.frf")));
    // One shipped row plus Ozel1 and Ozel2 make three; the two refused calls added none.
    EXPECT_EQ(catalogueCount(), 3);
}

TEST_P(Catalogue, ShippedLayoutsStayUserLayoutsGoTheirFilesRemain) {
    catalogueRow(QStringLiteral("Carihar"), QStringLiteral("Cari Hareketler Raporu"), 13, 1);
    catalogueRow(QStringLiteral("Ozel1"), QStringLiteral("Özel"), 13, 2);
    layoutFile(QStringLiteral("Ozel1.frf"));
    const std::vector<RaporKaydi> rows = RaporlariOku(Dm->DBK_Zodozezel, 13);
    // Stops the test before rows[0] and rows[1] are used. The shipped row is expected first, the
    // user's second.
    ASSERT_EQ(rows.size(), 2u);
    // Default decides: rows[0] holds 1 and is refused, rows[1] holds 2 and goes.
    EXPECT_FALSE(RaporKaydiSil(Dm->DBK_Zodozezel, rows[0]));
    EXPECT_TRUE(RaporKaydiSil(Dm->DBK_Zodozezel, rows[1]));
    EXPECT_EQ(RaporAciklamalari(Dm->DBK_Zodozezel, 13),
              QStringList{QStringLiteral("Cari Hareketler Raporu")});
    EXPECT_TRUE(QFile::exists(raporlar() + QStringLiteral("Ozel1.frf")));
    // "Düzelt" changes the description only.
    RaporAciklamasiDegistir(Dm->DBK_Zodozezel, rows[0], QStringLiteral("Hareket Listesi"));
    const std::vector<RaporKaydi> after = RaporlariOku(Dm->DBK_Zodozezel, 13);
    ASSERT_EQ(after.size(), 1u);
    // The name must survive the new description, since it is the link to the layout file.
    EXPECT_EQ(after[0].Raporadi, QStringLiteral("Carihar"));
    EXPECT_EQ(after[0].Rapacik, QStringLiteral("Hareket Listesi"));
    EXPECT_EQ(after[0].Default, 1);
}

TEST_P(Catalogue, ListsFollowTheKind) {
    catalogueRow(QStringLiteral("A"), QStringLiteral("Birinci"), 13, 1);
    catalogueRow(QStringLiteral("B"), QStringLiteral("İkinci"), 13, 2);
    // Reuses the name A under another kind, so a list that ignored the kind would show three
    // entries for 13 instead of two.
    catalogueRow(QStringLiteral("A"), QStringLiteral("Başka Tür"), 21, 1);
    EXPECT_EQ(RaporAciklamalari(Dm->DBK_Zodozezel, 13),
              (QStringList{QStringLiteral("Birinci"), QStringLiteral("İkinci")}));
    EXPECT_EQ(RaporAciklamalari(Dm->DBK_Zodozezel, 21), QStringList{QStringLiteral("Başka Tür")});
    EXPECT_TRUE(RaporAciklamalari(Dm->DBK_Zodozezel, 99).isEmpty());
}

// Runs every TEST_P above once per backend. The lambda's text becomes part of the test name, so it
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, Catalogue, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST(ReportKinds, EveryKindIsListedOnceWithItsWindow) {
    std::set<int> seen;
    // insert() reports false in second when the number is already in the set, so a kind listed
    // twice fails and prints its number.
    for (const RaporTipi& t : RaporTipleri())
        EXPECT_TRUE(seen.insert(t.Raportip).second) << t.Raportip;
    ASSERT_TRUE(RaporTipiBul(13));
    EXPECT_STREQ(RaporTipiBul(13)->Pencere, "TRCarihar");
    EXPECT_TRUE(RaporTipiBul(163)->Basim);
    // An unlisted kind yields a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(RaporTipiBul(7), nullptr);
}

TEST(ReportNames, OnlyPlainFileNamesAreLayoutNames) {
    for (const char* ok : {"Carihar", "Özel Liste 2", "a.b"})
        EXPECT_TRUE(RaporAdiGecerli(QString::fromUtf8(ok))) << ok;
    // Dots are judged by position: "a.b" passes above, while ".gizli" and ".." fail for starting
    // with one. Empty and blank names, both slashes, the colon and the star are refused as well.
    for (const char* bad : {"", " ", "../x", "a/b", "a\\b", "..", ".gizli", "a:b", "x*"})
        EXPECT_FALSE(RaporAdiGecerli(QString::fromUtf8(bad))) << bad;
}

} // namespace
