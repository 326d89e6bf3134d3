/*
 * Keeps a selection of cards in a work table and writes it back to the cards as their Aktif value.
 * The selection is filled first, then changed one card at a time, then saved. The functions hold
 * nothing between calls but that table, so they must all run on the same connection.
 */
#include "accounts/pasif_atama.h"

#include "platform/db/connection.h"
#include "platform/db/save_retry.h"
#include "platform/db/transaction.h"

namespace {

const QString kCrsirano = QStringLiteral("Crsirano");

QString secim(const ormo::db::Connection& c) {
    return c.work(QStringLiteral("Dcarikart"));
}

} // namespace

void PasifSecimiBaslat(ormo::db::Connection& Baglanti) {
    // Emptying and refilling commit together.
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("Delete From ") + secim(Baglanti));
    // Aktif = 1 marks a passive card, whatever the name suggests. The balance is debit less
    // credit: Borc 100 and Alacak 30 give 70.
    Baglanti.exec(QStringLiteral("INSERT INTO ") + secim(Baglanti) +
                      QStringLiteral(" (Crsirano, Carikod, Unvan, Sonbakiye) SELECT "
                                     "Carikart.Crsirano, Carikart.Carikod, Carikart.Unvan, "
                                     "Carikart.Borc-Carikart.Alacak FROM Carikart WHERE "
                                     "Carikart.Aktif = :Durum"),
                  {{QStringLiteral("Durum"), 1}});
    t.commit();
}

bool PasifSecimeEkle(ormo::db::Connection& Baglanti, int Crsirano) {
    const QVariantMap anahtar{{kCrsirano, Crsirano}};
    // Keeps a card from entering the selection twice.
    if (Baglanti
            .scalar(QStringLiteral("Select Crsirano From ") + secim(Baglanti) +
                        QStringLiteral(" Where Crsirano = :Crsirano"),
                    anahtar)
            .isValid())
        return false;
    Baglanti.exec(QStringLiteral("Insert Into ") + secim(Baglanti) +
                      QStringLiteral(" (Crsirano, Carikod, Unvan, SonBakiye) Select Crsirano, "
                                     "Carikod, Unvan, Borc-Alacak From Carikart Where Crsirano "
                                     "= :Crsirano"),
                  anahtar);
    return true;
}

void PasifSecimdenCikar(ormo::db::Connection& Baglanti, int Crsirano) {
    Baglanti.exec(QStringLiteral("Delete From ") + secim(Baglanti) +
                      QStringLiteral(" Where Crsirano = :Crsirano"),
                  {{kCrsirano, Crsirano}});
}

void PasifSecimiKaydet(ormo::db::Connection& Baglanti) {
    ormo::db::runSave(Baglanti, [&] {
        // Rewrites every card: a selected key gets 1, any other 0, so an empty selection makes all
        // cards active.
        Baglanti.exec(QStringLiteral("UPDATE Carikart SET Aktif = CASE WHEN Crsirano IN (Select "
                                     "Crsirano From ") +
                      secim(Baglanti) + QStringLiteral(") THEN 1 ELSE 0 END"));
    });
}
