#pragma once

#include "platform/ui/entry_dialog.h"
#include "staff/arac_record.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Güzergah Tanımı ...": one route, new (also a copy, Kayittip 1) or changed (2). The service
// time and vehicle of a route are not shown: a new route stores none, a changed one keeps its
// own. Saves through the route service and closes with 1, Kart holding the route and its key.
class TFGuzergahnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFGuzergahnew(QWidget* parent = nullptr);

    GuzergahKart Kart;

    QLabel* LSirano;
    QLineEdit* Ekod;
    QLineEdit* Ebaslangic;
    QLineEdit* EBitis;
    QLineEdit* EAciklama;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
};
