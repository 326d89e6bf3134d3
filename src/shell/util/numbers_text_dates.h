#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// Small shared helpers for money, texts and dates. Stateless apart from VeritabTipi; none of
// them touches the database.

namespace ormo {
// The regional forms the program works with: Turkish, decimal comma, short date dd.MM.yyyy.
QChar decimalSeparator();
QString shortDateText(const QDate& date);
} // namespace ormo

// Rounding: half away from zero, decided on the decimal value the user sees (15 significant
// digits), so that 1.005 gives 1.01 and a return rounds as its sale does (-3.456 gives -3.46).
double TamsayiYuvarla(double Sayi);
double Yuvarla(int Basamak, double Sayi);

// Positions and parts by a one-character text; a longer Karakter never matches.
int KarakterYeri(const QString& Metin, const QString& Karakter, int Kacinci);
QString KarakterOncesiAl(const QString& Metin, const QString& Karakter, int Kacinci);
int KarakterSay(const QString& Metin, const QString& Karakter);

// Yon 1 pads on the left, 2 on the right, with Dolgu added whole until Uzunluk is reached.
QString Doldur(const QString& Metin, int Uzunluk, int Yon, const QString& Dolgu);
QString TekrarliMetin(int Uzunluk, const QString& Dolgu);
QString RakamlariAl(const QString& Metin);

QString TurkceHarfCevir(const QString& Metin);
QString DosyaAdiCevir(const QString& Metin); // also blank -> "_"
QString XmlMetinCevir(const QString& Metin); // also "&" and "/" -> blank

// Literal texts for SQL of the older kinds. Our own statements bind numbers and dates instead.
QString SayiSqlYap(const QString& Ayirici, const QString& Yerine, double Sayi);
QString TarihSqlYap(const QDate& Tarih);

QDate AyBasiSonu(int Tip, const QDate& Tarih);  // 1 first day of the month, otherwise last
QDate YilBasiSonu(const QString& Yil, int Tip); // 1 January 1, otherwise December 31
QString GunAdi(const QDate& Tarih);

// A complete date text from a partly typed one. Two-digit years fall in the hundred years from
// 89 years back to 10 years ahead of today.
QString TarihTamamla(const QString& Metin);
QString TarihTamamla(const QString& Metin, const QDate& Bugun);

// Waits until Saniye whole clock seconds have passed; window messages do not run meanwhile.
void SaniyeBekle(int Saniye);
