#pragma once
// Print tables of the company's printouts: CompanyFinReview (the company assessment and
// details reports) and ProvTaxComp (the company's provisional estimates), one row each.
// The schedule of adjustments prints through the itemised particulars' tables.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesCompany();

} // namespace schema
