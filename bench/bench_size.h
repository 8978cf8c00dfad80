#pragma once
// How large a benchmark's run is. A run by hand measures at the full sizes; the tests run
// every benchmark once with KELVOR_BENCH_SHORT set (a small master, a few iterations), so
// that a change that breaks one fails the suite while its figures are still printed
// beside their baselines.
#include <cstdlib>

namespace bench {

inline bool Short() {
    const char* s = std::getenv("KELVOR_BENCH_SHORT");
    return s && *s && *s != '0';
}

// `full` in a run by hand, `small` in the tests' short run.
inline int Size(int full, int small) { return Short() ? small : full; }

} // namespace bench
