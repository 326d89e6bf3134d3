#pragma once

#include <QString>
#include <QStringList>
#include <map>

namespace ormo::db {
class Connection;
}

// The four monthly charts of the manager's dashboard over one calendar year: each series a
// figure per month that has one, rounded to whole units.
struct YoneticiGrafigi {
    QStringList Baslik;
    QString EksenBasligi;
    QString Seri1Adi;
    QString Seri2Adi;
    std::map<int, double> Seri1; // month to figure
    std::map<int, double> Seri2;
};

// "Alış-Satış (YTL)": purchase invoices against sales invoices with the instalment contracts
// added month by month (each rounded before adding); the totals line rounds each year's sum
// once. Cancelled invoices count nowhere.
YoneticiGrafigi AlisSatisGrafigi(ormo::db::Connection& c, int Yil);
// "Tahsilat", "Ödeme": collections or payments in cash and by transfer against those by cheque
// and note.
YoneticiGrafigi TahsilatGrafigi(ormo::db::Connection& c, int Yil);
YoneticiGrafigi OdemeGrafigi(ormo::db::Connection& c, int Yil);
// "Tahsilat-Ödeme": all collections against all payments; the totals line adds the rounded
// monthly bars.
YoneticiGrafigi TahsilatOdemeGrafigi(ormo::db::Connection& c, int Yil);
