#pragma once

#include "instalments/sozlesme_kayitlari.h"
#include "platform/db/query.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace ormo::db {
class Connection;
}

// Collections of a customer's instalments, in cash into a box or by card into a bank's card
// balance, and their cancellation. A collection never leaves an instalment partly paid: what is
// short moves into a new open instalment. All instalments of one collection share one cash or
// bank movement and one receipt (Musteritah). Each collection and each cancel is one
// transaction, retried whole; the chosen instalments are read again under a row lock and one
// that changed since it was chosen refuses the collection.

// One instalment chosen for a collection, as the choice saw it.
struct TahsilatSecimi {
    int Sirano = 0;
    QDate Tarih;           // its due date
    double Miktar = 0;     // its amount when chosen
    double Oldmiktar = 0;  // the part of the collection it takes
    double EskiTahmik = 0; // what it had collected when chosen
};

struct TahsilatBilgisi {
    int Musteri = 0;
    QString MusteriAdi;
    int Tahtip = 1; // 1 cash, 2 card, 3 cheque, 4 note; 3 and 4 post like cash
    QDate Tahtarih;
    int Kasasira = 0;
    int Bankasira = 0;
    QString Aciklama; // 40
    std::vector<TahsilatSecimi> Secilenler;
};

class TahsilatServisi {
public:
    explicit TahsilatServisi(ormo::db::Connection& Baglanti);

    // The refusal's message, empty when collected.
    QString TahsilatKaydet(const TahsilatBilgisi& Bilgi);
    // Cancels the collection of instalment Sirano: its receipt lowered, a counter movement of
    // cash or the bank movement taken back, the instalment open again at its amount. The
    // refusal's message, empty when cancelled.
    QString TahsilatIptal(int Sirano, const QString& MusteriAdi);

    // The cash movement (type 36) and the bank movement (type 8, card balance raised) of one
    // collected instalment, inside the caller's transaction; see the collection. The contract
    // save uses the bank one for card instalments born collected.
    void TaksitKasaHareketiYaz(TaksitKaydi& r);
    void TaksitBankaHareketiYaz(TaksitKaydi& r);

    // Tests only: runs after each step with its number.
    std::function<void(int Adim)> ArayaGir;

private:
    void adim(int No);
    double bagliToplam(const QString& Alan, int Hareket, int Haric);
    void makbuzYaz(const TahsilatBilgisi& Bilgi, int Kasahar, int Bankahar);

    ormo::db::Connection& baglanti_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Takekle;
    ormo::db::Query QK_Takduzelt;
    ormo::db::Query K_Kasahekle;
    ormo::db::Query K_Kashduz;
    ormo::db::Query QK_Banhekle;
    ormo::db::Query QK_Banhduzelt;
};

QString TahsilatBakiyeMesaji();
QString TahsilEdilmisTaksitDuzeltilemezMesaji();
QString TahsilatIptalSatirMesaji();
QString TahsilatIptalTahsilsizMesaji();
// The notes of a split instalment: the paid part's and the rest's.
QString EksikOdemeAciklamasi(double AsilMiktar);
QString KalanTaksitAciklamasi(int Sirano);
