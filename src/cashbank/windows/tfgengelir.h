#pragma once

#include "platform/ui/list_window.h"

class QAction;

// "Genel Gelirler": every income, entered, edited, copied and deleted through the income
// dialog and the income services; posting to the ledger and its cancel go to the ledger area.
// Incomes written by other areas (Gelirtur other than 1) and posted ones are not changed here.
class TFGengelir : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFGengelir(QWidget* parent = nullptr);

    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BCikis;
    QPushButton* SBRefresh;
    QAction* Muhasebeletir1;
    QAction* MenuItem10; // "Muhasebe Fişi İptal"

    void GelirListele();

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    void ac(int Mod, bool yukle);
    bool buradan(const QString& red);
    bool muhasebeli();
    void sil();
    void muhasebelestir();
    void muhasebeIptal();
    void geriDon(int Sirano);
};
