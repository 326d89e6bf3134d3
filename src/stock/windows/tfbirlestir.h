#pragma once

#include "platform/ui/entry_dialog.h"

class QLabel;
class QLineEdit;

// "Kart Birleştirme ...": the old card of two opened for the same goods is merged into the new
// one and deleted for good. Each side is chosen with the stock picker; several merges may be
// run in one opening.
class TFBirlestir : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFBirlestir(QWidget* parent = nullptr);

    // One side of the window: the card's code, key ("0" when none), name and quantity on hand.
    struct Taraf {
        QLineEdit* Kod;
        QPushButton* Sec;
        QLabel* Sirano;
        QLabel* Adi;
        QLabel* Miktar;
    };
    Taraf Eski;
    Taraf Yeni;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void KaydetClick();

private:
    Taraf taraf(const QString& anahtar);
    void temizle(Taraf& t);
    void sec(Taraf& t);
};
