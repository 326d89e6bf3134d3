// The sales representatives' van at scale: "Bilgi Hazırla" filling the van's stock table from
// 1,000,000 stock cards in one statement, and a van sale of 1,000 lines (the sales invoice with
// its stock movements through the invoice writer, one transaction) in lines per second against
// the floor of the rows it committed, bare. SQLite always; MariaDB when ORMO_TEST_MARIADB_*
// name a server.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "staff/personel_kart.h"
#include "staff/plasiyer/plasiyer_servisi.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(1000000);
const int kSatirSayisi = bench::adet(1000);

// Stock cards 1..adet with a price and some of them in the van's warehouse 2, inserted in
// slices of one statement each.
void kartlar(ormo::db::Connection& c, int adet) {
    constexpr int kDilim = 500;
    ormo::db::Transaction t(c);
    for (int bas = 1; bas <= adet; bas += kDilim) {
        QStringList degerler;
        for (int i = bas; i < bas + kDilim && i <= adet; ++i)
            degerler << QStringLiteral("(%1, '%1', 'Kart %1', 'ADET', %2, %3)")
                            .arg(i)
                            .arg(1 + i % 90)
                            .arg(i % 7);
        c.exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Birim, Fiyat4, "
                              "Depo2) VALUES ") +
               degerler.join(u','));
    }
    t.commit();
}

void calismaTablosu(bench::Sirket& s) {
    s.baglanti.attachWork(s.veritabani().workLocation());
    const ormo::db::Schema is = GeciciVeritabaniSemasi(QStringLiteral("Ormo"));
    ormo::db::createTable(s.baglanti, *is.find(QStringLiteral("Dplasiyer")), true);
}

int plasiyer(ormo::db::Connection& c) {
    c.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                          "Dovbakiye) VALUES (1, '120.1', 'Satış', 0, 0, 0)"));
    PerKart k;
    PersonelTemizle(k);
    k.Perissoy = QStringLiteral("Plasiyer");
    k.Plasiyer = 1;
    k.Perdepo = 2;
    k.Persatcr = 1;
    PersonelKartKaydet(c, k, 1);
    return k.Persirano;
}

void BM_PlasiyerBilgiHazirla(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    bench::Sirket s(state.range(0) == 1);
    kartlar(s.baglanti, kKartSayisi);
    calismaTablosu(s);
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        PlasiyerStokDoldur(s.baglanti, 2);
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["kart"] = kKartSayisi;
    state.counters["satir"] =
        s.baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + PlasiyerTablosu(s.baglanti))
            .toDouble();
}

double satis(ormo::db::Connection& c) {
    const int p = plasiyer(c);
    std::vector<PlasiyerSatiri> satirlar;
    for (int i = 1; i <= kSatirSayisi; ++i)
        satirlar.push_back({i, QStringLiteral("ADET"), 1.0 + i % 90, 1.0 + i % 5, 0});
    QElapsedTimer sure;
    sure.start();
    PlasiyerSatisKaydet(c, {p, QDate(2026, 3, 10), 1, 0, 0}, satirlar);
    return bench::saniye(sure);
}

void BM_PlasiyerSatisi(benchmark::State& state) {
    bench::writerAgainstFloor(
        state, kSatirSayisi, 1, "satir/s",
        [](bench::Sirket& s) { kartlar(s.baglanti, kSatirSayisi); }, satis);
}

BENCHMARK(BM_PlasiyerBilgiHazirla)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_PlasiyerSatisi)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
