#pragma once

#include "ledger/windows/hesap_listesi.h"

struct SecilenHesap;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Hesap Seç ...": the account picker. The caller may put the code typed so far into the
// caption of GridGrup, shows it and on 1 reads the choice from EHesapkod, EHesapadi and
// EFizikselHesap (the key as text), which follow the current row. New, edit and copy go through
// the entry dialog under the user's ledger rights; the picker itself writes nothing.
class TFHesapsec : public HesapListesi {
    Q_OBJECT
public:
    explicit TFHesapsec(QWidget* parent = nullptr);

    QGroupBox* GridGrup;
    QLineEdit* EHesapkod;
    QLineEdit* EHesapadi;
    QLineEdit* EFizikselHesap;
    QPushButton* BSec;
    QPushButton* BAylik;
    QPushButton* BCikis;

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    void gizliAlanlariDoldur();
};

// The picker as the ledger account picker of the program: true with the chosen account.
bool HesapSec(QWidget* parent, const QString& Arama, SecilenHesap& Hesap);
