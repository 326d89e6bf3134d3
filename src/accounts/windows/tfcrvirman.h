#pragma once

#include "platform/ui/list_window.h"

class QAction;
class QPushButton;
class QToolButton;

// "Cari Virman": the transfers between accounts. Transfers are entered, edited, copied, viewed
// and deleted through TFcrvirnew, many at once through TFTopvirgir, and posted to the ledger
// and unposted here; a posted transfer is neither edited nor deleted.
class TFcrvirman : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFcrvirman(QWidget* parent = nullptr);
    ~TFcrvirman() override;

    ormo::ui::GridView* DBVirman;
    QPushButton *BYeni, *BKopyala, *BDuzelt, *BIncele, *BSil, *BToplu, *BCikis;
    QToolButton* SBYenile;
    QAction *MToplu, *MMuhasebelestir, *MMuhasebeIptal, *MKayitBilgisi;

    void BYeniClick();
    void BDuzeltClick();
    void BInceleClick();
    void BKopyalaClick();
    void BSilClick();
    void BTopluClick();
    void Muhasebelestir();
    void MuhasebeFisiIptal();

protected:
    void prepare() override;

private:
    void VirmanListesiAc();
    void VirmanKaydetVeGoster(class TFcrvirnew& F);
    bool yuklu(int Sirano, struct CariVirman& Kayit);
    bool tarihIzinli(const struct CariVirman& Kayit);

    bool otomuhasebe_ = false;
};
