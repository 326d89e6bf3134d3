/*
 * Saves, edits and deletes stock movements and keeps the stock card and the current account in
 * step with them. In a save, StokHareketKaydet chooses insert or update, StokHareketCariIsle posts
 * the account side, the row is written with the keys this gave, and kartaIsle moves the card.
 * Differences are worked out from the stored row, which therefore has to be read before it is
 * changed. Calls on one service share its query objects and the range of reserved keys.
 */
#include "stock/stock_movement_service.h"

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "platform/db/connection.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "platform/db/transaction.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/deger_denetimi.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stock_error.h"
#include "stock/stokkart_record.h"

using ormo::db::Transaction;

namespace {

// The slip numbers of movements entered by hand, one movement per number.
const ormo::db::NumberColumn kElleFisNo{QStringLiteral("Stokhar"), QStringLiteral("Stokhar"),
                                        QStringLiteral("Stfisno"), 10, QStringLiteral("Stharkod")};

// Gives the number as stored, which in an edit can differ from the one now in the record.
QString sakliFisNo(ormo::db::Connection& c, int Stharkod) {
    return c
        .scalar(QStringLiteral("SELECT Stfisno FROM Stokhar WHERE Stharkod = :Stharkod"),
                {{QStringLiteral("Stharkod"), Stharkod}})
        .toString();
}

// Compared with Sttur of the stock movement, while kPesinTahsilat below goes into Tur of the
// account movement.
constexpr int kPesinSatis = 7;
constexpr int kPesinTahsilat = 36;

// Warehouse quantities grow with what comes in and shrink with what goes out.
double depoMiktari(double Miktar, int Stislem) {
    // A quantity of 5 gives 5 for Stislem 1 and -5 otherwise. A negative quantity turns the
    // direction round: -5 going out gives 5.
    return Stislem == 1 ? Miktar : -Miktar;
}

double tutar(double Miktar, double Fiyat) {
    return Miktar * Fiyat;
}

// The current-account movement that a stock movement causes, without key, type and side.
CariHareket cariKaydi(const StokHarBilgi& h) {
    CariHareket c;
    CariharTemizle(c);
    c.Crsirano = h.Crsirano;
    c.Carifisno = h.Stfisno;
    // The date is stored with time 00:00; the time of day goes separately into Saat.
    c.Tarih = QDateTime(h.Sttarih, QTime(0, 0));
    c.Valor = c.Tarih;
    c.Saat = h.Stsaat;
    // Miktar of an account movement is the money amount, not the quantity: 3 units at 12.50 give
    // 37.50.
    c.Miktar = Yuvarla(2, tutar(h.Stasilmik, h.Stfiyat));
    c.Aciklama = h.Staciklama;
    // Links back to the stock movement, so Stharkod must be set before this record is built.
    c.Karsievrno = h.Stharkod;
    c.Karsievrak = h.Stfisno;
    c.Keyvalue = h.Keyvalue;
    c.Acan = h.Acan;
    c.Actarih = h.Actarih;
    c.Acsaat = h.Acsaat;
    c.Degistiren = h.Degistiren;
    c.Degtarih = h.Degtarih;
    c.Degsaat = h.Degsaat;
    return c;
}

void turKontrol(int VeritabTipi) {
    if (VeritabTipi != 1 && VeritabTipi != 3)
        throw StokKayitHatasi(QStringLiteral("Bu veritabanı türünde stok hareketleri "
                                             "işlenemez !.. (tür ") +
                              QString::number(VeritabTipi) + u')');
}

} // namespace

StokHareketServisi::StokHareketServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), QK_Stokhekle(Baglanti, StokharEkleSql()),
      QK_Stokhduzelt(Baglanti, StokharDuzeltSql()), QK_Kart(Baglanti), baglanti_(Baglanti),
      cari_(std::make_unique<CariHareketServisi>(Baglanti)) {}

// Defined here because the header only declares CariHareketServisi, and unique_ptr needs the
// complete type to delete it.
StokHareketServisi::~StokHareketServisi() = default;

// Reserved keys go first. With both bounds 0 the range is empty and a single new key is taken.
int StokHareketServisi::StokharSiraAl() {
    if (ayrilanSira_ < ayrilanSon_)
        return ayrilanSira_++;
    return YeniSiraNo(QK_Temp, QStringLiteral("Stharkod"), QStringLiteral("Stokhar"));
}

void StokHareketServisi::StokharSiralariAyir(int Adet) {
    AyrilanSiralariBirak();
    if (Adet <= 0)
        return;
    // ayrilanSon_ is one past the last key: with Adet 3 and first key 101 it becomes 104, so 101,
    // 102 and 103 are handed out. The old range was dropped above, so a failure here leaves none.
    ayrilanSira_ =
        YeniSiraNolar(QK_Temp, QStringLiteral("Stharkod"), QStringLiteral("Stokhar"), Adet);
    ayrilanSon_ = ayrilanSira_ + Adet;
}

void StokHareketServisi::AyrilanSiralariBirak() {
    ayrilanSira_ = ayrilanSon_ = 0;
}

void StokHareketServisi::StokHareketKaydet(StokHarBilgi& Girilen, int Mod, bool FiyatGuncelle) {
    if (Girilen.Stsirano == 0)
        throw StokKayitHatasi(QStringLiteral("Tanımsız Stok Kart !.."));
    ormo::db::saveOnCopy(baglanti_, Girilen, [&](StokHarBilgi& Hareket) {
        StokharSakli sakli;
        // The stored row is read only for a mode other than 1 with a key. If that row is gone, the
        // result is false and the movement is inserted under a new key.
        const bool duzeltme =
            Mod != 1 && Hareket.Stharkod != 0 && StokharSakliOku(QK_Temp, Hareket.Stharkod, sakli);
        if (duzeltme) {
            // What the card and the account were given is what the stored row says.
            Hareket.OncekiMiktar = sakli.Stasilmik;
            Hareket.OncekiFiyat = sakli.Stfiyat;
            Hareket.OncekiStsirano = sakli.Stsirano;
            Hareket.OncekiCrsirano = sakli.Crsirano;
            Hareket.OncekiDepono = sakli.Stdepono;
            // The linked keys also come from the stored row, so the account step updates or
            // removes the movements this one really posted.
            Hareket.Stcrhar = sakli.Stcrhar;
            Hareket.Stkapatcrh = sakli.Stkapatcrh;
            Hareket.Stkasahar = sakli.Stkasahar;
            // Runs before the row is written, because it can change Stcrhar, Stkapatcrh and
            // Stkasahar, which belong in the row.
            StokHareketCariIsle(Hareket, 2);
            StokharYaz(QK_Stokhduzelt, Hareket);
            kartaIsle(Hareket, &sakli, false);
        } else {
            // The key is taken first, since the account movement stores it in Karsievrno.
            Hareket.Stharkod = StokharSiraAl();
            // Before the row, so that the keys it produces are stored in it.
            StokHareketCariIsle(Hareket, 1);
            StokharYaz(QK_Stokhekle, Hareket);
            kartaIsle(Hareket, nullptr, FiyatGuncelle);
        }
        // The record now describes what is saved, so these fields match the new stored row.
        Hareket.OncekiMiktar = Hareket.Stasilmik;
        Hareket.OncekiFiyat = Hareket.Stfiyat;
        Hareket.OncekiStsirano = Hareket.Stsirano;
        Hareket.OncekiCrsirano = Hareket.Crsirano;
        Hareket.OncekiDepono = Hareket.Stdepono;
    });
}

// Passes the effect of a movement to the card. A null s means a new movement, taken in full;
// otherwise s is the row as it was before the edit, and either the differences move or the old
// effect is reversed and the new one added.
void StokHareketServisi::kartaIsle(const StokHarBilgi& h, const StokharSakli* s,
                                   bool FiyatGuncelle) {
    StokkartFarki yeni;
    yeni.Stsirano = h.Stsirano;
    yeni.Stislem = h.Stislem;
    yeni.Depono = h.Stdepono;
    if (!s) {
        const double fiyat = h.KartFiyati != 0 ? h.KartFiyati : h.Stfiyat;
        // A negative quantity takes goods back, so it passes no last price and does not ask for a
        // list price update.
        const bool geriAlma = h.Stasilmik < 0;
        yeni.Miktar = h.Stasilmik;
        yeni.Tutar = tutar(h.Stasilmik, fiyat);
        yeni.SonFiyat = geriAlma ? 0 : fiyat;
        yeni.Tarih = h.Sttarih;
        yeni.FiyatGuncelle = FiyatGuncelle && !geriAlma;
        yeni.DepoMiktar = depoMiktari(h.Stasilmik, h.Stislem);
        StokkartFarkIsle(QK_Kart, yeni);
        return;
    }
    StokkartFarki eski;
    eski.Stsirano = s->Stsirano;
    eski.Stislem = s->Stislem;
    eski.Depono = s->Stdepono;
    // Reverses what the stored row did to its warehouse: 10 units that came in give -10.
    eski.DepoMiktar = -depoMiktari(s->Stasilmik, s->Stislem);
    if (s->Stsirano == h.Stsirano && s->Stislem == h.Stislem) {
        // The movement is already on this card: only the differences move; its last prices
        // belong to whatever movement set them.
        yeni.Miktar = h.Stasilmik - s->Stasilmik;
        // Stored 10 at 5 and edited to 12 at 6, the card moves by 2 in quantity and by 72 - 50 =
        // 22 in amount.
        yeni.Tutar = tutar(h.Stasilmik, h.Stfiyat) - tutar(s->Stasilmik, s->Stfiyat);
        const bool depoDegisti = s->Stdepono != h.Stdepono;
        // A new warehouse has none of this movement yet, so it takes the full quantity: after a
        // move from warehouse 1 to 2 with 10 changed to 12, warehouse 2 gets 12 and warehouse 1
        // gives back 10. The card's quantity still moves by 2 only.
        yeni.DepoMiktar = depoMiktari(depoDegisti ? h.Stasilmik : yeni.Miktar, h.Stislem);
        if (yeni.Miktar != 0 || yeni.Tutar != 0 || yeni.DepoMiktar != 0)
            StokkartFarkIsle(QK_Kart, yeni);
        if (depoDegisti)
            StokkartFarkIsle(QK_Kart, eski); // the old warehouse gives its quantity back
        return;
    }
    // Another card or side: the old one gives the movement back, the new one takes it in full.
    eski.Miktar = -s->Stasilmik;
    eski.Tutar = -tutar(s->Stasilmik, s->Stfiyat);
    // Uses the stored card, side and warehouse. If 10 units in become 10 units out on one card,
    // this step takes 10 from the warehouse and the next one another 10.
    StokkartFarkIsle(QK_Kart, eski);
    yeni.Miktar = h.Stasilmik;
    yeni.Tutar = tutar(h.Stasilmik, h.Stfiyat);
    yeni.SonFiyat = h.Stasilmik < 0 ? 0 : h.Stfiyat;
    yeni.Tarih = h.Sttarih;
    yeni.DepoMiktar = depoMiktari(h.Stasilmik, h.Stislem);
    StokkartFarkIsle(QK_Kart, yeni);
}

void StokHareketServisi::StokHareketCariIsle(StokHarBilgi& Hareket, int Mod) {
    const bool yeni = Mod == 1;
    // Deletes a linked account movement and clears its key. For a new movement the key is only
    // cleared, so keys the record came with cause no deletion.
    const auto kaldir = [&](int& Cariharkod) {
        if (!yeni && Cariharkod != 0) {
            CariHareket c;
            cari_->CariHareketSil(Cariharkod, c);
        }
        Cariharkod = 0;
    };
    // Tested before the account check, so a type that posts nothing can be saved with account 0.
    if (Hareket.Chartip == 0) {
        kaldir(Hareket.Stcrhar);
        kaldir(Hareket.Stkapatcrh);
        Hareket.Stkasahar = 0;
        return;
    }
    if (Hareket.Crsirano == 0)
        throw StokKayitHatasi(QStringLiteral("Tanımsız Cari Hesap !.."));

    CariHareket c = cariKaydi(Hareket);
    c.Cariharkod = yeni ? 0 : Hareket.Stcrhar;
    // A nonzero Calistipi sets the side of the account movement in place of the stock side.
    c.Islem = Hareket.Calistipi != 0 ? Hareket.Calistipi : Hareket.Stislem;
    c.Tur = Hareket.Chartip;
    // The key decides, not the mode of the stock save: an edited movement that had posted nothing
    // has key 0 and gets its account movement inserted.
    cari_->CariHareketKaydet(c, c.Cariharkod == 0 ? 1 : 2);
    Hareket.Stcrhar = c.Cariharkod;

    // An edit can turn a cash sale into another type, and its earlier collection then has to go.
    if (Hareket.Sttur != kPesinSatis) {
        kaldir(Hareket.Stkapatcrh);
        Hareket.Stkasahar = 0;
        return;
    }
    // The cash sale is paid at once: a collection settles the account, with its cash row.
    CariHareket k = cariKaydi(Hareket);
    k.Cariharkod = yeni ? 0 : Hareket.Stkapatcrh;
    // The collection has a fixed side and type, whatever Calistipi and Chartip say.
    k.Islem = 1;
    k.Tur = kPesinTahsilat;
    k.Kasasira = Hareket.StKasasira;
    k.Kasakod = Hareket.Stkasakod;
    k.Kasaharno = yeni ? 0 : Hareket.Stkasahar;
    cari_->CariHareketKaydet(k, k.Cariharkod == 0 ? 1 : 2);
    // Both keys are read back from the saved record, for the caller to store in the movement's
    // row.
    Hareket.Stkapatcrh = k.Cariharkod;
    Hareket.Stkasahar = k.Kasaharno;
}

void StokHareketServisi::StokHareketGetir(int Stharkod, StokHarBilgi& Hareket) {
    StokharOku(Stharkod, QK_Temp, Hareket);
}

bool StokHareketServisi::StokHareketSil(int Stharkod) {
    return StokharSil(Stharkod, QK_Temp);
}

void StokHareketServisi::ElleGirilenHareketiKaydet(StokHarBilgi& Girilen, int Mod) {
    ormo::db::saveOnCopy(baglanti_, Girilen, [&](StokHarBilgi& Hareket) {
        TarihDenetle(Hareket.Sttarih);
        TutarDenetle(Hareket.Stadet, false);
        TutarDenetle(Hareket.Stasilmik, false);
        TutarDenetle(Hareket.Stfiyat, false);
        // The number is reserved inside the save: of two users saving one number, one saves.
        const QString kayitli = Mod == 1 ? QString() : sakliFisNo(baglanti_, Hareket.Stharkod);
        // In an edit the stored number and the movement's own key are passed along; a new movement
        // has neither.
        if (!ormo::db::moveNumber(baglanti_, kElleFisNo, kayitli, Hareket.Stfisno,
                                  Mod == 1 ? QVariant() : QVariant(Hareket.Stharkod)))
            throw StokKayitHatasi(QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
        StokHareketKaydet(Hareket, Mod, false);
    });
}

bool StokHareketServisi::StokHareketBaglantilariylaSil(int Stharkod,
                                                       const std::function<void()>& Ekler) {
    return ormo::db::inSave(baglanti_, [&] {
        // Read before the delete, because the card totals and linked keys are needed after the row
        // is gone. When there is no row, nothing is changed and Ekler does not run.
        StokharSakli s;
        if (!StokharSakliOku(QK_Temp, Stharkod, s)) {
            return false;
        }
        // The number is looked up from the row, so it must be released before StokharSil.
        ormo::db::releaseNumber(baglanti_, kElleFisNo, sakliFisNo(baglanti_, Stharkod));
        StokharSil(Stharkod, QK_Temp);
        // The quantity goes in with its sign turned: a movement of 10 is taken off as -10.
        StokkartToplamGuncelle(QK_Kart, s.Stsirano, s.Stislem, -s.Stasilmik, s.Stfiyat, s.Sttarih,
                               false);
        for (int bagli : {s.Stcrhar, s.Stkapatcrh}) {
            if (bagli == 0)
                continue;
            CariHareket c;
            cari_->CariHareketSil(bagli, c);
        }
        if (Ekler)
            Ekler();
        return true;
    });
}

void StokHareketGetir(ormo::db::Connection& Baglanti, int Tip, int Stharkod,
                      StokHarBilgi& Hareket) {
    // Checked before a service is made, so a refused kind reaches no query.
    turKontrol(Tip);
    StokHareketServisi(Baglanti).StokHareketGetir(Stharkod, Hareket);
}

bool StokHareketSil(ormo::db::Connection& Baglanti, int Tip, int Stharkod) {
    turKontrol(Tip);
    return StokHareketServisi(Baglanti).StokHareketSil(Stharkod);
}

void StokHareketFiyatlariniYaz(ormo::db::Connection& Baglanti,
                               const std::vector<StokHareketFiyati>& Fiyatlar) {
    ormo::db::Query sakliSorgu(Baglanti);
    ormo::db::Query kart(Baglanti);
    ormo::db::Query yaz(Baglanti, QStringLiteral("UPDATE Stokhar SET Stfiyat = :Fiyat, Stnetfiy = "
                                                 ":Stnetfiy WHERE Stharkod = :Stharkod"));
    for (const StokHareketFiyati& f : Fiyatlar) {
        StokharSakli s;
        // Read before the update, so s.Stfiyat is still the old price. A key listed twice is
        // measured the second time against the price just written.
        if (!StokharSakliOku(sakliSorgu, f.Stharkod, s))
            continue;
        yaz.bind(QStringLiteral("Fiyat"), f.Stfiyat)
            .bind(QStringLiteral("Stnetfiy"), f.Stnetfiy)
            .bind(QStringLiteral("Stharkod"), f.Stharkod);
        yaz.execSql();
        yaz.close();
        // The card's amount total is the sum of its movements' amounts; the last prices stay.
        StokkartFarki fark;
        fark.Stsirano = s.Stsirano;
        fark.Stislem = s.Stislem;
        // 10 units repriced from 5.00 to 5.50 add 5.00 to the card's amount; an unchanged price
        // gives 0 and leaves the card alone.
        fark.Tutar = s.Stasilmik * (f.Stfiyat - s.Stfiyat);
        if (fark.Tutar != 0)
            StokkartFarkIsle(kart, fark);
    }
}

QString StokHareketTipYukle(const ormo::db::Query& K_Shartip, StokHarBilgi& Hareket) {
    if (K_Shartip.eof())
        return {};
    Hareket.Sthartip = K_Shartip.asInt(QStringLiteral("Sthartip"));
    // Calistipi and Chartip later steer StokHareketCariIsle: Chartip 0 posts nothing to the
    // account.
    Hareket.Calistipi = K_Shartip.asInt(QStringLiteral("Calistipi"));
    Hareket.Chartip = K_Shartip.asInt(QStringLiteral("Chartip"));
    return K_Shartip.asText(QStringLiteral("Tipprompt"));
}

void DeposuzHareketleriAnaDepoyaAt(ormo::db::Connection& Baglanti,
                                   const std::function<void()>& Digerleri) {
    ormo::db::runSave(Baglanti, [&] {
        // NULL needs its own test, as Stdepono = 0 is not true for it.
        Baglanti.exec(QStringLiteral(
            "UPDATE Stokhar SET Stdepono = 1 WHERE Stdepono = 0 OR Stdepono IS NULL"));
        // Calling an empty std::function throws, so the optional step is tested first.
        if (Digerleri)
            Digerleri();
    });
}
