#pragma once

#include "platform/ui/entry_dialog.h"
#include "staff/toplu_maas.h"

class QComboBox;
class QRadioButton;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Personel Maaş Taahhukları": the month's salary of every working employee at once. Showing
// fills the work table from the cards; each row's total follows its edits; "Kaydet - F9" writes
// every accrual and advance in one save and closes with 1. "Çıkış - ESC" writes nothing.
class TFPertopmaas : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFPertopmaas(QWidget* parent = nullptr);

    ormo::ui::DateEdit* EMaastar;
    ormo::ui::NumberEdit* Egunsaat;
    QToolButton* SbSaatUcr;
    ormo::ui::NumberEdit* Eaygun;
    QToolButton* SbGunucr;
    QComboBox* EKasakod;
    QRadioButton* RAylik;
    QRadioButton* ROnbesGunluk;
    ormo::ui::GridView* DbPerMaas;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    HesapSekli Sekil() const;
    void GunUcretiHesapla();
    void SaatUcretiHesapla();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void satirlariAc();
    // The day's (the hour's) wage of every row from the days (hours) typed: false, with a
    // warning, where there are none.
    bool gunUcretleri();
    bool saatUcretleri();
    void satirYaz(int Satir);
};
