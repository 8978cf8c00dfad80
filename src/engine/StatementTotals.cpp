#include "engine/StatementTotals.h"

#include "data/PersonData.h"
#include "engine/Assessment.h"

#include <algorithm>

namespace engine {

namespace {

bool marriedInCop(const data::Person& p) { return p.MarriageDet == QLatin1String("Married in c.o.p."); }
bool answeredRingFenced(const data::BusinessStatement& s) { return s.COPSplit == QLatin1String("Yes"); }
// Any answer but No (2) leaves the farming or royalty loss to s20A, as it always has.
bool farmingLossRingFenced(const data::Person& p) { return p.FarmProfitLoss < 0 && p.FarmRingFenceYesNo != 2; }
bool royaltyLossRingFenced(const data::Person& p) { return p.Royal4213 > 0 && p.RolatyRingFenceYesNo != 2; }
// LBTRingFence 1: the s20A(2) figure reaches the maximum marginal rate's start.
bool ringFenceApplies(const data::Person& p) { return p.LBTRingFence == 1; }

} // namespace

double StatementTotalForTaxation(const data::BusinessStatement& s, bool cop) {
    double t = s.TaxableProfLoss;
    if (s.PartShare > 0) t = s.PartShare / 100 * s.TaxableProfLoss;
    if (cop && s.RealCOPSplit == QLatin1String("Yes")) t /= 2;
    return t - s.AssLossBF;
}

void SumStatementTotals(data::Person& p, bool ringFenceApplies) {
    p.LBTCalcedTotal = p.LBTCalcedTotal3697 = p.LBTCalcedTotal3698 = p.LBTCalcedTotalPenCon4049 = 0;
    for (auto& s : p.LBT) s.TotalForTaxation = 0;
    const bool cop = marriedInCop(p);
    for (int i = 1; i <= p.LBTMaxNum(); ++i) {
        auto& s = p.LBT[static_cast<size_t>(i)];
        const bool counts = s.COPSplit == QLatin1String("No") || (answeredRingFenced(s) && !ringFenceApplies);
        if (!counts) continue; // ring-fenced: in no total
        const double total = StatementTotalForTaxation(s, cop);
        // Contributions are refused below zero at entry; a stored negative amount still
        // leaves the business in income, as one without contributions.
        if (s.PenCon4049 > 0) {
            p.LBTCalcedTotal3697 += total;
            p.LBTCalcedTotalPenCon4049 += s.PenCon4049;
        } else {
            p.LBTCalcedTotal3698 += total;
        }
        s.TotalForTaxation = total;
    }
}

bool HasRingFencedLoss(const data::Person& p) {
    return HasRingFencedStatementLoss(p) || farmingLossRingFenced(p) || royaltyLossRingFenced(p);
}

bool HasRingFencedStatementLoss(const data::Person& p) {
    const bool cop = marriedInCop(p);
    for (int i = 1; i <= p.LBTMaxNum(); ++i) {
        const auto& s = p.LBT[static_cast<size_t>(i)];
        if (answeredRingFenced(s) && StatementTotalForTaxation(s, cop) < 0) return true;
    }
    return false;
}

double FarmingForIncome(const data::Person& p) {
    return farmingLossRingFenced(p) && ringFenceApplies(p) ? 0 : p.FarmProfitLoss;
}

double RoyaltyLossForIncome(const data::Person& p) {
    if (p.RolatyRingFenceYesNo == 2) return p.Royal4213;
    return royaltyLossRingFenced(p) && !ringFenceApplies(p) ? p.Royal4213 : 0;
}

double RingFenceTestIncome(const data::Person& p) {
    data::Person whole = p;
    // s20A(2): the taxable income "and any assessed loss and balance of assessed loss which
    // were set off in terms of section 20 in determining that taxable income". Worked as
    // the income with no loss set off at all: a loss larger than the other income adds back
    // only what it was set off against.
    for (int i = 1; i <= whole.LBTMaxNum(); ++i) {
        auto& s = whole.LBT[static_cast<size_t>(i)];
        s.TaxableProfLoss = std::max(0.0, s.TaxableProfLoss);
        s.AssLossBF = 0;
        s.COPSplit = QStringLiteral("No");
    }
    SumStatementTotals(whole, true);
    whole.LBTRingFence = 0;
    whole.FarmProfitLoss = std::max(0.0, whole.FarmProfitLoss);
    whole.Royal4213 = 0; // the royalty loss taken off income when it is not ring-fenced
    assess(whole);
    return whole.TaxableIncome;
}

} // namespace engine
