/*
 * Tests the two dialogs reached from the invoice list for one invoice: the scanning of product
 * codes, stored in Fatkarekod, and the customs data, stored in Fatgumruk. The fixture adds tables,
 * stock cards, ledger accounts and an invoice with three lines; each test then shows the list on
 * that invoice and works by keystrokes. A handler for a dialog, and each message it should raise,
 * is registered before the key that provokes it, because the dialog runs inside that call. Each
 * dialog is opened twice, so that the second opening shows what the first one stored.
 */
#include "invoicing/windows/tffatkarekod.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tfgumbilgi.h"
#include "list_fixture.h"
#include "platform/db/row_writer.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The 14 digits are the card's 13-digit barcode with a 0 in front, so the dialog has to drop that
// digit to find the card.
const QString kGtin = QStringLiteral("01234567890123");   // barcode 1234567890123
const QString kGtin17 = QStringLiteral("01234567890117"); // barcode 1234567890117

// Invoice 1 has a line for each of three stock cards, the third of them without a barcode.
class InvoiceCodes : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        // A skip or fatal failure in the base SetUp() returns only from that function, so it is
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Fatkarekod", "Fatgumruk", "Hesplan"});
        // Dstokrap is defined among the work tables, not in the company schema used above, so it
        // is created from its own definition.
        ormo::db::Schema is;
        DepoUretimCalismaTablolariTanimla(is);
        ormo::db::createTable(db(), *is.find(QStringLiteral("Dstokrap")), true);
        // S3 has no barcode on purpose: the scan dialog has to name it in a message when it opens.
        for (auto [k, kod, barkod] :
             {std::tuple{1, "S1", "1234567890123"}, std::tuple{2, "S2", "1234567890117"},
              std::tuple{3, "S3", ""}})
            ormo::db::insertRow(db(), QStringLiteral("Stokkart"),
                                {{QStringLiteral("Stsirano"), k},
                                 {QStringLiteral("Stokkod"), QString::fromLatin1(kod)},
                                 {QStringLiteral("Stokadi"),
                                  QString(QStringLiteral("Ürün ") + QString::fromLatin1(kod))},
                                 {QStringLiteral("Barkod"), QString::fromLatin1(barkod)}});
        invoice(1, 1, 1, today_, 100);
        for (int k : {1, 2, 3})
            ormo::db::insertRow(db(), QStringLiteral("Fatsatir"),
                                {{QStringLiteral("Ffatsirano"), 1},
                                 {QStringLiteral("FsStsirano"), k},
                                 {QStringLiteral("FsMiktar"), 2}});
        // The customs test types these codes and expects the keys in the table: 770.01 is stored
        // as 7 and 191.01 as 8.
        for (auto [k, kod] : {std::pair{7, "770.01"}, std::pair{8, "191.01"}})
            ormo::db::insertRow(db(), QStringLiteral("Hesplan"),
                                {{QStringLiteral("Sirano"), k},
                                 {QStringLiteral("Hesapkod"), QString::fromLatin1(kod)}});
    }
    // Shows a new list on invoice 1 with the grid focused, so that the next shortcut reaches it.
    // The fixture owns the list, and the reference is good until the next call replaces it. The
    // checks are EXPECT_ because ASSERT_ cannot be used in a function that returns a value.
    TFFatura& liste() {
        list_ = std::make_unique<TFFatura>();
        EXPECT_TRUE(showActive(list_.get()));
        EXPECT_TRUE(list_->FaturaBul(1));
        list_->DbFatura->setFocus();
        return *list_;
    }
    // Enters a code as a scanner does, as text ended by Return. The field must be empty afterwards
    // whether the code was taken or refused, or the next scan would be added to it.
    static void oku(TFFatkarekod* F, const QString& kod) {
        F->EBarkod->setFocus();
        typeText(kod);
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(F->EBarkod->text().isEmpty());
    }
    int say(const char* tablo) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo)).toInt();
    }
    // Replaces the content of a field by key presses, so the field sees the same events as from a
    // user. The old text is deleted first because typing alone would not be sure to replace it.
    static void yaz(QLineEdit* alan, const QString& metin) {
        alan->setFocus();
        alan->selectAll();
        pressKey(Qt::Key_Backspace);
        typeText(metin);
    }

    std::unique_ptr<TFFatura> list_;
};

// A full code is 01, the 14-digit product code, 21, the serial number, an optional separator, 17,
// the expiry date as yymmdd, 10 and the lot. So after the product code "21ABC123@1727123110L55"
// gives serial ABC123, date 271231 and lot L55.
TEST_P(InvoiceCodes, ScannedCodesAreSplitCheckedAndAppended) {
    // Character 29 is the ASCII group separator, which must end a serial number just as "@" does.
    const QString gs(QChar(29));
    struct Durum {
        QString Kod;
        const char* Mesaj; // nullptr: taken
    };
    // The cases run in this order in one open dialog and depend on it: the fourth is refused only
    // because the third was taken. The fifth repeats serial ABC123 under another product and is
    // taken, so a serial alone does not make a duplicate. The last has a serial of 21 characters,
    // one over the limit.
    const Durum durumlar[] = {
        {QStringLiteral("02") + kGtin + QStringLiteral("21A"), "Hatalı Barkod"},
        {QStringLiteral("01") + kGtin + QStringLiteral("22ABC"), "Hatalı sıra numarası"},
        {QStringLiteral("01") + kGtin + QStringLiteral("21ABC123@1727123110L55"), nullptr},
        // The same unit without the separator splits the same way.
        {QStringLiteral("01") + kGtin + QStringLiteral("21ABC1231727123110L55"),
         "Bu sıra nolu ürünü önceden okutmuşsunuz !.."},
        // The GTIN's own 17 is passed over for the date's.
        {QStringLiteral("01") + kGtin17 + QStringLiteral("21ABC1231727123110L56"), nullptr},
        {QStringLiteral("01") + kGtin + QStringLiteral("21Q7") + gs +
             QStringLiteral("1728013110L57"),
         nullptr},
        {QStringLiteral("01") + QStringLiteral("09999999999999") +
             QStringLiteral("21Z1@1727123110L1"),
         "Bu ürün bu faturada yok !.."},
        {QStringLiteral("01") + kGtin + QStringLiteral("21NOLOT99"), "Barkodda sorun var !.."},
        // After the separator the expiry date and the lot stand under their own marks too.
        {QStringLiteral("01") + kGtin + QStringLiteral("21T1@9927123110L58"),
         "Barkodda sorun var !.."},
        {QStringLiteral("01") + kGtin + QStringLiteral("21T1@1727123199L58"),
         "Barkodda sorun var !.."},
        {QStringLiteral("01") + kGtin + QStringLiteral("21T1@17271231"), "Barkodda sorun var !.."},
        {QStringLiteral("01") + kGtin + QStringLiteral("21") + QString(21, QLatin1Char('S')) +
             QStringLiteral("@1727123110L"),
         "Seri veya lot numarası 20 karakterden uzun olamaz !.."},
    };
    ScriptedMessages m;
    liste();
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFFatkarekod*>(d);
        ASSERT_NE(F, nullptr);
        for (const Durum& c : durumlar) {
            if (c.Mesaj)
                m.expect(QString::fromUtf8(c.Mesaj));
            oku(F, c.Kod);
            // Checked after each scan, so that a message that failed to come is reported with the
            // code that should have raised it.
            EXPECT_TRUE(m.allAnswered()) << c.Kod.toStdString();
        }
        // Three of the twelve codes are taken, and the rows stand in the order of scanning, so row
        // 1 is the code with lot L56.
        ASSERT_EQ(F->DbUrunler->gridModel().rowCount(), 3);
        const ormo::ui::GridModel& g = F->DbUrunler->gridModel();
        EXPECT_EQ(g.value(1, QStringLiteral("Barkod")).toString(), QStringLiteral("1234567890117"));
        EXPECT_EQ(g.value(1, QStringLiteral("UrunSirano")).toString(), QStringLiteral("ABC123"));
        EXPECT_EQ(g.value(1, QStringLiteral("Sonkultar")).toString(), QStringLiteral("271231"));
        EXPECT_EQ(g.value(1, QStringLiteral("Partino")).toString(), QStringLiteral("L56"));
        EXPECT_EQ(g.value(2, QStringLiteral("UrunSirano")).toString(), QStringLiteral("Q7"));
        // Numbering starts at 1 and refused scans use up no number, so the third row has 3.
        EXPECT_EQ(g.value(2, QStringLiteral("Satirno")).toInt(), 3);
        pressKey(Qt::Key_F9);
    });
    // The warning about S3 comes at each opening but does not keep the dialog from opening.
    m.expect(QStringLiteral("Ürün S3 ürüne ait barkod tanımı stok kartında yapılmamış."));
    pressKey(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(say("Fatkarekod"), 3);
    // The scan holds only the product code; key 2 shows that it was resolved to the card S2 before
    // storing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Fatkarekod WHERE Faturano = 1 AND "
                                    "Durum = 1 AND Stsirano = 2 AND Partino = 'L56'"))
                  .toInt(),
              1);

    // Stored codes count as scanned; what is scanned and left with Çıkış is not stored.
    driveNextModal([&](QDialog* d) {
        auto* F = static_cast<TFFatkarekod*>(d);
        EXPECT_EQ(F->DbUrunler->gridModel().rowCount(), 3);
        m.expect(QStringLiteral("Bu sıra nolu ürünü önceden okutmuşsunuz !.."));
        oku(F, durumlar[2].Kod);
        oku(F, QStringLiteral("01") + kGtin + QStringLiteral("21NEW@1727123110L1"));
        EXPECT_EQ(F->DbUrunler->gridModel().rowCount(), 4);
        pressKey(Qt::Key_Escape);
    });
    m.expect(QStringLiteral("Ürün S3 ürüne ait barkod tanımı stok kartında yapılmamış."));
    pressKey(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(say("Fatkarekod"), 3);
}

// The first pass inserts a customs record for the invoice, the second opens the same record and
// changes it. Accounts are typed as codes but stored as keys, so both directions are checked.
TEST_P(InvoiceCodes, CustomsDataIsInsertedThenUpdatedWithTypedCodesResolved) {
    ScriptedMessages m;
    TFFatura& l = liste();
    QAction* gumruk = nullptr;
    for (QAction* a : l.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Gümrük Bilgileri"))
            gumruk = a;
    ASSERT_NE(gumruk, nullptr);
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFGumbilgi*>(d);
        ASSERT_NE(F, nullptr);
        // Mode 1 means that the invoice has no customs record yet; the second opening finds one
        // and has mode 2.
        EXPECT_EQ(F->Kayitmodu, 1);
        EXPECT_EQ(F->Etarih->date(), QDate::currentDate());
        // The consultancy expense account in its own group.
        auto* gider = F->findChild<QGroupBox*>(QStringLiteral("GGidmuh"));
        ASSERT_NE(gider, nullptr);
        EXPECT_EQ(gider->title(), QStringLiteral(" Müşavirlik Gider Hesabı "));
        EXPECT_TRUE(gider->isAncestorOf(F->Egidmuhkod));
        yaz(F->ECarikod, QStringLiteral("320.001"));
        yaz(F->EGumtut, QStringLiteral("12"));
        // Space in an amount field multiplies by a thousand: 12 becomes 12000.
        pressKey(Qt::Key_Space);
        EXPECT_DOUBLE_EQ(F->EGumtut->value(), 12000);
        yaz(F->Ekkdf, QStringLiteral("10"));
        yaz(F->ETasima, QStringLiteral("5"));
        // The total follows the charges as they are typed, 10 + 5 = 15, and leaves out the 12000
        // in EGumtut.
        EXPECT_DOUBLE_EQ(F->EToplam->value(), 15);
        yaz(F->ETasmuh, QStringLiteral("999"));
        // The first F9 is refused because of account 999 and the dialog stays open, so the code
        // can be corrected and saved by the second F9.
        m.expect(QStringLiteral("Tanımsız Muhasebe Hesabı !.."));
        pressKey(Qt::Key_F9);
        yaz(F->ETasmuh, QStringLiteral("770.01"));
        pressKey(Qt::Key_F9);
    });
    gumruk->trigger();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(say("Fatgumruk"), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Crsirano FROM Fatgumruk")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tasimamuh FROM Fatgumruk")).toInt(), 7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tutar FROM Fatgumruk")).toDouble(), 12000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Toplam FROM Fatgumruk")).toDouble(), 15);

    driveNextModal([&](QDialog* d) {
        auto* F = static_cast<TFGumbilgi*>(d);
        EXPECT_EQ(F->Kayitmodu, 2);
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("320.001"));
        EXPECT_EQ(F->ETasmuh->text(), QStringLiteral("770.01"));
        yaz(F->ECarikod, QStringLiteral("120.002"));
        yaz(F->Ekdvmuh, QStringLiteral("191.01"));
        // A total typed by hand stands: 20 is stored although the charges still add up to 15.
        yaz(F->EToplam, QStringLiteral("20"));
        pressKey(Qt::Key_F9);
    });
    gumruk->trigger();
    EXPECT_TRUE(m.allAnswered());
    // Still one row, so the second save updated the record instead of adding another.
    EXPECT_EQ(say("Fatgumruk"), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Crsirano FROM Fatgumruk")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kdvmuhsira FROM Fatgumruk")).toInt(), 8);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Toplam FROM Fatgumruk")).toDouble(), 20);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fatsirano FROM Fatgumruk")).toInt(), 1);
}

ORMO_COMPANY_BACKENDS(InvoiceCodes);

} // namespace
