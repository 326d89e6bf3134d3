#pragma once

#include "platform/ui/list_window.h"

class QComboBox;
class QToolButton;
class TFCBorNew;

namespace ormo::report {
class Report;
}

// "Çek Bordroları": every cheque bordereau, all kinds together. New bordereaux of the kind in
// the kind box, edits and deletes go through the entry dialog and the bordereau service; the
// receipt is printed or designed from the catalogue's kind-39 layouts; a bordereau is posted
// to the ledger and unposted here.
class TFCekbordro : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFCekbordro(QWidget* parent = nullptr);
    ~TFCekbordro() override;

    QComboBox* Bortip;
    QToolButton* Sbrefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BYazdir;
    QPushButton* BCikis;

    // The receipt of the current bordereau into Rapor from the layout of that description;
    // false when there is none or it did not load.
    bool MakbuzHazirla(ormo::report::Report& Rapor, const QString& Aciklama);

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    void BYeniClick();
    void BDuzeltClick();
    void BSilClick();
    void Yazdir(bool Tasarla);
    void Muhasebelestir();
    void MuhasebeFisiIptal();
    void kaydet(TFCBorNew& F);
};
