#pragma once

#include "appraisal/windows/deger_diyalog.h"

#include <memory>

class QLineEdit;
struct DegerTalep;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
template <class R> class RecordBinding;
} // namespace ormo::ui

// "Değerleme Ekspertiz Girişi ...": the result of the appraisal of file Sirano (coordinates,
// nature, values, fee, report date, status). Saves the file and closes with 1.
class TFDegerEkspertiz : public DegerDiyalog {
    Q_OBJECT
public:
    explicit TFDegerEkspertiz(QWidget* parent = nullptr);
    ~TFDegerEkspertiz() override;

    int Sirano = 0;
    int NitelikKodu = 0;
    int DurumKodu = 0;

    QLineEdit* EEnlem;
    QLineEdit* EBoylam;
    QLineEdit* ENitelik;
    QLineEdit* EBolumno;
    QLineEdit* EMevki;
    QLineEdit* EMahalle;
    QLineEdit* EBelediye;
    QLineEdit* ENot;
    ormo::ui::NumberEdit* EArsabedeli;
    ormo::ui::NumberEdit* EEmsaldegeri;
    ormo::ui::NumberEdit* EKiradegeri;
    ormo::ui::NumberEdit* EKapitaloran;
    ormo::ui::NumberEdit* ETasdeger;
    ormo::ui::NumberEdit* ETasdegerusd;
    ormo::ui::NumberEdit* EHizbedel;
    QLineEdit* EDurum;
    ormo::ui::DateEdit* ERaptarih;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void KapitalOrHesapla();

protected:
    void prepareFields() override;
    bool write() override;

private:
    void DegerEkspertizGetir();

    std::unique_ptr<ormo::ui::RecordBinding<DegerTalep>> ekspertiz_; // the fields that edit columns
};
