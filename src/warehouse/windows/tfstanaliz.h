#pragma once

#include "platform/db/background_work.h"
#include "warehouse/stok_analiz.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Stok Analiz Kartı": the price history of one card's movements in and out (count, lowest,
// highest, last, last date, quantity, amount, average), in local prices or in one currency's,
// optionally without VAT. Reckoned when shown and by "Hesapla"; nothing is written.
class TFStanaliz : public QDialog {
    Q_OBJECT
public:
    explicit TFStanaliz(QWidget* parent = nullptr);

    // The card, before showing.
    void KartAta(int Stsirano);

    QLabel* LStoksira;
    QLabel* LStokkod;
    QLabel* LStokadi;
    QComboBox* EDovcins;
    QRadioButton* EKdvDahil;
    QRadioButton* EKdvHaric;
    QLineEdit *Eendualfiy, *Eendussatfiy, *Eenyukalfiy, *Eenyuksatfiy, *Eensonalfiy, *Eensonsatfiy,
        *Eensonaltar, *Eensonsattar, *Ealtoplam, *Ealtutar, *Ealort, *Esattoplam, *Esattutar,
        *Esatort, *ETekalis, *ETeksatis;
    QPushButton* BHesapla;
    QPushButton* BTemizle;
    QPushButton* BCikis;

    // Reckons the figures off the window's thread where a second connection reaches the
    // company (a card may have hundreds of thousands of movements): they are shown once in.
    void Hesapla();
    bool Hesaplaniyor() const { return hesaplayan_.running(); }
    const StokAnalizi& Analiz() const { return analiz_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void goster(const StokAnalizi& Analiz);

    int stsirano_ = 0;
    bool gosterildi_ = false;
    StokAnalizi analiz_;
    ormo::db::BackgroundWork hesaplayan_;
};
