/*
 * Drives the report catalogue dialogs through their widgets and checks what the user meets:
 * warnings, list rows, layout files and result codes. The fixture's catalogueRow and layoutFile
 * put rows and files in place before a dialog is shown, and expected messages are queued before
 * the click that raises them. TFkulrapors opens TFRapdoskay modally to add or edit a row, so those
 * steps run inside whileModal, while the naming rules are checked on TFRapdoskay by itself.
 */
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/tfkulrapors.h"
#include "reporting/windows/tfrapdoskay.h"
#include "reporting_fixture.h"
#include "support/scripted_messages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CatalogueDialogs : public ReportingTest {};

TEST_P(CatalogueDialogs, NamingDialogRefusesWhatCannotBeAFile) {
    // The rows differ in type, 13 and 21, and the dialog below works on type 13. "Ozel1" therefore
    // clashes, while "Baska" is taken in type 21 alone and is accepted.
    catalogueRow(QStringLiteral("Ozel1"), QStringLiteral("Birinci"), 13, 2);
    catalogueRow(QStringLiteral("Baska"), QStringLiteral("Başka tür"), 21, 2);
    const struct {
        const char* name;
        const char* description;
        const char* warning; // "" when accepted
    } cases[] = {
        {"", "Açıklama", "Rapor Adını Girmelisiniz !.."},
        {"Yeni", "", "Rapor Açıklamasını Girmelisiniz !.."},
        {"Ozel1", "İkinci", "Bu İsimde Bir Rapor Mevcut !.."},
        {"../Ozel", "İkinci", "Rapor Adı Klasör Ayracı, \"..\" ya da : * ? \" < > | İçeremez !.."},
        {"ozel1", "Büyük küçük harf farkı", ""}, // the comparison is exact
        {"Baska", "Aynı ad başka türde", ""},
    };
    for (const auto& c : cases) {
        // A new dialog for each case keeps the text, visibility and result of one case out of the
        // next.
        TFRapdoskay d;
        d.KayitModu = 1;
        d.RaporTipi = 13;
        d.show();
        EXPECT_TRUE(d.Dosyaadi->text().isEmpty());
        d.Dosyaadi->insert(QString::fromUtf8(c.name));
        d.Rapaciklama->insert(QString::fromUtf8(c.description));
        ScriptedMessages m;
        if (*c.warning)
            m.expect(QString::fromUtf8(c.warning));
        QTest::mouseClick(d.BKaydet, Qt::LeftButton);
        EXPECT_TRUE(m.allAnswered()) << c.name;
        // A refused save leaves the dialog open for correction; an accepted one closes it, with 1
        // as the result.
        EXPECT_EQ(d.isVisible(), *c.warning != 0) << c.name;
        if (!*c.warning) {
            EXPECT_EQ(d.result(), 1);
        }
    }
}

TEST_P(CatalogueDialogs, NewEditDeleteAndChoose) {
    layoutFile(QStringLiteral("Carihar.frf"));
    catalogueRow(QStringLiteral("Carihar"), QStringLiteral("Cari Hareketler Raporu"), 13, 1);
    TFkulrapors d;
    d.RaporTipi = 13;
    d.SecGoster = false;
    d.show();
    EXPECT_FALSE(d.BSec->isVisible());
    ASSERT_EQ(d.Dbrapors->rowCount(), 1);

    // "Yeni": the naming dialog, then a copy of the shipped layout under the new name.
    whileModal(
        [&] {
            d.BYeni->click();
            return 0;
        },
        [](QWidget* w) {
            // The cast gives null when some other window has opened, and the ASSERT then leaves
            // the callback before a field is touched.
            auto* n = qobject_cast<TFRapdoskay*>(w);
            ASSERT_TRUE(n);
            n->Dosyaadi->insert(QStringLiteral("Ozel1"));
            n->Rapaciklama->insert(QStringLiteral("Özel Liste"));
            QTest::mouseClick(n->BKaydet, Qt::LeftButton);
        });
    ASSERT_EQ(d.Dbrapors->rowCount(), 2);
    EXPECT_EQ(d.Dbrapors->item(1, 1)->text(), QStringLiteral("Özel Liste"));
    EXPECT_TRUE(QFile::exists(raporlar() + QStringLiteral("Ozel1.frf")));

    // "Düzelt": only the description; the name is read only.
    d.Dbrapors->setCurrentCell(1, 0);
    whileModal(
        [&] {
            d.BDuzelt->click();
            return 0;
        },
        [](QWidget* w) {
            auto* n = qobject_cast<TFRapdoskay*>(w);
            ASSERT_TRUE(n);
            EXPECT_TRUE(n->Dosyaadi->isReadOnly());
            EXPECT_EQ(n->Dosyaadi->text(), QStringLiteral("Ozel1"));
            // insert() adds at the cursor, so the old description has to be cleared or the new
            // text would be joined to it.
            n->Rapaciklama->clear();
            n->Rapaciklama->insert(QStringLiteral("Yeni Ad"));
            QTest::mouseClick(n->BKaydet, Qt::LeftButton);
        });
    EXPECT_EQ(d.Dbrapors->item(1, 1)->text(), QStringLiteral("Yeni Ad"));
    EXPECT_EQ(d.Dbrapors->item(1, 0)->text(), QStringLiteral("Ozel1"));

    // "Sil": the shipped row is refused, the user row goes.
    {
        ScriptedMessages m;
        // The question comes first even for a row that may not be deleted: it is answered with 1,
        // the refusal follows, and the list keeps its 2 rows.
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        m.expect(QStringLiteral("Bu Raporu Silemezsiniz !.."));
        d.Dbrapors->setCurrentCell(0, 0);
        QTest::mouseClick(d.BSil, Qt::LeftButton);
        EXPECT_EQ(d.Dbrapors->rowCount(), 2);
    }
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        d.Dbrapors->setCurrentCell(1, 0);
        QTest::mouseClick(d.BSil, Qt::LeftButton);
        EXPECT_EQ(d.Dbrapors->rowCount(), 1);
        EXPECT_TRUE(m.allAnswered());
    }
    // Deleting the row takes it out of the catalogue; the layout file made for it stays on disk.
    EXPECT_TRUE(QFile::exists(raporlar() + QStringLiteral("Ozel1.frf")));

    // A double click chooses in either mode.
    const QPoint cell = d.Dbrapors->visualItemRect(d.Dbrapors->item(0, 1)).center();
    // With a real mouse a single click comes before the double click, so both are sent. SecGoster
    // is still false here, which shows that a hidden BSec does not stop the choice.
    QTest::mouseClick(d.Dbrapors->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(d.Dbrapors->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(d.result(), 2);
    EXPECT_EQ(d.SecilenRapor, QStringLiteral("Cari Hareketler Raporu"));
}

TEST_P(CatalogueDialogs, EnterChoosesOnlyWhenTheChoiceIsOffered) {
    catalogueRow(QStringLiteral("Carihar"), QStringLiteral("Cari Hareketler Raporu"), 13, 1);
    for (bool offered : {false, true}) {
        TFkulrapors d;
        d.RaporTipi = 13;
        d.SecGoster = offered;
        d.show();
        EXPECT_EQ(d.BSec->isVisible(), offered);
        d.Dbrapors->setFocus();
        // Return follows the button: with BSec hidden it leaves the dialog open, with BSec shown
        // it closes it with result 2 and hands over the row's description.
        QTest::keyClick(d.Dbrapors, Qt::Key_Return);
        EXPECT_EQ(d.isVisible(), !offered);
        if (offered) {
            EXPECT_EQ(d.result(), 2);
            EXPECT_EQ(d.SecilenRapor, QStringLiteral("Cari Hareketler Raporu"));
        }
    }
}

// The suite runs once for each backend that testBackends() returns, with the backend's name in the
// test name.
INSTANTIATE_TEST_SUITE_P(Backends, CatalogueDialogs, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
