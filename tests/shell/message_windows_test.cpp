/*
 * Checks the message routines on both of their paths: as real modal windows worked with keys and
 * clicks, and as requests handed to an installed sink. For the first path whileOpen queues a
 * driver and then calls the blocking routine, so the driver runs inside the event loop of the
 * window it is to operate. The pointers FMesaj, FHataGoster, FBekleMesaj and Dm are process-wide,
 * so a test that sets one has to put it back before the object behind it is gone. The wait window
 * is modeless and is tested directly, without whileOpen.
 */
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/message_windows.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/messages/ui/tfmesaj.h"
#include "shell/messages/ui/tformomesaj.h"
#include "shell/messages/ui/thatagoster.h"
#include "support/gui/gui_driver.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using ormo::ui::MessageKind;

namespace {

// Lies outside the results the windows give here (-1, 1, 2 and 3), so it can mark both a window
// left open and a routine that returns nothing.
constexpr int kNotClosed = -1000;

// Shows a modal window through `show` and, once it is the active modal window, hands it to
// `drive`. A window the drive left open is closed so the test never waits for a person.
int whileOpen(const std::function<int()>& show, const std::function<void(QDialog*)>& drive,
              int* dialogResult = nullptr) {
    QObject scope; // a window that never came up leaves no timer behind
    expectModalsWhile(&scope);
    bool driven = false;
    // A zero timer fires once an event loop runs, which is the loop that show() starts below. If
    // show() returns without opening a window, the callback does not run, `driven` stays false and
    // the check after show() fails.
    QTimer::singleShot(0, &scope, [&] {
        driven = true;
        QDialog* d = nullptr;
        // The poll stores the window in `d` on each round, so after a timeout `d` may still hold a
        // modal window that came up but did not become active.
        const bool active = QTest::qWaitFor([&] {
            d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            return d && d->isActiveWindow();
        });
        if (!active)
            ADD_FAILURE() << "no active modal window came up";
        // With no window at all there is nothing to drive. One that is merely inactive has been
        // reported as a failure above and is still driven, so that it gets closed.
        if (!d)
            return;
        drive(d);
        // Taken before the forced close below, so a window the drive left open is told apart from
        // one that closed with a result.
        if (dialogResult)
            *dialogResult = d->isVisible() ? kNotClosed : d->result();
        if (d->isVisible()) {
            ADD_FAILURE() << "the window is still open";
            // Ends the modal loop; otherwise show() would not return and the test run would hang.
            d->done(kNotClosed);
        }
    });
    const int result = show();
    EXPECT_TRUE(driven) << "the routine returned without showing a window";
    return result;
}

// Gives an empty name when nothing has the focus, so a comparison fails with a readable message
// instead of using a null pointer.
QString focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Presses the keys on whatever has the focus; each key but the last must leave it open.
void press(QDialog* d, const std::vector<Qt::Key>& keys) {
    // The focus widget is looked up again for each key, because a Tab moves it. With {Tab, Return}
    // the Return goes to the widget the Tab reached. The visibility check comes before each key,
    // so the last one may close the window.
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(d->isVisible()) << "closed before key " << i;
        QTest::keyClick(QApplication::focusWidget(), keys[i]);
    }
}

QStringList visibleButtons(QDialog* d) {
    QStringList captions;
    // isVisible() is also false for a button on a page of the stack that is not current, so the
    // buttons of the other message kinds drop out. Captions come in the order of findChildren,
    // which the expected lists have to follow.
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->isVisible())
            captions << b->text();
    return captions;
}

// One message and what its window must look like: the object names of the page, the memo and the
// widget that has the focus at first, and the captions of the visible buttons. The keys are
// pressed in order and the last one has to close the window with `result`.
struct MessageCase {
    const char* name;
    std::function<int()> show; // kNotClosed for routines without a result
    const char* page;
    const char* memo;
    QStringList buttons;
    const char* focus;
    std::vector<Qt::Key> keys;
    int result;
};

// Gives a routine without a return value the signature whileOpen needs. kNotClosed then tells the
// caller to skip the check of the returned value.
int none(const std::function<void()>& f) {
    f();
    return kNotClosed;
}

const QString kText = QStringLiteral("Kayıt bulunamadı !..");

// The key lists prove what a key does not do as well as what it does. For the text-focused error,
// Return and Enter leave the window open, Tab moves from the memo to the button and the last
// Return closes with 1. For yes/no, Esc is ignored and two Tabs go from Bonay1 to the other button
// and back, so Return gives 1; if the memo took a Tab stop, the focus would not be back on Bonay1.
TEST(MessageWindow, PageFocusKeysAndResultPerKind) {
    // clang-format off
    const std::vector<MessageCase> cases = {
        {"error; Esc does nothing, Enter closes",
         [] { return none([] { HataMesaj(kText, 10001); }); },
         "SHata", "HataMesaj", {"Tamam"}, "BHata", {Qt::Key_Escape, Qt::Key_Return}, 1},
        {"warning has one Tamam button",
         [] { return none([] { UyariMesaj(kText, 10001); }); },
         "SUyari", "Uyarimesaj", {"Tamam"}, "BUyari", {Qt::Key_Return}, 1},
        {"text-focused error keeps Enter",
         [] { return none([] { HataMesajMetinOdakli(kText, 10001); }); },
         "SHata", "HataMesaj", {"Tamam"}, "HataMesaj",
         {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Return}, 1},
        {"yes/no/cancel starts on Hayır",
         [] { return EvetHayirIptalSor(kText); },
         "SDialog", "OnayMesaj", {"Evet", "Hayır", "İptal"}, "BOnay2", {Qt::Key_Return}, 2},
        {"Esc on a question with a third button",
         [] { return EvetHayirIptalSor(kText); },
         "SDialog", "OnayMesaj", {"Evet", "Hayır", "İptal"}, "BOnay2", {Qt::Key_Escape}, 3},
        {"yes/no: Esc does nothing, tab skips the memo",
         [] { return EvetHayirSor(kText); },
         "SDialog", "OnayMesaj", {"Evet", "Hayır"}, "Bonay1",
         {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 1},
        {"information box: Esc does nothing",
         [] { return BilgiKutusu(kText); },
         "SDialog", "OnayMesaj", {"Tamam"}, "BOnay2", {Qt::Key_Escape, Qt::Key_Return}, 2},
        {"own captions, default button 3",
         [] { return MesajGoster(kText, 3, true, true, true, "Sil", "Vazgeç", "Kapat", 0, 3); },
         "SDialog", "OnayMesaj", {"Sil", "Vazgeç", "Kapat"}, "BOnay3", {Qt::Key_Return}, 3},
        {"captions apply to questions only",
         [] { return MesajGoster(kText, 1, true, true, true, "Sil", "Vazgeç", "Kapat", 0, 3); },
         "SHata", "HataMesaj", {"Tamam"}, "BHata", {Qt::Key_Return}, 1},
    };
    // clang-format on
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays at this value if the drive is not reached, so the comparison with the expected
        // result fails.
        int closedWith = kNotClosed;
        const int returned = whileOpen(
            c.show,
            [&](QDialog* d) {
                auto* f = qobject_cast<TFOrmoMesaj*>(d);
                // A failed assertion leaves just this lambda, not the test. whileOpen then finds
                // the window still open and closes it.
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->windowTitle(), QStringLiteral("Mesaj Ekranı ..."));
                EXPECT_EQ(f->Sayfalar->currentWidget()->objectName(), c.page);
                EXPECT_EQ(f->findChild<QPlainTextEdit*>(c.memo)->toPlainText(), kText);
                EXPECT_EQ(visibleButtons(d), c.buttons);
                EXPECT_EQ(focusName(), c.focus);
                for (auto* help : f->findChildren<QToolButton*>())
                    EXPECT_FALSE(help->isVisible()) << "no data module, no help";
                press(d, c.keys);
            },
            &closedWith);
        EXPECT_EQ(closedWith, c.result);
        // The result of the window is checked for all cases, the returned value just for routines
        // that have one.
        if (returned != kNotClosed) {
            EXPECT_EQ(returned, c.result);
        }
    }
}

TEST(MessageWindow, SharedConfirmationAndTextWindows) {
    struct Case {
        const char* name;
        bool shared;
        std::vector<Qt::Key> keys;
        int result;
    };
    const std::vector<Case> deletes = {
        {"Enter on Evet deletes", true, {Qt::Key_Return}, 1},
        {"Hayır", true, {Qt::Key_Tab, Qt::Key_Return}, 2},
        {"Esc goes back", true, {Qt::Key_Escape}, 3},
        {"without the shared instance", false, {Qt::Key_Escape}, 3},
    };
    for (const Case& c : deletes) {
        SCOPED_TRACE(c.name);
        // Built even for the case that does not install it, so the window that comes up can be
        // compared with its address. With FMesaj null, SilmeOnayi has to bring up a window of its
        // own.
        TFMesaj shared;
        FMesaj = c.shared ? &shared : nullptr;
        const int r = whileOpen(SilmeOnayi, [&](QDialog* d) {
            EXPECT_EQ(d == &shared, c.shared);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Lütfen onaylayınız ..."));
            EXPECT_EQ(d->findChild<QLabel*>("Mesaj2")->text(),
                      QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"));
            EXPECT_FALSE(d->findChild<QLabel*>("Mesaj3")->isVisible());
            EXPECT_EQ(focusName(), QStringLiteral("BitBtn1"));
            press(d, c.keys);
        });
        EXPECT_EQ(r, c.result);
        // Cleared before `shared` goes out of scope, or the pointer would outlive the window.
        FMesaj = nullptr;
    }

    // Return and Esc both close the text window, and HataMetniGoster returns -1 for either.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        THataGoster shared;
        FHataGoster = &shared;
        const int r = whileOpen([] { return HataMetniGoster(QStringLiteral("Satır 1\nSatır 2")); },
                                [&](QDialog* d) {
                                    EXPECT_EQ(d, &shared);
                                    EXPECT_EQ(shared.Hmesaj->toPlainText(),
                                              QStringLiteral("Satır 1\nSatır 2"));
                                    EXPECT_EQ(focusName(), QStringLiteral("Bdevam"));
                                    press(d, {key});
                                });
        EXPECT_EQ(r, -1);
        FHataGoster = nullptr;
    }
}

// With ScriptedMessages in place no window is driven: the routine gets the scripted answer back,
// and the request it sent is compared field by field.
TEST(MessageWindow, RoutinesGoToTheSinkWhenOneIsInstalled) {
    const QString t = QStringLiteral("Soru ?");
    const QString sil = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");
    // `visible` and `defaultButton` describe the three buttons, counted from 1 for the default.
    // `answer` is both what the script replies and what the routine must return.
    struct Case {
        MessageKind kind;
        int help;
        std::array<bool, 3> visible;
        const char* caption1;
        int defaultButton;
        int answer;
        QString text;
        std::function<int()> show;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {MessageKind::Warning, 11006, {true, false, false}, "Tamam", 1, 1, t,
         [&] { return none([&] { UyariMesaj(t, 11006); }); }},
        {MessageKind::Error, 0, {true, false, false}, "Tamam", 1, 1, t,
         [&] { return none([&] { HataMesaj(t, 0); }); }},
        {MessageKind::ErrorTextFocused, 1, {true, false, false}, "Tamam", 1, 1, t,
         [&] { return none([&] { HataMesajMetinOdakli(t, 1); }); }},
        {MessageKind::Question, 20000, {true, true, true}, "Evet", 2, 3, t,
         [&] { return EvetHayirIptalSor(t, 20000); }},
        {MessageKind::Question, 10001, {true, true, false}, "Evet", 1, 2, t,
         [&] { return EvetHayirSor(t); }},
        {MessageKind::Question, 10001, {false, true, false}, "Evet", 2, 2, t,
         [&] { return BilgiKutusu(t); }},
        {MessageKind::DeleteConfirmation, 0, {true, true, true}, "Evet", 1, 1, sil, SilmeOnayi},
        {MessageKind::TextWindow, 0, {true, false, false}, "Devam", 1, -1, t,
         [&] { return HataMetniGoster(t); }},
    };
    // clang-format on
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        ScriptedMessages m;
        m.expect(c.text, c.answer);
        const int r = c.show();
        if (r != kNotClosed) {
            EXPECT_EQ(r, c.answer);
        }
        // Stops the test unless exactly one request was sent, since the next line takes the first
        // one.
        ASSERT_EQ(m.shown().size(), 1u);
        const ormo::ui::MessageRequest& q = m.shown()[0];
        EXPECT_EQ(q.kind, c.kind);
        // A question routine called without a help code still sends one: EvetHayirSor(t) arrives
        // with 10001, while EvetHayirIptalSor(t, 20000) passes on its own.
        EXPECT_EQ(q.helpCode, c.help);
        EXPECT_EQ(q.buttonVisible, c.visible);
        // The first caption is filled in even when its button is hidden. BilgiKutusu shows button
        // 2 alone, yet caption 1 is still "Evet".
        EXPECT_EQ(q.buttonCaption[0], QString::fromUtf8(c.caption1));
        EXPECT_EQ(q.defaultButton, c.defaultButton);
    }
}

// Stands in for the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // Has to be a slot, because setUrlHandler calls it by its name through the meta-object. That
    // is also why the class needs Q_OBJECT and the .moc include at the end.
    void open(const QUrl& url) { opened << url; }
};

TEST(MessageWindow, HelpButtonOnlyForACodeWithAHelpRow) {
    ProgramFolderFixture folder;
    const QString path = folder.createGeneralDatabase();
    {
        // A connection of its own writes the help row, and the block ends it before the data
        // module opens the same database.
        ormo::db::Connection c(QStringLiteral("setup"));
        ormo::db::ConnectionTarget target;
        target.path = path;
        c.setTarget(target);
        ASSERT_TRUE(c.connect());
        c.exec(QStringLiteral("INSERT INTO Hatamesaj (Hatakodu, Forumturkce) VALUES (:K, :F)"),
               {{QStringLiteral("K"), 50001}, {QStringLiteral("F"), QStringLiteral("t=55")}});
    }
    UrlCatcher browser;
    // From here on https addresses opened through QDesktopServices go to `browser`, so a click on
    // help starts no real one.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    const QUrl page(QStringLiteral("https://www.ormoyazilim.com.tr/forum/viewtopic.php?t=55"));

    EXPECT_EQ(YardimMetniBul(50001), QString()) << "no data module yet";
    auto dm = std::make_unique<TDm>();
    // `dm` owns the module, while Dm is the plain pointer the message routines read. Before this
    // line the lookup gives an empty text.
    Dm = dm.get();
    ASSERT_TRUE(Dm->DBK_Zodozezel.connected());
    EXPECT_EQ(YardimMetniBul(50001), QStringLiteral("t=55"));

    // `help` names the button that must be visible for the kind `tip`; null means that no help
    // button may show, as for code 10001, which has no row.
    struct Case {
        int tip;
        int code;
        const char* help;
    };
    for (const Case& c : std::vector<Case>{{1, 50001, "Sbyardim1"},
                                           {2, 50001, "Sbyardim2"},
                                           {3, 50001, "SbYardim"},
                                           {4, 10001, nullptr},
                                           {3, 10001, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.tip << ", code " << c.code);
        browser.opened.clear();
        const int r = whileOpen(
            [&] {
                return MesajGoster(kText, c.tip, true, true, true, "Evet", "Hayır", "İptal", c.code,
                                   1);
            },
            [&](QDialog* d) {
                // Counts the visible help buttons of the whole window, so one that shows wrongly
                // on top of the expected one is noticed as well.
                int shown = 0;
                for (QToolButton* help : d->findChildren<QToolButton*>())
                    shown += help->isVisible();
                EXPECT_EQ(shown, c.help ? 1 : 0);
                if (c.help) {
                    auto* help = d->findChild<QToolButton*>(c.help);
                    EXPECT_TRUE(help->isVisible());
                    QTest::mouseClick(help, Qt::LeftButton);
                    EXPECT_TRUE(d->isVisible()) << "help leaves the message open";
                }
                // Closes the window with the first button of its page: Bonay1 for kind 3, BUyari
                // for kind 2, BHata for kinds 1 and 4. All of them give 1.
                d->findChild<QPushButton*>(c.tip == 3   ? "Bonay1"
                                           : c.tip == 2 ? "BUyari"
                                                        : "BHata")
                    ->click();
            });
        EXPECT_EQ(r, 1);
        // The whole list is compared, so a page opened twice would fail too. The stored text
        // "t=55" comes back as the query part of the address.
        EXPECT_EQ(browser.opened, c.help ? QList<QUrl>{page} : QList<QUrl>{});
    }

    // The screens' own help buttons: open the page only for a known code.
    browser.opened.clear();
    HataKoduGoster(Dm->K_TGTemp, 10001);
    HataKoduGoster(Dm->K_TGTemp, 50001);
    EXPECT_EQ(browser.opened, QList<QUrl>{page});
    // Is given no target and is not connected, so the lookup on it cannot succeed.
    ormo::db::Connection closed(QStringLiteral("closed"));
    ormo::db::Query unconnected(closed);
    HataKoduGoster(unconnected, 50001); // a failing lookup is no error
    EXPECT_EQ(browser.opened.size(), 1);

    // Showing a message does not disturb the rows a caller walks on the scratch query.
    Dm->K_TGTemp.setSql(QStringLiteral("Select Hatakodu From Hatamesaj"));
    Dm->K_TGTemp.open();
    // If this lookup ran on K_TGTemp itself, it would replace the open result and the two checks
    // that follow would no longer see the caller's row.
    EXPECT_EQ(YardimMetniBul(50001), QStringLiteral("t=55"));
    ASSERT_FALSE(Dm->K_TGTemp.eof());
    EXPECT_EQ(Dm->K_TGTemp.asInt(QStringLiteral("Hatakodu")), 50001);
    Dm->K_TGTemp.close();

    // The handler is registered with a bare pointer to `browser`, so it has to be removed before
    // that local object is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Destroying the module also resets Dm to null, so later tests start without one.
    dm.reset();
    EXPECT_EQ(Dm, nullptr);
}

// Esc and a left click leave the window standing; a right click puts it away. The clicks go to
// GroupBox1 and not to the window, so a right click made on this child must take effect too.
TEST(WaitWindow, ModelessAndPutAwayOnlyByARightClick) {
    TFBekleMesaj w;
    EXPECT_EQ(w.ProgBekle->minimum(), 0);
    EXPECT_EQ(w.ProgBekle->maximum(), 100);
    w.Rmesajtip->setText(QStringLiteral("Stok mevcutları Hesaplanıyor..."));
    w.show();
    // Children count as visible only once their window is shown, so the check that LSonuc is
    // hidden says something only after this point.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.RxLabel1->text(), QStringLiteral("Lütfen Bekleyiniz !.."));
    EXPECT_FALSE(w.LSonuc->isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::mouseClick(w.GroupBox1, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(w.GroupBox1, Qt::RightButton);
    EXPECT_FALSE(w.isVisible());
}

TEST(WaitWindow, ShowsTheTextAndProgressWithTheWaitCursorWhileItLasts) {
    TFBekleMesaj w;
    // Kept so the process-wide pointer can be set back at the end, while `w` still exists.
    TFBekleMesaj* const shared = FBekleMesaj;
    FBekleMesaj = &w;
    {
        // The constructor shows the window and sets the cursor, and the end of the block undoes
        // both. Without the second argument the progress bar stays hidden.
        const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Rmesajtip->text(), QStringLiteral("Rapor kayıtları hazırlanıyor..."));
        EXPECT_FALSE(w.ProgBekle->isVisible());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(w.isVisible());
    // Null means that no override cursor is left, so the one set by the constructor has been taken
    // off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitWindow wait(QStringLiteral("Lot Kayıtları Derleniyor ..."), true);
        EXPECT_TRUE(w.ProgBekle->isVisible());
        // Both numbers go to the bar as they are: 3 of 4 sets the value to 3 and lowers the
        // maximum from 100 to 4, with no conversion to per cent.
        wait.setProgress(3, 4);
        EXPECT_EQ(w.ProgBekle->value(), 3);
        EXPECT_EQ(w.ProgBekle->maximum(), 4);
    }
    FBekleMesaj = shared;
}

} // namespace

#include "message_windows_test.moc"
