#pragma once

#include "platform/ui/entry_dialog.h"
#include "stock/card_extras_records.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
}

// "Seri No Takibi": one serial number. The opener fills Kayit and Kayittipi (1 new, 2 edit,
// 3 inspect, which hides "Kaydet - F9"); on 1 Kayit holds the card, the purchase and sale
// accounts and dates, the description and the two serial texts as entered. Nothing is checked:
// an empty serial or no card is taken. Returns, warehouses, the work order and the documents
// are shown only.
class TFSerinew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFSerinew(QWidget* parent = nullptr);

    SerinoBilgi Kayit;
    int Kayittipi = 1;

    QLineEdit* EStkod;
    QToolButton* SbStkod;
    QLabel* LStokadi;
    QLabel* LStsirano;
    QLineEdit* EAlCari;
    QToolButton* SbAlCari;
    QLabel* LAlunvan;
    ormo::ui::DateEdit* Ealtarih;
    QLineEdit* ESatcari;
    QToolButton* SbSatcari;
    QLabel* LSatunvan;
    ormo::ui::DateEdit* Esattarih;
    QLineEdit* Eseri1;
    QLineEdit* ESeri2;
    QLineEdit* EAciklama;
    QLabel* LSiadeunvan;
    QLabel* LSiadetarih;
    QLabel* LAiadeunvan;
    QLabel* LAiadetarih;
    QLabel* LUretimno;
    QLabel* LUretimtarih;
    QLabel* LAldepo;
    QLabel* LAldepokod;
    QLabel* LSatdepo;
    QLabel* LSatdepokod;
    QLabel* LBuldepo;
    QLabel* LBuldepokod;
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Stsirano = 0, Alcrsira = 0, Satcrsira = 0;
    void stokSec();
    // The account picker for the purchase (true) or the sale field.
    void cariSec(bool Alis);
    void cariGoster(int Crsirano, QLineEdit* Kod, QLabel* Unvan);
    void depoGoster(int Depo, QLabel* Baslik, QLabel* Kod);
};
