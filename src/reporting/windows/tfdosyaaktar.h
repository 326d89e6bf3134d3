#pragma once

#include "platform/report_data/export.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Dosyaya Aktarım": file type, name, folder and sheet of an export, and the check that the
// target may be written. AktarimModu 1 offers the types of the query and table routes
// (EDosyatipi), 2 those of the grid route (EDosyatipi2). Every Excel item writes a workbook
// (.xlsx), every dBase item a dBase III table, Word a document Word opens (.rtf).
class TFdosyaaktar : public QDialog {
    Q_OBJECT
public:
    explicit TFdosyaaktar(QWidget* parent = nullptr);
    ~TFdosyaaktar() override;

    int AktarimModu = 1;

    QGroupBox* Grtip1;
    QListWidget* EDosyatipi;
    QGroupBox* GrTip2;
    QListWidget* EDosyatipi2;
    QLineEdit* EDosyaadi;
    QLineEdit* EDizinadi;
    QPushButton* BDizinSec;
    QLineEdit* Etabloadi;
    QPushButton* BitBtn1; // "Aktar"
    QPushButton* BitBtn2; // "Çıkış"

    // The file the chosen type writes: folder + "/" + cleaned name + extension.
    QString HedefDosya() const;
    // Folder + "/" + cleaned name, without extension.
    QString HedefYol() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void HedefDosyaKontrol();
};

// The extension each item writes.
QString AktarimUzantisi(int AktarimModu, int Tip);
