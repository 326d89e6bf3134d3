#pragma once

#include <QMdiSubWindow>

// The frame of a child window in the main window. A window that closes itself (its own
// "Çıkış") takes its frame with it, so it leaves the frame's list at once and the next request
// creates it anew; the window's own close handling decides either way.
class TAltPencereCercevesi : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit TAltPencereCercevesi(QWidget* icerik, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool kapaniyor_ = false;
    bool icerikKapaniyor_ = false;
};
