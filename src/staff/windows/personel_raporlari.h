#pragma once

#include "reporting/windows/report_window.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QGroupBox;

namespace ormo::ui {
class DateEdit;
}

// "Personel Raporu": the staff cards of a code and name range, branch, department and status,
// as they stand (kind 16) or with their movements of a period and what they carried into it
// (kind 60).
class TRPerkart : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRPerkart(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QLineEdit* EAdbas;
    QLineEdit* EAdbit;
    QComboBox* ECalsube;
    QComboBox* ECalbolum;
    QComboBox* EDurum;
    QComboBox* ERaptip;
    QGroupBox* GTarih;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;

    bool Donemli() const; // "İki Tarih Arası Durum"

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Personel Kayıtları"); }
    QString exportName() const override { return QStringLiteral("RPersonel"); }
    void clearFilters() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void firstShown() override;
    void pickFor(QWidget* field) override;

private:
    void raporTipi();
};

// "Personel Hareketleri Raporu": the staff movements of a code and name range, period, special
// code, job and types, with the totals of each type for the layout (kind 17).
class TRPerhar : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRPerhar(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QLineEdit* EAdbas;
    QLineEdit* EAdbit;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QLineEdit* EHarOzkod;
    QComboBox* Eiskodu;
    QCheckBox* Fmaas;
    QCheckBox* FAvans;
    QCheckBox* FParaalma;

    // The sums of the last build by type (1 .. 7) and by direction, read once asked.
    struct Toplamlar {
        std::map<int, double> Tur;
        double Girtop = 0;
        double Ciktop = 0;
    };
    const Toplamlar& toplamlar() const;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Personel Hareketleri"); }
    QString exportName() const override { return QStringLiteral("RPerhar"); }
    void clearFilters() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void firstShown() override;
    void pickFor(QWidget* field) override;
    // The sums walk every movement of the period: they are read off the window's thread.
    bool firstPageOffThread() const override { return true; }

private:
    // The sums' statement and values of the last build, and the sums once read.
    QString toplamSql_;
    QVariantMap toplamDegerleri_;
    mutable std::optional<Toplamlar> toplamlar_;
};
