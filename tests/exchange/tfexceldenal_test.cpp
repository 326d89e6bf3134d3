// The Excel import driven by keys: the refusals of opening the workbook, a sheet checked and
// imported from the list of imports, a faulty sheet that leaves "Bilgileri Al" off, and the
// workbook saved as .xls taken the same way.

#include "excel_fixture.h"
#include "exchange/windows/tfexceldenal.h"
#include "exchange/windows/tfexceldentumu.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The window opens its steps one after another: the file button frees the sheet button, showing a
// sheet frees the check, and a check without faults frees the import. ac() takes a window through
// the first two steps, and each test goes on from there or stops before. Workbooks are made by
// kitap() from the rows of ornek(), which a test may alter first, so expected row numbers and
// counts depend on those rows.
class ExcelPenceresi : public ExcelTest {
protected:
    void bas(QWidget* w) {
        w->setFocus();
        pressKey(Qt::Key_Space);
    }
    // The file opened, its first sheet shown.
    void ac(TFExceldenal& w, const QString& Dosya) {
        w.EDosyaadi->setText(Dosya);
        bas(w.BDosyaac);
        ASSERT_TRUE(w.BSayfa->isEnabled());
        bas(w.BSayfa);
        ASSERT_TRUE(w.BKontrol->isEnabled());
    }
};

TEST_P(ExcelPenceresi, OpeningRefusesNoFileTheFirstTypeAndAMissingFile) {
    TFExceldenal w(nullptr);
    ASSERT_TRUE(showActive(&w));
    // The casts give the list one element type; a combo box and buttons side by side would not let
    // the compiler deduce it.
    for (QWidget* b : {static_cast<QWidget*>(w.ESayfa), static_cast<QWidget*>(w.BSayfa),
                       static_cast<QWidget*>(w.BKontrol), static_cast<QWidget*>(w.BBilgial)})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(w.EDosyatipi->currentText(), QStringLiteral("Excel 8.0"));
    ScriptedMessages m;
    m.expect(QStringLiteral("Excel Dosyasını Seçmelisiniz !.."));
    bas(w.BDosyaac);
    w.EDosyaadi->setText(kitap(ornek()));
    // Entry 0 of the type box stands for no choice, so it is refused even though the file is
    // there.
    w.EDosyatipi->setCurrentIndex(0);
    m.expect(QStringLiteral("Excel Dosya Tipini Seçmelisiniz !.."));
    bas(w.BDosyaac);
    // A real type gets past the type check, which leaves the missing file as the reason for
    // refusal.
    w.EDosyatipi->setCurrentIndex(3);
    const QString dosya = w.EDosyaadi->text();
    w.EDosyaadi->setText(dosya + QStringLiteral(".yok"));
    m.expect(QStringLiteral("Dosya Bulunamadı  !.."));
    bas(w.BDosyaac);
    EXPECT_FALSE(w.BSayfa->isEnabled());
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ExcelPenceresi, ASheetCheckedAndImportedFromTheListIsListedLast) {
    const QString dosya = kitap(ornek());
    TFExceldentumu liste(nullptr);
    ASSERT_TRUE(showActive(&liste));
    EXPECT_EQ(liste.DBGrid1->gridModel().rowCount(), 0);
    ScriptedMessages m;
    bool surdu = false;
    // Must be in place before BYeni is pressed, as that press returns only when the import window
    // has closed.
    driveNextModal([&](QDialog* d) {
        auto* w = qobject_cast<TFExceldenal*>(d);
        ASSERT_NE(w, nullptr);
        ac(*w, dosya);
        EXPECT_EQ(w->ESayfa->currentText(), QStringLiteral("Aktarim"));
        EXPECT_EQ(w->DBGrid1->rowCount(), 11);
        // Rows and columns count from 0, so this is the first cell of the third row shown.
        EXPECT_EQ(w->DBGrid1->item(2, 0)->text(), QStringLiteral("DEMO-1"));
        m.expect(QStringLiteral("Dosyada Hata Bulunamadı."));
        bas(w->BKontrol);
        ASSERT_TRUE(w->BBilgial->isEnabled());
        m.expect(QStringLiteral("1 Adet Stok Kart, 1 Adet Cari Kart, 1 Adet Cari Hareket, 1 Adet "
                                "Banka Hareketi,1 Adet Fatura Oluşturuldu."));
        bas(w->BBilgial);
        // A finished import closes the window as accepted, and control goes back to the list.
        EXPECT_EQ(w->result(), QDialog::Accepted);
        // Reached only if no ASSERT in the lambda has ended it early.
        surdu = true;
    });
    bas(liste.BYeni);
    EXPECT_TRUE(surdu);
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(liste.DBGrid1->gridModel().rowCount(), 1);
    EXPECT_EQ(liste.DBGrid1->currentRow(), 0);
    EXPECT_EQ(liste.DBGrid1->gridModel().value(0, QStringLiteral("Serino")).toString(),
              QStringLiteral("DEMO-1"));
    EXPECT_EQ(liste.DBGrid1->gridModel().value(0, QStringLiteral("Acan")).toString(),
              QStringLiteral("ALI"));
    EXPECT_EQ(say("Fatura"), 1);
}

TEST_P(ExcelPenceresi, AFaultySheetIsNamedByRowAndLeavesTheImportOff) {
    std::vector<QVariantList> r = ornek();
    // The copy is made before r[3] gets its wrong code, so row 9 has just the date fault. Indexes
    // start at 0 and the messages at 1: r[3] is named as row 4 and r[8] as row 9. February has no
    // 31st, so that date cannot be converted.
    r[8] = r[3];
    r[8][3] = QStringLiteral("31.02.2026");
    r[3][2] = QStringLiteral("120.999");
    TFExceldenal w(nullptr);
    ASSERT_TRUE(showActive(&w));
    ac(w, kitap(r, true));
    ScriptedMessages m;
    m.expect(QStringLiteral("Aktarim.xls, satır 4: Tanımsız Cari Kod !..\nAktarim.xls, satır 9: "
                            "Tarih Çevirilemedi."));
    bas(w.BKontrol);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_FALSE(w.BBilgial->isEnabled());
    // The cursor goes to the first faulty row, index 3 for row 4.
    EXPECT_EQ(w.DBGrid1->currentRow(), 3);
    EXPECT_EQ(say("Carihar") + say("Excaktar"), 0);
    // Mended and saved again, the same window checks it anew and imports it.
    w.EDosyaadi->setText(kitap(ornek(), true, QStringLiteral("Duzeltilmis")));
    // A new path makes the sheet on show out of date, so the check is off until ac() has opened
    // the new file.
    EXPECT_FALSE(w.BKontrol->isEnabled());
    ac(w, w.EDosyaadi->text());
    m.expect(QStringLiteral("Dosyada Hata Bulunamadı."));
    bas(w.BKontrol);
    m.expect(QStringLiteral("1 Adet Stok Kart, 1 Adet Cari Kart, 1 Adet Cari Hareket, 1 Adet "
                            "Banka Hareketi,1 Adet Fatura Oluşturuldu."));
    bas(w.BBilgial);
    EXPECT_TRUE(m.allAnswered());
    // One record, from the mended file; the faulty check left none.
    EXPECT_EQ(say("Excaktar"), 1);
}

// Repeats the import tests for each company back end.
ORMO_COMPANY_BACKENDS(ExcelPenceresi);

} // namespace
