#include "ledger/hatali_fisler.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <QDate>
#include <cmath>
#include <vector>

using ormo::db::Query;

namespace {

qint64 kurus(double Tutar) {
    return std::llround(Yuvarla(2, Tutar) * 100);
}

} // namespace

int HataliFisleriBul(ormo::db::Connection& c) {
    const QString d = c.work(QStringLiteral("DMuhhatalifis"));
    // One grouped read of the lines by voucher beside the headers; only the vouchers whose
    // figures are not plainly equal, or whose lines have an empty amount, come back, and the
    // cents decide. The sums pass over an empty amount as the 0 the repair below makes of it.
    Query q(c, QStringLiteral(
                   "SELECT h.Sirano, h.Tarih, h.Fisno, h.Yevmiyeno, h.Belgeno, h.Aciklama, "
                   "COALESCE(h.Borc, 0) AS Borc, COALESCE(h.Alacak, 0) AS Alacak, "
                   "COALESCE(h.Satirsay, 0) AS Satirsay, COALESCE(s.B, 0) AS FissBorc, "
                   "COALESCE(s.A, 0) AS FissAlacak, COALESCE(s.N, 0) AS FissSatirsay, "
                   "COALESCE(s.Bos, 0) AS Bos FROM Fishead h LEFT JOIN (SELECT Fhsirano, "
                   "COUNT(*) AS N, SUM(Borc) AS B, SUM(Alacak) AS A, SUM(CASE WHEN Borc IS NULL "
                   "OR Alacak IS NULL OR Mikborc IS NULL OR Mikalac IS NULL THEN 1 ELSE 0 END) "
                   "AS Bos FROM Fissat GROUP BY Fhsirano) s ON s.Fhsirano = h.Sirano WHERE s.N "
                   "IS NULL OR s.Bos > 0 OR h.Satirsay IS NULL OR h.Satirsay = 0 OR h.Satirsay "
                   "<> s.N OR h.Borc IS NULL OR h.Alacak IS NULL OR h.Borc <> s.B OR h.Alacak "
                   "<> s.A"));
    // Read first, written after: the company's write lock is not held while the lines are read.
    struct Hatali {
        int Sirano;
        QDate Tarih;
        QString Fisno, Yevmiyeno, Belgeno, Aciklama;
        double Borc, Alacak, FissBorc, FissAlacak;
        int Satirsay, FissSatirsay;
    };
    std::vector<Hatali> hatalilar;
    bool bosVar = false;
    for (q.open(); !q.eof(); q.next()) {
        bosVar = bosVar || q.asInt(QStringLiteral("Bos")) > 0;
        Hatali h{q.asInt(QStringLiteral("Sirano")),
                 q.asDate(QStringLiteral("Tarih")),
                 q.asText(QStringLiteral("Fisno"), 10),
                 q.asText(QStringLiteral("Yevmiyeno"), 10),
                 q.asText(QStringLiteral("Belgeno"), 10),
                 q.asText(QStringLiteral("Aciklama"), 50),
                 q.asDouble(QStringLiteral("Borc")),
                 q.asDouble(QStringLiteral("Alacak")),
                 Yuvarla(2, q.asDouble(QStringLiteral("FissBorc"))),
                 Yuvarla(2, q.asDouble(QStringLiteral("FissAlacak"))),
                 q.asInt(QStringLiteral("Satirsay")),
                 q.asInt(QStringLiteral("FissSatirsay"))};
        if (h.Satirsay != 0 && h.Satirsay == h.FissSatirsay && kurus(h.Borc) == kurus(h.FissBorc) &&
            kurus(h.Alacak) == kurus(h.FissAlacak))
            continue;
        hatalilar.push_back(h);
    }
    q.close();
    Query ekle(c, QStringLiteral("INSERT INTO ") + d +
                      QStringLiteral(" (Sirano, Fissira, Sira, Tarih, Fisno, Yevmiyeno, Belgeno, "
                                     "Aciklama, Borc, Alacak, Satirsay, FissBorc, FissAlacak, "
                                     "FissSatirsay) VALUES (:S, :S2, 0, :T, :F, :Y, :B, :Ac, :Bo, "
                                     ":Al, :N, :FB, :FA, :FN)"));
    ormo::db::Transaction t(c);
    // Empty debits, credits and quantities become 0, in one statement, only when the read found
    // one: on a server an update locks the lines it passes even where it changes nothing.
    if (bosVar)
        c.exec(QStringLiteral("UPDATE Fissat SET Borc = COALESCE(Borc, 0), Alacak = "
                              "COALESCE(Alacak, 0), Mikborc = COALESCE(Mikborc, 0), Mikalac = "
                              "COALESCE(Mikalac, 0) WHERE Borc IS NULL OR Alacak IS NULL OR "
                              "Mikborc IS NULL OR Mikalac IS NULL"));
    c.exec(QStringLiteral("DELETE FROM ") + d);
    for (const Hatali& h : hatalilar) {
        ekle.bind(QStringLiteral("S"), h.Sirano).bind(QStringLiteral("S2"), h.Sirano);
        ekle.bindDate(QStringLiteral("T"), h.Tarih);
        ekle.bind(QStringLiteral("F"), h.Fisno)
            .bind(QStringLiteral("Y"), h.Yevmiyeno)
            .bind(QStringLiteral("B"), h.Belgeno)
            .bind(QStringLiteral("Ac"), h.Aciklama)
            .bind(QStringLiteral("Bo"), h.Borc)
            .bind(QStringLiteral("Al"), h.Alacak)
            .bind(QStringLiteral("N"), h.Satirsay)
            .bind(QStringLiteral("FB"), h.FissBorc)
            .bind(QStringLiteral("FA"), h.FissAlacak)
            .bind(QStringLiteral("FN"), h.FissSatirsay);
        ekle.execSql();
    }
    t.commit();
    return static_cast<int>(hatalilar.size());
}

int FisKalintilariniTemizle(ormo::db::Connection& c) {
    Query q(c, QStringLiteral("DELETE FROM Fissat WHERE NOT EXISTS (SELECT 1 FROM Fishead WHERE "
                              "Fishead.Sirano = Fissat.Fhsirano)"));
    ormo::db::Transaction t(c);
    q.execSql();
    const int n = q.rowsAffected();
    t.commit();
    return n;
}
