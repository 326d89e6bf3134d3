/*
 * Reads and saves the row colours of document statuses and supplies their starting values. Mod
 * picks a table and its column names through tablo, so one query text serves both kinds of
 * document. DurumIlkRengi does not touch the database; its value is stored only if a caller passes
 * it to DurumRenkleriKaydet.
 */
#include "cheques/durum_renkleri.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

namespace {

// The table of the mode and its type and status columns; fixed names only.
struct Tablo {
    const char* Ad;
    const char* Tip;
    const char* Durum;
};

// Any Mod other than 2 gets the cheque table, so the index stays within the array.
const Tablo& tablo(int Mod) {
    static const Tablo t[] = {{"Cekdurtip", "Cektip", "Cekdurtip"},
                              {"Sendurtip", "Sentip", "Sendurtip"}};
    return t[Mod == 2 ? 1 : 0];
}

} // namespace

QList<DurumRengi> DurumRenkleri(ormo::db::Connection& c, int Mod) {
    const Tablo& t = tablo(Mod);
    QList<DurumRengi> l;
    // The aliases Tip and Durum let the loop read both tables by the same names.
    ormo::db::Query q(c,
                      QStringLiteral("SELECT %2 AS Tip, %3 AS Durum, Tipprompt, Renk FROM %1 "
                                     "ORDER BY %2, %3")
                          .arg(QLatin1String(t.Ad), QLatin1String(t.Tip), QLatin1String(t.Durum)));
    for (q.open(); !q.eof(); q.next())
        l.push_back({q.asInt(QStringLiteral("Tip")), q.asInt(QStringLiteral("Durum")),
                     q.asText(QStringLiteral("Tipprompt")),
                     static_cast<quint32>(q.value(QStringLiteral("Renk")).toLongLong())});
    return l;
}

// One update is bound again for each row. A type and status the table does not hold changes
// nothing, as no row is inserted.
void DurumRenkleriKaydet(ormo::db::Connection& c, int Mod, const QList<DurumRengi>& Renkler) {
    const Tablo& t = tablo(Mod);
    ormo::db::runSave(c, [&] {
        ormo::db::Query q(
            c, QStringLiteral("UPDATE %1 SET Renk = :Renk, Dmrenk = :Renk2 WHERE "
                              "%2 = :Tip AND %3 = :Durum")
                   .arg(QLatin1String(t.Ad), QLatin1String(t.Tip), QLatin1String(t.Durum)));
        for (const DurumRengi& r : Renkler) {
            // Bound as 64 bits because a quint32 can exceed the signed 32-bit range.
            q.bind(QStringLiteral("Renk"), static_cast<qint64>(r.Renk));
            q.bind(QStringLiteral("Renk2"), static_cast<qint64>(r.Renk));
            q.bind(QStringLiteral("Tip"), r.Tip);
            q.bind(QStringLiteral("Durum"), r.Durum);
            q.execSql();
        }
    });
}

quint32 DurumIlkRengi(int Tip, int Durum) {
    const bool verilen = Tip == 1 || Tip == 3;
    if (!verilen && Tip != 2 && Tip != 4)
        return 0;
    // Indexed by status: type 4 with status 8 gives 65408, while type 3 with status 3 is past its
    // three entries and gives 0.
    static const quint32 kVerilen[] = {16754943, 12639424, 11182332};
    static const quint32 kAlinan[] = {65535,    12639424, 15780518, 16776960, 15780518,
                                      11182332, 14802686, 14412782, 65408};
    if (Durum < 0)
        return 0;
    if (verilen)
        return Durum < 3 ? kVerilen[Durum] : 0;
    return Durum < 9 ? kAlinan[Durum] : 0;
}
