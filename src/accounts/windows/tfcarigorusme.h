#pragma once

#include "platform/ui/list_window.h"

class QLabel;
class QLineEdit;
class QTextEdit;

// "Cari İle Yapılan Görüşmeler": the meetings of one account, newest last, with their reason,
// result and notes; meetings are entered, edited and deleted here under the card rights (new 2,
// edit 3, delete 5). The opener fills the account (LCrsirano the key) and shows it modally.
class TFCarigorusme : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFCarigorusme(QWidget* parent = nullptr);

    QLineEdit* ECrhesap;
    QLabel* LCrsirano;
    QLabel* LUnvan;
    ormo::ui::GridView* DBGorusmeler;
    QTextEdit *MSebep, *MSonuc, *MNot;
    QPushButton *BYeni, *BDuzelt, *BSil, *BKopyala, *SBRefresh, *BCikis;

    void GorusmeListeAc();

protected:
    void prepare() override;

private:
    void BYeniClick();
    void BDuzeltClick();
    void BSilClick();
    void notlariGoster();
};
