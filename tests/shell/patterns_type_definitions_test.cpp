/*
 * Tests the definition list TFTiptanimla and its entry dialog TFTiptanimlanew, one pair of windows
 * that serves many small tables. TipNo picks the kind, and with it the table, titles, field length
 * and extra groups, so it has to be set before a window is shown. The tests work by keys: F7 adds,
 * F8 changes, F3 deletes, F9 saves, Escape leaves and Enter chooses. They then read the tables
 * directly to see what was stored. Messages are scripted in advance, and their order is part of
 * what is checked.
 */
#include "patterns_fixture.h"
#include "platform/db/query.h"
#include "platform/ui/colour_box.h"
#include "shell/definitions/tip_turleri.h"
#include "shell/definitions/windows/tftiptanimla.h"
#include "shell/definitions/windows/tftiptanimlanew.h"
#include "shell/ui/cari_secici.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class TypeDefinitions : public PatternsTest {
protected:
    // The dialog that F7 or F8 opens: `drive` types into it and presses its keys.
    void inDialog(Qt::Key key, const std::function<void(TFTiptanimlanew*)>& drive) {
        // The driver is queued first because the key press opens a modal dialog and returns after
        // it closes. `drive` must therefore end by closing the dialog, by a successful save or by
        // Escape.
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<TFTiptanimlanew*>(d);
            ASSERT_NE(F, nullptr);
            drive(F);
        });
        pressKey(key);
    }
    static void retype(const QString& text) {
        // Clears the focused widget through its "text" property, so no field type has to be known;
        // it must have focus before the call.
        QApplication::focusWidget()->setProperty("text", QString());
        typeText(text);
    }
    QStringList descriptions(const QString& table) {
        // The table name is joined into the statement because SQL parameters can stand for values
        // but not for names.
        ormo::db::Query q(db(), QStringLiteral("SELECT Aciklama FROM ") + table +
                                    QStringLiteral(" ORDER BY Sirano"));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asText(QStringLiteral("Aciklama"));
        return out;
    }
};

TEST_P(TypeDefinitions, NewEditDeleteAndDuplicatesIgnoringTurkishCase) {
    TFTiptanimla list;
    // Set before showing, because the titles checked next follow from it.
    list.TipNo = 6;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Özel Kod Tanımlama ..."));
    EXPECT_EQ(list.Sayfalar->tabText(0), QStringLiteral("Özel Kodlar"));
    EXPECT_FALSE(list.BMarkalar->isVisible());

    ScriptedMessages m;
    // The first message answers the empty description, the second the duplicate entered in the
    // next dialog.
    m.expect(QStringLiteral("Özel Kodu Girmelisiniz !.."))
        .expect(QStringLiteral("Bu Özel Kodu Önceden Tanımlamışsınız !.."));
    inDialog(Qt::Key_F7, [](TFTiptanimlanew* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Cari ÖzelKod Tanımlama ..."));
        EXPECT_EQ(F->LAciklama->text(), QStringLiteral("Özel Kod"));
        EXPECT_EQ(F->EAciklama->maxLength(), 25);
        EXPECT_FALSE(F->Grwebbaglan->isVisible());
        pressKey(Qt::Key_F9); // empty: refused, stays open
        EXPECT_TRUE(F->isVisible());
        typeText(QStringLiteral("ışık"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(descriptions(QStringLiteral("Cariozkod")), QStringList{"ışık"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sirano FROM Cariozkod")).toInt(), 1);

    inDialog(Qt::Key_F7, [](TFTiptanimlanew* F) {
        // Turkish pairs "ı" with "I" and "i" with "İ", so "IŞIK" equals "ışık". Ordinary case
        // folding turns "I" into "i" and would let the duplicate through.
        typeText(QStringLiteral("IŞIK"));
        pressKey(Qt::Key_F9); // the same word in other letters' case
        EXPECT_TRUE(F->isVisible());
        // The refused dialog is still open, and pressKey in inDialog cannot return until it
        // closes.
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(count(QStringLiteral("Cariozkod")), 1);
    EXPECT_TRUE(m.allAnswered());

    inDialog(Qt::Key_F8, [](TFTiptanimlanew* F) {
        EXPECT_EQ(F->EAciklama->text(), QStringLiteral("ışık"));
        pressKey(Qt::Key_F9); // its own unchanged description is accepted
    });
    inDialog(Qt::Key_F8, [](TFTiptanimlanew*) {
        // The duplicate check must leave out the row being edited, otherwise changing just the
        // case of a description would be refused.
        retype(QStringLiteral("IŞIK")); // only the row itself has it
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(descriptions(QStringLiteral("Cariozkod")), QStringList{"IŞIK"});
    // The list has to show the new text as well, not just the table.
    EXPECT_EQ(list.currentValue(QStringLiteral("Aciklama")).toString(), QStringLiteral("IŞIK"));

    // Answer 2 keeps the row and answer 1 deletes it, matching the counts of 1 and 0 below.
    m.expect(kSilSoru, 2).expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Cariozkod")), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Cariozkod")), 0);
    EXPECT_TRUE(list.isEmpty());
    pressKey(Qt::Key_F3);                         // an empty list asks nothing
    inDialog(Qt::Key_F8, [](TFTiptanimlanew* F) { // change on an empty list changes nothing
        EXPECT_TRUE(F->EAciklama->text().isEmpty());
        typeText(QStringLiteral("yeni"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(count(QStringLiteral("Cariozkod")), 0);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(TypeDefinitions, MakersKeepTheirOwnBrands) {
    ormo::db::TableDef kart;
    kart.name = QStringLiteral("Carikart");
    kart.integer(QStringLiteral("Crsirano")).text(QStringLiteral("Unvan"), 60);
    ensureTable(kart);
    // Account 7 has to exist so that its name can be shown when the maker is opened again for a
    // change.
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Unvan) VALUES (7, 'Ormo Ltd')"));

    ScriptedMessages m;
    TFTiptanimla list;
    list.TipNo = 2;
    ASSERT_TRUE(showActive(&list));
    EXPECT_TRUE(list.BMarkalar->isVisible());
    const auto newEntry = [&](const QString& text) {
        // The text is captured by value because the code runs when the dialog is up.
        inDialog(Qt::Key_F7, [text](TFTiptanimlanew*) {
            typeText(text);
            pressKey(Qt::Key_F9);
        });
    };
    // Comes from the click on BCarisec while no account picker is installed; the account number
    // then stays 0.
    m.expect(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !.."));
    inDialog(Qt::Key_F7, [](TFTiptanimlanew* F) {
        EXPECT_TRUE(F->Grwebbaglan->isVisible());
        EXPECT_EQ(F->EWebsifre->echoMode(), QLineEdit::Password);
        typeText(QStringLiteral("Ormo"));
        F->BCarisec->click(); // the account picker is not there yet
        EXPECT_EQ(F->LSirano->text(), QStringLiteral("0"));
        // Installs a picker that chooses account 7 without a window. It fills both references and
        // returns true for a choice made.
        CariSeciciKur([](QWidget*, int& crsirano, QString& unvan) {
            crsirano = 7;
            unvan = QStringLiteral("Ormo Ltd");
            return true;
        });
        F->BCarisec->click();
        // The picker is shared by the whole process, so it is removed at once and cannot reach a
        // later test.
        CariSeciciKur({});
        F->EWebkod->setText(QStringLiteral("ormo"));
        F->EWebsifre->setText(QStringLiteral("gizli"));
        F->EAciklama->setFocus();
        pressKey(Qt::Key_F9);
    });
    newEntry(QStringLiteral("Başka"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Crsirano FROM Ureticiler WHERE Sirano = 1")).toInt(),
              7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Websifre FROM Ureticiler WHERE Sirano = 1")),
              QStringLiteral("gizli"));
    // Durum is 1 after a new entry and becomes 2 after a change. The F8 save below makes that step
    // even though no field was edited.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Durum FROM Ureticiler WHERE Sirano = 1")).toInt(), 1);

    // Back to "Ormo", since another maker was added after it and F8 works on the current row.
    list.moveTo(QStringLiteral("Sirano"), 1);
    inDialog(Qt::Key_F8, [](TFTiptanimlanew* F) {
        EXPECT_EQ(F->EUnvan->text(), QStringLiteral("Ormo Ltd"));
        EXPECT_EQ(F->EWebkod->text(), QStringLiteral("ormo"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT Durum FROM Ureticiler WHERE Sirano = 1")).toInt(), 2);

    // The same window switches kind in place, from 2 to 5, and keeps the current maker as the
    // owner of the brands.
    list.BMarkalar->click(); // the brands of "Ormo"
    EXPECT_EQ(list.TipNo, 5);
    EXPECT_EQ(list.Sayfalar->tabText(0), QStringLiteral("Markalar - Ormo"));
    EXPECT_EQ(list.BMarkalar->text(), QStringLiteral("Üreticiler"));
    newEntry(QStringLiteral("Çelik"));
    m.expect(QStringLiteral("Bu Markayı Önceden Tanımlamışsınız !.."));
    inDialog(Qt::Key_F7, [](TFTiptanimlanew*) {
        // "Çelik" in Turkish capitals: "i" becomes "İ", so this is the same brand of the same
        // maker and is refused.
        typeText(QStringLiteral("ÇELİK"));
        pressKey(Qt::Key_F9);
        pressKey(Qt::Key_Escape);
    });
    list.BMarkalar->click();
    EXPECT_EQ(list.TipNo, 2);
    // Coming back from the brands puts the cursor on the maker they belong to.
    EXPECT_EQ(list.currentKey().toInt(), 1);
    list.grid()->setFocus();
    typeText(QStringLiteral("ba")); // the search finds "Başka"
    EXPECT_EQ(list.currentKey().toInt(), 2);
    list.BMarkalar->click();
    newEntry(QStringLiteral("Çelik")); // another maker may have it
    // Duplicates are judged within one maker, so the two rows with the same text are correct.
    EXPECT_EQ(count(QStringLiteral("Markalar"), QStringLiteral("Aciklama = 'Çelik'")), 2);
    list.BMarkalar->click();

    list.moveTo(QStringLiteral("Sirano"), 1);
    // Deletion is confirmed with 1 and then refused, because "Ormo" still has a brand; both makers
    // must remain.
    m.expect(kSilSoru, 1).expect(QStringLiteral("Önce üreticinin markalarını silin !.."));
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Ureticiler")), 2);
}

TEST_P(TypeDefinitions, PickerModeChoosesWithEnter) {
    db().exec(QStringLiteral("INSERT INTO Virfistipi (Sirano, Aciklama) VALUES (1, 'Mahsup'), "
                             "(2, 'Açılış')"));
    ScriptedMessages m;
    TFTiptanimla picker(nullptr);
    // Left as nullptr for a window without a parent; showing BSec further down turns the list into
    // a picker.
    picker.TipNo = 8;
    picker.BSec->show();
    driveNextModal([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Fiş Tipi Tanımlama ..."));
        // Typing searches the list, so "m" lands on "Mahsup" before Enter chooses it.
        typeText(QStringLiteral("m"));
        pressKey(Qt::Key_Return);
    });
    // A choice ends with 1; leaving by Escape ends with -1, as the second window shows.
    EXPECT_EQ(picker.showModal(), 1);
    EXPECT_EQ(picker.currentValue(QStringLiteral("Aciklama")).toString(), QStringLiteral("Mahsup"));

    TFTiptanimla maintenance(nullptr);
    maintenance.TipNo = 8;
    driveNextModal([](QDialog* d) {
        pressKey(Qt::Key_Return); // the choose button is hidden: nothing happens
        EXPECT_TRUE(d->isVisible());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(maintenance.showModal(), -1);
}

TEST_P(TypeDefinitions, EveryKindWritesItsTable) {
    ScriptedMessages m;
    // Runs the same add and change for each kind, so a new kind is covered as soon as it is
    // listed. The trace names the table in a failure message.
    for (const TipTuru& tur : TipTurleri()) {
        SCOPED_TRACE(tur.Tablo.toStdString());
        TFTiptanimlanew F;
        F.TipNo = tur.TipNo;
        // Set for each kind alike, so the one kind whose rows belong to a maker has an owner too.
        F.UreticiNo = 3;
        ASSERT_TRUE(showActive(&F));
        EXPECT_EQ(F.windowTitle(), tur.DiyalogBasligi);
        EXPECT_EQ(F.GrRenk->isVisible(), tur.TipNo == kDegerlemeDurumTipi);
        typeText(QStringLiteral("Çok uzun olmayan"));
        if (tur.TipNo == kDegerlemeDurumTipi) {
            F.ERenk->setValue(0x0000FF);
            F.EDeguyari->setChecked(true);
        }
        pressKey(Qt::Key_F9);
        ASSERT_EQ(F.result(), 1);
        // No WHERE is needed because the row just saved is the only one, as the count further down
        // confirms.
        const int sirano = scalar(QStringLiteral("SELECT Sirano FROM ") + tur.Tablo).toInt();
        EXPECT_GT(sirano, 0);
        if (AyriNumarali(tur)) { // the number by which files refer to it follows Sirano
            EXPECT_EQ(scalar(QStringLiteral("SELECT ") + tur.NumaraAlani +
                             QStringLiteral(" FROM ") + tur.Tablo)
                          .toInt(),
                      sirano);
        }

        // A second dialog reopens the stored row: Islem 2 asks for a change and KayitNo names the
        // row. Reading it back through a fresh window shows what was really saved.
        TFTiptanimlanew G;
        G.TipNo = tur.TipNo;
        G.Islem = 2;
        G.KayitNo = sirano;
        G.UreticiNo = 3;
        ASSERT_TRUE(showActive(&G));
        // The field cuts typing at the kind's length. With a length of 10, "Çok uzun olmayan"
        // would be stored as "Çok uzun o".
        EXPECT_EQ(G.EAciklama->text(), QStringLiteral("Çok uzun olmayan").left(tur.Uzunluk));
        if (tur.TipNo == kDegerlemeDurumTipi) {
            EXPECT_EQ(G.ERenk->value(), 0x0000FFu);
            EXPECT_TRUE(G.EDeguyari->isChecked());
        }
        retype(QStringLiteral("Değişti!"));
        pressKey(Qt::Key_F9);
        ASSERT_EQ(G.result(), 1);
        // Still one row, so the change updated it instead of adding another.
        EXPECT_EQ(count(tur.Tablo), 1);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM ") + tur.Tablo),
                  QStringLiteral("Değişti!"));
        // Not each kind has a Durum column, and asking for a missing one would fail in SQL.
        if (tur.DurumVar) {
            EXPECT_EQ(scalar(QStringLiteral("SELECT Durum FROM ") + tur.Tablo).toInt(), 2);
        }
    }
}

ORMO_COMPANY_BACKENDS(TypeDefinitions);

} // namespace
