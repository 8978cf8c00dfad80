// The medical scheme fees credit and the additional medical expenses credit, headless and
// through the whole assessment.
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "individual/medical_credits.h"

#include <gtest/gtest.h>

namespace {

using individual::Calc4486;
using individual::MedCalc;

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
    for (auto [n, credit] : rows) EXPECT_EQ(individual::MonthlyFeesCredit(n), credit) << n;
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
    EXPECT_NEAR(p.aid, 4592.736, 1e-9);
    EXPECT_NEAR(p.AllowExpPlusCont33, 3330, 1e-9);
    EXPECT_EQ(p.AllowableMedClaim, 16659);
    EXPECT_EQ(p.AddTaxCreds25Persc, 0);
}

TEST(MedCalc, DisabilityAt40ChoosesRegimeA) {
    data::Person with4023 = familyOfTwo(40);
    with4023.Code4023HandiExp = 1000;
    EXPECT_EQ(individual::Regime(with4023), individual::MedicalRegime::A);
    MedCalc(with4023, base(100000));
    // 33.3% of 11 000 of expenses, code 4023 included.
    EXPECT_NEAR(with4023.AllowExpPlusCont33, 3663, 1e-9);

    data::Person flagged = familyOfTwo(40);
    flagged.Handicap4023YesNo = 1;
    EXPECT_EQ(individual::Regime(flagged), individual::MedicalRegime::A);
    data::Person negative = familyOfTwo(40);
    negative.Code4023HandiExp = -5;
    EXPECT_EQ(individual::Regime(negative), individual::MedicalRegime::B);
}

TEST(MedCalc, HalfRandRoundsToEven) {
    // Fees credit 364 (one month) and 4020 expenses that leave an additional credit of
    // exactly x.5 above a nil threshold.
    struct Row {
        double expenses;
        double claim;
    } rows[] = {{41042, 10624}, {41046, 10626}};
    for (const Row& r : rows) {
        data::Person p;
        p.NoDepBen[0] = 1;
        p.Employee4005 = 1; // contributions below 4 x the fees credit: aid 0
        p.con = r.expenses;
        MedCalc(p, base(0));
        // 0.25 x 41 042 = 10 260.5 + 364 = 10 624.5 -> 10 624; 10 261.5 + 364 -> 10 626.
        EXPECT_EQ(p.AllowableMedClaim, r.claim) << r.expenses;
    }
}

TEST(MedCalc, RelativesOnlyGetTheirCredits) {
    data::Person p;
    p.PERS5 = 40;
    p.NoRelation.fill(1);
    p.TotContRelation = 30000;
    MedCalc(p, base(0));
    EXPECT_EQ(p.TaxFreeAllowance, 0); // no own contributions
    EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, 2952);
    // 30 000 - 4 x 2 952 = 18 192; 25% of it above a nil threshold = 4 548.
    EXPECT_EQ(p.AllowableMedClaim, 2952 + 4548);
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
    const individual::MedCalcOutcome out = MedCalc(p, base(300000));
    EXPECT_EQ(out.cappedMonths, (std::vector<int>{5, 8}));
    EXPECT_EQ(p.NoDepBen[4], 24);
    EXPECT_EQ(p.BenefCreditTotal, 10 * 728 + 2 * 6140);
}

TEST(MedCalc, NoDataLeavesTheAdditionalPeopleCreditOnly) {
    data::Person p;
    p.NoRelation.fill(1);
    p.NoDepBen.fill(2);
    MedCalc(p, base(0));
    EXPECT_EQ(p.DedScreMedAidTaxFreeAllow, 2952);
    EXPECT_EQ(p.AllowableMedClaim, 0);
    EXPECT_EQ(p.TaxFreeAllowance, 0);
}

class MedicalAssessment : public testing::Test {
  protected:
    void SetUp() override {
        data::CD().person = data::Person{};
        individual::InstallMedicalCredits();
    }
    void TearDown() override {
        engine::SetMedicalCreditsCalculator(nullptr);
        data::CD().person = data::Person{};
    }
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

} // namespace
