#pragma once

#include "platform/ui/list_window.h"

#include <QDate>

namespace ormo::ui {
class DateEdit;
}

// "Stok Hareketleri Yeniden Fiyatlandır...": the movements of a date range whose type allows
// it, each given its card's first sale price. "Hareketleri Seç" lists them; "Kaydet" prices the
// range listed last.
class TFStharfiyat : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStharfiyat(QWidget* parent = nullptr);

    ormo::ui::DateEdit* Ebastar;
    ormo::ui::DateEdit* EBittar;
    QPushButton* BSec;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void SecClick();
    void KaydetClick();

private:
    QDate bas_, bit_; // the range listed; none before the first choice
};
