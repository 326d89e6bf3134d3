// The web settings of an item with 1,000 pictures as its dialog opens them: the card read, its
// pictures copied into the work table and the grid's count and first rows read.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name the test server.

#include "exchange/urun_web_ayarlari.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// Measures how long the picture settings of one item take to open, on a company built afresh in
// each iteration. The work database is attached and its picture table created first, then the
// company's own picture table is filled and committed, all before the clock starts. The timed part
// reads the settings of card 1 and then opens the list over the work table, so the read has to
// come before the list.
const int kResimSayisi = bench::adet(1000);

void BM_UrunResimleriniAc(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    for (auto _ : state) {
        bench::Sirket sirket(state.range(0) == 1);
        ormo::db::Connection& c = sirket.baglanti;
        c.attachWork(sirket.veritabani().workLocation());
        const ormo::db::Schema is = GeciciVeritabaniSemasi(QStringLiteral("Ormo"));
        ormo::db::createTable(c, *is.find(QStringLiteral("Stokresim")), true);
        {
            ormo::db::Transaction t(c);
            bench::kartlarEkle(c, 2);
            ormo::db::Query ekle(c, QStringLiteral("INSERT INTO Stokresim (Stoksira, Renksira, "
                                                   "Dosya, Siralama, Anasayfares, Durum) VALUES "
                                                   "(:S, 0, :D, :N, :A, 1)"));
            // Every picture goes to card 1, the one opened below; the first alone is marked
            // Anasayfares, and Siralama runs from 1 without repeats.
            for (int i = 1; i <= kResimSayisi; ++i) {
                ekle.bind(QStringLiteral("S"), 1)
                    .bind(QStringLiteral("D"), QStringLiteral("/resimler/urun-%1.jpg").arg(i))
                    .bind(QStringLiteral("N"), i)
                    .bind(QStringLiteral("A"), i == 1 ? 1 : 0);
                ekle.execSql();
            }
            t.commit();
        }
        QElapsedTimer t;
        t.start();
        UrunWebAyari a;
        UrunWebAyarlariOku(c, 1, a);
        // The list's statement names the plain table, which would be the company's own, so its
        // FROM is pointed at the work table. The replacement matches the exact text "FROM
        // Stokresim"; if the statement were worded otherwise, it would stay unchanged.
        ormo::db::ListQuery liste(
            c,
            UrunResimleriSorgusu().replace(QStringLiteral("FROM Stokresim"),
                                           QStringLiteral("FROM ") +
                                               c.work(QStringLiteral("Stokresim"))),
            QStringLiteral("Siralama, Sirano"), QStringLiteral("Sirano"));
        const auto [n, okunan] = bench::listeyiAc(c, liste, 100);
        const double sure = bench::saniye(t);
        state.SetIterationTime(sure);
        state.counters["resim"] = n;
        state.counters["okunan"] = okunan;
        state.counters["acilis_s"] = sure;
    }
}

BENCHMARK(BM_UrunResimleriniAc)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
