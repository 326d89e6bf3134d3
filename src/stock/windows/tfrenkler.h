#pragma once

#include "platform/ui/entry_dialog.h"
#include "platform/ui/list_window.h"

class QLineEdit;

// "Renk Tanımları ..": the colours by code; new and changed ones through TFRenklernew. A colour
// that a card's variants or a model use cannot be deleted.
class TFRenkler : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFRenkler(QWidget* parent = nullptr);

    ormo::ui::GridView* DbRenkler;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCikis;

private:
    void renkDiyalogu(int Mod);
    void renkSil();
};

// One colour: Mod 1 new, 2 change of RenkNo. 1 after a save (RenkNo then holds its key), -1
// when left.
class TFRenklernew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFRenklernew(QWidget* parent = nullptr);

    int Mod = 1;
    int RenkNo = 0;
    int Renk = 0; // the colour value; no picker offers it, so a change keeps it

    QLineEdit* EKod;
    QLineEdit* EAciklama;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
