#include "shell/mainform/alt_pencere.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

TAltPencereCercevesi::TAltPencereCercevesi(QWidget* icerik, QWidget* parent)
    : QMdiSubWindow(parent) {
    setWidget(icerik);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(icerik->windowTitle());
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
