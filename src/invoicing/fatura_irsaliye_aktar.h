#pragma once

#include "stock/belge_hesap.h"

#include <QDate>
#include <QString>
#include <array>

namespace ormo::db {
class Connection;
}

// Delivery-note lines into the invoice window's line work table Dfatsatir (temporary database
// attached to the company connection). These take what the delivery-note picker chose. The
// window recomputes its totals afterwards.

// What the window takes over from a delivery note's header.
struct IrsaliyeBaslikBilgisi {
    int Tescari = 0; // delivery account, with its code and title
    QString TescariKod, TescariUnvan;
    int Idepo = 0;
    double Idoviz = 0, Idovkur = 0;
    // Added to the window's invoice-level amounts; the first only while the window's first rate
    // is 0 (otherwise the amounts follow the rates).
    std::array<double, 5> SonIskontoTutarlari{};
    QString IrsaliyeMetni; // the note's piece of the delivery-note text: "number date, "
};

// The lines of delivery note Irsaliye (number Belgeno of date Tarih) in line order, numbered
// after the highest line, each calculated; in one transaction.
IrsaliyeBaslikBilgisi IrsaliyeSatirlariniEkle(ormo::db::Connection& Baglanti, int Irsaliye,
                                              const QString& Belgeno, const QDate& Tarih,
                                              const FaturaHesapAyarlari& Ayarlar);

// Before the chosen notes come in every line goes; after they came in the lines without a
// number or a card go.
void IrsaliyeAktarimiBaslat(ormo::db::Connection& Baglanti);
void IrsaliyeAktarimiBitir(ormo::db::Connection& Baglanti);

// One line per stock card in place of the card's lines: the first line's values with the
// quantities and amounts summed and the discount rate, VAT and total derived from them. A card
// whose lines had different prices is warned of and calculated with the first price.
void IrsaliyeSatirlariniBirlestir(ormo::db::Connection& Baglanti,
                                  const FaturaHesapAyarlari& Ayarlar);
