/*
 * Writes what a status change leaves in the document's row and in its history, for any table
 * described by a DurumSutunlari. Table names, key columns and prefixes come from that description
 * and are joined into the SQL, so they must be fixed names from the code; the values are bound. No
 * function here opens a save, so the caller has to hold one for the writes to stand or fall
 * together.
 */
#include "cheques/durum_sutunlari.h"

#include "cheques/belge_kaydi.h"

#include <QStringList>

using ormo::db::Connection;
using ormo::db::Query;

// Column names are a prefix plus a fixed ending: an On of "X" gives Xdurum. The two crhiade
// columns take IadeOn instead, as their prefix may differ.
void DurumSatiriYaz(Connection& c, const DurumSutunlari& s, const DurumBelgesi& b) {
    const QString durum = s.On + QStringLiteral("durum");
    const QString sondurtar = s.On + QStringLiteral("sondurtar");
    const QString kasano = s.On + QStringLiteral("kasano");
    const QString kasakod = s.On + QStringLiteral("kasakod");
    const QString kasatar = s.On + QStringLiteral("kasatar");
    const QString kasahno = s.On + QStringLiteral("kasahno");
    const QString cirocari = s.On + QStringLiteral("cirocari");
    const QString cirochar = s.On + QStringLiteral("cirochar");
    const QString crhiade = s.IadeOn + QStringLiteral("crhiade");
    const QString crhiade2 = s.IadeOn + QStringLiteral("crhiade2");
    const QString tahhesap = s.On + QStringLiteral("tahhesap");
    const QString banharno = s.On + QStringLiteral("banharno");
    const QString degistiren = QStringLiteral("Degistiren");
    const QString degtarih = QStringLiteral("Degtarih");
    const QString degsaat = QStringLiteral("Degsaat");
    QStringList atamalar;
    // Each column name is also its parameter name, so this list and the binds below must match one
    // for one; a new column has to be added to both.
    for (const QString* k :
         {&durum, &sondurtar, &kasano, &kasakod, &kasatar, &kasahno, &cirocari, &cirochar, &crhiade,
          &crhiade2, &tahhesap, &banharno, &degistiren, &degtarih, &degsaat})
        atamalar << QStringLiteral("%1 = :%1").arg(*k);
    Query q(c, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :%3")
                   .arg(s.Tablo, atamalar.join(QStringLiteral(", ")), s.Anahtar));
    q.bind(durum, b.Durum);
    q.bindDate(sondurtar, b.Sondurtar);
    q.bind(kasano, b.Kasano);
    q.bind(kasakod, b.Kasakod.left(10));
    q.bindDate(kasatar, b.Kasatar);
    q.bind(kasahno, b.Kasahno);
    q.bind(cirocari, b.Cirocari);
    q.bind(cirochar, b.Cirochar);
    q.bind(crhiade, b.Crhiade);
    q.bind(crhiade2, b.Crhiade2);
    q.bind(tahhesap, b.Tahhesap);
    q.bind(banharno, b.Banharno);
    q.bind(degistiren, BaglantiOturumu(c).Kullanici.left(8));
    // The change stamp is today's date, whereas sondurtar holds the date chosen for the status
    // change.
    q.bindDate(degtarih, QDate::currentDate());
    q.bind(degsaat, BelgeSaati());
    q.bind(s.Anahtar, b.Sirano);
    q.execSql();
}

// A Muhfisno of null or 0 counts as not posted. Rows with a number stay, so a document can keep
// older history after a reset.
void DurumGecmisiniSil(Connection& c, const DurumSutunlari& s, int Sirano) {
    c.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :K AND (Muhfisno IS NULL OR Muhfisno = 0)")
               .arg(s.GecmisTablo, s.GecmisAnahtar),
           {{QStringLiteral("K"), Sirano}});
}

// Returns false without writing when no row matches, which leaves the insert to the caller.
bool BordroGecmisiniGuncelle(Connection& c, const DurumSutunlari& s, const DurumGecmisi& g) {
    const QVariantMap anahtar{{QStringLiteral("K"), g.Belgesira},
                              {QStringLiteral("E"), g.Eskidurum},
                              {QStringLiteral("Y"), g.Yenidurum},
                              {QStringLiteral("B"), g.Bordrono}};
    // The count and the update share this condition and its four values, so they address the same
    // rows; if several match, all are rewritten.
    const QString kosul = QStringLiteral(" WHERE %1 = :K AND Eskidurum = :E AND Yenidurum = :Y "
                                         "AND Bordrono = :B")
                              .arg(s.GecmisAnahtar);
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + s.GecmisTablo + kosul, anahtar)
            .toInt() == 0)
        return false;
    Query q(c, QStringLiteral("UPDATE ") + s.GecmisTablo +
                   QStringLiteral(" SET Tarih = :Tarih, Crsirano = :Crsirano, Cirocari = "
                                  ":Cirocari, Takbanka = :Takbanka") +
                   kosul);
    q.bindDate(QStringLiteral("Tarih"), g.Tarih);
    q.bind(QStringLiteral("Crsirano"), g.Crsirano);
    q.bind(QStringLiteral("Cirocari"), g.Cirocari);
    q.bind(QStringLiteral("Takbanka"), g.Takbanka);
    // The key values are bound a second time because the update is a separate query from the
    // count.
    for (auto i = anahtar.begin(); i != anahtar.end(); ++i)
        q.bind(i.key(), i.value());
    q.execSql();
    return true;
}
