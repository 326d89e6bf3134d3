// The customer status window's prints, offscreen: the customer report and the contract with
// their amounts in words, the remaining instalments' file looked for by name, the promissory
// notes toggled by Space and printed whole in words, and the invoice of a sale with stock lines
// printed only once its data are saved.

#include "instalment_fixture.h"
#include "instalments/windows/tfmusfatyazhaz.h"
#include "instalments/windows/tfmussenbas.h"
#include "instalments/windows/tfmustaksits.h"
#include "platform/report/document_report.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/sunulan_formlar.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/rapor_yukle.h"
#include "shell/data/tdm.h"
#include "shell/util/amounts_in_words.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/gui/window_checks.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks what the status window prints by turning reports into PDF files and reading their text
// back. SetUp() puts the program's reports into the test's program folder, metin() prints a
// prepared report to a file and returns its text, and icerir() looks for the expected parts in it.
// The tests prepare a report through the window or dialog that owns it, because that step also
// fills the global report variables they check. Dialogs are handled by driveNextModal(), armed
// before the key that opens them, and acildi shows that the handler really ran.
class InstalmentPrints : public InstalmentWindowTest {
protected:
    void SetUp() override {
        InstalmentWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    }
    // The report as the layout of description Aciklama prints it, as text.
    QString metin(ormo::report::Report& Rapor) {
        // Line breaks and runs of spaces in the PDF text depend on the layout. simplified() makes
        // each a single space, and icerir() does the same to the parts it looks for, so a wrapped
        // amount in words is still found.
        return pdfText(Rapor.prepare(), dir_.filePath(QStringLiteral("rapor.pdf"))).simplified();
    }
    static void icerir(const QString& Metin, const QStringList& Parcalar) {
        for (const QString& p : Parcalar)
            EXPECT_TRUE(Metin.contains(p.simplified())) << p.toStdString() << "\n"
                                                        << Metin.toStdString();
    }
    // Holds the PDF files and is removed together with the test object.
    QTemporaryDir dir_;
};
ORMO_COMPANY_BACKENDS(InstalmentPrints);

const int kSenetYili = QDate::currentDate().year() + 1;

TEST_P(InstalmentPrints, TheCustomerReportAndTheContractPrintTheirAmountsInWords) {
    stokVeBanka();
    // Three pieces at 100 make 300: 50 paid down and two instalments of 125.
    const SozlesmeKaydi k = stokluSatis(TaksitliStokluSatis, {satir(1, 3, 100)}, 50, {125, 125});
    TFMustaksits& w = ac();
    satiraGit(k.Sirano, TaksitliStokluSatis);
    // The balance and the contract's amount are read while the list is on the contract, to be
    // compared with what the reports print.
    const double bakiye = w.Bakiye();
    const double tutar = w.currentValue(QStringLiteral("Aldigi")).toDouble();
    ASSERT_GT(bakiye, 0);

    ormo::report::Report rapor;
    ASSERT_TRUE(RaporYukle(rapor, QStringLiteral("Müşteri Durum Raporu")));
    ASSERT_TRUE(w.RaporHazirla(rapor, TFMustaksits::kMusteriRaporu));
    icerir(metin(rapor), {QStringLiteral("M1"), QStringLiteral("Ayşe Kaya"),
                          YaziyaCevir(QString(), QString(), bakiye), QStringLiteral("Taksit")});

    ormo::report::Report sozlesme;
    ASSERT_TRUE(RaporYukle(sozlesme, QStringLiteral("Taksitli Satış Sözleşmesi")));
    ASSERT_TRUE(w.RaporHazirla(sozlesme, TFMustaksits::kSozlesmeRaporu));
    // RaporHazirla() leaves its values in these global variables, and the contract's amount and
    // down payment are read from there.
    const QVariantMap& v = ormo::report::globalVariables();
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("SozlesmeTutar")).toDouble(), tutar);
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("SozlesmePesinat")).toDouble(), 50);
    icerir(metin(sozlesme), {YaziyaCevir(QString(), QString(), tutar), QStringLiteral("S1"),
                             QStringLiteral("125,00")});

    // On an instalment the contract print is refused; the remaining instalments want their
    // file, named whole in the warning when it is gone.
    satiraGit(taksitler()[0].Sirano, kTaksitSatiri);
    const QString dosya = RaporDosyaYolu(QStringLiteral("RMuskal"));
    // The file has to be there first; otherwise the warning below would not show that its removal
    // is the cause.
    ASSERT_TRUE(QFile::exists(dosya));
    ASSERT_TRUE(QFile::remove(dosya));
    ScriptedMessages m;
    // In the order of the keys: Ctrl+Z is refused for the row, and Ctrl+K misses its file.
    m.expect(QStringLiteral("Yazdırmak İstediğiniz Sözleşmenin Üzerine Gelip Tekrar Yazdır Deyin."))
        .expect(dosya + QStringLiteral("Dosyası Bulunamadı !.."));
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(w.currentValue(QStringLiteral("Sirano")).toInt(), taksitler()[0].Sirano);
}

TEST_P(InstalmentPrints, TheNotesListEveryInstalmentAndPrintThoseToPrintWholeInWords) {
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"DCekbordro"}, true);
    // Four times 3,777.77 is 15,111.08. The update after it sets the amount in every row, so the
    // count of equal amounts in words does not depend on how the sale was split.
    satis(TaksitliSatis, 15111.08, 0, 4, QDate(kSenetYili, 1, 15));
    db().exec(QStringLiteral("UPDATE Taksits SET Miktar = 3777.77"));
    const auto t = taksitler();
    ASSERT_EQ(t.size(), 4u);
    // A collected instalment is still listed among the four notes, marked for printing like the
    // others.
    tahsilEt(t[0].Sirano);
    TFMustaksits& w = ac();
    // The checks sit in the handler, so if the dialog never opened they would not run and the test
    // would pass without them.
    bool acildi = false;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMussenbas*>(d);
        ASSERT_NE(F, nullptr);
        acildi = true;
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Senet Basımı ..."));
        const ormo::ui::GridModel& g = F->DbSenetler->gridModel();
        ASSERT_EQ(g.rowCount(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g.value(i, QStringLiteral("Cekno")).toString(), QStringLiteral("Basılsın"));
        EXPECT_EQ(F->Rapcombo->currentText(), QStringLiteral("Taksit Senedi"));
        // The second to "Basma" by Space, staying current.
        pressKey(Qt::Key_Down);
        // Space turns the mark of the current row over and must leave the list on it, or a second
        // Space would reach another note.
        pressKey(Qt::Key_Space);
        EXPECT_EQ(F->DbSenetler->currentRow(), 1);
        EXPECT_EQ(g.value(1, QStringLiteral("Cekno")).toString(), QStringLiteral("Basma"));
        ormo::report::Report rapor;
        ASSERT_TRUE(F->RaporHazirla(rapor, F->Rapcombo->currentText()));
        // Four notes listed and one left out make three to print.
        EXPECT_EQ(ormo::report::globalVariables().value(QStringLiteral("TaksitSayisi")).toInt(), 3);
        EXPECT_EQ(ormo::report::globalVariables().value(QStringLiteral("Ad")).toString(),
                  QStringLiteral("Ayşe"));
        const QString yazi = YaziyaCevir(QString(), QString(), 3777.77);
        // Guards the point of the test: a short text would fit the work table and could not show
        // that the words are printed whole.
        ASSERT_GT(yazi.size(), 40) << "the amount in words is longer than the work table keeps";
        const QString m = metin(rapor);
        // Once on each of the three notes, in full; a shortened text would not be counted.
        EXPECT_EQ(m.count(yazi.simplified()), 3) << m.toStdString();
        // Space again prints it again.
        pressKey(Qt::Key_Space);
        EXPECT_EQ(g.value(1, QStringLiteral("Cekno")).toString(), QStringLiteral("Basılsın"));
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(w.isVisible());
}

TEST_P(InstalmentPrints, ThePrintOfManyNotesReadsOnlyTheNotesItShows) {
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"DCekbordro"}, true);
    // Notes for several slices of the grid.
    const int senetler = 1200;
    satis(TaksitliSatis, senetler * 10.0, 0, senetler, QDate(kSenetYili, 1, 15));
    ac();
    bool acildi = false;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMussenbas*>(d);
        ASSERT_NE(F, nullptr);
        acildi = true;
        const ormo::ui::GridModel& g = F->DbSenetler->gridModel();
        // The row count can arrive after the dialog has opened, so it is waited for, up to ten
        // seconds, before rows are counted.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !g.countPending(); }, 10000));
        ASSERT_EQ(g.rowCount(), senetler);
        EXPECT_EQ(F->DbSenetler->currentRow(), 0);
        // Listed from the instalments themselves: the work table holds only the notes left
        // out, none yet, so that opening copies nothing of the customer's notes.
        const QString bekleyen =
            QStringLiteral("SELECT COUNT(*) FROM ") + db().work(QStringLiteral("DCekbordro"));
        EXPECT_EQ(scalar(bekleyen).toInt(), 0);
        // The last note to "Basma" by Space, staying on it.
        pressKey(Qt::Key_End, Qt::ControlModifier);
        pressKey(Qt::Key_Space);
        // The one row now in the work table is the note just left out.
        EXPECT_EQ(scalar(bekleyen).toInt(), 1);
        EXPECT_EQ(F->DbSenetler->currentRow(), senetler - 1);
        EXPECT_EQ(g.value(senetler - 1, QStringLiteral("Cekno")).toString(),
                  QStringLiteral("Basma"));
        EXPECT_EQ(g.value(senetler - 2, QStringLiteral("Cekno")).toString(),
                  QStringLiteral("Basılsın"));
        // Fewer than 600 of the 1,200 rows may have been read after showing both ends of the list;
        // reading through to the last row would go over this.
        EXPECT_LT(g.rowsRead(), senetler / 2);
        ormo::report::Report rapor;
        ASSERT_TRUE(F->RaporHazirla(rapor, F->Rapcombo->currentText()));
        // 1,200 less the one left out, counted although most of the notes were never read into the
        // grid.
        EXPECT_EQ(ormo::report::globalVariables().value(QStringLiteral("TaksitSayisi")).toInt(),
                  senetler - 1);
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(acildi);
}

TEST_P(InstalmentPrints, TheInvoiceIsFilledFromTheCustomerSavedAndOnlyThenPrinted) {
    stokVeBanka();
    SunulanFormlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    // Fills the customer's invoice details, which the dialog later takes over from its popup.
    db().exec(
        QStringLiteral("UPDATE Musteri SET Unvan = 'Kaya Ticaret', Isadres1 = 'Liman Cad. 5', "
                       "Isadres2 = 'Kat 2', Isadres3 = 'Alsancak', Vergid = 'Konak', "
                       "Vergino = '123', Sehir = 'İzmir' WHERE Sirano = 1"));
    // 300 in two instalments of 150 without a down payment, so the invoice shows 300 as well.
    const SozlesmeKaydi k = stokluSatis(TaksitliStokluSatis, {satir(1, 3, 100)}, 0, {150, 150});
    TFMustaksits& w = ac();
    // Not on an instalment.
    satiraGit(taksitler()[0].Sirano, kTaksitSatiri);
    {
        // Scoped so that this script is finished before the dialog sets up its own.
        ScriptedMessages m;
        m.expect(QStringLiteral("Sadece Stoklu Satışın Faturasını Basabilirsiniz !.."));
        pressKey(Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(m.allAnswered());
    }
    satiraGit(k.Sirano, TaksitliStokluSatis);
    bool acildi = false;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMusfatyazhaz*>(d);
        ASSERT_NE(F, nullptr);
        acildi = true;
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_DOUBLE_EQ(F->ETutar->value(), 300);
        // The print is open from the start, as nothing has been changed yet.
        EXPECT_TRUE(F->BFatyazdir->isEnabled());
        // A changed title prints nothing before it is saved.
        retypeText(F->EUnvan, QStringLiteral("Deneme"));
        EXPECT_FALSE(F->BFatyazdir->isEnabled());
        // Lives until the handler ends; the later expectations are added to it step by step, each
        // checked before the next.
        ScriptedMessages m;
        m.expect(QStringLiteral("Değiştirdiğiniz Bilgileri Kaydetmeden Faturayı Yazamazsınız. "
                                "Önce Bilgileri Kaydedin ?.."));
        // F2 is tried besides the disabled button, since the key has to be refused as well.
        pressKey(Qt::Key_F2);
        EXPECT_TRUE(m.allAnswered());
        // From the customer's invoice page, saved by F9.
        F->Fatbilgipopup->actions().at(0)->trigger();
        EXPECT_EQ(F->EUnvan->text(), QStringLiteral("Kaya Ticaret"));
        EXPECT_EQ(F->EAdres3->text(), QStringLiteral("Alsancak"));
        EXPECT_EQ(F->ESehir->text(), QStringLiteral("İzmir"));
        retypeText(F->EFaturano, QStringLiteral("TF-1"));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->BFatyazdir->isEnabled());
        // The title is stored with the contract, in its own column, and read back from there.
        EXPECT_EQ(scalar(QStringLiteral("SELECT FUnvan FROM Sozlesme WHERE Sirano = :S"),
                         {{QStringLiteral("S"), k.Sirano}})
                      .toString(),
                  QStringLiteral("Kaya Ticaret"));
        // The document: the title, the lines and the amount in words.
        ormo::report::DocumentReport belge;
        // Prepared directly first, to check the document's text apart from the preview and
        // printing below.
        ASSERT_TRUE(F->FaturaHazirla(belge));
        const QString metin =
            pdfText(belge.prepare(), dir_.filePath(QStringLiteral("fatura.pdf"))).simplified();
        icerir(metin, {QStringLiteral("Kaya Ticaret"), QStringLiteral("TF-1"),
                       QStringLiteral("Televizyon"), QStringLiteral("300,00"),
                       YaziyaCevir(QString(), QString(), 300)});
        // F2 previews; printed from there to a PDF file, the state shows "Yazdırıldı" and is
        // stored by the next save; leaving with a change asks first.
        const QString pdf = dir_.filePath(QStringLiteral("basilan.pdf"));
        // Two handlers, one inside the other: the outer waits for the preview that F2 opens, the
        // inner is armed in it for the print dialog that Ctrl+P opens.
        driveNextModal([&](QDialog* o) {
            auto* onizleme = qobject_cast<ormo::report::ReportPreview*>(o);
            ASSERT_NE(onizleme, nullptr);
            driveNextModal([&](QDialog* y) {
                ASSERT_NE(qobject_cast<QPrintDialog*>(y), nullptr);
                // Qt's print dialog lists printing to a PDF file last among the printers. The list
                // is optional here, the field for the file name is not.
                if (auto* yazicilar = y->findChild<QComboBox*>(QStringLiteral("printers")))
                    yazicilar->setCurrentIndex(yazicilar->count() - 1);
                auto* dosya = y->findChild<QLineEdit*>(QStringLiteral("filename"));
                ASSERT_NE(dosya, nullptr);
                dosya->setFocus();
                // Selects the suggested name so that the typed path replaces it instead of being
                // added to it.
                QTest::keyClick(dosya, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(dosya, pdf);
                QTest::keyClick(dosya, Qt::Key_Return);
            });
            QTest::keyClick(onizleme, Qt::Key_P, Qt::ControlModifier);
            // Closes the preview after the print, so that the F2 that opened it returns.
            onizleme->reject();
        });
        pressKey(Qt::Key_F2);
        ASSERT_TRUE(QFile::exists(pdf));
        icerir(pdfFileText(pdf).simplified(),
               {QStringLiteral("Televizyon"), YaziyaCevir(QString(), QString(), 300)});
        // So far the state has changed only on the screen; the F9 after it writes the 1 that is
        // checked next.
        EXPECT_EQ(F->EYazdurum->currentText(), QStringLiteral("Yazdırıldı"));
        pressKey(Qt::Key_F9);
        EXPECT_EQ(scalar(QStringLiteral("SELECT FYazdurum FROM Sozlesme WHERE Sirano = :S"),
                         {{QStringLiteral("S"), k.Sirano}})
                      .toInt(),
                  1);
        retypeText(F->Eaciklama, QStringLiteral("Not"));
        // The answer 2 declines to leave, so the dialog stays open with the note still unsaved.
        m.expect(QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?.."), 2);
        pressKey(Qt::Key_Escape);
        EXPECT_TRUE(F->isVisible());
        EXPECT_TRUE(m.allAnswered());
        // Without its document the print names the file it looked for.
        pressKey(Qt::Key_F9);
        // The F9 before this saves the note; with a change pending, F2 would be refused for that
        // and never look for the form.
        const QString dosya = RaporDosyaYolu(QStringLiteral("Taksitfat"), QStringLiteral(".rep"));
        ASSERT_TRUE(QFile::remove(dosya));
        m.expect(QStringLiteral("Fatura Formu Bulunamadı !.. Form Adı : ") + dosya);
        pressKey(Qt::Key_F2);
        EXPECT_TRUE(m.allAnswered());
        // Nothing is left unsaved, so Escape closes the dialog without a question.
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
