// The agenda at scale: one month's appointments loaded for one person and for every person
// when the month holds 10,000 of them, and the first slice of the list page, in its order, over
// 100,000 appointments of ten persons. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a
// server.

#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "staff/ajanda_servisi.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kAyinRandevulari = bench::adet(10000);
const int kTumRandevular = bench::adet(100000);
constexpr int kKisiler = 10;
const QDate kAy(2026, 3, 1);

// Persons 1..10; Adet appointments, the first AyIcinde of them spread over March for person 1,
// the rest over the years before it for every person in turn.
class AjandaSirketi : public bench::Sirket {
public:
    AjandaSirketi(bool maria, int adet, int ayIcinde) : Sirket(maria) {
        ormo::db::Transaction t(baglanti);
        ormo::db::Query kisi(baglanti, QStringLiteral("INSERT INTO Personel (Persirano, Perkod, "
                                                      "Perissoy, Planlama) VALUES (:K, :Kod, "
                                                      ":Ad, 1)"));
        for (int k = 1; k <= kKisiler; ++k) {
            kisi.bind(QStringLiteral("K"), k);
            kisi.bind(QStringLiteral("Kod"), QStringLiteral("P%1").arg(k));
            kisi.bind(QStringLiteral("Ad"), QStringLiteral("Kişi %1").arg(k));
            kisi.execSql();
        }
        ormo::db::Query app(baglanti,
                            QStringLiteral("INSERT INTO Planapp (Appid, Bastar, Bittar, Bassaat, "
                                           "Bitsaat, Aciklama, Alarmvar, Alarmonce, Karttip, "
                                           "Kartsirano) VALUES (:Appid, :Tarih, :Tarih, "
                                           "'10:00:00', '10:29:59', :Aciklama, 1, 0, 0, 0)"));
        ormo::db::Query bag(baglanti, QStringLiteral("INSERT INTO Planlink (Persirano, Pappid) "
                                                     "VALUES (:Persirano, :Appid)"));
        for (int i = 0; i < adet; ++i) {
            const QString id = QStringLiteral("app-%1").arg(i, 8, 10, QLatin1Char('0'));
            const bool ayda = i < ayIcinde;
            app.bind(QStringLiteral("Appid"), id);
            app.bindDate(QStringLiteral("Tarih"),
                         ayda ? kAy.addDays(i % 31) : kAy.addDays(-1 - i % 3000));
            app.bind(QStringLiteral("Aciklama"), QStringLiteral("Randevu %1").arg(i));
            app.execSql();
            bag.bind(QStringLiteral("Persirano"), ayda ? 1 : 1 + i % kKisiler);
            bag.bind(QStringLiteral("Appid"), id);
            bag.execSql();
        }
        t.commit();
    }
};

void ayYukle(benchmark::State& state, int kisi) {
    if (bench::mariaDbYok(state))
        return;
    AjandaSirketi db(state.range(0) == 1, kAyinRandevulari * 2, kAyinRandevulari);
    qsizetype satir = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        satir = AjandaDonemiYukle(db.baglanti, kAy.addDays(-7), kAy.addDays(41), kisi).size();
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["satir"] = static_cast<double>(satir);
}

void BM_AjandaAyBirKisi(benchmark::State& state) {
    ayYukle(state, 1);
}

void BM_AjandaAyHerkes(benchmark::State& state) {
    ayYukle(state, 0);
}

// The list page as it opens: its count and the first slice of its rows.
void BM_AjandaListesi(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    AjandaSirketi db(state.range(0) == 1, kTumRandevular, 0);
    int satir = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        const AjandaListesi l = AjandaListesiGetir(db.baglanti.dialect(), 1, 0);
        ormo::db::ListQuery liste(db.baglanti, l.Sql, l.Siralama, QStringLiteral("Sirano"));
        const int toplam = liste.count();
        ormo::db::Query q(db.baglanti);
        liste.openPart(q, liste.sliceParts(0, 50, toplam)[0]);
        for (satir = 0; !q.eof(); q.next())
            ++satir;
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["satir"] = satir;
}

} // namespace

BENCHMARK(BM_AjandaAyBirKisi)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_AjandaAyHerkes)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_AjandaListesi)->Apply(bench::ikiMotor)->Iterations(3);

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
