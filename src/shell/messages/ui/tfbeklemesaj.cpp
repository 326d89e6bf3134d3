/*
 * Shows a please-wait window with text and progress while long work runs in the same thread. A
 * WaitWindow object marks the span of the work: its constructor resets and shows the shared
 * FBekleMesaj, its destructor hides it again. Without an FBekleMesaj the object only changes the
 * cursor, so callers need no test of their own.
 */
#include "shell/messages/ui/tfbeklemesaj.h"

#include "shell/messages/ui/message_look.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

TFBekleMesaj* FBekleMesaj = nullptr;

// CustomizeWindowHint with only a title leaves out the close button, and the window stays above
// the others.
TFBekleMesaj::TFBekleMesaj(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FBekleMesaj"));
    setWindowTitle(QStringLiteral("OrmoDegerleme"));
    setFixedSize(373, 128);
    setModal(false);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // The group box fills the window up to a 4 pixel margin, so the mouse presses are watched
    // there.
    GroupBox1->installEventFilter(this);

    RxLabel1 = new QLabel(QStringLiteral("Lütfen Bekleyiniz !.."), GroupBox1);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setFont(ormo::ui::boldPixelFont(RxLabel1->font(), 19));
    QPalette maroon = RxLabel1->palette();
    maroon.setColor(QPalette::WindowText, ormo::ui::maroonColour());
    RxLabel1->setPalette(maroon);

    ProgBekle = new QProgressBar(GroupBox1);
    ProgBekle->setObjectName(QStringLiteral("ProgBekle"));
    ProgBekle->setRange(0, 100);
    ProgBekle->setValue(0);
    ProgBekle->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid gray; text-align: center; }"
                       "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                       "stop:0 #A5CAF8, stop:1 navy); }"));

    Rmesajtip = new QLabel(GroupBox1);
    Rmesajtip->setObjectName(QStringLiteral("Rmesajtip"));
    QFont small = Rmesajtip->font();
    small.setPixelSize(13);
    Rmesajtip->setFont(small);

    LSonuc = new QLabel(QStringLiteral("Sonuç"), GroupBox1);
    LSonuc->setObjectName(QStringLiteral("LSonuc"));
    LSonuc->hide();

    auto* boxLayout = new QVBoxLayout(GroupBox1);
    for (QWidget* w : {static_cast<QWidget*>(RxLabel1), static_cast<QWidget*>(ProgBekle),
                       static_cast<QWidget*>(Rmesajtip), static_cast<QWidget*>(LSonuc)})
        boxLayout->addWidget(w);
    RxLabel1->setAlignment(Qt::AlignCenter);
    Rmesajtip->setAlignment(Qt::AlignCenter);
    LSonuc->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(GroupBox1);
}

// Centred again each time it is shown, as the same window serves many waits.
void TFBekleMesaj::showEvent(QShowEvent* event) {
    ormo::ui::centreOnScreen(this);
    QDialog::showEvent(event);
}

bool TFBekleMesaj::eventFilter(QObject* watched, QEvent* event) {
    // The one way a user can put the window away: a right click on it.
    if (watched == GroupBox1 && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // Hides the window only; the work goes on, and later setText or setProgress calls do not
        // bring it back.
        hide();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Left empty so that Esc does not close the window while the work runs.
void TFBekleMesaj::reject() {}

WaitWindow::WaitWindow(const QString& text, bool progress) {
    if (FBekleMesaj) {
        FBekleMesaj->Rmesajtip->setText(text);
        // Text, result and bar value are reset because the window still holds those of the
        // previous wait.
        FBekleMesaj->LSonuc->clear();
        FBekleMesaj->ProgBekle->setVisible(progress);
        FBekleMesaj->ProgBekle->setValue(0);
        FBekleMesaj->show();
        // Painted now: the work that follows holds the event loop.
        FBekleMesaj->repaint();
    }
    // Pushed even without a window; Qt stacks override cursors, so the destructor must take off
    // exactly one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitWindow::~WaitWindow() {
    QApplication::restoreOverrideCursor();
    if (FBekleMesaj)
        FBekleMesaj->hide();
}

void WaitWindow::setText(const QString& text) {
    if (!FBekleMesaj)
        return;
    FBekleMesaj->Rmesajtip->setText(text);
    // Painted at once, since the running work does not return to the event loop.
    FBekleMesaj->Rmesajtip->repaint();
}

void WaitWindow::setResult(const QString& text) {
    if (FBekleMesaj)
        FBekleMesaj->LSonuc->setText(text);
}

void WaitWindow::setProgress(int done, int total) {
    if (!FBekleMesaj)
        return;
    // The maximum goes first, because QProgressBar ignores a value above it: 150 of 200 would be
    // lost while the maximum is still 100. At least 1 is used, since a range of 0 to 0 turns the
    // bar into a busy indicator; a total of 0 thus gives an empty bar for 0 done.
    FBekleMesaj->ProgBekle->setMaximum(qMax(1, total));
    FBekleMesaj->ProgBekle->setValue(done);
}
