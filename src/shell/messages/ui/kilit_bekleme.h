#pragma once

#include "platform/messages/lock_wait.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The window of a save that waits for another user's lock: the seconds waited and "Vazgeç",
// which gives the wait up so that the save asks whether to try again. It keeps the other
// windows from taking input while it shows, as the save it belongs to is still running.
class TFKilitBekleme : public QDialog, public ormo::ui::LockWaitView {
    Q_OBJECT
public:
    explicit TFKilitBekleme(QWidget* parent = nullptr);

    bool waiting(qint64 elapsedMs) override;
    void ended() override;

    QLabel* LBekleme;
    QPushButton* BVazgec;

protected:
    void reject() override; // Esc gives the wait up too

private:
    bool vazgecildi_ = false;
    qint64 sonGuncelleme_ = -1;
};

// Installs the window behind the database layer's lock waits, once for the run.
void KilitBeklemePenceresiniKur();
