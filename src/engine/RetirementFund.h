#pragma once
// Retirement-fund deduction of the 2026 assessment: the exemption of annuity income for
// contributions brought forward, the deduction allowed (27.5% of the greater of remuneration
// and taxable income, at most R350 000 a year) and the excess carried forward.

namespace engine {

// The yearly ceiling on the retirement-fund deduction (section 11F(2)(a)). It belongs to the
// 12 months from 1 March to the end of February, so a shorter year of assessment (death,
// emigration) has the whole R350 000: the ceiling is never cut by the days. Everything that
// shows or prints the ceiling reads this one figure.
inline constexpr double RetFundAnnualCap = 350000;

// The part of the contributions brought forward that makes this year's pensions and
// annuities exempt: the smaller of the two.
double exemptBroughtForward(double excessPrevYear, double annuityTotal);

struct RetFundInput {
    double ExcessRAPremsPrevYear = 0;
    double ExemptBFRF = 0;
    double RetFundRemuneration = 0;
    double ded4 = 0, cprov = 0, ded6 = 0, LBTCalcedTotalPenCon4049 = 0; // this year's contributions
    double ded3 = 0;                       // donations, with those carried forward from 2025
    double ded8 = 0, TravelComInc4015 = 0; // travel claim
    double SubAllowance4017 = 0, ForSubAllowance4019 = 0, Depreciation4027 = 0, HomeOffice4028 = 0;
    double ODAMT2A = 0, OthDedRF4041 = 0;
    double TotalIncome = 0, IRP5TOT3906 = 0, TotAdjustTaxableInc = 0;
    double TACapGain = 0;
    bool deceased = false;
};

struct RetFundResult {
    double RemunerationLessExempt = 0;
    double RetFundContribsClaimed = 0;
    double RetFundTaxableIncome = 0;
    double RetFundBase = 0;
    double RetFundDeductionLimit = 0;
    double RetFundCeiling = 0; // 27.5% of the base under the same ceilings: the most the year allows
    double ExcessRAPremsNextYear = 0;
};

RetFundResult retirementFundDeduction(const RetFundInput& in);

// Contributions carried forward to next year: what was claimed beyond the deduction and
// the exemption (nothing for a deceased taxpayer).
double excessCarriedForward(double claimed, double limit, double exemptBF, bool deceased);

} // namespace engine
