#pragma once

#include "accounts/toplu_cari_hareket.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Toplu Cari Hareket Girişi": one movement type for many accounts at once. "Hazırla" lists
// every account with the amount and note of the header in the work table Dtopcrhar; amounts and
// notes are changed in the grid, an account is replaced through the account picker (F10 or a
// double click on its code); "Kaydet" saves one new movement per row with an amount.
class TFTopcrhargir : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFTopcrhargir(QWidget* parent = nullptr);

    ormo::ui::DateEdit* Etarih;
    QComboBox* Ehartip;
    ormo::ui::NumberEdit* Emiktar;
    QLineEdit* Eaciklama;
    QLineEdit* EKarmuhkodu;
    QToolButton* BKarmuhsec;
    QLabel* LKarmuhsirano;
    QLabel* Lhesapadi;
    QComboBox* EKasakod;
    ormo::ui::GridView* DbTopCrharGir;
    QPushButton* Bhazirla;
    QPushButton* Bkaydet;
    QPushButton* BCikis;

    void BhazirlaClick();
    // The account of the current row through the picker; its balance stays.
    void CariDegistir();
    void Sirala(TopluCariharSirasi Sira);

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TopluCariharKontrol();
    void gridiAc();
    void EKarmuhkoduChange();
    void karsiHesapSec();
    void satirYaz(int satir);
    void aramaTusu(QKeyEvent* tus);
    void sonrakiHucre();

    TopluCariharSirasi sira_ = TopluCariharSirasi::Unvan;
    QString arama_;
};
