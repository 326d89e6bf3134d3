/*
 * Maps the order header and order line records to the Siparis and Sipsatir tables and declares the
 * order tables in the schema. One field list per record ties column names to members, and a
 * RecordTable built on that list serves clearing, reading, writing and SQL text. Reading also
 * keeps a copy of chosen values inside the record, and the change log later compares these with
 * the new ones. So an edit has to start from a record that was read, then changed, then written
 * with a statement prepared from this file's SQL.
 */
#include "orders/siparis_record.h"

#include "accounts/change_log_row.h"
#include "platform/db/record_table.h"
#include "shell/data/duzhar.h"

#include <QTime>

using ormo::db::Fields;
using H = SiparisKaydi;
using L = SipsatirKaydi;

namespace {

// Text columns carry their width as a third value, the same widths the record's member comments
// give. Otvtoplam, Okunan and Bulundu are absent because they live in memory only. SDurum is an
// ordinary field, so an edit writes back whatever status the record holds.
const Fields<H>& baslikAlanlari() {
    // Built on the first call and kept for the life of the program, so the table object that uses
    // the list does not depend on the order in which source files initialise their statics.
    static const Fields<H> f = {
        {"Sirano", &H::Sirano},
        {"Sbelgeno", &H::Sbelgeno, 10},
        {"Crsirano", &H::Crsirano},
        {"Starih", &H::Starih},
        {"SSaat", &H::SSaat, 5},
        {"Stur", &H::Stur},
        {"SCalistipi", &H::SCalistipi},
        {"Stescari", &H::Stescari},
        {"Svade", &H::Svade},
        {"Saciklama1", &H::Saciklama1, 40},
        {"Saciklama2", &H::Saciklama2, 40},
        {"Saciklama3", &H::Saciklama3, 40},
        {"Saciklama4", &H::Saciklama4, 40},
        {"Saciklama5", &H::Saciklama5, 40},
        {"SSatan", &H::SSatan},
        {"Ssatirsay", &H::Ssatirsay},
        {"Sozelkod", &H::Sozelkod, 5},
        {"Saratoplam", &H::Saratoplam},
        {"Sdovsira", &H::Sdovsira},
        {"Sdovkur", &H::Sdovkur},
        {"Sdoviz", &H::Sdoviz},
        {"Ssipgiskor", &H::Ssipgiskor},
        {"Ssipgisktop", &H::Ssipgisktop},
        {"Ssatiskor", &H::Ssatiskor},
        {"Ssatisktop", &H::Ssatisktop},
        {"Ssoniskor", &H::Ssoniskor},
        {"Ssonisktop", &H::Ssonisktop},
        {"Ssoniskor1", &H::Ssoniskor1},
        {"Ssoniskor2", &H::Ssoniskor2},
        {"Ssoniskor3", &H::Ssoniskor3},
        {"Ssoniskor4", &H::Ssoniskor4},
        {"Ssoniskor5", &H::Ssoniskor5},
        {"Ssonisktop1", &H::Ssonisktop1},
        {"Ssonisktop2", &H::Ssonisktop2},
        {"Ssonisktop3", &H::Ssonisktop3},
        {"Ssonisktop4", &H::Ssonisktop4},
        {"Ssonisktop5", &H::Ssonisktop5},
        {"Skdvoran", &H::Skdvoran},
        {"Skdvtop", &H::Skdvtop},
        {"Skdvor1", &H::Skdvor1},
        {"Skdvor2", &H::Skdvor2},
        {"Skdvor3", &H::Skdvor3},
        {"Skdvor4", &H::Skdvor4},
        {"Skdvor5", &H::Skdvor5},
        {"Skdvor6", &H::Skdvor6},
        {"Skdvor7", &H::Skdvor7},
        {"Skdvor8", &H::Skdvor8},
        {"Skdvor9", &H::Skdvor9},
        {"Skdvor10", &H::Skdvor10},
        {"Skdvmik1", &H::Skdvmik1},
        {"Skdvmik2", &H::Skdvmik2},
        {"Skdvmik3", &H::Skdvmik3},
        {"Skdvmik4", &H::Skdvmik4},
        {"Skdvmik5", &H::Skdvmik5},
        {"Skdvmik6", &H::Skdvmik6},
        {"Skdvmik7", &H::Skdvmik7},
        {"Skdvmik8", &H::Skdvmik8},
        {"Skdvmik9", &H::Skdvmik9},
        {"Skdvmik10", &H::Skdvmik10},
        {"Smiktartop", &H::Smiktartop},
        {"Stutar", &H::Stutar},
        {"SDurum", &H::SDurum},
        {"Referansno", &H::Referansno, 10},
        {"Acan", &H::Acan, 8},
        {"Actarih", &H::Actarih},
        {"Acsaat", &H::Acsaat, 5},
        {"Degistiren", &H::Degistiren, 8},
        {"Degtarih", &H::Degtarih},
        {"Degsaat", &H::Degsaat, 5},
    };
    return f;
}

// SsTesmik, SsTesdurum, Ssirsno and Ssfatno are ordinary fields, so an update writes them from the
// record: a line that is edited must carry its stored deliveries or they are overwritten. The Eski
// members are left out since they only remember the loaded state.
const Fields<L>& satirAlanlari() {
    static const Fields<L> f = {
        {"Ssipsirano", &L::Ssipsirano},   {"SsSirano", &L::SsSirano},
        {"Ssatirno", &L::Ssatirno},       {"SsStsirano", &L::SsStsirano},
        {"SsSatacik", &L::SsSatacik, 50}, {"SsMiktar", &L::SsMiktar},
        {"Ssasilmik", &L::Ssasilmik},     {"Ssmalfazlasi", &L::Ssmalfazlasi},
        {"Ssdepo", &L::Ssdepo},           {"SsBirim", &L::SsBirim, 10},
        {"SsFiyat", &L::SsFiyat},         {"SsAratutar", &L::SsAratutar},
        {"SsKdvoran", &L::SsKdvoran},     {"SsKdvtutar", &L::SsKdvtutar},
        {"Ssiskor", &L::Ssiskor},         {"Ssisktop", &L::Ssisktop},
        {"Ssiskor1", &L::Ssiskor1},       {"Ssiskor2", &L::Ssiskor2},
        {"Ssiskor3", &L::Ssiskor3},       {"Ssiskor4", &L::Ssiskor4},
        {"Ssiskor5", &L::Ssiskor5},       {"Ssisktop1", &L::Ssisktop1},
        {"Ssisktop2", &L::Ssisktop2},     {"Ssisktop3", &L::Ssisktop3},
        {"Ssisktop4", &L::Ssisktop4},     {"Ssisktop5", &L::Ssisktop5},
        {"SsTutar", &L::SsTutar},         {"SsTesmik", &L::SsTesmik},
        {"SsTesdurum", &L::SsTesdurum},   {"Ssirsno", &L::Ssirsno},
        {"Ssfatno", &L::Ssfatno},
    };
    return f;
}

// Written by the insert alone: the production planning of a line starts at 0.
const Fields<L>& planlamaAlanlari() {
    // These values come from the record's members, not from constants, so a line copied from
    // another order starts its planning at 0 only if the members are 0 when it is inserted.
    static const Fields<L> f = {
        {"Uretimebas", &L::Uretimebas},     {"Uretime", &L::Uretime},
        {"Stokdan", &L::Stokdan},           {"Ellekapat", &L::Ellekapat},
        {"Uretimetam", &L::Uretimetam},     {"Stokdantam", &L::Stokdantam},
        {"Ellekapattam", &L::Ellekapattam},
    };
    return f;
}

// Runs after a row is read. The values are assigned by position, so their order must stay that of
// the members of SiparisOkunan; swapping two texts such as Acan and Acsaat would still compile and
// put wrong stamps in the log.
void okunan(const ormo::db::Query&, H& r) {
    r.Okunan = {r.Crsirano, r.Stutar,     r.Acan,     r.Actarih,
                r.Acsaat,   r.Degistiren, r.Degtarih, r.Degsaat};
}

// Keeps the loaded line number, card and quantity beside the editable ones. A line read with
// SsMiktar 10 and then changed to 12 still has 10 in EskiMiktar.
void yuklenen(const ormo::db::Query&, L& r) {
    r.EskiSatirno = r.Ssatirno;
    r.EskiStsirano = r.SsStsirano;
    r.EskiMiktar = r.SsMiktar;
}

const ormo::db::RecordTable<H>& siparis() {
    static const ormo::db::RecordTable<H> t({
        .table = QStringLiteral("Siparis"),
        .key = QStringLiteral("Sirano"),
        .fields = baslikAlanlari(),
        .uniqueKey = true,
        // A new order is not planned; the update leaves the planning alone.
        .onInsert = {{QStringLiteral("Planlama"), QStringLiteral("0")}},
        .notFound = 255,
        .afterRead = okunan,
    });
    return t;
}

// The planning columns stand in insertOnly and not in fields, which keeps an edit of a line from
// resetting planning already done on it.
const ormo::db::RecordTable<L>& sipsatir() {
    static const ormo::db::RecordTable<L> t({
        .table = QStringLiteral("Sipsatir"),
        .key = QStringLiteral("SsSirano"),
        .fields = satirAlanlari(),
        .uniqueKey = true,
        .insertOnly = planlamaAlanlari(),
        .notFound = 255,
        .afterRead = yuklenen,
    });
    return t;
}

} // namespace

// Clearing comes first because it would wipe the defaults set after it.
void SiparisTemizle(SiparisKaydi& Siparis) {
    siparis().clear(Siparis);
    // Both dates are set to midnight; the time of day is held apart in SSaat as 24-hour text such
    // as "09:05", which fills its five characters exactly.
    const QDateTime bugun(QDate::currentDate(), QTime(0, 0));
    Siparis.Starih = bugun;
    Siparis.Svade = bugun;
    Siparis.SSaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void SiparisOku(int Sirano, ormo::db::Query& Sorgu, SiparisKaydi& Siparis) {
    siparis().read(Sirano, Sorgu, Siparis);
}

// For callers that walk a result set themselves: Sorgu must already stand on a row, and it is not
// moved here.
void SiparisAlanlariOku(const ormo::db::Query& Sorgu, SiparisKaydi& Siparis) {
    siparis().readRow(Sorgu, Siparis);
}

// Deyim must be prepared from SiparisEkleSql for a new order or SiparisDuzeltSql for an edit. Mod
// does not choose the statement, it only decides about the log row, so the two have to agree.
void SiparisYaz(ormo::db::Query& Deyim, const SiparisKaydi& Siparis, int Mod) {
    siparis().write(Deyim, Siparis);
    if (Mod == 2) {
        // The log statement uses Deyim's own connection, so the log row shares the transaction of
        // the header. It comes after the write, so a write that throws leaves no log row.
        ormo::db::Query duzhekle(Deyim.connection(), DuzharEkleSql());
        SiparisDuzharYaz(duzhekle, Siparis, 1);
    }
}

// Handles the header alone: lines, payment plan, colour/size rows and the change-log row are left
// to the caller.
void SiparisSil(int Sirano, ormo::db::Query& Sorgu) {
    siparis().remove(Sirano, Sorgu);
}

// Old values come from Okunan, which writing does not refresh. A second edit therefore needs a new
// read first, or it is logged against the values from before the first one.
void SiparisDuzharYaz(ormo::db::Query& Duzhekle, const SiparisKaydi& Siparis, int Islem) {
    const SiparisOkunan& o = Siparis.Okunan;
    // Passing the read copy instead of the record gives the log the stamps the order had before
    // this change, even if the record already holds new ones.
    DuzharKayit d = DamgaliDegisiklikKaydi(BaglantiOturumu(Duzhekle.connection()), 3, Islem,
                                           QStringLiteral("Sipariş"), Siparis.Sirano, o);
    // An order read with account 7 and total 100 and saved with account 9 and total 150 logs 100
    // and 150 as totals, 7 and 9 as accounts. For a delete straight after a read both sides are
    // equal.
    d.Orkultutar = o.Stutar;
    d.Sontutar = Siparis.Stutar;
    d.Oncari = o.Crsirano;
    d.Soncari = Siparis.Crsirano;
    DuzharYaz(Duzhekle, d);
}

void SipsatirTemizle(SipsatirKaydi& Satir) {
    sipsatir().clear(Satir);
}

void SipsatirAlanlariOku(const ormo::db::Query& Sorgu, SipsatirKaydi& Satir) {
    sipsatir().readRow(Sorgu, Satir);
}

// Unlike SiparisYaz, this adds no change-log row.
void SipsatirYaz(ormo::db::Query& Deyim, const SipsatirKaydi& Satir) {
    sipsatir().write(Deyim, Satir);
}

QString SiparisEkleSql() {
    return siparis().insertSql();
}

QString SiparisDuzeltSql() {
    return siparis().updateSql();
}

QString SipsatirEkleSql() {
    return sipsatir().insertSql();
}

QString SipsatirDuzeltSql() {
    return sipsatir().updateSql();
}

void SiparisKayitTablolariTanimla(ormo::db::Schema& schema) {
    // The columns added below are not in baslikAlanlari, so saving an edited order cannot
    // overwrite its approval or its invoice and delivery-note links. Planlama is the one the
    // insert sets.
    ormo::db::TableDef& baslik = siparis().declare(schema);
    // Written by the invoice and delivery-note saves and by the order list.
    baslik.integer(QStringLiteral("Planlama"))
        .integer(QStringLiteral("Sfatno"))
        .integer(QStringLiteral("Sirsno"))
        .integer(QStringLiteral("Onaydurum"))
        .text(QStringLiteral("Onaylayan"), 8)
        .date(QStringLiteral("Onaytarih"))
        .text(QStringLiteral("Onaysaat"), 5);
    // These indexes take the bare column name. The loop further down appends "Sira", which lets
    // Sfatno have a second index under another name.
    for (const char* c : {"Stescari", "SSatan", "Sdovsira", "Sfatno", "Sirsno"})
        baslik.index(QString::fromLatin1(c), {QString::fromLatin1(c)});
    // The order report in the order of the account's key ("Sıra Numarası").
    baslik.index(QStringLiteral("Crsirano"),
                 {QStringLiteral("Crsirano"), QStringLiteral("Sirano")});
    // The number proposal looks at the numbers of one type.
    baslik.index(QStringLiteral("SbelgenoSira"),
                 {QStringLiteral("Sbelgeno"), QStringLiteral("Sirano")});
    // With Stur leading, the numbers of one type lie together in order, so the highest one after a
    // typed prefix is found in a single range without passing other types.
    baslik.index(QStringLiteral("SturBelgeno"),
                 {QStringLiteral("Stur"), QStringLiteral("Sbelgeno")});
    // The orders of the order list.
    for (const char* c : {"Starih", "Svade", "Referansno", "Stur", "Sfatno"})
        baslik.index(QString::fromLatin1(c) + QStringLiteral("Sira"),
                     {QString::fromLatin1(c), QStringLiteral("Sirano")});
    // Gives one account's orders by date, with Sirano settling the order of those on the same
    // date.
    baslik.index(QStringLiteral("CrsiranoTarih"),
                 {QStringLiteral("Crsirano"), QStringLiteral("Starih"), QStringLiteral("Sirano")});

    ormo::db::TableDef& satirlar = sipsatir().declare(schema);
    // Not part of satirAlanlari, so the line record neither reads nor writes it.
    satirlar.real(QStringLiteral("Sstekliffiyat"));
    for (const char* c : {"Ssipsirano", "SsStsirano", "Ssdepo", "Ssirsno", "Ssfatno"})
        satirlar.index(QString::fromLatin1(c), {QString::fromLatin1(c)});
    // The line report's quantity and amount orders; in the quantity's, the order's key after
    // the line's keeps a period to the lines of its orders within the index.
    satirlar.index(
        QStringLiteral("SsmiktarSira"),
        {QStringLiteral("Ssmiktar"), QStringLiteral("SsSirano"), QStringLiteral("Ssipsirano")});
    satirlar.index(QStringLiteral("SstutarSira"),
                   {QStringLiteral("Sstutar"), QStringLiteral("SsSirano")});
    // An order's lines in line order.
    satirlar.index(
        QStringLiteral("Ssipsirano_Satir"),
        {QStringLiteral("Ssipsirano"), QStringLiteral("Ssatirno"), QStringLiteral("SsSirano")});

    // Has no RecordTable here. Each row has its own counter, and Siparisno, which is indexed,
    // links it to the order.
    schema.table(QStringLiteral("Sipodeme"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Siparisno"))
        .date(QStringLiteral("Vade"))
        .real(QStringLiteral("Tutar"))
        .text(QStringLiteral("Aciklama"), 60)
        .index(QStringLiteral("Siparisno"), {QStringLiteral("Siparisno")});

    ormo::db::TableDef& renk = schema.table(QStringLiteral("Sipsatrenk"))
                                   .counter(QStringLiteral("Sirano"))
                                   .integer(QStringLiteral("Sipsatirno"))
                                   .integer(QStringLiteral("Sipno"))
                                   .integer(QStringLiteral("Stsirano"))
                                   .integer(QStringLiteral("Renkno"))
                                   .integer(QStringLiteral("Renksatir"))
                                   .integer(QStringLiteral("Bedenno"))
                                   .integer(QStringLiteral("Bedensatir"))
                                   .real(QStringLiteral("Giren"))
                                   .real(QStringLiteral("Cikan"));
    // The same seven planning columns as on the order line, here per colour/size row; a change to
    // the set in planlamaAlanlari concerns this list too.
    for (const char* c : {"Uretime", "Stokdan", "Ellekapat", "Uretimetam", "Stokdantam",
                          "Ellekapattam", "Uretimebas"})
        renk.real(QString::fromLatin1(c));
    for (const char* c : {"Sipno", "Stsirano", "Renkno", "Bedenno"})
        renk.index(QString::fromLatin1(c), {QString::fromLatin1(c)});
}
