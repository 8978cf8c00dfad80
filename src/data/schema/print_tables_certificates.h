#pragma once
// Print tables of the employees' tax certificates printout: IRP5IncDed (one row: the
// lump-sum history, the 'T' marks and the totals of all certificates) and IRP5IncDedIT
// (a row per certificate). Every run empties both and writes them afresh.

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesCertificates();

} // namespace schema
