#pragma once

#include "platform/ui/entry_dialog.h"

class QLabel;

namespace ormo::ui {
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Seri Numarası Girişi": one or two serial numbers for every unit of a document (kinds in
// invoicing/seri_numaralari.h). The entries stay in the seat's rows until "Kaydet-F9" has
// checked them and writes them into the register in one step.
class TFFatserial : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFFatserial(QWidget* parent = nullptr);
    ~TFFatserial() override;

    int Belgesirano = 0;
    int Belgetipi = 0;

    QLabel* LCarihesap;
    QLabel* LBelgeno;
    QLabel* LTarih;
    ormo::ui::GridView* Dbserino;
    QPushButton* BKaydet;
    QPushButton* BSiraNo;
    QPushButton* BCikis;

    void SiraNumarasiVer();

protected:
    void prepareFields() override;
    bool write() override;

private:
    void satirlariOku();
    void satirYaz(int Satir);
};

// "Sıra Seri Numarası Tanımlama ...": the first number and the step of a numbering.
class TFFatserinoal : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFFatserinoal(QWidget* parent = nullptr);

    ormo::ui::NumberEdit* EBasno;
    ormo::ui::NumberEdit* EArtis;

protected:
    bool write() override;
};
