#pragma once
// Print tables of the annual trends printout (AnnualTrend, AnnualTrend2015, AnnualTrend1)
// and of the unutilised deductions printout (UnUseDed): heading tables whose one row every
// run of their printouts writes in full.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesTrends();

} // namespace schema
