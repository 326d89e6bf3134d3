// The vehicle area at scale: the vehicle report's fuel totals per vehicle (kind 52) over
// 100,000 movements of 1,000 vehicles, for every date and for one month, and fuel movements
// saved per second through the vehicle service (the stock movement, the card's out total and
// the vehicle movement in one transaction each) against the floor of the rows they committed,
// bare. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"
#include "staff/arac_raporu.h"
#include "staff/arac_servisi.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kHareketSayisi = bench::adet(100000);
const int kAracSayisi = bench::adet(1000);
const int kKayitSayisi = bench::adet(2000);
const QDate kIlkGun(2020, 1, 1);

// Vehicles 1.. and stock card 1 the fuel is taken from.
void kur(bench::Sirket& sirket, int araclar) {
    bench::kartlarEkle(sirket.baglanti, 1);
    ormo::db::Query ekle(sirket.baglanti,
                         QStringLiteral("INSERT INTO Araclar (Sirano, Crsirano, Aracplaka, "
                                        "Kmdeyakit, Tonaj) VALUES (:S, 0, :P, 0.08, 2)"));
    ormo::db::Transaction t(sirket.baglanti);
    for (int i = 1; i <= araclar; ++i) {
        ekle.bind(QStringLiteral("S"), i);
        ekle.bind(QStringLiteral("P"), QStringLiteral("34A%1").arg(i, 5, 10, QLatin1Char('0')));
        ekle.execSql();
    }
    t.commit();
}

// Five years of movements of every vehicle in turn: fuel, readings and the other types.
class RaporSirketi : public bench::Sirket {
public:
    explicit RaporSirketi(bool maria) : Sirket(maria) {
        kur(*this, kAracSayisi);
        ormo::db::Query ekle(baglanti,
                             QStringLiteral("INSERT INTO Arachar (Sirano, Fisno, Aracsira, Tarih, "
                                            "Tur, Stsirano, Miktar, Fiyat, Tutar, Km) VALUES (:K, "
                                            ":F, :A, :T, :U, 1, :M, 40, :Tutar, :Km)"));
        ormo::db::Transaction t(baglanti);
        for (int i = 0; i < kHareketSayisi; ++i) {
            const double miktar = 20 + i % 40;
            ekle.bind(QStringLiteral("K"), i + 1);
            ekle.bind(QStringLiteral("F"), QString::number(i));
            ekle.bind(QStringLiteral("A"), 1 + i % kAracSayisi);
            ekle.bind(QStringLiteral("T"), kIlkGun.addDays(i * 1826 / kHareketSayisi));
            ekle.bind(QStringLiteral("U"), 1 + i % 4);
            ekle.bind(QStringLiteral("M"), miktar);
            ekle.bind(QStringLiteral("Tutar"), miktar * 40);
            ekle.bind(QStringLiteral("Km"), 1000 + i / kAracSayisi * 50);
            ekle.execSql();
        }
        t.commit();
    }
};

void rapor(benchmark::State& state, const QDate& Bastar, const QDate& Bittar) {
    if (bench::mariaDbYok(state))
        return;
    RaporSirketi db(state.range(0) == 1);
    int satir = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        const AracRaporSorgusu s = AracRaporSorgusuKur({52, {}, {}, Bastar, Bittar});
        ormo::db::Query q(db.baglanti, AracRaporSql(s));
        for (auto it = s.parameters.begin(); it != s.parameters.end(); ++it)
            q.bind(it.key(), it.value());
        q.open();
        satir = ormo::report::DataSet::fromQuery(q).rowCount();
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["satir"] = satir;
}

void BM_AracYakitRaporuTumu(benchmark::State& state) {
    rapor(state, {}, {});
}

void BM_AracYakitRaporuBirAy(benchmark::State& state) {
    rapor(state, QDate(2023, 3, 1), QDate(2023, 3, 31));
}

double yakitlar(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    AracServisi servis(c);
    for (int i = 0; i < kKayitSayisi; ++i) {
        AracHareket h;
        AracharTemizle(h);
        h.Kayittip = 1;
        h.Tur = kAracYakitTuru;
        servis.AracharTipYukle(h);
        h.Aracsira = 1;
        h.Plaka = QStringLiteral("34A00001");
        h.Stsirano = 1;
        h.Stokkod = QStringLiteral("1");
        h.Miktar = 10 + i % 50;
        h.Fiyat = 40;
        h.Tutar = h.Miktar * h.Fiyat;
        h.Fisno = QString::number(i);
        h.Tarih = QDate(2024, 1, 1);
        servis.AracharKaydet(h);
    }
    return bench::saniye(sure);
}

void BM_AracYakitKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(
        state, kKayitSayisi, kKayitSayisi, "kayit/s", [](bench::Sirket& s) { kur(s, 1); },
        yakitlar);
}

} // namespace

BENCHMARK(BM_AracYakitRaporuTumu)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_AracYakitRaporuBirAy)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_AracYakitKaydet)->Apply(bench::ikiMotor)->Iterations(1);

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
