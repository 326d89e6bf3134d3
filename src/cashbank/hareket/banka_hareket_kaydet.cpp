/*
 * Saves and deletes bank movements together with the rows that hang on them: current account,
 * expense, income, staff, cash and account closing. A save first settles the key, the old values
 * and the links, then writes the linked rows, whose keys come back into the record, then the
 * Bankahar row that stores those keys, and last moves the totals. The full delete starts with the
 * bank row and its totals and then removes what the record still names. The type in Tur decides
 * which linked rows exist, except for cash, which goes by Nakit. QK_Temp is shared by nearly all
 * steps, so a step must be done with its result before the next one uses it.
 */
#include "cashbank/hareket/banka_hareket_kaydet.h"

#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/posting_service.h"
#include "cashbank/bagli_kasa_hareketi.h"
#include "cashbank/banka_bakiye.h"
#include "cashbank/genelgel_record.h"
#include "cashbank/genelgid_record.h"
#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/save_retry.h"
#include "shell/core/oturum.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/deger_denetimi.h"
#include "staff/perhar_record.h"

#include <QTime>
#include <optional>

using ormo::db::DbError;

QString BankaHareketiBulunamadiMesaji() {
    return QStringLiteral("Banka Hareketine Ait Bilgiler Bulunamadı !..");
}

QString BankaHareketiSilinemezMesaji() {
    return QStringLiteral("Bu Hareket Muhasebeleştirilmiş. Silemezsiniz !..");
}

namespace {

QString simdi() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// The linked records take a date with a time; midnight is used because the time of day travels
// apart in Saat.
QDateTime gun(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// Types 4 and 5 have a current-account movement. The save and the delete both ask here, so a type
// added in one place is handled in both.
bool cariTipi(int Tur) {
    return Tur == 4 || Tur == 5;
}
bool giderTipi(int Tur) {
    return Tur == 9 || Tur == 14;
}

bool personelTipi(int Tur) {
    return Tur == 13;
}

// The current-account movement of a type 4 or 5 movement.
CariHareket cariHareketi(const BankaHareket& b) {
    CariHareket c;
    CariharTemizle(c);
    // The link held by the bank record: 0 on a new movement, the stored key on an edit or a
    // delete.
    c.Cariharkod = b.Crharno;
    c.Carifisno = b.Fisno.left(10);
    c.Crsirano = b.Crsirano;
    c.Tarih = gun(b.Tarih);
    c.Valor = gun(b.Tarih);
    c.Saat = b.Saat;
    c.Miktar = b.Miktar;
    c.Aciklama = b.Aciklama;
    // Type 4 gives Islem 1 with Tur 48, and whatever is not 4 gives 2 with 47, so callers must let
    // just types 4 and 5 through.
    c.Islem = b.Tur == 4 ? 1 : 2;
    c.Tur = b.Tur == 4 ? 48 : 47;
    c.Ozelkod = b.Ozelkod;
    c.Persirano = b.Persirano;
    c.Karsievrak = b.Fisno.left(10);
    // The bank movement's key, which therefore has to be known before this row is written.
    c.Karsievrno = b.Sirano;
    c.Dovsira = b.Dovsira;
    c.Dovkur = b.DovKur;
    c.Dovtutar = b.Dovtutar;
    c.Keyvalue = b.Keyvalue;
    c.Acan = b.Acan;
    c.Actarih = b.Actarih;
    c.Acsaat = b.Acsaat;
    c.Degistiren = b.Degistiren;
    c.Degtarih = b.Degtarih;
    c.Degsaat = b.Degsaat;
    return c;
}

// Creation stamp of a linked row: the movement's own on an edit, now on a new one.
template <class R> void damgala(R& r, const BankaHareket& b, int Mod, const Oturum& Oturumu) {
    if (Mod == 1) {
        r.Acan = Oturumu.Kullanici;
        r.Actarih = QDate::currentDate();
        r.Acsaat = simdi();
        return;
    }
    // This goes by the mode of the bank movement, not by whether the linked row is new: a row
    // created anew during an edit gets the movement's old creation stamp and a change stamp of
    // now.
    r.Acan = b.Acan;
    r.Actarih = b.Actarih;
    r.Acsaat = b.Acsaat;
    r.Degistiren = Oturumu.Kullanici;
    r.Degtarih = QDate::currentDate();
    r.Degsaat = simdi();
}

// The key a linked row of Tablo is written under: the one it has on an edit while that row is
// still stored, else a new one; Yeni tells which (fixed table names only).
int baglantiAnahtari(ormo::db::Query& q, const QString& Tablo, int Mod, int Mevcut, bool& Yeni) {
    Yeni = true;
    if (Mod != 1 && Mevcut != 0) {
        q.close();
        q.setSql(QStringLiteral("SELECT Sirano FROM ") + Tablo +
                 QStringLiteral(" WHERE Sirano = :Sirano"));
        q.bind(QStringLiteral("Sirano"), Mevcut);
        q.open();
        Yeni = q.eof();
        q.close();
    }
    // On an edit with link 40, the answer is 40 while row 40 is stored. If it is gone, or the link
    // is 0, a fresh number is drawn and Yeni stays true, so the caller inserts instead of updating
    // a row that is not there.
    return Yeni ? YeniSiraNo(q, QStringLiteral("Sirano"), Tablo) : Mevcut;
}

} // namespace

// Sets up an insert and an update statement for each table written directly here; the writers pick
// one of the pair and close both afterwards. The staff row has no pair and gets its statement when
// needed.
BankaHareketServisi::BankaHareketServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), QK_Banhekle(Baglanti, BankaharEkleSql()),
      QK_Banhduzelt(Baglanti, BankaharDuzeltSql()), QK_Gengekle(Baglanti, GenelgidEkleSql()),
      QK_Gengduzelt(Baglanti, GenelgidDuzeltSql()), QK_Gengelekle(Baglanti, GenelgelEkleSql()),
      QK_Gengelduz(Baglanti, GenelgelDuzeltSql()), K_Kasahekle(Baglanti, KasaharEkleSql()),
      K_Kashduz(Baglanti, KasaharDuzeltSql()), QK_Heskapekle(Baglanti, HeskapatEkleSql()),
      QK_Heskapduz(Baglanti, HeskapatDuzeltSql()), baglanti_(Baglanti) {}

// Calls ArayaGir, when one is set, with the number of the step just finished. An exception thrown
// there leaves the save as a failing write would. The delete counts from 1 again, so a number has
// a meaning only within its own operation.
void BankaHareketServisi::adim(int n) const {
    if (ArayaGir)
        ArayaGir(n);
}

// Saves without checking date, amount or slip number and without a closing row;
// BankaharGirisKaydet adds those.
void BankaHareketServisi::BankaHareketKaydet(BankaHareket& Kayit) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](BankaHareket& k) { kaydet(k); });
}

void BankaHareketServisi::BankaharGirisKaydet(BankaHareket& Kayit) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](BankaHareket& k) {
        // The checks come before any linked row is written. They and the closing row belong to the
        // same save as the movement.
        TarihDenetle(k.Tarih);
        TutarDenetle(k.Miktar, false);
        // A slip number entered in the window is the movement's own.
        if (!FisNoAl(baglanti_, QStringLiteral("Bankahar"), k.Fisno,
                     k.Kayitmodu == 1 ? 0 : k.Sirano, 20))
            throw DbError(QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
        kaydet(k);
        // Has to follow kaydet: the closing row stores k.Sirano, which a new movement is given
        // there.
        BankaHesapKapatYaz(k);
        adim(9);
    });
}

void BankaHareketServisi::kaydet(BankaHareket& k) {
    // Any mode other than 1 counts as an edit, and k.Sirano must then name a stored row or the
    // save ends with an error.
    const int Mod = k.Kayitmodu == 1 ? 1 : 2;
    k.Hartip = k.Tur;
    BankaharTipYukle(QK_Temp, k);
    if (Mod == 1) {
        // A key value brought by the caller is kept. The linked rows built here carry the same
        // one, and the full delete later matches the cash row by it.
        if (k.Keyvalue.isEmpty())
            k.Keyvalue = KeyvalueUret();
        // A caller that fills Acan must fill Actarih and Acsaat too, since the three are set
        // together or not at all.
        if (k.Acan.isEmpty()) {
            k.Acan = BaglantiOturumu(baglanti_).Kullanici;
            k.Actarih = QDate::currentDate();
            k.Acsaat = simdi();
        }
        // The key first: every linked row is written pointing at it.
        k.Sirano = BankaharYeniSiraNo(QK_Temp);
        // A record made from a stored movement may still hold that one's links. Were they left,
        // the new movement would write over the other's linked rows, so they are cleared along
        // with the old amounts.
        k.Crharno = k.Gidharno = k.Gelharno = k.Kasaharno = k.Perharno = 0;
        k.EskiHesap = k.EskiHesap2 = k.EskiCrsirano = 0;
        k.EskiMiktar = k.EskiDovtutar = 0;
    } else {
        // Brings the links as well as the old values from the stored row, so what the caller's
        // record held in those fields does not matter.
        eskiDegerleriOku(k);
        k.Degistiren = BaglantiOturumu(baglanti_).Kullanici;
        k.Degtarih = QDate::currentDate();
        k.Degsaat = simdi();
    }
    dovizliBelirle(k);
    adim(1);
    // The linked rows go before the bank row because each of these steps leaves its key in k, and
    // the bank row then stores them all in one write.
    cariHareketYaz(k, Mod);
    adim(2);
    giderYaz(k, Mod);
    adim(3);
    gelirYaz(k, Mod);
    personelHareketiYaz(k, Mod);
    adim(4);
    kasaHareketiYaz(k, Mod);
    adim(5);
    BankaharYaz(Mod == 1 ? QK_Banhekle : QK_Banhduzelt, k);
    QK_Banhekle.close();
    QK_Banhduzelt.close();
    adim(6);
    // Needs both states of the record: when a stored 100 becomes 130, EskiMiktar is 100 and Miktar
    // 130, and the same holds for the accounts. The mode is 1 for a new movement, 2 for an edit
    // and, from the delete, 3.
    BankaBakiyeIsle(QK_Temp, Mod, k);
    adim(7);
    // The record stands as stored now: a later edit moves the totals from here.
    k.EskiHesap = k.Hesap;
    k.EskiHesap2 = k.Hesap2;
    k.EskiCrsirano = k.Crsirano;
    k.EskiPersirano = k.Persirano;
    k.EskiMiktar = k.Miktar;
    k.EskiDovtutar = k.Dovtutar;
    // Saving the same record again now takes the edit path and updates the row instead of
    // inserting a second one.
    k.Kayitmodu = 2;
    k.Bulundu = 1;
}

// The stored row's accounts, amounts and links, under the save's lock.
void BankaHareketServisi::eskiDegerleriOku(BankaHareket& k) {
    QK_Temp.close();
    QK_Temp.setSql(
        QStringLiteral("SELECT Hesap, Hesap2, Crsirano, Persirano, Miktar, Dovtutar, "
                       "Crharno, Gidharno, Gelharno, Kasaharno, Perharno FROM Bankahar WHERE "
                       "Sirano = :Sirano") +
        baglanti_.dialect().forUpdate());
    QK_Temp.bind(QStringLiteral("Sirano"), k.Sirano);
    QK_Temp.open();
    // The movement was deleted in the meantime. Stopping here, before the first linked row is
    // written, keeps the edit from leaving rows that point at nothing.
    if (QK_Temp.eof()) {
        QK_Temp.close();
        throw DbError(BankaHareketiBulunamadiMesaji());
    }
    k.EskiHesap = QK_Temp.asInt(QStringLiteral("Hesap"));
    k.EskiHesap2 = QK_Temp.asInt(QStringLiteral("Hesap2"));
    k.EskiCrsirano = QK_Temp.asInt(QStringLiteral("Crsirano"));
    k.EskiPersirano = QK_Temp.asInt(QStringLiteral("Persirano"));
    k.EskiMiktar = QK_Temp.asDouble(QStringLiteral("Miktar"));
    k.EskiDovtutar = QK_Temp.asDouble(QStringLiteral("Dovtutar"));
    // The links are taken from the locked row, so the writers below update the rows the movement
    // has now and not those it had when the record was loaded.
    k.Crharno = QK_Temp.asInt(QStringLiteral("Crharno"));
    k.Gidharno = QK_Temp.asInt(QStringLiteral("Gidharno"));
    k.Gelharno = QK_Temp.asInt(QStringLiteral("Gelharno"));
    k.Kasaharno = QK_Temp.asInt(QStringLiteral("Kasaharno"));
    k.Perharno = QK_Temp.asInt(QStringLiteral("Perharno"));
    QK_Temp.close();
}

// The totals move by the currency amount when the movement is in the account's own currency.
void BankaHareketServisi::dovizliBelirle(BankaHareket& k) {
    // Starts from 0, so a value left from an earlier call does not survive. With Dovsira 2, an
    // account whose Dovcins is 2 gives 1; an account in another currency, or one that is not
    // found, gives 0. Just the first account, Hesap, is compared, not Hesap2.
    k.Dovizli = 0;
    if (k.Dovsira == 0)
        return;
    QK_Temp.close();
    QK_Temp.setSql(QStringLiteral("SELECT Dovcins FROM Bankalar WHERE Sirano = :Sirano"));
    QK_Temp.bind(QStringLiteral("Sirano"), k.Hesap);
    QK_Temp.open();
    if (!QK_Temp.eof() && QK_Temp.asInt(QStringLiteral("Dovcins")) == k.Dovsira)
        k.Dovizli = 1;
    QK_Temp.close();
}

void BankaHareketServisi::cariHareketYaz(BankaHareket& k, int Mod) {
    if (!cariTipi(k.Tur))
        return;
    CariHareket c = cariHareketi(k);
    // Uses the same connection, so the current-account movement belongs to the running save. The
    // key is read back from c afterwards, because a new movement goes in with 0.
    CariHareketServisi(baglanti_).CariHareketKaydet(c, Mod);
    k.Crharno = c.Cariharkod;
}

void BankaHareketServisi::giderYaz(BankaHareket& k, int Mod) {
    if (!giderTipi(k.Tur))
        return;
    GenelGider g;
    GenelgidTemizle(g);
    bool yeni = true;
    // The key is settled before the row is filled; yeni is kept because the choice between insert
    // and update further down depends on it.
    g.Sirano = baglantiAnahtari(QK_Temp, QStringLiteral("Genelgid"), Mod, k.Gidharno, yeni);
    g.Fisno = k.Fisno.left(10);
    g.Gidsirano = k.Gidsirano;
    g.Tarih = gun(k.Tarih);
    g.Saat = k.Saat;
    g.Miktar = k.Miktar;
    // Crsirano holds the bank account's key here, not that of a current account.
    g.Crsirano = k.Hesap;
    g.Dovsirano = k.Dovsira;
    g.Dovkur = k.DovKur;
    g.Doviz = k.Dovtutar;
    g.Aciklama = k.Aciklama.left(40);
    // The movement's Keyvalue goes into Referans, the column that serves as key value in Genelgid.
    g.Referans = k.Keyvalue;
    g.Fistip = 3;
    g.Duzelt = 2;
    damgala(g, k, Mod, BaglantiOturumu(baglanti_));
    // Chosen by yeni and not by Mod: an edit whose expense row has gone must insert, as an update
    // would find no row.
    GiderKaydet(yeni ? QK_Gengekle : QK_Gengduzelt, g);
    QK_Gengekle.close();
    QK_Gengduzelt.close();
    k.Gidharno = g.Sirano;
}

// The income row of a type 17 movement, made in the same way as the expense row: key first, then
// the fields, then insert or update by yeni. Unlike the expense row it is given no currency fields
// and no bank account, but it does get the movement's Karsimuhhes.
void BankaHareketServisi::gelirYaz(BankaHareket& k, int Mod) {
    if (k.Tur != 17)
        return;
    GenelGelir g;
    GelirTemizle(g);
    bool yeni = true;
    g.Sirano = baglantiAnahtari(QK_Temp, QStringLiteral("Genelgel"), Mod, k.Gelharno, yeni);
    g.Fisno = k.Fisno.left(10);
    g.Gelsirano = k.Gelsirano;
    g.Tarih = gun(k.Tarih);
    g.Saat = k.Saat;
    g.Miktar = k.Miktar;
    g.Aciklama = k.Aciklama.left(40);
    g.Karsimuhhes = k.Karsimuhhes;
    g.Keyvalue = k.Keyvalue;
    g.Gelirtur = 2;
    g.Duzelt = 2;
    damgala(g, k, Mod, BaglantiOturumu(baglanti_));
    GelirKaydet(yeni ? QK_Gengelekle : QK_Gengelduz, g);
    QK_Gengelekle.close();
    QK_Gengelduz.close();
    k.Gelharno = g.Sirano;
}

// The staff payment (Phtur 8) of a type 13 movement, linked both ways: the bank key is taken
// before, so the staff row points at it when written. The staff writer numbers a new row and
// moves the employee's totals by the difference from what is stored.
void BankaHareketServisi::personelHareketiYaz(BankaHareket& k, int Mod) {
    if (!personelTipi(k.Tur))
        return;
    PerHareket p;
    PerharTemizle(p);
    // The order of the tests matters: the stored row is looked up only on an edit that has a link.
    // When it is found, p is filled from it, so the fields not set below keep their stored values.
    // When it is gone, p stays cleared and a new row is written.
    const bool yeni = Mod == 1 || k.Perharno == 0 || !perharOku(k.Perharno, p);
    p.Perharkod = yeni ? 0 : k.Perharno;
    p.Persirano = k.Persirano;
    p.Phtarih = gun(k.Tarih);
    p.Phsaat = k.Saat;
    p.Phmiktar = k.Miktar;
    p.Phdovsirano = k.Dovsira;
    p.Phdoviz = k.Dovtutar;
    p.Phdovkur = k.DovKur;
    p.Phislem = 2;
    p.Phtur = 8;
    p.Phaciklama = k.Aciklama.left(50);
    p.Keyvalue = k.Keyvalue;
    p.Bansirano = k.Hesap;
    p.Banharno = k.Sirano;
    // The stamps are copied as they stand, without damgala, because kaydet has already set them in
    // k for this save.
    p.Acan = k.Acan;
    p.Actarih = k.Actarih;
    p.Acsaat = k.Acsaat;
    p.Degistiren = k.Degistiren;
    p.Degtarih = k.Degtarih;
    p.Degsaat = k.Degsaat;
    ormo::db::Query deyim(baglanti_, yeni ? PerharEkleSql() : PerharDuzeltSql());
    PerharYaz(deyim, QK_Temp, p, yeni ? 1 : 2);
    // Read back from p, since a new row went in with 0 and was numbered by the writer.
    k.Perharno = p.Perharkod;
}

// The stored staff movement under the save's lock; false when it is gone.
bool BankaHareketServisi::perharOku(int Perharkod, PerHareket& p) {
    // Works in two steps, since the locking query fetches just the key: once the row is known to
    // exist and is locked, PerharOku reads it in full through the same query object. If the row is
    // gone, p is left as the caller gave it.
    QK_Temp.close();
    QK_Temp.setSql(QStringLiteral("SELECT Perharkod FROM Perhar WHERE Perharkod = :Perharkod") +
                   baglanti_.dialect().forUpdate());
    QK_Temp.bind(QStringLiteral("Perharkod"), Perharkod);
    QK_Temp.open();
    const bool var = !QK_Temp.eof();
    QK_Temp.close();
    if (var)
        PerharOku(Perharkod, QK_Temp, p);
    return var;
}

void BankaHareketServisi::kasaHareketiYaz(BankaHareket& k, int Mod) {
    // Stays empty when the movement is not in cash or names no box. The call at the end is made
    // all the same, so a movement that was in cash and no longer is still hands over its stored
    // cash link.
    std::optional<KasaHareket> yeni;
    if (k.Nakit == 1 && k.Kasasira != 0) {
        KasaHareket h;
        KasaharTemizle(h);
        h.Kasasira = k.Kasasira;
        h.Kasakod = k.Kasakod.left(10);
        h.Belgeno = k.Fisno.left(10);
        h.Tarih = k.Tarih;
        h.Saat = k.Saat;
        // Calismatip 1 puts money into the bank, so it leaves the box: Islem 1, Tur 3 and the
        // amount in Cikan. Otherwise it comes into the box, with 2, 4 and Giren.
        const bool bankaya = k.Calismatip == 1;
        h.Islem = bankaya ? 1 : 2;
        h.Tur = bankaya ? 3 : 4;
        // A box kept in the movement's currency moves by the currency amount, and Dovmik takes the
        // other one. With Miktar 3300 and Dovtutar 100, such a box moves by 100 with Dovmik 3300;
        // any other box moves by 3300 with Dovmik 100.
        const bool dovizKasasi = k.Dovsira != 0 && KasaDovizi(QK_Temp, k.Kasasira) == k.Dovsira;
        const double tutar = dovizKasasi ? k.Dovtutar : k.Miktar;
        (bankaya ? h.Cikan : h.Giren) = tutar;
        h.Dovmik = dovizKasasi ? k.Miktar : k.Dovtutar;
        h.Dovkur = k.DovKur;
        h.Dovsirano = k.Dovsira;
        h.Aciklama = k.Aciklama;
        h.Kodno = k.Hesap;
        h.Hareketno = k.Sirano;
        h.Keyvalue = k.Keyvalue;
        damgala(h, k, Mod, BaglantiOturumu(baglanti_));
        yeni = h;
    }
    // A new movement passes 0 for its link; an edit passes the key read from the stored row. The
    // key that comes back goes into the bank row written next.
    k.Kasaharno = BagliKasaHareketiYaz(QK_Temp, K_Kasahekle, K_Kashduz, Mod == 1 ? 0 : k.Kasaharno,
                                       std::move(yeni));
    K_Kasahekle.close();
    K_Kashduz.close();
}

void BankaHareketServisi::BankaHareketGetir(int Sirano, BankaHareket& Kayit) {
    BankaharOku(Sirano, QK_Temp, Kayit);
}

// Removes the bank row and takes it out of the totals, leaving the linked rows to the caller. The
// stored row is not read here, so Kayit must hold its accounts and amounts as stored. Dovizli has
// to be worked out again first, as it decides which amount the totals move by.
void BankaHareketServisi::BankaHareketSil(BankaHareket& Kayit) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](BankaHareket& k) {
        k.Hartip = k.Tur;
        BankaharTipYukle(QK_Temp, k);
        dovizliBelirle(k);
        BankaharSil(k.Sirano, QK_Temp);
        BankaBakiyeIsle(QK_Temp, 3, k);
    });
}

void BankaHareketServisi::BankaCariHareketSil(const BankaHareket& Kayit) {
    if (!cariTipi(Kayit.Tur) || Kayit.Crharno == 0)
        return;
    // The movement is built again from the bank record, because the delete wants its contents as
    // well as its key.
    CariHareket c = cariHareketi(Kayit);
    CariHareketServisi(baglanti_).CariHareketSil(Kayit.Crharno, c);
}

void BankaHareketServisi::BankaHesapKapatYaz(const BankaHareket& Kayit) {
    ormo::db::runSave(baglanti_, [&] {
        HesKapat h;
        HeskapatTemizle(h);
        // Looks for a closing row this movement already has, under document kind 5 and its key.
        // Yazmodu then tells whether to insert or update, so saving a movement twice does not add
        // a second closing row.
        HeskapatBelgeOku(QK_Temp, 5, Kayit.Sirano, h);
        h.Tip = 5;
        h.Calisma = Kayit.Calismatip;
        h.Tipprompt = Kayit.Tipprompt.left(20);
        h.Crsirano = Kayit.Crsirano;
        h.Belgesira = Kayit.Sirano;
        h.Belgeno = Kayit.Fisno;
        h.Tarih = gun(Kayit.Tarih);
        h.Miktar = Kayit.Miktar;
        HeskapatYaz(h.Yazmodu == 1 ? QK_Heskapekle : QK_Heskapduz, h);
        QK_Heskapekle.close();
        QK_Heskapduz.close();
    });
}

void BankaHareketServisi::BankaHesapKapatSil(int Sirano) {
    ormo::db::runSave(baglanti_, [&] { HeskapatBelgeSil(QK_Temp, 5, Sirano); });
}

// Deletes a movement with all that hangs on it in one save, and gives false when there is no such
// movement. The row is locked first, so its posting state and links cannot change between the
// check and the deletes.
bool BankaHareketServisi::BankaHareketiBaglantilariylaSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        BankaHareket k;
        BankaharTemizle(k);
        QK_Temp.close();
        QK_Temp.setSql(QStringLiteral("SELECT Sirano FROM Bankahar WHERE Sirano = :Sirano") +
                       baglanti_.dialect().forUpdate());
        QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
        QK_Temp.open();
        const bool var = !QK_Temp.eof();
        QK_Temp.close();
        if (var)
            FisNoBirak(baglanti_, QStringLiteral("Bankahar"), Sirano);
        if (!var)
            return false;
        BankaharOku(Sirano, QK_Temp, k);
        // A posted movement is refused. The slip number released just above belongs to the same
        // save, so the exception takes that back too.
        if (k.Muhasebe == QStringLiteral("M"))
            throw DbError(BankaHareketiSilinemezMesaji());
        // The bank row goes first. The steps after it work from k, which was read before and still
        // holds the type and the links.
        BankaHareketSil(k);
        adim(1);
        BankaCariHareketSil(k);
        adim(2);
        if (k.Nakit == 1 && k.Kasaharno != 0) {
            QK_Temp.close();
            // Both the key and the Keyvalue must match, so a cash row that has the key but belongs
            // to another movement stays.
            QK_Temp.setSql(QStringLiteral(
                "DELETE FROM Kasahar WHERE Keyvalue = :Keyval AND Sirano = :Kasasira"));
            QK_Temp.bind(QStringLiteral("Keyval"), k.Keyvalue)
                .bind(QStringLiteral("Kasasira"), k.Kasaharno);
            QK_Temp.execSql();
            QK_Temp.close();
        }
        adim(3);
        // Every closing row goes with its movement, whatever the type.
        BankaHesapKapatSil(k.Sirano);
        adim(4);
        // The same type tests as in the save decide which linked rows are removed, each only when
        // its link is not 0.
        if (giderTipi(k.Tur) && k.Gidharno != 0)
            GenelgidSil(k.Gidharno, QK_Temp);
        if (k.Tur == 17 && k.Gelharno != 0)
            GenelgelSil(k.Gelharno, QK_Temp);
        PerHareket p;
        // The staff row is read again because its delete is given the stored contents in p; if the
        // row has already gone, the delete is skipped.
        if (personelTipi(k.Tur) && k.Perharno != 0 && perharOku(k.Perharno, p))
            PerharSil(k.Perharno, QK_Temp, p);
        adim(5);
        return true;
    });
}
