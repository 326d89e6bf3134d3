// The staff windows driven offscreen with keys: the shared picker and its card dialog, the card
// list with its payment, delete, search, balance repair and rights, the statement and the
// movement list.

#include "accounts/windows/komsu_bolumler.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/resim_alani.h"
#include "staff/perhar_muhasebe.h"
#include "staff/personel_kart.h"
#include "staff/windows/hareketler/tfperhar.h"
#include "staff/windows/personel_raporlari.h"
#include "staff/windows/personel_secici.h"
#include "staff/windows/tfperekstre.h"
#include "staff/windows/tfperharnew.h"
#include "staff/windows/tfperkart.h"
#include "staff/windows/tfpernew.h"
#include "staff/windows/tfpertopmaas.h"
#include "staff_fixture.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <atomic>
#include <mutex>

namespace {

// Drives the staff windows with key presses and clicks, then checks both what a window shows and
// what the company database holds. A test writes its cards and movements first, opens a window,
// arms a handler for the modal dialog it is about to open and queues the messages it expects, and
// then presses the key, because a modal call does not return until its dialog closes. Keys are
// sent without naming a widget, so the focus decides where they land. The card list is a member so
// that it can go before the base fixture is torn down.
class StaffWindows : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends that function alone, so control still
        // comes back here. Without this check the rest would run on a fixture that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Process-wide state, not part of the window or the database. TearDown puts it back to 0,
        // so a test that runs later in the same process does not inherit box 1.
        ProgramAyarlari.Defkasa = 1;
    }
    // The order matters: the list window and the shared picker go first, while what the base
    // fixture set up still stands, and the base is torn down last.
    void TearDown() override {
        list_.reset();
        PersecSil();
        ProgramAyarlari.Defkasa = 0;
        StaffTest::TearDown();
    }
    // Opens the card list and leaves the focus on its grid, so that the next key press reaches it.
    // Cards and movements should be written before the call. The window belongs to the fixture:
    // the reference is good until the next call or TearDown.
    TFPerkart& ac() {
        list_ = std::make_unique<TFPerkart>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->grid()->setFocus();
        return *list_;
    }
    std::unique_ptr<TFPerkart> list_;
};
ORMO_COMPANY_BACKENDS(StaffWindows);

// Two modal windows are nested here, the picker and the card dialog over it, and so are their
// handlers. The card is refused for an empty code, then for a code in use, then for an unknown
// account, and is saved at the fourth F9. What was typed is compared with the card read back from
// the database.
TEST_P(StaffWindows, APickersNewCardIsSavedUnderTheProposedCodeAfterItsChecks) {
    // Takes the code A1 beforehand, so that typing it in the new card meets the refusal of a code
    // in use.
    kart(QStringLiteral("A1"));
    QTemporaryDir dir;
    const QString resim = dir.filePath(QStringLiteral("ayse.png"));
    QImage(8, 8, QImage::Format_RGB32).save(resim);
    ScriptedMessages m;
    PersecOlustur();
    // Filled inside the dialog's handler, as the code F8 proposes is not known beforehand, and
    // compared later with the picker's current row and the stored card.
    QString kod;
    // Armed before Goster is called further down, since that call blocks while the picker is open.
    // The handler of the card dialog is armed inside this one, just before F7 opens it.
    driveNextModal([&](QDialog*) {
        FPersec->grid()->setFocus();
        driveNextModal([&](QDialog* d) {
            auto* F = qobject_cast<TFPernew*>(d);
            ASSERT_NE(F, nullptr);
            EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
            EXPECT_EQ(QApplication::focusWidget(), F->EPerkod);
            m.expect(QStringLiteral("Personel Kodu Girmelisiniz !.."));
            pressKey(Qt::Key_F9);
            // Typed with no widget named: it relies on the refusal having left the focus in the
            // empty code field.
            typeText(QStringLiteral("A1"));
            m.expect(PersonelKoduMevcutMesaji());
            pressKey(Qt::Key_F9);
            retypeText(F->EPerkod, QStringLiteral("P"));
            // F8 turns the typed prefix into a full code: from P it makes a longer one beginning
            // with P, which the test checks after the dialogs have closed.
            pressKey(Qt::Key_F8);
            kod = F->EPerkod->text();
            retypeText(F->EIsim, QStringLiteral("Ayşe Demir"));
            EXPECT_EQ(F->windowTitle(), QStringLiteral("Personel Bilgileri - Ayşe Demir"));
            F->EMaas->setValue(1000);
            F->EAvansyuzde->setValue(50);
            F->EYolucreti->setValue(100);
            F->PPerresim->yukle(F->hooks().database(), resim);
            EXPECT_FALSE(F->PPerresim->Resim->pixmap().isNull());
            // An account code that does not exist stops the save and puts the focus on the account
            // field. The dialog stays open with the other values kept, so correcting this one
            // field is enough for the next F9.
            F->Emuhkodu->setText(QStringLiteral("999"));
            m.expect(QStringLiteral("Tanımsız Personel Muhasebe Kodu !.."));
            pressKey(Qt::Key_F9);
            EXPECT_EQ(QApplication::focusWidget(), F->Emuhkodu);
            retypeText(F->Emuhkodu, QStringLiteral("335.01"));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F7);
        EXPECT_EQ(FPersec->EPerkod->text(), kod) << "the list stands on the saved card";
        pressKey(Qt::Key_Return);
    });
    // The handlers armed above run inside this call. It returns 1 when a card was chosen with
    // Enter, and the picker's own fields then still hold the chosen card.
    ASSERT_EQ(FPersec->Goster(nullptr), 1);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(kod.startsWith(u'P') && kod.size() > 1) << kod.toStdString();
    EXPECT_EQ(FPersec->Eisim->text(), QStringLiteral("Ayşe Demir"));
    // The picker hands over the chosen card's key as the text of a label. The card is read back
    // from the database by that key, so the checks below see what was stored and not what the
    // dialog held.
    const int sira = FPersec->LSirano->text().toInt();
    PerKart k;
    PersonelKartGetir(db(), sira, k);
    EXPECT_EQ(k.Perkod, kod);
    EXPECT_EQ(k.Permaas, 1000);
    EXPECT_EQ(k.Avansyuzde, 50);
    EXPECT_EQ(k.Yolucreti, 100);
    EXPECT_EQ(k.Perresim, resim);
    EXPECT_EQ(k.Muhkodu, QStringLiteral("335.01"));
    EXPECT_EQ(k.Acan, Kullanici);

    // Leaving chooses nothing.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_Escape); });
    EXPECT_NE(FPersec->Goster(nullptr), 1);
}

// The steps build on each other: the payment gives K1 the movements that block its delete, and the
// same payment and accrual are the amounts the repaired totals must come back to.
TEST_P(StaffWindows, TheListPaysWithinTheLimitRefusesDeletesSearchesAndRepairsTotals) {
    const int ahmet = kart(QStringLiteral("K1"), 1000, 50, 100);
    // The names are chosen for the search further down. Both contain "ah", but Zeki Ahı has it in
    // the second word, so a search that looked inside the name could stop at the wrong card. Only
    // K2's name begins with it, in small letters.
    db().exec(QStringLiteral("UPDATE Personel SET Perissoy = 'Zeki Ahı' WHERE Persirano = %1")
                  .arg(ahmet));
    const int diger = kart(QStringLiteral("K2"));
    db().exec(QStringLiteral("UPDATE Personel SET Perissoy = 'ahmet Can' WHERE Persirano = %1")
                  .arg(diger));
    hareket(ahmet, 1, 200); // owed 200
    ScriptedMessages m;
    TFPerkart& L = ac();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Personel Kartları"));
    ASSERT_TRUE(L.moveTo(QStringLiteral("Persirano"), ahmet));

    // Pays the current card through its dialog. With a refusal text given, the first amount must
    // be refused with that text, after which 600 is entered in the same dialog and saved. The
    // handler is armed before the button is clicked, because the click returns only once the
    // dialog has closed.
    const auto ode = [&](double Tutar, const QString& red) {
        driveNextModal([&, Tutar, red](QDialog* d) {
            auto* F = qobject_cast<TFPerharnew*>(d);
            ASSERT_NE(F, nullptr);
            EXPECT_EQ(F->Lisim->text(), QStringLiteral("Zeki Ahı"));
            // The accrual of 200 with nothing paid yet shows as -200,00: what the employee is owed
            // stands as a negative balance.
            EXPECT_EQ(F->LBakiye->text(), QStringLiteral("-200,00"));
            EXPECT_TRUE(F->GrKasakodsec->isVisibleTo(F));
            F->EMiktar->setValue(Tutar);
            if (!red.isEmpty()) {
                m.expect(red);
                pressKey(Qt::Key_F9);
                F->EMiktar->setValue(600);
            }
            pressKey(Qt::Key_F9);
        });
        L.BOdeme->click();
    };
    // The card allows less than 800 and at least 600, so one call covers both sides of the limit.
    // The queued refusal proves that the first F9 wrote nothing, as the query below finds the 600.
    ode(800, QStringLiteral("Personele Tanımlanandan Fazla Avans Veremezsiniz !.."));
    EXPECT_TRUE(m.allAnswered());
    // The payment and its cash row must point at each other: the movement holds the cash row's
    // number, the cash row holds the movement's, and both carry the same Keyvalue. The join counts
    // 1 only when the three links agree on the pair.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar k JOIN Perhar p ON p.Kasaharno = "
                                  "k.Sirano AND k.Hareketno = p.Perharkod WHERE k.Tur = 20 AND "
                                  "k.Cikan = 600 AND k.Islem = 1 AND p.Keyvalue = k.Keyvalue "
                                  "AND p.Phtur = 2 AND p.Phmiktar = 600")),
              1);
    // The grid's own row shows the new total, so the list has read the card again after the
    // payment and still stands on it.
    EXPECT_EQ(L.currentValue(QStringLiteral("Peraldigi")).toDouble(), 600);

    // K1 now has an accrual and a payment, and a card with movements is refused. The count of
    // cards below shows that nothing was deleted behind the message.
    m.expect(HareketliKartSilinmezMesaji());
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Personel")), 2);

    // Sorted by name, "ah" finds the first name beginning with it in any case.
    L.grid()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(L.SiralamaTuru, 2);
    L.grid()->setFocus();
    typeText(QStringLiteral("ah"));
    EXPECT_EQ(L.currentKey().toInt(), diger);

    // Totals put off by hand come back from the movements, for the current card by Ctrl+K and
    // for every card by Ctrl+T.
    db().exec(QStringLiteral("UPDATE Personel SET Peraldigi = 1, Perverdigi = 1"));
    // The list stands on K2 from the search, so Ctrl+K repairs that card alone. K2 has no
    // movements and goes to 0 and 0, while K1 keeps the false 1 and 1 until Ctrl+T.
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(toplamlar(diger), std::make_pair(0.0, 0.0));
    EXPECT_EQ(toplamlar(ahmet), std::make_pair(1.0, 1.0));
    pressKey(Qt::Key_T, Qt::ControlModifier);
    // The pair is Peraldigi and Perverdigi in that order: 600 from the payment of type 2 and 200
    // from the accrual of type 1, summed again from the movements in place of the 1 and 1 written
    // by hand.
    EXPECT_EQ(toplamlar(ahmet), std::make_pair(600.0, 200.0));
    EXPECT_EQ(toplamlar(diger), std::make_pair(0.0, 0.0));
    EXPECT_EQ(L.currentKey().toInt(), diger) << "the list returns to the card it stood on";
}

// The right is tested by button and by key, as a disabled button alone would not stop F7. No
// handler is armed for a card dialog in either window, and the empty message list shows that F7
// does nothing rather than refusing with a text.
TEST_P(StaffWindows, WithoutTheNewCardRightF7OpensNothingInEitherWindow) {
    kart(QStringLiteral("K1"));
    // The rights are a string of flags read by position. The 0 in the second place takes away the
    // new card and the other places stay granted. It is set before the windows are made, which
    // show it in their buttons.
    setUserRights(QStringLiteral("Personel"), QStringLiteral("1011111111111111"));
    ScriptedMessages m;
    TFPerkart& L = ac();
    EXPECT_FALSE(L.BYeni->isEnabled());
    pressKey(Qt::Key_F7);
    PersecOlustur();
    driveNextModal([](QDialog*) {
        FPersec->grid()->setFocus();
        EXPECT_FALSE(FPersec->BYeni->isEnabled());
        pressKey(Qt::Key_F7);
        pressKey(Qt::Key_Escape);
    });
    FPersec->Goster(nullptr);
    EXPECT_TRUE(m.shown().empty());
}

// The movements lie in January of the current year at fixed days, and the windows are given their
// dates, so the amounts do not depend on the day the test runs. In January 100 is accrued and 40
// and 80 are paid, which leaves the employee 20 in debt.
TEST_P(StaffWindows, TheStatementCarriesJanuaryIntoFebruaryAndPrintsItsRunningBalance) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    const int a = kart(QStringLiteral("K1"));
    const QDate y(QDate::currentDate().year(), 1, 1);
    hareket(a, 1, 100, y.addDays(9));
    hareket(a, 2, 40, y.addDays(19));
    hareket(a, 2, 80, y.addDays(24));
    ScriptedMessages m;
    // Opens a statement of 28 days from the given date, with or without the balance carried in.
    // Inside this test it hides the fixture's function of the same name. The caller owns the
    // window, and the first one is closed by its block before the second opens.
    const auto ac = [&](const QDate& Bastar, bool Devir) {
        auto w = std::make_unique<TFPerekstre>();
        w->Persirano = a;
        w->LPerkod->setText(QStringLiteral("K1"));
        w->Lperisim->setText(QStringLiteral("K1 İsim"));
        w->EBastar->setDate(Bastar);
        w->EBittar->setDate(Bastar.addDays(27));
        w->EDevir->setChecked(Devir);
        EXPECT_TRUE(showActive(w.get()));
        return w;
    };
    {
        auto w = ac(y.addDays(31), true);
        const ormo::report::DataSet& s = w->satirlar();
        // February has no movements, so the one row is the carried balance. It is dated 31
        // January, the day before the period, and shows the difference of the sums before it, 120
        // - 100 = 20. The totals still show the full 100 and 120.
        ASSERT_EQ(s.rowCount(), 1);
        EXPECT_EQ(s.value(0, QStringLiteral("Phfisno")).toString(), QStringLiteral("Devir"));
        EXPECT_EQ(s.value(0, QStringLiteral("PhTarih")).toDate(), y.addDays(30));
        EXPECT_EQ(s.value(0, QStringLiteral("Cikan")).toDouble(), 20);
        EXPECT_EQ(w->RAlacaktoplam->text(), QStringLiteral("100,00"));
        EXPECT_EQ(w->Rborctoplam->text(), QStringLiteral("120,00"));
        EXPECT_EQ(w->RBakiye->text(), QStringLiteral("20,00"));
    }
    auto w = ac(y, false);
    // Without the carried balance the three January movements are the rows, as 1 to 28 January
    // covers the 10th, the 20th and the 25th.
    ASSERT_EQ(w->satirlar().rowCount(), 3);
    QTemporaryDir dir;
    const QString metin = pdfText(w->hazirRapor(), dir.filePath(QStringLiteral("ekstre.pdf")));
    // The running balance line by line: 100 on the creditor side A, then 100 - 40 = 60 still A,
    // then 60 - 80 = -20, printed as 20,00 with B. The patterns allow any run of white space
    // before the letter, since the spacing in text taken from a PDF is not fixed.
    for (const char* satir :
         {"PERSONEL EKSTRESİ", "100,00\\s+A", "60,00\\s+A", "20,00\\s+B", "K1 İsim"})
        EXPECT_TRUE(metin.contains(QRegularExpression(QString::fromUtf8(satir)))) << satir;
    // "Tümü": from 1 January of this year to today.
    w->SbTumareket->click();
    EXPECT_EQ(w->EBastar->date(), y);
    EXPECT_EQ(w->EBittar->date(), QDate::currentDate());
    EXPECT_TRUE(m.shown().empty());
}

// The movement list: the refusals of movements kept elsewhere or posted, each with its text, the
// delete of a cash payment with its cash row, a copy with its own keys, and the posting with
// its cancel.
class StaffMovementList : public StaffWindows {
protected:
    // The window goes first, then the two posting hooks are emptied, then the base is torn down.
    // Tests install lambdas that hold references to their own locals, and a hook left in place
    // would be called by a later test after those locals are gone.
    void TearDown() override {
        hareketler_.reset();
        MuhasebeFisiKesiciKur({});
        MuhasebeBaglantiKopariciKur({});
        StaffWindows::TearDown();
    }
    // Opens the movement list with the focus on its grid. It opens on its last row, so movements
    // are written before the call and a test that needs another row moves to it by key.
    TFPerhar& liste() {
        hareketler_ = std::make_unique<TFPerhar>();
        EXPECT_TRUE(showActive(hareketler_.get()));
        hareketler_->grid()->setFocus();
        return *hareketler_;
    }
    std::unique_ptr<TFPerhar> hareketler_;
};
// The derived fixture is a parameterized suite of its own, so it needs its own instantiation: the
// one of StaffWindows does not cover it.
ORMO_COMPANY_BACKENDS(StaffMovementList);

TEST_P(StaffMovementList, MovementsKeptElsewhereOrPostedAreRefusedWithWhereToChangeThem) {
    const int p = kart(QStringLiteral("K1"), 1000, 100);
    const int banka = hareket(p, 1, 10).Perharkod;
    const int kasadan = hareket(p, 1, 20).Perharkod;
    const int isli = hareket(p, 1, 30).Perharkod;
    const int nakitsiz = hareket(p, 2, 40).Perharkod;
    // The states are written straight into the rows: a type of 8, a Phdegis of 2, the posted mark
    // M, and a payment with its cash link set to 0. Each of the four movements differs from an
    // ordinary one in that one column, so a refusal can be traced to it.
    db().exec(QStringLiteral("UPDATE Perhar SET Phtur = 8 WHERE Perharkod = %1").arg(banka));
    db().exec(QStringLiteral("UPDATE Perhar SET Phdegis = 2 WHERE Perharkod = %1").arg(kasadan));
    db().exec(QStringLiteral("UPDATE Perhar SET Muhasebe = 'M' WHERE Perharkod = %1").arg(isli));
    db().exec(QStringLiteral("UPDATE Perhar SET Kasaharno = 0 WHERE Perharkod = %1").arg(nakitsiz));
    ScriptedMessages m;
    TFPerhar& L = liste();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Personel Hareketleri"));
    EXPECT_EQ(L.currentKey().toInt(), nakitsiz) << "the list opens on its last row";
    // Pairs a movement and a key with the exact text expected: F8 edits, F6 copies and F3 deletes.
    // The same movement gets another text for another key, so the cases cannot be merged by
    // movement.
    const struct {
        int Kod;
        Qt::Key Tus;
        const char* Mesaj;
    } durumlar[] = {
        {banka, Qt::Key_F8, "Bu Hareketi Banka Hareketlerinden Düzeltmelisiniz !.."},
        {banka, Qt::Key_F6, "Bu Hareketi Buradan Kopyalayamazsınız !.."},
        {banka, Qt::Key_F3, "Bu Hareketi Banka Hareketlerinden Silmelisiniz !.."},
        {kasadan, Qt::Key_F8, "Bu Hareketi Kasa Kısmından Düzeltebilirsiniz !.."},
        {isli, Qt::Key_F8, "Bu Hareket Muhasebeleştirilmiş. Düzeltemezsiniz !.."},
        {isli, Qt::Key_F3, "Bu Hareket Muhasebeleştirilmiş. Silemezsiniz !.."},
        {nakitsiz, Qt::Key_F3, "Bu Hareketi Kasadan Silmelisiniz !.."},
    };
    // The answers are checked inside the loop, so a key that shows no message is reported with its
    // own text and not at the end. No dialog handler is armed: these keys must stop at the
    // message.
    for (const auto& d : durumlar) {
        ASSERT_TRUE(L.moveTo(QStringLiteral("Perharkod"), d.Kod));
        m.expect(QString::fromUtf8(d.Mesaj));
        pressKey(d.Tus);
        EXPECT_TRUE(m.allAnswered()) << d.Mesaj;
    }
    // All four movements are still there: the three deletes removed nothing and the refused copy
    // added nothing.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")), 4);
}

TEST_P(StaffMovementList, ACashPaymentIsCopiedWithItsOwnKeysAndDeletedWithItsCashRow) {
    const int p = kart(QStringLiteral("K1"), 1000, 100);
    const PerHareket odeme = hareket(p, 2, 250);
    ScriptedMessages m;
    TFPerhar& L = liste();
    // The copy opens the movement dialog already filled, and F9 saves it untouched. What differs
    // afterwards is therefore what the copy sets by itself.
    driveNextModal([](QDialog* d) {
        ASSERT_NE(qobject_cast<TFPerharnew*>(d), nullptr);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    const int kopya = L.currentKey().toInt();
    ASSERT_NE(kopya, odeme.Perharkod);
    // Original and copy must not share a Keyvalue, because that value also ties a movement to its
    // cash row. With a shared one the two payments could not be told apart there.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Keyvalue) FROM Perhar")), 2);
    // Two payments of 250, each joined to a cash row of its own by number and by Keyvalue. The
    // card's paid total below is therefore 500.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar k JOIN Perhar h ON h.Kasaharno = "
                                  "k.Sirano AND h.Keyvalue = k.Keyvalue WHERE k.Tur = 20 AND "
                                  "k.Cikan = 250")),
              2);
    EXPECT_EQ(toplamlar(p).first, 500);

    ASSERT_TRUE(L.moveTo(QStringLiteral("Perharkod"), odeme.Perharkod));
    // The second argument is the answer given back to the question: 1 confirms it, and the delete
    // goes ahead.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    // One movement and one cash row go together, and the total falls from 500 to 250. The list
    // then stands on the copy, the row that is left.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 1);
    EXPECT_EQ(toplamlar(p).first, 250);
    EXPECT_EQ(L.currentKey().toInt(), kopya);
}

TEST_P(StaffMovementList, ASalaryIsPostedWithItsJournalNumberAndTheCancelClearsBoth) {
    const int p = kart(QStringLiteral("K1"), 1000, 100, 500);
    const int yol = hareket(p, 5, 50).Perharkod;
    const int maas = hareket(p, 1, 1000).Perharkod;
    // The voucher the posting will point at. The list shows this voucher's journal number, 1204,
    // for a movement whose Muhfisno is 77.
    db().exec(QStringLiteral("INSERT INTO Fishead (Sirano, Yevmiyeno) VALUES (77, 1204)"));
    int belge = 0;
    // As the posting's save does, the mark comes with the voucher.
    MuhasebeFisiKesiciKur([&](QWidget*, int BelgeTipi, int Belgesira, int, double, int& Muhfisno) {
        // Recording the type given by the window serves two checks: it stays 0 while a movement is
        // refused, which proves the hook was not called, and it becomes 11 for the salary.
        belge = BelgeTipi;
        Muhfisno = 77;
        return PerharMuhasebeIsaretiKoy(db(), Belgesira, Muhfisno);
    });
    MuhasebeBaglantiKopariciKur(
        [&](int, int, int Belgesira, double) { PerharMuhasebeIsaretiKaldir(db(), Belgesira); });
    ScriptedMessages m;
    TFPerhar& L = liste();
    // A movement of type 5 is not among the kinds that may be posted from here. It is refused by a
    // message before the hook is reached.
    ASSERT_TRUE(L.moveTo(QStringLiteral("Perharkod"), yol));
    m.expect(QStringLiteral("Dikkat !.. Buradan Yalnızca Maaş, Ödeme ve Para Alış Hareketlerini "
                            "Muhasebeleştirebilirsiniz !.."));
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(belge, 0);

    ASSERT_TRUE(L.moveTo(QStringLiteral("Perharkod"), maas));
    // Posting ends with the list read again and standing on the same movement. The mark M and
    // journal number 1204 come from the database, where the hook wrote the mark and voucher 77.
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(belge, 11);
    EXPECT_EQ(L.currentKey().toInt(), maas);
    EXPECT_EQ(L.currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Yevmiyeno")).toInt(), 1204);
    // The mark on the row now blocks a second posting, so one movement cannot get two vouchers.
    m.expect(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."));
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());

    // The cancel asks first and goes on with the answer 1. The second hook then clears the
    // movement's mark and its voucher number.
    m.expect(QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."), 1);
    L.MuhasebeFisiIptal();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(L.currentValue(QStringLiteral("Muhasebe")).toString(), QString());
    // With the voucher number back at 0 no voucher is found for the movement, so the journal
    // number is null and not 0. The row in Fishead itself is not deleted by this hook.
    EXPECT_TRUE(L.currentValue(QStringLiteral("Yevmiyeno")).isNull());
    EXPECT_EQ(sayi(QStringLiteral("SELECT Muhfisno FROM Perhar WHERE Perharkod = %1").arg(maas)),
              0);
}

// Ctrl+B in either list shows who wrote the current card or movement.
TEST_P(StaffMovementList, RecordInformationShowsWhoWroteTheCardAndTheMovement) {
    const int p = kart(QStringLiteral("K1"));
    hareket(p, 1, 100);
    // The two names differ, so a window showing the writer of the wrong record would be caught.
    // Neither update needs a condition, as there is one card and one movement.
    db().exec(QStringLiteral("UPDATE Personel SET Acan = 'VELI'"));
    db().exec(QStringLiteral("UPDATE Perhar SET Acan = 'AYSE'"));
    // Opens the record information from the given grid with Ctrl+B and compares the writer's name.
    // The flag is needed because the checks in the handler run only if a dialog opens: without it,
    // a key that does nothing would pass.
    const auto bilgi = [](QWidget* grid, const QString& acan) {
        bool gosterildi = false;
        driveNextModal([&](QDialog* d) {
            auto* F = qobject_cast<TFKayitBilgisi*>(d);
            ASSERT_NE(F, nullptr);
            gosterildi = true;
            EXPECT_EQ(F->LAcan->text(), acan);
            pressKey(Qt::Key_Escape);
        });
        grid->setFocus();
        pressKey(Qt::Key_B, Qt::ControlModifier);
        EXPECT_TRUE(gosterildi) << acan.toStdString();
    };
    bilgi(ac().grid(), QStringLiteral("VELI"));
    bilgi(liste().grid(), QStringLiteral("AYSE"));
}

// Each title that searches finds its first movement from the typed text; by date the text is
// completed to a day of this month.
TEST_P(StaffMovementList, EachSearchingTitleFindsTheFirstMovementOfTheTypedText) {
    const QDate bugun = QDate::currentDate();
    // The days used are 5, 10 and 20, which exist in every month, so the dates are valid whenever
    // the test runs.
    const auto gun = [&](int g) { return QDate(bugun.year(), bugun.month(), g); };
    const int ali = kart(QStringLiteral("K1"), 1000, 100);
    const int zeynep = kart(QStringLiteral("K2"), 1000, 100);
    db().exec(QStringLiteral("UPDATE Personel SET Perissoy = 'Zeynep Kaya' WHERE Persirano = %1")
                  .arg(zeynep));
    const int h1 = hareket(zeynep, 1, 100, gun(5)).Perharkod;
    const int h2 = hareket(ali, 2, 250, gun(10)).Perharkod;
    const int h3 = hareket(zeynep, 2, 75, gun(20)).Perharkod;
    TFPerhar& L = liste();
    // The list opens in date order on its last row, here the movement of the 20th.
    EXPECT_EQ(L.currentKey().toInt(), h3);
    // The column numbers are those of the grid's titles. By date, "10" means the 10th of this
    // month and finds the second movement. "k2" and "zey" match in any case and must stop at the
    // first of that employee's two movements. "3" is the key of the third movement made.
    const struct {
        int sutun; // -1: the opening order, by date
        const char* yazi;
        int bulunan;
    } aramalar[] = {
        {-1, "10", h2}, {1, "k2", h1}, {2, "zey", h1}, {0, "3", h3}, {5, "250", h2},
    };
    for (const auto& a : aramalar) {
        SCOPED_TRACE(a.yazi);
        // Emitting the header's signal sorts as a click on the title would. The first case skips
        // it in order to test the order the list opens in.
        if (a.sutun >= 0)
            L.grid()->horizontalHeader()->sectionClicked(a.sutun);
        // The list is first moved to a row other than the one expected. Otherwise a search that
        // did nothing could pass by standing on the right row already.
        ASSERT_TRUE(L.moveTo(QStringLiteral("Perharkod"), a.bulunan == h1 ? h3 : h1));
        L.grid()->setFocus();
        typeText(QString::fromLatin1(a.yazi));
        EXPECT_EQ(L.currentKey().toInt(), a.bulunan);
    }
}

// Posting and its cancel write on the movement as an edit does: without the edit right each is
// refused as a section the user may not enter, before anything is asked.
TEST_P(StaffMovementList, WithoutTheEditRightNeitherPostingNorItsCancelActs) {
    const int p = kart(QStringLiteral("K1"));
    const int maas = hareket(p, 1, 1000).Perharkod;
    const int isli = hareket(p, 1, 500).Perharkod;
    // One movement is plain and the other already posted to voucher 5, so that posting and its
    // cancel each have a row on which the missing right is the reason for the refusal.
    db().exec(QStringLiteral("UPDATE Perhar SET Muhasebe = 'M', Muhfisno = 5 WHERE Perharkod = %1")
                  .arg(isli));
    int kesilen = 0, koparilan = 0;
    // Both hooks do nothing but count their calls, and the first reports success. Had the window
    // called either of them, the sum checked at the end would not be 0.
    MuhasebeFisiKesiciKur([&](QWidget*, int, int, int, double, int&) { return ++kesilen > 0; });
    MuhasebeBaglantiKopariciKur([&](int, int, int, double) { ++koparilan; });
    // The 0 in the ninth place takes away the edit right, as the disabled edit button shows. The
    // other rights stay granted.
    setUserRights(QStringLiteral("Personel"), QStringLiteral("1111111101111111"));
    ScriptedMessages m;
    TFPerhar& L = liste();
    EXPECT_FALSE(L.BDuzelt->isEnabled());
    const QString yetkisiz = QStringLiteral(
        "Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki Kodu : Personel");
    ASSERT_TRUE(L.moveTo(QStringLiteral("Perharkod"), maas));
    // The refusal is the one message queued, so the cancel's confirmation question must not appear
    // either: the right is checked before the question.
    m.expect(yetkisiz);
    pressKey(Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(L.moveTo(QStringLiteral("Perharkod"), isli));
    m.expect(yetkisiz);
    L.MuhasebeFisiIptal();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(kesilen + koparilan, 0);
    // The posted movement still points at voucher 5, so the refused cancel left the link as it
    // was.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Muhfisno FROM Perhar WHERE Perharkod = %1").arg(isli)),
              5);
}

// The bulk salary window: the wages from the settings (written with the rows, no pass over them
// after), a row computed as its cells are typed, the refusal without a box, and the save of the
// accrual with its advance.
TEST_P(StaffWindows, TheBulkSalaryWindowComputesARowAndSavesItsAccrualAndAdvance) {
    // The rows of the bulk window live in a work table, not in the company's own tables. The work
    // database is attached and the table created before the window is opened, as its fill writes
    // there.
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"PerMaas"}, true);
    db().exec(QStringLiteral("DELETE FROM Params"));
    // Eight hours a day and thirty days a month are the divisors of the wages: a salary of 3000
    // gives 3000 / 30 = 100 a day and 100 / 8 = 12.5 an hour.
    db().exec(QStringLiteral("INSERT INTO Params (Gcalsaat, Acalgun) VALUES (8, 30)"));
    const int p = kart(QStringLiteral("K1"), 3000);
    // Run before the second card is made, so the extras reach K1 alone. They enter its opening
    // total: 3000 + 200 + 300 = 3500.
    db().exec(QStringLiteral("UPDATE Personel SET Ekodenek = 200, Yemekucreti = 300"));
    const int yok = kart(QStringLiteral("K2"), 9000);
    // A card with status 1 is left out of the window, and its salary of 9000 must not reach the
    // accruals. The single row and the last check of the test rest on this.
    db().exec(QStringLiteral("UPDATE Personel SET Durum = 1 WHERE Persirano = %1").arg(yok));
    ScriptedMessages m;
    std::atomic<int> guncellenen = 0; // the fill's statements come from its own thread
    db().setStatementWatch([&](const QString& sql, const QVariantMap&) {
        guncellenen += sql.startsWith(QLatin1String("UPDATE")) && sql.contains(u"PerMaas");
    });
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFPertopmaas*>(d);
        ASSERT_NE(F, nullptr);
        // The fill runs on another thread after the window is shown. Until it has ended the grid's
        // rows cannot be relied on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Hazirlaniyor(); }));
        // Taken off once the fill is done: the cells typed below write to the same work table with
        // updates of their own, which must not be counted against the fill.
        db().setStatementWatch({});
        EXPECT_EQ(guncellenen, 0) << "the wages of the settings are written with the rows";
        ormo::ui::GridModel& g = F->DbPerMaas->gridModel();
        EXPECT_TRUE(g.onDemand());
        ASSERT_EQ(g.rowCount(), 1);
        EXPECT_EQ(g.value(0, QStringLiteral("Gunucret")).toDouble(), 100);
        EXPECT_EQ(g.value(0, QStringLiteral("Messaatuc")).toDouble(), 12.5);
        EXPECT_EQ(g.value(0, QStringLiteral("Toplam")).toDouble(), 3500);
        for (const auto& [alan, deger] :
             {std::pair{"Eksikgun", 2}, {"Mesaisaat", 10}, {"Avans", 500}}) {
            F->DbPerMaas->setCurrentIndex(g.index(0, g.columnOf(QLatin1String(alan))));
            g.setData(F->DbPerMaas->currentIndex(), deger);
        }
        F->DbPerMaas->setCurrentIndex(g.index(0, g.columnOf(QStringLiteral("Maas"))));
        // Two absent days take off 200, ten extra hours add 10 x 12.5 = 125 and the advance takes
        // off 500: 3500 - 200 + 125 - 500 = 2925.
        EXPECT_EQ(g.value(0, QStringLiteral("Toplam")).toDouble(), 2925);
        F->DbPerMaas->setFocus();
        pressKey(Qt::Key_Return);
        EXPECT_EQ(F->DbPerMaas->currentIndex().column(), g.columnOf(QStringLiteral("Onbesucret")))
            << "Enter moves to the next column";
        // The wages are not recomputed without days or hours.
        F->Eaygun->setValue(0);
        F->Egunsaat->setValue(0);
        m.expect(QStringLiteral("Lütfen Ayda Çalışılan Gün Sayısını Giriniz !.."));
        F->SbGunucr->click();
        m.expect(QStringLiteral("Lütfen Günlük Çalışma Saatini Giriniz !.."));
        F->SbSaatUcr->click();
        // Both refusals leave the row as it was. Computing with 0 days or 0 hours would divide by
        // zero.
        EXPECT_EQ(g.value(0, QStringLiteral("Gunucret")).toDouble(), 100);
        // Without a box, on a day outside the user's dates or from another user's box, nothing
        // is written.
        F->EKasakod->setCurrentIndex(0); // the empty entry
        m.expect(QStringLiteral("Bir Kasa Seçmelisiniz !.."));
        F->DbPerMaas->setFocus();
        pressKey(Qt::Key_F9);
        anahtarKutusuSec(F->EKasakod, 1);
        // One day before the first date allowed to the user, so the lower limit itself is tested.
        F->EMaastar->setDate(QDate(1999, 12, 31));
        m.expect(QStringLiteral("Girebileceğiniz Tarih Sınırları 01.01.2000 İle 01.01.2100 "
                                "Arasındadır !.. Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) "
                                "Programını Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt Deyin. "
                                "Çalışma Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin."));
        F->DbPerMaas->setFocus();
        pressKey(Qt::Key_F9);
        F->EMaastar->setDate(QDate::currentDate());
        // Once a box has a row here for a user, it is refused to those without one. The row names
        // another user, so the current one is turned away from box 1 until the row is deleted
        // below.
        db().exec(QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES ('VELI', 1)"));
        m.expect(QStringLiteral("Bu Kasayı Görmeye ve İşlem Girmeye Yetkili Değilsiniz !.."));
        F->DbPerMaas->setFocus();
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(m.allAnswered());
        // Three saves were refused, for the box, the date and the right to the box. None of them
        // left a movement behind, so the checks come before the first row is written.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")), 0);
        db().exec(QStringLiteral("DELETE FROM Kasaizin"));
        F->DbPerMaas->setFocus();
        pressKey(Qt::Key_F9);
    });
    TFPertopmaas F;
    EXPECT_EQ(F.exec(), 1);
    // The accrual is 3425 and not the 2925 shown in the window: the advance of 500 is not taken
    // off it but written as a payment through the cash box. The card's totals are then 500 paid
    // and 3425 accrued.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Phmiktar FROM Perhar WHERE Phtur = 1")), 3425);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Phaciklama FROM Perhar WHERE Phtur = 1")).toString(),
              QStringLiteral("Aylık Maaş, Eksik Gün : 2, Mesai : 10"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Cikan) FROM Kasahar WHERE Kasasira = 1")), 500);
    EXPECT_EQ(toplamlar(p), std::make_pair(500.0, 3425.0));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar WHERE Persirano = %1").arg(yok)), 0);
}

// Over more rows than a slice: the rows are listed by name (not by card), read as shown; a cell
// typed far down writes that employee's row alone, with its totals, and the save writes every
// accrual in name order with the one advance.
TEST_P(StaffWindows, TheBulkSalaryWindowListsByNameOnDemandAndWritesATypedRowByItsCard) {
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"PerMaas"}, true);
    db().exec(QStringLiteral("DELETE FROM Params"));
    constexpr int kKisi = 150;
    // Cards made in the reverse of their names' order.
    for (int n = kKisi - 1; n >= 0; --n)
        kart(QStringLiteral("P%1").arg(n, 3, 10, QLatin1Char('0')), 1000 + n);
    const auto kod = [](int n) { return QStringLiteral("P%1").arg(n, 3, 10, QLatin1Char('0')); };
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFPertopmaas*>(d);
        ASSERT_NE(F, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Hazirlaniyor(); }));
        ormo::ui::GridModel& g = F->DbPerMaas->gridModel();
        ASSERT_TRUE(g.onDemand());
        // The number of rows comes in separately from the fill in an on-demand grid, so it has to
        // be waited for before rowCount means anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !g.countPending(); }));
        ASSERT_EQ(g.rowCount(), kKisi);
        EXPECT_LT(g.rowsRead(), kKisi) << "only the rows shown are read";
        // The rows asked for jump from the first to far down and to the last, so pages are read
        // out of sequence. Names follow the codes, so row n must hold code n.
        for (const int n : {0, 99, 100, 120, kKisi - 1})
            EXPECT_EQ(g.value(n, QStringLiteral("Perkod")).toString(), kod(n)) << n;
        const QModelIndex avans = g.index(120, g.columnOf(QStringLiteral("Avans")));
        F->DbPerMaas->setCurrentIndex(avans);
        ASSERT_TRUE(g.setData(avans, 50.0));
        EXPECT_EQ(g.value(120, QStringLiteral("Toplam")).toDouble(), 1120 - 50);
        EXPECT_EQ(g.value(120, QStringLiteral("Topkesinti")).toDouble(), 50);
        // Reads the total from the work table and not from the grid, to prove that the typed cell
        // was written. Asking for the neighbours 119 and 121 as well shows that the update reached
        // one row.
        const auto toplam = [&](int n) {
            return scalar(QStringLiteral("SELECT Toplam FROM ") +
                              db().work(QStringLiteral("PerMaas")) +
                              QStringLiteral(" WHERE Perkod = :K"),
                          {{QStringLiteral("K"), kod(n)}})
                .toDouble();
        };
        EXPECT_EQ(toplam(120), 1070);
        EXPECT_EQ(toplam(119), 1119);
        EXPECT_EQ(toplam(121), 1121);
        anahtarKutusuSec(F->EKasakod, 1);
        F->DbPerMaas->setFocus();
        pressKey(Qt::Key_F9);
    });
    TFPertopmaas F;
    EXPECT_EQ(F.exec(), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar WHERE Phtur = 1")), kKisi);
    // The smallest movement key belongs to the accrual written first. It must be P000, the first
    // by name, although its card was made last.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Personel.Perkod FROM Perhar JOIN Personel ON "
                                    "Personel.Persirano = Perhar.Persirano WHERE Perhar.Perharkod "
                                    "= (SELECT MIN(Perharkod) FROM Perhar)"))
                  .toString(),
              kod(0))
        << "the accruals are written in the order of the names";
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Cikan) FROM Kasahar WHERE Kasasira = 1")), 50);
    // The salary of P120 is accrued in full, 1120. Its total of 1070 in the window is that less
    // the advance of 50, which goes out through the box.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Perhar.Phmiktar FROM Perhar JOIN Personel ON "
                                  "Personel.Persirano = Perhar.Persirano WHERE Perhar.Phtur = 1 "
                                  "AND Personel.Perkod = 'P120'")),
              1120);
}

// A title's click lists the rows again from the first in its column's order, still on demand:
// the order's index is built once, off the window's thread, and a title clicked before the rows
// are in is taken up once they are. A typed cell's row moves to its place at the next click; the
// next fill drops the indexes built.
TEST_P(StaffWindows, TheBulkSalaryWindowListsByAClickedTitlesColumnOverAnIndexBuiltForIt) {
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"PerMaas"}, true);
    db().exec(QStringLiteral("DELETE FROM Params"));
    constexpr int kKisi = 150;
    // Made in the reverse of their codes' order (names follow the codes); the salaries another
    // order again: card n earns 1000 + (61 n mod 150), every salary once.
    const auto kod = [](int n) { return QStringLiteral("P%1").arg(n, 3, 10, QLatin1Char('0')); };
    // 61 and 150 have no common factor, so 61 n mod 150 takes each value from 0 to 149 once. Card
    // 3, for example, earns 1000 + 183 - 150 = 1033. With no salary twice, sorting by it leaves no
    // ties and row r must show 1000 + r.
    const auto maas = [](int n) { return 1000 + (61 * n) % kKisi; };
    for (int n = kKisi - 1; n >= 0; --n)
        kart(kod(n), maas(n));
    // Finds the card that earns a given salary by trying them in turn: 1000 belongs to P000 and
    // 1149 to P059, as 61 x 59 = 3599 leaves 149.
    const auto maasiOlan = [&](int m) {
        for (int n = 0; n < kKisi; ++n)
            if (maas(n) == m)
                return kod(n);
        return QString();
    };
    // Whether this database can do work on another thread. Where it cannot, the index may be built
    // on the window's thread, so that check is left out.
    const bool ayriBaglanti = ormo::db::BackgroundWork::possible(db());
    // Guards the records below, which the watch writes from whichever thread runs the statement
    // while the test reads them on the window's thread.
    std::mutex kilit;
    QStringList dizinler; // the indexes built for an order
    int pencereninki = 0; // of those, run on the window's thread
    QString sayfa;        // the first page read in the order watched for
    QVariantMap sayfaDegerleri;
    QString izlenen;
    // Records two things: the indexes built for an order, with the thread they were built on, and
    // the first page read in the order being watched. Later pages are ignored once one is held.
    // Nothing is taken as a page until the column to watch for has been set.
    db().setStatementWatch([&](const QString& sql, const QVariantMap& v) {
        const std::lock_guard<std::mutex> k(kilit);
        if (sql.contains(QLatin1String("CREATE INDEX")) && sql.contains(u"PerMaas_Siralama")) {
            dizinler << sql;
            pencereninki += QThread::currentThread() == qApp->thread();
        } else if (sayfa.isEmpty() && !izlenen.isEmpty() &&
                   sql.contains(QStringLiteral("ORDER BY ") + izlenen) &&
                   sql.contains(QLatin1String("LIMIT"))) {
            // Cut to begin at its SELECT, and kept with its bound values, so that the same query
            // can be explained later.
            sayfa = sql.mid(sql.indexOf(QStringLiteral("SELECT ")));
            sayfaDegerleri = v;
        }
    });
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFPertopmaas*>(d);
        ASSERT_NE(F, nullptr);
        ormo::ui::GridModel& g = F->DbPerMaas->gridModel();
        QHeaderView* h = F->DbPerMaas->horizontalHeader();
        // Clicks a column's title with the mouse and waits until its order is in. The column is
        // scrolled into view first, as the header's viewport must hold the point clicked, and the
        // middle of the section is used because dragging its edges resizes it. The fill, the
        // pending order and the row count finish at different times, so the three are waited for.
        const auto tikla = [&](const char* alan) {
            const int s = g.columnOf(QLatin1String(alan));
            F->DbPerMaas->scrollTo(g.index(0, s));
            QTest::mouseClick(
                h->viewport(), Qt::LeftButton, {},
                QPoint(h->sectionViewportPosition(s) + h->sectionSize(s) / 2, h->height() / 2));
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !F->Hazirlaniyor() && !F->SiraBekleniyor(); }));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !g.countPending(); }));
        };
        {
            const std::lock_guard<std::mutex> k(kilit);
            izlenen = QStringLiteral("Maas");
        }
        // Clicked at once: while the rows may still be written.
        tikla("Maas");
        ASSERT_TRUE(g.onDemand());
        ASSERT_EQ(g.rowCount(), kKisi);
        for (const int r : {0, 1, 99, 100, kKisi - 1})
            EXPECT_EQ(g.value(r, QStringLiteral("Maas")).toDouble(), 1000 + r) << r;
        EXPECT_EQ(g.value(0, QStringLiteral("Perkod")).toString(), maasiOlan(1000));
        EXPECT_EQ(F->DbPerMaas->currentIndex().row(), 0) << "listed again from the first";
        QString okunan;
        QVariantMap degerler;
        {
            // Copies what is needed and lets go of the lock before the statement is explained. The
            // watch takes the same lock when a statement runs, and this mutex cannot be taken
            // twice by one thread.
            const std::lock_guard<std::mutex> k(kilit);
            ASSERT_EQ(dizinler.size(), 1) << dizinler.join(u'\n').toStdString();
            if (ayriBaglanti) {
                EXPECT_EQ(pencereninki, 0) << "the index is built off the window's thread";
            }
            okunan = sayfa;
            degerler = sayfaDegerleri;
        }
        ASSERT_FALSE(okunan.isEmpty());
        // The page's own statement is explained: it must neither sort a table nor scan one, which
        // shows that the index just built serves the order.
        const QueryPlan plan = explainStatement(db(), okunan, degerler);
        EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
        EXPECT_TRUE(plan.scanned.isEmpty()) << plan.text.toStdString();
        // Clicked again: its index is there.
        tikla("Maas");
        EXPECT_EQ(g.value(kKisi - 1, QStringLiteral("Maas")).toDouble(), 1000 + kKisi - 1);
        // An advance typed in a row (the default 0 in all others): by the advance, that row
        // comes last, the others by card (made in the reverse of their codes).
        const QModelIndex avans = g.index(10, g.columnOf(QStringLiteral("Avans")));
        F->DbPerMaas->setCurrentIndex(avans);
        ASSERT_TRUE(g.setData(avans, 50.0));
        // Sorted by salary, row 10 is the card that earns 1010. The advance brings its total to
        // 960, below the lowest untouched total of 1000, so it comes first by total and last by
        // advance.
        const QString avansli = g.value(10, QStringLiteral("Perkod")).toString();
        // The order by name builds no index because the work table is declared with one. The other
        // three columns are sorted for the first time here, so each click builds one.
        const struct {
            const char* alan;
            QString ilk, son;    // the cards of the first and the last rows
            qsizetype yeniDizin; // indexes built by the click
        } durumlar[] = {
            {"Avans", kod(kKisi - 1), avansli, 1},
            {"Peradi", kod(0), kod(kKisi - 1), 0},
            {"Perkod", kod(0), kod(kKisi - 1), 1},
            // The advance is taken off its row's total: the least of them.
            {"Toplam", avansli, maasiOlan(1000 + kKisi - 1), 1},
        };
        for (const auto& durum : durumlar) {
            // The count is copied and the lock released before the click. The index may be built
            // on another thread whose watch needs the lock while this thread waits for it.
            qsizetype once = 0;
            {
                const std::lock_guard<std::mutex> k(kilit);
                once = dizinler.size();
            }
            tikla(durum.alan);
            ASSERT_EQ(g.rowCount(), kKisi) << durum.alan;
            EXPECT_EQ(g.value(0, QStringLiteral("Perkod")).toString(), durum.ilk) << durum.alan;
            EXPECT_EQ(g.value(kKisi - 1, QStringLiteral("Perkod")).toString(), durum.son)
                << durum.alan;
            // Checks the whole column for order and not just its ends. Neighbours may be equal, as
            // the advances of 0 are.
            for (int r = 1; r < kKisi; ++r)
                EXPECT_NE(QVariant::compare(g.value(r - 1, QLatin1String(durum.alan)),
                                            g.value(r, QLatin1String(durum.alan))),
                          QPartialOrdering::Greater)
                    << durum.alan << " " << r;
            const std::lock_guard<std::mutex> k(kilit);
            EXPECT_EQ(dizinler.size() - once, durum.yeniDizin) << durum.alan;
        }
        anahtarKutusuSec(F->EKasakod, 1);
        F->DbPerMaas->setFocus();
        pressKey(Qt::Key_F9);
    });
    TFPertopmaas F;
    EXPECT_EQ(F.exec(), 1);
    // The watch holds references to locals of this test, so it is removed before they go out of
    // scope.
    db().setStatementWatch({});
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar WHERE Phtur = 1")), kKisi);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Cikan) FROM Kasahar WHERE Kasasira = 1")), 50);
    // Lists the indexes built for clicked titles, told from the declared ones by the start of
    // their name. Case is ignored in the comparison.
    const auto sirali = [&] {
        QStringList d;
        for (const QString& i : db().indexesOf(QStringLiteral("PerMaas"), true))
            if (i.startsWith(QLatin1String("PerMaas_Siralama"), Qt::CaseInsensitive))
                d << i;
        return d;
    };
    // One index for each of Maas, Avans, Perkod and Toplam. The second click on the salary and the
    // order by name added none.
    EXPECT_EQ(sirali().size(), 4);
    // Filling the table again drops the indexes built for orders, keeps the declared ones and
    // writes the 150 rows anew.
    TopluMaasDoldur(db());
    EXPECT_TRUE(sirali().isEmpty()) << sirali().join(u' ').toStdString();
    for (const char* dizin : {"PerMaas_Peradi", "PerMaas_Sirano"})
        EXPECT_TRUE(db().indexesOf(QStringLiteral("PerMaas"), true)
                        .contains(QLatin1String(dizin), Qt::CaseInsensitive))
            << dizin << ": the declared ones stay";
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM ") + db().work(QStringLiteral("PerMaas"))),
              kKisi);
}

// The staff reports: status and inclusive text bounds of the card report, the period report's
// carried-over balance of an idle employee, and the movements without the salaries.
TEST_P(StaffWindows, TheStaffReportsFilterByStatusAndBoundsAndSumThePeriod) {
    // A day in June of last year lies before the current month on whatever day the test runs, so
    // for the period report these movements are carried-in balance.
    const QDate gecen(QDate::currentDate().year() - 1, 6, 1);
    const int p10 = kart(QStringLiteral("P10"), 5000);
    const int p100 = kart(QStringLiteral("P100"));
    kart(QStringLiteral("P20"));
    kart(QStringLiteral("P3"));
    db().exec(QStringLiteral("UPDATE Personel SET Durum = 2 WHERE Persirano = %1").arg(p100));
    hareket(p10, 1, 1000, gecen);
    hareket(p10, 2, 300, gecen);
    // Two salaries this month: the period report shows the earlier one's text.
    const QDate bugun = QDate::currentDate();
    // Both salaries belong to P100 and add up to 700. On the first day of a month they share a
    // date, and the one entered first is then the earlier.
    for (const auto& [tutar, tarih, metin] :
         {std::tuple{200.0, QDate(bugun.year(), bugun.month(), 1), "Erken"},
          std::tuple{500.0, bugun, "Geç"}})
        db().exec(QStringLiteral("UPDATE Perhar SET Phaciklama = :M WHERE Perharkod = :K"),
                  {{QStringLiteral("M"), QString::fromUtf8(metin)},
                   {QStringLiteral("K"), hareket(p100, 1, tutar, tarih).Perharkod}});

    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    auto* K = new TRPerkart;
    ASSERT_TRUE(showActive(K));
    // The bounds compare as text: between P10 and P20 stand P10, P100 and P20, while P3 comes
    // after P20. A numeric reading would leave P100 out. The list's entry 3 finds the one card
    // with status 2, and entry 0 does not filter by status.
    const struct {
        const char *bas, *bit;
        int durum, satir;
    } durumlar[] = {{"", "", 3, 1}, {"P10", "P20", 0, 3}, {"", "", 0, 4}};
    for (const auto& d : durumlar) {
        // The report window has pages: the conditions are on the first and BSonraClick leads on to
        // the result, so every new run starts by going back.
        K->Sayfalar->setCurrentIndex(0);
        K->EKodbas->setText(QString::fromLatin1(d.bas));
        K->EKodbit->setText(QString::fromLatin1(d.bit));
        K->EDurum->setCurrentIndex(d.durum);
        K->BSonraClick();
        EXPECT_EQ(K->result().rowCount(), d.satir) << d.bas << " " << d.durum;
    }
    EXPECT_EQ(K->reportKind(), 16);
    // This month: the employee had nothing, his balance is what he carried in.
    K->Sayfalar->setCurrentIndex(0);
    K->ERaptip->setCurrentIndex(1);
    EXPECT_EQ(K->reportKind(), 60);
    K->EKodbas->setText(QStringLiteral("P10"));
    K->EKodbit->setText(QStringLiteral("P10"));
    K->BSonraClick();
    ASSERT_EQ(K->result().rowCount(), 1);
    EXPECT_EQ(K->result().value(0, QStringLiteral("DevirGirToplam")).toDouble(), 1000);
    EXPECT_EQ(K->result().value(0, QStringLiteral("DevirCikToplam")).toDouble(), 300);
    EXPECT_EQ(K->result().value(0, QStringLiteral("VerMaastoplam")).toDouble(), 0);
    K->Sayfalar->setCurrentIndex(0);
    K->EKodbas->setText(QStringLiteral("P100"));
    K->EKodbit->setText(QStringLiteral("P100"));
    K->BSonraClick();
    ASSERT_EQ(K->result().rowCount(), 1);
    EXPECT_EQ(K->result().value(0, QStringLiteral("VerMaastoplam")).toDouble(), 700);
    EXPECT_EQ(K->result().value(0, QStringLiteral("Maasaciklama")).toString(),
              QStringLiteral("Erken"));
    // The period report is run for P10 again before printing. The salaries of P100 also add up to
    // 700, so with that card still selected the count of 700,00 below would prove nothing.
    K->Sayfalar->setCurrentIndex(0);
    K->EKodbas->setText(QStringLiteral("P10"));
    K->EKodbit->setText(QStringLiteral("P10"));
    K->BSonraClick();
    // Printed on the shipped layout: his balance after the period is what he carried in.
    driveNextModal([](QDialog* d) {
        EXPECT_NE(qobject_cast<ormo::report::ReportPreview*>(d), nullptr);
        d->reject();
    });
    QTest::mouseClick(K->Bonizle, Qt::LeftButton);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("donem.pdf"));
    ormo::report::writePdf(K->report().prepare(), pdf);
    const QString metin = pdfFileText(pdf);
    EXPECT_TRUE(metin.contains(QStringLiteral("PERSONEL DÖNEM RAPORU"))) << metin.toStdString();
    // Carried in are 1000 accrued less 300 paid, and nothing moved in the period, so the balance
    // before and after it is the same 700.
    EXPECT_EQ(metin.count(QStringLiteral("700,00")), 2) << "Devir and PerTop";

    // "Aktar" of the period report writes its rows, not the cards'.
    const QString satirlar = exportedReportText(*K, QStringLiteral("RPersonel"), dir.path());
    EXPECT_TRUE(satirlar.contains(QStringLiteral("DevirGirToplam")) &&
                satirlar.contains(QStringLiteral("P10")))
        << satirlar.toStdString();
    // Peradres1 is a column of the cards. Its absence shows that the export took the rows of the
    // chosen report and not those of the card report run earlier in the same window.
    EXPECT_FALSE(satirlar.contains(QStringLiteral("Peradres1")));

    // The cards as they stand, on their own layout.
    K->Sayfalar->setCurrentIndex(0);
    K->ERaptip->setCurrentIndex(0);
    K->BSonraClick();
    const QString kartlar = previewedReportText(*K);
    EXPECT_TRUE(kartlar.contains(QStringLiteral("PERSONEL RAPORU")) &&
                kartlar.contains(QStringLiteral("P10")))
        << kartlar.toStdString();
    K->close();

    auto* H = new TRPerhar;
    ASSERT_TRUE(showActive(H));
    // With the salaries off, three of the four movements drop out, the 1000 of last year and the
    // two of this month. The payment of 300 is left, and type 1 has no entry at all in the sums.
    H->Fmaas->setChecked(false);
    H->BSonraClick();
    // The first page is read off the window's thread; the sums of each type once asked.
    EXPECT_TRUE(H->building());
    ASSERT_EQ(H->result().rowCount(), 1);
    EXPECT_EQ(H->result().value(0, QStringLiteral("Phtur")).toInt(), 2);
    EXPECT_EQ(H->toplamlar().Tur.count(1), 0u);
    EXPECT_EQ(H->toplamlar().Ciktop, 300);
    // Printed: the salaries' total is 0, the payment's is there.
    const QString hareketler = previewedReportText(*H);
    EXPECT_TRUE(hareketler.contains(QStringLiteral("PERSONEL HAREKETLERİ RAPORU")))
        << hareketler.toStdString();
    EXPECT_TRUE(hareketler.contains(QRegularExpression(QStringLiteral("Maaş\\s+0,00"))))
        << hareketler.toStdString();
    EXPECT_TRUE(hareketler.contains(QStringLiteral("300,00")));
    H->close();
}

// In an order of the movement's own (its date, its key) the movements drive over that order's
// index: the page lists the period's movements in that order, ties by their key, and on the
// server it sorts no table (left to itself it started from the few movement types). SQLite
// weighs the key order itself: it takes the period over the date's index and sorts it for the
// page (a period of a table of movements, not every one). The grid counts the movements as in
// the staff code's order, over the joins the engine weighs itself.
TEST_P(StaffWindows, TheMovementReportReadsItsDateAndKeyOrdersOverTheirIndex) {
    const QDate bugun = QDate::currentDate();
    const int p1 = kart(QStringLiteral("P1"));
    const int p2 = kart(QStringLiteral("P2"));
    QList<int> k;
    // The days are set against the order of entry, with a tie on the day two days ago between the
    // third and the fifth movement. The fourth, ten days back, lies outside the period of five
    // days.
    for (const auto& [kisi, tur, gun] :
         {std::tuple{p1, 1, -3}, {p2, 2, -1}, {p1, 2, -2}, {p2, 1, -10}, {p2, 3, -2}})
        k << hareket(kisi, tur, 100, bugun.addDays(gun)).Perharkod;
    ScriptedMessages m;
    auto* H = new TRPerhar;
    ASSERT_TRUE(showActive(H));
    const QList<QRadioButton*> siralar = H->RSiralama->findChildren<QRadioButton*>();
    // Runs the report in the order with the given title and returns the watch that caught its page
    // statement. The watch is made before the run, or the statement would already be past. An
    // unknown title is reported with ADD_FAILURE because a fatal assertion cannot be used in a
    // function that returns a value.
    const auto listele = [&](const char* ad, const char* sutun) {
        const auto sira = std::find_if(siralar.begin(), siralar.end(), [&](QRadioButton* r) {
            return r->text() == QString::fromUtf8(ad);
        });
        auto sayfa = std::make_unique<PageStatementWatch>(db(), QString::fromLatin1(sutun));
        if (sira == siralar.end()) {
            ADD_FAILURE() << ad;
            return sayfa;
        }
        H->Sayfalar->setCurrentIndex(0);
        H->Tarbas->setDate(bugun.addDays(-5));
        H->Tarbit->setDate(bugun);
        (*sira)->setChecked(true);
        H->BSonraClick();
        H->result();
        return sayfa;
    };
    // The count statement of the order by staff code is the measure: the two other orders must
    // count with the same text, so an order may shape the page but not the count.
    const QString kodSayimi = listele("Personel Kod", "Personel.Perkod")->countSql();
    ASSERT_FALSE(kodSayimi.isEmpty());
    const struct {
        const char* Sira;
        const char* Sutun; // the ORDER BY of the page
        QList<int> Satirlar;
        bool SqliteSiralar;
    } durumlar[] = {
        {"Tarih", "Perhar.PhTarih", {k[0], k[2], k[4], k[1]}, false},
        {"Sıra Numarası (Giriş Sırası)", "Perhar.Perharkod", {k[0], k[1], k[2], k[4]}, true}};
    for (const auto& d : durumlar) {
        const std::unique_ptr<PageStatementWatch> sayfa = listele(d.Sira, d.Sutun);
        const ormo::report::DataSet& r = H->result();
        QList<int> satirlar;
        for (int i = 0; i < r.rowCount(); ++i)
            satirlar << r.value(i, QStringLiteral("Perharkod")).toInt();
        EXPECT_EQ(satirlar, d.Satirlar) << d.Sira;
        EXPECT_EQ(sayfa->countSql().toStdString(), kodSayimi.toStdString()) << d.Sira;
        ASSERT_FALSE(sayfa->sql().isEmpty()) << d.Sira;
        // The rows and the count have been checked by now. Only the demand that no table is sorted
        // is dropped, for the key order on SQLite.
        if (d.SqliteSiralar && db().dialect().isSqlite())
            continue;
        const QueryPlan plan = sayfa->plan();
        EXPECT_FALSE(plan.sortsTable) << d.Sira << "\n" << plan.text.toStdString();
    }
    H->close();
    EXPECT_TRUE(m.allAnswered());
}

} // namespace
