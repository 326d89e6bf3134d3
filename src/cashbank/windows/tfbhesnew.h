#pragma once

#include "cashbank/bankalar_record.h"
#include "platform/ui/entry_dialog.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class ResimAlani;

namespace ormo::ui {
class NumberEdit;
template <class R> class RecordBinding;
} // namespace ormo::ui

// "Banka Hesabı Tanımı": one bank account card entered (also as a copy) or changed. The opener
// fills Kart (BankalarTemizle for a new card, BankaKartGetir for edit and copy, a copy after
// BankaKartKopyaHazirla), sets KayitTipi (1 new and copy, 2 edit) and shows it; on 1 the card
// is saved and Kart holds it with its key.
class TFBhesnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFBhesnew(QWidget* parent = nullptr);
    ~TFBhesnew() override;

    BankaKarti Kart;
    int KayitTipi = 1;

    QTabWidget* Sayfalar;
    QWidget* SGenel;
    QWidget* SDiger;
    QWidget* SMuhasebe;
    QLineEdit* EBankakod;
    QPushButton* BKodver;
    QLineEdit *Ead, *ESube, *EHesapno, *Eibanno;
    QLineEdit *EAdres1, *EAdres2, *EAdres3, *ESehir, *EUlke, *EPostakodu;
    QLineEdit *Etelefon1, *Etelefon2, *EFaksno, *Eozkod1, *Eilgili;
    QGroupBox* GDovcins;
    QComboBox* EDovcins;
    QToolButton* SbDovtemizle;
    QLabel* PResim;
    QToolButton* SBResimsil;
    QLabel* LResim;
    QLineEdit *Email1, *EWeb, *ENot1, *ENot2;
    QComboBox* EWebdeciksin;
    QLineEdit* EWebadi;
    ormo::ui::NumberEdit* EWebsira;
    QLineEdit *Emuhkodu, *Emuhkescek, *Emuhtakas, *Emuhtahsen, *EMuhkkslip, *Emuhkkkom, *Emuhprotes;
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // "F8 - Kod Ver": the next code beginning with what is typed.
    void BKodverClick();
    // The picture of the path: a regular image file of a bounded size, else none.

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kontrolleriKur();
    void BankaKartEkraniDoldur();
    void BankaKartKaydiDoldur();
    void muhasebeHesabiSec(QLineEdit* alan);

    std::unique_ptr<ormo::ui::RecordBinding<BankaKarti>> kart_;
    ResimAlani* resim_;
};
