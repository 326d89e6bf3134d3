#pragma once

#include "platform/ui/list_window.h"

class QComboBox;
class QKeyEvent;
class QPushButton;
class QToolButton;

// "Muhasebe Fişleri ...": every ledger voucher, last row first, sorted by a column title and
// searched in the sorted column (date, voucher, journal or document number, or key). New,
// edited, inspected and copied vouchers all go through the manual voucher entry; a deleted
// voucher is archived first; F2 prints the current one; "Hatalı Fişleri Bul" runs the
// consistency test. No right is tested.
class TFMuhasebefis : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFMuhasebefis(QWidget* parent = nullptr);
    ~TFMuhasebefis() override;

    QComboBox* Efistip; // the type a new voucher gets; the list is not filtered by it
    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* Bincele;
    QPushButton* BSil;
    QPushButton* BYazdir;
    QPushButton* BIslemler;
    QPushButton* BCikis;

    // 1 date, 2 voucher number, 3 journal number, 4 document number, 5 key, 0 another column:
    // the column the search looks in.
    int SiralamaKodu = 1;

    void FisListesiAc(const QString& Alan);
    void MsFisKontrolClick();

protected:
    void prepare() override;

private:
    void ac(QPushButton* Dugme, int Mod);
    void Kopyala1Click();
    void BSilClick();
    void BYazdirClick();
    void aramaTusu(QKeyEvent* Tus);
};
