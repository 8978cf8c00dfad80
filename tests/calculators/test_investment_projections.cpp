// The investment projections of the Financial Tools menu, without windows.

#include "calculators/investment_projections.h"

#include <gtest/gtest.h>

using namespace calculators;

TEST(UnitTrust, ProjectionWithAllFeesAndTheMonthSeries) {
    UnitTrustInput in;
    in.UTLumpSum = 100000;
    in.UTAnnPay = 12000;
    in.UTMonPay = 1000;
    in.UTTerm = 24;
    in.UTIntRate = 10;
    in.UTPremEsc = 10;
    in.UTCOM = 3;
    in.UTDiv = 5;
    in.UTAMFee = 1.5;
    in.UTAComPortVal = 0.5;
    const UnitTrustResult r = EMVCALC(in);
    EXPECT_DOUBLE_EQ(r.UTTotInvest, 150400);
    EXPECT_NEAR(r.UTEMVGrowth, 167569.47, 0.005);
    EXPECT_NEAR(r.UTEMVReDivs, 183320.34, 0.005);
    EXPECT_DOUBLE_EQ(r.UTInvestedByMonth[1], 113000);
    EXPECT_NEAR(r.UTGrowthByMonth[1], 110477.37, 0.005);
    EXPECT_NEAR(r.UTReDivsByMonth[1], 110477.37, 0.005);
    EXPECT_DOUBLE_EQ(r.UTInvestedByMonth[13], 138300);
    EXPECT_NEAR(r.UTGrowthByMonth[13], 144705.74, 0.005);
    EXPECT_NEAR(r.UTReDivsByMonth[13], 151241.99, 0.005);
    EXPECT_EQ(r.UTInvestedByMonth[0], 0);
    EXPECT_EQ(r.UTReDivsByMonth[25], 0);
}

TEST(UnitTrust, DistributionEscalationAndNothingToProject) {
    struct Case {
        double lump, monthly;
        int term;
        double growth, esc, div, invested, emvGrowth, emvDivs;
    };
    const Case cases[] = {
        {1000, 0, 12, 12, 0, 0, 1000, 1126.83, 1126.83},
        {10000, 0, 12, 12, 0, 0, 10000, 11268.25, 11268.25},
        {10000, 0, 12, 12, 0, 5, 10000, 11268.25, 11831.66},
        {10000, 0, 11, 12, 0, 5, 10000, 11156.68, 11156.68}, // no year end reached
        {0, 1000, 13, 12, 10, 0, 13100, 14048.42, 14048.42},
        {10000, 0, 12, 0, 0, 0, 0, 0, 0}, // no growth: nothing projected
        {10000, 0, 0, 12, 0, 0, 0, 0, 0}, // no term
    };
    for (const Case& c : cases) {
        UnitTrustInput in;
        in.UTLumpSum = c.lump;
        in.UTMonPay = c.monthly;
        in.UTTerm = c.term;
        in.UTIntRate = c.growth;
        in.UTPremEsc = c.esc;
        in.UTDiv = c.div;
        const UnitTrustResult r = EMVCALC(in);
        EXPECT_DOUBLE_EQ(r.UTTotInvest, c.invested) << c.lump << " " << c.term;
        EXPECT_NEAR(r.UTEMVGrowth, c.emvGrowth, 0.005) << c.lump << " " << c.term;
        EXPECT_NEAR(r.UTEMVReDivs, c.emvDivs, 0.005) << c.lump << " " << c.term;
    }
    // The chart's points are the month series: 10 100 after month 1 ... 11 268.25 after 12.
    UnitTrustInput in;
    in.UTLumpSum = 10000;
    in.UTTerm = 12;
    in.UTIntRate = 12;
    const UnitTrustResult r = EMVCALC(in);
    EXPECT_NEAR(r.UTGrowthByMonth[1], 10100, 1e-9);
    EXPECT_NEAR(r.UTGrowthByMonth[12], 11268.25, 0.005);
}

TEST(UnitTrust, LongestTermFillsTheSeriesAndNoMore) {
    UnitTrustInput in;
    in.UTMonPay = 500;
    in.UTIntRate = 8;
    in.UTTerm = 480;
    UnitTrustResult r = EMVCALC(in);
    EXPECT_GT(r.UTGrowthByMonth[480], 0);
    EXPECT_EQ(r.UTGrowthByMonth[481], 0);
    // A term beyond the field's limit is held to 480 months rather than running past the series.
    in.UTTerm = 10000;
    r = EMVCALC(in);
    EXPECT_EQ(r.UTGrowthByMonth[481], 0);
    EXPECT_DOUBLE_EQ(r.UTTotInvest, 480 * 500);
}

TEST(IncomeFromShares, NominalRateInClosedFormForEveryRate) {
    const std::pair<double, double> cases[] = {
        {6, 5.84}, {8, 7.72},    {10, 9.57},   {12, 11.39}, {15, 14.06}, {0.5, 0.49},
        {0, 0},    {1.05, 1.04}, {8.04, 7.76}, {38, 32.64}, {99, 70.82},
    };
    for (const auto& [effective, nominal] : cases) EXPECT_NEAR(IncShNominalRate(effective), nominal, 1e-9) << effective;
}

TEST(IncomeFromShares, CapitalRunsOutAndSentence) {
    IncShInput in;
    in.IncShInvestAmount = 120000;
    in.IncShInitPercRequire = 10000;
    IncShResult r = IncShCalculate(in);
    ASSERT_TRUE(r.projected);
    EXPECT_DOUBLE_EQ(r.IncShCapital[11], 10000);
    EXPECT_EQ(r.IncShMonths, 12);
    EXPECT_EQ(r.IncShCapital[12], 0);
    EXPECT_EQ(IncShSentence(r.IncShMonths), "Invested capital will provide income for 1 years.");
    EXPECT_EQ(IncShSentence(601), "Invested capital will provide income for more than 50 years.");
    EXPECT_EQ(IncShSentence(30), "Invested capital will provide income for more than 2 years.");

    // An income above the investment: month 1 when paid monthly, month 12 when yearly.
    in.IncShInitPercRequire = 200000;
    EXPECT_EQ(IncShCalculate(in).IncShMonths, 1);
    in.annually = true;
    EXPECT_EQ(IncShCalculate(in).IncShMonths, 12);

    // No income: nothing projected, the arrays stay 0.
    in.IncShInitPercRequire = 0;
    r = IncShCalculate(in);
    EXPECT_FALSE(r.projected);
    EXPECT_EQ(r.IncShMonths, 601);
}

TEST(IncomeFromShares, YearEndTaxUsesThe2026ExclusionAndInclusion) {
    // Monthly 100 000 at growth 10: the year's income 1 200 000 has a cost base of
    // 1 090 909.0909 and a gain of 109 090.9091; 40% of what exceeds R40 000, at 10%.
    EXPECT_NEAR(IncShYearEndTax(1200000, 1, 10, 10), 2763.6364, 1e-9);
    // A gain under the exclusion bears no tax (the old R30 000 would have taxed this one).
    EXPECT_EQ(IncShYearEndTax(100000, 4, 10, 10), 0);
    EXPECT_EQ(IncShYearEndTax(0, 1, 10, 10), 0);

    IncShInput in;
    in.IncShInvestAmount = 20000000;
    in.IncShInitPercRequire = 100000;
    in.IncShGrowthRate = 10;
    in.IncShNominalRate = IncShNominalRate(10);
    in.IncShEffTaxRate = 10;
    const IncShResult r = IncShCalculate(in);
    EXPECT_NEAR(r.IncShTaxDue[12], 2763.6364, 1e-9);
    EXPECT_EQ(r.IncShTaxDue[13], 0);
    EXPECT_NEAR(r.IncShTaxDue[23], 0, 1e-9);
    const std::vector<IncShSummaryRow> rows = IncShSummary(r, false);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_DOUBLE_EQ(rows[0].income, 1200000);
    EXPECT_DOUBLE_EQ(rows[0].years, 1);
}

TEST(IncomeFromShares, AnnualPaymentsEscalateAndMonthlyEscalationLags) {
    IncShInput in;
    in.IncShInvestAmount = 2000000;
    in.IncShInitPercRequire = 100000;
    in.IncShGrowthRate = 10;
    in.IncShNominalRate = IncShNominalRate(10);
    in.IncShAnnIncEsca = 5;
    in.annually = true;
    IncShResult r = IncShCalculate(in);
    EXPECT_EQ(r.IncShIncomeDrawn[11], 0);
    EXPECT_DOUBLE_EQ(r.IncShIncomeDrawn[12], 100000);
    EXPECT_DOUBLE_EQ(r.IncShIncomeDrawn[24], 105000);
    EXPECT_NEAR(r.IncShIncomeIncrease[24], 5, 1e-9);
    EXPECT_NEAR(r.IncShIncomeIncrease[36], 5, 1e-9);
    EXPECT_EQ(r.IncShIncomeIncrease[12], 0);

    // Monthly: month 13 still withdraws the old payment and stores the escalated one.
    in.annually = false;
    in.IncShInitPercRequire = 10000;
    r = IncShCalculate(in);
    EXPECT_DOUBLE_EQ(r.IncShIncomeDrawn[12], 10000);
    EXPECT_DOUBLE_EQ(r.IncShIncomeDrawn[13], 10500);
    const double growth = 0.007975; // Round(9.57 / 1200, 6)
    EXPECT_NEAR(r.IncShCapital[13], (r.IncShCapital[12] - 10000) * (1 + growth), 1e-6);
    EXPECT_NEAR(r.IncShCapital[14], (r.IncShCapital[13] - 10500) * (1 + growth), 1e-6);
}

TEST(LifeOfCapital, YearTableAndResult) {
    struct Case {
        double capital, income, tax, esc;
        int lastYear;
        double years, shown;
        const char* caption;
    };
    const Case cases[] = {
        {1000000, 10000, 30, 5, 10, 9, 9, "Will provide required income for"},
        {1000000, 10000, 30, 0, 13, 12, 12, "Will provide required income for"},
        {100000, 10000, 30, 5, 2, 1, 1, "Will provide required income for"},
        {1000000, 6070, 30, 0, 48, 47, 47, "Will provide required income for"},
        {1000000, 6060, 30, 0, 49, 48, 45, "Will provide required income for more than "},
        {1000000, 5000, 0, 0, 50, 49, 45, "Will provide required income for more than "},
        {1000000, 10000, 45, 0, 12, 11, 11, "Will provide required income for"},
        {0, 10000, 30, 5, 0, 0, 0, "Will provide required income for"},
    };
    for (const Case& c : cases) {
        LifeOfCapitalInput in;
        in.LCCapitalAmount = c.capital;
        in.LCMonthlyIncome = c.income;
        in.LCInterestRate = 10;
        in.LCTaxRate = c.tax;
        in.LCEscalation = c.esc;
        const LifeOfCapitalResult r = FINDTERMLIFE(in);
        EXPECT_EQ(r.LCYearCount, c.lastYear) << c.capital << " " << c.income;
        const LCShown s = LCCalculate(r);
        EXPECT_EQ(s.LCYears, c.years) << c.capital << " " << c.income;
        EXPECT_EQ(s.shown, c.shown) << c.capital << " " << c.income;
        EXPECT_EQ(s.caption, c.caption) << c.capital << " " << c.income;
    }
    LifeOfCapitalInput in{1000000, 10000, 10, 30, 5};
    const LifeOfCapitalResult r = FINDTERMLIFE(in);
    EXPECT_NEAR(r.LCInterest[1], 70000, 1e-6);
    EXPECT_NEAR(r.LCRequired[1], 120000, 1e-6);
    EXPECT_NEAR(r.LCCapital[10], 115673.23, 0.005);
    EXPECT_NEAR(r.LCInterest[10], 8097.13, 0.005);
    EXPECT_NEAR(r.LCRequired[10], 186159.39, 0.005);
    // Nothing to compute leaves the last table as it was.
    const LifeOfCapitalResult kept = FINDTERMLIFE(LifeOfCapitalInput{}, r);
    EXPECT_EQ(kept.LCYearCount, 0);
    EXPECT_DOUBLE_EQ(kept.LCCapital[10], r.LCCapital[10]);
}

TEST(LifeOfCapital, TaxRatesUpToTheTopMarginalRate) {
    EXPECT_TRUE(ToolTaxRateAllowed(45));
    EXPECT_TRUE(ToolTaxRateAllowed(0));
    EXPECT_FALSE(ToolTaxRateAllowed(45.5));
    EXPECT_FALSE(ToolTaxRateAllowed(-1));
    EXPECT_EQ(ToolTaxRateMessage(), "The maximum tax rate allowed is 45%");
}

TEST(RealRate, SearchesOnTheThousandthGrid) {
    struct Case {
        double lump, monthly, esc;
        int period;
        double proceeds, invested, totalReturn, rate;
    };
    const Case cases[] = {
        {100000, 0, 0, 12, 110000, 0, 10000, 9.569},
        // 16.792 already reaches 30 000 (by 0.12); a drifting single-precision trial rate
        // would have stepped past it to 16.793.
        {0, 1000, 10, 24, 30000, 25200, 4800, 16.792},
        {0, 1000, 0, 12, 12000, 12000, 0, 0.001},
        {10000, 0, 0, 12, 9000, 0, -1000, -10.489}, // exact steps: no single-precision drift
        {1000, 0, 0, 12, 0, 0, -1000, -998.999},
    };
    for (const Case& c : cases) {
        RRRInput in;
        in.RRRNEWSingLump = c.lump;
        in.RegMpay[0] = c.monthly;
        in.PayEsc[0] = c.esc;
        in.RRRNEWPeriod = c.period;
        in.RRRNEWMatValue = c.proceeds;
        const RRRResult r = RealRateOfReturnCalc(in);
        ASSERT_TRUE(r.reached) << c.proceeds;
        EXPECT_NEAR(r.rate, c.rate, 1e-9) << c.proceeds;
        EXPECT_NEAR(r.RRRTotInvested, c.invested, 1e-9) << c.proceeds;
        EXPECT_NEAR(r.TotalReturn, c.totalReturn, 1e-9) << c.proceeds;
    }
}

TEST(RealRate, UnreachableProceedsAndNothingInvested) {
    RRRInput in;
    in.RRRNEWSingLump = 1000;
    in.RRRNEWMatValue = 5000; // no month at all: no rate grows the lump sum
    RRRResult r = RealRateOfReturnCalc(in);
    EXPECT_TRUE(r.computed);
    EXPECT_FALSE(r.reached);
    EXPECT_EQ(r.rate, 0);
    EXPECT_FALSE(RRRUnreachableMessage().isEmpty());

    // Incomes that grow faster than any rate can make up.
    in.RRRNEWPeriod = 24;
    in.RegMinc[0] = 2000;
    in.RRRNEWMatValue = 100000;
    EXPECT_FALSE(RealRateOfReturnCalc(in).reached);

    // Incomes alone: nothing to calculate, the totals are cleared as well as the rate.
    in.RRRNEWSingLump = 0;
    r = RealRateOfReturnCalc(in);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.RRRTotIncDrawn, 0);
    EXPECT_EQ(r.TotalReturn, 0);

    // The annual escalation field is cleared under 13 months or without an investment line.
    RRRInput plan;
    plan.RegMpay[2] = 100;
    plan.RRRNEWPeriod = 12;
    plan.RRRNEWMatValue = 1300;
    EXPECT_TRUE(RealRateOfReturnCalc(plan).clearAnnEsc);
    plan.RRRNEWPeriod = 13;
    EXPECT_FALSE(RealRateOfReturnCalc(plan).clearAnnEsc);
}

TEST(Offshore, MaturityValuesRoundedDownAndCurrencyChange) {
    struct Case {
        double amount;
        int years;
        double currency, of, local, ofReal;
    };
    const Case cases[] = {
        {500, 3, 5, 665, 595, 570},
        {500, 3, -5, 665, 595, 770},
        {500, 0, 5, 500, 500, 500},
        // Beyond the 32-bit range the figures stay whole rand instead of overflowing.
        {2147483647, 40, 0, 97193511208, 22088411067, 97193511208},
    };
    for (const Case& c : cases) {
        OffshoreInput in;
        in.OffshoreInvAmount = c.amount;
        in.OffshorePeriod = c.years;
        in.OffshoreInvRate = 10;
        in.LocalInvRate = 10;
        in.LTaxRate = 40;
        in.LCurrChange = c.currency;
        const OffshoreResult r = OffshoreCalculate(in);
        ASSERT_TRUE(r.computed);
        EXPECT_NEAR(r.OFMatVal, c.of, c.amount > 1e6 ? 1e-6 * c.of : 0) << c.amount;
        EXPECT_NEAR(r.LMatVal, c.local, c.amount > 1e6 ? 1e-6 * c.local : 0) << c.amount;
        EXPECT_EQ(r.LRealMatVal, r.LMatVal);
        EXPECT_NEAR(r.OFRealMatVal, c.ofReal, c.amount > 1e6 ? 1e-6 * c.ofReal : 0) << c.amount;
    }
    OffshoreInput in;
    in.OffshoreInvAmount = 500;
    in.OffshorePeriod = 3;
    in.LCurrChange = 100;
    EXPECT_FALSE(OffshoreCalculate(in).computed);
    in.LCurrChange = 99;
    EXPECT_TRUE(OffshoreCalculate(in).computed);
}
