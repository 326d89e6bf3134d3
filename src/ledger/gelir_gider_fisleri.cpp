/*
 * Builds the draft vouchers of income entries, expense entries and expense invoices. The two entry
 * builders post the cash box first through kasaSatiri, then read the document again for its header
 * and the opposite account. The invoice builder posts the supplier first, then the Genelgid rows
 * that belong to the invoice, and last the discount, non-deductible and withholding lines. In all
 * three, baslikYaz fills the header and returns the uncut description for the lines.
 */
#include "ledger/gelir_gider_fisleri.h"

#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <cmath>
#include <vector>

using ormo::db::Query;

namespace {

const QString kKasaUyarisi = QStringLiteral("Kasanın muhasebe kodunu kontrol edin !..");

// The cash box account of entry S of Tablo (Genelgel or Genelgid) and its amount.
bool kasaSatiri(Query& q, const char* Tablo, int S, FisHesabi& Hesap, double& Miktar) {
    // The inner joins make a missing entry, cash box or ledger account look the same: no row, a
    // false result, and Hesap and Miktar left as they were. Tablo becomes part of the SQL text, so
    // it must be a fixed table name.
    q.setSql(QStringLiteral("SELECT g.Miktar, p.Sirano, p.Hesapkod, p.Hesapadi FROM ") +
             QLatin1String(Tablo) +
             QStringLiteral(" g INNER JOIN Kasa k ON k.Sirano = g.Kasasira INNER JOIN Hesplan p "
                            "ON p.Sirano = k.Muhsira WHERE g.Sirano = :S"));
    q.bind(QStringLiteral("S"), S);
    q.open();
    if (q.eof())
        return false;
    Hesap = FisHesabiOku(q);
    Miktar = q.asDouble(QStringLiteral("Miktar"));
    q.close();
    return true;
}

// The header from the document's columns: its own description, or Yedek when it has none.
QString baslikYaz(const Query& q, const QString& Yedek, MuhFisBasligi& Baslik) {
    // The header takes the first 50 characters, while the caller gets the whole text back for its
    // lines.
    QString aciklama = q.asText(QStringLiteral("Aciklama"));
    if (aciklama.isEmpty())
        aciklama = Yedek;
    Baslik.Belgeno = q.asText(QStringLiteral("Fisno"));
    Baslik.Tarih = q.asDate(QStringLiteral("Tarih"));
    Baslik.Aciklama = aciklama.left(50);
    return aciklama;
}

} // namespace

QString GelirFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                        MuhFisBasligi& Baslik) {
    Baslik.Fistipi = QStringLiteral("Gelir");
    const int s = Istek.BelgeSirano;
    Query q(c);
    FisHesabi kasa;
    double miktar = 0;
    if (!kasaSatiri(q, "Genelgel", s, kasa, miktar))
        return kKasaUyarisi;
    // The cash line goes in before the counter account is known, so a failure in the next read
    // leaves a draft with a debit only. Its description is empty, as the entry's text has not been
    // read yet.
    FisSatiriEkle(t, kasa, {}, true, miktar);
    // The credited account comes from the entry's own Karsimuhhes. The join to Gelirtur supplies
    // no column; it only requires the income type to exist.
    q.setSql(QStringLiteral("SELECT g.Fisno, g.Tarih, g.Aciklama, p.Sirano, p.Hesapkod, "
                            "p.Hesapadi FROM Genelgel g INNER JOIN Gelirtur r ON r.Sirano = "
                            "g.Gelsirano INNER JOIN Hesplan p ON p.Hesapkod = g.Karsimuhhes WHERE "
                            "g.Sirano = :S"));
    q.bind(QStringLiteral("S"), s);
    q.open();
    if (q.eof())
        return QStringLiteral("Gelir türünün muhasebe kodunu kontrol edin !..");
    const QString aciklama =
        baslikYaz(q, QString::number(s) + QStringLiteral(" Nolu Gelir Hareketi"), Baslik);
    FisSatiriEkle(t, FisHesabiOku(q), aciklama, false, miktar);
    return {};
}

QString GiderFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                        MuhFisBasligi& Baslik) {
    Baslik.Fistipi = QStringLiteral("Gider");
    const int s = Istek.BelgeSirano;
    Query q(c);
    FisHesabi kasa;
    double miktar = 0;
    if (!kasaSatiri(q, "Genelgid", s, kasa, miktar))
        return kKasaUyarisi;
    FisSatiriEkle(t, kasa, {}, false, miktar);
    // Unlike an income entry, an expense takes its account from its type, through
    // Gidertur.Hesapkod.
    q.setSql(QStringLiteral("SELECT g.Fisno, g.Tarih, g.Aciklama, g.Kdvorani, g.Kdvtutari, "
                            "p.Sirano, p.Hesapkod, p.Hesapadi FROM Genelgid g INNER JOIN Gidertur "
                            "r ON r.Sirano = g.Gidsirano INNER JOIN Hesplan p ON p.Hesapkod = "
                            "r.Hesapkod WHERE g.Sirano = :S"));
    q.bind(QStringLiteral("S"), s);
    q.open();
    if (q.eof())
        return QStringLiteral("Gider türünün muhasebe kodunu kontrol edin !..");
    const QString aciklama =
        baslikYaz(q, QString::number(s) + QStringLiteral(" Nolu Gider Hareketi"), Baslik);
    // An empty rate counts as 0: the whole amount is the expense.
    const long oran = std::lround(q.asDouble(QStringLiteral("Kdvorani")));
    const double kdv = q.asDouble(QStringLiteral("Kdvtutari"));
    // Copied out before q is closed, because KdvHesabiBul puts another statement on the same
    // query.
    const FisHesabi gider = FisHesabiOku(q);
    q.close();
    // Miktar includes the VAT. An entry of 1180 with VAT of 180 credits the cash box with 1180 and
    // debits 1000 here and 180 on the VAT account. If the rate has no account, the 180 is left out
    // and the expense stays at 1000.
    FisSatiriEkle(t, gider, aciklama, true, oran != 0 ? miktar - kdv : miktar);
    if (oran != 0)
        if (const auto h = KdvHesabiBul(q, "Kdvind", oran))
            FisSatiriEkle(t, *h, aciklama, true, kdv);
    return {};
}

QString GiderFaturasiFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                                MuhFisBasligi& Baslik) {
    Baslik.Fistipi = QStringLiteral("Gider");
    const int s = Istek.BelgeSirano;
    Query q(c, QStringLiteral("SELECT b.Fisno, b.Tarih, b.Kdvorani, b.Isktutar, b.Tutar, "
                              "b.Aciklama, b.Vergisongider, b.Stopaj, c.Unvan, p.Sirano, "
                              "p.Hesapkod, p.Hesapadi FROM Giderbas b INNER JOIN Carikart c ON "
                              "c.Crsirano = b.Crsirano INNER JOIN Hesplan p ON p.Hesapkod = "
                              "c.Muhalkod WHERE b.Sirano = :S"));
    q.bind(QStringLiteral("S"), s);
    q.open();
    // A supplier without a code, or with one that is not in Hesplan, ends here as well as a
    // missing invoice, and no line has been added yet.
    if (q.eof())
        return QStringLiteral("Gider Faturası Bilgileri Bulunamadı !..");
    const QString metin =
        baslikYaz(q,
                  q.asText(QStringLiteral("Fisno")) + QStringLiteral(" Nolu Fat.") +
                      q.asText(QStringLiteral("Unvan")),
                  Baslik);
    // The header's rate only switches the VAT lines on or off; each of them is posted by the rate
    // of its own row.
    const bool kdvli = std::lround(q.asDouble(QStringLiteral("Kdvorani"))) != 0;
    const double isk = q.asDouble(QStringLiteral("Isktutar"));
    const double vergi = q.asDouble(QStringLiteral("Vergisongider"));
    const double stopaj = q.asDouble(QStringLiteral("Stopaj"));
    const double tutar = q.asDouble(QStringLiteral("Tutar"));
    const FisHesabi cari = FisHesabiOku(q);
    q.close();
    FisSatiriEkle(t, cari, metin, false, tutar);

    // The lines post Bruttutar, the amount before the discount, which gets a credit line of its
    // own below. Gross lines of 1000, a discount of 100, VAT of 180 and a Tutar of 1080 give
    // debits of 1000 + 180 and credits of 1080 + 100.
    Query g(c, QStringLiteral("SELECT g.Bruttutar, g.Aciklama, p.Sirano, p.Hesapkod, p.Hesapadi "
                              "FROM Genelgid g INNER JOIN Gidertur r ON r.Sirano = g.Gidsirano "
                              "INNER JOIN Hesplan p ON p.Hesapkod = r.Hesapkod WHERE g.Fisbasno = "
                              ":S AND g.Miktar <> 0 ORDER BY g.Satirno, g.Sirano"));
    g.bind(QStringLiteral("S"), s);
    for (g.open(); !g.eof(); g.next())
        FisSatiriEkle(t, FisHesabiOku(g), g.asText(QStringLiteral("Aciklama")), true,
                      g.asDouble(QStringLiteral("Bruttutar")));
    g.close();

    if (kdvli) {
        struct Kdv {
            long Oran;
            double Tutar;
            QString Aciklama;
        };
        // The VAT rows are collected first, so g is closed before the account lookups start on q.
        std::vector<Kdv> kdvler;
        g.setSql(QStringLiteral("SELECT Kdvorani, Kdvtutari, Aciklama FROM Genelgid WHERE "
                                "Fisbasno = :S AND Kdvtutari <> 0 ORDER BY Satirno, Sirano"));
        g.bind(QStringLiteral("S"), s);
        for (g.open(); !g.eof(); g.next())
            kdvler.push_back({std::lround(g.asDouble(QStringLiteral("Kdvorani"))),
                              g.asDouble(QStringLiteral("Kdvtutari")),
                              g.asText(QStringLiteral("Aciklama"))});
        g.close();
        // Rows are not summed by rate: two expense rows at 18 give two VAT lines, each with its
        // own description. A row whose rate has no account is passed over without a warning.
        for (const Kdv& k : kdvler)
            if (const auto h = KdvHesabiBul(q, "Kdvind", k.Oran))
                FisSatiriEkle(t, *h, k.Aciklama, true, k.Tutar);
    }

    // Reads one account code from a settings table. Both names go into the SQL text, so they must
    // be literals, as in the calls below.
    const auto ayar = [&](const char* Tablo, const char* Kolon) {
        return c
            .scalar(QStringLiteral("SELECT ") + QLatin1String(Kolon) + QStringLiteral(" FROM ") +
                    QLatin1String(Tablo))
            .toString();
    };
    // This and the next two steps work alike: an amount of 0 skips the settings read, and an
    // amount without a ledger account adds no line and gives no warning. Discount and withholding
    // stand on the supplier's side, the non-deductible tax on the side of the expenses.
    if (isk != 0)
        if (const auto h = HesapKoduBul(q, ayar("Params", "Fatiskmuhhes")))
            FisSatiriEkle(t, *h, metin, false, isk);
    if (vergi != 0)
        if (const auto h = HesapKoduBul(q, ayar("Params2", "Kkegiderlermuh")))
            FisSatiriEkle(t, *h, metin, true, vergi);
    if (stopaj != 0)
        if (const auto h = HesapKoduBul(q, ayar("Params2", "Stopajmuh")))
            FisSatiriEkle(t, *h, metin, false, stopaj);
    return {};
}
