/*
 * Takes a printed form through its whole life by keyboard: it is defined in the list window,
 * edited, printed with an invoice, designed, previewed, deleted and defined again. The steps form
 * one long test because each builds on the rows and the FAT2.rep file left by the ones before it.
 * After a step the test reads the database and the document file directly, so it sees what was
 * stored and not just what the window shows. Dialogs are modal, so what happens inside one is
 * arranged before the key that opens it is pressed.
 */
#include "invoice_fixture.h"
#include "platform/report/designer.h"
#include "platform/report/document_report.h"
#include "platform/report/preview.h"
#include "reporting/windows/form_belgesi.h"
#include "reporting/windows/tfformtanim.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/amounts_in_words.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The delete question, answered with 2 to keep the form and with 1 to delete it.
const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class FormDefinitions : public InvoiceDocumentTest {
protected:
    // Reads one column of the form with the given key. The column name is placed into the SQL
    // text, as a name cannot be bound; the key is bound as a parameter.
    QVariant form(const QString& column, int sirano) {
        return Dm->DBK_Zodozezel.scalar(
            QStringLiteral("SELECT %1 FROM Forms WHERE Sirano = :S").arg(column),
            {{QStringLiteral("S"), sirano}});
    }
    int count(const QString& table) {
        return Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
    // Opens the entry dialog with a key and runs `drive` in it. The driver is registered first
    // because pressKey returns only after the modal dialog has closed. `drive` receives null if
    // the dialog is not a TFFormYeni.
    void entry(Qt::Key key, const std::function<void(TFFormYeni*)>& drive) {
        driveNextModal([drive](QDialog* d) { drive(qobject_cast<TFFormYeni*>(d)); });
        pressKey(key);
    }
    // Replaces the text of the focused field: Ctrl+A selects it, and the first typed character
    // overwrites the selection.
    static void retype(const QString& text) {
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(text);
    }
    // Reads a file of the reports folder as text; one that cannot be opened reads as an empty
    // string.
    QString file(const QString& name) {
        QFile f(raporlar() + name);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_P(FormDefinitions, AFormDefinedByKeysPrintsAnInvoice) {
    ScriptedMessages m;
    // This type is there before the window opens. With the six that the window adds the table
    // holds 7, while the selection box offers 6, since 75 is in the range left out.
    Dm->DBK_Zodozezel.exec(QStringLiteral(
        "INSERT INTO Formtip (Formcins, Tipprompt, Kisaadi) VALUES (75, 'İç', 'İç')"));
    TFFormtanim list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Form Tanımları ..."));
    EXPECT_EQ(count(QStringLiteral("Formtip")), 7); // the six types made sure of
    // Types from 70 on are never offered.
    ASSERT_EQ(list.EFormtipi->count(), 6);
    EXPECT_EQ(list.EFormtipi->currentText(), QStringLiteral("Fatura Formu"));
    EXPECT_EQ(list.EFormtipi->findText(QStringLiteral("İç")), -1);
    // Nothing to edit, delete, design or preview in an empty list.
    for (Qt::Key k : {Qt::Key_F8, Qt::Key_F3, Qt::Key_F4, Qt::Key_F2})
        pressKey(k);

    m.expect(QStringLiteral("Lütfen Bir Kod Giriniz !.."))
        .expect(QStringLiteral("Form Kodu Klasör Ayracı, \"..\" ya da : * ? \" < > | İçeremez !.."))
        .expect(QStringLiteral("Lütfen Form Adını Giriniz !.."));
    // F9 tries to save. The first press meets an empty code, the second the code "../FAT2", the
    // third a missing form name, which matches the order of the three warnings above. After a
    // refusal the focus stands on the field at fault, so typing can go on there.
    entry(Qt::Key_F7, [](TFFormYeni* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Form Bilgileri ..."));
        pressKey(Qt::Key_F9);
        typeText(QStringLiteral("../FAT2"));
        pressKey(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget(), F->EKod);
        retype(QStringLiteral("FAT2"));
        pressKey(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget(), F->EFormadi);
        typeText(QStringLiteral("Satış Faturası"));
        // Return and Down move on to the next field and Up goes back: "TL" lands in Tamyazi, "Kr"
        // in the field after it, and Up returns to Tamyazi. The last F9 then saves.
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("TL"));
        pressKey(Qt::Key_Down);
        typeText(QStringLiteral("Kr"));
        pressKey(Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), F->ETamyazi);
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(count(QStringLiteral("Forms")), 1);
    EXPECT_EQ(form(QStringLiteral("Formkod"), 1).toString(), QStringLiteral("FAT2"));
    EXPECT_EQ(form(QStringLiteral("Formtip"), 1).toInt(), 1);
    EXPECT_EQ(form(QStringLiteral("Satirsay"), 1).toInt(), 0);
    EXPECT_EQ(form(QStringLiteral("Tamyazi"), 1).toString(), QStringLiteral("TL"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Tipprompt")).toString(),
              QStringLiteral("Fatura Formu"));
    // Its document is the invoice template, nothing outside "Raporlar".
    EXPECT_EQ(file(QStringLiteral("FAT2.rep")), file(QStringLiteral("OrmoFatura.tep")));
    EXPECT_FALSE(QFile::exists(folder_->programFolder() + QStringLiteral("FAT2.rep")));

    // Editing keeps what the dialog does not show; movement-line field rows follow the first
    // movement line; the designed document is not overwritten.
    Dm->DBK_Zodozezel.exec(QStringLiteral("UPDATE Forms SET Harbassat = 12, Yazici = 3"));
    Dm->DBK_Zodozezel.exec(QStringLiteral(
        "INSERT INTO Formalan (Sirano, Alankod, Satir) VALUES (1, 'STOKKOD', 2), (2, 'UNVAN', 1)"));
    Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Formsats (Sirano, Formsirano, Alan, "
                                          "Alsatir) VALUES (1, 1, 1, 5), (2, 1, 2, 3)"));
    // A line added to the document stands for the user's design work; it must still be at the end
    // after the form is saved.
    layoutFile(QStringLiteral("FAT2.rep"),
               file(QStringLiteral("FAT2.rep")) + QStringLiteral("# tasarlandı\n"));
    entry(Qt::Key_F8, [](TFFormYeni* F) {
        EXPECT_EQ(F->EFormadi->text(), QStringLiteral("Satış Faturası"));
        EXPECT_EQ(F->EKrsyazi->text(), QStringLiteral("Kr"));
        F->EFormadi->setFocus();
        retype(QStringLiteral("Satış Faturası A4"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(form(QStringLiteral("Formadi"), 1).toString(), QStringLiteral("Satış Faturası A4"));
    EXPECT_EQ(form(QStringLiteral("Harbassat"), 1).toInt(), 12);
    EXPECT_EQ(form(QStringLiteral("Yazici"), 1).toInt(), 3);
    EXPECT_EQ(
        Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT Alsatir FROM Formsats WHERE Alan = 1"))
            .toInt(),
        12);
    EXPECT_EQ(
        Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT Alsatir FROM Formsats WHERE Alan = 2"))
            .toInt(),
        3);
    EXPECT_TRUE(file(QStringLiteral("FAT2.rep")).endsWith(QStringLiteral("# tasarlandı\n")));

    // The created document prints the invoice with its figures.
    sampleInvoice();
    {
        // From here on the form is used as a print would use it: FormSec picks the record,
        // BelgeYukle loads its document, and the parameters are set before prepare() runs the
        // queries.
        FormKaydi f;
        ASSERT_TRUE(FormSec(Dm->DBK_Zodozezel, 1, 1, f));
        ormo::report::DocumentReport doc;
        ASSERT_TRUE(BelgeYukle(doc, f));
        doc.setParameter(QStringLiteral("FATURANO"), 7);
        // The amount in words comes from the form's own unit texts and 1345, which gives the
        // "BinÜçYüzKırkBeş" looked for in the PDF.
        doc.setParameter(QStringLiteral("YAZIYLA"), YaziyaCevir(f.Tamyazi, f.Krsyazi, 1345));
        const QString pdf = pdfText(doc.prepare(), raporlar() + QStringLiteral("FAT2.pdf"));
        for (const char* s : {"A-000123", "Yıldız Gıda Ltd. Şti.", "Beyaz Peynir", "1.000,00",
                              "KDV %20", "1.345,00", "BinÜçYüzKırkBeş"})
            EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s;
    }

    // Design and preview work on the form the list stands on.
    bool designer = false;
    // The first function opens the window and blocks until it closes; the second runs while it is
    // open and receives it.
    whileModal(
        [] {
            pressKey(Qt::Key_F4);
            return 0;
        },
        [&](QWidget* w) { designer = qobject_cast<ormo::report::ReportDesigner*>(w) != nullptr; });
    EXPECT_TRUE(designer);
    EXPECT_TRUE(QFile::exists(raporlar() + QStringLiteral("FAT2.rep1"))); // the backup
    int pages = 0;
    whileModal(
        [] {
            pressKey(Qt::Key_F2);
            return 0;
        },
        [&](QWidget* w) {
            auto* p = qobject_cast<ormo::report::ReportPreview*>(w);
            ASSERT_TRUE(p);
            // The window can be there before its pages are, so the count is read after waiting for
            // the first page.
            EXPECT_TRUE(QTest::qWaitFor([&] { return p->pageCount() > 0; }));
            pages = p->pageCount();
        });
    EXPECT_EQ(pages, 1);

    // A form with field rows is not deleted; without them it is, its document stays.
    const QString designed = file(QStringLiteral("FAT2.rep"));
    // A file that cannot be read would give an empty text, and the comparisons after the deletion
    // would then prove nothing.
    ASSERT_FALSE(designed.isEmpty());
    m.expect(QStringLiteral("Önce Forma Ait Satırları Silmelisiniz !.."));
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Forms")), 1);
    // With the field rows gone the question is asked: the first F3 is answered with 2 and the form
    // stays, the second with 1 and it goes.
    Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM Formsats"));
    m.expect(kSilSoru, 2).expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Forms")), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Forms")), 0);
    EXPECT_EQ(file(QStringLiteral("FAT2.rep")), designed);
    EXPECT_TRUE(m.allAnswered());

    // A new form of another type with the same code takes the document up again, under a key
    // of its own: the deleted form's key is not given again.
    list.EFormtipi->setCurrentIndex(list.EFormtipi->findData(6));
    entry(Qt::Key_F7, [](TFFormYeni*) {
        typeText(QStringLiteral("FAT2"));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("İrsaliye"));
        pressKey(Qt::Key_F9);
    });
    // The table was empty, yet the new row has key 2, as key 1 belonged to the deleted form.
    EXPECT_EQ(form(QStringLiteral("Formtip"), 2).toInt(), 6);
    EXPECT_EQ(file(QStringLiteral("FAT2.rep")), designed);

    // A form deleted meanwhile.
    Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM Forms"));
    // The row is deleted behind the window's back, so the list still shows it; F8 reads the record
    // again and reports that it is missing.
    m.expect(QStringLiteral("Forma Ait Bilgiler Bulunamadı !.."));
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(m.allAnswered());

    list.close();
    // Closing the list stores its window placement, so the file is read after close().
    QSettings placement(ormo::ui::placementIniFile(), QSettings::IniFormat);
    EXPECT_TRUE(placement.contains(QStringLiteral("Formlar/Geometry")));
}

INSTANTIATE_TEST_SUITE_P(Backends, FormDefinitions, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
