#pragma once

#include <QString>

// The positions of the user's Stok rights text that guard the stock card commands. The card
// list and the stock picker read the same map, so a user who may not create or change cards in
// the list cannot do so from any document's picker either. Position 1 opens the stock area.
namespace StokKartYetkisi {
inline const QString Alan = QStringLiteral("Stok");
inline constexpr int Yeni = 2;    // new card, copy, new group and sub-group
inline constexpr int Duzelt = 3;  // edit card, rename group and sub-group
inline constexpr int Incele = 4;  // view card
inline constexpr int Sil = 5;     // delete card, delete group
inline constexpr int Ekstre = 21; // stock statement
} // namespace StokKartYetkisi
