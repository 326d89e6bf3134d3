/*
 * Computes the lowest, highest, last and quantity-weighted average price of one card, separately
 * for its movements in and out. StokAnaliziHesapla reads the card's VAT rate first, because the
 * divisor made from it goes into both calls of yon. Each call runs one aggregate query and, only
 * where that counted movements, a second query for the last one.
 */
#include "warehouse/stok_analiz.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace {

StokAnalizYonu yon(ormo::db::Connection& c, int Stsirano, int Islem, int Dovsirano, double Bolen) {
    // A column name cannot be a bound value, so it is put into the SQL text; both choices are
    // fixed literals.
    const QString fiyat =
        Dovsirano > 0 ? QStringLiteral("Stokhar.Stdovfiy") : QStringLiteral("Stokhar.Stfiyat");
    const QString kosul =
        QStringLiteral("Stokhar.Stsirano = :Stok AND Stokhar.Stislem = :Islem") +
        (Dovsirano > 0 ? QStringLiteral(" AND Stokhar.Stdoviz = :Doviz") : QString());
    // Both queries share kosul and so take the same values; Doviz is bound only when the condition
    // names it.
    const auto bagla = [&](ormo::db::Query& q) {
        q.bind(QStringLiteral("Stok"), Stsirano);
        q.bind(QStringLiteral("Islem"), Islem);
        if (Dovsirano > 0)
            q.bind(QStringLiteral("Doviz"), Dovsirano);
        q.open();
    };
    ormo::db::Query t(c, QStringLiteral("SELECT COUNT(*) AS HarSayi, MIN(%1) AS EnDusuk, "
                                        "MAX(%1) AS EnYuksek, SUM(Stokhar.Stadet) AS Miktar, "
                                        "SUM(%1 * Stokhar.Stadet) AS Tutar FROM Stokhar WHERE %2")
                             .arg(fiyat, kosul));
    bagla(t);
    StokAnalizYonu y;
    y.Adet = t.asInt(QStringLiteral("HarSayi"));
    // An aggregate without GROUP BY gives one row even over no movements, so the count is tested,
    // not eof.
    if (y.Adet == 0)
        return y;
    y.EnDusuk = t.asDouble(QStringLiteral("EnDusuk")) / Bolen;
    y.EnYuksek = t.asDouble(QStringLiteral("EnYuksek")) / Bolen;
    y.Miktar = t.asDouble(QStringLiteral("Miktar"));
    y.Tutar = t.asDouble(QStringLiteral("Tutar"));
    // Weighted by quantity: 10 at 2 and 30 at 3 give 110 / 40 = 2.75, not 2.5.
    y.Ortalama = y.Miktar != 0 ? y.Tutar / y.Miktar : 0;
    // The last movement recorded, not the latest date.
    ormo::db::Query s(c, QStringLiteral("SELECT %1 AS Fiyat, Stokhar.Sttarih FROM Stokhar WHERE "
                                        "%2 ORDER BY Stokhar.Stharkod DESC LIMIT 1")
                             .arg(fiyat, kosul));
    bagla(s);
    if (!s.eof()) {
        y.Son = s.asDouble(QStringLiteral("Fiyat")) / Bolen;
        y.SonTarih = s.asDate(QStringLiteral("Sttarih"));
    }
    return y;
}

} // namespace

StokAnalizi StokAnaliziHesapla(ormo::db::Connection& Baglanti, int Stsirano, int Dovsirano,
                               bool KdvHaric) {
    StokAnalizi a;
    ormo::db::Query k(Baglanti, QStringLiteral("SELECT Kdvorans.Kdvorani FROM Stokkart INNER JOIN "
                                               "Kdvorans ON Stokkart.Kdvorani = Kdvorans.Kdvgrubu "
                                               "WHERE Stokkart.Stsirano = :Stok"));
    k.bind(QStringLiteral("Stok"), Stsirano);
    k.open();
    // Without a matching VAT group the rate stays 0 and the divisor becomes 1, leaving prices
    // unchanged.
    if (!k.eof())
        a.KdvOrani = k.asInt(QStringLiteral("Kdvorani"));
    // A real divisor: 18 % takes 118 to 100.
    const double bolen = KdvHaric ? (a.KdvOrani + 100) / 100.0 : 1.0;
    a.Alis = yon(Baglanti, Stsirano, 1, Dovsirano, bolen);
    a.Satis = yon(Baglanti, Stsirano, 2, Dovsirano, bolen);
    return a;
}
