/*
 * Moves delivery-note and template lines from the stored tables into the entry dialog's work
 * tables, and reads the edited work rows back as records for the save. IrsSatirlariYukle empties
 * the work tables and picks the source by dialog mode; satirlariAl copies the lines with their
 * card data and renkBedenAl the colour/size quantities. The two readers then turn Dirssatir and
 * Drenksatir into vectors. Zeroed keys and old values mark a copied line as new, and the old
 * values kept beside a loaded line let the save see what changed, so both directions must agree on
 * these columns.
 */
#include "orders/irsaliye_satir_yukle.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"

#include <utility>

namespace {

// A stored line's column and the work-table column it fills.
const std::pair<const char*, const char*> kSatirSutunlari[] = {
    {"Irssirano", "Disirano"},       {"Irssatirno", "Disatirno"},   {"IrsStsirano", "Distsirano"},
    {"IrsSatacik", "Diaciklama"},    {"IrsMiktar", "Dimiktar"},     {"IrsFiyat", "Difiyat"},
    {"Irsgider", "Digider"},         {"IrsBirim", "Dibirim"},       {"IrsAsilmik", "Diasilmik"},
    {"Irsdovcins", "Didovcins"},     {"Irsdovsira", "Didovsira"},   {"Irsdovkur", "Didovkur"},
    {"Irsdovfiy", "Didovfiy"},       {"Irsdepo", "Didepo"},         {"Irssipno", "Disipno"},
    {"Irssipsirano", "Disipsirano"}, {"IrsAratutar", "Diaratutar"}, {"IrsKdvoran", "Dikdvoran"},
    {"IrsKdvtutar", "Dikdvtutar"},   {"Irsiskor", "Diiskoran"},     {"Irsisktop", "Diisktutar"},
    {"Irsiskor1", "Diiskor1"},       {"Irsiskor2", "Diiskor2"},     {"Irsiskor3", "Diiskor3"},
    {"Irsiskor4", "Diiskor4"},       {"Irsiskor5", "Diiskor5"},     {"Irsisktop1", "Diisktutar1"},
    {"Irsisktop2", "Diisktutar2"},   {"Irsisktop3", "Diisktutar3"}, {"Irsisktop4", "Diisktutar4"},
    {"Irsisktop5", "Diisktutar5"},   {"IrsTutar", "Ditutar"},       {"Irslotno", "Dilotno"},
    {"Irslottar", "Dilottar"},       {"Irssthar", "Distharno"},
};

// The card's columns a line shows.
const std::pair<const char*, const char*> kKartSutunlari[] = {
    {"Stokkod", "Distokkod"},  {"Stokadi", "Distokadi"},   {"Minseviye", "Diminsev"},
    {"Maxseviye", "Dimaxsev"}, {"Birim", "Dibirim1"},      {"Birim2", "Dibirim2"},
    {"Birim3", "Dibirim3"},    {"Birim2kar", "Dibir2mik"}, {"Birim3kar", "Dibir3mik"},
    {"Renk", "Direnk"},        {"Beden", "Dibeden"},       {"Bedentip", "Dibedentip"},
    {"Agirlik", "Diagirlik"},  {"Otvsekli", "Diotvvar"},
};

// The table name is joined into the SQL text, so pass a fixed name from the code; work() turns it
// into the name used for the work table.
void bosalt(ormo::db::Connection& c, const char* Tablo) {
    c.exec(QStringLiteral("DELETE FROM ") + c.work(QString::fromLatin1(Tablo)));
}

// Turns a NULL into a text value, so a line without text, or one whose card row is gone, does not
// put NULL into the work table's text columns.
QVariant metin(const QVariant& v) {
    return v.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(v.toString());
}

// Lines of note (or template) Sirano from table Tablo into Dirssatir, and, Asil, into Dirsasil.
int satirlariAl(ormo::db::Connection& c, const QString& Tablo, int Sirano, bool Kopya, bool Asil) {
    // Tablo is Irssatir or Irssabsat; both have the same line columns, so one query serves notes
    // and templates. The LEFT JOIN keeps a line whose card no longer exists, with its card columns
    // NULL.
    ormo::db::Query q(c, QStringLiteral("SELECT ") + Tablo +
                             QStringLiteral(".*, Stokkart.Stokkod, Stokkart.Stokadi, "
                                            "Stokkart.Alinan, Stokkart.Satilan, "
                                            "Stokkart.Minseviye, Stokkart.Maxseviye, "
                                            "Stokkart.Birim, Stokkart.Birim2, Stokkart.Birim3, "
                                            "Stokkart.Birim2kar, Stokkart.Birim3kar, "
                                            "Stokkart.Renk, Stokkart.Beden, Stokkart.Bedentip, "
                                            "Stokkart.Agirlik, Stokkart.Otvsekli FROM ") +
                             Tablo + QStringLiteral(" LEFT JOIN Stokkart ON Stokkart.Stsirano = ") +
                             Tablo + QStringLiteral(".IrsStsirano WHERE ") + Tablo +
                             QStringLiteral(".Irsaliyeno = :Irsno ORDER BY ") + Tablo +
                             QStringLiteral(".Irsaliyeno, ") + Tablo +
                             QStringLiteral(".Irssirano"));
    q.bind(QStringLiteral("Irsno"), Sirano);
    // anahtar numbers the work rows from 1; sonSatir collects the highest line number and stays 0
    // when there are no lines.
    int anahtar = 0, sonSatir = 0;
    for (q.open(); !q.eof(); q.next()) {
        ormo::db::RowValues v;
        // NULL is handled by the target column: the four named text columns go through metin, the
        // lot date stays NULL to mean no date, and the rest are numbers that become 0. A new text
        // column in the list must also be named here, or its NULL would be stored as 0.
        for (const auto& [kayit, is] : kSatirSutunlari) {
            const QVariant d = q.value(QString::fromLatin1(kayit));
            const QString ad = QString::fromLatin1(is);
            if (ad == QLatin1String("Diaciklama") || ad == QLatin1String("Dibirim") ||
                ad == QLatin1String("Didovcins") || ad == QLatin1String("Dilotno"))
                v.emplace_back(ad, metin(d));
            else if (ad == QLatin1String("Dilottar"))
                v.emplace_back(ad, d);
            else
                v.emplace_back(ad, d.isNull() ? QVariant(0) : d);
        }
        for (const auto& [kart, is] : kKartSutunlari) {
            const QString ad = QString::fromLatin1(is);
            const QVariant d = q.value(QString::fromLatin1(kart));
            // Text columns are told by their prefix: Distokkod, Distokadi and Dibirim1 to
            // Dibirim3. Dibir2mik and Dibir3mik do not begin with Dibirim, so they count as
            // numbers, as do the colour and size columns.
            const bool yazi =
                ad.startsWith(QLatin1String("Distok")) || ad.startsWith(QLatin1String("Dibirim"));
            v.emplace_back(ad, yazi ? metin(d) : d.isNull() ? QVariant(0) : d);
        }
        const int satirno = q.asInt(QStringLiteral("Irssatirno"));
        const double asilmik = q.asDouble(QStringLiteral("IrsAsilmik"));
        // Sirano is the row's key within the work table only; the stored line's key is in
        // Disirano.
        v.emplace_back(QStringLiteral("Sirano"), ++anahtar);
        v.emplace_back(QStringLiteral("Disatirtip"), 0);
        // Stock on hand from the card's totals: 120 taken in and 45 sent out show 75.
        v.emplace_back(QStringLiteral("Dimevcut"), q.asDouble(QStringLiteral("Alinan")) -
                                                       q.asDouble(QStringLiteral("Satilan")));
        v.emplace_back(QStringLiteral("Dibirimmik"), 0);
        v.emplace_back(QStringLiteral("Didepomik"), 0);
        v.emplace_back(QStringLiteral("Diotvtut"), 0);
        // The values the save compares against. A copy has none, so they are 0 and nothing of the
        // source line counts as already posted.
        v.emplace_back(QStringLiteral("Dioldsatirno"), Kopya ? 0 : satirno);
        v.emplace_back(QStringLiteral("Dioldstno"),
                       Kopya ? 0 : q.asInt(QStringLiteral("IrsStsirano")));
        // Kept in the base unit, unlike Dimiktar: 3 boxes of 12 give Dimiktar 3 and Dioldmiktar
        // 36.
        v.emplace_back(QStringLiteral("Dioldmiktar"), Kopya ? 0.0 : asilmik);
        v.emplace_back(QStringLiteral("Didegismis"), 0);
        // Done after the column lists have filled v, since both columns come from there. Key 0
        // makes the save insert a new line, and movement 0 cuts the link to the source's stock
        // movement.
        if (Kopya)
            for (auto& [ad, deger] : v)
                if (ad == QLatin1String("Distharno") || ad == QLatin1String("Disirano"))
                    deger = 0;
        ormo::db::insertRow(c, c.work(QStringLiteral("Dirssatir")), v);
        // A snapshot of the stored line, apart from the row being edited. Its Disirano lets a save
        // find loaded lines that the user has since removed, which are no longer in Dirssatir.
        if (Asil)
            ormo::db::insertRow(
                c, c.work(QStringLiteral("Dirsasil")),
                {{QStringLiteral("Disirano"), q.value(QStringLiteral("Irssirano"))},
                 {QStringLiteral("Disatirno"), satirno},
                 {QStringLiteral("Disatirtip"), 0},
                 {QStringLiteral("Distharno"), q.value(QStringLiteral("Irssthar"))},
                 {QStringLiteral("Distsirano"), q.value(QStringLiteral("IrsStsirano"))},
                 {QStringLiteral("Distokkod"), metin(q.value(QStringLiteral("Stokkod")))},
                 {QStringLiteral("Dimiktar"), q.value(QStringLiteral("IrsMiktar"))}});
        // Rows arrive in key order, not line order, so the last row need not hold the highest line
        // number.
        sonSatir = std::max(sonSatir, satirno);
    }
    return sonSatir;
}

// The note's colour/size movements as rows of Drenksatir: stored rows (Durum 2) for an edit,
// new rows (Durum 1, no movement key) for a copy.
void renkBedenAl(ormo::db::Connection& c, int Sirano, bool Kopya) {
    // A movement is matched by note number and document type together. The LEFT JOINs keep it even
    // when its colour or size definition is gone.
    ormo::db::Query q(
        c, QStringLiteral("SELECT Stokrenk.Sirano, Stokrenk.Satirno, Stokrenk.Stsirano, "
                          "Stokrenk.Renkno, Stokrenk.Bedenno, Stokrenk.Giren, Stokrenk.Cikan, "
                          "Renkler.Kod, Bedensatir.Bedenadi FROM Stokrenk LEFT JOIN Renkler ON "
                          "Renkler.Sirano = Stokrenk.Renkno LEFT JOIN Bedensatir ON "
                          "Bedensatir.Sirano = Stokrenk.Bedenno WHERE Stokrenk.Fisno = :Irsno "
                          "AND Stokrenk.Fistipi = 3 ORDER BY Stokrenk.Sirano"));
    q.bind(QStringLiteral("Irsno"), Sirano);
    for (q.open(); !q.eof(); q.next()) {
        // One quantity for either direction: Giren 0 and Cikan 5 give 5. The direction itself is
        // not carried into the work row.
        const double miktar =
            q.asDouble(QStringLiteral("Giren")) + q.asDouble(QStringLiteral("Cikan"));
        // Fatsatirno ties the quantity to its line by line number. A copied line keeps its
        // Disatirno, so the tie holds for copies as well, although the movement key is dropped.
        ormo::db::insertRow(
            c, c.work(QStringLiteral("Drenksatir")),
            {{QStringLiteral("Hareketno"), Kopya ? 0 : q.asInt(QStringLiteral("Sirano"))},
             {QStringLiteral("Fatsatirno"), q.asInt(QStringLiteral("Satirno"))},
             {QStringLiteral("Stsirano"), q.asInt(QStringLiteral("Stsirano"))},
             {QStringLiteral("Renksirano"), q.asInt(QStringLiteral("Renkno"))},
             {QStringLiteral("Renkkod"), q.asText(QStringLiteral("Kod"), 50)},
             {QStringLiteral("Bedensirano"), q.asInt(QStringLiteral("Bedenno"))},
             {QStringLiteral("Bedenadi"), q.asText(QStringLiteral("Bedenadi"), 20)},
             {QStringLiteral("Miktar"), miktar},
             {QStringLiteral("OldMiktar"), Kopya ? 0.0 : miktar},
             {QStringLiteral("Durum"), Kopya ? 1 : 2}});
    }
}

} // namespace

int IrsSatirlariYukle(ormo::db::Connection& Baglanti, int Mod, const IrsaliyeKaydi& B) {
    // Emptying and filling share one transaction, so the rows of the former note and those of the
    // new one are swapped in a single commit.
    ormo::db::Transaction t(Baglanti);
    bosalt(Baglanti, "Dirssatir");
    bosalt(Baglanti, "Drenksatir");
    bosalt(Baglanti, "Dirsasil");
    int son = 0;
    const QString irssatir = QStringLiteral("Irssatir");
    const QString sablon = QStringLiteral("Irssabsat");
    // The two flags passed on are Kopya and Asil. Where the stored lines themselves are opened,
    // the keys are kept and the snapshot is written; where they only serve as a source, the keys
    // are dropped and no snapshot is made.
    switch (Mod) {
    case 2:
    case 4:
        son = satirlariAl(Baglanti, irssatir, B.Sirano, false, true);
        renkBedenAl(Baglanti, B.Sirano, false);
        break;
    case 3:
        son = satirlariAl(Baglanti, irssatir, B.Sirano, true, false);
        renkBedenAl(Baglanti, B.Sirano, true);
        break;
    // Here the template's key is B.Sablon, as B is the new note; in mode 10 B is the template
    // itself and B.Sirano is the key. Without a template the tables stay empty.
    case 1:
        if (B.Sablon != 0)
            son = satirlariAl(Baglanti, sablon, B.Sablon, true, false);
        break;
    case 10:
        // Keys and snapshot are both needed, because SablonKaydet updates lines by key and deletes
        // the loaded ones that are missing. No colour/size rows are read for templates.
        son = satirlariAl(Baglanti, sablon, B.Sirano, false, true);
        break;
    // A new template (mode 9) comes here and starts with empty tables.
    default:
        break;
    }
    t.commit();
    return son + 1;
}

// Rows without a card are left out, such as a line not yet filled in. Lines with the same line
// number keep the order of their work keys.
std::vector<IrssatirKaydi> IrsSatirlariniOku(ormo::db::Connection& Baglanti) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT * FROM ") +
                                    Baglanti.work(QStringLiteral("Dirssatir")) +
                                    QStringLiteral(" WHERE Distsirano <> 0 ORDER BY Disatirno, "
                                                   "Sirano"));
    std::vector<IrssatirKaydi> satirlar;
    for (q.open(); !q.eof(); q.next()) {
        IrssatirKaydi s;
        IrssatirTemizle(s);
        s.IrsSirano = q.asInt(QStringLiteral("Disirano"));
        s.IrsSatirno = q.asInt(QStringLiteral("Disatirno"));
        s.IrsStsirano = q.asInt(QStringLiteral("Distsirano"));
        // The lengths given to asText here and below are the widths noted at the record's text
        // fields.
        s.IrsSatacik = q.asText(QStringLiteral("Diaciklama"), 50);
        s.IrsMiktar = q.asDouble(QStringLiteral("Dimiktar"));
        s.IrsAsilmik = q.asDouble(QStringLiteral("Diasilmik"));
        s.Irsdepo = q.asInt(QStringLiteral("Didepo"));
        s.IrsBirim = q.asText(QStringLiteral("Dibirim"), 10);
        s.IrsFiyat = q.asDouble(QStringLiteral("Difiyat"));
        s.Irsgider = q.asDouble(QStringLiteral("Digider"));
        s.IrsAratutar = q.asDouble(QStringLiteral("Diaratutar"));
        s.Irsdovcins = q.asText(QStringLiteral("Didovcins"), 5);
        s.Irsdovsira = q.asInt(QStringLiteral("Didovsira"));
        s.Irsdovkur = q.asDouble(QStringLiteral("Didovkur"));
        s.Irsdovfiy = q.asDouble(QStringLiteral("Didovfiy"));
        s.IrsKdvoran = q.asDouble(QStringLiteral("Dikdvoran"));
        s.IrsKdvtutar = q.asDouble(QStringLiteral("Dikdvtutar"));
        s.Irsiskor = q.asDouble(QStringLiteral("Diiskoran"));
        s.Irsisktop = q.asDouble(QStringLiteral("Diisktutar"));
        s.Irsiskor1 = q.asDouble(QStringLiteral("Diiskor1"));
        s.Irsiskor2 = q.asDouble(QStringLiteral("Diiskor2"));
        s.Irsiskor3 = q.asDouble(QStringLiteral("Diiskor3"));
        s.Irsiskor4 = q.asDouble(QStringLiteral("Diiskor4"));
        s.Irsiskor5 = q.asDouble(QStringLiteral("Diiskor5"));
        s.Irsisktop1 = q.asDouble(QStringLiteral("Diisktutar1"));
        s.Irsisktop2 = q.asDouble(QStringLiteral("Diisktutar2"));
        s.Irsisktop3 = q.asDouble(QStringLiteral("Diisktutar3"));
        s.Irsisktop4 = q.asDouble(QStringLiteral("Diisktutar4"));
        s.Irsisktop5 = q.asDouble(QStringLiteral("Diisktutar5"));
        s.Irslotno = q.asText(QStringLiteral("Dilotno"), 20);
        s.Irslottar = q.asDate(QStringLiteral("Dilottar"));
        s.Irssthar = q.asInt(QStringLiteral("Distharno"));
        s.IrsTutar = q.asDouble(QStringLiteral("Ditutar"));
        s.Irssipno = q.asInt(QStringLiteral("Disipno"));
        s.Irssipsirano = q.asInt(QStringLiteral("Disipsirano"));
        // The old values come from the row's own Diold columns and not from Dirsasil. SablonKaydet
        // compares EskiStsirano with the present card to choose between an update and a rewrite.
        s.EskiSatirno = q.asInt(QStringLiteral("Dioldsatirno"));
        s.EskiStsirano = q.asInt(QStringLiteral("Dioldstno"));
        s.EskiAsilmik = q.asDouble(QStringLiteral("Dioldmiktar"));
        satirlar.push_back(s);
    }
    return satirlar;
}

// Reads every row with no set order; a row finds its line through Satirno, so the position in the
// vector means nothing.
std::vector<IrsRenkBeden> IrsRenkBedenleriniOku(ormo::db::Connection& Baglanti) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Durum, Stsirano, Renksirano, Bedensirano, "
                                               "Fatsatirno, Miktar, OldMiktar, Hareketno FROM ") +
                                    Baglanti.work(QStringLiteral("Drenksatir")));
    std::vector<IrsRenkBeden> renkler;
    for (q.open(); !q.eof(); q.next()) {
        IrsRenkBeden r;
        // As loaded, 2 stands for a stored movement with its key in Hareketno, and 1 for a new
        // row, whose Hareketno is 0.
        r.Durum = q.asInt(QStringLiteral("Durum"));
        r.Stsirano = q.asInt(QStringLiteral("Stsirano"));
        r.Renksirano = q.asInt(QStringLiteral("Renksirano"));
        r.Bedensirano = q.asInt(QStringLiteral("Bedensirano"));
        r.Satirno = q.asInt(QStringLiteral("Fatsatirno"));
        r.Miktar = q.asDouble(QStringLiteral("Miktar"));
        // Right after loading, a stored row has OldMiktar equal to Miktar, and a copied one has 0.
        // Keep the two apart: a row loaded with 5 and then set to 8 must arrive as both numbers
        // for the difference of 3 to be known.
        r.OldMiktar = q.asDouble(QStringLiteral("OldMiktar"));
        r.Hareketno = q.asInt(QStringLiteral("Hareketno"));
        renkler.push_back(r);
    }
    return renkler;
}
