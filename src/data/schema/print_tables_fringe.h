#pragma once
// Print tables of the vehicle and fringe-benefit calculators: compcar (one row per company
// car), CarComparison, CompHouse and LOWLOAN (one row each).

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesFringe();

} // namespace schema
