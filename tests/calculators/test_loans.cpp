// The loan tools' figures, without windows.

#include "calculators/loan_calc.h"
#include "calculators/loan_tools.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace calculators;

namespace {
// Checks the loan, savings and inflation functions by calling them with literal inputs and
// comparing the results with worked figures. Each test builds its own inputs, so none depends on
// another having run. The functions return unrounded doubles, so a figure quoted in cents first
// goes through Cents, which rounds to the nearest cent, while sums that must agree are compared
// within a small tolerance. Several tests feed a result back in as input, to show that calculating
// again does not move the figures.
double Cents(double v) { return std::round(v * 100) / 100; }
// The arguments after the mode are principal, months, yearly rate in percent and repayment.
// Callers normally put 0 in the place of the quantity being solved.
LoanInputs Loan(const char* mode, double P, double n, double r, double R) {
    return LoanInputs{QString::fromLatin1(mode), P, n, r, R};
}
} // namespace

TEST(LoanCalc, SolvesEachMode) {
    const LoanSolved rep = LoanCalc(Loan("Monthly repayment", 100000, 240, 10, 0));
    EXPECT_NEAR(rep.values.repayment, 965.0216, 0.0001);
    // The period from the rounded repayment: 240 months again, raised back in cents.
    const LoanSolved per = LoanCalc(Loan("Repayment period", 100000, 0, 10, 965.02));
    // 965.02 is just under the exact instalment of 965.0216, so it needs slightly more than 240
    // months; the period must still come out as 240.
    EXPECT_EQ(per.values.period, 240);
    EXPECT_DOUBLE_EQ(Cents(per.values.repayment), 965.03);
    EXPECT_TRUE(per.message.isEmpty());
    // The rate is cut down to the 0.01 grid.
    EXPECT_DOUBLE_EQ(Cents(LoanCalc(Loan("Interest rate", 100000, 240, 0, 965.02)).values.rate), 9.99);
    // At 1% a month, 100 repays 1 000 in about 10.59 months. The period is cut to 10, and the
    // repayment rises to the first whole cent that covers the exact 105.582, which is 105.59.
    const LoanSolved small = LoanCalc(Loan("Repayment period", 1000, 0, 12, 100));
    EXPECT_EQ(small.values.period, 10);
    EXPECT_DOUBLE_EQ(Cents(small.values.repayment), 105.59);
    // The repayment is given to four decimals. An error of 0.00005 times the annuity factor of
    // about 103.6 moves the principal by about 0.005, hence the tolerance of 0.01.
    EXPECT_NEAR(LoanCalc(Loan("Principal amount", 0, 240, 10, 965.0216)).values.principal, 100000, 0.01);
    // A zero among the given quantities solves to 0.
    EXPECT_EQ(LoanCalc(Loan("Monthly repayment", 100000, 0, 10, 0)).values.repayment, 0);
    EXPECT_EQ(LoanCalc(Loan("Interest rate", 100000, 240, 0, 0)).values.rate, 0);
    // At or below the interest-free instalment the rate is 0.
    EXPECT_EQ(LoanCalc(Loan("Interest rate", 12000, 12, 0, 1000)).values.rate, 0);
}

TEST(LoanCalc, PeriodSearchThatFindsNothingSaysSoAndKeepsTheRepayment) {
    struct Case {
        double repayment;
        PeriodSearch outcome;
    };
    // 1 000 at 12%: a month's interest is 10; one repayment above 1 010 repays it at once.
    for (const Case& c : {Case{5000, PeriodSearch::RepaymentTooLarge}, Case{10, PeriodSearch::NoPeriod},
                          Case{9.5, PeriodSearch::NoPeriod}}) {
        // Less one cent, 5 000 is still far above 1 010, while 10 becomes 9.99 and no longer
        // covers the month's interest, so the balance would never fall.
        EXPECT_EQ(PER(1000, 12, c.repayment - 0.01).outcome, c.outcome) << c.repayment;
        // The 37 is a leftover period from an earlier calculation; a failed search must replace it
        // with 0.
        LoanInputs in = Loan("Repayment period", 1000, 37, 12, c.repayment);
        // Each pass uses the previous result as its input, so a repayment changed by even a cent
        // per calculation would show by the third.
        for (int press = 0; press < 3; ++press) {
            const LoanSolved s = LoanCalc(in);
            EXPECT_EQ(s.values.period, 0);
            EXPECT_DOUBLE_EQ(s.values.repayment, c.repayment) << "the repayment is not lowered at each Calculate";
            EXPECT_FALSE(s.message.isEmpty());
            in = s.values;
        }
    }
    EXPECT_EQ(PER(1000, 12, 0).outcome, PeriodSearch::ZeroInput);
}

TEST(LoanCalc, RateAbove50IsFlaggedAndTheSearchEnds) {
    // Twelve payments of 200 on 1 000 imply roughly 203% a year. The rate is still returned along
    // with the flag.
    const LoanSolved s = LoanCalc(Loan("Interest rate", 1000, 12, 0, 200));
    EXPECT_TRUE(s.rateError);
    EXPECT_GT(s.values.rate, 50);
    // One cent repaid at almost ten million a month implies a rate no search could reach in
    // reasonable time, so the upper bound has to stop it.
    const LoanSolved huge = LoanCalc(Loan("Interest rate", 0.01, 600, 0, 9999999.99));
    EXPECT_TRUE(huge.rateError);
    EXPECT_LE(huge.values.rate, kMaxRateSearch);
}

TEST(LoanSchedule, TotalsAddUpMonthlyAndYearly) {
    // The lengths cover less than a year, exactly one year, a part year after full years, twenty
    // full years, and thirty years plus a single month.
    for (int n : {6, 12, 30, 240, 361}) {
        const LoanSchedule s = CalcAnnAmort(100000, n, 10);
        double cap = 0, interest = 0;
        // The monthly and yearly arrays are read from index 1, so the last month is at n and not n
        // - 1.
        for (int m = 1; m <= n; ++m) cap += s.capital[m], interest += s.interest[m];
        EXPECT_NEAR(cap, 100000, 1e-6) << n;
        EXPECT_NEAR(cap + interest, s.repayment * n, 1e-6) << n;
        EXPECT_NEAR(s.balance[n], 0, 1e-6) << n;
        double ycap = 0, yint = 0;
        for (int y = 1; y <= s.years(); ++y) ycap += s.yearCapital[y], yint += s.yearInterest[y];
        EXPECT_NEAR(ycap, 100000, 1e-6) << n;
        EXPECT_NEAR(ycap + yint, s.repayment * n, 1e-6) << "the part year's totals come from the same repayment";
        // A part year closes at exactly 0, while a full last year carries over the final monthly
        // balance, which may hold a tiny floating-point remainder.
        EXPECT_DOUBLE_EQ(s.yearBalance[s.years()], s.partYear ? 0 : s.balance[n]);
    }
    const LoanSchedule s = CalcAnnAmort(100000, 30, 10);
    EXPECT_NEAR(s.interest[1], 833.33, 0.005);
    EXPECT_EQ(s.fullYears, 2);
    EXPECT_TRUE(s.partYear);
    // Six months contain no full year, yet the part year still counts as one row.
    EXPECT_EQ(CalcAnnAmort(100000, 6, 10).years(), 1);
}

TEST(LoanBuster, ExtraPaymentShortensTheLoan) {
    struct Case {
        double P;
        int N;
        double rate, extra;
        double monRep, totInt, totRep;
        int xMonths;
        double xtra, xMonRep, xTotInt, xTotRep, saving;
    };
    // With 1 000 extra, the first loan would take about 151.4 months. That is cut to 151, and the
    // extra rises to 1 007.40 so that the loan ends exactly there. The saving is the difference
    // between the two totals: 1 158 025.97 - 880 708.74 = 277 317.23.
    const Case cases[] = {
        {500000, 240, 10, 1000, 4825.11, 658025.97, 1158025.97, 151, 1007.40, 5832.51, 380708.74, 880708.74, 277317.23},
        {100000, 120, 12.5, 500, 1463.76, 75651.40, 175651.40, 72, 517.36, 1981.12, 42640.76, 142640.76, 33010.64},
    };
    for (const Case& c : cases) {
        const LoanBusterResult r = BBCalc({c.P, c.N, c.rate, c.extra});
        EXPECT_DOUBLE_EQ(Cents(r.monRep), c.monRep);
        EXPECT_DOUBLE_EQ(Cents(r.totInt), c.totInt);
        EXPECT_DOUBLE_EQ(Cents(r.totRep), c.totRep);
        EXPECT_EQ(r.xMonths, c.xMonths);
        EXPECT_DOUBLE_EQ(Cents(r.extraApplied), c.xtra);
        EXPECT_DOUBLE_EQ(Cents(r.xMonRep), c.xMonRep);
        EXPECT_DOUBLE_EQ(Cents(r.xTotInt), c.xTotInt);
        EXPECT_DOUBLE_EQ(Cents(r.xTotRep), c.xTotRep);
        EXPECT_DOUBLE_EQ(Cents(r.saving), c.saving);
        EXPECT_DOUBLE_EQ(Cents(r.repayment), c.xMonRep);
        // Calculating again with the raised extra payment keeps it.
        EXPECT_DOUBLE_EQ(Cents(BBCalc({c.P, c.N, c.rate, Cents(r.extraApplied)}).extraApplied), c.xtra);
    }
    const LoanBusterResult none = BBCalc({500000, 240, 10, 0});
    EXPECT_EQ(none.xMonths, 240);
    EXPECT_EQ(none.saving, 0);
    EXPECT_EQ(none.xMonRep, none.monRep);
    // The limit is ten unrounded repayments.
    EXPECT_FALSE(BBCalc({500000, 240, 10, 48251.08}).extraTooLarge);
    // Ten exact repayments come to about 48 251.082, so the limit falls between these two amounts.
    // Ten repayments rounded to cents would give 48 251.10 and let this one through.
    EXPECT_TRUE(BBCalc({500000, 240, 10, 48251.09}).extraTooLarge);
}

TEST(LoanBuster, SearchThatCannotEndSaysSo) {
    // Two months and an extra payment that alone repays the loan in one month.
    const LoanBusterResult r = BBCalc({1000, 2, 12, 5000});
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_DOUBLE_EQ(r.extraApplied, 5000);
    EXPECT_EQ(r.xMonths, 0);
}

TEST(LoanComparison, SixPeriods) {
    const auto rows = LoanCompCalc(500000, 10);
    // Each row holds the monthly repayment, the interest and the total, for 5 to 30 years in steps
    // of five.
    const double expect[6][3] = {{10623.52, 137411.34, 637411.34}, {6607.54, 292904.42, 792904.42},
                                 {5373.03, 467144.61, 967144.61},  {4825.11, 658025.97, 1158025.97},
                                 {4543.50, 863051.12, 1363051.12}, {4387.86, 1079628.83, 1579628.83}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(rows[k].label, QString::number(5 * (k + 1)) + " yrs.");
        EXPECT_DOUBLE_EQ(Cents(rows[k].monRep), expect[k][0]);
        EXPECT_DOUBLE_EQ(Cents(rows[k].intPaid), expect[k][1]);
        EXPECT_DOUBLE_EQ(Cents(rows[k].total), expect[k][2]);
    }
    for (const auto& r : LoanCompCalc(0, 10)) EXPECT_TRUE(r.monRep == 0 && r.intPaid == 0 && r.total == 0);
    // At 0% the annuity formula would divide by zero, so the principal is simply spread over the
    // months.
    for (const auto& r : LoanCompCalc(600000, 0)) {
        EXPECT_DOUBLE_EQ(r.monRep, 600000.0 / r.months);
        EXPECT_EQ(r.intPaid, 0) << "no negative interest at 0%";
        EXPECT_DOUBLE_EQ(r.total, 600000);
    }
}

TEST(NominalEffective, CompoundingAndPeriodRule) {
    struct Case {
        double months;
        int C;
        double interest, rate;
    };
    // Six months at four compoundings a year give 1.03^2, or 609.00, and the rate doubles 6.09% to
    // 12.18%. Seven months at two compoundings give the figures of a full year: 1.06^2, or 1
    // 236.00.
    const Case cases[] = {{12, 12, 1268.25, 12.68},
                          {12, 365, 1274.75, 12.75},
                          {12, 24, 1271.60, 12.72},
                          {6, 4, 609.00, 12.18},
                          {7, 2, 1236.00, 12.36}};
    for (const Case& c : cases) {
        const NomEffecResult r = NomEffecRates(10000, c.months, 12, c.C);
        EXPECT_DOUBLE_EQ(Cents(r.interest), c.interest) << c.C;
        EXPECT_DOUBLE_EQ(Cents(r.periodRate), c.rate) << c.C;
    }
    const NomEffecResult two = NomEffecRates(10000, 24, 10, 12);
    EXPECT_DOUBLE_EQ(Cents(two.interest), 2203.91);
    EXPECT_DOUBLE_EQ(Cents(two.periodRate), 11.02);
    // With the last argument true, six months become twelve although they are whole quarters; zero
    // stays zero.
    EXPECT_EQ(NomEffecPeriodRule(6, 4, true), 12);
    EXPECT_EQ(NomEffecPeriodRule(0, 4, true), 0);
    EXPECT_EQ(NomEffecPeriodRule(9, 4), 9);
}

TEST(DailyBalance, DaysAndInterestInDoubles) {
    // 1 March 2025 is day 45717.
    EXPECT_EQ(DayBalCalc(100000, 10, 45717, 45747).days, 30);
    EXPECT_DOUBLE_EQ(Cents(DayBalCalc(100000, 10, 45717, 45747).interest), 821.92);
    // A leap year earns 366 days over a fixed 365, so the interest is slightly more than 10% of
    // the balance.
    const DayBalResult leap = DayBalCalc(100000, 10, 45292, 45658); // 01/01/2024 to 01/01/2025
    EXPECT_EQ(leap.days, 366);
    EXPECT_DOUBLE_EQ(Cents(leap.interest), 10027.40);
    EXPECT_EQ(DayBalCalc(100000, 10, 45717, 45717).interest, 0);
    EXPECT_DOUBLE_EQ(Cents(DayBalCalc(12345678.90, 10, 45717, 45717 + 365).interest), 1234567.89);
    EXPECT_FALSE(DayBalDateSet(-36522));
    EXPECT_TRUE(DayBalDateSet(45717));
}

TEST(Inflation, YearByYear) {
    const InflationResult up = InflationCalc(1000, 2, 10);
    EXPECT_DOUBLE_EQ(Cents(up.futureCost), 1210);
    // Buying power divides by the same growth that the cost is multiplied by: 1 000 / 1.21.
    EXPECT_NEAR(up.buyingPower, 826.446, 0.0005);
    const InflationResult down = InflationCalc(1000, 1, -5);
    EXPECT_DOUBLE_EQ(Cents(down.futureCost), 950);
    EXPECT_DOUBLE_EQ(Cents(down.buyingPower), 1052.63);
    EXPECT_EQ(InflationCalc(1000, 0, 10).futureCost, 1000);
    EXPECT_TRUE(InflationCalc(99999999, 40, 40).tooLarge);
}
