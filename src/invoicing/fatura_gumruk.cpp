/*
 * Stores the customs cost row of an invoice and turns typed account codes into keys. The save
 * looks for the row and then picks the insert or the update, while both code lookups share one
 * helper.
 */
#include "invoicing/fatura_gumruk.h"

#include "invoicing/fatsatir_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

namespace {

int anahtar(ormo::db::Connection& c, const QString& sql, const QString& Kod) {
    // A blank code returns 0 without a query, which keeps "nothing typed" distinct from the -1 of
    // an unknown code.
    if (Kod.trimmed().isEmpty())
        return 0;
    const QVariant k = c.scalar(sql, {{QStringLiteral("Kod"), Kod.trimmed()}});
    return k.isNull() ? -1 : k.toInt();
}

} // namespace

void FaturaGumrukKaydet(ormo::db::Connection& Baglanti, const FatgumrukBilgi& Kayit) {
    ormo::db::runSave(Baglanti, [&] {
        // The lookup locks an existing row and runs in the same save as the write, so the choice
        // between insert and update still holds when it is carried out.
        const bool var = !Baglanti
                              .scalar(QStringLiteral("SELECT Sirano FROM Fatgumruk WHERE "
                                                     "Fatsirano = :Fatura") +
                                          Baglanti.dialect().forUpdate(),
                                      {{QStringLiteral("Fatura"), Kayit.Fatsirano}})
                              .isNull();
        ormo::db::Query q(Baglanti, var ? FatgumrukDuzeltSql() : FatgumrukEkleSql());
        FatgumrukYaz(q, Kayit);
    });
}

int CariKoduAnahtari(ormo::db::Connection& Baglanti, const QString& Carikod) {
    return anahtar(Baglanti, QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :Kod"),
                   Carikod);
}

int HesapKoduAnahtari(ormo::db::Connection& Baglanti, const QString& Hesapkod) {
    return anahtar(Baglanti, QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = :Kod"),
                   Hesapkod);
}
