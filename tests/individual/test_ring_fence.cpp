// s20A: a business loss answered "ring-fenced" is kept out of the taxable income only where
// the taxable income, with every assessed loss and balance of assessed loss set off under s20
// added back, equals or exceeds the amount at which the maximum marginal rate starts
// (s20A(2), R1 817 000 in 2026); below it s20(1)(b) sets the loss off against the other
// income whatever the answer. Each case: an employee under 65 with a salary (code 3601)
// and the statements below, worked from the 2026 table (251 258 + 41% above 857 900 to
// 1 817 000; 644 489 + 45% above it) less the primary rebate 17 235:
//   salary 1 200 000, a loss of 80 000 answered Yes: 1 200 000 is below the threshold, so the
//     loss is set off: 1 120 000; 251 258 + 41% x 262 100 = 358 719 - 17 235 = 341 484
//     (kept out it was 1 200 000 and 374 284);
//   salary 1 816 999, the same loss: still below: 1 736 999; 251 258 + 41% x 879 099 =
//     611 688.59 - 17 235 = 594 453.59;
//   salary 1 817 000: at the threshold, kept out: 1 817 000; 644 489 - 17 235 = 627 254;
//   salary 2 000 000: above, kept out: 644 489 + 45% x 183 000 = 726 839 - 17 235 = 709 604;
//   salary 2 000 000 and the loss answered No: counted: 1 920 000; 644 489 + 45% x 103 000 =
//     690 839 - 17 235 = 673 604;
//   salary 1 750 000, the loss of 80 000 with 100 000 brought forward on the same trade,
//     Yes: 1 570 000 + 180 000 added back = 1 750 000, below: set off, 1 570 000; 251 258 +
//     41% x 712 100 = 543 219 - 17 235 = 525 984;
//   salary 1 850 000, the same: 1 670 000 + 180 000 = 1 850 000, above: kept out, 1 850 000;
//     644 489 + 45% x 33 000 = 659 339 - 17 235 = 642 104 (without the loss added back the
//     1 670 000 would have let it through);
//   salary 1 800 000, the loss answered Yes and another trade's profit of 50 000 with 60 000
//     brought forward (answered No): 1 800 000 + 50 000 = 1 850 000 before any loss, above:
//     the Yes kept out, the other set off: 1 790 000; 251 258 + 41% x 932 100 = 633 419 -
//     17 235 = 616 184;
//   salary 1 200 000 and a profit of 80 000 answered Yes: a profit always counts:
//     1 280 000; 251 258 + 41% x 422 100 = 424 319 - 17 235 = 407 084;
//   salary 100 000 and a loss of 300 000 answered Yes: 100 000 before the loss, below:
//     set off, taxable income 0 and no tax (kept out it was 100 000 and 765).
#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "engine/CertificateTotals.h"
#include "engine/TaxTable.h"
#include "individual/business_statements.h"

#include <gtest/gtest.h>

namespace {

data::BusinessStatement statement(double taxable, const char* ringFenced, double broughtForward = 0) {
    data::BusinessStatement s;
    s.Address = QStringLiteral("Trade");
    if (taxable >= 0)
        s.RentIncome = taxable;
    else
        s.AdminCosts = -taxable;
    s.AssLossBF = broughtForward;
    s.COPSplit = QString::fromLatin1(ringFenced);
    return s;
}

data::Person employee(double salary, std::vector<data::BusinessStatement> statements) {
    data::Person p;
    p.PERS5 = 45;
    data::TaxCertificate c;
    c.CertIncomeRecCode[0] = 3601;
    c.CertIncomeRec[0] = salary;
    p.Certificates = {c};
    const engine::CertificateTotals t = engine::sumIRP5Codes(p.Certificates);
    p.MCode3699 = t.MCode3699;
    p.RetFundRemuneration = t.RetFundRemuneration;
    for (auto& s : statements) p.LBT.push_back(std::move(s));
    individual::CalcAllStatements(p);
    return p;
}

TEST(RingFence, ALossAnsweredRingFencedIsKeptOutOnlyFromTheMaximumMarginalRate) {
    EXPECT_EQ(engine::MaximumMarginalRateFrom(), 1817000);
    const struct {
        const char* what;
        double salary;
        std::vector<data::BusinessStatement> statements;
        double taxableIncome, tax;
        int16_t ringFence; // 1 kept out, 2 set off all the same
        double firstTotal; // the Yes statement's total for taxation
    } cases[] = {
        {"the issue's employee", 1200000, {statement(-80000, "Yes")}, 1120000, 341484, 2, -80000},
        {"just below", 1816999, {statement(-80000, "Yes")}, 1736999, 594453.59, 2, -80000},
        {"at the threshold", 1817000, {statement(-80000, "Yes")}, 1817000, 627254, 1, 0},
        {"above", 2000000, {statement(-80000, "Yes")}, 2000000, 709604, 1, 0},
        {"above, answered No", 2000000, {statement(-80000, "No")}, 1920000, 673604, 0, -80000},
        {"brought forward, below", 1750000, {statement(-80000, "Yes", 100000)}, 1570000, 525984, 2, -180000},
        {"brought forward, above", 1850000, {statement(-80000, "Yes", 100000)}, 1850000, 642104, 1, 0},
        {"another trade's balance", 1800000, {statement(-80000, "Yes"), statement(50000, "No", 60000)}, 1790000,
         616184, 1, 0},
        {"a profit", 1200000, {statement(80000, "Yes")}, 1280000, 407084, 0, 80000},
        {"a loss beyond the income", 100000, {statement(-300000, "Yes")}, 0, 0, 2, -300000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p = employee(c.salary, c.statements);
        engine::assess(p);
        EXPECT_NEAR(p.TaxableIncome, c.taxableIncome, 0.005);
        EXPECT_NEAR(p.TaxAfterRebates, c.tax, 0.005);
        EXPECT_EQ(p.LBTRingFence, c.ringFence);
        EXPECT_NEAR(p.LBT[1].TotalForTaxation, c.firstTotal, 0.005);
        // The totals the printouts and the return read are the ones the tax was worked on.
        double counted = 0;
        for (int i = 1; i <= p.LBTMaxNum(); ++i) counted += p.LBT[static_cast<size_t>(i)].TotalForTaxation;
        EXPECT_NEAR(p.LBTCalcedTotal3697 + p.LBTCalcedTotal3698, counted, 0.005);
        // A second run on the same person gives the same figures.
        engine::assess(p);
        EXPECT_NEAR(p.TaxableIncome, c.taxableIncome, 0.005);
        EXPECT_NEAR(p.TaxAfterRebates, c.tax, 0.005);
    }
}

// s20A(2) as the 2005 amendment worded it: "the sum of the taxable income ... (determined
// without having regard to this section) and any assessed loss and balance of assessed loss
// which were set off in terms of section 20 in determining that taxable income". The
// taxable income is worked WITH every loss set off, so the s18A 10% and the s11F 27.5%
// (and its R350 000 ceiling) are taken of the income after the losses; the losses set off
// are added to it. Under 65, the 2026 table less the primary rebate 17 235. Each case:
//   the issue's: salary 2 000 000, a ring-fenced loss of 200 000, s18A donations 250 000.
//     With the loss: 1 800 000, 10% = 180 000, taxable income 1 620 000; + 200 000 =
//     1 820 000 >= 1 817 000: kept out. 10% of 2 000 000 = 200 000, taxable income
//     1 800 000; 251 258 + 41% x 942 100 = 637 519 - 17 235 = 620 284; 50 000 carried
//     forward. (With no loss at all the figure was 1 800 000: set off, 1 620 000, 546 484,
//     70 000 carried.)
//   the same loss as a farming loss answered ring-fenced, and as a royalty loss (4213):
//     the same figures; as two ring-fenced statements of 120 000 and 80 000: the same; as a
//     statement loss of 50 000 with a balance of 150 000 brought forward: the same;
//   donations that do not bind: salary 2 000 000, the loss of 200 000, donations 100 000:
//     1 800 000 - 100 000 = 1 700 000 + 200 000 = 1 900 000: kept out; 1 900 000; 644 489 +
//     45% x 83 000 = 681 839 - 17 235 = 664 604 (the old figure was 1 900 000 too);
//   donations that bind both ways, below: salary 1 900 000, a loss of 300 000, donations
//     250 000: 1 600 000 - 160 000 = 1 440 000 + 300 000 = 1 740 000: set off; 1 440 000;
//     251 258 + 41% x 582 100 = 489 919 - 17 235 = 472 684; 90 000 carried;
//   let property and a retirement annuity that binds: a let property's profit of 2 100 000
//     (answered No), a ring-fenced loss of 1 100 000, contributions (4006) of 400 000. With
//     the loss: 1 000 000, 27.5% = 275 000, taxable income 725 000; + 1 100 000 = 1 825 000:
//     kept out. 27.5% of 2 100 000 = 577 500, the R350 000 ceiling: 2 100 000 - 350 000 =
//     1 750 000; 251 258 + 41% x 892 100 = 617 019 - 17 235 = 599 784; 50 000 carried to
//     the next year. (The old figure, 2 100 000 - 350 000 = 1 750 000, set it off: 725 000
//     and 182 192.)
//   the ceiling both ways: the let profit of 2 100 000, a loss of 200 000, contributions of
//     400 000: 1 900 000 - 350 000 = 1 550 000 + 200 000 = 1 750 000: set off; 1 550 000;
//     251 258 + 41% x 692 100 = 535 019 - 17 235 = 517 784;
//   contributions that do not bind: a let profit of 1 900 000, a loss of 100 000,
//     contributions 50 000: 1 800 000 - 50 000 + 100 000 = 1 850 000: kept out;
//     1 900 000 - 50 000 = 1 850 000; 644 489 + 45% x 33 000 = 659 339 - 17 235 = 642 104;
//   a salary's fund limit stands on the remuneration: salary 2 000 000, a loss of 200 000,
//     contributions 600 000: 350 000 both ways; 1 450 000 + 200 000 = 1 650 000: set off;
//     251 258 + 41% x 592 100 = 494 019 - 17 235 = 476 784;
//   no deduction: salary 1 500 000, a loss of 100 000: 1 400 000 + 100 000 = 1 500 000: set
//     off; 251 258 + 41% x 542 100 = 473 519 - 17 235 = 456 284;
//   a loss beyond the income: salary 2 000 000, a loss of 2 500 000: with it the income is
//     nil, and 2 000 000 of the loss was set off: 0 + 2 000 000: kept out; 2 000 000;
//     644 489 + 45% x 183 000 = 726 839 - 17 235 = 709 604.
TEST(RingFence, TheFigureIsTheTaxableIncomeWithTheLossesSetOffPlusThoseLosses) {
    const struct {
        const char* what;
        double salary;
        std::vector<data::BusinessStatement> statements;
        void (*more)(data::Person&);
        double figure, setOff; // the s20A(2) figure and the losses set off in it
        int16_t ringFence;
        double taxableIncome, tax, carried; // carried: the donations' or the contributions'
    } cases[] = {
        {"the issue's", 2000000, {statement(-200000, "Yes")}, [](data::Person& p) { p.ded3 = 250000; }, 1820000,
         200000, 1, 1800000, 620284, 50000},
        {"a farming loss", 2000000, {}, [](data::Person& p) {
             p.ded3 = 250000;
             p.FarmProfitLoss = -200000;
             p.FarmRingFenceYesNo = 1;
         },
         1820000, 200000, 1, 1800000, 620284, 50000},
        {"a royalty loss", 2000000, {}, [](data::Person& p) {
             p.ded3 = 250000;
             p.Royal4213 = 200000;
             p.RolatyRingFenceYesNo = 1;
         },
         1820000, 200000, 1, 1800000, 620284, 50000},
        {"two ring-fenced statements", 2000000, {statement(-120000, "Yes"), statement(-80000, "Yes")},
         [](data::Person& p) { p.ded3 = 250000; }, 1820000, 200000, 1, 1800000, 620284, 50000},
        {"a balance brought forward", 2000000, {statement(-50000, "Yes", 150000)},
         [](data::Person& p) { p.ded3 = 250000; }, 1820000, 200000, 1, 1800000, 620284, 50000},
        {"donations that do not bind", 2000000, {statement(-200000, "Yes")},
         [](data::Person& p) { p.ded3 = 100000; }, 1900000, 200000, 1, 1900000, 664604, 0},
        {"donations that bind both ways, below", 1900000, {statement(-300000, "Yes")},
         [](data::Person& p) { p.ded3 = 250000; }, 1740000, 300000, 2, 1440000, 472684, 90000},
        {"a let property and an annuity that binds", 0, {statement(2100000, "No"), statement(-1100000, "Yes")},
         [](data::Person& p) { p.ded6 = 400000; }, 1825000, 1100000, 1, 1750000, 599784, 50000},
        {"the fund ceiling both ways", 0, {statement(2100000, "No"), statement(-200000, "Yes")},
         [](data::Person& p) { p.ded6 = 400000; }, 1750000, 200000, 2, 1550000, 517784, 50000},
        {"contributions that do not bind", 0, {statement(1900000, "No"), statement(-100000, "Yes")},
         [](data::Person& p) { p.ded6 = 50000; }, 1850000, 100000, 1, 1850000, 642104, 0},
        {"a salary's fund limit", 2000000, {statement(-200000, "Yes")}, [](data::Person& p) { p.ded6 = 600000; },
         1650000, 200000, 2, 1450000, 476784, 250000},
        {"no deduction", 1500000, {statement(-100000, "Yes")}, [](data::Person&) {}, 1500000, 100000, 2, 1400000,
         456284, 0},
        {"a loss beyond the income", 2000000, {statement(-2500000, "Yes")}, [](data::Person&) {}, 2000000, 2000000, 1,
         2000000, 709604, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p = employee(c.salary, c.statements);
        c.more(p);
        engine::assess(p);
        EXPECT_NEAR(p.LBTRingFenceTestIncome, c.figure, 0.005);
        EXPECT_NEAR(p.LBTRingFenceLossesSetOff, c.setOff, 0.005);
        EXPECT_EQ(p.LBTRingFence, c.ringFence);
        EXPECT_NEAR(p.TaxableIncome, c.taxableIncome, 0.005);
        EXPECT_NEAR(p.TaxAfterRebates, c.tax, 0.005);
        EXPECT_NEAR(p.DonationsCarriedForward + p.ExcessRAPremsNextYear, c.carried, 0.005);
        // The annual trends take the same taxable income.
        EXPECT_NEAR(p.AT2026TaxInc, c.taxableIncome, 0.005);
        // Worked once: a second run gives the same.
        engine::assess(p);
        EXPECT_NEAR(p.TaxableIncome, c.taxableIncome, 0.005);
        EXPECT_EQ(p.LBTRingFence, c.ringFence);
    }
}

// The decision follows the other income at every run, not only when the statements are
// worked out: a salary raised above the threshold keeps the loss out at the next run, and
// an answer changed back to No counts the loss again.
TEST(RingFence, EveryRunDecidesAgainOnWhatItFinds) {
    data::Person p = employee(1200000, {statement(-80000, "Yes")});
    engine::assess(p);
    EXPECT_NEAR(p.TaxableIncome, 1120000, 0.005);
    p.MCode3699 = 2000000;
    p.RetFundRemuneration = 2000000;
    engine::assess(p);
    EXPECT_NEAR(p.TaxableIncome, 2000000, 0.005);
    EXPECT_EQ(p.LBT[1].TotalForTaxation, 0);
    p.LBT[1].COPSplit = QStringLiteral("No");
    engine::assess(p);
    EXPECT_NEAR(p.TaxableIncome, 1920000, 0.005);
    EXPECT_EQ(p.LBTRingFence, 0);
}

} // namespace
