#include "engine/StatementTotals.h"

#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "engine/AssessmentStages.h"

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

RingFenceFigure RingFenceTestFigure(const data::Person& p) {
    // s20A(2), as the Revenue Laws Amendment Act of 2005 worded it: "the sum of the taxable
    // income of a person for a year of assessment (determined without having regard to this
    // section) and any assessed loss and balance of assessed loss which were set off in
    // terms of section 20 in determining that taxable income". First that taxable income:
    // every loss answered "ring-fenced" counted as one answered "No", so that the s11F and
    // s18A limits are taken of the income after the losses. Nothing in the copy is left
    // ring-fenced, so its own run weighs no s20A and the figure is worked once.
    data::Person withLosses = p;
    for (int i = 1; i <= withLosses.LBTMaxNum(); ++i) {
        auto& s = withLosses.LBT[static_cast<size_t>(i)];
        if (answeredRingFenced(s)) s.COPSplit = QStringLiteral("No");
    }
    if (farmingLossRingFenced(withLosses)) withLosses.FarmRingFenceYesNo = 2;
    if (royaltyLossRingFenced(withLosses)) withLosses.RolatyRingFenceYesNo = 2;
    withLosses.LBTRingFence = 1; // the statements are summed again as they now count
    assess(withLosses);

    // Then the losses set off: what they took off the income, the income the same
    // statements, farming and royalties give with no loss and no balance brought forward
    // less the income with them. A loss larger than the other income was set off only as
    // far as that income went; the rest is carried forward, not set off.
    data::Person noLosses = withLosses;
    for (int i = 1; i <= noLosses.LBTMaxNum(); ++i) {
        auto& s = noLosses.LBT[static_cast<size_t>(i)];
        s.TaxableProfLoss = std::max(0.0, s.TaxableProfLoss);
        s.AssLossBF = 0;
    }
    SumStatementTotals(noLosses, false);
    noLosses.FarmProfitLoss = std::max(0.0, noLosses.FarmProfitLoss);
    noLosses.Royal4213 = 0; // the royalty loss taken off income
    stage::Run run = stage::start(noLosses);
    stage::period(noLosses);
    stage::income(noLosses, run);
    stage::exemptions(noLosses);
    stage::totalIncome(noLosses, run);

    RingFenceFigure f;
    // The taxable income as s20 leaves it: below nil an assessed loss, which the figure
    // takes as it stands (the losses set off then include what made it).
    f.taxableIncome = withLosses.TaxableIncome > 0
                          ? withLosses.TaxableIncome
                          : std::min(0.0, withLosses.TotalIncome - withLosses.TotalDeductions +
                                              withLosses.TotAdjustTaxableInc);
    f.lossesSetOff = std::max(0.0, noLosses.TotalIncome - withLosses.TotalIncome);
    f.sum = f.taxableIncome + f.lossesSetOff;
    return f;
}

} // namespace engine
