/*
 * Maps three record types to their tables: account closings (Heskapat), meetings (Carigorusme) and
 * transfers between accounts (Crvirman). Each has a field list and one shared RecordTable, and the
 * public functions are mostly thin calls into it. Writers take a query that already holds the
 * statement, so the caller must pair each one with the matching SQL function. Meetings and
 * transfers also keep a second copy of some values as read; the transfer's copy supplies the
 * "before" side of its change-log row.
 */
#include "accounts/closing_meeting_transfer_records.h"

#include "accounts/change_log_row.h"
#include "platform/db/connection.h"
#include "platform/db/record_table.h"
#include "platform/db/transaction.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QDate>

using ormo::db::Fields;

namespace {

const Fields<HesKapat>& kapatmaAlanlari() {
    using K = HesKapat;
    // Yazmodu is left out on purpose: it only tells HeskapatYaz how to write the row and is not a
    // column.
    static const Fields<K> f = {
        {"Sirano", &K::Sirano},       {"Tip", &K::Tip},
        {"Calisma", &K::Calisma},     {"Tipprompt", &K::Tipprompt, 20},
        {"Crsirano", &K::Crsirano},   {"Belgesira", &K::Belgesira},
        {"Belgeno", &K::Belgeno, 20}, {"Tarih", &K::Tarih},
        {"Miktar", &K::Miktar},       {"Kapatan", &K::Kapatan},
        {"Kapanan", &K::Kapanan},     {"Islemtarih", &K::Islemtarih},
    };
    return f;
}

const Fields<CariGorusme>& gorusmeAlanlari() {
    using G = CariGorusme;
    // The two Okunan members of the record are not listed, as they are copies made after a read
    // and have no column.
    static const Fields<G> f = {
        {"Sirano", &G::Sirano},
        {"Belgeno", &G::Belgeno, 10},
        {"Crsirano", &G::Crsirano},
        {"Tarih", &G::Tarih},
        {"Saat", &G::Saat, 5},
        {"Personel", &G::Personel},
        {"Gorusulen", &G::Gorusulen, 30},
        {"Sebep", &G::Sebep},
        {"Sekil", &G::Sekil},
        {"Sonuc", &G::Sonuc},
        {"Notlar", &G::Notlar},
        {"Harcama", &G::Harcama},
        {"Dovkod", &G::Dovkod, 5},
        {"Dovkur", &G::Dovkur},
        {"Doviz", &G::Doviz},
        {"Iskodu", &G::Iskodu},
        {"Acan", &G::Acan, 8},
        {"Actarih", &G::Actarih},
        {"Acsaat", &G::Acsaat, 5},
        {"Degistiren", &G::Degistiren, 8},
        {"Degtarih", &G::Degtarih},
        {"Degsaat", &G::Degsaat, 5},
    };
    return f;
}

const Fields<CariVirman>& virmanAlanlari() {
    using V = CariVirman;
    static const Fields<V> f = {
        {"Sirano", &V::Sirano},
        {"Virmanno", &V::Virmanno, 10},
        {"Valinan", &V::Valinan},
        {"Vverilen", &V::Vverilen},
        {"Evrakno", &V::Evrakno, 20},
        {"Vtarih", &V::Vtarih},
        {"Vsaat", &V::Vsaat, 5},
        {"Vmiktar", &V::Vmiktar},
        {"Valacik", &V::Valacik, 40},
        {"Vveracik", &V::Vveracik, 40},
        {"Vcrhar1", &V::Vcrhar1},
        {"Vcrhar2", &V::Vcrhar2},
        {"VMuhasebe", &V::VMuhasebe, 1},
        {"Vmuhfisno", &V::Vmuhfisno},
        {"Vozelkod", &V::Vozelkod, 10},
        {"Ozelkod2", &V::Ozelkod2, 10},
        {"Viskodu", &V::Viskodu},
        {"Keyvalue", &V::Keyvalue, 20},
        {"Alagac", &V::Alagac, 50},
        {"VerAgac", &V::VerAgac, 50},
        {"Harekettipi", &V::Harekettipi},
        {"Verhartip", &V::Verhartip},
        {"Vade", &V::Vade},
        {"Fistipi", &V::Fistipi, 10},
        {"Acan", &V::Acan, 8},
        {"Actarih", &V::Actarih},
        {"Acsaat", &V::Acsaat, 5},
        {"Degistiren", &V::Degistiren, 8},
        {"Degtarih", &V::Degtarih},
        {"Degsaat", &V::Degsaat, 5},
    };
    return f;
}

const Fields<CariVirmanOkunan>& virmanOkunanAlanlari() {
    using O = CariVirmanOkunan;
    // These columns are also in virmanAlanlari, but here they fill the nested Okunan record. A
    // value listed in both places can be edited in the main record while the stored one stays
    // available.
    static const Fields<O> f = {
        {"Valinan", &O::Valinan},          {"Vverilen", &O::Vverilen},
        {"Vmiktar", &O::Vmiktar},          {"Acan", &O::Acan, 8},
        {"Actarih", &O::Actarih},          {"Acsaat", &O::Acsaat, 5},
        {"Degistiren", &O::Degistiren, 8}, {"Degtarih", &O::Degtarih},
        {"Degsaat", &O::Degsaat, 5},
    };
    return f;
}

// The account and spending as read, for the save to compare.
void gorusmeOkunanlariTut(const ormo::db::Query&, CariGorusme& Kayit) {
    // Runs as the afterRead hook, when the members hold the row's values and nobody has edited
    // them yet, so copying them is enough and the query is not needed.
    Kayit.OkunanCrsirano = Kayit.Crsirano;
    Kayit.OkunanHarcama = Kayit.Harcama;
}

// Every read of a transfer also fills its read-back values.
void virmanOkunanlariOku(const ormo::db::Query& Sorgu, CariVirman& Kayit) {
    // Reads from the row Sorgu stands on, so a query passed to CrvirmanAlanlariOku must select the
    // columns of virmanOkunanAlanlari too.
    ormo::db::readFields(Sorgu, virmanOkunanAlanlari(), Kayit.Okunan);
}

const ormo::db::RecordTable<HesKapat>& kapatmalar() {
    // Sirano is named as a counter here, where the other two tables set uniqueKey instead. That is
    // why closings have a separate insert for rows that bring their own key.
    static const ormo::db::RecordTable<HesKapat> t({
        .table = QStringLiteral("Heskapat"),
        .key = QStringLiteral("Sirano"),
        .fields = kapatmaAlanlari(),
        .counter = QStringLiteral("Sirano"),
    });
    return t;
}

const ormo::db::RecordTable<CariGorusme>& gorusmeler() {
    static const ormo::db::RecordTable<CariGorusme> t({
        .table = QStringLiteral("Carigorusme"),
        .key = QStringLiteral("Sirano"),
        .fields = gorusmeAlanlari(),
        .uniqueKey = true,
        .afterRead = gorusmeOkunanlariTut,
        .nextKey = YeniSiraNo,
    });
    return t;
}

const ormo::db::RecordTable<CariVirman>& virmanlar() {
    // No nextKey is given, unlike for meetings, so a new transfer needs its Sirano set before it
    // is written.
    static const ormo::db::RecordTable<CariVirman> t({
        .table = QStringLiteral("Crvirman"),
        .key = QStringLiteral("Sirano"),
        .fields = virmanAlanlari(),
        .uniqueKey = true,
        .afterRead = virmanOkunanlariOku,
    });
    return t;
}

} // namespace

// --- Heskapat ---

void HeskapatTemizle(HesKapat& Kayit) {
    kapatmalar().clear(Kayit);
}

QString HeskapatEkleSql() {
    return kapatmalar().insertSql();
}

QString HeskapatTopluEkleSql(int Satir) {
    return kapatmalar().insertManySql(Satir);
}

void HeskapatTopluEkle(ormo::db::Query& Deyim, std::span<const HesKapat> Kayitlar) {
    kapatmalar().insertMany(Deyim, Kayitlar);
}

QString HeskapatAnahtarliTopluEkleSql(int Satir) {
    // Built from the full column list, Sirano included, so the rows are stored under the keys they
    // already carry.
    return ormo::db::insertStatement(kapatmalar().name(), ormo::db::columnNames(kapatmaAlanlari()),
                                     {}, {}, Satir);
}

void HeskapatAnahtarliTopluEkle(ormo::db::Query& Deyim, std::span<const HesKapat> Kayitlar) {
    Deyim.close();
    // Parameter names depend on the row count: a single row binds plain names such as Tip, while
    // three rows bind Tip_0, Tip_1 and Tip_2. Deyim must therefore hold the statement built by
    // HeskapatAnahtarliTopluEkleSql for exactly Kayitlar.size() rows.
    for (size_t i = 0; i < Kayitlar.size(); ++i)
        ormo::db::bindFields(Deyim, kapatmaAlanlari(), Kayitlar[i],
                             Kayitlar.size() > 1 ? u'_' + QString::number(i) : QString());
    // Runs even when nothing was bound, so callers must pass at least one row.
    Deyim.execSql();
    Deyim.close();
}

QString HeskapatDuzeltSql() {
    return kapatmalar().updateSql();
}

void HeskapatYaz(ormo::db::Query& Deyim, HesKapat& Kayit) {
    // HeskapatBelgeOku sets Yazmodu to 2 when the document already has a row and to 1 when it has
    // none. Deyim must hold HeskapatDuzeltSql() in the first case and HeskapatEkleSql() in the
    // second.
    if (Kayit.Yazmodu == 2)
        kapatmalar().write(Deyim, Kayit);
    else
        kapatmalar().insertNumbered(Deyim, Kayit);
}

void HeskapatSil(int Sirano, ormo::db::Query& Sorgu) {
    kapatmalar().remove(Sirano, Sorgu);
}

bool HeskapatBelgeOku(ormo::db::Query& Sorgu, int Tip, int Belgesira, HesKapat& Kayit) {
    Sorgu.close();
    // The dialect's locking clause is added so that, where the database has row locks, the row
    // found cannot change between this read and the write that follows. The lock lasts only as
    // long as the transaction, so the caller should already be in one. Ordering by key makes the
    // choice fixed if a document has more than one row: the lowest Sirano is taken.
    Sorgu.setSql(QStringLiteral("SELECT Sirano, Kapatan, Kapanan FROM Heskapat WHERE Tip = :Tip "
                                "AND Belgesira = :Belgesira ORDER BY Sirano") +
                 Sorgu.connection().dialect().forUpdate());
    Sorgu.bind(QStringLiteral("Tip"), Tip);
    Sorgu.bind(QStringLiteral("Belgesira"), Belgesira);
    Sorgu.open();
    const bool bulundu = !Sorgu.eof();
    Kayit.Yazmodu = bulundu ? 2 : 1;
    // Only the key and the two closing amounts are taken over, so amounts already closed survive
    // when the document is saved again. The other members keep what the caller put in, and with no
    // row found Kayit changes in Yazmodu alone.
    if (bulundu) {
        Kayit.Sirano = Sorgu.asInt(QStringLiteral("Sirano"));
        Kayit.Kapatan = Sorgu.asDouble(QStringLiteral("Kapatan"));
        Kayit.Kapanan = Sorgu.asDouble(QStringLiteral("Kapanan"));
    }
    Sorgu.close();
    return bulundu;
}

void HeskapatBelgeSil(ormo::db::Query& Sorgu, int Tip, int Belgesira) {
    HesKapat k;
    // Deletes the one row HeskapatBelgeOku finds and does nothing when there is none.
    if (HeskapatBelgeOku(Sorgu, Tip, Belgesira, k))
        HeskapatSil(k.Sirano, Sorgu);
}

void FaturaKapatmaSatiriSil(ormo::db::Connection& Baglanti, int Fatura) {
    // Removes every closing row of the invoice in one statement, without reading first. The
    // parameter is called Sirano but holds the invoice key, which is compared with Belgesira.
    Baglanti.exec(QStringLiteral("DELETE FROM Heskapat WHERE Tip = 1 AND Belgesira = :Sirano"),
                  {{QStringLiteral("Sirano"), Fatura}});
}

// --- Carigorusme ---

void CarigorusmeTemizle(CariGorusme& Kayit) {
    gorusmeler().clear(Kayit);
    // The date is stored at midnight because the time of day has its own column, Saat.
    Kayit.Tarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    Kayit.Saat = SimdikiSaat();
}

void CarigorusmeOku(int Sirano, ormo::db::Query& Sorgu, CariGorusme& Kayit) {
    gorusmeler().read(Sirano, Sorgu, Kayit);
}

void CarigorusmeAlanlariOku(const ormo::db::Query& Sorgu, CariGorusme& Kayit) {
    gorusmeler().readRow(Sorgu, Kayit);
}

QString CarigorusmeEkleSql() {
    return gorusmeler().insertSql();
}

QString CarigorusmeDuzeltSql() {
    return gorusmeler().updateSql();
}

void CarigorusmeYaz(ormo::db::Query& Deyim, const CariGorusme& Kayit) {
    // Takes Kayit as const and asks for no key, so a new meeting must already have one;
    // CarigorusmeKaydet is the way in for a meeting without a key.
    gorusmeler().write(Deyim, Kayit);
}

void CarigorusmeKaydet(ormo::db::Query& Deyim, CariGorusme& Kayit, bool Yeni) {
    gorusmeler().writeWithNewKey(Deyim, Kayit, Yeni);
}

void CarigorusmeSil(int Sirano, ormo::db::Query& Sorgu) {
    gorusmeler().remove(Sirano, Sorgu);
}

// --- Crvirman ---

void CrvirmanTemizle(CariVirman& Kayit) {
    virmanlar().clear(Kayit);
    // As with meetings, the day is kept at midnight and the time goes into Vsaat. Both come after
    // the clear, which would wipe them.
    Kayit.Vtarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    Kayit.Vsaat = SimdikiSaat();
}

void CrvirmanOku(int Sirano, ormo::db::Query& Sorgu, CariVirman& Kayit) {
    virmanlar().read(Sirano, Sorgu, Kayit);
}

void CrvirmanAlanlariOku(const ormo::db::Query& Sorgu, CariVirman& Kayit) {
    virmanlar().readRow(Sorgu, Kayit);
}

QString CrvirmanEkleSql() {
    return virmanlar().insertSql();
}

QString CrvirmanDuzeltSql() {
    return virmanlar().updateSql();
}

void CrvirmanKayitYaz(ormo::db::Query& Deyim, const CariVirman& Kayit, int Mod) {
    ormo::db::Connection& c = Deyim.connection();
    // Ties the transfer and its change-log row together: if the log insert throws, commit is not
    // reached and the transfer is not kept without its log row.
    ormo::db::Transaction t(c);
    virmanlar().write(Deyim, Kayit);
    // Mod decides only about the log row; whether the transfer is inserted or updated depends on
    // the SQL in Deyim. The log row needs Kayit.Okunan filled by an earlier read.
    if (Mod == 2) {
        ormo::db::Query duzhekle(c, DuzharEkleSql());
        CrvirmanDuzharYaz(duzhekle, Kayit, 1);
    }
    t.commit();
}

void CrvirmanSil(int Sirano, ormo::db::Query& Sorgu) {
    // Writes no change-log row; a caller that wants one has to call CrvirmanDuzharYaz itself.
    virmanlar().remove(Sirano, Sorgu);
}

void CrvirmanDuzharYaz(ormo::db::Query& Duzhekle, const CariVirman& Kayit, int Islem) {
    const CariVirmanOkunan& o = Kayit.Okunan;
    // The stamps are taken from the read-back values and not from Kayit, whose own stamps may
    // already have been renewed for this save.
    DuzharKayit d = DamgaliDegisiklikKaydi(BaglantiOturumu(Duzhekle.connection()), 2, Islem,
                                           QStringLiteral("CariVirman"), Kayit.Sirano, o);
    // An edit that raises a transfer from 500 to 750 logs 500 here and 750 in Sontutar.
    d.Orkultutar = o.Vmiktar;
    d.Sontutar = Kayit.Vmiktar;
    // For transfers the stock columns hold the giving account.
    d.Oncari = o.Valinan;
    // If the giving account changes from 12 to 15 and the receiving one stays 30, the row gets
    // Onstok 12, Sonstok 15, and 30 in both Oncari and Soncari.
    d.Onstok = o.Vverilen;
    d.Soncari = Kayit.Valinan;
    d.Sonstok = Kayit.Vverilen;
    DuzharYaz(Duzhekle, d);
}

void KapatmaGorusmeVirmanTablolariTanimla(ormo::db::Schema& schema) {
    // The Belgesira index follows the query in HeskapatBelgeOku: two columns compared for
    // equality, then the key it sorts by. FaturaKapatmaSatiriSil can use its first two columns.
    kapatmalar()
        .declare(schema)
        // A document's closing row, read in key order when the document is saved again.
        .index(QStringLiteral("Belgesira"),
               {QStringLiteral("Tip"), QStringLiteral("Belgesira"), QStringLiteral("Sirano")})
        .retireIndex(QStringLiteral("Belge"))
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")})
        // The closing window's two grids: one side of an account in due-date order.
        .index(QStringLiteral("Kapama"), {QStringLiteral("Crsirano"), QStringLiteral("Calisma"),
                                          QStringLiteral("Islemtarih"), QStringLiteral("Sirano")});

    gorusmeler()
        .declare(schema)
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")})
        // The meetings of one account by date.
        .index(QStringLiteral("Gorusme"), {QStringLiteral("Crsirano"), QStringLiteral("Tarih")})
        // The meetings report's orders, closed by the key.
        .index(QStringLiteral("CrsiranoSira"),
               {QStringLiteral("Crsirano"), QStringLiteral("Sirano")})
        .index(QStringLiteral("TarihSira"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")});
    // The reference is kept so that the loop below can add its indexes to the same table. Valinan
    // and Vverilen get a second index there, ValinanSira and VverilenSira, which adds the key as
    // the last column.
    ormo::db::TableDef& v = virmanlar()
                                .declare(schema)
                                .index(QStringLiteral("Valinan"), {QStringLiteral("Valinan")})
                                .index(QStringLiteral("Vverilen"), {QStringLiteral("Vverilen")});
    // The transfer list's orders, each closed by the key; those of the receiving or the giving
    // account's title run one account's transfers at a time in the key's order.
    for (const char* alan : {"Vtarih", "Vmiktar", "Valacik", "VMuhasebe", "Valinan", "Vverilen"})
        v.index(QString::fromLatin1(alan) + QStringLiteral("Sira"),
                {QString::fromLatin1(alan), QStringLiteral("Sirano")});
}
