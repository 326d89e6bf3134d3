#pragma once

// What the benchmark programs share: the measure of a writer against the floor of bare writes,
// each on a fresh company database, and the program's entry.

#include "catalogue/catalogue.h"
#include "platform/numeric/c_numeric_locale.h"
#include "shell/core/process_values.h"
#include "support/db/test_backends.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// Argument 0 of the benchmark: 0 SQLite, 1 MariaDB. `writer` and `floor` return their seconds.
template <class Database, class Writer, class Floor>
void writerAgainstFloor(benchmark::State& state, int count, const char* rateName,
                        const char* floorName, Writer writer, Floor floor) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    double written = 0, bare = 0;
    for (auto _ : state) {
        {
            Database db(maria);
            bare = floor(db.baglanti);
        }
        Database db(maria);
        written = writer(db.baglanti);
        state.SetIterationTime(written);
    }
    state.counters[rateName] = count / written;
    state.counters[floorName] = count / bare;
    state.counters["oran"] = written / bare;
}

inline int benchMain(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    ormo::app::installCore();
    Kullanici = QStringLiteral("BENCH");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
