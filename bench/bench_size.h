#pragma once

// The size of a benchmark: what it is written for, or a few thousandths of it when
// ORMO_BENCH_TINY is set, the size CI runs every benchmark at to see that it still runs and
// prints its figures.

#include <QtGlobal>
#include <algorithm>

namespace bench {

inline bool kucuk() {
    static const bool k = qEnvironmentVariableIsSet("ORMO_BENCH_TINY");
    return k;
}

inline int adet(int normal) {
    return kucuk() ? std::max(1, normal / 500) : normal;
}

} // namespace bench
