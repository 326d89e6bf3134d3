#include "ledger/kapanis_acilis_fisi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>
#include <vector>

using ormo::db::Query;

namespace {

// The sums of every account of a chart that has lines, by code.
const QString kBakiyeler = QStringLiteral(
    "SELECT Hesplan.Sirano, Hesplan.Hesapkod, Hesplan.Hesapadi, s.B, s.A FROM (SELECT "
    "Hessirano, SUM(Borc) AS B, SUM(Alacak) AS A FROM Fissat GROUP BY Hessirano) s INNER JOIN "
    "Hesplan ON Hesplan.Sirano = s.Hessirano ORDER BY Hesplan.Hesapkod");

struct Satir {
    int Hesapfadr = 0;
    QString Hesapkod;
    QString Hesapadi;
    QString Aciklama;
    double Borc = 0;
    double Alacak = 0;
};

// Read rows of kBakiyeler turned into lines: Ters puts each balance on its own side (opening),
// otherwise on the other side (closing). Credit lines first, then debit lines.
std::vector<Satir> satirlar(Query& q, bool Ters, const QString& Aciklama) {
    std::vector<Satir> alacaklar, borclar;
    for (; !q.eof(); q.next()) {
        const double borc = q.asDouble(QStringLiteral("B"));
        const double alacak = q.asDouble(QStringLiteral("A"));
        Satir s;
        s.Hesapfadr = q.asInt(QStringLiteral("Sirano"));
        s.Hesapkod = q.asText(QStringLiteral("Hesapkod"), 20);
        s.Hesapadi = q.asText(QStringLiteral("Hesapadi"), 50);
        s.Aciklama = Aciklama;
        // A debit balance closes on the credit side and opens on the debit side.
        const bool borcBakiye = borc > alacak;
        const double fark = Yuvarla(2, borcBakiye ? borc - alacak : alacak - borc);
        if (fark == 0)
            continue;
        if (borcBakiye != Ters) {
            s.Alacak = fark;
            alacaklar.push_back(s);
        } else {
            s.Borc = fark;
            borclar.push_back(s);
        }
    }
    q.close();
    alacaklar.insert(alacaklar.end(), borclar.begin(), borclar.end());
    return alacaklar;
}

void yaz(ormo::db::Connection& c, const std::vector<Satir>& Satirlar) {
    const QString d = c.work(QStringLiteral("DMuhfis"));
    ormo::db::Transaction t(c);
    int no = c.scalar(QStringLiteral("SELECT COALESCE(MAX(Satirno), 0) FROM ") + d).toInt();
    Query ekle(c, QStringLiteral("INSERT INTO ") + d +
                      QStringLiteral(" (Satirno, Sirano, Fsatsirano, Hesapfadr, Hesapkod, "
                                     "Hesapadi, Aciklama, Borc, Alacak, Miktar, Ozelkod, "
                                     "Oldheskod, Oldborc, Oldalacak, Oldmikborc, Oldmikalac, "
                                     "Oldaciklama, Oldsatirno, Durum) VALUES (:No, 0, 0, :H, :K, "
                                     ":A, :Ac, :B, :Al, 0, '', 0, 0, 0, 0, 0, '', 0, 0)"));
    for (const Satir& s : Satirlar) {
        ekle.bind(QStringLiteral("No"), ++no)
            .bind(QStringLiteral("H"), s.Hesapfadr)
            .bind(QStringLiteral("K"), s.Hesapkod)
            .bind(QStringLiteral("A"), s.Hesapadi)
            .bind(QStringLiteral("Ac"), s.Aciklama)
            .bind(QStringLiteral("B"), s.Borc)
            .bind(QStringLiteral("Al"), s.Alacak);
        ekle.execSql();
    }
    t.commit();
}

} // namespace

int KapanisFisiOlustur(ormo::db::Connection& c) {
    Query q(c, kBakiyeler);
    q.open();
    const std::vector<Satir> s = satirlar(q, false, QStringLiteral("Kapanış Fişi"));
    yaz(c, s);
    return static_cast<int>(s.size());
}

AcilisFisiSonucu AcilisFisiOlustur(ormo::db::Connection& c, ormo::db::Connection& Diger) {
    Query q(Diger, kBakiyeler);
    q.openReadOnly();
    std::vector<Satir> s = satirlar(q, true, QStringLiteral("Açılış Fişi"));
    // The open company's accounts by code: the other company's keys mean nothing here.
    QHash<QString, int> burada;
    Query h(c, QStringLiteral("SELECT Sirano, Hesapkod FROM Hesplan"));
    for (h.open(); !h.eof(); h.next())
        burada.insert(h.asText(QStringLiteral("Hesapkod")), h.asInt(QStringLiteral("Sirano")));
    h.close();
    AcilisFisiSonucu r;
    for (Satir& satir : s) {
        satir.Hesapfadr = burada.value(satir.Hesapkod, 0);
        if (satir.Hesapfadr == 0) {
            satir.Aciklama = QStringLiteral("Tanımsız Hesap");
            ++r.Tanimsiz;
        }
    }
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM ") + c.work(QStringLiteral("DMuhfis")));
    yaz(c, s);
    t.commit();
    r.Satir = static_cast<int>(s.size());
    return r;
}
