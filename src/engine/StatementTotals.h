#pragma once
// The business, trade, professional and rental statements as the assessment counts them:
// each statement's total for taxation and the three totals added to income (3697 with
// code-4049 contributions, 3698 without, and the 4049 contributions), and s20A: a loss
// answered "ring-fenced" is kept out only where the taxable income, with every assessed
// loss and balance of assessed loss set off under s20 added back, is at least the amount at
// which the maximum marginal rate starts (s20A(2), R1 817 000 in 2026); below it s20 sets
// the loss off against the other income whatever the answer. The same holds for a farming
// loss (s20A(2)(b)(ii): farming otherwise than on a full-time basis) and a royalty loss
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

// The s20A(2) figure: the taxable income (the taxable capital gain in it) with the year's
// business, farming and royalty losses and the balances of assessed loss brought forward
// not set off, so that nothing is set off beyond the income there was. The person is a
// copy, worked out whole. Each statement counts with its profit, never below nil.
double RingFenceTestIncome(const data::Person& p);

} // namespace engine
