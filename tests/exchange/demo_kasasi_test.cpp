// The demo installation's till taken over as the window's "Kaydet" takes it: one invoice per
// credit buyer and one on the cash-sale account of the settings, "SAT-" numbers, the stock out
// of the default warehouse, the copy, the closing of the demo's cashier with a collection and a
// closing row per cash box, and the first invoice linked from the header.

#include "demo_kurulumu.h"
#include "exchange/poskasa_aktarim.h"
#include "exchange/poskasa_dosyasi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QDir>
#include <gtest/gtest.h>

// Builds the demo installation in a temporary folder, opens its till file as a second connection
// and runs one takeover from the till into the company. What the company holds is counted before
// the run and compared as a difference afterwards, so invoices and stock movements already there
// do not disturb the result. The till has to be read before the run too, because its sales table
// is empty once they have been taken over. The expected numbers come from the till itself, apart
// from the fixed 20 sales and two cash boxes.
TEST(DemoKasasi, TheDemoTillIsTakenOverIntoInvoicesAClosingAndCollections) {
    DemoKurulumu demo;
    ASSERT_TRUE(demo.baglandi());
    ormo::db::Connection& sirket = demo.sirket();
    const auto sayi = [&](const QString& sql) { return sirket.scalar(sql).toInt(); };
    const QString dosya = PoskasaDosyasiBul(1, demo.klasor(), demo.sirketDosyasi());
    ASSERT_FALSE(dosya.isEmpty());
    EXPECT_EQ(PoskasaDosyaTuru(dosya), PoskasaTuru::Sqlite);
    ormo::db::Connection kasa(QStringLiteral("demo-kasa"));
    QString hata;
    ASSERT_TRUE(PoskasaBaglan(kasa, dosya, hata));
    EXPECT_EQ(kasa.scalar(QStringLiteral("SELECT COUNT(*) FROM Dpossat")).toInt(), 20);
    // A Dfcarisira of 0 is a sale without a credit buyer. The distinct other values give one
    // invoice each, and the cash sales together add one more, hence veresiye + 1 below.
    const int veresiye =
        kasa.scalar(QStringLiteral("SELECT COUNT(DISTINCT Dfcarisira) FROM Dpossat WHERE "
                                   "Dfcarisira <> 0"))
            .toInt();
    const int kasalar =
        kasa.scalar(QStringLiteral("SELECT COUNT(DISTINCT Kasasira) FROM Dposodeme WHERE "
                                   "Kasasira > 0"))
            .toInt();
    ASSERT_GE(veresiye, 1);
    EXPECT_EQ(kasalar, 2);

    PoskasaAktarimi servis(sirket, kasa);
    PosAktarimAyarlari a;
    a.Kasiyer = 1;
    a.Persirano = servis.KasiyerPersoneli(1);
    ASSERT_NE(a.Persirano, 0);
    a.PesinCari = sayi(QStringLiteral("SELECT Poscari FROM Params"));
    a.Depo = sayi(QStringLiteral("SELECT Defdepo FROM Params"));
    ASSERT_NE(a.PesinCari, 0);
    a.Tarih = QDate::currentDate();
    a.Kullanici = QStringLiteral("ORMO");
    a.KasaDosyasi = dosya;
    const int faturalar = sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura"));
    // Sums the quantities of the outgoing rows (Stislem 2), over all warehouses or only the
    // default one. COALESCE turns the sum of no rows into 0. It reads a.Depo by reference, so it
    // may only be called once that is set.
    const auto cikis = [&](bool Depodan) {
        return sayi(
            QStringLiteral("SELECT COALESCE(SUM(Stadet), 0) FROM Stokhar WHERE Stislem = 2") +
            (Depodan ? QStringLiteral(" AND Stdepono = ") + QString::number(a.Depo) : QString()));
    };
    const int stokCikisi = cikis(false);
    const int depodanCikis = cikis(true);
    const int kasaMiktari =
        kasa.scalar(QStringLiteral("SELECT SUM(Dfmiktar) FROM Dpossat")).toInt();
    const PosAktarimSonucu s = servis.Aktar(a);

    EXPECT_EQ(s.Faturalar, veresiye + 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), faturalar + veresiye + 1);
    ormo::db::Query q(sirket, QStringLiteral("SELECT Fbelgeno, Crsirano, Fdepo FROM Fatura WHERE "
                                             "Keyvalue = :K ORDER BY Keyvalue, Sirano"));
    // The invoices of one run share the key the result returns, which keeps older invoices out of
    // the loop.
    q.bind(QStringLiteral("K"), s.Keyvalue);
    int pesin = 0;
    for (q.open(); !q.eof(); q.next()) {
        EXPECT_TRUE(q.asText(QStringLiteral("Fbelgeno")).startsWith(QStringLiteral("SAT-")));
        EXPECT_EQ(q.asInt(QStringLiteral("Fdepo")), a.Depo);
        pesin += q.asInt(QStringLiteral("Crsirano")) == a.PesinCari ? 1 : 0;
    }
    EXPECT_GE(pesin, 1);
    // The stock leaves the default warehouse, by what was sold.
    EXPECT_EQ(cikis(true) - depodanCikis, kasaMiktari);
    // The total grows by the same amount as the default warehouse, so no other warehouse gave up
    // stock.
    EXPECT_EQ(cikis(false) - stokCikisi, kasaMiktari);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Poskasasat")), 20);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsira FROM Poskasabas")), s.Fatsira);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsirano FROM Kasiyerbas")), s.Fatsira);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Persirano FROM Kasiyerbas")), a.Persirano);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasiyersat")), 2);
    EXPECT_EQ(s.Tahsilatlar, 2);
    EXPECT_EQ(kasa.scalar(QStringLiteral("SELECT COUNT(*) FROM Dpossat")).toInt(), 0);
    kasa.disconnect();
}
