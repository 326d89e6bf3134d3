#include "accounts/closing_meeting_transfer_records.h"

#include "accounts/change_log_row.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"

#include <QDate>

using ormo::db::Fields;

namespace {

const QString kSirano = QStringLiteral("Sirano");

const Fields<HesKapat>& kapatmaAlanlari() {
    using K = HesKapat;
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
    static const Fields<O> f = {
        {"Valinan", &O::Valinan},          {"Vverilen", &O::Vverilen},
        {"Vmiktar", &O::Vmiktar},          {"Acan", &O::Acan, 8},
        {"Actarih", &O::Actarih},          {"Acsaat", &O::Acsaat, 5},
        {"Degistiren", &O::Degistiren, 8}, {"Degtarih", &O::Degtarih},
        {"Degsaat", &O::Degsaat, 5},
    };
    return f;
}

} // namespace

// --- Heskapat ---

void HeskapatTemizle(HesKapat& Kayit) {
    Kayit = HesKapat{};
}

QString HeskapatEkleSql() {
    return ormo::db::insertStatement(QStringLiteral("Heskapat"),
                                     ormo::db::columnNames(kapatmaAlanlari(), kSirano));
}

QString HeskapatDuzeltSql() {
    return ormo::db::updateStatement(QStringLiteral("Heskapat"),
                                     ormo::db::columnNames(kapatmaAlanlari(), kSirano), kSirano);
}

void HeskapatYaz(ormo::db::Query& Deyim, HesKapat& Kayit) {
    Deyim.close();
    ormo::db::bindFields(Deyim, kapatmaAlanlari(), Kayit);
    Deyim.execSql();
    if (Kayit.Yazmodu != 2)
        Kayit.Sirano = Deyim.lastInsertId().toInt();
}

void HeskapatSil(int Sirano, ormo::db::Query& Sorgu) {
    ormo::db::deleteByKey(Sorgu, QStringLiteral("Heskapat"), kSirano, Sirano);
}

void FaturaKapatmaSatiriSil(ormo::db::Connection& Baglanti, int Fatura) {
    Baglanti.exec(QStringLiteral("DELETE FROM Heskapat WHERE Tip = 1 AND Belgesira = :Sirano"),
                  {{QStringLiteral("Sirano"), Fatura}});
}

// --- Carigorusme ---

void CarigorusmeTemizle(CariGorusme& Kayit) {
    Kayit = CariGorusme{};
    Kayit.Tarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    Kayit.Saat = SimdikiSaat();
}

void CarigorusmeOku(int Sirano, ormo::db::Query& Sorgu, CariGorusme& Kayit) {
    ormo::db::readByKey(Sorgu, QStringLiteral("Carigorusme"), kSirano, Sirano, Kayit,
                        CarigorusmeAlanlariOku);
}

void CarigorusmeAlanlariOku(const ormo::db::Query& Sorgu, CariGorusme& Kayit) {
    ormo::db::readFields(Sorgu, gorusmeAlanlari(), Kayit);
    Kayit.OkunanCrsirano = Kayit.Crsirano;
    Kayit.OkunanHarcama = Kayit.Harcama;
    Kayit.Bulundu = 1;
}

QString CarigorusmeEkleSql() {
    return ormo::db::insertStatement(QStringLiteral("Carigorusme"),
                                     ormo::db::columnNames(gorusmeAlanlari()));
}

QString CarigorusmeDuzeltSql() {
    return ormo::db::updateStatement(QStringLiteral("Carigorusme"),
                                     ormo::db::columnNames(gorusmeAlanlari(), kSirano), kSirano);
}

void CarigorusmeYaz(ormo::db::Query& Deyim, const CariGorusme& Kayit) {
    Deyim.close();
    ormo::db::bindFields(Deyim, gorusmeAlanlari(), Kayit);
    Deyim.execSql();
    Deyim.close();
}

void CarigorusmeSil(int Sirano, ormo::db::Query& Sorgu) {
    ormo::db::deleteByKey(Sorgu, QStringLiteral("Carigorusme"), kSirano, Sirano);
    Sorgu.close();
}

// --- Crvirman ---

void CrvirmanTemizle(CariVirman& Kayit) {
    Kayit = CariVirman{};
    Kayit.Vtarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    Kayit.Vsaat = SimdikiSaat();
}

void CrvirmanOku(int Sirano, ormo::db::Query& Sorgu, CariVirman& Kayit) {
    ormo::db::readByKey(Sorgu, QStringLiteral("Crvirman"), kSirano, Sirano, Kayit,
                        CrvirmanAlanlariOku);
}

void CrvirmanAlanlariOku(const ormo::db::Query& Sorgu, CariVirman& Kayit) {
    ormo::db::readFields(Sorgu, virmanAlanlari(), Kayit);
    ormo::db::readFields(Sorgu, virmanOkunanAlanlari(), Kayit.Okunan);
    Kayit.Bulundu = 1;
}

QString CrvirmanEkleSql() {
    return ormo::db::insertStatement(QStringLiteral("Crvirman"),
                                     ormo::db::columnNames(virmanAlanlari()));
}

QString CrvirmanDuzeltSql() {
    return ormo::db::updateStatement(QStringLiteral("Crvirman"),
                                     ormo::db::columnNames(virmanAlanlari(), kSirano), kSirano);
}

void CrvirmanKayitYaz(ormo::db::Query& Deyim, const CariVirman& Kayit, int Mod) {
    ormo::db::Connection& c = Deyim.connection();
    ormo::db::Transaction t(c);
    Deyim.close();
    ormo::db::bindFields(Deyim, virmanAlanlari(), Kayit);
    Deyim.execSql();
    Deyim.close();
    if (Mod == 2) {
        ormo::db::Query duzhekle(c, DuzharEkleSql());
        CrvirmanDuzharYaz(duzhekle, Kayit, 1);
    }
    t.commit();
}

void CrvirmanSil(int Sirano, ormo::db::Query& Sorgu) {
    ormo::db::deleteByKey(Sorgu, QStringLiteral("Crvirman"), kSirano, Sirano);
    Sorgu.close();
}

void CrvirmanDuzharYaz(ormo::db::Query& Duzhekle, const CariVirman& Kayit, int Islem) {
    const CariVirmanOkunan& o = Kayit.Okunan;
    DuzharKayit d = DegisiklikKaydiBaslat(2, Islem, QStringLiteral("CariVirman"), Kayit.Sirano);
    OncekiDamgalariYaz(d, o);
    d.Orkultutar = o.Vmiktar;
    d.Sontutar = Kayit.Vmiktar;
    // For transfers the stock columns hold the giving account.
    d.Oncari = o.Valinan;
    d.Onstok = o.Vverilen;
    d.Soncari = Kayit.Valinan;
    d.Sonstok = Kayit.Vverilen;
    DuzharYaz(Duzhekle, d);
}

void KapatmaGorusmeVirmanTablolariTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& kapatma = schema.table(QStringLiteral("Heskapat"));
    ormo::db::declareColumns(kapatma, kapatmaAlanlari(), kSirano);
    kapatma.index(QStringLiteral("Belge"), {QStringLiteral("Tip"), QStringLiteral("Belgesira")})
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")});

    ormo::db::TableDef& gorusme = schema.table(QStringLiteral("Carigorusme"));
    ormo::db::declareColumns(gorusme, gorusmeAlanlari());
    gorusme.index(kSirano, {kSirano}, true)
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")});

    ormo::db::TableDef& virman = schema.table(QStringLiteral("Crvirman"));
    ormo::db::declareColumns(virman, virmanAlanlari());
    virman.index(kSirano, {kSirano}, true);
}
