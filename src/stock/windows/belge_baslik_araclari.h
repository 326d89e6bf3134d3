#pragma once

#include <QString>
#include <functional>

struct BelgePenceresiParcalari;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// Header controls every document dialog over a line grid fills alike.

// A lookup box: an empty entry, then one per row of Tablo (when the company has it), showing
// Gosterilen with Anahtar as its data.
void BelgeKutusuDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti, const QString& Tablo,
                       const QString& Anahtar, const QString& Gosterilen);
// Puts the box on the entry of that key, else on the empty one.
void BelgeKutusuSec(QComboBox* Kutu, int Anahtar);
int BelgeKutusuAnahtari(const QComboBox* Kutu);

// The account picker opened on the code (Arama 1) or on the title: the card picked is read into
// q and its key, code and title put into the header's boxes. False when none was picked.
bool BelgeCariSec(QWidget* Sahip, int Arama, QLabel& Sirano, QLineEdit& Kod, QLineEdit& Unvan,
                  ormo::db::Query& q);

// The foot of a document page: the status row under the line grid (the line number label named
// SatirnoAdi), the general discount boxes (rate, amount and what is left after each of the five)
// and the total labels, added to Sayfa on page p. A rate left calls OranDegisti, the i-th amount
// (1 to 5) TutarDegisti.
void BelgeAltKutulariKur(BelgePenceresiParcalari& d, QWidget* p, QBoxLayout* Sayfa,
                         const QString& SatirnoAdi, const std::function<void()>& OranDegisti,
                         const std::function<void(int)>& TutarDegisti);
