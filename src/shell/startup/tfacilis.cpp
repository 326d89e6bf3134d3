/*
 * Builds the frameless splash window from a picture painted in code, a progress bar and a status
 * text, all at fixed positions. The start-up code moves the bar through Ilerlet.
 */
#include "shell/startup/tfacilis.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace {
QPixmap splashPicture() {
    QPixmap picture(346, 198);
    QPainter p(&picture);
    // The gradient spans the full height: red falls from 128 at the top to 40 at the bottom, about
    // 84 halfway down.
    QLinearGradient g(0, 0, 0, 198);
    g.setColorAt(0, QColor(128, 0, 0));
    g.setColorAt(1, QColor(40, 0, 0));
    p.fillRect(picture.rect(), g);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"), 26, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(0, 40, 346, 60), Qt::AlignCenter, QStringLiteral("OrmoDeğerleme"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 110, 346, 40), Qt::AlignCenter,
               QStringLiteral("Ormo Gayrimenkul Değerleme"));
    return picture;
}
} // namespace

TFAcilis::TFAcilis() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FAcilis"));
    // The picture takes the top 198 pixels, the bar 204 to 219 and the text 224 to 243; changing
    // one height means moving what lies below it.
    setFixedSize(346, 248);
    auto* picture = new QLabel(this);
    picture->setGeometry(0, 0, 346, 198);
    picture->setScaledContents(true);
    picture->setPixmap(splashPicture());
    Baracilis = new QProgressBar(this);
    Baracilis->setObjectName(QStringLiteral("Baracilis"));
    Baracilis->setRange(0, 100);
    Baracilis->setGeometry(8, 204, 330, 16);
    Baracilis->setTextVisible(false);
    LAcilisStat = new QLabel(QStringLiteral("Program Açılıyor"), this);
    LAcilisStat->setObjectName(QStringLiteral("LAcilisStat"));
    LAcilisStat->setAlignment(Qt::AlignCenter);
    LAcilisStat->setGeometry(0, 224, 346, 20);
    // Centres by subtracting half the window: on a 1920x1080 screen at the origin, (959, 539) less
    // (172, 123) puts the corner at (787, 416).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TFAcilis::Ilerlet(int value) {
    Baracilis->setValue(value);
    // Painted now: the start-up holds the event loop until the main window is up.
    repaint();
}
