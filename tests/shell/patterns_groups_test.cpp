/*
 * Works the group dialog by typing a name and pressing F9, then checks the group tables and the
 * routine that deletes a group. The caller sets the kind, the parent and, for a change, Islem = 2
 * with the group number before the dialog is shown. A refusal is announced to ScriptedMessages
 * ahead of the step that causes it, and allAnswered at the end of a test proves that the announced
 * messages came.
 */
#include "patterns_fixture.h"
#include "platform/ui/colour_box.h"
#include "shell/definitions/windows/tfkartgruptan.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The values of GrupTipi choose the table: kStok goes to Stokgrup, kCari to Carigrup and kAlt to
// Stokaltgr, where Grupsira holds the number of the parent group.
constexpr int kStok = 1;
constexpr int kCari = 2;
constexpr int kAlt = 3;

class Groups : public PatternsTest {
protected:
    void SetUp() override {
        PatternsTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // GrupSil looks for cards that use a group, so both card tables must exist, if only with a
        // key and the group columns.
        ormo::db::TableDef stok;
        stok.name = QStringLiteral("Stokkart");
        stok.integer(QStringLiteral("StSirano"))
            .integer(QStringLiteral("StokGrup"))
            .integer(QStringLiteral("StokAltGr"));
        ensureTable(stok);
        ormo::db::TableDef cari;
        cari.name = QStringLiteral("Carikart");
        cari.integer(QStringLiteral("Crsirano")).integer(QStringLiteral("CariGrup"));
        ensureTable(cari);
    }

    // Opens the group dialog, types the name (when given) and saves with F9; the result.
    int save(TFKartgruptan& F, const QString& name) {
        if (!showActive(&F))
            return -1000;
        // A null name means "leave the text as it was loaded". Otherwise the old text is selected
        // first, so that typing replaces it.
        if (!name.isNull()) {
            F.EGrupadi->selectAll();
            typeText(name);
        }
        pressKey(Qt::Key_F9);
        // A dialog still open after F9 has refused to save, which is reported as 0. This has to be
        // read before hide(), which in turn lets a test show the same dialog again.
        const int result = F.isVisible() ? 0 : F.result();
        F.hide();
        return result;
    }
    // Gives the number of the new group, or 0 if the dialog refused it.
    int newGroup(int kind, const QString& name, int parent = 0) {
        TFKartgruptan F;
        F.GrupTipi = kind;
        F.AnaGrupNo = parent;
        return save(F, name) == 1 ? F.GrupNo : 0;
    }
};

TEST_P(Groups, NewGroupsAreNumberedAndSubGroupsTakeTheirParentsColour) {
    ScriptedMessages m;
    EXPECT_EQ(newGroup(kStok, QStringLiteral("Boya")), 1); // the first group of an empty table
    EXPECT_EQ(newGroup(kStok, QStringLiteral("Işık")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Renk FROM Stokgrup WHERE Sirano = 1")).toInt(), 0);
    // The parent's colour is changed from 0 to 255, so the 255 found in the new sub-group's dialog
    // can only come from the parent.
    db().exec(QStringLiteral("UPDATE Stokgrup SET Renk = 255 WHERE Sirano = 1"));

    TFKartgruptan F;
    F.GrupTipi = kAlt;
    F.AnaGrupNo = 1;
    F.AnaGrupAdi = QStringLiteral("Boya");
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.LAnagrup->text(), QStringLiteral("Boya"));
    EXPECT_EQ(F.ERenk->value(), 255u);
    typeText(QStringLiteral("Su bazlı"));
    pressKey(Qt::Key_F9);
    // Sub-groups have their own numbering: this one is 1 although Stokgrup already holds groups 1
    // and 2.
    EXPECT_EQ(F.GrupNo, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Grupsira FROM Stokaltgr WHERE Sirano = 1")).toInt(), 1);
    EXPECT_EQ(newGroup(kCari, QStringLiteral("Bayiler")), 1);
}

TEST_P(Groups, NamesAreUniqueWithoutRegardToCase) {
    ScriptedMessages m;
    newGroup(kStok, QStringLiteral("Işık"));
    newGroup(kStok, QStringLiteral("Boya"));
    const QString refused = QStringLiteral("Bu İsimde Bir Grup Mevcut");
    m.expect(refused);
    // The two spellings differ in letter case alone, the dotless ı being the small form of I, so
    // the second counts as the same name.
    EXPECT_EQ(newGroup(kStok, QStringLiteral("IŞIK")), 0);

    TFKartgruptan F;
    F.GrupTipi = kStok;
    F.Islem = 2;
    F.GrupNo = 1;
    // The null name keeps "Işık" in the field. Saving it untouched is accepted, whereas typing it
    // in capitals below is refused.
    EXPECT_EQ(save(F, QString()), 1); // its own name unchanged
    EXPECT_EQ(F.EskiAd, QStringLiteral("Işık"));
    m.expect(refused); // only in letter case: the check finds the group itself
    EXPECT_EQ(save(F, QStringLiteral("IŞIK")), 0);
    m.expect(refused);
    // Clashes with the other group, "Boya", again without regard to case.
    EXPECT_EQ(save(F, QStringLiteral("boya")), 0);
    EXPECT_EQ(save(F, QStringLiteral("Işıklar")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Stokgrup WHERE Sirano = 1")),
              QStringLiteral("Işıklar"));

    // Sub-groups: one name once per parent group.
    EXPECT_EQ(newGroup(kAlt, QStringLiteral("Mat"), 1), 1);
    // The same name under another parent is allowed and gets number 2, so the numbers run on
    // across the parents.
    EXPECT_EQ(newGroup(kAlt, QStringLiteral("Mat"), 2), 2);
    m.expect(refused);
    EXPECT_EQ(newGroup(kAlt, QStringLiteral("MAT"), 2), 0);
    EXPECT_TRUE(m.allAnswered());
}

// The dialog asks only that a name be unique: a name left empty is saved as it is, once.
TEST_P(Groups, ANameLeftEmptyIsSavedOnceLikeAnyOtherName) {
    ScriptedMessages m;
    EXPECT_EQ(newGroup(kStok, QString()), 1);
    // Read through toString(), so an empty text and a null both compare equal to QString().
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Stokgrup WHERE Sirano = 1")).toString(),
              QString());
    m.expect(QStringLiteral("Bu İsimde Bir Grup Mevcut"));
    EXPECT_EQ(newGroup(kStok, QString()), 0);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(Groups, AMissingGroupCannotBeSaved) {
    ScriptedMessages m;
    // Announced before the dialog is shown, because the search for group 5 in the empty table
    // fails as it opens.
    m.expect(QStringLiteral("Grup Bilgisi Bulunamadı !.."));
    TFKartgruptan F;
    F.GrupTipi = kCari;
    F.Islem = 2;
    F.GrupNo = 5;
    ASSERT_TRUE(showActive(&F));
    EXPECT_FALSE(F.BKaydet->isEnabled());
    typeText(QStringLiteral("Yeni"));
    // F9 must respect the disabled button: the window stays open and no row is written.
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(F.isVisible());
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(F.result(), -1);
    EXPECT_EQ(count(QStringLiteral("Carigrup")), 0);
}

TEST_P(Groups, DeletingAGroupThatNoCardUses) {
    ScriptedMessages m;
    newGroup(kStok, QStringLiteral("Boya"));
    newGroup(kAlt, QStringLiteral("Mat"), 1);
    newGroup(kCari, QStringLiteral("Bayiler"));
    // This card belongs to group 1 of kCari, which is what keeps that group from being deleted
    // below.
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, CariGrup) VALUES (1, 1)"));

    const QString cannot = QStringLiteral("Bu Grubu Silemezsiniz.");
    // Two messages are queued, one for each of the reserved numbers 0 and -1, which are turned
    // down without the delete question.
    m.expect(cannot).expect(cannot);
    EXPECT_FALSE(GrupSil(0, kStok));  // "__GRUP SEÇİLMEMİŞ__"
    EXPECT_FALSE(GrupSil(-1, kStok)); // "___TÜM KAYITLAR___"
    m.expect(QStringLiteral("Bu Grupda Tanımlı Kart Var !.. Grubu Silemezsiniz."));
    EXPECT_FALSE(GrupSil(1, kCari));

    const QString question = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");
    // Answer 3 goes back and keeps the group, so GrupSil returns false; answer 1 deletes it and
    // gives true.
    m.expect(question, 3);
    EXPECT_FALSE(GrupSil(1, kStok));
    m.expect(question, 1);
    EXPECT_TRUE(GrupSil(1, kStok));
    EXPECT_EQ(count(QStringLiteral("Stokgrup")), 0);
    EXPECT_EQ(count(QStringLiteral("Stokaltgr")), 1); // its sub-groups stay
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(Groups);

} // namespace
