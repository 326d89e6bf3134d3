#include "stock/stokhar_record.h"

#include "accounts/change_log_row.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/data/duzhar.h"
#include "stock/stokkart_record.h"

using ormo::db::Fields;
using H = StokHarBilgi;

namespace {

const Fields<H>& alanlar() {
    static const Fields<H> f = {
        {"Stharkod", &H::Stharkod},
        {"Stfisno", &H::Stfisno, 10},
        {"Stsirano", &H::Stsirano},
        {"Crsirano", &H::Crsirano},
        {"Sttarih", &H::Sttarih},
        {"Stsaat", &H::Stsaat, 5},
        {"Stislem", &H::Stislem},
        {"Sttur", &H::Sttur},
        {"Stfiyat", &H::Stfiyat},
        {"Stokfis", &H::Stokfis},
        {"Stfissatir", &H::Stfissatir},
        {"Brutmiktar", &H::Brutmiktar},
        {"Firemiktar", &H::Firemiktar},
        {"Stadet", &H::Stadet},
        {"Stadet2", &H::Stadet2},
        {"Stbirim", &H::Stbirim, 10},
        {"Stasilmik", &H::Stasilmik},
        {"Staciklama", &H::Staciklama, 40},
        {"Stcrhar", &H::Stcrhar},
        {"Stozelkod", &H::Stozelkod, 5},
        {"Stdepono", &H::Stdepono},
        {"Stsatici", &H::Stsatici},
        {"Stiskodu", &H::Stiskodu},
        {"Stkasakod", &H::Stkasakod, 10},
        {"StKasasira", &H::StKasasira},
        {"Stkasahar", &H::Stkasahar},
        {"Stdoviz", &H::Stdoviz},
        {"Stdovkur", &H::Stdovkur},
        {"Stdovfiy", &H::Stdovfiy},
        {"En", &H::En},
        {"Boy", &H::Boy},
        {"Yukseklik", &H::Yukseklik},
        {"Stnetfiy", &H::Stnetfiy},
        {"Stkdvor", &H::Stkdvor},
        {"Stkapatcrh", &H::Stkapatcrh},
        {"Karsievr", &H::Karsievr},
        {"Odemetip", &H::Odemetip},
        {"Renkno", &H::Renkno},
        {"Bedenno", &H::Bedenno},
        {"Keyvalue", &H::Keyvalue, 20},
        {"Acan", &H::Acan, 8},
        {"Actarih", &H::Actarih},
        {"Acsaat", &H::Acsaat, 5},
        {"Degistiren", &H::Degistiren, 8},
        {"Degtarih", &H::Degtarih},
        {"Degsaat", &H::Degsaat, 5},
    };
    return f;
}

const Fields<StokharSakli>& sakliAlanlar() {
    using S = StokharSakli;
    static const Fields<S> f = {
        {"Stsirano", &S::Stsirano},   {"Stislem", &S::Stislem},   {"Stasilmik", &S::Stasilmik},
        {"Stfiyat", &S::Stfiyat},     {"Stdepono", &S::Stdepono}, {"Crsirano", &S::Crsirano},
        {"Sttarih", &S::Sttarih},     {"Stcrhar", &S::Stcrhar},   {"Stkapatcrh", &S::Stkapatcrh},
        {"Stkasahar", &S::Stkasahar},
    };
    return f;
}

const QString kTablo = QStringLiteral("Stokhar");
const QString kAnahtar = QStringLiteral("Stharkod");

} // namespace

void StokharTemizle(StokHarBilgi& Hareket) {
    Hareket = StokHarBilgi{};
    Hareket.Sttarih = QDate::currentDate();
    Hareket.Stsaat = SimdikiSaat();
}

void StokharOku(int Stharkod, ormo::db::Query& Sorgu, StokHarBilgi& Hareket) {
    ormo::db::readByKey(Sorgu, kTablo, kAnahtar, Stharkod, Hareket, StokharAlanlariOku);
}

void StokharAlanlariOku(const ormo::db::Query& Sorgu, StokHarBilgi& Hareket) {
    ormo::db::readFields(Sorgu, alanlar(), Hareket);
    Hareket.OncekiMiktar = Hareket.Stasilmik;
    Hareket.OncekiFiyat = Hareket.Stfiyat;
    Hareket.OncekiStsirano = Hareket.Stsirano;
    Hareket.OncekiCrsirano = Hareket.Crsirano;
    Hareket.OncekiDepono = Hareket.Stdepono;
    Hareket.Bulundu = 1;
}

void StokharYaz(ormo::db::Query& Deyim, const StokHarBilgi& Hareket) {
    Deyim.close();
    ormo::db::bindFields(Deyim, alanlar(), Hareket);
    Deyim.execSql();
    Deyim.close();
}

bool StokharSakliOku(ormo::db::Query& Sorgu, int Stharkod, StokharSakli& Sakli) {
    Sorgu.setSql(QStringLiteral("SELECT ") +
                 ormo::db::columnNames(sakliAlanlar()).join(QStringLiteral(", ")) +
                 QStringLiteral(" FROM Stokhar WHERE Stharkod = :Stharkod") +
                 Sorgu.connection().dialect().forUpdate());
    Sorgu.bind(kAnahtar, Stharkod);
    Sorgu.open();
    const bool bulundu = !Sorgu.eof();
    if (bulundu)
        ormo::db::readFields(Sorgu, sakliAlanlar(), Sakli);
    Sorgu.close();
    return bulundu;
}

bool StokharSil(int Stharkod, ormo::db::Query& Sorgu) {
    ormo::db::Connection& c = Sorgu.connection();
    ormo::db::Transaction t(c);
    StokharSakli s;
    if (!StokharSakliOku(Sorgu, Stharkod, s)) {
        t.commit();
        return false;
    }
    ormo::db::deleteByKey(Sorgu, kTablo, kAnahtar, Stharkod);
    Sorgu.close();
    StokkartFarki f;
    f.Stsirano = s.Stsirano;
    f.Stislem = s.Stislem;
    f.Depono = s.Stdepono;
    f.DepoMiktar = s.Stislem == 1 ? -s.Stasilmik : s.Stasilmik;
    if (f.Depono >= 1 && f.Depono <= 15 && f.DepoMiktar != 0) {
        ormo::db::Query kart(c);
        StokkartFarkIsle(kart, f);
    }
    ormo::db::Query duzhekle(c, DuzharEkleSql());
    StokharSilmeKaydi(duzhekle, Stharkod, 2);
    t.commit();
    return true;
}

void StokharSilmeKaydi(ormo::db::Query& Duzhekle, int Stharkod, int Islem) {
    DuzharYaz(Duzhekle, DegisiklikKaydiBaslat(6, Islem, QStringLiteral("Stokhar"), Stharkod));
}

bool StokHareketTuruGecerli(int Tur) {
    return Tur != 72 && Tur != 74;
}

void StokHarFiltresiTemizle(StokHarFiltresi& Filtre) {
    Filtre = StokHarFiltresi{};
    Filtre.Secili.fill(1);
}

QString StokharEkleSql() {
    return ormo::db::insertStatement(kTablo, ormo::db::columnNames(alanlar()),
                                     {QStringLiteral("Durum")}, {QStringLiteral("1")});
}

QString StokharDuzeltSql() {
    return ormo::db::updateStatement(kTablo, ormo::db::columnNames(alanlar(), kAnahtar), kAnahtar,
                                     {QStringLiteral("Durum")}, {QStringLiteral("2")});
}

void StokharTablosuTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(kTablo);
    ormo::db::declareColumns(t, alanlar());
    t.integer(QStringLiteral("Durum"))
        .index(kAnahtar, {kAnahtar}, true)
        .index(QStringLiteral("Stsirano"), {QStringLiteral("Stsirano")})
        .index(QStringLiteral("Stfisno"), {QStringLiteral("Stfisno")})
        .index(QStringLiteral("Sttarih"), {QStringLiteral("Sttarih")});
}
