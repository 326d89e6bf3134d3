#pragma once

#include "invoicing/fatura_toplu.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Toplu Faturalandır ...": the open sales delivery notes of a period turned into one invoice
// per customer, over four pages the buttons walk (a page tab is not clicked): the filter, the
// chosen notes, the totals per customer and the result with "Başla".
class TFFattoplu : public QDialog {
    Q_OBJECT
public:
    explicit TFFattoplu(QWidget* parent = nullptr);
    ~TFFattoplu() override;

    QTabWidget* Sayfalar;
    ormo::ui::DateEdit* EBastar;
    ormo::ui::DateEdit* EBittar;
    QLineEdit* EOnek;
    QLineEdit* EOzelkod;
    QComboBox* ECarigrup;
    ormo::ui::DateEdit* EFattarih;
    QLineEdit* EFatsaat;
    QComboBox* EFattip;
    ormo::ui::GridView* DbIrsaliye;
    ormo::ui::GridView* DbToplam;
    QLabel* LOlusacak;
    QLabel* LOlusan;
    QProgressBar* Bar;
    QPushButton* BBasla;

    TopluFaturaFiltresi Filtre() const;
    void Ileri();
    void BasaDon();
    void Basla();

private:
    void sayfayaGit(int Sayfa);
    QWidget* dugmeler(QWidget* Sayfa, bool Ileri, bool BasaDon);
};
