#pragma once

#include "accounts/carihar_record.h"
#include "platform/db/query.h"

#include <QHash>
#include <QString>
#include <optional>

namespace ormo::db {
class Connection;
}

// Movement types that carry a linked cash movement.
bool KasaliHareketTipi(int Tur);

// The one way other areas write, read and delete current-account movements, on one company
// connection of any kind. Each save or delete is one transaction (joining the caller's): the
// cash row, the movement with its card totals, the link back, the bank card balance and the
// change-log rows are all written, or none is.
//
// The statements are prepared once per instance; a caller that posts many movements may keep
// one instance for that work. It lives no longer than the connection's current target.
class CariHareketServisi {
public:
    explicit CariHareketServisi(ormo::db::Connection& Baglanti);

    // Mod 1 inserts; any other mode updates the row Kayit.Cariharkod, or inserts when it is
    // gone. Leaves the movement's key in Cariharkod and its cash row's key in Kasaharno (0 none).
    // An edit that moves a movement to or from a cash type creates or removes its cash row.
    void CariHareketKaydet(CariHareket& Kayit, int Mod);
    void CariHareketGetir(int Cariharkod, CariHareket& Kayit);
    // Deletes the movement's cash row, then the movement. The bank card balance of type 85 is
    // the caller's, as is the closing row. False when the movement is already gone.
    bool CariHareketSil(int Cariharkod, CariHareket& Kayit);
    bool CariharVarmi(int Cariharkod);

    // The linked cash row of a cash type: Mod 1 inserts with a new key, other modes rewrite the
    // row Kasaharno. The new key is left in Kayit.Kasaharno.
    void CariKasaHareketiYaz(CariHareket& Kayit, int Mod);
    // Type 85: the blocked card amount of the bank follows the movement.
    void CariBankaKartBakiye(const CariHareket& Kayit, int Mod);

    // The closing row (Heskapat Tip 2) of a hand-entered movement. TipAdi is the type name the
    // movement dialog shows; empty takes the type's Tipprompt.
    void CariKapatmaSatiriYaz(const CariHareket& Kayit, int Mod, const QString& TipAdi = {});
    void CariKapatmaSatiriSil(int Cariharkod);

    // A hand-entered movement with its closing row, saved or deleted in one transaction. A new
    // movement whose document number another movement has, stored or being saved, is refused
    // with CariFisNoMevcutMesaji() (a collection closing an invoice, Degis 3, is not compared).
    // The delete also takes the amount of a bank card movement (type 85, as the record stands
    // after the delete) off the bank's card balance.
    void CariHareketKapatmasiylaKaydet(CariHareket& Kayit, int Mod, const QString& TipAdi);
    void CariHareketKapatmasiylaSil(int Cariharkod, CariHareket& Kayit);

    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Temp2;
    ormo::db::Query QK_Carihekle;
    ormo::db::Query QK_Carihduzelt;
    ormo::db::Query K_Kasahekle;
    ormo::db::Query K_Kashduz;
    ormo::db::Query QK_Heskapekle;
    ormo::db::Query QK_Heskapduz;

private:
    struct SakliHareket {
        int Tur = 0;
        int Kasaharno = 0;
        int Kkbanka = 0;
        double Miktar = 0;
    };
    std::optional<SakliHareket> sakliHareket(int Cariharkod);
    // The currency of a cash box, read once a transaction.
    int kasaDovizi(int Kasasira);
    QString tipAdi(int Tur);

    ormo::db::Connection& baglanti_;
    quint64 kasaDovizleriIslemi_ = 0;
    QHash<int, int> kasaDovizleri_;
};

// The same through a service of its own on Baglanti, for a caller that has no instance to keep.
void CariHareketKaydet(ormo::db::Connection& Baglanti, CariHareket& Kayit, int Mod);
QString CariFisNoMevcutMesaji();
void CariHareketGetir(ormo::db::Connection& Baglanti, int Cariharkod, CariHareket& Kayit);
bool CariHareketSil(ormo::db::Connection& Baglanti, int Cariharkod, CariHareket& Kayit);
bool CariharVarmi(ormo::db::Connection& Baglanti, int Cariharkod);
void CariKapatmaSatiriYaz(ormo::db::Connection& Baglanti, const CariHareket& Kayit, int Mod,
                          const QString& TipAdi = {});
void CariKapatmaSatiriSil(ormo::db::Connection& Baglanti, int Cariharkod);
void CariHareketKapatmasiylaKaydet(ormo::db::Connection& Baglanti, CariHareket& Kayit, int Mod,
                                   const QString& TipAdi);
void CariHareketKapatmasiylaSil(ormo::db::Connection& Baglanti, int Cariharkod, CariHareket& Kayit);
