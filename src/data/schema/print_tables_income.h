#pragma once
// Print tables of the business statement printout (LBTPrntE/A) and of the trust's rental
// printout (PRITrustPrntE/A), declared once with the columns of both: PropRentDetails, one
// row per statement or property, and PRIItemise, the trust's itemised rental expenses
// under a heading per property, which the business statement printout empties.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesIncome();

// The number columns of PropRentDetails that a statement copies unchanged, in writing
// order.
const std::vector<const char*>& StatementNumberColumns();

} // namespace schema
