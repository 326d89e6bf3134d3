/*
 * Builds the order list's SQL and carries out the commands that change an order. The filter's
 * condition and its bound values come from two functions that have to agree, and the bulk commands
 * build their key list from the same pair. The approval, state and kind commands share one path:
 * open a transaction, read the order with oku, return a Sonuc if it does not qualify, otherwise
 * write with yaz. The link check first corrects the lines' delivered quantities and then leaves
 * the order's state to SiparisDurumHesapla, which sums those lines.
 */
#include "orders/siparis_durum.h"

#include "orders/siparis_irsaliye_durumu.h"
#include "orders/siparis_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stok_secim.h"
#include "stock/stok_yeniden_hesap.h"

#include <vector>

using Sonuc = SiparisDurumServisi::Sonuc;

namespace {

// One filter kind: its number, its SQL condition and its caption.
struct FiltreTanimi {
    int Tur;
    // Plain ASCII SQL without outer brackets; SiparisFiltreKosulu adds them. Columns carry the
    // table name because the list's select joins other tables.
    const char* Kosul;
    const char* Ad;
};

// Kind 0 has no row, because its condition depends on the number of days and needs a bound value.
const FiltreTanimi kFiltreler[] = {
    {1, "", "Tümü"},
    {2, "Siparis.SDurum = 0 OR Siparis.SDurum = 3", "Sadece Faturalaştırılmamışlar"},
    {3, "Siparis.SDurum = 1", "Sadece Faturalanmışlar"},
    {4, "Siparis.SDurum = 3", "Kısmı Teslim Edilmişler"},
    {5, "Siparis.Planlama = 0", "Planlanmamışlar"},
    {6, "Siparis.Planlama = 2", "Planlanmışlar"},
    {7, "Siparis.Planlama = 1", "Kısmı Planlanmışlar"},
    {8, "Siparis.Stur = 1", "Alınan Siparişler"},
    {9, "Siparis.Stur = 2", "Verilen Siparişler"},
};

// Returns a pointer into the constant table, or null for kind 0 and for unknown kinds, so callers
// test it before use.
const FiltreTanimi* filtreBul(int Tur) {
    for (const FiltreTanimi& f : kFiltreler)
        if (f.Tur == Tur)
            return &f;
    return nullptr;
}

// The order's columns a command decides on, read inside its transaction.
struct Okunan {
    // Stays false when no order has the key; the other fields then keep their zeros and mean
    // nothing.
    bool Var = false;
    int Stur = 0;
    int SDurum = 0;
    int Onaydurum = 0;
};

// Has to run inside the command's transaction: the dialect's forUpdate text is added so that the
// row read here is still in the same state when the command writes it.
Okunan oku(ormo::db::Connection& c, int Sirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT Stur, SDurum, Onaydurum FROM Siparis WHERE "
                                        "Sirano = :Sirano") +
                             c.dialect().forUpdate());
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    Okunan o;
    if (!q.eof())
        o = {true, q.asInt(QStringLiteral("Stur")), q.asInt(QStringLiteral("SDurum")),
             q.asInt(QStringLiteral("Onaydurum"))};
    q.close();
    return o;
}

// Atama is pasted into the statement as SQL, so it holds only column names, constants and
// placeholders; values travel in Degerler. The name Sirano is taken by the key: an entry of that
// name in Degerler would be replaced.
void yaz(ormo::db::Connection& c, const QString& Atama, int Sirano, QVariantMap Degerler = {}) {
    Degerler.insert(QStringLiteral("Sirano"), Sirano);
    c.exec(QStringLiteral("UPDATE Siparis SET ") + Atama +
               QStringLiteral(" WHERE Sirano = :Sirano"),
           Degerler);
}

// The keys of the filter's orders in key order.
std::vector<int> filtredekiler(ormo::db::Connection& c, const SiparisListeFiltresi& Filtre,
                               const QString& Ek = {}) {
    // Ek can follow with a plain AND because the filter's own condition is already bracketed. Kind
    // 2 with the link check's condition becomes WHERE (SDurum = 0 OR SDurum = 3) AND SDurum < 10;
    // without the brackets the AND would bind to the second half alone.
    QString kosul = SiparisFiltreKosulu(Filtre);
    if (!Ek.isEmpty())
        kosul += (kosul.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + Ek;
    ormo::db::Query q(c, QStringLiteral("SELECT Siparis.Sirano FROM Siparis") + kosul +
                             QStringLiteral(" ORDER BY Siparis.Sirano"));
    // Empty unless the condition holds the :Sipsgun placeholder, so nothing is bound that the
    // statement does not name.
    const QVariantMap degerler = SiparisFiltreDegerleri(Filtre);
    for (auto it = degerler.begin(); it != degerler.end(); ++it)
        q.bind(it.key(), it.value());
    // The keys are collected before any order is changed, so writing to the orders cannot disturb
    // the reading of the list.
    std::vector<int> siranolar;
    for (q.open(); !q.eof(); q.next())
        siranolar.push_back(q.asInt(QStringLiteral("Sirano")));
    return siranolar;
}

} // namespace

QString SiparisFiltreKosulu(const SiparisListeFiltresi& Filtre) {
    // This test has to match the one in SiparisFiltreDegerleri: the placeholder appears exactly
    // when a value is supplied for it.
    if (Filtre.Tur == 0)
        return Filtre.Sipsgun > 0 ? QStringLiteral(" WHERE Siparis.Starih >= :Sipsgun") : QString();
    const FiltreTanimi* f = filtreBul(Filtre.Tur);
    // An unknown kind and kind 1, whose condition is the empty text, both give no condition and so
    // list every order.
    if (!f || !*f->Kosul)
        return {};
    return QStringLiteral(" WHERE (") + QString::fromLatin1(f->Kosul) + u')';
}

QVariantMap SiparisFiltreDegerleri(const SiparisListeFiltresi& Filtre) {
    if (Filtre.Tur != 0 || Filtre.Sipsgun <= 0)
        return {};
    // The first day counts: with Sipsgun 7 and Bugun on the 20th the bound date is the 13th, and
    // orders of the 13th are still listed.
    return {{QStringLiteral("Sipsgun"), ormo::db::toSerial(Filtre.Bugun.addDays(-Filtre.Sipsgun))}};
}

QString SiparisFiltreAdi(int Tur) {
    const FiltreTanimi* f = filtreBul(Tur);
    // The captions hold Turkish letters and are read as UTF-8, unlike the conditions.
    return f ? QString::fromUtf8(f->Ad) : QString();
}

QString SiparisListeSecimi() {
    // The order of the CASE branches matters: the branch that also asks for an invoice stands
    // before the plain one of the same state, so state 1 with Sfatno 0 reads as delivered by note.
    // A state without a branch, 0 among them, shows as waiting. The left joins keep orders whose
    // account, type or invoice row is missing.
    return QStringLiteral(
        "SELECT Siparis.*, Carikart.Carikod, Carikart.Unvan, Siptip.Kisaadi, Fatura.Fbelgeno, "
        "Fatura.Ftarih, CASE WHEN Siparis.SDurum = 1 AND Siparis.Sfatno <> 0 THEN "
        "'Faturalanmış' WHEN Siparis.SDurum = 1 THEN 'İrsaliyelenmiş' WHEN Siparis.SDurum = 3 "
        "AND Siparis.Sfatno <> 0 THEN 'Kısmi Faturalanmış' WHEN Siparis.SDurum = 3 THEN 'Kısmi "
        "İrsaliyelenmiş' WHEN Siparis.SDurum = 11 THEN 'İptal' WHEN Siparis.SDurum = 12 THEN "
        "'Kapanmış' ELSE 'Beklemede' END AS Durumadi, CASE WHEN Siparis.Onaydurum = 1 THEN "
        "'Evet' ELSE 'Hayır' END AS Onayadi FROM Siparis LEFT JOIN Carikart ON "
        "Carikart.Crsirano = Siparis.Crsirano LEFT JOIN Siptip ON Siptip.Siptip = Siparis.Stur "
        "LEFT JOIN Fatura ON Fatura.Sirano = Siparis.Sfatno");
}

QString HataliSiparislerSecimi(ormo::db::Connection& Baglanti) {
    // Per order its lines through their index, so that the list is read in slices.
    const QString adet = QStringLiteral(
        "(SELECT COUNT(*) FROM Sipsatir WHERE Sipsatir.Ssipsirano = Siparis.Sirano)");
    // COALESCE turns the sum of no lines into 0, so the subtraction below yields a number.
    const QString gorunen = QStringLiteral("(SELECT COALESCE(SUM(Sipsatir.Ssaratutar), 0) FROM "
                                           "Sipsatir WHERE Sipsatir.Ssipsirano = Siparis.Sirano)");
    // The state and approval texts are constants here, whatever the order holds; they only fill
    // the list's columns. A subtotal off by 0.4 rounds to 0 and is not reported, and neither is
    // one off by exactly 0.5, since half goes to the even 0; 0.6 rounds to 1 and is.
    return QStringLiteral("SELECT Siparis.*, Carikart.Carikod, Carikart.Unvan, Siptip.Kisaadi, "
                          "Fatura.Fbelgeno, Fatura.Ftarih, 'Beklemede' AS Durumadi, 'Hayır' AS "
                          "Onayadi FROM Siparis INNER JOIN Carikart ON Carikart.Crsirano = "
                          "Siparis.Crsirano INNER JOIN Siptip ON Siptip.Siptip = Siparis.Stur "
                          "LEFT JOIN Fatura ON Fatura.Sirano = Siparis.Sfatno WHERE ") +
           adet + QStringLiteral(" > 0 AND (") + adet +
           QStringLiteral(" <> Siparis.Ssatirsay OR ") +
           Baglanti.dialect().roundHalfEven(QStringLiteral("Siparis.Saratoplam - ") + gorunen, 0) +
           QStringLiteral(" <> 0)");
}

SiparisDurumServisi::SiparisDurumServisi(ormo::db::Connection& Baglanti) : baglanti_(Baglanti) {}

Sonuc SiparisDurumServisi::Onayla(int Sirano, const QString& Kullanici, const QDateTime& Zaman) {
    return ormo::db::inSave(baglanti_, [&] {
        const Okunan o = oku(baglanti_, Sirano);
        if (!o.Var)
            return Sonuc::Yok;
        // Only 1 counts as approved, so an order whose approval was withdrawn (2) can be approved
        // again.
        if (o.Onaydurum == 1)
            return Sonuc::OnceOnaylanmis;
        // The user name is cut to 8 characters, the date is stored as a serial number and the time
        // as text such as 09:05.
        yaz(baglanti_,
            QStringLiteral("Onaydurum = 1, Onaylayan = :Onaylayan, Onaytarih = :Onaytarih, "
                           "Onaysaat = :Onaysaat"),
            Sirano,
            {{QStringLiteral("Onaylayan"), Kullanici.left(8)},
             {QStringLiteral("Onaytarih"), ormo::db::toSerial(Zaman.date())},
             {QStringLiteral("Onaysaat"), Zaman.time().toString(QStringLiteral("hh:mm"))}});
        return Sonuc::Yapildi;
    });
}

Sonuc SiparisDurumServisi::OnayiKaldir(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        const Okunan o = oku(baglanti_, Sirano);
        if (!o.Var)
            return Sonuc::Yok;
        // Covers both 0, never approved, and 2, already withdrawn.
        if (o.Onaydurum != 1)
            return Sonuc::Onaylanmamis;
        // Empty texts are bound as such.
        yaz(baglanti_,
            QStringLiteral("Onaydurum = 2, Onaylayan = :Bos, Onaytarih = 0, Onaysaat = :Bos"),
            Sirano, {{QStringLiteral("Bos"), QString()}});
        return Sonuc::Yapildi;
    });
}

Sonuc SiparisDurumServisi::IptalEt(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        const Okunan o = oku(baglanti_, Sirano);
        if (!o.Var)
            return Sonuc::Yok;
        // A partly delivered order (3) is refused as well, not only finished or closed ones.
        if (o.SDurum != 0)
            return Sonuc::BeklemedeDegil;
        yaz(baglanti_, QStringLiteral("SDurum = 11"), Sirano);
        return Sonuc::Yapildi;
    });
}

Sonuc SiparisDurumServisi::DurumYaz(int Sirano, int Durum) {
    return ormo::db::inSave(baglanti_, [&] {
        // The order is read only to learn whether it exists; its present state does not limit the
        // new one.
        if (!oku(baglanti_, Sirano).Var)
            return Sonuc::Yok;
        yaz(baglanti_, QStringLiteral("SDurum = :Durum"), Sirano,
            {{QStringLiteral("Durum"), Durum}});
        return Sonuc::Yapildi;
    });
}

Sonuc SiparisDurumServisi::TeklifiSipariseDonustur(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        const Okunan o = oku(baglanti_, Sirano);
        if (!o.Var)
            return Sonuc::Yok;
        if (o.Stur != 3 && o.Stur != 4)
            return Sonuc::TeklifDegil;
        // Kinds two apart share their working type in the Siptip rows (1 and 3 are sales, 2 and 4
        // purchases), so the conversion changes Stur alone.
        yaz(baglanti_, QStringLiteral("Stur = :Tur"), Sirano,
            {{QStringLiteral("Tur"), o.Stur - 2}});
        // The price is copied in the same transaction, so no order is left converted without its
        // quotation prices.
        baglanti_.exec(QStringLiteral("UPDATE Sipsatir SET Sstekliffiyat = SsFiyat WHERE "
                                      "Ssipsirano = :Sipno"),
                       {{QStringLiteral("Sipno"), Sirano}});
        return Sonuc::Yapildi;
    });
}

Sonuc SiparisDurumServisi::SiparisiTeklifeDonustur(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        const Okunan o = oku(baglanti_, Sirano);
        if (!o.Var)
            return Sonuc::Yok;
        if (o.Stur != 1 && o.Stur != 2)
            return Sonuc::SiparisDegil;
        // The reverse shift, 1 to 3 and 2 to 4, again stays on the same side of sale and purchase.
        yaz(baglanti_, QStringLiteral("Stur = :Tur"), Sirano,
            {{QStringLiteral("Tur"), o.Stur + 2}});
        return Sonuc::Yapildi;
    });
}

Sonuc SiparisDurumServisi::BaglantiKontrol(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] { return kontrol(Sirano); });
}

// Has to run inside the transaction that BaglantiKontrol opens, since it locks the order and then
// writes its lines and header.
Sonuc SiparisDurumServisi::kontrol(int Sirano) {
    const Okunan o = oku(baglanti_, Sirano);
    if (!o.Var)
        return Sonuc::Yok;
    // States 11 and 12 are set by command, not derived from deliveries; SiparisDurumHesapla would
    // overwrite them with 0, 1 or 3.
    if (o.SDurum > 10)
        return Sonuc::Atlandi;
    // Invoices count unless cancelled; delivery notes in the line's base quantity.
    ormo::db::Query q(
        baglanti_,
        QStringLiteral(
            "SELECT Sipsatir.SsSirano, Sipsatir.SsTesmik, FatTop.Fatsira, FatTop.Fsasil, "
            "IrsTop.Irsasil FROM (Sipsatir LEFT JOIN (SELECT Fatsatir.Fssipsirano, "
            "MIN(Fatsatir.Ffatsirano) AS Fatsira, SUM(Fatsatir.Fsasilmik) AS Fsasil FROM "
            "Fatsatir INNER JOIN Fatura ON Fatura.Sirano = Fatsatir.Ffatsirano WHERE "
            "Fatsatir.Fssipno = :Sipno AND (Fatura.Iptal IS NULL OR Fatura.Iptal <> 'x') GROUP BY "
            "Fatsatir.Fssipsirano) FatTop ON Sipsatir.SsSirano = FatTop.Fssipsirano) LEFT JOIN "
            "(SELECT Irssatir.Irssipsirano, SUM(Irssatir.IrsAsilmik) AS Irsasil FROM Irssatir "
            "WHERE Irssatir.Irssipno = :Sipno GROUP BY Irssatir.Irssipsirano) IrsTop ON "
            "Sipsatir.SsSirano = IrsTop.Irssipsirano WHERE Sipsatir.Ssipsirano = :Sipno ORDER BY "
            "Sipsatir.Ssipsirano, Sipsatir.SsSirano"));
    // One bound value serves all three places where the query names :Sipno. The invoice and note
    // lines are summed per order line before they are joined: joined raw, 2 invoice lines and 3
    // note lines of one order line would give 6 rows and inflate both sums.
    q.bind(QStringLiteral("Sipno"), Sirano);
    struct Satir {
        int Sira;
        double Tesmik;
    };
    // Changed lines are kept here and written after the query is closed, so the table is not
    // updated while it is being read.
    std::vector<Satir> degisen;
    // Stays 0 when no line has an invoice, which clears Sfatno at the end even if notes delivered
    // the goods.
    int fatura = 0;
    for (q.open(); !q.eof(); q.next()) {
        // The first invoice of each line; of the lines, the last one that has one.
        if (const int f = q.asInt(QStringLiteral("Fatsira")); f != 0)
            fatura = f;
        // With 4 invoiced and 2.5 on notes the line has 6.5 delivered.
        const double tesmik = Yuvarla(4, q.asDouble(QStringLiteral("Fsasil")) +
                                             q.asDouble(QStringLiteral("Irsasil")));
        // Both sides are rounded to 4 decimals, so a difference from floating-point sums alone
        // causes no write.
        if (tesmik != Yuvarla(4, q.asDouble(QStringLiteral("SsTesmik"))))
            degisen.push_back({q.asInt(QStringLiteral("SsSirano")), tesmik});
    }
    q.close();
    for (const Satir& s : degisen)
        baglanti_.exec(QStringLiteral("UPDATE Sipsatir SET SsTesmik = :Tesmik WHERE SsSirano = "
                                      ":Sira AND Ssipsirano = :Sipno"),
                       {{QStringLiteral("Tesmik"), s.Tesmik},
                        {QStringLiteral("Sira"), s.Sira},
                        {QStringLiteral("Sipno"), Sirano}});
    // Comes after the line updates because it sums SsTesmik from the table. It runs even when no
    // line changed, as the state or the invoice link may be wrong by itself.
    SiparisDurumHesapla(baglanti_, Sirano, SiparisBelgesi::Fatura, fatura);
    return Sonuc::Yapildi;
}

void SiparisDurumServisi::TumBaglantilariKontrolEt(const SiparisListeFiltresi& Filtre,
                                                   const std::function<void(int, int)>& Ilerleme) {
    // The list is read before the single transactions start. An order deleted in between makes
    // BaglantiKontrol return Yok, and the loop goes on.
    const std::vector<int> siparisler =
        filtredekiler(baglanti_, Filtre, QStringLiteral("Siparis.SDurum < 10"));
    const int toplam = static_cast<int>(siparisler.size());
    for (int i = 0; i < toplam; ++i) {
        BaglantiKontrol(siparisler[i]);
        // An empty std::function would throw when called, and the parameter is optional.
        if (Ilerleme)
            Ilerleme(i + 1, toplam);
    }
    // The open-order totals of the cards follow the delivered quantities.
    TumStokMiktarlariniHesapla(baglanti_, StokListeSorgusu{}, StokHesapKaynaklariOku(baglanti_));
}

void SiparisDurumServisi::NumaralariYenile(const SiparisListeFiltresi& Filtre) {
    ormo::db::runSave(baglanti_, [&] {
        // Read inside the transaction, so a retry works from a fresh list.
        const std::vector<int> siparisler = filtredekiler(baglanti_, Filtre);
        ormo::db::Query eski(baglanti_,
                             QStringLiteral("SELECT Sbelgeno FROM Siparis WHERE Sirano = :Sirano"));
        // Every old number is given back first, so that two listed orders may swap numbers.
        for (int s : siparisler) {
            // One query object serves the whole loop; it is closed before the next key is bound.
            eski.bind(QStringLiteral("Sirano"), s);
            eski.open();
            const QString no = eski.eof() ? QString() : eski.asText(QStringLiteral("Sbelgeno"));
            eski.close();
            ormo::db::releaseNumber(baglanti_, SiparisNumaraSutunu(), no);
            // The column is emptied along with the guard, so in the second pass no listed order
            // still carries its old number.
            yaz(baglanti_, QStringLiteral("Sbelgeno = :Bos"), s,
                {{QStringLiteral("Bos"), QString()}});
        }
        // If order 5 holds number 7 and order 7 holds number 5, both are free by now and each
        // takes its own key. Done in a single pass, order 5 would find its number still held by
        // order 7.
        for (int s : siparisler) {
            const QString no = QString::number(s);
            // Only an order outside the list can still hold the number; the exception then undoes
            // the first pass too.
            if (!ormo::db::takeNumber(baglanti_, SiparisNumaraSutunu(), no, s))
                throw ormo::db::DbError(SiparisBelgeNoMevcutMesaji());
            yaz(baglanti_, QStringLiteral("Sbelgeno = :No"), s, {{QStringLiteral("No"), no}});
        }
    });
}
