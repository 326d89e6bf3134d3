#pragma once

#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class PlasiyerStokIzgarasi;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Plasiyer Yükleme": the van of a representative loaded from warehouse 1. "Bilgi Hazırla"
// lists every stock card with the van's stock; the quantities typed are loaded by "Kaydet-F9"
// as one warehouse transfer "PLS-n", after which the window is ready for the next
// representative (it takes input again after about two seconds). "Çıkış" leaves.
class TFPlasyukle : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFPlasyukle(QWidget* parent = nullptr);

    QComboBox* Eplasiyer;
    QLabel* LSirano; // the representative's warehouse, "0" when none
    ormo::ui::DateEdit* Etarih;
    QPushButton* Bbilhaz;
    ormo::ui::GridView* DbStSatici;
    ormo::ui::NumberEdit* Etopmiktar;
    ormo::ui::NumberEdit* Etoptutar;
    QPushButton* BKaydet;
    QPushButton* Bcik;

    void BbilhazClick();
    void BKaydetClick();

protected:
    void prepareFields() override;

private:
    void plasiyerSecildi();

    PlasiyerStokIzgarasi* stok_;
};
