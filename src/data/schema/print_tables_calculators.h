#pragma once
// Print tables of the side tax calculators (kwiktax, LumpSum, InvComp, RATaxAdvantage,
// EstateDutyEst, LivAnn), of the loan tools (Loans, BondBust, BondComp, NomEffect, DailyBal,
// Inflation) and the schedule table Amort, which the living annuity and the loan
// schedules share.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesCalculators();

} // namespace schema
