// The monthly grid and the yearly chart of one card and of one account, and the best sellers
// and best customers, over 1,000,000 stock movements (sales lines among them) and 1,000,000
// account movements across ten years and 1,000 cards, of which the measured card and account
// hold a tenth; the bank's monthly grid over 1,000,000 bank movements of one account.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "reporting/analiz/aylik_durum.h"
#include "reporting/analiz/en_analizleri.h"
#include "reporting/analiz/yillik_grafik.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Rows in each of the three movement tables: Carihar, Bankahar and Stokhar.
const int kHareket = bench::adet(1000000);
// The floor of ten keeps a reduced run meaningful: with a single card every movement would fall on
// card 1, and with none the remainder in kart would divide by zero.
const int kKart = std::max(bench::adet(1000), 10);
constexpr int kParti = 500;
const QDate kIlkGun(2016, 1, 1);
// Lies inside the generated dates. At full size a year holds about 100,000 of the million
// movements, and about 10,000 of those belong to card 1.
constexpr int kYil = 2021;

// The card of the i-th movement: every tenth the first card.
int kart(int i) {
    // With 1,000 cards, i = 20 gives card 1 and i = 1234 gives card 235. The added 1 matches the
    // card numbers, which start at 1.
    return i % 10 == 0 ? 1 : i % kKart + 1;
}

// A company database filled by arithmetic on the row index, with no random values, so both engines
// and repeated runs measure the same rows.
class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        // The work database is attached before its tables are created, and the benchmark later
        // reads the best sellers' result from it through c.work.
        baglanti.attachWork(veritabani().workLocation());
        {
            // The block ends this transaction before doldur opens its own on the same connection.
            ormo::db::Transaction t(baglanti);
            ormo::db::createSchema(baglanti, GeciciVeritabaniSemasi(QStringLiteral("Ormo")), true);
            t.commit();
        }
        const auto tarih = [this](int i) {
            // Dates rise with i from 2016-01-01 and stop at 2025-12-28, 3,649 days later; i =
            // 500,000 of a million gives day 1,825, 2020-12-30. The product is taken in 64 bits
            // because 999,999 * 3650 does not fit an int.
            return baglanti.dialect().dateLiteral(
                kIlkGun.addDays(static_cast<qint64>(i) * 3650 / kHareket));
        };
        doldur(QStringLiteral("Carikart (Crsirano, Carikod, Unvan, Borc, Alacak)"), kKart,
               [](int i) {
                   return QStringLiteral("(%1, 'C%1', 'Cari %1', %2, %3)")
                       .arg(i + 1)
                       .arg(i % 3 * 100)
                       .arg(i % 2 * 150);
               });
        doldur(QStringLiteral("Stokkart (Stsirano, Stokkod, Stokadi, Alinan, Satilan, Aktif)"),
               kKart, [](int i) {
                   // Aktif is 1 for about one card in 97, the first being card 6 (i = 5); the
                   // measured card 1 gets 0.
                   return QStringLiteral("(%1, 'S%1', 'Stok %1', %2, %3, %4)")
                       .arg(i + 1)
                       .arg(100 + i % 50)
                       .arg(i % 120)
                       .arg(i % 97 == 5 ? 1 : 0);
               });
        // One account is enough, as each bank movement below names Hesap 1.
        doldur(QStringLiteral("Bankalar (Sirano, Bankakod, Bankaadi, Hesapno)"), 1,
               [](int) { return QStringLiteral("(1, 'B1', 'Banka', '1')"); });
        doldur(QStringLiteral("Carihar (Cariharkod, Crsirano, Tur, Islem, Tarih, Miktar)"),
               kHareket, [&](int i) {
                   // Sales, collections and payments in turn.
                   const int tur = i % 3 == 0 ? 14 : i % 3 == 1 ? 1 : 2;
                   // Islem is 1 for type 1 and 2 for the other two. Card 1 still meets all three
                   // types, because steps of ten shift the remainder by three: i = 0, 10 and 20
                   // give 14, 1 and 2.
                   return QStringLiteral("(%1, %2, %3, %4, %5, 25.5)")
                       .arg(i + 1)
                       .arg(kart(i))
                       .arg(tur)
                       .arg(tur == 1 ? 1 : 2)
                       .arg(tarih(i));
               });
        doldur(QStringLiteral("Bankahar (Sirano, Hesap, Tur, Calismatip, Tarih, Miktar)"), kHareket,
               [&](int i) {
                   return QStringLiteral("(%1, 1, %2, 1, %3, 40)")
                       .arg(i + 1)
                       .arg(i % 4 + 1)
                       .arg(tarih(i));
               });
        doldur(QStringLiteral("Stokhar (Stharkod, Stsirano, Crsirano, Stislem, Sttur, Sttarih, "
                              "Stadet, Stasilmik, Stfiyat)"),
               kHareket, [&](int i) {
                   // Sales lines (type 2) for half, purchases for the rest.
                   const bool satis = i % 2 == 0;
                   // Line i = 20 is a sale of card 1 to account 21. With 1,000 cards, card 1 takes
                   // just the multiples of ten, which are even, so its lines are all sales.
                   return QStringLiteral("(%1, %2, %3, %4, %5, %6, 2, 2, 4.5)")
                       .arg(i + 1)
                       .arg(kart(i))
                       .arg(i % kKart + 1)
                       .arg(satis ? 2 : 1)
                       .arg(satis ? 2 : 1)
                       .arg(tarih(i));
               });
    }

private:
    // Writes adet rows as INSERT statements of up to kParti rows each, all in one transaction: a
    // million rows take 2,000 statements. satir receives the index from 0 and returns one
    // bracketed row; its text goes into the SQL as it is, so it must already be quoted and match
    // the column order in hedef.
    void doldur(const QString& hedef, int adet, const std::function<QString(int)>& satir) {
        ormo::db::Transaction t(baglanti);
        for (int bas = 0; bas < adet; bas += kParti) {
            QStringList satirlar;
            // The smaller bound cuts the last batch short, so a table of one row gets one
            // statement with one row.
            for (int i = bas; i < std::min(bas + kParti, adet); ++i)
                satirlar << satir(i);
            baglanti.exec(QStringLiteral("INSERT INTO ") + hedef + QStringLiteral(" VALUES ") +
                          satirlar.join(u','));
        }
        t.commit();
    }
};

// Runs the work once and returns its wall-clock seconds; any result of the call is dropped.
double saniye(const std::function<void()>& is) {
    QElapsedTimer sure;
    sure.start();
    is();
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

// The iteration's time is the stock card's monthly grid; the others are counters.
void BM_AylikAnaliz(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        // SkipWithError does not leave the function, so the return is what prevents the database
        // from being built.
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    // Filled before the loop, so the load is in none of the measured times.
    SirketVeritabani db(maria);
    ormo::db::Connection& c = db.baglanti;
    for (auto _ : state) {
        state.SetIterationTime(saniye([&] { AylikDurumStok(c, 1, kYil, 0); }));
        state.counters["stok_cari_s"] = saniye([&] { AylikDurumStok(c, 1, kYil, 2); });
        state.counters["cari_s"] = saniye([&] { AylikDurumCari(c, 1, kYil); });
        state.counters["banka_s"] = saniye([&] { AylikDurumBanka(c, 1, kYil); });
        // The figure includes reading card 1 as well as finding its neighbour. The result of
        // KartOku is dereferenced unchecked, which relies on doldur having numbered the cards from
        // 1.
        state.counters["komsu_s"] = saniye(
            [&] { KomsuKart(c, AylikKartSirasi(1), *KartOku(c, AylikKartSirasi(1), 1), 1); });
        state.counters["grafik_stok_s"] = saniye([&] { YillikGrafikHazirla(c, 2, 1, kYil, true); });
        state.counters["grafik_cari_s"] =
            saniye([&] { YillikGrafikHazirla(c, 1, 1, kYil, false); });
        state.counters["en_cok_satan_s"] =
            saniye([&] { EnCokSatanlariYaz(c, EnCokSatanTutarSiralamasi()); });
        // The date passed lies after the last generated movement, whatever kHareket is.
        state.counters["en_iyi_musteri_s"] = saniye(
            [&] { EnIyiMusterileriYaz(c, EnIyiMusteriBaslangicSiralamasi(), QDate(2026, 1, 1)); });
    }
    // Counts the rows the best-seller step left in its work table, so an empty result shows beside
    // its time.
    state.counters["satan_kart"] =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c.work(EnCokSatanTablosu())).toDouble();
}

// A fixed count of one stops the library from calling the function again with growing iteration
// counts, each of which would refill the whole database.
BENCHMARK(BM_AylikAnaliz)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
