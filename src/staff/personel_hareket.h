#pragma once

#include "platform/db/query.h"
#include "staff/perhar_record.h"

#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// The one way every window saves, reads and deletes a staff movement with the cash movement of
// a type that moves money (Kasahar type 20 out for a payment, 21 in for the other cash types),
// on one company connection. Each save and delete is one transaction (keys, cash row, staff
// row, links, card totals), retried whole on another user's lock; the employee's limits and the
// document number are checked again inside it, under the card's lock.
class PersonelHareketServisi {
public:
    explicit PersonelHareketServisi(ormo::db::Connection& Baglanti);

    // The type's caption, direction and cash flag into the record (Perhartip); a missing type
    // leaves them empty.
    void PerharTipYukle(PerHareket& Kayit);
    void PersonelHareketGetir(int Perharkod, PerHareket& Kayit);
    // Kayittip 1 writes a new movement (its cash row first), other modes rewrite the movement
    // Perharkod with the amount and employee it has stored. The keys stay in the record. A
    // refused check throws a DbError with the check's message and writes nothing.
    void PersonelHareketKaydet(PerHareket& Kayit);
    // The movement, its cash row and its amount on the card; false when it was gone already.
    bool PersonelHareketSil(int Perharkod);
    // The movement whose cash row is Kasaharno, 0 for none.
    int KasaHareketindenBul(int Kasaharno);

    // The entry dialog's checks on the stored data: the employee, the document number (a new
    // movement only), the monthly travel pay and the advance limit. The first failing message,
    // empty when every check passes.
    QString PersonelBulunamadiMesaji(int Persirano);
    QString PersonelHareketSinirMesaji(const PerHareket& Kayit);

    // Tests only: runs between the cash row and the staff row.
    std::function<void()> ArayaGir;

private:
    QString sinirlar(const PerHareket& Kayit, bool Kilitle);
    void kasaHareketiYaz(PerHareket& Kayit);

    ormo::db::Connection& baglanti_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Perhekle;
    ormo::db::Query QK_Perhduzelt;
    ormo::db::Query K_Kasahekle;
    ormo::db::Query K_Kashduz;
};

QString PersonelHareketBulunamadiMesaji();
QString TanimsizPersonelMesaji();
