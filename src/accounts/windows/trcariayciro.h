#pragma once

#include "accounts/windows/cari_rapor_penceresi.h"

#include <memory>

class QListWidget;

namespace ormo::ui {
class NumberEdit;
}

// "Cari Ay Bazlı Ciro Raporu": per account and month of one year the invoiced amount of the
// ticked invoice types and the amount of the ticked movement types, from the work table
// DCariCiroRapor; kind 151, layouts chosen in the catalogue.
class TRCariayciro : public CariRaporPenceresi {
    Q_OBJECT
public:
    explicit TRCariayciro(QWidget* parent = nullptr);

    std::unique_ptr<CariFiltreBlogu> Filtre;
    ormo::ui::NumberEdit* EYillar;
    QListWidget* EHartip;     // invoice types
    QListWidget* ECariHartip; // movement types

protected:
    void firstShown() override;
    void clearFilters() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    QueryParts buildQuery() override;
    void resultShown() override;
    QString captionFor(const QString& field) const override;
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;
};
