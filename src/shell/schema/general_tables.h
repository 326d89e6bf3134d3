#pragma once

namespace ormo::db {
class Schema;
}

// Layout version of the general database; kept as the company one (SirketVeritabaniSurumu).
inline constexpr int GenelVeritabaniSurumu = 2;

// Users, companies, report catalogues, printers and scale-barcode rules of the general database.
void GenelTablolariTanimla(ormo::db::Schema& schema);

// The module rights texts of table User, in the order the management program shows them.
inline constexpr const char* KullaniciYetkiAlanlari[] = {
    "Stok", "Cari",     "Fatura",   "Irsaliye",  "Siparis", "Kasa", "Banka",
    "Cek",  "Personel", "Muhasebe", "Degerleme", "Taksit",  "Genel"};
