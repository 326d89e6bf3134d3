/*
 * Saves, deletes, re-costs and swaps products on work orders, keeping the stock movements in step
 * with the lines. A save runs on a copy of the caller's records: the header goes first because a
 * new order gets its key there, then each line posts or reverses its movement and is written with
 * the resulting movement key. QK_Temp is shared by the save, delete and swap steps, so each
 * finishes with its result before the next sets a new text. The public step methods open no
 * transaction of their own and rely on the caller's.
 */
#include "warehouse/uretim_emri.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/deger_denetimi.h"
#include "stock/stock_movement_service.h"
#include "stock/stok_yeniden_hesap.h"
#include "stock/stokhar_record.h"

#include <QScopeGuard>
#include <map>

using ormo::db::DbError;

namespace {

// The one Durum value for which lines carry stock movements; any other value makes a save reverse
// them.
constexpr int kUeBitti = 2;
constexpr int kUeGirdi = 1;

// The stored line's movement and used quantity, read inside the save.
struct UeSakliSatir {
    int Stharno = 0;
    double Miktar = 0;
};

} // namespace

QString UretimEmriBulunamadiMesaji() {
    return QStringLiteral("Üretim Emrine Ait Bilgiler Bulunamadı !..");
}

QString UretimEmriMuhasebelesmisMesaji() {
    return QStringLiteral("Bu Hareket Muhasebeleştirilmiş !..");
}

// Key 15 with Tip 1 gives "15 Nolu ÜE ile Üretime Çıkan"; any Tip other than 1 is worded as an
// output.
QString UretimHareketAciklamasi(int Sirano, int Tip) {
    return QString::number(Sirano) + (Tip == kUeGirdi
                                          ? QStringLiteral(" Nolu ÜE ile Üretime Çıkan")
                                          : QStringLiteral(" Nolu ÜE ile Üretimden Giren"));
}

// The connection is held by reference and must outlive the service. The four write statements get
// their texts once here and are reused for each record written.
UretimEmriServisi::UretimEmriServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), stok_(std::make_unique<StokHareketServisi>(Baglanti)), QK_Temp(Baglanti),
      QK_Urfbekle(Baglanti, UrfbasEkleSql()), QK_Urfbduzelt(Baglanti, UrfbasDuzeltSql()),
      Q_Urfsatekle(Baglanti, UrfsatEkleSql()), Q_Urfsatduz(Baglanti, UrfsatDuzeltSql()) {}

// Defined here because the header only forward-declares StokHareketServisi, and unique_ptr needs
// the complete type to delete it.
UretimEmriServisi::~UretimEmriServisi() = default;

// The test is needed because calling an empty std::function throws. An exception from the hook
// leaves through the running save.
void UretimEmriServisi::adim(int n) const {
    if (ArayaGir)
        ArayaGir(n);
}

void UretimEmriServisi::Kaydet(UrfbasKaydi& Kayit, std::vector<UrfsatKaydi>& Satirlar) {
    struct Belge {
        UrfbasKaydi b;
        std::vector<UrfsatKaydi> satirlar;
    } belge{Kayit, Satirlar};
    // The guard runs on an exception too, so an attempt that fails halfway does not pass its
    // reserved keys on to the next one.
    ormo::db::saveOnCopy(baglanti_, belge, [&](Belge& k) {
        // The movement keys taken ahead are this attempt's alone.
        const auto birak = qScopeGuard([this] { stok_->AyrilanSiralariBirak(); });
        UretimEmriKaydet(k.b);
        adim(1);
        UretimSatirlariKaydet(k.b, k.satirlar);
    });
    // Reached only when the save returned normally; after an exception the caller's records still
    // hold what they held before, with no keys from an undone attempt.
    Kayit = belge.b;
    Satirlar = belge.satirlar;
}

// Writes the header and settles k.Sirano, which the lines need next. Date and quantity are checked
// before any statement runs.
void UretimEmriServisi::UretimEmriKaydet(UrfbasKaydi& k) {
    TarihDenetle(k.Tarih.date());
    TutarDenetle(k.Miktar);
    // Any mode but 1 rewrites the row of k.Sirano, so a copy has to arrive here as 1; with 3 it
    // would be treated as an edit.
    if (k.Kayitmodu != 1) {
        // The state and warehouses the stored order has, under the lock of this save.
        QK_Temp.setSql(
            QStringLiteral("SELECT Durum, Girdepo, Cikdepo FROM Urfbas WHERE Sirano = :Sirano") +
            baglanti_.dialect().forUpdate());
        QK_Temp.bind(QStringLiteral("Sirano"), k.Sirano);
        QK_Temp.open();
        if (QK_Temp.eof())
            throw DbError(UretimEmriBulunamadiMesaji());
        // Replaces whatever the window held with the row's values before this update. The Sakli
        // fields are not among the columns UrfbasYaz writes; they only travel back to the caller.
        k.SakliDurum = QK_Temp.asInt(QStringLiteral("Durum"));
        k.SakliGirdepo = QK_Temp.asInt(QStringLiteral("Girdepo"));
        k.SakliCikdepo = QK_Temp.asInt(QStringLiteral("Cikdepo"));
        QK_Temp.close();
        UrfbasYaz(QK_Urfbduzelt, k);
        return;
    }
    k.Sirano = YeniSiraNo(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Urfbas"));
    k.SakliDurum = 0;
    UrfbasYaz(QK_Urfbekle, k);
}

void UretimEmriServisi::UretimSatirlariKaydet(const UrfbasKaydi& k,
                                              std::vector<UrfsatKaydi>& Satirlar) {
    std::map<int, UeSakliSatir> sakli;
    if (k.Kayitmodu != 1) {
        QK_Temp.setSql(
            QStringLiteral("SELECT Sirano, Stharno, Miktar FROM Urfsat WHERE Urembasno = :Sirano"));
        QK_Temp.bind(QStringLiteral("Sirano"), k.Sirano);
        for (QK_Temp.open(); !QK_Temp.eof(); QK_Temp.next())
            sakli[QK_Temp.asInt(QStringLiteral("Sirano"))] = {
                QK_Temp.asInt(QStringLiteral("Stharno")),
                QK_Temp.asDouble(QStringLiteral("Miktar"))};
        QK_Temp.close();
    }
    int yeniSatir = 0, yeniHareket = 0;
    for (UrfsatKaydi& s : Satirlar) {
        s.Urembasno = k.Sirano;
        // A key that is not among this order's stored lines is handled like key 0, and the line is
        // inserted again under a new key.
        const auto i = s.Sirano == 0 ? sakli.end() : sakli.find(s.Sirano);
        if (i == sakli.end()) {
            // A line of a new order, or one generated into an edited order that had none: a
            // new row without a movement of its own yet.
            s.Sirano = 0;
            s.Stharno = 0;
            s.EskiMiktar = 0;
            s.Satirmodu = 1;
            ++yeniSatir;
        } else {
            // The movement key comes from the row just read, not from the caller: an outdated 0
            // would post a second movement for the same line.
            s.Stharno = i->second.Stharno;
            s.EskiMiktar = i->second.Miktar;
            s.Satirmodu = 2;
        }
        if (k.Durum == kUeBitti && s.Stharno == 0)
            ++yeniHareket;
    }
    // The new lines and the movements they post take their keys in one step each.
    int anahtar = yeniSatir == 0 ? 0
                                 : YeniSiraNolar(QK_Temp, QStringLiteral("Sirano"),
                                                 QStringLiteral("Urfsat"), yeniSatir);
    // A single new movement reserves nothing ahead. What is reserved here is released by the guard
    // in Kaydet.
    if (yeniHareket > 1)
        stok_->StokharSiralariAyir(yeniHareket);
    for (UrfsatKaydi& s : Satirlar) {
        // The movement comes before the row because the row stores Stharno. The line's own key is
        // not needed yet, since the movement's note uses the order's key.
        UretimSatirStokIsle(k, s);
        adim(2);
        if (s.Satirmodu == 1) {
            // Keys run on from the first one: with 101 returned for three new lines they become
            // 101, 102 and 103.
            s.Sirano = anahtar++;
            UrfsatYaz(Q_Urfsatekle, s);
        } else {
            UrfsatYaz(Q_Urfsatduz, s);
        }
        adim(3);
    }
}

// Does nothing to stock for a line without a movement. Only the record's Stharno is cleared; the
// caller must then write or delete the row.
void UretimEmriServisi::hareketiKaldir(UrfsatKaydi& s) {
    if (s.Stharno != 0)
        stok_->StokHareketBaglantilariylaSil(s.Stharno);
    s.Stharno = 0;
}

// Builds the whole movement afresh from the header and line, so a changed date, warehouse, price
// or quantity reaches it on each save of a finished order. Any Tip other than 1 is posted as an
// output.
void UretimEmriServisi::UretimSatirStokIsle(const UrfbasKaydi& k, UrfsatKaydi& s) {
    if (k.Durum != kUeBitti) {
        hareketiKaldir(s);
        return;
    }
    StokHarBilgi h;
    StokharTemizle(h);
    const bool girdi = s.Tip == kUeGirdi;
    // A line that already has a movement passes its key on, so the mode 2 call below changes that
    // movement and does not add another.
    h.Stharkod = s.Stharno;
    h.Stfisno = k.Fisno;
    h.Stsirano = s.Stsirano;
    h.Sttarih = k.Tarih.date();
    h.Stsaat = k.Saat;
    h.Stislem = girdi ? 2 : 1;
    h.Sttur = girdi ? 71 : 70;
    // A positive int key has at most 10 digits and the longer text 28 characters, 38 in all, so
    // the cut at 40 leaves these notes whole.
    h.Staciklama = UretimHareketAciklamasi(k.Sirano, s.Tip).left(40);
    h.Stdepono = girdi ? k.Girdepo : k.Cikdepo;
    h.Stfiyat = h.Stnetfiy = s.Fiyat;
    h.Stadet = h.Stasilmik = s.Miktar;
    stok_->StokHareketKaydet(h, s.Stharno != 0 ? 2 : 1, false);
    // Read back because a new movement gets its key during the call, and the UrfsatYaz that
    // follows stores it on the line.
    s.Stharno = h.Stharkod;
}

// Both refusals return before anything is written. The header row is read with the dialect's lock
// so that Muhfissira cannot be set between the check and the delete.
UretimEmriServisi::Silme UretimEmriServisi::UretimEmriSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        QK_Temp.setSql(QStringLiteral("SELECT Muhfissira FROM Urfbas WHERE Sirano = :Sirano") +
                       baglanti_.dialect().forUpdate());
        QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
        QK_Temp.open();
        if (QK_Temp.eof()) {
            QK_Temp.close();
            return Silme::Yok;
        }
        const int muhfis = QK_Temp.asInt(QStringLiteral("Muhfissira"));
        QK_Temp.close();
        if (muhfis != 0)
            return Silme::Muhasebelesmis;
        UrfbasSil(Sirano, QK_Temp);
        adim(1);
        UretimEmriSatirSil(Sirano);
        return Silme::Silindi;
    });
}

// The rows' Stharno is what leads to the movements, so the keys are collected and the movements
// reversed before the rows are deleted.
void UretimEmriServisi::UretimEmriSatirSil(int Sirano) {
    std::vector<UrfsatKaydi> satirlar;
    QK_Temp.setSql(QStringLiteral("SELECT Sirano, Stharno FROM Urfsat WHERE Urembasno = :Sirano"));
    QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
    for (QK_Temp.open(); !QK_Temp.eof(); QK_Temp.next()) {
        UrfsatKaydi s;
        s.Sirano = QK_Temp.asInt(QStringLiteral("Sirano"));
        s.Stharno = QK_Temp.asInt(QStringLiteral("Stharno"));
        satirlar.push_back(s);
    }
    QK_Temp.close();
    for (UrfsatKaydi& s : satirlar) {
        hareketiKaldir(s);
        adim(2);
    }
    QK_Temp.setSql(QStringLiteral("DELETE FROM Urfsat WHERE Urembasno = :Sirano"));
    QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
    QK_Temp.execSql();
    QK_Temp.close();
    adim(3);
}

UretimEmriServisi::Maliyet UretimEmriServisi::CiktiMaliyetiHesapla(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        const QVariantMap p{{QStringLiteral("Sira"), Sirano}};
        ormo::db::Query q(baglanti_, QStringLiteral("SELECT Sirano, Stharno, Miktar, Fiyat FROM "
                                                    "Urfsat WHERE Urembasno = :Sira AND Tip = 2") +
                                         baglanti_.dialect().forUpdate());
        q.bind(QStringLiteral("Sira"), Sirano);
        q.open();
        if (q.eof())
            return Maliyet::Degismedi;
        const int satir = q.asInt(QStringLiteral("Sirano"));
        const int hareket = q.asInt(QStringLiteral("Stharno"));
        const double miktar = q.asDouble(QStringLiteral("Miktar"));
        const double eski = q.asDouble(QStringLiteral("Fiyat"));
        // A second output row ends the call before any write, since the total is not divided among
        // outputs.
        q.next();
        if (!q.eof())
            return Maliyet::BirdenFazlaCikti;
        q.close();
        const double maliyet = baglanti_
                                   .scalar(QStringLiteral("SELECT SUM(Asilmiktar * Fiyat) FROM "
                                                          "Urfsat WHERE Urembasno = :Sira AND "
                                                          "Tip = 1"),
                                           p)
                                   .toDouble();
        // Inputs of 10 at 3 and 5 at 4 total 50; an output quantity of 20 gives 2.5, and a
        // quantity of 0 gives 50 without dividing.
        const double fiyat = miktar != 0 ? maliyet / miktar : maliyet;
        if (fiyat == eski)
            return Maliyet::Degismedi;
        baglanti_.exec(QStringLiteral("UPDATE Urfsat SET Fiyat = :Fiyat WHERE Sirano = :Sirano"),
                       {{QStringLiteral("Fiyat"), fiyat}, {QStringLiteral("Sirano"), satir}});
        adim(1);
        // Without a movement only the line's price changes.
        if (hareket != 0)
            StokHareketFiyatlariniYaz(baglanti_, {{hareket, fiyat, fiyat}});
        return Maliyet::Yansitildi;
    });
}

// Checks only that the line exists and its order is unfinished; whether the new card is a fitting
// replacement is for UrunDegisimUygunMu, which the caller has to ask.
UretimEmriServisi::Degisim UretimEmriServisi::UrunDegistir(int UrfsatSirano, int Stsirano) {
    return ormo::db::inSave(baglanti_, [&] {
        QK_Temp.setSql(QStringLiteral("SELECT Urfsat.Stsirano, Urfsat.Stharno, Urfbas.Durum FROM "
                                      "Urfsat INNER JOIN Urfbas ON Urfsat.Urembasno = "
                                      "Urfbas.Sirano WHERE Urfsat.Sirano = :Sirano") +
                       baglanti_.dialect().forUpdate());
        QK_Temp.bind(QStringLiteral("Sirano"), UrfsatSirano);
        QK_Temp.open();
        if (QK_Temp.eof()) {
            QK_Temp.close();
            return Degisim::Yok;
        }
        const int eski = QK_Temp.asInt(QStringLiteral("Stsirano"));
        const int hareket = QK_Temp.asInt(QStringLiteral("Stharno"));
        const int durum = QK_Temp.asInt(QStringLiteral("Durum"));
        QK_Temp.close();
        if (durum == kUeBitti)
            return Degisim::Tamamlanmis;
        baglanti_.exec(
            QStringLiteral("UPDATE Urfsat SET Stsirano = :Stsirano WHERE Sirano = "
                           ":Sirano"),
            {{QStringLiteral("Stsirano"), Stsirano}, {QStringLiteral("Sirano"), UrfsatSirano}});
        adim(1);
        // Saving an unfinished order leaves its lines with Stharno 0, so this applies only to a
        // row that still carries a movement.
        if (hareket > 0)
            baglanti_.exec(
                QStringLiteral("UPDATE Stokhar SET Stsirano = :Stsirano WHERE "
                               "Stharkod = :Stharkod"),
                {{QStringLiteral("Stsirano"), Stsirano}, {QStringLiteral("Stharkod"), hareket}});
        const StokHesapKaynaklari kaynak = StokHesapKaynaklariOku(baglanti_);
        std::vector<int> depolar;
        // Without a Depolar table the list stays empty and only the card totals are computed.
        if (baglanti_.tableExists(QStringLiteral("Depolar"))) {
            ormo::db::Query d(baglanti_, QStringLiteral("SELECT Sirano FROM Depolar"));
            for (d.open(); !d.eof(); d.next())
                depolar.push_back(d.asInt(QStringLiteral("Sirano")));
        }
        // Runs after the movement has changed cards, as the totals come from the movements. The
        // old card was read before the update, which overwrites it on the line. With three
        // warehouses this makes two card totals and six warehouse quantities.
        for (int kart : {eski, Stsirano}) {
            StokMiktarHesapla(baglanti_, kart, kaynak);
            for (int depo : depolar)
                DepoMiktarHesapla(baglanti_, depo, kart, kaynak);
        }
        adim(2);
        return Degisim::Degisti;
    });
}

// Tests the equivalence code first, then the group, and returns the first failure. If the line's
// card has code A1 and group 3, a replacement with A1 and group 5 gets the group message. Nothing
// is written or locked.
QString UrunDegisimUygunMu(ormo::db::Connection& c, int UrfsatSirano, int Stsirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT Stokkart.Muadilkod, Stokkart.Stokgrup FROM Urfsat "
                                        "INNER JOIN Stokkart ON Urfsat.Stsirano = "
                                        "Stokkart.Stsirano WHERE Urfsat.Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), UrfsatSirano);
    q.open();
    if (q.eof())
        return QStringLiteral("Reçetedeki ürünü seçin !..");
    const QString muadil = q.asText(QStringLiteral("Muadilkod")).trimmed();
    const int grup = q.asInt(QStringLiteral("Stokgrup"));
    q.close();
    ormo::db::Query y(
        c, QStringLiteral("SELECT Muadilkod, Stokgrup FROM Stokkart WHERE Stsirano = :Stsirano"));
    y.bind(QStringLiteral("Stsirano"), Stsirano);
    y.open();
    // A replacement card that is not found counts as an empty code and group 0, so it fails any
    // condition the line's card sets.
    const QString yeniMuadil =
        y.eof() ? QString() : y.asText(QStringLiteral("Muadilkod")).trimmed();
    const int yeniGrup = y.eof() ? 0 : y.asInt(QStringLiteral("Stokgrup"));
    if (!muadil.isEmpty() && yeniMuadil != muadil)
        return QStringLiteral("Bu ürünün muadili bir ürün seçmelisiniz !..");
    if (grup != 0 && yeniGrup != grup)
        return QStringLiteral("Aynı gruptan bir ürün seçmelisiniz !..");
    return {};
}
