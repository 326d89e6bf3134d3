/*
 * Deletes a cash movement with its pair, and answers whether other records are tied to a movement.
 * KasaHareketiSil runs the owner's delete, the own row's and the pair's inside one runSave. The
 * link checks all go through satirVar, which looks for one matching row; the delete does not ask
 * them itself.
 */
#include "cashbank/kasa/kasa_hareket_sil.h"

#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

using ormo::db::Query;

namespace {

// Tablo and Kosul become part of the SQL text, so they must be fixed strings. Only Deger is bound,
// and Kosul has to contain :Deger.
bool satirVar(ormo::db::Connection& c, const QString& Tablo, const QString& Kosul, int Deger) {
    if (!c.tableExists(Tablo))
        return false;
    Query q(c, QStringLiteral("SELECT 1 FROM ") + Tablo + QStringLiteral(" WHERE ") + Kosul);
    q.bind(QStringLiteral("Deger"), Deger);
    q.open();
    const bool var = !q.eof();
    q.close();
    return var;
}

} // namespace

void KasaHareketiSil(ormo::db::Connection& Baglanti, const KasaHareket& Kayit,
                     const std::function<void()>& SahibiSil) {
    ormo::db::runSave(Baglanti, [&] {
        if (SahibiSil)
            SahibiSil();
        Query q(Baglanti);
        KasaharSil(Kayit.Sirano, q);
        const bool virman = Kayit.Tur == 88;
        const bool doviz = Kayit.Tur >= 84 && Kayit.Tur <= 87;
        // An incoming transfer (89) ends here too, with its outgoing row left in place.
        if (!virman && !doviz)
            return;
        // The pair by its links; an exchange also by its shared key, which is never empty for a
        // pair (an empty one would name every movement without one).
        q.setSql(QStringLiteral("DELETE FROM Kasahar WHERE Virkasahar = :Sirano"));
        q.bind(QStringLiteral("Sirano"), Kayit.Sirano);
        q.execSql();
        // Reaches the other side of an exchange even when its Virkasahar does not point back; the
        // type range spares other movements with the same key.
        if (doviz && !Kayit.Keyvalue.isEmpty()) {
            q.setSql(QStringLiteral("DELETE FROM Kasahar WHERE Keyvalue = :Keyvalue AND Tur >= 84 "
                                    "AND Tur <= 87"));
            q.bind(QStringLiteral("Keyvalue"), Kayit.Keyvalue);
            q.execSql();
        }
    });
}

bool SozlesmeBagli(ormo::db::Connection& Baglanti, int Sirano) {
    return satirVar(Baglanti, QStringLiteral("Sozlesme"), QStringLiteral("Kasahar = :Deger"),
                    Sirano);
}

bool GiderOdemesiBagli(ormo::db::Connection& Baglanti, int Tur, int Sirano) {
    // Any type other than 38 is looked up in Genelgid.
    return satirVar(Baglanti, Tur == 38 ? QStringLiteral("Giderbas") : QStringLiteral("Genelgid"),
                    QStringLiteral("Kasaharno = :Deger"), Sirano);
}

bool VardiyaBagli(ormo::db::Connection& Baglanti, int Sirano) {
    return satirVar(Baglanti, QStringLiteral("Akvarhesap"), QStringLiteral("Kasaharno = :Deger"),
                    Sirano);
}

bool VirmanCikisiVar(ormo::db::Connection& Baglanti, int Virkasahar) {
    // 0 means no link, so no query is run for it.
    return Virkasahar != 0 && satirVar(Baglanti, QStringLiteral("Kasahar"),
                                       QStringLiteral("Sirano = :Deger AND Tur = 88"), Virkasahar);
}
