#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// Batch balances (Lotkart) per batch number and stock card.

// The balance row of a batch of a card; Var false when there is none.
struct LotBakiyesi {
    bool Var = false;
    double Mevcut = 0;
    QDate Bittar;
};
LotBakiyesi LotBakiyesiOku(ormo::db::Connection& Baglanti, const QString& Lotno, int Stsirano);

// The batch picker's rows with the card's code and name, of one card or (0) of all, by name.
QString LotListesiSql(int StokNo);

// Rebuilds the balances of one card (or of all for 0) from the batch numbers of the invoice
// lines entered on the invoice (cancelled invoices left out), of the manual batch movements
// and of the delivery-note lines, then removes every balance left at 0. One transaction: a
// failure leaves the balances as they were.
struct LotHesapIzleyici {
    std::function<void(const QString&)> Asama; // the stage, for the wait window
    std::function<void(int, int)> Ilerleme;    // position among the grouped rows, their number
};
void LotMiktarlariniHesapla(ormo::db::Connection& Baglanti, int StokNo,
                            const LotHesapIzleyici& Izleyici = {});
