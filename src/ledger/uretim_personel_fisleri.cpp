/*
 * Fills a voucher draft and its header from a production work order or from a staff movement. Each
 * entry function sets the voucher type first, reads its source row, resolves accounts through the
 * chart of accounts Hesplan and appends lines to the caller's draft. The work order part turns
 * stock rows into pairs of opposite lines and hands their total back in the request, while the
 * staff part writes one credit and one debit of the same amount. A non-empty return text means the
 * draft may be partial.
 */
#include "ledger/uretim_personel_fisleri.h"

#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QDate>
#include <optional>
#include <vector>

using ormo::db::Query;

namespace {

// The staff movement's accounts: the staff member's code columns, or the cash box.
enum class PersonelHesabi { Muhkodu, Muhgider, Kasa };

// Finds the account by joining from the movement Perhar: the cash box points to it by key
// (Muhsira), the staff member by account code. The column name is spliced in because a column
// cannot be a bound parameter; it comes only from the two literals here. The result is empty when
// a join finds no match.
std::optional<FisHesabi> personelHesabi(Query& q, int Perharkod, PersonelHesabi Hesap) {
    QString sql;
    if (Hesap == PersonelHesabi::Kasa)
        sql = QStringLiteral("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Perhar h INNER JOIN "
                             "Kasa k ON k.Sirano = h.Kasasira INNER JOIN Hesplan p ON p.Sirano = "
                             "k.Muhsira WHERE h.Perharkod = :S");
    else
        sql = QStringLiteral("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Perhar h INNER JOIN "
                             "Personel e ON e.Persirano = h.Persirano INNER JOIN Hesplan p ON "
                             "p.Hesapkod = e.") +
              QLatin1String(Hesap == PersonelHesabi::Muhkodu ? "Muhkodu" : "Muhgider") +
              QStringLiteral(" WHERE h.Perharkod = :S");
    return FisHesabiBul(q, sql, QStringLiteral("S"), Perharkod);
}

// The lines of one side of a work order: per line of Tip whose stock card has an account in
// Kolon, the line on that account (with its quantity, on the debit side when StokBorclu) and
// the opposite line on the settings' account.
double uretimSatirlari(ormo::db::Connection& c, MuhasebeTaslagi& t, int Sirano, int Tip,
                       const char* Kolon, const FisHesabi& Ayar, bool StokBorclu) {
    // The inner joins drop a work order row whose stock card is missing or whose code is not in
    // Hesplan, so such a row adds neither lines nor anything to the returned total.
    Query s(c, QStringLiteral("SELECT s.Miktar, s.Fiyat, p.Sirano, p.Hesapkod, p.Hesapadi FROM "
                              "Urfsat s INNER JOIN Stokkart k ON k.Stsirano = s.Stsirano INNER "
                              "JOIN Hesplan p ON p.Hesapkod = k.") +
                   QLatin1String(Kolon) + QStringLiteral(" WHERE s.Urembasno = :S AND s.Tip = :T"));
    s.bind(QStringLiteral("S"), Sirano);
    s.bind(QStringLiteral("T"), Tip);
    struct Satir {
        FisHesabi Hesap;
        double Miktar;
        double Tutar;
    };
    std::vector<Satir> satirlar;
    for (s.open(); !s.eof(); s.next()) {
        const double miktar = s.asDouble(QStringLiteral("Miktar"));
        satirlar.push_back({FisHesabiOku(s), miktar, miktar * s.asDouble(QStringLiteral("Fiyat"))});
    }
    s.close();
    double borc = 0;
    for (const Satir& r : satirlar) {
        // The two lines carry the same amount on opposite sides, so each row balances by itself.
        // With Miktar 4 and Fiyat 2.5, both lines get 10, and only the stock line gets the
        // quantity 4.
        FisSatiriEkle(t, r.Hesap, {}, StokBorclu, r.Tutar, r.Miktar);
        FisSatiriEkle(t, Ayar, {}, !StokBorclu, r.Tutar);
        borc += r.Tutar;
    }
    return borc;
}

} // namespace

QString UretimEmriFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                             MuhFisBasligi& Baslik) {
    Baslik.Fistipi = QStringLiteral("Üretim Emri");
    const int s = Istek.BelgeSirano;
    Baslik.Aciklama = c.scalar(QStringLiteral("SELECT Aciklama FROM Urfbas WHERE Sirano = :S"),
                               {{QStringLiteral("S"), s}})
                          .toString()
                          .left(50);
    Query q(c, QStringLiteral("SELECT Muhurgiren, Muhurcikan FROM Params"));
    q.open();
    // Stops only when Params has no row at all; a blank code in an existing row goes on to the
    // lookups below.
    if (q.eof())
        return QStringLiteral("Parametrelerden Üretime Giriş ve Çıkış Hesaplarını Seçin");
    const QString giren = q.asText(QStringLiteral("Muhurgiren"));
    const QString cikan = q.asText(QStringLiteral("Muhurcikan"));
    q.close();
    // A code that finds no account becomes a default FisHesabi instead of a warning, so the lines
    // are still built and keep their amounts.
    const FisHesabi girenHesap = HesapKoduBul(q, giren).value_or(FisHesabi{});
    const FisHesabi cikanHesap = HesapKoduBul(q, cikan).value_or(FisHesabi{});
    // Both sides carry the same amounts, so the debit total is one side's sum.
    Istek.OlmasiGerekenTutar = uretimSatirlari(c, t, s, 1, "Muhurgiren", girenHesap, false) +
                               uretimSatirlari(c, t, s, 2, "Muhurcikan", cikanHesap, true);
    Istek.OlmasiGerekenEk = 0;
    return {};
}

QString PersonelHareketFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                                  MuhFisBasligi& Baslik) {
    Baslik.Fistipi = QStringLiteral("Personel hareketi");
    using H = PersonelHesabi;
    // The kind of movement picks the two sides: for AltTip 2 with PhMiktar 1000, the cash box is
    // credited 1000 and the staff member's Muhkodu account debited 1000.
    H alacak = H::Muhkodu, borc = H::Muhkodu;
    switch (Istek.AltTip) {
    case 1:
        alacak = H::Muhkodu;
        borc = H::Muhgider;
        break;
    case 2:
        alacak = H::Kasa;
        borc = H::Muhkodu;
        break;
    case 3:
        alacak = H::Muhkodu;
        borc = H::Kasa;
        break;
    default:
        // Another kind adds no lines and returns no warning, so an empty result alone does not
        // prove that lines were made.
        return {};
    }
    const int s = Istek.BelgeSirano;
    Query q(c,
            QStringLiteral("SELECT PhMiktar, PhFisno, PhTarih FROM Perhar WHERE Perharkod = :S"));
    q.bind(QStringLiteral("S"), s);
    q.open();
    const QString uyari = QStringLiteral("Personel Hareket Bilgileri Bulunamadı !..");
    if (q.eof())
        return uyari;
    const double miktar = q.asDouble(QStringLiteral("PhMiktar"));
    const QString fisno = q.asText(QStringLiteral("PhFisno"));
    const QDate tarih = q.asDate(QStringLiteral("PhTarih"));
    q.close();
    const auto a = personelHesabi(q, s, alacak);
    if (!a)
        return uyari;
    FisSatiriEkle(t, *a, {}, false, miktar);
    // Looked up after the credit line was added: if this account is missing, the draft keeps a
    // lone credit and the header gets no document number, date or description.
    const auto b = personelHesabi(q, s, borc);
    if (!b)
        return uyari;
    FisSatiriEkle(t, *b, {}, true, miktar);
    Baslik.Belgeno = fisno;
    Baslik.Tarih = tarih;
    Baslik.Aciklama = QString::number(s) + QStringLiteral(" Nolu Personel Hareketi");
    return {};
}
