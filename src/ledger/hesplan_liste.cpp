/*
 * Builds the SELECT behind the chart of accounts lists and answers two side questions, a sort
 * column's number and whether a parent account carries voucher lines. The list query is handed
 * back as text plus a binder, so the caller makes its own query from the text and runs the binder
 * on it before opening. The text ends with the filter's conditions and sets no order.
 */
#include "ledger/hesplan_liste.h"

#include "accounts/filtre_kosulu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

bool HesplanFiltresi::Bos() const {
    return KodBas.isEmpty() && KodBit.isEmpty() && AdBas.isEmpty() && AdBit.isEmpty() &&
           AdIcinde.isEmpty();
}

HesplanListeSorgusu HesplanListesi(const HesplanFiltresi& Filtre, bool Bakiyeli,
                                   bool BakiyeSutunlari) {
    FiltreKosulu k;
    k.MetinAraligi(QStringLiteral("Hesplan.Hesapkod"), QStringLiteral("KodBas"),
                   Filtre.KodBas.left(20), QStringLiteral("KodBit"), Filtre.KodBit.left(20));
    k.MetinAraligi(QStringLiteral("Hesplan.Hesapadi"), QStringLiteral("AdBas"),
                   Filtre.AdBas.left(40), QStringLiteral("AdBit"), Filtre.AdBit.left(40));
    // The typed part is cut to 40 before it becomes a pattern, so the cut can't split an escape
    // pair.
    if (!Filtre.AdIcinde.isEmpty())
        k.Ekle(QStringLiteral("Hesplan.Hesapadi LIKE :AdIcinde ESCAPE '!'"),
               QStringLiteral("AdIcinde"), IcerirDeseni(Filtre.AdIcinde.left(40)));
    // Sums per row, read only for the rows a list shows, through the index on Hessirano.
    const auto toplam = [](const char* ifade, const char* ad) -> QString {
        return QStringLiteral(", (SELECT SUM(") + QLatin1String(ifade) +
               QStringLiteral(") FROM Fissat WHERE Fissat.Hessirano = Hesplan.Sirano) AS ") +
               QLatin1String(ad);
    };
    // Hesplan has no Borc, Alacak or TopBak of its own, so these names don't clash with its
    // columns. Lines of 100 debit and 30 credit give 100, 30 and 70.
    QString sutunlar = QStringLiteral("Hesplan.*");
    if (Bakiyeli)
        sutunlar += toplam("Fissat.Borc", "Borc") + toplam("Fissat.Alacak", "Alacak") +
                    toplam("Fissat.Borc - Fissat.Alacak", "TopBak");
    else if (BakiyeSutunlari)
        sutunlar += QStringLiteral(", 0 AS Borc, 0 AS Alacak, 0 AS TopBak");
    // The binder holds its own copy of the conditions, since it runs after this function has
    // returned.
    return {QStringLiteral("SELECT ") + sutunlar + QStringLiteral(" FROM Hesplan") + k.Metin(),
            [k](ormo::db::Query& q) { k.Bagla(q); }};
}

int HesplanSiralamaNo(const QString& Alan) {
    int no = 1;
    // Case is ignored, so "hesapadi" gives 2; reordering the array changes the numbers.
    for (const char* a : HesplanSiralamaAlanlari) {
        if (Alan.compare(QLatin1String(a), Qt::CaseInsensitive) == 0)
            return no;
        ++no;
    }
    return 0;
}

QString AltHesabiOlanHareketliHesap(ormo::db::Connection& Baglanti) {
    const ormo::db::Dialect& d = Baglanti.dialect();
    // The code as a LIKE pattern of its own: "!", "%" and "_" in it stand for themselves.
    const QString desen =
        QStringLiteral("REPLACE(REPLACE(REPLACE(P.Hesapkod, '!', '!!'), '%', '!%'), '_', '!_')");
    // "!" is doubled before the other two replacements, or the "!" they add would be doubled too:
    // "1_0" becomes "1!_0". With ".%" closing the pattern, 100 finds 100.01 but not 1000.
    ormo::db::Query q(
        Baglanti,
        QStringLiteral("SELECT P.Hesapkod FROM Hesplan P WHERE EXISTS (SELECT Fissat.Hessirano "
                       "FROM Fissat WHERE Fissat.Hessirano = P.Sirano) AND EXISTS (SELECT "
                       "A.Sirano FROM Hesplan A WHERE A.Hesapkod > P.Hesapkod AND A.Hesapkod "
                       "LIKE ") +
            d.concat({desen, QStringLiteral("'%.%'")}) +
            QStringLiteral(" ESCAPE '!') ORDER BY P.Hesapkod"));
    q.open();
    const QString kod = q.eof() ? QString() : q.asText(QStringLiteral("Hesapkod"));
    q.close();
    return kod;
}
