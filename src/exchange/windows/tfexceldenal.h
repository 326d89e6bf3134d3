#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ExcelAktarimi;
namespace ormo::sheet {
class Workbook;
}

// "Excel'den Bilgi Al ...": a workbook of the fixed layout into the open company. The buttons
// open one another in order: the file, its sheet, the check and the import; a new check must
// pass before "Bilgileri Al" is open again.
class TFExceldenal : public QDialog {
    Q_OBJECT
public:
    explicit TFExceldenal(QWidget* parent);
    ~TFExceldenal() override;

    // The rows of the sheet the grid shows: a look at its start, the check and the import read
    // it all.
    static constexpr int kGosterilen = 500;

    QLineEdit* EDosyaadi;
    QPushButton* BDosyasec;
    QComboBox* EDosyatipi;
    QPushButton* BDosyaac;
    QComboBox* ESayfa;
    QPushButton* BSayfa;
    QTableWidget* DBGrid1;
    QPushButton* BKontrol;
    QPushButton* BBilgial;
    QPushButton* BCik;
    QPushButton* BYardim;

    void EDosyaadiButtonClick();
    void BDosyaacClick();
    void BSayfaClick();
    void BKontrolClick();
    void BBilgialClick();

protected:
    void done(int r) override;

private:
    void dosyaDegisti();

    std::unique_ptr<ormo::sheet::Workbook> kitap_;
    std::unique_ptr<ExcelAktarimi> aktarim_;
};
