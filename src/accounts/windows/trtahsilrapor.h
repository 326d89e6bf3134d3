#pragma once

#include "reporting/windows/report_window.h"

#include <memory>

class CariFiltreBlogu;
class QComboBox;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
}

// "Tahsilat Listesi": the collections (or the payments) of one week per account, built in
// memory and shown in the grid; "Excel'de Göster" opens it as a workbook, "Aktar" saves one.
class TRTahsilrapor : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRTahsilrapor(QWidget* parent = nullptr);
    ~TRTahsilrapor() override;

    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QComboBox* Rbakiyedurum;
    QComboBox* Rislemtipi;
    // Offered and cleared; the list does not read it.
    QComboBox* Rcekbakiye;
    std::unique_ptr<CariFiltreBlogu> Kodlar; // EKodbas, EKodbit
    QLineEdit* EOzelkod;
    QLineEdit* EOzelkod2;
    QLineEdit* EOzelkod3;
    QPushButton* BExcel;
    // The workbook "Excel'de Göster" or "Aktar" wrote last.
    QString SonDosya;

    void ExceleAktar(int Tur); // 1 show, 2 save
    void BaktarClick() override { ExceleAktar(2); }

protected:
    void clearFilters() override;
    bool parametersComplete() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    QString gridTitle() const override;
    void pickFor(QWidget* field) override;
};
