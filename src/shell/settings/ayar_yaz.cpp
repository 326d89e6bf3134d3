/*
 * Builds one UPDATE for a settings table from a list of column and value pairs, after checking the
 * table name.
 */
#include "shell/settings/ayar_yaz.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"

#include <QStringList>

void ParametreleriYaz(ormo::db::Connection& Baglanti, const QString& Tablo,
                      const ormo::db::RowValues& Alanlar) {
    if (Tablo != QLatin1String("Params") && Tablo != QLatin1String("Params2"))
        throw ormo::db::DbError(QStringLiteral("Ayar tablosu değil: ") + Tablo);
    // Both loops number by position, so each value meets its own column: Depo and Defkasa give
    // "Depo = :p0, Defkasa = :p1".
    QStringList atamalar;
    for (size_t i = 0; i < Alanlar.size(); ++i)
        atamalar << Alanlar[i].first + QStringLiteral(" = :p") + QString::number(i);
    ormo::db::Query q(Baglanti, QStringLiteral("UPDATE ") + Tablo + QStringLiteral(" SET ") +
                                    atamalar.join(QStringLiteral(", ")));
    for (size_t i = 0; i < Alanlar.size(); ++i)
        q.bind(QStringLiteral("p") + QString::number(i), Alanlar[i].second);
    q.execSql();
}
