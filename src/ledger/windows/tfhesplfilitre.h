#pragma once

#include "platform/ui/filter_dialog.h"

struct HesplanFiltresi;
class QLineEdit;

// "Hesap Planı Filitre ...": code and name ranges and a text the name contains. It opens empty;
// on 1 the opener takes the five texts as its filter (Al).
class TFHesplfilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFHesplfilitre(QWidget* parent = nullptr);

    void Al(HesplanFiltresi& Filtre) const;

    QLineEdit* EKodbas;
    QLineEdit* EKodbit;
    QLineEdit* EAdbas;
    QLineEdit* EAdbit;
    QLineEdit* EAdicinde;
    QPushButton* BCikis;
};
