#pragma once

#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class PlasiyerCariAlani;
class PlasiyerStokIzgarasi;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Plasiyer Satış": what a representative sold from the van and took back. "Bilgi Hazırla"
// lists every stock card with the van's stock ("Mevcutlar" only those with stock, "Hepsi" all);
// "Kaydet-F9" writes the sales invoice "SAT"n and, when goods came back, the return invoice
// "İADE"n in one save, then opens the day's settlement for the representative.
class TFPlassatis : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFPlassatis(QWidget* parent = nullptr);

    QComboBox* Eplasiyer;
    ormo::ui::DateEdit* Etarih;
    QPushButton* Bbilhaz;
    QLabel* LSirano;   // the van's warehouse
    QLabel* Liadedepo; // the return warehouse
    ormo::ui::GridView* DbStSatici;
    PlasiyerCariAlani* RCarikart;
    PlasiyerCariAlani* RIadeCari;
    ormo::ui::NumberEdit* Eiskonto;
    ormo::ui::NumberEdit* Eiadetutar;
    ormo::ui::NumberEdit* Etopmiktar;
    ormo::ui::NumberEdit* Earatoplam;
    ormo::ui::NumberEdit* EKdv;
    ormo::ui::NumberEdit* Etoptutar;
    QPushButton* BKaydet;
    QPushButton* Bcik;
    QPushButton* Bmevcut;
    QPushButton* Bhepsi;

    void BbilhazClick();
    void BKaydetClick();

protected:
    void prepareFields() override;

private:
    void plasiyerSecildi();
    void toplamla();

    PlasiyerStokIzgarasi* stok_;
};
