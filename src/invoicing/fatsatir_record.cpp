/*
 * Maps invoice lines (Fatsatir) and customs costs (Fatgumruk) between records and table rows. Each
 * table has one field list tying column names to members, and a RecordTable built on it that
 * clears, reads and writes records, gives the SQL texts and declares the table. The public
 * functions pass straight on to these two objects, so a change in a list reaches the statements,
 * the binding and the schema together. A caller prepares its query with the insert or update text
 * first and then passes it to the matching write function.
 */
#include "invoicing/fatsatir_record.h"

#include "platform/db/record_table.h"

#include <cmath>

using ormo::db::Fields;
using S = FatsatirBilgi;
using G = FatgumrukBilgi;

namespace {

// A member is loaded and stored only if it is named here. Crsirano and the Onceki members are left
// out on purpose of the table: they live in memory and the caller has to fill them. The number
// after a text member is its length.
const Fields<S>& satirAlanlari() {
    static const Fields<S> f = {
        {"FsSirano", &S::FsSirano},
        {"Ffatsirano", &S::Ffatsirano},
        {"FsSatirno", &S::FsSatirno},
        {"FsStsirano", &S::FsStsirano},
        {"FsSatacik", &S::FsSatacik, 50},
        {"FsMiktar", &S::FsMiktar},
        {"Fsmiktar2", &S::Fsmiktar2},
        {"Fsasilmik", &S::Fsasilmik},
        {"Fsmalfazlasi", &S::Fsmalfazlasi},
        {"Fshacim", &S::Fshacim},
        {"Fsbrutagir", &S::Fsbrutagir},
        {"Fsnetagir", &S::Fsnetagir},
        {"Fsdepo", &S::Fsdepo},
        {"FsBirim", &S::FsBirim, 10},
        {"FsFiyat", &S::FsFiyat},
        {"Fsgider", &S::Fsgider},
        {"FsAratutar", &S::FsAratutar},
        {"FsKdvoran", &S::FsKdvoran},
        {"FsKdvtutar", &S::FsKdvtutar},
        {"Fsotvvar", &S::Fsotvvar},
        {"Fsotvtutar", &S::Fsotvtutar},
        {"Fsiskor", &S::Fsiskor},
        {"Fsisktop", &S::Fsisktop},
        {"Fsiskor1", &S::Fsiskor1},
        {"Fsiskor2", &S::Fsiskor2},
        {"Fsiskor3", &S::Fsiskor3},
        {"Fsiskor4", &S::Fsiskor4},
        {"Fsiskor5", &S::Fsiskor5},
        {"Fsisktop1", &S::Fsisktop1},
        {"Fsisktop2", &S::Fsisktop2},
        {"Fsisktop3", &S::Fsisktop3},
        {"Fsisktop4", &S::Fsisktop4},
        {"Fsisktop5", &S::Fsisktop5},
        {"FsTutar", &S::FsTutar},
        {"Fsirsno", &S::Fsirsno},
        {"Fsirstar", &S::Fsirstar},
        {"Fsirsbelno", &S::Fsirsbelno, 10},
        {"Fsirstescr", &S::Fsirstescr},
        {"Fssipno", &S::Fssipno},
        {"Fssipsirano", &S::Fssipsirano},
        {"Fstur", &S::Fstur},
        {"Fsfattur", &S::Fsfattur},
        {"Fsstharno", &S::Fsstharno},
        {"Fsdovcins", &S::Fsdovcins, 5},
        {"Fsdovsira", &S::Fsdovsira},
        {"Fsdovkur", &S::Fsdovkur},
        {"Fsdovfiy", &S::Fsdovfiy},
        {"Fsalan1", &S::Fsalan1},
        {"Fsalan2", &S::Fsalan2},
        {"Fsalan3", &S::Fsalan3},
        {"Fslotno", &S::Fslotno, 20},
        {"Fslottar", &S::Fslottar},
        {"Fslotkaynak", &S::Fslotkaynak},
        {"Brutmiktar", &S::Brutmiktar},
        {"Firemiktar", &S::Firemiktar},
        {"Keyvalue", &S::Keyvalue, 20},
    };
    return f;
}

// Bulundu is missing from the list because it tells how the last read went and is no column.
const Fields<G>& gumrukAlanlari() {
    static const Fields<G> f = {
        {"Sirano", &G::Sirano},
        {"Fatsirano", &G::Fatsirano},
        {"Crsirano", &G::Crsirano},
        {"Gumfatno", &G::Gumfatno, 10},
        {"Gumtarih", &G::Gumtarih},
        {"Aratoplam", &G::Aratoplam},
        {"Damvergi", &G::Damvergi},
        {"Kdvor", &G::Kdvor},
        {"Kdvtut", &G::Kdvtut},
        {"Tutar", &G::Tutar},
        {"Tutarmuhkod", &G::Tutarmuhkod},
        {"Kkdf", &G::Kkdf},
        {"Gumkdv", &G::Gumkdv},
        {"Yukleme", &G::Yukleme},
        {"Depolama", &G::Depolama},
        {"Tasima", &G::Tasima},
        {"Diger", &G::Diger},
        {"Toplam", &G::Toplam},
        {"Gidmuhsira", &G::Gidmuhsira},
        {"Kdvmuhsira", &G::Kdvmuhsira},
        {"Kkdfmuh", &G::Kkdfmuh},
        {"Yukmuh", &G::Yukmuh},
        {"Depomuh", &G::Depomuh},
        {"Tasimamuh", &G::Tasimamuh},
        {"Digermuh", &G::Digermuh},
    };
    return f;
}

// nearbyint rounds a half to the even number in the default rounding mode.
void kdvOraniniYuvarla(const ormo::db::Query&, FatsatirBilgi& Satir) {
    // A rate of 17.9999 becomes 18, 18.5 becomes 18 and 19.5 becomes 20. The record itself is
    // changed, so writing it back later stores the whole number.
    Satir.FsKdvoran = std::nearbyint(Satir.FsKdvoran);
}

const ormo::db::RecordTable<S>& satirTablosu() {
    // Built on first use and shared by all calls. Key and counter are the same column here, so a
    // line is updated by the number the engine gave it.
    static const ormo::db::RecordTable<S> t({
        .table = QStringLiteral("Fatsatir"),
        .key = QStringLiteral("FsSirano"),
        .fields = satirAlanlari(),
        .counter = QStringLiteral("FsSirano"),
        .afterRead = kdvOraniniYuvarla,
    });
    return t;
}

// At most one row per invoice, found by the invoice's key; its own key is the engine's.
const ormo::db::RecordTable<G>& gumrukTablosu() {
    // Key and counter differ here: reads and updates look for Fatsirano, while the engine numbers
    // Sirano. The value 255 is what Bulundu holds after a read that finds no row.
    static const ormo::db::RecordTable<G> t({
        .table = QStringLiteral("Fatgumruk"),
        .key = QStringLiteral("Fatsirano"),
        .fields = gumrukAlanlari(),
        .counter = QStringLiteral("Sirano"),
        .notFound = 255,
    });
    return t;
}

} // namespace

void FatsatirTemizle(FatsatirBilgi& Satir) {
    satirTablosu().clear(Satir);
}

void FatsatirAlanlariOku(const ormo::db::Query& Sorgu, FatsatirBilgi& Satir) {
    // The rounding of the VAT rate is attached to the table object as afterRead, so a read that
    // bypasses this object would return the rate unrounded.
    satirTablosu().readRow(Sorgu, Satir);
}

void FatsatirYaz(ormo::db::Query& Deyim, FatsatirBilgi& Satir, int Mod) {
    // Deyim has to hold the SQL that fits Mod. Satir is not const because the insert puts the new
    // key into it.
    if (Mod == 1)
        satirTablosu().insertNumbered(Deyim, Satir);
    else
        satirTablosu().write(Deyim, Satir);
}

QString FatsatirEkleSql() {
    return satirTablosu().insertSql();
}

QString FatsatirDuzeltSql() {
    return satirTablosu().updateSql();
}

void FatgumrukTemizle(FatgumrukBilgi& Kayit) {
    gumrukTablosu().clear(Kayit);
    // Has to follow clear(), which would otherwise wipe the date again.
    Kayit.Gumtarih = QDate::currentDate();
}

void FatgumrukOku(int Fatsirano, ormo::db::Query& Sorgu, FatgumrukBilgi& Kayit) {
    // The first argument is the invoice's key, not the row's own Sirano.
    gumrukTablosu().read(Fatsirano, Sorgu, Kayit);
}

void FatgumrukAlanlariOku(const ormo::db::Query& Sorgu, FatgumrukBilgi& Kayit) {
    gumrukTablosu().readRow(Sorgu, Kayit);
}

void FatgumrukYaz(ormo::db::Query& Deyim, const FatgumrukBilgi& Kayit) {
    // The same call serves insert and update; the SQL held by Deyim decides which. Kayit is const,
    // so the Sirano of a new row does not come back in it.
    gumrukTablosu().write(Deyim, Kayit);
}

QString FatgumrukEkleSql() {
    return gumrukTablosu().insertSql();
}

QString FatgumrukDuzeltSql() {
    return gumrukTablosu().updateSql();
}

// Beside the index that serves the reports, two single-column indexes let lines be found by
// Fsstharno or by stock card without reading the whole table.
void FatsatirTablosuTanimla(ormo::db::Schema& schema) {
    satirTablosu()
        .declare(schema)
        // An invoice's lines in their order, and the lines of each invoice counted over the
        // index alone with their stock cards (the line report by invoice) or summed by their
        // quantities (the general status's invoice list).
        .index(QStringLiteral("Ffatsirano"),
               {QStringLiteral("Ffatsirano"), QStringLiteral("Fssirano"),
                QStringLiteral("FsStsirano"), QStringLiteral("FsMiktar")})
        .index(QStringLiteral("Fsstharno"), {QStringLiteral("Fsstharno")})
        .index(QStringLiteral("FsStsirano"), {QStringLiteral("FsStsirano")});
}

void FatgumrukTablosuTanimla(ormo::db::Schema& schema) {
    // The index takes its column from the table's key, so it follows if the key changes. It is
    // needed because rows are looked up by invoice and not by the numbered Sirano.
    const QString& fatura = gumrukTablosu().key();
    gumrukTablosu().declare(schema).index(fatura, {fatura});
}
