#pragma once

#include "stock/card_extras_records.h"

#include <QString>
#include <QVariantMap>

namespace ormo::db {
class Connection;
class Dialect;
class Query;
} // namespace ormo::db

// The card list of the stock picker and the card list window: every card column with its
// quantity on hand (Miktar), with open orders (Siplimiktar), what is left to the maximum and
// above the minimum (MaksimumaKalan, MinimumaKalan), VAT rate (Kdvor) and the names and colours of
// its group and sub-group, restricted by the filter, the state and the chosen group. The text has
// no ORDER BY; every value is a parameter.
struct StokListeSorgusu {
    QString Metin;
    QVariantMap Degerler;
    void Bagla(ormo::db::Query& Sorgu) const;
};
// Grup -1 every group, 0 the cards without a group; AltGrup -1 every sub-group.
StokListeSorgusu StokSecSorgusu(const StokFiltre& Filtre, bool PasifGoster, int Grup, int AltGrup);
// The same restriction alone, as " WHERE ..." over Stokkart columns (empty for every card), for
// a statement over exactly the cards such a list shows.
StokListeSorgusu StokListeKosulu(const StokFiltre& Filtre, bool PasifGoster, int Grup, int AltGrup);

// True when a code or name condition of the filter is set (the page caption says so).
bool StokFiltreMetniVar(const StokFiltre& Filtre);

// Sort columns by the names callers and titles give in capitals: 1 STOKKOD, 2 STOKADI,
// 3 BARKOD, 4 STSIRANO, 5 GRUPADI, 6 ALTGRUPADI, 7 STOKNOT, 8 MUHALKOD, 9 MUHSATKOD, 0 any
// other name.
int StokSiralamaKodu(const QString& Ad);
// The ORDER BY text of a column of the stock lists by its field name (any case): the quantities
// and the VAT rate by their expressions (the quantity in stock as its index serves it on the
// engine), the group names through their tables; any other name sorts by the card name. The
// fields whose titles sort.
QString StokListeSirasi(const ormo::db::Dialect& Dialect, const QString& Alan);
QStringList StokSiralanabilirAlanlar();
// The name a rebuild sorts by for a code (0 falls back to the name).
QString StokSiralamaAdi(int Kod);
// The field the incremental search compares for a code; empty for 0.
QString StokAramaAlani(int Kod);

// The VAT rate of a card's VAT group code, 0 when the group is unknown.
int KdvOraniBul(ormo::db::Query& Sorgu, const QString& Grup);

// The group list (two pseudo rows first: every card -1, no group 0) and the sub-groups of one
// group (:Grupsira), with their card counts.
QString StokGrupListesiSql(const ormo::db::Connection& Baglanti);
// The same without the row of the cards without a group, as a group lookup lists the groups.
QString StokGrupSecimListesiSql(const ormo::db::Connection& Baglanti);
// The groups alone by name (Sirano, Grupadi), no count.
QString StokGrupAdlariSql(const ormo::db::Connection& Baglanti);
QString StokAltGrupListesiSql(const ormo::db::Connection& Baglanti);

// The card that carries the barcode among its extra barcodes (Stekbar), the first whose extra
// barcode starts with Barkod; 0 when none does.
int EkBarkodluKart(ormo::db::Connection& Baglanti, const QString& Barkod);

// The pick list of the invoice in the work table Dcarihar: emptied when a pick list starts, one
// row per card added with the quantity asked.
void SecimListesiniBaslat(ormo::db::Connection& Baglanti);
void SecimListesineEkle(ormo::db::Connection& Baglanti, int Stsirano, const QString& Stokkod,
                        const QString& Stokadi, double Miktar);
