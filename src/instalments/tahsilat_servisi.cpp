/*
 * Collects chosen instalments and takes a collection back, each inside one inSave transaction.
 * TahsilatKaydet first locks and checks all chosen rows, then handles them one by one: split off
 * what is short, post the cash or bank movement, save the row, and hand the movement's key to the
 * next row so that they share it. Movement and receipt totals are not carried in memory;
 * bagliToplam sums them from the saved Taksits rows, so the order of saving and summing matters.
 * TahsilatIptal runs the same movement methods with Tahmik set to 0, which they take as a cancel.
 * QK_Temp is scratch space shared by the row lock and the movement helpers.
 */
#include "instalments/tahsilat_servisi.h"

#include "cashbank/bagli_kasa_hareketi.h"
#include "cashbank/bank_card_balance.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/kasahar_record.h"
#include "instalments/musteri_durumu.h"
#include "instalments/taksit_kurallari.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/save_retry.h"
#include "platform/numeric/number_text.h"
#include "shell/core/oturum.h"
#include "shell/util/numbers_text_dates.h"

#include <QTime>
#include <optional>

using ormo::db::Query;

namespace {

// Bind name of the key, shared by the statements on Taksits, Kasa and Musteritah, which all have a
// Sirano column.
const QString kTaksitAnahtari = QStringLiteral("Sirano");
constexpr int kTahsilatTuru = 36;
constexpr int kKartTahsilatTuru = 8;

QString tahsilatSaati() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// The instalment Sirano read under the save's lock; false when it is gone.
bool taksitKilitle(Query& q, int Sirano, TaksitKaydi& r) {
    // The dialect supplies the locking clause, so the row stays as read until the save ends and
    // the checks made on it hold while it is rewritten.
    q.setSql(QStringLiteral("SELECT * FROM Taksits WHERE Sirano = :Sirano") +
             q.connection().dialect().forUpdate());
    q.bind(kTaksitAnahtari, Sirano);
    q.open();
    const bool var = !q.eof();
    if (var) {
        TaksitTemizle(r);
        TaksitOku(q, r);
        // Mod 2 goes with the update statement of a stored row; a new row gets Mod 1 and the
        // insert.
        r.Mod = 2;
    }
    // Closed before returning because the callers pass QK_Temp, which the next helper uses again.
    q.close();
    return var;
}

} // namespace

QString TahsilatBakiyeMesaji() {
    return QStringLiteral("Tahsilat Miktarı Bakiyeden Büyük Olamaz !..");
}
QString TahsilEdilmisTaksitDuzeltilemezMesaji() {
    return QStringLiteral("Tahsil Edilmiş Taksiti Düzeltemezsiniz !..");
}
QString TahsilatIptalSatirMesaji() {
    return QStringLiteral("Tahsilat İptali İçin Bir Taksitin Üzerine Gelmelisiniz !..");
}
QString TahsilatIptalTahsilsizMesaji() {
    return QStringLiteral(
        "Tahsilat İptali İçin Tahsil Edilmiş Bir Taksitin Üzerine Gelmelisiniz !..");
}
QString EksikOdemeAciklamasi(double AsilMiktar) {
    return QStringLiteral("Asıl Miktar:") + ormo::numeric::plainNumber(AsilMiktar) +
           QStringLiteral(", Eksik Ödeme");
}
// The fixed text has 39 characters, so even a ten-digit key stays below the cut at 60.
QString KalanTaksitAciklamasi(int Sirano) {
    return QString(QString::number(Sirano) +
                   QStringLiteral(" Sıra Nolu Taksitden Kalan Eksik Ödeme."))
        .left(60);
}

// The insert and update statements are given their SQL once and reused for each instalment of a
// collection.
TahsilatServisi::TahsilatServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), QK_Temp(Baglanti), QK_Takekle(Baglanti, TaksitEkleSql()),
      QK_Takduzelt(Baglanti, TaksitDuzeltSql()), K_Kasahekle(Baglanti, KasaharEkleSql()),
      K_Kashduz(Baglanti, KasaharDuzeltSql()), QK_Banhekle(Baglanti, BankaharEkleSql()),
      QK_Banhduzelt(Baglanti, BankaharDuzeltSql()) {}

void TahsilatServisi::adim(int No) {
    if (ArayaGir)
        ArayaGir(No);
}

// What the instalments linked to movement Hareket (through column Alan) have collected, the
// instalment Haric left out.
double TahsilatServisi::bagliToplam(const QString& Alan, int Hareket, int Haric) {
    // A column name cannot be bound, so Alan is joined into the text; the callers here pass
    // Kasahar or Bankahar. The sum sees saved rows, so an instalment still being changed is left
    // out through Haric and its new Tahmik added by the caller. Haric 0 leaves out no instalment.
    return baglanti_
        .scalar(QStringLiteral("SELECT COALESCE(SUM(Tahmik), 0) FROM Taksits WHERE ") + Alan +
                    QStringLiteral(" = :Hareket AND Sirano <> :Haric"),
                {{QStringLiteral("Hareket"), Hareket}, {QStringLiteral("Haric"), Haric}})
        .toDouble();
}

void TahsilatServisi::TaksitKasaHareketiYaz(TaksitKaydi& r) {
    // Nothing collected and no earlier movement: there is neither money to post nor anything to
    // reverse.
    if (r.Tahmik == 0 && r.Kasahar == 0)
        return;
    KasaHareket k;
    KasaharTemizle(k);
    k.Kasasira = r.Kasasira;
    k.Kasakod = baglanti_
                    .scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :Sirano"),
                            {{kTaksitAnahtari, r.Kasasira}})
                    .toString()
                    .left(10);
    k.Kodno = r.Musteri;
    k.Hareketno = r.Sirano;
    k.Saat = tahsilatSaati();
    k.Islem = 1;
    k.Tur = kTahsilatTuru;
    k.Degis = 2;
    k.Acan = BaglantiOturumu(baglanti_).Kullanici.left(8);
    k.Actarih = QDate::currentDate();
    k.Acsaat = k.Saat;
    if (r.Tahmik != 0) {
        k.Tarih = r.Tahtarih;
        k.Aciklama =
            QString(QStringLiteral("Tak.Tah,") + r.MusteriAdi + u',' + r.Aciklama).left(50);
        // A shared movement carries the sum of its instalments. With 100 saved on it and 50
        // collected now, Giren becomes 100 + 50 = 150; a first instalment has no movement yet and
        // gives just its own Tahmik.
        k.Giren = r.Kasahar == 0
                      ? r.Tahmik
                      : Yuvarla(2, bagliToplam(QStringLiteral("Kasahar"), r.Kasahar, r.Sirano) +
                                       r.Tahmik);
        // The key goes back into r, from where the caller saves it with the instalment and passes
        // it to the next one.
        r.Kasahar = BagliKasaHareketiYaz(QK_Temp, K_Kasahekle, K_Kashduz, r.Kasahar, k);
        return;
    }
    // A cancelled collection: the money goes out again by a counter movement.
    k.Tarih = QDate::currentDate();
    // The name is cut to 20 before the whole is cut to 50, so the key of the reversed movement
    // survives: 11 characters of prefix, 20 of name, a comma and up to ten digits make 42.
    k.Aciklama = QString(QStringLiteral("Tak.İptali,") + r.MusteriAdi.left(20) + u',' +
                         QString::number(r.Kasahar) + QStringLiteral(" Karşı Hareketi"))
                     .left(50);
    // The caller has to put the collected amount in EskiTahmik before clearing Tahmik, or the
    // counter movement would carry no money.
    k.Cikan = r.EskiTahmik;
    // Key 0 asks for a new movement. The original one keeps its full amount, unlike a bank
    // movement, which is lowered or deleted.
    BagliKasaHareketiYaz(QK_Temp, K_Kasahekle, K_Kashduz, 0, k);
    r.Kasahar = 0;
    r.Kasasira = 0;
}

void TahsilatServisi::TaksitBankaHareketiYaz(TaksitKaydi& r) {
    if (r.Tahmik == 0 && r.Bankahar == 0)
        return;
    BankaHareket eski;
    if (r.Bankahar != 0)
        BankaharOku(r.Bankahar, QK_Temp, eski);
    // A link whose movement can no longer be read counts as no movement: a collection then gets a
    // new one, and a cancel lowers the card balance without touching a movement.
    const bool var = r.Bankahar != 0 && eski.Bulundu == 1;
    if (r.Tahmik == 0) {
        // The balance drops by this instalment's part alone, on the account it was collected into.
        // For a movement of 150 made of 100 and 50, cancelling the 50 takes 50 off the balance and
        // rewrites the movement to 100; cancelling the 100 later leaves nothing linked and deletes
        // it.
        BankaKkartBakiyeEkle(QK_Temp, r.EskiBankasira, -r.EskiTahmik);
        const double kalan = bagliToplam(QStringLiteral("Bankahar"), r.Bankahar, r.Sirano);
        if (var && kalan == 0) {
            BankaharSil(r.Bankahar, QK_Temp);
        } else if (var) {
            eski.Miktar = Yuvarla(2, kalan);
            BankaharYaz(QK_Banhduzelt, eski);
        }
        r.Bankahar = 0;
        r.Bankasira = 0;
        return;
    }
    BankaHareket b;
    BankaharTemizle(b);
    b.Hesap = r.Bankasira;
    b.Tarih = r.Tahtarih;
    b.Saat = tahsilatSaati();
    b.Tur = kKartTahsilatTuru;
    b.Calismatip = 1;
    // As with cash, the amount is what the other linked instalments have saved plus this one.
    b.Miktar =
        var ? Yuvarla(2, bagliToplam(QStringLiteral("Bankahar"), r.Bankahar, r.Sirano) + r.Tahmik)
            : r.Tahmik;
    b.Aciklama = (r.MusteriAdi.isEmpty() ? QString(QStringLiteral("Taksit Tahsili, ") + r.Aciklama)
                                         : QString(QStringLiteral("Tak.Tahsili, ") + r.MusteriAdi +
                                                   QStringLiteral(", ") + r.Aciklama))
                     .left(50);
    b.Degis = 3;
    b.Acan = BaglantiOturumu(baglanti_).Kullanici.left(8);
    b.Actarih = QDate::currentDate();
    b.Acsaat = b.Saat;
    if (var) {
        // The old amount comes off its old account in full and the new total goes onto the new
        // account below, which holds even if the account changed. Growing from 100 to 150 on one
        // account is -100 and then +150, a net 50.
        BankaKkartBakiyeEkle(QK_Temp, eski.Hesap, -eski.Miktar);
        b.Sirano = r.Bankahar;
        // An updated movement keeps who opened it and when; the values set above are for a new
        // one.
        b.Acan = eski.Acan;
        b.Actarih = eski.Actarih;
        b.Acsaat = eski.Acsaat;
        BankaharYaz(QK_Banhduzelt, b);
    } else {
        b.Sirano = BankaharYeniSiraNo(QK_Temp);
        BankaharYaz(QK_Banhekle, b);
    }
    BankaKkartBakiyeEkle(QK_Temp, b.Hesap, b.Miktar);
    r.Bankahar = b.Sirano;
}

// Finds the receipt by its movement and updates it, or inserts one with the other movement column
// at 0. It must run after the instalments are saved, since the total is summed from their stored
// Tahmik.
void TahsilatServisi::makbuzYaz(const TahsilatBilgisi& Bilgi, int Kasahar, int Bankahar) {
    // Nothing was collected (an instalment of no amount): no movement, no receipt; the
    // receipts are found by their movement, and a movement of 0 would name another's.
    if (Kasahar == 0 && Bankahar == 0)
        return;
    const bool kart = Bankahar != 0;
    const QString alan = kart ? QStringLiteral("Bankahar") : QStringLiteral("Kasahar");
    const int hareket = kart ? Bankahar : Kasahar;
    const double tutar = Yuvarla(2, bagliToplam(alan, hareket, 0));
    const QVariant makbuz =
        baglanti_.scalar(QStringLiteral("SELECT Sirano FROM Musteritah WHERE ") + alan +
                             QStringLiteral(" = :Hareket"),
                         {{QStringLiteral("Hareket"), hareket}});
    if (makbuz.isValid() && !makbuz.isNull())
        baglanti_.exec(QStringLiteral("UPDATE Musteritah SET Tarih = :Tarih, Tutar = :Tutar "
                                      "WHERE Sirano = :Sirano"),
                       {{QStringLiteral("Tarih"), Bilgi.Tahtarih},
                        {QStringLiteral("Tutar"), tutar},
                        {kTaksitAnahtari, makbuz}});
    else
        baglanti_.exec(QStringLiteral("INSERT INTO Musteritah (Musteri, Kasahar, Bankahar, Tarih, "
                                      "Tutar) VALUES (:Musteri, :Kasahar, :Bankahar, :Tarih, "
                                      ":Tutar)"),
                       {{QStringLiteral("Musteri"), Bilgi.Musteri},
                        {QStringLiteral("Kasahar"), kart ? 0 : Kasahar},
                        {QStringLiteral("Bankahar"), kart ? Bankahar : 0},
                        {QStringLiteral("Tarih"), Bilgi.Tahtarih},
                        {QStringLiteral("Tutar"), tutar}});
}

QString TahsilatServisi::TahsilatKaydet(const TahsilatBilgisi& Bilgi) {
    if (Bilgi.Secilenler.empty())
        return TahsilatIptalSatirMesaji();
    const bool kart = Bilgi.Tahtip == 2;
    // The lambda may run again from the start on a retry, so the list, the total and the movement
    // key are local to it and begin afresh.
    return ormo::db::inSave(baglanti_, [&]() -> QString {
        std::vector<TaksitKaydi> taksitler;
        double yeni = 0;
        for (const TahsilatSecimi& s : Bilgi.Secilenler) {
            TaksitKaydi r;
            // One collected or changed since it was chosen is not collected over it.
            if (!taksitKilitle(QK_Temp, s.Sirano, r) || !KurusEsit(r.Tahmik, s.EskiTahmik) ||
                !KurusEsit(r.Miktar, s.Miktar) || r.Musteri != Bilgi.Musteri)
                return TahsilEdilmisTaksitDuzeltilemezMesaji();
            // Only what is added to an earlier collection counts against the balance: a row that
            // had 40 and now takes 100 adds 60.
            yeni += s.Oldmiktar - s.EskiTahmik;
            // Kept in the order of Secilenler; the loop below pairs the two lists by index.
            taksitler.push_back(r);
        }
        // Both sides are rounded to kuruş, so the noise of the summing cannot refuse a collection
        // of exactly the balance. This is the last refusal, and no instalment or movement has been
        // written yet.
        if (Yuvarla(2, yeni) > Yuvarla(2, MusteriBakiyeHesapla(baglanti_, Bilgi.Musteri).Bakiye))
            return TahsilatBakiyeMesaji();
        adim(1);
        int hareket = 0;
        for (std::size_t i = 0; i < taksitler.size(); ++i) {
            TaksitKaydi& r = taksitler[i];
            const TahsilatSecimi& s = Bilgi.Secilenler[i];
            const double asil = r.Miktar;
            r.EskiTahmik = r.Tahmik;
            r.EskiBankasira = r.Bankasira;
            r.Tahtip = Bilgi.Tahtip;
            r.Tahtarih = Bilgi.Tahtarih;
            r.Kasasira = kart ? 0 : Bilgi.Kasasira;
            r.Bankasira = kart ? Bilgi.Bankasira : 0;
            // The first instalment takes the note and keeps the movement it may already have; the
            // later ones are linked to the movement that the first one got or reused.
            if (i == 0)
                r.Aciklama = Bilgi.Aciklama.left(60);
            else if (kart)
                r.Bankahar = hareket;
            else
                r.Kasahar = hareket;
            r.Tahmik = Yuvarla(2, s.Oldmiktar);
            r.Miktar = r.Tahmik;
            r.Vade = s.Tarih;
            // Collecting 60 of an instalment of 100 closes it at Miktar 60 and Tahmik 60 and opens
            // a new one of 40 with the same due date, under the contract's next free number. The
            // two amounts still add up to 100.
            if (Yuvarla(2, asil) > r.Tahmik) {
                TaksitKaydi kalan;
                TaksitTemizle(kalan);
                kalan.Musteri = r.Musteri;
                kalan.Mustip = 1;
                kalan.Sozlesme = r.Sozlesme;
                kalan.Taksittipi = r.Taksittipi;
                kalan.Posbanka = r.Posbanka;
                kalan.Takno = baglanti_
                                  .scalar(QStringLiteral("SELECT COALESCE(MAX(Takno), 0) FROM "
                                                         "Taksits WHERE Sozlesme = :Sozlesme"),
                                          {{QStringLiteral("Sozlesme"), r.Sozlesme}})
                                  .toInt() +
                              1;
                kalan.Vade = s.Tarih;
                kalan.Miktar = Yuvarla(2, asil - r.Tahmik);
                kalan.Aciklama = KalanTaksitAciklamasi(r.Sirano);
                kalan.Mod = 1;
                TaksitKaydet(QK_Takekle, kalan);
                // Replaces the note set above, also on the first instalment, and the movement
                // posted next takes this text.
                r.Aciklama = EksikOdemeAciklamasi(asil);
            }
            adim(2);
            r.MusteriAdi = Bilgi.MusteriAdi;
            if (kart)
                TaksitBankaHareketiYaz(r);
            else
                TaksitKasaHareketiYaz(r);
            adim(3);
            r.Mod = 2;
            // Must come before the next round: that round sums the movement from saved rows and
            // would miss this amount.
            TaksitKaydet(QK_Takduzelt, r);
            hareket = kart ? r.Bankahar : r.Kasahar;
        }
        makbuzYaz(Bilgi, kart ? 0 : hareket, kart ? hareket : 0);
        adim(4);
        return {};
    });
}

QString TahsilatServisi::TahsilatIptal(int Sirano, const QString& MusteriAdi) {
    return ormo::db::inSave(baglanti_, [&]() -> QString {
        TaksitKaydi r;
        // Locked and read again, so a second cancel finds Tahtip already 0 and is refused instead
        // of paying the money out twice.
        if (!taksitKilitle(QK_Temp, Sirano, r))
            return TahsilatIptalSatirMesaji();
        if (r.Tahtip == 0)
            return TahsilatIptalTahsilsizMesaji();
        const bool kart = r.Tahtip == 2;
        const QString alan = kart ? QStringLiteral("Bankahar") : QStringLiteral("Kasahar");
        const int hareket = kart ? r.Bankahar : r.Kasahar;
        // The receipt may cover several instalments, so it is lowered by this one's Tahmik. A
        // receipt of 150 goes to 100 when 50 is cancelled.
        baglanti_.exec(QStringLiteral("UPDATE Musteritah SET Tutar = Tutar - :Tutar WHERE ") +
                           alan + QStringLiteral(" = :Hareket"),
                       {{QStringLiteral("Tutar"), r.Tahmik}, {QStringLiteral("Hareket"), hareket}});
        // Subtracted amounts may miss 0 by a rounding trace, so anything within half a kuruş
        // counts as empty.
        baglanti_.exec(QStringLiteral("DELETE FROM Musteritah WHERE Musteri = :Musteri AND "
                                      "Tutar < 0.005 AND Tutar > -0.005"),
                       {{QStringLiteral("Musteri"), r.Musteri}});
        adim(1);
        // The old amount and account are set aside before Tahmik is cleared, because the movement
        // methods read them to reverse the money.
        r.EskiTahmik = r.Tahmik;
        r.EskiBankasira = r.Bankasira;
        r.Tahmik = 0;
        r.MusteriAdi = MusteriAdi;
        if (kart)
            TaksitBankaHareketiYaz(r);
        else
            TaksitKasaHareketiYaz(r);
        adim(2);
        // Cleared after the movement was reversed, which still needed the links. Miktar stays: an
        // instalment split at 60 opens again at 60, beside the one made for the rest.
        r.Bankasira = r.Bankahar = r.Kasasira = r.Kasahar = r.Tahtip = 0;
        r.Ceksira = r.Sensira = 0;
        r.Tahtarih = QDate();
        r.Mod = 2;
        TaksitKaydet(QK_Takduzelt, r);
        adim(3);
        return {};
    });
}
