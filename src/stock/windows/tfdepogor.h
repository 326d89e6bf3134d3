#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ormo::ui {
class GridView;
}

// " Depo Durumları ": how much of one card (StokNo) came in, went out and remains in each
// warehouse, computed afresh at every showing. Writes nothing to the company database.
class TFdepogor : public QDialog {
    Q_OBJECT
public:
    explicit TFdepogor(QWidget* parent = nullptr);

    int StokNo = 0;

    QLabel* LStokkod;
    QLabel* LStokadi;
    QLabel* LSirano;
    QLabel* LBirim;
    ormo::ui::GridView* DbDepo;
    QPushButton* BCik;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void DepoDurumuGoster();
};
