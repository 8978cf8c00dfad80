#pragma once
// Print tables of the schedules of itemised particulars: the heading ItemisePrintName
// (one row), the main schedule ItemisePrint (every section's title, caption and item rows
// under the section's NewGrid) and the three separate schedules of foreign remuneration,
// tax certificates and local tax-free dividends. Every column after NewGrid is text: the
// caption rows put words where the item rows put figures.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesItemised();

} // namespace schema
