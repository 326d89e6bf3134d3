#pragma once

#include "platform/db/ordered_parts.h"
#include "warehouse/kart_parcalari.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace ormo::db {
class Connection;
}

// The inventory valuation on the seat's work tables: Envstoks one row per card valued (its
// quantity on hand, the quantity of the layers taken, the unit value and the value), Envfiyats
// the layers taken, Envsthar each card with stock a layer run read, its code, name and barcode and
// its quantity on hand; a run leaves Envtemp empty. The company is only read.

// Each card with stock (of group StokGrubu when above 0) into Envsthar with its code, name and
// barcode as the result shows them and its quantity on hand up to and including Tarih (no date:
// every movement), in the base unit: entries less exits, every type and warehouse. A card with
// nothing or less on hand takes no layer and is valued at nothing, so it is left out.
void EnvanterMevcutHesapla(ormo::db::Connection& Baglanti, int StokGrubu, const QDate& Tarih);

// What a valuation run found.
struct EnvanterSonucu {
    // Some card's layers did not cover its stock: it is valued at the layers found.
    bool EksikVeri = false;
};

// FIFO (Yontem 0: the stock on hand is the latest entries) or LIFO (1: the earliest) valuation.
// The entries up to the date are the layers, read once in each card's (date, key) order; each
// card takes as many of them as its stock needs, the last only for the part still needed, all
// cards in one statement. KdvDurumu 1 takes the VAT out of the prices (118 at 18 % is 100);
// SayimDahil 0 leaves the count movements (types 17 and 18) out of the layers. The result: one
// Envstoks row per card with stock and at least one layer, Fiyat the average price of its layers
// taken, Deger Mevcut x Fiyat; Envfiyats those layers.
EnvanterSonucu EnvanterHesapla(ormo::db::Connection& Baglanti, int KdvDurumu, int Yontem,
                               int StokGrubu, const QDate& Tarih, int SayimDahil);

// The layers of every card of Envsthar at once, from its entries up to the date into
// Envfiyats: from the latest entry (Yontem 0) or the earliest (1), each taken while the layers
// before it do not cover the stock, the last for the part still needed; prices as
// EnvanterHesapla takes them.
void EnvanterKatmanAl(ormo::db::Connection& Baglanti, int Yontem, int KdvDurumu, const QDate& Tarih,
                      int SayimDahil);

// The window's choices.
struct EnvanterSuzgeci {
    int Maliyet = 0; // 0 FIFO, 1 LIFO, 2 last purchase price, 3 last sale price
    int KdvDurumu = 1;
    int SayimDahil = 0;
    int StokGrubu = 0;
    QDate Tarih;
    QString Kodbas, Kodbit;
};

// The last purchase (Maliyet 2) or sale (3) price of each card, the movement entered last up to
// the date (without the count movements and returns unless SayimDahil), net of VAT when
// KdvDurumu is 1: every card with stock, at 0 when it has no such movement. No layers.
void EnvanterSonFiyatHesapla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec);

// The seat's work tables of a valuation emptied: at once where no transaction is open, as
// before the run's own (or before the transaction a run off the window's thread is made in).
void EnvanterTablolariniBosalt(ormo::db::Connection& Baglanti);

// The window's run: the chosen method, then the code range (both bound codes kept), all read in
// one transaction so another user's save is in it whole or not at all.
EnvanterSonucu EnvanterHazirla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec);

// The orders of the report, each closed by the card's key: by code, by name, by barcode, by the
// key alone, by the highest value (which needs every card valued).
enum class EnvanterSirasi { Kod, Ad, Barkod, Sirano, Deger };

// The tables emptied as EnvanterTablolariniBosalt does, before a run of the window in the order
// `Sira`; where the engine changes an index only outside a transaction, Envstoks also left with
// the indexes that run reads alone, the one by code among them (made on the empty table, the
// others dropped): its rows are then not placed in indexes nothing reads.
void EnvanterTablolariniHazirla(ormo::db::Connection& Baglanti, EnvanterSirasi Sira);

// The window's run written a part of the cards at a time, in the order the window lists it, so
// that the window lists its first page from the first part and answers while the rest is
// written, a part a turn. A part is the next cards of the order that moved up to the date, read
// over the cards' index of it (a card that never moved costs a look-up); each part's stock, layers
// and values are written by the statements of the whole run, kept to those cards' movements. By
// the highest value (FIFO or LIFO), the parts take the cards in the order of a bound of their
// value that a grouped pass gives (ranges of cards read side by side where they can be), and the
// first listing holds the rows above the bound of every card still to come: the order's first rows,
// whatever the rest. The last prices by the highest value, and a code range (whose warning counts
// every card), are written whole by the first part.
class EnvanterYazici {
public:
    // Empties the tables and writes, in one transaction, the first parts of `Kart` cards
    // each until they hold `Satir` rows or reach the end (every row when Kart is 0).
    void basla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec, EnvanterSirasi Sira,
               int Kart, int Satir = ormo::db::OrderedParts::firstRows);
    // The next `Kart` cards of the order. After a part that failed the report stays as
    // written, and nothing more is written.
    void devam(ormo::db::Connection& Baglanti, int Kart);
    // Every row, where some are missing: the run again whole.
    void bitir(ormo::db::Connection& Baglanti);
    bool bitti() const { return kartlar_.bitti(); }
    // The cards of a part the window writes a turn: each one's stock, layers and value, three
    // statements (a quarter of the rows of another report's part).
    static constexpr int parcaKarti = ormo::db::OrderedParts::partRows / 4;
    // By the highest value: the cards valued at most, for each row the first listing is to hold,
    // before it holds them above the bounds still to come; past them the rest is written at once.
    static constexpr int kDegerKarti = 16;
    // Whether some card's layers fell short, among the cards written: the run's once bitti().
    bool eksikVeri() const { return eksik_; }
    // While parts are missing: the conditions on Envstoks and on Envfiyats that keep the first
    // parts' rows (by the highest value, the rows above the bound after the first parts, and
    // those parts' layers), their values added to `Degerler`; empty once every row is written.
    QString ilkParca(QVariantMap& Degerler) const;
    QString ilkKatmanlar(QVariantMap& Degerler) const;

private:
    void yaz(ormo::db::Connection& Baglanti);
    // By the highest value: the bound of the next card to be valued, none where no card still to
    // come has a value (NULL at most); the condition on Envstoks that keeps the rows above it.
    std::optional<double> esik() const;
    static QString esikKosulu(const std::optional<double>& Esik, QVariantMap& Degerler);

    EnvanterSuzgeci suzgec_;
    EnvanterSirasi sira_ = EnvanterSirasi::Kod;
    KartParcalari kartlar_;
    qint64 ilkKatman_ = 0;          // the counter of the first parts' last layer
    std::vector<double> sinirlar_;  // by the highest value: the cards' bounds, in their order
    std::optional<double> ilkEsik_; // and the bound after the first parts
    bool eksik_ = false;
};

// The warning of a run whose layers fell short.
QString EnvanterEksikVeriMesaji();
