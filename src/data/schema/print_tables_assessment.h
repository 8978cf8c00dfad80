#pragma once
// Print tables of the assessment summary printout (ShortSum) and of the full assessment
// (FullAss, FullAss1): heading tables whose one row every run of the printout writes in
// full.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesAssessment();

} // namespace schema
