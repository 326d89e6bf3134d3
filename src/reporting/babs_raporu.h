#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// The Ba (purchases) and Bs (sales) statements of a period: the documents in Dbabsrapayr, the
// selected accounts with their totals in DTempbabsrapor and one row per tax number whose total
// without VAT reaches the limit in Dbabsrapor, with "zzz-diğer" gathering the rest (and, for
// Ba, "zz-fiş toplamı" the expense slips). Cancelled invoices count nowhere; totals meet the
// limit in kuruş.
struct BaBsFiltresi {
    QString Kodbas = {};
    QString Kodbit = {};
    QDate Tarbas = {};
    QDate Tarbit = {};
    double Ustlimit = 8000;
    int Raportipi = 1;  // 0 "Ba Formu", 1 "Bs Formu"
    QString Ozkod[3];   // the special codes must equal these
    QString Nozkod[3];  // and differ from these
    int Carihesdur = 0; // 0 "Hepsi", 1 "Aktif", 2 "Pasif"
    int Carigrubu = 0;  // above 0: that group only
    int Carigidfat = 0; // Ba: 0 "Ekle" the expense invoices of accounts
    int Giderfis = 1;   // Ba: 0 "Ekle" the expense slips as one row
};

struct BaBsSonucu {
    bool VergiNoEksik = false;   // a selected account has no tax number
    QList<int> FaturaliEksikler; // accounts without a tax number that have invoices
    QList<int> GiderliEksikler;  // and that have expense invoices
};

// The account conditions of the filter, joined with AND, every value bound.
void BaBsCariKosullari(const BaBsFiltresi& Filtre, QStringList& Kosullar, QVariantMap& Degerler);

// Refills the three work tables in one transaction.
BaBsSonucu BaBsRaporHazirla(ormo::db::Connection& Baglanti, const BaBsFiltresi& Filtre);

// "Order By" of the four orders: 0 title, 1 code, 2 amount descending, 3 tax office.
QString BaBsSiralama(int Secim);

// The texts of the two special rows.
extern const QString kBaBsFisToplami;
extern const QString kBaBsDiger;
