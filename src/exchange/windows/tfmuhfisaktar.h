#pragma once

#include <QDialog>

class QAction;
class QPushButton;
namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Muhasebe Fişi Aktar ...": the voucher lines of a date range, fetched into the grid and
// written for another program: Eta's text file or TeknoMax's XML file in the program folder.
// Either closes the window.
class TFMuhfisaktar : public QDialog {
    Q_OBJECT
public:
    explicit TFMuhfisaktar(QWidget* parent);
    ~TFMuhfisaktar() override;

    ormo::ui::DateEdit* EBastar;
    ormo::ui::DateEdit* EBittar;
    QPushButton* BFisgetir;
    ormo::ui::GridView* DBGrid1;
    QPushButton* BAktar;
    QAction* MsEtaDosyaAktar;
    QAction* MsTeknoMaxXmlAta;
    QPushButton* BCikis;

    void BFisgetirClick();
    void MsEtaDosyaAktarClick();
    void MsTeknoMaxXmlAtaClick();

protected:
    void done(int r) override;
};
