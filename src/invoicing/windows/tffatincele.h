#pragma once

#include "platform/ui/list_window.h"

class QGroupBox;
class QLabel;

// "Fatura İnceleme ...": one stored invoice read-only, its header, totals, discounts, closing
// state, who entered and changed it, and its lines. The opener sets FaturaNo and shows it
// modally (showModal); it changes nothing.
class TFFatincele : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFFatincele(QWidget* parent = nullptr);

    int FaturaNo = 0;

    QLabel *LBelgeno, *LCarihesap, *LTarih, *LVade, *LAciklama;
    QLabel *LGiren, *Lgirtarih, *LDuzenleyen, *LDuztarih;
    QLabel *LAratoplam, *Liskonto, *Liskoran, *LKdv, *LGeneltoplam;
    QLabel *LSatisk, *Lsatiskor, *LFataltisk, *LFataltiskor;
    QLabel *LKapanan, *LDurum;
    QPushButton* BCikis;

protected:
    void prepare() override;

private:
    void FaturaBaslikGoster();
    void FaturaSatirlariGoster();
};
