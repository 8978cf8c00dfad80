#include "reports/assessment.h"

#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "engine/RetirementFund.h"
#include "engine/StatementTotals.h"
#include "engine/TaxTable.h"
#include "engine/medical_credits.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

constexpr double kDividendInclusion = 20.0 / 45.0; // the taxable part of a foreign dividend

// `parts` in whole rands that add to `total` (a whole rand): each cut to the rand, and the
// rands left (at most one a part) given to the parts with the most cents, the first of
// equals first. A total the cut parts cannot reach that way leaves them cut.
std::vector<double> wholeRandsOf(const std::vector<double>& parts, double total) {
    std::vector<double> out;
    double rest = total;
    for (double v : parts) {
        out.push_back(std::floor(v + 1e-9)); // a whole rand held as 364.0000001 stays 364
        rest -= out.back();
    }
    const double extra = std::round(rest);
    if (std::abs(rest - extra) > 1e-6 || extra < 1 || extra > static_cast<double>(parts.size())) return out;
    std::vector<size_t> order(parts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return parts[a] - out[a] > parts[b] - out[b]; });
    for (size_t i = 0; i < static_cast<size_t>(extra); ++i) out[order[i]] += 1;
    return out;
}

std::vector<DeductionRow> deductionRows(const data::Person& p, const AssessmentFigures& a) {
    using D = Deduction;
    const engine::SubsistenceClaims subsistence = engine::subsistenceClaims(p);
    const double learnerships = p.LearnReg4498Copy + p.LearnComp4499Copy;
    // The retirement-fund contributions typed this year, and those brought forward that
    // count with them (s11F(3)); the deduction allowed is the one the taxable income took.
    const double fundThisYear = p.RetFundContribsClaimed - p.ExcessRAPremsPrevYear;
    std::vector<DeductionRow> rows = {
        {D::Donations, "Donations", "Skenkings", p.ded3, true, p.DonationsAllowed, true, true},
        // Counted in the donations allowed above (s18A(3A)(b)).
        {D::DonationsBroughtForward, "Donations carried forward from 2025", "Skenkings oorgedra van 2025",
         p.DonationsBroughtForward, true, 0, false, true},
        {D::Fund, "Retirement fund contributions", "Aftreefondsbydraes", fundThisYear, true, p.RetFundDeductionAllowed,
         true, true},
        {D::FundBroughtForward, "R/Fund contributions brought forward", "Aftreefondsbydraes oorgebring",
         p.ExcessRAPremsPrevYear, true, 0, false, false},
        {D::FundArrear, "R/Fund (arrear) deduction allowed", "Agterstallige aftreefondsbydraes", p.ded5 + p.ded7, true,
         p.ArrearPensionAllowed + p.ArrearRAAllowed, true, true},
        {D::FundNonStatutory, "R/Fund (arrear) non-statutory deduction", "Agterstallige nie-statutêre aftrekkings",
         p.ded2, true, p.ded2, true, true},
        {D::Subsistence4017, "4017 - Claim against subsistence", "4017 - Uitgawes teen plaaslike belasbare verblyftoelaag",
         p.SubAllowance4017, true, subsistence.local, true, false},
        {D::Subsistence4019, "4019 - Taxable foreign subsistence claim",
         "4019 - Uitgawes teen belasbare buitelandse verblyftoelaag", p.ForSubAllowance4019, true, subsistence.foreign,
         true, false},
        {D::Depreciation4027, "4027 - Depreciation", "4027 - Waardevermindering", p.Depreciation4027, true,
         p.Depreciation4027, true, false},
        {D::HomeOffice4028, "4028 - Home office expenses", "4028 - Uitgawes t.o.v Tuiskantoor", p.HomeOffice4028, true,
         p.HomeOffice4028, true, false},
        {D::Other4016, "Other deductions (4016)", "Ander aftrekkings (4016)", p.ODAMT2A, true, p.ODAMT2A, true, true},
        {D::Other4041, "Other deductions (4041)", "Ander aftrekkings (4041)", p.OthDedRF4041, true, p.OthDedRF4041,
         true, true},
        {D::Learnerships, "4498/9 - Learnership allowances", "4498/9 - Leerlingskaptoelaes", learnerships, true,
         learnerships, true, false},
        {D::UrbanZone4480, "4480 - Urban development zone allowance", "4480 - Stedelike ontwikkelingsone-toelaag",
         p.UDZ4480, true, p.UDZ4480, true, false},
        // The two travel claims as the taxable income deducts them together (rounded once):
        // the 4014 claim against the allowance, and the rest the 4015 claim.
        {D::Travel4015, "4015 - Travel claims (no allowance received)", "4015 - Reiseise (geen toelaag ontvang nie)",
         a.travelClaims - a.travelClaim, true, a.travelClaims - a.travelClaim, true, true},
        {D::Travel4014, "4014 - Travel claims against allowance", "4014 - Reiseise teen toelaag", a.travelClaim, true,
         a.travelClaim, true, true},
    };
    // The total allowed drops the cents of its lines (whole rands): the lines in the rands
    // that add to it.
    std::vector<double> allowed;
    double sum = 0;
    for (const DeductionRow& r : rows) {
        allowed.push_back(r.allowed);
        sum += r.allowed;
    }
    if (std::abs(sum - p.TotalDeductions) > 0.001 && p.TotalDeductions == std::floor(p.TotalDeductions)) {
        const std::vector<double> rands = wholeRandsOf(allowed, p.TotalDeductions);
        for (size_t i = 0; i < rows.size(); ++i) rows[i].allowed = rands[i];
    }
    return rows;
}

} // namespace

double AssessmentFigures::allowed(Deduction key) const {
    for (const DeductionRow& r : deductionRows)
        if (r.key == key) return r.allowed;
    return 0;
}

AssessmentFigures Figures(const data::Person& p) {
    AssessmentFigures f;
    f.cop = p.MarriageDet == QStringLiteral("Married in c.o.p.");
    f.reitShare = f.cop ? p.ExclCOPREITS4238 + (p.RET4238 - p.ExclCOPREITS4238) / 2 : p.RET4238;
    // A farming profit always counts; a loss and a royalty loss as the assessment counted
    // them (kept out only where s20A applied).
    f.farming = engine::FarmingForIncome(p);
    f.royaltyReduction = engine::RoyaltyLossForIncome(p);

    f.otherIncome = p.RoyalOther + p.Other4214 + p.LBTCalcedTotal3697 + p.LBTCalcedTotal3698 + f.reitShare + f.farming -
                    f.royaltyReduction;
    if (f.cop)
        f.investmentIncome = (p.ForDivInc4216 - p.ExclCOP4216) * kDividendInclusion / 2 +
                             p.ExclCOP4216 * kDividendInclusion + p.InterestIncShare +
                             (p.ForInterest4218 - p.ExclCOP4218) / 2 + p.ExclCOP4218;
    else
        f.investmentIncome = p.ForDivInc4216 * kDividendInclusion + p.InterestIncShare + p.ForInterest4218;
    f.netInvestment = f.investmentIncome - p.InterestExemption;

    f.foreignOtherNet = engine::netBusinessProfit(p);
    // A net foreign loss reduces only the other foreign income (s20(1)(b)'s proviso).
    // In whole rand, as the assessment takes its total income (engine's totalIncome): the
    // printout's total and its taxable income are one figure where nothing is deducted.
    f.totalIncomeForTax = vb::Round(p.MCode3699 - p.ExemptBFRF + p.InvestIncTaxable + p.TACapGain +
                                    (f.foreignOtherNet > 0 ? f.foreignOtherNet : 0) - engine::foreignLossSetOff(p) +
                                    f.otherIncome);
    f.lumpSums = engine::lumpSumsOfTheYear(p);
    f.incomeExclGains = p.TACapGain >= 0 ? p.TotalIncome - p.TACapGain : p.TotalIncome;
    if (p.IRP5TOT3906 > 0) f.rate3906 = p.AverageTaxRate > p.lARATE ? p.AverageTaxRate : p.lARATE;

    f.commitment = p.TaxAfterRebates + p.EXTRATaxPenLumpT2N1;
    f.dueToTaxpayer = f.commitment <= p.TaxesPaid;

    f.foreignTaxTotal = engine::foreignTaxesClaimed(p);
    f.foreignCreditSum = p.ForeignCGTCreditLimit;
    f.s6quatApplies = f.foreignTaxTotal - f.foreignCreditSum > p.ForeignCreditLimit;
    if (f.commitment < p.tp1) f.siteExcess = p.tp1 - f.commitment;

    // A negative disability amount under 65 meets neither test: nothing is claimed.
    if (p.Code4023HandiExp > 0 || p.PERS5 >= 65 || p.Handicap4023YesNo == 1)
        f.medical = MedicalCase::From65OrDisabled;
    else if (p.Code4023HandiExp == 0 && p.PERS5 < 65 && p.Handicap4023YesNo == 0)
        f.medical = MedicalCase::Under65;
    // The lump sums' own average rate: their tax over the lump sums (the tables of the
    // Second Schedule, not the normal tax's average rate).
    f.lumpSumRate = f.lumpSums > 0 ? p.LumpSumTax / f.lumpSums * 100 : 0;
    f.travelClaim = p.ded8 > 0 ? vb::Round(p.ded8) : 0.0;
    f.travelClaims = vb::Round(p.ded8 + p.TravelComInc4015);

    // The rebates in whole rands that add to their total.
    {
        const double solar = engine::kSolarEnergyCredit2026;
        double primary = std::floor(p.PrimaryRebate), age = std::floor(p.AgeRebate);
        const double rest = p.TotalRebates - solar - primary - age;
        if (p.PrimaryRebate - primary >= p.AgeRebate - age)
            primary += rest;
        else
            age += rest;
        f.primaryRebate = primary;
        f.ageRebate = age;
    }
    f.retFundShare = 0.275 * p.RetFundBase;
    f.retFundCap = engine::RetFundAnnualCap;
    f.medicalIncome = std::max(0.0, engine::TaxableIncomeFor75(engine::medicalCreditIncome(p)));
    f.medicalExpenses = p.con + p.Code4022PhysDisExp + p.Code4023HandiExp + p.NotSub4034;
    // The credits' lines as the calculation left them, to the cent: they add to the claim
    // taken off the tax (AllowableMedClaim).
    if (f.medical != MedicalCase::Neither) f.medicalFeesCredit = p.TaxFreeAllowance + p.AddPeopleCreditTotal;
    if (f.medical == MedicalCase::Under65) f.medicalContributionsCredit = p.AddTaxCreds25Persc;
    if (f.medical == MedicalCase::From65OrDisabled) {
        f.medicalContributionsCredit = p.aid;
        f.medicalExpensesCredit = p.AllowExpPlusCont33;
    }
    f.donationsIncome = p.DonationsBase;
    f.capitalGains = individual::CGTGainWorking(p);
    {
        // Par 5(1) and 5(2) of the Eighth Schedule: the exclusion reduces an aggregate gain or
        // loss, never past nil.
        const double exclusion = p.MPERSDECEASED == 1 ? 300000 : 40000;
        f.capitalGainExclusion = std::clamp(p.TotCapGain, -exclusion, exclusion);
        f.netCapitalGain = p.TotCapGain - f.capitalGainExclusion + p.CarryOverCapGainPrev;
    }

    f.deductionRows = deductionRows(p, f);
    using D = Deduction;
    auto line = [&f](double test, const char* caption, double value) {
        if (test > 0) f.deductions.push_back({QString::fromUtf8(caption), value});
    };
    line(p.RetFundDeductionAllowed, "R/Fund (total) deduction allowed", f.allowed(D::Fund));
    const double arrear = p.ArrearPensionAllowed + p.ArrearRAAllowed;
    line(arrear, "R/Fund (arrear) deduction allowed", f.allowed(D::FundArrear));
    line(p.ded2, "R/Fund (arrear) non-statutory deduction", f.allowed(D::FundNonStatutory));
    // The subsistence claims typed, at what their allowances allow.
    line(p.SubAllowance4017, "4017 - Claim against subsistence", f.allowed(D::Subsistence4017));
    // Donations made are listed even when nothing of them is allowed; those carried
    // forward from 2025 count with them (s18A(3A)(b)).
    line(p.ded3 + p.DonationsBroughtForward, "4011 -  Donations to S 18A org", f.allowed(D::Donations));
    line(p.Depreciation4027, "4027 - Depreciation", f.allowed(D::Depreciation4027));
    line(p.HomeOffice4028, "4028 - Home office expenses", f.allowed(D::HomeOffice4028));
    line(p.ODAMT2A, "4016 - Other deductions", f.allowed(D::Other4016));
    line(p.OthDedRF4041, "4041 - Other deductions", f.allowed(D::Other4041));
    line(p.ForSubAllowance4019, "4019 - Taxable foreign subsistence claim", f.allowed(D::Subsistence4019));
    const double learnerships = p.LearnReg4498Copy + p.LearnComp4499Copy;
    line(learnerships, "4498/9 - Learnership allowances", f.allowed(D::Learnerships));
    line(p.UDZ4480, "4480 - Urban development zone allowance", f.allowed(D::UrbanZone4480));
    line(p.TravelComInc4015, "4015 - Travel claims (no allowance received)", f.allowed(D::Travel4015));
    line(p.ded8, "4014 - Travel claims against allowance", f.allowed(D::Travel4014));
    return f;
}

QString Code3906Caption(double income3906, double rate, int language) {
    if (income3906 <= 0)
        return language == 1 ? QStringLiteral("Belasting op Kode 3906 inkomste teen 0.00% gm. koers.")
                             : QStringLiteral("Tax on Code 3906 income at 0.00% av. rate.");
    const QString amount = vb::Format(income3906, QStringLiteral("### ### ##0")).trimmed();
    const QString r = vb::Format(rate, QStringLiteral("##0.00")).trimmed();
    return language == 1 ? QStringLiteral("Belasting op Kode 3906 inkomste ") + amount + " teen " + r + "% gm. koers."
                         : QStringLiteral("Tax on Code 3906 income ") + amount + " at " + r + "% av. rate.";
}

QString DueCaption(bool dueToTaxpayer, int language) {
    if (language == 1)
        return dueToTaxpayer ? QStringLiteral("Verskuldig aan persoon(toelaatbaar)")
                             : QStringLiteral("Verskuldig deur persoon");
    return dueToTaxpayer ? QStringLiteral("Due to taxpayer(allowable)") : QStringLiteral("Due by taxpayer");
}

} // namespace reports
