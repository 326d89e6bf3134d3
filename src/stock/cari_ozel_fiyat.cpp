/*
 * Adds and deletes an account's special prices in Stfiyat, each operation in one save, using the
 * price record's own insert and writer.
 */
#include "stock/cari_ozel_fiyat.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "stock/card_extras_records.h"

int CariOzelFiyatlariEkle(ormo::db::Connection& Baglanti, int Crsirano,
                          const std::vector<std::pair<int, double>>& Fiyatlar, const QDate& Tarih) {
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query ekle(Baglanti, StfiyatEkleSql());
        for (const auto& [Stsirano, Fiyat] : Fiyatlar) {
            // A new record each time keeps Sirano at 0; a reused one would carry the key
            // StfiyatYaz left in it into the next insert.
            StfiyatBilgi f;
            StfiyatTemizle(f);
            f.Stsirano = Stsirano;
            f.Crsirano = Crsirano;
            f.Fiytur = 2;
            f.Fiyat = Fiyat;
            f.Bastar = Tarih;
            f.Bittar = Tarih;
            StfiyatYaz(ekle, f);
        }
        // Counts the entries given: a card listed twice gets two rows and counts as 2.
        return static_cast<int>(Fiyatlar.size());
    });
}

void CariOzelFiyatlariSil(ormo::db::Connection& Baglanti, int Crsirano) {
    ormo::db::runSave(Baglanti, [&] {
        // There is no Fiytur condition, so the account's purchase prices go too.
        Baglanti.exec(QStringLiteral("DELETE FROM Stfiyat WHERE Crsirano = :Crsirano"),
                      {{QStringLiteral("Crsirano"), Crsirano}});
    });
}
