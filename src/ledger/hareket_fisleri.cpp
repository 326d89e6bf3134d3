/*
 * Builds two-sided draft vouchers for current account movements, bank movements and transfers
 * between current accounts. For the first two, the movement type picks a rule that says where the
 * counter account comes from and on which side it stands; karsiHesap finds that account and
 * ikiSatir adds both lines with the same amount. A transfer needs no rule, as its sides are fixed.
 * Each builder copies the document's values out and closes its query before using it for the next
 * lookup.
 */
#include "ledger/hareket_fisleri.h"

#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <optional>

using ormo::db::Query;

namespace {

// Where the counter line of a movement type finds its account.
enum class Karsi {
    Kasa,        // the cash box's Muhsira (a key)
    HesapSira,   // the movement's own account key
    KartBanka,   // the card bank's Muhkkslip
    Cari,        // the current account's Muhalkod
    IkinciBanka, // the second bank account's Muhkodu
    HesapKodu,   // the movement's own account code
};

// One movement type. KarsiBorclu speaks of the counter line; the document's own line takes the
// opposite side. Aciklama carries its own spaces and comma because it is set between the number
// and the name without separators.
struct HareketKurali {
    int Tur;
    const char* Baslik;
    const char* Aciklama; // the description's middle part
    Karsi Hesap;
    bool KarsiBorclu; // the counter line on the debit side
};

// The document's own account here is the current account. Type 1 debits the cash box and credits
// the current account; type 2 does the reverse.
const HareketKurali kCariKurallari[] = {
    {1, "Tahsilat", " Tahsilat, ", Karsi::Kasa, true},
    {2, "Ödeme", " Ödeme, ", Karsi::Kasa, false},
    {5, "Alacak Dekontu", " Alacak Dekontu, ", Karsi::HesapSira, true},
    {6, "Borç Dekontu", " Borç Dekontu, ", Karsi::HesapSira, false},
    {85, "Kredi Kartıyla", " Kredi Kartlı Tahsilat, ", Karsi::KartBanka, true},
};

// The document's own account here is the bank. Type numbers have their own meaning in each table:
// 1 is cash paid into the bank here, which credits the cash box and debits the bank, but a
// collection in the table above.
const HareketKurali kBankaKurallari[] = {
    {1, "Nakit Yatan", " Nakit Yatan, ", Karsi::Kasa, false},
    {2, "Nakit Çekilen", " Nakit Çekilen, ", Karsi::Kasa, true},
    {4, "Bize Gelen Havale", " Aldığımız Havale, ", Karsi::Cari, false},
    {5, "Gönderdiğimiz Havale", " Gönderdiğimiz Havale, ", Karsi::Cari, true},
    {6, "Banka Virman Fişi", " Banka Virman Fişi, ", Karsi::IkinciBanka, true},
    {9, "Banka Gider Fişi", " Gider Fişi, ", Karsi::HesapKodu, true},
    {17, "Banka Gelir Fişi", " Gelir Fişi, ", Karsi::HesapKodu, false},
};

// The array's length is taken from its type, so rules can be added to either table without keeping
// a count. Null means the type has no rule.
template <size_t N> const HareketKurali* kural(const HareketKurali (&Kurallar)[N], int Tur) {
    for (const HareketKurali& k : Kurallar)
        if (k.Tur == Tur)
            return &k;
    return nullptr;
}

// The counter account of a movement: Anahtar is the key the rule reads (a cash box, an account,
// a bank or a current account), Kod an account code.
std::optional<FisHesabi> karsiHesap(Query& q, Karsi Hesap, int Anahtar, const QString& Kod) {
    // A key of 0 means the movement names no cash box, bank or account, so nothing is read. The
    // statements given to it must use the parameter K and return the three columns FisHesabiOku
    // reads.
    const auto bul = [&](const char* Sql) {
        return Anahtar == 0 ? std::nullopt
                            : FisHesabiBul(q, QString::fromUtf8(Sql), QStringLiteral("K"), Anahtar);
    };
    // Each case reads either Anahtar or Kod, so the caller must have taken the key from the column
    // that suits the rule.
    switch (Hesap) {
    case Karsi::Kasa:
        return bul("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Kasa k INNER JOIN Hesplan p ON "
                   "p.Sirano = k.Muhsira WHERE k.Sirano = :K");
    case Karsi::HesapSira:
        return HesapSiraBul(q, Anahtar);
    case Karsi::KartBanka:
        return bul("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Bankalar b INNER JOIN Hesplan p "
                   "ON p.Hesapkod = b.Muhkkslip WHERE b.Sirano = :K");
    case Karsi::Cari:
        return bul("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Carikart c INNER JOIN Hesplan p "
                   "ON p.Hesapkod = c.Muhalkod WHERE c.Crsirano = :K");
    case Karsi::IkinciBanka:
        return bul("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Bankalar b INNER JOIN Hesplan p "
                   "ON p.Hesapkod = b.Muhkodu WHERE b.Sirano = :K");
    case Karsi::HesapKodu:
        return HesapKoduBul(q, Kod);
    }
    // The cases above cover the present values; one added to the enum without a case would end
    // here and post no counter line.
    return std::nullopt;
}

// The counter line, then the document's own line on the other side.
void ikiSatir(MuhasebeTaslagi& t, const std::optional<FisHesabi>& KarsiHesap,
              const FisHesabi& Kendi, const HareketKurali& k, const QString& Aciklama,
              double Miktar) {
    // Without a counter account only the document's own line is added, so a movement of 500 leaves
    // a draft with 500 on one side and nothing on the other.
    if (KarsiHesap)
        FisSatiriEkle(t, *KarsiHesap, Aciklama, k.KarsiBorclu, Miktar);
    FisSatiriEkle(t, Kendi, Aciklama, !k.KarsiBorclu, Miktar);
}

} // namespace

QString CariHareketFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                              MuhFisBasligi& Baslik) {
    const HareketKurali* k = kural(kCariKurallari, Istek.AltTip);
    // No rule gives an empty text, an unchanged header and no lines.
    if (!k)
        return {};
    Baslik.Fistipi = QString::fromUtf8(k->Baslik);
    // The own account comes from Muhsatkod. The inner joins turn a current account without a
    // ledger account into the same warning as a missing movement.
    Query q(c, QStringLiteral("SELECT h.Carifisno, h.Tarih, h.Miktar, h.Kasasira, h.Khesmuhsno, "
                              "h.Kkbanka, c.Unvan, p.Sirano, p.Hesapkod, p.Hesapadi FROM Carihar "
                              "h INNER JOIN Carikart c ON c.Crsirano = h.Crsirano INNER JOIN "
                              "Hesplan p ON p.Hesapkod = c.Muhsatkod WHERE h.Cariharkod = :S"));
    q.bind(QStringLiteral("S"), Istek.BelgeSirano);
    q.open();
    if (q.eof())
        return QStringLiteral("Cari Hareket Bilgileri Bulunamadı !..");
    const FisHesabi cari = FisHesabiOku(q);
    const double miktar = q.asDouble(QStringLiteral("Miktar"));
    // Movement 42 of type 1 reads "42 Nolu Tahsilat, " followed by the current account's name.
    const QString aciklama = QString::number(Istek.BelgeSirano) + QStringLiteral(" Nolu") +
                             QString::fromUtf8(k->Aciklama) + q.asText(QStringLiteral("Unvan"));
    Baslik.Belgeno = q.asText(QStringLiteral("Carifisno"));
    Baslik.Tarih = q.asDate(QStringLiteral("Tarih"));
    Baslik.Aciklama = aciklama.left(50);
    // The key column follows the rule's source, with Kkbanka for what is neither a cash box nor an
    // account key. A rule with another source added to kCariKurallari needs its column chosen here
    // as well.
    const int anahtar = q.asInt(QString::fromLatin1(k->Hesap == Karsi::Kasa        ? "Kasasira"
                                                    : k->Hesap == Karsi::HesapSira ? "Khesmuhsno"
                                                                                   : "Kkbanka"));
    q.close();
    ikiSatir(t, karsiHesap(q, k->Hesap, anahtar, {}), cari, *k, aciklama, miktar);
    return {};
}

QString BankaHareketFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                               MuhFisBasligi& Baslik) {
    const HareketKurali* k = kural(kBankaKurallari, Istek.AltTip);
    if (!k)
        return {};
    Baslik.Fistipi = QString::fromUtf8(k->Baslik);
    // Hesap is the bank the movement belongs to and gives the document's own line; Hesap2 serves
    // only as a possible counter bank.
    Query q(c, QStringLiteral("SELECT h.Fisno, h.Tarih, h.Miktar, h.Hesap2, h.Kasasira, "
                              "h.Crsirano, h.Karsimuhhes, b.Bankaadi, p.Sirano, p.Hesapkod, "
                              "p.Hesapadi FROM Bankahar h INNER JOIN Bankalar b ON b.Sirano = "
                              "h.Hesap INNER JOIN Hesplan p ON p.Hesapkod = b.Muhkodu WHERE "
                              "h.Sirano = :S"));
    q.bind(QStringLiteral("S"), Istek.BelgeSirano);
    q.open();
    if (q.eof())
        return QStringLiteral("Banka Hareket Bilgileri Bulunamadı !..");
    const FisHesabi banka = FisHesabiOku(q);
    const double miktar = q.asDouble(QStringLiteral("Miktar"));
    const QString aciklama = QString::number(Istek.BelgeSirano) + QStringLiteral(" Nolu") +
                             QString::fromUtf8(k->Aciklama) + q.asText(QStringLiteral("Bankaadi"));
    Baslik.Belgeno = q.asText(QStringLiteral("Fisno"));
    Baslik.Tarih = q.asDate(QStringLiteral("Tarih"));
    Baslik.Aciklama = aciklama.left(50);
    // Hesap2 is also read for rules that go by account code, but karsiHesap does not use the key
    // there.
    const int anahtar = q.asInt(QString::fromLatin1(k->Hesap == Karsi::Kasa   ? "Kasasira"
                                                    : k->Hesap == Karsi::Cari ? "Crsirano"
                                                                              : "Hesap2"));
    // Only the rules with Karsi::HesapKodu, types 9 and 17, use this code.
    const QString kod = q.asText(QStringLiteral("Karsimuhhes"));
    q.close();
    ikiSatir(t, karsiHesap(q, k->Hesap, anahtar, kod), banka, *k, aciklama, miktar);
    return {};
}

QString VirmanFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                         MuhFisBasligi& Baslik) {
    Baslik.Fistipi = QStringLiteral("Virman");
    const QString uyari = QStringLiteral("Virman Bilgileri Bulunamadı !..");
    // The receiving account, Valinan, is found through its Muhalkod; the giving one further down
    // goes through Muhsatkod.
    Query q(c, QStringLiteral("SELECT v.Virmanno, v.Vtarih, v.Vmiktar, p.Sirano, p.Hesapkod, "
                              "p.Hesapadi FROM Crvirman v INNER JOIN Carikart c ON c.Crsirano = "
                              "v.Valinan INNER JOIN Hesplan p ON p.Hesapkod = c.Muhalkod WHERE "
                              "v.Sirano = :S"));
    q.bind(QStringLiteral("S"), Istek.BelgeSirano);
    q.open();
    if (q.eof())
        return uyari;
    const FisHesabi alan = FisHesabiOku(q);
    const double miktar = q.asDouble(QStringLiteral("Vmiktar"));
    const QString aciklama =
        QString::number(Istek.BelgeSirano) + QStringLiteral(" Nolu Virman Hareketi");
    Baslik.Belgeno = q.asText(QStringLiteral("Virmanno"));
    Baslik.Tarih = q.asDate(QStringLiteral("Vtarih"));
    // No cut to 50 is needed: the fixed text has 21 characters, so even a ten-digit number gives
    // 31.
    Baslik.Aciklama = aciklama;
    q.close();
    // The credit goes in before the giving side is read, so it stays in the draft if the next read
    // finds no row.
    FisSatiriEkle(t, alan, aciklama, false, miktar);

    // The giving account's line stays even without a ledger account, for the user to give it one.
    q.setSql(QStringLiteral("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Crvirman v LEFT JOIN "
                            "Carikart c ON c.Crsirano = v.Vverilen LEFT JOIN Hesplan p ON "
                            "p.Hesapkod = c.Muhsatkod WHERE v.Sirano = :S"));
    q.bind(QStringLiteral("S"), Istek.BelgeSirano);
    q.open();
    // With left joins a missing card or ledger account still gives a row, so this means that the
    // transfer itself is gone.
    if (q.eof())
        return uyari;
    const FisHesabi veren = FisHesabiOku(q);
    q.close();
    // Without a ledger account this debit has key 0 and empty texts but the full amount, so both
    // sides still agree.
    FisSatiriEkle(t, veren, aciklama, true, miktar);
    return {};
}
