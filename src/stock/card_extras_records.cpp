/*
 * Moves a stock card's extra texts, special prices and serial numbers between records and table
 * rows, and declares their tables along with Stekbar. For prices and serials one field list drives
 * the reading, the binding, the SQL text and the table's columns; the extra texts loop over
 * generated column names instead. A caller builds a query from an EkleSql or DuzeltSql text and
 * passes it with a record to the matching Yaz function, which binds and runs it. The Oku functions
 * find a row by key and fill the record through the matching AlanlariOku, which sets Bulundu to 1.
 */
#include "stock/card_extras_records.h"

#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"

using ormo::db::Fields;

namespace {

const QString kStekalan = QStringLiteral("Stekalan");
const QString kStfiyat = QStringLiteral("Stfiyat");
const QString kSerino = QStringLiteral("Serino");
const QString kStsirano = QStringLiteral("Stsirano");
const QString kSirano = QStringLiteral("Sirano");
// Shared by the reader, the writer and the table definition, so the three cannot drift apart on
// the width.
constexpr int kEkAlanGenisligi = 30;

// The index counts from 0 and the columns from 1: i = 0 gives Alan1 and i = 14 gives Alan15.
QString ekAlan(int i) {
    return QStringLiteral("Alan") + QString::number(i + 1);
}

QStringList ekAlanlar() {
    QStringList s;
    // The 15 is the size of StekalanBilgi::Alan and is repeated in the read and write loops, so
    // they have to change together.
    for (int i = 0; i < 15; ++i)
        s << ekAlan(i);
    return s;
}

// A member must be listed here to be stored: OkunanCrsirano and Bulundu are left out and live in
// memory only. The number after a text member is its width.
const Fields<StfiyatBilgi>& fiyatAlanlar() {
    using F = StfiyatBilgi;
    static const Fields<F> f = {
        {"Sirano", &F::Sirano}, {"Stsirano", &F::Stsirano}, {"Crsirano", &F::Crsirano},
        {"Fiytur", &F::Fiytur}, {"Fiyat", &F::Fiyat},       {"Dovcins", &F::Dovcins, 5},
        {"Bastar", &F::Bastar}, {"Bittar", &F::Bittar},     {"Aciklama", &F::Aciklama, 40},
    };
    return f;
}

const Fields<SerinoBilgi>& seriAlanlar() {
    using S = SerinoBilgi;
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const Fields<S> f = {
        {"Sirano", &S::Sirano},           {"Seri1", &S::Seri1, 25},
        {"Seri2", &S::Seri2, 25},         {"Stsirano", &S::Stsirano},
        {"Uretimno", &S::Uretimno},       {"Alcrsira", &S::Alcrsira},
        {"Altarih", &S::Altarih},         {"Albelno", &S::Albelno},
        {"Albeltip", &S::Albeltip},       {"Satcrsira", &S::Satcrsira},
        {"Sattarih", &S::Sattarih},       {"Satbelno", &S::Satbelno},
        {"Satbeltip", &S::Satbeltip},     {"Depofisno", &S::Depofisno},
        {"Aldepo", &S::Aldepo},           {"Satdepo", &S::Satdepo},
        {"Buldepo", &S::Buldepo},         {"Siadecrsira", &S::Siadecrsira},
        {"Siadebelno", &S::Siadebelno},   {"Siadebeltip", &S::Siadebeltip},
        {"Siadedepo", &S::Siadedepo},     {"Siadetarih", &S::Siadetarih},
        {"Aiadecrsira", &S::Aiadecrsira}, {"Aiadebelno", &S::Aiadebelno},
        {"Aiadebeltip", &S::Aiadebeltip}, {"Aiadedepo", &S::Aiadedepo},
        {"Aiadetarih", &S::Aiadetarih},   {"Aciklama", &S::Aciklama, 40},
    };
    return f;
}

// Rows may also be written without a key (the customer price entry): the engine numbers them.
// A record with key 0 asks for the same on insert; an update by key 0 finds nothing.
template <class R> void numaraliYaz(ormo::db::Query& Deyim, const Fields<R>& alanlar, R& Kayit) {
    Deyim.close();
    ormo::db::bindFields(Deyim, alanlar, Kayit);
    // Noted before the statement runs, because Sirano may be overwritten with the new key
    // afterwards.
    const bool yeniNumara = Kayit.Sirano == 0;
    // Takes the place of the 0 that bindFields has just bound, so the order of the two calls
    // matters.
    if (yeniNumara)
        Deyim.bindNull(kSirano);
    Deyim.execSql();
    // The test is case-sensitive and looks at the very start of the text: an insert written in
    // lower case or after a space would leave Sirano at 0. The key is fetched before the query is
    // closed.
    if (yeniNumara && Deyim.sql().startsWith(QStringLiteral("INSERT")))
        Kayit.Sirano = Deyim.lastInsertId().toInt();
    Deyim.close();
}

} // namespace

void StekalanTemizle(StekalanBilgi& Kayit) {
    // Leaves Bulundu at -1, whereas a cleared price or serial record has 0, so here a cleared
    // record looks the same as one not found.
    Kayit = StekalanBilgi{};
}

void StekalanOku(int Stsirano, ormo::db::Query& Sorgu, StekalanBilgi& Kayit) {
    ormo::db::readByKey(Sorgu, kStekalan, kStsirano, Stsirano, Kayit, StekalanAlanlariOku);
}

void StekalanAlanlariOku(const ormo::db::Query& Sorgu, StekalanBilgi& Kayit) {
    Kayit.Stsirano = Sorgu.asInt(kStsirano);
    for (int i = 0; i < 15; ++i)
        Kayit.Alan[i] = Sorgu.asText(ekAlan(i), kEkAlanGenisligi);
    Kayit.Bulundu = 1;
}

// The key is the card's own number, bound as it stands; nothing is numbered here, which is why the
// record can be const.
void StekalanYaz(ormo::db::Query& Deyim, const StekalanBilgi& Kayit) {
    Deyim.close();
    Deyim.bind(kStsirano, Kayit.Stsirano);
    // Longer texts are cut without notice: one of 34 characters loses its last 4.
    for (int i = 0; i < 15; ++i)
        Deyim.bind(ekAlan(i), Kayit.Alan[i].left(kEkAlanGenisligi));
    Deyim.execSql();
    Deyim.close();
}

QString StekalanEkleSql() {
    return ormo::db::insertStatement(kStekalan, QStringList{kStsirano} + ekAlanlar());
}

QString StekalanDuzeltSql() {
    // The key is given only to find the row and is not among the columns set, so an update cannot
    // move the texts to another card.
    return ormo::db::updateStatement(kStekalan, ekAlanlar(), kStsirano);
}

void StfiyatTemizle(StfiyatBilgi& Kayit) {
    Kayit = StfiyatBilgi{};
    // A cleared price is a purchase price (Fiytur 1) valid for today alone; a caller wanting a
    // sale price or other dates sets them after this call.
    Kayit.Bastar = QDate::currentDate();
    Kayit.Bittar = Kayit.Bastar;
    Kayit.Fiytur = 1;
}

void StfiyatOku(int Sirano, ormo::db::Query& Sorgu, StfiyatBilgi& Kayit) {
    ormo::db::readByKey(Sorgu, kStfiyat, kSirano, Sirano, Kayit, StfiyatAlanlariOku);
}

void StfiyatAlanlariOku(const ormo::db::Query& Sorgu, StfiyatBilgi& Kayit) {
    ormo::db::readFields(Sorgu, fiyatAlanlar(), Kayit);
    // Keeps the account as it was in the row, so a later change of Crsirano can be told from it.
    // StfiyatYaz neither stores nor refreshes this copy.
    Kayit.OkunanCrsirano = Kayit.Crsirano;
    Kayit.Bulundu = 1;
}

void StfiyatYaz(ormo::db::Query& Deyim, StfiyatBilgi& Kayit) {
    numaraliYaz(Deyim, fiyatAlanlar(), Kayit);
}

void StfiyatSil(int Sirano, ormo::db::Query& Sorgu) {
    ormo::db::deleteByKey(Sorgu, kStfiyat, kSirano, Sirano);
    Sorgu.close();
}

QString StfiyatEkleSql() {
    return ormo::db::insertStatement(kStfiyat, ormo::db::columnNames(fiyatAlanlar()));
}

QString StfiyatDuzeltSql() {
    return ormo::db::updateStatement(kStfiyat, ormo::db::columnNames(fiyatAlanlar(), kSirano),
                                     kSirano);
}

void SerinoTemizle(SerinoBilgi& Kayit) {
    Kayit = SerinoBilgi{};
    // Only the purchase date gets a value; the sale and return dates stay null.
    Kayit.Altarih = QDate::currentDate();
}

void SerinoOku(int Sirano, ormo::db::Query& Sorgu, SerinoBilgi& Kayit) {
    ormo::db::readByKey(Sorgu, kSerino, kSirano, Sirano, Kayit, SerinoAlanlariOku);
}

void SerinoAlanlariOku(const ormo::db::Query& Sorgu, SerinoBilgi& Kayit) {
    ormo::db::readFields(Sorgu, seriAlanlar(), Kayit);
    Kayit.Bulundu = 1;
}

void SerinoYaz(ormo::db::Query& Deyim, SerinoBilgi& Kayit) {
    numaraliYaz(Deyim, seriAlanlar(), Kayit);
}

void SerinoSil(int Sirano, ormo::db::Query& Sorgu) {
    ormo::db::deleteByKey(Sorgu, kSerino, kSirano, Sirano);
    Sorgu.close();
}

QString SerinoEkleSql() {
    return ormo::db::insertStatement(kSerino, ormo::db::columnNames(seriAlanlar()));
}

QString SerinoDuzeltSql() {
    return ormo::db::updateStatement(kSerino, ormo::db::columnNames(seriAlanlar(), kSirano),
                                     kSirano);
}

void StokFiltreTemizle(StokFiltre& Filtre) {
    // Durum goes back to 2, so a cleared filter does not narrow by Aktif.
    Filtre = StokFiltre{};
}

void KartEkTablolariTanimla(ormo::db::Schema& schema) {
    // The key is a plain integer column, as its values come from the card.
    ormo::db::TableDef& ek = schema.table(kStekalan).integer(kStsirano);
    for (const QString& a : ekAlanlar())
        ek.text(a, kEkAlanGenisligi);
    ek.index(kStsirano, {kStsirano}, true);

    ormo::db::TableDef& fiyat = schema.table(kStfiyat);
    // The columns come from the list the reader and writer use, so a member added there reaches
    // the table definition too.
    ormo::db::declareColumns(fiyat, fiyatAlanlar(), kSirano);
    // The card's prices of one type, account by account, as its price list reads them.
    fiyat.index(kStsirano, {kStsirano})
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")})
        .index(QStringLiteral("StsiranoFiytur"),
               {kStsirano, QStringLiteral("Fiytur"), QStringLiteral("Crsirano"), kSirano});

    ormo::db::TableDef& seri = schema.table(kSerino);
    ormo::db::declareColumns(seri, seriAlanlar(), kSirano);
    // The loop below adds Sira to each column's name, so SeriSira-style names stay apart from the
    // plain ones: Seri1 gets both Seri1 and Seri1Sira. Sirano closes each of those indexes, which
    // gives rows with equal values a fixed order from page to page.
    seri.index(kStsirano, {kStsirano}).index(QStringLiteral("Seri1"), {QStringLiteral("Seri1")});
    // The serial list's own orders, each read over its index a page at a time.
    // By the buyer's, the seller's or an invoice's column a page is read account by account
    // (invoice by invoice) over the joining column's index.
    for (const char* alan : {"Seri1", "Seri2", "Altarih", "Sattarih", "Aciklama", "Alcrsira",
                             "Satcrsira", "Albelno", "Satbelno"})
        seri.index(QLatin1String(alan) + QStringLiteral("Sira"), {QLatin1String(alan), kSirano});

    // Stekbar has no record type or field list here, so its columns are spelled out one by one.
    schema.table(QStringLiteral("Stekbar"))
        .counter(kSirano)
        .integer(kStsirano)
        .text(QStringLiteral("Barkod"), 25)
        .index(kStsirano, {kStsirano})
        .index(QStringLiteral("Barkod"), {QStringLiteral("Barkod")});
}
