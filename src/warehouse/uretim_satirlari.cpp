/*
 * Fills, changes and reads back production lines held in one work table. UretimSatirlariYukle
 * empties it and copies stored lines in for an edit or inspection; otherwise GirdiCiktiYarat can
 * generate them from a recipe. The quantity and line updates then work on the table in place, and
 * UretimCalismaSatirlari turns it into records. ReceteUretimSatirlari goes from recipe straight to
 * records, sharing the price and recipe SQL with GirdiCiktiYarat.
 */
#include "warehouse/uretim_satirlari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

using ormo::db::Query;

namespace {

QString uretimTablosu(ormo::db::Connection& c) {
    return c.work(QStringLiteral("Duretsat"));
}

// The net unit price of the recipe line's card at its latest incoming movement that carries
// one; the key is the order the movements were written in.
const QString kSonAlisFiyati = QStringLiteral(
    "COALESCE((SELECT Stokhar.Stnetfiy FROM Stokhar WHERE Stokhar.Stsirano = Uretsat.Stsirano "
    "AND Stokhar.Stislem = 1 AND Stokhar.Stnetfiy <> 0 ORDER BY Stokhar.Stharkod DESC LIMIT 1), "
    "0)");

// Ends both recipe selects, and the caller binds :Recete. Because Tur is limited to 1 and 2,
// ReceteUretimSatirlari can count a line that is not an input as an output.
const QString kReceteSatirlari = QStringLiteral(
    " FROM Uretsat INNER JOIN Stokkart ON Uretsat.Stsirano = Stokkart.Stsirano WHERE "
    "Uretsat.USirano = :Recete AND Uretsat.Tur IN (1, 2) ORDER BY Stokkart.Stokkod, "
    "Uretsat.Satirno");

// Both INSERT ... SELECT statements match these names by position, so a column added or moved here
// must be added or moved in both.
const QString kUretimSutunlari = QStringLiteral(
    " (Sirano, Satirno, Stsirano, Kod, Stokadi, Birimmiktar, Miktar, Asilmiktar, Fiyat, Doviz, "
    "Kur, Dovmik, Urcins, Tip, Aciklama, Stharno, OldMiktar, OldAsilmiktar, OldFiyat, OldDoviz, "
    "OldKur, OldDovmik, Durum) ");

} // namespace

// The delete runs for every Mod, so a new order starts empty. The Old columns take a second copy
// of the stored values, which later edits here do not touch. Quantity per unit is planned quantity
// over Emir.Miktar: 50 planned for 10 units gives 5, and an order of 0 units gives 0 instead of a
// division by zero. The LEFT JOIN keeps a line whose card is gone.
void UretimSatirlariYukle(ormo::db::Connection& c, const UrfbasKaydi& Emir, int Mod) {
    c.exec(QStringLiteral("DELETE FROM ") + uretimTablosu(c));
    if (Mod != 2 && Mod != 4)
        return;
    c.exec(QStringLiteral("INSERT INTO ") + uretimTablosu(c) + kUretimSutunlari +
               QStringLiteral(
                   "SELECT Urfsat.Sirano, Urfsat.Sirano, Urfsat.Stsirano, Stokkart.Stokkod, "
                   "Stokkart.Stokadi, CASE WHEN :Miktar = 0 THEN 0 ELSE Urfsat.Asilmiktar / "
                   ":Miktar END, Urfsat.Miktar, Urfsat.Asilmiktar, Urfsat.Fiyat, Urfsat.Doviz, "
                   "Urfsat.Kur, Urfsat.Dovmik, Urfsat.Urcins, Urfsat.Tip, Urfsat.Aciklama, "
                   "Urfsat.Stharno, Urfsat.Miktar, Urfsat.Asilmiktar, Urfsat.Fiyat, Urfsat.Doviz, "
                   "Urfsat.Kur, Urfsat.Dovmik, 2 FROM Urfsat LEFT JOIN Stokkart ON "
                   "Urfsat.Stsirano = Stokkart.Stsirano WHERE Urfsat.Urembasno = :Sirano ORDER "
                   "BY Urfsat.Tip, Urfsat.Sirano"),
           {{QStringLiteral("Sirano"), Emir.Sirano}, {QStringLiteral("Miktar"), Emir.Miktar}});
}

bool UretimSatiriVar(ormo::db::Connection& c) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + uretimTablosu(c)).toInt() > 0;
}

bool GirdiCiktiYarat(ormo::db::Connection& c, int Recete, double Miktar) {
    // Recipe line numbers and stored keys share Satirno, so generating over existing lines could
    // leave one Satirno addressing two lines.
    if (UretimSatiriVar(c))
        return false;
    // Used and planned quantity start equal: a recipe line of 2 for 10 units gives 20 in both. The
    // Old columns are 0, as no stored line stands behind a generated one.
    c.exec(QStringLiteral("INSERT INTO ") + uretimTablosu(c) + kUretimSutunlari +
               QStringLiteral(
                   "SELECT 0, Uretsat.Satirno, Uretsat.Stsirano, Stokkart.Stokkod, "
                   "Stokkart.Stokadi, Uretsat.Miktar, Uretsat.Miktar * :Miktar, Uretsat.Miktar "
                   "* :Miktar, ") +
               kSonAlisFiyati +
               QStringLiteral(
                   ", 0, 0, 0, "
                   "Uretsat.Urcins, Uretsat.Tur, Uretsat.Aciklama, 0, 0, 0, 0, 0, 0, 0, 1") +
               kReceteSatirlari,
           {{QStringLiteral("Recete"), Recete}, {QStringLiteral("Miktar"), Miktar}});
    // Several outputs keep their own card prices. For a single one, inputs of 20 at 5 and 10 at 10
    // cost 200 together, so an output planned at 10 gets a unit cost of 20.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + uretimTablosu(c) +
                 QStringLiteral(" WHERE Tip = 2"))
            .toInt() == 1) {
        const double girdi = c.scalar(QStringLiteral("SELECT SUM(Asilmiktar * Fiyat) FROM ") +
                                      uretimTablosu(c) + QStringLiteral(" WHERE Tip = 1"))
                                 .toDouble();
        c.exec(QStringLiteral("UPDATE ") + uretimTablosu(c) +
                   QStringLiteral(" SET Fiyat = :Topmal / Asilmiktar WHERE Tip = 2 AND "
                                  "Asilmiktar <> 0"),
               {{QStringLiteral("Topmal"), girdi}});
    }
    return UretimSatiriVar(c);
}

void UretimMiktariUygula(ormo::db::Connection& c, double Miktar) {
    // Starts from Birimmiktar instead of scaling the present quantities, so repeated changes do
    // not build up. A used quantity typed earlier is overwritten: 5 per unit at 12 units gives 60
    // in both columns.
    c.exec(QStringLiteral("UPDATE ") + uretimTablosu(c) +
               QStringLiteral(" SET Miktar = Birimmiktar * :Miktar, Asilmiktar = Birimmiktar * "
                              ":Miktar"),
           {{QStringLiteral("Miktar"), Miktar}});
}

void UretimSatiriYaz(ormo::db::Connection& c, int Satirno, double Fiyat, double Miktar) {
    // Asilmiktar stays as planned, and the cost of an output is not worked out again here.
    c.exec(QStringLiteral("UPDATE ") + uretimTablosu(c) +
               QStringLiteral(" SET Fiyat = :Fiyat, Miktar = :Miktar WHERE Satirno = :Satirno"),
           {{QStringLiteral("Fiyat"), Fiyat},
            {QStringLiteral("Miktar"), Miktar},
            {QStringLiteral("Satirno"), Satirno}});
}

void UretimToplamlari(ormo::db::Connection& c, double& Topgirmik, double& Topcikmik) {
    const QString toplam = QStringLiteral("SELECT SUM(Miktar) FROM ") + uretimTablosu(c);
    // An input with Urcins other than 0, or an output with Urcins other than 1, counts in neither
    // total.
    Topgirmik = c.scalar(toplam + QStringLiteral(" WHERE Tip = 1 AND Urcins = 0")).toDouble();
    Topcikmik = c.scalar(toplam + QStringLiteral(" WHERE Tip = 2 AND Urcins = 1")).toDouble();
}

QString UretimSatirlariSorgusu(ormo::db::Connection& c, int Tip) {
    return QStringLiteral("SELECT * FROM ") + uretimTablosu(c) + QStringLiteral(" WHERE Tip = ") +
           QString::number(Tip);
}

std::vector<UrfsatKaydi> UretimCalismaSatirlari(ormo::db::Connection& c) {
    Query q(c, QStringLiteral("SELECT * FROM ") + uretimTablosu(c));
    std::vector<UrfsatKaydi> v;
    for (q.open(); !q.eof(); q.next()) {
        UrfsatKaydi s;
        s.Sirano = q.asInt(QStringLiteral("Sirano"));
        s.Stsirano = q.asText(QStringLiteral("Stsirano")).toInt();
        s.Miktar = q.asDouble(QStringLiteral("Miktar"));
        s.Asilmiktar = q.asDouble(QStringLiteral("Asilmiktar"));
        s.Fiyat = q.asDouble(QStringLiteral("Fiyat"));
        s.Doviz = q.asInt(QStringLiteral("Doviz"));
        s.Kur = q.asDouble(QStringLiteral("Kur"));
        s.Dovmik = q.asDouble(QStringLiteral("Dovmik"));
        s.Urcins = q.asInt(QStringLiteral("Urcins"));
        s.Tip = q.asInt(QStringLiteral("Tip"));
        s.Aciklama = q.asText(QStringLiteral("Aciklama")).left(30);
        s.Stharno = q.asInt(QStringLiteral("Stharno"));
        s.EskiMiktar = q.asDouble(QStringLiteral("OldMiktar"));
        s.Satirmodu = q.asInt(QStringLiteral("Durum")) == 2 ? 2 : 1;
        v.push_back(s);
    }
    return v;
}

// Builds the records in memory and leaves the work table alone. Input cost and output count are
// gathered in the one pass; the single output's cost is set afterwards, since inputs may still
// follow it in card code order.
std::vector<UrfsatKaydi> ReceteUretimSatirlari(ormo::db::Connection& c, int Recete, double Miktar) {
    Query q(c, QStringLiteral("SELECT Uretsat.Stsirano, Uretsat.Miktar, Uretsat.Urcins, "
                              "Uretsat.Tur, Uretsat.Aciklama, ") +
                   kSonAlisFiyati + QStringLiteral(" AS Fiyat") + kReceteSatirlari);
    q.bind(QStringLiteral("Recete"), Recete);
    std::vector<UrfsatKaydi> v;
    double girdi = 0;
    int ciktilar = 0;
    for (q.open(); !q.eof(); q.next()) {
        UrfsatKaydi s;
        s.Stsirano = q.asInt(QStringLiteral("Stsirano"));
        s.Miktar = s.Asilmiktar = q.asDouble(QStringLiteral("Miktar")) * Miktar;
        s.Fiyat = q.asDouble(QStringLiteral("Fiyat"));
        s.Urcins = q.asInt(QStringLiteral("Urcins"));
        s.Tip = q.asInt(QStringLiteral("Tur"));
        s.Aciklama = q.asText(QStringLiteral("Aciklama")).left(30);
        s.Satirmodu = 1;
        if (s.Tip == 1)
            girdi += s.Asilmiktar * s.Fiyat;
        else
            ++ciktilar;
        v.push_back(s);
    }
    if (ciktilar == 1)
        for (UrfsatKaydi& s : v)
            if (s.Tip == 2 && s.Asilmiktar != 0)
                s.Fiyat = girdi / s.Asilmiktar;
    return v;
}
