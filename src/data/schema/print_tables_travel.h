#pragma once
// Print table of the travel claim printout (TravelDeduction): a list table that every run
// empties and gives one row, for the vehicle shown.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesTravelClaim();

} // namespace schema
