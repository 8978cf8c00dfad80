#pragma once
// What the store benchmarks share: the median of a run's timings, and one line printing
// the store's median beside bare SQLite's with their ratio.

#include <vector>

double BenchMedian(std::vector<double> v);
void BenchPrint(const char* what, const std::vector<double>& store, const std::vector<double>& bare);
