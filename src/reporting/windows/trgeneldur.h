#pragma once

#include "platform/db/background_work.h"
#include "reporting/genel_durum.h"
#include "reporting/windows/report_window.h"

#include <memory>

class QComboBox;
class QLabel;
class QTableView;

namespace ormo::ui {
class DateEdit;
}

// "Genel Durum Raporu": where the company stands, assets on the left and liabilities on the
// right with their totals and the capital between them, and the period's sales invoices per
// customer and expenses per type on pages of their own, shown only with rows. Each line opens
// the records behind it ("Ayrıntıları Göster"). Layouts of kind 152.
class TRGeneldur : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TRGeneldur(QWidget* parent = nullptr);

    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QComboBox* EStokdeger;
    QComboBox* RMevcut;
    QTabWidget* Bilgiler; // "Rapor", "Faturalar", "Giderler", "Genel Durum"
    QWidget* SRapor;
    QWidget* SFaturalar;
    QWidget* SGiderler;
    QWidget* SGneldurum;
    QTableView* Dbaktif;
    QTableView* DbPasif;
    QTableView* DBGider;
    QLabel* LAktiftoplam;
    QLabel* LPasifToplam;
    QLabel* LSermaye;
    QAction* AktifAyrinti;
    QAction* PasifAyrinti;

    const GenelDurumSonucu& sonuc() const { return sonuc_; }
    // Whether the box lines or the stock's (and with them the totals) are still being written
    // after the rest of the build was shown.
    bool stokHazirlaniyor() const { return kasaYazan_.running() || stokYazan_.running(); }
    ormo::report::DataSet aktifler() const { return rowsOf(*Dbaktif); }
    ormo::report::DataSet pasifler() const { return rowsOf(*DbPasif); }
    ormo::report::DataSet giderler() const { return rowsOf(*DBGider); }
    // The records behind the current line of the side's grid, in the modal drill-down.
    void AyrintilariGoster(int Taraf);

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Faturalar"); }
    QString exportName() const override { return QStringLiteral("RGeneldur"); }
    void clearFilters() override;
    bool parametersComplete() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void firstShown() override;
    QString captionFor(const QString& field) const override;

private:
    QueryParts satirlar(const QString& tablo) const;
    // Both sides' lines listed as they stand.
    void satirlariListele();
    // The box lines, then the stock's, written after the rest is shown (off the window's
    // thread where it can), each listed as it is in; the totals with the stock's.
    void kasaHazirla();
    void stokHazirla();
    void stokListele();
    // The parts still being written are finished first: printing takes every line.
    void stokBekle();
    GenelDurumSonucu sonuc_;
    // What the build running off the window's thread brings: the places it left the stock's
    // lines and the period's expenses, taken once its rows are listed; then the places as the
    // box lines moved them, and the totals the stock part brings.
    struct Hazirlanan {
        GenelDurumFiltresi filtre;
        GenelDurumYerleri yerler;
        GenelDurumSonucu sonuc;
        ormo::report::DataSet giderler;
    };
    std::shared_ptr<Hazirlanan> hazirlanan_;
    std::shared_ptr<Hazirlanan> stok_; // the build the box and stock parts write
    mutable ormo::db::BackgroundWork stokYazan_;
    // Declared after the stock part's: let go first, its end never starts that part.
    mutable ormo::db::BackgroundWork kasaYazan_;
    int urunTipi_ = 0;
};
