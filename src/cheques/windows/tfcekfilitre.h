#pragma once

#include "platform/ui/filter_dialog.h"

struct CekFiltresi;
class QListWidget;

namespace ormo::ui {
class DateEdit;
}

// "Çek Filitresi ...": the portfolio's detailed filter over its record.
class TFCekfilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFCekfilitre(QWidget* parent = nullptr);

    QLineEdit* EKodbas;
    QToolButton* BKodbas;
    QLineEdit* EKodbit;
    QToolButton* BKodbit;
    QLineEdit* Ebelbas;
    QLineEdit* Ebelbit;
    ormo::ui::DateEdit* ETarbas;
    ormo::ui::DateEdit* ETarbit;
    ormo::ui::DateEdit* Eisbas;
    ormo::ui::DateEdit* Eisbit;
    QLineEdit* EUnvicinde;
    QLineEdit* EAsilsahibiicinde;
    QLineEdit* ECeknoicinde;
    QListWidget* EHartip;
    QPushButton* Sbhepsinisec;
    QPushButton* Sbhepsinisil;
    QPushButton* BCikis;

protected:
    void clearFields() override;
};

// Shows the filter over Filtre; on 1 Filtre holds the choice.
int CekFiltreDuzenle(QWidget* parent, CekFiltresi& Filtre);
