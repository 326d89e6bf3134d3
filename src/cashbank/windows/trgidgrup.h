#pragma once

#include "reporting/windows/report_window.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace ormo::ui {
class DateEdit;
}

// "Gider Raporu": the general expenses of a filter row by row (kind 27) or summed per expense
// code (kind 25).
class TRGidGrup : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRGidGrup(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QToolButton* BKodbas;
    QToolButton* BKodbit;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QComboBox* EAylar;
    QLineEdit* EFisOzkod;
    QComboBox* EPerkod;
    QComboBox* Eiskodu;
    QComboBox* EKasakod;
    QGroupBox* Rgidraptur;
    QRadioButton* RSatirlar;
    QRadioButton* RGruplu;

protected:
    QueryParts buildQuery() override;
    // The period's expenses are read (the grouped report summed) off the window's thread.
    std::optional<OffThreadBuild> offThreadBuild() override { return OffThreadBuild{}; }
    QString gridTitle() const override { return QStringLiteral("Kayıt Sayısı"); }
    QString exportName() const override { return QStringLiteral("RGider"); }
    void clearFilters() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void firstShown() override;
    void pickFor(QWidget* field) override;
    QString captionFor(const QString& field) const override;

private:
    void raporTipiSecildi();
    void sutunlariGizle();
};

// "Gelir Raporu": the general incomes of a filter row by row (kind 65) or summed per income
// code (kind 66).
class TRGelgrup : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRGelgrup(QWidget* parent = nullptr);

    QComboBox* EKodbas;
    QComboBox* EKodbit;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QLineEdit* EFisOzkod;
    QGroupBox* Rgelraptur;
    QRadioButton* RSatirlar;
    QRadioButton* RGruplu;

protected:
    QueryParts buildQuery() override;
    // The period's incomes are read (the grouped report summed) off the window's thread.
    std::optional<OffThreadBuild> offThreadBuild() override { return OffThreadBuild{}; }
    QString gridTitle() const override { return QStringLiteral("Kayıt Sayısı"); }
    QString exportName() const override { return QStringLiteral("RGelir"); }
    void clearFilters() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void firstShown() override;
};
