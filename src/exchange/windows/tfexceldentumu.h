#pragma once

#include <QDialog>

class QPushButton;
namespace ormo::ui {
class GridView;
}

// "Excelden Aktarımlar ...": the workbooks imported so far, in their order, and the way to a
// new import.
class TFExceldentumu : public QDialog {
    Q_OBJECT
public:
    explicit TFExceldentumu(QWidget* parent);
    ~TFExceldentumu() override;

    ormo::ui::GridView* DBGrid1;
    QPushButton* BYeni;
    QPushButton* BCikis;

    // (Re)opens the list, standing on the last import.
    void ExcelAktarimlariGetir();
    void BYeniClick();

protected:
    void done(int r) override;
};
