#pragma once

#include "platform/ui/list_window.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

// "Banka Seçim ...": the bank account picker of the whole program, one instance for the run
// (FBansec). A caller may put the code typed so far into the search (setSearchText), calls
// Goster and on 1 reads LSirano, EBankakod, EBankaadi, ESube, EHesapno or any field of the
// current row (currentValue). Every showing starts in code order; cards are created, copied and
// edited and the statement opened from here as from the account list.
class TFBansec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFBansec(QWidget* parent = nullptr);
    ~TFBansec() override;

    int SiralamaTuru = 1; // 1 code, 2 name, 3 branch, 4 account number, 5 balance

    QGroupBox* Gridgrup;
    ormo::ui::GridView* DbBanka;
    QPushButton* BSec;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* BEkstre;
    QPushButton* BCik;
    QLabel* LSirano;
    QLineEdit* EBankakod;
    QLineEdit* EBankaadi;
    QLineEdit* ESube;
    QLineEdit* EHesapno;

    // Modal over `parent`; 1 when an account was chosen.
    int Goster(QWidget* parent);
    void BEkstreClick();

protected:
    void prepare() override;

private:
    void sonucuGoster();
    void kartIslemi(QPushButton* dugme, int Islem);
};

// The picker of the run, made with the other shared windows at start-up and freed at shutdown.
extern TFBansec* FBansec;
void BansecOlustur();
void BansecSil();
