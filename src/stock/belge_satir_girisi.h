#pragma once

#include "stock/belge_giris_ayarlari.h"
#include "stock/belge_hesap.h"
#include "stock/belge_satir_tanimi.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

namespace ormo::db {
class Connection;
}

// What the line entry needs of the document window besides the lines themselves.
struct FaturaSatirOrtami {
    FaturaGirisAyarlari Ayarlar;
    int TipKodu = 0;
    int Fcalistipi = 0;   // 1 purchase, 2 sale
    int Crsirano = 0;     // LSirano
    int FiyatSecimi = -1; // entry of ESatfiy, -1 none
    QString Dovcins;      // EDovcins, the invoice currency (its Dovizler.Dovkod)
    double Kur = 0;       // EKur
    QDate Tarih;          // ETarih
    double FireOrani = 0;
    QString BelgeAdi = QStringLiteral("Fatura"); // in the notice of a card entered twice
    bool OtvVar = true;                          // the document's lines carry ÖTV
    bool FiyatGirilir = true;                    // false without the price right: every price is 0
    bool KartIskontosu = true;                   // a sale's line takes the card's discounts
};

// What the window does after the follow-up of a changed column.
struct SatirAlanSonucu {
    bool Degisti = false;          // the line changed: the window recomputes its totals
    bool SonrakiSatiraGec = false; // a stock was entered and the settings move on a line
    bool Bip = false;              // the negative-stock warning was shown: the window beeps
};

// The line entry of a document window (invoice, delivery note, order …) over its line work table
// of the temporary database attached to Baglanti, Dfatsatir unless Tanim names another
// (belge_satir_tanimi.h). The window states its own columns, totals, checks and save; what a
// line does with a card, a code, a barcode, a unit or a currency is here. Lines are addressed by
// their row key Sirano. Each operation
// recalculates the line it changes; the window runs the totals afterwards. Genel is the general
// database, where the scale label layouts (Kantar) are; while it is not connected no code is read
// as a scale label.
class FaturaSatirGirisi {
public:
    FaturaSatirGirisi(ormo::db::Connection& Baglanti, ormo::db::Connection& Genel,
                      const BelgeSatirTanimi& Tanim = DfatsatirTanimi());
    ~FaturaSatirGirisi();

    // Follow-up of column Alan of the line: the stock lookup for the code/name columns with
    // the duplicate and negative-stock warnings, dimensions, wastage, currency price, typed
    // amount or total, then the line's recalculation.
    SatirAlanSonucu SatirAlanDegisti(int Sirano, const QString& Alan, const FaturaSatirOrtami& O);

    // Finds the card for a typed code (code, barcode, scale label, extra barcode, serial,
    // colour/size barcode) and fills the line; an empty code clears it. False when nothing
    // was found: the line keeps the typed code and what was typed on it, but no card of another
    // code stays on it (while a code is typed, its beginning may name another card), so the save
    // check reports the unknown code.
    bool StokKoduIleDoldur(int Sirano, const QString& Kod, const FaturaSatirOrtami& O);
    // The barcode half of the lookup: scale label, barcode, extra barcode, serial number,
    // colour/size barcode. False, and the line unchanged, when nothing was found.
    bool BarkodIleDoldur(int Sirano, const QString& Kod, const FaturaSatirOrtami& O);
    // Fills the line from card Stsirano (a pick from the stock picker); 0 clears the line.
    void StokBilgisiSatiraYaz(int Sirano, int Stsirano, double Miktar, const FaturaSatirOrtami& O);

    // Unit and line-currency pick lists.
    void BirimDegisti(int Sirano, const QString& Birim, const FaturaSatirOrtami& O);
    void DovizDegisti(int Sirano, const QString& Dovkod, const FaturaSatirOrtami& O);
    // A cell of the grid left with Deger in column Alan (under its Df name): the unit and
    // currency picks, or the follow-up of any other column.
    SatirAlanSonucu HucreDegisti(int Sirano, const QString& Alan, const QString& Deger,
                                 const FaturaSatirOrtami& O);

private:
    struct Kart;
    bool kartBul(const QString& Sutun, const QVariant& Deger, Kart& K);
    void kartYaz(int Sirano, const Kart& K, double Miktar, bool MiktarZorunlu,
                 const FaturaSatirOrtami& O);
    void kartiKaldir(int Sirano, const FaturaSatirOrtami& O);
    void uyarilar(int Sirano, const FaturaSatirOrtami& O, SatirAlanSonucu& Sonuc);

    struct Sorgular;
    ormo::db::Connection& baglanti_;
    ormo::db::Connection& genel_;
    const BelgeSatirTanimi& T_;
    std::unique_ptr<Sorgular> q_;
};

// Commands that need a card on the line: false with Mesaj as a warning when the line has none.
// "Önce Bir Stok Seçiniz !." for Ctrl+T and Ctrl+S, "Fiyat Seçim İçin Önce Stok Seçmelisiniz !.."
// for the price menu.
bool SatirdaStokVar(ormo::db::Connection& Baglanti, int Sirano, const QString& Mesaj,
                    const BelgeSatirTanimi& T = DfatsatirTanimi());

// "İskontolu Tutar Hesapla" (Ctrl+T). The prompt (kind 3) offers Dftutar and takes UstSinir as
// its upper bound; false (with the warning) when the line has no card.
struct IskontoluTutarSorusu {
    double Tutar = 0;    // the line total offered
    double UstSinir = 0; // Dfaratutar + Dfkdvtutar: no total above it
};
bool IskontoluTutarSor(ormo::db::Connection& Baglanti, int Sirano, IskontoluTutarSorusu& Soru,
                       const BelgeSatirTanimi& T = DfatsatirTanimi());
// After the prompt: on result 1 Girilen is the total entered and the line's discount becomes
// what brings it there; with Girilen empty (prompt cancelled) only the recalculation runs.
void IskontoluTutarUygula(ormo::db::Connection& Baglanti, int Sirano, const double* Girilen,
                          const FaturaHesapAyarlari& Ayarlar,
                          const BelgeSatirTanimi& T = DfatsatirTanimi());
