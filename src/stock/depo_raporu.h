#pragma once

#include "platform/db/ordered_parts.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace ormo::db {
class Connection;
class Dialect;
} // namespace ormo::db

// What the warehouse status report counts: the cards within the bounds and codes (each only
// when filled; Grup only above 0), the movements and transfers of warehouse Depo within the
// dates (each only when valid), and which rows it keeps (Durum, the options in their order:
// 0 every row, 1 balance above 0, 2 below 0, 3 balance 0 but moved, 4 balance not 0, 5 never
// moved, 6 moved).
struct DepoRaporuFiltresi {
    int Depo = 0;
    QString Kodbas, Kodbit, Adbas, Adbit;
    QString Ozkod[3];       // equal to
    QString FarkliOzkod[3]; // different from
    int Grup = 0;
    QDate Bastar, Bittar;
    int Durum = 0;
};

// The orders of the report, each closed by the card's key: by code, by name, by the key alone.
enum class DepoRaporuSirasi { Kod, Ad, Sirano };

// A select of the report's rows in parts: its columns ("SELECT ..."), its FROM ("FROM ..."), its
// conditions (joined with AND), and the FROM and WHERE of the same cards without their sums,
// which they are counted over (empty: the select's own). `tekAralik`: read whole in one walk
// (ListQuery::setReadAsOneRange), where its sums are grouped over every card's movements, which
// a range of the cards, or a slice, would group again whole.
struct DepoRaporuSecimi {
    QString sutunlar, kaynak;
    QStringList kosullar;
    QString sayim;
    bool tekAralik = false;
    QString tam() const {
        return sutunlar + u' ' + kaynak +
               (kosullar.isEmpty()
                    ? QString()
                    : QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND ")));
    }
};

// Fills the seat's work table of order Sira (DepoRaporuYazici::tablo) with one row per card that
// passes the filter: its code, name, barcode, six list prices, last purchase and sale prices and
// VAT rate, and what came into the warehouse (movements in, transfers to it), what left it
// (movements out, transfers from it), all in the base unit, and the balance; only the rows the
// Durum option keeps. With a start date the balance is the change over the range. Transfers count
// only where the company holds warehouse transfers. The other orders' tables are emptied.
void DepoRaporuHazirla(ormo::db::Connection& Baglanti, const DepoRaporuFiltresi& Filtre,
                       DepoRaporuSirasi Sira = DepoRaporuSirasi::Kod);

// The report written into its order's work table in the order its window lists it, a part at
// a time, so that the window lists its first page from the first part and answers while the
// rest is written, a part a turn: the cards read over their index of the order, each card's sums
// read by its key over the warehouse's movements and transfers. The rest at once is written as
// DepoRaporuHazirla writes every row, in one grouped pass. The rows a " Durum " choice keeps
// are written whole by the first part.
class DepoRaporuYazici {
public:
    // Empties the work tables and writes the first Satir rows of the order (every row when 0)
    // into its own, in one transaction.
    void basla(ormo::db::Connection& Baglanti, const DepoRaporuFiltresi& Filtre,
               DepoRaporuSirasi Sira, int Satir);
    // The next Satir rows of the order, every one left when 0. After a part that failed the
    // report stays as written, and nothing more is written.
    void devam(ormo::db::Connection& Baglanti, int Satir);
    // The rest after the first part by ranges of the cards' keys instead, each written in one
    // grouped pass, as DepoRaporuHazirla writes every row: the next Kart cards' rows, in one
    // transaction. The rows are in the order's index, not written in the order: the report is
    // read in its order once every row is in. Every card left at once (Kart 0), after parts
    // written by devam, or devam after ranges: every row written again at once, as bitir.
    void kalaniYaz(ormo::db::Connection& Baglanti, int Kart);
    // The cards of a range of the rest written a step off the window's thread.
    static int kalanKarti(const ormo::db::Dialect& Dialect);
    // The rows of a part the window writes a turn, few enough for it to answer between two
    // parts; fewer where every card's sums read by its key cost more than a grouped pass.
    static int parcaSatiri(const ormo::db::Dialect& Dialect);
    // The work table a build of the order is written into, and its one index, of the order,
    // which its pages read.
    static QString tablo(DepoRaporuSirasi Sira);
    static QString dizin(DepoRaporuSirasi Sira);
    // Every row, where some are missing: the report written again whole.
    void bitir(ormo::db::Connection& Baglanti);
    // The rows the last basla began writing as the company holds them now, none of them
    // written: a select of the work table's columns (its values into Degerler), to be read in
    // siraSecimi(), closed by the key Stsirano: each card's sums read by its key, or where a
    // grouped pass beats that, every card's in one grouped pass, read in one walk. None where
    // basla wrote every row (a " Durum " choice).
    std::optional<DepoRaporuSecimi> satirSecimi(ormo::db::Connection& Baglanti,
                                                QVariantMap& Degerler) const;
    QString siraSecimi() const;
    bool bitti() const { return parcalar_.done(); }
    // The condition on the work table's rows that keeps those the first part wrote (every row
    // once each is in), stated before it is written; its values, once it is, by ilkParcaDegerleri.
    static QString ilkParca(DepoRaporuSirasi Sira);
    void ilkParcaDegerleri(QVariantMap& Degerler) const;

private:
    // The order's values of the last row the first part wrote.
    void ilkSonunuOku(ormo::db::Connection& Baglanti);

    ormo::db::OrderedParts parcalar_;
    DepoRaporuFiltresi filtre_;
    DepoRaporuSirasi sira_ = DepoRaporuSirasi::Kod;
    QVariant ilkDeger_, ilkSira_;
    // Whether parts after the first, or ranges of the rest, were written; the first key of the
    // next range (none: from the first card).
    bool parcaYazildi_ = false, kalanda_ = false;
    QVariant kalanAlt_;
};

// The last report's rows dropped, of every order's table: at once where no transaction is open, as
// before the report's own (or before the transaction a build off the window's thread is made in).
void DepoRaporuTablosunuBosalt(ormo::db::Connection& Baglanti);

// The texts of the " Durum " options, in their order.
const QStringList& DepoRaporuDurumlari();
