#pragma once

#include <QString>

// Amounts in words for printed documents, written together without blanks so that nothing can
// be put between them: 1.250,50 gives "BinİkiYüzElliTLirasıElliKuruş". Whole numbers up to
// 99.999.999.999.999; beyond that only the unit names are written.

// Empty unit names mean "TLirası" and "Kuruş".
QString YaziyaCevir(const QString& Birim, const QString& AltBirim, double Tutar);
QString IngilizceYaziyaCevir(const QString& Birim, const QString& AltBirim, double Tutar);

QString SayiYazi(qint64 Sayi);
QString IngilizceSayiYazi(qint64 Sayi);
// One group 0..999; Dil 1 Turkish, 2 English.
QString UcHaneYazi(int Dil, qint64 Sayi);
