#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// The next document number of delivery notes of type Tur in the series Onek: Onek followed by
// the highest whole number after it among those notes' numbers, plus one, zero-filled to the
// width of the series' last number (a number never becomes shorter); Onek + "0001" for the
// first. Empty when a number of the series has something else than digits after the prefix.
QString IrsaliyeBelgeNoUret(ormo::db::Connection& Baglanti, const QString& Onek, int Tur);

// A pending production movement (type 131) documented by a one-line sales delivery note to
// account Crsirano, numbered in the series "UR", without amounts; the movement becomes that
// note's movement (type 31) of the account, its quantities and the card's as they were. One
// transaction, retried whole on another user's lock; the movement's type is read inside it, so
// two users documenting one movement make one note. Refused with a DbError, nothing written:
// another type, a movement that is gone, a series number that cannot be continued. Returns the
// note's key; its number in Belgeno.
int BekleyenUretimIrsaliyesiOlustur(ormo::db::Connection& Baglanti, int Stharkod, int Crsirano,
                                    QString& Belgeno);

// "Bu işlemi sadece beklemedeki üretim fişlerinde yapabilirsiniz !.."
QString BekleyenUretimDegilMesaji();
// "Daha Önceden Belge Numarasında Bir Harf Kullanmışsınız !.. ..."
QString BelgeNoHarfMesaji();
