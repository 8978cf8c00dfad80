#include "engine/Assessment.h"

#include "data/ClientData.h"
#include "engine/AssessmentDisplay.h"
#include "engine/AssessmentStages.h"
#include "engine/CertificateTotals.h"
#include "engine/ForeignCredits.h"
#include "engine/LumpSums.h"
#include "engine/RetirementFund.h"
#include "engine/StatementTotals.h"
#include "engine/TaxTable.h"
#include "engine/WindowSide.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// A test's stand-in for MedCalc; empty: MedCalc itself.
MedicalCreditsCalculator& medicalStandIn() {
    static MedicalCreditsCalculator c;
    return c;
}

const QString kCommunityOfProperty = QStringLiteral("Married in c.o.p.");

// The tax year 1 March 2025 to 28 February 2026 as day serials.
constexpr double kYearStart = 45717;
constexpr double kYearEnd = 46081;

// Interest exemption for a full year, under 65 and from 65.
constexpr double kInterestExemption = 23800;
constexpr double kInterestExemptionAged = 34500;

// Arrear fund contributions allowed each year.
constexpr double kArrearLimit = 1800;

// The code-3901 severance benefit enters only through the retrenchment lump-sum column.
constexpr double kCode3901 = 0;

bool inCommunityOfProperty(const data::Person& p) { return p.MarriageDet == kCommunityOfProperty; }

// Half of a shared amount less its excluded part, plus the excluded part.
double copShare(bool cop, double amount, double excluded) { return cop ? (amount - excluded) / 2 + excluded : amount; }

double reitShare(const data::Person& p) { return copShare(inCommunityOfProperty(p), p.RET4238, p.ExclCOPREITS4238); }

// The code-4114 credit counts only when there is a foreign capital gain; the typed credit
// itself is kept for when the gain is entered.
double cgtCredit4114(const data::Person& p) { return p.Counted4114(); }

double currentYearLumpSums(const data::Person& p) {
    // The year's row as the lump-sum tax takes it (the certificates' where the typed row
    // leaves one out); the code-3901 amount counts only through the retrenchment column.
    const double s = lumpRowTotal(yearLumpSums(p).row) + p.Code3614;
    return s < 0 ? 0 : s;
}


// Taxable income with the capital gain, before flooring: the gain is added back to a
// negative figure only when the income without it already exceeds the deductions.
double taxableWithGain(const data::Person& p, double extra, double capGainIncluded) {
    double ti = p.TotalIncome - p.TotalDeductions + extra + p.TotAdjustTaxableInc;
    if (ti < 0 && p.TACapGain > 0 && p.TotalIncome - capGainIncluded > p.TotalDeductions) ti += p.TACapGain;
    return ti;
}

} // namespace

void stage::ringFence(data::Person& p) {
    if (!HasRingFencedLoss(p)) {
        // An answer changed back to "No" since the last run: every statement counts again.
        if (p.LBTRingFence != 0) SumStatementTotals(p, true);
        p.LBTRingFence = 0;
        p.LBTRingFenceTestIncome = p.LBTRingFenceLossesSetOff = 0;
        return;
    }
    // s20A(1) and (2): the loss is kept out only from the start of the maximum marginal
    // rate; below it s20(1)(b) sets it off against the other income whatever the answer.
    // The figure is worked once, on the income with every loss set off, and decides.
    const RingFenceFigure figure = RingFenceTestFigure(p);
    p.LBTRingFenceTestIncome = figure.sum;
    p.LBTRingFenceLossesSetOff = figure.lossesSetOff;
    const bool applies = p.LBTRingFenceTestIncome >= MaximumMarginalRateFrom();
    // The statements are summed again when one of them is ring-fenced, or was at the last
    // run; a farming or royalty loss alone leaves their totals as they are.
    if (HasRingFencedStatementLoss(p) || p.LBTRingFence != 0) SumStatementTotals(p, applies);
    p.LBTRingFence = applies ? 1 : 2;
}

void stage::annualTrends(data::Person& p) {
    const bool cop = inCommunityOfProperty(p);
    p.AT2026SalRem = p.MCode3699;
    p.AT2026LocInt = p.InterestInc4201;
    p.AT2026LocIntTaxFree = p.TaxFreeInt4203;
    p.AT2026CGIncome = p.TACapGain;
    p.AT2026LumpSums = lumpRowTotal(yearLumpSums(p).row) + p.Code3614;
    p.AT2026ForInc = p.ForInterest4218 + p.ForDivInc4216 + p.ProfBuss4222 + p.RemOffShoreAddInc4220 - p.LossBuss4223 +
                     p.ProfFarm0192 - p.LossFarm0193 + p.ProfOther4228 - p.LossOther4229 + p.ProfCFC4230;
    p.AT2026LBTrade =
        p.Other4214 + p.LBTCalcedTotal3697 + p.LBTCalcedTotal3698 + copShare(cop, p.RET4238, p.ExclCOPREITS4238);
    p.AT2026OtherRec = FarmingForIncome(p) + p.RoyalOther - RoyaltyLossForIncome(p);
    p.AT2026NonTaxInc = p.mincTaxFree + p.LocDivTaxFree;
    p.AT2026TaxFreeLocDivs = p.TaxFreeDivsTotal;
    p.AT2026TotIncForTax = p.TotalIncome + p.IRP5TOT3906;
    p.AT2026PenFunRFCont = p.RetFundContribsClaimed;
    p.AT2026TravClaims = p.ded8 + p.TravelComInc4015;
    p.AT2026CompCar = p.TotAdjustTaxableInc;
    p.AT2026OtherDed = p.SubAllowance4017 + p.ded3 + p.DonationsBroughtForward + p.Depreciation4027 + p.HomeOffice4028 +
                       p.ODAMT2A + p.OthDedRF4041 + p.ForSubAllowance4019;
    p.AT2026DedClaims = p.DeductionsClaimed;
    p.AT2026AllDedClaims = p.TotalDeductions;
    p.AT2026TaxInc = p.TaxableIncome;
    // "Tax due on taxable inc" is the normal tax on the taxable income before the rebates
    // (s6) and the medical credits (s6A, s6B) that the rows below it take off.
    p.AT2026TaxDue = p.TableTaxCopy2 + p.TFITax4114 + p.EXTRATaxPenLumpT2N1;
    p.AT2026PRebate = p.TotalRebates;
    p.AT2026BenMTC = p.DedScreMedAidTaxFreeAllow;
    p.AT2026AddMTC = std::max(0.0, p.AllowableMedClaim - p.DedScreMedAidTaxFreeAllow);
    p.AT2026TaxLumSums = p.LumpSumTax;
    p.AT2026TotTaxDue = p.TaxAfterRebates + p.EXTRATaxPenLumpT2N1;
    p.AT2026DUETO = p.DueToTaxpayer;
    p.AT2026AllowTaxPaid = p.TaxesPaid;
}

void SetMedicalCreditsCalculator(MedicalCreditsCalculator calculator) { medicalStandIn() = std::move(calculator); }

namespace {
double foreignProfitsLessLosses(const data::Person& p) {
    return p.ProfBuss4222 + p.ProfFarm0192 + p.ProfOther4228 + p.ProfCFC4230 -
           (p.LossBuss4223 + p.LossFarm0193 + p.LossOther4229);
}
} // namespace

// The foreign taxes of the year that qualify (s6quat(1A)), with those brought forward: the
// code-4111 tax on the taxable part of the foreign remuneration and business income, the
// dividend, interest and capital-gains taxes.
double foreignTaxesClaimed(const data::Person& p) {
    const bool cop = inCommunityOfProperty(p);
    // The foreign taxes brought forward (s6quat(1B)(b)) are claimed within this year's
    // limit beside the year's own.
    return copShare(cop, p.TP6D, p.ExclCOP4112) + copShare(cop, p.TP6I, p.ExclCOP4113) +
           copShare(cop, cgtCredit4114(p), p.ExclCOP4114) +
           qualifying4111Tax(p.TP6, p.TaxableBusinessProfit, p.ForeignIncomeGross) + std::max(p.ForTaxCredBF, 0.0);
}

double foreignLossSetOff(const data::Person& p) {
    const double loss = std::max(0.0, -p.NetBusinessProfit);
    const double otherForeign = std::max(0.0, p.ForInterestTaxable) + std::max(0.0, p.ForDivTaxable);
    return std::min(loss, otherForeign);
}

SubsistenceClaims subsistenceClaims(const data::Person& p) {
    const SubsistenceAllowances a = subsistenceAllowances(p.Certificates);
    SubsistenceClaims c;
    c.localAllowance = std::max(0.0, a.local);
    c.foreignAllowance = std::max(0.0, a.foreign);
    c.local = std::min(p.SubAllowance4017, c.localAllowance);
    c.foreign = std::min(p.ForSubAllowance4019, c.foreignAllowance);
    return c;
}

double lumpSumsOfTheYear(const data::Person& p) { return currentYearLumpSums(p); }

double periodFirstDay(const data::Person& p) { return p.AssStartDateEntered == 0 ? kYearStart : p.pers9; }
double periodLastDay(const data::Person& p) { return p.AssEndDateEntered == 0 ? kYearEnd : p.pers10; }

int ageOn(double dateOfBirth, double day) {
    if (!std::isfinite(dateOfBirth) || !std::isfinite(day)) return 0;
    const double born = std::round(dateOfBirth), on = std::round(day);
    if (born > on) return 0;
    const int y = vb::Year(on), m = vb::Month(on), d = vb::Day(on);
    int bm = vb::Month(born), bd = vb::Day(born);
    const bool leapYear = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (bm == 2 && bd == 29 && !leapYear) {
        bm = 3;
        bd = 1;
    }
    int age = y - vb::Year(born);
    if (m < bm || (m == bm && d < bd)) --age;
    return age;
}

bool hasDateOfBirth(const data::Person& p) {
    return std::isfinite(p.DateOfBirth) && p.DateOfBirth > vb::EmptyDate && p.DateOfBirth <= kYearEnd;
}

double ageDay(const data::Person& p) { return p.MPERSDECEASED == 1 ? kYearEnd : std::min(periodLastDay(p), kYearEnd); }

int assessmentAge(const data::Person& p) {
    if (periodLastDay(p) < kYearEnd && hasDateOfBirth(p)) return ageOn(p.DateOfBirth, ageDay(p));
    return p.PERS5;
}

double netBusinessProfit(const data::Person& p) { return foreignProfitsLessLosses(p) + p.RemOffShoreAddInc4220; }

double foreignIncomeGross(const data::Person& p) { return foreignProfitsLessLosses(p) + p.RemOffShore4220; }

namespace stage {

Run start(data::Person& p) {
    Run run;
    run.communityOfProperty = inCommunityOfProperty(p);
    run.deceased = p.MPERSDECEASED == 1;
    p.RetFundContribsClaimed = p.RetFundDeductionLimit = p.RetFundCeiling = p.RetFundTaxableIncome = p.RetFundBase = 0;
    p.LumpSumTax = p.LumpSumTableBase = p.OtherLumpSumTax = 0;
    p.ForeignTaxCredit = p.ForeignCreditLimit = p.ForeignCGTCreditLimit = 0;
    p.ForeignTaxCreditLimited = 0;
    p.ForeignTaxCreditCF = 0;
    p.MarginalRatePercent = 0;
    p.AverageTaxRate = 0;
    p.TaxBeforeRebates = p.TaxSubtotal = p.TaxAfterRebates = 0;
    p.TaxFreeXemptAfter = p.TaxExemptPreRet;
    return run;
}

void period(data::Person& p) {
    p.pers9 = periodFirstDay(p);
    p.pers10 = periodLastDay(p);
    p.AssessmentDays = p.pers10 - p.pers9 + 1;
}

void income(data::Person& p, Run& run) {
    const bool cop = run.communityOfProperty;
    p.NetBusinessProfit = netBusinessProfit(p);
    p.ForeignIncomeGross = foreignIncomeGross(p);
    p.TaxableBusinessProfit = std::max(0.0, p.NetBusinessProfit);

    p.InterestIncShare = copShare(cop, p.InterestInc4201, p.ExclCOP4201);
    p.ForDivShare = copShare(cop, p.ForDivInc4216 / 45 * 20, p.ExclCOP4216 / 45 * 20);
    p.ForInterestShare = copShare(cop, p.ForInterest4218, p.ExclCOP4218);
    p.ForTaxCredDivShare = copShare(cop, p.TP6D, p.ExclCOP4112);
    p.ForTaxCredIntShare = copShare(cop, p.TP6I, p.ExclCOP4113);
    p.ForTaxCredCGTShare = copShare(cop, cgtCredit4114(p), p.ExclCOP4114);
    p.ForTaxCredShare = p.TP6;
    // The additional foreign gain of the calculator is split; the rest of the code-4252 gain
    // is taken whole.
    run.foreignCapGainShare = copShare(cop, p.AdditCapGainForeign, p.ExclCOPAdditCapGainForeign) +
                              (p.ForeignCapGain4252 - p.AdditCapGainForeign);
    run.capGainIncluded = std::max(0.0, p.TACapGain);

    // Earlier years' lump sums: added to taxable income and taken off again by the tax stages.
    p.LumpSumTotal = std::max(0.0, earlierLumpSums(p));
}

void exemptions(data::Person& p) {
    p.ExemptBFRF = exemptBroughtForward(p.ExcessRAPremsPrevYear, p.IRP5AnnuityTotal);

    // Foreign dividends and interest with their credits.
    p.ForDivTaxable = std::max(0.0, p.ForDivShare);
    p.ForDivTaxCredit = p.ForDivShare > 0 ? vb::Round(p.ForTaxCredDivShare * p.ForDivTaxable / p.ForDivShare, 2) : 0;
    p.ForInterestTaxable = std::max(0.0, p.ForInterestShare);
    p.ForInterestTaxCredit =
        p.ForInterestShare > 0 ? vb::Round(p.ForTaxCredIntShare * p.ForInterestTaxable / p.ForInterestShare, 2) : 0;

    // Interest exemption, local interest only, for the days of the assessment period.
    p.InterestTaxable = 0;
    if (p.InterestIncShare != 0) {
        const double exemption =
            vb::Round(p.AssessmentDays / 365 * (assessmentAge(p) >= 65 ? kInterestExemptionAged : kInterestExemption));
        p.InterestTaxable = exemption > p.InterestIncShare ? 0 : p.InterestIncShare - exemption;
        p.InterestTaxable = std::max(0.0, p.InterestTaxable);
    }
    // Negative investment amounts fall out here, so they never reduce total income.
    p.InterestExemption = (p.InterestIncShare - p.InterestTaxable) + (p.ForInterestShare - p.ForInterestTaxable) +
                          (p.ForDivShare - p.ForDivTaxable);
    p.InvestIncTaxable = p.ForDivTaxable + p.ForInterestTaxable + p.InterestTaxable;
}

void totalIncome(data::Person& p, const Run& run) {
    double gross = p.MCode3699 + p.InterestIncShare + p.ForInterestShare + p.TaxableBusinessProfit +
                   run.capGainIncluded + p.RoyalOther + p.Other4214 + reitShare(p) - p.IRP5TOT3906 - p.ExemptBFRF +
                   p.ForDivShare;
    gross += p.LBTCalcedTotal3697 + p.LBTCalcedTotal3698;
    gross += FarmingForIncome(p);
    // A foreign trade loss reduces the other foreign income, never the South African.
    gross -= foreignLossSetOff(p);
    gross -= RoyaltyLossForIncome(p);
    p.GrossIncomeTotal = gross;
    p.TotalIncome = std::max(0.0, vb::Round(gross - p.InterestExemption));
    p.TotalIncomeWithLumpSums = p.TotalIncome + p.LumpSumTotal;
}

} // namespace stage

namespace {

// The s11F deduction on this run's total income; the figures the later steps need are
// written into the person.
RetFundResult retirementFunds(data::Person& p, bool deceased) {
    RetFundInput rf;
    rf.ExcessRAPremsPrevYear = p.ExcessRAPremsPrevYear;
    rf.ExemptBFRF = p.ExemptBFRF;
    rf.RetFundRemuneration = p.RetFundRemuneration;
    // A claim left empty takes the certificates' contributions (4001, 4003, 4006).
    rf.ded4 = p.CountedPension4001();
    rf.cprov = p.CountedProvident4003();
    rf.ded6 = p.CountedAnnuity4006();
    rf.LBTCalcedTotalPenCon4049 = p.LBTCalcedTotalPenCon4049;
    rf.ded3 = p.ded3 + p.DonationsBroughtForward;
    rf.ded8 = p.ded8;
    rf.TravelComInc4015 = p.TravelComInc4015;
    const SubsistenceClaims subsistence = subsistenceClaims(p);
    rf.SubAllowance4017 = subsistence.local;
    rf.ForSubAllowance4019 = subsistence.foreign;
    rf.Depreciation4027 = p.Depreciation4027;
    rf.HomeOffice4028 = p.HomeOffice4028;
    rf.ODAMT2A = p.ODAMT2A;
    rf.OthDedRF4041 = p.OthDedRF4041;
    rf.TotalIncome = p.TotalIncome;
    rf.IRP5TOT3906 = p.IRP5TOT3906;
    rf.TotAdjustTaxableInc = p.TotAdjustTaxableInc;
    rf.TACapGain = p.TACapGain;
    rf.deceased = deceased;
    const RetFundResult fund = retirementFundDeduction(rf);
    p.RetFundContribsClaimed = fund.RetFundContribsClaimed;
    p.RetFundTaxableIncome = fund.RetFundTaxableIncome;
    p.RetFundBase = fund.RetFundBase;
    p.RetFundDeductionLimit = fund.RetFundDeductionLimit;
    p.RetFundCeiling = fund.RetFundCeiling;
    return fund;
}

// Deductions claimed, and those allowed before donations.
void claimedAndAllowed(data::Person& p, double travel) {
    p.DeductionsClaimed = p.RetFundContribsClaimed + p.ded5 + p.ded7 + p.ded2 + p.ded3 + p.DonationsBroughtForward +
                          p.SubAllowance4017 + p.Depreciation4027 + p.HomeOffice4028 + travel + p.ODAMT2A +
                          p.ForSubAllowance4019 + p.LearnReg4498Copy + p.LearnComp4499Copy + p.UDZ4480 + p.OthDedRF4041;
    p.RetFundDeductionAllowed = p.RetFundDeductionLimit;
    p.RetFundAllowed = p.RetFundDeductionLimit;
    // The travel claims as the taxable income deducts them, in whole rand: the incomes the
    // donations' 10% and the medical 7.5% are measured on are that same taxable income.
    p.TravelClaimTotal = travel;
    // The subsistence claims are allowed within their allowances, as the travel claim within
    // its own; claimed, they stand as typed.
    const SubsistenceClaims subsistence = subsistenceClaims(p);
    p.OtherDeductions = p.ODAMT2A + subsistence.local + p.Depreciation4027 + p.HomeOffice4028 + subsistence.foreign +
                        p.LearnReg4498Copy + p.LearnComp4499Copy + p.UDZ4480 + p.OthDedRF4041;
    p.ArrearPensionAllowed = p.ded5 > kArrearLimit ? kArrearLimit : p.ded5;
    p.ArrearRAAllowed = p.ded7 > kArrearLimit ? kArrearLimit : p.ded7;
}

// Donations (s18A): at most 10% of the income before donations. Last year's excess counts
// as a donation of this year (s18A(3A)(b)); what exceeds the limit now is carried forward
// to the next year, none from a deceased person's last year.
void donations(data::Person& p, bool deceased) {
    const double withoutDonations = p.ded2 + p.ArrearPensionAllowed + p.RetFundDeductionAllowed + p.ArrearRAAllowed +
                                    p.TravelClaimTotal + p.OtherDeductions;
    const double beforeDonations =
        p.TotalIncome - withoutDonations + p.IRP5TOT3906 - p.ExemptPorExGrat + p.TotAdjustTaxableInc;
    p.DonationsBase = std::max(0.0, beforeDonations);
    p.DonationsLimit = std::max(0.0, 0.1 * beforeDonations);
    const double donated = p.ded3 + p.DonationsBroughtForward;
    p.DonationsAllowed = p.DonationsLimit >= donated ? donated : p.DonationsLimit;
    p.DonationsCarriedForward = deceased ? 0 : std::max(0.0, donated - p.DonationsAllowed);
}

// The income after the deductions allowed (the earlier years' lump-sum columns out), at
// least nil.
void incomeAfterDeductions(data::Person& p) {
    const double allowed = p.ded2 + p.DonationsAllowed + p.RetFundAllowed + p.ArrearPensionAllowed + p.ArrearRAAllowed +
                           p.TravelClaimTotal + p.OtherDeductions;
    p.DeductionsAllowedTotal = allowed;

    double earlierColumns = 0;
    for (int y = data::Person::FirstLumpYear; y <= 2025; ++y)
        earlierColumns += p.lumps(y).RRExGrtCTY0204 + p.lumps(y).RetireDeathAfter;
    double afterDeductions = p.TotalIncomeWithLumpSums + p.IRP5TOT3906 + kCode3901 - p.ExemptPorExGrat -
                             earlierColumns + p.TotAdjustTaxableInc;
    if (p.TotalIncomeWithLumpSums - allowed >= 0) afterDeductions -= allowed;
    p.IncomeAfterDeductions = std::max(0.0, afterDeductions);
}

// A taxable income below nil is kept as the run's loss and floored.
double floored(double ti, stage::Run& run) {
    if (ti < 0) {
        run.negativeTaxableIncome = ti;
        return 0;
    }
    return ti;
}

} // namespace

namespace stage {

void deductions(data::Person& p, Run& run) {
    const RetFundResult fund = retirementFunds(p, run.deceased);
    run.travelClaim = vb::Round(p.ded8 + p.TravelComInc4015);
    claimedAndAllowed(p, run.travelClaim);
    p.ExcessRAPremsNextYear = fund.ExcessRAPremsNextYear;
    donations(p, run.deceased);
    incomeAfterDeductions(p);
    // Typed in rand and cents: a sum that is a whole number of rand keeps it.
    p.TotalDeductions = vb::IntCents(p.ded2 + p.DonationsAllowed + p.RetFundAllowed + p.ArrearPensionAllowed +
                                     p.ArrearRAAllowed + run.travelClaim + p.OtherDeductions);
}

void taxableIncome(data::Person& p, Run& run) {
    double ti = p.TotalIncome - p.TotalDeductions + p.LumpSumTotal + p.TotAdjustTaxableInc;
    if (ti < 0 && p.TACapGain > 0) ti += p.TACapGain;
    ti = floored(ti, run);
    if (ti > 0) ti -= run.capGainIncluded;
    ti -= p.LumpSumTotal;
    p.TaxableIncome = floored(ti, run);
}

std::optional<MedCalcOutcome> medicalCredits(data::Person& p) {
    const MedicalCreditIncome income = medicalCreditIncome(p);
    if (medicalStandIn()) {
        medicalStandIn()(p, income);
        return std::nullopt;
    }
    return MedCalc(p, income);
}

void normalTaxAndRebates(data::Person& p, Run& run) {
    const Rebates reb = rebates2026(assessmentAge(p), p.AssessmentDays, run.deceased, kSolarEnergyCredit2026);
    p.PrimaryRebate = reb.PrimaryRebate;
    p.AgeRebate = reb.AgeRebate;
    p.TotalRebates = reb.TotalRebates;

    // Average rate on the taxable income without capital gain and lump sums.
    const TableTax first = taxFromTable(p.TaxableIncome);
    StoreTableTax(p, first);
    p.AverageTaxRate = first.TaxBeforeRebates + p.TFITax4114 > 0 && p.TaxableIncome > 0
                           ? (first.TaxBeforeRebates + p.TFITax4114) / p.TaxableIncome * 100
                           : first.MarginalRate;

    // Tax on the taxable income with the capital gain.
    p.TaxableIncome = floored(taxableWithGain(p, 0, run.capGainIncluded), run);
    StoreTableTax(p, taxFromTable(p.TaxableIncome));
}

void lumpSums(data::Person& p) {
    const LumpSumResult lump = lumpSumTax(p, p.AverageTaxRate, kCode3901);
    p.LumpSumTotal = lump.LumpSumTotal;
    p.OtherLumpSumTax = lump.OtherLumpSumTax;
    p.LumpSumTax = lump.LumpSumTax;
    p.LumpSumTableBase = lump.LumpSumTableBase;
    // Last year's retirement-fund lump sums bring the earlier ones back into the closing
    // taxable income.
    const data::LumpSumYear& last = p.lumps(2025);
    if (last.RRExGrtCTY0204 > 0 || last.RetrenchmentLumps > 0 || last.RetireDeathAfter > 0)
        p.LumpSumTotal = earlierLumpSums(p);
}

void taxAfterRebates(data::Person& p) {
    p.TaxSubtotal = std::max(0.0, (p.TableTaxCopy2 + p.TFITax4114) - (p.TotalRebates + p.AllowableMedClaim));
    p.TaxAfterRebates = std::max(0.0, p.TaxSubtotal + p.LumpSumTax);
}

} // namespace stage

namespace {

// s6quat(1B)(a) takes off the foreign income its share of the deductions as allowed (a
// contribution above the s11F limit or a donation above the s18A 10% reduces no income).
// A deduction that belongs to one income comes off that income alone (SARS Interpretation
// Note 18), and each of these belongs to a South African one: the travel claims against
// the travel allowance and the commission (s8(1)(b), code 4015), the subsistence claims
// against the subsistence allowances (s8(1)(a)(ii)), depreciation and the home office
// against the employment income, the learnership allowances (s12H) against the trade and
// the urban development zone allowance (s13quat) against the building's rent. The rest
// belong to no one income and are shared: the retirement-fund contributions (s11F and the
// arrears), the donations and the other deductions (codes 4016 and 4041).
double sharedDeductions(const data::Person& p) {
    return p.ded2 + p.ArrearPensionAllowed + p.RetFundAllowed + p.ArrearRAAllowed + p.DonationsAllowed + p.ODAMT2A +
           p.OthDedRF4041;
}

// What the s6quat credit is worked out from: the working taxable income (with the gain,
// not floored) and the run's foreign figures.
ForeignCreditInput foreignCreditInput(const data::Person& p, const stage::Run& run) {
    ForeignCreditInput fc;
    fc.TaxableIncome = taxableWithGain(p, 0, run.capGainIncluded);
    fc.TotalIncome = p.TotalIncome;
    fc.SharedDeductions = sharedDeductions(p);
    fc.TACapGain = p.TACapGain;
    fc.TableTaxCopy2 = p.TableTaxCopy2;
    fc.ForeignCapGainShare = run.foreignCapGainShare;
    fc.CapGain4250 = p.CapGain4250;
    // The capital-gains credit is capped at the foreign tax the taxpayer bore: his share of
    // it in community of property, not the whole typed amount.
    fc.ForCGTTaxCred4114 = p.ForTaxCredCGTShare;
    fc.ForTaxCredDivShare = p.ForTaxCredDivShare;
    fc.ForTaxCredCGTShare = p.ForTaxCredCGTShare;
    fc.ForDivTaxCredit = p.ForDivTaxCredit;
    fc.ForInterestTaxCredit = p.ForInterestTaxCredit;
    fc.ForDivShare = p.ForDivShare;
    fc.ForInterestShare = p.ForInterestShare;
    fc.ForDivTaxable = p.ForDivTaxable;
    fc.ForInterestTaxable = p.ForInterestTaxable;
    fc.InterestTaxable = p.InterestTaxable;
    fc.TaxableBusinessProfit = p.TaxableBusinessProfit;
    fc.ForeignIncomeGross = p.ForeignIncomeGross;
    fc.TP6 = p.TP6;
    fc.ForeignLossSetOff = foreignLossSetOff(p);
    fc.ForTaxCredBF = p.ForTaxCredBF;
    fc.LBTCalcedTotal3697 = p.LBTCalcedTotal3697;
    fc.Farming = FarmingForIncome(p);
    return fc;
}

} // namespace

namespace stage {

void foreignTaxCredit(data::Person& p, const Run& run) {
    const ForeignCreditInput fc = foreignCreditInput(p, run);
    p.TaxableIncome = fc.TaxableIncome;
    const ForeignCreditResult credits = foreignTaxCredits(fc);
    p.ForTaxCredCGTShare = credits.ForTaxCredCGTShare;
    p.ForDivTaxCredit = credits.ForDivTaxCredit;
    p.ForeignCGTCreditLimit = credits.ForeignCGTCreditLimit;
    p.ForeignCreditLimit = credits.ForeignCreditLimit;
    p.ForeignTaxCredit = credits.ForeignTaxCredit;
    p.ForeignTaxCreditLimited = static_cast<int16_t>(credits.ForeignTaxCreditLimited);
    p.ForeignTaxCreditCF = credits.ForeignTaxCreditCF;
}

void amountDue(data::Person& p, Run& run) {
    // The total tax already holds the tax on excess tax-free investment contributions.
    p.TaxesPaid = p.tp1 + p.tp2 + p.PAYE4115Total + p.tp3 + p.tp4 + p.tp5 + p.ForeignTaxCredit;
    p.EXTRATaxPenLumpT2N1 = p.IRP5TOT3906 * p.AverageTaxRate / 100;
    const double totalTax = p.TaxAfterRebates + p.EXTRATaxPenLumpT2N1;
    run.owes = totalTax > p.TaxesPaid;
    if (run.owes) {
        p.AmountDue = totalTax - p.TaxesPaid;
    } else {
        // A refund never exceeds the taxes paid other than the foreign tax credit.
        p.AmountDue = p.TaxesPaid - totalTax;
        if (p.ForeignTaxCredit > 0) {
            if (p.TaxesPaid - p.ForeignTaxCredit == 0) p.AmountDue = 0;
            if (totalTax < p.ForeignTaxCredit) p.AmountDue = p.TaxesPaid - p.ForeignTaxCredit;
        }
    }
    p.DueToTaxpayer = run.owes ? 0 : 1;
    p.DueCaption = run.owes ? QStringLiteral("Due by you") : QStringLiteral("Due to you(allowable)");
    if (p.AmountDue < 0) p.AmountDue = 0;
}

void closingTaxableIncome(data::Person& p, Run& run) {
    p.TaxableIncome = floored(taxableWithGain(p, p.LumpSumTotal, run.capGainIncluded) - p.LumpSumTotal, run);
    const TableTax table = taxFromTable(p.TaxableIncome);
    StoreTableTax(p, table);
    const double taxWithTfi = table.TaxBeforeRebates + p.TFITax4114;
    p.AverageRateAfterRebates = taxWithTfi > 0 && p.TaxableIncome > 0
                                    ? (taxWithTfi - p.TotalRebates - p.AllowableMedClaim) / p.TaxableIncome * 100
                                    : table.MarginalRate;
    if (p.AverageRateAfterRebates < 0) p.AverageRateAfterRebates = 0;
}

void retirementFundLossCarriedForward(data::Person& p, const Run& run) {
    if (p.TaxableIncome > 0) return;
    const double n = run.negativeTaxableIncome;
    const double a = p.RetFundDeductionAllowed;
    if (n + a >= 0 && p.GrossIncomeTotal + a > 0) {
        p.TotalDeductions = p.TotalDeductions - a + (n + a);
        p.RetFundDeductionAllowed = n + a;
    } else if (n + a <= 0) {
        p.TotalDeductions = p.TotalDeductions - a;
        p.RetFundDeductionAllowed = 0;
    } else {
        return;
    }
    p.ExcessRAPremsNextYear =
        excessCarriedForward(p.RetFundContribsClaimed, p.RetFundDeductionAllowed, p.ExemptBFRF, run.deceased);
}

} // namespace stage

namespace {

// The whole run; what MedCalc did, for the window that shows the open individual's credits.
std::optional<MedCalcOutcome> runAssessment(data::Person& p) {
    stage::ringFence(p);
    stage::Run run = stage::start(p);
    stage::period(p);
    stage::income(p, run);
    stage::exemptions(p);
    stage::totalIncome(p, run);
    stage::deductions(p, run);
    stage::taxableIncome(p, run);
    std::optional<MedCalcOutcome> medical = stage::medicalCredits(p);
    stage::normalTaxAndRebates(p, run);
    stage::lumpSums(p);
    stage::taxAfterRebates(p);
    stage::foreignTaxCredit(p, run);
    stage::amountDue(p, run);
    stage::closingTaxableIncome(p, run);
    stage::retirementFundLossCarriedForward(p, run);
    stage::annualTrends(p);
    return medical;
}

} // namespace

void assess(data::Person& p) { runAssessment(p); }

void fillAssessmentDisplay(const data::Person& p, AssessmentDisplay& d) {
    static const QString kAmountMask = QStringLiteral("## ### ### ##0.00");
    static const vb::NumberFormat kAmount(kAmountMask);
    static const vb::NumberFormat kDue(QStringLiteral("# ### ##0.00"));
    static const vb::NumberFormat kRate(QStringLiteral("#0.000%"));
    static const vb::NumberFormat kForeignCredit(QStringLiteral("s6quat tax credit (## ### ### ##0.00)"));
    // Each text is written straight from its figure (one rounding, no text read back) into
    // the string the last run left, so a text nobody kept costs no new string; a text whose
    // figure is the one it was written from stays as it is.
    auto put = [](QString& out, double& madeFrom, double v, const vb::NumberFormat& mask) {
        if (madeFrom == v) return;
        vb::FormatInto(out, v, mask);
        madeFrom = v;
    };
    AssessmentDisplay::MadeFrom& made = d.madeFrom;
    auto amount2 = [&](int i, double v) { put(d.label2[i], made.label2[i], v, kAmount); };
    auto amount3 = [&](int i, double v) { put(d.label3[i], made.label3[i], v, kAmount); };
    auto rate = [&](int i, double v) { put(d.label4[i], made.label4[i], v / 100, kRate); };

    d.captions.clear();
    // Status bar.
    d.dueVisible = p.AmountDue != 0;
    d.dueCaption = p.DueToTaxpayer == 1 ? QStringLiteral("Due to you(allowable) R:") : QStringLiteral("Due by you  R:");
    put(d.dueAmount, made.dueAmount, p.AmountDue, kDue);
    d.taxpayerVisible = !p.Surname.isEmpty();
    if (!d.taxpayerVisible) {
        d.taxpayerText = QString();
        made.initials = made.surname = QString();
    } else if (d.taxpayerText.isEmpty() || p.pers2 != made.initials || p.Surname != made.surname) {
        d.taxpayerText.resize(0);
        d.taxpayerText.append(p.pers2.trimmed())
            .append(QLatin1Char(' '))
            .append(p.Surname.trimmed())
            .append(QLatin1Char(' '));
        made.initials = p.pers2;
        made.surname = p.Surname;
    }
    d.exemptBFRF = p.ExemptBFRF;

    // Auto-summary: the layout without or with code-3906 income.
    d.layout3906 = p.IRP5TOT3906 > 0;
    if (d.layout3906) {
        d.label1FontName = QStringLiteral("MS Serif");
        d.label1FontSize = 7;
        d.windowHeightTwips = 6265;
        d.frame1HeightTwips = 2220;
        d.frame2TopTwips = 2100;
        d.frame3TopTwips = 4770;
        d.captions.emplace_back(0, QStringLiteral("Total income for tax(incl. 3906 inc.)"));
        d.captions.emplace_back(3, QStringLiteral("Taxable income(excl. 3906 inc.)"));
        amount2(5, p.EXTRATaxPenLumpT2N1);
    } else {
        d.label1FontName = QStringLiteral("MS Sans Serif");
        d.label1FontSize = 8;
        d.windowHeightTwips = 6015;
        d.frame1HeightTwips = 1980;
        d.frame2TopTwips = 1860;
        d.frame3TopTwips = 4530;
        d.captions.emplace_back(0, QStringLiteral("Total income for tax"));
        d.captions.emplace_back(3, QStringLiteral("Taxable income"));
        d.label2[5] = QString(); // shown only with code-3906 income
        made.label2[5] = AssessmentDisplay::kNoFigure;
    }
    d.captions.emplace_back(8, QStringLiteral("Less rebates"));

    const double lumpSums = currentYearLumpSums(p);
    amount2(0, p.TotalIncome + p.IRP5TOT3906);
    amount2(1, p.DeductionsClaimed);
    amount2(2, p.TotalDeductions);
    amount2(6, p.TotAdjustTaxableInc);
    amount2(3, p.TaxableIncome);
    amount2(4, p.TaxBeforeRebates);
    amount2(7, p.TaxBeforeRebates + p.TFITax4114);
    amount3(3, p.TotalRebates);
    amount3(8, p.AllowableMedClaim);
    if (p.ForeignTaxCredit >= 0) {
        put(d.label3[7], made.label3[7], p.ForeignTaxCredit, kForeignCredit);
    } else {
        // The mask would put the minus before the words.
        d.label3[7] =
            QStringLiteral("s6quat tax credit (") + vb::Format(p.ForeignTaxCredit, kAmountMask) + QLatin1Char(')');
        made.label3[7] = AssessmentDisplay::kNoFigure;
    }
    // The foreign taxes beyond the s6quat limit, carried forward (s6quat(1B)(b)), under the
    // credit as the income screen and the printouts show them.
    amount3(9, p.ForeignTaxCreditCF);
    amount3(2, p.TaxSubtotal + p.EXTRATaxPenLumpT2N1);
    amount3(0, lumpSums);
    amount3(1, p.LumpSumTax);
    amount3(4, p.TaxAfterRebates + p.EXTRATaxPenLumpT2N1);
    amount3(5, p.TaxesPaid);
    d.captions.emplace_back(15, p.DueCaption);

    // "Tax paid (incl. s6quat)" only when the foreign taxes claimed, those brought forward
    // among them, exceed the credit limit.
    const double claimed = foreignTaxesClaimed(p);
    d.captions.emplace_back(6, claimed - p.ForeignCGTCreditLimit > p.ForeignCreditLimit
                                   ? QStringLiteral("Tax paid (incl. s6quat)")
                                   : QStringLiteral("Tax paid"));

    amount3(6, p.AmountDue);

    // Rates are not shown for a year with a capital gain or a lump sum: their texts are
    // formatted only while their frame shows, and stand empty while it is hidden.
    d.ratesVisible = p.TACapGain == 0 && lumpSums == 0;
    if (!d.ratesVisible) {
        d.windowHeightTwips -= 975;
        for (int i = 0; i < 3; ++i) {
            d.label4[i] = QString();
            made.label4[i] = AssessmentDisplay::kNoFigure;
        }
        return;
    }
    // An average rate is tax over taxable income: with no taxable income there is none
    // (the engine's fallback to the marginal rate is for taxing lump sums, not to show).
    const bool income = p.TaxableIncome > 0;
    rate(0, income ? p.AverageTaxRate : 0.0);
    rate(1, income ? p.AverageRateAfterRebates : 0.0);
    // An empty assessment (no taxable income) has no rand taxed at any rate: no marginal
    // rate is shown, rather than the first bracket's 18%.
    if (income) {
        rate(2, p.MarginalRate);
    } else {
        d.label4[2] = QString();
        made.label4[2] = AssessmentDisplay::kNoFigure;
    }
}

AssessmentDisplay assessmentDisplay(const data::Person& p) {
    AssessmentDisplay d;
    fillAssessmentDisplay(p, d);
    return d;
}

void CalcAssessment() {
    WindowSide& windows = Windows();
    data::Person& p = data::CD().person;
    // What the income window holds typed, in its totals first: a certificate typed and not
    // yet calculated counts in every run, not only in the income window's own Calculate.
    WindowSide::FormEnteredTotals(p);
    if (const std::optional<MedCalcOutcome> medical = runAssessment(p)) windows.ShowMedicalCredits(*medical);
    // The status-bar and auto-summary texts are built only for a window that shows them,
    // into the display the last run filled: a text the window did not keep is written over
    // in place.
    if (!windows.ShowsAssessment()) return;
    thread_local AssessmentDisplay display;
    fillAssessmentDisplay(p, display);
    windows.ShowAssessment(display);
}

} // namespace engine
