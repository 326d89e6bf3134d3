// Every registered window and dialog opened offscreen at its own size on a 1366×768 screen: it
// fits, holds no visible group whose fields are all hidden, and a child window opens framed
// inside the main window's frame; Esc on a report window closes its child window.

#include "mainform_fixture.h"

#include "shell/mainform/tfmainform.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QSize kEkran(1366, 768);
constexpr int kBaslik = 30; // the title bar a window system adds to a dialog

// Looks at each modal dialog that comes up while it lives and closes it.
class DiyalogBakici {
public:
    explicit DiyalogBakici(std::function<void(QDialog&)> bak) : bak_(std::move(bak)) {
        QObject::connect(&zaman_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d == son_)
                return;
            son_ = d;
            bak_(*d);
            d->reject();
        });
        zaman_.start(10);
    }

private:
    std::function<void(QDialog&)> bak_;
    QTimer zaman_;
    QPointer<QDialog> son_;
};

class WindowsFit : public MainformTest {
protected:
    TFMainform& screen() {
        TFMainform& f = openMainform();
        f.setWindowState(Qt::WindowNoState);
        f.setGeometry(QRect(QPoint(0, 0), kEkran - QSize(0, kBaslik)));
        f.show();
        QApplication::processEvents();
        return f;
    }
    QMdiSubWindow* child(const QString& sinif) {
        for (QMdiSubWindow* s : children())
            if (s->widget() && s->widget()->objectName() == FormAdi(sinif))
                return s;
        return nullptr;
    }
};

TEST_F(WindowsFit, EveryDialogFitsTheScreenWithoutEmptyGroups) {
    // Dialogs that open only from their own place, or refuse in a demo of one user.
    const QHash<QString, QString> reddedenler{
        {QStringLiteral("TFCariekstre"),
         QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..")},
        {QStringLiteral("TFKullaniciizin"),
         QStringLiteral("Kullanıcı Hakkı Belirlemek İçin En Azından 2 Kullanıcı Tanımlı "
                        "Olmalıdır.")}};
    ScriptedMessages m;
    screen();
    int gorulen = 0;
    for (const QString& sinif : KayitliDiyaloglar()) {
        SCOPED_TRACE(sinif.toStdString());
        if (reddedenler.contains(sinif))
            m.expect(reddedenler.value(sinif));
        DiyalogBakici bakici([&](QDialog& d) {
            ++gorulen;
            const QSize boy = d.frameGeometry().size() + QSize(0, kBaslik);
            EXPECT_LE(boy.width(), kEkran.width()) << d.metaObject()->className();
            EXPECT_LE(boy.height(), kEkran.height()) << d.metaObject()->className();
            EXPECT_EQ(emptyVisibleGroups(&d), QStringList()) << d.metaObject()->className();
        });
        KayitliPencereyiAc(sinif, mainform_.get());
        flushDeletes();
        EXPECT_TRUE(m.allAnswered());
    }
    EXPECT_GE(gorulen, KayitliDiyaloglar().size() / 2);
}

TEST_F(WindowsFit, EveryChildWindowOpensFramedAtItsSizeInsideTheFrame) {
    ScriptedMessages m;
    TFMainform& f = screen();
    QWidget* alan = f.MdiAlani()->viewport();
    DiyalogBakici bakici([](QDialog&) {});
    for (const QString& sinif : KayitliPencereler()) {
        SCOPED_TRACE(sinif.toStdString());
        ASSERT_TRUE(f.AltPencereAc(sinif));
        QApplication::processEvents();
        QMdiSubWindow* sub = child(sinif);
        ASSERT_NE(sub, nullptr);
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_FALSE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(alan->rect().contains(sub->geometry()))
            << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->geometry().width()
            << "x" << sub->geometry().height() << " in " << alan->width() << "x" << alan->height();
        // The window's own size, not the frame's squeeze of it.
        const QSize boy = sub->widget()->size();
        const QSize en = sub->widget()->minimumSizeHint();
        EXPECT_GE(boy.width(), en.width());
        EXPECT_GE(boy.height(), en.height());
        EXPECT_EQ(emptyVisibleGroups(sub->widget()), QStringList());
        sub->close();
        flushDeletes();
    }
}

TEST_F(WindowsFit, AChildOpenedMaximizedIsRestoredToItsOwnSizeWithItsFrame) {
    ScriptedMessages m;
    TFMainform& f = screen();
    QWidget* alan = f.MdiAlani()->viewport();
    ASSERT_TRUE(f.AltPencereAc(QStringLiteral("TFCarikart")));
    QApplication::processEvents();
    child(QStringLiteral("TFCarikart"))->showMaximized();
    ASSERT_TRUE(f.AltPencereAc(QStringLiteral("TFStokkart")));
    QApplication::processEvents();
    QMdiSubWindow* sub = child(QStringLiteral("TFStokkart"));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(alan->rect().contains(sub->geometry()));
    EXPECT_LT(sub->width() * sub->height(), alan->width() * alan->height());
    const QSize en = sub->widget()->minimumSizeHint();
    EXPECT_GE(sub->widget()->width(), en.width());
    EXPECT_GE(sub->widget()->height(), en.height());
}

TEST_F(WindowsFit, EscOnAReportWindowClosesItsChildWindow) {
    ScriptedMessages m;
    TFMainform& f = screen();
    DiyalogBakici bakici([](QDialog&) {});
    for (const QString& sinif : KayitliPencereler()) {
        if (!sinif.startsWith(QStringLiteral("TR")))
            continue;
        SCOPED_TRACE(sinif.toStdString());
        ASSERT_TRUE(f.AltPencereAc(sinif));
        QApplication::processEvents();
        QMdiSubWindow* sub = child(sinif);
        ASSERT_NE(sub, nullptr);
        QWidget* odak = sub->widget()->focusWidget() ? sub->widget()->focusWidget() : sub->widget();
        QTest::keyClick(odak, Qt::Key_Escape);
        flushDeletes();
        EXPECT_EQ(child(sinif), nullptr);
    }
}

} // namespace
