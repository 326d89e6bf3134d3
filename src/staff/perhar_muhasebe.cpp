#include "staff/perhar_muhasebe.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

bool PerharMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Perharkod, int Muhfisno) {
    ormo::db::Query q(Baglanti, QStringLiteral("UPDATE Perhar SET Muhasebe = 'M', Muhfisno = :Fis "
                                               "WHERE Perharkod = :Kod AND (Muhasebe IS NULL OR "
                                               "Muhasebe <> 'M')"));
    q.bind(QStringLiteral("Fis"), Muhfisno);
    q.bind(QStringLiteral("Kod"), Perharkod);
    q.execSql();
    return q.rowsAffected() > 0;
}

void PerharMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Perharkod) {
    Baglanti.exec(QStringLiteral("UPDATE Perhar SET Muhasebe = '', Muhfisno = 0 WHERE Perharkod "
                                 "= :Kod"),
                  {{QStringLiteral("Kod"), Perharkod}});
}
