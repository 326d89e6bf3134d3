#pragma once

#include "cashbank/genelgid_record.h"
#include "platform/db/query.h"

#include <functional>

namespace ormo::db {
class Connection;
}

// The one way every area saves, reads and deletes a general expense with its cash movement, on
// one company connection. Each save and delete is one transaction (joining the caller's),
// retried whole on another user's lock: the row, its cash movement (type 5) and the link from
// the row to it are all written, or none is.
//
// An expense paid later (Fistip 2) or without a cash box has no cash movement; an edit that
// gives it a box or takes the box away adds or removes the movement.
class GenelGiderServisi {
public:
    explicit GenelGiderServisi(ormo::db::Connection& Baglanti);

    // Mod 1 writes a new row under a new key, 2 rewrites the row Kayit.Sirano. Leaves the key
    // in Sirano and the cash movement's in Kasaharno.
    void GenelGiderKaydet(GenelGider& Kayit, int Mod);
    // The expense's cash movement as it must stand now, written after the row: Mod 1 inserts
    // it and links the row, any other mode rewrites, adds or removes it.
    void GiderKasaHareketiYaz(GenelGider& Kayit, int Mod);
    // Points the expense Sirano, written with Referans, at its cash movement.
    void GiderKasaBagla(const QString& Referans, int Kasaharno, int Sirano);
    // Bulundu -1 when there is no such expense.
    void GenelGiderGetir(int Sirano, GenelGider& Kayit);
    // The expense, then its cash movement; false when it was gone already.
    bool GenelGiderSil(int Sirano);

    // Tests only: runs between the row and its cash movement.
    std::function<void()> ArayaGir;

    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Gengekle;
    ormo::db::Query QK_Gengduzelt;
    ormo::db::Query K_Kasahekle;
    ormo::db::Query K_Kashduz;

private:
    int sakliKasaharno(int Sirano, bool& Var);

    ormo::db::Connection& baglanti_;
};
