#pragma once

namespace ormo::db {
class Query;
}

// Positions of the user's rights text User.Genel that the main window tests; 11, 13 and 14
// are not used.
namespace GenelYetki {
inline constexpr int Stok = 1;
inline constexpr int Cari = 2;
inline constexpr int Fatura = 3;
inline constexpr int Irsaliye = 4;
inline constexpr int Siparis = 5;
inline constexpr int CekSenet = 6;
inline constexpr int Banka = 7;
inline constexpr int Personel = 8;
inline constexpr int Kasa = 9;
inline constexpr int YetkiliKullanici = 10; // the authorised user
inline constexpr int Analiz = 12;
inline constexpr int Degerleme = 15;
} // namespace GenelYetki

// Whether character Sira (1-based) of the loaded rights text is "1"; a shorter text grants
// nothing there.
bool GenelYetkiVar(int Sira);

// The user settings and rights load at the end of every company opening: the user's key map,
// grid look and rights text from User, emptied when the open company bars the user (after a
// message). The previous user's rights are dropped first, so a failed read leaves none.
// The main window enables its buttons and entries from GenelYetkiVar afterwards. GenelSorgu is
// a scratch query on the general database, SirketSorgu one on the company database.
void KullaniciAyarlariniYukle(ormo::db::Query& GenelSorgu, ormo::db::Query& SirketSorgu);
