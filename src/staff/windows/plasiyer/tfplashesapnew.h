#pragma once

#include "platform/ui/entry_dialog.h"
#include "staff/plashesap_record.h"

#include <QDate>
#include <vector>

class QComboBox;
class QLabel;
class PlasiyerCariAlani;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Plasiyer Hesabı": a representative's settlement of one day. A new one is prepared by
// "Bilgi Hazırla" (the day's sales and the card's accounts); the cash sales, the securities and
// the cash brought follow every typed amount, and "Kaydet-F9" is enabled only while the cash
// sales are not negative. The space bar in an amount multiplies it by 1000. "Kaydet-F9" saves
// the settlement with its postings and closes with 1.
class TFPlashesapnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFPlashesapnew(QWidget* parent = nullptr);

    PlasiyerHesap Kayit;
    int Mod = 1; // 1 new, 2 edit

    QComboBox* Eplasiyer;
    QLabel* Lplasiyer;
    QLabel* Lsirano; // the account of the cash sales
    ormo::ui::DateEdit* Etarih;
    QPushButton* Bbilhaz;
    ormo::ui::NumberEdit* ESattutar;
    ormo::ui::NumberEdit* Enakitsat;
    PlasiyerCariAlani* ENakithesap;
    ormo::ui::NumberEdit* Eceklesat;
    ormo::ui::NumberEdit* Esenetlesat;
    ormo::ui::NumberEdit* Ekkartsat;
    ormo::ui::NumberEdit* Eacikhesap;
    ormo::ui::NumberEdit* Eaciknak;
    ormo::ui::NumberEdit* Eacikcek;
    ormo::ui::NumberEdit* Eaciksenet;
    ormo::ui::NumberEdit* Eiadetoplam;
    PlasiyerCariAlani* Eiadecari;
    ormo::ui::NumberEdit* EToplamNakit;
    QComboBox* Ekasa;
    PlasiyerCariAlani* Eacikcari;
    ormo::ui::NumberEdit* Ecektoplam;
    PlasiyerCariAlani* Ecekcrhesap;
    QLineEdit* Enot1;
    QLineEdit* Enot2;
    QPushButton* BKaydet;
    QPushButton* Bcik;

    void BbilhazClick();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hesapla();
    void ekranaYaz();
    void kayda();

    std::vector<ormo::ui::NumberEdit*> tutarlar_;
    bool hazir_ = false;
    bool hesaplaniyor_ = false;
};

// A new settlement of the representative's day, shown and saved when confirmed; true when saved.
bool PlasiyerHesabiAc(QWidget* parent, int Persirano, const QDate& Tarih);
