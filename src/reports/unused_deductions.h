#pragma once
// Unutilised deductions of the 2026 assessment: for donations and retirement-fund
// contributions the amount claimed, the most the year allows and the room left, from what
// the whole-assessment calculation left in the person; and the row of the printout.

#include "platform/report/PrintDatabase.h"

namespace data {
struct Person;
}

namespace reports {

struct UnusedRow {
    double claimed = 0;
    double maximum = 0;
    double unutilised = 0;
};

struct UnusedDeductions {
    UnusedRow donations;      // ded3 against 10% of the income before donations
    UnusedRow retirementFund; // the year's contributions against the ceiling the assessment applies
};

UnusedDeductions UnusedDeductionsOf(const data::Person& p);

// The UnUseDed row: the name and the donations from the person, the retirement-fund
// figures as the window shows them.
report::Fields UnUseDedFields(const data::Person& p, const UnusedRow& fundShown);

} // namespace reports
