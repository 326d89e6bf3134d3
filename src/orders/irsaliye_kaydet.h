#pragma once

#include "orders/irsaliye_record.h"
#include "platform/db/query.h"

#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
struct NumberColumn;
} // namespace ormo::db
class StokHareketServisi;
struct StokHarBilgi;

// The one writer of delivery notes, their lines and what the lines post: stock movements,
// batch balances and the delivered quantities of order lines. Each save and each delete is one
// transaction, retried whole on another user's lock; the values a line had before come from
// its stored row inside that transaction, never from the window.
// A colour/size quantity of a line of the note being saved (a row of the work table
// Drenksatir): Durum 1 a new one, 2 a stored one (Hareketno its Stokrenk row, OldMiktar its
// loaded quantity), 9 a stored one to delete.
struct IrsRenkBeden {
    int Durum = 0;
    int Stsirano = 0, Renksirano = 0, Bedensirano = 0, Satirno = 0;
    double Miktar = 0, OldMiktar = 0;
    int Hareketno = 0;
};

class IrsaliyeServisi {
public:
    explicit IrsaliyeServisi(ormo::db::Connection& Baglanti);
    ~IrsaliyeServisi();

    // Mod 1 a new note (also a copy or one from a template: the keys are its own), 2 an edit.
    // Satirlar are the note's lines as entered; a line without a stock card is no line. A stored
    // line missing from Satirlar is removed with everything it posted. On return the records
    // hold the keys, movements and number saved. Refused with a DbError (nothing written) for a
    // number another note has, or an invoiced note. RenkBedenler are the lines' colour/size
    // quantities, saved in the same transaction as movements of the note.
    void IrsaliyeKaydet(IrsaliyeKaydi& Baslik, std::vector<IrssatirKaydi>& Satirlar, int Mod,
                        const std::vector<IrsRenkBeden>& RenkBedenler = {});
    // False when the note is gone.
    bool IrsaliyeGetir(int Sirano, IrsaliyeKaydi& Baslik);
    // The note's lines in line order.
    std::vector<IrssatirKaydi> IrsaliyeSatirlari(int Sirano);
    // The whole note and everything its lines posted. False when it is already gone.
    bool IrsaliyeTamamenSil(int Sirano);

private:
    void kaydet(IrsaliyeKaydi& b, std::vector<IrssatirKaydi>& satirlar, int mod,
                const std::vector<IrsRenkBeden>& renkler);
    void IrsRenkBedenKaydet(const IrsaliyeKaydi& b, const std::vector<IrsRenkBeden>& renkler,
                            bool yerAyni);
    void IrsaliyeBaslikKaydet(IrsaliyeKaydi& b, int mod);
    void IrsSatirlariKaydet(const IrsaliyeKaydi& b, std::vector<IrssatirKaydi>& satirlar,
                            std::vector<IrssatirKaydi>& kayitli);
    void IrsStokIsle(const IrsaliyeKaydi& b, IrssatirKaydi& s, int Tur);
    void IrsStokharHazirla(StokHarBilgi& h, const IrssatirKaydi& s, const IrsaliyeKaydi& b) const;
    // What a stored line posted besides its movement, given back (Isaret -1) or taken (+1).
    void bagliMiktarlar(const IrsaliyeKaydi& b, const IrssatirKaydi& s, double Isaret);
    void tipAl(IrsaliyeKaydi& b);

    ormo::db::Connection& baglanti_;
    std::unique_ptr<StokHareketServisi> stok_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_irsekle;
    ormo::db::Query QK_irsduzelt;
    ormo::db::Query QK_irssatekle;
    ormo::db::Query QK_irssatduzelt;
};

// Where the number guard keeps the notes' document numbers: one number for one note, whatever
// its type.
const ormo::db::NumberColumn& IrsaliyeNumaraSutunu();
// What the user is told when another note has the number.
QString IrsaliyeBelgeNoMevcutMesaji();
// The note's stock cost per base unit with VAT (Stfiyat) and without (Stnetfiy).
void IrsaliyeSatirMaliyeti(const IrssatirKaydi& s, double Isoniskor, double& Stfiyat,
                           double& Stnetfiy);
