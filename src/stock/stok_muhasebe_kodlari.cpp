/*
 * Assembles one UPDATE over Stokkart from a checked column name and up to two optional conditions,
 * then runs it inside inSave and hands back the row count.
 */
#include "stock/stok_muhasebe_kodlari.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

int StokMuhasebeKoduAta(ormo::db::Connection& Baglanti, const QString& Alan, const QString& Kod,
                        bool SadeceBoslar, int Stokgrup) {
    // A column name cannot be a bound parameter, so Alan enters the SQL text only after it equals
    // a listed name exactly, case included.
    QString sutun;
    for (const char* a : StokMuhasebeKoduAlanlari)
        if (Alan == QLatin1String(a))
            sutun = Alan;
    if (sutun.isEmpty())
        throw ormo::db::DbError(
            QStringLiteral("Stok kartında böyle bir muhasebe kodu alanı yok: ") + Alan);
    QString sql = QStringLiteral("UPDATE Stokkart SET ") + sutun + QStringLiteral(" = :Kod");
    QStringList kosullar;
    // A column never written holds no text either.
    if (SadeceBoslar)
        kosullar << QStringLiteral("COALESCE(") + sutun + QStringLiteral(", '') = ''");
    if (Stokgrup > 0)
        kosullar << QStringLiteral("Stokgrup = :Stokgrup");
    if (!kosullar.isEmpty())
        sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti, sql);
        q.bind(QStringLiteral("Kod"), Kod.left(20));
        // Bound under the same test that added the condition, so the text and its parameters stay
        // in step.
        if (Stokgrup > 0)
            q.bind(QStringLiteral("Stokgrup"), Stokgrup);
        q.execSql();
        return q.rowsAffected();
    });
}
