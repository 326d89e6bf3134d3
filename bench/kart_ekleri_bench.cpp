// The bulk update of every listed stock card (cards per second) against a bare UPDATE of the
// same cards with the same values, with the ratio of the two; and the count and first page of
// the special-price list of a card that holds 10,000 of them, as the list window reads them.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name the test server.

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "stock/kart_ek_servisleri.h"
#include "stock/stok_secim.h"
#include "stock/stok_toplu_guncelle.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(1000000);
const int kFiyatSayisi = bench::adet(10000);

// Adds the cards in a transaction of its own, committed before the callers start their clocks.
void kartlar(ormo::db::Connection& c, int adet) {
    ormo::db::Transaction t(c);
    bench::kartlarEkle(c, adet);
    t.commit();
}

// Each iteration gets its own company database with freshly added cards. The bare UPDATE runs
// first and the writer second, on the same cards, and the writer's time is the one reported.
void BM_StokKartlariniTopluGuncelle(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    for (auto _ : state) {
        bench::Sirket sirket(state.range(0) == 1);
        ormo::db::Connection& c = sirket.baglanti;
        kartlar(c, kKartSayisi);
        QElapsedTimer t;
        t.start();
        {
            // The floor has no WHERE clause, so it touches every card, and its commit falls inside
            // the timed span.
            ormo::db::Transaction tr(c);
            c.exec(QStringLiteral("UPDATE Stokkart SET Durum = 2, Marka = :M, Minseviye = :N"),
                   {{QStringLiteral("M"), 3}, {QStringLiteral("N"), 4.0}});
            tr.commit();
        }
        const double ciplak = bench::saniye(t);
        t.restart();
        // The values 4 and 5 differ from the 3 and 4 left by the bare UPDATE, so the writer has
        // real changes to make on those cards.
        const int n = StokKartlariniTopluGuncelle(c, StokListeKosulu(StokFiltre{}, true, -1, -1),
                                                  {.Marka = 4, .Minseviye = 5});
        const double yazici = bench::saniye(t);
        state.SetIterationTime(yazici);
        state.counters["kart/s"] = n / yazici;
        // The writer's returned count n divides both times, so the two rates rest on the same
        // number of cards.
        state.counters["taban/s"] = n / ciplak;
        // Bare time over writer time: 2 s against 8 s gives 0.25.
        state.counters["oran"] = ciplak / yazici;
    }
}

// Two cards of 10,000 special prices each, over 500 accounts.
void BM_OzelFiyatListesi(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    for (auto _ : state) {
        bench::Sirket sirket(state.range(0) == 1);
        ormo::db::Connection& c = sirket.baglanti;
        // Ten cards are added, but the prices below go to cards 1 and 2.
        kartlar(c, 10);
        {
            ormo::db::Transaction tr(c);
            ormo::db::Query cari(c, QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, "
                                                   "Unvan, Borc, Alacak, Dovbakiye) VALUES (:K, "
                                                   ":C, :C, 0, 0, 0)"));
            for (int i = 1; i <= 500; ++i) {
                // C serves as both code and title; account 7 becomes 120.0007.
                cari.bind(QStringLiteral("K"), i)
                    .bind(QStringLiteral("C"), QStringLiteral("120.%1").arg(i, 4, 10, QChar(u'0')));
                cari.execSql();
            }
            ormo::db::Query fiyat(c, QStringLiteral("INSERT INTO Stfiyat (Stsirano, Crsirano, "
                                                    "Fiytur, Fiyat) VALUES (:S, :C, 2, :F)"));
            for (int i = 0; i < 2 * kFiyatSayisi; ++i) {
                // Card and account both follow i, and 500 is even, so card 1 meets just the
                // odd-numbered accounts. At the full size its 10,000 prices fall on 250 accounts,
                // 40 on each. The price grows with i, so no two rows share one.
                fiyat.bind(QStringLiteral("S"), 1 + i % 2)
                    .bind(QStringLiteral("C"), 1 + i % 500)
                    .bind(QStringLiteral("F"), 1.0 + i);
                fiyat.execSql();
            }
            tr.commit();
        }
        QElapsedTimer t;
        t.start();
        // Built after the clock starts, so the opening time covers the list itself as well as its
        // count and first page.
        ormo::db::ListQuery liste(c, StfiyatListesiSql(), StfiyatListesiSirasi(),
                                  QStringLiteral("Sirano"), [](ormo::db::Query& q) {
                                      // Card 1 and type 2 match the rows inserted above, which
                                      // leaves half of them, 10,000 at the full size. Card 2's
                                      // rows are there for the query to pass over.
                                      q.bind(QStringLiteral("Stsirano"), 1);
                                      q.bind(QStringLiteral("Fiytur"), 2);
                                  });
        const auto [n, okunan] = bench::listeyiAc(c, liste, 100);
        const double sure = bench::saniye(t);
        state.SetIterationTime(sure);
        state.counters["fiyat"] = n;
        state.counters["okunan"] = okunan;
        state.counters["acilis_s"] = sure;
    }
}

// One iteration, since each run builds its data anew; both benchmarks set the iteration time
// themselves from their own clock.
BENCHMARK(BM_StokKartlariniTopluGuncelle)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_OzelFiyatListesi)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
