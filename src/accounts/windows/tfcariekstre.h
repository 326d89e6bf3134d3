#pragma once

#include "accounts/cari_ekstre.h"
#include "reporting/windows/report_window.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Cari Ekstresi": one account over a period, a report window with a live preview. The printed
// statement is drawn by the chosen layout from the statement rows; the rows are also listed,
// with the underlying documents to inspect, and two pages list the account's stock movements
// out to it and in from it. The opener creates it, calls CariEkstreYukle, shows it modally and
// frees it.
class TFCariekstre : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    explicit TFCariekstre(QWidget* parent = nullptr);
    ~TFCariekstre() override;

    // Reads the account into the header, takes its whole range and builds the statement.
    void CariEkstreYukle(int Crsirano);
    // Builds the rows for the account and filter, lists them and shows the report again.
    void EkstreOlustur() { BSonraClick(); }
    // Writes the header row for the rows shown and prepares the report into the preview.
    void EkstreRaporGoster() { showReport(); }
    // Loads a layout of the catalogue; a missing file is told and the previous layout stays.
    void EkstreSablonYukle(const QString& Raporadi) { loadLayout(Raporadi); }
    // 1 Excel, 2 PDF, 3 HTML, 4 Word: the file "Ekstre_<title>" in the export folder.
    void EkstreDisaAktar(int Tur);

    int Crsirano() const { return filtre().Crsirano; }
    EkstreFiltresi filtre() const;
    const ormo::report::PageSource& hazirRapor() { return prepared(); }
    // Where the statement exports go: the program folder unless set.
    QString AktarimKlasoru;
    QString SonAktarilanDosya; // the file the last export wrote

    // The report window's own parts under the statement's names.
    QTabWidget* const SSayfalar;
    QWidget* const SEkstre;
    QComboBox* const ESablon;
    QPushButton* const JvImgBtn1; // "Yazdır"
    QPushButton* const BEkstreAktar;
    QPushButton* const Bcikis;

    QLabel* LCarikod;
    QLabel* LUnvan;
    QLabel* LAdres1;
    QLabel* LAdres2;
    QLabel* LTelefon;
    QLabel* LSehir;
    QLabel* LBanka;
    QGroupBox* GFilitre;
    ormo::ui::DateEdit* EBastar;
    ormo::ui::DateEdit* EBittar;
    QCheckBox* EDevir;
    QCheckBox* CbCekbordro;
    QCheckBox* Cbirsaliye;
    QToolButton* SbOpenEkstre;
    QToolButton* SbHepsi;
    QToolButton* Sbyilbasi;
    QToolButton* SbSonAy;
    QWidget* Saldiklari;
    QWidget* SSattiklari;
    QWidget* SHareketler;
    ormo::ui::GridView* DbBizdenAldiklari;
    ormo::ui::GridView* DBSattiklari;
    ormo::ui::GridView* RDbCrekstre;
    QPushButton* Bincele;
    QMenu* Ekstrepopup;
    QMenu* Aktarpopup;
    QAction* HepsiniGoster;

    void SbOpenEkstreClick();
    void SbHepsiClick();
    void SbyilbasiClick();
    void SbSonAyClick();
    void SSayfalarChange(int Sayfa);
    void BinceleClick();
    // "Aktar": the export menu of the report on its page, the grid of any other page.
    void BaktarClick() override;
    void EkrandaGsterilecekAlanlar1Click();

protected:
    bool parametersComplete() override;
    void fillWorkTable() override;
    bool rowsComplete() const override { return !eksik_ || yazici_->bitti(); }
    void moreRows() override;
    RestStep restStep() override;
    void restOfRows() override;
    void showRows() override;
    void prepareReport(ormo::report::Report& Rapor) override;
    std::vector<LayoutChoice> layoutChoices() const override;
    bool loadLayout(const QString& Raporadi) override;
    void firstShown() override;
    void done(int result) override;

private:
    void EkstreKolonlariAyarla();
    void tarihAraligiBul();
    void stokYukle(ormo::ui::GridView& Grid, int Stislem, const QString& Alan);
    void CariHareketIncele(int Cariharkod, int Tur);

    EkstreCarisi cari_;
    // A long statement is written in parts, off the window's thread where a second connection
    // reaches the company: until every row is in, its report shows the first page from the first
    // rows written, for this filter. Set by each build, cleared once the rows are listed again
    // over every row (showRows: never while a part is being written).
    bool eksik_ = false;
    EkstreFiltresi eksikFiltre_;
    // Shared with the step that writes the rest; the window reads it only while none runs.
    std::shared_ptr<EkstreYazici> yazici_ = std::make_shared<EkstreYazici>();
};

// The statement of one account, shown modally: what the account lists and pickers open.
void CariEkstresiAc(QWidget* parent, int Crsirano);
