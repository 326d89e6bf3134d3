// The order dialog's sales information over 1,000,000 stock movements of 2,000 cards in two years:
// every card sold in the last year becomes a line with its sales of the year, month, week and
// day. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "orders/siparis_satir_yukle.h"
#include "platform/db/connection.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

const int kHareketSayisi = bench::adet(1000000);
constexpr int kKartSayisi = 2000;
constexpr int kParti = 500;

// Nine movements in ten go out; the card of every fifth has no sale in the last year.
class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema calisma;
        SiparisIrsaliyeCalismaTablolariTanimla(calisma);
        ormo::db::createTable(baglanti, *calisma.find(QStringLiteral("Dsipsatir")), true);
        ormo::db::Transaction t(baglanti);
        bench::kartlarEkle(baglanti, kKartSayisi);
        const qint64 bugun = ormo::db::toSerial(QDate::currentDate());
        for (int bas = 0; bas < kHareketSayisi; bas += kParti) {
            QStringList satirlar;
            for (int i = bas; i < bas + kParti && i < kHareketSayisi; ++i) {
                const int kart = 1 + i % kKartSayisi;
                const qint64 gun = kart % 5 == 0 ? 400 + i % 300 : i % 730;
                satirlar << QStringLiteral("(%1, %2, %3, %4, %5)")
                                .arg(i + 1)
                                .arg(kart)
                                .arg(i % 10 == 0 ? 1 : 2)
                                .arg(bugun - gun)
                                .arg(1 + i % 9);
            }
            baglanti.exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, "
                                         "Sttarih, Stadet) VALUES ") +
                          satirlar.join(u','));
        }
        t.commit();
    }
};

void BM_SiparisSatisBilgisi(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    if (bench::mariaDbYok(state))
        return;
    SirketVeritabani db(maria);
    int satir = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        satir = SipSatisBilgisiYukle(db.baglanti, QDate::currentDate());
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["satir"] = satir;
}

BENCHMARK(BM_SiparisSatisBilgisi)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
