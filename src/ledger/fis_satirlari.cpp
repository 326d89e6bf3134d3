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

std::optional<FisHesabi> KdvHesabiBul(Query& q, const char* Kolon, long Oran) {
    q.setSql(QStringLiteral("SELECT Kdvor, ") + QLatin1String(Kolon) +
             QStringLiteral(" AS Kod FROM Kdvtan ORDER BY Sirano"));
    q.open();
    QString kod;
    bool var = false;
    for (; !q.eof() && !var; q.next())
        if (static_cast<long>(std::trunc(q.asDouble(QStringLiteral("Kdvor")))) == Oran) {
            kod = q.asText(QStringLiteral("Kod"));
            var = true;
        }
    q.close();
    if (!var)
        return std::nullopt;
    return HesapKoduBul(q, kod);
}

void FisSatiriEkle(MuhasebeTaslagi& t, const FisHesabi& h, const QString& Aciklama, bool Borc,
                   double Tutar, double Miktar) {
    TaslakSatir s;
    s.Hesapfadr = h.Sirano;
    s.Hesapkod = h.Hesapkod;
    s.Hesapadi = h.Hesapadi;
    s.Aciklama = Aciklama;
    (Borc ? s.Borc : s.Alacak) = Tutar;
    s.Miktar = Miktar;
    t.SatirEkle(s);
}
