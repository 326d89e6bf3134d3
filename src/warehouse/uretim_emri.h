#pragma once

#include "platform/db/query.h"
#include "warehouse/uretim_data.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
}
class StokHareketServisi;

// The one writer of work orders and what they post. A finished order (Durum 2) has one stock
// movement per line: an input issued (type 71) from Girdepo, an output received (type 70) into
// Cikdepo, both at the line's unit cost and used quantity; an order in another state has none.
// Each save, delete, cost recompute and product swap is one transaction, retried whole on
// another user's lock: the order as stored (its state, warehouses and the lines' movements) is
// read inside it, never taken from the window. Reversed movements give back their quantity and
// amount and leave the cards' last prices alone.
class UretimEmriServisi {
public:
    explicit UretimEmriServisi(ormo::db::Connection& Baglanti);
    ~UretimEmriServisi();

    // Saves the order and its lines (UretimEmriListeKaydet). Kayit.Kayitmodu 1 is a new order
    // (a copy too: nothing of its source's keys is kept), any other an edit of Kayit.Sirano.
    // A line without a key is inserted, one with a key rewritten. Refused with a DbError, nothing
    // written, for an order another user deleted or a date no record may hold. On return the
    // records hold the keys and movements saved.
    void Kaydet(UrfbasKaydi& Kayit, std::vector<UrfsatKaydi>& Satirlar);
    // The steps of a save, inside the caller's transaction: the header (a new one takes its
    // key), the lines with their movements.
    void UretimEmriKaydet(UrfbasKaydi& Kayit);
    void UretimSatirlariKaydet(const UrfbasKaydi& Kayit, std::vector<UrfsatKaydi>& Satirlar);
    // Posts, keeps or reverses one line's movement for the order's new state; Satir.Stharno is
    // left as the movement's key, 0 without one.
    void UretimSatirStokIsle(const UrfbasKaydi& Kayit, UrfsatKaydi& Satir);

    enum class Silme { Silindi, Muhasebelesmis, Yok };
    // The order, its lines and what they posted. A posted order is refused: its voucher stays.
    Silme UretimEmriSil(int Sirano);
    // The lines of an order and their movements (UretimEmriSatirSil), inside the caller's
    // transaction.
    void UretimEmriSatirSil(int Sirano);

    enum class Maliyet { Yansitildi, Degismedi, BirdenFazlaCikti };
    // The output's unit cost from the inputs: their planned quantity times unit cost over the
    // output's used quantity (the total itself when that is 0), written on the line and on its
    // movement, whose amount the card's total follows. Refused with two outputs; Degismedi when
    // the order has no output or its cost stays.
    Maliyet CiktiMaliyetiHesapla(int Sirano);

    enum class Degisim { Degisti, Tamamlanmis, Yok };
    // Line UrfsatSirano of an unfinished order switched to card Stsirano (its movement too);
    // both cards' totals and warehouse quantities computed again from their movements.
    Degisim UrunDegistir(int UrfsatSirano, int Stsirano);

    // Tests only: runs after each step of a save or delete with the step's number.
    std::function<void(int Adim)> ArayaGir;

private:
    void adim(int n) const;
    void hareketiKaldir(UrfsatKaydi& s);

    ormo::db::Connection& baglanti_;
    std::unique_ptr<StokHareketServisi> stok_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Urfbekle;
    ormo::db::Query QK_Urfbduzelt;
    ormo::db::Query Q_Urfsatekle;
    ormo::db::Query Q_Urfsatduz;
};

// What the replacement card of a swap must be for line UrfsatSirano: an equivalent of its card
// (the same Muadilkod when that card has one) of the card's stock group (when it has one).
// Empty when Stsirano may replace it, else the warning.
QString UrunDegisimUygunMu(ormo::db::Connection& Baglanti, int UrfsatSirano, int Stsirano);

// The order's stock movements' notes: the key and " Nolu ÜE ile Üretime Çıkan" (an input) or
// " Nolu ÜE ile Üretimden Giren" (an output).
QString UretimHareketAciklamasi(int Sirano, int Tip);

// "Üretim Emrine Ait Bilgiler Bulunamadı !..", "Bu Hareket Muhasebeleştirilmiş !.."
QString UretimEmriBulunamadiMesaji();
QString UretimEmriMuhasebelesmisMesaji();
