/*
 * Prepares the accounts an invoice posts to and takes the invoice through the real windows by
 * keystrokes. The account codes are written onto customer and stock cards by UPDATE, so the cards
 * must exist before ledgerAccounts runs. The list must then be opened and focused, since the new
 * invoice starts with a key press.
 */
#include "posting_session.h"

#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturanew.h"
#include "shell/mainform/tfmainform.h"
#include "support/gui/gui_driver.h"

#include <QAction>
#include <QLineEdit>

void PostingSession::ledgerAccounts() {
    for (const char* kod : {"120", "120.001", "391", "391.18", "600", "600.01"})
        db().exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) SELECT "
                                 "COALESCE(MAX(Sirano), 0) + 1, :K, :K2 FROM Hesplan"),
                  {{QStringLiteral("K"), QString::fromLatin1(kod)},
                   {QStringLiteral("K2"), QString::fromLatin1(kod)}});
    db().exec(QStringLiteral("UPDATE Carikart SET Muhsatkod = '120.001'"));
    // The VAT account is found in steps: stock card to group K1, K1 to 18 %, 18 to 391.18.
    db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani) VALUES ('K1', 18)"));
    db().exec(QStringLiteral("UPDATE Stokkart SET Muhsatkod = '600.01', Kdvorani = 'K1'"));
    db().exec(QStringLiteral("INSERT INTO Kdvtan (Kdvor, Kdvhesp) VALUES (18, '391.18')"));
}

TFFatura* PostingSession::invoiceList() {
    EXPECT_TRUE(showActive(mainform_.get()));
    mainform_->GirisEylemi(QStringLiteral("Fatura"))->trigger();
    auto* list = mainform_->findChild<TFFatura*>();
    // Not an ASSERT, which cannot be used in a function returning a value.
    EXPECT_NE(list, nullptr);
    if (list)
        list->DbFatura->setFocus();
    return list;
}

void PostingSession::newSalesInvoice(const std::function<void()>& beforeSave) {
    // Set up before F7, because the modal dialog holds up that key press until it closes.
    driveNextModal([beforeSave](QDialog* d) {
        auto* F = qobject_cast<TFFaturanew*>(d);
        ASSERT_NE(F, nullptr);
        typeText(QStringLiteral("F-1"));
        child<QLineEdit>(F, QStringLiteral("Ecarikod"))->setFocus();
        typeText(QStringLiteral("120.001"));
        leaveCell();
        pressKey(Qt::Key_F12);
        typeText(QStringLiteral("S1"));
        leaveCell();
        toColumn(F, QStringLiteral("Dfmiktar"));
        typeText(QStringLiteral("1"));
        leaveCell();
        if (beforeSave)
            beforeSave();
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
}
