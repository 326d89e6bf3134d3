#pragma once

#include <QString>

class QDate;

// The values no record may hold, refused by the services before they write anything (windows
// and imports meet the same rule): a date that is no day of the calendar, an amount beyond what
// a money column holds, a negative amount or quantity where the document has none. Each check
// throws a DbError with the message below.

QString GecersizTarihMesaji();
QString TutarSiniriMesaji();
QString EksiDegerMesaji();

// A date the document must have: a day between 1900 and 9999.
void TarihDenetle(const QDate& Tarih);
// An amount within the range of a money column, a number at all; not below zero unless
// EksiOlabilir.
void TutarDenetle(double Tutar, bool EksiOlabilir = true);
