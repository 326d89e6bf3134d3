#pragma once

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;

// "Cari Hareket Toplamları Raporu...": each account with the credit (Alinan) and debit
// (Verilen) totals of its movements in the selection; kind 112, printed with each row's
// credit less debit (Satirmiktar).
class TRCrhartop : public CariRaporPenceresi {
    Q_OBJECT
public:
    explicit TRCrhartop(QWidget* parent = nullptr);

    std::unique_ptr<CariFiltreBlogu> Filtre;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QLineEdit* EFisOzkod;
    std::unique_ptr<PersonelSecimi> Personel; // Eperkod, LPerSirano
    QListWidget* EHartip;
    QComboBox* EMiktar;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    // The sum of one side over the movements of the selection, as a table joined to the cards.
    QString toplam(int Islem, const QString& Ad, QVariantMap& Parametre) const;
};
