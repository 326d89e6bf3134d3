#pragma once

#include "appraisal/windows/deger_diyalog.h"

class QLineEdit;
class QTabWidget;

namespace ormo::ui {
class DateEdit;
}

// "Eksper Seçimi ...": the expert of file Sirano, one of the firm's staff (Tip 1) or an outside
// expert with a current account (Tip 2), with the status and the assignment date. Saves the
// file and closes with 1; the assignment replaces the other kind of expert.
class TFDegerEksper : public DegerDiyalog {
    Q_OBJECT
public:
    explicit TFDegerEksper(QWidget* parent = nullptr);

    int Tip = 1;
    int Sirano = 0;
    int PerSira = 0;  // chosen staff member, 0 none
    int CariSira = 0; // chosen account, 0 none
    int DurumKodu = 0;

    QTabWidget* Sayfalar;
    QWidget* SPersonel; // "Eksper Seçimi"
    QWidget* SCari;     // "Eksper Cari Seçimi"
    QLineEdit* EPerkod;
    QLineEdit* EPerissoy;
    QLineEdit* ECarikod;
    QLineEdit* EUnvan;
    QLineEdit* EDurum;
    ormo::ui::DateEdit* ETarih;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;

private:
    void DegerEksperGetir();
};
