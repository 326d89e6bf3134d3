#pragma once

#include "orders/irsaliye_record.h"
#include "platform/ui/entry_dialog.h"
#include "stock/belge_hesap.h"
#include "stock/belge_satir_girisi.h"

#include <QString>
#include <memory>
#include <vector>

class QKeyEvent;

// "İrsaliye Girişi": one delivery note (or template) entered, changed, copied or inspected. The
// list prepares the header record Baslik, applies the type (IrsTipAl) and the mode and shows the
// dialog; on result 1 the header is complete, the lines stand in the work tables (IrsSatirlari)
// and the list saves. The dialog writes nothing but the prefix counter of a confirmed number.
// The lines run on the shared document-line component over Dirssatir.
class TFirsaliyenew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFirsaliyenew(QWidget* parent = nullptr);
    ~TFirsaliyenew() override;

    IrsaliyeKaydi Baslik;
    int Mod = 1; // 1 new, 2 edit, 3 copy, 4 inspect, 9 new template, 10 template edit

    // What the list hands over before showing.
    int Fatmikfiy = 0;         // a typed amount gives way in the price (not 0) or the quantity
    bool LotSutunlari = false; // Params.Lottakip 1
    bool OnekliNumara = false; // Params2.Irsbelno 1
    bool FiyatHakki = true;    // position 6 of the Irsaliye rights
    QString SecilenOnek;       // the prefix F8 last took; kept between openings

    // The type row Irstip applied to the dialog and the header; false when there is none.
    bool IrsTipAl(int Irstip);
    int Irstip() const;
    // The lines of the note as the save takes them.
    std::vector<IrssatirKaydi> IrsSatirlari() const;
    // The orders taken over by "Sipariş - F5".
    std::vector<int> SecilenSiparisler() const;
    // Every open line of order Siparis after line Imlec, with the order's representative,
    // delivery days and general discount amounts.
    void IrsSiparisAl(int Siparis, int& Imlec);

    // The header record from the fields.
    void IrsBaslikDoldur();
    // F8 in the document number field.
    void BelgeNoVer();
    // The checks before confirming, in order; false after the first refusal's warning.
    bool IrsaliyeKontrol();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    struct Parcalar;
    std::unique_ptr<Parcalar> d;

    void kur();
    void gridKur();
    void baslikAlanlariniDoldur();
    void satirlariAc(int Satir, int Sutun);
    void satirYaz(int Satir);
    void hucreBirakildi(bool Enter);
    void sonrakiHucre();
    void yeniSatirEkle();
    void satirDurumunuGoster();
    void toplamlariHesapla();
    void toplamlariGoster();
    void genelIskontoDegisti();
    void genelIskontoTutariDegisti(int Seviye);
    void siparisAl();
    void stokSec();
    void cariSec(int Arama);
    void cariKoduBirakildi();
    void teslimYeriSec(int Arama);
    void personelSec();
    void satirEkle();
    void satirSil();
    void satirIskontosu();
    void iskontoluTutarHesapla();
    void binleIle();
    void renkBedenMiktari();
    void lotGir();
    void dovizDegisti();
    int satirAnahtari(int Satir) const;
    FaturaSatirOrtami ortam() const;
    FaturaHesapAyarlari kurallar() const;
    void menuKur();
};
