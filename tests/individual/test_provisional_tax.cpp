// The three provisional tax estimates, headless.
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "individual/provisional_tax.h"

#include <gtest/gtest.h>

namespace {

using individual::CalculateEstimates;

data::Person firstPeriodExample(int age) {
    data::Person p;
    p.PERS5 = static_cast<int16_t>(age);
    p.SixCalcBens.fill(2);
    p.d1stMedAllowContr = 60000;
    p.d1stMedAllow4020Contr = 20000;
    p.EstAnnTaxInc1st = 400000;
    p.LessPAYEForTaxCred1st = 20000;
    return p;
}

TEST(ProvisionalEstimates, FirstPeriodUnder65) {
    data::Person p = firstPeriodExample(40);
    const auto f = CalculateEstimates(p);
    EXPECT_EQ(p.LessMedCredits1st, 8736);
    EXPECT_EQ(f.first.contributionsPart, 25056);
    EXPECT_EQ(p.LessMedAddCreds1st, 3764);
    EXPECT_FALSE(f.first.threeLines);
    EXPECT_EQ(f.Rebate1st, 17235);
    EXPECT_EQ(f.TotTaxDueEst1st - f.Rebate1st, 69272);
    EXPECT_EQ(f.TaxDueFullYear1st, 56772);
    EXPECT_EQ(f.TaxDue1stPeriod, 28386);
    EXPECT_EQ(f.TaxDue1st, 8386);
    EXPECT_EQ(p.TaxDue1stPeriod, 8386);
}

TEST(ProvisionalEstimates, FirstPeriodAt70) {
    data::Person p = firstPeriodExample(70);
    const auto f = CalculateEstimates(p);
    EXPECT_TRUE(f.first.threeLines);
    EXPECT_NEAR(f.first.contributionsPart, 11252.736, 1e-9);
    EXPECT_NEAR(f.first.expensesPart, 6660, 1e-9);
    EXPECT_NEAR(p.LessMedAddCreds1st, 17912.736, 1e-9);
}

TEST(ProvisionalEstimates, NoEstimateRunsNoTaxTableAndKeepsEarlierDues) {
    data::Person p;
    p.SixCalcBens.fill(2);
    p.d1stMedAllowContr = 60000;
    p.TaxDue1stPeriod = 111;
    p.TaxDue2nd = 222;
    p.TopTaxDue3rd = 333;
    const auto f = CalculateEstimates(p);
    EXPECT_EQ(f.taxTableRuns, 0);
    EXPECT_EQ(p.TaxDue1stPeriod, 111);
    EXPECT_EQ(p.TaxDue2nd, 222);
    EXPECT_EQ(p.TopTaxDue3rd, 333);
    EXPECT_EQ(p.LessMedCredits1st, 0);
    EXPECT_EQ(p.LessMedAddCreds1st, 0);
    EXPECT_EQ(p.LessMedCredits3rd, 0);
    EXPECT_EQ(f.TaxDue1st, 0);
    EXPECT_EQ(f.BeneficiariesMTC6, 8736); // the credit of the counts is still shown
}

TEST(ProvisionalEstimates, NoContributionsNoBeneficiaryCredit) {
    data::Person p = firstPeriodExample(40);
    p.d1stMedAllowContr = 0;
    CalculateEstimates(p);
    EXPECT_EQ(p.LessMedCredits1st, 0);
}

TEST(ProvisionalEstimates, TopUpUsesThisCalculationsSecondPeriodCredits) {
    data::Person p;
    p.PERS5 = 40;
    p.AnnCalcBens.fill(2);
    p.d2ndMedAllowContr = 60000;
    p.d2ndMedAllow4020Contr = 20000;
    p.NewEstAnnTaxInc2nd = 400000;
    p.RevisedTaxInc3d = 400000;
    p.tp3 = 10000;
    p.tp4 = 5000;
    p.tp5 = 700;
    p.LessMedAddCreds2nd = 999999; // left by an earlier calculation
    const auto f = CalculateEstimates(p);
    EXPECT_EQ(p.LessMedAddCreds2nd, 3764);
    EXPECT_EQ(p.LessMedCredits3rd, 8736 + 3764);
    EXPECT_EQ(f.TotTaxDue3rd, 69272 - 8736 - 3764);
    EXPECT_EQ(f.TotTaxDue2nd, f.TotTaxDue3rd);
    EXPECT_EQ(f.TaxDue2nd, f.TotTaxDue2nd - 10000);
    EXPECT_EQ(f.LessProvPaymentsMade, 15000);
    EXPECT_EQ(f.TopTaxDue3rd, f.TotTaxDue3rd - 15000);
    EXPECT_EQ(f.TotTaxPaid, 15700);
    // A second Calculate gives the same figures.
    const auto again = CalculateEstimates(p);
    EXPECT_EQ(again.TopTaxDue3rd, f.TopTaxDue3rd);
}

TEST(ProvisionalEstimates, PayeAboveTheTaxGivesNothingDue) {
    data::Person p = firstPeriodExample(40);
    p.LessPAYEForTaxCred1st = 1e6;
    const auto f = CalculateEstimates(p);
    EXPECT_EQ(f.TaxDue1st, 0);
}

TEST(ProvisionalEstimates, TheAssessmentIsLeftAsItWas) {
    data::CD().person = firstPeriodExample(40);
    data::Person& p = data::CD().person;
    p.MCode3699 = 250000;
    engine::CalcAssessment();
    const data::Person before = p;
    CalculateEstimates(p);
    engine::CalcAssessment();
    EXPECT_EQ(p.TaxableIncome, before.TaxableIncome);
    EXPECT_EQ(p.LumpSumTotal, before.LumpSumTotal);
    EXPECT_EQ(p.TaxSubtotal, before.TaxSubtotal);
    EXPECT_EQ(p.TaxAfterRebates, before.TaxAfterRebates);
    EXPECT_EQ(p.AmountDue, before.AmountDue);
    data::CD().person = data::Person{};
}

} // namespace
