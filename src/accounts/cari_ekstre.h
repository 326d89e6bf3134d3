#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

namespace ormo::db {
class Connection;
}

// The account statement: the rows of one account over a period in the work table Dcariekst,
// written on the company connection into its attached work schema. Giren holds the account's
// credit amounts, Cikan its debit amounts; no balance is stored in the rows.

struct EkstreCarisi {
    int Crsirano = 0;
    QString Carikod, Unvan, Adres1, Adres2, Telefon1, Sehir, Banka1;
    bool Bulundu = false;
};

struct EkstreFiltresi {
    int Crsirano = 0;
    QDate Bastar;
    QDate Bittar;           // the whole day is inside the period
    bool Devir = true;      // "Devri Göster": the carried-over row
    bool Cekbordro = false; // "Çek Bordrosu İçeriğini Göster": bordereau cheques
    bool Irsaliye = false;  // "İrsaliyeleri Göster": delivery notes not invoiced yet
};

// The header values of the account; Bulundu false when there is no such card.
EkstreCarisi EkstreCarisiOku(ormo::db::Connection& Sirket, int Crsirano);

// The account's whole range: its earliest and latest movement, widened by its delivery notes.
// An account with neither keeps the dates given; false then.
bool EkstreTarihAraligiBul(ormo::db::Connection& Sirket, int Crsirano, QDate& Bastar,
                           QDate& Bittar);

// Empties Dcariekst and fills it for the filter: the carried-over row, the movements, the
// delivery notes and the bordereau cheques that the options ask for. The bordereau movements
// whose cheques were written are removed, as the cheques stand in their place. Engine errors
// reach the caller; the rows written so far stay.
void EkstreOlustur(ormo::db::Connection& Sirket, const EkstreFiltresi& Filtre);

// A long statement shows its first page from its first rows: the rows before the Satir-th in
// the statement's order are those a whole statement has there. Not for bordereau cheques, whose
// movements leave the statement once all its rows are written. True when the rows written are
// every row of the statement.
bool EkstreBastanGosterilir(const EkstreFiltresi& Filtre);
bool EkstreBasiniOlustur(ormo::db::Connection& Sirket, const EkstreFiltresi& Filtre, int Satir);

// A long statement written in parts: its first rows, then the rest a part at a time, so that
// the window that shows it stays answering. The whole statement has the rows EkstreOlustur
// writes, in the statement's order (not for bordereau cheques, as above).
class EkstreYazici {
public:
    // Empties Dcariekst and writes the carried-over row and the first Satir rows of each
    // source; true, as EkstreBasiniOlustur, when fewer than Satir rows were written in all.
    bool basla(ormo::db::Connection& Sirket, const EkstreFiltresi& Filtre, int Satir);
    // Up to Satir more rows (0: all it has left) of the first source with rows left, after
    // those it has written; true once every row is written. Engine errors reach the caller.
    bool devam(ormo::db::Connection& Sirket, int Satir);
    bool bitti() const;
    // Gives up the rows left, after an engine error: those written stay, and bitti() is true.
    void birak();

    // Where one source stands: its last row written (date and key), or at its end.
    struct Konum {
        bool bitti = false;
        QVariantList son;
    };

private:
    EkstreFiltresi filtre_;
    std::vector<Konum> konumlar_;
};

// What the Giren and Cikan columns of the whole statement add up to, from the company tables
// (not for bordereau cheques).
void EkstreToplamlari(ormo::db::Connection& Sirket, const EkstreFiltresi& Filtre, double& Girtop,
                      double& Ciktop);

// The statement rows in their order: by date, then movement key, then as written; `Satir`
// limits them to the first ones (0: every row).
QString EkstreSatirSorgusu(const ormo::db::Connection& Sirket, int Satir = 0);
// The same rows without their order, and the order: what a list read on demand takes.
QString EkstreSatirSecimi(const ormo::db::Connection& Sirket);
QString EkstreSatirSirasi();

// The account's stock movements out to it (Stislem 2, "Bizden Aldığı Ürünler") or in from it
// (Stislem 1, "Aldığımız Ürünler"), ordered by a field of the stock grids (unknown fields: by
// date). :Crsirano is the account.
QString EkstreStokSorgusu(int Stislem, const QString& SiralamaAlani);

// What inspecting a statement row opens, by its movement type.
enum class EkstreInceleme {
    Yok,
    CariHareket,
    Fatura,
    AlinanCek,
    VerilenCek,
    AlinanSenet,
    VerilenSenet
};
EkstreInceleme EkstreIncelemeTuru(int Tur);
