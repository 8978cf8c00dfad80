// The PAYE (EMP10) check calculation of the five checks against the 2026 tax table:
// worked figures per check, the period rules, and the mended cases (the levy's base, the
// floor of each annual tax, the medical credit for many members, no days worked, the
// annual stretch's fund cap and the bonus in the fund limit).
#include "calculators/paye_check.h"
#include "engine/medical_credits.h"

#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace {

using paye::CalcPayeCheck;
using paye::PayeInput;
using paye::PayeKind;
using paye::PayeRefusal;
using paye::PayeResult;
using paye::PayeSettings;

PayeSettings Rates() {
    PayeSettings s;
    s.EmployeeUIF = 1;
    s.EmployerUIF = 1;
    s.UIFLimit = 17712;
    s.SkillLevy = 1;
    s.TAIncRate8020 = 0.8;
    return s;
}

PayeInput Month(int month = 3, int first = 1, int last = 31) {
    PayeInput in;
    in.EmployeeAge = 40;
    const int year = month < 3 ? 2026 : 2025;
    in.PeriodStart = vb::DateSerial(year, month, first);
    in.PeriodEnd = vb::DateSerial(year, month, last);
    return in;
}

PayeInput Days(int normal, int worked) {
    PayeInput in;
    in.EmployeeAge = 40;
    in.NormalPeriodDays = normal;
    in.PeriodDays = worked;
    return in;
}

PayeInput Stretch(int y1, int m1, int d1, int y2, int m2, int d2) {
    PayeInput in;
    in.EmployeeAge = 40;
    in.PeriodStart = vb::DateSerial(y1, m1, d1);
    in.PeriodEnd = vb::DateSerial(y2, m2, d2);
    return in;
}

PayeResult Check(PayeKind kind, const PayeInput& in, const PayeSettings& s = Rates()) {
    const auto out = CalcPayeCheck(kind, in, s);
    EXPECT_TRUE(out.ok()) << static_cast<int>(out.refusal);
    return out.result;
}

// ---- Monthly

TEST(PayeMonthly, BonusAloneIsTaxedInTheMonthAfterTheRebate) {
    struct Case {
        double bonus;
        int age;
        double liability;
    } cases[] = {
        {200000, 40, 18765}, // 36 000 - 17 235
        {50000, 40, 0},      // 9 000 is below the rebate
        {200000, 65, 36000 - 26679},
        {200000, 75, 36000 - 29824},
    };
    for (const Case& c : cases) {
        PayeInput in = Month();
        in.Bonus = c.bonus;
        in.EmployeeAge = c.age;
        const PayeResult r = Check(PayeKind::Monthly, in);
        EXPECT_NEAR(r.TaxLiability, c.liability, 0.005) << c.bonus << " at " << c.age;
        EXPECT_NEAR(r.TotalTaxDeduction, c.liability, 0.005);
    }
}

TEST(PayeMonthly, FullMonthAtTheBoundsOfTheTaxTable) {
    // Each annual income is a bound of the 2026 table; its tax is that bracket's base.
    struct Case {
        double annual;
        double tax;
    } cases[] = {{237100, 42678},  {370500, 77362},  {512800, 121475},
                 {673000, 179147}, {857900, 251258}, {1817000, 644489}};
    for (const Case& c : cases) {
        PayeInput in = Month();
        in.SalaryRemun = c.annual / 12;
        const PayeResult r = Check(PayeKind::Monthly, in);
        EXPECT_NEAR(r.AnnualTaxableIncome, c.annual, 1e-6);
        EXPECT_NEAR(r.TaxLiability, (c.tax - 17235) / 12, 1e-6) << c.annual;
    }
}

TEST(PayeMonthly, PartOfAMonthGrossesUpByTheDaysOfTheMonth) {
    PayeInput in = Month(6, 1, 15);
    in.SalaryRemun = 10000;
    PayeResult r = Check(PayeKind::Monthly, in);
    EXPECT_EQ(r.DaysInMonth, 30);
    EXPECT_EQ(r.PeriodDays, 15);
    EXPECT_NEAR(r.AnnualTaxableIncome, 240000, 1e-6);
    EXPECT_NEAR(r.TaxLiability, (42678 + 2900 * 0.26 - 17235) / 12 / 2, 1e-6);

    // February has 28 days: the whole of it is a full month.
    in = Month(2, 1, 28);
    in.SalaryRemun = 20000;
    r = Check(PayeKind::Monthly, in);
    EXPECT_EQ(r.DaysInMonth, 28);
    EXPECT_NEAR(r.AnnualTaxableIncome, 240000, 1e-6);

    // One day.
    in = Month(3, 15, 15);
    in.SalaryRemun = 1000;
    EXPECT_NEAR(Check(PayeKind::Monthly, in).AnnualTaxableIncome, 1000 * 31 * 12, 1e-6);
}

TEST(PayeMonthly, DatesAcrossMonthsOrReversedAreRefused) {
    PayeInput in = Month();
    in.PeriodStart = vb::DateSerial(2025, 3, 31);
    in.PeriodEnd = vb::DateSerial(2025, 4, 1);
    EXPECT_EQ(CalcPayeCheck(PayeKind::Monthly, in, Rates()).refusal, PayeRefusal::DifferentMonths);
    in.PeriodStart = vb::DateSerial(2025, 3, 20);
    in.PeriodEnd = vb::DateSerial(2025, 3, 10);
    EXPECT_EQ(CalcPayeCheck(PayeKind::Monthly, in, Rates()).refusal, PayeRefusal::StartAfterEnd);
}

// s6A(2)(b) for 2026: R364 a month for the taxpayer, R364 for the first dependant, R246
// for each further dependant; no person covered, or a count typed below 0, gives nothing
// (never a negative credit that would raise the tax). The month's check takes one month's,
// the annual check over the whole tax year twelve.
TEST(PayeMedicalCredit, TheFeesCreditOfTheActForEveryCount) {
    struct Case {
        int members;
        double month; // worked from the Act
    } cases[] = {
        {-1, 0},
        {0, 0},
        {1, 364},           // the taxpayer
        {2, 728},           // 364 + 364
        {3, 974},           // 728 + 246
        {5, 728 + 3 * 246}, // 1 466
    };
    for (const Case& c : cases) {
        PayeInput in = Month();
        in.EmployeeMedAidCont = 1000;
        in.MedAidBeneficiaries = c.members;
        EXPECT_DOUBLE_EQ(Check(PayeKind::Monthly, in).MedicalTaxCredit, c.month) << "monthly " << c.members;

        PayeInput year = Stretch(2025, 3, 1, 2026, 2, 28);
        year.SalaryRemun = 300000;
        year.EmployeeMedAidCont = 12000;
        year.MonthlyBeneficiaries.fill(c.members);
        EXPECT_DOUBLE_EQ(Check(PayeKind::Annual, year).MedicalTaxCredit, 12 * c.month) << "annual " << c.members;
    }
}

TEST(PayeMonthly, MedicalCreditsByMembersAndAge) {
    struct Case {
        int members;
        double credit;
    } cases[] = {{0, 0}, {1, 364}, {2, 728}, {3, 974}, {5, 1466}};
    for (const Case& c : cases) {
        PayeInput in = Month();
        in.EmployeeMedAidCont = 1000;
        in.MedAidBeneficiaries = c.members;
        EXPECT_DOUBLE_EQ(Check(PayeKind::Monthly, in).MedicalTaxCredit, c.credit) << c.members;
        in.EmployeeMedAidCont = 0; // no contribution, no credit
        EXPECT_DOUBLE_EQ(Check(PayeKind::Monthly, in).MedicalTaxCredit, 0);
    }

    // From 65 a third (0.333) of the contributions above three times the credit.
    PayeInput in = Month();
    in.EmployeeAge = 70;
    in.EmployerMedAidCont = 1000;
    in.EmployeeMedAidCont = 2000;
    in.MedAidBeneficiaries = 2;
    EXPECT_NEAR(Check(PayeKind::Monthly, in).AdditionalMedicalCredit, 271.73, 0.005);
    in.EmployeeAge = 64;
    EXPECT_EQ(Check(PayeKind::Monthly, in).AdditionalMedicalCredit, 0);
    in.EmployeeAge = 70;
    in.EmployeeMedAidCont = 1000; // 2 000 in all is below 3 x 728
    EXPECT_EQ(Check(PayeKind::Monthly, in).AdditionalMedicalCredit, 0);

    // Credits above the liability leave a deduction of 0.
    in.SalaryRemun = 5000;
    const PayeResult r = Check(PayeKind::Monthly, in);
    EXPECT_EQ(r.TaxLiability, 0);
    EXPECT_EQ(r.TotalTaxDeduction, 0);
}

TEST(PayeMonthly, RetirementFundLimit) {
    PayeInput in = Month();
    in.SalaryRemun = 20000;
    in.EmployeeRFundCont = 10000;
    EXPECT_NEAR(Check(PayeKind::Monthly, in).AllowableRFundDed, 5500, 1e-9);
    in.SalaryRemun = 200000;
    in.EmployeeRFundCont = 40000;
    EXPECT_NEAR(Check(PayeKind::Monthly, in).AllowableRFundDed, 350000.0 / 12, 1e-9);
}

TEST(PayeMonthly, BonusRaisesTheYearsFundLimitOnce) {
    // Salary 10 000 a month and a bonus of 120 000: the year's remuneration is 240 000,
    // so 27.5 % of it is 66 000 a year, 5 500 a month (not 27.5 % of 130 000).
    PayeInput in = Month();
    in.SalaryRemun = 10000;
    in.EmployeeRFundCont = 10000;
    in.Bonus = 120000;
    EXPECT_NEAR(Check(PayeKind::Monthly, in).AllowableRFundDed, 5500, 1e-9);
}

TEST(PayeMonthly, UIFUpToTheCeilingAndTheLevyOnTheWholeRemuneration) {
    PayeInput in = Month();
    in.SalaryRemun = 30000;
    in.Commission = 2000;
    in.EmployeeRFundCont = 3000;
    PayeResult r = Check(PayeKind::Monthly, in);
    EXPECT_NEAR(r.EmployeeUIFAmount, 177.12, 1e-9);
    EXPECT_NEAR(r.EmployerUIFAmount, 177.12, 1e-9);
    // The employee's fund contributions do not reduce the levy's base.
    EXPECT_NEAR(r.SDLAmount, 320, 1e-9);
    in.SalaryRemun = 17712; // at the ceiling: the remuneration itself
    r = Check(PayeKind::Monthly, in);
    EXPECT_NEAR(r.EmployeeUIFAmount, 177.12, 1e-9);
}

// ---- Weekly and fortnightly

TEST(PayeWeekly, WorkedFigures) {
    struct Case {
        PayeKind kind;
        int normal, worked;
        double salary, bonus;
        double liability;
    } cases[] = {
        {PayeKind::Weekly, 5, 5, 5000, 0, 603.79},
        {PayeKind::Weekly, 5, 3, 3000, 0, 362.27},
        {PayeKind::Fortnightly, 10, 10, 10000, 0, 1207.58},
        {PayeKind::Weekly, 5, 5, 5000, 10000, 3203.79},
        // A bonus alone below the rebate is not taxed (the annual taxes are floored first).
        {PayeKind::Weekly, 7, 7, 0, 20000, 0},
        {PayeKind::Fortnightly, 14, 14, 0, 20000, 0},
    };
    for (const Case& c : cases) {
        PayeInput in = Days(c.normal, c.worked);
        in.SalaryRemun = c.salary;
        in.Bonus = c.bonus;
        EXPECT_NEAR(Check(c.kind, in).TaxLiability, c.liability, 0.005) << c.salary << " " << c.bonus;
    }
}

// s6A(2)(b) gives the credit for each month: over a year's 52 weeks or 26 fortnights the
// periods' credits add up to the twelve months' credits. A week takes the month's x 12/52,
// a fortnight x 12/26 (a quarter or a half of the month's would give 13 months a year).
TEST(PayeWeekly, MedicalCreditIsTheYearsTwelveMonthsSpreadOverThePeriods) {
    struct Case {
        PayeKind kind;
        int members;
        double credit;
    } cases[] = {
        {PayeKind::Weekly, 1, 84},                   // 364 x 12 / 52
        {PayeKind::Weekly, 2, 168},                  // 728 x 12 / 52
        {PayeKind::Weekly, 3, 974.0 * 12 / 52},      // 224.77: not 974 / 4 = 243.50
        {PayeKind::Fortnightly, 1, 168},             // 364 x 12 / 26
        {PayeKind::Fortnightly, 2, 336},             // 728 x 12 / 26
        {PayeKind::Fortnightly, 3, 974.0 * 12 / 26}, // 449.54: not 974 / 2 = 487
        {PayeKind::Weekly, 0, 0},
    };
    for (const Case& c : cases) {
        PayeInput in = Days(c.kind == PayeKind::Weekly ? 5 : 10, c.kind == PayeKind::Weekly ? 5 : 10);
        in.EmployeeMedAidCont = 500;
        in.MedAidBeneficiaries = c.members;
        const double credit = Check(c.kind, in).MedicalTaxCredit;
        EXPECT_NEAR(credit, c.credit, 1e-9) << static_cast<int>(c.kind) << " " << c.members;
        // A year of periods gives twelve months' credit.
        const double periods = c.kind == PayeKind::Weekly ? 52 : 26;
        EXPECT_NEAR(credit * periods, 12 * engine::MonthlyFeesCredit(c.members), 1e-6) << c.members;
    }
}

TEST(PayeWeekly, CreditCapAndCeilingOfThePeriod) {
    PayeInput in = Days(5, 5);
    in.EmployeeMedAidCont = 500;
    in.MedAidBeneficiaries = 3;
    EXPECT_NEAR(Check(PayeKind::Weekly, in).MedicalTaxCredit, 224.77, 0.005);
    EXPECT_NEAR(Check(PayeKind::Fortnightly, in).MedicalTaxCredit, 449.54, 0.005);

    in = Days(5, 5);
    in.SalaryRemun = 40000;
    in.EmployeeRFundCont = 10000;
    EXPECT_NEAR(Check(PayeKind::Weekly, in).AllowableRFundDed, 6730.769, 0.001);
    in.SalaryRemun = 80000;
    in.EmployeeRFundCont = 20000;
    EXPECT_NEAR(Check(PayeKind::Fortnightly, in).AllowableRFundDed, 13461.538, 0.001);

    PayeSettings s = Rates();
    s.UIFLimit = 13000; // 3 000 a week, 6 000 a fortnight
    in = Days(5, 5);
    in.SalaryRemun = 5000;
    EXPECT_NEAR(Check(PayeKind::Weekly, in, s).EmployeeUIFAmount, 30, 1e-9);
    EXPECT_NEAR(Check(PayeKind::Fortnightly, in, s).EmployerUIFAmount, 50, 1e-9);
    in.SalaryRemun = 2500;
    EXPECT_NEAR(Check(PayeKind::Weekly, in, s).EmployeeUIFAmount, 25, 1e-9);
}

TEST(PayeWeekly, MoreDaysThanNormalOrNoneAreRefused) {
    for (auto [normal, worked] : {std::pair{5, 6}, std::pair{5, 0}, std::pair{0, 0}})
        EXPECT_EQ(CalcPayeCheck(PayeKind::Weekly, Days(normal, worked), Rates()).refusal, PayeRefusal::Days)
            << normal << " " << worked;
    EXPECT_TRUE(CalcPayeCheck(PayeKind::Fortnightly, Days(10, 10), Rates()).ok());
}

// ---- Daily

TEST(PayeDaily, WorkedFigures) {
    PayeInput in;
    in.EmployeeAge = 40;
    in.SalaryRemun = 500;
    EXPECT_NEAR(Check(PayeKind::Daily, in).TaxLiability, 23.71, 0.005);
    in.Bonus = 1000;
    EXPECT_NEAR(Check(PayeKind::Daily, in).TaxLiability, 203.71, 0.005);
    // Both annual taxes below the rebate: nothing is due on the bonus either.
    in.SalaryRemun = 200;
    in.Bonus = 5000;
    EXPECT_EQ(Check(PayeKind::Daily, in).TaxLiability, 0);
    // Zero inputs show 0.
    EXPECT_EQ(Check(PayeKind::Daily, PayeInput{}).TaxLiability, 0);
}

TEST(PayeDaily, MedicalCreditForAnyNumberOfMembers) {
    struct Case {
        int members;
        double credit;
    } cases[] = {{1, 16.80}, {2, 33.60}, {3, 44.95}, {13, 158.49}, {14, 169.85}, {99, 1134.92}};
    for (const Case& c : cases) {
        PayeInput in;
        in.EmployerMedAidCont = 100;
        in.MedAidBeneficiaries = c.members;
        EXPECT_NEAR(Check(PayeKind::Daily, in).MedicalTaxCredit, c.credit, 0.005) << c.members;
    }
    PayeInput in;
    in.EmployeeAge = 65;
    in.EmployerMedAidCont = 100;
    in.EmployeeMedAidCont = 50;
    in.MedAidBeneficiaries = 2;
    EXPECT_NEAR(Check(PayeKind::Daily, in).AdditionalMedicalCredit, 16.38, 0.005);
}

TEST(PayeDaily, LevyCapAndCeiling) {
    PayeInput in;
    in.SalaryRemun = 1000;
    in.Commission = 200;
    PayeSettings s = Rates();
    s.UIFLimit = 13000; // 600 a day
    PayeResult r = Check(PayeKind::Daily, in, s);
    EXPECT_NEAR(r.SDLAmount, 12.00, 1e-9);
    EXPECT_NEAR(r.EmployeeUIFAmount, 6.00, 1e-9); // the commission does not raise it
    in = PayeInput{};
    in.SalaryRemun = 1000;
    in.EmployeeRFundCont = 300;
    r = Check(PayeKind::Daily, in);
    EXPECT_NEAR(r.AllowableRFundDed, 275, 1e-9);
    EXPECT_NEAR(r.SDLAmount, 10.00, 1e-9); // not reduced by the fund deduction
    in.SalaryRemun = 10000;
    in.EmployeeRFundCont = 2000;
    EXPECT_NEAR(Check(PayeKind::Daily, in).AllowableRFundDed, 1346.15, 0.005);
}

// ---- Annual

TEST(PayeAnnual, StretchGrossesUpByDays) {
    PayeInput in = Stretch(2025, 3, 1, 2025, 8, 31);
    in.SalaryRemun = 150000;
    PayeResult r = Check(PayeKind::Annual, in);
    EXPECT_EQ(r.PeriodDays, 184);
    EXPECT_NEAR(r.AnnualTaxableIncome, 297554.35, 0.005);
    EXPECT_NEAR(r.TaxLiability, r.AnnualTaxWithoutBonus * 184 / 365, 1e-9);
    EXPECT_EQ(r.SITEPortion, 0);
    EXPECT_EQ(r.PAYEPortion, r.TaxLiability);

    in = Stretch(2025, 3, 1, 2026, 2, 28);
    in.SalaryRemun = 300000;
    r = Check(PayeKind::Annual, in);
    EXPECT_EQ(r.PeriodDays, 365);
    EXPECT_NEAR(r.AnnualTaxableIncome, 300000, 1e-9);
    EXPECT_NEAR(r.TaxLiability, r.AnnualTaxWithBonus, 1e-9);
    EXPECT_EQ(r.EmployeeUIFAmount + r.EmployerUIFAmount + r.SDLAmount, 0); // no levies

    in = Stretch(2025, 3, 1, 2026, 3, 1); // outside the tax year
    EXPECT_EQ(CalcPayeCheck(PayeKind::Annual, in, Rates()).refusal, PayeRefusal::Stretch);
}

TEST(PayeAnnual, CentsDroppedOnlyWithTravelAllowanceOrCommission) {
    PayeInput in = Stretch(2025, 3, 1, 2026, 2, 28);
    in.SalaryRemun = 150001; // tax less rebate 9 765.18
    EXPECT_NEAR(Check(PayeKind::Annual, in).AnnualTaxWithBonus, 9765.18, 1e-6);
    in.SalaryRemun = 150000;
    in.Commission = 1;
    EXPECT_EQ(Check(PayeKind::Annual, in).AnnualTaxWithBonus, 9765);
}

TEST(PayeAnnual, FundCapIsProRatedToTheStretch) {
    PayeInput in = Stretch(2025, 3, 1, 2025, 3, 31);
    in.SalaryRemun = 2000000;
    in.EmployeeRFundCont = 400000;
    PayeResult r = Check(PayeKind::Annual, in);
    EXPECT_NEAR(r.AllowableRFundDed, 350000.0 * 31 / 365, 1e-6);
    EXPECT_NEAR(r.AllowableRFundDed * r.GrossUp, 350000, 1e-6); // the year's deduction
    in = Stretch(2025, 3, 1, 2026, 2, 28);
    in.SalaryRemun = 2000000;
    in.EmployeeRFundCont = 400000;
    EXPECT_NEAR(Check(PayeKind::Annual, in).AllowableRFundDed, 350000, 1e-6);
}

TEST(PayeAnnual, MedicalCreditMonthByMonth) {
    PayeInput in = Stretch(2025, 6, 15, 2025, 8, 10);
    in.EmployeeMedAidCont = 5000;
    in.MonthlyBeneficiaries.fill(2);
    PayeResult r = Check(PayeKind::Annual, in);
    EXPECT_DOUBLE_EQ(r.MedicalTaxCredit, 2184);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(r.MonthlyBeneficiaries[static_cast<size_t>(m)], m >= 6 && m <= 8 ? 2 : 0) << m;

    // A stretch in February counts February alone; January is cleared.
    in = Stretch(2026, 2, 1, 2026, 2, 28);
    in.EmployeeMedAidCont = 5000;
    in.MonthlyBeneficiaries.fill(1);
    r = Check(PayeKind::Annual, in);
    EXPECT_DOUBLE_EQ(r.MedicalTaxCredit, 364);
    EXPECT_EQ(r.MonthlyBeneficiaries[1], 0);

    // No contribution: no credit, and the counts stay.
    in.EmployeeMedAidCont = 0;
    r = Check(PayeKind::Annual, in);
    EXPECT_EQ(r.MedicalTaxCredit, 0);
    EXPECT_EQ(r.MonthlyBeneficiaries[1], 1);

    // Three members all year: 12 x 974.
    in = Stretch(2025, 3, 1, 2026, 2, 28);
    in.EmployeeMedAidCont = 5000;
    in.MonthlyBeneficiaries.fill(3);
    EXPECT_DOUBLE_EQ(Check(PayeKind::Annual, in).MedicalTaxCredit, 11688);
}

TEST(PayeAnnual, AdditionalCreditFromSixtyFive) {
    PayeInput in = Stretch(2025, 3, 1, 2026, 2, 28);
    in.EmployeeAge = 65;
    in.MonthlyBeneficiaries.fill(2); // 12 x 728 = 8 736
    in.EmployeeMedAidCont = 30000;
    EXPECT_NEAR(Check(PayeKind::Annual, in).AdditionalMedicalCredit, 1262.74, 0.005);
    in.EmployeeMedAidCont = 20000;
    EXPECT_EQ(Check(PayeKind::Annual, in).AdditionalMedicalCredit, 0);
    // Credits above the liability: PAYE and the total are 0.
    const PayeResult r = Check(PayeKind::Annual, in);
    EXPECT_EQ(r.PAYEAfterCredits, 0);
    EXPECT_EQ(r.TotalTaxDeduction, 0);
}

} // namespace
