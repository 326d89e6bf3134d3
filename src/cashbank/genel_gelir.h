#pragma once

#include "cashbank/genelgel_record.h"
#include "platform/db/query.h"

#include <functional>

namespace ormo::db {
class Connection;
}

// The one way every area saves, reads and deletes a general income with its cash movement
// (type 6), on one company connection; each save and delete is one transaction, retried whole
// on another user's lock. An income without a cash box has no cash movement. A posted income
// (Yevmiyeno not 0) is neither rewritten nor deleted.
class GenelGelirServisi {
public:
    explicit GenelGelirServisi(ormo::db::Connection& Baglanti);

    // Mod 1 writes a new row under a new key, 2 rewrites the row Kayit.Sirano; the key stays
    // in Sirano and the cash movement's in Kasaharno.
    void GenelGelirKaydet(GenelGelir& Kayit, int Mod);
    // The income's cash movement as it must stand now, written after the row.
    void GelirKasaHareketiYaz(GenelGelir& Kayit, int Mod);
    void GelirKasaBagla(int Kasaharno, int Sirano);
    void GenelGelirGetir(int Sirano, GenelGelir& Kayit);
    // The income, then its cash movement; false when it was gone already.
    bool GenelGelirSil(int Sirano);
    // The ledger voucher of a posted income, 0 when not posted or gone.
    int GelirYevmiyeno(int Sirano);

    // Tests only: runs between the row and its cash movement.
    std::function<void()> ArayaGir;

    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Gengelekle;
    ormo::db::Query QK_Gengelduz;
    ormo::db::Query K_Kasahekle;
    ormo::db::Query K_Kashduz;

private:
    // Kasaharno of the stored row under the save's lock; refuses a posted one.
    int sakliKasaharno(int Sirano, bool& Var);

    ormo::db::Connection& baglanti_;
};

QString GelirMuhasebelesmisMesaji();
