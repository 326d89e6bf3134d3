#pragma once

#include "invoicing/fatura_kayit_girdisi.h"
#include "invoicing/fatura_record.h"
#include "platform/ui/entry_dialog.h"
#include "stock/belge_giris_ayarlari.h"

#include <functional>
#include <memory>
#include <vector>

struct FaturaSatirOrtami;
struct FaturaHesapAyarlari;
struct SecilenIrsaliye;
class QBoxLayout;
class QMenu;
class QModelIndex;

// "Fatura Girişi ...": the one dialog in which an invoice is written. It only edits: the header
// lives in Fatura, the lines in the work table Dfatsatir of the user's temporary database. On a
// save that passes every check it fills Fatura from its fields and closes with 1; the opener
// then saves through the save path with KayitGirdisi().
//
// An opener: sets Ayarlar (FaturaParametreOku), FaturaTipleriniAc(), fills Fatura
// (FaturaTemizle for a new invoice, FaturaGetir for a stored one), FaturaTipiSec(type) (false:
// "Fatura Hareket Tipi Bulunamadı !.." and stop), sets KayitTipi (and SiparisNo for 6, the work
// tables for 8), exec(). After a result of 1, KayitTipi is 1 (new) or 2 (edit).
//
// Enter, Up and Down walk the header, typing marks the invoice changed and leaving it unsaved
// asks first (help 50000), as in every entry dialog; each page has its own save and leave
// buttons. Inspection (4) hides the save buttons, so nothing is saved and leaving asks nothing.
class TFFaturanew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFFaturanew(QWidget* parent = nullptr);
    ~TFFaturanew() override;

    FaturaGirisAyarlari Ayarlar;
    FaturaBilgi Fatura; // the header record
    // 1 new, 2 edit, 3 copy, 4 inspect, 5 copy cut to the account's special share,
    // 6 new from order SiparisNo, 8 lines already written into Dfatsatir by the opener.
    int KayitTipi = 1;
    int SiparisNo = 0;
    int TipKodu = 0; // Fattip of the current type

    // Reopens the type list of this product's series.
    void FaturaTipleriniAc();
    // Positions the type list on Tip and copies it into the window and Fatura
    // (FaturaTipYukle); false when there is no such type.
    bool FaturaTipiSec(int Tip);

    // For a new invoice of a known account, before exec(): the account code goes into the
    // account field and the account is looked up (1 by code, else by title).
    void CariKoduYaz(const QString& Carikod);
    void FaturaCariBilgiYukle(int Tur);

    // What the save path needs besides Fatura: the lines and colour/size cells of the work
    // tables, the chosen orders and delivery notes and the settings it takes.
    FaturaKayit KayitGirdisi() const;
    // The prefix of a number proposed from a prefix counter (LBelnoonek), else empty.
    QString BelgeNoOneki() const;

    void done(int result) override;

protected:
    void prepareFields() override;
    // The save command: the checks, the header record from the fields, the prefix counter.
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parcalar;
    std::unique_ptr<Parcalar> d;

    // Layout of the three pages and the keys.
    void faturaSayfasiKur();
    void digerSayfasiKur();
    void ihracatSayfasiKur();
    void tuslariKur();
    // A page's save and leave buttons, in a row or in a row of their own at the right.
    void kaydetCikis(QBoxLayout* Satir, int Sayfa, const QString& Kaydet, const QString& Cikis);
    QBoxLayout* sayfaDugmeleri(int Sayfa, const QString& Kaydet, const QString& Cikis);

    // Showing and leaving.
    void FormShow();
    void FaturaTanimlariniAc();
    void FaturaSutunlariniAyarla();
    void FaturaSatirlariniYukle();

    // Header fields.
    void FaturaFormuDoldur();
    void FormdanFaturaAl();
    void cariBilgiYukle(int Tur, bool Oranlar);
    void cariSecimiUygula(int Crsirano);
    void cariSec();
    void teslimYeriSec();
    void personelSec();
    void vadeTarihiHesapla();
    void vadeGunuHesapla();
    void aciklamaOner();
    void dovizSecildi(int Grup);
    void kurDegisti(int Grup);
    void tarihDegisti();
    void belgeNoOner();
    // A new invoice whose number is still the one proposed.
    bool belgeNoOnerildi() const;
    void onekListesi();

    // Lines.
    void gridKur();
    void satirlariAc(int Satir, int Sutun);
    void satirYaz(int Satir);
    void hucreBirakildi(bool Enter);
    void sonrakiHucre();
    void YeniSatirEkle();
    void satirDurumunuGoster();
    void stokSec(bool GrubuKoru);
    int satirAnahtari(int Satir) const;
    FaturaSatirOrtami ortam() const;
    FaturaHesapAyarlari hesapAyarlari() const;

    void menuKur();
    void satirKomutu(const std::function<void()>& Komut, bool IlkSatira = false);
    void fiyatAdlariniYaz(QMenu* Menu);
    void iskontoluTutarHesapla();
    void fiyatlariArtir();
    void stokFiyatSec();
    void stokFiyatAnalizi();
    bool renkBedenMiktarHucresi(const QModelIndex& Hucre) const;
    void renkBedenMiktari();

    // Totals and invoice-level discounts.
    void toplamlariHesapla();
    void toplamEtiketleriniGoster();
    void sonIskontoOraniDegisti(int Seviye);
    void sonIskontoTutariBirakildi(int Seviye);
    void tevkifatDegisti();

    // Commands.
    void hesapMakinesi();
    void satirIskontosu();
    void siparisSec();
    void irsaliyeSec();
    void aktar(const std::function<void()>& Aktarim);
    void SecilenSiparisleriEkle(const std::vector<int>& Satirlar,
                                const std::vector<int>& Siparisler);
    void SecilenIrsaliyeleriEkle(const std::vector<SecilenIrsaliye>& Irsaliyeler);
};
