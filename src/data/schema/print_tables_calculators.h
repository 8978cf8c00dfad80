#pragma once
// Print tables of the side tax calculators: kwiktax, LumpSum, InvComp, RATaxAdvantage,
// EstateDutyEst and LivAnn (heading tables) and the schedule table Amort, which the loan
// schedules share.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesCalculators();

} // namespace schema
