/*
 * Ties vehicles, their movements and routes to database tables through one field list each, held
 * in a RecordTable that the public functions pass their work to. A record's Kayittip decides how
 * it is saved: 2 updates the stored row, anything else inserts a new one. Vehicles and movements
 * are inserted through insertNumbered, while a route is given its key before it is written. The
 * table declarations start from the same field lists and add the indexes, the movement types and
 * Guzersat.
 */
#include "staff/arac_record.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QTime>

using ormo::db::RecordTable;

namespace {

// The static table is built on the first call and shared by all later ones. Reading, writing, the
// SQL texts and the declaration all go through this list, so a new column of the vehicle card is
// added here.
const RecordTable<AracKart>& araclar() {
    using K = AracKart;
    static const RecordTable<K> t({
        .table = QStringLiteral("Araclar"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &K::Sirano},
                {"Crsirano", &K::Crsirano},
                {"Aracplaka", &K::Aracplaka, 15},
                {"Plaka2", &K::Plaka2, 15},
                {"Sahibi", &K::Sahibi, 30},
                {"Sofor", &K::Sofor, 30},
                {"Rehber", &K::Rehber, 30},
                {"Marka", &K::Marka, 20},
                {"Model", &K::Model, 20},
                {"Saseno", &K::Saseno, 30},
                {"Motorno", &K::Motorno, 30},
                {"Tonaj", &K::Tonaj},
                {"Aracyakit", &K::Aracyakit},
                {"Kmdeyakit", &K::Kmdeyakit},
                {"Baskm", &K::Baskm},
                {"Sonkm", &K::Sonkm},
                {"Aciklama", &K::Aciklama, 40},
                {"Ozelkod", &K::Ozelkod, 10},
            },
        .counter = QStringLiteral("Sirano"),
    });
    return t;
}

// Runs as the afterRead hook of the movement table and keeps the values as they were stored. If a
// movement is read with Miktar 40 and then edited to 55, EskiMiktar still says 40, so the earlier
// quantity, amount, stock card and account remain known when it is saved.
void aracEskiDegerleri(const ormo::db::Query&, AracHareket& r) {
    r.EskiStsirano = r.Stsirano;
    r.EskiCrsirano = r.Crsirano;
    r.EskiMiktar = r.Miktar;
    r.EskiTutar = r.Tutar;
}

const RecordTable<AracHareket>& hareketler() {
    using H = AracHareket;
    static const RecordTable<H> t({
        .table = QStringLiteral("Arachar"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &H::Sirano},
                {"Fisno", &H::Fisno, 10},
                {"Aracsira", &H::Aracsira},
                {"Tarih", &H::Tarih},
                {"Saat", &H::Saat, 5},
                {"Tur", &H::Tur},
                {"Stsirano", &H::Stsirano},
                {"Crsirano", &H::Crsirano},
                {"Personel", &H::Personel},
                {"Miktar", &H::Miktar},
                {"Fiyat", &H::Fiyat},
                {"Tutar", &H::Tutar},
                {"Km", &H::Km},
                {"Tesalan", &H::Tesalan, 20},
                {"Teseden", &H::Teseden, 20},
                {"Varisyeri", &H::Varisyeri, 20},
                {"Aciklama", &H::Aciklama, 40},
                {"Stharkod", &H::Stharkod},
                {"Crharkod", &H::Crharkod},
                {"Kasahsira", &H::Kasahsira},
            },
        .counter = QStringLiteral("Sirano"),
        .afterRead = aracEskiDegerleri,
    });
    return t;
}

// Unlike the two tables above, this one names no counter: its key comes from YeniSiraNo through
// newKey, which GuzerbasYaz calls for a new route.
const RecordTable<GuzergahKart>& guzergahlar() {
    using G = GuzergahKart;
    static const RecordTable<G> t({
        .table = QStringLiteral("Guzerbas"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &G::Sirano},
                {"Kod", &G::Kod, 10},
                {"Baslangic", &G::Baslangic, 15},
                {"Bitis", &G::Bitis, 15},
                {"Aciklama", &G::Aciklama, 40},
                {"Servis", &G::Servis},
                {"Arac", &G::Arac},
            },
        .uniqueKey = true,
        .nextKey = YeniSiraNo,
    });
    return t;
}

// One row of Arachtip as it is seeded. Crharno and Stharno are 0 where the type has no account or
// stock movement type of its own.
struct AracHareketTipi {
    int Sirano;
    const char* Aciklama;
    int Crharno;
    int Stharno;
};

// An account movement fills only Crharno, a fuel purchase only Stharno, and a km entry neither.
// The texts hold Turkish letters, so they have to be read as UTF-8 when the rows are made.
const AracHareketTipi kAracTipleri[] = {
    {kAracCariTuru, "Cari Hesap Hareketi", kAracCariHareketTipi, 0},
    {kAracYakitTuru, "Yakıt Alımı", 0, kAracStokHareketTipi},
    {kAracKmTuru, "Km Girişi", 0, 0},
};

// A vehicle read is marked 0 (not 1 as a movement or a route), its Kayittip left to the caller.
void aracOkundu(AracKart& Kayit) {
    Kayit.Bulundu = 0;
    Kayit.Kayittip = 0;
}

} // namespace

void AraclarTemizle(AracKart& Kayit) {
    araclar().clear(Kayit);
}

// A Bulundu of -1 is left as the read set it, so the caller can still tell that case from a
// vehicle read, which is marked 0. After a successful read Kayittip is 0 as well: a caller that
// means to change the vehicle must set it to 2 before AraclarYaz, or the save inserts a second
// row.
void AraclarOku(int Sirano, ormo::db::Query& Sorgu, AracKart& Kayit) {
    araclar().read(Sirano, Sorgu, Kayit);
    if (Kayit.Bulundu != -1)
        aracOkundu(Kayit);
}

// Takes a vehicle from the row a query already stands on, so there is no -1 case to keep. Kayittip
// becomes 0 here too, with the same duty for the caller before saving.
void AraclarAlanlariOku(const ormo::db::Query& Sorgu, AracKart& Kayit) {
    araclar().readRow(Sorgu, Kayit);
    aracOkundu(Kayit);
}

// The update goes by the key in Kayit, so Sirano must hold the stored number when Kayittip is 2.
// Otherwise the row is inserted and its number comes from the table's counter.
void AraclarYaz(ormo::db::Query& Deyim, AracKart& Kayit) {
    if (Kayit.Kayittip == 2)
        araclar().write(Deyim, Kayit);
    else
        araclar().insertNumbered(Deyim, Kayit);
}

void AraclarSil(int Sirano, ormo::db::Query& Sorgu) {
    araclar().remove(Sirano, Sorgu);
}

QString AraclarEkleSql() {
    return araclar().insertSql();
}

QString AraclarDuzeltSql() {
    return araclar().updateSql();
}

// Resets the whole record to its defaults, the Eski values included, and then sets the current
// date and time. Five minutes past nine becomes "09:05", which fills the five characters of Saat
// exactly.
void AracharTemizle(AracHareket& Kayit) {
    Kayit = AracHareket{};
    Kayit.Tarih = QDate::currentDate();
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void AracharOku(int Sirano, ormo::db::Query& Sorgu, AracHareket& Kayit) {
    hareketler().read(Sirano, Sorgu, Kayit);
}

void AracharAlanlariOku(const ormo::db::Query& Sorgu, AracHareket& Kayit) {
    hareketler().readRow(Sorgu, Kayit);
}

// Saves only the movement's own row. The Eski values are not in the field list, so they are not
// stored.
void AracharYaz(ormo::db::Query& Deyim, AracHareket& Kayit) {
    if (Kayit.Kayittip == 2)
        hareketler().write(Deyim, Kayit);
    else
        hareketler().insertNumbered(Deyim, Kayit);
}

void AracharSil(int Sirano, ormo::db::Query& Sorgu) {
    hareketler().remove(Sirano, Sorgu);
}

QString AracharEkleSql() {
    return hareketler().insertSql();
}

QString AracharDuzeltSql() {
    return hareketler().updateSql();
}

void GuzerbasTemizle(GuzergahKart& Kayit) {
    guzergahlar().clear(Kayit);
}

void GuzerbasOku(int Sirano, ormo::db::Query& Sorgu, GuzergahKart& Kayit) {
    guzergahlar().read(Sirano, Sorgu, Kayit);
}

void GuzerbasAlanlariOku(const ormo::db::Query& Sorgu, GuzergahKart& Kayit) {
    guzergahlar().readRow(Sorgu, Kayit);
}

// A new route needs its key before the write, because no counter supplies one; whatever Sirano
// held is replaced. The key is fetched through Sorgu, and Deyim is left for the write itself.
void GuzerbasYaz(ormo::db::Query& Deyim, ormo::db::Query& Sorgu, GuzergahKart& Kayit) {
    if (Kayit.Kayittip != 2)
        Kayit.Sirano = guzergahlar().newKey(Sorgu);
    guzergahlar().write(Deyim, Kayit);
}

void GuzerbasSil(int Sirano, ormo::db::Query& Sorgu) {
    guzergahlar().remove(Sirano, Sorgu);
}

QString GuzerbasEkleSql() {
    return guzergahlar().insertSql();
}

QString GuzerbasDuzeltSql() {
    return guzergahlar().updateSql();
}

// Declares Araclar, Arachar and Guzerbas from the field lists above, and Arachtip and Guzersat
// column by column, since those two have no record table here.
void AracTablolariTanimla(ormo::db::Schema& schema) {
    const QString sira = QStringLiteral("Sirano");
    // The list and the pickers by plate; the plate check of a new vehicle.
    araclar().declare(schema).index(QStringLiteral("Aracplaka"),
                                    {QStringLiteral("Aracplaka"), sira});
    // The orders of the movement list, each closed by the key; a joined table's order reads its
    // groups by the joining column (vehicle, type, stock card), which also finds a vehicle's
    // movements. The slip number check of a new movement goes by the slip number's order.
    ormo::db::TableDef& h = hareketler().declare(schema);
    // Each column gives an index named after it: Tarih becomes ListeTarih over Tarih and Sirano. A
    // new sort column of the list needs its name added here.
    for (const char* alan : {"Tarih", "Fisno", "Saat", "Miktar", "Fiyat", "Tutar", "Km", "Aciklama",
                             "Aracsira", "Tur", "Stsirano"})
        h.index(QStringLiteral("Liste") + QString::fromLatin1(alan),
                {QString::fromLatin1(alan), sira});
    // The report of every movement: a vehicle's movements by date and reading.
    h.index(QStringLiteral("RaporArac"),
            {QStringLiteral("Aracsira"), QStringLiteral("Tarih"), QStringLiteral("Km"), sira});
    // The type rows are meant for an empty table only, so declaring the schema again does not add
    // them a second time.
    ormo::db::TableDef& tipler =
        schema.table(QStringLiteral("Arachtip"))
            .integer(sira)
            .text(QStringLiteral("Aciklama"), 30)
            .integer(QStringLiteral("Crharno"))
            .integer(QStringLiteral("Stharno"))
            .integer(QStringLiteral("Giris"))
            .index(sira, {sira}, true)
            .index(QStringLiteral("Aciklama"), {QStringLiteral("Aciklama"), sira})
            .seedIfEmpty();
    // The last value is Giris, which is 1 for every seeded type.
    for (const AracHareketTipi& t : kAracTipleri)
        tipler.row({t.Sirano, QString::fromUtf8(t.Aciklama), t.Crharno, t.Stharno, 1});
    guzergahlar().declare(schema);
    // The index keeps the rows of one Gbsirano together in the order of Guzersira, with the
    // counter deciding between equal values.
    schema.table(QStringLiteral("Guzersat"))
        .counter(sira)
        .integer(QStringLiteral("Gbsirano"))
        .integer(QStringLiteral("Guzersira"))
        .integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Aciklama"), 40)
        .index(QStringLiteral("Gbsirano"),
               {QStringLiteral("Gbsirano"), QStringLiteral("Guzersira"), sira});
}
