// Movements per second through the posting service, all in one transaction, and as the other
// areas call it (a service and a transaction per movement), each against the floor of the rows
// it committed, bare, in as many transactions. SQLite always; MariaDB when
// ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with ORMO_TEST_MARIADB_USER and
// ORMO_TEST_MARIADB_PASSWORD name a server where the user may create databases.

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include "bench_support.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

const int kHareketSayisi = bench::adet(10000);

// One card and one home-currency box.
void kur(bench::Sirket& sirket) {
    bench::cariKartEkle(sirket.baglanti);
    sirket.baglanti.exec(QStringLiteral("INSERT INTO Kasa (Kasakod, Kasaadi, Dovsira) VALUES "
                                        "('K1', 'Merkez', 0)"));
}

CariHareket hareket(int i, int Tur) {
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = 1;
    h.Tur = Tur;
    h.Islem = Tur == 1 ? 1 : 2;
    h.Miktar = 10 + i % 100;
    h.Kasasira = Tur == 1 ? 1 : 0;
    h.Kasakod = Tur == 1 ? QStringLiteral("K1") : QString();
    h.Carifisno = QString::number(i);
    h.Aciklama = QStringLiteral("Deneme hareketi");
    h.Acan = QStringLiteral("BENCH");
    return h;
}

// Arguments: backend (0 SQLite, 1 MariaDB), movement type (1 cash collection, 6 debit note).
void BM_CariHareketKaydet(benchmark::State& state) {
    const int tur = static_cast<int>(state.range(1));
    bench::writerAgainstFloor(state, kHareketSayisi, 1, "hareket/s", kur,
                              [&](ormo::db::Connection& c) {
                                  QElapsedTimer sure;
                                  sure.start();
                                  ormo::db::Transaction t(c);
                                  CariHareketServisi servis(c);
                                  for (int i = 0; i < kHareketSayisi; ++i) {
                                      CariHareket h = hareket(i, tur);
                                      servis.CariHareketKaydet(h, 1);
                                  }
                                  t.commit();
                                  return bench::saniye(sure);
                              });
}

void BM_CariHareketKaydetTekTek(benchmark::State& state) {
    const int tur = static_cast<int>(state.range(1));
    bench::writerAgainstFloor(state, kHareketSayisi, kHareketSayisi, "hareket/s", kur,
                              [&](ormo::db::Connection& c) {
                                  QElapsedTimer sure;
                                  sure.start();
                                  for (int i = 0; i < kHareketSayisi; ++i) {
                                      CariHareket h = hareket(i, tur);
                                      CariHareketServisi(c).CariHareketKaydet(h, 1);
                                  }
                                  return bench::saniye(sure);
                              });
}

void argumanlar(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mariadb", "tur"});
    for (int backend : {0, 1})
        for (int tur : {1, 6})
            b->Args({backend, tur});
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(BM_CariHareketKaydet)->Apply(argumanlar);
BENCHMARK(BM_CariHareketKaydetTekTek)->Apply(argumanlar);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
