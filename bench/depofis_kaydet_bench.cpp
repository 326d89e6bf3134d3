// Lines per second through the transfer save (one transfer of 1,000 lines, one transaction), with
// the cards' warehouse columns kept current, against the floor of the same rows the save commits
// (header and lines), written bare in one transaction.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "platform/db/connection.h"
#include "warehouse/depofis_kaydet.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kSatirSayisi = bench::adet(1000);
constexpr int kKartSayisi = 50;

void kur(bench::Sirket& sirket) {
    bench::belgeKartlariEkle(sirket, kKartSayisi);
}

double kayitSuresi(ormo::db::Connection& c) {
    DepofisKaydi b;
    DepofisTemizle(b);
    b.Fisno = QStringLiteral("DF1");
    b.Depo1 = 1;
    b.Depo2 = 2;
    std::vector<DepoharKaydi> satirlar;
    for (int n = 1; n <= kSatirSayisi; ++n) {
        DepoharKaydi s;
        DepoharTemizle(s);
        s.Satirno = n;
        s.Stsirano = 1 + n % kKartSayisi;
        s.Miktar = s.Asilmik = 1 + n % 7;
        s.Fiyat = 2.5 + n % 11;
        satirlar.push_back(s);
    }
    QElapsedTimer sure;
    sure.start();
    DepofisServisi(c).Kaydet(b, satirlar, {}, 1);
    return bench::saniye(sure);
}

void BM_DepofisKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kSatirSayisi, 1, "satir/s", kur, kayitSuresi);
}

BENCHMARK(BM_DepofisKaydet)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
