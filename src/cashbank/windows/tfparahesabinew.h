#pragma once

#include "cashbank/para_hesabi.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Para Hesabı Girişi ...": enters a new cash count (Sirano 0) or shows a stored one, with the
// save button hidden. The value of each denomination and the total follow the counts.
class TFParahesabinew : public QDialog {
    Q_OBJECT
public:
    explicit TFParahesabinew(QWidget* parent = nullptr);

    int Sirano = 0;

    ormo::ui::DateEdit* ETarih;
    QLineEdit* ESaat;
    std::array<ormo::ui::NumberEdit*, kParaBirimiSayisi> EAdet{};
    std::array<ormo::ui::NumberEdit*, kParaBirimiSayisi> EDeger{};
    ormo::ui::NumberEdit* EToplam;
    QLineEdit* EKurum;
    QLineEdit* EAciklama;
    QLineEdit* ETeslimeden;
    QLineEdit* ETeslimalan;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void BKaydetClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Parahesapla();
    bool shown_ = false;
};
