#include "stock/stokkart_record.h"

#include "accounts/change_log_row.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/record_table.h"
#include "shell/data/duzhar.h"
#include "shell/util/counters_keys_barcodes.h"

using ormo::db::Fields;
using K = StokKartBilgi;

namespace {

constexpr int kSatis = 2; // the working type of a sale

const Fields<K>& alanlar() {
    static const Fields<K> f = {
        {"Stsirano", &K::Stsirano},
        {"Stokkod", &K::Stokkod, 20},
        {"Stokadi", &K::Stokadi, 50},
        {"Stokadi2", &K::Stokadi2, 40},
        {"Stokadi3", &K::Stokadi3, 40},
        {"Barkod", &K::Barkod, 25},
        {"Birim", &K::Birim, 10},
        {"Birim2", &K::Birim2, 10},
        {"Birim3", &K::Birim3, 10},
        {"Birim2ces", &K::Birim2ces, 1},
        {"Birim3ces", &K::Birim3ces, 1},
        {"Birim2mik", &K::Birim2mik},
        {"Birim3mik", &K::Birim3mik},
        {"Birim2kar", &K::Birim2kar},
        {"Birim3kar", &K::Birim3kar},
        {"Muhalkod", &K::Muhalkod, 20},
        {"Muhsatkod", &K::Muhsatkod, 20},
        {"Muhsarf", &K::Muhsarf, 20},
        {"Muhfire", &K::Muhfire, 20},
        {"Muhaliade", &K::Muhaliade, 20},
        {"Muhsatiade", &K::Muhsatiade, 20},
        {"Muhalind", &K::Muhalind, 20},
        {"Muhsatind", &K::Muhsatind, 20},
        {"Muhurgiren", &K::Muhurgiren, 20},
        {"Muhurcikan", &K::Muhurcikan, 20},
        {"Fiyat1", &K::Fiyat1},
        {"Fiyat2", &K::Fiyat2},
        {"Fiyat3", &K::Fiyat3},
        {"Fiyat4", &K::Fiyat4},
        {"Fiyat5", &K::Fiyat5},
        {"Fiyat6", &K::Fiyat6},
        {"Fiyat7", &K::Fiyat7},
        {"Fiyat8", &K::Fiyat8},
        {"Fiyat9", &K::Fiyat9},
        {"Fiy1tur", &K::Fiy1tur, 5},
        {"Fiy2tur", &K::Fiy2tur, 5},
        {"Fiy3tur", &K::Fiy3tur, 5},
        {"Fiy4tur", &K::Fiy4tur, 5},
        {"Fiy5tur", &K::Fiy5tur, 5},
        {"Fiy6tur", &K::Fiy6tur, 5},
        {"Fiy7tur", &K::Fiy7tur, 5},
        {"Fiy8tur", &K::Fiy8tur, 5},
        {"Fiy9tur", &K::Fiy9tur, 5},
        {"Minfiyat", &K::Minfiyat},
        {"Maxfiyat", &K::Maxfiyat},
        {"Kdvdahil1", &K::Kdvdahil1},
        {"Kdvdahil2", &K::Kdvdahil2},
        {"Kdvdahil3", &K::Kdvdahil3},
        {"Kdvdahil4", &K::Kdvdahil4},
        {"Kdvdahil5", &K::Kdvdahil5},
        {"Kdvdahil6", &K::Kdvdahil6},
        {"Kdvdahil7", &K::Kdvdahil7},
        {"Kdvdahil8", &K::Kdvdahil8},
        {"Kdvdahil9", &K::Kdvdahil9},
        {"Kdvorani", &K::Kdvorani, 2},
        {"Otvsekli", &K::Otvsekli},
        {"Otvorani", &K::Otvorani},
        {"Ozkod1", &K::Ozkod1, 25},
        {"Ozkod2", &K::Ozkod2, 25},
        {"Ozkod3", &K::Ozkod3, 25},
        {"Stoknot", &K::Stoknot, 40},
        {"Minseviye", &K::Minseviye},
        {"Maxseviye", &K::Maxseviye},
        {"Sonhartar", &K::Sonhartar},
        {"Sonhartur", &K::Sonhartur},
        {"Sonalfiy", &K::Sonalfiy},
        {"Sonaltar", &K::Sonaltar},
        {"Sonsatfiy", &K::Sonsatfiy},
        {"Sonsattar", &K::Sonsattar},
        {"Endusalf", &K::Endusalf},
        {"Endussatf", &K::Endussatf},
        {"Enyukalf", &K::Enyukalf},
        {"Enyuksatf", &K::Enyuksatf},
        {"Verilensip", &K::Verilensip},
        {"Alinansip", &K::Alinansip},
        {"Topaltut", &K::Topaltut},
        {"Topsattut", &K::Topsattut},
        {"Alinan", &K::Alinan},
        {"Satilan", &K::Satilan},
        {"En", &K::En},
        {"Boy", &K::Boy},
        {"Kalinlik", &K::Kalinlik},
        {"Kalite", &K::Kalite},
        {"Agirlik", &K::Agirlik},
        {"Yogunluk", &K::Yogunluk},
        {"Kisaismi", &K::Kisaismi, 20},
        {"Reyon", &K::Reyon},
        {"Stokgrup", &K::Stokgrup},
        {"StokAltgr", &K::StokAltgr},
        {"Resim", &K::Resim, 100},
        {"Sipariskodu", &K::Sipariskodu, 20},
        {"Teraziplu", &K::Teraziplu, 10},
        {"Lokasyon", &K::Lokasyon, 10},
        {"Karorani", &K::Karorani},
        {"Staciklama", &K::Staciklama, 175},
        {"Otomasyon", &K::Otomasyon, 20},
        {"Stilkdeger", &K::Stilkdeger},
        {"Maxvade", &K::Maxvade},
        {"Netagirlik", &K::Netagirlik},
        {"Brutagirlik", &K::Brutagirlik},
        {"Hacim", &K::Hacim},
        {"Iskonto1", &K::Iskonto1},
        {"Iskonto2", &K::Iskonto2},
        {"Iskonto3", &K::Iskonto3},
        {"Tedarikci", &K::Tedarikci},
        {"Sezon", &K::Sezon},
        {"Ureticisi", &K::Ureticisi},
        {"Marka", &K::Marka},
        {"Uruntipi", &K::Uruntipi},
        {"Cinsiyet", &K::Cinsiyet},
        {"Renk", &K::Renk},
        {"Beden", &K::Beden},
        {"Bedentip", &K::Bedentip},
        {"Rapsirano", &K::Rapsirano},
        {"Aktif", &K::Aktif},
        {"Acilismik", &K::Acilismik},
        {"Acilishar", &K::Acilishar},
        {"Digerprid", &K::Digerprid},
        {"Acan", &K::Acan, 8},
        {"Actarih", &K::Actarih},
        {"Acsaat", &K::Acsaat, 5},
        {"Degistiren", &K::Degistiren, 8},
        {"Degtarih", &K::Degtarih},
        {"Degsaat", &K::Degsaat, 5},
        {"Durum", &K::Durum},
    };
    return f;
}

constexpr int kDepoSayisi = 15;

QString depoSutunu(int n) {
    return QStringLiteral("Depo") + QString::number(n);
}

// A new card starts its warehouse quantities at 0 and its web flags at 1, 0, 0, 0, 0.
std::vector<ormo::db::FixedValue> yeniKartDegerleri() {
    std::vector<ormo::db::FixedValue> d;
    for (int n = 1; n <= kDepoSayisi; ++n)
        d.push_back({depoSutunu(n), QStringLiteral("0")});
    d.push_back({QStringLiteral("Webgoster"), QStringLiteral("1")});
    for (const char* bayrak : {"Websolmenu1", "Websolmenu2", "Webustmenu1", "Webustmenu2"})
        d.push_back({QString::fromLatin1(bayrak), QStringLiteral("0")});
    return d;
}

// The code and barcode as read, which the card dialog compares.
void okunanlariTut(const ormo::db::Query&, StokKartBilgi& Kart) {
    Kart.OkunanStokkod = Kart.Stokkod;
    Kart.OkunanBarkod = Kart.Barkod;
}

// The quantity in stock, the one left after the open orders and what is left to the minimum
// and to the maximum level, kept beside the running totals by the engine for the lists' orders
// by them, each with the list field it orders; the levels' orders put the cards of one level
// together (those without one, 0, first), so their index leads with the level.
const struct {
    const char* Alan;
    ormo::db::DerivedDef Deger;
    const char* Seviye = nullptr;
} kMiktarlar[] = {
    {"Miktar", {QStringLiteral("Miktarsira"), QStringLiteral("%1.Alinan - %1.Satilan")}},
    {"Siplimiktar",
     {QStringLiteral("Siplimiktarsira"),
      QStringLiteral("%1.Alinan - %1.Satilan - %1.Alinansip + %1.Verilensip")}},
    {"MinimumaKalan",
     {QStringLiteral("Minkalansira"), QStringLiteral("%1.Alinan - %1.Satilan - %1.Minseviye")},
     "Minseviye"},
    {"MaksimumaKalan",
     {QStringLiteral("Maxkalansira"), QStringLiteral("%1.Maxseviye - (%1.Alinan - %1.Satilan)")},
     "Maxseviye"},
};

// The update leaves the running totals and last prices to the movement writer and the
// recomputation.
const ormo::db::RecordTable<K>& tablo() {
    static const ormo::db::RecordTable<K> t({
        .table = QStringLiteral("Stokkart"),
        .key = QStringLiteral("Stsirano"),
        .fields = alanlar(),
        .uniqueKey = true,
        .onInsert = yeniKartDegerleri(),
        .keptOnUpdate = {QStringLiteral("Sonalfiy"), QStringLiteral("Sonaltar"),
                         QStringLiteral("Sonsatfiy"), QStringLiteral("Sonsattar"),
                         QStringLiteral("Verilensip"), QStringLiteral("Alinansip"),
                         QStringLiteral("Topaltut"), QStringLiteral("Topsattut"),
                         QStringLiteral("Alinan"), QStringLiteral("Satilan")},
        .afterRead = okunanlariTut,
        .nextKey = YeniSiraNo,
    });
    return t;
}

// A card written by another area's insert may hold NULL in a total; it counts as 0.
QString ekle(const QString& sutun, const QString& parametre) {
    return sutun + QStringLiteral(" = COALESCE(") + sutun + QStringLiteral(", 0) + :") + parametre;
}

} // namespace

const Fields<K>& StokKartAlanlari() {
    return alanlar();
}

void StokkartTemizle(StokKartBilgi& Kart) {
    tablo().clear(Kart);
    Kart.Durum = 1;
}

void StokkartOku(int Stsirano, ormo::db::Query& Sorgu, StokKartBilgi& Kart) {
    tablo().read(Stsirano, Sorgu, Kart);
}

void StokkartAlanlariOku(const ormo::db::Query& Sorgu, StokKartBilgi& Kart) {
    tablo().readRow(Sorgu, Kart);
}

void StokkartYaz(ormo::db::Query& Deyim, StokKartBilgi& Kart, int Mod) {
    if (Mod == 1 && Kart.Stsirano == 0)
        Kart.Durum = 1;
    else if (Mod == 2 && Kart.Durum != 1)
        Kart.Durum = 2;
    tablo().writeWithNewKey(Deyim, Kart, Mod == 1);
}

void StokkartSil(int Stsirano, ormo::db::Query& Sorgu) {
    tablo().remove(Stsirano, Sorgu);
}

void StokkartSilmeKaydi(ormo::db::Query& Duzhekle, const StokKartBilgi& Kart, int Islem) {
    DuzharKayit d = DamgaliDegisiklikKaydi(BaglantiOturumu(Duzhekle.connection()), 5, Islem,
                                           QStringLiteral("Stokkart"), Kart.Stsirano, Kart);
    d.Onstok = Kart.Stsirano;
    d.Sonstok = Kart.Stsirano;
    DuzharYaz(Duzhekle, d);
}

void StokkartToplamGuncelle(ormo::db::Query& Sorgu, int Stsirano, int Stislem, double Miktar,
                            double Fiyat, const QDate& Tarih, bool FiyatGuncelle) {
    StokkartFarki f;
    f.Stsirano = Stsirano;
    f.Stislem = Stislem;
    f.Miktar = Miktar;
    f.Tutar = Fiyat * Miktar;
    const bool geriAlma = Miktar < 0;
    f.SonFiyat = geriAlma ? 0 : Fiyat;
    f.Tarih = Tarih;
    f.FiyatGuncelle = FiyatGuncelle && !geriAlma;
    StokkartFarkIsle(Sorgu, f);
}

void StokkartFarkIsle(ormo::db::Query& Sorgu, const StokkartFarki& Fark) {
    const bool giris = Fark.Stislem == 1;
    QStringList sets{QStringLiteral("Durum = 2")};
    if (Fark.Miktar != 0)
        sets << ekle(giris ? QStringLiteral("Alinan") : QStringLiteral("Satilan"),
                     QStringLiteral("Miktar"));
    if (Fark.SonFiyat != 0) {
        if (Fark.FiyatGuncelle)
            sets << (giris ? QStringLiteral("Fiyat1") : QStringLiteral("Fiyat4")) +
                        QStringLiteral(" = :SonFiyat");
        sets << (giris ? QStringLiteral("Sonalfiy = :SonFiyat, Sonaltar = :Tarih")
                       : QStringLiteral("Sonsatfiy = :SonFiyat, Sonsattar = :Tarih"));
    }
    if (Fark.Tutar != 0)
        sets << ekle(giris ? QStringLiteral("Topaltut") : QStringLiteral("Topsattut"),
                     QStringLiteral("Tutar"));
    const bool depolu = Fark.Depono >= 1 && Fark.Depono <= kDepoSayisi && Fark.DepoMiktar != 0;
    if (depolu)
        sets << ekle(depoSutunu(Fark.Depono), QStringLiteral("DepoMiktar"));
    // The same text keeps its prepared statement, so a run of movements prepares it once.
    const QString sql = QStringLiteral("UPDATE Stokkart SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE Stsirano = :Stsirano");
    if (Sorgu.sql() != sql)
        Sorgu.setSql(sql);
    Sorgu.close();
    Sorgu.bind(QStringLiteral("Stsirano"), Fark.Stsirano);
    if (Fark.Miktar != 0)
        Sorgu.bind(QStringLiteral("Miktar"), Fark.Miktar);
    if (Fark.SonFiyat != 0)
        Sorgu.bind(QStringLiteral("SonFiyat"), Fark.SonFiyat)
            .bindDate(QStringLiteral("Tarih"), Fark.Tarih);
    if (Fark.Tutar != 0)
        Sorgu.bind(QStringLiteral("Tutar"), Fark.Tutar);
    if (depolu)
        Sorgu.bind(QStringLiteral("DepoMiktar"), Fark.DepoMiktar);
    Sorgu.execSql();
    Sorgu.close();
}

void StokkartSiparisTeslimIsle(ormo::db::Connection& Baglanti, int Stsirano, int Calistipi,
                               double Miktar) {
    const QString acik =
        Calistipi == kSatis ? QStringLiteral("Alinansip") : QStringLiteral("Verilensip");
    Baglanti.exec(QStringLiteral("UPDATE Stokkart SET ") + acik + QStringLiteral(" = ") + acik +
                      QStringLiteral(" - :Miktar WHERE Stsirano = :Stsirano"),
                  {{QStringLiteral("Miktar"), Miktar}, {QStringLiteral("Stsirano"), Stsirano}});
}

QString StokkartEkleSql() {
    return tablo().insertSql();
}

QString StokkartDuzeltSql() {
    return tablo().updateSql();
}

void StokkartTablosuTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = tablo().declare(schema);
    for (int n = 1; n <= kDepoSayisi; ++n)
        t.real(depoSutunu(n));
    t.text(QStringLiteral("Muadilkod"), 20);
    for (const char* bayrak : {"Webgoster", "Websolmenu1", "Websolmenu2", "Webustmenu1",
                               "Webustmenu2", "Webanaekran", "Webyeniekran", "Webkampanya"})
        t.integer(QString::fromLatin1(bayrak));
    t.integer(QStringLiteral("Resimsayisi"));
    for (int n = 1; n <= 5; ++n)
        t.integer(QStringLiteral("Grup") + QString::number(n));
    t.index(QStringLiteral("Stokkod"), {QStringLiteral("Stokkod")})
        .index(QStringLiteral("Barkod"), {QStringLiteral("Barkod")});
    // The orders of the card picker and the card list, each closed by the key it breaks ties
    // with and carrying the passive flag the lists leave out, so that counting the rows before
    // a place reads the index alone; the flag alone counts the whole list. The code's and the
    // name's carry the barcode as well, which the barcode screen's item list asks for. The VAT
    // rate's and the group's serve the orders by the rate and the group's name, read group by
    // group; the group's also counts each group's cards in the group lists, as the sub-group's
    // index does.
    for (const char* alan :
         {"Stokkod",  "Stokadi",  "Birim",   "Barkod",      "Fiyat1",    "Fiyat2",      "Fiyat3",
          "Fiyat4",   "Fiyat5",   "Fiyat6",  "Sipariskodu", "Ozkod1",    "Ozkod2",      "Ozkod3",
          "Minfiyat", "Maxfiyat", "Stoknot", "Muhalkod",    "Muhsatkod", "Resimsayisi", "Kdvorani",
          "Stokgrup", "Alinan",   "Satilan", "Alinansip",   "Verilensip"}) {
        const QString a = QString::fromLatin1(alan);
        QStringList sutunlar{a, QStringLiteral("Stsirano"), QStringLiteral("Aktif")};
        if (a == u"Stokkod" || a == u"Stokadi")
            sutunlar << QStringLiteral("Barkod");
        t.index(a + QStringLiteral("Liste"), sutunlar).retireIndex(a + QStringLiteral("Sira"));
    }
    t.index(QStringLiteral("StokAltgr"), {QStringLiteral("StokAltgr"), QStringLiteral("Stsirano")});
    // The order by group and sub-group: the cards of one group (of none, most of them in many
    // books) counted per sub-group and read in each over one range.
    t.index(QStringLiteral("StokgrupAltgr"),
            {QStringLiteral("Stokgrup"), QStringLiteral("StokAltgr"), QStringLiteral("Stsirano"),
             QStringLiteral("Aktif")});
    t.index(QStringLiteral("Aktif"), {QStringLiteral("Aktif")});
    // The quantities the movement and order writers keep on the card, with the levels and the
    // passive flag: the lists' orders by a quantity sort over this index rather than over every
    // whole card.
    t.index(QStringLiteral("Miktarlar"),
            {QStringLiteral("Alinan"), QStringLiteral("Satilan"), QStringLiteral("Alinansip"),
             QStringLiteral("Verilensip"), QStringLiteral("Minseviye"), QStringLiteral("Maxseviye"),
             QStringLiteral("Aktif"), QStringLiteral("Stsirano")});
    // The orders by those quantities, with the passive flag as the other lists' orders.
    for (const auto& m : kMiktarlar) {
        QStringList sutunlar{m.Deger.name, QStringLiteral("Stsirano"), QStringLiteral("Aktif")};
        if (m.Seviye)
            sutunlar.prepend(QLatin1String(m.Seviye));
        t.derive(m.Deger).index(QLatin1String(m.Alan) + QStringLiteral("Liste"), sutunlar);
    }
    // The cards filed under a menu of the web shop, counted per menu entry.
    t.index(QStringLiteral("Webustmenu1"), {QStringLiteral("Webustmenu1")})
        .index(QStringLiteral("Websolmenu1"), {QStringLiteral("Websolmenu1")});
    // The order of the scale's PLU file.
    t.index(QStringLiteral("Teraziplu"), {QStringLiteral("Teraziplu"), QStringLiteral("Stsirano")});
}

QString StokMiktarSirasi(const ormo::db::Dialect& Dialect, const QString& Alan) {
    for (const auto& m : kMiktarlar)
        if (Alan.compare(QLatin1String(m.Alan), Qt::CaseInsensitive) == 0)
            return (m.Seviye ? QStringLiteral("Stokkart.") + QLatin1String(m.Seviye) +
                                   QStringLiteral(", ")
                             : QString()) +
                   Dialect.derivedTerm(m.Deger, QStringLiteral("Stokkart"));
    return {};
}
