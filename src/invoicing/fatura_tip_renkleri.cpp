/*
 * Reads and saves the colour of each invoice type in the table Fattip, and holds a fixed first
 * colour by type. A colour is an unsigned 32-bit number here but passes through 64-bit integers on
 * its way to and from the database, since values above 2147483647 do not fit a signed 32-bit one.
 */
#include "invoicing/fatura_tip_renkleri.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

QList<FaturaTipRengi> FaturaTipRenkleri(ormo::db::Connection& c) {
    QList<FaturaTipRengi> l;
    ormo::db::Query q(c, QStringLiteral("SELECT Fattip, Tipprompt, Renk FROM Fattip ORDER BY "
                                        "Fattip"));
    for (q.open(); !q.eof(); q.next())
        l.push_back({q.asInt(QStringLiteral("Fattip")), q.asText(QStringLiteral("Tipprompt")),
                     static_cast<quint32>(q.value(QStringLiteral("Renk")).toLongLong())});
    return l;
}

void FaturaTipRenkleriKaydet(ormo::db::Connection& c, const QList<FaturaTipRengi>& Renkler) {
    ormo::db::runSave(c, [&] {
        // Both columns get the same colour. A type without a row in the table is not added: its
        // UPDATE matches nothing.
        ormo::db::Query q(c, QStringLiteral("UPDATE Fattip SET Renk = :Renk, Dmrenk = :Renk2 "
                                            "WHERE Fattip = :Tip"));
        for (const FaturaTipRengi& r : Renkler) {
            q.bind(QStringLiteral("Renk"), static_cast<qint64>(r.Renk));
            q.bind(QStringLiteral("Renk2"), static_cast<qint64>(r.Renk));
            q.bind(QStringLiteral("Tip"), r.Fattip);
            q.execSql();
        }
    });
}

// Does not look at the table. Some types share a colour, such as 1 with 53 and 12 with 51; a type
// not listed gets 0.
quint32 FaturaTipiIlkRengi(int Fattip) {
    switch (Fattip) {
    case 1:
    case 53:
        return 16754943;
    case 2:
    case 5:
        return 12639424;
    case 3:
        return 11182332;
    case 4:
        return 65535;
    case 6:
        return 16776960;
    case 11:
        return 15780518;
    case 12:
    case 51:
        return 14412782;
    case 21:
        return 14802686;
    case 52:
        return 65408;
    default:
        return 0;
    }
}
