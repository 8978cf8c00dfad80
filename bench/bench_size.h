#pragma once
// How large a benchmark's run is. A run by hand measures at the full sizes; the tests run
// every benchmark once with KELVOR_BENCH_SHORT set (a small master, a few iterations), so
// that a change that breaks one fails the suite while its figures are still printed
// beside their baselines.
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace bench {

inline bool Short() {
    const char* s = std::getenv("KELVOR_BENCH_SHORT");
    return s && *s && *s != '0';
}

// `full` in a run by hand, `small` in the tests' short run.
inline int Size(int full, int small) { return Short() ? small : full; }

// A baseline timed `runs` times: its median and its least. One bare query on a shared
// machine was seen anywhere between 15 and 26 ms from one run to the next, while the lists
// timed beside it varied far less.
struct Timings {
    double median = 0, least = 0;
    int runs = 0;
};
template <class TimeOnce> Timings Repeated(int runs, TimeOnce&& once) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) ms.push_back(once());
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), runs};
}

} // namespace bench
