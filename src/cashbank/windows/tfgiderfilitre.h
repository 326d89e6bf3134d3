#pragma once

#include "cashbank/gider_faturalari/gider_listesi.h"
#include "platform/ui/filter_dialog.h"

class QLineEdit;
class QListWidget;

namespace ormo::ui {
class DateEdit;
}

// "Gider Filitresi ...": the expense list's filter. The opener sets Filtre and shows it; on 1
// Filtre holds the dates, the title text and, for every kind and every expense type of the
// lists, its number and tick.
class TFGiderfilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFGiderfilitre(QWidget* parent = nullptr);

    GiderFiltresi Filtre;

    QListWidget* EHartip;
    QListWidget* EGiderler;
    ormo::ui::DateEdit* ETarbas;
    ormo::ui::DateEdit* ETarbit;
    QLineEdit* EUnvicinde;
    QPushButton* Sbhepsinisec;
    QPushButton* Sbhepsinisil;
    QPushButton* Gidersechepsi;
    QPushButton* Gidersilhepsi;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    void clearFields() override;
};
