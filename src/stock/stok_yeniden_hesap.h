#pragma once

namespace ormo::db {
class Connection;
}
struct StokListeSorgusu;

// The running fields of a card thrown away and computed again from the stored rows. Each
// statement stands alone, as a movement save of another user may run meanwhile; tables of areas
// this company database does not hold yet count as empty.

// Which of the other areas' rows this company database holds: the orders (with their working
// type), the instalment contracts and the warehouse transfers. Read once for a run over many cards.
struct StokHesapKaynaklari {
    bool Siparis = false;
    bool Sozlesme = false;
    bool Depohar = false;
};
StokHesapKaynaklari StokHesapKaynaklariOku(ormo::db::Connection& Baglanti);

// Alinan and Satilan from the movements; Alinansip from the open received orders and the
// contracts that took stock, Verilensip from the open given orders.
void StokMiktarHesapla(ormo::db::Connection& Baglanti, int Stsirano);
void StokMiktarHesapla(ormo::db::Connection& Baglanti, int Stsirano,
                       const StokHesapKaynaklari& Kaynaklar);
// The same for every card a stock list shows (StokListeKosulu), in one statement.
void TumStokMiktarlariniHesapla(ormo::db::Connection& Baglanti, const StokListeSorgusu& Kartlar,
                                const StokHesapKaynaklari& Kaynaklar);
// The column Depo<n> from the movements and transfers of warehouse n; n outside 1..15 does nothing.
void DepoMiktarHesapla(ormo::db::Connection& Baglanti, int Depono, int Stsirano);
void DepoMiktarHesapla(ormo::db::Connection& Baglanti, int Depono, int Stsirano,
                       const StokHesapKaynaklari& Kaynaklar);
// Lowest, highest and last price, the last date and the amount total of the purchases and of the
// sales. The last is the latest stored movement; the amount is the price times the base quantity,
// as the running totals take it. A side without movements gets zeros and the zero date.
void StokFiyatAnaliziHesapla(ormo::db::Connection& Baglanti, int Stsirano);
// Fiyat1 from the latest purchase: Tur 1 its price, 2 its net price. Without a purchase Fiyat1
// stays.
void SonAlisFiyatiniKartaYaz(ormo::db::Connection& Baglanti, int Tur, int Stsirano);

// The empty columns of every card filled with their neutral values.
void StokKartEksikBilgiTamamla(ormo::db::Connection& Baglanti);
