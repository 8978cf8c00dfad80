#pragma once
// The travel claim printout of one vehicle: its row of the print table TravelDeduction
// and the template for its claim method and language (caeprk/caaprk.rpt for a claim on
// actual costs, caepnrk/caapnrk.rpt for one on the deemed cost scale).

#include "individual/travel_claim.h"
#include "platform/report/PrintDatabase.h"

namespace individual {

// The row for vehicle idx as the last CarCalc left it, in `language` (0 English, 1
// Afrikaans). The method columns follow the method the claim was worked out by.
report::Fields TravelDeductionRow(const data::Person& p, int idx, int language);

// The template of a method in a language; "" for a vehicle without a method.
QString TravelClaimTemplate(ClaimMethod method, int language);

} // namespace individual
