/*
 * Creates a till's data file and fills it with twenty sales of one day and two cash totals. Cards,
 * customers and cash boxes are read from the company database first, so that missing data ends the
 * call before a file is made. The sales loop adds up the cash sales, and the payment rows are
 * written from those sums. All rows go in under one transaction on the till's own connection.
 */
#include "demo/demo_company.h"

#include "exchange/poskasa_dosyasi.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"

#include <QDir>
#include <vector>

namespace ormo::admin {

namespace {

struct Kart {
    int Stsirano = 0;
    QString Stokkod, Stokadi;
    double Fiyat = 0;
};

} // namespace

void DemoPoskasasiYaz(db::Connection& Sirket, const QString& ProgramKlasoru, const QDate& Bugun) {
    std::vector<Kart> kartlar;
    {
        db::Query q(Sirket, QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Fiyat4 FROM "
                                           "Stokkart WHERE Stokkod LIKE 'MLZ-%' ORDER BY "
                                           "Stokkod"));
        for (q.open(); !q.eof() && kartlar.size() < 6; q.next())
            kartlar.push_back(
                {q.asInt(QStringLiteral("Stsirano")), q.asText(QStringLiteral("Stokkod")),
                 q.asText(QStringLiteral("Stokadi")), q.asDouble(QStringLiteral("Fiyat4"))});
    }
    // The leading 0 means no account, that is a cash sale; up to two customers follow it.
    std::vector<int> alicilar{0};
    {
        db::Query q(Sirket, QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod LIKE "
                                           "'120.%' ORDER BY Carikod"));
        for (q.open(); !q.eof() && alicilar.size() < 3; q.next())
            alicilar.push_back(q.asInt(QStringLiteral("Crsirano")));
    }
    std::vector<int> kasalar;
    {
        db::Query q(Sirket, QStringLiteral("SELECT Sirano FROM Kasa ORDER BY Kasakod"));
        for (q.open(); !q.eof(); q.next())
            kasalar.push_back(q.asInt(QStringLiteral("Sirano")));
    }
    // Without cards the remainder in the sales loop would divide by zero, and without cash boxes
    // size() - 1 would wrap round. Missing customers are allowed, as every sale is then for cash.
    if (kartlar.empty() || kasalar.empty())
        return;

    const QString dosya = QDir(ProgramKlasoru).filePath(QStringLiteral("Kasalar/01/Poskasa.Tdb"));
    PoskasaOlustur(dosya);
    db::Connection kasa(QStringLiteral("demo-poskasa"));
    QString hata;
    if (!PoskasaBaglan(kasa, dosya, hata))
        throw db::DbError(QStringLiteral("Kasa dosyası açılamadı: ") + hata);
    db::Transaction t(kasa);
    // Adi and Tutar each stand twice in the statement but are bound once: the description repeats
    // the name, and the total equals the subtotal because VAT and discount are 0.
    db::Query satis(
        kasa, QStringLiteral("INSERT INTO Dpossat (Dftarih, Dfsaat, Dfcarisira, Dfstsirano, "
                             "Dfstokkod, Dfstokadi, Dfaciklama, Dfmiktar, Dffiyat, Dfaratutar, "
                             "Dfkdvoran, Dfkdvtutar, Dfiskoran, Dfisktutar, Dftutar) VALUES "
                             "(:Tarih, :Saat, :Cari, :Stok, :Kod, :Adi, :Adi, :Miktar, :Fiyat, "
                             ":Tutar, 0, 0, 0, 0, :Tutar)"));
    // The number of real customers, without the leading 0. With two of them, sale 1 goes to the
    // first, sale 3 to the second and sale 5 to the first again.
    const size_t veresiye = alicilar.size() - 1;
    double pesin[2] = {0, 0};
    for (int i = 0; i < 20; ++i) {
        const Kart& k = kartlar[static_cast<size_t>(i) % kartlar.size()];
        // Every other sale is for cash; the rest go to the accounts in turn.
        const int cari =
            i % 2 == 0 || veresiye == 0 ? 0 : alicilar[1 + static_cast<size_t>(i / 2) % veresiye];
        const double miktar = 1 + i % 3;
        satis.bind(QStringLiteral("Tarih"), db::toSerial(Bugun));
        // Four sales an hour, a quarter of an hour apart: sale 0 is at 09:00 and sale 19 at 13:45.
        satis.bind(QStringLiteral("Saat"), QStringLiteral("%1:%2:00")
                                               .arg(9 + i / 4, 2, 10, QLatin1Char('0'))
                                               .arg(i % 4 * 15, 2, 10, QLatin1Char('0')));
        satis.bind(QStringLiteral("Cari"), cari);
        satis.bind(QStringLiteral("Stok"), k.Stsirano);
        satis.bind(QStringLiteral("Kod"), k.Stokkod);
        satis.bind(QStringLiteral("Adi"), k.Stokadi);
        satis.bind(QStringLiteral("Miktar"), miktar);
        satis.bind(QStringLiteral("Fiyat"), k.Fiyat);
        satis.bind(QStringLiteral("Tutar"), miktar * k.Fiyat);
        satis.execSql();
        // Cash sales are split over two sums in turn: sales 0 and 4 go to the first, 2 and 6 to
        // the second.
        if (cari == 0)
            pesin[i / 2 % 2] += miktar * k.Fiyat;
    }
    db::Query odeme(kasa, QStringLiteral("INSERT INTO Dposodeme (Tarih, Saat, Kasasira, Tutar) "
                                         "VALUES (:Tarih, '18:00:00', :Kasa, :Tutar)"));
    for (size_t i = 0; i < 2; ++i) {
        odeme.bind(QStringLiteral("Tarih"), db::toSerial(Bugun));
        // With a single cash box the index is held at 0, so both sums go to that box.
        odeme.bind(QStringLiteral("Kasa"), kasalar[std::min(i, kasalar.size() - 1)]);
        odeme.bind(QStringLiteral("Tutar"), pesin[i]);
        odeme.execSql();
    }
    t.commit();
    kasa.disconnect();
}

} // namespace ormo::admin
