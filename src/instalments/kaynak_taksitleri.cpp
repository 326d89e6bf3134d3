/*
 * Checks, updates and links the Taksits and Sozlesme rows that come from another program's sales.
 * The two existence checks let a caller tell what an earlier run already brought in.
 * BekleyenKaynakSatislari turns the negated keys of waiting instalments back into sale keys, and
 * KaynakTaksitleriniBagla replaces such a key with the number of the written contract.
 */
#include "instalments/kaynak_taksitleri.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

bool KaynakTaksitiVar(ormo::db::Connection& Baglanti, int Musteri, int Sensira) {
    return Baglanti
        .scalar(QStringLiteral("SELECT Sirano FROM Taksits WHERE Musteri = :Musteri AND "
                               "Sensira = :Sensira"),
                {{QStringLiteral("Musteri"), Musteri}, {QStringLiteral("Sensira"), Sensira}})
        .isValid();
}

// Tahmik is set and not added to, so Toplam must be the whole sum: collections of 40 and 60 belong
// in one call with 100, as two calls would leave 60. A result of 0 means no row matched the
// customer and key.
int KaynakTahsilatiIsle(ormo::db::Connection& Baglanti, int Musteri, int Sensira, int Tahtip,
                        const QDate& Tarih, double Toplam) {
    ormo::db::Query q(Baglanti, QStringLiteral("UPDATE Taksits SET Tahtip = :Tahtip, Tahtarih = "
                                               ":Tarih, Tahmik = :Toplam WHERE Musteri = "
                                               ":Musteri AND Sensira = :Sensira"));
    q.bind(QStringLiteral("Tahtip"), Tahtip)
        .bindDate(QStringLiteral("Tarih"), Tarih)
        .bind(QStringLiteral("Toplam"), Toplam)
        .bind(QStringLiteral("Musteri"), Musteri)
        .bind(QStringLiteral("Sensira"), Sensira);
    q.execSql();
    return q.rowsAffected();
}

// The description is the only link to the source here, so a caller must build the same text on
// each run for a repeat to be recognised.
bool KaynakSozlesmesiVar(ormo::db::Connection& Baglanti, int Musteri, const QString& Aciklama) {
    return Baglanti
        .scalar(QStringLiteral("SELECT Sirano FROM Sozlesme WHERE Musteri = :Musteri AND "
                               "Aciklama = :Aciklama"),
                {{QStringLiteral("Musteri"), Musteri}, {QStringLiteral("Aciklama"), Aciklama}})
        .isValid();
}

void KaynakSozlesmeSatirlariYaz(ormo::db::Connection& Baglanti, int Sozno,
                                std::vector<SozsatirKaydi> Satirlar) {
    ormo::db::Query ekle(Baglanti, SozsatirEkleSql());
    int no = 0;
    for (SozsatirKaydi& s : Satirlar) {
        // These four fields are overwritten whatever the caller filled in; three lines get Satirno
        // 1, 2 and 3. Satirlar is taken by value, so the caller's own records stay unchanged.
        s.Sozno = Sozno;
        s.Satirno = ++no;
        s.Stharkod = 0;
        s.Durum = 1;
        SozsatirKaydet(ekle, s);
    }
}

int KaynakTaksitleriniBagla(ormo::db::Connection& Baglanti, int Musteri, int Satis, int Sozlesme) {
    ormo::db::Query q(Baglanti, QStringLiteral("UPDATE Taksits SET Sozlesme = :Sozlesme WHERE "
                                               "Musteri = :Musteri AND Sozlesme = :Bekleyen"));
    // With Satis 57 and Sozlesme 1203, the customer's rows holding -57 get 1203. Satis must be
    // positive, since a negative one would match a real contract's number. A second run finds
    // nothing waiting and changes no row.
    q.bind(QStringLiteral("Sozlesme"), Sozlesme)
        .bind(QStringLiteral("Musteri"), Musteri)
        .bind(QStringLiteral("Bekleyen"), -Satis);
    q.execSql();
    return q.rowsAffected();
}

QList<int> BekleyenKaynakSatislari(ormo::db::Connection& Baglanti) {
    QList<int> satislar;
    // Descending order of the negated keys is ascending order of the sales: -3, -8 come out as 3,
    // 8. DISTINCT gives a sale with several instalments once.
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT DISTINCT Sozlesme FROM Taksits WHERE "
                                               "Sozlesme < 0 ORDER BY Sozlesme DESC"));
    for (q.open(); !q.eof(); q.next())
        satislar << -q.asInt(QStringLiteral("Sozlesme"));
    return satislar;
}
