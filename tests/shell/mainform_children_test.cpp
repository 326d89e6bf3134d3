#include "mainform_fixture.h"

#include "shell/mainform/tfmainform.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

namespace {

class MainformChildren : public MainformTest {
protected:
    TFMainform& openFrame() {
        TFMainform& f = openMainform();
        f.setWindowState(Qt::WindowNoState);
        f.resize(1280, 800);
        f.show();
        QApplication::processEvents();
        return f;
    }
    QMdiSubWindow* open(const char* sinif) {
        EXPECT_TRUE(mainform_->AltPencereAc(QString::fromLatin1(sinif)));
        QApplication::processEvents();
        return mainform_->MdiAlani()->activeSubWindow();
    }
    int maximizedCount() const {
        int n = 0;
        for (const QMdiSubWindow* sub : children())
            n += sub->isMaximized() ? 1 : 0;
        return n;
    }
    // Every point of the frame area shows the given child window or a part of it.
    void onlyShows(const QMdiSubWindow* front) const {
        QWidget* viewport = mainform_->MdiAlani()->viewport();
        for (int x = 5; x < viewport->width(); x += 50)
            for (int y = 5; y < viewport->height(); y += 50) {
                QWidget* at = viewport->childAt(x, y);
                EXPECT_TRUE(at == front || front->isAncestorOf(at))
                    << x << "," << y << " shows " << (at ? at->objectName().toStdString() : "");
            }
    }
    // The frame area takes a child's new geometry for its title bar's buttons only a moment
    // after the resize; a person's next click comes later. This takes it at once.
    static void settled(QMdiSubWindow* sub) {
        QEvent e(QEvent::LayoutDirectionChange);
        QApplication::sendEvent(sub, &e);
    }
    // A mouse click, as the window system brings it, on the close button of a framed child.
    void clickCloseButton(QMdiSubWindow* sub) {
        settled(sub);
        QStyleOptionTitleBar o;
        o.initFrom(sub);
        o.subControls = QStyle::SC_All;
        o.titleBarFlags = sub->windowFlags();
        o.titleBarState = sub->windowState();
        o.text = sub->windowTitle();
        o.rect = QRect(0, 0, sub->width(),
                       sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub));
        const QRect button = sub->style()->subControlRect(QStyle::CC_TitleBar, &o,
                                                          QStyle::SC_TitleBarCloseButton, sub);
        at_ = sub->mapTo(mainform_.get(), button.center());
        clicked_ = static_cast<quint64>(QTest::lastMouseTimestamp) + 1; // its press
        QTest::mouseClick(mainform_->windowHandle(), Qt::LeftButton, {}, at_);
        flushDeletes();
    }
    // The second click of a double click on the place of the last click, as the window system
    // brings it to the window now under the mouse: the mouse seen over it, then the double
    // click alone.
    void secondClickThere() {
        QWidget* under = mainform_->childAt(at_);
        ASSERT_NE(under, nullptr);
        const QPointF local = under->mapFrom(mainform_.get(), at_);
        const QPointF global = mainform_->mapToGlobal(at_);
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(under, &move);
        QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton,
                          Qt::LeftButton, {});
        twice.setTimestamp(clicked_ + 100);
        QApplication::sendEvent(under, &twice);
        QApplication::processEvents();
    }
    QPoint at_;
    quint64 clicked_ = 0;
};

TEST_F(MainformChildren, OnceOneIsMaximizedNewOnesOpenMaximizedInTurnAndNothingShowsThrough) {
    ScriptedMessages none;
    TFMainform& f = openFrame();
    const QRect whole = f.MdiAlani()->viewport()->rect();

    // A list closed maximized opens maximized again, over one that is not.
    QMdiSubWindow* kartlar = open("TFCarikart");
    kartlar->showMaximized();
    kartlar->close();
    flushDeletes();
    QMdiSubWindow* fatura = open("TFFatura");
    EXPECT_FALSE(fatura->isMaximized());
    kartlar = open("TFCarikart");
    EXPECT_TRUE(kartlar->isMaximized());
    EXPECT_EQ(kartlar->geometry(), whole);
    onlyShows(kartlar);

    // A new one opens maximized in turn; the one before is restored with its frame behind it.
    QMdiSubWindow* hareket = open("TFCarihar");
    EXPECT_TRUE(hareket->isMaximized());
    EXPECT_EQ(hareket->geometry(), whole);
    EXPECT_EQ(maximizedCount(), 1);
    for (const QMdiSubWindow* behind : {kartlar, fatura}) {
        EXPECT_GT(behind->widget()->y(), 0) << "a title bar above the list";
        EXPECT_GE(behind->width(), behind->widget()->minimumSizeHint().width());
    }
    onlyShows(hareket);

    // A window chosen from behind comes forward maximized in turn.
    f.AcikPencereyeGec(fatura->windowTitle());
    QApplication::processEvents();
    EXPECT_TRUE(fatura->isMaximized());
    EXPECT_EQ(fatura->geometry(), whole);
    EXPECT_EQ(maximizedCount(), 1);
    onlyShows(fatura);

    // Restored, every child has its frame; a click on a close button maximizes none of them.
    fatura->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(maximizedCount(), 0);
    clickCloseButton(fatura);
    EXPECT_EQ(children().size(), 2);
    EXPECT_EQ(maximizedCount(), 0);
    clickCloseButton(f.MdiAlani()->activeSubWindow());
    EXPECT_EQ(children().size(), 1);
    EXPECT_EQ(maximizedCount(), 0);
}

TEST_F(MainformChildren, ClickingACloseButtonTwiceMaximizesNoWindowBehindIt) {
    ScriptedMessages none;
    openFrame();
    QMdiSubWindow* fatura = open("TFFatura");
    fatura->setGeometry(10, 10, 900, 500);
    QMdiSubWindow* kartlar = open("TFCarikart");
    kartlar->setGeometry(10, 10, 600, 400); // its close button over the other's title bar
    clickCloseButton(kartlar);
    ASSERT_EQ(children(), QList<QMdiSubWindow*>{fatura});
    secondClickThere();
    EXPECT_FALSE(fatura->isMaximized());
    // A double click of its own on the title bar still maximizes it.
    QTest::mouseDClick(mainform_->windowHandle(), Qt::LeftButton, {},
                       fatura->mapTo(mainform_.get(), QPoint(100, 10)));
    EXPECT_TRUE(fatura->isMaximized());
}

} // namespace
