/*
 * Supplies one customer's movements as query text and its totals as numbers, from the Sozlesme and
 * Taksits tables. The database does the summing, and COALESCE turns the null sum of a customer
 * without rows into 0. The row key is computed both inside the list's SQL and in
 * MusteriHareketAnahtari, so the two formulas must change together.
 */
#include "instalments/musteri_durumu.h"

#include "instalments/sozlesme_kayitlari.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

QString MusteriHareketleriSql() {
    // UNION ALL pairs columns by position, so both halves must list the same columns in the same
    // order; a column that one half lacks is filled with 0 or an empty text. Tarih is the sale's
    // date in the first half and the due date in the second. There is no ORDER BY, so the rows
    // have no fixed order until the caller sorts them.
    return QStringLiteral(
        "SELECT Sozlesme.Sirano AS Sirano, Sozlesme.Tarih AS Tarih, Sozlesme.Tur AS Tur, CASE "
        "Sozlesme.Tur WHEN 1 THEN 'PeşinSatış' WHEN 2 THEN 'TaksitliSatış' WHEN 3 THEN "
        "'TaksitliStokluSatış' WHEN 4 THEN 'PeşinStokluSatış' ELSE '' END AS Turadi, "
        "Sozlesme.Aciklama AS Aciklama, Sozlesme.Tutar AS Aldigi, 0 AS Taksit, Sozlesme.Pesmiktar "
        "AS Odedigi, Sozlesme.Kasahar AS Kasahar, 0 AS Tahtip, '' AS Tahtipadi, Sozlesme.Pestarih "
        "AS Tahtarih, 0 AS IlgiliSozlesme, Sozlesme.Taksittipi AS Taksittipi, CASE "
        "Sozlesme.Taksittipi WHEN 1 THEN 'KKartlı' ELSE 'Vadesinde' END AS Taksittipiadi, "
        "Sozlesme.Posbanka AS Posbanka, Sozlesme.Sirano * 16 + Sozlesme.Tur AS Anahtar FROM "
        "Sozlesme WHERE Sozlesme.Musteri = :Musteri UNION ALL SELECT Taksits.Sirano AS Sirano, "
        "Taksits.Vade AS Tarih, 11 AS Tur, 'Taksit' AS Turadi, Taksits.Aciklama AS Aciklama, 0 AS "
        "Aldigi, Taksits.Miktar AS Taksit, Taksits.Tahmik AS Odedigi, Taksits.Kasahar AS Kasahar, "
        "Taksits.Tahtip AS Tahtip, CASE Taksits.Tahtip WHEN 1 THEN 'NakitTahsil' WHEN 2 THEN "
        "'KKartlıTahsil' WHEN 3 THEN 'ÇekleTahsil' WHEN 4 THEN 'SenetleTahsil' ELSE 'Beklemede' "
        "END AS Tahtipadi, Taksits.Tahtarih AS Tahtarih, Taksits.Sozlesme AS IlgiliSozlesme, "
        "Taksits.Taksittipi AS Taksittipi, CASE Taksits.Taksittipi WHEN 1 THEN 'KKartlı' ELSE "
        "'Vadesinde' END AS Taksittipiadi, Taksits.Posbanka AS Posbanka, Taksits.Sirano * 16 + 11 "
        "AS Anahtar FROM Taksits WHERE Taksits.Musteri = :Musteri");
}

int MusteriHareketAnahtari(int Sirano, int Tur) {
    // Sales and instalments number their rows separately, so Sirano alone could name two rows.
    // Sixteen leaves room for kinds 0 to 15: sale 7 of kind 2 gives 114, instalment 7 gives 123.
    // Sirano must stay below 134217728 for the key to fit an int.
    return Sirano * 16 + Tur;
}

MusteriBakiyesi MusteriBakiyeHesapla(ormo::db::Connection& Baglanti, int Musteri) {
    const QVariantMap p{{QStringLiteral("Musteri"), Musteri}};
    MusteriBakiyesi b;
    // The contracts' amounts and down payments in one read of the customer's contracts.
    ormo::db::Query s(Baglanti, QStringLiteral("SELECT COALESCE(SUM(Tutar), 0) AS Borc, "
                                               "COALESCE(SUM(Pesmiktar), 0) AS Pesinat FROM "
                                               "Sozlesme WHERE Musteri = :Musteri"));
    s.bind(QStringLiteral("Musteri"), Musteri);
    s.setForwardOnly(true);
    // A sum without GROUP BY yields exactly one row even for a customer with no contracts, so the
    // fields are read without testing eof.
    s.open();
    b.Borc = s.asDouble(QStringLiteral("Borc"));
    const double pesinat = s.asDouble(QStringLiteral("Pesinat"));
    b.Alacak = pesinat + Baglanti
                             .scalar(QStringLiteral("SELECT COALESCE(SUM(Tahmik), 0) FROM Taksits "
                                                    "WHERE Musteri = :Musteri"),
                                     p)
                             .toDouble();
    // Sales of 1000 with 200 paid down and 300 collected give Borc 1000, Alacak 500 and Bakiye
    // 500. A negative balance means more was paid than the sales amount to.
    b.Bakiye = b.Borc - b.Alacak;
    return b;
}

double GecikenTaksitToplami(ormo::db::Connection& Baglanti, int Musteri, const QDate& Tarih) {
    // The date condition is appended to each statement, which must therefore end inside its WHERE
    // clause. The lambda binds :Tarih under the same validity test, so placeholder and value come
    // and go together.
    const QString vade = Tarih.isValid() ? QStringLiteral(" AND Vade <= :Tarih") : QString();
    auto toplam = [&](const QString& sql) {
        ormo::db::Query q(Baglanti, sql + vade);
        q.bind(QStringLiteral("Musteri"), Musteri);
        if (Tarih.isValid())
            q.bindDate(QStringLiteral("Tarih"), Tarih);
        q.open();
        return q.eof() ? 0.0 : q.asDouble(QStringLiteral("Toplam"));
    };
    // The first sum takes instalments with nothing collected, the second the excess on overpaid
    // ones. One unpaid instalment of 100 and another of 100 paid with 130 give 100 - 30 = 70. The
    // result falls below zero when the excess is larger.
    return toplam(QStringLiteral(
               "SELECT COALESCE(SUM(Miktar), 0) AS Toplam FROM Taksits WHERE Musteri = "
               ":Musteri AND Tahmik = 0")) -
           toplam(QStringLiteral(
               "SELECT COALESCE(SUM(Tahmik - Miktar), 0) AS Toplam FROM Taksits WHERE "
               "Musteri = :Musteri AND Tahmik > Miktar"));
}
