#pragma once

#include "exchange/aktarim_adimi.h"

#include <QString>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
class KaynakBaglantisi;
} // namespace ormo::db

// The SQL Server database of the instalment-sale program Fet Okyanus (tables tbl_...): its
// customers become instalment customers, its suppliers current-account cards; its stock cards,
// cheques, instalments with their collections, stock movements and sales come in as well.

struct FetSecimi {
    bool Musteri = false; // customers and suppliers
    bool Taksit = false;  // instalments and their collections
    bool StokKart = false;
    bool Fatura = false; // purchase lines, stock documents, sale lines, opening balances, sales
    bool Cek = false;
    int Kasa = 0; // the cash box of the sales' down payments (Params.Defkasa)
};

// The address lines of a Fet customer: "Cumhuriyet Mah." + "Cd." part, "Gül Sok. No:5 D:2".
QString FetAdres1(const QString& Mahalle, const QString& Cadde);
QString FetAdres2(const QString& Sokak, const QString& No, const QString& DaireNo);

std::vector<std::unique_ptr<AktarimAdimi>> FetAdimlari(ormo::db::KaynakBaglantisi& Kaynak,
                                                       ormo::db::Connection& Sirket,
                                                       const FetSecimi& Secim);
