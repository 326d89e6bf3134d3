#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// The shared rights checks. A rights text is read afresh at every call, so a change made in
// the management program counts at once; a text shorter than the position means "not granted".

// Right `Sira` (1-based) of the user's module field `Alan`; Sorgu is the data module's K_Users.
bool YetkiKontrol(const QString& Alan, int Sira, bool MesajVer, ormo::db::Query& Sorgu);
// The user's authority level (User.Yetkiseviye); 0 when a general database lacks the column.
int KullaniciYetkiSeviyesi(ormo::db::Query& Sorgu);
// Whether user KulKod may use cash box Kasa (a box without Kasaizin rows is open to everybody).
bool KasaYetkiKontrol(ormo::db::Query& Sorgu, int Kasa, const QString& KulKod, bool MesajVer);
// Reopens KasaSorgusu on the boxes this user may choose, ordered by name.
void KasaListesiAc(ormo::db::Query& KasaSorgusu, ormo::db::Query& IzinSorgusu);
// Whether Tarih lies within the user's allowed range IzinBastar..IzinBittar.
bool TarihAraligiKontrol(bool MesajVer, const QDate& Tarih);

// The module fields of User that hold rights texts.
bool YetkiAlaniMi(const QString& Alan);

void KasaizinTablosuTanimla(ormo::db::Schema& schema);
