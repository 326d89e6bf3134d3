#pragma once

#include "cashbank/raporlar/kasa_hareket_raporu.h"
#include "reporting/windows/report_window.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QTableView;

namespace ormo::ui {
class DateEdit;
}

// "Kasa Hareketleri Raporu": the cash movements of one box or of every box in a date range,
// after a carry-over row with the balance before the range when asked, each with its
// counterparty; the rows are written to the work table Kasaharrap, by their keys and what their
// orders and amounts need, and listed a page at a time as the grids show them, each joined with
// its movement and named rows, all of them, money in and money out. Layouts of kind 15 print them
// with their running balance. The carry-over and the first part are written off the window's
// thread; a long report lists its first rows from them and writes the rest off the window's
// thread too while the window answers.
class TRKasahar : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRKasahar(QWidget* parent = nullptr);

    QComboBox* EKodbas;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QComboBox* EAylar;
    QCheckBox* ESadeceseciliay;
    QGroupBox* RDevir;
    QRadioButton* RDevirGoster;
    QRadioButton* RDevirGosterme;
    QTabWidget* Sonuclar; // "Hareketler", "Giren Hareketler", "Çıkan Hareketler"
    QTableView* DbGiren;
    QTableView* DbCikan;

    // The rows of the money in and of the money out, read whole as printing reads them: as
    // their grids list them, or straight from the movements where every row was (readUnbuilt).
    ormo::report::DataSet girenler() const;
    ormo::report::DataSet cikanlar() const;
    void BaktarClick() override;

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Kasa Hareketleri"); }
    void clearFilters() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void firstShown() override;
    void resultShown() override;
    bool rowsComplete() const override { return yazici_->bitti(); }
    void moreRows() override;
    RestStep restStep() override;
    void restOfRows() override;
    std::optional<QueryParts> unbuiltRows() override;
    QString captionFor(const QString& field) const override;

private:
    void kasaSecildi();
    // The work table's rows under a condition, by the record key.
    QueryParts satirlar(const QString& kosul) const;
    // The same rows read straight from the movements, the carry-over from the work table, where
    // the order allows (KasaharRaporYazici::dogrudan): `giren` or `cikan` names the list's
    // column of money, none every row.
    std::optional<QueryParts> dogrudan(const char* para) const;
    // Shared with the build and the rest written off the window's thread, which may outlive
    // this part of the window where it is deleted without being closed.
    std::shared_ptr<KasaharRaporYazici> yazici_ = std::make_shared<KasaharRaporYazici>();
    // How the rows are read, the catalogue looked up once a build (buildQuery).
    KasaharRaporSatirlari okuma_;
};
