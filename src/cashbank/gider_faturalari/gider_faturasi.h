#pragma once

#include "cashbank/giderbas_record.h"
#include "platform/db/query.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
}

class CariHareketServisi;

// One line of an expense invoice as the entry dialog holds it in its work table: Dfdegismis 0
// a new line, 2 loaded from the database (Dfsirano its Genelgid key), 9 loaded and removed. A
// line without an expense type (Dfstsirano 0) is not saved.
struct GiderSatiri {
    int Dfsirano = 0;
    int Dfsatirno = 0;
    int Dfstsirano = 0;
    QString Dfaciklama;
    double Dfaratutar = 0;
    double Dfiskoran = 0;
    double Dfisktutar = 0;
    double Dfkdvoran = 0;
    double Dfkdvtutar = 0;
    double Dftutar = 0;
    int Dfdegismis = 0;
};

// The refusal of a document number another expense invoice has.
QString GiderBelgeNoMevcutMesaji();

// The save and delete of an expense invoice with its lines (Genelgid), the supplier's credit
// (a current-account movement of type 91 for kind 11) and its account-closing row (Heskapat
// Tip 9), on one company connection. Each is one transaction (joining the caller's), retried
// whole on another user's lock: every row is written, or none is.
class GiderFaturaServisi {
public:
    explicit GiderFaturaServisi(ormo::db::Connection& Baglanti);
    ~GiderFaturaServisi();

    // Kayitmodu 1 (new, also a copy) or 2 (edit): the header, its lines and its movement,
    // then its closing row. Leaves the keys in Sirano and Crharno. A document number another
    // invoice has, stored or being saved, refuses the save (GiderBelgeNoMevcutMesaji()).
    void GiderFaturasiKaydet(GiderBas& Kayit, const std::vector<GiderSatiri>& Satirlar);
    // The invoice's movement (its supplier's credit), lines, header and closing row; false
    // when it was gone already.
    bool GiderFaturasiSil(int Sirano);

    // The steps of the save, each inside the caller's transaction.
    void GiderFaturaKaydet(GiderBas& Kayit, const std::vector<GiderSatiri>& Satirlar);
    void GiderFaturaSatirlariYaz(const GiderBas& Kayit, const std::vector<GiderSatiri>& Satirlar);
    void GiderFaturaCariHareketiYaz(GiderBas& Kayit);
    void GiderFaturaKapatmaYaz(const GiderBas& Kayit);
    void GiderFaturaKapatmaSil(int Sirano);

    // Tests only: runs between the steps of a save and of a delete.
    std::function<void()> ArayaGir;

    ormo::db::Query QK_Temp;
    ormo::db::Query Q_Gidfatkaydet;
    ormo::db::Query Q_Gidfatduzelt;
    ormo::db::Query QK_Gengekle;
    ormo::db::Query QK_Gengduzelt;
    ormo::db::Query QK_Heskapekle;
    ormo::db::Query QK_Heskapduz;

private:
    void araya();

    ormo::db::Connection& baglanti_;
    std::unique_ptr<CariHareketServisi> cari_;
};
