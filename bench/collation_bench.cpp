// The Turkish order at list sizes: an ORDER BY over a text column without an index, which
// sorts through the collation, and the upper-casing of the incremental search over the same
// names. SQLite always; MariaDB (its own utf8mb4_turkish_ci) when the test server is named.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/db/turkish_text.h"

#include "bench_support.h"
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

const int kSatirSayisi = bench::adet(200000);

// Names built from Turkish syllables, in both cases, with a few accented foreign letters.
QString isim(QRandomGenerator& rng) {
    static const char16_t* const heceler[] = {u"ça", u"şe", u"ğı", u"İl", u"ol", u"Üm", u"ka",
                                              u"Öz", u"ır", u"Ak", u"de", u"ne", u"SU", u"yé"};
    QString s;
    const int n = 2 + static_cast<int>(rng.bounded(5));
    for (int i = 0; i < n; ++i)
        s += QString::fromUtf16(heceler[rng.bounded(14)]);
    return s + u' ' + QString::number(rng.bounded(1000));
}

void SiraliOkuma(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    TestDatabase db(maria ? TestBackend::MariaDb : TestBackend::Sqlite);
    auto c = db.connect(QStringLiteral("bench"));
    ormo::db::TableDef t;
    t.name = QStringLiteral("Ornek");
    t.integer(QStringLiteral("Sirano")).text(QStringLiteral("Adi"), 60);
    ormo::db::createTable(*c, t);
    QRandomGenerator rng(27);
    {
        ormo::db::Transaction tr(*c);
        ormo::db::Query ekle(*c, QStringLiteral("INSERT INTO Ornek (Sirano, Adi) VALUES (:S, :A)"));
        for (int i = 0; i < kSatirSayisi; ++i)
            ekle.bind(QStringLiteral("S"), i).bind(QStringLiteral("A"), isim(rng)).execSql();
        tr.commit();
    }
    for (auto _ : state) {
        ormo::db::Query q(*c, QStringLiteral("SELECT Sirano FROM Ornek ORDER BY Adi, Sirano"));
        q.open();
        benchmark::DoNotOptimize(q.value(0));
    }
    state.counters["satir"] = kSatirSayisi;
}
BENCHMARK(SiraliOkuma)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BuyukHarf(benchmark::State& state) {
    QRandomGenerator rng(27);
    QStringList isimler;
    for (int i = 0; i < kSatirSayisi; ++i)
        isimler << isim(rng);
    const QString aranan = ormo::db::trUpper(QStringLiteral("çaş"));
    for (auto _ : state) {
        int bulunan = 0;
        for (const QString& s : isimler)
            bulunan += ormo::db::trUpper(s).startsWith(aranan) ? 1 : 0;
        benchmark::DoNotOptimize(bulunan);
    }
}
BENCHMARK(BuyukHarf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
