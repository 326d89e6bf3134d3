// "Fişi Yazdır" of the invoice list: an invoice not posted yet is refused; once posted (its
// voucher's print follows the save), the item prints the invoice's voucher on the shipped
// layout.

#include "posting_session.h"

#include "invoicing/windows/tffatura.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class InvoiceVoucherPrint : public PostingSession {};

TEST_P(InvoiceVoucherPrint, FisiYazdirPrintsAPostedInvoicesVoucherAndRefusesAnUnpostedOne) {
    ScriptedMessages m;
    login();
    cards();
    ledgerAccounts();
    // With automatic posting off, saving the invoice opens no posting dialog, so the refusal of an
    // unposted invoice can be tested first.
    db().exec(QStringLiteral("UPDATE Params SET Otomuhasebe = 0, Kapatsoru = 0"));
    TFFatura* list = invoiceList();
    ASSERT_NE(list, nullptr);
    newSalesInvoice();
    ASSERT_EQ(list->rows().rowCount(), 1);
    list->DbFatura->setFocus();

    m.expect(QStringLiteral("Bu Fatura Muhasebeleştirilmemiş !.."));
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());

    // Posted with Ctrl+M: the print of the voucher just saved comes up before the dialog closes.
    int sonrasinda = 0;
    // Both watchers are set before the key that opens their window, since that key press returns
    // only after the window closes. The print comes up inside the F9 of the posting dialog, so M
    // is still alive when its voucher number is compared.
    whenShows<TFMuhFisNew>([&sonrasinda](TFMuhFisNew* M) {
        whenShows<TRMuhfisbasim>([M, &sonrasinda](TRMuhfisbasim* P) {
            sonrasinda = P->FisSirano;
            EXPECT_EQ(P->FisSirano, M->LMuhfisNo->text().toInt());
            pressKey(Qt::Key_Escape);
        });
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_M, Qt::ControlModifier);
    const int fis = static_cast<int>(value(QStringLiteral("SELECT Sirano FROM Fishead")));
    ASSERT_GT(fis, 0);
    // Stays 0 if the print never came up, which the check above on fis turns into a failure here.
    EXPECT_EQ(sonrasinda, fis);
    EXPECT_EQ(list->currentValue(QStringLiteral("Muhfisno")).toInt(), fis);

    QString metin;
    int basilan = 0;
    whenShows<TRMuhfisbasim>([this, &metin, &basilan](TRMuhfisbasim* P) {
        basilan = P->FisSirano;
        EXPECT_EQ(P->Rapcombo->currentText(), QStringLiteral("Muhasebe Fişi"));
        EXPECT_TRUE(P->BYazdir->isEnabled());
        // The text is taken while the print window is still open, as the report is obtained from
        // it.
        metin = pdfText(P->hazirRapor(), program() + QStringLiteral("fis.pdf"));
        pressKey(Qt::Key_Escape);
    });
    list->DbFatura->setFocus();
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(basilan, fis);
    // One S1 at 100 plus 18 % VAT: 118 on the customer, 18 on VAT and the sale make the three
    // lines counted.
    for (const char* parca :
         {"MUHASEBE FİŞİ", "120.001", "391.18", "600.01", "118,00", "18,00", "Satır Sayısı: 3"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n"
                                                              << metin.toStdString();
}

// Runs the test once for each backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, InvoiceVoucherPrint, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
