// Every registered window and dialog opened offscreen at its own size on a 1366×768 screen: it
// fits, holds no visible group whose fields are all hidden, and a child window opens framed
// inside the main window's frame; Esc on a report window closes its child window, and a report
// window offers a layout of its kind from the start.

#include "mainform_fixture.h"

#include "reporting/windows/report_window.h"
#include "shell/mainform/tfmainform.h"
#include "support/gui/gui_driver.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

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
        expectModalsWhile(&zaman_);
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

// Every window over one record, shown as its area shows it (here over no record).
TEST_F(WindowsFit, EveryRecordWindowFitsTheScreenWithoutEmptyGroups) {
    ScriptedMessages m;
    screen();
    DiyalogBakici bakici([](QDialog&) {});
    ASSERT_GE(KayitliKayitPencereleri().size(), 10);
    for (const QString& sinif : KayitliKayitPencereleri()) {
        SCOPED_TRACE(sinif.toStdString());
        if (sinif == QStringLiteral("TRMuavin"))
            m.expect(QStringLiteral("Raporunu İstediğiniz Hesabı Seçiniz !.."));
        if (sinif == QStringLiteral("TFMustakduz"))
            m.expect(QStringLiteral("Taksit bulunamadı !.."));
        const std::unique_ptr<QWidget> w(KayitliKayitPenceresi(sinif)->olustur(nullptr, {}));
        ASSERT_NE(w, nullptr);
        w->show();
        QApplication::processEvents();
        const QSize boy = w->frameGeometry().size() + QSize(0, kBaslik);
        EXPECT_LE(boy.width(), kEkran.width());
        EXPECT_LE(boy.height(), kEkran.height());
        EXPECT_EQ(emptyVisibleGroups(w.get()), QStringList());
        w->close();
    }
    EXPECT_TRUE(m.allAnswered());
}

// Every child window opens framed inside the frame area at the size it is made with (no
// smaller than its fields need, no larger than the area), beside the others and, opened
// maximized behind a maximized one, once restored.
TEST_F(WindowsFit, EveryChildWindowOpensFramedAtItsSizeInsideTheFrame) {
    ScriptedMessages m;
    registerTestWindow(QStringLiteral("TFOnde"), QStringLiteral("Öndeki Pencere"));
    TFMainform& f = screen();
    QWidget* alan = f.MdiAlani()->viewport();
    DiyalogBakici bakici([](QDialog&) {});
    int acilipKuculen = 0; // opened maximized behind the maximized one, then restored
    for (const bool arkadaBuyuk : {false, true}) {
        for (const QString& sinif : KayitliPencereler()) {
            if (sinif == QStringLiteral("TFOnde"))
                continue;
            SCOPED_TRACE(sinif.toStdString() + (arkadaBuyuk ? " restored" : ""));
            // The size the window is made with, seen on an instance of its own.
            QSize tasarim;
            {
                const std::unique_ptr<QWidget> kendi((*KayitliPencere(sinif))(nullptr));
                ASSERT_NE(kendi, nullptr);
                if (kendi->testAttribute(Qt::WA_Resized))
                    tasarim = kendi->size();
            }
            if (arkadaBuyuk) {
                ASSERT_TRUE(f.AltPencereAc(QStringLiteral("TFOnde")));
                child(QStringLiteral("TFOnde"))->showMaximized();
            }
            ASSERT_TRUE(f.AltPencereAc(sinif));
            QApplication::processEvents();
            QMdiSubWindow* sub = child(sinif);
            ASSERT_NE(sub, nullptr);
            // Report windows, which cannot be maximized, open beside the maximized one.
            if (sub->isMaximized()) {
                ++acilipKuculen;
                sub->showNormal();
                QApplication::processEvents();
            }
            EXPECT_FALSE(sub->isMaximized());
            EXPECT_FALSE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
            EXPECT_GT(sub->widget()->y(), 0) << "a title bar above the window";
            EXPECT_TRUE(alan->rect().contains(sub->geometry()))
                << sub->geometry().x() << "," << sub->geometry().y() << " "
                << sub->geometry().width() << "x" << sub->geometry().height() << " in "
                << alan->width() << "x" << alan->height();
            const QSize boy = sub->widget()->size();
            const QSize en = sub->widget()->minimumSizeHint();
            const QSize kenar = sub->size() - boy;
            if (tasarim.isValid()) {
                EXPECT_EQ(boy, tasarim.expandedTo(en).boundedTo(alan->size() - kenar));
            }
            EXPECT_GE(boy.width(), std::min(en.width(), alan->width() - kenar.width()));
            EXPECT_GE(boy.height(), std::min(en.height(), alan->height() - kenar.height()));
            EXPECT_EQ(emptyVisibleGroups(sub->widget()), QStringList());
            f.AltPencereleriKapat();
            flushDeletes();
        }
    }
    EXPECT_GE(acilipKuculen, 10);
}

// A size the user gives a restored window stays through a maximize and a restore.
TEST_F(WindowsFit, ARestoredWindowKeepsTheSizeTheUserGaveIt) {
    ScriptedMessages m;
    TFMainform& f = screen();
    ASSERT_TRUE(f.AltPencereAc(QStringLiteral("TFCarikart")));
    QApplication::processEvents();
    QMdiSubWindow* sub = child(QStringLiteral("TFCarikart"));
    ASSERT_NE(sub, nullptr);
    const QSize kenar = sub->size() - sub->widget()->size();
    const QRect verilen(QPoint(20, 20),
                        QSize(600, 400).expandedTo(kenar + sub->widget()->minimumSizeHint()));
    sub->setGeometry(verilen);
    sub->showMaximized();
    QApplication::processEvents();
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(sub->geometry(), verilen);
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

// Every child window that puts itself in the open-windows list comes forward from its entry,
// from behind the others, also one whose caption changed after it put itself there; its entry
// goes with it.
TEST_F(WindowsFit, EveryListedWindowComesForwardFromItsEntryInTheOpenWindowsList) {
    ScriptedMessages m;
    TFMainform& f = screen();
    DiyalogBakici bakici([](QDialog&) {});
    for (const QString& sinif : KayitliPencereler()) {
        ASSERT_TRUE(f.AltPencereAc(sinif)) << sinif.toStdString();
        QApplication::processEvents();
    }
    const QList<QAction*> girisler = f.PencereMenusu->actions().mid(1);
    ASSERT_GE(girisler.size(), 5);
    QStringList basliklar;
    for (QAction* giris : girisler) {
        const QString baslik = giris->text();
        basliklar << baslik;
        SCOPED_TRACE(baslik.toStdString());
        f.MdiAlani()->activatePreviousSubWindow();
        giris->trigger();
        QApplication::processEvents();
        QMdiSubWindow* onde = f.MdiAlani()->activeSubWindow();
        ASSERT_NE(onde, nullptr);
        EXPECT_EQ(onde->windowTitle(), QString(baslik).remove(u'&'));
        EXPECT_TRUE(onde->isVisible());
    }
    EXPECT_TRUE(basliklar.contains(QStringLiteral("Hesap Planı ...")))
        << basliklar.join(u'|').toStdString();
    const qsizetype once = f.PencereMenusu->actions().size();
    f.MdiAlani()->activeSubWindow()->close();
    flushDeletes();
    EXPECT_EQ(f.PencereMenusu->actions().size(), once - 1);
    f.AltPencereleriKapat();
    flushDeletes();
    EXPECT_EQ(f.PencereMenusu->actions().size(), 1);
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
        // A report that comes with the program: its kind offers a shipped layout at once (a
        // list of no kind has no layout: it goes to a workbook).
        auto* r = qobject_cast<ormo::reporting::ReportWindow*>(sub->widget());
        if (r && r->reportKind() != 0) {
            EXPECT_GT(r->Rapcombo->count(), 0) << "no layout of kind " << r->reportKind();
        }
        QWidget* odak = sub->widget()->focusWidget() ? sub->widget()->focusWidget() : sub->widget();
        QTest::keyClick(odak, Qt::Key_Escape);
        flushDeletes();
        EXPECT_EQ(child(sinif), nullptr);
    }
}

} // namespace
