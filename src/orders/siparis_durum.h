#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The order list's rows and the commands that change an order's approval, state or kind,
// check its links with the invoices and delivery notes that took its lines, and renumber the
// listed orders. Each command is one transaction, retried whole on another user's lock, that
// decides on the order as read inside it.

// Filter kinds of the order list: 0 the orders of the last Sipsgun days (every order when it is
// 0), 1 all, 2 waiting or partly delivered, 3 delivered, 4 partly delivered, 5 unplanned,
// 6 planned, 7 partly planned, 8 received orders, 9 given orders.
struct SiparisListeFiltresi {
    int Tur = 0;
    int Sipsgun = 0;
    QDate Bugun = QDate::currentDate();
};
// " WHERE ..." of the filter over Siparis (empty for every order) and its bound values.
QString SiparisFiltreKosulu(const SiparisListeFiltresi& Filtre);
QVariantMap SiparisFiltreDegerleri(const SiparisListeFiltresi& Filtre);
// The caption of a filter kind; empty for kind 0, which leaves the caption as it was.
QString SiparisFiltreAdi(int Tur);

// The order list's select without a condition: every order, also one whose account, type or
// invoice is gone, with its account, type and invoice and the texts of its state (Durumadi)
// and approval (Onayadi).
QString SiparisListeSecimi();
// The orders whose stored line count differs from their lines or whose subtotal differs from
// their lines' by an amount that rounds to a whole number other than 0; only orders with lines,
// an account and a type. Over the columns of the list.
QString HataliSiparislerSecimi(ormo::db::Connection& Baglanti);

class SiparisDurumServisi {
public:
    explicit SiparisDurumServisi(ormo::db::Connection& Baglanti);

    enum class Sonuc {
        Yapildi,
        Yok,            // the order is gone
        OnceOnaylanmis, // already approved
        Onaylanmamis,   // not approved
        BeklemedeDegil, // only a waiting order is cancelled
        TeklifDegil,    // the conversion wants a quotation (kinds 3, 4)
        SiparisDegil,   // the conversion wants an order (kinds 1, 2)
        Atlandi,        // a cancelled or closed order is not checked
    };

    Sonuc Onayla(int Sirano, const QString& Kullanici, const QDateTime& Zaman);
    Sonuc OnayiKaldir(int Sirano);
    // Only from state 0.
    Sonuc IptalEt(int Sirano);
    // Closed (12) or back to waiting (0), from any state; the lines stay as they are.
    Sonuc DurumYaz(int Sirano, int Durum);
    // Kind 3 becomes 1 and 4 becomes 2; every line keeps its price as the quotation price.
    Sonuc TeklifiSipariseDonustur(int Sirano);
    // Kind 1 becomes 3 and 2 becomes 4; the lines are not touched.
    Sonuc SiparisiTeklifeDonustur(int Sirano);

    // Each line's delivered quantity again from the invoice lines (of invoices not cancelled)
    // and the delivery-note lines that took it, in base units, then the order's state and its
    // invoice (the first invoice of the last line that has one). Orders in states above 10 are
    // skipped.
    Sonuc BaglantiKontrol(int Sirano);
    // The same for every order of the filter below state 10, one transaction each, then every
    // card's quantities recounted. Ilerleme is told each step (done, total) of the orders and
    // then of the cards.
    void TumBaglantilariKontrolEt(const SiparisListeFiltresi& Filtre,
                                  const std::function<void(int, int)>& Ilerleme = {});

    // Every order of the filter gets the text of its key as its number, in one transaction; a
    // number another order holds refuses the whole renumbering with a DbError.
    void NumaralariYenile(const SiparisListeFiltresi& Filtre);

private:
    Sonuc kontrol(int Sirano);

    ormo::db::Connection& baglanti_;
};
