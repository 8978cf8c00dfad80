#pragma once
// Print tables of the business statement printout (LBTPrntE/A): PropRentDetails, one row
// per statement (a trust's rental printout fills the same table), and PRIItemise, the
// trust's itemised rental expenses, which the business statement printout empties.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesIncome();

// The number columns of PropRentDetails that a statement copies unchanged, in writing
// order.
const std::vector<const char*>& StatementNumberColumns();

} // namespace schema
