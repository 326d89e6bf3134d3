#pragma once

#include "platform/ui/entry_dialog.h"
#include "staff/personel_record.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class ResimAlani;

namespace ormo::ui {
class NumberEdit;
template <class R> class RecordBinding;
} // namespace ormo::ui

// "Personel Bilgileri": one staff card entered (also as a copy), changed or inspected on five
// pages. The opener fills Kart (PersonelTemizle, or PersonelKartGetir for the other modes), sets
// Mod (1 new or copy, 2 edit, 3 inspect) and shows it; the dialog checks, fills and saves Kart
// (PersonelKartKaydet) and closes with 1, Kart then holding the card with its key.
class TFPernew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFPernew(QWidget* parent = nullptr);
    ~TFPernew() override;

    PerKart Kart;
    int Mod = 1;

    QTabWidget* Sayfalar;
    QLineEdit* EPerkod;
    QPushButton* BKodver;
    QLineEdit* EIsim;
    ormo::ui::NumberEdit* EMaas;
    ormo::ui::NumberEdit* EAvansyuzde;
    ormo::ui::NumberEdit* EYolucreti;
    QComboBox* EPersube;
    QComboBox* EDurum;
    QCheckBox* EPlanlama;
    QCheckBox* EPlasiyer;
    QComboBox* EPirimgr;
    QLineEdit* Emuhkodu;
    QLineEdit* Emuhpergider;
    ResimAlani* PPerresim;
    QLabel* LSirano;
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void BKodverClick();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A list field: the position of its item is the stored code.
    struct Liste {
        QComboBox* kutu;
        int PerKart::*alan;
    };
    // A lookup: the key of its entry is stored, 0 for the empty one.
    struct Arama {
        QComboBox* kutu;
        int PerKart::*alan;
        QString tablo; // may be missing from the company
        QString gosterilen;
        QString sira;
    };
    // A current account chosen through the account picker (the company may have many).
    struct CariAlani {
        QLineEdit* unvan;
        int PerKart::*alan;
        int Crsirano = 0;
    };

    void sayfalariKur();
    void kontrolleriKur();
    void kartiGoster();
    void kartiDoldur();
    void cariSec(CariAlani& c);
    void muhasebeHesabiSec(QLineEdit* alan);

    std::unique_ptr<ormo::ui::RecordBinding<PerKart>> kart_;
    std::vector<Liste> listeler_;
    std::vector<Arama> aramalar_;
    std::vector<CariAlani> cariler_;
    QComboBox* EDovcins_ = nullptr;
};
