/*
 * Costs a recipe in the database itself: its stock lines are copied with a price into a work
 * table, multiplied out there and summed, and the expense lines are summed straight from Uretsat.
 * The work table keeps the lines of the last run for whoever reads it afterwards.
 */
#include "warehouse/recete_maliyet.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"

ReceteMaliyeti ReceteMaliyetiHesapla(ormo::db::Connection& c, int Sirano) {
    const QString tablo = ReceteStokMaliyetiTablosu(c);
    const QVariantMap p = {{QStringLiteral("Sirano"), Sirano}};
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM ") + tablo);
    c.exec(QStringLiteral("DELETE FROM ") + c.work(QStringLiteral("OpenRecMalGider")));
    // Tutar goes in as 0 because it needs the price found in this same select; the update below
    // fills it, so a price of 12.5 and a quantity of 4 give 50.
    c.exec(QStringLiteral("INSERT INTO ") + tablo +
               QStringLiteral(
                   " (Stsirano, Stokkod, Stokadi, Birim, Fiyat1, Fiyat4, Miktar, Aciklama, "
                   "SonStFiyat, Tutar) SELECT Uretsat.Stsirano, Stokkart.Stokkod, "
                   "Stokkart.Stokadi, Stokkart.Birim, Stokkart.Fiyat1, Stokkart.Fiyat4, "
                   "Uretsat.Miktar, Uretsat.Aciklama, COALESCE((SELECT Stokhar.Stnetfiy FROM "
                   "Stokhar WHERE Stokhar.Stsirano = Uretsat.Stsirano AND Stokhar.Stislem = 1 "
                   "ORDER BY Stokhar.Stharkod DESC LIMIT 1), 0), 0 FROM Uretsat INNER JOIN "
                   "Stokkart ON Uretsat.Stsirano = Stokkart.Stsirano WHERE Uretsat.USirano = "
                   ":Sirano AND Uretsat.Tur = 1 ORDER BY Uretsat.Satirno"),
           p);
    c.exec(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET Tutar = SonStFiyat * Miktar"));
    ReceteMaliyeti m;
    // The sum over no lines is NULL, which reads as 0.
    m.Stok = c.scalar(QStringLiteral("SELECT SUM(Tutar) FROM ") + tablo).toDouble();
    // On an expense line Miktar is itself the amount, so no price is applied.
    m.Gider = c.scalar(QStringLiteral("SELECT SUM(Miktar) FROM Uretsat WHERE USirano = :Sirano AND "
                                      "Tur = 3"),
                       p)
                  .toDouble();
    m.Toplam = m.Stok + m.Gider;
    t.commit();
    return m;
}

QString ReceteStokMaliyetiTablosu(ormo::db::Connection& c) {
    return c.work(QStringLiteral("OpenRecMaliyetTmp"));
}

// The inner join leaves out lines whose expense type is gone, so the listed amounts can add up to
// less than Gider.
QString ReceteGiderleriSorgusu() {
    return QStringLiteral(
        "SELECT Uretsat.Gidersira, Uretsat.Satirno, Gidertur.Aciklama AS Gideradi, "
        "Uretsat.Miktar, Uretsat.Aciklama FROM Uretsat INNER JOIN Gidertur ON Uretsat.Gidersira "
        "= Gidertur.Sirano WHERE Uretsat.USirano = :Sirano AND Uretsat.Tur = 3");
}
