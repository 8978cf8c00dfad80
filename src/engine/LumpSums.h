#pragma once
// Tax on retirement lump sums of the 2026 year by the cumulative method: the table of the
// current year is applied to all lump sums received so far and to the earlier ones alone,
// and the difference is the tax on this year's lump sums. Other lump sums are taxed at the
// higher of the average rate and the person's lump-sum rate.

namespace data {
struct Person;
}

namespace engine {

// The 2026 lump-sum tables on a cumulative amount (0 for 0 or less).
double withdrawalLumpSumTax(double cumulative);
double retirementLumpSumTax(double cumulative);

struct LumpSumResult {
    double LumpSumTotal = 0; // the other lump sums
    double OtherLumpSumTax = 0;
    double LumpSumTax = 0;       // retirement-fund lump sums plus OtherLumpSumTax
    double LumpSumTableBase = 0; // earlier lump sums looked up in the table (or 0)
};

// code3901 is the code-3901 amount the assessment takes in here (it enters only through
// the retrenchment column, so the assessment passes 0).
LumpSumResult lumpSumTax(const data::Person& p, double averageTaxRate, double code3901 = 0);

// Lump sums of the earlier years 2010 to 2025: the resignation and retirement-or-death
// columns (not retrenchment), plus code 3614.
double earlierLumpSums(const data::Person& p);

} // namespace engine
