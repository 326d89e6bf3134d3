#pragma once

#include "accounts/windows/cari_rapor_penceresi.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Cari Kartlar Raporu": the account cards with their totals, last sale and collection and
// sales representative ("Son Durum", kind 12), or each account's sales turnover from its
// outgoing stock movements ("Stok Grup Ciro Raporu", kind 57).
class TRCarikart : public CariRaporPenceresi {
    Q_OBJECT
public:
    explicit TRCarikart(QWidget* parent = nullptr);

    std::unique_ptr<CariFiltreBlogu> Filtre;
    QComboBox* RRaportip;
    QComboBox* EDurum;
    QGroupBox* GBakkucuk;
    ormo::ui::NumberEdit* EBakkucuk;
    QComboBox* RPersonel;
    QGroupBox* GStozkod;
    QLineEdit* Estozkod1;
    QLineEdit* Estozkod2;
    QLineEdit* Estozkod3;
    QGroupBox* GTarih;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;

    // The kind of the chosen report type, its layouts and its groups of fields.
    void RaporTipiAyarla();

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    void resultShown() override;
    QString captionFor(const QString& field) const override;
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    bool ciro() const;
    int siralama() const;
};
