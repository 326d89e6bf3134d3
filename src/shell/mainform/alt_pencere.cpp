#include "shell/mainform/alt_pencere.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMouseEvent>
#include <algorithm>

TAltPencereCercevesi::TAltPencereCercevesi(QWidget* icerik, QWidget* parent)
    : QMdiSubWindow(parent) {
    if (icerik->testAttribute(Qt::WA_Resized))
        tasarimBoyu_ = icerik->size();
    setWidget(icerik);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(icerik->windowTitle());
    // A dialog shown as a child window ends with done() (Esc, its "Çıkış"), which only hides
    // it: the frame goes with it rather than stay behind empty.
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates eski, Qt::WindowStates yeni) {
                const Qt::WindowStates buyukKucuk = Qt::WindowMaximized | Qt::WindowMinimized;
                if ((eski & buyukKucuk) && !(yeni & buyukKucuk))
                    AlanaSigdir(); // restored
            });
    if (auto* d = qobject_cast<QDialog*>(icerik))
        connect(d, &QDialog::finished, this, [this] {
            if (!kapaniyor_)
                close();
        });
}

void TAltPencereCercevesi::TasarimBoyunaGetir() {
    // The frame area gives the frame its title bar and borders as margins when it takes it in.
    if (tasarimBoyu_.isValid())
        resize(tasarimBoyu_.grownBy(contentsMargins()));
}

void TAltPencereCercevesi::AlanaSigdir() {
    if (!mdiArea() || isMaximized() || isMinimized())
        return;
    const QSize alan = mdiArea()->viewport()->size();
    QRect g = geometry();
    // Never smaller than what the window needs to show its fields.
    if (widget()) {
        const QSize eksik = widget()->minimumSizeHint() - widget()->size();
        g.setSize(g.size() + eksik.expandedTo(QSize(0, 0)));
    }
    g.setSize(g.size().boundedTo(alan));
    g.moveLeft(std::clamp(g.left(), 0, alan.width() - g.width()));
    g.moveTop(std::clamp(g.top(), 0, alan.height() - g.height()));
    if (g != geometry())
        setGeometry(g);
}

void TAltPencereCercevesi::closeEvent(QCloseEvent* event) {
    kapaniyor_ = true;
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        kapaniyor_ = false;
}

bool TAltPencereCercevesi::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::Close && !kapaniyor_ && !icerikKapaniyor_) {
        // The window closes itself: let it decide first, then close the frame around it.
        icerikKapaniyor_ = true;
        QCoreApplication::sendEvent(watched, event);
        icerikKapaniyor_ = false;
        if (event->isAccepted())
            close();
        return true;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void TAltPencereCercevesi::mousePressEvent(QMouseEvent* event) {
    basildi_ = event->timestamp();
    QMdiSubWindow::mousePressEvent(event);
}

void TAltPencereCercevesi::mouseDoubleClickEvent(QMouseEvent* event) {
    const bool ilkTiklamaBurada =
        basildi_ &&
        event->timestamp() - *basildi_ <= static_cast<quint64>(QApplication::doubleClickInterval());
    if (!ilkTiklamaBurada) {
        event->accept();
        return;
    }
    QMdiSubWindow::mouseDoubleClickEvent(event);
}
