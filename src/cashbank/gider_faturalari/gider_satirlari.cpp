/*
 * Holds the lines of one expense invoice in a work table while they are edited. Loading empties
 * that table and fills it from Genelgid joined with Gidertur; adding, writing and removing then
 * work on single rows, and the totals and the final read take what has come of them. The functions
 * share nothing but the table, so a load has to come first or they act on the lines of the invoice
 * edited before. Dfdegismis carries a row's state between them: 0 for a new line, 2 for one loaded
 * from the store, 9 for a loaded one marked removed.
 */
#include "cashbank/gider_faturalari/gider_satirlari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

using ormo::db::Query;

namespace {

QString tablo(ormo::db::Connection& c) {
    return c.work(QStringLiteral("Dfatsatir"));
}

} // namespace

void GiderSatirlariYukle(ormo::db::Connection& c, int Sirano, int Tip, bool Kopya) {
    // Rows left from an earlier edit would otherwise mix with this invoice's. A new invoice
    // (Sirano 0) stops after this and starts with no lines.
    c.exec(QStringLiteral("DELETE FROM ") + tablo(c));
    if (Sirano == 0)
        return;
    // Dfoldstno and Dfoldmiktar take the expense type and gross amount a second time;
    // GiderSatiriYaz leaves them alone, so they still show the loaded values after an edit.
    // Dfsirano takes the Genelgid key of the line, for a copy too, so there just Dfdegismis 0
    // tells that the line is not a stored one of this invoice.
    c.exec(QStringLiteral("INSERT INTO ") + tablo(c) +
               QStringLiteral(
                   " (Dfsirano, Dfsatirno, Dfstsirano, Dfstokkod, Dfstokadi, Dftutar, "
                   "Dfaciklama, Dfoldstno, Dfoldmiktar, Dfiskoran, Dfisktutar, Dfkdvoran, "
                   "Dfkdvtutar, Dfaratutar, Dfotvtut, Dfdegismis) SELECT Genelgid.Sirano, "
                   "Genelgid.Satirno, Genelgid.Gidsirano, Gidertur.Gidkod, Gidertur.Aciklama, "
                   "Genelgid.Miktar, Genelgid.Aciklama, Genelgid.Gidsirano, Genelgid.Bruttutar, "
                   "Genelgid.Iskoran, Genelgid.Isktutar, Genelgid.Kdvorani, Genelgid.Kdvtutari, "
                   "Genelgid.Bruttutar, 0, :Degismis FROM Genelgid INNER JOIN Gidertur ON "
                   "Genelgid.Gidsirano = Gidertur.Sirano WHERE Genelgid.Fisbasno = :Sirano AND "
                   "Genelgid.Fistip = :Tip"),
           {{QStringLiteral("Degismis"), Kopya ? 0 : 2},
            {QStringLiteral("Sirano"), Sirano},
            {QStringLiteral("Tip"), Tip}});
}

// Both numbers are the highest in the table plus one, over removed rows as well: with line numbers
// 1, 2 and 5 the new line gets 6, and gaps are not filled. Dfsirano is thus a number within the
// work table, not a key drawn for Genelgid.
void GiderSatiriEkle(ormo::db::Connection& c) {
    Query q(c, QStringLiteral("SELECT MAX(Dfsirano) AS Sira, MAX(Dfsatirno) AS Satir FROM ") +
                   tablo(c));
    q.open();
    const int sira = q.asInt(QStringLiteral("Sira")) + 1;
    const int satir = q.asInt(QStringLiteral("Satir")) + 1;
    q.close();
    c.exec(QStringLiteral("INSERT INTO ") + tablo(c) +
               QStringLiteral(" (Dfsirano, Dfsatirno, Dfstsirano, Dfstokkod, Dfstokadi, "
                              "Dfaciklama, Dfaratutar, Dfiskoran, Dfisktutar, Dfkdvoran, "
                              "Dfkdvtutar, Dfotvtut, Dftutar, Dfoldstno, Dfoldmiktar, "
                              "Dfdegismis) VALUES (:Sira, :Satir, 0, '', '', '', 0, 0, 0, 0, 0, "
                              "0, 0, 0, 0, 0)"),
           {{QStringLiteral("Sira"), sira}, {QStringLiteral("Satir"), satir}});
}

// Sirano is the work table's key, not Dfsirano. Dfdegismis, the line number and the two old values
// are not touched, so a loaded line stays 2 and a new one 0 after being written. The texts are cut
// to 20, 40 and 50 characters; a key that is not in the table changes nothing.
void GiderSatiriYaz(ormo::db::Connection& c, const GiderSatirDegerleri& s) {
    c.exec(QStringLiteral("UPDATE ") + tablo(c) +
               QStringLiteral(" SET Dfstsirano = :Tur, Dfstokkod = :Kod, Dfstokadi = :Ad, "
                              "Dfaciklama = :Aciklama, Dfaratutar = :Ara, Dfiskoran = :Iskor, "
                              "Dfisktutar = :Isktut, Dfkdvoran = :Kdvor, Dfkdvtutar = :Kdvtut, "
                              "Dftutar = :Tutar WHERE Sirano = :Sirano"),
           {{QStringLiteral("Tur"), s.Dfstsirano},
            {QStringLiteral("Kod"), s.Dfstokkod.left(20)},
            {QStringLiteral("Ad"), s.Dfstokadi.left(40)},
            {QStringLiteral("Aciklama"), s.Dfaciklama.left(50)},
            {QStringLiteral("Ara"), s.Dfaratutar},
            {QStringLiteral("Iskor"), s.Dfiskoran},
            {QStringLiteral("Isktut"), s.Dfisktutar},
            {QStringLiteral("Kdvor"), s.Dfkdvoran},
            {QStringLiteral("Kdvtut"), s.Dfkdvtutar},
            {QStringLiteral("Tutar"), s.Dftutar},
            {QStringLiteral("Sirano"), s.Sirano}});
}

// The caller decides through Kayitli; the row's own Dfdegismis is not looked at. A marked row
// stays in the table, drops out of the totals and is still handed out by GiderSatirlariOku.
void GiderSatiriSil(ormo::db::Connection& c, int Sirano, bool Kayitli) {
    c.exec(Kayitli ? QStringLiteral("UPDATE ") + tablo(c) +
                         QStringLiteral(" SET Dfdegismis = 9 WHERE Sirano = :Sirano")
                   : QStringLiteral("DELETE FROM ") + tablo(c) +
                         QStringLiteral(" WHERE Sirano = :Sirano"),
           {{QStringLiteral("Sirano"), Sirano}});
}

GiderSatirToplami GiderSatirToplamlari(ormo::db::Connection& c) {
    // Removed lines do not count: with lines of 100 and 50 and one of 30 marked 9, the sum is 150.
    // The braces below fill the result by position, so their order must follow the struct's
    // fields.
    Query q(c, QStringLiteral("SELECT SUM(Dfaratutar) AS Aratoplam, SUM(Dfisktutar) AS Isktop, "
                              "SUM(Dfkdvtutar) AS Kdvtop, SUM(Dftutar) AS Toplam FROM ") +
                   tablo(c) + QStringLiteral(" WHERE Dfdegismis <> 9"));
    q.open();
    return {q.asDouble(QStringLiteral("Aratoplam")), q.asDouble(QStringLiteral("Isktop")),
            q.asDouble(QStringLiteral("Kdvtop")), q.asDouble(QStringLiteral("Toplam"))};
}

std::vector<GiderSatiri> GiderSatirlariOku(ormo::db::Connection& c) {
    // There is no filter on Dfdegismis, so the removed lines come too and the caller must tell
    // them apart by the 9. Sirano settles the order of lines that share a line number.
    Query q(c, QStringLiteral("SELECT * FROM ") + tablo(c) +
                   QStringLiteral(" ORDER BY Dfsatirno, Sirano"));
    std::vector<GiderSatiri> s;
    for (q.open(); !q.eof(); q.next()) {
        GiderSatiri g;
        g.Dfsirano = q.asInt(QStringLiteral("Dfsirano"));
        g.Dfsatirno = q.asInt(QStringLiteral("Dfsatirno"));
        g.Dfstsirano = q.asInt(QStringLiteral("Dfstsirano"));
        g.Dfaciklama = q.asText(QStringLiteral("Dfaciklama"));
        g.Dfaratutar = q.asDouble(QStringLiteral("Dfaratutar"));
        g.Dfiskoran = q.asDouble(QStringLiteral("Dfiskoran"));
        g.Dfisktutar = q.asDouble(QStringLiteral("Dfisktutar"));
        g.Dfkdvoran = q.asDouble(QStringLiteral("Dfkdvoran"));
        g.Dfkdvtutar = q.asDouble(QStringLiteral("Dfkdvtutar"));
        g.Dftutar = q.asDouble(QStringLiteral("Dftutar"));
        g.Dfdegismis = q.asInt(QStringLiteral("Dfdegismis"));
        s.push_back(g);
    }
    return s;
}
