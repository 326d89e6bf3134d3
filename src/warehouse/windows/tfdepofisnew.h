#pragma once

#include "platform/ui/entry_dialog.h"
#include "warehouse/depofis_data.h"
#include "warehouse/depofis_satirlari.h"

#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Depo Fişi Girişi": one warehouse transfer entered (Mod 1), changed (2) or inspected (4). The
// list fills the header record Baslik and the mode and shows the dialog; on result 1 the header
// is complete and the lines stand in the work tables (DepofisCalismaSatirlari,
// DepofisRenkBedenSatirlari) for the list to save. The dialog writes nothing itself. The lines run
// on the shared document-line grid over Depfissatir.
class TFdepofisnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFdepofisnew(QWidget* parent = nullptr);
    ~TFdepofisnew() override;

    DepofisKaydi Baslik;
    int Mod = 1;

    QLineEdit* EFisno;
    QToolButton* BNumara;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* ESaat;
    QComboBox* EDepo1;
    QComboBox* EDepo2;
    QLineEdit* EAciklama;
    QPushButton* BDepoTanimla;
    QLabel* LTutar;
    QLabel* LDurum;
    QPushButton* BKaydet;
    QPushButton* BSatirSil;
    ormo::ui::GridView* DBsatirlar = nullptr;

    // "F8": the next number after the typed prefix.
    void NumaraVer();
    // "Satır Sil" (F3 in the grid): the current line with its colour/size rows.
    void SatirSil();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void kur();
    void gridKur();
    void depolariDoldur();
    void satirlariAc(int Satir, int Sutun);
    void satirYaz(int Satir);
    void hucreBirakildi(bool Enter);
    void yeniSatirEkle();
    void toplamlariHesapla();
    void stokSec();
    void binleIle();
    void hesapMakinesi();
    bool renkBedenMiktari();
    int anahtar(int Satir) const;
    DepofisSatirOrtami ortam() const;
    // Runs a change of the lines with the grid's follow-up off, then shows the lines again at
    // the row and column it was on; a database error is shown.
    void satirIslemi(const std::function<void()>& Islem);

    DepofisSatirGirisi& giris();
    QGroupBox* gridKutusu_ = nullptr;
    std::unique_ptr<DepofisSatirGirisi> giris_;
    bool AyniStokUyarisi = false;
    bool NegatifStokUyarisi = false;
    bool Hazir = false;
    int SatirSayaci = 1;
    QString SonAlan;
};
