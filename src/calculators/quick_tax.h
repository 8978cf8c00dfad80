#pragma once
// The quick tax estimate of one taxable income for the 2026 year of assessment: the
// engine's table, rebates and average rates, with no lump sums, and the row of the kwiktax
// print table. Headless: the open person's assessment figures are left as they are.

#include "engine/TaxTable.h"
#include "platform/report/PrintDatabase.h"

namespace calculators {

// The estimate for an income and an age; rebates are pro-rated when the open person's
// assessment period (assessmentDays) is shorter than a year.
engine::QuickTax QuickTaxEstimate(double taxableIncome, int age, double assessmentDays);

// The eleven columns of kwiktax in writing order.
report::Fields QuickTaxFields(double taxableIncome, int age, const engine::QuickTax& q);

// kwiktep.rpt or kwiktap.rpt.
QString QuickTaxTemplate(int language);

} // namespace calculators
