#pragma once

#include <QByteArray>
#include <QString>

// Texts of the DOS programs, which keep the Turkish letters in code page 857, read into this
// system's text through the Turkish Windows code page.

// The thirteen bytes of the Turkish letters of code page 857 (and 0xFA, a blank there) put in
// their code page 1254 places; every other byte passes unchanged.
QByteArray DosCpTurkceCevir(QByteArray Metin);
// Bytes of code page 1254 as text.
QString Cp1254Metni(const QByteArray& Baytlar);
// The field of Uzunluk bytes from Konum (counted from 0) of a record or a line: what lies past
// the end is simply missing, a NUL byte becomes a blank, and the bytes are converted (Cevir) and
// read as code page 1254.
QString DosAlani(const QByteArray& Kayit, int Konum, int Uzunluk, bool Cevir = true);
// The text as a DOS program writes it: Turkish letters in code page 857, other letters outside
// ASCII as '?'.
QByteArray DosKodSayfasinaYaz(const QString& Metin);
