#pragma once

#include "platform/ui/list_window.h"

class QComboBox;
class QLabel;

namespace ormo::ui {
class NumberEdit;
}

// "Gider Girişi ...": the expense invoices and slips of one source record (Kaynak 5: a vehicle,
// Kaynaksira its key) with their total. New entries carry the source; entries are edited through
// the expense list's routines. Shown modal by the opener, which sets the source and the labels.
class TFGidermodulu : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFGidermodulu(QWidget* parent = nullptr);

    int Kaynak = 0;
    int Kaynaksira = 0;

    QLabel* LAciklama1;
    QLabel* LAciklama2;
    QComboBox* ETip; // " Gider Tipi "
    ormo::ui::NumberEdit* EToplam;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BAktar;
    QPushButton* BCikis;
    QPushButton* SBRefresh;

    void KaynakGiderToplami();
    void SBRefreshClick();

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    void yeni();
    void duzelt();
    void aktar();
};

// Opens the window for the source over parent and waits until it is closed.
void GiderModuluAc(QWidget* parent, int Kaynak, int Kaynaksira, const QString& Aciklama1,
                   const QString& Aciklama2);
