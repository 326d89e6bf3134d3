#pragma once

#include "platform/ui/list_window.h"

class QKeyEvent;
class TFirsaliye;

// "İrsaliye Şablonları...": the delivery-note templates, shown modally over the delivery-note
// list, whose entry dialog they are added and changed in (modes 9 and 10) and whose save makes
// the notes of them (mode 1). Adding and making notes want the list's right to add notes, a
// change its right to change them, a delete its right to delete them.
class TFIrssablon : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFIrssablon(TFirsaliye& Liste);
    ~TFIrssablon() override;

    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BOlustur;
    QPushButton* BTumu;
    QPushButton* BCikis;

    void Yeni();
    void Duzelt();
    void Sil();
    // A delivery note from the current template (a blank new one on an empty list); false when
    // its dialog was not confirmed.
    bool IrsaliyeOlustur();
    // One note of every template in list order, stopping at the first dialog not confirmed.
    void TumIrsaliyeleriOlustur();
    void SonFaturalardanOlustur();

protected:
    void prepare() override;

private:
    void kaydet(int Mod);
    void aramaTusu(QKeyEvent* Tus);

    TFirsaliye& liste_;
    QString aramaAlani_;
};
