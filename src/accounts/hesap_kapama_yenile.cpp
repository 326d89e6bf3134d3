#include "accounts/hesap_kapama_yenile.h"

#include "accounts/closing_meeting_transfer_records.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <vector>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

using Anahtar = std::tuple<int, int, int>; // Tip, Belgesira, Calisma

// One of the account's rows as stored, as the rebuild compares it with what it would write.
struct Saklanan {
    int Sirano = 0;
    QVariant Tipprompt, Belgeno, Tarih, Miktar, Islemtarih;
    bool Kullanildi = false;
};

bool ayniMetin(const QVariant& Saklanan, const QString& Yeni) {
    if (Saklanan.isNull())
        return Yeni.isNull();
    return !Yeni.isNull() && Saklanan.toString() == Yeni;
}

bool ayniSayi(const QVariant& Saklanan, double Yeni) {
    return !Saklanan.isNull() && Saklanan.toDouble() == Yeni;
}

// A select's columns by position, found once: a look-up by name builds the whole row each
// time, which ten thousand documents feel.
class Sutunlar {
public:
    Sutunlar(const Query& q, std::initializer_list<const char*> Adlar) : q_(q) {
        for (const char* ad : Adlar) {
            int yer = -1;
            for (int i = 0; i < q.fieldCount() && yer < 0; ++i)
                if (q.fieldName(i).compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
                    yer = i;
            yerler_.push_back(yer);
        }
    }
    QVariant deger(int i) const { return q_.value(yerler_[i]); }
    int sayi(int i) const {
        const QVariant v = deger(i);
        return v.isNull() ? 0 : static_cast<int>(v.toLongLong());
    }
    double tutar(int i) const {
        const QVariant v = deger(i);
        return v.isNull() ? 0.0 : v.toDouble();
    }
    QString metin(int i) const {
        const QVariant v = deger(i);
        return v.isNull() ? QString() : v.toString();
    }
    QDateTime tarih(int i) const { return ormo::db::dateTimeFromSerial(tutar(i)); }

private:
    const Query& q_;
    std::vector<int> yerler_;
};

// Exactly what the write would store; any doubt counts as a change.
bool degismedi(const Saklanan& s, const HesKapat& k) {
    return ayniMetin(s.Tipprompt, k.Tipprompt) && ayniMetin(s.Belgeno, k.Belgeno) &&
           ayniSayi(s.Tarih, ormo::db::toSerial(k.Tarih)) && ayniSayi(s.Miktar, k.Miktar) &&
           ayniSayi(s.Islemtarih, ormo::db::toSerial(k.Islemtarih));
}

// One rebuild. Every document gives the values of its row; which row takes them is settled
// the first time its key (Tip, Belgesira, Calisma) comes up: a row another account holds is
// taken over, else the account's own row is kept, else a new one is added. Nothing is written
// until every kind is read, and then only what differs: a rebuild of an account whose rows
// are in step with its documents costs the reads and the reopening of its closings, and what
// is written goes kTopluSatir rows to a statement.
class Yenileme {
public:
    Yenileme(Connection& c, int Crsirano) : c_(c), crsirano_(Crsirano) {}

    // Reopens the account's rows and invoices and reads the rows as they stand.
    void sifirla() {
        const QVariantMap p{{QStringLiteral("C"), crsirano_}};
        c_.exec(QStringLiteral("UPDATE Heskapat SET Kapanan = 0, Kapatan = 0 WHERE Crsirano = :C "
                               "AND (Kapanan IS NULL OR Kapanan <> 0 OR Kapatan IS NULL OR "
                               "Kapatan <> 0)"),
                p);
        for (const char* tablo : {"Fatura", "Fateski"})
            c_.exec(QStringLiteral("UPDATE %1 SET Kapanmis = '', Kapanan = 0 WHERE Crsirano = :C")
                        .arg(QLatin1String(tablo)),
                    p);
        Query q(c_, QStringLiteral("SELECT Sirano, Tip, Belgesira, Calisma, Tipprompt, Belgeno, "
                                   "Tarih, Miktar, Islemtarih FROM Heskapat WHERE Crsirano = :C "
                                   "ORDER BY Sirano"));
        q.bind(QStringLiteral("C"), crsirano_);
        q.open();
        if (q.eof())
            return;
        const Sutunlar d(q, {"Sirano", "Tip", "Belgesira", "Calisma", "Tipprompt", "Belgeno",
                             "Tarih", "Miktar", "Islemtarih"});
        for (; !q.eof(); q.next()) {
            const Saklanan s{.Sirano = d.sayi(0),
                             .Tipprompt = d.deger(4),
                             .Belgeno = d.deger(5),
                             .Tarih = d.deger(6),
                             .Miktar = d.deger(7),
                             .Islemtarih = d.deger(8)};
            // A second row of the same document goes: the first one stands for it.
            if (!kendi_.try_emplace(Anahtar{d.sayi(1), d.sayi(2), d.sayi(3)}, s).second)
                silinecek_.push_back(s.Sirano);
        }
    }
    void cekleriAc() {
        c_.exec(QStringLiteral("UPDATE Cek SET Kapaniade = 0 WHERE Ccrsirano = :C"),
                {{QStringLiteral("C"), crsirano_}});
    }
    void senetleriAc() {
        c_.exec(QStringLiteral("UPDATE Senet SET Kapaniade = 0 WHERE Scrsirano = :C"),
                {{QStringLiteral("C"), crsirano_}});
    }

    // Each row of the select (bound :C) gives one closing row: columns Belgesira, Belgeno,
    // Tarih, Miktar, Islemtarih, Calisma, Tipprompt.
    void belgeler(int Tip, const QString& Sql) { oku(Tip, Sql, false); }

    // Returned cheques and notes stand on the other side of their kind, under "... İadesi".
    void iadeler(int Tip, const QString& Sql) { oku(Tip, Sql, true); }

    // A transfer has a row per side, keyed like the transfer entry keys it: by that side's
    // movement.
    void virmanlar() {
        Query q(c_, QStringLiteral("SELECT Sirano, Virmanno AS Belgeno, Vtarih AS Tarih, Vmiktar "
                                   "AS Miktar, Vtarih AS Islemtarih, Valinan, Vverilen, "
                                   "Vcrhar1, Vcrhar2, %1 AS Baska1, %2 AS Baska2 FROM Crvirman "
                                   "WHERE Valinan = :C OR Vverilen = :C")
                        .arg(baskasininSatiri(QStringLiteral("Vcrhar1"), QStringLiteral("1")),
                             baskasininSatiri(QStringLiteral("Vcrhar2"), QStringLiteral("2"))));
        q.bind(QStringLiteral("C"), crsirano_).bind(QStringLiteral("Tip"), kVirman);
        q.open();
        if (q.eof())
            return;
        const Sutunlar d(q, {"Belgeno", "Tarih", "Miktar", "Islemtarih", "Valinan", "Vverilen",
                             "Vcrhar1", "Vcrhar2", "Baska1", "Baska2"});
        for (; !q.eof(); q.next()) {
            if (d.sayi(4) == crsirano_)
                ekle(kVirman, 1, QStringLiteral("Alınan Virman"), d, d.sayi(6), d.deger(8));
            if (d.sayi(5) == crsirano_)
                ekle(kVirman, 2, QStringLiteral("Verilen Virman"), d, d.sayi(7), d.deger(9));
        }
    }

    // The rows the documents left without one go, and those that differ from their document;
    // these come back under their own keys, then the new rows follow, kTopluSatir to a
    // statement: no round trip per row.
    void yaz() {
        for (const auto& [a, s] : kendi_)
            if (!s.Kullanildi)
                silinecek_.push_back(s.Sirano);
        std::vector<HesKapat> yeniden, yeni;
        for (const Yazilacak& y : yazilacak_) {
            if (y.Kayit.Yazmodu == 1) {
                yeni.push_back(y.Kayit);
            } else if (!y.Kendi || !degismedi(*y.Kendi, y.Kayit)) {
                silinecek_.push_back(y.Kayit.Sirano);
                yeniden.push_back(y.Kayit);
            }
        }
        sil();
        parcaParca(yeniden, HeskapatAnahtarliTopluEkleSql, HeskapatAnahtarliTopluEkle);
        parcaParca(yeni, HeskapatTopluEkleSql, HeskapatTopluEkle);
    }

private:
    static constexpr int kVirman = 8;
    static constexpr int kTopluSatir = 50; // 600 parameters: within every engine's limit

    // The values for a row and where they go; Kendi, the account's own row, is compared
    // before it is written.
    struct Yazilacak {
        HesKapat Kayit;
        const Saklanan* Kendi = nullptr;
    };

    // The first row of the document that another account holds, bound :Tip and :C.
    static QString baskasininSatiri(const QString& Belgesira, const QString& Calisma) {
        return QStringLiteral("(SELECT MIN(h.Sirano) FROM Heskapat h WHERE h.Tip = :Tip AND "
                              "h.Belgesira = %1 AND h.Calisma = %2 AND (h.Crsirano IS NULL OR "
                              "h.Crsirano <> :C))")
            .arg(Belgesira, Calisma);
    }

    void oku(int Tip, const QString& Sql, bool iade) {
        const QString calisma = iade ? QStringLiteral("CASE WHEN d.Calisma = 1 THEN 2 ELSE 1 END")
                                     : QStringLiteral("d.Calisma");
        Query q(c_, QStringLiteral("SELECT d.*, %1 AS Baska FROM (%2) d")
                        .arg(baskasininSatiri(QStringLiteral("d.Belgesira"), calisma), Sql));
        q.bind(QStringLiteral("C"), crsirano_).bind(QStringLiteral("Tip"), Tip);
        q.open();
        if (q.eof())
            return;
        const Sutunlar d(q, {"Belgeno", "Tarih", "Miktar", "Islemtarih", "Calisma", "Tipprompt",
                             "Belgesira", "Baska"});
        for (; !q.eof(); q.next()) {
            const int c = d.sayi(4);
            const QString tip = d.metin(5);
            ekle(Tip, iade ? (c == 1 ? 2 : 1) : c,
                 iade ? tip.left(15) + QStringLiteral(" İadesi") : tip, d, d.sayi(6), d.deger(7));
        }
    }

    // Baska: the key of the row another account holds for the document, null for none. A
    // document that comes up again (a debit of type 3 of a closing type) writes over the row
    // its first coming settled.
    // d: Belgeno, Tarih, Miktar and Islemtarih first.
    void ekle(int Tip, int Calisma, const QString& Tipprompt, const Sutunlar& d, int Belgesira,
              const QVariant& Baska) {
        HesKapat k;
        HeskapatTemizle(k);
        k.Tip = Tip;
        k.Calisma = Calisma;
        k.Tipprompt = Tipprompt.left(20);
        k.Crsirano = crsirano_;
        k.Belgesira = Belgesira;
        k.Belgeno = d.metin(0).left(20);
        k.Tarih = d.tarih(1);
        k.Miktar = d.tutar(2);
        k.Islemtarih = d.tarih(3);
        const Anahtar a{Tip, Belgesira, Calisma};
        const auto [yer, ilk] = plan_.try_emplace(a, yazilacak_.size());
        if (!ilk) {
            HesKapat& onceki = yazilacak_[yer->second].Kayit;
            k.Sirano = onceki.Sirano;
            k.Yazmodu = onceki.Yazmodu;
            onceki = k;
            return;
        }
        Yazilacak y;
        if (!Baska.isNull()) {
            k.Yazmodu = 2;
            k.Sirano = Baska.toInt();
        } else if (const auto kendi = kendi_.find(a); kendi != kendi_.end()) {
            kendi->second.Kullanildi = true;
            k.Yazmodu = 2;
            k.Sirano = kendi->second.Sirano;
            y.Kendi = &kendi->second;
        } else {
            k.Yazmodu = 1;
        }
        y.Kayit = k;
        yazilacak_.push_back(y);
    }

    template <class Sql, class Ekle>
    void parcaParca(const std::vector<HesKapat>& Kayitlar, Sql sql, Ekle satirlariBagla) {
        Query toplu(c_, sql(kTopluSatir));
        for (size_t i = 0; i < Kayitlar.size(); i += kTopluSatir) {
            const auto parca = std::span<const HesKapat>(Kayitlar).subspan(
                i, std::min<size_t>(kTopluSatir, Kayitlar.size() - i));
            if (static_cast<int>(parca.size()) == kTopluSatir) {
                satirlariBagla(toplu, parca);
            } else {
                Query kalan(c_, sql(static_cast<int>(parca.size())));
                satirlariBagla(kalan, parca);
            }
        }
    }

    void sil() {
        for (size_t i = 0; i < silinecek_.size(); i += kTopluSatir) {
            QStringList yerler;
            QVariantMap p;
            for (size_t j = i; j < std::min(silinecek_.size(), i + kTopluSatir); ++j) {
                const QString ad = QStringLiteral("S%1").arg(j - i);
                yerler << u':' + ad;
                p.insert(ad, silinecek_[j]);
            }
            c_.exec(QStringLiteral("DELETE FROM Heskapat WHERE Sirano IN (%1)")
                        .arg(yerler.join(QStringLiteral(", "))),
                    p);
        }
    }

    Connection& c_;
    int crsirano_;
    std::map<Anahtar, Saklanan> kendi_; // the account's rows as they stand, the first per key
    std::vector<int> silinecek_;
    std::map<Anahtar, size_t> plan_; // into yazilacak_, in the order the documents came
    std::vector<Yazilacak> yazilacak_;
};

const QString kFaturalar = QStringLiteral(
    "SELECT Fatura.Sirano AS Belgesira, Fatura.Fbelgeno AS Belgeno, Fatura.Ftarih AS Tarih, "
    "Fatura.Ftutar AS Miktar, Fatura.Fvade AS Islemtarih, Fattip.Calistipi AS Calisma, "
    "Fattip.Tipprompt FROM Fatura INNER JOIN Fattip ON Fatura.Ftur = Fattip.Fattip INNER JOIN "
    "Carikart ON Fatura.Crsirano = Carikart.Crsirano WHERE Fatura.Crsirano = :C AND "
    "COALESCE(Fatura.Iptal, '') <> 'x'");
const QString kGiderFaturalari = QStringLiteral(
    "SELECT Sirano AS Belgesira, Fisno AS Belgeno, Tarih, Tutar AS Miktar, Tarih AS Islemtarih, "
    "1 AS Calisma, 'GiderFaturası' AS Tipprompt FROM Giderbas WHERE Crsirano = :C");
const QString kHareketSecimi = QStringLiteral(
    "SELECT Carihar.Cariharkod AS Belgesira, Carihar.Carifisno AS Belgeno, Carihar.Tarih, "
    "Carihar.Miktar, Carihar.Tarih AS Islemtarih, Carihar.Islem AS Calisma, Chartip.Tipprompt "
    "FROM Carihar ");
// Debit movements of type 3 count even when their type is not offered for closing.
const QString kHareketler =
    kHareketSecimi + QStringLiteral("INNER JOIN Chartip ON Carihar.Tur = Chartip.Carhartip WHERE "
                                    "Carihar.Crsirano = :C AND Chartip.Chargir = 1");
const QString kBorcHareketleri =
    kHareketSecimi + QStringLiteral("LEFT JOIN Chartip ON Carihar.Tur = Chartip.Carhartip WHERE "
                                    "Carihar.Crsirano = :C AND Carihar.Tur = 3 AND "
                                    "Carihar.Islem = 2");
const QString kCekSecimi = QStringLiteral(
    "SELECT Cek.Csirano AS Belgesira, Cek.Ccekno AS Belgeno, Cek.Calvertar AS Tarih, Cek.Ctutar "
    "AS Miktar, Cek.Cvade AS Islemtarih, Cektip.Calistipi AS Calisma, Cektip.Tipprompt FROM Cek "
    "INNER JOIN Cektip ON Cek.Ctur = Cektip.Cektip WHERE Cek.Ccrsirano = :C AND "
    "COALESCE(Cek.Cbordrono, 0) = 0 AND ");
// Cheques in a bordereau have the bordereau's row; carried-over kinds 3 and 4 have none.
const QString kCekler = kCekSecimi + QStringLiteral("Cek.Ctur <> 3 AND Cek.Ctur <> 4");
const QString kCekIadeleri =
    kCekSecimi + QStringLiteral("(((Cek.Ctur = 2 OR Cek.Ctur = 4) AND Cek.Cdurum = 5) OR "
                                "((Cek.Ctur = 1 OR Cek.Ctur = 3) AND Cek.Cdurum = 2))");
const QString kBordrolar = QStringLiteral(
    "SELECT Borbas.Sirano AS Belgesira, Borbas.Bordrono AS Belgeno, Borbas.Tarih, Borbas.Tutar "
    "AS Miktar, Borbas.Ortvade AS Islemtarih, Bortip.Calistipi AS Calisma, Bortip.Tipprompt FROM "
    "Borbas INNER JOIN Bortip ON Borbas.Btur = Bortip.Bortip WHERE Borbas.Crsirano = :C AND "
    "Borbas.Btur <> 3");
const QString kSenetSecimi = QStringLiteral(
    "SELECT Senet.Ssirano AS Belgesira, Senet.Ssenetno AS Belgeno, Senet.Salvertar AS Tarih, "
    "Senet.Stutar AS Miktar, Senet.Svade AS Islemtarih, Sentip.Calistipi AS Calisma, "
    "Sentip.Tipprompt FROM Senet INNER JOIN Sentip ON Senet.Stur = Sentip.Senettip WHERE "
    "Senet.Scrsirano = :C AND ");
const QString kSenetler = kSenetSecimi + QStringLiteral("Senet.Stur <> 3 AND Senet.Stur <> 4");
const QString kSenetIadeleri =
    kSenetSecimi + QStringLiteral("(((Senet.Stur = 2 OR Senet.Stur = 4) AND Senet.Sdurum = 5) OR "
                                  "((Senet.Stur = 1 OR Senet.Stur = 3) AND Senet.Sdurum = 2))");
const QString kBankaHareketleri = QStringLiteral(
    "SELECT Bankahar.Sirano AS Belgesira, Bankahar.Fisno AS Belgeno, Bankahar.Tarih, "
    "Bankahar.Miktar, Bankahar.Tarih AS Islemtarih, Bhartip.Calistipi AS Calisma, "
    "Bhartip.Tipprompt FROM Bankahar INNER JOIN Bhartip ON Bankahar.Tur = Bhartip.Bhartip WHERE "
    "Bankahar.Crsirano = :C");

} // namespace

void HesapKapamaYenile(Connection& Baglanti, int Crsirano, const KapamaIlerlemesi& Ilerleme) {
    const auto ilerle = [&](int yuzde) {
        if (Ilerleme)
            Ilerleme(yuzde);
    };
    ormo::db::runSave(Baglanti, [&] {
        ilerle(0);
        Yenileme y(Baglanti, Crsirano);
        y.sifirla();
        y.belgeler(1, kFaturalar);
        ilerle(20);
        y.belgeler(9, kGiderFaturalari);
        y.belgeler(2, kHareketler);
        y.belgeler(2, kBorcHareketleri);
        ilerle(30);
        y.virmanlar();
        ilerle(40);
        y.cekleriAc();
        y.belgeler(3, kCekler);
        ilerle(50);
        y.iadeler(6, kCekIadeleri);
        y.belgeler(10, kBordrolar);
        ilerle(60);
        y.senetleriAc();
        y.belgeler(4, kSenetler);
        ilerle(70);
        y.iadeler(7, kSenetIadeleri);
        ilerle(80);
        y.belgeler(5, kBankaHareketleri);
        y.yaz();
        ilerle(90);
    });
}
