/*
 * Suggests the next expense invoice number by reading the stored numbers under a prefix and adding
 * one to the highest. It only reads: nothing is reserved, so another user may take the suggested
 * number first, and the invoice's save has to check it again.
 */
#include "cashbank/gider_faturalari/gider_belge_no.h"

#include "accounts/filtre_kosulu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

#include <algorithm>

namespace {

// True for an empty text as well, so a stored number that is just the prefix counts as 0.
bool rakamlar(const QString& metin) {
    return std::all_of(metin.cbegin(), metin.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "GF0012" gives "GF". A number made only of digits, or no invoice at all, gives an empty prefix,
// and the search then covers all invoices.
QString sonBelgeOneki(ormo::db::Connection& c) {
    const QString son = c.scalar(QStringLiteral("SELECT Fisno FROM Giderbas ORDER BY Sirano DESC "
                                                "LIMIT 1"))
                            .toString();
    qsizetype i = son.size();
    while (i > 0 && son.at(i - 1) >= u'0' && son.at(i - 1) <= u'9')
        --i;
    return son.left(i);
}

} // namespace

QString GiderBelgeNoHarfMesaji() {
    return QStringLiteral("Daha Önceden Belge Numarasında Bir Harf Kullanmışsınız !.. Bu Nedenle "
                          "Aynı Formatta Bir Numaralama Yapmalısınız.");
}

GiderBelgeNo GiderBelgeNoUret(ormo::db::Connection& Baglanti, const QString& Yazilan) {
    const QString onek = Yazilan.isEmpty() ? sonBelgeOneki(Baglanti) : Yazilan;
    const qsizetype n = onek.size();
    // The database finds the candidates; the prefix is compared exactly and the digits are
    // read here, so that a letter is told rather than read as 0.
    ormo::db::Query q(Baglanti, onek.isEmpty()
                                    ? QStringLiteral("SELECT Fisno FROM Giderbas ORDER BY Sirano")
                                    : QStringLiteral("SELECT Fisno FROM Giderbas WHERE Fisno LIKE "
                                                     ":Onek ESCAPE '!' ORDER BY Sirano"));
    if (!onek.isEmpty()) {
        // Without its leading wildcard the contains pattern matches only at the start of Fisno.
        QString desen = IcerirDeseni(onek);
        desen.remove(0, 1);
        q.bind(QStringLiteral("Onek"), desen);
    }
    GiderBelgeNo sonuc;
    qint64 enBuyuk = -1;
    QString son;
    for (q.open(); !q.eof(); q.next()) {
        const QString no = q.asText(QStringLiteral("Fisno"));
        if (no.left(n) != onek)
            continue;
        const QString sayi = no.mid(n, 11 - n).trimmed();
        if (!rakamlar(sayi)) {
            sonuc.Harfli = true;
            return sonuc;
        }
        enBuyuk = std::max(enBuyuk, sayi.toLongLong());
        // Rows come in Sirano order, so this ends as the newest number, which need not be the
        // highest.
        son = no;
    }
    // Digits never read below 0, so -1 means that no number had the prefix.
    if (enBuyuk < 0) {
        sonuc.Oneri = onek + u'1';
        return sonuc;
    }
    // With prefix "GF", highest number 12 and newest number "GF0012", 13 is padded to 4 digits and
    // gives "GF0013".
    sonuc.Oneri = onek + Doldur(QString::number(enBuyuk + 1), static_cast<int>(son.size() - n), 1,
                                QStringLiteral("0"));
    return sonuc;
}
