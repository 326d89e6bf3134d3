#include "staff/personel_kaydet.h"

#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"
#include "shell/util/counters_keys_barcodes.h"

int PersonelEkle(ormo::db::Connection& Baglanti, const QString& Perkod, const QString& Perissoy) {
    const QString tablo = QStringLiteral("Personel");
    const QString anahtar = QStringLiteral("Persirano");
    ormo::db::Transaction t(Baglanti);
    ormo::db::Query sayac(Baglanti);
    const int sira = YeniSiraNo(sayac, anahtar, tablo);
    ormo::db::insertRow(Baglanti, tablo,
                        {{anahtar, sira},
                         {QStringLiteral("Perkod"), Perkod},
                         {QStringLiteral("Perissoy"), Perissoy}});
    t.commit();
    return sira;
}
