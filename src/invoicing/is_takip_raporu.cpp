/*
 * Fills the work table Rapis with one row per job: purchases, sales, last cheques, expenses and
 * profit. The rows are first inserted with zero amounts, then each later statement updates its own
 * columns in all of them, tied to the job through Rapis.Isno. The profit comes last because it is
 * calculated from columns the earlier updates fill.
 */
#include "invoicing/is_takip_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace {

// The last row of a job in a source: the one with the highest key.
QString son(const QString& Alan, const QString& Tablo, const QString& Anahtar,
            const QString& Kosul) {
    // The condition stands only in the inner query, so the key must be unique in the source.
    // Without a matching row the result is NULL.
    return QStringLiteral("(SELECT %1 FROM %2 WHERE %3 = (SELECT MAX(%3) FROM %2 WHERE %4))")
        .arg(Alan, Tablo, Anahtar, Kosul);
}

} // namespace

// Bas 0 with Bit 50 and a lowest job of 3 reports jobs 3 to 50. In an empty Istakip both ends stay
// 0 and no row is inserted.
void IsTakipRaporHazirla(ormo::db::Connection& c, int Bas, int Bit) {
    const QString rapis = c.work(QStringLiteral("Rapis"));
    // An open end is the first or the last job.
    if (Bas == 0)
        Bas = c.scalar(QStringLiteral("SELECT MIN(Sirano) FROM Istakip")).toInt();
    if (Bit == 0)
        Bit = c.scalar(QStringLiteral("SELECT MAX(Sirano) FROM Istakip")).toInt();
    // Emptying happens before the transaction below opens; the dialect is told whether a caller's
    // transaction is already running.
    c.exec(c.dialect().emptyTable(rapis, c.transactionDepth() > 0));
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO %1 (Isno, Aciklama, Alistutar, Aliscektutar, Sattutar, "
                          "Satcektutar, Harcama, Kar) SELECT Sirano, SUBSTR(Aciklama, 1, 30), 0, "
                          "0, 0, 0, 0, 0 FROM Istakip WHERE Sirano >= :Bas AND Sirano <= :Bit AND "
                          "Sirano > 0")
               .arg(rapis),
           {{QStringLiteral("Bas"), Bas}, {QStringLiteral("Bit"), Bit}});
    // The invoices of each side: their sum, the last one's number and account.
    const QString fatura = QStringLiteral("Fatura.Ftur = %1 AND Fatura.Fiskodu = Rapis.Isno");
    const QString kart = QStringLiteral("(Fatura INNER JOIN Carikart ON Carikart.Crsirano = "
                                        "Fatura.Crsirano)");
    // Fills the columns of one side, where Ftur is the invoice type and the names are the target
    // columns. The sum falls back to 0 so that the profit never meets a NULL, while number, code
    // and title stay NULL for a job without such invoices. KodUzunlugu cuts the account code to
    // the length asked for.
    const auto taraf = [&](int Ftur, const char* Tutar, const char* Belgeno, const char* Kod,
                           int KodUzunlugu, const char* Unvan) {
        const QString k = fatura.arg(Ftur);
        c.exec(QStringLiteral("UPDATE %1 SET %2 = COALESCE((SELECT SUM(Ftutar) FROM Fatura WHERE "
                              "%3), 0), %4 = %5, %6 = %7, %8 = %9")
                   .arg(rapis, QLatin1String(Tutar), k, QLatin1String(Belgeno),
                        son(QStringLiteral("SUBSTR(Fbelgeno, 1, 10)"), QStringLiteral("Fatura"),
                            QStringLiteral("Sirano"), k),
                        QLatin1String(Kod),
                        son(QStringLiteral("SUBSTR(Carikart.Carikod, 1, %1)").arg(KodUzunlugu),
                            kart, QStringLiteral("Fatura.Sirano"), k),
                        QLatin1String(Unvan),
                        son(QStringLiteral("SUBSTR(Carikart.Unvan, 1, 30)"), kart,
                            QStringLiteral("Fatura.Sirano"), k)));
    };
    taraf(1, "Alistutar", "Alisbelgeno", "Carikod", 15, "Unvan");
    taraf(2, "Sattutar", "Satbelgeno", "Musteri", 20, "Musunvan");
    // The last cheque of each kind.
    for (const auto& [Ctur, Tutar, Vade] : {std::tuple{1, "Aliscektutar", "Aliscekvade"},
                                            std::tuple{2, "Satcektutar", "Satcekvade"}}) {
        const QString k = QStringLiteral("Ctur = %1 AND Ciskodu = Rapis.Isno").arg(Ctur);
        // Amount and due date use the same condition and key, so both come from the same cheque;
        // earlier cheques are not added up.
        c.exec(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%3, 0), %4 = %5")
                   .arg(rapis, QLatin1String(Tutar),
                        son(QStringLiteral("Ctutar"), QStringLiteral("Cek"),
                            QStringLiteral("Csirano"), k),
                        QLatin1String(Vade),
                        son(QStringLiteral("Cvade"), QStringLiteral("Cek"),
                            QStringLiteral("Csirano"), k)));
    }
    // The general expenses of a job that has any, else its expense invoices (type 6).
    c.exec(QStringLiteral("UPDATE %1 SET Harcama = COALESCE((SELECT SUM(Miktar) FROM Genelgid "
                          "WHERE Iskodu = Rapis.Isno), (SELECT SUM(Ftutar) FROM Fatura WHERE %2), "
                          "0)")
               .arg(rapis, fatura.arg(6)));
    // Sales of 1000, purchases of 600 and expenses of 150 leave 250; the cheque amounts play no
    // part.
    c.exec(QStringLiteral("UPDATE %1 SET Kar = Sattutar - Alistutar - Harcama").arg(rapis));
    t.commit();
}
