#pragma once

class QWidget;

// What the account list and the picker do for one card through TFBhesnew: Islem 1 a new card,
// 2 edits card Sirano, 3 copies it as a new card with zero totals. A card that is gone is told
// with help code BulunamadiYardim. True when the dialog saved; Kaydedilen then holds its key.
bool BankaKartiAc(QWidget* parent, int Islem, int Sirano, int BulunamadiYardim, int& Kaydedilen);
