#pragma once
// Print tables of the capital gains tax calculator's printouts: CGTDetails (one row per
// asset; not the person database's table of that name), CGTItemise (the itemised costs),
// CGTSchedule (one row per disposed asset) and its one-row CGTScheduleTotals, and the
// gains from shares, trusts and other sources (CGTTrustOtherDetails, CGTTrustOtherItemise).

#include "data/schema/print_tables.h"

#include <vector>

namespace schema {

std::vector<PrintTableDef> PrintTablesCGT();

} // namespace schema
