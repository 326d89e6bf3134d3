#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

// The delete confirmation, one instance for the run: 1 delete, 2 do not delete, 3 go back.
class TFMesaj : public QDialog {
    Q_OBJECT
public:
    explicit TFMesaj(QWidget* parent = nullptr);

    QGroupBox* GSil;
    QLabel* Mesaj1;
    QLabel* Mesaj2;
    QLabel* Mesaj3; // hidden; a caller may show a line of its own
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

    void reject() override; // Esc goes back: 3

protected:
    void showEvent(QShowEvent* event) override;
};

// The shared instance; null until start-up creates it.
extern TFMesaj* FMesaj;
