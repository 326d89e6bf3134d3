#pragma once

#include "cashbank/genelgid_record.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Genel Gider Girişi": one general expense. The opener clears Kayit (GenelgidTemizle) or loads
// it (GenelGiderServisi::GenelGiderGetir), presets what it needs (Fistip, Kasasira, Karsisira),
// sets Mod (1 new, 2 edit, 3 view, 4 copy) and on result 1 saves Kayit with GenelGiderKaydet
// in mode 1 (new or copy) or 2. The dialog checks and fills the record, nothing more.
class TFGengidnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFGengidnew(QWidget* parent = nullptr);

    int Mod = 1;
    GenelGider Kayit;

    QLabel* LMod;
    QLineEdit* EFisno;
    QLineEdit* EGidkod;
    QLineEdit* EGidadi;
    QToolButton* BGidkod;
    QLabel* LGidsira; // hidden: the chosen type's key, "0" for none
    ormo::ui::DateEdit* ETarih;
    QLineEdit* Esaat;
    ormo::ui::NumberEdit* EMiktar;
    QGroupBox* GrDoviz;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    ormo::ui::NumberEdit* Ekdvoran;
    QComboBox* Ekdvdur; // "Hariç" or "Dahil"
    ormo::ui::NumberEdit* EKdvlitutar;
    ormo::ui::NumberEdit* Ekdvtutar;
    QPushButton* SbYeniden;
    QComboBox* EPerkod;
    QGroupBox* GrKasa;
    QComboBox* EKasakod;
    QToolButton* SpeedButton1; // no cash box
    QLineEdit* EOzelkod;
    QLineEdit* EAciklama;
    QComboBox* Eiskodu;
    QToolButton* Sbiskodusil;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // The VAT amount of the amount and rate shown, inside it ("Dahil") or on top ("Hariç").
    void GiderKdvHesapla();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GiderListeleriAc();
    void GiderKaydiGoster();
    void GiderTuruAta(int Sirano, const QString& Kod, const QString& Aciklama, int Kdvorani);
    void turSec();
    bool GiderKontrol();
    void GiderKaydiDoldur();
    bool uyar(QWidget* alan, const QString& mesaj, int yardim = 10001);
    void tutarDegisti();
    void dovizDegisti();
    void kdvliTutarDegisti();
    void dovizCinsiDegisti();
    bool dahil() const;
};
