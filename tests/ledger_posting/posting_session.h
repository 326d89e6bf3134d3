#pragma once

#include "program_session.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

class TFFatura;

// The whole program with a chart that a sales invoice of one S1 to the account 120.001 posts
// to: the customer 120.001, VAT 391.18 at 18 % and the sale 600.01.
class PostingSession : public ProgramSession {
protected:
    void ledgerAccounts();
    // The invoice list from the main menu, its grid focused.
    TFFatura* invoiceList();
    // F7 in the list: sales invoice F-1 of one S1 to 120.001, saved with F9. beforeSave runs
    // just before the save (to drive what the save opens).
    void newSalesInvoice(const std::function<void()>& beforeSave = {});
};

// Drives the first window of type T that comes up modally and active, looking without
// blocking the windows that come before it; one the drive leaves open fails the test.
template <class T> void whenShows(std::function<void(T*)> drive) {
    auto* t = new QTimer(qApp);
    expectModalsWhile(t);
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, qApp, [t, drive] {
        auto* M = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!M || !M->isActiveWindow())
            return;
        t->stop();
        t->deleteLater();
        drive(M);
        if (M->isVisible()) {
            ADD_FAILURE() << "the window is still open";
            static_cast<QDialog*>(M)->done(-1000);
        }
    });
    t->start();
}
