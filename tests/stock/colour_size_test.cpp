/*
 * Exercises colour and size definitions and the Renkbeden variants that join them to a stock card.
 * Windows are driven by key presses inside handlers armed with driveNextModal before the blocking
 * modal call, and results are read back from the tables as rows with their columns joined by
 * spaces. Expected message boxes are queued in a ScriptedMessages object before the steps that
 * raise them. BedenKaydet and RenkBedenKaydet are also called directly, without a window. Inside a
 * test the later steps build on rows left by the earlier ones, so their order matters.
 */
#include "platform/db/query.h"
#include "shell/core/process_values.h"
#include "stock/renk_beden.h"
#include "stock/windows/tfbedenler.h"
#include "stock/windows/tfrenkler.h"
#include "stock/windows/tfstokrenkbeden.h"
#include "stok_pencere_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Expected with the answer 1 below, which lets the deletion go through.
const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

// Three cards without variants are the starting point; each test adds the colours and size sets it
// needs. Card numbers 1 to 3 are taken, so a test that needs another card starts at 4.
class ColourSize : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        kartEkle({1, "A001", "Gömlek"});
        kartEkle({2, "A002", "Etek"});
        kartEkle({3, "A003", "Pantolon"});
    }
    QStringList varyantlar(int Stsirano) {
        return satirlar(QStringLiteral("SELECT Renksirano, Bedensirano, Bedenindeks FROM Renkbeden "
                                       "WHERE Stsirano = :S ORDER BY Renksirano, Bedensirano"),
                        {{QStringLiteral("S"), Stsirano}});
    }
    // The card's dialog, driven by `drive`.
    void renkBeden(int Stsirano, const std::function<void(TFStokrenkbeden*)>& drive) {
        TFStokrenkbeden F;
        F.StokNo = Stsirano;
        // Armed first because exec() does not return until the dialog closes. Capturing F by
        // reference is fine, as the handler runs while F is still alive.
        driveNextModal([&](QDialog*) { drive(&F); });
        F.exec();
    }
};

// Walks the colour list through add, refused add, change, refused delete and delete. The variant
// inserted for card 1 is what makes KIRMIZI count as used; MAVİ is used by no card and can go.
TEST_P(ColourSize, ColoursAreDefinedAndANewOneMayNotRepeatAnother) {
    renkEkle(1, QStringLiteral("KIRMIZI"));
    db().exec(QStringLiteral("INSERT INTO Renkbeden (Stsirano, Renksirano, Bedensirano, "
                             "Bedenindeks) VALUES (1, 1, 0, 0)"));
    ScriptedMessages m;
    m.expect(QStringLiteral("Bu Kod veya İsimde Bir Renk Tanımı Yapılmış !.."))
        .expect(QStringLiteral("Bu Renk Stok Kart Tanımında Kullanılmış Silemezsiniz."))
        .expect(kSilSoru, 1);
    TFRenkler L;
    // The outer handler works in the list, and each inner one in the entry dialog that the next F7
    // or F8 opens. An inner handler must be armed before its key, since the key press returns only
    // after that dialog has closed.
    driveNextModal([&](QDialog*) {
        driveNextModal([](QDialog*) {
            typeText(QStringLiteral("MAVİ"));
            pressKey(Qt::Key_Return); // leaving the code fills the description
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F7);
        EXPECT_EQ(L.currentValue(QStringLiteral("Kod")).toString(), QStringLiteral("MAVİ"));
        driveNextModal([](QDialog* d) {
            // Lower case still collides with KIRMIZI. The refused save leaves the dialog open, so
            // Escape is needed to get back to the list.
            typeText(QStringLiteral("kırmızı"));
            pressKey(Qt::Key_Return);
            pressKey(Qt::Key_F9);
            EXPECT_TRUE(d->isVisible());
            pressKey(Qt::Key_Escape);
        });
        pressKey(Qt::Key_F7);
        // A change may take the description of another colour.
        L.moveTo(QStringLiteral("Kod"), QStringLiteral("KIRMIZI"));
        // Only the description changes, to the one MAVİ already has. No message is queued for this
        // save: the duplicate check that stopped the new colour does not stop a change.
        driveNextModal([](QDialog* d) {
            auto* D = qobject_cast<TFRenklernew*>(d);
            D->EAciklama->setText(QStringLiteral("MAVİ"));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_F3); // used by a card
        L.moveTo(QStringLiteral("Kod"), QStringLiteral("MAVİ"));
        pressKey(Qt::Key_F3);
        EXPECT_EQ(L.rows().rowCount(), 1);
        pressKey(Qt::Key_Escape);
    });
    L.showModal();
    EXPECT_TRUE(m.allAnswered());
    // One row is left: code KIRMIZI with its changed description, and Durum 2 from the change.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Sirano, Kod, Aciklama, Durum FROM Renkler")),
              QStringList{"1 KIRMIZI MAVİ 2"});
}

// Set 9 is tied to card 4 through the last value given to kartEkle, which makes it the locked set
// at the end of the test. STD is the set typed in by hand.
TEST_P(ColourSize, ASizeSetIsTypedLineByLine) {
    bedenEkle(9, QStringLiteral("KULLANILAN"), {QStringLiteral("38")});
    kartEkle({4, "A004", "Ceket", "", 0, 0, 0, 0, "", 9});
    ScriptedMessages m;
    m.expect(QStringLiteral("Aynı isimde beden tanımlayamazsınız : (s)"))
        .expect(QStringLiteral(
            "Bu Beden Stok Kart Tanımında Kullanılmış Üzerinde Oynama Yapamazsınız."));
    TFBedenler L;
    driveNextModal([&](QDialog*) {
        driveNextModal([](QDialog* d) {
            auto* D = qobject_cast<TFBedenlernew*>(d);
            typeText(QStringLiteral("STD"));
            pressKey(Qt::Key_Return);
            EXPECT_EQ(D->EAciklama->text(), QStringLiteral("STD"));
            pressKey(Qt::Key_Return);
            EXPECT_TRUE(D->GBedenler->hasFocus());
            typeText(QStringLiteral("S"));
            // Down on the last line opens a new one. The names S and s then differ only in case
            // and are refused as equal.
            pressKey(Qt::Key_Down);
            typeText(QStringLiteral("s"));
            pressKey(Qt::Key_F9); // the same name twice
            EXPECT_TRUE(D->isVisible());
            // Typing replaces the refused "s", as the cursor is still in that cell. The grid then
            // holds S, M, L and an empty line, hence four rows before saving and three after.
            typeText(QStringLiteral("M"));
            pressKey(Qt::Key_Down);
            typeText(QStringLiteral("L"));
            pressKey(Qt::Key_Down);
            EXPECT_EQ(D->GBedenler->rowCount(), 4);
            pressKey(Qt::Key_F9); // the empty last line is dropped
        });
        pressKey(Qt::Key_F7);
        EXPECT_EQ(L.currentValue(QStringLiteral("Kod")).toString(), QStringLiteral("STD"));
        EXPECT_EQ(L.DbBedensatir->gridModel().rowCount(), 3);
        L.moveTo(QStringLiteral("Sirano"), 9);
        // No handler is armed here because the change is answered with a message instead of an
        // entry dialog.
        pressKey(Qt::Key_F8); // a set that a card uses stays as it is
        pressKey(Qt::Key_Escape);
    });
    L.showModal();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Satir, Bedenadi, Durum FROM Bedensatir WHERE "
                                      "Bedenno <> 9 ORDER BY Satir")),
              (QStringList{"1 S 3", "2 M 3", "3 L 3"}));
}

// Calls BedenKaydet directly, with 1 to create a set and 2 to change the one whose number the
// first call returned. Lines that existed before a change end with Durum 2, newly created ones
// with 3.
TEST_P(ColourSize, ChangedSizeSetsKeepTheirLineNumbers) {
    struct Durum {
        const char* ad;
        QStringList once, sonra, beklenen;
    };
    const QStringList sml{"S", "M", "L"};
    const Durum durumlar[] = {
        {"shortened", sml, {"S", "M"}, {"1 S 2", "2 M 2"}},
        {"grown", sml, {"S", "M", "L", "XL"}, {"1 S 2", "2 M 2", "3 L 2", "4 XL 3"}},
        {"gap", {}, {"S", "", "L"}, {"1 S 3", "3 L 3"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The cases share one database and reuse the code B, so both tables are emptied before
        // each case.
        db().exec(QStringLiteral("DELETE FROM Bedenler"));
        db().exec(QStringLiteral("DELETE FROM Bedensatir"));
        int Sirano = BedenKaydet(db(), 1, 0, QStringLiteral("B"), QStringLiteral("B"), d.once);
        // Without earlier sizes there is nothing to change, so the gap case saves a second new set
        // under another code. Sirano is replaced so that the query below reads that set.
        if (!d.once.isEmpty())
            BedenKaydet(db(), 2, Sirano, QStringLiteral("B"), QStringLiteral("B"), d.sonra);
        else
            Sirano = BedenKaydet(db(), 1, 0, QStringLiteral("C"), QStringLiteral("C"), d.sonra);
        EXPECT_EQ(satirlar(QStringLiteral("SELECT Satir, Bedenadi, Durum FROM Bedensatir WHERE "
                                          "Bedenno = :B ORDER BY Satir"),
                           {{QStringLiteral("B"), Sirano}}),
                  d.beklenen);
    }
}

// Follows card 1 through four openings of its dialog: create, remove a colour, save unchanged, and
// try to remove a colour that has movements. Card 2 is then opened with the setting switched off.
TEST_P(ColourSize, TheCardDialogMakesAndRemovesVariants) {
    renkEkle(1, QStringLiteral("KIRMIZI"));
    renkEkle(2, QStringLiteral("MAVİ"));
    bedenEkle(1, QStringLiteral("STD"),
              {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")});
    renkBeden(1, [](TFStokrenkbeden* F) {
        ASSERT_EQ(F->LRenkler->count(), 2);
        EXPECT_EQ(F->LRenkler->item(1)->text(), QStringLiteral("MAVİ"));
        // Space toggles the tick of the current colour, and the list starts on its first row, so
        // these three keys tick KIRMIZI and MAVİ.
        pressKey(Qt::Key_Space);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Space);
        F->EBeden->setCurrentIndex(F->EBeden->findText(QStringLiteral("STD")));
        EXPECT_EQ(F->LBedenler->text(), QStringLiteral("S - M - L"));
        EXPECT_EQ(F->LTanimlilar->count(), 2);
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(varyantlar(1),
              (QStringList{"1 1 101", "1 2 102", "1 3 103", "2 1 101", "2 2 102", "2 3 103"}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Renk, Beden, Bedentip FROM Stokkart WHERE "
                                      "Stsirano = 1")),
              QStringList{"1 1 1"});

    renkBeden(1, [](TFStokrenkbeden*) {
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Space); // MAVİ off
        pressKey(Qt::Key_F9);
    });
    const QStringList kirmizi{"1 1 101", "1 2 102", "1 3 103"};
    EXPECT_EQ(varyantlar(1), kirmizi);
    // The keys are compared as well as the contents: saving without a change must keep the
    // existing rows, because deleting and inserting them again would give the same variants under
    // new numbers.
    const QStringList anahtarlar =
        satirlar(QStringLiteral("SELECT Sirano FROM Renkbeden ORDER BY Sirano"));
    renkBeden(1, [](TFStokrenkbeden*) { pressKey(Qt::Key_F9); });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Sirano FROM Renkbeden ORDER BY Sirano")), anahtarlar);

    // A colour the card has moved in cannot be unticked; a card with movements keeps its set.
    db().exec(QStringLiteral("INSERT INTO Stokrenk (Stsirano, Renkno, Bedenno, Giren, Cikan) "
                             "VALUES (1, 1, 101, 1, 0)"));
    db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stasilmik) "
                             "VALUES (1, 1, 1, 1)"));
    ScriptedMessages m;
    m.expect(QStringLiteral("KIRMIZI rengi ile işlem yapılmış. Bu rengi silemezsiniz !.."));
    // The size box is locked, and the attempt to untick KIRMIZI is refused. The dialog is still
    // open after F9, and leaving with Escape keeps all three variants.
    renkBeden(1, [](TFStokrenkbeden* F) {
        EXPECT_FALSE(F->EBeden->isEnabled());
        pressKey(Qt::Key_Space);
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(varyantlar(1), kirmizi);

    // Without the colour/size setting the dialog says so and does not save.
    ProgramAyarlari.RenkBeden = false;
    m.expect(QStringLiteral("Renk-Bedenle çalışma parametresi seçilmemiş. Önce stok "
                            "parametrelerinden bu seçeneği onaylayın."));
    renkBeden(2, [](TFStokrenkbeden* F) {
        EXPECT_FALSE(F->BKaydet->isEnabled());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ColourSize, ColourOnlyAndSizeOnlyCards) {
    renkEkle(1, QStringLiteral("KIRMIZI"));
    bedenEkle(1, QStringLiteral("STD"),
              {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")});
    // Builds the selection from the stored state without opening the dialog. IlkRenkler receives
    // the colours that were ticked before, then every colour is set to the wanted state, so the
    // save can tell old ticks from new ones. The loop variable is a copy, so changing its tick
    // affects only what goes into s.
    auto kaydet = [this](int Stsirano, bool renkli, int Bedentip) {
        RenkBedenSecimi s;
        s.Stsirano = Stsirano;
        s.Bedentip = Bedentip;
        int sayi = 0;
        QString metin;
        ormo::db::Query q(db());
        BedenListesiAl(q, Bedentip, sayi, metin);
        s.BedenSayisi = sayi;
        for (RenkSecenegi r : RenkSecimListesi(db(), Stsirano)) {
            if (r.Isaretli)
                s.IlkRenkler.insert(r.Sirano);
            r.Isaretli = renkli;
            s.Renkler << r;
        }
        RenkBedenKaydet(db(), s, {}, {});
    };
    // Bedentip 0 means no size set, which gives one variant per colour with size and index 0.
    kaydet(2, true, 0);
    EXPECT_EQ(varyantlar(2), QStringList{"1 0 0"});
    kaydet(2, true, 1); // a set chosen afterwards replaces the size-less variant
    EXPECT_EQ(varyantlar(2), (QStringList{"1 1 101", "1 2 102", "1 3 103"}));
    // Saved twice on purpose: the second run must not add the same three variants again. A card
    // without colours stores colour 0, and its Renk flag stays 0 while Beden is 1.
    kaydet(3, false, 1);
    kaydet(3, false, 1);
    EXPECT_EQ(varyantlar(3), (QStringList{"0 1 101", "0 2 102", "0 3 103"}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Renk, Beden, Bedentip FROM Stokkart WHERE "
                                      "Stsirano = 3")),
              QStringList{"0 1 1"});
}

// TEST_P bodies run only for the parameters their suite is instantiated with, so a new
// parameterised suite needs its own line like this one.
ORMO_COMPANY_BACKENDS(ColourSize);

} // namespace
