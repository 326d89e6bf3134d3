#pragma once

#include <QMdiSubWindow>
#include <optional>

// The frame of a child window in the main window. A window that closes itself (its own
// "Çıkış", or a dialog's Esc) takes its frame with it, so it leaves the frame's list at once and
// the next request creates it anew; the window's own close handling decides either way.
class TAltPencereCercevesi : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit TAltPencereCercevesi(QWidget* icerik, QWidget* parent = nullptr);

    // Gives the frame the size at which its window shows at the size it was made with (a
    // window left to its layout keeps the frame's own). Done once the frame is in the frame
    // area, before it is shown: one shown maximized is restored to that size later.
    void TasarimBoyunaGetir();

    // Grows the frame to what its window needs to show its fields, then moves (and if need be
    // shrinks) it so that it lies wholly inside the frame area; a maximized or minimized frame
    // is left alone. Done at opening and at every restore.
    void AlanaSigdir();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A double click counts only when its first click was on this frame: clicked twice, the
    // close button of the window in front closes it with the first click, and the second must
    // not maximize the window that comes to lie under the mouse.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize tasarimBoyu_; // the size the window was made with; invalid when it has none
    bool kapaniyor_ = false;
    bool icerikKapaniyor_ = false;
    std::optional<quint64> basildi_; // time of the last press on the frame
};
