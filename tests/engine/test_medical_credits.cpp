// The medical scheme fees credit and the additional medical expenses credit, headless and
// through the whole assessment.
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/medical_credits.h"
#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace {

using engine::Calc4486;
using engine::MedCalc;

engine::MedicalCreditIncome base(double taxable) {
    engine::MedicalCreditIncome in;
    in.TotalIncome = taxable;
    return in;
}

// Two beneficiaries all year, R40 000 received by the scheme, R10 000 of code 4020.
data::Person familyOfTwo(int age) {
    data::Person p;
    p.PERS5 = static_cast<int16_t>(age);
    p.NoDepBen.fill(2);
    p.Employee4005 = 40000;
    p.con = 10000;
    return p;
}

TEST(MonthlyFeesCredit, ByCount) {
    const std::pair<int, int> rows[] = {{0, 0}, {1, 364}, {2, 728}, {3, 974}, {4, 1220}, {24, 6140}, {-1, 0}};
    for (auto [n, credit] : rows) EXPECT_EQ(engine::MonthlyFeesCredit(n), credit) << n;
}

TEST(Calc4486, YearTotals) {
    data::Person p;
    p.NoDepBen.fill(2);
    p.NoRelation.fill(1);
    Calc4486(p);
    EXPECT_EQ(p.BenefCreditTotal, 8736);
    EXPECT_EQ(p.TaxFreeAllowance, 8736);
    EXPECT_EQ(p.AddPeopleCreditTotal, 2952);
}

TEST(MedCalc, RegimeB) {
    struct Row {
        double base, threshold, additional, claim;
    } rows[] = {{300000, 22500, 0, 8736}, {100000, 7500, 1889, 10625}};
    for (const Row& r : rows) {
        data::Person p = familyOfTwo(40);
        MedCalc(p, base(r.base));
        EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, 8736);
        EXPECT_EQ(p.aid, 5056);
        EXPECT_EQ(p.AllowExpPlusCont33, 15056);
        EXPECT_EQ(p.TaxableInc75, r.threshold);
        EXPECT_EQ(p.AddTaxCreds25Persc, r.additional);
        EXPECT_EQ(p.AllowableMedClaim, r.claim) << r.base;
    }
}

TEST(MedCalc, RegimeAAt70) {
    data::Person p = familyOfTwo(70);
    MedCalc(p, base(100000));
    // 33.3% x (40 000 - 3 x 8 736) = 4 592.736, to the cent 4 592.74: the line shown and
    // the part of the claim are one figure, and the claim is 8 736 + 4 592.74 + 3 330.
    EXPECT_DOUBLE_EQ(p.aid, 4592.74);
    EXPECT_NEAR(p.AllowExpPlusCont33, 3330, 1e-9);
    EXPECT_DOUBLE_EQ(p.AllowableMedClaim, 16658.74);
    EXPECT_EQ(p.AddTaxCreds25Persc, 0);
}

TEST(MedCalc, DisabilityAt40ChoosesRegimeA) {
    data::Person with4023 = familyOfTwo(40);
    with4023.Code4023HandiExp = 1000;
    EXPECT_EQ(engine::Regime(with4023), engine::MedicalRegime::A);
    MedCalc(with4023, base(100000));
    // 33.3% of 11 000 of expenses, code 4023 included.
    EXPECT_NEAR(with4023.AllowExpPlusCont33, 3663, 1e-9);

    data::Person flagged = familyOfTwo(40);
    flagged.Handicap4023YesNo = 1;
    EXPECT_EQ(engine::Regime(flagged), engine::MedicalRegime::A);
    data::Person negative = familyOfTwo(40);
    negative.Code4023HandiExp = -5;
    EXPECT_EQ(engine::Regime(negative), engine::MedicalRegime::B);
}

TEST(MedCalc, AHalfRandIsKeptAsCents) {
    // Fees credit 364 (one month) and 4020 expenses that leave an additional credit of
    // exactly x.5 above a nil threshold. s6B(3) rounds nothing to the rand and SARS
    // assesses to the cent: the half rand is kept, whichever rand it stands beside.
    struct Row {
        double expenses;
        double claim;
    } rows[] = {{41042, 10624.5}, {41046, 10625.5}, {41043.03, 10624.76}};
    for (const Row& r : rows) {
        data::Person p;
        p.NoDepBen[0] = 1;
        p.Employee4005 = 1; // contributions below 4 x the fees credit: aid 0
        p.con = r.expenses;
        MedCalc(p, base(0));
        // 0.25 x 41 042 = 10 260.5 + 364 = 10 624.50; 10 261.5 + 364 = 10 625.50;
        // 0.25 x 41 043.03 = 10 260.7575, to the cent 10 260.76, + 364 = 10 624.76.
        EXPECT_DOUBLE_EQ(p.AllowableMedClaim, r.claim) << r.expenses;
        EXPECT_DOUBLE_EQ(p.AllowableMedClaim, p.DedScreMedAidTaxFreeAllow + p.AddTaxCreds25Persc);
    }
}

// s6B(3) rounds nothing: the additional credit is worked from the unrounded figures and
// taken to the cent once, half away from zero. Each case through MedCalc, the taxable
// income as the 7.5% base, worked by hand (fees credit: R364 for each of the first two
// persons, R246 for each further one, each month):
//   the family: four members all year, fees credit (364 + 364 + 246 + 246) x 12 =
//     14 640; fees 192 000 - 4 x 14 640 = 133 440; 7.5% of 471 141 = 35 335.575; 25% x
//     98 104.425 = 24 526.10625 -> 24 526.11 (the threshold first taken to 35 335.58 gave
//     25% x 98 104.42 = 24 526.105 and, half to even, 24 526.10); claim 39 166.11;
//   one member all year (4 368), fees 1 (none above 4 x 4 368), 4020 of 50 000 and a
//     taxable income of 480 106.40: 7.5% = 36 007.98, 25% x 13 992.02 = 3 498.005 exactly
//     a half cent -> 3 498.01 (half to even it was 3 498.00); claim 7 866.01;
//   the same at 480 106.41: 7.5% = 36 007.98075, 25% x 13 992.01925 = 3 498.0048125, just
//     below the half -> 3 498.00; claim 7 866.00;
//   the same at 480 106.39: 7.5% = 36 007.97925, 25% x 13 992.02075 = 3 498.0051875, just
//     above the half -> 3 498.01 (the threshold taken to 36 007.98 first gave 3 498.005 and
//     3 498.00); claim 7 866.01;
//   from 65 (age 70), four members (14 640), fees 60 001 and 4020 of 32 200.55: 33.3% x
//     (60 001 - 3 x 14 640) = 33.3% x 16 081 = 5 354.973 and 33.3% x 32 200.55 =
//     10 722.78315, together 16 077.75615 -> 16 077.76 (each part to the cent first:
//     5 354.97 + 10 722.78 = 16 077.75); claim 30 717.76;
//   the same under 65 with a disability (age 40, the 4023 of 12 000 among the 32 200.55:
//     20 200.55 of 4020): 16 077.76 again; claim 30 717.76;
//   from 65 (age 66), one member, fees 1, 4020 of 10 005: 33.3% x 10 005 = 3 331.665, a
//     half cent -> 3 331.67 (half to even 3 331.66); claim 7 699.67;
//   the same with 10 004.99: 3 331.66167 -> 3 331.66; claim 7 699.66;
//   the same with 10 005.01: 3 331.66833 -> 3 331.67; claim 7 699.67;
//   with a disability (age 50), the 10 005 as code 4023: 3 331.665 -> 3 331.67; claim
//     7 699.67.
TEST(MedCalc, TheAdditionalCreditIsRoundedOnceToTheCentHalfAwayFromZero) {
    const struct {
        const char* what;
        int age;
        int members;
        double fees, expenses4020, disability4023, taxable;
        double credit, claim;
    } cases[] = {
        {"the issue's family", 40, 4, 192000, 0, 0, 471141, 24526.11, 39166.11},
        {"a half cent, under 65", 40, 1, 1, 50000, 0, 480106.40, 3498.01, 7866.01},
        {"just below a half cent, under 65", 40, 1, 1, 50000, 0, 480106.41, 3498.00, 7866.00},
        {"just above a half cent, under 65", 40, 1, 1, 50000, 0, 480106.39, 3498.01, 7866.01},
        {"two parts each below a half, from 65", 70, 4, 60001, 32200.55, 0, 500000, 16077.76, 30717.76},
        {"two parts each below a half, a disability", 40, 4, 60001, 20200.55, 12000, 500000, 16077.76, 30717.76},
        {"a half cent, from 65", 66, 1, 1, 10005, 0, 500000, 3331.67, 7699.67},
        {"just below a half cent, from 65", 66, 1, 1, 10004.99, 0, 500000, 3331.66, 7699.66},
        {"just above a half cent, from 65", 66, 1, 1, 10005.01, 0, 500000, 3331.67, 7699.67},
        {"a half cent, a disability", 50, 1, 1, 0, 10005, 500000, 3331.67, 7699.67},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.PERS5 = static_cast<int16_t>(c.age);
        p.NoDepBen.fill(static_cast<int16_t>(c.members));
        p.Employee4005 = c.fees;
        p.con = c.expenses4020;
        p.Code4023HandiExp = c.disability4023;
        MedCalc(p, base(c.taxable));
        EXPECT_DOUBLE_EQ(p.AllowableMedClaim, c.claim);
        EXPECT_DOUBLE_EQ(p.AllowableMedClaim - p.DedScreMedAidTaxFreeAllow, c.credit);
        // The 25% line is the credit itself; from 65 the credit is no line of its own.
        if (c.age < 65 && c.disability4023 == 0) {
            EXPECT_DOUBLE_EQ(p.AddTaxCreds25Persc, c.credit);
        }
    }
}

// The lines shown beside the credit: the threshold, 7.5% of 471 141 = 35 335.575, shows
// 35 335.58 (the credit was measured against 35 335.575); from 65 the fees' 33.3% part
// shows its own 5 354.973 as 5 354.97 and the expenses' line the rest of the credit rounded
// once, 16 077.76 - 5 354.97 = 10 722.79 (its own 10 722.78315 and the cent the single
// rounding moved), so the lines add to the credit.
TEST(MedCalc, TheLinesBesideTheCreditAreRoundedForDisplay) {
    engine::AdditionalCreditFigures b;
    b.regime = engine::MedicalRegime::B;
    b.contributions = 192000;
    b.feesCredit = 14640;
    b.taxableIncome = 471141;
    const engine::AdditionalCredit under65 = engine::AdditionalMedicalCredit(b);
    EXPECT_DOUBLE_EQ(under65.threshold, 35335.58);
    EXPECT_DOUBLE_EQ(under65.contributionsPart, 133440);
    EXPECT_DOUBLE_EQ(under65.expensesPart, 133440);
    EXPECT_DOUBLE_EQ(under65.credit, 24526.11);

    engine::AdditionalCreditFigures a;
    a.regime = engine::MedicalRegime::A;
    a.contributions = 60001;
    a.feesCredit = 14640;
    a.expenses = 20200.55;
    a.disabilityExpenses = 12000;
    const engine::AdditionalCredit from65 = engine::AdditionalMedicalCredit(a);
    EXPECT_DOUBLE_EQ(from65.contributionsPart, 5354.97);
    EXPECT_DOUBLE_EQ(from65.expensesPart, 10722.79);
    EXPECT_DOUBLE_EQ(from65.disabilityPart, 3996); // 33.3% x 12 000
    EXPECT_DOUBLE_EQ(from65.credit, 16077.76);
}

TEST(MedCalc, RelativesOnlyGetTheirCredits) {
    data::Person p;
    p.PERS5 = 40;
    p.NoRelation.fill(1);
    p.TotContRelation = 30000;
    MedCalc(p, base(0));
    EXPECT_EQ(p.TaxFreeAllowance, 0); // no own contributions
    // s6A(2)(b)(i)(aa): a person who is no member himself gets R364 a month for the
    // dependant whose fees he pays: 12 x 364 = 4 368.
    EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, 4368);
    // 30 000 - 4 x 4 368 = 12 528; 25% of it above a nil threshold = 3 132.
    EXPECT_EQ(p.AllowableMedClaim, 4368 + 3132);
}

// s6A(2)(b): R364 a month for the person and R364 for the first dependant, R246 for each
// further dependant; s6A(4): a person whose fees the taxpayer pays (the window's
// additional persons) is a dependant, and follows the members of the taxpayer's own
// scheme. Worked for all twelve months:
TEST(Calc4486, TheFirstTwoPersonsCoveredTakeR364WhoeverTheyAre) {
    struct Row {
        int own, additional;
        double ownCredit, additionalCredit;
    } rows[] = {
        {1, 1, 12 * 364, 12 * 364},         // the taxpayer alone and one additional: 12 x (364 + 364) = 8 736
        {1, 2, 12 * 364, 12 * (364 + 246)}, // the second additional person is a further dependant
        {2, 1, 12 * 728, 12 * 246},         // the taxpayer and his first dependant come first
        {3, 2, 12 * 974, 12 * 2 * 246},
        {0, 1, 0, 12 * 364}, // no member himself: the additional person is the first
        {0, 2, 0, 12 * 728}, // s6A(2)(b)(i)(cc): R728 for two dependants
        {0, 3, 0, 12 * 974},
        {1, 0, 12 * 364, 0},
    };
    for (const Row& r : rows) {
        data::Person p;
        p.NoDepBen.fill(static_cast<int16_t>(r.own));
        p.NoRelation.fill(static_cast<int16_t>(r.additional));
        Calc4486(p);
        EXPECT_EQ(p.BenefCreditTotal, r.ownCredit) << r.own << " + " << r.additional;
        EXPECT_EQ(p.TaxFreeAllowance, r.ownCredit) << r.own << " + " << r.additional;
        EXPECT_EQ(p.AddPeopleCreditTotal, r.additionalCredit) << r.own << " + " << r.additional;
    }
}

// The taxpayer alone on his scheme, R20 000 received by it, and one additional person
// whose R9 000 he paid: the fees credit granted is 12 x (364 + 364) = 8 736, not
// 12 x (364 + 246) = 7 320.
TEST(MedCalc, AnAdditionalPersonAsTheFirstDependantTakesR364) {
    data::Person p;
    p.PERS5 = 40;
    p.NoDepBen.fill(1);
    p.NoRelation.fill(1);
    p.Employee4005 = 20000;
    p.TotContRelation = 9000;
    MedCalc(p, base(300000));
    EXPECT_EQ(p.TaxFreeAllowance, 4368);
    EXPECT_EQ(p.AddPeopleCreditTotal, 4368);
    EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, 8736);
    EXPECT_EQ(p.AllowableMedClaim, 8736); // 29 000 is below 4 x 8 736: no additional credit
}

// s6A(2)(b) grants the credit "for each month in that year of assessment": a short year
// (death, emigration, a person who became resident) counts only its own months, whatever
// the window holds for the others. Two members typed in all twelve months, R728 a month:
TEST(MedCalc, OnlyTheMonthsOfTheAssessmentPeriodCount) {
    struct Row {
        int y1, m1, d1, y2, m2, d2; // the assessment period
        int months;
    } rows[] = {
        {2025, 3, 1, 2025, 5, 31, 3},  // died 31 May: 3 x 728 = 2 184, not 8 736
        {2025, 3, 1, 2025, 3, 1, 1},   // one day in March
        {2025, 3, 1, 2025, 5, 30, 3},  // part of May counts as May
        {2025, 3, 1, 2025, 6, 1, 4},   // a day of June is a month of June
        {2025, 3, 31, 2025, 4, 1, 2},  // the last day of March and the first of April
        {2025, 6, 15, 2026, 2, 28, 9}, // resident from 15 June: June to February
        {2026, 2, 28, 2026, 2, 28, 1}, // the last day of the year
        {2025, 3, 1, 2026, 2, 28, 12}, // the whole year
    };
    for (const Row& r : rows) {
        data::Person p = familyOfTwo(40);
        p.AssStartDateEntered = p.AssEndDateEntered = 1;
        p.pers9 = vb::DateSerial(r.y1, r.m1, r.d1);
        p.pers10 = vb::DateSerial(r.y2, r.m2, r.d2);
        p.NoRelation.fill(1);
        MedCalc(p, base(300000));
        EXPECT_EQ(p.BenefCreditTotal, 728 * r.months) << r.m1 << "/" << r.d1 << " - " << r.m2 << "/" << r.d2;
        EXPECT_EQ(p.TaxFreeAllowance, 728 * r.months);
        EXPECT_EQ(p.AddPeopleCreditTotal, 246 * r.months);
        EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, (728 + 246) * r.months);
        // The typed counts stay as typed.
        EXPECT_EQ(p.NoDepBen[11], 2);
    }
    // No dates of the client's own: the whole year.
    data::Person whole = familyOfTwo(40);
    whole.pers9 = whole.pers10 = 0;
    MedCalc(whole, base(300000));
    EXPECT_EQ(whole.BenefCreditTotal, 8736);
}

TEST(MedCalc, NegativeTaxableIncomeGivesNoThreshold) {
    data::Person p = familyOfTwo(40);
    MedCalc(p, base(-200000));
    EXPECT_EQ(p.TaxableInc75, 0);
    // 25% of 15 056 above a threshold of 0.
    EXPECT_EQ(p.AllowableMedClaim, 8736 + 3764);
}

TEST(MedCalc, FeesCreditsNeverCarriedFromAnEarlierScreen) {
    data::Person p = familyOfTwo(40);
    p.Employee4005 = 0;
    p.FamMedBills4024 = 500; // data case without own contributions
    p.BenefCreditTotal = 99999;
    p.AddPeopleCreditTotal = 77777;
    MedCalc(p, base(0));
    EXPECT_EQ(p.BenefCreditTotal, 8736);
    EXPECT_EQ(p.AddPeopleCreditTotal, 0);
    EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, 0);
}

TEST(MedCalc, MoreThan24AMonthIsCutWhetherOrNotTheWindowIsOpen) {
    data::Person p = familyOfTwo(40);
    p.NoDepBen[4] = 30;
    p.NoDepBen[7] = 25;
    const engine::MedCalcOutcome out = MedCalc(p, base(300000));
    EXPECT_EQ(out.cappedMonths, (std::vector<int>{5, 8}));
    EXPECT_EQ(p.NoDepBen[4], 24);
    EXPECT_EQ(p.BenefCreditTotal, 10 * 728 + 2 * 6140);
}

TEST(MedCalc, NoDataLeavesTheAdditionalPeopleCreditOnly) {
    data::Person p;
    p.NoRelation.fill(1);
    p.NoDepBen.fill(2);
    MedCalc(p, base(0));
    // No fees of his own: the additional person is the first person covered, 12 x 364.
    EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, 4368);
    EXPECT_EQ(p.AllowableMedClaim, 0);
    EXPECT_EQ(p.TaxFreeAllowance, 0);
}

class MedicalAssessment : public testing::Test {
  protected:
    void SetUp() override { data::CD().person = data::Person{}; }
    void TearDown() override { data::CD().person = data::Person{}; }
};

TEST_F(MedicalAssessment, EveryRunGivesTheSameCreditOnThisRunsIncome) {
    data::Person& p = data::CD().person;
    p = familyOfTwo(40);
    p.MCode3699 = 100000;
    engine::CalcAssessment();
    const double first = p.AllowableMedClaim;
    engine::CalcAssessment();
    EXPECT_EQ(p.AllowableMedClaim, first);
    EXPECT_EQ(first, 10625); // 7.5% of this run's R100 000
}

// A taxpayer who died on 31 May 2025, two members typed in all twelve months: the
// assessment takes 3 x 728 = 2 184 off his tax (s6A(2)(b)).
TEST_F(MedicalAssessment, AShortYearTakesTheCreditOfItsOwnMonths) {
    data::Person& p = data::CD().person;
    p = familyOfTwo(40);
    p.MCode3699 = 300000;
    p.MPERSDECEASED = 1;
    p.AssStartDateEntered = p.AssEndDateEntered = 1;
    p.pers9 = vb::DateSerial(2025, 3, 1);
    p.pers10 = vb::DateSerial(2025, 5, 31);
    engine::CalcAssessment();
    EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, 2184);
}

} // namespace
