#pragma once

#include <QString>

// The positions of the user's Stok rights text that guard the stock picker's commands. The
// picker has a map of its own, apart from the card list's; viewing a card needs no right.
namespace StokSeciciYetkisi {
inline const QString Alan = QStringLiteral("Stok");
inline constexpr int Yeni = 1;   // new card, copy, new group and sub-group
inline constexpr int Duzelt = 2; // edit card, rename group and sub-group
inline constexpr int Ekstre = 5; // stock statement, delete group
} // namespace StokSeciciYetkisi
