// Every value of a wide list read whole as "Aktar" reads it (a data set over the list, walked
// from the first row to the last), against the same rows stepped through SQLite's
// own C interface on the same connection, each value fetched as the engine holds it; with the
// ratio of the two. A second line reads the same list on MariaDB, when ORMO_TEST_MARIADB_*
// name the test server.

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"

#include "bare_rows.h"
#include "bench_support.h"
#include "every_value.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdexcept>

namespace {

const int kSatirSayisi = bench::adet(200000);
// Columns of each kind: whole numbers, amounts, texts, dates (serials).
constexpr int kTamSayi = 10, kTutar = 10, kMetin = 15, kTarih = 5;

// The table and its rows: texts with Turkish letters, some empty and some NULL.
void doldur(ormo::db::Connection& c) {
    QStringList sutunlar{QStringLiteral("Sirano INTEGER")};
    QStringList adlar{QStringLiteral("Sirano")};
    const auto ekle = [&](const QString& ad, int adet, const QString& tur) {
        for (int i = 1; i <= adet; ++i) {
            sutunlar << ad + QString::number(i) + u' ' + tur;
            adlar << u':' + ad + QString::number(i);
        }
    };
    ekle(QStringLiteral("Adet"), kTamSayi, QStringLiteral("INTEGER"));
    ekle(QStringLiteral("Tutar"), kTutar, QStringLiteral("DOUBLE"));
    ekle(QStringLiteral("Metin"), kMetin, QStringLiteral("VARCHAR(60)"));
    ekle(QStringLiteral("Tarih"), kTarih, QStringLiteral("DOUBLE"));
    c.exec(QStringLiteral("CREATE TABLE Genis (") + sutunlar.join(QStringLiteral(", ")) + u')');
    // The index of the list's order, as every list's order has one.
    c.exec(QStringLiteral("CREATE INDEX Genis_Sirano ON Genis (Sirano)"));
    QStringList yerler = adlar;
    yerler[0] = QStringLiteral(":Sirano");
    QString alanlar = adlar.join(QStringLiteral(", "));
    alanlar.remove(u':');
    ormo::db::Query q(c, QStringLiteral("INSERT INTO Genis (") + alanlar +
                             QStringLiteral(") VALUES (") + yerler.join(QStringLiteral(", ")) +
                             u')');
    const QString metinler[] = {QStringLiteral("Çiğdem Şükrü Gıda Ürünleri Ltd. Şti."),
                                QStringLiteral("Öztürk İnşaat"), QString(QLatin1StringView("")),
                                QStringLiteral("Kırtasiye ve büro malzemeleri, ığüşöç")};
    ormo::db::Transaction t(c);
    for (int r = 0; r < kSatirSayisi; ++r) {
        q.bind(QStringLiteral("Sirano"), r + 1);
        for (int i = 1; i <= kTamSayi; ++i)
            q.bind(QStringLiteral("Adet%1").arg(i), r * i);
        for (int i = 1; i <= kTutar; ++i)
            q.bind(QStringLiteral("Tutar%1").arg(i), r * 1.25 + i);
        for (int i = 1; i <= kMetin; ++i)
            q.bind(QStringLiteral("Metin%1").arg(i),
                   (r + i) % 7 == 0 ? QVariant() : QVariant(metinler[(r + i) % 4]));
        for (int i = 1; i <= kTarih; ++i)
            q.bind(QStringLiteral("Tarih%1").arg(i), 45000.0 + (r + i) % 900);
        q.execSql();
    }
    t.commit();
}

// Every value of every row of the list, through the data set.
double katmanIle(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    const ormo::report::DataSet rows = ormo::report::DataSet::fromList(
        std::make_unique<ormo::db::ListQuery>(c, QStringLiteral("SELECT * FROM Genis"),
                                              QStringLiteral("Sirano"), QStringLiteral("Sirano")));
    benchmark::DoNotOptimize(bench::readEveryValue(rows));
    if (rows.rowCount() != kSatirSayisi)
        throw std::runtime_error("rows lost");
    return bench::saniye(sure);
}

// The same rows stepped bare: each value fetched in the kind the engine holds it.
double cArayuzuIle(ormo::db::Connection& c) {
    sqlite3* db = bench::sqliteHandle(c);
    QElapsedTimer sure;
    sure.start();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT * FROM Genis ORDER BY Sirano", -1, &st, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    const bench::BareRows okunan = bench::stepBare(st);
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(okunan.filled);
    return bench::saniye(sure);
}

void BM_ButunOkuma(benchmark::State& state) {
    double katman = 0, c = 0;
    for (auto _ : state) {
        TestDatabase db(TestBackend::Sqlite);
        auto baglanti = db.connect(QStringLiteral("bench"));
        doldur(*baglanti);
        c = cArayuzuIle(*baglanti);
        katman = katmanIle(*baglanti);
        state.SetIterationTime(katman);
    }
    state.counters["satir"] = kSatirSayisi;
    state.counters["katman_s"] = katman;
    state.counters["c_arayuzu_s"] = c;
    state.counters["oran"] = katman / c;
}

void BM_ButunOkumaMariaDb(benchmark::State& state) {
    if (!mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    double katman = 0;
    for (auto _ : state) {
        TestDatabase db(TestBackend::MariaDb);
        auto baglanti = db.connect(QStringLiteral("bench"));
        doldur(*baglanti);
        katman = katmanIle(*baglanti);
        state.SetIterationTime(katman);
    }
    state.counters["satir"] = kSatirSayisi;
    state.counters["katman_s"] = katman;
}

BENCHMARK(BM_ButunOkuma)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ButunOkumaMariaDb)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
