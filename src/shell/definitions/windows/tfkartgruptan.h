#pragma once

#include "platform/ui/entry_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace ormo::ui {
class ColourBox;
}

// Creates or renames a group with its colour: stock groups (1), current-account groups (2),
// stock sub-groups (3). On 1 the opener reads GrupNo; -1 means left without saving.
class TFKartgruptan : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFKartgruptan(QWidget* parent = nullptr);

    int GrupTipi = 1;
    int Islem = 1;     // 1 new, 2 rename / recolour
    int GrupNo = 0;    // the group's Sirano; after a new group is saved, its new Sirano
    int AnaGrupNo = 0; // sub-groups: the Stokgrup.Sirano they belong to
    QString AnaGrupAdi;
    QString EskiAd; // the name as read when changing

    QLabel* LAnagrup;
    QGroupBox* GGrupismi;
    QLineEdit* EGrupadi;
    QGroupBox* GGruprengi;
    ormo::ui::ColourBox* ERenk;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
};

// Deletes a group no card uses, after the delete confirmation; true when it was deleted. The
// sub-groups of a deleted stock group stay.
bool GrupSil(int GrupNo, int GrupTipi);
