// Lines per second through the work-order save (one finished order of 1,000 lines, one
// transaction: the header, the lines and a stock movement for each), against the stock writer
// writing the same 1,000 movements alone in one transaction, with the ratio of the two.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "stock/stock_movement_service.h"
#include "stock/stokhar_record.h"
#include "warehouse/uretim_emri.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kSatirSayisi = bench::adet(1000);
constexpr int kKartSayisi = 50;

// Line n: every tenth an output, the others inputs, over the cards.
UrfsatKaydi satir(int n) {
    UrfsatKaydi s;
    s.Stsirano = 1 + n % kKartSayisi;
    s.Tip = n % 10 == 0 ? 2 : 1;
    s.Urcins = s.Tip == 2 ? 1 : 0;
    s.Miktar = s.Asilmiktar = 1 + n % 7;
    s.Fiyat = 2.5 + n % 11;
    s.Satirmodu = 1;
    return s;
}

double emirSuresi(ormo::db::Connection& c) {
    UrfbasKaydi b;
    UrfbasTemizle(b);
    b.Fisno = QStringLiteral("UE1");
    b.Recete = 1;
    b.Miktar = 1;
    b.Durum = 2;
    b.Girdepo = 1;
    b.Cikdepo = 2;
    b.Kayitmodu = 1;
    std::vector<UrfsatKaydi> satirlar;
    for (int n = 1; n <= kSatirSayisi; ++n)
        satirlar.push_back(satir(n));
    QElapsedTimer sure;
    sure.start();
    UretimEmriServisi(c).Kaydet(b, satirlar);
    return bench::saniye(sure);
}

// The movements the order posts, through the stock writer alone.
double stokYazicisiSuresi(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    StokHareketServisi servis(c);
    ormo::db::Transaction t(c);
    for (int n = 1; n <= kSatirSayisi; ++n) {
        const UrfsatKaydi s = satir(n);
        StokHarBilgi h;
        StokharTemizle(h);
        h.Stsirano = s.Stsirano;
        h.Stislem = s.Tip == 1 ? 2 : 1;
        h.Sttur = s.Tip == 1 ? 71 : 70;
        h.Stdepono = s.Tip == 1 ? 1 : 2;
        h.Stadet = h.Stasilmik = s.Miktar;
        h.Stfiyat = h.Stnetfiy = s.Fiyat;
        h.Stfisno = QStringLiteral("UE1");
        h.Staciklama = UretimHareketAciklamasi(1, s.Tip);
        servis.StokHareketKaydet(h, 1, false);
    }
    t.commit();
    return bench::saniye(sure);
}

// Each on a fresh company with the same cards.
void BM_UretimEmriKaydet(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    const bool maria = state.range(0) == 1;
    double emir = 0, stok = 0;
    for (auto _ : state) {
        {
            bench::Sirket s(maria);
            bench::belgeKartlariEkle(s, kKartSayisi);
            emir = emirSuresi(s.baglanti);
        }
        bench::Sirket s(maria);
        bench::belgeKartlariEkle(s, kKartSayisi);
        stok = stokYazicisiSuresi(s.baglanti);
        state.SetIterationTime(emir);
    }
    state.counters["satir/s"] = kSatirSayisi / emir;
    state.counters["stokyazici/s"] = kSatirSayisi / stok;
    state.counters["oran"] = stok / emir;
}

BENCHMARK(BM_UretimEmriKaydet)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
