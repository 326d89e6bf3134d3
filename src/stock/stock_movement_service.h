#pragma once

#include "platform/db/query.h"
#include "stock/stokhar_record.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
}
class CariHareketServisi;

// The one way every area writes, reads and deletes stock movements, on one company connection
// of either engine. Each save or delete is one transaction (joining the caller's): the row, the
// card's totals and warehouse quantity, the current-account movements the type posts with
// their cash row, and the change-log row are all written, or none is.
//
// The statements are prepared once per instance; a caller that writes many movements keeps one
// instance for that work. It lives no longer than the connection's current target.
class StokHareketServisi {
public:
    explicit StokHareketServisi(ormo::db::Connection& Baglanti);
    ~StokHareketServisi();

    // Mod 1 inserts with the next key, left in Hareket.Stharkod; any other mode updates the row
    // Stharkod, or inserts anew when it is gone. The previous values are taken from the stored
    // row, not from the record. A new movement puts KartFiyati (else Stfiyat) on its card as the
    // last price; FiyatGuncelle also sets the list price. An edit on the same card moves its
    // quantity and amount by the differences and leaves the last prices alone, also when only
    // the warehouse changes; on another card the old one gives back quantity and amount and the
    // new one takes the movement in full. On return Stcrhar, Stkapatcrh and Stkasahar hold the
    // keys of the movements the type posted, and the previous-value fields the saved values.
    // Refused with StokKayitHatasi: card 0 ("Tanımsız Stok Kart !.."), and account 0 for a type
    // that posts to an account ("Tanımsız Cari Hesap !..").
    void StokHareketKaydet(StokHarBilgi& Hareket, int Mod, bool FiyatGuncelle);
    void StokHareketGetir(int Stharkod, StokHarBilgi& Hareket);
    // The row and its change-log row only (StokharSil); the card's totals and the linked
    // movements stay the caller's. False when the movement is already gone.
    bool StokHareketSil(int Stharkod);
    // The whole movement: the row with its change-log row, its quantity and amount off the card
    // (its price never becomes the card's last one), and the current-account movements it
    // posted with their cash row. False when it is already gone.
    // Ekler runs in the same transaction once the movement is gone (the rows of other areas
    // that pointed at it).
    bool StokHareketBaglantilariylaSil(int Stharkod, const std::function<void()>& Ekler = {});
    // A movement entered by hand: a new one whose document number another movement already has
    // is refused with StokKayitHatasi ("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."), checked in
    // the save's own transaction; then as StokHareketKaydet without a list price update.
    void ElleGirilenHareketiKaydet(StokHarBilgi& Hareket, int Mod);
    int StokharSiraAl();
    // Keys for the next Adet new movements of the caller's save, taken in one step; the
    // movements saved after it take them in turn, and then one at a time again. The caller
    // drops what is left (AyrilanSiralariBirak) before its transaction ends, committed or not:
    // keys of a rolled-back step are another user's to take.
    void StokharSiralariAyir(int Adet);
    void AyrilanSiralariBirak();
    // The current-account side of a save (called by StokHareketKaydet inside its transaction):
    // the type's movement on the account, for the cash sale (type 7) also the settlement (36)
    // with its cash row; a type that posts nothing removes what an edited movement had posted.
    void StokHareketCariIsle(StokHarBilgi& Hareket, int Mod);

    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Stokhekle;
    ormo::db::Query QK_Stokhduzelt;
    ormo::db::Query QK_Kart; // the card updates

private:
    void kartaIsle(const StokHarBilgi& Hareket, const StokharSakli* Sakli, bool FiyatGuncelle);

    ormo::db::Connection& baglanti_;
    std::unique_ptr<CariHareketServisi> cari_;
    int ayrilanSira_ = 0; // the next key taken ahead, up to (not including) ayrilanSon_
    int ayrilanSon_ = 0;
};

// The same through a service of its own on Baglanti, for a caller that has no instance to keep.
// Database kinds 1 and 3 are read and written alike; another kind is refused with
// StokKayitHatasi rather than skipped.
void StokHareketGetir(ormo::db::Connection& Baglanti, int VeritabTipi, int Stharkod,
                      StokHarBilgi& Hareket);
bool StokHareketSil(ormo::db::Connection& Baglanti, int VeritabTipi, int Stharkod);

// New prices of stored movements, per base unit with VAT (Stfiyat) and without (Stnetfiy), as
// the document the movements went into prices them. The cards' amount totals follow the new
// prices; their last prices stay. A movement that is gone is passed over. The statements are
// prepared once per call.
struct StokHareketFiyati {
    int Stharkod = 0;
    double Stfiyat = 0;
    double Stnetfiy = 0;
};
void StokHareketFiyatlariniYaz(ormo::db::Connection& Baglanti,
                               const std::vector<StokHareketFiyati>& Fiyatlar);

// Copies the type settings of the current row of the type list (the data module's K_Shartip,
// positioned by the caller) into the movement and returns its name, the dialog's heading. On an
// empty list the movement is left as it was and the name is empty.
QString StokHareketTipYukle(const ormo::db::Query& K_Shartip, StokHarBilgi& Hareket);

// Movements without a warehouse go to warehouse 1, and Digerleri does the same for the rows of
// other areas, in one transaction. The cards' warehouse columns are left for the card list's
// quantity and warehouse checks.
void DeposuzHareketleriAnaDepoyaAt(ormo::db::Connection& Baglanti,
                                   const std::function<void()>& Digerleri = {});
