#pragma once

#include <QString>
#include <QStringList>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The PLU table of label scales: the chosen stock cards with one of their six sale prices, as
// the file the scale maker's transfer program loads. Three models: "Cas - Densi" (one
// tab-separated line a card) and "Digi Sm-80" and "Digi Sm-25" (command records). Every line
// ends with CR LF and the file is in the Turkish Windows code page.

enum class TeraziModeli { Cas = 0, DigiSm80 = 1, DigiSm25 = 2 };

// The cards asked for: a barcode range and three special codes, each empty when not given.
// Without a lower bound the cards without a barcode are left out.
struct TeraziSecimi {
    QString Barbas, Barbit;
    QString Ozkod1, Ozkod2, Ozkod3;
};

// The statement over Stokkart for the choice, without its order (the scale's order is
// TeraziSirasi); the values go in through TeraziSecimiBagla.
QString TeraziUrunSorgusu(const TeraziSecimi& Secim);
void TeraziSecimiBagla(ormo::db::Query& Sorgu, const TeraziSecimi& Secim);
inline constexpr const char* TeraziSirasi = "Teraziplu, Stsirano";

// What a card gives the file.
struct TeraziUrunu {
    QString Teraziplu;
    QString Stokadi;
    QString Barkod;
    double Fiyat = 0;
    int Maxvade = 0;
};

// The common forms: the PLU padded with "0" to five (never cut), and the price in hundredths,
// the fraction of a hundredth dropped (12.345 gives 1234).
QString TeraziPlu5(const QString& Teraziplu);
QString TeraziFiyati(double Fiyat);

// The lines of one card (without their line ends) in each model.
QStringList TeraziSatirlari(TeraziModeli Model, const TeraziUrunu& Urun);

// Writes the cards of the choice, in the scale's order, with price FiyatNo (1 to 6; any other
// the fourth) into Dosya. The file is written beside its place under a temporary name and then
// takes the place of the old one, so a failure leaves the old file as it was. The number of
// cards written, or -1 with the reason in Hata.
int TeraziDosyasiYaz(ormo::db::Connection& Baglanti, const TeraziSecimi& Secim, TeraziModeli Model,
                     int FiyatNo, const QString& Dosya, QString& Hata);

// The program an administrator set for a Digi model in "Ormo-ayar.ini" ([Terazi] Sm80Komut,
// Sm25Komut) to hand the file to the scale; empty for Cas or when none is set.
QString TeraziKomutu(TeraziModeli Model);
// Starts Komut with the file as its one argument, without a shell; false when it did not start.
bool TeraziKomutunuCalistir(const QString& Komut, const QString& Dosya);
