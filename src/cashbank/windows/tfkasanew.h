#pragma once

#include "cashbank/kasa_record.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// "Kasa Tanımlama": one cash box card entered (also as a copy) or changed. The opener clears
// Kart (KasaTemizle) or reads it (KasaOku), sets KayitTipi (1 new and copy, 2 edit) and shows
// it; on 1 the card is saved and Kart holds what was saved.
class TFKasanew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFKasanew(QWidget* parent = nullptr);

    KasaKart Kart;
    int KayitTipi = 1;

    QLineEdit* EKasakod;
    QLineEdit* EKasaadi;
    QLineEdit* EAdres1;
    QLineEdit* EAdres2;
    QLineEdit* ETelefon;
    QComboBox* EDovkod;
    QToolButton* SpeedButton1; // empties the currency
    QLineEdit* EAciklama;
    QLineEdit* Emuhkodu;
    QToolButton* BMuhkodu;
    QLabel* LMuhsirano; // hidden: the ledger account's key
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;

private:
    void EmuhkoduButtonClick();
    int hesapSirano(const QString& Kod);
    bool uyar(QWidget* Alan, const QString& Mesaj);
};
