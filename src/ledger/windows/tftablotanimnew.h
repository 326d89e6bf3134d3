#pragma once

#include "ledger/mali_tablo.h"
#include "platform/ui/entry_dialog.h"

class QLabel;
class QLineEdit;

// "Mali Tablo Tanımlama ...": a statement's name and description; Mod 1 a new statement of the
// type shown, Mod 2 the statement in Baslik. Saves the header itself before it closes with 1.
class TFTablotanimnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFTablotanimnew(QWidget* parent = nullptr);

    QLabel* LTipadi;
    QLineEdit* ETabloadi;
    QLineEdit* EAciklama;

    int Mod = 1;
    MaliTabloBasligi Baslik;

protected:
    void prepareFields() override;
    bool write() override;
};
