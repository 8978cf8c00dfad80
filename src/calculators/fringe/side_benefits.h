#pragma once
// The side calculators of fringe benefits: a company car against a travel allowance, the
// taxable value of a company house and of a low-interest loan. Headless: none of them
// touches the open person's assessment figures.

#include "data/PersonData.h"

namespace fringe {

// ---- Car comparison.
struct CarComparison {
    bool computed = false; // false: no present taxable income, nothing was worked out
    double CmpPresentTax = 0;
    double CmpCarBenefit = 0;
    double TaxWithCar = 0;
    double TaxWithAllowance = 0;
    double TravelClaim = 0;         // the claim the allowance carries (0 without an allowance)
    bool allowanceComputed = false; // false: the records-kept answer was neither yes nor no
};
// The three tax figures for the open person's age, assessment period and lump sums. The
// company car's taxable value is the shown car's true inclusion (CCTrueInclusion). The
// travel claim is worked out on a copy of the comparison's vehicle for 365 days; without
// an allowance received there is no claim.
CarComparison CarComparisonCalc(const data::Person& p);

// ---- Company house.
struct HouseBenefit {
    double raccRate = 0.17;
    double raccAmount = 0; // may be negative; the window shows 0 then
};
// (remuneration - 95 750) x rate x months / 12 - rent; the rate 0.17, 0.18 with more than
// three rooms and furnished or power paid by the employer, 0.19 with both.
HouseBenefit RACCCALC(double racc1, double racc2, double racc3, double racc4, double racc5, double racc6);

// ---- Low-interest loan.
// The interest forgone a month at the official rate less the rate charged, on the whole
// loan, times the months; nothing for a loan not above the threshold or a rate charged at
// or above the official rate.
double LINTCALC(double loan, double threshold, double officialRate, double rateCharged, double months);

} // namespace fringe
