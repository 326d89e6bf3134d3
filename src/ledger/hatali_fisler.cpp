#include "ledger/hatali_fisler.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <cmath>

using ormo::db::Query;

namespace {

qint64 kurus(double Tutar) {
    return std::llround(Yuvarla(2, Tutar) * 100);
}

} // namespace

void FisSatirBoslariniSifirla(ormo::db::Connection& c) {
    c.exec(QStringLiteral("UPDATE Fissat SET Borc = COALESCE(Borc, 0), Alacak = COALESCE(Alacak, "
                          "0), Mikborc = COALESCE(Mikborc, 0), Mikalac = COALESCE(Mikalac, 0) "
                          "WHERE Borc IS NULL OR Alacak IS NULL OR Mikborc IS NULL OR Mikalac IS "
                          "NULL"));
}

int HataliFisleriBul(ormo::db::Connection& c) {
    const QString d = c.work(QStringLiteral("DMuhhatalifis"));
    // One grouped read of the lines by voucher beside the headers; only the vouchers whose
    // figures are not plainly equal come back, and the cents decide.
    Query q(c, QStringLiteral(
                   "SELECT h.Sirano, h.Tarih, h.Fisno, h.Yevmiyeno, h.Belgeno, h.Aciklama, "
                   "COALESCE(h.Borc, 0) AS Borc, COALESCE(h.Alacak, 0) AS Alacak, "
                   "COALESCE(h.Satirsay, 0) AS Satirsay, COALESCE(s.B, 0) AS FissBorc, "
                   "COALESCE(s.A, 0) AS FissAlacak, COALESCE(s.N, 0) AS FissSatirsay FROM "
                   "Fishead h LEFT JOIN (SELECT Fhsirano, COUNT(*) AS N, SUM(Borc) AS B, "
                   "SUM(Alacak) AS A FROM Fissat GROUP BY Fhsirano) s ON s.Fhsirano = h.Sirano "
                   "WHERE s.N IS NULL OR h.Satirsay IS NULL OR h.Satirsay = 0 OR h.Satirsay <> "
                   "s.N OR h.Borc IS NULL OR h.Alacak IS NULL OR h.Borc <> s.B OR h.Alacak <> "
                   "s.A"));
    Query ekle(c, QStringLiteral("INSERT INTO ") + d +
                      QStringLiteral(" (Sirano, Fissira, Sira, Tarih, Fisno, Yevmiyeno, Belgeno, "
                                     "Aciklama, Borc, Alacak, Satirsay, FissBorc, FissAlacak, "
                                     "FissSatirsay) VALUES (:S, :S2, 0, :T, :F, :Y, :B, :Ac, :Bo, "
                                     ":Al, :N, :FB, :FA, :FN)"));
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM ") + d);
    int adet = 0;
    for (q.open(); !q.eof(); q.next()) {
        const double borc = q.asDouble(QStringLiteral("Borc"));
        const double alacak = q.asDouble(QStringLiteral("Alacak"));
        const int satirsay = q.asInt(QStringLiteral("Satirsay"));
        const double fissBorc = Yuvarla(2, q.asDouble(QStringLiteral("FissBorc")));
        const double fissAlacak = Yuvarla(2, q.asDouble(QStringLiteral("FissAlacak")));
        const int fissSatirsay = q.asInt(QStringLiteral("FissSatirsay"));
        if (satirsay != 0 && satirsay == fissSatirsay && kurus(borc) == kurus(fissBorc) &&
            kurus(alacak) == kurus(fissAlacak))
            continue;
        const int sirano = q.asInt(QStringLiteral("Sirano"));
        ekle.bind(QStringLiteral("S"), sirano).bind(QStringLiteral("S2"), sirano);
        ekle.bindDate(QStringLiteral("T"), q.asDate(QStringLiteral("Tarih")));
        ekle.bind(QStringLiteral("F"), q.asText(QStringLiteral("Fisno"), 10))
            .bind(QStringLiteral("Y"), q.asText(QStringLiteral("Yevmiyeno"), 10))
            .bind(QStringLiteral("B"), q.asText(QStringLiteral("Belgeno"), 10))
            .bind(QStringLiteral("Ac"), q.asText(QStringLiteral("Aciklama"), 50))
            .bind(QStringLiteral("Bo"), borc)
            .bind(QStringLiteral("Al"), alacak)
            .bind(QStringLiteral("N"), satirsay)
            .bind(QStringLiteral("FB"), fissBorc)
            .bind(QStringLiteral("FA"), fissAlacak)
            .bind(QStringLiteral("FN"), fissSatirsay);
        ekle.execSql();
        ++adet;
    }
    q.close();
    t.commit();
    return adet;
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
