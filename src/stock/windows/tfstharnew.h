#pragma once

#include "platform/ui/entry_dialog.h"
#include "stock/stokhar_record.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class CurrencyFields;
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Stok Hareket Girişi": one stock movement entered, corrected or viewed by hand. It shows and
// checks its record only; the opener clears or reads the record, loads its type
// (StokHareketTipiYukle), sets Kayittipi (1 new, also a copy; 2 edit; 3 view) and, on 1, saves
// the record.
class TFStharnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStharnew(QWidget* parent = nullptr);
    ~TFStharnew() override;

    StokHarBilgi Hareket;
    bool CariGoster = true;
    bool DepoZorunlu = false;

    // The settings of type Sthartip into the record and its name into the heading; false when
    // Shartip has no such type.
    bool StokHareketTipiYukle(int Sthartip);

    QLabel* LFistipi;
    QLabel* LKayittip;
    QLineEdit* EFisno;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* Esaat;
    QLineEdit* EOzelkod;
    QLineEdit* EAciklama;
    QGroupBox* Grcari;
    QLineEdit* ECarikod;
    QToolButton* BCarisec;
    QLabel* LSirano; // hidden: the account's key
    QLabel* Lisim;
    QLabel* LUnvan;
    QLabel* LAdres1;
    QLabel* Ladres2;
    QLabel* LBakiye;
    QLineEdit* EStkod;
    QToolButton* BStoksec;
    QLabel* LStsirano; // hidden: the card's key
    QLabel* Lstisim;
    QLabel* LMiktar;
    QComboBox* EBirim; // the card's units; the data of an entry is 1, 2 or 3
    ormo::ui::NumberEdit* EAdet;
    ormo::ui::NumberEdit* EFiyat;
    ormo::ui::NumberEdit* ETutar;
    ormo::ui::NumberEdit* EAsilmik; // hidden: the base quantity
    ormo::ui::NumberEdit* Ebir2kar; // hidden
    ormo::ui::NumberEdit* Ebir3kar; // hidden
    QGroupBox* GrDepo;
    QComboBox* EDepokod;
    QGroupBox* GrIskodu;
    QComboBox* Eiskodu;
    QGroupBox* GrKasa;
    QComboBox* EKasakod;
    QGroupBox* GrDoviz;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void StokKartGoster();
    void CariGosterKoddan();
    void TutarHesapla();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listeleriAc();
    void kayitGoster();
    bool kontrol();
    void kayitAl();
    void stokSec();
    void cariSec();
    void kurGetir();
    bool uyar(QWidget* alan, const QString& mesaj);

    QString tipAdi_;
    ormo::ui::CurrencyFields* doviz_;
};
