#pragma once

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Cari Hareketler Raporu": the account movements with their type, account, staff member and
// the totals of the invoice each carries; kind 13, with the credit and debit totals of what it
// lists for the layout.
class TRCarihar : public CariRaporPenceresi {
    Q_OBJECT
public:
    explicit TRCarihar(QWidget* parent = nullptr);

    std::unique_ptr<CariFiltreBlogu> Filtre;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    ormo::ui::DateEdit* EVadebas;
    ormo::ui::DateEdit* EVadebit;
    QLineEdit* EFisOzkod;
    QLineEdit* Ebelbas;
    QLineEdit* Ebelbit;
    std::unique_ptr<PersonelSecimi> Personel; // Eperkod, LPerSirano
    QListWidget* EHartip;
    QPushButton* BGiren;
    QPushButton* BCikan;
    QComboBox* Eiskodu;
    QComboBox* EBanka;
    QComboBox* ESirketkkarti;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    void setVariables(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    // `Tarih`: the movement date's column as the conditions name it.
    void kosullar(QStringList& Kosul, QVariantMap& Parametre,
                  const QString& Tarih = QStringLiteral("Carihar.Tarih")) const;
};
