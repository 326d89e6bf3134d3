#pragma once

#include "platform/ui/list_window.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolButton;
class TFirsaliyenew;

// "İrsaliye": every delivery note, also one whose account is gone. Notes are entered, changed,
// copied and inspected through the entry dialog and saved and deleted through the delivery-note
// service; an invoiced note is neither changed nor deleted. The notes print on the delivery-note
// forms and the notes of a day without a number are numbered by account group.
class TFirsaliye : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFirsaliye(QWidget* parent = nullptr);
    ~TFirsaliye() override;

    QComboBox* ihartip;
    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* Bincele;
    QPushButton* BSil;
    QPushButton* BYazdir;
    QPushButton* BCikis;
    QMenu* PopForms;
    TFirsaliyenew* Giris() const { return giris_; }

    bool IrsaliyeBul(int Sirano);
    // Prints on the form menu's choice in print mode Mod (1 to 5).
    void Yazdir(int Mod);
    void GrubaGoreNumaraVer();
    // The entry dialog as prepared by the caller, shown in mode Mod, and on its confirmation the
    // note saved and the list standing on it; false when the dialog was not confirmed.
    bool GirisiAcVeKaydet(int Mod);

protected:
    void prepare() override;

private:
    void BYeniClick();
    void BDuzeltClick();
    void BKopyalaClick();
    void BinceleClick();
    void BSilClick();
    bool yukle(int Mod);
    void aramaTusu(QKeyEvent* Tus);
    void ayarlariGonder();

    TFirsaliyenew* giris_;
    QString aramaAlani_;
    bool onizleme_ = true;
    QString standartOnek_;
    QString secilenOnek_;
};
