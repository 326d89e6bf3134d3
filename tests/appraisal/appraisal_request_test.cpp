/*
 * Drives the appraisal request dialog by key presses from its list window and checks what the
 * dialog shows and what is stored in Degertalep. A test opens TFDegerteklif, then starts the modal
 * TFDegerteklifnew with F7 for a new request or F8 to edit the current one, and the function given
 * to inRequest runs inside that dialog. Message answers and picker choices are scripted ahead of
 * the key that needs them, so their order follows the order of the steps. Once the dialog has
 * closed, the list and the table are read again.
 */
#include "appraisal/windows/tfdegerteklif.h"
#include "appraisal/windows/tfdegerteklifnew.h"
#include "appraisal_gui.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class AppraisalRequest : public AppraisalWindows {
protected:
    // The driver has to be registered before the key is pressed, because the key opens a modal
    // dialog and the test goes on only after it has closed. The ASSERT leaves the inner function
    // alone, so with another kind of dialog the test is marked failed and drive is not called.
    void inRequest(Qt::Key key, const std::function<void(TFDegerteklifnew*)>& drive) {
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<TFDegerteklifnew*>(d);
            ASSERT_NE(F, nullptr);
            drive(F);
        });
        pressKey(key);
    }
    // The answer of the picker is queued first, since F10 in the status field opens the picker and
    // needs it at once. The search text picks the status: "E" gives "Eksperde" and "T" gives
    // "Talep Alındı" in the tests below.
    static void chooseStatus(TFDegerteklifnew* F, const QString& search) {
        F->EDurum->setFocus();
        pickerChooses(search);
        pressKey(Qt::Key_F10);
    }
};

TEST_P(AppraisalRequest, NewRequestGetsTheNextNumberOfItsCustomerAndIsListedLast) {
    // This stored number ends in 001, so the next one offered for the same prefix and month has to
    // end in 002.
    addFile(thisMonth(QStringLiteral("ABC")) + QStringLiteral("001"));
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    // The three refusals in the order the steps below cause them: F9 on the empty dialog, F10 in
    // the report number without a customer, and F9 with a number but no status.
    m.expect(QStringLiteral("Rapor numarasını girmemişsiniz !.."))
        .expect(QStringLiteral("Cari hesabı seçmemişsiniz !..."))
        .expect(QStringLiteral("Durumu seçmemişsiniz !.."));
    inRequest(Qt::Key_F7, [&](TFDegerteklifnew* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Talep Girişi ..."));
        EXPECT_EQ(F->ETarih->date(), QDate::currentDate());
        EXPECT_EQ(F->EGiristarih->date(), QDate::currentDate());
        EXPECT_TRUE(F->ETaahtarih->isEmpty());
        EXPECT_EQ(F->ESube->maxLength(), 30);
        // Saving without a report number is refused, and the dialog has to stay open for the rest
        // of the steps.
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        F->ERaporno->setFocus();
        pressKey(Qt::Key_F10); // no customer yet
        EXPECT_TRUE(F->ERaporno->text().isEmpty());

        // The account is queued before F10 opens the picker. Its key 7 is what the stored request
        // must carry in Crsirano, while the dialog shows the code M007.
        accountPickerChooses(7, QStringLiteral("Ormo Bankası"));
        F->ECarikod->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("M007"));
        EXPECT_EQ(F->EUnvan->text(), QStringLiteral("Ormo Bankası"));
        pressKey(Qt::Key_Down); // Down moves on like Enter
        EXPECT_EQ(QApplication::focusWidget(), F->EUnvan);

        // The same key that was refused above now fills the number, because the customer it is
        // made from is known.
        F->ERaporno->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->ERaporno->text(), thisMonth(QStringLiteral("ABC")) + QStringLiteral("002"));
        // With the number filled in, the save gets as far as the status check, and the focus is
        // put on the field that is missing.
        pressKey(Qt::Key_F9); // no status yet
        EXPECT_EQ(QApplication::focusWidget(), F->EDurum);
        chooseStatus(F, QStringLiteral("E"));
        EXPECT_EQ(F->EDurum->text(), QStringLiteral("Eksperde"));

        typeInto(F->ESube, QStringLiteral("Kadıköy Şubesi"));
        F->ETalebialan->setFocus();
        pressKey(Qt::Key_Down); // inside the staff list Down chooses the next name
        EXPECT_EQ(F->ETalebialan->currentText(), QStringLiteral("Ayşe Yılmaz"));
        typeInto(F->ETaahtarih, QStringLiteral("01.01.2020"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(count(), 2);
    // The list stands on the new request after the save, so its current key serves to look up the
    // same row in the table.
    const int sirano = list.currentKey().toInt();
    EXPECT_EQ(list.currentValue(QStringLiteral("Raporno")).toString(),
              thisMonth(QStringLiteral("ABC")) + QStringLiteral("002"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Degerdurum")).toString(),
              QStringLiteral("Eksperde"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Perissoy")).toString(),
              QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(list.LKayitsayisi->text(), QStringLiteral("Gösterilen Kayıt Sayısı : 2"));
    const QVariantMap key{{QStringLiteral("S"), sirano}};
    EXPECT_EQ(scalar(QStringLiteral("SELECT Crsirano FROM Degertalep WHERE Sirano = :S"), key), 7);
    // The dialog was given no Gontarih, and a new request belongs to no invoice, so this column
    // and Fatsirano below both read 0.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Gontarih FROM Degertalep WHERE Sirano = :S"), key).toDouble(),
        0.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fatsirano FROM Degertalep WHERE Sirano = :S"), key), 0);

    // Leaving with Esc writes nothing.
    inRequest(Qt::Key_F7, [](TFDegerteklifnew* F) {
        typeInto(F->ESube, QStringLiteral("Yazılmayacak"));
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(count(), 2);
}

TEST_P(AppraisalRequest, DuplicateNumbersAreRefusedAndAnEarlierParcelIsAskedAbout) {
    // The stored file shares province, district, ada and parsel with the request typed below and
    // differs in pafta and report number, so those four values must be enough to raise the
    // question.
    DegerTalep eski;
    eski.Raporno = QStringLiteral("R1");
    eski.Durum = 1;
    eski.Crsirano = 7;
    eski.Gayil = QStringLiteral("İstanbul");
    eski.Gayilce = QStringLiteral("Kadıköy");
    eski.Gaypafta = QStringLiteral("1");
    eski.Gayada = QStringLiteral("100");
    eski.Gayparsel = QStringLiteral("5");
    addFile(eski);
    // A stored text for the notes page, where the picker opened by BMetinsec finds it with the
    // search "T".
    db().exec(QStringLiteral("INSERT INTO Mesajtan (Aciklama) VALUES ('Tapu görüldü')"));

    const QString soru = QStringLiteral(
        "Bu ada parsel için önceden bir talep girilmiş. Devam etmek istiyor musunuz ?..");
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    // R1 typed again is refused outright. The parcel question then comes twice for R2: the answer
    // 2 goes back to the dialog and the answer 1 lets the save go on.
    m.expect(QStringLiteral("Bu rapor numaraya sahip bir kayıt mevcut !.."))
        .expect(soru, 2)
        .expect(soru, 1);
    inRequest(Qt::Key_F7, [&](TFDegerteklifnew* F) {
        chooseStatus(F, QStringLiteral("T"));
        typeInto(F->ERaporno, QStringLiteral("R1"));
        pressKey(Qt::Key_F9);
        // The new number gets past the duplicate check, so that the next F9 reaches the parcel
        // question. No customer is chosen in this test, and the save does not ask for one.
        typeInto(F->ERaporno, QStringLiteral("R2"));
        F->Sayfalar->setCurrentIndex(1);
        typeInto(F->EIl, QStringLiteral("İstanbul"));
        typeInto(F->EIlce, QStringLiteral("Kadıköy"));
        typeInto(F->EPafta, QStringLiteral("2")); // pafta is not compared
        typeInto(F->EAda, QStringLiteral("100"));
        typeInto(F->EParsel, QStringLiteral("5"));
        pressKey(Qt::Key_F9); // "Hayır": the earlier file is shown, nothing is written
        EXPECT_TRUE(F->isVisible());
        EXPECT_TRUE(F->GrOnceki->isVisible());
        ASSERT_EQ(F->DbOnceki->gridModel().rowCount(), 1);
        // The stored file holds just the account key 7, so the name in the grid has to come from
        // the account.
        EXPECT_EQ(F->DbOnceki->gridModel().value(0, QStringLiteral("Unvan")).toString(),
                  QStringLiteral("Ormo Bankası"));
        EXPECT_EQ(count(), 1);

        F->Sayfalar->setCurrentIndex(2);
        pickerChooses(QStringLiteral("T"));
        F->BMetinsec->click();
        // Only the end of the notes is compared, as the chosen text is put after a leading part
        // that this test does not fix.
        EXPECT_TRUE(F->ENotlar->toPlainText().endsWith(QStringLiteral(" - Tapu görüldü")));
        pressKey(Qt::Key_F9); // "Evet"
    });
    EXPECT_TRUE(m.allAnswered());
    // The status chosen with "T" is stored as 1, and pafta keeps the typed 2 although the earlier
    // file has 1.
    EXPECT_EQ(count(QStringLiteral("Raporno = 'R2' AND Gaypafta = '2' AND Durum = 1")), 1);

    // Editing keeps its own number and leaves other parcels' files unasked.
    m.expect(soru, 1);
    // R1 still lies on the same parcel, so the question comes again. R2 meets its own stored
    // number without a duplicate message, which shows that the edited file is left out of that
    // check.
    inRequest(Qt::Key_F8, [](TFDegerteklifnew* F) {
        EXPECT_EQ(F->ERaporno->text(), QStringLiteral("R2"));
        EXPECT_EQ(F->EDurum->text(), QStringLiteral("Talep Alındı"));
        EXPECT_EQ(F->EPafta->text(), QStringLiteral("2"));
        typeInto(F->EMusteri, QStringLiteral("Zeynep Kaya"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    // Degistiren takes the name of the logged-in user when a stored request is changed.
    EXPECT_EQ(count(QStringLiteral("Raporno = 'R2' AND Musteri = 'Zeynep Kaya' AND "
                                   "Degistiren = 'ALI'")),
              1);
    EXPECT_EQ(list.currentValue(QStringLiteral("Musteri")).toString(),
              QStringLiteral("Zeynep Kaya"));

    // With the parcel left empty nothing is asked.
    inRequest(Qt::Key_F7, [](TFDegerteklifnew* F) {
        // Province, district and ada match both stored files, but parsel is missing, so the
        // request is saved without the question and the count goes from two to three.
        chooseStatus(F, QStringLiteral("T"));
        typeInto(F->ERaporno, QStringLiteral("R3"));
        typeInto(F->EIl, QStringLiteral("İstanbul"));
        typeInto(F->EIlce, QStringLiteral("Kadıköy"));
        typeInto(F->EAda, QStringLiteral("100"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(count(), 3);
}

// A code typed and left with Enter chooses its account, as the invoice and movement dialogs
// do; an unknown code chooses none. A report number typed by hand is stored as typed.
TEST_P(AppraisalRequest, ATypedCodeChoosesTheAccountAndATypedNumberIsStoredAsTyped) {
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    inRequest(Qt::Key_F7, [&](TFDegerteklifnew* F) {
        // No account has this code, so the name stays empty after Enter, and the dialog remains
        // usable for the right code.
        typeInto(F->ECarikod, QStringLiteral("YOK"));
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(F->EUnvan->text().isEmpty());
        typeInto(F->ECarikod, QStringLiteral("M007"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(F->EUnvan->text(), QStringLiteral("Ormo Bankası"));
        EXPECT_EQ(QApplication::focusWidget(), F->EUnvan);
        chooseStatus(F, QStringLiteral("T"));
        typeInto(F->ERaporno, QStringLiteral("2026-001"));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_F9);
    });
    // No answer was scripted in this test. On a failure the texts that were shown are printed to
    // tell which message came up.
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("Raporno = '2026-001' AND Crsirano = 7")), 1)
        << column(QStringLiteral("SELECT Raporno FROM Degertalep")).join(u',').toStdString();

    // A code typed over a chosen account that names none leaves the file without an account.
    inRequest(Qt::Key_F8, [&](TFDegerteklifnew* F) {
        EXPECT_EQ(F->EUnvan->text(), QStringLiteral("Ormo Bankası"));
        // The code is the valid M007 with one more digit, so a match on the beginning alone would
        // wrongly keep account 7. The stored key has to fall back to 0.
        typeInto(F->ECarikod, QStringLiteral("M0077"));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(count(QStringLiteral("Raporno = '2026-001' AND Crsirano = 0")), 1);
}

// A parameterised suite runs nothing until it is instantiated; this line supplies the backends.
ORMO_COMPANY_BACKENDS(AppraisalRequest);

} // namespace
