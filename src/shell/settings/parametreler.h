#pragma once

#include <QString>
#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// The settings of the open company as the parameters window edits them: every field of the
// single-row tables Params, Params2 and Paracente by its column name.
struct TParametreler {
    QVariantMap Params;
    QVariantMap Params2;
    QVariantMap Paracente;
};

// Creates each of the three rows that is missing with the values a new company starts with;
// the others are left as they are. One save.
void ParametreSatirlariniHazirla(ormo::db::Connection& Baglanti);

// Reads the three rows (created first when missing) as the window shows them: a null
// HesplBakGos reads as 1 ("Görülmesin"), an Ilkmiktar of 0 as 1, an empty Turpakxmlbolen as 0,
// and the fields this product keeps fixed with their fixed values (Dovcalisma 1 "Olmasın";
// Renkbeden, Sipsablon, Carikodoto, Cariunvanayni, Carirefkaydet, Gendururuntipi and
// Fasonhizalst 0). Fields the window does not show come back as stored.
TParametreler ParametreleriOku(ormo::db::Connection& Baglanti);

// Writes every field back with the four UPDATEs of Params and Paracente and the one of Params2,
// all in one save: a failing statement leaves every setting as it was. With Depo 0 ("Yok"),
// Depokon is stored as 0 ("Yap"); Carirefkaydet is at most 5; whole-number fields are cut, not
// rounded.
void ParametreleriKaydet(ormo::db::Connection& Baglanti, const TParametreler& Degerler);

// The printer chosen for receipts: stored in Yazasiladi of the first Printers row of the general
// database, or as its "DEFAULT" row when it has none. Run after the settings' save committed.
void YaziciKaydet(ormo::db::Connection& Genel, const QString& Yazici);

// The process-wide values taken from the settings, set at once from what was saved: currency
// work, warehouse work, colour/size work, special consumption tax, the stock-list mode, the
// default cash box and the collection and payment screen colours (0 gives the button face).
void GenelAyarlariGuncelle(const TParametreler& Degerler);
