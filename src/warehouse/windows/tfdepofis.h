#pragma once

#include "platform/ui/list_window.h"

class QPushButton;
class QToolButton;

// "Depo Fişleri": every warehouse transfer, also one whose warehouses are gone, sorted by a
// column title of a fixed set (by date at first) and searched in the sorted column. Transfers
// are entered, changed and inspected in TFdepofisnew and saved and deleted through the transfer
// writer; their serial numbers are entered as document kind 71.
class TFdepofis : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFdepofis(QWidget* parent = nullptr);
    ~TFdepofis() override;

    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* Bincele;
    QPushButton* BSil;
    QPushButton* BYazdir;
    QPushButton* BIrsaliye;
    QPushButton* BCikis;

protected:
    void prepare() override;

private:
    void ac(QPushButton* Dugme, int Mod);
    void BSilClick();
    // "Yazdır-F2": the transfer on Depofis.rep; "İrsaliye": the destination's stock on
    // Depoirs.rep.
    void Yazdir();
    void Irsaliye();
    void SeriNumarasiGirisi();
};
