// Saves per second of one and of eight users at once, each a process of its own saving cash
// postings through the posting service into one company (tests/worker/kayit_isci.cpp). SQLite
// always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server.

#include "platform/db/connection.h"
#include "support/db/kayit_isci_ortami.h"

#include "bench_support.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

const int kKayitSayisi = std::max(8, bench::adet(2400)); // in all, shared by the users

QProcess* isci(const ormo::db::ConnectionTarget& t, int adet) {
    auto* p = new QProcess;
    p->setProcessEnvironment(kayitIsciOrtami(t));
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(ORMO_KAYIT_ISCI), {QStringLiteral("cari"), QString::number(adet)});
    return p;
}

// Arguments: 0 SQLite, 1 MariaDB; the number of users.
void BM_EszamanliCariKayit(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    const int kullanici = static_cast<int>(state.range(1));
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    double saniye = 0;
    int kaydedilen = 0, sorulan = 0;
    for (auto _ : state) {
        bench::Sirket sirket(maria);
        {
            ormo::db::Connection* c = &sirket.baglanti;
            c->exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Borc, Alacak, "
                                   "Dovbakiye) VALUES (1, '120.01', 0, 0, 0), (2, '120.02', 0, "
                                   "0, 0)"));
            c->exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES "
                                   "(1, 'K1', 'Merkez', 0)"));
        }
        QElapsedTimer saat;
        saat.start();
        std::vector<std::unique_ptr<QProcess>> isciler;
        for (int i = 0; i < kullanici; ++i)
            isciler.emplace_back(isci(sirket.veritabani().target(), kKayitSayisi / kullanici));
        kaydedilen = sorulan = 0;
        for (auto& p : isciler) {
            p->waitForFinished(-1);
            const QString cikti = QString::fromUtf8(p->readAllStandardOutput());
            kaydedilen += static_cast<int>(cikti.count(QStringLiteral("KAYDEDILDI")));
            sorulan += static_cast<int>(cikti.count(QStringLiteral("SORULDU")));
        }
        saniye = saat.nsecsElapsed() / 1e9;
        state.SetIterationTime(saniye);
    }
    state.counters["kayit_sn"] = kaydedilen / saniye;
    state.counters["kaydedilen"] = kaydedilen;
    state.counters["sorulan"] = sorulan;
}
BENCHMARK(BM_EszamanliCariKayit)
    ->Args({0, 1})
    ->Args({0, 8})
    ->Args({1, 1})
    ->Args({1, 8})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
