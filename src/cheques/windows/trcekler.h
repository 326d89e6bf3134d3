#pragma once

#include "cheques/windows/cek_senet_raporu.h"

class QGroupBox;
class QToolButton;

// "Çek Raporu": received and given cheques by the shared filters and the cheque's own (bank of
// a collection, endorsee, foreign currency only, document and cheque numbers, owner), with the
// amount-weighted average due date for the layout.
class TRCekler : public CekSenetRaporu {
    Q_OBJECT
public:
    explicit TRCekler(QWidget* parent = nullptr);

    QGroupBox* GBanka;
    QComboBox* EBanka;
    QLineEdit* ECirocari;
    QToolButton* BCirocari;
    QLabel* LCirocariunv;
    QGroupBox* GDoviz;
    QCheckBox* CDovizli;
    QLineEdit* EBelgebas;
    QLineEdit* EBelgebit;
    QLineEdit* ECekbas;
    QLineEdit* ECekbit;
    QLineEdit* EAsilsahip;

    // The average due date of what the filters choose: the amount-weighted mean of the days
    // to each due date, from today; empty when the amounts sum to 0.
    QVariant OrtalamaVade();

protected:
    bool parametersComplete() override;
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Çekler"); }
    void clearFilters() override;
    void pickFor(QWidget* field) override;
    void firstShown() override;
    void setVariables(ormo::report::Report& Rapor) override;

private:
    void kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
    void bankaGorunurlugu();
    void ciroSec();

    int cirocari_ = 0; // the endorsee's key, from the picker or the code typed
};
