// The cost of one unit of a recipe of 1,000 input lines over 1,000,000 stock movements of its
// cards, a thousand each, incoming and outgoing in turn: the work rows of the inputs at their
// latest incoming prices and the three totals. SQLite always; MariaDB when ORMO_TEST_MARIADB_*
// name a server.

#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "warehouse/recete_maliyet.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// Times ReceteMaliyetiHesapla on a company database that is filled once per engine and then reused
// by every iteration. The constructor of the derived company class prepares the work tables,
// cards, recipe and movements; the benchmark function then clocks the cost call alone, so filling
// never counts towards the result.
const int kSatir = bench::adet(1000);
const int kHareket = bench::adet(1000000);
constexpr int kParti = 500;

class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema calisma;
        DepoUretimCalismaTablolariTanimla(calisma);
        // The result of find is dereferenced unchecked, so both names must be among the tables
        // defined into the schema just above.
        for (const char* t : {"OpenRecMaliyetTmp", "OpenRecMalGider"})
            ormo::db::createTable(baglanti, *calisma.find(QString::fromLatin1(t)), true);
        bench::kartlarEkle(baglanti, kSatir);
        ormo::db::Transaction t(baglanti);
        baglanti.exec(QStringLiteral("INSERT INTO Uretbas (Sirano, Kod, Aciklama) VALUES (1, "
                                     "'R1', 'Reçete')"));
        for (int bas = 0; bas < kSatir; bas += kParti) {
            QStringList satirlar;
            // One arg call fills every %1, so line number, Satirno and card number agree: i = 0
            // gives (1, 1, 1, 1, 1.5, 1, 0, 0).
            for (int i = bas; i < std::min(bas + kParti, kSatir); ++i)
                satirlar << QStringLiteral("(%1, 1, %1, %1, 1.5, 1, 0, 0)").arg(i + 1);
            baglanti.exec(QStringLiteral("INSERT INTO Uretsat (Sirano, USirano, Satirno, Stsirano, "
                                         "Miktar, Tur, Urcins, Gidersira) VALUES ") +
                          satirlar.join(u','));
        }
        for (int bas = 0; bas < kHareket; bas += kParti) {
            QStringList satirlar;
            // The min cuts the last slice short, and bas < kHareket keeps it from being empty,
            // which would leave VALUES without rows.
            for (int i = bas; i < std::min(bas + kParti, kHareket); ++i)
                satirlar << QStringLiteral("(%1, %2, %3, %4)")
                                .arg(i + 1)
                                .arg(1 + i % kSatir)
                                .arg(1 + i / kSatir % 2)
                                .arg(10 + i % 97);
            baglanti.exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, "
                                         "Stnetfiy) VALUES ") +
                          satirlar.join(u','));
        }
        t.commit();
    }
};

void BM_ReceteMaliyeti(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    // Checked before the company is built, since its constructor already needs the server.
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    // Declared outside the loop so that the last iteration's total can be reported as a counter.
    ReceteMaliyeti m;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        m = ReceteMaliyetiHesapla(db.baglanti, 1);
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["stok_maliyeti"] = m.Stok;
}

BENCHMARK(BM_ReceteMaliyeti)->Apply(bench::ikiMotor)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
