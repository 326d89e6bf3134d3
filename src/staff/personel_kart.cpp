/*
 * Saves, reads and deletes staff cards, keeping the reservation of the code in step with the card.
 * Writes run inside a save, so code, key and row change together or not at all. A new card
 * reserves its code before it gets a key, while an edit moves the reservation when the code
 * differs from the stored one. The record functions do the reading and writing of the columns.
 */
#include "staff/personel_kart.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

namespace {

// One description for taking and releasing, so that both reach the same reservation.
const ormo::db::NumberColumn& kodlar() {
    static const ormo::db::NumberColumn n{QStringLiteral("Personel"), QStringLiteral("Personel"),
                                          QStringLiteral("Perkod"), 15,
                                          QStringLiteral("Persirano")};
    return n;
}

// The code as stored; the record being saved may already hold the new one.
QString sakliKod(ormo::db::Connection& c, int Persirano) {
    return c
        .scalar(QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :Persirano"),
                {{QStringLiteral("Persirano"), Persirano}})
        .toString();
}

} // namespace

// Text of the DbError thrown when a new card's code is taken.
QString PersonelKoduMevcutMesaji() {
    return QStringLiteral("Bu Kodda Bir Kayıt Mevcuttur !..");
}

QString HareketliKartSilinmezMesaji() {
    return QStringLiteral("Hareketi Olan Kartı Silemezsiniz !..");
}

void PersonelKartKaydet(ormo::db::Connection& Baglanti, PerKart& Kayit, int Mod) {
    ormo::db::saveOnCopy(Baglanti, Kayit, [&](PerKart& k) {
        ormo::db::Query q(Baglanti);
        if (Mod == 1) {
            // Runs before the key and the insert, so a refusal comes before the card is written.
            if (!ormo::db::takeNumber(Baglanti, kodlar(), k.Perkod))
                throw ormo::db::DbError(PersonelKoduMevcutMesaji());
            k.Persirano = YeniSiraNo(q, QStringLiteral("Persirano"), QStringLiteral("Personel"));
            // A copy starts without the source card's movements.
            k.Peraldigi = 0;
            k.Perverdigi = 0;
            ormo::db::Query ekle(Baglanti, PersonelEkleSql());
            PersonelYaz(ekle, k);
        } else {
            const QString eski = sakliKod(Baglanti, k.Persirano);
            // An unchanged code keeps its reservation untouched.
            if (eski != k.Perkod) {
                // Edited codes may repeat another card's; the reservation follows the card.
                ormo::db::releaseNumber(Baglanti, kodlar(), eski);
                ormo::db::takeNumber(Baglanti, kodlar(), k.Perkod, k.Persirano);
            }
            // The update text leaves both totals out, so old values in k cannot overwrite
            // movements saved since the card was read.
            ormo::db::Query duzelt(Baglanti, PersonelDuzeltSql());
            PersonelYaz(duzelt, k);
        }
    });
}

void PersonelKartGetir(ormo::db::Connection& Baglanti, int Persirano, PerKart& Kayit) {
    ormo::db::Query q(Baglanti);
    PersonelOku(Persirano, q, Kayit);
}

// Counts the movements inside the save and returns false before changing anything if there are
// some. A card already gone has a count of 0 and passes through to true.
bool PersonelKartSil(ormo::db::Connection& Baglanti, int Persirano) {
    return ormo::db::inSave(Baglanti, [&] {
        const bool hareketli =
            Baglanti
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Perhar WHERE Persirano = :Persirano"),
                        {{QStringLiteral("Persirano"), Persirano}})
                .toInt() > 0;
        if (hareketli)
            return false;
        // Must come before PersonelSil, because the code to release is read from the card's row.
        ormo::db::releaseNumber(Baglanti, kodlar(), sakliKod(Baglanti, Persirano));
        ormo::db::Query q(Baglanti);
        PersonelSil(Persirano, q);
        return true;
    });
}

// The save keeps the sums and the update that stores them in one transaction.
void PersonelBakiyeKontrol(ormo::db::Connection& Baglanti, int Persirano) {
    ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti);
        PersonelBakiyeHesapla(q, Persirano);
    });
}

void PersonelBakiyeleriKontrol(ormo::db::Connection& Baglanti) {
    ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti);
        PersonelBakiyeleriHesapla(q);
    });
}

// Only a first answer: another user can take the code before the save, which is why
// PersonelKartKaydet checks again.
bool PersonelKoduVar(ormo::db::Connection& Baglanti, const QString& Perkod) {
    return Baglanti
               .scalar(QStringLiteral("SELECT COUNT(*) FROM Personel WHERE Perkod = :Perkod"),
                       {{QStringLiteral("Perkod"), Perkod}})
               .toInt() > 0;
}
