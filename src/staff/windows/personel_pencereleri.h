#pragma once

#include <QDate>
#include <QString>

class QWidget;

// What the card list and the picker open for one card.

// The card dialog: Islem 1 a new card, 2 edits card Persirano, 3 inspects it, 4 copies it as a
// new card. A card that is gone is told with Bulunamadi. True when the dialog saved; Kaydedilen
// then holds the card's key.
bool PersonelKartiAc(QWidget* parent, int Islem, int Persirano, const QString& Bulunamadi,
                     int& Kaydedilen);

// The statement of the card from Bastar to today with the carry-over shown, modally.
void PersonelEkstresiAc(QWidget* parent, int Persirano, const QString& Perkod,
                        const QString& Perissoy, const QDate& Bastar);

// A payment (type 2) to the employee from the default cash box; true when it was saved.
bool PersonelOdemesiAc(QWidget* parent, int Persirano);

namespace ormo::staff {

// The card list, the bonus groups, the shared picker and the vehicle windows in the window
// registry.
void registerWindows();

} // namespace ormo::staff
