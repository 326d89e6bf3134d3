/*
 * Declares the general database's tables, grouped into one helper per subject that
 * GenelTablolariTanimla calls in turn. The helpers fill in the schema they are given and need no
 * connection. Other code reads these columns by name, so a renamed column has to be followed
 * there: YetkiKontrol reads the rights texts of User, and KullaniciYetkiSeviyesi reads
 * Yetkiseviye.
 */
#include "shell/schema/general_tables.h"

#include "platform/db/table_def.h"

namespace {
void kullaniciTablosu(ormo::db::Schema& schema) {
    // USER is a reserved word in standard SQL, so hand-written statements have to quote this table
    // name. The reference matters as well: columns added to a copy would not reach the schema.
    ormo::db::TableDef& t = schema.table(QStringLiteral("User"));
    t.text(QStringLiteral("Userkod"), 8)
        .text(QStringLiteral("Username"), 50)
        // Holds the salted hash, never the password itself.
        .text(QStringLiteral("PassWord"), 255)
        .date(QStringLiteral("Bastar"))
        .date(QStringLiteral("Bittar"))
        .text(QStringLiteral("Gecicidos"), 255)
        // The login keeps 15 characters of the font name; the full name is stored.
        .text(QStringLiteral("Gridfont"), 50)
        .integer(QStringLiteral("Gridfontsize"))
        .integer(QStringLiteral("Gridcol"))
        .integer(QStringLiteral("Gridcol1"))
        .integer(QStringLiteral("Gridcol2"))
        .integer(QStringLiteral("Gridhcol"))
        .integer(QStringLiteral("GridhBackcol"))
        .text(QStringLiteral("Tuslar"), 75)
        .integer(QStringLiteral("Yetkiseviye"));
    // One text column for each module. A right takes one character, '0' or '1' by position, so 255
    // characters leave room for positions 1 to 255. A name added to the list becomes a column
    // here, but YetkiKontrol also needs it in its own list.
    for (const char* alan : KullaniciYetkiAlanlari)
        t.text(QString::fromLatin1(alan), 255);
    t.index(QStringLiteral("Userkod"), {QStringLiteral("Userkod")}, true);
}

// The meaning of Dizin depends on the kind of the company, so code that reads the path has to look
// at the kind before using it as a file name.
void firmaTablosu(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Firma"))
        .text(QStringLiteral("Firmakod"), 15)
        .text(QStringLiteral("Firmaunvan"), 100)
        // Kinds 1 and 2: full path of the company file; kind 3: the database on the server.
        .text(QStringLiteral("Dizin"), 255)
        .smallint(QStringLiteral("Veritab"))
        .integer(QStringLiteral("FirmaTip"))
        .index(QStringLiteral("Firmakod"), {QStringLiteral("Firmakod")}, true);
}

// Same columns as the company database's Versiyon. Both databases go through one upgrade routine,
// so a change to one declaration belongs in the other too.
void surumTablosu(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Versiyon"))
        .integer(QStringLiteral("Versiyonno"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .text(QStringLiteral("Aciklama"), 40);
}

void raporTablolari(ormo::db::Schema& schema) {
    // The column Default carries a reserved SQL word and must be quoted in hand-written
    // statements.
    schema.table(QStringLiteral("Rapors"))
        .text(QStringLiteral("Raporadi"), 50)
        .text(QStringLiteral("Rapacik"), 100)
        .integer(QStringLiteral("Raportip"))
        .integer(QStringLiteral("Default"))
        .index(QStringLiteral("Raportip"), {QStringLiteral("Raportip")});
    schema.table(QStringLiteral("Rapor2"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Raporadi"), 50)
        .text(QStringLiteral("Rapacik"), 100)
        .integer(QStringLiteral("Doviz"));
}

void yaziciTablosu(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(QStringLiteral("Printers"));
    t.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Yazicikod"), 10)
        .text(QStringLiteral("Yazasiladi"), 100)
        .text(QStringLiteral("YMarkasi"), 15)
        .text(QStringLiteral("YModeli"), 15)
        .text(QStringLiteral("Yformtur"), 15)
        .integer(QStringLiteral("Ysatirsay"))
        .integer(QStringLiteral("Ykolonsay"))
        .text(QStringLiteral("Yaciklama"), 40);
    // Fifteen text columns of the same width, declared in a loop so that the width stands in one
    // place. The names are plain ASCII, which fromLatin1 converts unchanged.
    for (const char* kontrol : {"Yhazirla", "Yclear", "Yformfeed", "Ydarbas", "Ydarbit", "Ykoyubas",
                                "Ykoyubit", "Ygenisbas", "Ygenisbit", "Yitalikbas", "Yitalikbit",
                                "Yozel1bas", "Yozel1bit", "Yozel2bas", "Yozel2bit"})
        t.text(QString::fromLatin1(kontrol), 60);
    t.index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
}

// Declared without an index, unlike User, Firma and Printers.
void kantarTablosu(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Kantar"))
        .text(QStringLiteral("Baskodu"), 2)
        .integer(QStringLiteral("Urunkodlen"))
        .integer(QStringLiteral("Mikkodlen"))
        .integer(QStringLiteral("Mikbolen"));
}
} // namespace

// Calls every helper above; a new helper declares nothing until it is added here. The order of the
// calls is the order in which the tables are declared.
void GenelTablolariTanimla(ormo::db::Schema& schema) {
    kullaniciTablosu(schema);
    firmaTablosu(schema);
    surumTablosu(schema);
    raporTablolari(schema);
    yaziciTablosu(schema);
    kantarTablosu(schema);
}
