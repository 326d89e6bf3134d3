/*
 * Saves and deletes staff movements together with their cash row, document number and card totals,
 * and checks the limits of the employee. A save locks the stored movement, checks the limits under
 * the card's lock, takes the number, writes the cash row, then the staff row, and last links the
 * cash row of a new movement back. That order matters because each row stores the other's key.
 * Lookups share QK_Temp, so a method closes it before the next one runs on it.
 */
#include "staff/personel_hareket.h"

#include "cashbank/bagli_kasa_hareketi.h"
#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "shell/util/numbers_text_dates.h"

#include <optional>

using ormo::db::Query;

namespace {

// Values of Phtur: kOdeme decides the cash direction and the advance limit, kYolUcreti the monthly
// travel limit. They are not values of Phislem or of the cash row's Tur.
constexpr int kOdeme = 2;
constexpr int kYolUcreti = 5;

// Taking and releasing a number both go through this one description, so they address the same
// reservation.
const ormo::db::NumberColumn& fisNumarasi() {
    static const ormo::db::NumberColumn n{QStringLiteral("Perhar"), QStringLiteral("Perhar"),
                                          QStringLiteral("PhFisno"), 10,
                                          QStringLiteral("Perharkod")};
    return n;
}

// Shared by the check before the save and the one inside it, so the user reads the same text from
// both.
QString fisNoMevcut() {
    return QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !..");
}

// What the stored movement has, read under the save's lock.
struct Sakli {
    bool Var = false;
    double Phmiktar = 0;
    int Persirano = 0;
    int Phislem = 0;
    int Kasaharno = 0;
    QString Phfisno;
};

// The dialect's locking clause keeps the row from changing between this read and the write that
// undoes its old amount, so call it inside the save.
Sakli sakliHareket(Query& q, int Perharkod) {
    q.setSql(QStringLiteral("SELECT PhMiktar, Persirano, Phislem, Kasaharno, PhFisno FROM Perhar "
                            "WHERE Perharkod = :Perharkod") +
             q.connection().dialect().forUpdate());
    q.bind(QStringLiteral("Perharkod"), Perharkod);
    q.open();
    Sakli s;
    s.Var = !q.eof();
    if (s.Var) {
        s.Phmiktar = q.asDouble(QStringLiteral("PhMiktar"));
        s.Persirano = q.asInt(QStringLiteral("Persirano"));
        s.Phislem = q.asInt(QStringLiteral("Phislem"));
        s.Kasaharno = q.asInt(QStringLiteral("Kasaharno"));
        s.Phfisno = q.asText(QStringLiteral("PhFisno"));
    }
    q.close();
    return s;
}

} // namespace

QString PersonelHareketBulunamadiMesaji() {
    return QStringLiteral("Personel Hareketine Ait Bilgiler Bulunamadı !..");
}

QString TanimsizPersonelMesaji() {
    return QStringLiteral("Tanımsız Personel !..");
}

// The four write statements get their text once, here; QK_Temp gets a new text for each lookup.
PersonelHareketServisi::PersonelHareketServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), QK_Temp(Baglanti), QK_Perhekle(Baglanti, PerharEkleSql()),
      QK_Perhduzelt(Baglanti, PerharDuzeltSql()), K_Kasahekle(Baglanti, KasaharEkleSql()),
      K_Kashduz(Baglanti, KasaharDuzeltSql()) {}

// Looks the type up by Perhartip, not Phtur. Nakit is what kasaHareketiYaz tests later, so a
// missing type, with Nakit 0, leads to no cash row.
void PersonelHareketServisi::PerharTipYukle(PerHareket& Kayit) {
    QK_Temp.setSql(QStringLiteral("SELECT Tipprompt, Calistipi, Nakit FROM Phartip WHERE "
                                  "Perhartip = :Hartip"));
    QK_Temp.bind(QStringLiteral("Hartip"), Kayit.Perhartip);
    QK_Temp.open();
    const bool var = !QK_Temp.eof();
    Kayit.Tipprompt = var ? QK_Temp.asText(QStringLiteral("Tipprompt"), 50) : QString();
    Kayit.Calistipi = var ? QK_Temp.asInt(QStringLiteral("Calistipi")) : 0;
    Kayit.Nakit = var ? QK_Temp.asInt(QStringLiteral("Nakit")) : 0;
    QK_Temp.close();
}

void PersonelHareketServisi::PersonelHareketGetir(int Perharkod, PerHareket& Kayit) {
    PerharOku(Perharkod, QK_Temp, Kayit);
}

QString PersonelHareketServisi::PersonelBulunamadiMesaji(int Persirano) {
    QK_Temp.setSql(QStringLiteral("SELECT Persirano FROM Personel WHERE Persirano = :Persirano"));
    QK_Temp.bind(QStringLiteral("Persirano"), Persirano);
    QK_Temp.open();
    const bool var = !QK_Temp.eof();
    QK_Temp.close();
    return var ? QString() : TanimsizPersonelMesaji();
}

QString PersonelHareketServisi::PersonelHareketSinirMesaji(const PerHareket& Kayit) {
    return sinirlar(Kayit, false);
}

// Kilitle is true inside the save, where the card row is locked so that the totals compared here
// hold until the write. Without it the same checks serve the dialog as a preview.
QString PersonelHareketServisi::sinirlar(const PerHareket& Kayit, bool Kilitle) {
    QK_Temp.setSql(QStringLiteral("SELECT Avansyuzde, Permaas, Yolucreti, Perverdigi, Peraldigi "
                                  "FROM Personel WHERE Persirano = :Persirano") +
                   (Kilitle ? baglanti_.dialect().forUpdate() : QString()));
    QK_Temp.bind(QStringLiteral("Persirano"), Kayit.Persirano);
    QK_Temp.open();
    if (QK_Temp.eof()) {
        QK_Temp.close();
        return TanimsizPersonelMesaji();
    }
    const int yuzde = QK_Temp.asInt(QStringLiteral("Avansyuzde"));
    const double yol = QK_Temp.asDouble(QStringLiteral("Yolucreti"));
    // Permaas 20000 at 25 percent gives an advance of 5000. With a credit of 3000 a payment of
    // 8000 passes and 8000.01 is refused.
    double avans = yuzde * QK_Temp.asDouble(QStringLiteral("Permaas")) / 100;
    double yolSiniri = yol;
    const double alacak = QK_Temp.asDouble(QStringLiteral("Perverdigi")) -
                          QK_Temp.asDouble(QStringLiteral("Peraldigi"));
    QK_Temp.close();
    const bool yeni = Kayit.Kayittip == 1;
    // The sums read here can already hold the old amount of an edited movement, so both limits are
    // raised by it. With a travel limit of 1000 and 600 stored, an edit to 900 compares 900 + 600
    // with 1600 and passes.
    if (!yeni) {
        avans += Kayit.EskiMiktar;
        yolSiniri += Kayit.EskiMiktar;
    }
    // The document number of a new movement; inside the save the number guard takes it.
    if (yeni && !Kilitle && !Kayit.Phfisno.isEmpty()) {
        QK_Temp.setSql(QStringLiteral("SELECT Perharkod FROM Perhar WHERE PhFisno = :Phfisno"));
        QK_Temp.bind(QStringLiteral("Phfisno"), Kayit.Phfisno);
        QK_Temp.open();
        const bool var = !QK_Temp.eof();
        QK_Temp.close();
        if (var)
            return fisNoMevcut();
    }
    // A Yolucreti of 0 means no limit. The sum covers the calendar month of today: on 15 March it
    // runs from 1 March to before 1 April.
    if (Kayit.Phtur == kYolUcreti && yol != 0) {
        const QDate bugun = QDate::currentDate();
        QK_Temp.setSql(QStringLiteral("SELECT SUM(PhMiktar) AS Toplam FROM Perhar WHERE Persirano "
                                      "= :Persirano AND PhTur = :Tur AND PhTarih >= :Bas AND "
                                      "PhTarih < :SonrakiGun"));
        QK_Temp.bind(QStringLiteral("Persirano"), Kayit.Persirano)
            .bind(QStringLiteral("Tur"), kYolUcreti)
            .bindDate(QStringLiteral("Bas"), AyBasiSonu(1, bugun))
            .bindDate(QStringLiteral("SonrakiGun"), AyBasiSonu(2, bugun).addDays(1));
        QK_Temp.open();
        const double verilen = QK_Temp.eof() ? 0 : QK_Temp.asDouble(QStringLiteral("Toplam"));
        QK_Temp.close();
        // Both sides are rounded so that binary fractions do not refuse an amount exactly at the
        // limit, as 0.1 + 0.2 against 0.3 would.
        if (Yuvarla(2, Kayit.Phmiktar + verilen) > Yuvarla(2, yolSiniri))
            return QStringLiteral("Personele Tanımlanandan Fazla Yol Ücreti Giremezsiniz !..");
    }
    // An Avansyuzde of 0 switches the limit off, and a payment within the credit passes without
    // regard to the advance.
    if (Kayit.Phtur == kOdeme && yuzde != 0 && Kayit.Phmiktar > alacak &&
        Yuvarla(2, Kayit.Phmiktar) > Yuvarla(2, alacak + avans))
        return QStringLiteral("Personele Tanımlanandan Fazla Avans Veremezsiniz !..");
    return {};
}

// Builds the cash row from the movement, or leaves it empty when Nakit is not 1, and hands it over
// with the key of the present cash row. The key that comes back goes into Kasaharno, so this must
// run before PerharYaz stores the movement.
void PersonelHareketServisi::kasaHareketiYaz(PerHareket& Kayit) {
    std::optional<KasaHareket> yeni;
    if (Kayit.Nakit == 1) {
        KasaHareket k;
        KasaharTemizle(k);
        QK_Temp.setSql(QStringLiteral("SELECT Kasakod, Dovsira FROM Kasa WHERE Sirano = :Sirano"));
        QK_Temp.bind(QStringLiteral("Sirano"), Kayit.Kasasira);
        QK_Temp.open();
        // A missing cash box does not stop the save: its currency counts as 0 and its code as
        // empty.
        const int kasaDovizi = QK_Temp.eof() ? 0 : QK_Temp.asInt(QStringLiteral("Dovsira"));
        const QString kasakod =
            QK_Temp.eof() ? QString() : QK_Temp.asText(QStringLiteral("Kasakod"), 10);
        QK_Temp.close();
        // A foreign-currency box in the movement's currency keeps the foreign amount.
        const bool dovizli = kasaDovizi == Kayit.Phdovsirano && Kayit.Phdovsirano != 0;
        const double tutar = dovizli ? Kayit.Phdoviz : Kayit.Phmiktar;
        k.Dovmik = dovizli ? Kayit.Phmiktar : Kayit.Phdoviz;
        k.Dovkur = Kayit.Phdovkur;
        k.Dovsirano = Kayit.Phdovsirano;
        k.Kasakod = Kayit.Kasakod.isEmpty() ? kasakod : Kayit.Kasakod;
        // Still 0 for a new movement, whose key comes with PerharYaz; KasaharHareketBagla fills it
        // in afterwards.
        k.Hareketno = Kayit.Perharkod;
        k.Kasasira = Kayit.Kasasira;
        k.Belgeno = Kayit.Phfisno;
        k.Tarih = Kayit.Phtarih.date();
        k.Saat = Kayit.Phsaat;
        k.Keyvalue = Kayit.Keyvalue;
        k.Kodno = Kayit.Persirano;
        k.Aciklama = Kayit.Phaciklama;
        // Phtur alone picks the direction: a payment goes out of the box, any other cash type
        // comes in.
        if (Kayit.Phtur == kOdeme) {
            k.Cikan = tutar;
            k.Islem = 1;
            k.Tur = 20;
        } else {
            k.Giren = tutar;
            k.Islem = 2;
            k.Tur = 21;
        }
        k.Acan = Kayit.Acan;
        k.Actarih = Kayit.Actarih;
        k.Acsaat = Kayit.Acsaat;
        k.Degistiren = Kayit.Degistiren;
        k.Degtarih = Kayit.Degtarih;
        k.Degsaat = Kayit.Degsaat;
        yeni = k;
    }
    Kayit.Kasaharno =
        BagliKasaHareketiYaz(QK_Temp, K_Kasahekle, K_Kashduz, Kayit.Kasaharno, std::move(yeni));
}

void PersonelHareketServisi::PersonelHareketKaydet(PerHareket& Kayit) {
    // The body can run again after a lock, so it works on h and leaves Kayit alone.
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](PerHareket& h) {
        const bool yeni = h.Kayittip == 1;
        Sakli s;
        if (yeni) {
            // A copied movement may still carry its source's keys, and the source's cash row would
            // then be handed to kasaHareketiYaz.
            h.Perharkod = 0;
            h.Kasaharno = 0;
        } else {
            s = sakliHareket(QK_Temp, h.Perharkod);
            if (!s.Var)
                throw ormo::db::DbError(PersonelHareketBulunamadiMesaji());
            // What the totals undo is what is stored, not what the dialog read.
            h.EskiMiktar = s.Phmiktar;
            h.EskiPersirano = s.Persirano;
            h.Kasaharno = s.Kasaharno;
        }
        // Comes after the stored values are in h, because the limits of an edit are raised by
        // EskiMiktar.
        const QString mesaj = sinirlar(h, true);
        if (!mesaj.isEmpty())
            throw ormo::db::DbError(mesaj);
        if (yeni) {
            // Refuses a number that is already taken, also one taken since the dialog's check.
            if (!ormo::db::takeNumber(baglanti_, fisNumarasi(), h.Phfisno))
                throw ormo::db::DbError(fisNoMevcut());
        } else if (s.Phfisno != h.Phfisno) {
            // Edited numbers are not compared; the reservation follows the movement.
            ormo::db::releaseNumber(baglanti_, fisNumarasi(), s.Phfisno);
            ormo::db::takeNumber(baglanti_, fisNumarasi(), h.Phfisno, h.Perharkod);
        }
        // The cash row goes first so that the staff row is written with its Kasaharno.
        kasaHareketiYaz(h);
        if (ArayaGir)
            ArayaGir();
        PerharYaz(yeni ? QK_Perhekle : QK_Perhduzelt, QK_Temp, h, yeni ? 1 : h.Kayittip);
        // A new movement has its key only now; in an edit the cash row already got it as
        // Hareketno.
        if (yeni && h.Kasaharno != 0)
            KasaharHareketBagla(QK_Temp, h.Kasaharno, h.Perharkod);
    });
}

// Locks the movement first, then reads it in full, since PerharSil needs the amount and employee
// to correct the card. A Kasaharno of 0 means there is no cash row to delete.
bool PersonelHareketServisi::PersonelHareketSil(int Perharkod) {
    return ormo::db::inSave(baglanti_, [&] {
        const Sakli s = sakliHareket(QK_Temp, Perharkod);
        if (!s.Var)
            return false;
        PerHareket h;
        PerharOku(Perharkod, QK_Temp, h);
        ormo::db::releaseNumber(baglanti_, fisNumarasi(), s.Phfisno);
        PerharSil(Perharkod, QK_Temp, h);
        if (s.Kasaharno != 0)
            KasaharSil(s.Kasaharno, QK_Temp);
        return true;
    });
}

// Expects a real cash key, as movements without a cash row hold 0 in that column.
int PersonelHareketServisi::KasaHareketindenBul(int Kasaharno) {
    QK_Temp.setSql(QStringLiteral("SELECT Perharkod FROM Perhar WHERE Kasaharno = :Kasaharno"));
    QK_Temp.bind(QStringLiteral("Kasaharno"), Kasaharno);
    QK_Temp.open();
    const int no = QK_Temp.eof() ? 0 : QK_Temp.asInt(QStringLiteral("Perharkod"));
    QK_Temp.close();
    return no;
}
