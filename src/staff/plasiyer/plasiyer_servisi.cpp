/*
 * Carries a van seller's day from loading to settlement. PlasiyerStokDoldur fills a worksheet from
 * the stock cards, PlasiyerSatirYaz sets quantities on it, and the save functions turn its rows
 * into a warehouse slip or into sales and return invoices, then empty it. PlashesapServisi stores
 * the day's settlement together with its account and cash movements, and keeps their keys in the
 * settlement row so that an edit or a delete can find them again.
 */
#include "staff/plasiyer/plasiyer_servisi.h"

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "cashbank/kasahar_record.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/save_retry.h"
#include "shell/core/oturum.h"
#include "shell/util/counters_keys_barcodes.h"
#include "warehouse/depofis_kaydet.h"

#include <QTime>
#include <cmath>

using ormo::db::DbError;

namespace {

constexpr int kMerkezDepo = 1; // the van is loaded from warehouse 1
// The Ftur values of the two invoices. PlasiyerGunlukSatis has the 2 written into its SQL, so a
// change here must be made there too.
constexpr int kSatisFaturasi = 2;
constexpr int kIadeFaturasi = 4;
constexpr int kSatisHareketi = 14; // the sales invoice's account and stock movement types
constexpr int kIadeHareketi = 15;
// Used for both Islem and Tur of an account movement: 1 credits the account, 2 charges it.
constexpr int kAlacak = 1;
constexpr int kBorc = 2;

QString simdi() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// VAT on top of a net amount, not extracted from a gross one. At a rate of 20, a Tutar of 50 would
// give 10.
double kdv(double Tutar) {
    return Tutar * kPlasiyerKdvOrani / 100;
}

// A document's line: the quantity and amount a row gives it.
struct BelgeSatiri {
    int Stsirano = 0;
    QString Birim;
    double Fiyat = 0;
    double Miktar = 0;
    double Tutar = 0;
};

// The rows' sold quantities (Iade false) or those taken back, rows without one left out.
std::vector<BelgeSatiri> belgeSatirlari(const std::vector<PlasiyerSatiri>& Satirlar, bool Iade) {
    std::vector<BelgeSatiri> sonuc;
    for (const PlasiyerSatiri& s : Satirlar) {
        const double miktar = Iade ? s.Iade : s.Miktar;
        // Rows without a stock key are left out too. A row with Miktar 10 and Iade 2 yields a line
        // of 10 in one call and a line of 2 in the other, both at the row's Fiyat.
        if (miktar != 0 && s.Stsirano != 0)
            sonuc.push_back({s.Stsirano, s.Birim, s.Fiyat, miktar, miktar * s.Fiyat});
    }
    return sonuc;
}

// Removes all rows, not just those with quantities, so the worksheet must be filled again before
// its next use.
void tabloyuBosalt(ormo::db::Connection& c) {
    c.exec(QStringLiteral("DELETE FROM ") + PlasiyerTablosu(c));
}

// A header of a van invoice as the invoice writer takes it.
FaturaBilgi faturaBasligi(const Oturum& Oturumu, const PlasiyerSatisi& s, int Tur) {
    FaturaBilgi f;
    // The reset has to come first, since it would wipe the fields set below. The amounts,
    // warehouse and number are left to the caller.
    FaturaTemizle(f);
    const bool satis = Tur == kSatisFaturasi;
    f.Ftur = Tur;
    f.Fcalistipi = satis ? 2 : 1;
    f.Crtur = f.Sttur = satis ? kSatisHareketi : kIadeHareketi;
    // The sale is booked to the sales account and the return to its own account;
    // PlasiyerSatisKaydet has checked the one that is needed.
    f.Crsirano = satis ? s.Satiscari : s.Iadecari;
    // Midnight keeps the stored date free of a time, which PlasiyerGunlukSatis relies on when it
    // compares Ftarih for equality.
    f.Ftarih = f.Fvade = QDateTime(s.Tarih, QTime(0, 0));
    f.Fsaat = simdi();
    f.Fsatan = s.Persirano;
    f.Faciklama1 =
        satis ? QStringLiteral("Plasiyer Satışları") : QStringLiteral("Plasiyer İade Alış");
    f.Fozelkod = QStringLiteral("PLS");
    f.Fkdvoran = kPlasiyerKdvOrani;
    f.Keyvalue = KeyvalueUret();
    f.Acan = Oturumu.Kullanici.left(8);
    f.Actarih = QDate::currentDate();
    f.Acsaat = f.Fsaat;
    f.BelgenoOnerildi = true;
    return f;
}

// Numbers the lines from 1 in the order given and adds VAT per line. Miktar 3 at Fiyat 10 gives
// Dfaratutar 30; at a rate of 20, Dfkdvtutar would be 6 and Dftutar 36. The discount is not spread
// over the lines, it stands in the header.
FaturaKayit faturaSatirlari(const std::vector<BelgeSatiri>& Satirlar) {
    FaturaKayit k;
    k.KayitTipi = 1;
    k.KapatmaKaydi = true;
    int no = 0;
    for (const BelgeSatiri& s : Satirlar) {
        DfatsatirSatiri d;
        d.Dfsatirno = ++no;
        d.Dfstsirano = s.Stsirano;
        d.Dfmiktar = d.Dfasilmik = s.Miktar;
        d.Dfbirim = s.Birim;
        d.Dffiyat = s.Fiyat;
        d.Dfaratutar = s.Tutar;
        d.Dfkdvoran = kPlasiyerKdvOrani;
        d.Dfkdvtutar = kdv(s.Tutar);
        d.Dftutar = s.Tutar + d.Dfkdvtutar;
        k.Satirlar.push_back(d);
    }
    return k;
}

} // namespace

// Thrown both when no representative is chosen and when the chosen key has no card.
QString PlasiyerSecinizMesaji() {
    return QStringLiteral("Lütfen Bir Plasiyer Seçiniz !..");
}
QString PlasiyerDepoMesaji() {
    return QStringLiteral("Lütfen Depo Tanımı Yapılmış Bir Plasiyer Seçiniz !..");
}
QString PlasiyerTarihMesaji() {
    return QStringLiteral("Lütfen Tarihi Giriniz !..");
}
QString PlasiyerMiktarMesaji() {
    return QStringLiteral("Lütfen Miktarları Giriniz !..");
}
QString PlasiyerCariMesaji() {
    return QStringLiteral("Lütfen Bir Cari Hesap Seçiniz !..");
}
QString PlasiyerIadeCariMesaji() {
    return QStringLiteral("Lütfen İade İçin Bir Cari Hesap Seçiniz !..");
}
QString PlasiyerIadeDepoMesaji() {
    return QStringLiteral("Lütfen Plasiyere İade İçin Bir Depo Tanımlayınız !..");
}
QString PlashesapGunuVarMesaji() {
    return QStringLiteral("Bu Plasiyerin Bu Tarihdeki Hesabı Girilmiş !..");
}
QString PlashesapCariMesaji() {
    return QStringLiteral("Plasiyer Cari Hesabı Tanımlanmamış !..");
}
// Covers a box that was not chosen as well as a key that has no row in Kasa.
QString PlashesapKasaMesaji() {
    return QStringLiteral("Lütfen Bir Kasa Seçiniz !..");
}
QString PlashesapIadeCariMesaji() {
    return QStringLiteral("Lütfen İade Cari Hesabını Seçiniz !..");
}
QString PlashesapNakitMesaji() {
    return QStringLiteral("Nakit Satış Tutarı Eksi Olamaz !..");
}
// Thrown when the settlement to be edited no longer has a row.
QString PlashesapBulunamadiMesaji() {
    return QStringLiteral("Plasiyer Hesabına Ait Bilgiler Bulunamadı !..");
}

// A missing card is no error here: the result comes back as constructed, and the save functions
// test Bulundu and throw their own message.
PlasiyerKarti PlasiyerKartiOku(ormo::db::Connection& c, int Persirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT Persirano, Perissoy, Perdepo, Periadedepo, "
                                        "Persatcr, Periadecr, Peracikcr, Percekcr FROM Personel "
                                        "WHERE Persirano = :Persirano"));
    q.bind(QStringLiteral("Persirano"), Persirano);
    q.open();
    PlasiyerKarti k;
    if (q.eof())
        return k;
    k.Bulundu = true;
    k.Persirano = q.asInt(QStringLiteral("Persirano"));
    k.Perissoy = q.asText(QStringLiteral("Perissoy"));
    k.Perdepo = q.asInt(QStringLiteral("Perdepo"));
    k.Periadedepo = q.asInt(QStringLiteral("Periadedepo"));
    k.Persatcr = q.asInt(QStringLiteral("Persatcr"));
    k.Periadecr = q.asInt(QStringLiteral("Periadecr"));
    k.Peracikcr = q.asInt(QStringLiteral("Peracikcr"));
    k.Percekcr = q.asInt(QStringLiteral("Percekcr"));
    return k;
}

// Lists the cards flagged Plasiyer; Persirano settles the order of equal names.
QString PlasiyerSecimi() {
    return QStringLiteral("SELECT Persirano, Perkod, Perissoy FROM Personel WHERE Plasiyer = 1 "
                          "ORDER BY Perissoy, Persirano");
}

// Filters by Percalbol instead of the Plasiyer flag, so this list can differ from the one
// PlasiyerSecimi gives.
QString RaporPlasiyerSecimi() {
    return QStringLiteral("SELECT Persirano, Perkod, Perissoy FROM Personel WHERE Percalbol = 1 "
                          "ORDER BY Perissoy, Persirano");
}

// The range matches the numbered Depo columns that PlasiyerStokDoldur reads. A card without a
// warehouse holds 0 and fails the test.
bool PlasiyerDepoGecerli(int Depono) {
    return Depono >= 1 && Depono <= 15;
}

// The connection supplies the worksheet's actual name, so statements must take it from here and
// not write Dplasiyer themselves.
QString PlasiyerTablosu(ormo::db::Connection& c) {
    return c.work(QStringLiteral("Dplasiyer"));
}

void PlasiyerStokDoldur(ormo::db::Connection& c, int Depono) {
    if (!PlasiyerDepoGecerli(Depono))
        throw DbError(PlasiyerDepoMesaji());
    // The column is named from the checked number alone.
    const QString depo = QStringLiteral("Depo%1").arg(Depono);
    // Emptying and filling belong to one save, so the worksheet is not left empty by a fill that
    // fails.
    ormo::db::inSave(c, [&] {
        tabloyuBosalt(c);
        // Each stock card becomes a row, even with no stock in the warehouse. Fiyat4 is the price,
        // an empty price or stock counts as 0, and the quantities and amounts start at 0.
        c.exec(QStringLiteral("INSERT INTO ") + PlasiyerTablosu(c) +
               QStringLiteral(" (Stsirano, Stokkod, Stokadi, Fiyat, Mevcut, Miktar, Iade, "
                              "Iadetutar, Tutar) SELECT Stsirano, Stokkod, Stokadi, "
                              "COALESCE(Fiyat4, 0), COALESCE(") +
               depo + QStringLiteral(", 0), 0, 0, 0, 0 FROM Stokkart"));
    });
}

// Sets the quantities, it does not add to them, and works out both amounts from the Fiyat already
// in the row. With Fiyat 12.5, Miktar 4 and Iade 1, Tutar becomes 50 and Iadetutar 12.5. Both
// quantities are bound a second time under their own names because the statement uses them twice.
void PlasiyerSatirYaz(ormo::db::Connection& c, int Stsirano, double Miktar, double Iade) {
    c.exec(QStringLiteral("UPDATE ") + PlasiyerTablosu(c) +
               QStringLiteral(" SET Miktar = :Miktar, Iade = :Iade, Tutar = :Miktar2 * Fiyat, "
                              "Iadetutar = :Iade2 * Fiyat WHERE Stsirano = :Stsirano"),
           {{QStringLiteral("Miktar"), Miktar},
            {QStringLiteral("Iade"), Iade},
            {QStringLiteral("Miktar2"), Miktar},
            {QStringLiteral("Iade2"), Iade},
            {QStringLiteral("Stsirano"), Stsirano}});
}

// VAT is taken after the discount. Aratoplam 200 with Iskonto 20 gives a rate of 10 percent and a
// net of 180; at 20 percent VAT, Kdv would be 36 and Tutar 216. Iadetutar is passed through and
// does not lower Tutar.
PlasiyerToplami PlasiyerToplamHesapla(double Miktar, double Aratoplam, double Iadetutar,
                                      double Iskonto) {
    PlasiyerToplami t;
    t.Miktar = Miktar;
    t.Aratoplam = Aratoplam;
    t.Iskonto = Iskonto;
    // A zero subtotal gives a rate of 0 instead of a division by zero.
    t.Iskontoorani = Aratoplam != 0 ? Iskonto / Aratoplam * 100 : 0;
    t.Kdv = kdv(Aratoplam - Iskonto);
    t.Tutar = Aratoplam - Iskonto + t.Kdv;
    t.Iadetutar = Iadetutar;
    return t;
}

// The worksheet's Tutar is net, so its sum goes in as Aratoplam; the Tutar of the result includes
// VAT.
PlasiyerToplami PlasiyerToplamlari(ormo::db::Connection& c, double Iskonto) {
    ormo::db::Query q(c, QStringLiteral("SELECT SUM(Miktar) AS Miktar, SUM(Tutar) AS Tutar, "
                                        "SUM(Iadetutar) AS Iadetutar FROM ") +
                             PlasiyerTablosu(c));
    q.open();
    return PlasiyerToplamHesapla(q.asDouble(QStringLiteral("Miktar")),
                                 q.asDouble(QStringLiteral("Tutar")),
                                 q.asDouble(QStringLiteral("Iadetutar")), Iskonto);
}

// Finds the highest number behind the prefix and adds 1. The tails are compared as integers, so
// "PLS-9" and "PLS-10" lead to "PLS-11", where a text comparison would pick 9. Tablo and Alan go
// into the SQL as they are and must be fixed names; Onek alone is bound.
QString PlasiyerBelgeNo(ormo::db::Connection& c, const QString& Tablo, const QString& Alan,
                        const QString& Onek) {
    const ormo::db::Dialect& d = c.dialect();
    // SQL counts characters from 1, so with the four characters of "PLS-" the tail starts at 5.
    const QString kuyruk = QStringLiteral("substr(%1, %2)").arg(Alan).arg(Onek.size() + 1);
    // Empty tails and tails with other characters than digits are left out, as they have no number
    // to compare.
    const QVariant enBuyuk = c.scalar(
        QStringLiteral("SELECT MAX(") + d.textToInteger(kuyruk) + QStringLiteral(") FROM ") +
            Tablo + QStringLiteral(" WHERE substr(%1, 1, %2) = ").arg(Alan).arg(Onek.size()) +
            d.collateTurkish(QStringLiteral(":Onek")) + QStringLiteral(" AND ") + kuyruk +
            QStringLiteral(" <> '' AND NOT (") + d.notAllDigits(kuyruk) + u')',
        {{QStringLiteral("Onek"), Onek}});
    // MAX over no matching rows is null, which starts the series at 1.
    return Onek + QString::number(enBuyuk.isNull() ? 1 : enBuyuk.toLongLong() + 1);
}

// Reads the rows that have a sold or returned quantity. The left join keeps a row whose stock card
// is gone, just without a unit. The order by stock code becomes the line order of the documents.
std::vector<PlasiyerSatiri> PlasiyerSatirlari(ormo::db::Connection& c) {
    ormo::db::Query q(c, QStringLiteral("SELECT d.Stsirano, d.Fiyat, d.Miktar, d.Iade, s.Birim "
                                        "FROM ") +
                             PlasiyerTablosu(c) +
                             QStringLiteral(" d LEFT JOIN Stokkart s ON s.Stsirano = d.Stsirano "
                                            "WHERE d.Miktar <> 0 OR d.Iade <> 0 ORDER BY "
                                            "d.Stokkod, d.Stsirano"));
    std::vector<PlasiyerSatiri> sonuc;
    for (q.open(); !q.eof(); q.next())
        sonuc.push_back({q.asInt(QStringLiteral("Stsirano")), q.asText(QStringLiteral("Birim"), 10),
                         q.asDouble(QStringLiteral("Fiyat")), q.asDouble(QStringLiteral("Miktar")),
                         q.asDouble(QStringLiteral("Iade"))});
    return sonuc;
}

// Loads from the worksheet and empties it after the save. If the save throws, the emptying is not
// reached and the entered quantities stay for another try.
PlasiyerYuklemesi PlasiyerYuklemeKaydet(ormo::db::Connection& c, int Persirano,
                                        const QDate& Tarih) {
    const PlasiyerYuklemesi y = PlasiyerYuklemeKaydet(c, Persirano, Tarih, PlasiyerSatirlari(c));
    tabloyuBosalt(c);
    return y;
}

// Writes a transfer slip from the central warehouse to the representative's own. Checks that need
// no database come first; the card is read inside the save, so the warehouse is the one valid at
// that moment.
PlasiyerYuklemesi PlasiyerYuklemeKaydet(ormo::db::Connection& c, int Persirano, const QDate& Tarih,
                                        const std::vector<PlasiyerSatiri>& Satirlar) {
    if (Persirano == 0)
        throw DbError(PlasiyerSecinizMesaji());
    if (!Tarih.isValid())
        throw DbError(PlasiyerTarihMesaji());
    return ormo::db::inSave(c, [&] {
        const PlasiyerKarti k = PlasiyerKartiOku(c, Persirano);
        if (!k.Bulundu)
            throw DbError(PlasiyerSecinizMesaji());
        if (!PlasiyerDepoGecerli(k.Perdepo))
            throw DbError(PlasiyerDepoMesaji());
        std::vector<DepoharKaydi> hareketler;
        double tutar = 0;
        // A load takes the Miktar of the rows; their Iade plays no part.
        for (const BelgeSatiri& s : belgeSatirlari(Satirlar, false)) {
            DepoharKaydi h;
            DepoharTemizle(h);
            // The size before the push gives line numbers 1, 2, 3 without gaps, because skipped
            // rows never reach this list.
            h.Satirno = static_cast<int>(hareketler.size()) + 1;
            h.Stsirano = s.Stsirano;
            h.Miktar = h.Asilmik = s.Miktar;
            h.Fiyat = s.Fiyat;
            hareketler.push_back(h);
            tutar += s.Miktar * s.Fiyat;
        }
        if (hareketler.empty())
            throw DbError(PlasiyerMiktarMesaji());
        DepofisKaydi b;
        DepofisTemizle(b);
        b.Fisno = PlasiyerBelgeNo(c, QStringLiteral("Depofis"), QStringLiteral("Fisno"),
                                  QStringLiteral("PLS-"));
        // Marks the number as proposed by the program, not typed by the user.
        b.FisnoOnerildi = true;
        b.Tarih = QDateTime(Tarih, QTime(0, 0));
        b.Saat = simdi();
        b.Depo1 = kMerkezDepo;
        b.Depo2 = k.Perdepo;
        // The name is joined first and the whole text then cut to 40 characters, so a long name
        // loses its end.
        b.Aciklama = QString(QStringLiteral("Plasiyer Yüklemesi, ") + k.Perissoy).left(40);
        b.Ozelkod = QStringLiteral("PLS");
        b.Tutar = tutar;
        b.Satirsay = static_cast<int>(hareketler.size());
        for (const DepoharKaydi& h : hareketler)
            b.Miktoplam += h.Miktar;
        DepofisServisi depo(c);
        // The header goes first: the lines are saved with the same b, and the slip's key and
        // number are read from it afterwards.
        depo.DepofisKaydet(b, 1);
        depo.DepofisSatirlariKaydet(b, hareketler, 1);
        return PlasiyerYuklemesi{b.Sirano, b.Fisno};
    });
}

// As with the load, the worksheet is emptied after the save has succeeded, so a refused sale keeps
// its rows.
PlasiyerFaturalari PlasiyerSatisKaydet(ormo::db::Connection& c, const PlasiyerSatisi& Satis) {
    const PlasiyerFaturalari f = PlasiyerSatisKaydet(c, Satis, PlasiyerSatirlari(c));
    tabloyuBosalt(c);
    return f;
}

// Makes up to two invoices from one set of rows, one for the sold quantities and one for those
// taken back. Both share one save. Satiscari is required even when the rows hold nothing but
// returns.
PlasiyerFaturalari PlasiyerSatisKaydet(ormo::db::Connection& c, const PlasiyerSatisi& Satis,
                                       const std::vector<PlasiyerSatiri>& Satirlar) {
    if (Satis.Persirano == 0)
        throw DbError(PlasiyerSecinizMesaji());
    if (!Satis.Tarih.isValid())
        throw DbError(PlasiyerTarihMesaji());
    if (Satis.Satiscari == 0)
        throw DbError(PlasiyerCariMesaji());
    return ormo::db::inSave(c, [&] {
        const PlasiyerKarti k = PlasiyerKartiOku(c, Satis.Persirano);
        if (!k.Bulundu)
            throw DbError(PlasiyerSecinizMesaji());
        if (!PlasiyerDepoGecerli(k.Perdepo))
            throw DbError(PlasiyerDepoMesaji());
        const std::vector<BelgeSatiri> satilan = belgeSatirlari(Satirlar, false);
        const std::vector<BelgeSatiri> iade = belgeSatirlari(Satirlar, true);
        if (satilan.empty() && iade.empty())
            throw DbError(PlasiyerMiktarMesaji());
        // The return account and return warehouse are needed only if something came back. They are
        // checked before the first invoice is written.
        if (!iade.empty()) {
            if (Satis.Iadecari == 0)
                throw DbError(PlasiyerIadeCariMesaji());
            if (!PlasiyerDepoGecerli(k.Periadedepo))
                throw DbError(PlasiyerIadeDepoMesaji());
        }
        PlasiyerFaturalari sonuc;
        FaturaKayitServisi yazici(c);
        if (!satilan.empty()) {
            double ara = 0, miktar = 0;
            for (const BelgeSatiri& s : satilan) {
                ara += s.Tutar;
                miktar += s.Miktar;
            }
            // The discount applies to the sales invoice alone, so the return amount is given as 0
            // here.
            const PlasiyerToplami t = PlasiyerToplamHesapla(miktar, ara, 0, Satis.Iskonto);
            FaturaBilgi f = faturaBasligi(BaglantiOturumu(c), Satis, kSatisFaturasi);
            // Sold goods leave the representative's warehouse, not the central one they were
            // loaded from.
            f.Fdepo = k.Perdepo;
            f.Fbelgeno = PlasiyerBelgeNo(c, QStringLiteral("Fatura"), QStringLiteral("Fbelgeno"),
                                         QStringLiteral("SAT"));
            f.Faratoplam = t.Aratoplam;
            f.Fsatisktop = f.Ffatgisktop = t.Iskonto;
            f.Fsatiskor = f.Ffatgiskor = t.Iskontoorani;
            f.Fkdvtop = t.Kdv;
            f.Ftutar = t.Tutar;
            yazici.FaturaKaydet(f, faturaSatirlari(satilan));
            // Read after FaturaKaydet, from the header that was passed to it.
            sonuc.Satis = f.Sirano;
            sonuc.SatisNo = f.Fbelgeno;
        }
        if (!iade.empty()) {
            double tutar = 0;
            for (const BelgeSatiri& s : iade)
                tutar += s.Tutar;
            FaturaBilgi f = faturaBasligi(BaglantiOturumu(c), Satis, kIadeFaturasi);
            // Returned goods go to the separate return warehouse of the card, not back to the
            // sales warehouse.
            f.Fdepo = k.Periadedepo;
            f.Fbelgeno = PlasiyerBelgeNo(c, QStringLiteral("Fatura"), QStringLiteral("Fbelgeno"),
                                         QStringLiteral("İADE"));
            f.Faratoplam = tutar;
            // VAT is on the full return amount, with no discount. A tutar of 50 at a rate of 20
            // would give Fkdvtop 10 and Ftutar 60.
            f.Fkdvtop = kdv(tutar);
            f.Ftutar = tutar + f.Fkdvtop;
            yazici.FaturaKaydet(f, faturaSatirlari(iade));
            sonuc.Iade = f.Sirano;
            sonuc.IadeNo = f.Fbelgeno;
        }
        return sonuc;
    });
}

// Sums the sales invoices of the day with VAT included; return invoices have another Ftur and do
// not lower it. A day without invoices gives 0.
double PlasiyerGunlukSatis(ormo::db::Connection& c, int Persirano, const QDate& Tarih) {
    return c
        .scalar(QStringLiteral("SELECT SUM(Ftutar) FROM Fatura WHERE Ftarih = :Tarih AND Fsatan "
                               "= :Persirano AND Ftur = 2"),
                {{QStringLiteral("Tarih"), QDateTime(Tarih, QTime(0, 0))},
                 {QStringLiteral("Persirano"), Persirano}})
        .toDouble();
}

// Haric is the settlement being edited, so it does not clash with itself; a new one passes 0. The
// lock clause of the dialect is added because PlashesapYaz relies on the answer while it saves.
bool PlashesapGunuVar(ormo::db::Connection& c, int Persirano, const QDate& Tarih, int Haric) {
    return c
        .scalar(QStringLiteral("SELECT Sirano FROM Plashesap WHERE Persirano = :Persirano AND "
                               "Tarih = :Tarih AND Sirano <> :Haric") +
                    c.dialect().forUpdate(),
                {{QStringLiteral("Persirano"), Persirano},
                 {QStringLiteral("Tarih"), Tarih},
                 {QStringLiteral("Haric"), Haric}})
        .isValid();
}

// Cash is what remains of the sales after the other payments and returns. Satistop 1000, Aciktop
// 100, Cektop 200, Kkarttop 150 and Iadetoplam 50 leave Nakittop 500. With Oncecektah 80,
// Degkagtop is 430, and with Onceaciktah 60, Toplamnak is 560. Toplamnak uses the new Nakittop, so
// that line must stay after the first.
void PlashesapHesapla(PlasiyerHesap& h) {
    h.Nakittop = h.Satistop - (h.Aciktop + h.Cektop + h.Senettop + h.Kkarttop + h.Iadetoplam);
    h.Degkagtop = h.Cektop + h.Kkarttop + h.Senettop + h.Oncecektah + h.Oncesentah;
    h.Toplamnak = h.Nakittop + h.Onceaciktah;
}

// The insert and update statements are held for the life of the service. QK_Temp is shared by
// reads, key draws and deletes, so a result must be read out before the next use.
PlashesapServisi::PlashesapServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), QK_Temp(Baglanti), QK_Plashesekle(Baglanti, PlashesapEkleSql()),
      QK_Plashesduzelt(Baglanti, PlashesapDuzeltSql()), K_Kasahekle(Baglanti, KasaharEkleSql()),
      K_Kashduz(Baglanti, KasaharDuzeltSql()),
      cari_(std::make_unique<CariHareketServisi>(Baglanti)) {}

// Defined here because destroying cari_ needs the complete CariHareketServisi type.
PlashesapServisi::~PlashesapServisi() = default;

void PlashesapServisi::PlashesapGetir(int Sirano, PlasiyerHesap& Kayit) {
    PlashesapOku(Sirano, QK_Temp, Kayit);
    // Kasasira is not stored, so it is looked up from the code. If several boxes share a code, the
    // lowest Sirano wins; if none has it, Kasasira is 0 and PlashesapYaz will ask for a box.
    if (Kayit.Bulundu == 1)
        Kayit.Kasasira = baglanti_
                             .scalar(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = "
                                                    ":Kasakod ORDER BY Kasakod, Sirano"),
                                     {{QStringLiteral("Kasakod"), Kayit.Kasakod}})
                             .toInt();
}

// Adds a movement when Cariharkod is 0 and rewrites the one with that key otherwise. The returned
// key must be stored in the settlement, since later edits and deletes find the movement by it.
int PlashesapServisi::hareketYaz(int Cariharkod, int Crsirano, double Miktar, int Islem,
                                 const QString& Aciklama, const PlasiyerHesap& h, bool Kutulu) {
    CariHareket c;
    CariharTemizle(c);
    c.Cariharkod = Cariharkod;
    c.Crsirano = Crsirano;
    c.Tarih = c.Valor = QDateTime(h.Tarih, QTime(0, 0));
    c.Saat = h.Saat;
    c.Miktar = Miktar;
    c.Islem = c.Tur = Islem;
    c.Aciklama = Aciklama.left(50);
    // The cash brought names its box; the settlement writes the cash movement itself, once.
    if (Kutulu) {
        c.Kasakod = h.Kasakod;
        c.Kasasira = h.Kasasira;
    }
    c.KasaSatirsiz = true;
    c.Acan = BaglantiOturumu(baglanti_).Kullanici.left(8);
    c.Actarih = QDate::currentDate();
    c.Acsaat = h.Saat;
    cari_->CariHareketKaydet(c, Cariharkod != 0 ? 2 : 1);
    return c.Cariharkod;
}

void PlashesapServisi::hareketSil(int Cariharkod) {
    // Key 0 means that this posting was not made, for example on a day without returns.
    if (Cariharkod == 0)
        return;
    CariHareket c;
    cari_->CariHareketSil(Cariharkod, c);
}

// Saves a new settlement or, with Mod 2, an edited one. The cash-sale account and the box are
// required even for an amount of 0, because the cash posting and the box movement are written in
// any case. The movements come before the settlement row, which stores their keys.
void PlashesapServisi::PlashesapYaz(PlasiyerHesap& Kayit, int Mod, const QString& Plasiyeradi) {
    if (Kayit.Persirano == 0)
        throw DbError(PlasiyerSecinizMesaji());
    if (!Kayit.Tarih.isValid())
        throw DbError(PlasiyerTarihMesaji());
    if (Kayit.Crsirano == 0)
        throw DbError(PlashesapCariMesaji());
    if (Kayit.Kasasira == 0)
        throw DbError(PlashesapKasaMesaji());
    if (Kayit.Iadetoplam != 0 && Kayit.Iadecari == 0)
        throw DbError(PlashesapIadeCariMesaji());
    // The three derived totals are worked out again here, so values the caller left in them do not
    // count.
    PlashesapHesapla(Kayit);
    // Payments above the sales are refused: Satistop 100 with Cektop 120 would make the cash -20.
    if (Kayit.Nakittop < 0)
        throw DbError(PlashesapNakitMesaji());
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](PlasiyerHesap& h) {
        const bool yeni = Mod != 2;
        // The postings of the stored settlement, read under its lock: what an edit moves.
        PlasiyerHesap sakli;
        if (!yeni) {
            QK_Temp.setSql(QStringLiteral("SELECT * FROM Plashesap WHERE Sirano = :Sirano") +
                           baglanti_.dialect().forUpdate());
            QK_Temp.bind(QStringLiteral("Sirano"), h.Sirano);
            QK_Temp.open();
            const bool var = !QK_Temp.eof();
            if (var)
                PlashesapAlanlariOku(QK_Temp, sakli);
            // Closed before the throw and before QK_Temp is used again for the key draws below.
            QK_Temp.close();
            if (!var)
                throw DbError(PlashesapBulunamadiMesaji());
        }
        if (PlashesapGunuVar(baglanti_, h.Persirano, h.Tarih, yeni ? 0 : h.Sirano))
            throw DbError(PlashesapGunuVarMesaji());
        const QString kasakod =
            baglanti_
                .scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :Sirano"),
                        {{QStringLiteral("Sirano"), h.Kasasira}})
                .toString();
        // An empty code can mean a box without a code or no box at all. The second query tells
        // them apart, and just the missing box is refused.
        if (kasakod.isEmpty() &&
            !baglanti_
                 .scalar(QStringLiteral("SELECT Sirano FROM Kasa WHERE Sirano = :Sirano"),
                         {{QStringLiteral("Sirano"), h.Kasasira}})
                 .isValid())
            throw DbError(PlashesapKasaMesaji());
        // The code comes from the chosen box, so it replaces an older code the record may still
        // hold.
        h.Kasakod = kasakod.left(10);
        // None of the movements below fills these four fields, so they are stored as 0.
        h.Acikcari = h.Acikcrhar = h.Atahcrsira = h.Atahcrhar = 0;
        const QString ad = Plasiyeradi;

        // 1. The cash brought, credited to the cash-sale account.
        h.Crharno = hareketYaz(yeni ? 0 : sakli.Crharno, h.Crsirano, h.Toplamnak, kAlacak,
                               ad + QStringLiteral(",Plasiyer Nakit Satışı"), h, true);
        // 2. The securities handed in, charged to the securities account.
        if (h.Degkagtop != 0) {
            // An edit passes the stored key, not the one in h. If the stored day had no
            // securities, that key is 0 and the movement is added instead of rewritten.
            h.Degkagcrhar = hareketYaz(yeni ? 0 : sakli.Degkagcrhar, h.Degkagcr, h.Degkagtop, kBorc,
                                       ad + QStringLiteral(",Plasiyer D.Kağıt Alım Toplamı"), h);
        } else {
            // An edit that brought the securities down to 0 must take back the movement written
            // earlier, or the account would stay charged.
            if (!yeni)
                hareketSil(sakli.Degkagcrhar);
            // The account is cleared along with the key, so the row does not name an account
            // without a posting.
            h.Degkagcrhar = h.Degkagcr = 0;
        }
        // 3, 4. The returns: credited to the cash-sale account, charged to the return account.
        if (h.Iadetoplam != 0) {
            const QString metin = ad + QStringLiteral(",Plasiyer İade Alım Toplamı");
            // The two return movements carry the same amount and text, one on each side, so they
            // must be written and removed together.
            h.Iadecrhar2 = hareketYaz(yeni ? 0 : sakli.Iadecrhar2, h.Crsirano, h.Iadetoplam,
                                      kAlacak, metin, h);
            h.Iadecrhar =
                hareketYaz(yeni ? 0 : sakli.Iadecrhar, h.Iadecari, h.Iadetoplam, kBorc, metin, h);
        } else {
            if (!yeni) {
                hareketSil(sakli.Iadecrhar2);
                hareketSil(sakli.Iadecrhar);
            }
            // Without returns, the keys and the return account are stored as 0, and a later edit
            // starts with new movements.
            h.Iadecrhar2 = h.Iadecrhar = h.Iadecari = 0;
        }
        // 5. The one cash movement into the box.
        KasaHareket k;
        KasaharTemizle(k);
        k.Kasasira = h.Kasasira;
        k.Kasakod = h.Kasakod;
        k.Tarih = h.Tarih;
        k.Saat = h.Saat;
        k.Islem = 2;
        k.Tur = 1;
        k.Giren = h.Toplamnak;
        k.Kodno = h.Crsirano;
        // Links the box movement to the account posting of step 1, whose key must therefore be
        // known by now.
        k.Hareketno = h.Crharno;
        k.Aciklama = QString(ad + QStringLiteral(",Plasiyer Tahsili")).left(50);
        k.Acan = BaglantiOturumu(baglanti_).Kullanici.left(8);
        k.Actarih = QDate::currentDate();
        k.Acsaat = h.Saat;
        // An edited settlement that has no box movement yet gets a new one; otherwise the stored
        // one is overwritten.
        const bool kasaYeni = yeni || sakli.Kasaharno == 0;
        k.Sirano = kasaYeni ? KasaharYeniSiraNo(QK_Temp) : sakli.Kasaharno;
        KasaharYaz(kasaYeni ? K_Kasahekle : K_Kashduz, k);
        h.Kasaharno = k.Sirano;

        // An edit keeps the Sirano of the row locked above; a new settlement draws its key just
        // before the insert.
        if (yeni)
            h.Sirano = PlashesapYeniSiraNo(QK_Temp);
        PlashesapAlanlariYaz(yeni ? QK_Plashesekle : QK_Plashesduzelt, h);
        // Brings the Eski values to what was just stored, as a fresh read would, so another edit
        // of the same record starts from them.
        h.EskiCrsirano = h.Crsirano;
        h.EskiToplamnak = h.Toplamnak;
        h.EskiIadetoplam = h.Iadetoplam;
        h.EskiIadecari = h.Iadecari;
        h.EskiDegkagcr = h.Degkagcr;
        h.EskiDegkagtop = h.Degkagtop;
        h.Bulundu = 1;
    });
}

// Deletes a settlement with the movements it wrote, in one save. The row is read under a lock
// first, because its stored keys are what leads to the movements.
bool PlashesapServisi::PlashesapHareketleriyleSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        QK_Temp.setSql(QStringLiteral("SELECT * FROM Plashesap WHERE Sirano = :Sirano") +
                       baglanti_.dialect().forUpdate());
        QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
        QK_Temp.open();
        PlasiyerHesap h;
        const bool var = !QK_Temp.eof();
        if (var)
            PlashesapAlanlariOku(QK_Temp, h);
        // KasaharSil and PlashesapSil run on QK_Temp too, so the read is closed once h holds the
        // keys.
        QK_Temp.close();
        // A settlement that is already gone is reported as false, not as an error, and nothing
        // else is touched.
        if (!var)
            return false;
        // Every posting it wrote, whatever its amounts say now.
        for (int hareket : {h.Crharno, h.Degkagcrhar, h.Iadecrhar2, h.Iadecrhar})
            hareketSil(hareket);
        // Key 0 means no box movement was recorded.
        if (h.Kasaharno != 0)
            KasaharSil(h.Kasaharno, QK_Temp);
        PlashesapSil(Sirano, QK_Temp);
        return true;
    });
}
