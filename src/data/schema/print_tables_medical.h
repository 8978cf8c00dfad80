#pragma once
// Print tables of the medical tax credits printout (MedAidCalculator) and of the
// provisional tax estimates printout (PersEst). Both are heading tables: one row that
// every run of their printouts writes in full.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesMedicalProvisional();

} // namespace schema
