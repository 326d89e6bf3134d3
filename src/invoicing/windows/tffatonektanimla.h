#pragma once

#include "platform/ui/entry_dialog.h"

class QLineEdit;

namespace ormo::ui {
class NumberEdit;
}

// "Belge Ön Ek Tanımlama ...": one prefix of Fatbelno, new (OnekKayitTipi 1) or changed (2, the
// row OnekSirano). 1 after a save, -1 when left.
class TFFatonektanimla : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFFatonektanimla(QWidget* parent = nullptr);

    int OnekKayitTipi = 1;
    int OnekSirano = 0;

    QLineEdit* EKodbas;
    ormo::ui::NumberEdit* EFatsirano;
    ormo::ui::NumberEdit* ESipsirano;
    ormo::ui::NumberEdit* Eirssirano;
    ormo::ui::NumberEdit* Ehanesayisi;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;

private:
    void OnekBilgiYukle();
};
