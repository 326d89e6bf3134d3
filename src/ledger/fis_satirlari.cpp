/*
 * Finds ledger accounts and turns them into draft voucher lines for the voucher builders. The
 * lookups run on the caller's query and replace its SQL, so the caller must first copy out what it
 * still needs from the current row. The VAT helpers share their column list, source and rate test,
 * so that a search for one rate and a larger statement choose accounts by the same rule.
 */
#include "ledger/fis_satirlari.h"

#include "ledger/muhasebe_taslagi.h"
#include "platform/db/query.h"

#include <cmath>

using ormo::db::Query;

FisHesabi FisHesabiOku(const Query& q) {
    return {q.asInt(QStringLiteral("Sirano")), q.asText(QStringLiteral("Hesapkod")),
            q.asText(QStringLiteral("Hesapadi"))};
}

std::optional<FisHesabi> FisHesabiBul(Query& q, const QString& Sql, const QString& Ad,
                                      const QVariant& D) {
    q.setSql(Sql);
    q.bind(Ad, D);
    q.open();
    if (q.eof())
        return std::nullopt;
    const FisHesabi h = FisHesabiOku(q);
    q.close();
    return h;
}

std::optional<FisHesabi> HesapKoduBul(Query& q, const QString& Kod) {
    if (Kod.isEmpty())
        return std::nullopt;
    return FisHesabiBul(
        q, QStringLiteral("SELECT Sirano, Hesapkod, Hesapadi FROM Hesplan WHERE Hesapkod = :K"),
        QStringLiteral("K"), Kod);
}

std::optional<FisHesabi> HesapSiraBul(Query& q, int Sirano) {
    if (Sirano == 0)
        return std::nullopt;
    return FisHesabiBul(
        q, QStringLiteral("SELECT Sirano, Hesapkod, Hesapadi FROM Hesplan WHERE Sirano = :K"),
        QStringLiteral("K"), Sirano);
}

QString KdvHesapSutunlari(const char* Kolon) {
    return QStringLiteral("k.Kdvor, k.") + QLatin1String(Kolon) +
           QStringLiteral(" AS Kod, h.Sirano, h.Hesapkod, h.Hesapadi");
}

QString KdvHesapKaynagi(const char* Kolon) {
    return QStringLiteral("Kdvtan k LEFT JOIN Hesplan h ON h.Hesapkod = k.") + QLatin1String(Kolon);
}

// The stored rate is cut, not rounded: 18.9 matches 18 and not 19.
bool KdvOraniMi(const Query& q, long Oran) {
    return static_cast<long>(std::trunc(q.asDouble(QStringLiteral("Kdvor")))) == Oran;
}

std::optional<FisHesabi> KdvSatirHesabi(const Query& q) {
    // The account is missing either because the rate row has no code or because the left join
    // found no account for it.
    const bool hesapVar =
        !q.asText(QStringLiteral("Kod")).isEmpty() && !q.isNull(QStringLiteral("Sirano"));
    return hesapVar ? std::optional<FisHesabi>(FisHesabiOku(q)) : std::nullopt;
}

// The search ends at the first row of the rate, even when that row has no account.
std::optional<FisHesabi> KdvHesabiBul(Query& q, const char* Kolon, long Oran) {
    // The first rate row of the rate, with its account read in the same statement.
    q.setSql(QStringLiteral("SELECT ") + KdvHesapSutunlari(Kolon) + QStringLiteral(" FROM ") +
             KdvHesapKaynagi(Kolon) + QStringLiteral(" ORDER BY k.Sirano"));
    q.open();
    for (; !q.eof(); q.next()) {
        if (!KdvOraniMi(q, Oran))
            continue;
        const std::optional<FisHesabi> h = KdvSatirHesabi(q);
        q.close();
        return h;
    }
    q.close();
    return std::nullopt;
}

void FisSatiriEkle(MuhasebeTaslagi& t, const FisHesabi& h, const QString& Aciklama, bool Borc,
                   double Tutar, double Miktar) {
    // Only the chosen side receives the amount; the other keeps the initial value of TaslakSatir.
    TaslakSatir s;
    s.Hesapfadr = h.Sirano;
    s.Hesapkod = h.Hesapkod;
    s.Hesapadi = h.Hesapadi;
    s.Aciklama = Aciklama;
    (Borc ? s.Borc : s.Alacak) = Tutar;
    s.Miktar = Miktar;
    t.SatirEkle(s);
}
