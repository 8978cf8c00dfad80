#pragma once
// The three provisional tax estimates of the 2026 year of assessment, headless: the first
// period (August 2025), the second (February 2026) and the top-up third (September 2026).
// Each starts from a taxable income the user estimates for the full year, taxes it with the
// pure quick assessment (engine::taxAndRebates), so the person's own assessment figures
// are never touched, takes off the full year's medical tax credits and arrives at the
// amount due after PAYE, foreign tax credits and earlier provisional payments.
//
// The estimates window (frmProvTaxPaid) shows the figures these routines return and the
// printout prints them.

namespace data {
struct Person;
}

namespace individual {

// One period's additional medical tax credit calculator (the frames "MTC Calculation for
// 1st 6 months" and "MTC Calculation for full period").
struct MtcCalculator {
    bool ran = false;             // false: all three inputs were 0
    bool threeLines = false;      // the 65-or-disability rule (three result lines)
    double contributionsPart = 0; // ExcessContrPart1st / 2nd
    double expensesPart = 0;      // MedExpPart1st / 2nd
    double qualifyingMtc = 0;     // 33.3% of the code 4020/22 expenses (three-line rule)
    double disabilityMtc = 0;     // 33.3% of the code 4023 expenses (three-line rule)
    double credit = 0;            // the period's additional credit by the additional-credit rule
};

// How a calculator takes a negative code-4023 amount of a taxpayer under 65, which fits
// neither rule of s6B(3): the estimates give no additional credit for it (NoCredit), while
// the assessment takes it as no disability (NoDisability: the 25% rule without it).
enum class NegativeDisabilityAmount { NoCredit, NoDisability };

// contributions, expenses (4020/22), disability expenses (4023), the period's beneficiary
// credit, its estimate of taxable income and the taxpayer's age. The additional credit is
// the engine's (engine::AdditionalMedicalCredit), the one s6B rule of the program; the
// 25% rule's credit is rounded to whole rand here.
MtcCalculator CalculateMtc(double contributions, double expenses4020, double expenses4023, double beneficiaryCredit,
                           double estimate, int age,
                           NegativeDisabilityAmount negative4023 = NegativeDisabilityAmount::NoCredit);

// One period's calculator on the person's own inputs (1: the 1st period, 2: the 2nd), at
// the age of the rebates and of s6B(3)(a) (engine::assessmentAge).
MtcCalculator PeriodMtc(const data::Person& p, int period);

// The figures of the three periods as the window shows them.
struct ProvEstimateFigures {
    double BeneficiariesMTC6 = 0, BeneficiariesMTC12 = 0; // the credits of the month counts
    MtcCalculator first, second;
    // 1st period
    double TotTaxDueEst1st = 0, Rebate1st = 0, TaxDueFullYear1st = 0, TaxDue1stPeriod = 0, TaxDue1st = 0;
    // 2nd period
    double TotTaxDueNewEst2nd = 0, Rebate2nd = 0, TotTaxDue2nd = 0, Less1stPerPaymentMade = 0, TaxDue2nd = 0;
    // 3rd period
    double TotTaxDueRevInc3rd = 0, Rebate3rd = 0, TotTaxDue3rd = 0, LessProvPaymentsMade = 0, TopTaxDue3rd = 0;
    double TotTaxPaid = 0;
    int taxTableRuns = 0; // quick assessments made (one per period with an estimate)
};

// The whole calculation (the window's Calculate): works out the credits and the three
// periods, writes the estimates' results into the person (credits, TaxDue1stPeriod,
// TaxDue2nd, TopTaxDue3rd; a period without an estimate keeps its earlier amount due) and
// returns what the window shows. The full year's medical credits (LessMedCredits3rd) are
// formed again from the 2nd period's only when those differ from what they were: a figure
// typed over them stands until then. The person's assessment is left as it was.
ProvEstimateFigures CalculateEstimates(data::Person& p);

// The s6A beneficiary credit of one period's counts of persons covered per month (1: the
// 1st period's SixCalcBens, 2: the 2nd's AnnCalcBens), whatever contributions are typed.
double PeriodBeneficiaryCredit(const data::Person& p, int period);

} // namespace individual
