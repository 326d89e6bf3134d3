#pragma once

#include "platform/db/row_writer.h"

#include <QString>
#include <QVariant>

namespace ormo::db {
class Connection;
}
struct TipTuru;

// The writers of the definition tables, which their windows call. The columns come as the
// windows edit them, each value a bound parameter; a writer owns its table, the keys and the
// transaction of a save.

// VAT rates (Kdvorans). A new row is numbered by the engine; its key is returned.
QVariant KdvOraniEkle(ormo::db::Connection& Baglanti, const ormo::db::RowValues& Alanlar);
void KdvOraniDuzelt(ormo::db::Connection& Baglanti, const QVariant& Sirano,
                    const ormo::db::RowValues& Alanlar);
void KdvOraniSil(ormo::db::Connection& Baglanti, const QVariant& Sirano);
// The VAT rates in force (1, 10 and 20 %), each group named by its rate, for a new company.
void YururlukteKdvOranlariniYaz(ormo::db::Connection& Baglanti);

// Warehouses (Depolar). Islem 1 inserts with the next Sirano, taken inside the save's
// transaction; any other updates warehouse DepoNo.
void DepoKaydet(ormo::db::Connection& Baglanti, int Islem, int DepoNo,
                ormo::db::RowValues Degerler);
void DepoSil(ormo::db::Connection& Baglanti, const QVariant& Sirano);

// Card groups by kind: 1 stock groups (Stokgrup), 2 account groups (Carigrup), 3 stock
// sub-groups (Stokaltgr, each under a stock group); empty for another kind.
QString GrupTablosu(int GrupTipi);
// Islem 1 inserts the group with the next Sirano (a sub-group under AnaGrupNo) and returns it;
// any other updates group GrupNo and returns GrupNo. One transaction.
int GrupKaydet(ormo::db::Connection& Baglanti, int GrupTipi, int Islem, int GrupNo, int AnaGrupNo,
               const QString& Aciklama, qint64 Renk);
void GrupKaydiSil(ormo::db::Connection& Baglanti, int GrupTipi, int GrupNo);

// The type lists (TipTuru). Islem 1 inserts, numbered as the kind numbers and with Durum 1 where
// the kind keeps one; any other updates row KayitNo by the kind's key column (Durum 2). One
// transaction.
void TipKaydet(ormo::db::Connection& Baglanti, const TipTuru& Tur, int Islem, int KayitNo,
               ormo::db::RowValues Alanlar);
void TipSil(ormo::db::Connection& Baglanti, const TipTuru& Tur, int Sirano);
