#pragma once

#include "cashbank/genelgel_record.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Genel Gelir Girişi": one general income. The opener clears Kayit (GelirTemizle) or loads it
// (GenelGelirServisi::GenelGelirGetir), sets Mod (1 new or copy, 2 edit) and on result 1 saves
// Kayit with GenelGelirKaydet in that mode. The dialog checks and fills the record.
class TFGengelnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFGengelnew(QWidget* parent = nullptr);

    int Mod = 1;
    GenelGelir Kayit;

    QLineEdit* EFisno;
    QLineEdit* EGelkod;
    QToolButton* BGelkod;
    QLabel* LGelsira; // hidden: the chosen type's key, "0" for none
    QLabel* LGeladi;
    ormo::ui::NumberEdit* EMiktar;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* Esaat;
    QLineEdit* EOzelkod;
    QLineEdit* EAciklama;
    QLineEdit* EKarsimuhhes;
    QToolButton* BKarsimuhhes;
    QLabel* LHesapadi;
    QComboBox* EKasakod;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GelirKaydiGoster();
    void GelirTuruAta(int Sirano, const QString& Kod, const QString& Aciklama,
                      const QString& Hesapkod);
    void MuhasebeHesapAdiGoster();
    void turSec();
    void hesapSec();
    bool GelirKontrol();
    void GelirKaydiDoldur();
    bool uyar(QWidget* alan, const QString& mesaj);
};
