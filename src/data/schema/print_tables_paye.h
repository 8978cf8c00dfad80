#pragma once
// Print tables of the PAYE (EMP10) checks: one heading row each, of caption columns (the
// text in the language printed) and value columns. IRP5Mon is the monthly check's,
// IRP5Week the weekly and fortnightly checks' (one row for both), IRP5Day the daily
// check's and IRP5Ann the annual check's.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesPayeChecks();

} // namespace schema
