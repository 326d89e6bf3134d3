#pragma once

#include "platform/ui/filter_dialog.h"

struct BankaharFiltre;
class QListWidget;

namespace ormo::ui {
class DateEdit;
}

// "Banka Hareket Filitresi ...": account-code and document-number ranges, movement dates and
// the movement types to show, each by its number.
class TFBanhfilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFBanhfilitre(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QToolButton* BKodbas;
    QLineEdit* EKodbit;
    QToolButton* BKodbit;
    QLineEdit* Ebelbas;
    QLineEdit* Ebelbit;
    ormo::ui::DateEdit* ETarbas;
    ormo::ui::DateEdit* ETarbit;
    QListWidget* LTipler;
    QPushButton* BHepsi;
    QPushButton* BHicbiri;
    QPushButton* BCikis;

    void BanhFiltreTipYukle();

protected:
    void clearFields() override;

private:
    void kodSec(QLineEdit* alan);
};

// Shows the filter over Filtre; on 1 Filtre holds the choice.
int BankaharFiltreDuzenle(QWidget* parent, BankaharFiltre& Filtre);
