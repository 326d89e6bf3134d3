#pragma once

namespace ormo::db {
class Connection;
}
struct StokListeSorgusu;

// The values the bulk update writes into every listed card; 0 (and an unticked web flag) leaves
// a column as it is.
struct TopluKartDegerleri {
    int Ureticisi = 0, Marka = 0, Uruntipi = 0, Cinsiyet = 0, Sezon = 0;
    bool Webgoster = false; // sets Webgoster 1
    int Stokgrup = 0, Stokaltgr = 0;
    double Minseviye = 0, Maxseviye = 0;
    int Webustmenu1 = 0, Webustmenu2 = 0, Websolmenu1 = 0, Websolmenu2 = 0;
};

// One statement over exactly the cards of the restriction (StokListeKosulu), in one transaction:
// the values taken and Durum 2 (changed) on every card, even with nothing taken. A failure
// changes no card. Gives how many cards were updated.
int StokKartlariniTopluGuncelle(ormo::db::Connection& Baglanti, const StokListeSorgusu& Kartlar,
                                const TopluKartDegerleri& Degerler);
