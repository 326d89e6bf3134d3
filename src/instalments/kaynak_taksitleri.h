#pragma once

#include "instalments/sozlesme_kayitlari.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The instalments and contracts another program's sales bring in. Its instalments carry the
// program's own key in Sensira and wait under the negated key of their sale (Sozlesme < 0) until
// the sale's contract is written; each runs inside the caller's transaction.

// Whether customer Musteri has the instalment of source key Sensira already.
bool KaynakTaksitiVar(ormo::db::Connection& Baglanti, int Musteri, int Sensira);
// The source's collections of one instalment: the collected amount becomes their sum (a second
// run leaves it as it is), the type and date those of the last. Returns the rows changed.
int KaynakTahsilatiIsle(ormo::db::Connection& Baglanti, int Musteri, int Sensira, int Tahtip,
                        const QDate& Tarih, double Toplam);
// Whether customer Musteri has a contract of that description already.
bool KaynakSozlesmesiVar(ormo::db::Connection& Baglanti, int Musteri, const QString& Aciklama);
// The lines of a source's sale under contract Sozno, numbered from 1 in their order, tied to
// no stock movement.
void KaynakSozlesmeSatirlariYaz(ormo::db::Connection& Baglanti, int Sozno,
                                std::vector<SozsatirKaydi> Satirlar);
// The customer's instalments waiting under source sale Satis moved onto contract Sozlesme.
int KaynakTaksitleriniBagla(ormo::db::Connection& Baglanti, int Musteri, int Satis, int Sozlesme);
// The source sales whose instalments wait still (their sale was not taken over), in order.
QList<int> BekleyenKaynakSatislari(ormo::db::Connection& Baglanti);
