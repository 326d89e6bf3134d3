#pragma once

#include "platform/ui/entry_dialog.h"

class QLabel;

namespace ormo::ui {
class GridView;
}

// "Cari Fiyat Şablonu...": every stock card with one account's current special price and a
// column for the new one. Saving (F9) adds a special price row for every changed price and
// closes with 1; "Çıkış - ESC" closes with -1 without saving. The opener fills the account
// labels (LCrsirano the key) and shows it modally.
class TFCariFiyatgir : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFCariFiyatgir(QWidget* parent = nullptr);

    QLabel *LCrsirano, *LCarikod, *Lunvan;
    ormo::ui::GridView* DbCrFiyat;
    QPushButton* BKaydet;
    QPushButton* BCikis;
    QPushButton* BTumunuSil;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int crsirano() const;
    void CariFiyatYukle();
    void TumFiyatlariSil();
    void sonrakiSatir();
};
