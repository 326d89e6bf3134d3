#pragma once

#include <QDate>
#include <QString>

// Files as Eta, Vega and Link leave them, a dozen rows each, in code page 857: what a newcomer
// tries the import on. Writes "Eta", "Vega" (with "Kre.007" and "Vegatext") and
// "Link/stk01001.cur" under Klasor; the dates fall in the months before Bugun.
void OrnekAktarimDosyalariniYaz(const QString& Klasor, const QDate& Bugun);

// One line of a printed list: each text placed at its position (from 1) in blanks.
struct YazilacakAlan {
    int Konum;
    QString Metin;
};
QByteArray DosSatiri(std::initializer_list<YazilacakAlan> Alanlar);
// One fixed record of Boy bytes: each text placed at its offset (from 0) in NUL bytes.
QByteArray DosKaydi(int Boy, std::initializer_list<YazilacakAlan> Alanlar);
