#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <utility>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// What the expense list shows: the dates (null: no limit), a text the supplier's title of an
// invoice contains, the kinds (Gidhartip.Sirano, ticked) and the expense types of the slips
// (Gidertur.Sirano, ticked). An unticked kind or type is left out; the cleared filter shows all.
struct GiderFiltresi {
    QDate Bastar;
    QDate Bittar;
    QString Unvan;
    std::vector<std::pair<int, bool>> Turler;
    std::vector<std::pair<int, bool>> Giderler;
};

// One select over the expense invoices and the expense slips (Genelgid rows of kinds below 10;
// invoice lines show through their header), the same columns in both halves: Satir is a key of
// its own for the whole list (Sirano * 100 + kind), Tip the kind, Muhfisno the ledger link
// (0 not posted), Yevmiyeno the voucher's number where the ledger is there. Both halves name
// every column, so that a list reads each half in its order over the half's indexes (Sirano
// closes an order within a half); the parameters go into Degerler.
struct GiderSecimi {
    QString Sql;
    QVariantMap Degerler;
    void Bagla(ormo::db::Query& Sorgu) const;
};
GiderSecimi GiderListeSecimi(ormo::db::Connection& Baglanti, const GiderFiltresi& Filtre);

// The entries of one source (Kaynak 5: a vehicle, Kaynaksira its key).
GiderSecimi KaynakGiderListeSecimi(ormo::db::Connection& Baglanti, int Kaynak, int Kaynaksira);
// The invoices' amounts plus the slips' (invoice lines are counted through their header).
double KaynakGiderToplami(ormo::db::Connection& Baglanti, int Kaynak, int Kaynaksira);

// Whether the entry is posted to the ledger.
bool GiderMuhasebeli(const QVariant& Muhfisno);
