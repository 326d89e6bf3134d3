#pragma once

#include "reporting/windows/report_window.h"
#include "stock/depo_raporu.h"
#include "stock/windows/stok_rapor_alanlari.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
}

// "Depo Durum Raporu": for one warehouse, every chosen card with what came in, what left and
// the balance over the dates, beside its prices and VAT rate; the rows are built in the work
// table of the order chosen: the grid lists the first part's page at once, the rest is written
// off the window's thread by ranges of the cards' keys (a part a turn where no second
// connection reaches the company), and the grid reads the rows a page at a time in the order
// once every row is in; printing and "Aktar" meanwhile read every card's row from the company
// at once, without waiting for the rest. Layouts of kind 155.
class TRDepodurum : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRDepodurum(QWidget* parent = nullptr);

    StokRaporAlani Kodbas, Kodbit, Adbas, Adbit;
    QLineEdit* EOzkod[3];
    QLineEdit* EFarkli[3];
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QComboBox* EDurum;
    QComboBox* EGrup;
    QComboBox* EDepo;

    // What the filter page says.
    DepoRaporuFiltresi filtre() const;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Stok Kayıtları"); }
    QString exportName() const override { return QStringLiteral("RDepodurum"); }
    void clearFilters() override;
    bool parametersComplete() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    bool rowsComplete() const override { return yazici_->bitti(); }
    void moreRows() override;
    RestStep restStep() override;
    void restOfRows() override;
    std::optional<QueryParts> unbuiltRows() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void firstShown() override;
    void pickFor(QWidget* field) override;
    QString captionFor(const QString& field) const override;

private:
    DepoRaporuSirasi sira() const;

    // Shared with the steps off the window's thread, which may outlive the window's members.
    std::shared_ptr<DepoRaporuYazici> yazici_ = std::make_shared<DepoRaporuYazici>();
    // A build whose first part is written off the window's thread after its query is stated.
    bool ilkParcaYazilacak_ = false;
};
