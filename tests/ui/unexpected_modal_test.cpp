#include "platform/messages/messages.h"
#include "support/gui/gui_driver.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

int result = 0;

// An entry dialog opened where the test wrote no drive for it.
void openUndriven() {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Stok Kart Tanımlama"));
    new QLabel(QStringLiteral("Açıklama"), &d);
    result = d.exec();
}

// A warning shown with no scripted answers: the message window itself comes up.
void warnUnscripted() {
    UyariMesaj(QStringLiteral("Stok Hesaba Ait Bilgiler Bulunamadı !.."), 10001);
}

// A modal window nothing waits for fails the test at once, naming what it shows, and is closed
// as if left, so the code under test goes on instead of waiting for a person.
TEST(UnexpectedModalWindow, FailsTheTestAtOnceWithItsTextAndIsClosed) {
    EXPECT_NONFATAL_FAILURE(openUndriven(), "Stok Kart Tanımlama | Açıklama");
    EXPECT_EQ(result, -1000);
    EXPECT_NONFATAL_FAILURE(warnUnscripted(), "Stok Hesaba Ait Bilgiler Bulunamadı !..");
}

// A window a drive waits for, or one a test's own driver expects, is no failure.
TEST(UnexpectedModalWindow, AwaitedWindowsPass) {
    driveNextModal([](QDialog* d) { d->done(1); });
    QDialog driven;
    EXPECT_EQ(driven.exec(), 1);

    QObject own;
    expectModalsWhile(&own);
    QDialog polled; // as a driver that looks for the active modal window now and then
    QTimer::singleShot(50, &polled, [&] { polled.done(2); });
    EXPECT_EQ(polled.exec(), 2);
}

} // namespace
