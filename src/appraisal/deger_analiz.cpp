/*
 * Fills a work table for the appraisal analysis by two INSERT ... SELECT statements, one for files
 * with a staff expert and one for files with an external expert. Both come from the same builder
 * and differ in the joins and in the expert's name column and mark. They share one date condition
 * and one set of bound values, and run together with the emptying of the table as a single save.
 */
#include "appraisal/deger_analiz.h"

#include "platform/db/connection.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"

#include <QStringList>
#include <QVariantMap>

namespace {

// Texts go in cut to the widths of the work table, which MariaDB enforces.
QString kes(const QString& ifade, int genislik) {
    return QStringLiteral("SUBSTR(%1, 1, %2)").arg(ifade).arg(genislik);
}

// baglar has to join the expert under the alias Eksperkisi and the customer under Musterikart,
// since the column list reads both. The inner joins to Degerrapor and Degertip drop files without
// a format or status; kosul is either empty or a whole WHERE clause.
QString eklemeSorgusu(ormo::db::Connection& c, const QString& eksper, const QString& baglar,
                      const QString& kosul) {
    const QString ek =
        eksper == QLatin1String("Personel") ? QStringLiteral("' (P)'") : QStringLiteral("' (C)'");
    const QString ad = eksper == QLatin1String("Personel") ? QStringLiteral("Eksperkisi.Perissoy")
                                                           : QStringLiteral("Eksperkisi.Unvan");
    return QStringLiteral("INSERT INTO ") + DegerAnalizTablosu(c) +
           QStringLiteral(" (Rapsirano, Rapformat, Musteri, Eksper, Durumack, Tasdeger, "
                          "Hizbedel) SELECT Degerrapor.Sirano, ") +
           kes(QStringLiteral("COALESCE(Degerrapor.Aciklama, '')"), 20) + QStringLiteral(", ") +
           kes(QStringLiteral("COALESCE(Musterikart.Unvan, '')"), 50) + QStringLiteral(", ") +
           kes(c.dialect().concat({QStringLiteral("COALESCE(") + ad + QStringLiteral(", '')"), ek}),
               50) +
           QStringLiteral(", ") + kes(QStringLiteral("COALESCE(Degertip.Aciklama, '')"), 20) +
           QStringLiteral(", COALESCE(Degertalep.Ekstasdeger, 0), COALESCE(Degertalep.Ekshizbedel, "
                          "0) FROM Degertalep INNER JOIN Degerrapor ON Degerrapor.Rapsira = "
                          "Degertalep.Rapformat INNER JOIN Degertip ON Degertip.Degtipsira = "
                          "Degertalep.Durum ") +
           baglar + kosul;
}

} // namespace

QString DegerAnalizTablosu(ormo::db::Connection& c) {
    return c.work(QStringLiteral("Degeranaliz"));
}

void DegerAnalizVerileriniDoldur(ormo::db::Connection& c, const QDate& Tarih1,
                                 const QDate& Tarih2) {
    // Each valid date adds its condition and its value together, so no value is bound that the
    // text does not name. With neither date the WHERE is left out and files of every date are
    // taken.
    QStringList kosullar;
    QVariantMap p;
    if (Tarih1.isValid()) {
        kosullar << QStringLiteral("Degertalep.Tarih >= :Tarih1");
        p.insert(QStringLiteral("Tarih1"), ormo::db::toSerial(Tarih1));
    }
    if (Tarih2.isValid()) {
        kosullar << QStringLiteral("Degertalep.Tarih <= :Tarih2");
        p.insert(QStringLiteral("Tarih2"), ormo::db::toSerial(Tarih2));
    }
    const QString kosul = kosullar.isEmpty()
                              ? QString()
                              : QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    // The customer is a LEFT JOIN here, so a file without one stays and gets an empty name through
    // COALESCE.
    const QString personel =
        eklemeSorgusu(c, QStringLiteral("Personel"),
                      QStringLiteral("INNER JOIN Personel Eksperkisi ON Eksperkisi.Persirano = "
                                     "Degertalep.Eksper LEFT JOIN Carikart Musterikart ON "
                                     "Musterikart.Crsirano = Degertalep.Crsirano"),
                      kosul);
    const QString dis =
        eklemeSorgusu(c, QStringLiteral("Carikart"),
                      QStringLiteral("INNER JOIN Carikart Eksperkisi ON Eksperkisi.Crsirano = "
                                     "Degertalep.Ekspercari INNER JOIN Carikart Musterikart ON "
                                     "Musterikart.Crsirano = Degertalep.Crsirano"),
                      kosul);
    // The delete belongs to the same block as the inserts: were the block run again, it would
    // start from an empty table and not double the rows.
    ormo::db::runSave(c, [&] {
        c.exec(QStringLiteral("DELETE FROM ") + DegerAnalizTablosu(c));
        c.exec(personel, p);
        c.exec(dis, p);
    });
}
