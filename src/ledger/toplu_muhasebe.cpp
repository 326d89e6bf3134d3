/*
 * Turns unposted invoices, current-account movements, bank movements and cheques into draft
 * voucher lines, page by page. SayfayiDoldur empties a page's selection table in the work database
 * and refills it with account lines, all of them selected. TumunuSec, SecBirak, OzelSec and
 * HesapDegistir then edit those rows, and FisiHazirla copies the selected ones into DMuhfis and
 * composes the voucher text. SayfayiMuhasebelestir runs fill, preparation and saving in one go.
 * TopluBelgeleriIsaretle marks the source documents by reading the same selection, so the
 * selection table must not be refilled between preparing a voucher and marking its documents.
 */
#include "ledger/toplu_muhasebe.h"

#include "accounts/carihar_record.h"
#include "cashbank/muhasebe_isaretleri.h"
#include "cheques/cek_muhasebe.h"
#include "invoicing/fatura_muhasebe_isareti.h"
#include "ledger/muhasebe_fisi.h"
#include "ledger/muhasebe_fisi_girisi.h"
#include "platform/db/connection.h"
#include "platform/db/posted_mark.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/messages/messages.h"

#include <cmath>
#include <map>

using ormo::db::Query;

namespace {

constexpr int kTopluYardim = 10001;

// A statement with its parameters; the bounds :Bas and :Bit are bound as dates where it names
// them.
void topluCalistir(ormo::db::Connection& c, const QString& Sql, const QVariantMap& p,
                   const QDate& Bas = {}, const QDate& Bit = {}) {
    Query q(c, Sql);
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bind(it.key(), it.value());
    // The test is a plain substring search, so no other parameter of these statements may have a
    // name that begins with Bas or Bit. It matches what topluSinirlar builds: a blank date leaves
    // its name out of the text, and nothing is bound for it.
    if (Sql.contains(QLatin1String(":Bas")))
        q.bindDate(QStringLiteral("Bas"), Bas);
    if (Sql.contains(QLatin1String(":Bit")))
        q.bindDate(QStringLiteral("Bit"), Bit);
    q.execSql();
}

// The date bounds of the invoice, current-account and bank pages: each only when its field is
// not blank.
QString topluSinirlar(const QString& Kolon, const TopluMuhasebeFiltresi& f) {
    // The text starts with AND, so it has to follow an existing WHERE condition. Both ends are
    // inclusive. With a start date alone the result is " AND f.Ftarih >= :Bas", and the range
    // stays open at the end.
    QString s;
    if (f.Bastar.isValid())
        s += QStringLiteral(" AND ") + Kolon + QStringLiteral(" >= :Bas");
    if (f.Bittar.isValid())
        s += QStringLiteral(" AND ") + Kolon + QStringLiteral(" <= :Bit");
    return s;
}

// Siralama 0 sorts by date and then key, any other value by key alone. The order matters beyond
// this statement: the selection tables get their own Sirano as the rows go in, and FisiHazirla
// sorts by that Sirano later.
QString topluSira(const QString& Tarih, const QString& Anahtar, const TopluMuhasebeFiltresi& f) {
    if (f.Siralama == 0)
        return QStringLiteral(" ORDER BY ") + Tarih + QStringLiteral(", ") + Anahtar;
    return QStringLiteral(" ORDER BY ") + Anahtar;
}

// Not posted: a mark other than "M", empty included.
QString topluAcik(const QString& Tablo) {
    // Without COALESCE a NULL mark would compare as unknown and the document would drop out of the
    // page. Tablo is the alias used in the statement, not the table's name.
    return QStringLiteral("COALESCE(") + Tablo + QStringLiteral(".Muhasebe, '') <> 'M'");
}

// Shared by the header, item, VAT and discount statements, so that they all cover the same
// invoices. It needs Fatura under the alias f.
const QString kFaturaAcik =
    QStringLiteral("COALESCE(f.Iptal, '') <> 'x' AND COALESCE(f.Muhasebe, '') <> 'M'");

// The account of a whole-number VAT rate as the posting of one invoice finds it: the first
// Kdvtan row (by key) whose rate cut to a whole number is that rate, and the account its code
// column names (none when the chart lacks it: the rows then carry no account).
std::map<long, FisHesabi> topluKdvHesaplari(ormo::db::Connection& c, const char* Kolon) {
    // Works in two passes: the rates and codes are read into a map first, and the accounts are
    // looked up once that query is gone.
    std::map<long, QString> kodlar;
    {
        Query q(c, QStringLiteral("SELECT Kdvor, ") + QLatin1String(Kolon) +
                       QStringLiteral(" AS Kod FROM Kdvtan ORDER BY Sirano"));
        // emplace leaves an existing key alone, which is what makes the first row win. With rows
        // for 18 and then 18.5, both cut to 18 and the second is dropped.
        for (q.open(); !q.eof(); q.next())
            kodlar.emplace(static_cast<long>(std::trunc(q.asDouble(QStringLiteral("Kdvor")))),
                           q.asText(QStringLiteral("Kod")));
    }
    std::map<long, FisHesabi> r;
    Query q(c);
    // A code that is not found still gets an entry with an empty account. The VAT amount then
    // shows up as a line without an account, and FisiHazirla refuses the voucher until one is
    // given.
    for (const auto& [oran, kod] : kodlar)
        r.emplace(oran, HesapKoduBul(q, kod).value_or(FisHesabi{}));
    return r;
}

struct TopluSayfaTanimi {
    QString Tablo;   // the selection table
    QString Anahtar; // its document key column
    QString Belgeno; // its document number column
};

const TopluSayfaTanimi& topluTanim(int Sayfa) {
    // Built on the first call and kept for the life of the program, so the returned references
    // stay valid.
    static const TopluSayfaTanimi fatura{QStringLiteral("Dmuhfatsec"), QStringLiteral("FatSirano"),
                                         QStringLiteral("Fbelgeno")};
    static const TopluSayfaTanimi cari{QStringLiteral("Dmuhcarisec"), QStringLiteral("Cariharkod"),
                                       QStringLiteral("Fisno")};
    static const TopluSayfaTanimi banka{QStringLiteral("Dmuhbansec"), QStringLiteral("Banharno"),
                                        QStringLiteral("Fisno")};
    static const TopluSayfaTanimi cek{QStringLiteral("Dmuhcekhsec"), QStringLiteral("Ceksirano"),
                                      QStringLiteral("Cekno")};
    switch (Sayfa) {
    case kTopluFatura:
        return fatura;
    case kTopluCari:
        return cari;
    case kTopluBanka:
        return banka;
    // Takes the cheque page and also any page number that is not listed above.
    default:
        return cek;
    }
}

// A cheque row set: which rows of Cek or Cekdurum, the line's account and text, its side.
struct TopluCekSatiri {
    // Written to the Tur column of the selection table. Kinds 1 and 2 stand for the cheque itself
    // and kinds above 2 for a status change; counting and marking split the rows at the same
    // point, so a new kind has to keep to that split.
    int Tur;
    const char* Tip; // Cektipack
    bool Durumdan;   // from Cekdurum (else Cek)
    bool Alinan;     // received cheques (Ctur 2, 4), else our own (1, 3)
    // Used as a filter when the row comes from Cekdurum. For rows from Cek they are just stored,
    // as -1 and 0.
    int Eski, Yeni;  // the status change (kinds 3 to 7)
    const char* EskiAck;
    const char* YeniAck;
    bool Borc;         // the side of the row
    // The account then comes from Portcekhes in Params and is bound as a value, not read through
    // the alias h.
    bool Portfoy;      // on the portfolio account
    // Added to the statement for portfolio rows too. The portfolio row of kind 1 joins the
    // customer's account as m without reading it: when that account is not in the chart, the row
    // is left out together with its counterpart.
    const char* Hesap; // else the join that gives the account h
    // Null on portfolio rows, where cekleriDoldur chooses the text by the side of the row.
    const char* Metin; // after the cheque number
    // Switches the join of the card k to d.Cirocari, so the account taken from k belongs to the
    // endorsee as well. It needs Durumdan, because the alias d exists only there.
    bool CiroCari;     // the endorsee's card, not the cheque's
};

// In the order the page takes them.
const TopluCekSatiri kCekSatirlari[] = {
    {1, "Alınan Çek", false, true, -1, 0, "", "Portföyde", false, false,
     "INNER JOIN Hesplan h ON h.Hesapkod = k.Muhalkod", " Nolu Çek", false},
    {1, "Alınan Çek", false, true, -1, 0, "", "Portföyde", true, true,
     "INNER JOIN Hesplan m ON m.Hesapkod = k.Muhalkod", nullptr, false},
    {2, "Verilen Çek", false, false, -1, 0, "", "Beklemede", true, false,
     "INNER JOIN Hesplan h ON h.Hesapkod = k.Muhsatkod", " Nolu Çek", false},
    {2, "Verilen Çek", false, false, -1, 0, "", "Beklemede", false, false,
     "INNER JOIN Bankalar b ON b.Sirano = e.Cbnsirano INNER JOIN Hesplan h ON h.Hesapkod = "
     "b.Muhkescek",
     " Nolu Çek", false},
    {7, "Verilen Çek", true, false, 0, 1, "Portföyde", "Ödeme", false, false,
     "INNER JOIN Bankalar b ON b.Sirano = e.Cbnsirano INNER JOIN Hesplan h ON h.Hesapkod = "
     "b.Muhkodu",
     " Nolu Çek Ödemesi", false},
    {7, "Verilen Çek", true, false, 0, 1, "Portföyde", "Ödeme", true, false,
     "INNER JOIN Bankalar b ON b.Sirano = e.Cbnsirano INNER JOIN Hesplan h ON h.Hesapkod = "
     "b.Muhkescek",
     " Nolu Çek Ödemesi", false},
    {3, "Kasaya Tah", true, true, 0, 1, "Portföyde", "Kasaya Tahsil", false, true, "", nullptr,
     false},
    {3, "Kasaya Tahsil", true, true, 0, 1, "Portföyde", "Kasaya Tahsil", true, false,
     "INNER JOIN Kasa a ON a.Sirano = e.Ckasano INNER JOIN Hesplan h ON h.Sirano = a.Muhsira",
     " Nolu Çek Tahsili", false},
    {4, "B.Tahsile", true, true, 0, 3, "Portföyde", "Tahsile Çıkış", false, true, "", nullptr,
     false},
    {4, "B.Tahsile", true, true, 0, 3, "Portföyde", "Tahsile Çıkış", true, false,
     "INNER JOIN Bankalar b ON b.Sirano = d.Takbanka INNER JOIN Hesplan h ON h.Hesapkod = "
     "b.Muhtakas",
     " Nolu Çek Tahsile Çıkış", false},
    {5, "Çek Ciro", true, true, 0, 2, "Portföyde", "Çek Ciro", false, true, "", nullptr, false},
    {5, "Çek Ciro", true, true, 0, 2, "Portföyde", "Çek Ciro", true, false,
     "INNER JOIN Hesplan h ON h.Hesapkod = k.Muhsatkod", " Nolu Çek Cirosu", true},
    {6, "B.Tahsil", true, true, 3, 4, "Portföyde", "Bankaya Tahsil", false, false,
     "INNER JOIN Bankalar b ON b.Sirano = d.Takbanka INNER JOIN Hesplan h ON h.Hesapkod = "
     "b.Muhtakas",
     " Nolu Çek Tahsili", false},
    {6, "B.Tahsil", true, true, 3, 4, "Portföyde", "Bankaya Tahsil", true, false,
     "INNER JOIN Bankalar b ON b.Sirano = d.Tahbanka INNER JOIN Hesplan h ON h.Hesapkod = "
     "b.Muhkodu",
     " Nolu Çek Tahsili", false},
};

} // namespace

// This text is itself the state kept in Secim. The queries for selected rows compare with it, so
// it must be spelled the same in the table and in the binding.
QString TopluSecilmis() {
    return QStringLiteral("Seçilmiş");
}

// No query looks for this value. A row counts as left out simply because its Secim differs from
// TopluSecilmis.
QString TopluBirakilmis() {
    return QStringLiteral("Bırakılmış");
}

// The bare table name; callers pass it through work() to reach the table in the work database.
QString TopluSecimTablosu(int Sayfa) {
    return topluTanim(Sayfa).Tablo;
}

// Each entry pairs a menu text with a condition on the columns of the page's selection table.
// OzelSec finds an entry by its position, so the order is part of the interface. The condition
// goes into the SQL as it stands and must remain a fixed text.
const std::vector<TopluOzelSecim>& TopluOzelSecimler(int Sayfa) {
    static const std::vector<TopluOzelSecim> fatura = {
        {QStringLiteral("Sadece Satış Faturalarını Seç"), QStringLiteral("Ftur = 2")},
        {QStringLiteral("Sadece Alış Faturalarını Seç"), QStringLiteral("Ftur = 1")},
        {QStringLiteral("Sadece Satış Faturalarını Seç (Fatura Altı İskontosu Olmayan)"),
         QStringLiteral("Ftur = 2 AND Faltisktop = 0")},
        {QStringLiteral("Sadece Alış Faturalarını Seç (Fatura Altı İskontosu Olmayan)"),
         QStringLiteral("Ftur = 1 AND Faltisktop = 0")},
    };
    // Tur is the movement type copied from Carihar. Types 1 and 5 are filled under Islem 1, types
    // 2 and 6 under Islem 2.
    static const std::vector<TopluOzelSecim> cari = {
        {QStringLiteral("Sadece Tahsilat Hareketlerini Seç"), QStringLiteral("Tur = 1")},
        {QStringLiteral("Sadece Ödeme Hareketlerini Seç"), QStringLiteral("Tur = 2")},
        {QStringLiteral("Sadece Borç Dekontlarını Seç"), QStringLiteral("Tur = 6")},
        {QStringLiteral("Sadece Alacak Dekontlarını Seç"), QStringLiteral("Tur = 5")},
    };
    static const std::vector<TopluOzelSecim> banka = {
        {QStringLiteral("Sadece Yatan Hareketleri Seç"), QStringLiteral("Tur = 1")},
        {QStringLiteral("Sadece Çekilen Hareketleri Seç"), QStringLiteral("Tur = 2")},
        {QStringLiteral("Sadece Gelen Havaleleri Seç"), QStringLiteral("Tur = 4")},
        {QStringLiteral("Sadece Gönderdiğimiz Havaleleri Seç"), QStringLiteral("Tur = 5")},
        {QStringLiteral("Sadece Gider Fişlerini Seç"), QStringLiteral("Tur = 9")},
        {QStringLiteral("Sadece Banka Virman Fişlerini Seç"), QStringLiteral("Tur = 6")},
    };
    // Here Tur is the row kind of kCekSatirlari, not the cheque type stored in Cek.
    static const std::vector<TopluOzelSecim> cek = {
        {QStringLiteral("Aldığımız Çekleri Seç"), QStringLiteral("Tur = 1")},
        {QStringLiteral("Kendi Çeklerimizi Seç"), QStringLiteral("Tur = 2")},
        {QStringLiteral("Kasaya Tahsil Edilen Çekleri Seç"), QStringLiteral("Tur = 3")},
        {QStringLiteral("Bankaya Tahsile Verilen Çekleri Seç"), QStringLiteral("Tur = 4")},
        {QStringLiteral("Ciro Edilen Çekleri Seç"), QStringLiteral("Tur = 5")},
        {QStringLiteral("Bankaya Tahsil Edilen Çekleri Seç"), QStringLiteral("Tur = 6")},
        {QStringLiteral("Ödenen Kendi Çekimizi Seç"), QStringLiteral("Tur = 7")},
    };
    switch (Sayfa) {
    case kTopluFatura:
        return fatura;
    case kTopluCari:
        return cari;
    case kTopluBanka:
        return banka;
    default:
        return cek;
    }
}

// Rebuilds the page from the source tables, which discards earlier selections and changed
// accounts. Durum is told of progress on the invoice page only; the other three fill without
// reporting.
void TopluMuhasebe::SayfayiDoldur(int Sayfa, const TopluMuhasebeFiltresi& Filtre,
                                  const std::function<void(const QString&)>& Durum) {
    switch (Sayfa) {
    case kTopluFatura:
        faturalariDoldur(Filtre, Durum);
        break;
    case kTopluCari:
        carileriDoldur(Filtre);
        break;
    case kTopluBanka:
        bankalariDoldur(Filtre);
        break;
    default:
        cekleriDoldur(Filtre);
        break;
    }
}

// Fills two tables in passes. Dmuhfatsec gets one row per invoice with the current-account side
// and the selection mark. Dmuhfatsatsec gets the opposite side: items, then VAT, then the invoice
// discount. The lines have no mark of their own and follow their invoice through Ffatsira =
// FatSirano.
void TopluMuhasebe::faturalariDoldur(const TopluMuhasebeFiltresi& f,
                                     const std::function<void(const QString&)>& Durum) {
    const auto& d = c_.dialect();
    const QString fat = c_.work(QStringLiteral("Dmuhfatsec"));
    const QString sat = c_.work(QStringLiteral("Dmuhfatsatsec"));
    c_.exec(QStringLiteral("DELETE FROM ") + fat);
    c_.exec(QStringLiteral("DELETE FROM ") + sat);
    // Checked after the deletes, so that switching invoices off leaves an empty page and not the
    // rows of the last fill.
    if (!f.Fatura)
        return;
    // Calling an empty std::function throws, hence the test. The texts are narrow literals with
    // Turkish letters and have to be read as UTF-8.
    const auto durum = [&](const char* Metin) {
        if (Durum)
            Durum(QString::fromUtf8(Metin));
    };
    const QString sinir = topluSinirlar(QStringLiteral("f.Ftarih"), f);
    // Three columns in the order Hesapfadr, Hesapkod, Hesapadi, read from the alias h. The outer
    // join gives NULLs when the chart lacks the account; they become 0 and empty text, and the
    // empty code is what FisiHazirla looks for.
    const QString hesap = QStringLiteral("COALESCE(h.Sirano, 0), COALESCE(h.Hesapkod, ''), "
                                         "COALESCE(") +
                          d.leftText(QStringLiteral("h.Hesapadi"), 50) + QStringLiteral(", '')");
    // Headers: the current-account line, also when the card is missing.
    for (int tur : {1, 2}) {
        durum(tur == 1 ? "Alış Faturaları Hazırlanıyor..." : "Satış Faturaları Hazırlanıyor...");
        // A sale (2) puts the total on the debit side of the card's Muhsatkod account, a purchase
        // (1) on the credit side of Muhalkod. An invoice with Ftutar 118 gives Borc 118 and Alacak
        // 0 as a sale, and Borc 0 and Alacak 118 as a purchase. The lines inserted further down
        // take the other side.
        topluCalistir(
            c_,
            QStringLiteral("INSERT INTO ") + fat +
                QStringLiteral(" (Secim, FatSirano, Fbelgeno, Ftur, Fcalistipi, Crsirano, Carikod, "
                               "Unvan, Hesapfadr, Hesapkod, Hesapadi, Kisaadi, Ftarih, Borc, "
                               "Alacak, Faratoplam, Fisktop, Faltisktop, Fkdvtop, Fotvtop, "
                               "Ftevkiftut, Ftutar) SELECT :Sec, f.Sirano, ") +
                d.leftText(QStringLiteral("f.Fbelgeno"), 10) +
                QStringLiteral(", f.Ftur, f.Fcalistipi, f.Crsirano, ") +
                d.leftText(QStringLiteral("c.Carikod"), 20) + QStringLiteral(", ") +
                d.leftText(QStringLiteral("c.Unvan"), 50) + QStringLiteral(", ") + hesap +
                QStringLiteral(", t.Kisaadi, f.Ftarih, ") +
                (tur == 2 ? QStringLiteral("f.Ftutar, 0") : QStringLiteral("0, f.Ftutar")) +
                QStringLiteral(", f.Faratoplam, f.Ffatgisktop, f.Fsonisktop, f.Fkdvtop, "
                               "f.Fotvtop, f.Ftevkiftut, f.Ftutar FROM Fatura f LEFT JOIN "
                               "Carikart c ON c.Crsirano = f.Crsirano LEFT JOIN Hesplan h ON "
                               "h.Hesapkod = c.") +
                (tur == 1 ? QStringLiteral("Muhalkod") : QStringLiteral("Muhsatkod")) +
                QStringLiteral(" LEFT JOIN Fattip t ON t.Fattip = f.Ftur WHERE f.Ftur = :T AND ") +
                kFaturaAcik + sinir +
                topluSira(QStringLiteral("f.Ftarih"), QStringLiteral("f.Sirano"), f),
            {{QStringLiteral("Sec"), TopluSecilmis()}, {QStringLiteral("T"), tur}}, f.Bastar,
            f.Bittar);
    }
    // The opening shared by the item, VAT and discount statements. Whatever SELECT follows must
    // supply these 14 columns in this order.
    const QString satirEkle =
        QStringLiteral("INSERT INTO ") + sat +
        QStringLiteral(" (Ffatsira, Fsatsirano, Fsatstsirano, Fsatstokkod, Fsatstokadi, Hesapfadr, "
                       "Hesapkod, Hesapadi, Aciklama, Borc, Alacak, Iskonto, Kdvtoplam, Miktar) ");
    // Item lines on the stock card's account, in the invoice's line order.
    const QString tutar =
        f.SatirIskonto ? QStringLiteral("COALESCE(s.Fsaratutar, 0) - COALESCE(s.Fsisktop, 0)")
                       : QStringLiteral("COALESCE(s.Fsaratutar, 0)");
    // Items stand opposite the header: debit for purchases, credit for sales. With SatirIskonto
    // the discount comes off each line, so 100 with a discount of 10 is entered as 90. Without it
    // the line is entered as 100 and the discount gets its own row in the last pass. A stock card
    // whose account is missing keeps its line, with an empty account.
    for (int tur : {1, 2}) {
        durum(tur == 1 ? "Alış Fatura Satırları Hazırlanıyor..."
                       : "Satış Fatura Satırları Hazırlanıyor...");
        topluCalistir(
            c_,
            satirEkle + QStringLiteral("SELECT f.Sirano, s.Fssirano, k.Stsirano, ") +
                d.leftText(QStringLiteral("k.Stokkod"), 20) + QStringLiteral(", ") +
                d.leftText(QStringLiteral("k.Stokadi"), 50) + QStringLiteral(", ") + hesap +
                QStringLiteral(", ") + d.leftText(QStringLiteral("s.Fssatacik"), 50) +
                QStringLiteral(", ") +
                (tur == 1 ? tutar + QStringLiteral(", 0") : QStringLiteral("0, ") + tutar) +
                QStringLiteral(", COALESCE(s.Fsisktop, 0), COALESCE(s.Fskdvtutar, 0), "
                               "COALESCE(s.Fsmiktar, 0) FROM Fatura f INNER JOIN Fatsatir s "
                               "ON s.Ffatsirano = f.Sirano INNER JOIN Stokkart k ON "
                               "k.Stsirano = s.Fsstsirano LEFT JOIN Hesplan h ON h.Hesapkod "
                               "= k.") +
                (tur == 1 ? QStringLiteral("Muhalkod") : QStringLiteral("Muhsatkod")) +
                QStringLiteral(" WHERE f.Ftur = :T AND ") + kFaturaAcik + sinir +
                QStringLiteral(" ORDER BY f.Sirano, s.Fssatirno"),
            {{QStringLiteral("T"), tur}}, f.Bastar, f.Bittar);
    }
    // VAT of the first three rate slots; a rate r takes the invoices whose rate rounds to it.
    const QString belgeMetni =
        d.concat({QStringLiteral("COALESCE(") + d.leftText(QStringLiteral("f.Fbelgeno"), 10) +
                      QStringLiteral(", '')"),
                  QStringLiteral(":Ek")});
    // belgeMetni contains the parameter :Ek, so each statement that uses it, here and in the
    // discount pass, has to bind Ek.
    for (int tur : {1, 2}) {
        durum(tur == 1 ? "Alış Faturaları Kdv Satırları Hazırlanıyor..."
                       : "Satış Faturaları Kdv Satırları Hazırlanıyor...");
        // Purchases take the account codes from the Kdvind column of Kdvtan, sales from Kdvhesp.
        const auto hesaplar = topluKdvHesaplari(c_, tur == 1 ? "Kdvind" : "Kdvhesp");
        for (int slot = 1; slot <= 3; ++slot) {
            const QString mik = QStringLiteral("f.Fkdvmik%1").arg(slot);
            const QString oran = QStringLiteral("f.Fkdvor%1").arg(slot);
            // One statement per slot and rate. The account of rate 18 takes rates from 17.5 up to
            // but not including 18.5; as the keys are whole numbers, the ranges do not overlap and
            // no VAT amount is entered twice. Fsatsirano gets a fixed number in place of a line
            // key: 999970 to 999972 for the purchase slots, 999980 to 999982 for the sales slots.
            for (const auto& [r, h] : hesaplar)
                topluCalistir(
                    c_,
                    satirEkle + QStringLiteral("SELECT f.Sirano, :No, 0, '', '', :H, :K, :A, ") +
                        belgeMetni + QStringLiteral(", ") +
                        (tur == 1 ? mik + QStringLiteral(", 0") : QStringLiteral("0, ") + mik) +
                        QStringLiteral(", 0, 0, 0 FROM Fatura f WHERE f.Ftur = :T AND ") + mik +
                        QStringLiteral(" <> 0 AND ") + oran + QStringLiteral(" >= :Alt AND ") +
                        oran + QStringLiteral(" < :Ust AND ") + kFaturaAcik + sinir +
                        topluSira(QStringLiteral("f.Ftarih"), QStringLiteral("f.Sirano"), f),
                    {{QStringLiteral("No"), (tur == 1 ? 999969 : 999979) + slot},
                     {QStringLiteral("H"), h.Sirano},
                     {QStringLiteral("K"), h.Hesapkod},
                     {QStringLiteral("A"), h.Hesapadi.left(50)},
                     {QStringLiteral("Ek"), QStringLiteral(" N.Ft.")},
                     {QStringLiteral("T"), tur},
                     {QStringLiteral("Alt"), static_cast<double>(r) - 0.5},
                     {QStringLiteral("Ust"), static_cast<double>(r) + 0.5}},
                    f.Bastar, f.Bittar);
        }
    }
    // The item lines are already net of their discount in this mode; a separate discount row would
    // count it twice.
    if (f.SatirIskonto)
        return;
    // The invoice discount on the settings' discount account.
    for (int tur : {1, 2}) {
        durum(tur == 1 ? "Alış Faturaları İskonto Satırları Hazırlanıyor..."
                       : "Satış Faturaları İskonto Satırları Hazırlanıyor...");
        // Used by the test query and by the insert, so the test speaks for exactly the invoices
        // that would be written.
        const QString kosul = QStringLiteral(" FROM Fatura f WHERE f.Ftur = :T AND f.Ffatgisktop "
                                             "<> 0 AND ") +
                              kFaturaAcik + sinir;
        {
            // Looks for at least one invoice with a discount before the account is needed.
            // Otherwise a company that gives no discounts would be warned about a setting it does
            // not use.
            Query v(c_, QStringLiteral("SELECT f.Sirano") + kosul + QStringLiteral(" LIMIT 1"));
            v.bind(QStringLiteral("T"), tur);
            // This query reads rows and so does not go through topluCalistir. The two tests must
            // mirror those of topluSinirlar, which decide whether the names are in the text.
            if (f.Bastar.isValid())
                v.bindDate(QStringLiteral("Bas"), f.Bastar);
            if (f.Bittar.isValid())
                v.bindDate(QStringLiteral("Bit"), f.Bittar);
            v.open();
            // Goes on to the next invoice type; purchases without a discount say nothing about
            // sales.
            if (v.eof())
                continue;
        }
        Query q(c_);
        // The settings hold an account code, and HesapKoduBul turns it into the key, code and name
        // that the rows need. An empty or unknown code gives no account.
        const auto h = HesapKoduBul(q, c_.scalar(QStringLiteral("SELECT ") +
                                                 (tur == 1 ? QStringLiteral("Muhalfatisk")
                                                           : QStringLiteral("Fatiskmuhhes")) +
                                                 QStringLiteral(" FROM Params"))
                                           .toString());
        if (!h) {
            UyariMesaj(tur == 1
                           ? QStringLiteral("Parametrelerde Alış İskonto Hesabı Girilmemiş !..")
                           : QStringLiteral("Parametrelerde Satış İskonto Hesabı Girilmemiş !.."),
                       kTopluYardim);
            continue;
        }
        // The discount stands on the side opposite the items. A discount of 10 on a sale is
        // entered as Borc 10 and Alacak 0, on a purchase as Borc 0 and Alacak 10. The fixed number
        // 999990 takes the place of the line key.
        topluCalistir(c_,
                      satirEkle +
                          QStringLiteral("SELECT f.Sirano, 999990, 0, '', '', :H, :K, :A, ") +
                          belgeMetni + QStringLiteral(", ") +
                          (tur == 1 ? QStringLiteral("0, f.Ffatgisktop")
                                    : QStringLiteral("f.Ffatgisktop, 0")) +
                          QStringLiteral(", f.Ffatgisktop, 0, 0") + kosul +
                          topluSira(QStringLiteral("f.Ftarih"), QStringLiteral("f.Sirano"), f),
                      {{QStringLiteral("H"), h->Sirano},
                       {QStringLiteral("K"), h->Hesapkod},
                       {QStringLiteral("A"), h->Hesapadi.left(50)},
                       {QStringLiteral("Ek"), QStringLiteral(" N.Ft.")},
                       {QStringLiteral("T"), tur}},
                      f.Bastar, f.Bittar);
    }
}

// Enters a movement from two sides under the same Cariharkod: the current-account row, and its
// counterpart on the cash box or on the account named in the movement. The two sides come from
// separate statements and are tied together by that key alone.
void TopluMuhasebe::carileriDoldur(const TopluMuhasebeFiltresi& f) {
    const auto& d = c_.dialect();
    const QString w = c_.work(QStringLiteral("Dmuhcarisec"));
    c_.exec(QStringLiteral("DELETE FROM ") + w);
    const QString hesap = QStringLiteral("COALESCE(h.Sirano, 0), COALESCE(h.Hesapkod, ''), "
                                         "COALESCE(") +
                          d.leftText(QStringLiteral("h.Hesapadi"), 50) + QStringLiteral(", '')");
    // Per row: the party's key, code and name, the joins, the movement types.
    struct Satir {
        // Stored in the Crsirano column whatever table it comes from. On cash rows that column
        // therefore holds a Kasa key, and on the third kind of row a chart key.
        const char* Taraf;
        const char* Kod;
        const char* Ad;
        const char* Join;
        const char* Turler;
    };
    // The outer joins of the first two entries keep a movement whose card, cash box or account is
    // missing. It appears as a row without an account, which can be corrected on the page and is
    // refused by FisiHazirla until then.
    const Satir satirlar[] = {
        {"ch.Crsirano", "c.Carikod", "c.Unvan",
         "LEFT JOIN Carikart c ON c.Crsirano = ch.Crsirano LEFT JOIN Hesplan h ON h.Hesapkod = "
         "c.Muhalkod",
         nullptr},
        {"a.Sirano", "a.Kasakod", "a.Kasaadi",
         "LEFT JOIN Kasa a ON a.Sirano = ch.Kasasira LEFT JOIN Hesplan h ON h.Sirano = a.Muhsira",
         nullptr},
        {"ch.Khesmuhsno", "h.Hesapkod", "h.Hesapadi",
         "INNER JOIN Hesplan h ON h.Sirano = ch.Khesmuhsno", nullptr},
    };
    for (int islem : {1, 2}) {
        // Collections and credit notes; payments and debit notes.
        const int nakit = islem == 1 ? 1 : 2;
        const int dekont = islem == 1 ? 5 : 6;
        for (int i = 0; i < 3; ++i) {
            const Satir& s = satirlar[i];
            // The current-account row covers both types of the direction, and the other two share
            // them out. For Islem 1 the lists are (1, 5), (1) and (5), so a collection gets its
            // counterpart from the cash box and a credit note from the movement's own account.
            const QString turler = i == 0   ? QStringLiteral("(%1, %2)").arg(nakit).arg(dekont)
                                   : i == 1 ? QStringLiteral("(%1)").arg(nakit)
                                            : QStringLiteral("(%1)").arg(dekont);
            // The current-account row on the movement's side, the others on the other.
            const bool borc = (i == 0) == (islem == 2);
            // Traced for a collection of 50 (Islem 1, Tur 1): at i = 0 the comparison is true ==
            // false, so the current account gets Alacak 50; at i = 1 it is false == false, so the
            // cash box gets Borc 50. A payment (Islem 2) turns both results round.
            topluCalistir(
                c_,
                QStringLiteral("INSERT INTO ") + w +
                    QStringLiteral(" (Cariharkod, Secim, Crsirano, Fisno, Tur, Islem, Carikod, "
                                   "Unvan, Hesapfadr, Hesapkod, Hesapadi, Kisaadi, Tarih, "
                                   "Aciklama, Borc, Alacak, Tutar) SELECT ch.Cariharkod, :Sec, ") +
                    QLatin1String(s.Taraf) + QStringLiteral(", ") +
                    d.leftText(QStringLiteral("ch.Carifisno"), 10) +
                    QStringLiteral(", ch.Tur, ch.Islem, ") + d.leftText(QLatin1String(s.Kod), 20) +
                    QStringLiteral(", ") + d.leftText(QLatin1String(s.Ad), 50) +
                    QStringLiteral(", ") + hesap + QStringLiteral(", t.Kisaadi, ch.Tarih, ") +
                    d.leftText(QStringLiteral("ch.Aciklama"), 40) + QStringLiteral(", ") +
                    (borc ? QStringLiteral("ch.Miktar, 0") : QStringLiteral("0, ch.Miktar")) +
                    QStringLiteral(", ch.Miktar FROM Carihar ch ") + QLatin1String(s.Join) +
                    QStringLiteral(" LEFT JOIN Chartip t ON t.Carhartip = ch.Tur WHERE ch.Islem = "
                                   ":I AND ch.Tur IN ") +
                    turler + QStringLiteral(" AND ") + topluAcik(QStringLiteral("ch")) +
                    topluSinirlar(QStringLiteral("ch.Tarih"), f) +
                    topluSira(QStringLiteral("ch.Tarih"), QStringLiteral("ch.Cariharkod"), f),
                {{QStringLiteral("Sec"), TopluSecilmis()}, {QStringLiteral("I"), islem}}, f.Bastar,
                f.Bittar);
        }
    }
}

// Same scheme as the current-account page, with fixed sides: one set of rows for the bank account
// and one for what stands against it, both under the movement's key in Banharno.
void TopluMuhasebe::bankalariDoldur(const TopluMuhasebeFiltresi& f) {
    const auto& d = c_.dialect();
    const QString w = c_.work(QStringLiteral("Dmuhbansec"));
    c_.exec(QStringLiteral("DELETE FROM ") + w);
    const QString hesap = QStringLiteral("COALESCE(h.Sirano, 0), COALESCE(h.Hesapkod, ''), "
                                         "COALESCE(") +
                          d.leftText(QStringLiteral("h.Hesapadi"), 50) + QStringLiteral(", '')");
    struct Satir {
        // An SQL list with its brackets, placed directly after IN.
        const char* Turler;
        bool Borc;
        // Goes into Bansirano, which on the customer and expense rows therefore holds the key of
        // the card or of the expense type.
        const char* Taraf;
        const char* Kod;
        const char* Ad;
        // Reads b.Hesapno, so it may be set only where the join brings in Bankalar as b. Other
        // rows get an empty text.
        bool Hesapno;
        const char* Join;
        // Labels the row 'Gider' in place of the type name from Bhartip.
        bool Gider;
    };
    const char* bankaJoin = "LEFT JOIN Bankalar b ON b.Sirano = bh.Hesap LEFT JOIN Hesplan h ON "
                            "h.Hesapkod = b.Muhkodu";
    // The cash row joins Bankalar as well, just to show the bank's account number. Its ledger
    // account is found by chart key through a.Muhsira, whereas banks and cards name theirs by
    // code.
    const char* kasaJoin = "LEFT JOIN Bankalar b ON b.Sirano = bh.Hesap LEFT JOIN Kasa a ON "
                           "a.Sirano = bh.Kasasira LEFT JOIN Hesplan h ON h.Sirano = a.Muhsira";
    const char* cariJoin = "INNER JOIN Carikart c ON c.Crsirano = bh.Crsirano LEFT JOIN Hesplan "
                           "h ON h.Hesapkod = c.Muhalkod";
    // Each type stands in one bank entry and in one counterpart entry on the other side, and a new
    // type needs both to balance. A transfer of 200 (type 6) is entered as Alacak 200 on the bank
    // in Hesap and as Borc 200 on the bank in Hesap2.
    const Satir satirlar[] = {
        // Money in, then money out.
        {"(1, 4)", true, "bh.Hesap", "b.Bankakod", "b.Bankaadi", true, bankaJoin, false},
        {"(1)", false, "bh.Hesap", "a.Kasakod", "a.Kasaadi", true, kasaJoin, false},
        {"(4)", false, "bh.Crsirano", "c.Carikod", "c.Unvan", false, cariJoin, false},
        {"(2, 5, 6, 9)", false, "bh.Hesap", "b.Bankakod", "b.Bankaadi", true, bankaJoin, false},
        {"(2)", true, "bh.Hesap", "a.Kasakod", "a.Kasaadi", true, kasaJoin, false},
        {"(5)", true, "bh.Crsirano", "c.Carikod", "c.Unvan", false, cariJoin, false},
        {"(9)", true, "bh.Gidsirano", "g.Gidkod", "g.Aciklama", false,
         "INNER JOIN Hesplan h ON h.Hesapkod = bh.Karsimuhhes INNER JOIN Gidertur g ON g.Sirano "
         "= bh.Gidsirano",
         true},
        {"(6)", true, "bh.Hesap2", "b.Bankakod", "b.Bankaadi", false,
         "INNER JOIN Bankalar b ON b.Sirano = bh.Hesap2 INNER JOIN Hesplan h ON h.Hesapkod = "
         "b.Muhkodu",
         false},
    };
    // The statements run entry by entry, so the two rows of a movement are usually not neighbours.
    // Siralama orders the rows within an entry, not across the page.
    for (const Satir& s : satirlar)
        topluCalistir(
            c_,
            QStringLiteral("INSERT INTO ") + w +
                QStringLiteral(" (Banharno, Secim, Bansirano, Fisno, Tur, Calismatip, "
                               "Bankakod, Bankaadi, Hesapno, Hesapfadr, Hesapkod, Hesapadi, "
                               "Kisaadi, Tarih, Aciklama, Borc, Alacak, Tutar) SELECT "
                               "bh.Sirano, :Sec, ") +
                QLatin1String(s.Taraf) + QStringLiteral(", ") +
                d.leftText(QStringLiteral("bh.Fisno"), 10) +
                QStringLiteral(", bh.Tur, bh.Calismatip, ") + d.leftText(QLatin1String(s.Kod), 20) +
                QStringLiteral(", ") + d.leftText(QLatin1String(s.Ad), 50) + QStringLiteral(", ") +
                (s.Hesapno ? d.leftText(QStringLiteral("b.Hesapno"), 50) : QStringLiteral("''")) +
                QStringLiteral(", ") + hesap + QStringLiteral(", ") +
                (s.Gider ? QStringLiteral("'Gider'") : QStringLiteral("t.Kisaadi")) +
                QStringLiteral(", bh.Tarih, ") + d.leftText(QStringLiteral("bh.Aciklama"), 40) +
                QStringLiteral(", ") +
                (s.Borc ? QStringLiteral("bh.Miktar, 0") : QStringLiteral("0, bh.Miktar")) +
                QStringLiteral(", bh.Miktar FROM Bankahar bh ") + QLatin1String(s.Join) +
                QStringLiteral(" LEFT JOIN Bhartip t ON t.Bhartip = bh.Tur WHERE bh.Tur IN ") +
                QLatin1String(s.Turler) + QStringLiteral(" AND ") +
                topluAcik(QStringLiteral("bh")) + topluSinirlar(QStringLiteral("bh.Tarih"), f) +
                topluSira(QStringLiteral("bh.Tarih"), QStringLiteral("bh.Sirano"), f),
            {{QStringLiteral("Sec"), TopluSecilmis()}}, f.Bastar, f.Bittar);
}

// Runs one INSERT per entry of kCekSatirlari, assembled from the entry's flags. The aliases are
// fixed: e is the cheque, d the status change, k the card and h the account. Siralama is not used
// here; the rows follow the key of the table they are read from.
void TopluMuhasebe::cekleriDoldur(const TopluMuhasebeFiltresi& f) {
    const auto& d = c_.dialect();
    const QString w = c_.work(QStringLiteral("Dmuhcekhsec"));
    c_.exec(QStringLiteral("DELETE FROM ") + w);
    // Both bounds always: a blank date is the zero date (a blank end gives no rows).
    const QDate bas = f.Bastar.isValid() ? f.Bastar : QDate(1899, 12, 30);
    const QDate bit = f.Bittar.isValid() ? f.Bittar : QDate(1899, 12, 30);
    Query q(c_);
    for (const TopluCekSatiri& s : kCekSatirlari) {
        FisHesabi portfoy;
        // Without a portfolio account in the settings the entry is left out after a warning, and
        // the loop goes on with the next one.
        if (s.Portfoy) {
            const auto h = HesapKoduBul(
                q, c_.scalar(QStringLiteral("SELECT Portcekhes FROM Params")).toString());
            if (!h) {
                UyariMesaj(QStringLiteral("Parametrelerde porföy hesabını tanımlamalısınız !..."),
                           0);
                continue;
            }
            portfoy = *h;
        }
        // These three values fill Hesapfadr, Hesapkod and Hesapadi. The form with parameters
        // requires H, K and A in the map below, under the same condition.
        const QString hesap = s.Portfoy ? QStringLiteral(":H, :K, :A")
                                        : QStringLiteral("h.Sirano, h.Hesapkod, ") +
                                              d.leftText(QStringLiteral("h.Hesapadi"), 50);
        const QString no = QStringLiteral("COALESCE(") +
                           d.leftText(QStringLiteral("e.Ccekno"), 10) + QStringLiteral(", '')");
        // The driving table decides which alias supplies the cheque type, the posted mark and the
        // date. A cheque and its later status changes are therefore picked up and posted
        // independently of each other.
        const QString kaynak =
            s.Durumdan ? QStringLiteral("Cekdurum d INNER JOIN Cek e ON e.Csirano = d.Ceksirano")
                       : QStringLiteral("Cek e");
        const QString kart =
            s.CiroCari ? QStringLiteral("d.Cirocari") : QStringLiteral("e.Ccrsirano");
        const QString tur = s.Durumdan ? QStringLiteral("d.Cektur") : QStringLiteral("e.Ctur");
        // Type and posted mark are both read from the driving table: d.Cektur and d.Muhasebe for a
        // status change, e.Ctur and e.Muhasebe for the cheque.
        QString kosul = QStringLiteral(" WHERE ") + tur +
                        (s.Alinan ? QStringLiteral(" IN (2, 4)") : QStringLiteral(" IN (1, 3)")) +
                        QStringLiteral(" AND ") +
                        topluAcik(s.Durumdan ? QStringLiteral("d") : QStringLiteral("e"));
        // Both branches end with ORDER BY, so no further condition can be added to kosul after
        // this point. Status changes are bounded by their own date, cheques by Calvertar.
        if (s.Durumdan)
            kosul +=
                QStringLiteral(" AND d.Eskidurum = %1 AND d.Yenidurum = %2 AND d.Tarih >= :Bas "
                               "AND d.Tarih <= :Bit ORDER BY d.Sirano")
                    .arg(s.Eski)
                    .arg(s.Yeni);
        else
            kosul += QStringLiteral(" AND e.Calvertar >= :Bas AND e.Calvertar <= :Bit ORDER BY "
                                    "e.Csirano");
        // Ek is the text put after the cheque number. Cheque 123 reads "123 Nolu Çek" on an
        // ordinary row, "123 - " followed by the customer's name when it enters the portfolio, and
        // "123 - Portföyden Çıkış" when it leaves.
        QVariantMap p{{QStringLiteral("Sec"), TopluSecilmis()},
                      {QStringLiteral("Tur"), s.Tur},
                      {QStringLiteral("Tip"), QString::fromUtf8(s.Tip)},
                      {QStringLiteral("Eski"), s.Eski},
                      {QStringLiteral("Yeni"), s.Yeni},
                      {QStringLiteral("EskiAck"), QString::fromUtf8(s.EskiAck)},
                      {QStringLiteral("YeniAck"), QString::fromUtf8(s.YeniAck)},
                      {QStringLiteral("Ek"), s.Metin  ? QString::fromUtf8(s.Metin)
                                             : s.Borc ? QStringLiteral(" - ")
                                                      : QStringLiteral(" - Portföyden Çıkış")}};
        // Bound under the same condition that puts these names into the statement.
        if (s.Portfoy) {
            p.insert(QStringLiteral("H"), portfoy.Sirano);
            p.insert(QStringLiteral("K"), portfoy.Hesapkod);
            p.insert(QStringLiteral("A"), portfoy.Hesapadi.left(50));
        }
        // The portfolio row of a cheque taken names its customer; one leaving the portfolio
        // says so.
        const QString aciklama = d.leftText(
            s.Portfoy && s.Borc
                ? d.concat({no, QStringLiteral(":Ek"), QStringLiteral("COALESCE(k.Unvan, '')")})
                : d.concat({no, QStringLiteral(":Ek")}),
            40);
        // The unused side is NULL here, where the other pages write 0; FisiHazirla turns it into 0
        // while copying. Cekdursirano is 0 for rows taken from Cek, so it identifies nothing for
        // kinds 1 and 2.
        topluCalistir(
            c_,
            QStringLiteral("INSERT INTO ") + w +
                QStringLiteral(" (Ceksirano, Cekdursirano, Secim, Cekno, Tur, Cektipack, "
                               "Eskidurum, Yenidurum, Eskidurack, Yenidurack, Carikod, Unvan, "
                               "Hesapfadr, Hesapkod, Hesapadi, Aciklama, Borc, Alacak) SELECT "
                               "e.Csirano, ") +
                (s.Durumdan ? QStringLiteral("d.Sirano") : QStringLiteral("0")) +
                QStringLiteral(", :Sec, ") + no +
                QStringLiteral(", :Tur, :Tip, :Eski, :Yeni, :EskiAck, :YeniAck, ") +
                d.leftText(QStringLiteral("k.Carikod"), 20) + QStringLiteral(", ") +
                d.leftText(QStringLiteral("k.Unvan"), 50) + QStringLiteral(", ") + hesap +
                QStringLiteral(", ") + aciklama + QStringLiteral(", ") +
                (s.Borc ? QStringLiteral("e.Ctutar, NULL") : QStringLiteral("NULL, e.Ctutar")) +
                QStringLiteral(" FROM ") + kaynak +
                QStringLiteral(" INNER JOIN Carikart k ON "
                               "k.Crsirano = ") +
                kart + QStringLiteral(" ") + QLatin1String(s.Hesap) + kosul,
            p, bas, bit);
    }
}

// Changes all rows of the page in one statement. On the invoice page this touches the headers
// alone, as the lines have no Secim and go along with their invoice.
void TopluMuhasebe::TumunuSec(int Sayfa, bool Sec) {
    c_.exec(QStringLiteral("UPDATE ") + c_.work(TopluSecimTablosu(Sayfa)) +
                QStringLiteral(" SET Secim = :S"),
            {{QStringLiteral("S"), Sec ? TopluSecilmis() : TopluBirakilmis()}});
}

// Sirano is the key of the selection row, not of the document. Other rows of the same document
// keep their state.
void TopluMuhasebe::SecBirak(int Sayfa, int Sirano) {
    // Whatever is not marked as selected becomes selected, including a row with no mark at all.
    // The CASE does it in one statement, with no need to read the row first. The same text is
    // bound as Sec and as Sec2, so each name occurs once.
    c_.exec(QStringLiteral("UPDATE ") + c_.work(TopluSecimTablosu(Sayfa)) +
                QStringLiteral(" SET Secim = CASE WHEN Secim = :Sec THEN :Bir ELSE :Sec2 END WHERE "
                               "Sirano = :S"),
            {{QStringLiteral("Sec"), TopluSecilmis()},
             {QStringLiteral("Sec2"), TopluSecilmis()},
             {QStringLiteral("Bir"), TopluBirakilmis()},
             {QStringLiteral("S"), Sirano}});
}

void TopluMuhasebe::OzelSec(int Sayfa, int Sira) {
    const auto& secimler = TopluOzelSecimler(Sayfa);
    // A position outside the list leaves the present selection as it was.
    if (Sira < 0 || Sira >= static_cast<int>(secimler.size()))
        return;
    // Clearing the page and selecting the matches belong together. Were the second update to fail
    // on its own, the user's selection would be gone with nothing in its place.
    ormo::db::Transaction t(c_);
    TumunuSec(Sayfa, false);
    c_.exec(QStringLiteral("UPDATE ") + c_.work(TopluSecimTablosu(Sayfa)) +
                QStringLiteral(" SET Secim = :S WHERE ") +
                secimler[static_cast<size_t>(Sira)].Kosul,
            {{QStringLiteral("S"), TopluSecilmis()}});
    t.commit();
}

// Tablo is a bare name and may be any selection table or Dmuhfatsatsec, since they share these
// three columns. The change affects this copy and not the card it came from, and it is lost at the
// next fill. The name is cut to 50 characters, as in the fills.
void TopluMuhasebe::HesapDegistir(const QString& Tablo, int Sirano, const FisHesabi& h) {
    c_.exec(QStringLiteral("UPDATE ") + c_.work(Tablo) +
                QStringLiteral(" SET Hesapfadr = :H, Hesapkod = :K, Hesapadi = :A WHERE Sirano = "
                               ":S"),
            {{QStringLiteral("H"), h.Sirano},
             {QStringLiteral("K"), h.Hesapkod},
             {QStringLiteral("A"), h.Hesapadi.left(50)},
             {QStringLiteral("S"), Sirano}});
}

// Counts documents, not rows, because a movement is spread over two or more rows. A document
// counts in full when even one of its rows is selected.
int TopluMuhasebe::SeciliBelgeSayisi(int Sayfa) const {
    const TopluSayfaTanimi& t = topluTanim(Sayfa);
    const QVariantMap p{{QStringLiteral("Sec"), TopluSecilmis()}};
    const QString w = c_.work(t.Tablo);
    // A cheque that was taken in and later endorsed counts as 1 + 1 = 2 when both are selected,
    // since each part is marked in its own table. TopluBelgeleriIsaretle compares its result with
    // this number, so both must split the kinds alike.
    if (Sayfa != kTopluCek)
        return c_
            .scalar(QStringLiteral("SELECT COUNT(DISTINCT ") + t.Anahtar +
                        QStringLiteral(") FROM ") + w + QStringLiteral(" WHERE Secim = :Sec"),
                    p)
            .toInt();
    // Cheques taken or given count by the cheque, status changes by the change.
    return c_.scalar(QStringLiteral("SELECT COUNT(DISTINCT Ceksirano) FROM ") + w +
                         QStringLiteral(" WHERE Secim = :Sec AND Tur IN (1, 2)"),
                     p)
               .toInt() +
           c_.scalar(QStringLiteral("SELECT COUNT(DISTINCT Cekdursirano) FROM ") + w +
                         QStringLiteral(" WHERE Secim = :Sec AND Tur > 2"),
                     p)
               .toInt();
}

QString TopluMuhasebe::TamamMesaji(int Sayfa, int Adet, const QString& Yevmiyeno) {
    const char* ne = Sayfa == kTopluFatura ? " Adet Fatura Muhasebeleştirildi. Yevmiye No :"
                     : Sayfa == kTopluCari ? " Adet Cari Hareket Muhasebeleştirildi. Yevmiye No :"
                     : Sayfa == kTopluBanka
                         ? " Adet Banka Hareketi Muhasebeleştirildi. Yevmiye No :"
                         : " Adet Çek Hareketi Muhasebeleştirildi. Yevmiye No :";
    // Three invoices under number 12 read "3 Adet Fatura Muhasebeleştirildi. Yevmiye No :12".
    return QString::number(Adet) + QString::fromUtf8(ne) + Yevmiyeno;
}

// Checks first and writes afterwards: on false the user has been told why and the draft still
// holds what it held before. On true DMuhfis contains the numbered lines of the selection and
// Aciklama the voucher text.
bool TopluMuhasebe::FisiHazirla(int Sayfa, const TopluMuhasebeFiltresi& Filtre, QString& Aciklama) {
    const auto& d = c_.dialect();
    const TopluSayfaTanimi& t = topluTanim(Sayfa);
    const QString w = c_.work(t.Tablo);
    const QVariantMap sec{{QStringLiteral("Sec"), TopluSecilmis()}};
    if (c_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + w +
                      QStringLiteral(" WHERE Secim = :Sec"),
                  sec)
            .toInt() == 0) {
        UyariMesaj(QStringLiteral("Herhangi Bir Kayıt Seçilmemiş."), kTopluYardim);
        return false;
    }
    const QString satirlar = c_.work(QStringLiteral("Dmuhfatsatsec"));
    // Covers both forms of a missing account, since the code can be NULL as well as empty.
    const QString hesapsiz = QStringLiteral(" AND (Hesapkod IS NULL OR Hesapkod = '')");
    int eksik = c_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + w +
                              QStringLiteral(" WHERE Secim = :Sec") + hesapsiz,
                          sec)
                    .toInt();
    // Invoice lines have no selection mark, so they are checked through their header. The query is
    // skipped when the headers already fail, as the message would be the same.
    if (Sayfa == kTopluFatura && eksik == 0)
        eksik = c_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + satirlar +
                              QStringLiteral(" s WHERE (s.Hesapkod IS NULL OR s.Hesapkod = '') AND "
                                             "EXISTS (SELECT 1 FROM ") +
                              w +
                              QStringLiteral(" f WHERE f.FatSirano = s.Ffatsira AND f.Secim = "
                                             ":Sec)"),
                          sec)
                    .toInt();
    if (eksik > 0) {
        UyariMesaj(HesapsizSatirMesaji(), kTopluYardim);
        return false;
    }

    const QString fis = c_.work(QStringLiteral("DMuhfis"));
    const QString fis2 = c_.work(QStringLiteral("DMuhfis2"));
    // Fourteen columns for DMuhfis and DMuhfis2 alike; each SELECT below has to follow this order.
    // The last four, the Old columns, start at 0 for new lines.
    const QString sutunlar = QStringLiteral(" (Satirno, Sirano, Fsatsirano, Hesapfadr, Hesapkod, "
                                            "Hesapadi, Aciklama, Borc, Alacak, Miktar, Oldborc, "
                                            "Oldalacak, Oldmikborc, Oldmikalac) ");
    // Emptying, filling and numbering the draft take effect together, so a failure halfway does
    // not leave a partial voucher.
    ormo::db::Transaction tr(c_);
    c_.exec(QStringLiteral("DELETE FROM ") + fis);
    // Invoices go through DMuhfis2 because their lines come from two tables and have to be sorted
    // together by account code. The other pages have one table and are copied straight across.
    if (Sayfa == kTopluFatura) {
        c_.exec(QStringLiteral("DELETE FROM ") + fis2);
        // The current-account line of each invoice.
        c_.exec(QStringLiteral("INSERT INTO ") + fis2 + sutunlar +
                    QStringLiteral("SELECT Sirano, FatSirano, 0, Hesapfadr, Hesapkod, Hesapadi, ") +
                    d.concat({QStringLiteral("COALESCE(Fbelgeno, '')"), QStringLiteral(":Ek")}) +
                    QStringLiteral(", Borc, Alacak, 0, 0, 0, 0, 0 FROM ") + w +
                    QStringLiteral(" WHERE Secim = :Sec ORDER BY Sirano"),
                {{QStringLiteral("Sec"), TopluSecilmis()},
                 {QStringLiteral("Ek"), QStringLiteral(" N.Ft.İle")}});
        // Its other lines, merged per account when asked.
        const QString metin =
            d.leftText(d.concat({QStringLiteral("COALESCE(f.Fbelgeno, '')"), QStringLiteral(":Ek"),
                                 QStringLiteral("COALESCE(f.Unvan, '')")}),
                       50);
        const QVariantMap p{{QStringLiteral("Sec"), TopluSecilmis()},
                            {QStringLiteral("Ek"), QStringLiteral(" N.Ft. - ")}};
        // Lines are grouped per invoice and account, so different invoices stay apart. Two lines
        // of 40 and 60 on one account of the same invoice become one of 100. Debit and credit are
        // summed separately and not set off against each other. MIN(Sirano) picks the group's
        // first line, which supplies the account's code and name and the place in the order.
        if (Filtre.Birlestir)
            c_.exec(QStringLiteral("INSERT INTO ") + fis2 + sutunlar +
                        QStringLiteral("SELECT 0, g.Ffatsira, 0, g.Hesapfadr, i.Hesapkod, "
                                       "i.Hesapadi, ") +
                        metin +
                        QStringLiteral(", g.B, g.A, g.M, 0, 0, 0, 0 FROM (SELECT Ffatsira, "
                                       "Hesapfadr, MIN(Sirano) AS Ilk, SUM(Borc) AS B, "
                                       "SUM(Alacak) AS A, SUM(Miktar) AS M FROM ") +
                        satirlar + QStringLiteral(" GROUP BY Ffatsira, Hesapfadr) g INNER JOIN ") +
                        satirlar + QStringLiteral(" i ON i.Sirano = g.Ilk INNER JOIN ") + w +
                        QStringLiteral(" f ON f.FatSirano = g.Ffatsira WHERE f.Secim = :Sec ORDER "
                                       "BY g.Ilk"),
                    p);
        else
            c_.exec(QStringLiteral("INSERT INTO ") + fis2 + sutunlar +
                        QStringLiteral("SELECT 0, s.Ffatsira, 0, s.Hesapfadr, s.Hesapkod, "
                                       "s.Hesapadi, ") +
                        metin + QStringLiteral(", s.Borc, s.Alacak, s.Miktar, 0, 0, 0, 0 FROM ") +
                        satirlar + QStringLiteral(" s INNER JOIN ") + w +
                        QStringLiteral(" f ON f.FatSirano = s.Ffatsira WHERE f.Secim = :Sec ORDER "
                                       "BY s.Sirano"),
                    p);
        // Into the draft in account-code order.
        c_.exec(QStringLiteral("INSERT INTO ") + fis + sutunlar +
                QStringLiteral("SELECT Satirno, Sirano, Fsatsirano, Hesapfadr, Hesapkod, "
                               "Hesapadi, Aciklama, Borc, Alacak, Miktar, Oldborc, Oldalacak, "
                               "Oldmikborc, Oldmikalac FROM ") +
                fis2 + QStringLiteral(" ORDER BY Hesapkod, Dmsirano"));
    } else {
        // The key stored in the draft's Sirano column. For cheques it is the cheque's key, also on
        // rows that come from a status change.
        const QString anahtar = Sayfa == kTopluCari    ? QStringLiteral("Cariharkod")
                                : Sayfa == kTopluBanka ? QStringLiteral("Banharno")
                                                       : QStringLiteral("Ceksirano");
        // Keeps the order of the selection table. COALESCE is needed for the cheque page, where
        // the unused side is NULL.
        c_.exec(QStringLiteral("INSERT INTO ") + fis + sutunlar +
                    QStringLiteral("SELECT Sirano, ") + anahtar +
                    QStringLiteral(", 0, Hesapfadr, Hesapkod, Hesapadi, Aciklama, "
                                   "COALESCE(Borc, 0), COALESCE(Alacak, 0), 0, 0, 0, 0, 0 FROM ") +
                    w + QStringLiteral(" WHERE Secim = :Sec ORDER BY Sirano"),
                sec);
    }
    // Lines 1, 2, 3 ... in the order they came.
    const int ilk = c_.scalar(QStringLiteral("SELECT MIN(Dmsirano) FROM ") + fis).toInt();
    // The draft's own key does not have to start at 1 after the delete. If the first line got 41,
    // :F is 40 and the lines become 41 - 40 = 1, 42 - 40 = 2 and so on. The invoice lines arrive
    // here with 0 or the number of their header row, which this replaces.
    c_.exec(QStringLiteral("UPDATE ") + fis + QStringLiteral(" SET Satirno = Dmsirano - :F"),
            {{QStringLiteral("F"), ilk - 1}});
    tr.commit();

    const char* ek = Sayfa == kTopluFatura  ? " Tarihli Faturalar"
                     : Sayfa == kTopluCari  ? " Tarihli Cari Hareketler"
                     : Sayfa == kTopluBanka ? " Tarihli Banka Hareketleri"
                                            : " Tarihli Çek Hareketleri";
    const auto metin = [](const QDate& g) { return g.toString(QStringLiteral("dd.MM.yyyy")); };
    // A blank start date gives a general text without dates, even if an end date is set. When both
    // dates are the same day it is written once.
    if (!Filtre.Bastar.isValid())
        Aciklama = Sayfa == kTopluFatura  ? QStringLiteral("Toplu Fatura Muhasebeleştirme")
                   : Sayfa == kTopluCari  ? QStringLiteral("Toplu Cari Hareket Muhasebeleştirme")
                   : Sayfa == kTopluBanka ? QStringLiteral("Toplu Banka Hareketi Muhasebeleştirme")
                                          : QStringLiteral("Toplu Çek Hareketi Muhasebeleştirme");
    else if (Filtre.Bittar == Filtre.Bastar)
        Aciklama = metin(Filtre.Bastar) + QString::fromUtf8(ek);
    else
        Aciklama = metin(Filtre.Bastar) + QStringLiteral(" - ") + metin(Filtre.Bittar) +
                   QString::fromUtf8(ek);
    // If the lowest and the highest type are equal, the whole selection is of one type and can be
    // named. A mixture of purchases and sales gets no addition.
    if (Sayfa == kTopluFatura) {
        Query q(c_, QStringLiteral("SELECT MIN(Ftur) AS Ilk, MAX(Ftur) AS Son FROM ") + w +
                        QStringLiteral(" WHERE Secim = :Sec"));
        q.bind(QStringLiteral("Sec"), TopluSecilmis());
        // An aggregate without GROUP BY returns one row, so there is no test for the end. The
        // values are not NULL, as an empty selection was turned away at the top.
        q.open();
        const int ilkTur = q.asInt(QStringLiteral("Ilk"));
        if (ilkTur == q.asInt(QStringLiteral("Son")))
            Aciklama += ilkTur == 2 ? QStringLiteral(" (SATIŞ)") : QStringLiteral(" (ALIŞ)");
    }
    return true;
}

// Posts a page without anyone choosing rows. The refill selects everything within the filter and
// overrides earlier choices on the page. The result is 0 when nothing was found, an account is
// missing or the voucher service declines; otherwise it is what TaslakKaydet returns.
int TopluMuhasebe::SayfayiMuhasebelestir(int Sayfa, const TopluMuhasebeFiltresi& Filtre) {
    SayfayiDoldur(Sayfa, Filtre);
    MuhFisBasligi b;
    // The description is written straight into the voucher header b, which is why b is declared
    // before the preparation.
    if (!FisiHazirla(Sayfa, Filtre, b.Aciklama))
        return 0;
    // The voucher carries the first day of the range, or today's date when the start is open.
    b.Tarih = Filtre.Bastar.isValid() ? Filtre.Bastar : QDate::currentDate();
    MuhFisServisi s(c_);
    MuhFisIstegi i{14, 0, Sayfa, 0, 0, {}};
    // The order counts: a number is requested only after Doldur has succeeded.
    if (!s.Doldur(i, b) || !s.MuhFisNumarasiVer(b))
        return 0;
    return s.TaslakKaydet(i, b);
}

// Marks the selected documents with the voucher V and checks that none was missed. On false,
// Belgeno names the first document that does not carry V; marks already set are not taken back
// here, so that is left to the caller.
bool TopluBelgeleriIsaretle(ormo::db::Connection& c, int Sayfa, int V, QString& Belgeno) {
    const TopluSayfaTanimi& t = topluTanim(Sayfa);
    const QString w = c.work(t.Tablo);
    const QVariantMap p{{QStringLiteral("Sec"), TopluSecilmis()}};
    // Returns a subquery that still contains :Sec, so p has to be passed along with it. An extra
    // condition must begin with AND.
    const auto secilen = [&](const QString& Anahtar, const QString& Kosul) -> QString {
        return QStringLiteral("SELECT ") + Anahtar + QStringLiteral(" FROM ") + w +
               QStringLiteral(" WHERE Secim = :Sec") + Kosul;
    };
    int isaretlenen = 0;
    // Needed just for the search at the end. They name the source table and its own key, which can
    // differ from the column in the selection table: Sirano in Fatura is FatSirano in Dmuhfatsec.
    // The cheque page leaves them empty and has its own condition.
    QString tablo, anahtar;
    switch (Sayfa) {
    case kTopluFatura:
        isaretlenen = FaturalarMuhasebeIsaretiKoy(c, secilen(t.Anahtar, {}), p, V);
        tablo = QStringLiteral("Fatura");
        anahtar = QStringLiteral("Sirano");
        break;
    case kTopluCari:
        isaretlenen = CariharlarMuhasebeIsaretle(c, secilen(t.Anahtar, {}), p, V);
        tablo = QStringLiteral("Carihar");
        anahtar = QStringLiteral("Cariharkod");
        break;
    case kTopluBanka:
        isaretlenen = BankaharlarMuhasebeIsaretiKoy(c, secilen(t.Anahtar, {}), p, V);
        tablo = QStringLiteral("Bankahar");
        anahtar = QStringLiteral("Sirano");
        break;
    default:
        // Cheques are marked in two tables, each with its own kind of key: kinds 1 and 2 in Cek,
        // the rest in Cekdurum. The two results are added up to match the sum in
        // SeciliBelgeSayisi.
        isaretlenen = ormo::db::markPostedAll(
            c, CekMuhasebeIsareti(),
            secilen(QStringLiteral("Ceksirano"), QStringLiteral(" AND Tur IN (1, 2)")), p, V);
        isaretlenen += ormo::db::markPostedAll(
            c, CekdurumMuhasebeIsareti(),
            secilen(QStringLiteral("Cekdursirano"), QStringLiteral(" AND Tur > 2")), p, V);
        break;
    }
    // Compares documents marked with documents selected. With 5 selected and 4 marked, one was not
    // available, and the query below finds which.
    if (isaretlenen >= TopluMuhasebe(c).SeciliBelgeSayisi(Sayfa))
        return true;
    // One that was not marked now: posted by another user first, cancelled or gone.
    const QString bulunmayan =
        Sayfa == kTopluCek
            ? QStringLiteral(" AND NOT ((Tur IN (1, 2) AND EXISTS (SELECT 1 FROM Cek e WHERE "
                             "e.Csirano = s.Ceksirano AND e.Muhfisno = :V)) OR (Tur > 2 AND EXISTS "
                             "(SELECT 1 FROM Cekdurum d WHERE d.Sirano = s.Cekdursirano AND "
                             "d.Muhfisno = :V2)))")
            : QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + tablo +
                  QStringLiteral(" b WHERE b.") + anahtar + QStringLiteral(" = s.") + t.Anahtar +
                  QStringLiteral(" AND b.Muhfisno = :V AND b.Muhasebe = 'M')");
    // Carrying V is what tells a document marked now from one posted earlier under another
    // voucher. The first match in page order is enough, since one number is reported.
    Query q(c, QStringLiteral("SELECT s.") + t.Belgeno + QStringLiteral(" AS No FROM ") + w +
                   QStringLiteral(" s WHERE s.Secim = :Sec") + bulunmayan +
                   QStringLiteral(" ORDER BY s.Sirano"));
    q.bind(QStringLiteral("Sec"), TopluSecilmis());
    q.bind(QStringLiteral("V"), V);
    // V2 is named in the cheque condition alone, so it is bound for that page alone.
    if (Sayfa == kTopluCek)
        q.bind(QStringLiteral("V2"), V);
    q.open();
    // Empty if the search finds no such row, so a caller can get false without a document number.
    Belgeno = q.eof() ? QString() : q.asText(QStringLiteral("No"));
    return false;
}
