#pragma once

#include "platform/ui/list_window.h"

class QAction;
class QPushButton;
class QToolButton;

// "Banka Hesapları": the bank account cards, sorted and searched; cards are created, copied,
// edited and deleted through TFBhesnew, their running totals rebuilt from the movements, and
// the statement, the commission rates and the monthly view opened for the current account.
class TFbanhesap : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFbanhesap(QWidget* parent = nullptr);
    ~TFbanhesap() override;

    int SiralamaTuru = 2; // 1..6 the sort kinds, 0 any other column

    ormo::ui::GridView* DbBanka;
    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BEkstre;
    QPushButton* BKomisyon;
    QPushButton* BAylik;
    QPushButton* BCikis;

    void BankaGit(int Sirano);
    // "Bakiye Kontrol" of the current account, or of every account of the list.
    void BankaBakiyeDuzelt(bool Tumu);
    void BEkstreClick();

protected:
    void prepare() override;

private:
    void kartIslemi(QPushButton* dugme, int Islem);
    void BSilClick();
};
