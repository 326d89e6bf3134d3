#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

class QGroupBox;

// The wait window of long operations, one instance for the run, shown modeless. Its callers
// drive it: they set Rmesajtip, show or hide ProgBekle and move it, and hide the window, so
// the header brings the label and progress bar types along.
class TFBekleMesaj : public QDialog {
    Q_OBJECT
public:
    explicit TFBekleMesaj(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* RxLabel1;
    QProgressBar* ProgBekle;
    QLabel* Rmesajtip;
    QLabel* LSonuc; // hidden; an optional result line

    void reject() override; // the user cannot close it: Esc does nothing

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The shared instance; null until start-up creates it.
extern TFBekleMesaj* FBekleMesaj;

// The wait window over one operation, with the wait cursor, for as long as this lives: the text
// under its heading, the progress bar when asked for, the result line cleared. Nothing is shown
// when start-up made no wait window.
class WaitWindow {
public:
    explicit WaitWindow(const QString& text, bool progress = false);
    ~WaitWindow();
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;

    // Painted at once: the work that follows holds the event loop.
    void setText(const QString& text);
    void setResult(const QString& text); // the result line under the text
    void setProgress(int done, int total);
};
