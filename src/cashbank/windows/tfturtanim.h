#pragma once

#include "cashbank/gelir_gider_turleri.h"
#include "platform/ui/entry_dialog.h"

class QLineEdit;
class QToolButton;

namespace ormo::ui {
class NumberEdit;
}

// The definition dialog of one expense type (TFGidertannew, "Gider Tanımlama ...") or income
// type (TFGelirtannew, "Gelir Tanımlama ..."): Islem 1 new, 2 the row Kayit.Sirano with the
// values the opener put into Kayit. Saves through TurKaydet and closes with 1; Kayit then holds
// what was saved.
class TFTurtanim : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    TFTurtanim(const TurTablosu& Tur, bool Gider, QWidget* parent = nullptr);

    int Islem = 1;
    TurKaydi Kayit;

    QLineEdit* EKod;
    QLineEdit* EAciklama;
    ormo::ui::NumberEdit* EKdvorani;
    QLineEdit* EMuhkod;
    QToolButton* BMuhkod;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hesapSec();

    const TurTablosu& tur_;
};
