#pragma once
// The whole-assessment calculation of the open individual for the 2026 year of assessment.
//
// assess() computes every figure of one person from that person's inputs alone: each run
// starts from the inputs, never from what an earlier run or another screen left, and leaves
// the inputs as they were. CalcAssessment() first has the loaded income window form the
// totals of what is typed in it, runs it on the open individual and hands the status bar
// and auto-summary figures, and what MedCalc did, to the window side
// (engine/WindowSide.h; it throws std::logic_error when no side is set).

#include "engine/medical_credits.h"

#include <functional>

namespace data {
struct Person;
}

namespace engine {

struct AssessmentDisplay;

// The medical tax credits of every run are MedCalc (engine/medical_credits.h) on this
// run's income, called after the income and deduction stages and before the tax stages.
// A test may stand another calculation in its place (one that weighs what it is handed);
// nullptr puts MedCalc back.
using MedicalCreditsCalculator = std::function<void(data::Person&, const MedicalCreditIncome&)>;
void SetMedicalCreditsCalculator(MedicalCreditsCalculator calculator);

// The foreign income totals as every reader of the assessment takes them: foreign profits
// less losses with the taxed part of the offshore remuneration (the income screen's
// taxable foreign income), and the same with the whole offshore remuneration (its gross).
double netBusinessProfit(const data::Person& p);
double foreignIncomeGross(const data::Person& p);

// The foreign taxes claimed that qualify (codes 4111 to 4114, of 4111 only the tax on the
// taxable part of the foreign income, s6quat(1A); in community of property the taxpayer's
// share; and those brought forward from earlier years, s6quat(1B)(b)) that the section
// 6quat credit is measured against.
double foreignTaxesClaimed(const data::Person& p);
// The foreign trade loss (a net loss of the foreign business, farming and other results
// with the taxed foreign remuneration) set off against the year's other foreign income, the
// taxable foreign interest and dividends: s20(1)(b)'s proviso bars its set-off only against
// income from a South African source. What is left is carried forward, kept from South
// African income. Reads NetBusinessProfit, ForInterestTaxable and ForDivTaxable.
double foreignLossSetOff(const data::Person& p);

// The subsistence claims as they stand: the claims typed under 4017 (local) and 4019
// (foreign), each at most the allowance the certificates carry for it (3704 and 3754,
// 3715 and 3765): s8(1)(a)(i) excludes from income no more of an allowance than was spent,
// and s23(m) leaves an employee no other deduction for it, so a claim with no allowance
// gives nothing.
struct SubsistenceClaims {
    double localAllowance = 0, foreignAllowance = 0; // the certificates' allowances
    double local = 0, foreign = 0;                   // the claims allowed
};
SubsistenceClaims subsistenceClaims(const data::Person& p);
// This year's retirement-fund lump sums (resignation, retrenchment, retirement or death
// and code 3614), at least 0.
double lumpSumsOfTheYear(const data::Person& p);

// The assessment period of personal details: the client's own first and last day where
// entered, else those of the 2026 year of assessment (1 March 2025, 28 February 2026).
double periodFirstDay(const data::Person& p);
double periodLastDay(const data::Person& p);

// The age in whole years on `day` of a person born on `dateOfBirth` (day serials): a year
// is reached on the birthday itself, and someone born on 29 February reaches it on 1 March
// in a year without that day. 0 for a day before the birth.
int ageOn(double dateOfBirth, double day);
// Whether the person's date of birth is known (typed on personal details).
bool hasDateOfBirth(const data::Person& p);
// The last day of the person's year of assessment by which the age counts (s6(2)(b) and
// (c), s10(1)(i)): the period's last day for a person whose year ended early because he
// ceased to be resident (s9H(2)(b): the day before) or otherwise; 28 February 2026 for a
// deceased person, who keeps the age he would have had had he lived.
double ageDay(const data::Person& p);
// The age the rebates and the interest exemption of a run go by: PERS5, the age personal
// details keeps, except for a year that ends before 28 February 2026 with the date of
// birth known: then the age on ageDay, worked out from the date of birth, so a file kept
// with the age on 28 February (by an older program, say) is assessed right too.
int assessmentAge(const data::Person& p);

// Runs the whole assessment on p (its results are written into p).
void assess(data::Person& p);

// What the status bar and the auto-summary window show for an assessed person.
AssessmentDisplay assessmentDisplay(const data::Person& p);
// The same into `d`, over the texts it holds: every member is set afresh.
void fillAssessmentDisplay(const data::Person& p, AssessmentDisplay& d);

// The whole assessment of the open individual (data::CD().person), then the display.
void CalcAssessment();

} // namespace engine
