#pragma once

#include "platform/ui/entry_dialog.h"

class QComboBox;

namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Toplu Virman Girişi": many transfers against one counter account ("Cari Hesap") at once,
// typed into the work table Dtopcrhar. A row's account is chosen through the picker (F10 or the
// code cell's double click); an amount in "Borçlu" debits the row's account, one in "Alacaklı"
// credits it. "Kaydet" saves one transfer per row with an amount.
class TFTopvirgir : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFTopvirgir(QWidget* parent = nullptr);

    ormo::ui::DateEdit* ETarih;
    QComboBox* ECari;
    ormo::ui::GridView* DBTopvir;
    QPushButton *BKaydet, *BCik;

    void SatirCariSec();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gridiAc();
    void satirYaz(int satir);
    void sonrakiHucre();
    void binKati();
};
