#pragma once

#include "platform/db/query.h"
#include "warehouse/depofis_data.h"

#include <map>
#include <utility>
#include <vector>

namespace ormo::db {
class Connection;
struct NumberColumn;
} // namespace ormo::db

// A colour/size quantity of a transfer line (a row of the work table Drenksatir): Durum 1 a new
// one, 2 a stored one (Hareketno its Depoharrenk row, OldMiktar its loaded quantity), 9 a stored
// one to delete. Satirno is its line's.
struct DepoRenkBeden {
    int Durum = 0;
    int Hareketno = 0;
    int Satirno = 0;
    int Stsirano = 0;
    int Renkno = 0, Renksatir = 0;
    int Bedenno = 0, Bedensatir = 0;
    double Miktar = 0, OldMiktar = 0;
};

// The one writer of warehouse transfers. A transfer moves its lines' base quantities out of the
// card's column of Depo1 into that of Depo2; the writer keeps those columns current from the
// stored rows, read inside the save, on every save, edit and delete. Each save and each delete
// is one transaction, retried whole on another user's lock.
class DepofisServisi {
public:
    explicit DepofisServisi(ormo::db::Connection& Baglanti);

    // Mod 1 a new transfer (the lines' keys are its own), any other an edit of Baslik.Sirano.
    // Satirlar are the lines as entered; a line without a card is no line, a stored line
    // missing from them is removed with its colour/size rows. Refused with a DbError, nothing
    // written, for a number another transfer has or a transfer another user deleted. On return
    // the records hold the keys and totals saved.
    void Kaydet(DepofisKaydi& Baslik, std::vector<DepoharKaydi>& Satirlar,
                const std::vector<DepoRenkBeden>& RenkBedenler, int Mod);

    // The steps of a save, for a caller that runs them inside its own save (the van loading):
    // the header (Mod 1 takes a new key and the number), the lines and the colour/size rows.
    void DepofisKaydet(DepofisKaydi& Baslik, int Mod);
    void DepofisSatirlariKaydet(const DepofisKaydi& Baslik, std::vector<DepoharKaydi>& Satirlar,
                                int Mod);
    void DepofisRenkBedenKaydet(const DepofisKaydi& Baslik,
                                const std::vector<DepoRenkBeden>& RenkBedenler, int Mod);

    // The whole transfer with what it moved. False when it is already gone.
    bool DepofisSil(int Sirano);
    // One line with what it moved and its colour/size rows. False when it is already gone.
    bool DepoharSatirSil(int Sirano);

    // The transfer's lines in line order.
    std::vector<DepoharKaydi> DepofisSatirlari(int Dfsirano);

private:
    // The line's base quantity moved out of its Depo1 and into its Depo2 (Isaret 1), or back
    // (Isaret -1), gathered per card and warehouse until depoFarklariniYaz writes them.
    void depoIsle(const DepoharKaydi& s, double Isaret);
    void depoFarklariniYaz();
    void satirSil(const DepoharKaydi& s);

    ormo::db::Connection& baglanti_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Kart;
    ormo::db::Query QK_fisekle;
    ormo::db::Query QK_fisduzelt;
    ormo::db::Query QK_harekle;
    ormo::db::Query QK_harduzelt;
    // The stored lines of the transfer being saved, read inside its save.
    std::vector<DepoharKaydi> kayitli_;
    std::map<std::pair<int, int>, double> farklar_;
};

// Where the number guard keeps the transfers' numbers.
const ormo::db::NumberColumn& DepofisNumaraSutunu();
// What the user is told when another transfer has the number.
QString DepofisNoMevcutMesaji();
// What the user is told when the transfer is gone.
QString DepofisBulunamadiMesaji();
