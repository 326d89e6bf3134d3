#pragma once

#include <QDate>
#include <QList>

namespace ormo::db {
class Connection;
class Schema;
} // namespace ormo::db
struct BankaHareket;
struct CariHareket;

// The closing of an invoice by its payment, and its undo, on one company connection. Each call
// is one transaction: the movement with its links and the invoice's closing mark are written or
// undone together, retried whole on another user's lock.

// Saves the closing current-account movement (new) and marks invoice Sirano closed by it with
// the movement's amount as saved, whatever it is.
void FaturaCariHareketiyleKapat(ormo::db::Connection& Baglanti, int Sirano, CariHareket& Hareket);
// The same with a bank movement; the invoice is closed by the account movement the bank
// movement wrote (types 4 and 5).
void FaturaBankaHareketiyleKapat(ormo::db::Connection& Baglanti, int Sirano, BankaHareket& Hareket);

enum class KapatmaGeriAlSonucu {
    GeriAlindi,
    HareketYok, // the movement was gone; the invoices are reopened all the same
    Muhasebeli, // posted to the ledger: nothing changed
};
// Undoes the closing by movement Cariharkod: the movement goes (a transfer's with its bank
// movement and bank totals, a card collection's with its card balance and instalments), and
// every invoice it closed is open again.
KapatmaGeriAlSonucu FaturaKapatmaGeriAl(ormo::db::Connection& Baglanti, int Cariharkod);

// Kapanan from the account-closing rows of every invoice that has some (others keep theirs),
// then Kapanmis of every invoice from its amount and Kapanan, in statements over the whole
// table.
void KapaliFaturalariHesapla(ormo::db::Connection& Baglanti);
// Kapanmis of the invoices Siranolar from their amount and Kapanan.
void KapaliFaturaDurumlariniHesapla(ormo::db::Connection& Baglanti, const QList<int>& Siranolar);

// One credit-card instalment (Kktaksit) of a card collection.
struct KrediKartiTaksiti {
    QDate Vade;
    double Tutar = 0;
};
// N instalments of Tutar from Baslangic, one a month on the same day (the month's last day
// where it is shorter); all but the last carry the whole part of Tutar / N, the last the rest.
QList<KrediKartiTaksiti> KrediKartiTaksitleri(double Tutar, int Sayi, const QDate& Baslangic);
// Saves the card collection (new) and its instalments for invoice Faturano at bank Banka.
void KrediKartiTahsilatiKaydet(ormo::db::Connection& Baglanti, int Faturano, CariHareket& Hareket,
                               int Sayi, const QDate& Baslangic, int Banka);

void FaturaOdemeTablolariTanimla(ormo::db::Schema& schema);
