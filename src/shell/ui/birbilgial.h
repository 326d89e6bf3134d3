#pragma once

#include "platform/ui/entry_dialog.h"

class QLineEdit;
class QTabWidget;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Bilgi Al ...": one or two values asked before an operation runs. The caller sets BilgiTuru
// (1..15, the page) and, for kinds 3 and 13, UstSinir; may preset fields of the page; shows it
// modally and on 1 reads the page's fields. The page's starting values are set when it shows.
class TFBirbilgial : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFBirbilgial(QWidget* parent = nullptr);

    int BilgiTuru = 1;
    double UstSinir = 0;

    QTabWidget* Sayfalar;
    ormo::ui::DateEdit* EBastar;      // 1
    ormo::ui::DateEdit* EVartarih;    // 2
    ormo::ui::NumberEdit* EVardiyano; // 2
    ormo::ui::NumberEdit* ETutar;     // 3
    QLineEdit* EBasno;                // 4
    QLineEdit* EBitno;                // 4
    QLineEdit* EAciklama;             // 5
    QLineEdit* EStbaskod;             // 6
    QLineEdit* EStbitkod;             // 6
    QLineEdit* EStadbas;              // 7
    QLineEdit* EStadbit;              // 7
    QLineEdit* EBarkod;               // 8
    ormo::ui::NumberEdit* ETakmik;    // 9
    ormo::ui::DateEdit* ETaktar;      // 9
    QLineEdit* ETakacik;              // 9
    ormo::ui::DateEdit* Eikibastar;   // 10
    ormo::ui::DateEdit* Eikibittar;   // 10
    QLineEdit* EOzelkod;              // 11
    ormo::ui::NumberEdit* Eartoran;   // 12
    ormo::ui::NumberEdit* EMiktar;    // 13
    ormo::ui::NumberEdit* ETopTutar;  // 14
    ormo::ui::NumberEdit* Eisemrino;  // 15
    QPushButton* BDevam;
    QPushButton* Biptal;

protected:
    void prepareFields() override;

private:
    QWidget* sayfa(const QString& baslik, const QList<QPair<QString, QWidget*>>& alanlar);
    void tarihGerekli(ormo::ui::DateEdit* alan, const QString& mesaj);
    void sayiGerekli(ormo::ui::NumberEdit* alan, const QString& mesaj);
};
