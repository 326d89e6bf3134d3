// Instalment sales saved per second through the contract service: the contract key from its
// counter, the down payment's cash movement, the header and three instalments in one
// transaction each, against the floor of the rows they committed, bare; and the choice of
// instalments a collection is spread over, opened on a customer with 1,000 open instalments;
// and collections per second, in cash and by card, of eight users at once on one customer's
// instalments, each a process of its own (tests/worker/kayit_isci.cpp, writer "taksit-tahsilati").
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "instalments/sozlesme_kayitlari.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/tahsilat_secimi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include "support/db/kayit_isci_ortami.h"
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

const int kSatisSayisi = bench::adet(2000);

// Cash box 1 and instalment customer 1.
void kur(bench::Sirket& sirket) {
    sirket.baglanti.exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) "
                                        "VALUES (1, 'TL', 'Merkez', 0)"));
    ormo::db::Query ekle(sirket.baglanti, MusteriEkleSql());
    MusteriKaydi m;
    m.Kod = QStringLiteral("M1");
    m.Ad = QStringLiteral("Deneme");
    m.Soyad = QStringLiteral("Müşteri");
    MusteriEkle(ekle, m);
}

double satislar(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    SozlesmeServisi servis(c);
    for (int i = 0; i < kSatisSayisi; ++i) {
        SozlesmeKaydi k;
        SozlesmeTemizle(k);
        k.Musteri = 1;
        k.MusteriAdi = QStringLiteral("Deneme Müşteri");
        k.Tur = TaksitliSatis;
        k.Mod = 1;
        k.Toplam = k.Tutar = 1000 + i % 100;
        k.Pesmiktar = 100;
        k.Taksitsay = 3;
        k.Kasasira = 1;
        servis.SozlesmeKaydet(k);
    }
    return bench::saniye(sure);
}

void BM_TaksitliSatisKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kSatisSayisi, kSatisSayisi, "satis/s", kur, satislar);
}

BENCHMARK(BM_TaksitliSatisKaydet)->Apply(bench::ikiMotor)->Iterations(1);

const int kAcikTaksit = bench::adet(1000);

void BM_TahsilatSecimiAcilir(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    bench::Sirket sirket(state.range(0) == 1);
    ormo::db::Connection& c = sirket.baglanti;
    c.attachWork(sirket.veritabani().workLocation());
    ormo::db::createTable(
        c, *GeciciVeritabaniSemasi(QStringLiteral("Ormo")).find(QStringLiteral("Dtahsil")), true);
    kur(sirket);
    SozlesmeKaydi k;
    SozlesmeTemizle(k);
    k.Musteri = 1;
    k.Tur = TaksitliSatis;
    k.Mod = 1;
    k.Toplam = k.Tutar = 100.0 * kAcikTaksit;
    k.Taksitsay = kAcikTaksit;
    k.Kasasira = 1;
    SozlesmeServisi(c).SozlesmeKaydet(k);
    const int ilk =
        c.scalar(QStringLiteral("SELECT MIN(Sirano) FROM Taksits WHERE Musteri = 1")).toInt();
    double sure = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Filled, then read whole with its chosen total as the dialog shows it.
        TahsilatSecimiHazirla(c, 1, ilk);
        ormo::db::Query q(c, TahsilatSecimiListesiSql(c));
        int satir = 0;
        for (q.open(); !q.eof(); q.next())
            satir += q.asInt(QStringLiteral("Durum")) > 0;
        q.close();
        benchmark::DoNotOptimize(satir + SecilenToplam(c));
        sure = bench::saniye(t);
        state.SetIterationTime(sure);
    }
    state.counters["taksit"] = kAcikTaksit;
    state.counters["acilis_s"] = sure;
}

BENCHMARK(BM_TahsilatSecimiAcilir)->Apply(bench::ikiMotor)->Iterations(2);

const int kTahsilatSayisi = std::max(8, bench::adet(800));
constexpr int kTahsilatEden = 8;

void BM_EszamanliTahsilat(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    bench::Sirket sirket(state.range(0) == 1);
    kur(sirket);
    double saniye = 0;
    int kaydedilen = 0;
    for (auto _ : state) {
        QElapsedTimer saat;
        saat.start();
        std::vector<std::unique_ptr<QProcess>> isciler;
        for (int i = 0; i < kTahsilatEden; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(kayitIsciOrtami(sirket.veritabani().target()));
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QStringLiteral(ORMO_KAYIT_ISCI),
                     {QStringLiteral("yazici"), QString::number(kTahsilatSayisi / kTahsilatEden),
                      QStringLiteral("taksit-tahsilati")});
            isciler.push_back(std::move(p));
        }
        kaydedilen = 0;
        for (auto& p : isciler) {
            p->waitForFinished(-1);
            kaydedilen += static_cast<int>(
                QString::fromUtf8(p->readAllStandardOutput()).count(QStringLiteral("KAYDEDILDI")));
        }
        saniye = saat.nsecsElapsed() / 1e9;
        state.SetIterationTime(saniye);
    }
    state.counters["tahsilat_sn"] = saniye > 0 ? kaydedilen / saniye : 0;
    state.counters["kaydedilen"] = kaydedilen;
}

BENCHMARK(BM_EszamanliTahsilat)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
