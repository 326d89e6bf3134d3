#pragma once

#include "accounts/cari_ekstre.h"
#include "platform/report/prepared_report.h"
#include "platform/report/preview_pages.h"
#include "platform/report/report.h"

#include <QDialog>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPrinter;
class QPrintPreviewWidget;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Cari Ekstresi": one account over a period. The printed statement is drawn by the chosen
// layout from the statement rows; the rows are also listed, with the underlying documents to
// inspect, and two pages list the account's stock movements out to it and in from it. The
// opener creates it, calls CariEkstreYukle, shows it modally and frees it.
class TFCariekstre : public QDialog {
    Q_OBJECT
public:
    explicit TFCariekstre(QWidget* parent = nullptr);
    ~TFCariekstre() override;

    // Reads the account into the header, takes its whole range and builds the statement.
    void CariEkstreYukle(int Crsirano);
    // Builds the rows for the account and filter, lists them and shows the report again.
    void EkstreOlustur();
    // Writes the header row for the rows shown and prepares the report into the preview.
    void EkstreRaporGoster();
    // Loads a layout of the catalogue; a missing file is told and the previous layout stays.
    void EkstreSablonYukle(const QString& Raporadi);
    // 1 Excel, 2 PDF, 3 HTML, 4 Word: the file "Ekstre_<title>" in the export folder.
    void EkstreDisaAktar(int Tur);

    int Crsirano() const { return filtre().Crsirano; }
    EkstreFiltresi filtre() const;
    // Every page of the statement (laid out now if the preview is still at it).
    const ormo::report::PreparedReport& hazirRapor() { return sayfalar_->everyPage(); }
    ormo::report::Report& rapor() { return TRapor; }
    // Where the statement exports go: the program folder unless set.
    QString AktarimKlasoru;
    QString SonAktarilanDosya; // the file the last export wrote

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
    QComboBox* ESablon;
    QTabWidget* SSayfalar;
    QWidget* SEkstre;
    QWidget* Saldiklari;
    QWidget* SSattiklari;
    QWidget* SHareketler;
    QPrintPreviewWidget* Raponizle;
    ormo::ui::GridView* DbBizdenAldiklari;
    ormo::ui::GridView* DBSattiklari;
    ormo::ui::GridView* RDbCrekstre;
    QPushButton* Bincele;
    QPushButton* JvImgBtn1; // "Yazdır"
    QPushButton* BTasarla;
    QPushButton* BEkstreAktar;
    QPushButton* Bcikis;
    QMenu* Ekstrepopup;
    QMenu* Aktarpopup;
    QAction* HepsiniGoster;

    void SbOpenEkstreClick();
    void SbHepsiClick();
    void SbyilbasiClick();
    void SbSonAyClick();
    void SSayfalarChange(int Sayfa);
    void BinceleClick();
    void BTasarlaClick();
    void JvImgBtn1Click();
    void BEkstreAktarClick();
    void EkrandaGsterilecekAlanlar1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    void ESablonChange(int index);
    void EkstreKolonlariAyarla();
    void tarihAraligiBul();
    void stokYukle(ormo::ui::GridView& Grid, int Stislem, const QString& Alan);
    void CariHareketIncele(int Cariharkod, int Tur);
    void gridiAktar();
    void raporuGoster();

    ormo::report::Report TRapor;
    std::unique_ptr<QPrinter> printer_;
    ormo::report::PreviewPages* sayfalar_; // what Raponizle shows
    EkstreCarisi cari_;
    bool gosterildi_ = false;
};

// The statement of one account, shown modally: what the account lists and pickers open.
void CariEkstresiAc(QWidget* parent, int Crsirano);
