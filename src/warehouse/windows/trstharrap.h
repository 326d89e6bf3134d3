#pragma once

#include "warehouse/windows/stok_rapor_penceresi.h"

#include <memory>

class CariFiltreBlogu;
class QComboBox;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace ormo::ui {
class DateEdit;
}

// "Stok Hareketler Raporu": the stock movements with their card, account and type, each one's
// quantities split into in and out by its direction, read as the grid shows them. Layouts of
// kind 20, chosen in the catalogue, with the quantity totals in and out and the price
// difference against the card's list price.
class TRStharrap : public StokRaporPenceresi {
    Q_OBJECT
public:
    explicit TRStharrap(QWidget* parent = nullptr);
    ~TRStharrap() override;

    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    std::unique_ptr<StokFiltreBlogu> Filtre; // codes, names, stock group
    QLineEdit* ECarbas;
    QLineEdit* ECarbit;
    std::unique_ptr<CariFiltreBlogu> CariGrup; // ECarigrubu
    QLineEdit* EFisOzkod;
    QComboBox* EStokaltgrubu;
    QToolButton* SbAltgrupTemizle;
    QListWidget* EHartip;

    void BaktarClick() override;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    void kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
    // Over a period, the bounds of the rows that the order's index reads, read before the rows
    // (off the window's thread where the first page is). Under the entry order: the period's
    // first and last entry number, so that the entry number's index is read from the period's
    // first movement on, where a read of it from its start looked up every movement before the
    // period on the way. Under an order led by a card's column: the lowest and highest card key
    // among the period's movements, from the ends of the movements' index of the card key and
    // date alone, so that the cards outside them (those that last moved before the period, or
    // were opened after it) are passed over within the card index of the order rather than each
    // asked whether it moved. A period without movements has no bound, and no row passes.
    void donemSinirlari(QueryParts& q) const;
    void altGruplariAc();
};
