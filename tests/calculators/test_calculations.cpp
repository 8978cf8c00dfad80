// The side tax calculators' figures, without windows.

#include "calculators/estate_duty.h"
#include "calculators/investment_comparison.h"
#include "calculators/living_annuity.h"
#include "calculators/lump_sums.h"
#include "calculators/quick_tax.h"
#include "calculators/retirement_advantage.h"

#include <gtest/gtest.h>

using namespace calculators;

TEST(QuickTax, BracketBoundsAndAgeRebates) {
    struct Case {
        double income;
        int age;
        double base, rate, rebates, afterRebates;
    };
    const Case cases[] = {
        {0, 40, 0, 18, 17235, 0},
        {237100, 64, 0, 18, 17235, 25443},
        {237101, 64, 42678, 26, 17235, 25443.26},
        {370500, 65, 42678, 26, 26679, 50683},
        {370500, 74, 42678, 26, 26679, 50683},
        {2000000, 75, 644489, 45, 29824, 697015},
    };
    for (const Case& c : cases) {
        const engine::QuickTax q = QuickTaxEstimate(c.income, c.age, 365);
        EXPECT_DOUBLE_EQ(q.table.BracketBaseTax, c.base) << c.income;
        EXPECT_DOUBLE_EQ(q.table.MarginalRate, c.rate) << c.income;
        EXPECT_DOUBLE_EQ(q.rebates.TotalRebates, c.rebates) << c.age;
        EXPECT_NEAR(q.TaxAfterRebates, c.afterRebates, 0.005) << c.income << " " << c.age;
    }
    // No income: the average rate before rebates is the first bracket's rate.
    const engine::QuickTax zero = QuickTaxEstimate(0, 40, 365);
    EXPECT_DOUBLE_EQ(zero.AverageTaxRate, 18);
    EXPECT_DOUBLE_EQ(zero.AverageRateAfterRebates, 0);
    // A short assessment period pro-rates the rebates, cut to whole rand.
    EXPECT_DOUBLE_EQ(QuickTaxEstimate(100000, 40, 180).rebates.TotalRebates, 8499);
}

TEST(QuickTax, PrintRowHoldsTheMonthlyTaxWithCents) {
    const engine::QuickTax q = QuickTaxEstimate(400000, 40, 365);
    const report::Fields f = QuickTaxFields(400000, 40, q);
    ASSERT_EQ(f.size(), 11u);
    EXPECT_EQ(f.back().first, "TAXCOM4/2");
    EXPECT_DOUBLE_EQ(f.back().second.toDouble(), 69272.0 / 12);
    EXPECT_EQ(QuickTaxTemplate(1), "kwiktap.rpt");
}

TEST(LumpSums, TableBandsAndEarlierAmounts) {
    struct Case {
        bool retirement;
        double before, nonDeducted, amount, taxable, tax;
    };
    const Case cases[] = {
        {false, 0, 0, 27500, 27500, 0},
        {false, 0, 0, 27501, 27501, 0.18},
        {false, 0, 0, 726000, 726000, 125730},
        {false, 0, 0, 1089000, 1089000, 223740},
        // Non-deducted contributions come back tax-free.
        {false, 0, 50000, 100000, 50000, 4050},
        // Exempt amounts granted before have used up the nil band.
        {false, 27500, 0, 100000, 100000, 18000},
        // More than 27 500 granted before counts as 27 500.
        {false, 30000, 0, 100000, 100000, 18000},
        {true, 0, 0, 400000, 400000, 0},
        {true, 0, 0, 550000, 550000, 0},
        // The 550 000 nil band is taken once.
        {true, 0, 0, 770000, 770000, 39600},
        {true, 0, 0, 1155000, 1155000, 143550},
        {true, 0, 100000, 870000, 770000, 39600},
        {true, 550000, 0, 100000, 100000, 18000},
        {false, 0, 0, 0, 0, 0},
        {true, 0, 0, -5, 0, 0},
    };
    for (const Case& c : cases) {
        const LumpSumFigures f = c.retirement ? RetirementLumpSum(c.before, c.nonDeducted, c.amount)
                                              : WithdrawalLumpSum(c.before, c.nonDeducted, c.amount);
        EXPECT_DOUBLE_EQ(f.TaxableAmount, c.taxable) << c.retirement << " " << c.amount;
        EXPECT_NEAR(f.LumpSumTaxDue, c.tax, 1e-6) << c.retirement << " " << c.amount << " " << c.before;
    }
    EXPECT_EQ(LumpSumTemplate(1, 1), "LSumAfterA.rpt");
    EXPECT_EQ(LumpSumTemplate(0, 0), "LumpSumE.rpt");
}

TEST(InvestmentComparison, WorkedExample) {
    InvestCompInput in;
    in.age = 70;
    in.CTaxInc = 200000;
    in.CTaxFreeI = 10000;
    in.interestIncome = 10000;
    in.AnnAmount = 1000000;
    in.MonTFAnn = 3000;
    in.MonTAnn = 5000;
    in.FDAmount = 1000000;
    in.FXInt = 8;
    const InvestCompResult r = InvestCompCalc(in);
    ASSERT_TRUE(r.computed);
    EXPECT_DOUBLE_EQ(r.baseTax, 9321);
    EXPECT_NEAR(r.LessMonAnn, 1052.67, 0.005);
    EXPECT_NEAR(r.MonAfterAnn, 6947.33, 0.005);
    EXPECT_NEAR(r.FXMonInc, 6666.67, 0.005);
    EXPECT_NEAR(r.FXLessTax, 955.17, 0.005);
    EXPECT_NEAR(r.FXMonAftTax, 5711.50, 0.005);
    EXPECT_EQ(r.tick, 1);
    ASSERT_TRUE(r.BreakEvenFound);
    EXPECT_NEAR(r.BreakEvenRate, 10.1, 1e-9);
    EXPECT_EQ(BreakEvenSentence(r), "Only a fixed deposit rate of 10.1% p.a. would beat the annuity!");
    EXPECT_EQ(BreakEvenPrinted(r), "Only a fixed deposit rate of 10.1 %p.a. would beat the annuity!");
}

TEST(InvestmentComparison, SecondExampleAndCappedInterest) {
    InvestCompInput in;
    in.age = 60;
    in.CTaxInc = 300000;
    in.CTaxFreeI = 30000;
    in.interestIncome = 30000;
    in.AnnAmount = 1;
    in.MonTFAnn = 2000;
    in.MonTAnn = 6000;
    in.FDAmount = 900000;
    in.FXInt = 9.5;
    InvestCompResult r = InvestCompCalc(in);
    EXPECT_DOUBLE_EQ(r.CTaxFreeI, 23800);
    EXPECT_NEAR(r.MonAfterAnn, 6433.75, 0.005);
    EXPECT_NEAR(r.FXMonAftTax, 5210.00, 0.005);
    EXPECT_NEAR(r.BreakEvenRate, 11.9, 1e-9);
    in.FXInt = 12;
    r = InvestCompCalc(in);
    EXPECT_NEAR(r.FXMonAftTax, 6503.75, 0.005);
    EXPECT_EQ(r.tick, 2);
    EXPECT_FALSE(r.searched);
    EXPECT_TRUE(BreakEvenSentence(r).isEmpty());
}

TEST(InvestmentComparison, ZeroInputChangesNothingAndSearchEnds) {
    InvestCompInput in;
    in.age = 40;
    in.AnnAmount = 1;
    in.MonTFAnn = 1;
    in.MonTAnn = 1;
    in.FDAmount = 1;
    EXPECT_FALSE(InvestCompCalc(in).computed); // no deposit rate
    // A tiny deposit never beats a large annuity: the search stops at the highest rate.
    in.MonTFAnn = 50000;
    in.MonTAnn = 50000;
    in.FXInt = 1;
    const InvestCompResult r = InvestCompCalc(in);
    EXPECT_TRUE(r.searched);
    EXPECT_FALSE(r.BreakEvenFound);
    EXPECT_EQ(BreakEvenSentence(r), "No fixed deposit rate up to 99.999% p.a. would beat the annuity!");
}

TEST(RetirementAdvantage, Examples) {
    struct Case {
        int age;
        double rem, taxable, gains, proposed;
        double max, saving;
        QString label;
        double bySars;
    };
    const Case cases[] = {
        {40, 500000, 400000, 0, 120000, 137500, 32675, "(27.2%)", 32640},
        {40, 500000, 400000, 300000, 120000, 192500, 44010, "(36.7%)", 44040},
        {70, 2000000, 1500000, 0, 500000, 350000, 143500, "(28.7%)", 143500},
        {70, 2000000, 1500000, 0, 20000000, 350000, 143500, "(.7%)", 140000},
        {64, 0, 95750, 20000, 20000, 31831.25, 3600, "(18.0%)", 3600},
        // The contribution takes the income below the threshold: all of the tax is saved.
        {40, 1000000, 100000, 0, 50000, 100000, 765, "(1.5%)", 750},
    };
    for (const Case& c : cases) {
        RAInput in;
        in.age = c.age;
        in.remuneration = c.rem;
        in.taxableIncome = c.taxable;
        in.capitalGains = c.gains;
        in.proposed = c.proposed;
        const RAResult r = RATaxAdvantage(in);
        EXPECT_DOUBLE_EQ(r.RAMaxContribution, c.max) << c.taxable;
        EXPECT_NEAR(r.RATaxSaving, c.saving, 1e-6) << c.taxable;
        EXPECT_EQ(r.PerAns, c.label) << c.taxable;
        EXPECT_DOUBLE_EQ(r.RAPaidBySARS, c.bySars) << c.taxable;
        EXPECT_DOUBLE_EQ(r.RAPaidByTaxpayer, c.proposed - c.bySars);
        EXPECT_FALSE(r.belowThreshold);
    }
}

TEST(RetirementAdvantage, BelowThresholdAndMissingInputs) {
    RAInput in;
    in.age = 64;
    in.taxableIncome = 95749;
    in.proposed = 10000;
    RAResult r = RATaxAdvantage(in);
    EXPECT_TRUE(r.belowThreshold);
    EXPECT_EQ(r.PerAns, "0.0%");
    EXPECT_DOUBLE_EQ(r.RATaxSaving, 0);
    in.proposed = 0;
    r = RATaxAdvantage(in);
    EXPECT_EQ(r.PerAns, "(0.0%)");
    EXPECT_DOUBLE_EQ(r.RAMaxContribution, 0);
    // Thresholds of the older ages: 148 217 from 65, 165 689 from 75.
    EXPECT_FALSE(BelowTaxThreshold(148217, 65));
    EXPECT_TRUE(BelowTaxThreshold(148216, 74));
    EXPECT_FALSE(BelowTaxThreshold(165689, 75));
    EXPECT_TRUE(BelowTaxThreshold(165688, 75));
}

TEST(EstateDuty, TiersAccrualAndFees) {
    const EstateSettings s{3500000, 20, 3.5, 25, 30000000};
    struct Case {
        double total, accrual, dutiable, duty;
    };
    const Case cases[] = {
        {3500000, 0, 3500000, 0},         {10000000, 1000000, 9000000, 1100000},  {33500000, 0, 33500000, 6000000},
        {40000000, 0, 40000000, 7625000}, {41000000, 1000000, 40000000, 7625000}, {1000000, 2000000, 0, 0},
    };
    for (const Case& c : cases) {
        EstateAmounts a;
        a.PropEstate = c.total;
        a.LessAccEstate = c.accrual;
        const EstateResult r = EstateDutyCalc(a, s);
        EXPECT_DOUBLE_EQ(r.DutEstate, c.dutiable);
        EXPECT_DOUBLE_EQ(r.EstateDuty, c.duty) << c.total;
    }
    EstateAmounts a;
    a.PropExecutor = 1234567;
    EstateResult r = EstateDutyCalc(a, s);
    EXPECT_NEAR(r.ExecutorsFees, 43209.845, 1e-6);
    EXPECT_DOUBLE_EQ(r.ExecutorsFeesShown, 43210);
    // Half a rand goes to the even rand.
    EstateSettings half = s;
    half.ExecFeesRate = 50;
    a.PropExecutor = 24689;
    EXPECT_DOUBLE_EQ(EstateDutyCalc(a, half).ExecutorsFeesShown, 12344);
    a.PropExecutor = 24691;
    EXPECT_DOUBLE_EQ(EstateDutyCalc(a, half).ExecutorsFeesShown, 12346);
}

TEST(LivingAnnuity, NominalRates) {
    const std::pair<double, double> cases[] = {{10, 9.57},  {8, 7.72},    {5, 4.89},    {12, 11.39},
                                               {20, 18.37}, {1.06, 1.05}, {1.05, 1.04}, {1, 0.99}};
    for (auto [rate, nominal] : cases) EXPECT_NEAR(EffNomCalc(rate, 0), nominal, 1e-9) << rate;
    // Every rate the growth field takes ends, also where a search by steps of 0.01 never would.
    EXPECT_NEAR(EffNomCalc(23.15, 0), 21.01, 1e-9);
    EXPECT_GT(EffNomCalc(99.999, 0), 0);
    EXPECT_DOUBLE_EQ(EffNomCalc(0, 7.5), 7.5);
}

namespace {
LivAnnInputs twoRows() {
    LivAnnInputs in;
    in.LSAmt = 1000000;
    in.FromYear0 = 1;
    in.ToYear0 = 10;
    in.LAInitDraw0 = 5000;
    in.Esc0 = 5;
    in.GRLA0 = 10;
    in.FromYear1 = 11;
    in.ToYear1 = 20;
    in.LAInitDraw1 = 6000;
    in.Esc1 = 6;
    in.GRLA1 = 8;
    return in;
}
LivAnnSettings usualCosts() {
    LivAnnSettings s;
    s.LABrokerCom = 1.5;
    s.LAAnnPortFee = 1;
    s.LATrailComm = 0.5;
    return s;
}
} // namespace

TEST(LivingAnnuity, TwoRowProjection) {
    LivAnnProjectionState st;
    LivAnnProjection(twoRows(), usualCosts(), st);
    EXPECT_NEAR(st.AllocationPct, 98.50, 1e-9);
    EXPECT_NEAR(st.YearCapital[1], 999717.88, 0.005);
    EXPECT_DOUBLE_EQ(st.YearIncome[1], 5000);
    EXPECT_NEAR(st.YearIncome[2], 5250, 1e-6);
    EXPECT_DOUBLE_EQ(st.YearChange[2], 5.00);
    EXPECT_NEAR(st.YearIncome[11], 6000, 1e-6);
    EXPECT_DOUBLE_EQ(st.YearChange[11], -22.65);
    EXPECT_NEAR(st.YearIncome[12], 6360, 1e-6);
    EXPECT_DOUBLE_EQ(st.YearChange[12], 6.00);
    EXPECT_EQ(st.LivAnnYears, 20);
    EXPECT_EQ(AmortRows(st).size(), 20u);
    // The same inputs give the same results.
    LivAnnProjectionState again = st;
    LivAnnProjection(twoRows(), usualCosts(), again);
    EXPECT_EQ(again.YearCapital, st.YearCapital);
}

TEST(LivingAnnuity, EndsAndMissingInputs) {
    LivAnnProjectionState st;
    LivAnnInputs in = twoRows();
    in.ToYear1 = 0;
    LivAnnProjection(in, usualCosts(), st);
    EXPECT_EQ(st.LivAnnYears, 10);
    in.ToYear0 = 0;
    LivAnnProjection(in, usualCosts(), st);
    EXPECT_EQ(st.LivAnnYears, 0);
    EXPECT_EQ(st.lastMonth, 1);
    // A capital that cannot pay the next year's income stops the projection.
    in = twoRows();
    in.ToYear0 = 50;
    in.ToYear1 = 0;
    in.GRLA0 = 1;
    in.Esc0 = 20;
    LivAnnSettings wide = usualCosts();
    wide.LAMaxIncAllowed = 100;
    LivAnnProjection(in, wide, st);
    EXPECT_GT(st.LivAnnYears, 0);
    EXPECT_LT(st.LivAnnYears, 50);
    EXPECT_DOUBLE_EQ(st.YearCapital[st.LivAnnYears + 1], 0);
    // Nothing invested: nothing computed and no years.
    in.LSAmt = 0;
    LivAnnProjection(in, wide, st);
    EXPECT_FALSE(st.computed);
    EXPECT_EQ(st.LivAnnYears, 0);
}

TEST(LivingAnnuity, PrintRowsOfAShortProjection) {
    LivAnnInputs in = twoRows();
    in.ToYear0 = 4;
    in.ToYear1 = 0;
    LivAnnProjectionState st;
    LivAnnProjection(in, usualCosts(), st);
    const report::Fields f = LivAnnFields("Smith", in, st);
    auto value = [&](const char* name) {
        for (const auto& [k, v] : f)
            if (k == name) return v.toDouble();
        return -1.0;
    };
    EXPECT_GT(value("T11"), 0);
    EXPECT_DOUBLE_EQ(value("T21"), 5000);
    EXPECT_DOUBLE_EQ(value("T12"), 0);
    EXPECT_DOUBLE_EQ(value("TY21"), 0);
    EXPECT_EQ(AmortRows(st).size(), 4u);
    EXPECT_EQ(LivAnnSchedule(st).front().year, "1");
}

TEST(LivingAnnuity, InitialIncomeBand) {
    LivAnnInputs in;
    in.LSAmt = 1000000;
    in.LAInitDraw0 = 20000;
    LivAnnSettings s;
    EXPECT_EQ(InitialIncomeMessage(in, s), "The Initial Monthly Income can only be maximum of 14 583");
    in.LAInitDraw0 = 1000;
    EXPECT_EQ(InitialIncomeMessage(in, s), "The Initial Monthly Income can only be a minimum of 2 083");
    in.LAInitDraw0 = 5000;
    EXPECT_TRUE(InitialIncomeMessage(in, s).isEmpty());
}
