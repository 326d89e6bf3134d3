#include "stock/stokhar_record.h"

#include "accounts/change_log_row.h"
#include "platform/db/connection.h"
#include "platform/db/record_table.h"
#include "platform/db/save_retry.h"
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

// Every read of a movement keeps its stored values, to reverse them when it is edited.
void oncekileriTut(const ormo::db::Query&, StokHarBilgi& Hareket) {
    Hareket.OncekiMiktar = Hareket.Stasilmik;
    Hareket.OncekiFiyat = Hareket.Stfiyat;
    Hareket.OncekiStsirano = Hareket.Stsirano;
    Hareket.OncekiCrsirano = Hareket.Crsirano;
    Hareket.OncekiDepono = Hareket.Stdepono;
}

const ormo::db::RecordTable<H>& tablo() {
    static const ormo::db::RecordTable<H> t({
        .table = QStringLiteral("Stokhar"),
        .key = QStringLiteral("Stharkod"),
        .fields = alanlar(),
        .uniqueKey = true,
        .onInsert = {{QStringLiteral("Durum"), QStringLiteral("1")}},
        .onUpdate = {{QStringLiteral("Durum"), QStringLiteral("2")}},
        .afterRead = oncekileriTut,
    });
    return t;
}

} // namespace

void StokharTemizle(StokHarBilgi& Hareket) {
    tablo().clear(Hareket);
    Hareket.Sttarih = QDate::currentDate();
    Hareket.Stsaat = SimdikiSaat();
}

void StokharOku(int Stharkod, ormo::db::Query& Sorgu, StokHarBilgi& Hareket) {
    tablo().read(Stharkod, Sorgu, Hareket);
}

void StokharAlanlariOku(const ormo::db::Query& Sorgu, StokHarBilgi& Hareket) {
    tablo().readRow(Sorgu, Hareket);
}

void StokharYaz(ormo::db::Query& Deyim, const StokHarBilgi& Hareket) {
    tablo().write(Deyim, Hareket);
}

bool StokharSakliOku(ormo::db::Query& Sorgu, int Stharkod, StokharSakli& Sakli) {
    return tablo().readLocked(Sorgu, Stharkod, sakliAlanlar(), Sakli);
}

bool StokharSil(int Stharkod, ormo::db::Query& Sorgu) {
    ormo::db::Connection& c = Sorgu.connection();
    return ormo::db::inSave(c, [&] {
        StokharSakli s;
        if (!StokharSakliOku(Sorgu, Stharkod, s)) {
            return false;
        }
        tablo().remove(Stharkod, Sorgu);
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
        return true;
    });
}

void StokharSilmeKaydi(ormo::db::Query& Duzhekle, int Stharkod, int Islem) {
    DuzharYaz(Duzhekle, DegisiklikKaydiBaslat(BaglantiOturumu(Duzhekle.connection()), 6, Islem,
                                              QStringLiteral("Stokhar"), Stharkod));
}

bool StokHareketTuruGecerli(int Tur) {
    return Tur != 72 && Tur != 74;
}

void StokHarFiltresiTemizle(StokHarFiltresi& Filtre) {
    Filtre = StokHarFiltresi{};
    Filtre.Secili.fill(1);
}

QString StokharEkleSql() {
    return tablo().insertSql();
}

QString StokharDuzeltSql() {
    return tablo().updateSql();
}

void StokharTablosuTanimla(ormo::db::Schema& schema) {
    tablo()
        .declare(schema)
        .integer(QStringLiteral("Durum"))
        .index(QStringLiteral("Stsirano"), {QStringLiteral("Stsirano")})
        .index(QStringLiteral("Stfisno"), {QStringLiteral("Stfisno")})
        .index(QStringLiteral("Sttarih"), {QStringLiteral("Sttarih")})
        // A movement another program brought in, found again by its mark on a second run.
        .index(QStringLiteral("Keyvalue"), {QStringLiteral("Keyvalue")})
        // The orders of the movement list, each closed by the key it breaks ties with; those led
        // by the card's name or the account's code run card by card, account by account.
        .index(QStringLiteral("StfisnoSira"),
               {QStringLiteral("Stfisno"), QStringLiteral("Stharkod")})
        .index(QStringLiteral("SttarihSira"),
               {QStringLiteral("Sttarih"), QStringLiteral("Stharkod")})
        .index(QStringLiteral("StaciklamaSira"),
               {QStringLiteral("Staciklama"), QStringLiteral("Stharkod")})
        .index(QStringLiteral("StsiranoSira"),
               {QStringLiteral("Stsirano"), QStringLiteral("Sttarih"), QStringLiteral("Stharkod")})
        .index(QStringLiteral("CrsiranoSira"),
               {QStringLiteral("Crsirano"), QStringLiteral("Sttarih"), QStringLiteral("Stharkod")})
        .index(QStringLiteral("CrsiranoKod"),
               {QStringLiteral("Crsirano"), QStringLiteral("Stharkod")})
        // The accounts a card was moved for (the filter of its monthly status), read from the
        // index alone: a card's movements run to a tenth of the table, which the server would
        // otherwise read whole for them.
        .index(QStringLiteral("StsiranoCari"),
               {QStringLiteral("Stsirano"), QStringLiteral("Crsirano")})
        // A warehouse's movements in or out, card by card, with their dates and base
        // quantities: the warehouse status report over a period (a card's sums, or every card's
        // in one pass) and a stock count's quantities from the index alone, no movement's row
        // looked up for its date. It holds what the indexes without the date, and without the
        // quantity, held, which are retired.
        .index(QStringLiteral("DepoMiktarTarih"),
               {QStringLiteral("Stdepono"), QStringLiteral("Stislem"), QStringLiteral("Stsirano"),
                QStringLiteral("Sttarih"), QStringLiteral("Stasilmik")})
        .retireIndex(QStringLiteral("DepoMiktar"))
        .retireIndex(QStringLiteral("DepoIslem"))
        // A card's latest incoming or outgoing movement: its last prices and recipe costs, and
        // the last purchase price within a report's dates (a note line report asks it of every
        // line) read from the index alone, the movement's row never looked up. It holds what the
        // index without the date and the price held, which is retired.
        .index(QStringLiteral("StsiranoIslemFiyat"),
               {QStringLiteral("Stsirano"), QStringLiteral("Stislem"), QStringLiteral("Stharkod"),
                QStringLiteral("Sttarih"), QStringLiteral("Stfiyat")})
        .retireIndex(QStringLiteral("StsiranoIslem"))
        // Every card's quantities in and out up to a day and its last incoming movement of a
        // kind, read card by card from the index alone (the general status); what each card's
        // sales sold, by quantity and amount (the best sellers); and the entries of the
        // inventory valuation's layers with their prices and VAT rates; and the movement totals
        // of a period, in and out, with the second unit's quantities, grouped card by card as
        // the index is read. It holds what the index without the VAT rate held, which is retired.
        .index(QStringLiteral("StsiranoMaliyet"),
               {QStringLiteral("Stsirano"), QStringLiteral("Stislem"), QStringLiteral("Sttarih"),
                QStringLiteral("Sttur"), QStringLiteral("Stasilmik"), QStringLiteral("Stharkod"),
                QStringLiteral("Stfiyat"), QStringLiteral("Stkdvor"), QStringLiteral("Stadet2")})
        .retireIndex(QStringLiteral("StsiranoMiktar"));
}
