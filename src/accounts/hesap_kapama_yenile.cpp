#include "accounts/hesap_kapama_yenile.h"

#include "accounts/closing_meeting_transfer_records.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

#include <set>
#include <tuple>
#include <vector>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// One rebuild: the statements prepared once, each document written through yaz(). New rows
// wait and go kTopluSatir to a statement: an account of ten thousand documents would otherwise
// pay ten thousand round trips to a server.
class Yenileme {
public:
    Yenileme(Connection& c, int Crsirano)
        : c_(c), crsirano_(Crsirano), bul_(c), ekle_(c, HeskapatTopluEkleSql(kTopluSatir)),
          duzelt_(c, HeskapatDuzeltSql()) {
        bul_.setSql(QStringLiteral("SELECT Sirano FROM Heskapat WHERE Tip = :Tip AND Belgesira "
                                   "= :Belgesira AND Calisma = :Calisma ORDER BY Sirano"));
    }

    void sifirla() {
        const QVariantMap p{{QStringLiteral("C"), crsirano_}};
        c_.exec(QStringLiteral("DELETE FROM Heskapat WHERE Crsirano = :C"), p);
        for (const char* tablo : {"Fatura", "Fateski"})
            c_.exec(QStringLiteral("UPDATE %1 SET Kapanmis = '', Kapanan = 0 WHERE Crsirano = :C")
                        .arg(QLatin1String(tablo)),
                    p);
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
                                   "Vcrhar1, Vcrhar2 FROM Crvirman WHERE Valinan = :C OR "
                                   "Vverilen = :C"));
        q.bind(QStringLiteral("C"), crsirano_);
        q.open();
        for (; !q.eof(); q.next()) {
            if (q.asInt(QStringLiteral("Valinan")) == crsirano_)
                yaz(kVirman, 1, QStringLiteral("Alınan Virman"), q,
                    q.asInt(QStringLiteral("Vcrhar1")));
            if (q.asInt(QStringLiteral("Vverilen")) == crsirano_)
                yaz(kVirman, 2, QStringLiteral("Verilen Virman"), q,
                    q.asInt(QStringLiteral("Vcrhar2")));
        }
    }

    // The rows still waiting, before anything reads the table again.
    void yazBekleyenleri() {
        if (bekleyen_.empty())
            return;
        if (static_cast<int>(bekleyen_.size()) == kTopluSatir) {
            HeskapatTopluEkle(ekle_, bekleyen_);
        } else {
            Query kalan(c_, HeskapatTopluEkleSql(static_cast<int>(bekleyen_.size())));
            HeskapatTopluEkle(kalan, bekleyen_);
        }
        bekleyen_.clear();
        bekleyenAnahtar_.clear();
    }

private:
    static constexpr int kVirman = 8;
    static constexpr int kTopluSatir = 50; // 600 parameters: within every engine's limit

    // The documents come with the row each already has (Mevcut, null for none) instead of a
    // look-up per document. The rows of earlier steps are written first, so they count.
    void oku(int Tip, const QString& Sql, bool iade) {
        yazBekleyenleri();
        const QString calisma = iade ? QStringLiteral("CASE WHEN d.Calisma = 1 THEN 2 ELSE 1 END")
                                     : QStringLiteral("d.Calisma");
        Query q(c_, QStringLiteral("SELECT d.*, (SELECT MIN(h.Sirano) FROM Heskapat h WHERE "
                                   "h.Tip = :Tip AND h.Belgesira = d.Belgesira AND h.Calisma = "
                                   "%1) AS Mevcut FROM (%2) d")
                        .arg(calisma, Sql));
        q.bind(QStringLiteral("C"), crsirano_).bind(QStringLiteral("Tip"), Tip);
        for (q.open(); !q.eof(); q.next()) {
            const int c = q.asInt(QStringLiteral("Calisma"));
            const QString tip = q.asText(QStringLiteral("Tipprompt"));
            yaz(Tip, iade ? (c == 1 ? 2 : 1) : c,
                iade ? tip.left(15) + QStringLiteral(" İadesi") : tip, q,
                q.asInt(QStringLiteral("Belgesira")), q.value(QStringLiteral("Mevcut")));
        }
    }

    // Mevcut: the key of the row the document has, null for none; invalid: look it up.
    void yaz(int Tip, int Calisma, const QString& Tipprompt, const Query& q, int Belgesira,
             const QVariant& Mevcut = {}) {
        HesKapat k;
        HeskapatTemizle(k);
        k.Tip = Tip;
        k.Calisma = Calisma;
        k.Tipprompt = Tipprompt.left(20);
        k.Crsirano = crsirano_;
        k.Belgesira = Belgesira;
        k.Belgeno = q.asText(QStringLiteral("Belgeno")).left(20);
        k.Tarih = q.asDateTime(QStringLiteral("Tarih"));
        k.Miktar = q.asDouble(QStringLiteral("Miktar"));
        k.Islemtarih = q.asDateTime(QStringLiteral("Islemtarih"));
        const std::tuple<int, int, int> anahtar{Tip, Belgesira, Calisma};
        QVariant mevcut = Mevcut;
        if (!mevcut.isValid() || bekleyenAnahtar_.contains(anahtar)) {
            yazBekleyenleri();
            bul_.bind(QStringLiteral("Tip"), Tip)
                .bind(QStringLiteral("Belgesira"), Belgesira)
                .bind(QStringLiteral("Calisma"), Calisma);
            bul_.open();
            mevcut = bul_.eof() ? QVariant() : bul_.value(QStringLiteral("Sirano"));
            bul_.close();
        }
        if (mevcut.isNull()) {
            bekleyen_.push_back(k);
            bekleyenAnahtar_.insert(anahtar);
            if (static_cast<int>(bekleyen_.size()) == kTopluSatir)
                yazBekleyenleri();
            return;
        }
        k.Yazmodu = 2;
        k.Sirano = mevcut.toInt();
        HeskapatYaz(duzelt_, k);
    }

    Connection& c_;
    int crsirano_;
    Query bul_;
    Query ekle_;
    Query duzelt_;
    std::vector<HesKapat> bekleyen_;
    std::set<std::tuple<int, int, int>> bekleyenAnahtar_; // Tip, Belgesira, Calisma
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
        y.yazBekleyenleri();
        ilerle(90);
    });
}
