#pragma once
// Print tables of the admin manager's searches: AllDetailsHeader (the heading of the list
// being printed, one row shared by every search) and the two result tables of the searches
// of individual taxpayers and of trusts, KAMSearch (the rows of the list printed) and
// KAMSearch1 (the first-stage rows of a computed list, one per client). Every column but
// the file number is text: dates, amounts and flags are written as the list prints them.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesAdmin();

} // namespace schema
