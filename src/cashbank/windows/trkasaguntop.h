#pragma once

#include "reporting/windows/report_window.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace ormo::ui {
class DateEdit;
}

// "Gün Gün Kasa Raporu ...": the money in, the money out and the net of every day with cash
// movements, for one box or all, a date range, a special code and the ticked movement types.
// Layouts of kind 118.
class TRKasaguntop : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRKasaguntop(QWidget* parent = nullptr);

    QComboBox* EKodbas;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QLineEdit* EFisOzkod;
    QListWidget* EHartip;

protected:
    QueryParts buildQuery() override;
    // The days are summed over every movement of the range: read off the window's thread.
    std::optional<OffThreadBuild> offThreadBuild() override { return OffThreadBuild{}; }
    QString gridTitle() const override { return QStringLiteral("Kasa Toplamları"); }
    QString exportName() const override { return QStringLiteral("RKasahar"); }
    void clearFilters() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void firstShown() override;
    QString captionFor(const QString& field) const override;

private:
    // The keys of the boxes the movements name, in order; none where some movement names no box
    // or they are very many.
    QList<int> hareketliKasalar() const;
};
