#pragma once

#include "platform/ui/entry_dialog.h"
#include "stock/card_extras_records.h"
#include "stock/windows/stok_kart_etiketleri.h"

class QLabel;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Stok Fiyat Girişi": one special price of a card for one account. The opener fills Kayit and
// Kayittipi (1 new, 2 edit); on 1 Kayit holds the account, start date, price and description
// typed (end date, currency and type as they came) and the opener saves it.
class TFStfiynew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStfiynew(QWidget* parent = nullptr);

    StfiyatBilgi Kayit;
    int Kayittipi = 1;

    StokKartEtiketleri Kart;
    QLineEdit* ECarikod;
    QToolButton* SbCarikod;
    QLineEdit* ECariUnvan;
    QToolButton* SbCariUnvan;
    QLabel* LCrsirano;
    ormo::ui::DateEdit* ETarih;
    ormo::ui::NumberEdit* EFiyat;
    QLineEdit* EAciklama;
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Crsirano = 0;
    void cariKoddanBul();
    void cariSec(int SiralamaTuru, QLineEdit* Alan);
    bool uyar(QWidget* Alan, const QString& Metin);
};
