#pragma once

#include "platform/db/query.h"
#include "staff/arac_record.h"

#include <QString>
#include <functional>
#include <memory>

namespace ormo::db {
class Connection;
}
class CariHareketServisi;
class StokHareketServisi;

// The one way the vehicle windows save, read and delete vehicles and vehicle movements, on one
// company connection. A movement is saved with the stock movement its type takes out of stock
// and the account movement it posts, through the stock and account writers, in one transaction
// retried whole on another user's lock; the plate of a new vehicle and the slip number of a new
// movement are taken through the number guard inside the save. A refusal throws a DbError with
// the text the user sees and writes nothing.
class AracServisi {
public:
    explicit AracServisi(ormo::db::Connection& Baglanti);
    ~AracServisi();

    void AracGetir(int Sirano, AracKart& Kayit);
    // Kayittip 1 inserts (the engine's key left in the record), refusing a plate another vehicle
    // has; 2 rewrites vehicle Sirano, whose plate is not compared with others'.
    void AracKaydet(AracKart& Kayit);
    // False (nothing deleted) when the vehicle has movements; true also when it was gone.
    bool AracSil(int Sirano);
    // The dialogs' checks before the save's own.
    bool PlakaVar(const QString& Aracplaka);
    bool FisnoVar(const QString& Fisno);

    // The name of the movement type Tur, with its posting types into the record; empty (and
    // both posting types 0) for a type that is not there.
    QString AracharTipYukle(AracHareket& Kayit);
    void AracharGetir(int Sirano, AracHareket& Kayit);
    // Kayittip 1 writes a new movement with postings of its own (a copy too); 2 rewrites
    // movement Sirano and its postings, the stock card and the account following the
    // differences from what is stored. The keys stay in the record. A vehicle another user
    // deleted meanwhile is refused.
    void AracharKaydet(AracHareket& Kayit);
    // The movement with its postings: the stock card's out total and the account's balance
    // come back with it. False when it was gone already.
    bool AracharHareketleriyleSil(int Sirano);

    // Tests only: runs between the stock posting and the account posting.
    std::function<void()> ArayaGir;

private:
    void stokIsle(AracHareket& h, bool yeni);
    void cariIsle(AracHareket& h, bool yeni);

    ormo::db::Connection& baglanti_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Aracekle;
    ormo::db::Query QK_Aracduzelt;
    ormo::db::Query QK_Arachekle;
    ormo::db::Query QK_Arachduzelt;
    std::unique_ptr<StokHareketServisi> stok_;
    std::unique_ptr<CariHareketServisi> cari_;
};

QString PlakaGirilmeliMesaji();
QString PlakaMevcutMesaji();
QString AracFisnoMevcutMesaji();
QString AracBulunamadiMesaji();
QString AracHareketiBulunamadiMesaji();
QString HareketliAracSilinmezMesaji();

// The stock movement's text: plate, stock code and the litres, "34AB123,MOTORIN,(50 LT)", the
// part before the quantity at most 33 characters and the whole at most 40.
QString AracYakitAciklamasi(const QString& Plaka, const QString& Stokkod, double Miktar);
