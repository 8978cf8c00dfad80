#pragma once
// The medical scheme fees tax credit (s6A) and the additional medical expenses tax credit
// (s6B) of the 2026 year of assessment: Calc4486 works out the fees credits from the
// monthly counts, MedCalc everything else. Both read and write the person only. Every
// assessment run calls MedCalc on its own income (stage::medicalCredits); the medical tax
// credits window (individual/frmMTC) shows what it leaves.
//
// MedCalc gives the same figures whichever screen runs it and whether the window is open
// or not: it always works the fees credits out afresh from the monthly counts, and it cuts
// a month of more than 24 beneficiaries to 24 every time (the window only adds the message).

#include <array>
#include <vector>

namespace data {
struct Person;
}

namespace engine {

// The income figures on which the medical tax credits measure 7.5% of taxable income, as
// this run has them (the code-3901 amount is 0: it enters the assessment only as a
// retrenchment lump sum).
struct MedicalCreditIncome {
    double TotalIncome = 0;
    double DeductionsAllowedTotal = 0;
    double IRP5TOT3906 = 0;
    double IRP5TOT3901 = 0;
    double ExemptPorExGrat = 0;
    double TotAdjustTaxableInc = 0;
};

// Those figures as the person holds them: in a run, after its income and deduction stages;
// between runs, as the last assessment left them.
MedicalCreditIncome medicalCreditIncome(const data::Person& p);

// The base of the 7.5% rule (the amount of which TaxableInc75 is 7.5%, before flooring).
double TaxableIncomeFor75(const MedicalCreditIncome& income);

// The fees credit of one month with n beneficiaries: R364 for each of the first two, R246
// for each further one (whole rand). No beneficiaries (or a negative count) give nothing.
int MonthlyFeesCredit(int n);

// Most beneficiaries in one month.
constexpr int kMaxBeneficiaries = 24;

// The two ways of working out the additional credit (s6B(3)): A for a taxpayer of 65 or
// older or where a disability is involved (33.3%), B for everybody else (25% above 7.5% of
// taxable income).
enum class MedicalRegime { A, B };
// s6B(3)(a) ties regime A to the age of the s6(2)(b) rebate: the age on the last day of
// the year of assessment (assessmentAge), so an emigrant whose year ended the day before
// he ceased to be resident (s9H(2)(b)) goes by his age on that day.
MedicalRegime Regime(const data::Person& p);
// The regime of an age and a disability (a code-4023 amount above 0 or the disability mark).
MedicalRegime RegimeFor(int age, bool disability);

// The figures of the additional medical expenses credit (s6B(3)) of a year.
struct AdditionalCreditFigures {
    MedicalRegime regime = MedicalRegime::B;
    double contributions = 0;      // the fees the taxpayer paid (himself and those he paid for)
    double feesCredit = 0;         // their s6A credit
    double expenses = 0;           // qualifying medical expenses other than a disability's
    double disabilityExpenses = 0; // code 4023: counted in regime A only
    double taxableIncome = 0;      // the base of the 7.5% threshold (regime B)
};
struct AdditionalCredit {
    // A: 33.3% of the fees above 3 times the fees credit; B: the fees above 4 times it.
    double contributionsPart = 0;
    // A: 33.3% of the expenses (the disability's with them) and of them alone
    // (disabilityPart); B: the expenses plus contributionsPart.
    double expensesPart = 0, disabilityPart = 0;
    double threshold = 0; // 7.5% of taxable income, never below 0 (regime B's)
    // A: 33.3% of the fees above 3 times the fees credit and of the expenses; B: 25% of
    // what expensesPart exceeds 7.5% of taxable income. Never below 0. s6B(3) rounds
    // nothing: the credit is worked from the unrounded figures and taken to the cent once,
    // half away from zero. The figures above are for display: the threshold is 7.5% of
    // taxable income to the cent (the credit was measured against the unrounded one); in A
    // contributionsPart is its own figure to the cent and expensesPart the rest of the
    // credit, so the two lines shown add to it (33.3% of the expenses to the cent, give or
    // take the cent the single rounding moved); disabilityPart is its own figure.
    double credit = 0;
};
// The one s6B rule: the assessment (MedCalc) and the provisional estimates both work their
// additional credit through it, so a change of the Act's figures is made once.
AdditionalCredit AdditionalMedicalCredit(const AdditionalCreditFigures& f);

// The months of the year of assessment (0 March .. 11 February) that a day of the
// assessment period falls in: only they earn the fees credit (s6A(2)(b)), whatever counts
// the window holds for the others.
std::array<bool, 12> MonthsInPeriod(const data::Person& p);

// Fees credits from the monthly counts of the assessment period's months:
// BenefCreditTotal and TaxFreeAllowance for the taxpayer's own beneficiaries, and
// AddPeopleCreditTotal for the additional persons after them (R364 for each of the first
// two persons covered, R246 for each further one).
void Calc4486(data::Person& p);

// What one MedCalc did beyond the person's figures, for the window to show.
struct MedCalcOutcome {
    bool dataCase = false;         // there were contributions or expenses
    std::vector<int> cappedMonths; // months (1 March .. 12 February) cut to 24, in order
    double taxFreeShown = 0;       // what num4486TaxFree shows
    bool additionalPeople = false; // the additional-people indicator shows data
};

// The whole calculation on `income` (this run's income and deductions). Leaves
// AllowableMedClaim (both credits, to the cent) and DedScreMedAidTaxFreeAllow (the s6A credit).
MedCalcOutcome MedCalc(data::Person& p, const MedicalCreditIncome& income);

// Every CalcAssessment hands what its MedCalc did to the window side
// (WindowSide::ShowMedicalCredits, engine/WindowSide.h); an assessment of any other person
// (a search of the admin manager) tells no window.

} // namespace engine
