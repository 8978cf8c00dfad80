#pragma once
// Print tables of the personal details printout (Advanced) and of the statements of
// assets and liabilities of individuals and trusts (AssLiab). Both are heading tables: one
// row that every run of their printouts writes in full.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesPersonalDetails();

} // namespace schema
