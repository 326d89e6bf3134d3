/*
 * Maps delivery notes, their templates and the lines of both to database tables. Two field lists
 * pair column names with record members, and four table objects built on them supply the reading,
 * writing, deleting, SQL text and schema. The public functions only pick the right table object. A
 * caller prepares a query with one of the SQL texts and then hands it to the matching write
 * function for each record.
 */
#include "orders/irsaliye_record.h"

#include "platform/db/record_table.h"

#include <QTime>

using ormo::db::Fields;
using H = IrsaliyeKaydi;
using L = IrssatirKaydi;

namespace {

// Serves the note table and the template table alike, so a changed entry affects both. Sttur and
// the Eski fields are left out on purpose of storage: they are not columns, and are filled by the
// type lookup and the read hook instead.
const Fields<H>& baslikAlanlari() {
    static const Fields<H> f = {
        {"Sirano", &H::Sirano},
        {"Ibelgeno", &H::Ibelgeno, 10},
        {"Crsirano", &H::Crsirano},
        {"Tescari", &H::Tescari},
        {"Itarih", &H::Itarih},
        {"ISaat", &H::Isaat, 5},
        {"Itur", &H::Itur},
        {"Icalistipi", &H::Icalistipi},
        {"Idepo", &H::Idepo},
        {"Ivade", &H::Ivade},
        {"Iaciklama1", &H::Iaciklama1, 40},
        {"Iaciklama2", &H::Iaciklama2, 40},
        {"Iaciklama3", &H::Iaciklama3, 40},
        {"Iaciklama4", &H::Iaciklama4, 40},
        {"Iaciklama5", &H::Iaciklama5, 40},
        {"ISatan", &H::Isatan},
        {"Isatirsay", &H::Isatirsay},
        {"Iiskodu", &H::Iiskodu},
        {"Iozelkod", &H::Iozelkod, 5},
        {"Iaratoplam", &H::Iaratoplam},
        {"Idovkod", &H::Idovkod, 5},
        {"Idovkur", &H::Idovkur},
        {"Idoviz", &H::Idoviz},
        {"Iirsgiskor", &H::Iirsgiskor},
        {"Iirsgisktop", &H::Iirsgisktop},
        {"Isatiskor", &H::Isatiskor},
        {"Isatisktop", &H::Isatisktop},
        {"Isoniskor", &H::Isoniskor},
        {"Isonisktop", &H::Isonisktop},
        {"Isoniskor1", &H::Isoniskor1},
        {"Isoniskor2", &H::Isoniskor2},
        {"Isoniskor3", &H::Isoniskor3},
        {"Isoniskor4", &H::Isoniskor4},
        {"Isoniskor5", &H::Isoniskor5},
        {"Isonisktop1", &H::Isonisktop1},
        {"Isonisktop2", &H::Isonisktop2},
        {"Isonisktop3", &H::Isonisktop3},
        {"Isonisktop4", &H::Isonisktop4},
        {"Isonisktop5", &H::Isonisktop5},
        {"Ikdvoran", &H::Ikdvoran},
        {"Ikdvtop", &H::Ikdvtop},
        {"Itopmiktar", &H::Itopmiktar},
        {"Ikdvor1", &H::Ikdvor1},
        {"Ikdvor2", &H::Ikdvor2},
        {"Ikdvor3", &H::Ikdvor3},
        {"Ikdvor4", &H::Ikdvor4},
        {"Ikdvor5", &H::Ikdvor5},
        {"Ikdvor6", &H::Ikdvor6},
        {"Ikdvor7", &H::Ikdvor7},
        {"Ikdvor8", &H::Ikdvor8},
        {"Ikdvor9", &H::Ikdvor9},
        {"Ikdvor10", &H::Ikdvor10},
        {"Ikdvmik1", &H::Ikdvmik1},
        {"Ikdvmik2", &H::Ikdvmik2},
        {"Ikdvmik3", &H::Ikdvmik3},
        {"Ikdvmik4", &H::Ikdvmik4},
        {"Ikdvmik5", &H::Ikdvmik5},
        {"Ikdvmik6", &H::Ikdvmik6},
        {"Ikdvmik7", &H::Ikdvmik7},
        {"Ikdvmik8", &H::Ikdvmik8},
        {"Ikdvmik9", &H::Ikdvmik9},
        {"Ikdvmik10", &H::Ikdvmik10},
        {"Iirsdurum", &H::Iirsdurum},
        {"Itutar", &H::Itutar},
        {"Ifatno", &H::Ifatno},
        {"Acan", &H::Acan, 8},
        {"Actarih", &H::Actarih},
        {"Acsaat", &H::Acsaat, 5},
        {"Degistiren", &H::Degistiren, 8},
        {"Degtarih", &H::Degtarih},
        {"Degsaat", &H::Degsaat, 5},
        {"Keyvalue", &H::Keyvalue, 20},
    };
    return f;
}

// Shared by the lines of notes and of templates. Irsaliyeno holds the header's Sirano, Irssthar
// the key of the stock movement the line posted, and Irssipno with Irssipsirano the order and
// order line it delivers.
const Fields<L>& satirAlanlari() {
    static const Fields<L> f = {
        {"Irssirano", &L::IrsSirano},
        {"Irsaliyeno", &L::Irsaliyeno},
        {"Irssatirno", &L::IrsSatirno},
        {"IrsStsirano", &L::IrsStsirano},
        {"IrsSatacik", &L::IrsSatacik, 50},
        {"IrsMiktar", &L::IrsMiktar},
        {"IrsAsilmik", &L::IrsAsilmik},
        {"Irsdepo", &L::Irsdepo},
        {"IrsBirim", &L::IrsBirim, 10},
        {"IrsFiyat", &L::IrsFiyat},
        {"Irsgider", &L::Irsgider},
        {"IrsAratutar", &L::IrsAratutar},
        {"Irsdovcins", &L::Irsdovcins, 5},
        {"Irsdovsira", &L::Irsdovsira},
        {"Irsdovkur", &L::Irsdovkur},
        {"Irsdovfiy", &L::Irsdovfiy},
        {"IrsKdvoran", &L::IrsKdvoran},
        {"IrsKdvtutar", &L::IrsKdvtutar},
        {"Irsiskor", &L::Irsiskor},
        {"Irsisktop", &L::Irsisktop},
        {"Irsiskor1", &L::Irsiskor1},
        {"Irsiskor2", &L::Irsiskor2},
        {"Irsiskor3", &L::Irsiskor3},
        {"Irsiskor4", &L::Irsiskor4},
        {"Irsiskor5", &L::Irsiskor5},
        {"Irsisktop1", &L::Irsisktop1},
        {"Irsisktop2", &L::Irsisktop2},
        {"Irsisktop3", &L::Irsisktop3},
        {"Irsisktop4", &L::Irsisktop4},
        {"Irsisktop5", &L::Irsisktop5},
        {"Irslotno", &L::Irslotno, 20},
        {"Irslottar", &L::Irslottar},
        {"Irssthar", &L::Irssthar},
        {"IrsTutar", &L::IrsTutar},
        {"Irssipno", &L::Irssipno},
        {"Irssipsirano", &L::Irssipsirano},
        {"Irstur", &L::Irstur},
        {"Keyvalue", &L::Keyvalue, 20},
    };
    return f;
}

// Runs after a header is read and keeps account, warehouse and total as loaded, so they can still
// be compared once the live fields have been edited.
void eskiBaslik(const ormo::db::Query&, H& r) {
    r.EskiCari = r.Crsirano;
    r.EskiDepo = r.Idepo;
    r.EskiTutar = r.Itutar;
}

// The same for a line: its number, card, base quantity and warehouse as they were loaded.
void eskiSatir(const ormo::db::Query&, L& r) {
    r.EskiSatirno = r.IrsSatirno;
    r.EskiStsirano = r.IrsStsirano;
    r.EskiAsilmik = r.IrsAsilmik;
    r.EskiDepo = r.Irsdepo;
}

// A note and a template keep the same row shape under their own tables.
template <class R>
ormo::db::RecordTable<R> tablo(const char* ad, const char* anahtar, const Fields<R>& alanlar,
                               void (*okunduktan)(const ormo::db::Query&, R&)) {
    // Table name, key, fields and hook vary between the four tables, while the other settings are
    // common to them. The named initialisers have to follow the order in which the options struct
    // declares its members.
    return ormo::db::RecordTable<R>({
        .table = QString::fromLatin1(ad),
        .key = QString::fromLatin1(anahtar),
        .fields = alanlar,
        .uniqueKey = true,
        .notFound = 255,
        .afterRead = okunduktan,
    });
}

const ormo::db::RecordTable<H>& irsaliye() {
    // Built on the first call and kept, so the statements, the reads and the schema all work from
    // one definition.
    static const auto t = tablo("Irsaliye", "Sirano", baslikAlanlari(), eskiBaslik);
    return t;
}

const ormo::db::RecordTable<H>& irssabbas() {
    // The template header has the same columns and read hook as a note; only the table differs.
    static const auto t = tablo("Irssabbas", "Sirano", baslikAlanlari(), eskiBaslik);
    return t;
}

const ormo::db::RecordTable<L>& irssatir() {
    static const auto t = tablo("Irssatir", "Irssirano", satirAlanlari(), eskiSatir);
    return t;
}

const ormo::db::RecordTable<L>& irssabsat() {
    // Template lines, with the columns and read hook of note lines.
    static const auto t = tablo("Irssabsat", "Irssirano", satirAlanlari(), eskiSatir);
    return t;
}

} // namespace

// Clears the record and then sets what a new note starts with: today as both note date and due
// date, and the current time.
void IrsaliyeTemizle(IrsaliyeKaydi& Irsaliye) {
    irsaliye().clear(Irsaliye);
    // The time part is midnight because notes of a day are looked up by equality on Itarih, as the
    // group numbering does; a time of day in it would hide the note from that query.
    const QDateTime bugun(QDate::currentDate(), QTime(0, 0));
    Irsaliye.Itarih = bugun;
    Irsaliye.Ivade = bugun;
    // Five characters, exactly the length given for the ISaat column.
    Irsaliye.Isaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// Whether the note was found shows in the record: the callers go on only when Bulundu is 1.
void IrsaliyeOku(int Sirano, ormo::db::Query& Sorgu, IrsaliyeKaydi& Irsaliye) {
    irsaliye().read(Sirano, Sorgu, Irsaliye);
}

// For a caller that runs its own SELECT and walks the rows. The query must stand on a row with the
// header's columns.
void IrsaliyeAlanlariOku(const ormo::db::Query& Sorgu, IrsaliyeKaydi& Irsaliye) {
    irsaliye().readRow(Sorgu, Irsaliye);
}

// Does not choose between insert and update: that depends on whether Deyim was prepared with
// IrsaliyeEkleSql or IrsaliyeDuzeltSql.
void IrsaliyeYaz(ormo::db::Query& Deyim, const IrsaliyeKaydi& Irsaliye) {
    irsaliye().write(Deyim, Irsaliye);
}

// Deals with the header alone. IrsaliyeTamamenSil gives back the postings and deletes the lines
// before it calls this, and releases the number afterwards.
void IrsaliyeSil(int Sirano, ormo::db::Query& Sorgu) {
    irsaliye().remove(Sirano, Sorgu);
}

// Loads a template into the same record type as a note. Its Sirano is then the template's key,
// which a save with Mod 1 replaces by a new one.
void IrssabbasOku(int Sirano, ormo::db::Query& Sorgu, IrsaliyeKaydi& Irsaliye) {
    irssabbas().read(Sirano, Sorgu, Irsaliye);
}

void IrssabbasSil(int Sirano, ormo::db::Query& Sorgu) {
    irssabbas().remove(Sirano, Sorgu);
}

void IrssatirTemizle(IrssatirKaydi& Satir) {
    irssatir().clear(Satir);
}

// Used once per row while a SELECT over the lines is walked, as IrsaliyeSatirlari does; it also
// sets the line's Eski fields through the read hook.
void IrssatirAlanlariOku(const ormo::db::Query& Sorgu, IrssatirKaydi& Satir) {
    irssatir().readRow(Sorgu, Satir);
}

// As with the header, the statement prepared in Deyim decides whether the line is inserted or
// updated. Irssthar must be final by now, since it is stored with the line.
void IrssatirYaz(ormo::db::Query& Deyim, const IrssatirKaydi& Satir) {
    irssatir().write(Deyim, Satir);
}

// The text comes from the same field list that IrsaliyeYaz binds from, so columns and values stay
// in step when a field is added.
QString IrsaliyeEkleSql() {
    return irsaliye().insertSql();
}

QString IrsaliyeDuzeltSql() {
    return irsaliye().updateSql();
}

QString IrssatirEkleSql() {
    return irssatir().insertSql();
}

QString IrssatirDuzeltSql() {
    return irssatir().updateSql();
}

// The template statements have the same columns as those of the notes, under the template tables'
// names.
QString IrssabbasEkleSql() {
    return irssabbas().insertSql();
}

QString IrssabbasDuzeltSql() {
    return irssabbas().updateSql();
}

QString IrssabsatEkleSql() {
    return irssabsat().insertSql();
}

QString IrssabsatDuzeltSql() {
    return irssabsat().updateSql();
}

// Every link of a note and of its lines is indexed.
void IrsaliyeKayitTablolariTanimla(ormo::db::Schema& schema) {
    // Declaring a table returns its definition, to which the indexes are then added. The
    // single-column ones take the name of their column.
    ormo::db::TableDef& baslik = irsaliye().declare(schema);
    for (const char* c : {"Tescari", "Idepo", "ISatan", "Ifatno", "Keyvalue"})
        baslik.index(QString::fromLatin1(c), {QString::fromLatin1(c)});
    // An account's notes in entry order: the list's orders led by an account's column read
    // account by account.
    baslik.index(QStringLiteral("Crsirano"),
                 {QStringLiteral("Crsirano"), QStringLiteral("Sirano")});
    // The orders of the delivery-note list, and the print runs of the sales notes of a day.
    baslik.index(QStringLiteral("ItarihSira"),
                 {QStringLiteral("Itarih"), QStringLiteral("Ibelgeno"), QStringLiteral("Sirano")});
    // With the date, so that a period's notes in number or entry order (the note reports) are
    // found within the index as it is walked in that order, each note looked up only once met.
    baslik.index(QStringLiteral("IbelgenoSira"),
                 {QStringLiteral("Ibelgeno"), QStringLiteral("Sirano"), QStringLiteral("Itarih")});
    baslik.index(QStringLiteral("SiraTarih"), {QStringLiteral("Sirano"), QStringLiteral("Itarih")});
    // An account's notes over a period, already in date order, with the key deciding between notes
    // of the same day.
    baslik.index(QStringLiteral("CrsiranoTarih"),
                 {QStringLiteral("Crsirano"), QStringLiteral("Itarih"), QStringLiteral("Sirano")});
    // Type leads and date follows, so the notes of one type within a period lie together in the
    // index.
    baslik.index(QStringLiteral("IturTarih"),
                 {QStringLiteral("Itur"), QStringLiteral("Itarih"), QStringLiteral("Ibelgeno")});
    // An account's open notes of a type by date, which an invoice's note picker counts and lists:
    // the invoice number alone (0 on most notes) was the index a count without it took.
    baslik.index(QStringLiteral("AcikTarih"),
                 {QStringLiteral("Crsirano"), QStringLiteral("Itur"), QStringLiteral("Iirsdurum"),
                  QStringLiteral("Ifatno"), QStringLiteral("Itarih"), QStringLiteral("Sirano")});
    // The orders of the template list.
    ormo::db::TableDef& sablon = irssabbas().declare(schema);
    sablon.index(QStringLiteral("ItarihSira"),
                 {QStringLiteral("Itarih"), QStringLiteral("Sirano")});
    // Templates of one account in entry order.
    sablon.index(QStringLiteral("CrsiranoSira"),
                 {QStringLiteral("Crsirano"), QStringLiteral("Sirano")});
    // Note lines and template lines get identical indexes. The addresses stay valid because the
    // table objects are static and live until the program ends.
    for (const auto* t : {&irssatir(), &irssabsat()}) {
        ormo::db::TableDef& satirlar = t->declare(schema);
        // Irssipno, for one, serves the delete of a note, which looks for other notes that still
        // deliver the same order.
        for (const char* c :
             {"Irsaliyeno", "IrsStsirano", "Irssthar", "Irssipno", "Irssipsirano", "Keyvalue"})
            satirlar.index(QString::fromLatin1(c), {QString::fromLatin1(c)});
        // A note's lines in entry order.
        satirlar.index(QStringLiteral("Irsaliyeno_Sira"),
                       {QStringLiteral("Irsaliyeno"), QStringLiteral("Irssirano")});
    }
}
