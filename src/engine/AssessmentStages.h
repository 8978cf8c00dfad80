#pragma once
// The stages of one whole assessment of an individual for the 2026 year of assessment, in
// the order assess() runs them. Each stage reads the person's inputs and what the earlier
// stages left (named under "reads"), writes its own figures into the person (named under
// "writes") and passes the few working figures that are no figure of the person in `Run`.
// A stage can be run alone on a person that holds what it reads.

#include "engine/medical_credits.h"

#include <cstdint>
#include <optional>

namespace data {
struct Person;
}

namespace engine::stage {

// The working figures of one run that are no figure of the person.
struct Run {
    bool communityOfProperty = false; // "Married in c.o.p.": shared amounts are halved
    bool deceased = false;            // MPERSDECEASED = 1
    // The taxable capital gain as it enters income (TACapGain, at least 0).
    double capGainIncluded = 0;
    // The taxpayer's part of the foreign capital gain (code 4252) that the s6quat credit
    // on capital gains is measured against.
    double foreignCapGainShare = 0;
    // The travel claim of all vehicles with the code-4015 commission expenses, to the rand.
    double travelClaim = 0;
    // The last taxable income below nil that a stage floored: what the retirement-fund
    // deduction may not make a loss of.
    double negativeTaxableIncome = 0;
    // The total tax exceeds the taxes paid.
    bool owes = false;
};

// The business statements answered "ring-fenced" with a loss (s20A): kept out of every total
// when the s20A(2) figure (RingFenceTestFigure, engine/StatementTotals.h: the taxable income
// with every loss set off, plus the losses set off) reaches the start of the maximum
// marginal rate, counted as any other below it. Reads the statements and the whole
// assessment's inputs. Writes LBTRingFence, LBTRingFenceTestIncome,
// LBTRingFenceLossesSetOff and, when a statement is so answered or was at the last run,
// the statement totals.
void ringFence(data::Person& p);

// Results of the run start from nothing. Reads MarriageDet, MPERSDECEASED, TaxExemptPreRet.
// Writes the retirement-fund, lump-sum, foreign-credit and tax figures (nil) and
// TaxFreeXemptAfter.
Run start(data::Person& p);

// The assessment period: the 2026 year of assessment unless the client's own first or last
// day was entered (AssStartDateEntered, AssEndDateEntered). Writes pers9, pers10 and
// AssessmentDays.
void period(data::Person& p);

// Income: the foreign business results (a net loss never reduces South African income), the taxpayer's
// shares of the shared amounts (community of property halves them, less their excluded
// parts), 20/45 of foreign dividends (s10B(3)), the earlier years' lump sums, the capital
// gain. Writes NetBusinessProfit, ForeignIncomeGross, TaxableBusinessProfit, the *Share
// figures, LumpSumTotal; run.capGainIncluded, run.foreignCapGainShare.
void income(data::Person& p, Run& run);

// Exemptions: contributions brought forward exempt as much annuity income (s10C, ExemptBFRF);
// the s10(1)(i) interest exemption on local interest (R23 800, R34 500 from 65, for the days
// of the period, the age by assessmentAge); negative investment amounts fall out. Reads the
// shares income() left and AssessmentDays. Writes ExemptBFRF, ForDiv/ForInterest Taxable and TaxCredit,
// InterestTaxable, InterestExemption, InvestIncTaxable.
void exemptions(data::Person& p);

// Gross income and total income (gross income less the exemptions, at least nil, to the
// rand). A net foreign trade loss is set off against the taxable foreign interest and
// dividends (foreignLossSetOff); the rest of it reduces nothing. Writes GrossIncomeTotal,
// TotalIncome, TotalIncomeWithLumpSums.
void totalIncome(data::Person& p, const Run& run);

// Deductions: the s11F retirement-fund deduction (27.5% of the greater of remuneration and
// taxable income, at most R350 000), arrear contributions (R1 800 each), donations (s18A:
// this year's and those carried forward from 2025, at most 10% of the income before
// donations, the excess carried forward to the next year), travel, the other deductions. Reads
// TotalIncome and the deduction inputs. Writes the RetFund* figures, DeductionsClaimed,
// DeductionsAllowedTotal, Donations*, Arrear*Allowed, TravelClaimTotal, OtherDeductions,
// ExcessRAPremsNextYear, IncomeAfterDeductions, TotalDeductions; run.travelClaim.
void deductions(data::Person& p, Run& run);

// Taxable income without the capital gain and the lump sums, at least nil. Reads
// TotalIncome, TotalDeductions, LumpSumTotal, TotAdjustTaxableInc, TACapGain. Writes
// TaxableIncome; run.negativeTaxableIncome.
void taxableIncome(data::Person& p, Run& run);

// The s6A and s6B medical tax credits: MedCalc on this run's income and deductions (or a
// test's stand-in, SetMedicalCreditsCalculator). Writes AllowableMedClaim and
// DedScreMedAidTaxFreeAllow; gives what MedCalc did (nothing for a stand-in).
std::optional<MedCalcOutcome> medicalCredits(data::Person& p);

// Normal tax and rebates: the s6 rebates (pro-rated for a part year and a deceased
// estate), the tax table on the taxable income without the capital gain (its average rate
// prices the other lump sums and the code-3906 income), then on the taxable income with
// the gain. Reads TaxableIncome, the age (assessmentAge), AssessmentDays, TFITax4114 (no s6C solar credit in 2026).
// Writes the rebates, AverageTaxRate, TaxableIncome (with the gain), the table figures; run.negativeTaxableIncome.
void normalTaxAndRebates(data::Person& p, Run& run);

// Lump sums: the retirement-fund lump sums on the Second Schedule's tables (withdrawal or
// retirement, cumulative over the earlier ones) and the other lump sums at the average
// rate. Reads AverageTaxRate, the lump-sum columns, FstLumpTaken2026, lARATE. Writes
// LumpSumTotal, OtherLumpSumTax, LumpSumTax, LumpSumTableBase.
void lumpSums(data::Person& p);

// The tax after the rebates and the medical credits (which never reduce the lump-sum tax),
// with the lump-sum tax. Writes TaxSubtotal and TaxAfterRebates.
void taxAfterRebates(data::Person& p);

// The s6quat foreign tax credit, limited to the South African tax on the foreign income.
// Writes TaxableIncome (with the gain, not floored), ForTaxCredCGTShare, ForDivTaxCredit,
// ForeignCGTCreditLimit, ForeignCreditLimit, ForeignTaxCredit, ForeignTaxCreditLimited.
void foreignTaxCredit(data::Person& p, const Run& run);

// The amount due: the taxes paid (employees' tax, provisional tax, the foreign credit)
// against the tax after rebates with the tax on code-3906 income; a refund never exceeds
// the taxes paid other than the foreign credit. Writes TaxesPaid, EXTRATaxPenLumpT2N1,
// AmountDue, DueToTaxpayer, DueCaption; run.owes.
void amountDue(data::Person& p, Run& run);

// The taxable income the run leaves (with the gain, without the lump sums) and the
// average rate after rebates. Writes TaxableIncome, the table figures,
// AverageRateAfterRebates; run.negativeTaxableIncome.
void closingTaxableIncome(data::Person& p, Run& run);

// With a nil taxable income the retirement-fund deduction may not create a loss: what it
// loses is carried forward. Reads run.negativeTaxableIncome, RetFundDeductionAllowed,
// GrossIncomeTotal. Writes TotalDeductions, RetFundDeductionAllowed, ExcessRAPremsNextYear.
void retirementFundLossCarriedForward(data::Person& p, const Run& run);

// The annual trends figures of 2026 (the AT2026* members) from the run's results.
void annualTrends(data::Person& p);

} // namespace engine::stage
