/*
 * Maps invoice headers between rows of Fatura and FaturaBilgi through one static field list, on
 * which the record table bases its reading, writing and clearing. A read also fills Okunan with
 * the stored values, and the change-log row takes its old side from there, so a header has to be
 * read before it is edited and saved as an update. The schema definition starts from the same
 * record table and adds the voucher column and the indexes.
 */
#include "invoicing/fatura_record.h"

#include "accounts/change_log_row.h"
#include "platform/db/connection.h"
#include "platform/db/number_guard.h"
#include "platform/db/record_table.h"
#include "platform/db/transaction.h"
#include "shell/data/duzhar.h"

using ormo::db::Fields;
using F = FaturaBilgi;

namespace {

// The columns read into the record; Iptal is written but not read back.
const Fields<F>& alanlar() {
    // Each entry ties a column name to a member, and text entries add the width the record
    // carries. The list is a function-local static because the static in tablo() is built from it:
    // it comes into being on the first call, whatever the order in which the program's static
    // objects are initialised.
    static const Fields<F> f = {
        {"Sirano", &F::Sirano},
        {"Fbelgeno", &F::Fbelgeno, 10},
        {"Crsirano", &F::Crsirano},
        {"Ftarih", &F::Ftarih},
        {"Fsaat", &F::Fsaat, 5},
        {"Ftur", &F::Ftur},
        {"Fcalistipi", &F::Fcalistipi},
        {"Firsno", &F::Firsno, 20},
        {"Firstar", &F::Firstar},
        {"Fvade", &F::Fvade},
        {"Teslimtarihi", &F::Teslimtarihi},
        {"Fdepo", &F::Fdepo},
        {"Faciklama1", &F::Faciklama1, 40},
        {"Faciklama2", &F::Faciklama2, 40},
        {"Faciklama3", &F::Faciklama3, 40},
        {"Faciklama4", &F::Faciklama4, 40},
        {"Faciklama5", &F::Faciklama5, 40},
        {"Fsatan", &F::Fsatan},
        {"Fozelkod", &F::Fozelkod, 5},
        {"Fiskodu", &F::Fiskodu},
        {"Fsatirsay", &F::Fsatirsay},
        {"Faratoplam", &F::Faratoplam},
        {"Ffatgiskor", &F::Ffatgiskor},
        {"Ffatgisktop", &F::Ffatgisktop},
        {"Fsatiskor", &F::Fsatiskor},
        {"Fsatisktop", &F::Fsatisktop},
        {"Fsoniskor", &F::Fsoniskor},
        {"Fsonisktop", &F::Fsonisktop},
        {"Fsoniskor1", &F::Fsoniskor1},
        {"Fsoniskor2", &F::Fsoniskor2},
        {"Fsoniskor3", &F::Fsoniskor3},
        {"Fsoniskor4", &F::Fsoniskor4},
        {"Fsoniskor5", &F::Fsoniskor5},
        {"Fsonisktop1", &F::Fsonisktop1},
        {"Fsonisktop2", &F::Fsonisktop2},
        {"Fsonisktop3", &F::Fsonisktop3},
        {"Fsonisktop4", &F::Fsonisktop4},
        {"Fsonisktop5", &F::Fsonisktop5},
        {"Fsatisktop1", &F::Fsatisktop1},
        {"Fsatisktop2", &F::Fsatisktop2},
        {"Fsatisktop3", &F::Fsatisktop3},
        {"Fsatisktop4", &F::Fsatisktop4},
        {"Fsatisktop5", &F::Fsatisktop5},
        {"Fmalfazor", &F::Fmalfazor},
        {"Fmalfaztop", &F::Fmalfaztop},
        {"Fotvoran", &F::Fotvoran},
        {"Fotvtop", &F::Fotvtop},
        {"Ftevkifor", &F::Ftevkifor},
        {"Fktevfpayda", &F::Fktevfpayda},
        {"Ftevkiftut", &F::Ftevkiftut},
        {"Fkdvoran", &F::Fkdvoran},
        {"Fkdvtop", &F::Fkdvtop},
        {"Fkdvor1", &F::Fkdvor1},
        {"Fkdvor2", &F::Fkdvor2},
        {"Fkdvor3", &F::Fkdvor3},
        {"Fkdvor4", &F::Fkdvor4},
        {"Fkdvor5", &F::Fkdvor5},
        {"Fkdvor6", &F::Fkdvor6},
        {"Fkdvor7", &F::Fkdvor7},
        {"Fkdvor8", &F::Fkdvor8},
        {"Fkdvor9", &F::Fkdvor9},
        {"Fkdvor10", &F::Fkdvor10},
        {"Fkdvmik1", &F::Fkdvmik1},
        {"Fkdvmik2", &F::Fkdvmik2},
        {"Fkdvmik3", &F::Fkdvmik3},
        {"Fkdvmik4", &F::Fkdvmik4},
        {"Fkdvmik5", &F::Fkdvmik5},
        {"Fkdvmik6", &F::Fkdvmik6},
        {"Fkdvmik7", &F::Fkdvmik7},
        {"Fkdvmik8", &F::Fkdvmik8},
        {"Fkdvmik9", &F::Fkdvmik9},
        {"Fkdvmik10", &F::Fkdvmik10},
        {"Fkdvmatrah1", &F::Fkdvmatrah1},
        {"Fkdvmatrah2", &F::Fkdvmatrah2},
        {"Fkdvmatrah3", &F::Fkdvmatrah3},
        {"Fkdvmatrah4", &F::Fkdvmatrah4},
        {"Fkdvmatrah5", &F::Fkdvmatrah5},
        {"Fkdvmatrah6", &F::Fkdvmatrah6},
        {"Fkdvmatrah7", &F::Fkdvmatrah7},
        {"Fkdvmatrah8", &F::Fkdvmatrah8},
        {"Fkdvmatrah9", &F::Fkdvmatrah9},
        {"Fkdvmatrah10", &F::Fkdvmatrah10},
        {"Ftutar", &F::Ftutar},
        {"Fcrhar", &F::Fcrhar},
        {"Ftescari", &F::Ftescari},
        {"Kapanmis", &F::Kapanmis, 1},
        {"Fkapatcrhar", &F::Fkapatcrhar},
        {"FTopMiktar", &F::FTopMiktar},
        {"Fdovsira", &F::Fdovsira},
        {"Fdovkod", &F::Fdovkod, 5},
        {"Fdovkur", &F::Fdovkur},
        {"Fdoviz", &F::Fdoviz},
        {"Fdovsira2", &F::Fdovsira2},
        {"Fdovkur2", &F::Fdovkur2},
        {"Fdoviz2", &F::Fdoviz2},
        {"Fatdovtip", &F::Fatdovtip},
        {"Fatparite", &F::Fatparite},
        {"FTopMiktar2", &F::FTopMiktar2},
        {"FTopMiktar3", &F::FTopMiktar3},
        {"FHacimtop", &F::FHacimtop},
        {"FBrutagtop", &F::FBrutagtop},
        {"FNetagtop", &F::FNetagtop},
        {"Versongid", &F::Versongid},
        {"Cikisyeri", &F::Cikisyeri, 30},
        {"Varisyeri", &F::Varisyeri, 30},
        {"Tasimasekli", &F::Tasimasekli, 30},
        {"Konteynerno", &F::Konteynerno, 30},
        {"Urunmensei", &F::Urunmensei, 30},
        {"Gumrukvermakno", &F::Gumrukvermakno, 30},
        {"Gumrukvertar", &F::Gumrukvertar},
        {"Kutusayisielle", &F::Kutusayisielle},
        {"Netagirlikelle", &F::Netagirlikelle},
        {"Brutagirlikelle", &F::Brutagirlikelle},
        {"Kapanan", &F::Kapanan},
        {"Degistir", &F::Degistir},
        {"Keyvalue", &F::Keyvalue, 20},
        {"Acan", &F::Acan, 8},
        {"Actarih", &F::Actarih},
        {"Acsaat", &F::Acsaat, 5},
        {"Degistiren", &F::Degistiren, 8},
        {"Degtarih", &F::Degtarih},
        {"Degsaat", &F::Degsaat, 5},
        {"Muhasebe", &F::Muhasebe, 1},
    };
    return f;
}

const Fields<FaturaOkunan>& okunanAlanlar() {
    using O = FaturaOkunan;
    // These columns stand in the main list too, so one row fills both the working value and the
    // remembered one. After the user changes a total from 100 to 150, Ftutar is 150 while
    // Okunan.Ftutar is still 100.
    static const Fields<O> f = {
        {"Fbelgeno", &O::Fbelgeno, 10}, {"Ftarih", &O::Ftarih},
        {"Crsirano", &O::Crsirano},     {"Ftutar", &O::Ftutar},
        {"Fdoviz", &O::Fdoviz},         {"Fdepo", &O::Fdepo},
        {"Acan", &O::Acan, 8},          {"Actarih", &O::Actarih},
        {"Acsaat", &O::Acsaat, 5},      {"Degistiren", &O::Degistiren, 8},
        {"Degtarih", &O::Degtarih},     {"Degsaat", &O::Degsaat, 5},
    };
    return f;
}

// Every read of a header also fills its read-back values.
void okunanlariOku(const ormo::db::Query& Sorgu, FaturaBilgi& Fatura) {
    // Takes the values from the query it is handed, without a statement of its own, so that query
    // must still stand on the header's row.
    ormo::db::readFields(Sorgu, okunanAlanlar(), Fatura.Okunan);
}

// Iptal is set by the insert and afterwards only by the cancel and its undo; the voucher
// Muhfisno is the posting's.
const ormo::db::RecordTable<F>& tablo() {
    // The record has no member for Muhfisno, so the insert gives it the literal 0, which stands
    // for no voucher. The value 255 is what Bulundu shows when the key has no row. The hook keeps
    // Okunan in step with the record whichever read is used.
    static const ormo::db::RecordTable<F> t({
        .table = QStringLiteral("Fatura"),
        .key = QStringLiteral("Sirano"),
        .fields = alanlar(),
        .uniqueKey = true,
        .insertOnly = {{"Iptal", &F::Iptal, 1}},
        .onInsert = {{QStringLiteral("Muhfisno"), QStringLiteral("0")}},
        .notFound = 255,
        .afterRead = okunanlariOku,
    });
    return t;
}

} // namespace

const Fields<F>& FaturaAlanlari() {
    return alanlar();
}

// Prepares a record for a new invoice. The defaults come after the clear of the columns, which
// would otherwise overwrite them.
void FaturaTemizle(FaturaBilgi& Fatura) {
    tablo().clear(Fatura);
    // The day is taken once, at midnight, so the dates below agree even when the clock passes
    // midnight in between. The time of day goes into Fsaat instead.
    const QDateTime bugun(QDate::currentDate(), QTime(0, 0));
    Fatura.Ftarih = bugun;
    Fatura.Fvade = bugun;
    Fatura.Teslimtarihi = bugun;
    Fatura.Gumrukvertar = bugun;
    // The remembered date gets the same day, so a new invoice whose date is left alone shows no
    // date change when it is compared with Okunan.
    Fatura.Okunan.Ftarih = bugun;
    // This flag is no column and is missing from the field list, so it is reset by hand. Left over
    // from the previous invoice, it would let the save replace a number the user typed.
    Fatura.BelgenoOnerildi = false;
    Fatura.Fsaat = SimdikiSaat();
}

// Reading into a record that has been edited also replaces Okunan, so the old values for the
// change log are gone afterwards.
void FaturaOku(int Sirano, ormo::db::Query& Sorgu, FaturaBilgi& Fatura) {
    tablo().read(Sirano, Sorgu, Fatura);
}

// For callers that walk headers with a statement of their own: it takes the current row and
// neither opens nor moves the query. That statement has to deliver the columns of the field list.
void FaturaAlanlariOku(const ormo::db::Query& Sorgu, FaturaBilgi& Fatura) {
    tablo().readRow(Sorgu, Fatura);
}

// Mod does not choose the statement, it only decides whether a change-log row follows. Deyim must
// already hold the matching SQL: an update passed with Mod 1 would be written without a trace in
// the log.
void FaturaYaz(ormo::db::Query& Deyim, const FaturaBilgi& Fatura, int Mod) {
    ormo::db::Connection& c = Deyim.connection();
    // The connection comes from Deyim, so the header and its log row share one transaction. An
    // exception from either write skips the commit, so no change is committed without its log row.
    ormo::db::Transaction t(c);
    tablo().write(Deyim, Fatura);
    if (Mod == 2) {
        // The log needs a query of its own because Deyim holds the header statement.
        ormo::db::Query duzhekle(c, DuzharEkleSql());
        FaturaDegisiklikYaz(duzhekle, Fatura, 1);
    }
    t.commit();
}

// Writes no change-log row itself. A caller that wants the deletion logged calls
// FaturaDegisiklikYaz with Islem 2, for which it needs the record as it was read.
void FaturaSil(int Sirano, ormo::db::Query& Sorgu) {
    tablo().remove(Sirano, Sorgu);
}

// The old side comes from Okunan and the new side from the record itself. An invoice read with 100
// on account 7 and saved with 120 on account 9 logs Orkultutar 100, Sontutar 120, Oncari 7 and
// Soncari 9. A record that was never read would log an old total and account of 0.
void FaturaDegisiklikYaz(ormo::db::Query& Duzhekle, const FaturaBilgi& Fatura, int Islem) {
    const FaturaOkunan& o = Fatura.Okunan;
    DuzharKayit d = DamgaliDegisiklikKaydi(BaglantiOturumu(Duzhekle.connection()), 4, Islem,
                                           QStringLiteral("Fatura"), Fatura.Sirano, o);
    d.Orkultutar = o.Ftutar;
    d.Sontutar = Fatura.Ftutar;
    d.Oncari = o.Crsirano;
    d.Soncari = Fatura.Crsirano;
    DuzharYaz(Duzhekle, d);
}

void FaturaFiltresiTemizle(FaturaFiltre& Filtre) {
    // Assigning a fresh filter empties the texts and dates and sets Iptal to 0, which lists
    // cancelled invoices too. It also sets the shown flags to 0, so they are filled after it.
    Filtre = FaturaFiltre{};
    Filtre.Gosterilen.fill(1);
}

// Besides the common columns this insert carries Iptal and the literal 0 for Muhfisno, which the
// update leaves out. The two texts are therefore not interchangeable.
QString FaturaEkleSql() {
    return tablo().insertSql();
}

QString FaturaDuzeltSql() {
    return tablo().updateSql();
}

void FaturaTablosuTanimla(ormo::db::Schema& schema) {
    // Muhfisno is added by hand because no field list names it. The single-column indexes on
    // Crsirano and Muhfisno are retired because wider ones begin with the same column and serve
    // the same lookups. Where Sirano ends an index it breaks ties, so two invoices of one day keep
    // a fixed order.
    tablo()
        .declare(schema)
        .integer(QStringLiteral("Muhfisno"))
        // An account's invoices and a voucher's, in the orders of the list by the account and by
        // the voucher: each group in the order of its date and key.
        .index(QStringLiteral("CrsiranoTarih"),
               {QStringLiteral("Crsirano"), QStringLiteral("Ftarih"), QStringLiteral("Sirano")})
        .retireIndex(QStringLiteral("Crsirano"))
        // Whether an account has an invoice of a type at all (the collection list), one probe.
        .index(QStringLiteral("CrsiranoFtur"), {QStringLiteral("Crsirano"), QStringLiteral("Ftur")})
        .index(QStringLiteral("MuhfisnoSira"),
               {QStringLiteral("Muhfisno"), QStringLiteral("Sirano")})
        .retireIndex(QStringLiteral("Muhfisno"))
        .index(QStringLiteral("Fbelgeno"), {QStringLiteral("Fbelgeno")})
        .index(QStringLiteral("Ftarih"), {QStringLiteral("Ftarih")})
        // The orders of the invoice list.
        .index(QStringLiteral("FtarihSira"),
               {QStringLiteral("Ftarih"), QStringLiteral("Fbelgeno"), QStringLiteral("Sirano")})
        .index(QStringLiteral("FbelgenoSira"),
               {QStringLiteral("Fbelgeno"), QStringLiteral("Ftarih"), QStringLiteral("Sirano")})
        // The serial numbers by their invoices' numbers walk the invoices in that order.
        .index(QStringLiteral("FbelgenoSirano"),
               {QStringLiteral("Fbelgeno"), QStringLiteral("Sirano")})
        .index(QStringLiteral("FtutarSira"), {QStringLiteral("Ftutar"), QStringLiteral("Sirano")})
        // The due-date order of the invoice report.
        .index(QStringLiteral("FvadeSira"), {QStringLiteral("Fvade"), QStringLiteral("Sirano")})
        // The print runs of the sales invoices of a day and of a number range.
        .index(QStringLiteral("FturTarih"),
               {QStringLiteral("Ftur"), QStringLiteral("Ftarih"), QStringLiteral("Fbelgeno")})
        .index(QStringLiteral("FturBelgeno"), {QStringLiteral("Ftur"), QStringLiteral("Fbelgeno")})
        // The invoices a till takeover wrote are found again by its key.
        .index(QStringLiteral("Keyvalue"), {QStringLiteral("Keyvalue"), QStringLiteral("Sirano")})
        // A sales representative's invoices of a day (the settlement, the representatives'
        // report by representative) and the report by date.
        .index(QStringLiteral("FsatanTarih"),
               {QStringLiteral("Fsatan"), QStringLiteral("Ftarih"), QStringLiteral("Sirano")})
        .index(QStringLiteral("FtarihSirano"),
               {QStringLiteral("Ftarih"), QStringLiteral("Sirano")});
}

// The width 10 is that of Fbelgeno in both field lists above, so the three have to change
// together.
const ormo::db::NumberColumn& FaturaNumarasi() {
    // One number for one invoice, whatever its type.
    static const ormo::db::NumberColumn sutun{QStringLiteral("Fatura"), QStringLiteral("Fatura"),
                                              QStringLiteral("Fbelgeno"), 10,
                                              QStringLiteral("Sirano")};
    return sutun;
}
