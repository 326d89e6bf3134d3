#pragma once

#include "ledger/windows/hesap_listesi.h"

class QPushButton;

// "Hesap Planı": the chart of accounts with their own balances when the settings ask for them;
// accounts are added, copied, edited, viewed and deleted through the entry dialog, the standard
// plan is loaded from the general database and the accounts that have lines while sub-accounts
// exist are looked for.
class TFHesplan : public HesapListesi {
    Q_OBJECT
public:
    explicit TFHesplan(QWidget* parent = nullptr);
    ~TFHesplan() override;

    QPushButton* BIncele;
    QPushButton* BSil;
    QPushButton* BMuavin;
    QPushButton* BAylik;
    QPushButton* BIslemler;
    QPushButton* BCikis;

    void AnaHesapHareketKontrolu();
    void StandartHesapPlaniniAc();

protected:
    void prepare() override;
    bool Bakiyeli() const override { return bakiyeli_; }

private:
    void BSilClick();
    bool bakiyeli_ = false;
};
