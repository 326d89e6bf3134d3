#pragma once

#include "platform/ui/list_window.h"

class QPushButton;

// "Hatalı Fişler ...": the vouchers whose header totals or line count disagree with their lines,
// found anew when it is shown and by "Hatalı Fişleri Bul". "Düzelt" opens one in the manual
// voucher entry (the test runs again after a save), "Aktar" exports the list, "Fiş Kalıntılarını
// Temizle" deletes the lines whose voucher is gone. Shown modally by the voucher list.
class TFMuhhatalifis : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFMuhhatalifis(QWidget* parent = nullptr);

    QPushButton* BHatalifis;
    QPushButton* BDuzelt;
    QPushButton* BAktar;
    QPushButton* BFiskaltemizle;
    QPushButton* BCikis;

    void BHatalifisClick();
    void BDuzeltClick();
    void BAktarClick();
    void BFiskaltemizleClick();

protected:
    void prepare() override;
};
