// The scale's PLU file of every card with a barcode (100,000 cards, the Digi SM-25's four
// records each, the largest of the three models): seconds and memory added while writing.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name the test server.

#include "exchange/terazi_dosyasi.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include "bench_support.h"
#include "resident_memory.h"
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(100000);

void BM_TeraziDosyasi(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    for (auto _ : state) {
        bench::Sirket sirket(state.range(0) == 1);
        ormo::db::Connection& c = sirket.baglanti;
        {
            ormo::db::Transaction t(c);
            bench::kartlarEkle(c, kKartSayisi);
            c.exec(QStringLiteral("UPDATE Stokkart SET Teraziplu = Stokkod, Barkod = Stokkod, "
                                  "Stokadi = 'Kaşar Peyniri Tam Yağlı', Fiyat4 = Stsirano * 0.01"));
            t.commit();
        }
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("OrmoTer.plu"));
        const double once = bench::statusMb("VmRSS");
        bench::resetPeak();
        QElapsedTimer t;
        t.start();
        QString hata;
        const int n = TeraziDosyasiYaz(c, {}, TeraziModeli::DigiSm25, 4, dosya, hata);
        const double sure = bench::saniye(t);
        state.SetIterationTime(sure);
        state.counters["kart"] = n;
        state.counters["sure_s"] = sure;
        state.counters["bellek_mb"] = bench::statusMb("VmHWM") - once;
        state.counters["dosya_mb"] = QFileInfo(dosya).size() / 1048576.0;
    }
}

BENCHMARK(BM_TeraziDosyasi)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
