#pragma once
// Foreign tax credits (section 6quat) of the 2026 assessment: the credit on foreign capital
// gains with its own limit, the cap of the dividend credit, the one limit of s6quat(1B)(a)
// (the South African tax attributable to the taxable income from foreign sources) and the
// credit allowed within it of every tax that qualifies under s6quat(1A).

namespace engine {

struct ForeignCreditInput {
    double TaxableIncome = 0; // with the capital gain, not floored
    double TotalIncome = 0;
    // The deductions allowed that belong to no one income (retirement funds, donations,
    // other deductions): the foreign income bears its share of them.
    double SharedDeductions = 0;
    double TACapGain = 0;
    double TableTaxCopy2 = 0; // tax on the taxable income with the capital gain
    double ForeignCapGainShare = 0;
    double CapGain4250 = 0;
    double ForCGTTaxCred4114 = 0; // the code-4114 credit as this assessment counts it
    double ForTaxCredDivShare = 0, ForTaxCredCGTShare = 0;
    double ForDivTaxCredit = 0, ForInterestTaxCredit = 0;
    double ForDivShare = 0, ForInterestShare = 0;
    double ForDivTaxable = 0, ForInterestTaxable = 0, InterestTaxable = 0, TaxableBusinessProfit = 0;
    double ForeignIncomeGross = 0;
    double TP6 = 0; // the code-4111 tax on the foreign remuneration and business income, as typed
    // The foreign trade loss set off against the year's other foreign income (s20(1)(b)'s
    // proviso bars only its set-off against income from a South African source): the
    // taxable income from foreign sources is that much less.
    double ForeignLossSetOff = 0;
    // Foreign taxes beyond earlier years' limits, brought forward (s6quat(1B)(b)).
    double ForTaxCredBF = 0;
    double LBTCalcedTotal3697 = 0;
    double Farming = 0; // the farming profit or loss income counts (FarmingForIncome)
};

struct ForeignCreditResult {
    double ForTaxCredCGTShare = 0; // the capital-gains credit allowed
    double ForDivTaxCredit = 0;    // capped at the taxpayer's dividend credit
    double ForeignCGTCreditLimit = 0;
    double ForeignCreditLimit = 0;
    double ForeignTaxCredit = 0;     // never negative
    int ForeignTaxCreditLimited = 0; // 1 when the limit applied
    // The foreign taxes of the year and those brought forward that the credit does not
    // take, carried forward to the next year (s6quat(1B)(b)).
    double ForeignTaxCreditCF = 0;
    // The part of the code-4111 tax that qualifies (s6quat(1A)): the tax on the foreign
    // remuneration and business income in taxable income, not on the part exempt under
    // s10(1)(o)(ii).
    double Qualifying4111 = 0;
};

// Annual exclusion of capital gains and inclusion rate of an individual.
constexpr double kAnnualExclusion = 40000;
constexpr double kInclusionRate = 0.4;

// The code-4111 tax on the taxable part of the foreign remuneration and business income:
// the tax in the ratio of the taxable foreign income to the gross (all of it where nothing
// is exempt); nothing where there is no foreign income of that kind.
double qualifying4111Tax(double tp6, double taxableForeign, double grossForeign);

ForeignCreditResult foreignTaxCredits(const ForeignCreditInput& in);

} // namespace engine
