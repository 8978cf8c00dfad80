#pragma once
// Print tables of the trust's own printouts: TrusteeBenDetails, one row per trustee or
// beneficiary (TrBnPrnE/A). The rental printout uses the income screen's PropRentDetails
// and PRIItemise (print_tables_income.h).

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesTrust();

} // namespace schema
