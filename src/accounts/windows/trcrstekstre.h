#pragma once

#include "accounts/stoklu_ekstre.h"
#include "accounts/windows/cari_rapor_penceresi.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
}

// "Stoklu Ekstre ...": the statement of one account over a period with the items of its
// invoices in place of the invoice postings, printed with a running balance and the closing
// balance. The account is the one chosen in the picker (LSirano), never a typed code.
class TRCrstekstre : public CariRaporPenceresi {
    Q_OBJECT
public:
    explicit TRCrstekstre(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QToolButton* BKodsec;
    QLabel* LSirano;
    QLabel* LUnvan;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;

    void EKodbasButtonClick();

protected:
    void clearFilters() override;
    void fillWorkTable() override;
    bool rowsComplete() const override;
    void moreRows() override;
    QueryParts buildQuery() override;
    void resultShown() override;
    QString captionFor(const QString& field) const override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    StokluEkstreYazici yazici_;
};
