// The whole assessment takes the s6A medical scheme fees credit and the s6B additional
// medical expenses credit by itself: nothing needs to be installed beside the engine.
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "support/WindowSideStandIn.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MedicalCase {
    const char* name;
    int age;
    int beneficiaries; // the taxpayer and his dependants on his scheme, every month
    double salary;
    double fees;       // code 4005, paid by the taxpayer
    double expenses;   // code 4020, qualifying expenses not recovered from the scheme
    double feesCredit; // s6A
    double allCredits; // s6A and s6B
};

// 2026 figures, s6A(2)(b): R364 a month for the taxpayer and for the first dependant, R246
// for each further dependant.
const MedicalCase kCases[] = {
    // Under 65, s6B(3)(c): taxpayer and two dependants, 364 + 364 + 246 = 974 a month,
    // 11 688 a year. 25% of (60 000 - 4 x 11 688 = 13 248, plus 20 000 = 33 248, less 7.5%
    // of the taxable income of 300 000 = 22 500) = 25% of 10 748 = 2 687.
    {"under 65 with two dependants", 40, 3, 300000, 60000, 20000, 11688, 11688 + 2687},
    // Under 65, the expenses below 7.5% of the taxable income: 25% of (36 000 - 4 x 8 736
    // = 1 056, plus 5 000, less 30 000) is below nil, so the s6A credit alone.
    {"under 65 below the threshold", 40, 2, 400000, 36000, 5000, 8736, 8736},
    // 65 or older, s6B(3)(a): taxpayer and spouse, 728 a month, 8 736 a year. 33.3% of
    // (40 000 - 3 x 8 736 = 13 792, plus 10 000) = 7 922.74; the credits 16 658.74 kept in
    // whole rand, 16 659.
    {"70 with a spouse", 70, 2, 250000, 40000, 10000, 8736, 16659},
    // Nothing paid to a scheme and no expenses: no credit.
    {"no medical figures", 40, 0, 300000, 0, 0, 0, 0},
};

TEST(AssessmentMedicalCredits, TakenWithNothingInstalled) {
    for (const MedicalCase& c : kCases) {
        SCOPED_TRACE(c.name);
        data::Person p;
        p.PERS5 = static_cast<int16_t>(c.age);
        p.MCode3699 = c.salary;
        p.NoDepBen.fill(static_cast<int16_t>(c.beneficiaries));
        p.Employee4005 = c.fees;
        p.con = c.expenses;
        engine::assess(p);
        EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, c.feesCredit);
        EXPECT_EQ(p.AllowableMedClaim, c.allCredits);
        EXPECT_EQ(p.AT2026BenMTC, c.feesCredit);
        EXPECT_EQ(p.AT2026AddMTC, c.allCredits - c.feesCredit);
    }
}

// The credits come off the normal tax. 300 000 of salary: 42 678 + 26% of 62 900
// = 59 032; less the primary rebate of 17 235 and the credits of 14 375: 27 422.
TEST(AssessmentMedicalCredits, ComeOffTheTax) {
    data::Person p;
    p.PERS5 = 40;
    p.MCode3699 = 300000;
    p.NoDepBen.fill(3);
    p.Employee4005 = 60000;
    p.con = 20000;
    engine::assess(p);
    EXPECT_EQ(p.TaxBeforeRebates, 59032);
    EXPECT_EQ(p.TaxSubtotal, 59032 - 17235 - 14375);
}

// The medical window hears of the open individual's assessment, with the months cut to
// 24; the assessment of any other person (a search of the admin manager) tells it nothing,
// nor does a test's stand-in.
TEST(AssessmentMedicalCredits, OnlyTheOpenIndividualsRunIsShown) {
    std::vector<engine::MedCalcOutcome> heard;
    test_support::WindowSideStandIn windows;
    windows.medical = [&heard](const engine::MedCalcOutcome& out) { heard.push_back(out); };
    data::Person searched;
    searched.NoDepBen.fill(30);
    searched.Employee4005 = 40000;
    engine::assess(searched);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(searched.NoDepBen[0], 24);

    data::Person& open = data::CD().person;
    open = data::Person();
    open.NoDepBen.fill(2);
    open.NoDepBen[4] = 26;
    open.Employee4005 = 40000;
    engine::CalcAssessment();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].dataCase);
    EXPECT_EQ(heard[0].cappedMonths, std::vector<int>{5});

    engine::SetMedicalCreditsCalculator([](data::Person&, const engine::MedicalCreditIncome&) {});
    engine::CalcAssessment();
    EXPECT_EQ(heard.size(), 1u);
    engine::SetMedicalCreditsCalculator(nullptr);
    open = data::Person();
}

} // namespace
