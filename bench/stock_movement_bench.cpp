// Stock movements per second through the movement writer, against a bare insert of the rows it
// committed, in one transaction, with the ratio of the two. SQLite always; MariaDB when
// ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with ORMO_TEST_MARIADB_USER and
// ORMO_TEST_MARIADB_PASSWORD name a server where the user may create databases.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "stock/stock_movement_service.h"
#include "stock/stokhar_record.h"
#include "stock/stokkart_record.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kHareketSayisi = bench::adet(100000);
constexpr int kKartSayisi = 50;

// A few cards.
void kur(bench::Sirket& sirket) {
    ormo::db::Connection& c = sirket.baglanti;
    bench::kartlarEkle(c, kKartSayisi);
}

// Alternately in and out, over the cards and three warehouses; count types post no account.
StokHarBilgi hareket(int i) {
    StokHarBilgi h;
    StokharTemizle(h);
    const bool giris = i % 2 == 0;
    h.Sttur = giris ? 18 : 17;
    h.Stislem = giris ? 1 : 2;
    h.Stsirano = 1 + i % kKartSayisi;
    h.Stdepono = 1 + i % 3;
    h.Stadet = h.Stasilmik = 1 + i % 7;
    h.Stfiyat = h.Stnetfiy = 2.5 + i % 11;
    h.Stfisno = QString::number(i);
    h.Staciklama = QStringLiteral("Deneme hareketi");
    h.Acan = QStringLiteral("BENCH");
    return h;
}

double yaziciIleSure(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    StokHareketServisi servis(c);
    ormo::db::Transaction t(c);
    for (int i = 0; i < kHareketSayisi; ++i) {
        StokHarBilgi h = hareket(i);
        servis.StokHareketKaydet(h, 1, false);
    }
    t.commit();
    return bench::saniye(sure);
}

// Both in one transaction, on a fresh company each: the writer reads the next key, writes the
// row and adds to the card's totals and warehouse column.
void BM_StokHareketKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kHareketSayisi, 1, "hareket/s", kur, yaziciIleSure);
}

BENCHMARK(BM_StokHareketKaydet)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
