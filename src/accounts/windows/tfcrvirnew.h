#pragma once

#include "accounts/cari_virman.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Cari Virman Girişi ...": one transfer from the giving account (lower box, debited) to the
// receiving one (upper box, credited). The opener fills Kayit (cleared or loaded) and Mod (1 new
// or copy, 2 edit, 3 view) and shows it; on 1 Kayit holds the entry and the opener saves it.
class TFcrvirnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFcrvirnew(QWidget* parent = nullptr);

    CariVirman Kayit;
    int Mod = 1;

    QLineEdit *EAlkod, *EAlunvan, *EVerkod, *EVerunvan;
    QToolButton *BAlkodsec, *BAlunvansec, *BVerkodsec, *BVerunvansec;
    QLabel *LAlsirano, *LVersirano, *LAlbakiye, *LVerbakiye, *LAlagac, *LVeragac, *LMod;
    QComboBox *EAlhartip, *EVerhartip;
    QRadioButton *RAlacak, *RBorc;
    QLineEdit *EFistipi, *EFisno, *EEvrakno, *EOzelkod, *EOzelkod2, *EAlacik, *EVeracik;
    QLineEdit* ESaat;
    ormo::ui::DateEdit *ETarih, *EVade;
    ormo::ui::NumberEdit* ETutar;
    QPushButton *BAcikkopyala, *BKaydet, *BCikis;

    void VirmanCarileriniGetir();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void VirmanKaydiniGoster();
    bool VirmanKontrol();
    void VirmanAlanlariniAl();
    bool uyar(QWidget* alan, const QString& mesaj);
    void cariSec(QLineEdit* Alan);
    void tanimSec(QLineEdit* Alan, int TipNo);
    void hareketTipiSec();
    void tutarDegisti();

    VirmanParametreleri parametre_;
    bool dolduruluyor_ = false;
};
