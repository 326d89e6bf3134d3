#pragma once

#include "ledger/mali_tablo.h"
#include "platform/ui/list_window.h"

class QLabel;
class QPushButton;

// "Mali Tablo Tanımlama ...": the rows of one statement in their order; new and changed rows
// through the row dialog, and the template of the statement's type.
class TFTablosatir : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    TFTablosatir(MaliTabloBasligi Baslik, const QString& Tipadi, QWidget* parent = nullptr);

    QLabel* LTablo;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BOtomatik;
    QPushButton* BCikis;

    void BYeniClick();
    void BDuzeltClick();
    void BOtomatikClick();

private:
    void satirAc(int Mod);

    MaliTabloBasligi Baslik_;
};
