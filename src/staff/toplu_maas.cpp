/*
 * Works out the pay of many employees in the work table PerMaas and books it as staff movements.
 * TopluMaasDoldur replaces the table's rows with one per card whose Durum is 0, and
 * TopluMaasListesi reads them back in a chosen column's order. A changed row goes through
 * TopluMaasSatirHesapla and then TopluMaasSatiriYaz, since the writer stores the amounts as it
 * gets them. TopluMaasKaydet reads the rows back from the table and hands them to TopluMaasYaz, so
 * a change not yet written to PerMaas is not booked.
 */
#include "staff/toplu_maas.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/list_query.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "shell/util/counters_keys_barcodes.h"
#include "staff/personel_hareket.h"
#include "workdb/work_tables.h"

#include <QTime>

namespace {

// kMaas and kOdeme have to match the Perhartip values of the "Maaş" and "Ödeme" rows that
// staff_tables.cpp defines.
constexpr int kMaas = 1;
constexpr int kOdeme = 2;
constexpr int kAciklamaUzunlugu = 50;

// The name for SQL text built here; the index helpers take the bare "PerMaas" with a true argument
// instead.
QString tablo(ormo::db::Connection& c) {
    return c.work(QStringLiteral("PerMaas"));
}

// The indexes built for a column's order are named PerMaas_Siralama<column> (no name the table
// declares begins so).
const QString kSiraDizini = QStringLiteral("Siralama");

// The column of that name (any case) as the table declares it; the name order's where none is.
QString siraSutunu(const QString& Alan) {
    // Alan ends up inside SQL text, so only a declared column's own spelling passes: "maas" gives
    // "Maas", an unknown name "Peradi". Sirano is passed over because every order already ends
    // with it.
    for (const ormo::db::ColumnDef& s : GeciciTablo(QStringLiteral("PerMaas")).columns)
        if (s.name.compare(Alan, Qt::CaseInsensitive) == 0 && s.name != QLatin1String("Sirano"))
            return s.name;
    return QStringLiteral("Peradi");
}

// The index a column's order is read over: the table's own for the names.
ormo::db::IndexDef siraDizini(const QString& Sutun) {
    // This index lacks the Siralama prefix, so the drop in TopluMaasDoldur leaves it standing.
    if (Sutun == QLatin1String("Peradi"))
        return {Sutun, {Sutun, QStringLiteral("Sirano")}};
    return {kSiraDizini + Sutun, {Sutun, QStringLiteral("Sirano")}};
}

// Up to 15 significant digits without trailing zeros: 2 gives "2", 4.5 gives "4.5".
QString sayiMetni(double Sayi) {
    return QString::number(Sayi, 'g', 15); // the decimal point is "."
}

} // namespace

void TopluMaasBosalt(ormo::db::Connection& c) {
    ormo::db::emptyForFill(c, tablo(c));
}

// A zero AydaGun or GundeSaat takes the card's own daily or hourly rate; otherwise the rate is
// derived. A salary of 30000 with 30 days and 8 hours gives 1000 a day and 125 an hour. Toplam
// starts as the monthly total, so the half-month form needs TopluMaasSatirHesapla on each row.
void TopluMaasDoldur(ormo::db::Connection& c, double AydaGun, double GundeSaat) {
    QVariantMap degerler;
    QString gunluk = QStringLiteral("Pergunucr");
    if (AydaGun != 0) {
        gunluk = QStringLiteral("Permaas / :Gun");
        degerler.insert(QStringLiteral("Gun"), AydaGun);
    }
    QString saatlik = QStringLiteral("Persaatucr");
    if (GundeSaat != 0) {
        // The daily expression is nested whole, so :Gun can stand twice in the statement while
        // being bound once. With AydaGun zero the hourly rate comes from Pergunucr.
        saatlik = QStringLiteral("(") + gunluk + QStringLiteral(") / :Saat");
        degerler.insert(QStringLiteral("Saat"), GundeSaat);
    }
    // One statement from the company's cards into the work table; the list orders it by name
    // over the index written once after the rows (sorting the rows for the insert cost more).
    const QString doldur = c.dialect().fillingEmptyTable(
        QStringLiteral("INSERT INTO ") + tablo(c) +
        QStringLiteral(" (Sirano, Perkod, Peradi, Maas, Ekodenek, Onbesucret, Gunucret, Eksikgun, "
                       "Eksikucr, Messaatuc, Mesaisaat, Fazlamesai, Avans, Yemek, Topkesinti, "
                       "Toplam) SELECT Persirano, Perkod, Perissoy, Permaas, Ekodenek, "
                       "Permaas / 2, ") +
        gunluk + QStringLiteral(", 0, 0, ") + saatlik +
        QStringLiteral(", 0, 0, 0, Yemekucreti, 0, Permaas + Ekodenek + Yemekucreti FROM "
                       "Personel WHERE Durum = 0"));
    ormo::db::emptyForFill(c, tablo(c));
    // An index definition with the bare prefix as its name yields the common beginning of all the
    // column order indexes.
    const QString sirali =
        ormo::db::indexName(GeciciTablo(QStringLiteral("PerMaas")), {kSiraDizini, {}});
    // Dropped so that the fill does not have to maintain them; TopluMaasSiraDiziniKur builds one
    // again when its order is wanted.
    for (const QString& dizin : c.indexesOf(QStringLiteral("PerMaas"), true))
        if (dizin.startsWith(sirali, Qt::CaseInsensitive))
            ormo::db::dropIndex(c, QStringLiteral("PerMaas"), dizin, true);
    ormo::db::runSave(c, [&] {
        ormo::db::fillWithIndexesAfter(c, GeciciTablo(QStringLiteral("PerMaas")),
                                       [&] { c.exec(doldur, degerler); });
    });
}

std::unique_ptr<ormo::db::ListQuery> TopluMaasListesi(ormo::db::Connection& c,
                                                      const QString& Alan) {
    // Sirano closes the order, so rows with equal values, such as the same salary, keep a fixed
    // sequence.
    return std::make_unique<ormo::db::ListQuery>(c, QStringLiteral("SELECT * FROM ") + tablo(c),
                                                 siraSutunu(Alan) + QStringLiteral(", Sirano"),
                                                 QStringLiteral("Sirano"));
}

bool TopluMaasSirasiHazir(ormo::db::Connection& c, const QString& Alan) {
    const ormo::db::TableDef& t = GeciciTablo(QStringLiteral("PerMaas"));
    return c.indexesOf(t.name, true)
        .contains(ormo::db::indexName(t, siraDizini(siraSutunu(Alan))), Qt::CaseInsensitive);
}

void TopluMaasSiraDiziniKur(ormo::db::Connection& c, const QString& Alan) {
    if (!TopluMaasSirasiHazir(c, Alan))
        ormo::db::createIndex(c, GeciciTablo(QStringLiteral("PerMaas")),
                              siraDizini(siraSutunu(Alan)), true);
}

// Changes Gunucret alone: Messaatuc, Eksikucr and Toplam keep their old values until they are
// computed again. AydaGun must not be zero, as the fallback to the card's rate exists only in the
// fill.
void TopluMaasGunUcretiHesapla(ormo::db::Connection& c, double AydaGun) {
    c.exec(QStringLiteral("UPDATE ") + tablo(c) + QStringLiteral(" SET Gunucret = Maas / :Gun"),
           {{QStringLiteral("Gun"), AydaGun}});
}

// Divides the stored Gunucret, so when both settings change TopluMaasGunUcretiHesapla has to run
// first. GundeSaat must not be zero.
void TopluMaasSaatUcretiHesapla(ormo::db::Connection& c, double GundeSaat) {
    c.exec(QStringLiteral("UPDATE ") + tablo(c) +
               QStringLiteral(" SET Messaatuc = Gunucret / :Saat"),
           {{QStringLiteral("Saat"), GundeSaat}});
}

std::vector<TopluMaasSatiri> TopluMaasSatirlari(ormo::db::Connection& c) {
    ormo::db::Query q(c, QStringLiteral("SELECT * FROM ") + tablo(c) +
                             QStringLiteral(" ORDER BY Peradi, Sirano"));
    q.setForwardOnly(true);
    q.open();
    std::vector<TopluMaasSatiri> satirlar;
    for (; !q.eof(); q.next())
        satirlar.push_back(TopluMaasSatiriOku([&](const QString& alan) { return q.value(alan); }));
    return satirlar;
}

// Takes the values through a callback by column name, so any source of a row can serve. A null
// value becomes 0 or an empty text.
TopluMaasSatiri TopluMaasSatiriOku(const std::function<QVariant(const QString&)>& Deger) {
    TopluMaasSatiri s;
    const auto d = [&](const char* alan) { return Deger(QLatin1String(alan)).toDouble(); };
    s.Sirano = Deger(QStringLiteral("Sirano")).toInt();
    s.Perkod = Deger(QStringLiteral("Perkod")).toString();
    s.Peradi = Deger(QStringLiteral("Peradi")).toString();
    s.Maas = d("Maas");
    s.Onbesucret = d("Onbesucret");
    s.Gunucret = d("Gunucret");
    s.Ekodenek = d("Ekodenek");
    s.Messaatuc = d("Messaatuc");
    s.Mesaisaat = d("Mesaisaat");
    s.Fazlamesai = d("Fazlamesai");
    s.Eksikgun = d("Eksikgun");
    s.Eksikucr = d("Eksikucr");
    s.Yemek = d("Yemek");
    s.Avans = d("Avans");
    s.Topkesinti = d("Topkesinti");
    s.Toplam = d("Toplam");
    return s;
}

// Monthly example: Maas 30000, Gunucret 1000, Messaatuc 125, 4 overtime hours, 2 missing days,
// Yemek 1500, Avans 5000 and no Ekodenek give Fazlamesai 500, Eksikucr 2000, Topkesinti 7000 and
// Toplam 25000. The half-month form changes only the base pay; Yemek and Ekodenek still count in
// full.
void TopluMaasSatirHesapla(TopluMaasSatiri& s, HesapSekli Sekil) {
    s.Fazlamesai = s.Mesaisaat * s.Messaatuc;
    s.Eksikucr = s.Eksikgun * s.Gunucret;
    // Needs the Eksikucr computed just above.
    s.Topkesinti = s.Avans + s.Eksikucr;
    const double ucret = Sekil == HesapSekli::Aylik ? s.Maas : s.Onbesucret;
    s.Toplam = ucret + s.Yemek + s.Ekodenek + s.Fazlamesai - s.Avans - s.Eksikucr;
}

// Perkod and Peradi are not written back. A Sirano that is not in the table changes nothing.
void TopluMaasSatiriYaz(ormo::db::Connection& c, const TopluMaasSatiri& s) {
    c.exec(QStringLiteral("UPDATE ") + tablo(c) +
               QStringLiteral(
                   " SET Maas = :Maas, Onbesucret = :Onbesucret, Gunucret = :Gunucret, Ekodenek "
                   "= :Ekodenek, Messaatuc = :Messaatuc, Mesaisaat = :Mesaisaat, Fazlamesai = "
                   ":Fazlamesai, Eksikgun = :Eksikgun, Eksikucr = :Eksikucr, Yemek = :Yemek, "
                   "Avans = :Avans, Topkesinti = :Topkesinti, Toplam = :Toplam WHERE Sirano = "
                   ":Sirano"),
           {{QStringLiteral("Maas"), s.Maas},
            {QStringLiteral("Onbesucret"), s.Onbesucret},
            {QStringLiteral("Gunucret"), s.Gunucret},
            {QStringLiteral("Ekodenek"), s.Ekodenek},
            {QStringLiteral("Messaatuc"), s.Messaatuc},
            {QStringLiteral("Mesaisaat"), s.Mesaisaat},
            {QStringLiteral("Fazlamesai"), s.Fazlamesai},
            {QStringLiteral("Eksikgun"), s.Eksikgun},
            {QStringLiteral("Eksikucr"), s.Eksikucr},
            {QStringLiteral("Yemek"), s.Yemek},
            {QStringLiteral("Avans"), s.Avans},
            {QStringLiteral("Topkesinti"), s.Topkesinti},
            {QStringLiteral("Toplam"), s.Toplam},
            {QStringLiteral("Sirano"), s.Sirano}});
}

// For the monthly form, 2 missing days and 4.5 overtime hours give "Aylık Maaş, Eksik Gün : 2,
// Mesai : 4.5".
QString TopluMaasAciklamasi(const TopluMaasSatiri& s, HesapSekli Sekil) {
    QString metin = Sekil == HesapSekli::Aylik ? QStringLiteral("Aylık Maaş, ")
                                               : QStringLiteral("15 Günlük Maaş, ");
    if (s.Eksikgun != 0) {
        metin += QStringLiteral("Eksik Gün : ") + sayiMetni(s.Eksikgun);
        if (s.Mesaisaat != 0)
            metin += QStringLiteral(", ");
    }
    if (s.Mesaisaat != 0)
        metin += QStringLiteral("Mesai : ") + sayiMetni(s.Mesaisaat);
    return metin.left(kAciklamaUzunlugu);
}

// Counts the employees booked, not the movements: one with an advance gets two movements but
// counts once.
int TopluMaasKaydet(ormo::db::Connection& c, const QDate& Tarih, int Kasasira, HesapSekli Sekil) {
    return static_cast<int>(TopluMaasYaz(c, TopluMaasSatirlari(c), Tarih, Kasasira, Sekil).size());
}

std::vector<int> TopluMaasYaz(ormo::db::Connection& c, const std::vector<TopluMaasSatiri>& satirlar,
                              const QDate& Tarih, int Kasasira, HesapSekli Sekil) {
    // Taken once, so all the movements of the run carry the same time.
    const QString saat = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    PersonelHareketServisi servis(c);
    // Every employee in one save: a failure anywhere leaves the books as they were.
    return ormo::db::inSave(c, [&] {
        std::vector<int> yazilan;
        for (const TopluMaasSatiri& s : satirlar) {
            // An advance is paid even where it takes the whole total.
            if (s.Toplam == 0 && s.Avans == 0)
                continue;
            PerHareket h;
            PerharTemizle(h);
            h.Kayittip = 1;
            h.Persirano = s.Sirano;
            h.Phtarih = QDateTime(Tarih, QTime(0, 0));
            h.Phsaat = saat;
            // Toplam is already net of the advance, so it is added back here and the payment below
            // takes it off again. Toplam 25000 with Avans 5000 books 30000 owed and 5000 received,
            // leaving 25000.
            h.Phmiktar = s.Toplam + s.Avans;
            h.Phislem = 1;
            h.Phtur = h.Perhartip = kMaas;
            h.Phaciklama = TopluMaasAciklamasi(s, Sekil);
            h.Keyvalue = KeyvalueUret();
            servis.PersonelHareketKaydet(h);
            if (s.Avans != 0) {
                PerHareket a;
                PerharTemizle(a);
                a.Kayittip = 1;
                a.Persirano = s.Sirano;
                a.Phtarih = h.Phtarih;
                a.Phsaat = saat;
                a.Phmiktar = s.Avans;
                // Only the advance names a cash box and sets Nakit; the salary movement is a debt
                // to the employee and moves no cash.
                a.Kasasira = Kasasira;
                a.Phislem = 2;
                a.Phtur = a.Perhartip = kOdeme;
                a.Nakit = 1;
                a.Phaciklama = QStringLiteral("Avans");
                // Not the salary movement's value: the cash window finds a staff movement by its
                // Keyvalue, and a shared one would match both.
                a.Keyvalue = KeyvalueUret();
                servis.PersonelHareketKaydet(a);
            }
            // The salary movement's key only; the advance's key is not returned.
            yazilan.push_back(h.Perharkod);
        }
        return yazilan;
    });
}
