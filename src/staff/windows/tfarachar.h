#pragma once

#include "platform/ui/list_window.h"

class QComboBox;
class QKeyEvent;
class QPushButton;
class TFAracharnew;

// "Araç Hareketleri...": every vehicle movement with its plate, type and product. Movements of
// the type chosen above the list are entered, copied, changed and deleted with their stock and
// account postings; the list sorts by each title and searches the orders of number, date,
// plate, slip number and type.
class TFArachar : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFArachar(QWidget* parent = nullptr);
    ~TFArachar() override;

    QComboBox* Arachtip; // the type of the next new movement
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BCikis;

    void BYeniClick();
    void BDuzeltClick();
    void BKopyalaClick();
    void BSilClick();

protected:
    void prepare() override;

private:
    bool yukle(TFAracharnew& F, int Kayittip);
    void kaydedildi(const TFAracharnew& F);
    void ara(QKeyEvent* Tus);

    QString aramaAlani_ = QStringLiteral("Tarih"); // the sorted column's, empty for none
};
