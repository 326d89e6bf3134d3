#include "invoicing/fatura_muhasebe_isareti.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

bool FaturaMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno) {
    ormo::db::Query q(Baglanti, QStringLiteral("UPDATE Fatura SET Muhasebe = 'M', Muhfisno = :Fis "
                                               "WHERE Sirano = :Sirano AND (Muhasebe IS NULL OR "
                                               "Muhasebe <> 'M')"));
    q.bind(QStringLiteral("Fis"), Muhfisno);
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.execSql();
    return q.rowsAffected() > 0;
}

void FaturaMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno) {
    QString sql =
        QStringLiteral("UPDATE Fatura SET Muhasebe = '', Muhfisno = 0 WHERE Sirano = :Sirano");
    QVariantMap p{{QStringLiteral("Sirano"), Sirano}};
    if (Muhfisno != 0) {
        sql += QStringLiteral(" OR Muhfisno = :Fis");
        p.insert(QStringLiteral("Fis"), Muhfisno);
    }
    Baglanti.exec(sql, p);
}
