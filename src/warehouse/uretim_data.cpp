#include "warehouse/uretim_data.h"

#include "warehouse/production_tables.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QTime>

using ormo::db::Fields;
using ormo::db::RecordTable;

namespace {

using B = UretbasKaydi;
using S = UretsatKaydi;
using F = UrfbasKaydi;
using L = UrfsatKaydi;

const RecordTable<B>& baslik() {
    static const RecordTable<B> t({
        .table = QStringLiteral("Uretbas"),
        .key = QStringLiteral("Sirano"),
        .fields = {{"Sirano", &B::Sirano},
                   {"Kod", &B::Kod, 20},
                   {"Aciklama", &B::Aciklama, 40},
                   {"Tarih", &B::Tarih}},
        .uniqueKey = true,
        .nextKey = YeniSiraNo,
    });
    return t;
}

const RecordTable<S>& satir() {
    static const RecordTable<S> t({
        .table = QStringLiteral("Uretsat"),
        .key = QStringLiteral("Sirano"),
        .fields = {{"Sirano", &S::Sirano},
                   {"USirano", &S::USirano},
                   {"Satirno", &S::Satirno},
                   {"Stsirano", &S::Stsirano},
                   {"Miktar", &S::Miktar},
                   {"Aciklama", &S::Aciklama, 40},
                   {"Tur", &S::Tur},
                   {"Urcins", &S::Urcins},
                   {"Gidersira", &S::Gidersira}},
        .uniqueKey = true,
        .nextKey = YeniSiraNo,
    });
    return t;
}

void sakliDegerler(const ormo::db::Query&, F& f) {
    f.SakliDurum = f.Durum;
    f.SakliGirdepo = f.Girdepo;
    f.SakliCikdepo = f.Cikdepo;
}

const RecordTable<F>& emir() {
    // Muhfissira is the ledger posting's: the order's own writes leave it alone.
    static const RecordTable<F> t({
        .table = QStringLiteral("Urfbas"),
        .key = QStringLiteral("Sirano"),
        .fields = {{"Sirano", &F::Sirano},
                   {"Fisno", &F::Fisno, 10},
                   {"Tarih", &F::Tarih},
                   {"Saat", &F::Saat, 5},
                   {"Crsirano", &F::Crsirano},
                   {"Recete", &F::Recete},
                   {"Bastar", &F::Bastar},
                   {"Bittar", &F::Bittar},
                   {"Testar", &F::Testar},
                   {"Miktar", &F::Miktar},
                   {"Aciklama", &F::Aciklama, 40},
                   {"Durum", &F::Durum},
                   {"Ozelkod", &F::Ozelkod, 10},
                   {"Girdepo", &F::Girdepo},
                   {"Cikdepo", &F::Cikdepo},
                   {"Topgirmik", &F::Topgirmik},
                   {"Topcikmik", &F::Topcikmik},
                   {"Acan", &F::Acan, 8},
                   {"Actarih", &F::Actarih},
                   {"Acsaat", &F::Acsaat, 5},
                   {"Degistiren", &F::Degistiren, 8},
                   {"Degtarih", &F::Degtarih},
                   {"Degsaat", &F::Degsaat, 5}},
        .uniqueKey = true,
        .afterRead = sakliDegerler,
        .nextKey = YeniSiraNo,
    });
    return t;
}

const RecordTable<L>& emirSatiri() {
    static const RecordTable<L> t({
        .table = QStringLiteral("Urfsat"),
        .key = QStringLiteral("Sirano"),
        .fields = {{"Sirano", &L::Sirano},
                   {"Urembasno", &L::Urembasno},
                   {"Stsirano", &L::Stsirano},
                   {"Miktar", &L::Miktar},
                   {"Asilmiktar", &L::Asilmiktar},
                   {"Fiyat", &L::Fiyat},
                   {"Doviz", &L::Doviz},
                   {"Kur", &L::Kur},
                   {"Dovmik", &L::Dovmik},
                   {"Urcins", &L::Urcins},
                   {"Tip", &L::Tip},
                   {"Aciklama", &L::Aciklama, 30},
                   {"Stharno", &L::Stharno}},
        .uniqueKey = true,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

QString UretbasEkleSql() {
    return baslik().insertSql();
}

QString UretbasDuzeltSql() {
    return baslik().updateSql();
}

QString UretsatEkleSql() {
    return satir().insertSql();
}

QString UretsatDuzeltSql() {
    return satir().updateSql();
}

QString UrfbasEkleSql() {
    return emir().insertSql();
}

QString UrfbasDuzeltSql() {
    return emir().updateSql();
}

QString UrfsatEkleSql() {
    return emirSatiri().insertSql();
}

QString UrfsatDuzeltSql() {
    return emirSatiri().updateSql();
}

void UretbasTemizle(UretbasKaydi& Kayit) {
    Kayit = {};
    Kayit.Tarih = QDate::currentDate();
}

void UretbasOku(int Sirano, ormo::db::Query& Sorgu, UretbasKaydi& Kayit) {
    // A key without a row leaves the record as it was but for the marker.
    UretbasKaydi okunan = Kayit;
    baslik().read(Sirano, Sorgu, okunan);
    if (okunan.Bulundu == 1)
        Kayit = okunan;
    else
        Kayit.Bulundu = -1;
}

void UretbasAlanlariOku(const ormo::db::Query& Sorgu, UretbasKaydi& Kayit) {
    baslik().readRow(Sorgu, Kayit);
}

void UretbasYaz(ormo::db::Query& Deyim, const UretbasKaydi& Kayit) {
    baslik().write(Deyim, Kayit);
}

void UretbasSil(int Sirano, ormo::db::Query& Sorgu) {
    baslik().remove(Sirano, Sorgu);
}

void UretsatTemizle(UretsatKaydi& Kayit) {
    Kayit = {};
}

void UretsatYaz(ormo::db::Query& Deyim, const UretsatKaydi& Kayit) {
    satir().write(Deyim, Kayit);
}

void UretsatSil(ormo::db::Query& Sorgu, int USirano) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("DELETE FROM Uretsat WHERE USirano = :USirano"));
    Sorgu.bind(QStringLiteral("USirano"), USirano);
    Sorgu.execSql();
    Sorgu.close();
}

void UrfbasTemizle(UrfbasKaydi& Kayit) {
    Kayit = {};
    const QDate bugun = QDate::currentDate();
    Kayit.Tarih = QDateTime(bugun, QTime(0, 0));
    Kayit.Bastar = Kayit.Tarih;
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void UrfbasOku(int Sirano, ormo::db::Query& Sorgu, UrfbasKaydi& Kayit) {
    UrfbasKaydi okunan = Kayit;
    emir().read(Sirano, Sorgu, okunan);
    if (okunan.Bulundu == 1)
        Kayit = okunan;
    else
        Kayit.Bulundu = -1;
}

void UrfbasAlanlariOku(const ormo::db::Query& Sorgu, UrfbasKaydi& Kayit) {
    emir().readRow(Sorgu, Kayit);
}

void UrfbasYaz(ormo::db::Query& Deyim, const UrfbasKaydi& Kayit) {
    emir().write(Deyim, Kayit);
}

void UrfbasSil(int Sirano, ormo::db::Query& Sorgu) {
    emir().remove(Sirano, Sorgu);
}

void UrfsatYaz(ormo::db::Query& Deyim, const UrfsatKaydi& Kayit) {
    emirSatiri().write(Deyim, Kayit);
}

void UretimTablolariTanimla(ormo::db::Schema& schema) {
    const QString sirano = QStringLiteral("Sirano");
    // The recipe list's sorts, each closed by the key; the code is the recipe's own.
    baslik()
        .declare(schema)
        .index(QStringLiteral("Kod"), {QStringLiteral("Kod")}, true)
        // The work orders by their recipe's code walk the recipes in that order.
        .index(QStringLiteral("KodSirano"), {QStringLiteral("Kod"), sirano})
        .index(QStringLiteral("AciklamaSirano"), {QStringLiteral("Aciklama"), sirano})
        .index(QStringLiteral("TarihSirano"), {QStringLiteral("Tarih"), sirano});
    satir().declare(schema).index(QStringLiteral("USiranoSatirno"),
                                  {QStringLiteral("USirano"), QStringLiteral("Satirno")});
    schema.table(QStringLiteral("Receteresim"))
        .counter(sirano)
        .integer(QStringLiteral("ReceteSirano"))
        .memo(QStringLiteral("Dizin"))
        .index(QStringLiteral("ReceteSirano"), {QStringLiteral("ReceteSirano")});
    // The work-order list's sorts, each closed by the key; by a recipe's columns it runs
    // recipe by recipe over the recipe's orders in key order. By date the index holds each
    // order's recipe too, so that the orders of a period that have their recipe are counted
    // from the index alone (the work-order report) instead of reading every order's row; it
    // holds what the date index without the recipe held, which is retired.
    ormo::db::TableDef& emirler = emir().declare(schema).integer(QStringLiteral("Muhfissira"));
    emirler.index(QStringLiteral("Recete"), {QStringLiteral("Recete"), sirano});
    emirler.index(QStringLiteral("TarihRecete"),
                  {QStringLiteral("Tarih"), sirano, QStringLiteral("Recete")});
    emirler.retireIndex(QStringLiteral("TarihSirano"));
    for (const char* alan : {"Aciklama", "Bastar", "Bittar"})
        emirler.index(QLatin1String(alan) + sirano, {QLatin1String(alan), sirano});
    // By number and in entry order with the date, so that a period's orders in either order
    // (the work-order report) are found within the index as it is walked, each order looked up
    // only once met: over the order's columns alone the server takes the period's range and
    // sorts every order in it for the first page. The number's index without the date is
    // retired.
    emirler.index(QStringLiteral("FisnoTarih"),
                  {QStringLiteral("Fisno"), sirano, QStringLiteral("Tarih")});
    emirler.retireIndex(QStringLiteral("FisnoSirano"));
    emirler.index(QStringLiteral("SiraTarih"), {sirano, QStringLiteral("Tarih")});
    // The stock movement list finds a production movement's line by its movement.
    emirSatiri()
        .declare(schema)
        .index(QStringLiteral("Urembasno"), {QStringLiteral("Urembasno"), QStringLiteral("Tip")})
        .index(QStringLiteral("Stharno"), {QStringLiteral("Stharno")});
}
