#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Sözleşme Bilgileri ...": one contract shown read-only with its customer, instalment plan,
// down payment and who entered and last changed it.
class TFMusshowsoz : public QDialog {
    Q_OBJECT
public:
    explicit TFMusshowsoz(QWidget* parent = nullptr);

    // Reads contract Sirano; false, with every field empty and the message shown, when there
    // is none.
    bool Goster(int Sirano);

    QLabel* LKod;
    QLabel* LAd;
    QLabel* LTelefon;
    QLabel* LTarih;
    QLabel* LTutar;
    QLabel* LTaksitsay;
    QLabel* LTakbastar;
    QLabel* LPesmiktar;
    QLabel* LPestarih;
    QLabel* LKasa;
    QLabel* LAciklama;
    QLabel* LGiren;
    QLabel* LDuzelten;
    QPushButton* BCikis;
};
