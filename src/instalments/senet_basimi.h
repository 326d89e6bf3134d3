#pragma once

#include <QString>
#include <QVariant>

namespace ormo::db {
class Connection;
}

// The promissory notes of a customer's instalments as they wait to be printed: every
// instalment of the customer, collected or not, is printed ("Basılsın") but those the user's
// work table DCekbordro holds, one row an instalment left out ("Basma", Durum 2, Borsatsira its
// key). The notes are read from the instalments themselves: a customer's run to many thousands.

// Every note to be printed again: the work table emptied.
void SenetBasimiBaslat(ormo::db::Connection& Baglanti);
// The note of instalment Borsatsira between printing and not.
void SenetBasimiSecBirak(ormo::db::Connection& Baglanti, const QVariant& Borsatsira);

// The notes of customer :Musteri as the grid lists them, without their order: Borsatsira
// (the instalment's key), Satirno (its number), Vade, Tutar and Cekno ("Basılsın"/"Basma",
// :Basilsin bound to the first). Ordered by SenetBasimiSirasi(), over the customer's due dates.
QString SenetBasimiSorgusu(ormo::db::Connection& Baglanti);
QString SenetBasimiSirasi();
QString SenetBasilsinMetni();
// The notes of customer :Musteri to print, by due date: Borsatsira, Satirno, Vade, Tutar.
QString BasilacakSenetlerSorgusu(ormo::db::Connection& Baglanti);
