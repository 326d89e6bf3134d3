#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QPushButton;
class QTabWidget;

namespace ormo::db {
class Connection;
}
namespace ormo::ui {
class DateEdit;
class GridView;
class PivotModel;
class PivotView;
} // namespace ormo::ui

// "Değerleme Analiz ...": the appraisal files of a request date range in a pivot table by
// expert, report format, status and customer, with the number of reports, fees and property
// values. Modal; every "Çık" closes it with -1.
class TRDegeranaliz : public QDialog {
    Q_OBJECT
public:
    explicit TRDegeranaliz(QWidget* parent = nullptr);

    QTabWidget* Sayfalar;
    QWidget* SFilitre;
    QWidget* SRapor;
    QWidget* SBilgiler;
    QGroupBox* GTarih; // " Talep Tarih Aralığı "
    ormo::ui::DateEdit* ETarih1;
    ormo::ui::DateEdit* ETarih2;
    QPushButton* BSonra;      // "İleri"
    QPushButton* BCikis;      // "Çık"
    QPushButton* BFilTemizle; // "Filitre Temizle"
    ormo::ui::PivotView* PivotGrid;
    QPushButton* BHtml;
    QPushButton* BYazdir;
    QPushButton* BExcel;
    QPushButton* BGeri;
    QPushButton* BCikis2;
    ormo::ui::GridView* DbBilgiler;
    QPushButton* BCikis3;
    QStringList PivotMetinleri;

    void BSonraClick();
    // The rows gathered and the cube built on them under the wait window; an engine error
    // leaves with the wait window and the cursor restored.
    void DegerAnalizHazirla();
    void SRaporShow();
    void BFilTemizleClick();
    void BHtmlClick();
    void BExcelClick();
    void BYazdirClick();

    void reject() override; // Esc closes as "Çık"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void bilgileriAc();
    bool placed_ = false;
};

// The cube on the rows of Degeranaliz: the dimensions Eksper, Rapformat, Durumack and Musteri,
// the measures Rapsirano (count), Hizbedel and Tasdeger (sums).
void DegerKupuKur(ormo::ui::PivotModel& Kup, ormo::db::Connection& c);
