#pragma once

#include "cheques/cek_record.h"
#include "cheques/durum_degisimi.h"
#include "platform/ui/entry_dialog.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
}

// "Durum Girişi...": the new status of one cheque (kinds 1 to 4, the cheque's type) or one
// promissory note (kinds 5 to 8, the note's type plus 4), with the account, the bank or the cash
// box the status needs, its date and its text. The opener fills it (CekDurumYukle), shows it and
// on result 1 hands Istek() to the change; nothing is written while the dialog is open.
class TFCekdurum : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFCekdurum(QWidget* parent = nullptr);

    int Tur = 2;       // the kind, 1 to 8
    int Crsirano = 0;  // the document's current account
    int EskiDurum = 0; // as shown; -1 after a reset
    int YeniDurum = 0;
    int SakliDurum = 0; // the stored status the dialog was opened on

    QLabel* LEskidurum;
    QLabel* LCekcari;
    QLabel* LCekunvan;
    QGroupBox* RYenidurum;
    QGroupBox* RYeniVerilen;
    QButtonGroup* Alinanlar;
    QButtonGroup* Verilenler;
    QGroupBox* GCarihesap;
    QLineEdit* ECarihesap;
    QToolButton* BCarihesap;
    QLabel* LSirano;
    QLabel* LUnvan;
    QLabel* LUnvan2;
    QGroupBox* GrKasasec;
    QComboBox* EKasakod;
    QLabel* LKasakod;
    ormo::ui::DateEdit* Eislemtarihi;
    QLineEdit* EAciklama;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // Fills the dialog from a cheque; the kind becomes its type.
    void CekDurumYukle(const CekKaydi& Kayit);
    // The same from any document the status engine knows.
    void DurumYukle(const DurumBelgesi& Belge, int Tur);
    bool CekDurumKontrol();
    // What the change is to do.
    DurumIstegi Istek() const;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool verilen() const;
    int secilen() const;
    void gorunurluk();
    void sec();
    bool kasaKontrol();
    bool uyar(const QString& Mesaj);

    DurumBelgesi belge_;
};
