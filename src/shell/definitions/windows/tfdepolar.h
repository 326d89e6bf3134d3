#pragma once

#include "platform/ui/definition_list.h"
#include "platform/ui/entry_dialog.h"

class QLineEdit;

// The warehouses (Depolar), ordered by name; new and changed ones through TFDepolarnew.
class TFDepolar : public ormo::ui::DefinitionList {
    Q_OBJECT
public:
    explicit TFDepolar(QWidget* parent = nullptr);

    ormo::ui::GridView* DbDepolar;

protected:
    ormo::ui::SavedEntry openEntry(bool isNew) override;
    bool deleteCurrent() override;
    void afterDelete() override;
};

// One warehouse: DepoNo is the Sirano to change (0 for new), Islem 1 new, 2 change.
// Esc leaves without saving; 1 after a save.
class TFDepolarnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFDepolarnew(QWidget* parent = nullptr);

    int DepoNo = 0;
    int Islem = 1;

    QLineEdit* EDepokod;
    QLineEdit* EDepoadi;
    QLineEdit* EAdres1;
    QLineEdit* EAdres2;
    QLineEdit* EAdres3;
    QLineEdit* ESehir;
    QLineEdit* EAciklama;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;

private:
    ormo::ui::UniqueText digerDepolar() const;

    QList<QLineEdit*> alanlar_; // in the column order of Depolar
};
