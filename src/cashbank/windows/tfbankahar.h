#pragma once

#include "cashbank/banka_hareket_listesi.h"
#include "platform/ui/list_window.h"

class QComboBox;
class QLabel;
class QToolButton;
class TFBanharnew;

// "Banka Hareketleri": every bank movement. Movements are entered, copied, edited, viewed and
// deleted through the movement dialog and the bank movement service; posted movements and
// those of other documents are not changed here. The list is filtered, sorted by twelve
// columns and searched in the sorted column.
class TFBankahar : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFBankahar(QWidget* parent = nullptr);
    ~TFBankahar() override;

    BankaharFiltre Filtre;
    int Siralama = 0; // 1 .. 12, 0 before the first opening
    bool Otomuhasebe = false;
    bool Kapatsoru = false;

    QComboBox* Bhartip;
    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* Bincele;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BYazdir;
    QPushButton* BCikis;
    QLabel* LSiralama;
    QLabel* LFiltre;
    QLabel* LKayitSayisi;

    void BankaharListeAc();
    // The list's query, and the one of the orders by the counterparty, for the filter.
    void sorgula();
    void MsFilitreClick();

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    void BYeniClick();
    void BKopyalaClick();
    void BDuzeltClick();
    void BinceleClick();
    void BSilClick();
    void Muhasebelestir(int Sirano);
    void MuhasebeFisiIptal();
    void AyrintiliHesapKapama(int Sirano);
    void fisYazdir(int Mod);
    bool yukle(TFBanharnew& F, int Kayitmodu);
    void kaydet(TFBanharnew& F);
    void sonra(int Sirano, bool Muhasebe, bool Kapama);
    void git(int Sirano);
    void etiketler();
};
