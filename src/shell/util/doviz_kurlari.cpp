/*
 * Looks up, adds and deletes rate rows of Dovkur. DovizKuruEkle calls DovizKuruGirilmis inside its
 * own save, so the lookup and the insert share one transaction.
 */
#include "shell/util/doviz_kurlari.h"

#include "platform/db/connection.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"

using ormo::db::Connection;

bool DovizKuruGirilmis(Connection& Baglanti, int Dovsira, const QDate& Tarih) {
    QString sql =
        QStringLiteral("SELECT Sirano FROM Dovkur WHERE Dovsira = :Dovsira AND Tarih = :Tarih");
    // The locking clause is added only inside a transaction, where the lock outlasts the
    // statement; elsewhere the lookup stays a plain read.
    if (Baglanti.transactionDepth() > 0)
        sql += Baglanti.dialect().forUpdate();
    return Baglanti
        .scalar(sql, {{QStringLiteral("Dovsira"), Dovsira}, {QStringLiteral("Tarih"), Tarih}})
        .isValid();
}

bool DovizKuruEkle(Connection& Baglanti, const DovizKuru& Kur) {
    return ormo::db::inSave(Baglanti, [&] {
        if (DovizKuruGirilmis(Baglanti, Kur.Dovsira, Kur.Tarih))
            return false;
        ormo::db::RowValues d{{QStringLiteral("Tarih"), Kur.Tarih},
                              {QStringLiteral("Dovsira"), Kur.Dovsira},
                              {QStringLiteral("Dovcins"), Kur.Dovcins.left(5)}};
        // Array index 0 to 4 goes to columns Kur1 to Kur5, so Kur[1], the selling rate, lands in
        // Kur2.
        for (int i = 0; i < 5; ++i)
            d.push_back({QStringLiteral("Kur") + QString::number(i + 1), Kur.Kur[i]});
        ormo::db::insertRow(Baglanti, QStringLiteral("Dovkur"), d);
        return true;
    });
}

void DovizKuruSil(Connection& Baglanti, int Sirano) {
    ormo::db::deleteRows(Baglanti, QStringLiteral("Dovkur"), QStringLiteral("Sirano"), Sirano);
}
