/*
 * Ties the four instalment-sale records to their tables. Each table has one column list, and the
 * reading, the binding, the insert and update SQL and the schema declaration all go through it, so
 * a column is added or widened in one place. A caller prepares a statement from one of the Sql
 * functions, keeps it, and later passes it with a filled record to the write or save function of
 * the same table. Fields without a column, such as the old amounts, Durum and Mod, never come from
 * the list: the after-read hooks or the callers set them.
 */
#include "instalments/sozlesme_kayitlari.h"

#include "platform/db/record_table.h"

#include <QTime>

using ormo::db::RecordTable;

namespace {

using S = SozlesmeKaydi;
using St = SozsatirKaydi;
using T = TaksitKaydi;
using M = MusteriKaydi;

// Hooked in as afterRead of the contract table. It keeps the total as loaded, so that a later
// change of Tutar can be measured against it, and its Durum 1 replaces the -1 that SozlesmeOku
// sets beforehand.
void sozlesmeOkundu(const ormo::db::Query&, S& r) {
    r.EskiTutar = r.Tutar;
    r.Durum = 1;
}

// Built on the first call and kept for the life of the program; C++ makes that first
// initialisation thread-safe. Unlike the other three tables this one names no counter, so the
// contract's key must be in the record before the insert. The numbers beside the text columns are
// the lengths noted on the record's fields, and the two have to stay equal.
const RecordTable<S>& sozlesmeler() {
    static const RecordTable<S> t({
        .table = QStringLiteral("Sozlesme"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &S::Sirano},
                {"Musteri", &S::Musteri},
                {"Tarih", &S::Tarih},
                {"Saat", &S::Saat, 5},
                {"Tur", &S::Tur},
                {"Ozelkod", &S::Ozelkod, 10},
                {"Aciklama", &S::Aciklama, 50},
                {"Depono", &S::Depono},
                {"Satici", &S::Satici},
                {"Urunsay", &S::Urunsay},
                {"Toplam", &S::Toplam},
                {"Kdvor", &S::Kdvor},
                {"Kdvtop", &S::Kdvtop},
                {"Iskor", &S::Iskor},
                {"Isktop", &S::Isktop},
                {"Tutar", &S::Tutar},
                {"Taksitsay", &S::Taksitsay},
                {"Takbastar", &S::Takbastar},
                {"Pestarih", &S::Pestarih},
                {"Pesmiktar", &S::Pesmiktar},
                {"Kasasira", &S::Kasasira},
                {"Kasahar", &S::Kasahar},
                {"Taksittipi", &S::Taksittipi},
                {"Posbanka", &S::Posbanka},
                {"FUnvan", &S::FUnvan, 40},
                {"FAdres1", &S::FAdres1, 40},
                {"FAdres2", &S::FAdres2, 40},
                {"FAdres3", &S::FAdres3, 40},
                {"FSehir", &S::FSehir, 25},
                {"Fvergida", &S::Fvergida, 20},
                {"FVergino", &S::FVergino, 20},
                {"FBelgeno", &S::FBelgeno, 10},
                {"FTarih", &S::FTarih},
                {"FAciklama", &S::FAciklama, 40},
                {"FYazdurum", &S::FYazdurum},
                {"FEnsonyaztut", &S::FEnsonyaztut},
                {"FEnsonyaztar", &S::FEnsonyaztar},
                {"Stokdusmus", &S::Stokdusmus},
                {"Testarih", &S::Testarih},
                {"Acan", &S::Acan, 8},
                {"Actarih", &S::Actarih},
                {"Acsaat", &S::Acsaat, 5},
                {"Degistiren", &S::Degistiren, 8},
                {"Degtarih", &S::Degtarih},
                {"Degsaat", &S::Degsaat, 5},
            },
        .uniqueKey = true,
        .afterRead = sozlesmeOkundu,
    });
    return t;
}

// EskiStsirano, EskiMiktar and Durum have no column here and no after-read hook fills them, so
// whoever reads a line in order to edit it must set them, as SozlesmeSatirlari does.
const RecordTable<St>& satirlar() {
    static const RecordTable<St> t({
        .table = QStringLiteral("Sozsatir"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &St::Sirano},
                {"Sozno", &St::Sozno},
                {"Stsirano", &St::Stsirano},
                {"Satirno", &St::Satirno},
                {"Satacik", &St::Satacik, 40},
                {"Miktar", &St::Miktar},
                {"Fiyat", &St::Fiyat},
                {"Aratutar", &St::Aratutar},
                {"Kdvoran", &St::Kdvoran},
                {"Kdvtutar", &St::Kdvtutar},
                {"Iskor", &St::Iskor},
                {"Isktutar", &St::Isktutar},
                {"Tutar", &St::Tutar},
                {"Stharkod", &St::Stharkod},
            },
        .counter = QStringLiteral("Sirano"),
    });
    return t;
}

// Keeps the collected amount and the bank as they were read, so that code changing Tahmik or
// Bankasira on the record can still tell what the row held before.
void taksitOkundu(const ormo::db::Query&, T& r) {
    r.EskiTahmik = r.Tahmik;
    r.EskiBankasira = r.Bankasira;
}

// Vadefarki is no field of TaksitKaydi: the insert gives it a fixed 0, and a rewrite of the record
// has no value for it. Adding it to the list without a field in the record would not compile.
const RecordTable<T>& taksitler() {
    static const RecordTable<T> t({
        .table = QStringLiteral("Taksits"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &T::Sirano},     {"Musteri", &T::Musteri},
                {"Mustip", &T::Mustip},     {"Sozlesme", &T::Sozlesme},
                {"Posbanka", &T::Posbanka}, {"Taksittipi", &T::Taksittipi},
                {"Takno", &T::Takno},       {"Vade", &T::Vade},
                {"Miktar", &T::Miktar},     {"Aciklama", &T::Aciklama, 60},
                {"Tahtip", &T::Tahtip},     {"Tahtarih", &T::Tahtarih},
                {"Tahmik", &T::Tahmik},     {"Kasasira", &T::Kasasira},
                {"Kasahar", &T::Kasahar},   {"Bankasira", &T::Bankasira},
                {"Bankahar", &T::Bankahar}, {"Ceksira", &T::Ceksira},
                {"Sensira", &T::Sensira},
            },
        .counter = QStringLiteral("Sirano"),
        .onInsert = {{QStringLiteral("Vadefarki"), QStringLiteral("0")}},
        .afterRead = taksitOkundu,
    });
    return t;
}

const RecordTable<M>& musteriler() {
    static const RecordTable<M> t({
        .table = QStringLiteral("Musteri"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &M::Sirano},
                {"Referansno", &M::Referansno},
                {"Kod", &M::Kod, 15},
                {"Ad", &M::Ad, 30},
                {"Soyad", &M::Soyad, 30},
                {"Unvan", &M::Unvan, 60},
                {"Adres1", &M::Adres1, 40},
                {"Adres2", &M::Adres2, 40},
                {"Adres3", &M::Adres3, 40},
                {"Isadres1", &M::Isadres1, 40},
                {"Isadres2", &M::Isadres2, 40},
                {"Isadres3", &M::Isadres3, 40},
                {"Semt", &M::Semt, 20},
                {"Sehir", &M::Sehir, 20},
                {"Telefon1", &M::Telefon1, 20},
                {"Telefon2", &M::Telefon2, 20},
                {"Vergid", &M::Vergid, 20},
                {"Vergino", &M::Vergino, 20},
                {"Ozkod", &M::Ozkod, 10},
                {"Not1", &M::Not1, 60},
                {"Not2", &M::Not2, 60},
                {"Kefil1", &M::Kefil1, 40},
                {"Kefil1tel", &M::Kefil1tel, 20},
                {"Kefil1tc", &M::Kefil1tc, 11},
                {"Kefil2", &M::Kefil2, 40},
                {"Kefil2tel", &M::Kefil2tel, 20},
                {"Kefil2tc", &M::Kefil2tc, 11},
            },
        .counter = QStringLiteral("Sirano"),
    });
    return t;
}

} // namespace

// Worked from 31 January 2024: k = 1 gives 31 January, k = 2 gives 29 February and k = 3 gives 31
// March. Counting from the previous due date instead would stick at the 29th after February.
QDate TaksitVadesi(const QDate& Ilk, int k) {
    // QDate::addMonths clamps the day to the last of a shorter month.
    return Ilk.addMonths(k - 1);
}

void SozlesmeTemizle(SozlesmeKaydi& Kayit) {
    // Assigning a fresh record also resets Durum, Mod and EskiTutar, so a caller sets Mod after
    // this call, not before it.
    Kayit = SozlesmeKaydi{};
    // The date is read once, so the dates below agree with each other even when midnight passes
    // during the call.
    const QDate bugun = QDate::currentDate();
    Kayit.Tarih = bugun;
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    Kayit.Takbastar = TaksitVadesi(bugun, 2);
    Kayit.Pestarih = bugun;
    Kayit.Testarih = bugun;
}

void SozlesmeOku(int Sirano, ormo::db::Query& Sorgu, SozlesmeKaydi& Kayit) {
    Kayit.Durum = -1; // a row read sets it to 1
    sozlesmeler().read(Sirano, Sorgu, Kayit);
}

// Takes no key and presets no Durum, unlike SozlesmeOku: the caller has already opened the query
// and stands on a row.
void SozlesmeAlanlariOku(const ormo::db::Query& Sorgu, SozlesmeKaydi& Kayit) {
    sozlesmeler().readRow(Sorgu, Kayit);
}

// Deyim must have been prepared from SozlesmeEkleSql or SozlesmeDuzeltSql; the record does not say
// which, so the caller's choice of statement alone decides between insert and update.
void SozlesmeYaz(ormo::db::Query& Deyim, const SozlesmeKaydi& Kayit) {
    sozlesmeler().write(Deyim, Kayit);
}

void SozsatirTemizle(SozsatirKaydi& Kayit) {
    Kayit = SozsatirKaydi{};
}

void SozsatirSil(int Sirano, ormo::db::Query& Sorgu) {
    satirlar().remove(Sirano, Sorgu);
}

void SozsatirAlanlariOku(const ormo::db::Query& Sorgu, SozsatirKaydi& Kayit) {
    satirlar().readRow(Sorgu, Kayit);
}

// The statement and Durum must agree: 2 needs the one from SozsatirDuzeltSql, any other value the
// one from SozsatirEkleSql. satirlariKaydet picks both by the same test.
void SozsatirKaydet(ormo::db::Query& Deyim, SozsatirKaydi& Kayit) {
    if (Kayit.Durum == 2)
        satirlar().write(Deyim, Kayit);
    else
        satirlar().insertNumbered(Deyim, Kayit);
}

void TaksitTemizle(TaksitKaydi& Kayit) {
    Kayit = TaksitKaydi{};
}

void TaksitOku(const ormo::db::Query& Sorgu, TaksitKaydi& Kayit) {
    taksitler().readRow(Sorgu, Kayit);
}

// Only Mod 2 rewrites. The 0 that TaksitTemizle leaves is treated as an insert just like 1, so an
// update has to set Mod explicitly and come with the statement from TaksitDuzeltSql.
void TaksitKaydet(ormo::db::Query& Deyim, TaksitKaydi& Kayit) {
    if (Kayit.Mod == 2)
        taksitler().write(Deyim, Kayit);
    else
        taksitler().insertNumbered(Deyim, Kayit);
}

void MusteriEkle(ormo::db::Query& Deyim, MusteriKaydi& Kayit) {
    musteriler().insertNumbered(Deyim, Kayit);
}

QString SozlesmeEkleSql() {
    return sozlesmeler().insertSql();
}
QString SozlesmeDuzeltSql() {
    return sozlesmeler().updateSql();
}
QString SozsatirEkleSql() {
    return satirlar().insertSql();
}
QString SozsatirDuzeltSql() {
    return satirlar().updateSql();
}
QString TaksitEkleSql() {
    return taksitler().insertSql();
}
QString TaksitDuzeltSql() {
    return taksitler().updateSql();
}
QString MusteriEkleSql() {
    return musteriler().insertSql();
}

ormo::db::TableDef& MusteriTablosunuTanimla(ormo::db::Schema& schema) {
    return musteriler().declare(schema);
}

// Columns that are not in the record's list have to be declared by hand here; komisyonYaz and
// sakliSozlesme name these two in their own SQL.
ormo::db::TableDef& SozlesmeTablosunuTanimla(ormo::db::Schema& schema) {
    return sozlesmeler()
        .declare(schema)
        // The card commission: the bank area writes it, the record leaves it alone.
        .integer(QStringLiteral("Komisyonbanhar"))
        .real(QStringLiteral("Komisyontutar"));
}

ormo::db::TableDef& SozsatirTablosunuTanimla(ormo::db::Schema& schema) {
    return satirlar().declare(schema);
}

// The extra column must carry the same name as the onInsert entry in taksitler(), or the insert
// would name a column the declared table lacks.
ormo::db::TableDef& TaksitTablosunuTanimla(ormo::db::Schema& schema) {
    return taksitler().declare(schema).real(QStringLiteral("Vadefarki"));
}
