#pragma once

#include "orders/siparis_record.h"
#include "platform/ui/entry_dialog.h"
#include "stock/belge_hesap.h"
#include "stock/belge_satir_girisi.h"

#include <QString>
#include <memory>

// "Sipariş Tanımı": one order or quotation entered, changed, inspected or copied. The opener
// fills Siparis and Mod (1 new, 2 edit, 3 inspect, 4 copy: a copy becomes 1 once its lines are
// loaded), calls SiparisTipYukle and shows the dialog only when that succeeds. Unlike the other
// entry dialogs this one saves the order itself through the order service and then closes with
// 1; its opener only refreshes. The lines run on the shared document-line component over
// Dsipsatir.
class TFSiparisnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFSiparisnew(QWidget* parent = nullptr);
    ~TFSiparisnew() override;

    SiparisKaydi Siparis;
    int Mod = 1;

    // The type row of Siparis.Stur applied to the dialog; false (after the warning) without one.
    bool SiparisTipYukle();
    // F8 in the number field.
    void SiparisBelgeNoOner();
    // The checks before the save, in order; false after the first refusal's warning.
    bool SiparisKontrol();

    void done(int result) override;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parcalar;
    std::unique_ptr<Parcalar> d;

    void kur();
    void sayfaKur();
    void digerSayfaKur();
    void odemeSayfaKur();
    void gridKur();
    void menuKur();
    void ayarlariOku();
    void baslikAlanlariniDoldur();
    void baslikDoldur();
    void satirlariAc(int Satir, int Sutun);
    void sutunlariUygula();
    void satirYaz(int Satir);
    void hucreBirakildi(bool Enter);
    void sonrakiHucre();
    void yeniSatirEkle();
    void satirDurumunuGoster();
    void toplamlariHesapla();
    void toplamlariGoster();
    void genelIskontoDegisti();
    void genelIskontoTutariDegisti(int Seviye);
    void cariSec(int Arama);
    void cariKoduBirakildi();
    void teslimYeriSec(int Arama);
    void personelSec();
    void dovizDegisti();
    void vadeDegisti(bool Gunden);
    void odemeEkle();
    void odemeSil();
    void odemeleriGoster();
    void sirala(const QString& Sutun);
    void fiyatHareketleri();
    void satisBilgisi();
    void satisFiltresi(const QString& Sutun);
    void renkBedenMiktari();
    FaturaSatirOrtami ortam() const;
    FaturaHesapAyarlari kurallar() const;
};
