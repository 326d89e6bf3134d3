#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// Colours, size sets and the colour x size variants of stock cards. The routines show no
// messages: refusals come back as the text to show, empty when allowed.

// The names of a size set's lines joined with " - " in line order, and their number; the
// empty text and 0 for set 0.
void BedenListesiAl(ormo::db::Query& Sorgu, int Bedenno, int& Sayi, QString& Metin);

// A new colour (Mod 1, key taken here and returned) or a change of colour Sirano (Mod 2).
int RenkKaydet(ormo::db::Connection& Baglanti, int Mod, int Sirano, const QString& Kod,
               const QString& Aciklama, int Renk);
QString RenkSilmeEngeli(ormo::db::Connection& Baglanti, int Sirano);
void RenkSil(ormo::db::Connection& Baglanti, int Sirano);

// Why a size set may be neither changed nor deleted, empty when it may.
QString BedenKullanimEngeli(ormo::db::Connection& Baglanti, int Sirano);
void BedenSil(ormo::db::Connection& Baglanti, int Sirano);
// Writes a size set and its lines in one transaction: Satirlar[n-1] is the name of line n;
// lines without a name are skipped and lines beyond the list removed. Returns the set's key.
int BedenKaydet(ormo::db::Connection& Baglanti, int Mod, int Sirano, const QString& Kod,
                const QString& Aciklama, const QStringList& Satirlar);

// Every colour in code order, and whether the card's variants use it.
struct RenkSecenegi {
    int Sirano = 0;
    QString Kod;
    bool Isaretli = false;
};
QList<RenkSecenegi> RenkSecimListesi(ormo::db::Connection& Baglanti, int Stsirano);

// Colours the card's colour/size movements or order lines use: they may not be unticked.
QSet<int> SilinmezRenkler(ormo::db::Connection& Baglanti, int Stsirano);
bool StokHareketiVar(ormo::db::Connection& Baglanti, int Stsirano);

// Whether the card has colour/size variants.
bool RenkTanimiVar(ormo::db::Connection& Baglanti, int Stsirano);
// Gives card Yenist the variants of card Eskist, as new variants: no quantities, no opening
// data, no barcode. One statement, inside the caller's transaction (a card copy's save).
void RenkTanimlariniKopyala(ormo::db::Connection& Baglanti, int Eskist, int Yenist);

// What the item dialog saves for one card.
struct RenkBedenSecimi {
    int Stsirano = 0;
    int Bedentip = 0;            // the size set, 0 none
    int BedenSayisi = 0;         // its number of lines
    QList<RenkSecenegi> Renkler; // the check list in its order, with the ticks made now
    QSet<int> IlkRenkler;        // the colours ticked when the dialog opened
};
// Adds the missing variants, removes those of unticked colours and of lines beyond the set,
// and sets the card's colour and size flags, in one transaction. Etiket gets each colour code
// as it is treated; BedenYok is told of a size line that has gone missing (that variant is
// skipped).
void RenkBedenKaydet(ormo::db::Connection& Baglanti, const RenkBedenSecimi& Secim,
                     const std::function<void(const QString&)>& Etiket,
                     const std::function<void()>& BedenYok);
