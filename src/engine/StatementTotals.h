#pragma once
// The business, trade, professional and rental statements as the assessment counts them:
// each statement's total for taxation and the three totals added to income (3697 with
// code-4049 contributions, 3698 without, and the 4049 contributions), and s20A: a loss
// answered "ring-fenced" is kept out only where the taxable income worked with every loss
// set off, plus the assessed losses and balances of assessed loss set off under s20, is at
// least the amount at which the maximum marginal rate starts (s20A(2), R1 817 000 in
// 2026); below it s20 sets the loss off against the other income whatever the answer.
// The same holds for a farming loss (s20A(2)(b)(ii): farming otherwise than on a full-time basis) and a royalty loss
// answered "ring-fenced".

namespace data {
struct BusinessStatement;
struct Person;
} // namespace data

namespace engine {

// The total for taxation of a statement that counts: the partner's share, the split of a
// statement shared in community of property, less the assessed loss brought forward.
double StatementTotalForTaxation(const data::BusinessStatement& s, bool marriedInCop);

// Every statement's total for taxation and the three totals from the statements' taxable
// profits. A statement answered "Yes" (ring-fenced) is left out of every total, its total
// for taxation 0, when `ringFenceApplies`; otherwise it counts as one answered "No".
void SumStatementTotals(data::Person& p, bool ringFenceApplies);

// A statement answered "Yes" whose total for taxation is a loss, or a farming or royalty
// loss not answered "No": what s20A may keep out.
bool HasRingFencedLoss(const data::Person& p);
// Of those, a statement's: what decides whether the statements' totals are summed again.
bool HasRingFencedStatementLoss(const data::Person& p);

// The farming profit or loss (FarmProfitLoss) and the royalty loss (Royal4213, a positive
// amount) that income counts once the assessment has weighed s20A (`LBTRingFence`): a loss
// answered "ring-fenced" is kept out (nil) only where s20A applies; a profit, a loss answered
// "No" and a loss below the maximum marginal rate's start count whole.
double FarmingForIncome(const data::Person& p);
double RoyaltyLossForIncome(const data::Person& p);

// The s20A(2) figure: "the sum of the taxable income ... (determined without having regard
// to this section) and any assessed loss and balance of assessed loss which were set off in
// terms of section 20 in determining that taxable income". The taxable income is worked
// with every loss set off, whatever its answer (so the s11F and s18A limits are taken of
// the income after the losses; the taxable capital gain in it), and the losses set off are
// what the year's business, farming and royalty losses and the statements' balances of
// assessed loss brought forward took off the income: no more than the income there was.
// The person is a copy, worked out whole once: no s20A is weighed in it.
struct RingFenceFigure {
    double taxableIncome = 0; // with the losses set off; below nil an assessed loss
    double lossesSetOff = 0;
    double sum = 0; // what s20A(2) compares with the start of the maximum marginal rate
};
RingFenceFigure RingFenceTestFigure(const data::Person& p);

} // namespace engine
