/*
 * Ties the note and its history row to the tables Senet and Sendurum, each through one field list
 * and one table object built on first use. Reads, writes, new keys and SQL texts come from that
 * object, so the column order of a statement and of its binding have one source. To insert, a
 * caller empties a record, takes a key, fills the record and writes it through a statement made
 * from the matching insert text.
 */
#include "cheques/senet_record.h"

#include "cheques/belge_kaydi.h"
#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

using ormo::db::Fields;
using S = SenetKaydi;
using D = SendurumKaydi;

namespace {

// Each entry pairs a column with its member; the number on a text column is its length, as noted
// in the struct. The Eski values, Calistipi, Crhartip and Bulundu are absent because they are not
// columns, so code that needs the side or movement type must load the kind first.
const Fields<S>& senetAlanlari() {
    static const Fields<S> f = {
        {"Ssirano", &S::Ssirano},
        {"Scrsirano", &S::Scrsirano},
        {"Sbordrono", &S::Sbordrono},
        {"Salvertar", &S::Salvertar},
        {"Salversaat", &S::Salversaat, 5},
        {"Svade", &S::Svade},
        {"Stur", &S::Stur},
        {"Sdurum", &S::Sdurum},
        {"Ssenetno", &S::Ssenetno, 20},
        {"Skefil1", &S::Skefil1, 40},
        {"Skefil2", &S::Skefil2, 40},
        {"Sozkod", &S::Sozkod, 5},
        {"Sasilsahip", &S::Sasilsahip, 40},
        {"Stutar", &S::Stutar},
        {"Siskodu", &S::Siskodu},
        {"Spersirano", &S::Spersirano},
        {"Ssenetacik", &S::Ssenetacik, 40},
        {"Sdovsira", &S::Sdovsira},
        {"Sdovkur", &S::Sdovkur},
        {"Sdoviz", &S::Sdoviz},
        {"Spulmiktari", &S::Spulmiktari},
        {"Muhasebe", &S::Muhasebe, 1},
        {"Sbelgeno", &S::Sbelgeno, 10},
        {"Skasano", &S::Skasano},
        {"Skasakod", &S::Skasakod, 10},
        {"Skasahno", &S::Skasahno},
        {"Skasatar", &S::Skasatar},
        {"Scirocari", &S::Scirocari},
        {"Ssondurtar", &S::Ssondurtar},
        {"Stahhesap", &S::Stahhesap},
        {"Sbnsirano", &S::Sbnsirano},
        {"Scrhar", &S::Scrhar},
        {"Sencrhiade", &S::Sencrhiade},
        {"Sencrhiade2", &S::Sencrhiade2},
        {"Scirochar", &S::Scirochar},
        {"Sbanharno", &S::Sbanharno},
        {"Acan", &S::Acan, 8},
        {"Actarih", &S::Actarih},
        {"Acsaat", &S::Acsaat, 5},
        {"Degistiren", &S::Degistiren, 8},
        {"Degtarih", &S::Degtarih},
        {"Degsaat", &S::Degsaat, 5},
    };
    return f;
}

// Runs after a read, while the record still equals the row. If Stutar is read as 1000 and then
// edited to 1200, EskiStutar still says 1000.
void eskiDegerler(const ormo::db::Query&, S& s) {
    s.EskiScrsirano = s.Scrsirano;
    s.EskiSdurum = s.Sdurum;
    s.EskiStutar = s.Stutar;
    s.EskiSdoviz = s.Sdoviz;
}

const ormo::db::RecordTable<S>& senetTablosu() {
    // Kapaniade is the account closing's; the voucher key goes with its voucher.
    static const ormo::db::RecordTable<S> t({
        .table = QStringLiteral("Senet"),
        .key = QStringLiteral("Ssirano"),
        .fields = senetAlanlari(),
        .uniqueKey = true,
        .afterRead = eskiDegerler,
        .nextKey = YeniSiraNo,
    });
    return t;
}

// Every member of the history record is a column here. Aciklama holds 30 characters, against 40
// for the note's Ssenetacik.
const Fields<D>& durumAlanlari() {
    static const Fields<D> f = {
        {"Sirano", &D::Sirano},       {"Sensirano", &D::Sensirano},
        {"Crsirano", &D::Crsirano},   {"Bordrono", &D::Bordrono},
        {"Cirocari", &D::Cirocari},   {"Tahbanka", &D::Tahbanka},
        {"Takbanka", &D::Takbanka},   {"Tarih", &D::Tarih},
        {"Saat", &D::Saat, 5},        {"Aciklama", &D::Aciklama, 30},
        {"Acan", &D::Acan, 8},        {"Actarih", &D::Actarih},
        {"Acsaat", &D::Acsaat, 5},    {"Degistiren", &D::Degistiren, 8},
        {"Degtarih", &D::Degtarih},   {"Degsaat", &D::Degsaat, 5},
        {"Eskidurum", &D::Eskidurum}, {"Yenidurum", &D::Yenidurum},
        {"Muhfisno", &D::Muhfisno},   {"Sentur", &D::Sentur},
    };
    return f;
}

const ormo::db::RecordTable<D>& durumTablosu() {
    static const ormo::db::RecordTable<D> t({
        .table = QStringLiteral("Sendurum"),
        .key = QStringLiteral("Sirano"),
        .fields = durumAlanlari(),
        .uniqueKey = true,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void SenetTemizle(SenetKaydi& Kayit) {
    BelgeKaydiTemizle(senetTablosu(), Kayit, &SenetKaydi::Salvertar, &SenetKaydi::Svade,
                      &SenetKaydi::Salversaat);
}

// Any result still open on Sorgu is lost, so callers finish with it first.
void SenetOku(int Ssirano, ormo::db::Query& Sorgu, SenetKaydi& Kayit) {
    senetTablosu().read(Ssirano, Sorgu, Kayit);
}

// Whether this inserts or updates depends on the text Deyim was made with. For an insert, Ssirano
// must already hold a new key.
void SenetYaz(ormo::db::Query& Deyim, const SenetKaydi& Kayit) {
    senetTablosu().write(Deyim, Kayit);
}

// Removes the Senet row alone; SenetKaydiSil takes care of the movement, history, number and
// closing row.
void SenetSil(int Ssirano, ormo::db::Query& Sorgu) {
    senetTablosu().remove(Ssirano, Sorgu);
}

int SenetYeniSiraNo(ormo::db::Query& Sorgu) {
    return senetTablosu().newKey(Sorgu);
}

QString SenetEkleSql() {
    return senetTablosu().insertSql();
}

QString SenetDuzeltSql() {
    return senetTablosu().updateSql();
}

void SendurumBaslat(SendurumKaydi& Kayit) {
    BelgeGecmisiBaslat(durumTablosu(), Kayit);
}

void SendurumYaz(ormo::db::Query& Deyim, const SendurumKaydi& Kayit) {
    durumTablosu().write(Deyim, Kayit);
}

// Ssirano is the note's key, matched against Sensirano, not the key of a history row.
void SendurumlariSil(int Ssirano, ormo::db::Query& Sorgu) {
    BelgeGecmisiSil(Sorgu, QStringLiteral("Sendurum"), QStringLiteral("Sensirano"), Ssirano);
}

int SendurumYeniSiraNo(ormo::db::Query& Sorgu) {
    return durumTablosu().newKey(Sorgu);
}

QString SendurumEkleSql() {
    return durumTablosu().insertSql();
}
