#include "engine/medical_credits.h"

#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

namespace {

// 2026 medical scheme fees credit a month (s6A(2)(b)).
constexpr int kFirstTwoCredit = 364;
constexpr int kFurtherCredit = 246;

// The 2026 additional medical expenses credit.
constexpr int kAgedFrom = 65;
constexpr double kThresholdShare = 0.075;
constexpr double kMultipleB = 4;
constexpr double kShareB = 0.25;
constexpr double kMultipleA = 3;
constexpr double kShareA = 0.333; // as SARS applies it: 33.3%, not one third

double floor0(double v) { return v < 0 ? 0 : v; }

// The first day of each month of the 2026 year of assessment, March 2025 to February 2026,
// as day serials, and the day after February.
constexpr double kMonthStarts[13] = {45717, 45748, 45778, 45809, 45839, 45870, 45901,
                                     45931, 45962, 45992, 46023, 46054, 46082};

struct FeesCredits {
    double own = 0;        // the taxpayer's own beneficiaries
    double additional = 0; // the additional persons, after them
};

// s6A(2)(b): R364 a month for each of the first two persons covered, R246 for each
// further one, for each month of the assessment period. The beneficiaries of the
// taxpayer's own scheme (himself and his dependants) come first; the additional persons
// whose fees he pays are dependants too (s6A(4)) and follow them, so the first of them
// takes R364 when the taxpayer is alone on his scheme, or when his own fees earn nothing
// (ownCounted false: no fees of his own paid).
FeesCredits feesCredits(const data::Person& p, bool ownCounted) {
    const std::array<bool, 12> counted = MonthsInPeriod(p);
    FeesCredits f;
    for (size_t m = 0; m < 12; ++m) {
        if (!counted[m]) continue;
        const int own = ownCounted ? std::max<int>(0, p.NoDepBen[m]) : 0;
        const int others = std::max<int>(0, p.NoRelation[m]);
        const int ownCredit = MonthlyFeesCredit(own);
        f.own += ownCredit;
        f.additional += MonthlyFeesCredit(own + others) - ownCredit;
    }
    return f;
}

bool noData(const data::Person& p) {
    // The contributions and expenses paid for additional people count too: a taxpayer who
    // pays only for his parents still gets his credits; and so do the contributions the
    // certificates carry, typed or not.
    for (double v : {p.TOTEmployerContributions, p.TotEmployeeContributions, p.SchemeContributions4005(),
                     p.NoValueContributions4493(), p.FamMedBills4024, p.con, p.Code4022PhysDisExp, p.Code4023HandiExp,
                     p.NotSub4034, p.TotContRelation, p.TotContRelation4034})
        if (v > 0) return false;
    return true;
}

} // namespace

int MonthlyFeesCredit(int n) {
    if (n <= 0) return 0;
    if (n <= 2) return kFirstTwoCredit * n;
    return 2 * kFirstTwoCredit + kFurtherCredit * (n - 2);
}

MedicalRegime RegimeFor(int age, bool disability) {
    return disability || age >= kAgedFrom ? MedicalRegime::A : MedicalRegime::B;
}

MedicalRegime Regime(const data::Person& p) {
    // Only a code-4023 amount above 0 marks a disability; a negative one is treated as none.
    return RegimeFor(assessmentAge(p), p.Code4023HandiExp > 0 || p.Handicap4023YesNo == 1);
}

AdditionalCredit AdditionalMedicalCredit(const AdditionalCreditFigures& f) {
    // s6B(3) makes the credit a percentage of amounts and rounds nothing: the credit is
    // worked from the unrounded figures and taken to the cent once, half away from zero.
    // The amounts are held as whole cents, the taxable income as whole hundredths of a cent
    // (it may carry fractions of a cent from the s11F and s18A limits), so every figure
    // below is an exact whole number of its unit and the one division gives the exact
    // decimal that the rounding reads. The threshold and the parts shown beside the credit
    // are rounded for display only.
    auto units = [](double v, double perRand) { return static_cast<int64_t>(vb::Round(v * perRand)); };
    auto rand = [](int64_t n, double perRand) { return vb::RoundHalfAway(static_cast<double>(n) / perRand, 2); };
    auto atLeast0 = [](int64_t v) { return v < 0 ? int64_t{0} : v; };
    const int64_t fees = units(f.contributions, 100), feesCredit = units(f.feesCredit, 100);
    const int64_t expenses = units(f.expenses, 100), disability = units(f.disabilityExpenses, 100);
    AdditionalCredit c;
    // 7.5% of taxable income in units of 10^-7 rand: 75 x its hundredths of a cent. A
    // negative taxable income never raises the credit: the threshold is at least 0.
    const int64_t threshold = 75 * atLeast0(units(f.taxableIncome, 10000));
    c.threshold = rand(threshold, 1e7);
    if (f.regime == MedicalRegime::B) {
        // s6B(3)(c): 25% of the fees above four times the fees credit and the expenses,
        // so far as they exceed 7.5% of taxable income.
        const int64_t above = atLeast0(fees - 4 * feesCredit);
        const int64_t sum = atLeast0(expenses + above);
        c.contributionsPart = rand(above, 100);
        c.expensesPart = rand(sum, 100);
        // 25% x (sum - threshold), in 10^-7 rand: sum in cents is 10^5 of those.
        const int64_t excess = atLeast0(sum * 100000 - threshold);
        c.credit = rand(excess, 4e7); // a quarter of 10^-7 rand units
    } else {
        // s6B(3)(a) and (b): 33.3% of the fees above three times the fees credit, and of
        // the expenses (the disability's with them).
        const int64_t above = atLeast0(fees - 3 * feesCredit);
        const int64_t spent = atLeast0(expenses + disability);
        c.credit = rand(333 * (above + spent), 1e5);
        // The two lines shown add to the credit: the fees' line is its own figure to the
        // cent, the expenses' line the rest of the credit.
        c.contributionsPart = rand(333 * above, 1e5);
        c.expensesPart = vb::Round(c.credit - c.contributionsPart, 2);
        c.disabilityPart = rand(333 * atLeast0(disability), 1e5);
    }
    return c;
}

std::array<bool, 12> MonthsInPeriod(const data::Person& p) {
    // s6A(2)(b): "for each month in that year of assessment": a month counts when a day of
    // it lies in the assessment period (a taxpayer who died on 15 May has May in his year).
    const double first = periodFirstDay(p), last = periodLastDay(p);
    std::array<bool, 12> in{};
    for (size_t m = 0; m < 12; ++m) in[m] = kMonthStarts[m] <= last && kMonthStarts[m + 1] > first;
    return in;
}

void Calc4486(data::Person& p) {
    const FeesCredits f = feesCredits(p, true);
    p.BenefCreditTotal = f.own;
    p.TaxFreeAllowance = p.BenefCreditTotal;
    p.AddPeopleCreditTotal = f.additional;
}

double TaxableIncomeFor75(const MedicalCreditIncome& in) {
    return in.TotalIncome - in.DeductionsAllowedTotal + in.IRP5TOT3906 + in.IRP5TOT3901 - in.ExemptPorExGrat +
           in.TotAdjustTaxableInc;
}

MedicalCreditIncome medicalCreditIncome(const data::Person& p) {
    MedicalCreditIncome in;
    in.TotalIncome = p.TotalIncome;
    in.DeductionsAllowedTotal = p.DeductionsAllowedTotal;
    in.IRP5TOT3906 = p.IRP5TOT3906;
    in.IRP5TOT3901 = 0; // code 3901 enters the assessment only as a retrenchment lump sum
    in.ExemptPorExGrat = p.ExemptPorExGrat;
    in.TotAdjustTaxableInc = p.TotAdjustTaxableInc;
    return in;
}

MedCalcOutcome MedCalc(data::Person& p, const MedicalCreditIncome& income) {
    MedCalcOutcome out;
    p.AddTaxCreds25Persc = 0;
    out.dataCase = !noData(p);

    // At most 24 beneficiaries a month, whichever screen runs the calculation.
    for (int m = 0; m < 12; ++m) {
        if (p.NoDepBen[static_cast<size_t>(m)] > kMaxBeneficiaries) {
            p.NoDepBen[static_cast<size_t>(m)] = kMaxBeneficiaries;
            if (out.dataCase) out.cappedMonths.push_back(m + 1);
        }
    }

    // The fees credits always come from this run's monthly counts.
    Calc4486(p);
    out.additionalPeople = p.AddPeopleCreditTotal > 0 || p.TotContRelation > 0 || p.TotContRelation4034 > 0;

    if (!out.dataCase) {
        p.TOTEmployerContributions = p.TotEmployeeContributions = p.Employee4005 = p.FamMedBills4024 = 0;
        p.TaxFreeAllowance = p.aid = p.AllowExpPlusCont33 = p.TaxableInc75 = p.AllowableMedClaim = 0;
        // No fees of his own: the additional persons are the first persons covered.
        p.AddPeopleCreditTotal = feesCredits(p, false).additional;
        p.DedScreMedAidTaxFreeAllow = p.AddPeopleCreditTotal;
        out.taxFreeShown = 0;
        return out;
    }

    // The scheme fees the certificates carry count without being typed again; a typed
    // figure counts where it is the scheme's larger total.
    const double received = p.SchemeContributions4005();
    out.taxFreeShown = p.TaxFreeAllowance;
    if (received == 0) {
        p.TaxFreeAllowance = 0;
        out.taxFreeShown = 0;
    }
    const double contributions = received + p.TotContRelation - p.NoValueContributions4493();
    p.TotEmployeeContributions = floor0(contributions);
    if (p.TotEmployeeContributions == 0) p.TaxFreeAllowance = 0;
    // His own beneficiaries earn nothing: the additional persons are the first covered.
    if (p.TaxFreeAllowance == 0 && p.BenefCreditTotal > 0) p.AddPeopleCreditTotal = feesCredits(p, false).additional;

    const double fees = p.TaxFreeAllowance + p.AddPeopleCreditTotal;
    p.DedScreMedAidTaxFreeAllow = fees;

    AdditionalCreditFigures f;
    f.regime = Regime(p);
    f.contributions = contributions;
    f.feesCredit = fees;
    f.expenses = p.con + p.Code4022PhysDisExp + p.FamMedBills4024 + p.NotSub4034 + p.TotContRelation4034;
    f.disabilityExpenses = p.Code4023HandiExp;
    f.taxableIncome = TaxableIncomeFor75(income);
    const AdditionalCredit c = AdditionalMedicalCredit(f);
    p.TaxableInc75 = c.threshold;
    p.aid = c.contributionsPart;
    p.AllowExpPlusCont33 = c.expensesPart;
    // Both credits to the cent: the fees credit in whole rand and the additional credit
    // rounded once.
    if (f.regime == MedicalRegime::B) p.AddTaxCreds25Persc = c.credit;
    p.AllowableMedClaim = floor0(vb::Round(fees + c.credit, 2));
    return out;
}

} // namespace engine
