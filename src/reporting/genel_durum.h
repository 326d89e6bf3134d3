#pragma once

#include "platform/db/one_moment.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace ormo::db {
class Connection;
class Dialect;
} // namespace ormo::db

// The general status of the company: the asset lines in DGenduraktif and the liability lines
// in DGendurpasif of the work database, each numbered from 1 in the order written, balance
// lines (Sermaye 1) with their amount and information lines with the amount in their text.
// Card, bank, cheque and staff balances are those of the moment; the movement lines count the
// period (both days included). Cancelled invoices count nowhere.
struct GenelDurumFiltresi {
    QDate Tarbas = {};
    QDate Tarbit = {};
    int Stokdeger = 0; // 0 card purchase price, 1 card sales price, 2 last purchase, 3 FIFO, 4 LIFO
    int Mevcut = 0;    // 1 "Ekleme": stock cards not above zero left out of the summary
    int Uruntipi = 0;  // above 0: the stock summary covers the cards of this product type only
};

struct GenelDurumSonucu {
    double AktifToplam = 0;
    double PasifToplam = 0;
    double PersonelMaasToplami = 0; // the period's salary entries
    QString LAktiftoplam;
    QString LPasifToplam;
    QString LSermaye;
};

// The deposits of the period have a code of their own (their list opens from it); the stock
// value by FIFO and by LIFO share one, which opens the inventory's rows.
constexpr int kBankayaYatanKodu = 22;
constexpr int kEnvanterKodu = 19;

// The inventory valuation (0 FIFO, 1 LIFO) at the day, prices as stored, every stock group,
// written to the work table Envstoks, and the emptying of its work tables; installed by the
// warehouse area. Without it the two valuation choices are not available.
using EnvanterHesaplayici = std::function<void(ormo::db::Connection&, int Yontem, const QDate&)>;
using EnvanterBosaltici = std::function<void(ormo::db::Connection&)>;
void EnvanterHesaplayiciKur(EnvanterHesaplayici hesaplayici, EnvanterBosaltici bosaltici = {});
bool EnvanterHesaplayiciVar();

// Every seat's work table a build fills (the valuation's too) emptied at once: where no
// transaction is open, before the one a build runs in (inside it a table is emptied row by row).
void GenelDurumTablolariniBosalt(ormo::db::Connection& Baglanti);

// A build in three parts, each shown as it is known. The first refills both line tables with
// every line but those that sum a whole movement table (the money in the boxes, the stock's),
// and says where it left room for them: the last line of each side and the numbers kept for the
// box lines and the stock value among the assets.
struct GenelDurumYerleri {
    int aktifSon = 0;
    int pasifSon = 0;
    int kasa = 0;
    int stokDegeri = 0;
};
// `GiderListesi`, where given, reads the period's expense list (GenelDurumGiderListesi) over
// the connection it is handed, beside the sums and as of their moment.
GenelDurumYerleri GenelDurumSatirlariHazirla(ormo::db::Connection& Baglanti,
                                             const GenelDurumFiltresi& Filtre,
                                             ormo::db::MomentWork GiderListesi = {});
// The second writes the box lines in their place, one per currency, and gives the places as
// the lines after them moved.
GenelDurumYerleri GenelDurumKasaHazirla(ormo::db::Connection& Baglanti,
                                        const GenelDurumFiltresi& Filtre,
                                        const GenelDurumYerleri& Yerler);
// The third writes the stock's lines there (the value, the production after the assets, the
// summary after the liabilities, with the stock work tables they need) and gives the totals.
GenelDurumSonucu GenelDurumStokHazirla(ormo::db::Connection& Baglanti,
                                       const GenelDurumFiltresi& Filtre,
                                       const GenelDurumYerleri& Yerler);
// The parts one after the other. An engine error stops it; the lines written until then stay.
GenelDurumSonucu GenelDurumHazirla(ormo::db::Connection& Baglanti,
                                   const GenelDurumFiltresi& Filtre);

// OpenRecMaliyetTmp: every card with stock on hand at the net price of its last incoming
// movement that sets a purchase price; the sum of the values.
double SonAlisMaliyetHazirla(ormo::db::Connection& Baglanti);

// Dgendurstok: one row per card (of the product type when above 0) with what it carried into
// the period, took in and gave out; the summary text of the four sums.
QString StokDurumOzetiHazirla(ormo::db::Connection& Baglanti, const QDate& Tarbas,
                              const QDate& Tarbit, int Uruntipi, int Mevcut);

// The period's sales invoices per customer who also paid in the period: invoices, their lines
// and the customer's collections each summed on its own. And the period's expenses per type.
struct GenelDurumListesi {
    QString select;
    QString from;
    QString orderBy;
    QVariantMap parameters;
    QString key = {}; // the first table's, where the list is read as the grid shows it
};
GenelDurumListesi GenelDurumFaturaListesi(const ormo::db::Dialect& d, const QDate& Tarbas,
                                          const QDate& Tarbit);
GenelDurumListesi GenelDurumGiderListesi(const ormo::db::Dialect& d, const QDate& Tarbas,
                                         const QDate& Tarbit);

// The period as date parameters: Bas the first day, Bitis the day after the last.
QVariantMap GenelDurumDonemi(const QDate& Tarbas, const QDate& Tarbit);
