/*
 * Rebuilds the DDepogoster work table for one card in a single transaction: a zeroed row per
 * warehouse, then the sums added in, then the balance.
 */
#include "stock/depo_durumu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

void DepoDurumuHesapla(ormo::db::Connection& Baglanti, int Stsirano) {
    const QString tablo = Baglanti.work(QStringLiteral("DDepogoster"));
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("Delete From ") + tablo);
    // The zeros matter: the sums are added to these columns, and adding to NULL would give NULL.
    Baglanti.exec(QStringLiteral("Insert Into ") + tablo +
                  QStringLiteral(" (Depono, Depokod, Depoadi, Giren, Cikan, Mevcut) Select "
                                 "Depolar.Sirano, Depolar.Depokod, Depolar.Depoadi, 0, 0, 0 From "
                                 "Depolar"));
    // Expects a select that returns Depo and Topmik and takes :Stsirano. It adds rather than sets,
    // so movements of 12 and transfers of 3 leave Giren at 15. The column name goes straight into
    // the SQL text, so pass only fixed names.
    auto topla = [&](const QString& secim, const QString& alan) {
        ormo::db::Query q(Baglanti, secim);
        q.bind(QStringLiteral("Stsirano"), Stsirano);
        ormo::db::Query ekle(Baglanti, QStringLiteral("Update ") + tablo + QStringLiteral(" Set ") +
                                           alan + u'=' + alan +
                                           QStringLiteral(" + :Miktar Where "
                                                          "Depono = :Depono"));
        for (q.open(); !q.eof(); q.next()) {
            ekle.bind(QStringLiteral("Miktar"), q.asDouble(QStringLiteral("Topmik")));
            ekle.bind(QStringLiteral("Depono"), q.asInt(QStringLiteral("Depo")));
            ekle.execSql();
        }
    };
    // %1 is the direction: 1 for goods in, 2 for goods out.
    const QString hareket = QStringLiteral(
        "Select Sum(Stasilmik) As Topmik, Stdepono As Depo From Stokhar Where Stislem = %1 And "
        "Stsirano = :Stsirano Group By Stdepono");
    const QString giren = QStringLiteral("Giren");
    const QString cikan = QStringLiteral("Cikan");
    topla(hareket.arg(1), giren);
    topla(hareket.arg(2), cikan);
    // Transfers count in the base unit (AsilMik), as the movements do.
    if (Baglanti.tableExists(QStringLiteral("Depohar"))) {
        // Both %1 places take the same column, so a transfer counts as in for Depo2 and out for
        // Depo1.
        const QString virman =
            QStringLiteral("Select %1 As Depo, Sum(AsilMik) As Topmik From Depohar Where "
                           "Stsirano = :Stsirano Group By %1");
        topla(virman.arg(QStringLiteral("Depo2")), giren);
        topla(virman.arg(QStringLiteral("Depo1")), cikan);
    }
    // Has to follow the last sum: Giren 15 and Cikan 5 give 10.
    Baglanti.exec(QStringLiteral("Update ") + tablo +
                  QStringLiteral(" Set Mevcut = Giren - Cikan"));
    t.commit();
}
