/*
 * Works out which invoices of one account make up its present balance and stores the result in two
 * work tables. The balance is taken from the account card after its totals have been recalculated,
 * then invoices are walked from the newest back until their sum reaches it. The rows kept pass
 * through an optional date range, are inserted one by one and feed the total and two average due
 * dates. A single summary row is written last, and the same figures go back to the caller.
 */
#include "accounts/acik_fatura.h"

#include "accounts/cari_bakiye.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"
#include "shell/util/numbers_text_dates.h"

#include <cmath>
#include <vector>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// One invoice that is still at least partly open. Tutar is its full amount, while Kalan is the
// share of it that the balance covers.
struct AcikFatura {
    int Sayi = 0;
    int Fatsira = 0;
    QString Belgeno;
    double Tarih = 0; // serial dates, as stored
    double Vade = 0;
    double AraToplam = 0;
    double IskTutar = 0;
    double KdvTutar = 0;
    double Tutar = 0;
    double Kalan = 0;
};

struct Kart {
    QString Carikod, Unvan, Telefon, Sehir;
    double Borc = 0, Alacak = 0;
};

// An unknown Crsirano gives an empty card with zero totals. The balance is then 0, the walk finds
// nothing, and the summary row is still written with zeros.
Kart kartOku(Connection& c, int Crsirano) {
    Query q(c, QStringLiteral("SELECT Carikod, Unvan, Borc, Alacak, Telefon1, Sehir FROM "
                              "Carikart WHERE Crsirano = :Crsira"));
    q.bind(QStringLiteral("Crsira"), Crsirano);
    q.open();
    Kart k;
    if (!q.eof()) {
        k.Carikod = q.asText(QStringLiteral("Carikod"));
        k.Unvan = q.asText(QStringLiteral("Unvan"));
        k.Telefon = q.asText(QStringLiteral("Telefon1"));
        k.Sehir = q.asText(QStringLiteral("Sehir"));
        k.Borc = q.asDouble(QStringLiteral("Borc"));
        k.Alacak = q.asDouble(QStringLiteral("Alacak"));
    }
    return k;
}

// Newest first until the balance is covered; the rows written, numbered with the oldest 1.
std::vector<AcikFatura> yuru(Connection& c, int Crsirano, int Fattip, double M,
                             const QDate& SonVade) {
    // COALESCE keeps invoices whose Iptal is null, since comparing null with 'x' would drop them.
    // Sirano settles the order of invoices with the same date, so the partly open one is the same
    // on each run.
    Query q(c, QStringLiteral("SELECT Sirano, Fbelgeno, Ftarih, Fvade, Faratoplam, Ffatgisktop, "
                              "Fkdvtop, Ftutar FROM Fatura WHERE Crsirano = :Crsira AND "
                              "Fcalistipi = :Calistip AND COALESCE(Iptal, '') <> 'x' ORDER BY "
                              "Ftarih DESC, Sirano DESC"));
    q.bind(QStringLiteral("Crsira"), Crsirano).bind(QStringLiteral("Calistip"), Fattip);
    q.open();
    std::vector<AcikFatura> satirlar;
    double S = 0;
    // A balance of zero or less never enters the loop and gives no rows. The step is in the loop
    // header, so the continue lines below still move on to the next invoice.
    for (; !q.eof() && S < M; q.next()) {
        const double tutar = q.asDouble(QStringLiteral("Ftutar"));
        S += tutar;
        // The invoice that passes the balance keeps only the part that fits. With M 1000 and
        // invoices of 600, 300 and 400 from the newest back, S runs 600, 900, 1300, and the last
        // keeps 400 - 300 = 100.
        const double R = S > M ? tutar - (S - M) : tutar;
        const double vade = q.value(QStringLiteral("Fvade")).toDouble();
        if (TamsayiYuvarla(R) <= 0)
            continue;
        // An invoice due after SonVade is left out but has already been added to S, so it still
        // uses up balance. With M 500, a newest invoice of 300 left out here leaves 200 for an
        // older one of 400, not the full 400.
        if (SonVade.isValid() && ormo::db::dateFromSerial(vade) > SonVade)
            continue;
        AcikFatura f;
        f.Fatsira = q.asInt(QStringLiteral("Sirano"));
        f.Belgeno = q.asText(QStringLiteral("Fbelgeno"), 10);
        f.Tarih = q.value(QStringLiteral("Ftarih")).toDouble();
        f.Vade = vade;
        f.AraToplam = q.asDouble(QStringLiteral("Faratoplam"));
        f.IskTutar = q.asDouble(QStringLiteral("Ffatgisktop"));
        f.KdvTutar = q.asDouble(QStringLiteral("Fkdvtop"));
        f.Tutar = tutar;
        f.Kalan = R;
        satirlar.push_back(f);
    }
    // Numbering waits until the walk has ended, because the count is not known earlier. Three kept
    // rows get 3, 2, 1 in the order they were read.
    const int n = static_cast<int>(satirlar.size());
    for (int k = 0; k < n; ++k)
        satirlar[k].Sayi = n - k;
    return satirlar;
}

// Whole days, halves to the even day as the engines' Round of the original did.
QDate gun(double serial) {
    return ormo::db::dateFromSerial(std::nearbyint(serial));
}

} // namespace

AcikFaturaSonucu AcikFaturaHesapla(Connection& Baglanti, int Crsirano, int Fattip,
                                   const QDate& SonVade, const QDate& Bas, const QDate& Bit) {
    return ormo::db::inSave(Baglanti, [&] {
        // The result is created inside the lambda and both tables are emptied first, so a repeated
        // run would start from zero and not add to earlier figures.
        AcikFaturaSonucu s;
        const QString satirTablosu = Baglanti.work(QStringLiteral("Acikfatsat"));
        const QString ozetTablosu = Baglanti.work(QStringLiteral("Acikfatbas"));
        // No WHERE clause: the work tables hold one calculation at a time, whatever account it was
        // for.
        Baglanti.exec(QStringLiteral("DELETE FROM ") + ozetTablosu);
        Baglanti.exec(QStringLiteral("DELETE FROM ") + satirTablosu);
        Query toplam(Baglanti);
        // Must come before kartOku, which reads Borc and Alacak from the card; the other way
        // round, the walk would use the totals from before the recalculation.
        CariBakiyeHesapla(toplam, Crsirano);
        const Kart kart = kartOku(Baglanti, Crsirano);
        double M = kart.Borc - kart.Alacak;
        // The walk needs a positive target. For Fattip 1, Borc 200 and Alacak 700 give -500, which
        // becomes 500; for other values a negative balance stays negative and yields no invoices.
        if (Fattip == 1 && M < 0)
            M = -M;
        s.Bakiye = M;
        const std::vector<AcikFatura> satirlar = yuru(Baglanti, Crsirano, Fattip, M, SonVade);
        // Counted before Bas and Bit are applied, so it can be larger than the number of rows
        // inserted below.
        s.Fatsayisi = static_cast<int>(satirlar.size());

        Query ekle(Baglanti,
                   QStringLiteral("INSERT INTO ") + satirTablosu +
                       QStringLiteral(" (Sayi, Carisira, Fatsira, Belgeno, Tarih, Vade, AraToplam, "
                                      "IskTutar, KdvTutar, Tutar, Kalan) VALUES (:Sayi, :Carisira, "
                                      ":Fatsira, :Belgeno, :Tarih, :Vade, :AraToplam, :IskTutar, "
                                      ":KdvTutar, :Tutar, :Kalan)"));
        double vadeToplam = 0, agirlikToplam = 0;
        int sayi = 0;
        for (const AcikFatura& f : satirlar) {
            // The date range only chooses which rows are stored and summed. Kalan and Sayi were
            // fixed by the walk and do not change, so the stored numbers need not start at 1. An
            // invalid date leaves that side open.
            if ((Bas.isValid() && f.Tarih < ormo::db::toSerial(Bas)) ||
                (Bit.isValid() && f.Tarih > ormo::db::toSerial(Bit)))
                continue;
            ekle.bind(QStringLiteral("Sayi"), f.Sayi)
                .bind(QStringLiteral("Carisira"), Crsirano)
                .bind(QStringLiteral("Fatsira"), f.Fatsira)
                .bind(QStringLiteral("Belgeno"), f.Belgeno)
                .bind(QStringLiteral("Tarih"), f.Tarih)
                .bind(QStringLiteral("Vade"), f.Vade)
                .bind(QStringLiteral("AraToplam"), f.AraToplam)
                .bind(QStringLiteral("IskTutar"), f.IskTutar)
                .bind(QStringLiteral("KdvTutar"), f.KdvTutar)
                .bind(QStringLiteral("Tutar"), f.Tutar)
                .bind(QStringLiteral("Kalan"), f.Kalan);
            ekle.execSql();
            // The same query object serves each row, so it is closed before the next values are
            // bound.
            ekle.close();
            ++sayi;
            s.Toplam += f.Kalan;
            vadeToplam += f.Vade;
            agirlikToplam += f.Vade * f.Kalan;
        }
        double ortvade = 0, agirlik = 0;
        if (sayi > 0) {
            // Plain average of the due dates, over the inserted rows only. Due days 45000 and
            // 45030 give 45015; weighted by open amounts of 600 and 300, the second average gives
            // 45010.
            ortvade = std::nearbyint(vadeToplam / sayi);
            s.Ortvade = gun(ortvade);
            // Guards the division. Without a weighted date, the summary row stores 0 and the
            // returned date keeps its default.
            if (s.Toplam != 0) {
                agirlik = std::nearbyint(agirlikToplam / s.Toplam);
                s.Agirlikvade = gun(agirlik);
            }
        }
        // Tutar here is the sum of the open parts, not of the full invoice amounts, and the three
        // other amount columns are stored as 0. Long card texts are cut first, so an Unvan of 60
        // characters keeps its first 50.
        Baglanti.exec(QStringLiteral("INSERT INTO ") + ozetTablosu +
                          QStringLiteral(" (Carisira, Carikod, Telefon, Sehir, Unvan, Bakiye, "
                                         "Fatsayisi, AraToplam, IskTutar, KdvTutar, Tutar, "
                                         "Ortvade, Ortagirliklivade) VALUES (:Carisira, :Carikod, "
                                         ":Telefon, :Sehir, :Unvan, :Bakiye, :Fatsayisi, 0, 0, 0, "
                                         ":Tutar, :Ortvade, :Agirlik)"),
                      {{QStringLiteral("Carisira"), Crsirano},
                       {QStringLiteral("Carikod"), kart.Carikod.left(20)},
                       {QStringLiteral("Telefon"), kart.Telefon.left(15)},
                       {QStringLiteral("Sehir"), kart.Sehir.left(20)},
                       {QStringLiteral("Unvan"), kart.Unvan.left(50)},
                       {QStringLiteral("Bakiye"), M},
                       {QStringLiteral("Fatsayisi"), s.Fatsayisi},
                       {QStringLiteral("Tutar"), s.Toplam},
                       {QStringLiteral("Ortvade"), ortvade},
                       {QStringLiteral("Agirlik"), agirlik}});
        return s;
    });
}
