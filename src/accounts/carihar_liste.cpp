/*
 * Builds the SQL text of the movement list and translates its sort keys; the only thing asked of
 * the database is whether Fishead exists. A clicked column becomes a key, and that key gives both
 * the caption with its search field and the ORDER BY text. The duplicate-number query extends the
 * list's own select, so both return the same columns.
 */
#include "accounts/carihar_liste.h"

#include "platform/db/connection.h"

namespace {

struct Siralama {
    const char* anahtar;
    int tur;
    const char* baslik;
    const char* alan;
};

// The keys are compared exactly, so they stay in capitals and qualified just as
// CariharSutunAnahtari returns them.
const Siralama kSiralamalar[] = {
    {"CARIHAR.TARIH", 1, "Tarihe Göre", "Tarih"},
    {"CARIFISNO", 2, "Fiş Numarasına Göre", "Carifisno"},
    {"CARIKOD", 3, "Cari Koda Göre", "Carikod"},
    {"UNVAN", 4, "Ünvana Göre", "Unvan"},
    {"YEVMIYENO", 5, "Yevmiye Noya Göre", "Yevmiyeno"},
    {"CARIHAR.ACIKLAMA", 6, "Açıklamaya Göre", "Aciklama"},
    {"MIKTAR", 7, "Miktara Göre", "Miktar"},
    {"CARIHARKOD", 8, "Giriş Sırasına Göre", "Cariharkod"},
    {"KISAADI", 9, "Fiş Tipine Göre", ""},
};

} // namespace

CariharSiralama CariharSiralamaBul(const QString& Anahtar) {
    for (const Siralama& s : kSiralamalar)
        if (Anahtar == QLatin1String(s.anahtar))
            return {s.tur, QString::fromUtf8(s.baslik), QString::fromLatin1(s.alan)};
    return {};
}

// CARIKOD becomes "carikod,Carihar.tarih". A key not named here is passed on with only its case
// changed, so it must already be a valid ORDER BY term.
QString CariharSiraMetni(const QString& Anahtar) {
    QString metin = Anahtar;
    if (Anahtar == QLatin1String("UNVAN"))
        metin = QStringLiteral("UNVAN,CARIHAR.TARIH");
    else if (Anahtar == QLatin1String("CARIKOD"))
        metin = QStringLiteral("CARIKOD,CARIHAR.TARIH");
    else if (Anahtar == QLatin1String("TARIH") || Anahtar == QLatin1String("CARIHAR.TARIH"))
        metin = QStringLiteral("CARIHAR.TARIH,CARIHAR.CARIHARKOD");
    // Table names are case-sensitive on some engines: only the columns are lowered.
    return metin.toLower().replace(QStringLiteral("carihar."), QStringLiteral("Carihar."));
}

QString CariharSutunAnahtari(const QString& Alan) {
    const QString anahtar = Alan.toUpper();
    if (anahtar == QLatin1String("ACIKLAMA") || anahtar == QLatin1String("TARIH"))
        return QStringLiteral("CARIHAR.") + anahtar;
    return anahtar;
}

QString CariharListeSecimi(ormo::db::Connection& Baglanti) {
    const bool fisler = Baglanti.tableExists(QStringLiteral("Fishead"));
    // The NULL column keeps Yevmiyeno in the result without Fishead, so a sort on it still works.
    // The left joins keep movements that have no matching card, type or voucher.
    return QStringLiteral("SELECT Carihar.*, Carikart.Carikod, Carikart.Unvan, Chartip.*, ") +
           (fisler ? QStringLiteral("Fishead.Yevmiyeno") : QStringLiteral("NULL AS Yevmiyeno")) +
           QStringLiteral(
               " FROM Carihar LEFT JOIN Carikart ON Carihar.Crsirano = "
               "Carikart.Crsirano LEFT JOIN Chartip ON Carihar.Tur = Chartip.Carhartip") +
           (fisler ? QStringLiteral(" LEFT JOIN Fishead ON Carihar.Muhfisno = Fishead.Sirano")
                   : QString());
}

QString CariharAyniNumaraSorgusu(ormo::db::Connection& Baglanti, const QString& Alan) {
    // Only the two fixed columns may be named here.
    const QString alan = Alan.compare(QLatin1String("Karsievrak"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral("Karsievrak")
                             : QStringLiteral("Carifisno");
    // Empty numbers would otherwise count as one repeated number. With A1, A1 and B2 stored, both
    // A1 rows come back and B2 does not.
    return CariharListeSecimi(Baglanti) + QStringLiteral(" WHERE Carihar.") + alan +
           QStringLiteral(" <> '' AND Carihar.") + alan + QStringLiteral(" IN (SELECT ") + alan +
           QStringLiteral(" FROM Carihar GROUP BY ") + alan +
           QStringLiteral(" HAVING COUNT(*) > 1)");
}
