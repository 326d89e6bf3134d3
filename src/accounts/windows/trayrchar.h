#pragma once

#include "accounts/windows/cari_rapor_penceresi.h"

#include <QHash>
#include <memory>

class QLineEdit;

namespace ormo::ui {
class DateEdit;
}

// "Ayrıntılı Cari Hareketler Raporu": the movements of the selection with their credit and debit
// sides in columns of their own, after an opening row "Devir" with the balance before the start
// when exactly one account is asked for; kind 23. Printed with a running balance and, under
// each row, the lines of the invoice it posted ("frFatAyrinti") and the cheques of its
// bordereau ("frDbCekset").
class TRAyrchar : public CariRaporPenceresi {
    Q_OBJECT
public:
    explicit TRAyrchar(QWidget* parent = nullptr);

    std::unique_ptr<CariFiltreBlogu> Filtre;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QLineEdit* EFisOzkod;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    bool firstPageOffThread() const override { return true; }
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    // The movements of the selection, the card joined and the conditions named as an order
    // chosen reads them best (none: as a sum reads them), values in Deger; the bounds of the
    // order over the period, where it has them, read by Sinirlar.
    QString hareketKaynagi(QVariantMap& Deger, const QString& Siralama = QString(),
                           QueryParts* Sinirlar = nullptr) const;
    // The account of the opening row: the one code both ends name, when a card has it; 0 else.
    int acilisHesabi() const;
    double devir_ = 0;
};
