// The 2026 tax table, the rebates and the quick assessment.
#include "data/ClientData.h"
#include "engine/TaxTable.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The tax is the amount before rebates, the rate is a percentage, and the floor is the income at
// which the excess of the bracket starts.
struct BracketCase {
    double income;
    int bracket;
    double tax;
    double rate;
    double floor;
};

// At every bound the income falls in the lower bracket; one rand above it, in the next.
const BracketCase kBrackets[] = {
    {-1000, 1, -180, 18, 0},
    {0, 1, 0, 18, 0},
    {237100, 1, 42678, 18, 0},
    {237101, 2, 42678.26, 26, 237100},
    {370500, 2, 77362, 26, 237100},
    {370501, 3, 77362.31, 31, 370500},
    {500000, 3, 117507, 31, 370500},
    {512800, 3, 121475, 31, 370500},
    {512801, 4, 121475.36, 36, 512800},
    {673000, 4, 179147, 36, 512800},
    {673001, 5, 179147.39, 39, 673000},
    {857900, 5, 251258, 39, 673000},
    {857901, 6, 251258.41, 41, 857900},
    {1817000, 6, 644489, 41, 857900},
    {1817001, 7, 644489.45, 45, 1817000},
    {2000000, 7, 726839, 45, 1817000},
};

// Tax is the base of the bracket plus the rate on the excess over its floor. For 500 000: 77 362 +
// 31% of 129 500 = 77 362 + 40 145 = 117 507. A negative income is not cut off at zero: -1 000
// gives -180.
TEST(TaxTable, EveryBracketBound) {
    for (const auto& c : kBrackets) {
        SCOPED_TRACE(c.income);
        const TableTax t = taxFromTable(c.income);
        EXPECT_EQ(t.bracket, c.bracket);
        EXPECT_NEAR(t.TaxBeforeRebates, c.tax, 1e-6);
        EXPECT_EQ(t.MarginalRate, c.rate);
        EXPECT_EQ(t.MarginalRatePercent, c.rate);
        EXPECT_EQ(t.BracketFloor, c.floor);
        EXPECT_NEAR(t.BracketBaseTax + t.BracketExcessTax, t.TaxBeforeRebates, 1e-9);
    }
}

// The two parts are expected with their cents, the total in whole rands.
struct RebateCase {
    int age;
    double days;
    bool deceased;
    double primary;
    double age_rebate;
    double total;
};

// The age amount changes exactly at 65 and 75. The total is rounded down once, after adding: at
// age 70 over 200 days the sum is 14618.63, giving 14618, where rounding each part first would
// give 9443 + 5174 = 14617.
const RebateCase kRebates[] = {
    {40, 365, false, 17235, 0, 17235},
    {64, 365, false, 17235, 0, 17235},
    {65, 365, false, 17235, 9444, 26679},
    {74, 365, false, 17235, 9444, 26679},
    {75, 365, false, 17235, 12589, 29824},
    {40, 182, false, 17235.0 * 182 / 365, 0, 8593},
    {40, 200, false, 17235.0 * 200 / 365, 0, 9443},
    {70, 200, false, 17235.0 * 200 / 365, 9444.0 * 200 / 365, 14618}, // 9443.84 + 5174.79
    {80, 100, false, 17235.0 * 100 / 365, 12589.0 * 100 / 365, 8170}, // 4721.92 + 3449.04
    {40, 365, true, 17235, 0, 17235},  // deceased over a full year keeps the whole rebate
    {40, 366, false, 17235, 0, 17235}, // a longer period is not raised
};

TEST(Rebates, ByAgeAndPeriod) {
    for (const auto& c : kRebates) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " days " << c.days);
        const Rebates r = rebates2026(c.age, c.days, c.deceased);
        EXPECT_NEAR(r.PrimaryRebate, c.primary, 1e-9);
        EXPECT_NEAR(r.AgeRebate, c.age_rebate, 1e-9);
        EXPECT_EQ(r.TotalRebates, c.total);
    }
}

// Rounding the rebate down before adding the credit would give 9443.5 and lose the rand.
TEST(Rebates, SolarCreditJoinsTheTotalBeforeRoundingDown) {
    EXPECT_EQ(rebates2026(40, 200, false, 0.5).TotalRebates, 9444); // 9443.84 + 0.5
}

// The same input object is changed step by step, so each block inherits the values set before it,
// such as age 40.
TEST(QuickTax, RatesAndAmountDue) {
    QuickTaxInput in;
    in.TaxableIncome = 95750; // tax 17 235, all of it rebated
    in.age = 40;
    QuickTax q = taxAndRebates(in);
    EXPECT_NEAR(q.table.TaxBeforeRebates, 17235, 1e-9);
    EXPECT_EQ(q.TaxAfterRebates, 0);
    EXPECT_EQ(q.AverageRateAfterRebates, 0);

    in.TaxableIncome = 0;
    q = taxAndRebates(in);
    // With no income there is nothing to divide by, so the average rate is the lowest table rate,
    // 18.
    EXPECT_EQ(q.AverageTaxRate, 18);
    EXPECT_EQ(q.AverageRateAfterRebates, 0);

    in.TaxableIncome = -5000;
    q = taxAndRebates(in);
    EXPECT_EQ(q.AverageTaxRate, 18);
    EXPECT_EQ(q.TaxAfterRebates, 0);

    // 500 000: tax 117 507, average 23.5014%; a lump sum of 10 000 at that rate.
    in.TaxableIncome = 500000;
    in.LumpSumTotal = 10000;
    in.tp2 = 90000;
    q = taxAndRebates(in);
    EXPECT_NEAR(q.AverageTaxRate, 23.5014, 1e-9);
    EXPECT_NEAR(q.LumpSumTax, 2350.14, 1e-9);
    EXPECT_NEAR(q.TaxSubtotal, 119857.14, 1e-6);
    EXPECT_NEAR(q.TaxAfterRebates, 119857.14 - 17235, 1e-6);
    EXPECT_FALSE(q.refund);
    EXPECT_NEAR(q.AmountDue, 119857.14 - 17235 - 90000, 1e-6);
    // The lump sum and its tax stay out of this rate: 100 272 / 500 000 = 20.0544%.
    EXPECT_NEAR(q.AverageRateAfterRebates, (117507.0 - 17235) / 500000 * 100, 1e-9);

    // Paying exactly the tax is the boundary case: nothing is due, yet it counts as a refund.
    in.tp2 = q.TaxAfterRebates;
    q = taxAndRebates(in);
    EXPECT_TRUE(q.refund);
    EXPECT_EQ(q.AmountDue, 0);
}

// These routines work on the global person, and this test has no fixture, so it puts in a new
// Person itself at the start and at the end. The second routine must not overwrite TaxSubtotal.
TEST(QuickTax, OpenIndividualRoutinesKeepTheAssessmentsSubtotal) {
    data::Person& p = data::CD().person;
    p = data::Person();
    p.TaxableIncome = 500000;
    p.TaxSubtotal = 1234; // the whole assessment's figure
    CalcTaxFromTable();
    EXPECT_EQ(p.TaxBeforeRebates, 117507);
    EXPECT_EQ(p.TableTaxCopy1, 117507);
    EXPECT_EQ(p.TableTaxCopy2, 117507);
    EXPECT_EQ(p.MarginalRatePercent, 31);
    CalcTaxAndRebates();
    EXPECT_EQ(p.TaxAfterRebates, 117507 - 17235);
    EXPECT_EQ(p.TaxSubtotal, 1234);
    p = data::Person();
}

} // namespace
