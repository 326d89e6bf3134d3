#pragma once

#include "platform/db/ordered_parts.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <utility>

// The filter of the bank movement report: account code and name ranges, the account's special
// code, a date range, the movement's special code, a staff member and the types left out.
// Empty fields set no condition.
struct BankaharRaporFiltresi {
    QString Kodbas = {}, Kodbit = {}, Adbas = {}, Adbit = {};
    QString Ozkod = {};    // the account's
    QString Fisozkod = {}; // the movement's
    QDate Bastar = {}, Bittar = {};
    int Persirano = 0;
    QList<int> Disarida = {}; // the types left out
};

// The filter's conditions on a movement joined to its account as Bankalar, each value bound
// under its name with Ek appended; the dates only to filter the rows when TarihSuzer (an index
// of another order reads them), never to choose the index.
QStringList BankaharRaporKosullari(ormo::db::Connection& Baglanti,
                                   const BankaharRaporFiltresi& Filtre, QVariantMap& Degerler,
                                   const QString& Ek, bool TarihSuzer = false);
// Whether the report lists the transfers one account received besides its own movements: a
// first code or name is given and the first and last codes, or names, are equal (two empty
// names count as equal, so a code range alone takes them too).
bool BankaharDevirlerDahil(const BankaharRaporFiltresi& Filtre);

// The movements of a report read straight from the company as it stands, no work table between:
// FROM `hareketler` (the movements, joined with their account as Bankalar over their own
// account key where the columns or the conditions name it) WHERE every one of `kosullar`
// (values in degerler), in the order named on Bankahar (the key closes it).
struct BankaharRaporDogrudan {
    QString hareketler;
    QStringList kosullar;
    QVariantMap degerler;
    QString siralama;
};

// The rows of the bank movement report in the work table Bankaharrap, in the order chosen
// (0 "Tarih", 1 "Banka Kod", 2 "Banka Adı", 3 "Sıra Numarası (Giriş Sırası)"), each closed by
// the movement's key: the movements under their account and, where BankaharDevirlerDahil, the
// transfers received under the receiving account, a movement that is both under each. Satir
// numbers the rows in the order; Devir is 1 for a transfer received; Banka names the account
// a row is listed under: its card's key, or in the date and key orders without a condition on
// the account the movement's own account key, card or none. The report is written in
// parts, the first at once and the rest while its window answers, each part over an index of
// its order: the movements in date or key order over their own; in an account's code or name
// order account by account over the accounts' index, those whose account has no card first.
class BankaharRaporYazici {
public:
    // Empties the work table and writes the first Satir rows of the order (every row when 0),
    // in one transaction.
    void basla(ormo::db::Connection& Baglanti, const BankaharRaporFiltresi& Filtre, int Secim,
               int Satir);
    // The next Satir rows, every one left when 0. After a part that failed the report stays
    // as written, and nothing more is written.
    void devam(ormo::db::Connection& Baglanti, int Satir);
    bool bitti() const { return parcalar_.done(); }
    // While parts are missing: the condition on the work table's rows that keeps the first
    // part's, its values added to Degerler; empty once every row is written.
    QString ilkParca(QVariantMap& Degerler) const { return parcalar_.firstPart(Degerler); }
    // The money in (Calismatip 1) and out (2) of the movements written, the transfers
    // received not counted: the report's once every part is in.
    double Girtop() const { return girtop_; }
    double Ciktop() const { return ciktop_; }
    // The movements of the last build read straight (BankaharRaporDogrudan), where they are one
    // select in its order: in the date and the key order, the transfers received not listed.
    std::optional<BankaharRaporDogrudan> dogrudan(ormo::db::Connection& Baglanti) const;
    // Their money in and out, as Girtop and Ciktop of every part.
    std::pair<double, double> toplamlar(ormo::db::Connection& Baglanti,
                                        const BankaharRaporDogrudan& Satirlar) const;

private:
    void topla(ormo::db::Connection& Baglanti);
    BankaharRaporFiltresi filtre_;
    int secim_ = 0;

    ormo::db::OrderedParts parcalar_;
    qint64 toplanan_ = 0; // the last row summed
    double girtop_ = 0;
    double ciktop_ = 0;
};
