// Type-4 bank movements (a transfer in from a current account) saved per second through the bank
// movement service, each save its own transaction with the current-account movement, the card
// and account totals, against the floor of the rows it committed, bare, one transaction each.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "platform/db/connection.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kKayitSayisi = bench::adet(2000);

// One account and one card.
void kur(bench::Sirket& sirket) {
    sirket.baglanti.exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Yatan, Cekilen, "
                                        "Kkartbak, Dovcins) VALUES (1, 'AKB', 0, 0, 0, 0)"));
    bench::cariKartEkle(sirket.baglanti);
}

BankaHareket hareket(int i) {
    BankaHareket b;
    BankaharTemizle(b);
    b.Kayitmodu = 1;
    b.Tur = 4;
    b.Hesap = b.Crsirano = 1;
    b.Miktar = 10 + i % 100;
    b.Fisno = QString::number(i);
    b.Aciklama = QStringLiteral("Deneme hareketi");
    return b;
}

double servisIleSure(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    BankaHareketServisi servis(c);
    for (int i = 0; i < kKayitSayisi; ++i) {
        BankaHareket b = hareket(i);
        servis.BankaHareketKaydet(b);
    }
    return bench::saniye(sure);
}

void BM_BankaHareketKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kKayitSayisi, kKayitSayisi, "kayit/s", kur, servisIleSure);
}

BENCHMARK(BM_BankaHareketKaydet)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
