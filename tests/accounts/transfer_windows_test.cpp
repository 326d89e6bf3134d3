/*
 * Drives the transfer list and its dialogs with key presses, clicks and scripted message answers,
 * then checks both the widgets and the database. A dialog is modal, so the code that operates it
 * is registered before the key or click that opens it, and runs while that call is still blocked.
 * Messages are handled the same way: the expected text, with an answer where one is needed, is
 * queued first, and allAnswered() confirms at the end that the queue was used up. Posting to the
 * ledger is replaced by callbacks that the test installs and removes.
 */
#include "accounts/cari_virman.h"
#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/tfcrvirman.h"
#include "accounts/windows/tfcrvirnew.h"
#include "accounts/windows/tftopvirgir.h"
#include "movement_fixture.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");
const QString kKullanilamaz = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");

class TransferWindows : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so failure is checked as
        // well as skipping before the cards are added.
        if (IsSkipped() || HasFatalFailure())
            return;
        // One character per right, counted from 1; here all of them are granted.
        rights(QStringLiteral("1111111111111111"));
        card(1, QStringLiteral("A"), QStringLiteral("Alfa"));
        card(2, QStringLiteral("B"), QStringLiteral("Beta"));
    }
    // Arms the driver for the next modal dialog and must be called before the action that opens
    // it. The callback is captured by value because it runs after this function has returned. A
    // dialog of another type fails the cast, and its driver is not run.
    template <class D> void next(const std::function<void(D*)>& drive) {
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<D*>(d);
            ASSERT_NE(F, nullptr);
            drive(F);
        });
    }
    // Arms the driver first, since the key press does not return until the dialog has closed.
    template <class D> void inDialog(Qt::Key key, const std::function<void(D*)>& drive) {
        next<D>(drive);
        pressKey(key);
    }
    // typeText() takes no target and goes to the focused widget, so focus is set first; clearing
    // keeps the new text from being added to the old.
    static void retype(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->clear();
        typeText(text);
    }
    // A new transfer typed from the upper account's code on.
    static void enter(TFcrvirnew* F, const QString& Ust, const QString& Alt, const QString& Tutar) {
        // Counts on the dialog opening with the focus in the upper account's code field. Return
        // after a code leaves the field, which lets the dialog look up the account.
        typeText(Ust);
        pressKey(Qt::Key_Return);
        retype(F->EVerkod, Alt);
        pressKey(Qt::Key_Return);
        retype(F->ETutar, Tutar);
    }
    QString kart(int Crsirano) {
        // Alacak before Borc, so "100/40" is a credit of 100 and a debit of 40.
        return QStringLiteral("%1/%2")
            .arg(number(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"),
                        {{QStringLiteral("K"), Crsirano}}))
            .arg(number(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = :K"),
                        {{QStringLiteral("K"), Crsirano}}));
    }
};

TEST_P(TransferWindows, TransfersAreEnteredSwappedEditedCopiedDeletedAndEnteredInBulk) {
    ScriptedMessages m;
    TFcrvirman list;
    ASSERT_TRUE(showActive(&list));

    inDialog<TFcrvirnew>(Qt::Key_F7, [](TFcrvirnew* F) {
        EXPECT_EQ(F->LMod->text(), QStringLiteral("Yeni Kayıt"));
        enter(F, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("100"));
        EXPECT_EQ(F->LAlsirano->text(), QStringLiteral("1"));
        EXPECT_EQ(F->EVerunvan->text(), QStringLiteral("Beta"));
        EXPECT_EQ(F->EAlacik->text(), QStringLiteral("Beta")); // the other side's title
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(list.rows().rowCount(), 1);
    // Saving leaves the list on the new transfer; its key is kept because later steps move the
    // selection away.
    const int ilk = list.currentKey().toInt();
    EXPECT_EQ(kart(1), QStringLiteral("100/0"));
    EXPECT_EQ(kart(2), QStringLiteral("0/100"));
    EXPECT_EQ(count(QStringLiteral("Heskapat"), QStringLiteral("Tip = 8")), 2);

    // " Bakiye " on "Borç": the upper account is debited.
    inDialog<TFcrvirnew>(Qt::Key_F7, [](TFcrvirnew* F) {
        enter(F, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("40"));
        F->RBorc->setChecked(true);
        pressKey(Qt::Key_F9);
    });
    // The 40 runs against the first transfer: A gets it in Borc and B in Alacak. Totals are kept
    // gross, so A shows 100/40 and not 60/0.
    EXPECT_EQ(kart(1), QStringLiteral("100/40"));
    EXPECT_EQ(kart(2), QStringLiteral("40/100"));
    const int ikinci = list.currentKey().toInt();

    // The second transfer is current after its save, so the list goes back to the first one, and
    // the grid needs the focus for F8 to reach it.
    ASSERT_TRUE(list.moveTo(QStringLiteral("Sirano"), ilk));
    list.DBVirman->setFocus();
    inDialog<TFcrvirnew>(Qt::Key_F8, [](TFcrvirnew* F) {
        EXPECT_EQ(F->LMod->text(), QStringLiteral("Düzeltme"));
        // A's credit of 100 less its debit of 40.
        EXPECT_EQ(F->LAlbakiye->text(), QStringLiteral("60,00 (Bizden Alacaklı)"));
        retype(F->ETutar, QStringLiteral("150"));
        pressKey(Qt::Key_F9);
    });
    // The edit replaces 100 with 150 on both sides and leaves the 40 of the second transfer alone.
    EXPECT_EQ(kart(1), QStringLiteral("150/40"));
    EXPECT_EQ(kart(2), QStringLiteral("40/150"));
    EXPECT_EQ(count(QStringLiteral("Duzhar"), QStringLiteral("Modul = 'CariVirman' AND "
                                                             "Orkultutar = 100 AND Sontutar = "
                                                             "150")),
              1);

    // A posted transfer is not edited; its copy is unposted.
    VirmanMuhasebeIsaretle(db(), ilk, 9);
    list.refresh();
    m.expect(QStringLiteral("Bu Hareket Muhasebeleşmiş. Düzeltemezsiniz !.."));
    pressKey(Qt::Key_F8);
    // F6 opens the same dialog filled from the posted transfer, here with its 150.
    inDialog<TFcrvirnew>(Qt::Key_F6, [](TFcrvirnew* F) {
        EXPECT_EQ(F->ETutar->value(), 150);
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(list.rows().rowCount(), 3);
    EXPECT_TRUE(list.currentValue(QStringLiteral("VMuhasebe")).toString().isEmpty());
    // The original 150 and the copy's 150 both count.
    EXPECT_EQ(kart(1), QStringLiteral("300/40"));

    ASSERT_TRUE(list.moveTo(QStringLiteral("Sirano"), ikinci));
    list.DBVirman->setFocus();
    // The second argument is the scripted answer that confirms the deletion.
    m.expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(list.rows().rowCount(), 2);
    // Deleting the second transfer takes its 40 back from A's Borc and from B's Alacak.
    EXPECT_EQ(kart(1), QStringLiteral("300/0"));
    EXPECT_EQ(kart(2), QStringLiteral("0/300"));

    // Bulk: three rows debited against A; then amounts in both columns are refused.
    const auto satir = [](TFTopvirgir* F, int Sira, int Kart, const QString& Tutar) {
        F->DBTopvir->setCurrentIndex(F->DBTopvir->gridModel().index(
            Sira, F->DBTopvir->gridModel().columnOf(QStringLiteral("Carikod"))));
        F->DBTopvir->setFocus();
        Q_UNUSED(Kart);
        pressKey(Qt::Key_F10);
        F->DBTopvir->setCurrentIndex(F->DBTopvir->gridModel().index(
            Sira, F->DBTopvir->gridModel().columnOf(QStringLiteral("Borc"))));
        typeText(Tutar);
        pressKey(Qt::Key_Return); // the last column: a new row follows
        // Lets pending events run, so that the appended row is there before the next call asks for
        // its index.
        QCoreApplication::processEvents();
    };
    // Settles which card the F10 presses in the bulk dialogs below will pick.
    pick(2);
    next<TFTopvirgir>([&](TFTopvirgir* F) {
        F->ECari->setCurrentIndex(F->ECari->findText(QStringLiteral("Alfa")));
        for (int i = 0; i < 3; ++i)
            satir(F, i, 2, QStringLiteral("10"));
        // Three filled rows and the blank one appended after the last Return. The blank row makes
        // no transfer, as the count of 3 below shows.
        EXPECT_EQ(F->DBTopvir->gridModel().rowCount(), 4);
        pressKey(Qt::Key_F9);
    });
    // The click opens the dialog, so the driver above runs inside this call.
    list.BToplu->click();
    EXPECT_EQ(count(QStringLiteral("Crvirman"), QStringLiteral("Virmanno = '0'")), 3);
    // Three times 10 on top of 300, credited to A and debited to B.
    EXPECT_EQ(kart(1), QStringLiteral("330/0"));
    EXPECT_EQ(kart(2), QStringLiteral("0/330"));

    m.expect(QStringLiteral("Sadece Borç veya Alacak miktarı girmelisiniz !.."));
    // Row 0 gets 5 under Borc and row 1 gets 5 under Alacak. Each row is valid alone; it is the
    // mix across the table that is refused.
    next<TFTopvirgir>([&](TFTopvirgir* F) {
        F->ECari->setCurrentIndex(F->ECari->findText(QStringLiteral("Alfa")));
        satir(F, 0, 2, QStringLiteral("5"));
        F->DBTopvir->setCurrentIndex(F->DBTopvir->gridModel().index(
            1, F->DBTopvir->gridModel().columnOf(QStringLiteral("Carikod"))));
        pressKey(Qt::Key_F10);
        F->DBTopvir->setCurrentIndex(F->DBTopvir->gridModel().index(
            1, F->DBTopvir->gridModel().columnOf(QStringLiteral("Alacak"))));
        typeText(QStringLiteral("5"));
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
        pressKey(Qt::Key_F9);
        // A refused save keeps the dialog open, so Escape is needed to close it and let the click
        // return.
        EXPECT_TRUE(F->isVisible());
        pressKey(Qt::Key_Escape);
    });
    list.BToplu->click();
    // The two single transfers still left plus the three from the first bulk entry; the refused
    // one added nothing.
    EXPECT_EQ(count(QStringLiteral("Crvirman")), 5);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(TransferWindows, TheListSortsByAColumnAndSearchesInIt) {
    card(3, QStringLiteral("C"), QStringLiteral("Ceylan"));
    // Receiver, giver and amount. The transfers are saved in this order and get the keys 1, 2 and
    // 3, and neither the names nor the amounts are in key order.
    for (const auto& [al, ver, tutar] :
         {std::tuple{3, 1, 30.0}, std::tuple{1, 2, 10.0}, std::tuple{2, 3, 20.0}}) {
        CariVirman v;
        CrvirmanTemizle(v);
        v.Valinan = al;
        v.Vverilen = ver;
        v.Vmiktar = tutar;
        ASSERT_TRUE(CrvirmanYaz(db(), v, 1));
    }
    TFcrvirman list;
    ASSERT_TRUE(showActive(&list));
    // Collects the keys in the order the list shows its rows.
    const auto sira = [&] {
        QList<int> s;
        for (int r = 0; r < list.rows().rowCount(); ++r)
            s << list.rows().value(r, QStringLiteral("Sirano")).toInt();
        return s;
    };
    EXPECT_EQ(sira(), (QList<int>{1, 2, 3}));
    const auto baslik = [&](int sutun) {
        QHeaderView* h = list.DBVirman->horizontalHeader();
        // Header clicks are taken by the viewport, so the point is worked out in its coordinates:
        // just inside the section's left edge, at half height.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
        // The grid needs the focus back, or the search text typed next would not reach it.
        list.DBVirman->setFocus();
    };
    baslik(2); // "Alacaklı"
    // The receivers are Alfa in transfer 2, Beta in 3 and Ceylan in 1.
    EXPECT_EQ(sira(), (QList<int>{2, 3, 1}));
    // The search runs in the sorted column: "ce" finds Ceylan, the receiver in transfer 1, and the
    // group box title shows the search text in capitals.
    typeText(QStringLiteral("ce"));
    EXPECT_EQ(list.currentKey().toInt(), 1);
    EXPECT_EQ(list.gridBox()->title(), QStringLiteral("CE"));
    baslik(4); // "Miktar"
    // The amounts 10, 20 and 30 belong to transfers 2, 3 and 1, so typing 20 must land on key 3.
    EXPECT_EQ(sira(), (QList<int>{2, 3, 1}));
    typeText(QStringLiteral("20"));
    EXPECT_EQ(list.currentKey().toInt(), 3);
    baslik(5); // "Açıklama" sorts but is no search column
    typeText(QStringLiteral("x"));
    EXPECT_TRUE(list.gridBox()->title().isEmpty());
}

TEST_P(TransferWindows, TheDialogChecksComeInOrder) {
    ScriptedMessages m;
    TFcrvirman list;
    ASSERT_TRUE(showActive(&list));
    struct Vaka {
        QString Ust, Alt, Tutar, Mesaj;
    };
    // Each case has one bad input and keeps the others valid, so the message tells which check
    // stopped the save. A missing code and a code without a card are different errors: "0" counts
    // as no code, while X and Y are codes that match no card.
    for (const Vaka& d : {
             Vaka{{},
                  QStringLiteral("B"),
                  QStringLiteral("1"),
                  QStringLiteral("Alacaklı Cari Kodu Girmelisiniz !..")},
             Vaka{QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("1"),
                  QStringLiteral("Borçlu Cari Kodu Girmelisiniz !..")},
             Vaka{QStringLiteral("X"), QStringLiteral("B"), QStringLiteral("1"),
                  QStringLiteral("Alacaklı Cari Hesabı Girmelisiniz !..")},
             Vaka{QStringLiteral("A"), QStringLiteral("Y"), QStringLiteral("1"),
                  QStringLiteral("Borçlu Cari Hesabı Girmelisiniz !..")},
             Vaka{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("0"),
                  QStringLiteral("Tutarı Girmelisiniz !..")},
         }) {
        m.expect(d.Mesaj);
        inDialog<TFcrvirnew>(Qt::Key_F7, [&](TFcrvirnew* F) {
            // With no upper code to type, the first field is left untouched and the other two are
            // filled directly.
            if (!d.Ust.isEmpty())
                enter(F, d.Ust, d.Alt, d.Tutar);
            else {
                retype(F->EVerkod, d.Alt);
                retype(F->ETutar, d.Tutar);
            }
            pressKey(Qt::Key_F9);
            EXPECT_TRUE(F->isVisible());
            pressKey(Qt::Key_Escape);
        });
    }
    // None of the five attempts may have stored a transfer.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(TransferWindows, TransfersArePostedAndUnpostedAsKindThreeAndRightsHoldTheButtons) {
    CariVirman v;
    CrvirmanTemizle(v);
    v.Valinan = 1;
    v.Vverilen = 2;
    v.Vmiktar = 25;
    ASSERT_TRUE(CrvirmanYaz(db(), v, 1));
    // With this setting on, saving a new transfer goes straight on to posting.
    db().exec(QStringLiteral("UPDATE Params SET Otomuhasebe = 1"));
    ScriptedMessages m;
    TFcrvirman list;
    ASSERT_TRUE(showActive(&list));
    // The ledger is not there yet: the automatic posting after a new transfer says so.
    m.expect(kKullanilamaz);
    inDialog<TFcrvirnew>(Qt::Key_F7, [](TFcrvirnew* F) {
        enter(F, QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("10"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());

    // The transfer just entered is a different one; the posting checks below expect the key and
    // the amount of the first.
    ASSERT_TRUE(list.moveTo(QStringLiteral("Sirano"), v.Sirano));
    list.DBVirman->setFocus();
    int gorulen = 0;
    // The callback stands in for the voucher dialog. It holds references to local variables, so it
    // must be removed before the test ends. It hands back voucher number 77 through Muhfisno and
    // marks the transfer itself, and the list then shows both.
    MuhasebeFisiKesiciKur(
        [&](QWidget*, int BelgeTipi, int Belgesira, int Tur, double Tutar, int& Muhfisno) {
            EXPECT_EQ(BelgeTipi, 3);
            EXPECT_EQ(Belgesira, v.Sirano);
            EXPECT_EQ(Tur, 0);
            EXPECT_EQ(Tutar, 25);
            ++gorulen;
            Muhfisno = 77;
            // As the posting's save does, the mark comes with the voucher.
            return VirmanMuhasebeIsaretle(db(), Belgesira, Muhfisno);
        });
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(gorulen, 1);
    EXPECT_EQ(list.currentValue(QStringLiteral("VMuhasebe")).toString(), QStringLiteral("M"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Vmuhfisno")).toInt(), 77);
    // Once marked, the transfer can be neither posted again nor deleted. The two messages are
    // queued in the order of the key presses that follow.
    m.expect(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."))
        .expect(QStringLiteral("Bu Hareket Muhasebeleşmiş. Silemezsiniz !.."));
    pressKey(Qt::Key_M, Qt::ControlModifier);
    pressKey(Qt::Key_F3);
    MuhasebeFisiKesiciKur({});

    // Stands in for undoing the voucher: it receives the number 77 stored by the posting and
    // clears the mark and the number, which the list must then show.
    MuhasebeBaglantiKopariciKur([&](int BelgeTipi, int Muhfisno, int Belgesira, double Tutar) {
        EXPECT_EQ(BelgeTipi, 3);
        EXPECT_EQ(Muhfisno, 77);
        EXPECT_EQ(Tutar, 25);
        db().exec(QStringLiteral("UPDATE Crvirman SET VMuhasebe = '', Vmuhfisno = 0 WHERE "
                                 "Sirano = :S"),
                  {{QStringLiteral("S"), Belgesira}});
    });
    // The answer 1 confirms the question; the callback is reached after that.
    m.expect(QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."), 1);
    list.MMuhasebeIptal->trigger();
    MuhasebeBaglantiKopariciKur({});
    EXPECT_TRUE(list.currentValue(QStringLiteral("VMuhasebe")).toString().isEmpty());
    EXPECT_TRUE(m.allAnswered());

    // Without right 12 neither a new transfer nor the bulk entry.
    rights(QStringLiteral("111111111110111"));
    TFcrvirman sinirli;
    EXPECT_FALSE(sinirli.BYeni->isEnabled());
    EXPECT_FALSE(sinirli.BToplu->isEnabled());
    EXPECT_FALSE(sinirli.MToplu->isEnabled());
    // Right 12 governs entering transfers, so editing stays available without it.
    EXPECT_TRUE(sinirli.BDuzelt->isEnabled());
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(TransferWindows);

} // namespace
