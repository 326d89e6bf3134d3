/*
 * Turns the summed voucher lines of a company into draft voucher lines in the work table DMuhfis.
 * KapanisFisiOlustur and AcilisFisiOlustur run the same balance query, the first on the open
 * company and the second on the other company's connection, and hand the open query to satirlar,
 * which builds the lines in memory and closes it. yaz then inserts them in blocks. Closing adds to
 * the draft as it stands, while opening first maps the codes to the open company's accounts and
 * clears the draft.
 */
#include "ledger/kapanis_acilis_fisi.h"

#include "ledger/muhasebe_taslagi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

using ormo::db::Query;

namespace {

// The sums of every account of a chart that has lines, by code.
const QString kBakiyeler = QStringLiteral(
    "SELECT Hesplan.Sirano, Hesplan.Hesapkod, Hesplan.Hesapadi, s.B, s.A FROM (SELECT "
    "Hessirano, SUM(Borc) AS B, SUM(Alacak) AS A FROM Fissat GROUP BY Hessirano) s INNER JOIN "
    "Hesplan ON Hesplan.Sirano = s.Hessirano ORDER BY Hesplan.Hesapkod");

// Read rows of kBakiyeler turned into lines: Ters puts each balance on its own side (opening),
// otherwise on the other side (closing). Credit lines first, then debit lines.
std::vector<TaslakSatir> satirlar(Query& q, bool Ters, const QString& Aciklama) {
    // Two lists keep the query's code order within each side; joined at the end, they put the
    // credit lines first.
    std::vector<TaslakSatir> alacaklar, borclar;
    for (; !q.eof(); q.next()) {
        const double borc = q.asDouble(QStringLiteral("B"));
        const double alacak = q.asDouble(QStringLiteral("A"));
        TaslakSatir s;
        s.Hesapfadr = q.asInt(QStringLiteral("Sirano"));
        s.Hesapkod = q.asText(QStringLiteral("Hesapkod"), 20);
        s.Hesapadi = q.asText(QStringLiteral("Hesapadi"), 50);
        s.Aciklama = Aciklama;
        // A debit balance closes on the credit side and opens on the debit side.
        const bool borcBakiye = borc > alacak;
        // The smaller sum is taken from the larger, so fark is not negative. Debits of 500.00 and
        // credits of 300.00 give 200.00; a difference of 0.004 rounds to 0 and the account is
        // skipped.
        const double fark = Yuvarla(2, borcBakiye ? borc - alacak : alacak - borc);
        if (fark == 0)
            continue;
        // A debit balance of 200.00 goes to Alacak when Ters is false and to Borc when it is true;
        // a credit balance goes the other way round.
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

// Lines written a block at a time: one statement per block, not per line (a round trip each
// on a server).
constexpr size_t kBlok = 100;

void yaz(ormo::db::Connection& c, const std::vector<TaslakSatir>& Satirlar) {
    const QString d = c.work(QStringLiteral("DMuhfis"));
    ormo::db::Transaction t(c);
    // MAX over an empty draft is null, which COALESCE turns into 0, so the first line gets number
    // 1. It is read once, inside the transaction, and counted up from there.
    int no = c.scalar(QStringLiteral("SELECT COALESCE(MAX(Satirno), 0) FROM ") + d).toInt();
    const QString bas = QStringLiteral("INSERT INTO ") + d +
                        QStringLiteral(" (Satirno, Sirano, Fsatsirano, Hesapfadr, Hesapkod, "
                                       "Hesapadi, Aciklama, Borc, Alacak, Miktar, Ozelkod, "
                                       "Oldheskod, Oldborc, Oldalacak, Oldmikborc, Oldmikalac, "
                                       "Oldaciklama, Oldsatirno, Durum) VALUES ");
    // 250 lines make three statements, of 100, 100 and 50 rows; an empty list makes none.
    for (size_t ilk = 0; ilk < Satirlar.size(); ilk += kBlok) {
        const size_t son = std::min(Satirlar.size(), ilk + kBlok);
        QStringList degerler;
        QVariantMap p;
        for (size_t i = ilk; i < son; ++i) {
            // Placeholder names are numbered within the block because each statement has its own
            // map p: index 205 lies in the block starting at 200 and binds No5, H5 and so on.
            const QString n = QString::number(i - ilk);
            degerler << QStringLiteral("(:No%1, 0, 0, :H%1, :K%1, :A%1, :Ac%1, :B%1, :Al%1, 0, '', "
                                       "0, 0, 0, 0, 0, '', 0, 0)")
                            .arg(n);
            const TaslakSatir& s = Satirlar[i];
            p.insert(QStringLiteral("No") + n, ++no);
            p.insert(QStringLiteral("H") + n, s.Hesapfadr);
            p.insert(QStringLiteral("K") + n, s.Hesapkod);
            p.insert(QStringLiteral("A") + n, s.Hesapadi);
            p.insert(QStringLiteral("Ac") + n, s.Aciklama);
            p.insert(QStringLiteral("B") + n, s.Borc);
            p.insert(QStringLiteral("Al") + n, s.Alacak);
        }
        c.exec(bas + degerler.join(QStringLiteral(", ")), p);
    }
    t.commit();
}

void asama(const FisAsamasi& Asama, int No) {
    if (Asama)
        Asama(No);
}

} // namespace

int KapanisFisiOlustur(ormo::db::Connection& c, const FisAsamasi& Asama) {
    asama(Asama, 1);
    Query q(c, kBakiyeler);
    q.open();
    asama(Asama, 2);
    const std::vector<TaslakSatir> s = satirlar(q, false, QStringLiteral("Kapanış Fişi"));
    asama(Asama, 3);
    yaz(c, s);
    return static_cast<int>(s.size());
}

AcilisFisiSonucu AcilisFisiOlustur(ormo::db::Connection& c, ormo::db::Connection& Diger,
                                   const FisAsamasi& Asama) {
    asama(Asama, 1);
    Query q(Diger, kBakiyeler);
    q.openReadOnly();
    asama(Asama, 2);
    std::vector<TaslakSatir> s = satirlar(q, true, QStringLiteral("Açılış Fişi"));
    // The open company's accounts by code: the other company's keys mean nothing here.
    QHash<QString, int> burada;
    Query h(c, QStringLiteral("SELECT Sirano, Hesapkod FROM Hesplan"));
    for (h.open(); !h.eof(); h.next())
        burada.insert(h.asText(QStringLiteral("Hesapkod")), h.asInt(QStringLiteral("Sirano")));
    h.close();
    asama(Asama, 3);
    AcilisFisiSonucu r;
    for (TaslakSatir& satir : s) {
        // Sirano values differ between companies, so the key read from Diger is replaced on each
        // line by the one found through the code; 0 means the code is not in this chart.
        satir.Hesapfadr = burada.value(satir.Hesapkod, 0);
        if (satir.Hesapfadr == 0) {
            satir.Aciklama = QStringLiteral("Tanımsız Hesap");
            ++r.Tanimsiz;
        }
    }
    // Both companies have been read by now, so an error thrown while reading leaves the old draft
    // in place. yaz opens its own transaction inside this one, and finds the draft empty, so the
    // numbers start at 1.
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM ") + c.work(QStringLiteral("DMuhfis")));
    yaz(c, s);
    t.commit();
    r.Satir = static_cast<int>(s.size());
    return r;
}
