#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The splash window shown while the program opens.
class TFAcilis : public QWidget {
    Q_OBJECT

public:
    TFAcilis();

    QProgressBar* Baracilis = nullptr;
    QLabel* LAcilisStat = nullptr;

    // Sets the bar and lets the window repaint.
    void Ilerlet(int value);
};
