#include "warehouse/depofis_data.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QTime>

using ormo::db::RecordTable;

namespace {

using DF = DepofisKaydi;
using DH = DepoharKaydi;

const RecordTable<DF>& depofis() {
    static const RecordTable<DF> t({
        .table = QStringLiteral("Depofis"),
        .key = QStringLiteral("Sirano"),
        .fields = {{"Sirano", &DF::Sirano},
                   {"Fisno", &DF::Fisno, 10},
                   {"Tarih", &DF::Tarih},
                   {"Saat", &DF::Saat, 5},
                   {"Depo1", &DF::Depo1},
                   {"Depo2", &DF::Depo2},
                   {"Aciklama", &DF::Aciklama, 40},
                   {"Ozelkod", &DF::Ozelkod, 10},
                   {"Tutar", &DF::Tutar},
                   {"Satirsay", &DF::Satirsay},
                   {"Miktoplam", &DF::Miktoplam}},
        .uniqueKey = true,
        .nextKey = YeniSiraNo,
    });
    return t;
}

const RecordTable<DH>& depohar() {
    static const RecordTable<DH> t({
        .table = QStringLiteral("Depohar"),
        .key = QStringLiteral("Sirano"),
        .fields = {{"Sirano", &DH::Sirano},
                   {"Satirno", &DH::Satirno},
                   {"Dfsirano", &DH::Dfsirano},
                   {"Stsirano", &DH::Stsirano},
                   {"Depo1", &DH::Depo1},
                   {"Depo2", &DH::Depo2},
                   {"Miktar", &DH::Miktar},
                   {"Birim", &DH::Birim, 10},
                   {"Fiyat", &DH::Fiyat},
                   {"Asilmik", &DH::Asilmik},
                   {"Aciklama", &DH::Aciklama, 40}},
        .uniqueKey = true,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void DepofisTablolariTanimla(ormo::db::Schema& schema) {
    const QString sirano = QStringLiteral("Sirano");
    // The list's sorts, each closed by the key; a sort by a warehouse's name reads the
    // transfers of each warehouse in key order and counts them over the warehouse's index. Each
    // warehouse's index also holds the date, so that a period's transfers of a warehouse are
    // told from the index alone as it is walked, not by looking up the row of every transfer
    // before the period; it holds what the index without the date held, which is retired. By
    // date the index also holds the transfer's columns the warehouse movement report shows, so
    // that its whole read takes the transfers of each range of dates from the index alone
    // instead of looking up each transfer's row (a million transfers, one seek a row); it holds
    // what the date index without them held, which is retired.
    depofis()
        .declare(schema)
        .index(QStringLiteral("FisnoSirano"), {QStringLiteral("Fisno"), sirano})
        .index(QStringLiteral("Depo1SiranoTarih"),
               {QStringLiteral("Depo1"), sirano, QStringLiteral("Tarih")})
        .index(QStringLiteral("Depo2SiranoTarih"),
               {QStringLiteral("Depo2"), sirano, QStringLiteral("Tarih")})
        .index(QStringLiteral("TarihFis"),
               {QStringLiteral("Tarih"), sirano, QStringLiteral("Fisno"), QStringLiteral("Saat"),
                QStringLiteral("Depo1"), QStringLiteral("Depo2"), QStringLiteral("Tutar"),
                QStringLiteral("Satirsay")})
        .index(QStringLiteral("AciklamaSirano"), {QStringLiteral("Aciklama"), sirano})
        .retireIndex(QStringLiteral("TarihSirano"))
        .retireIndex(QStringLiteral("Depo1Sirano"))
        .retireIndex(QStringLiteral("Depo2Sirano"));
    // A transfer's lines, and a card's transfers out of and into each warehouse.
    depohar()
        .declare(schema)
        .index(QStringLiteral("DfsiranoSatirno"),
               {QStringLiteral("Dfsirano"), QStringLiteral("Satirno")})
        .index(QStringLiteral("StsiranoDepo1"),
               {QStringLiteral("Stsirano"), QStringLiteral("Depo1")})
        .index(QStringLiteral("StsiranoDepo2"),
               {QStringLiteral("Stsirano"), QStringLiteral("Depo2")});
    schema.table(QStringLiteral("Depoharrenk"))
        .counter(sirano)
        .integer(QStringLiteral("Fisno"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Stsirano"))
        .integer(QStringLiteral("Renkno"))
        .integer(QStringLiteral("Renksatir"))
        .integer(QStringLiteral("Bedenno"))
        .integer(QStringLiteral("Bedensatir"))
        .integer(QStringLiteral("Miktar"))
        .index(sirano, {sirano}, true)
        .index(QStringLiteral("FisnoSatirno"),
               {QStringLiteral("Fisno"), QStringLiteral("Satirno")});
}

QString DepofisEkleSql() {
    return depofis().insertSql();
}

QString DepofisDuzeltSql() {
    return depofis().updateSql();
}

QString DepoharEkleSql() {
    return depohar().insertSql();
}

QString DepoharDuzeltSql() {
    return depohar().updateSql();
}

void DepofisTemizle(DepofisKaydi& Kayit) {
    Kayit = {};
    Kayit.Tarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void DepofisOku(int Sirano, ormo::db::Query& Sorgu, DepofisKaydi& Kayit) {
    DepofisKaydi okunan = Kayit;
    depofis().read(Sirano, Sorgu, okunan);
    if (okunan.Bulundu == 1)
        Kayit = okunan;
    else
        Kayit.Bulundu = -1;
}

void DepofisAlanlariOku(const ormo::db::Query& Sorgu, DepofisKaydi& Kayit) {
    depofis().readRow(Sorgu, Kayit);
}

void DepofisYaz(ormo::db::Query& Deyim, const DepofisKaydi& Kayit) {
    depofis().write(Deyim, Kayit);
}

void DepofisGetir(ormo::db::Connection& Baglanti, int Sirano, DepofisKaydi& Kayit) {
    ormo::db::Query q(Baglanti);
    DepofisOku(Sirano, q, Kayit);
}

void DepoharTemizle(DepoharKaydi& Kayit) {
    Kayit = {};
}

void DepoharAlanlariOku(const ormo::db::Query& Sorgu, DepoharKaydi& Kayit) {
    depohar().readRow(Sorgu, Kayit);
}

void DepoharYaz(ormo::db::Query& Deyim, const DepoharKaydi& Kayit) {
    depohar().write(Deyim, Kayit);
}
