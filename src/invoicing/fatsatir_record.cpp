#include "invoicing/fatsatir_record.h"

#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"

#include <cmath>

using ormo::db::Fields;
using S = FatsatirBilgi;
using G = FatgumrukBilgi;

namespace {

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

const QString kSatir = QStringLiteral("Fatsatir");
const QString kSatirAnahtar = QStringLiteral("FsSirano");
const QString kGumruk = QStringLiteral("Fatgumruk");
const QString kGumrukAnahtar = QStringLiteral("Sirano");
const QString kFatura = QStringLiteral("Fatsirano");
constexpr int kBulunamadi = 255;

} // namespace

void FatsatirTemizle(FatsatirBilgi& Satir) {
    Satir = FatsatirBilgi{};
}

void FatsatirAlanlariOku(const ormo::db::Query& Sorgu, FatsatirBilgi& Satir) {
    ormo::db::readFields(Sorgu, satirAlanlari(), Satir);
    // nearbyint rounds a half to the even number in the default rounding mode.
    Satir.FsKdvoran = std::nearbyint(Satir.FsKdvoran);
}

void FatsatirYaz(ormo::db::Query& Deyim, FatsatirBilgi& Satir, int Mod) {
    Deyim.close();
    ormo::db::bindFields(Deyim, satirAlanlari(), Satir);
    Deyim.execSql();
    if (Mod == 1)
        Satir.FsSirano = Deyim.lastInsertId().toInt();
    Deyim.close();
}

QString FatsatirEkleSql() {
    return ormo::db::insertStatement(kSatir, ormo::db::columnNames(satirAlanlari(), kSatirAnahtar));
}

QString FatsatirDuzeltSql() {
    return ormo::db::updateStatement(kSatir, ormo::db::columnNames(satirAlanlari(), kSatirAnahtar),
                                     kSatirAnahtar);
}

void FatgumrukTemizle(FatgumrukBilgi& Kayit) {
    Kayit = FatgumrukBilgi{};
    Kayit.Gumtarih = QDate::currentDate();
}

void FatgumrukOku(int Fatsirano, ormo::db::Query& Sorgu, FatgumrukBilgi& Kayit) {
    if (ormo::db::openByKey(Sorgu, kGumruk, kFatura, Fatsirano))
        FatgumrukAlanlariOku(Sorgu, Kayit);
    else
        Kayit.Bulundu = kBulunamadi;
    Sorgu.close();
}

void FatgumrukAlanlariOku(const ormo::db::Query& Sorgu, FatgumrukBilgi& Kayit) {
    ormo::db::readFields(Sorgu, gumrukAlanlari(), Kayit);
    Kayit.Bulundu = 1;
}

void FatgumrukYaz(ormo::db::Query& Deyim, const FatgumrukBilgi& Kayit) {
    Deyim.close();
    ormo::db::bindFields(Deyim, gumrukAlanlari(), Kayit);
    Deyim.execSql();
    Deyim.close();
}

QString FatgumrukEkleSql() {
    return ormo::db::insertStatement(kGumruk,
                                     ormo::db::columnNames(gumrukAlanlari(), kGumrukAnahtar));
}

QString FatgumrukDuzeltSql() {
    QStringList sutunlar = ormo::db::columnNames(gumrukAlanlari(), kGumrukAnahtar);
    sutunlar.removeAll(kFatura);
    return ormo::db::updateStatement(kGumruk, sutunlar, kFatura);
}

void FatsatirTablosuTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(kSatir);
    ormo::db::declareColumns(t, satirAlanlari(), kSatirAnahtar);
    t.index(QStringLiteral("Ffatsirano"), {QStringLiteral("Ffatsirano")})
        .index(QStringLiteral("Fsstharno"), {QStringLiteral("Fsstharno")})
        .index(QStringLiteral("FsStsirano"), {QStringLiteral("FsStsirano")});
}

void FatgumrukTablosuTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(kGumruk);
    ormo::db::declareColumns(t, gumrukAlanlari(), kGumrukAnahtar);
    t.index(kFatura, {kFatura});
}
