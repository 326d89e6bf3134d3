/*
 * Keeps the lines of a recipe under edit in a work table, apart from the stored Uretsat, which is
 * only read here. ReceteSatirlariYukle fills the table, ReceteSatiriUygula and ReceteSatiriSil
 * change it line by line, and ReceteSatirlariOku hands all of it over with the state of each line
 * in Durum. Since every step works on that one table, loading a recipe discards the edits of the
 * one before.
 */
#include "warehouse/recete_satirlari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

using ormo::db::Query;

namespace {

QString tablo(ormo::db::Connection& c) {
    return c.work(QStringLiteral("DsUretRecete"));
}

// Both the loading selects and the insert of a new line give their values by position in this
// order, so a column added here has to be added in each of them.
const QString kSutunlar = QStringLiteral(
    " (Sirano, Satirno, Stsirano, Stokkod, Stokadi, Aciklama, Birim, Miktar, Tur, Urcins, "
    "Turacik, Durum) ");

} // namespace

QString ReceteSatirTuru(int Tur) {
    switch (Tur) {
    case 1:
        return QStringLiteral("Girdi");
    case 2:
        return QStringLiteral("Çıktı");
    case 3:
        return QStringLiteral("Gider");
    default:
        return {};
    }
}

void ReceteSatirlariYukle(ormo::db::Connection& c, int USirano, bool Kopya) {
    c.exec(QStringLiteral("DELETE FROM ") + tablo(c));
    // A recipe without a key has nothing stored, so the table is left empty.
    if (USirano == 0)
        return;
    // A copy's lines carry key 0 and Durum 1, as lines typed in by hand do, so nothing in them
    // points back to the recipe they came from.
    const QString anahtar = Kopya ? QStringLiteral("0") : QStringLiteral("Uretsat.Sirano");
    const QVariantMap p = {{QStringLiteral("USirano"), USirano},
                           {QStringLiteral("Durum"), Kopya ? 1 : 3},
                           {QStringLiteral("Girdi"), ReceteSatirTuru(1)},
                           {QStringLiteral("Cikti"), ReceteSatirTuru(2)},
                           {QStringLiteral("Gider"), ReceteSatirTuru(3)}};
    // The stock lines, kinds 1 and 2. The inner join drops a line whose card no longer exists, and
    // the line numbers are taken over as stored.
    c.exec(QStringLiteral("INSERT INTO ") + tablo(c) + kSutunlar + QStringLiteral("SELECT ") +
               anahtar +
               QStringLiteral(
                   ", Uretsat.Satirno, Uretsat.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, "
                   "Uretsat.Aciklama, Stokkart.Birim, Uretsat.Miktar, Uretsat.Tur, "
                   "Uretsat.Urcins, CASE Uretsat.Tur WHEN 1 THEN :Girdi ELSE :Cikti END, :Durum "
                   "FROM Uretsat INNER JOIN Stokkart ON Uretsat.Stsirano = Stokkart.Stsirano "
                   "WHERE Uretsat.USirano = :USirano AND Uretsat.Tur < 3"),
           p);
    // An expense line shows the expense type's code in the name column.
    c.exec(QStringLiteral("INSERT INTO ") + tablo(c) + kSutunlar + QStringLiteral("SELECT ") +
               anahtar +
               QStringLiteral(", Uretsat.Satirno, Uretsat.Gidersira, '', Gidertur.Gidkod, "
                              "Uretsat.Aciklama, '', Uretsat.Miktar, Uretsat.Tur, "
                              "Uretsat.Urcins, :Gider, :Durum FROM Uretsat INNER JOIN Gidertur "
                              "ON Uretsat.Gidersira = Gidertur.Sirano WHERE Uretsat.USirano = "
                              ":USirano AND Uretsat.Tur = 3"),
           p);
}

int ReceteSatiriUygula(ormo::db::Connection& c, const UretsatKaydi& s, int Satirno) {
    // Anything but 2 counts as new, and the Satirno passed in is then ignored.
    const bool yeni = s.Satirmodu != 2;
    if (yeni)
        Satirno = c.scalar(QStringLiteral("SELECT MAX(Satirno) FROM ") + tablo(c)).toInt() + 1;
    // Texts are cut to 20, 40 and 10 characters, the same lengths ReceteSatiriOku reads them back
    // with. The one column Stsirano holds either the card or the expense type, and Tur tells
    // which.
    const QVariantMap p = {{QStringLiteral("Satirno"), Satirno},
                           {QStringLiteral("Stsirano"), s.Tur == 3 ? s.Gidersira : s.Stsirano},
                           {QStringLiteral("Stokkod"), s.Stokkod.left(20)},
                           {QStringLiteral("Stokadi"), s.Stokadi.left(40)},
                           {QStringLiteral("Birim"), s.Birim.left(10)},
                           {QStringLiteral("Miktar"), s.Miktar},
                           {QStringLiteral("Tur"), s.Tur},
                           {QStringLiteral("Urcins"), s.Urcins},
                           {QStringLiteral("Turacik"), ReceteSatirTuru(s.Tur)}};
    // A new line starts with key 0, an empty Aciklama and Durum 1. On a change Durum 1 stays 1,
    // since the line has no stored row to update, while a stored line goes from 3 to 2.
    if (yeni)
        c.exec(QStringLiteral("INSERT INTO ") + tablo(c) + kSutunlar +
                   QStringLiteral("VALUES (0, :Satirno, :Stsirano, :Stokkod, :Stokadi, '', "
                                  ":Birim, :Miktar, :Tur, :Urcins, :Turacik, 1)"),
               p);
    else
        c.exec(QStringLiteral("UPDATE ") + tablo(c) +
                   QStringLiteral(" SET Stsirano = :Stsirano, Stokkod = :Stokkod, Stokadi = "
                                  ":Stokadi, Birim = :Birim, Miktar = :Miktar, Tur = :Tur, Urcins "
                                  "= :Urcins, Turacik = :Turacik, Durum = CASE WHEN Durum = 1 "
                                  "THEN 1 ELSE 2 END WHERE Satirno = :Satirno"),
               p);
    return Satirno;
}

UretsatKaydi ReceteSatiriOku(ormo::db::Connection& c, int Satirno) {
    Query q(c, QStringLiteral("SELECT * FROM ") + tablo(c) +
                   QStringLiteral(" WHERE Satirno = :Satirno"));
    q.bind(QStringLiteral("Satirno"), Satirno);
    q.open();
    UretsatKaydi s;
    // A number not in the table gives back a record as constructed, with Satirmodu not set to 2
    // here.
    if (q.eof())
        return s;
    s.Satirno = Satirno;
    s.Tur = q.asInt(QStringLiteral("Tur"));
    s.Stsirano = q.asInt(QStringLiteral("Stsirano"));
    // The reverse of what ReceteSatiriUygula does on writing; Stsirano keeps the expense type's
    // key as well.
    if (s.Tur == 3)
        s.Gidersira = s.Stsirano;
    s.Stokkod = q.asText(QStringLiteral("Stokkod"), 20);
    s.Stokadi = q.asText(QStringLiteral("Stokadi"), 40);
    s.Birim = q.asText(QStringLiteral("Birim"), 10);
    s.Aciklama = q.asText(QStringLiteral("Aciklama"), 40);
    s.Miktar = q.asDouble(QStringLiteral("Miktar"));
    s.Urcins = q.asInt(QStringLiteral("Urcins"));
    // Marks the record as a change, so that handing it back to ReceteSatiriUygula rewrites this
    // line instead of adding one.
    s.Satirmodu = 2;
    return s;
}

// The row stays in the table: its Sirano still names the stored line to remove, and its number is
// not given out again.
void ReceteSatiriSil(ormo::db::Connection& c, int Satirno) {
    c.exec(QStringLiteral("UPDATE ") + tablo(c) +
               QStringLiteral(" SET Durum = 9 WHERE Satirno = :Satirno"),
           {{QStringLiteral("Satirno"), Satirno}});
}

std::vector<ReceteCalismaSatiri> ReceteSatirlariOku(ormo::db::Connection& c) {
    Query q(c, QStringLiteral("SELECT * FROM ") + tablo(c) + QStringLiteral(" ORDER BY Satirno"));
    std::vector<ReceteCalismaSatiri> v;
    // The values fill ReceteCalismaSatiri by position, so their order has to follow its fields;
    // two neighbouring integers swapped would still compile.
    for (q.open(); !q.eof(); q.next())
        v.push_back({q.asInt(QStringLiteral("Sirano")), q.asInt(QStringLiteral("Satirno")),
                     q.asInt(QStringLiteral("Stsirano")), q.asText(QStringLiteral("Aciklama"), 40),
                     q.asDouble(QStringLiteral("Miktar")), q.asInt(QStringLiteral("Tur")),
                     q.asInt(QStringLiteral("Urcins")), q.asInt(QStringLiteral("Durum"))});
    return v;
}

// Leaves out the rows ReceteSatiriSil marked, which ReceteSatirlariOku still returns.
QString ReceteSatirlariSorgusu(ormo::db::Connection& c) {
    return QStringLiteral("SELECT * FROM ") + tablo(c) + QStringLiteral(" WHERE Durum <> 9");
}
