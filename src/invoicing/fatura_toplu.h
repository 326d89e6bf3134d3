#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace ormo::db {
class Connection;
}
class FaturaKayitServisi;

// Bulk invoicing of open sales delivery notes: one invoice per customer, one line per stock card
// with the summed quantities and amounts of that customer's chosen note lines. Each invoice is
// saved through the invoice save like any invoice, in one transaction with the marking of its
// notes: its lines take the notes' stock movements (re-priced), and post none of their own.

// Which notes: open (not invoiced) sales notes, in the date range when given, whose number
// starts with Onek, of special code Ozelkod, of customers of group Carigrup (0 every group).
struct TopluFaturaFiltresi {
    QDate Bastar, Bittar;
    QString Onek;
    QString Ozelkod;
    int Carigrup = 0;
};

// " WHERE ..." over Irsaliye joined to its Carikart, and its bound values.
QString TopluIrsaliyeKosulu(ormo::db::Connection& Baglanti, const TopluFaturaFiltresi& Filtre);
QVariantMap TopluIrsaliyeDegerleri(const TopluFaturaFiltresi& Filtre);
// The chosen notes with their customer's code and title, by number.
QString TopluIrsaliyeSecimi();
// One row per customer of the chosen notes: Crsirano, Carikod, Unvan and the sums
// TopAratoplam, TopKdv, TopIskonto, TopTutar, by title.
QString TopluCariToplamSecimi();

struct TopluFaturaAyarlari {
    QDate Tarih;  // the invoices' date and due date
    QString Saat; // "hh:mm"
    int Tur = 2;  // the invoice type
    QString Kullanici;
};

class TopluFaturaServisi {
public:
    explicit TopluFaturaServisi(ormo::db::Connection& Baglanti);
    ~TopluFaturaServisi();

    // False for a type that is no sales type (or no type at all): nothing is written.
    bool SatisTipi(int Tur);

    // The invoice of customer Crsirano over its notes chosen now (read and marked inside the
    // transaction: notes another run invoiced meanwhile are not taken); its key, 0 when the
    // customer has no such note left.
    int CariFaturasi(int Crsirano, const TopluFaturaFiltresi& Filtre,
                     const TopluFaturaAyarlari& Ayarlar);

    // Every customer of the selection in title order, one invoice each; Ilerleme is told after
    // each (done, total). An error stops the run and reaches the caller; the invoices of the
    // customers before it stay. Returns how many invoices were made.
    int Olustur(const TopluFaturaFiltresi& Filtre, const TopluFaturaAyarlari& Ayarlar,
                const std::function<void(int, int)>& Ilerleme = {});

private:
    ormo::db::Connection& baglanti_;
    std::unique_ptr<FaturaKayitServisi> kayit_; // its statements prepared once for the run
};
