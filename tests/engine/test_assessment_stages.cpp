// Each stage of the assessment run alone on a small person, against figures worked from the
// Income Tax Act and the 2026 tables (s6 rebates, s10(1)(i), s10B(3), s10C, s11F, s18A,
// s6quat, the Second Schedule's lump-sum tables).
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/AssessmentStages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class AssessmentStage : public ::testing::Test {
  protected:
    void SetUp() override { SetMedicalCreditsCalculator(nullptr); }
    void TearDown() override { SetMedicalCreditsCalculator(nullptr); }
};

TEST_F(AssessmentStage, PeriodIsTheYearOrTheClientsOwnDays) {
    data::Person year;
    stage::period(year);
    EXPECT_EQ(year.pers9, 45717);  // 1 March 2025
    EXPECT_EQ(year.pers10, 46081); // 28 February 2026
    EXPECT_EQ(year.AssessmentDays, 365);

    data::Person fromJune;
    fromJune.AssStartDateEntered = 1;
    fromJune.pers9 = 45809; // 1 June 2025: 92 days of March, April and May fall out
    stage::period(fromJune);
    EXPECT_EQ(fromJune.pers10, 46081);
    EXPECT_EQ(fromJune.AssessmentDays, 273);
}

TEST_F(AssessmentStage, IncomeTakesTheTaxpayersShares) {
    data::Person p;
    p.MarriageDet = "Married in c.o.p.";
    p.InterestInc4201 = 90000;
    p.ExclCOP4201 = 10000; // his alone: half of the other 80 000 is his spouse's
    p.ForDivInc4216 = 45000;
    p.ProfBuss4222 = 10000;
    p.LossBuss4223 = 30000;
    p.TACapGain = 70000;
    p.lumps(2018).RRExGrtCTY0204 = 120000;
    stage::Run run = stage::start(p);
    stage::income(p, run);
    EXPECT_EQ(p.InterestIncShare, 50000);
    // s10B(3): 25/45 of foreign dividends exempt, 20/45 taxable; halved in c.o.p.
    EXPECT_EQ(p.ForDivShare, 10000);
    // A net business loss never reduces other income.
    EXPECT_EQ(p.NetBusinessProfit, -20000);
    EXPECT_EQ(p.TaxableBusinessProfit, 0);
    EXPECT_EQ(run.capGainIncluded, 70000);
    EXPECT_EQ(p.LumpSumTotal, 120000);
}

TEST_F(AssessmentStage, ExemptionsOfInterestAndBroughtForwardContributions) {
    // s10(1)(i): R23 800 of local interest exempt under 65, R34 500 from 65, for the days of
    // the period.
    struct Row {
        int age;
        double days, interest, taxable;
    } rows[] = {{40, 365, 30000, 6200},
                {64, 365, 23800, 0},
                {65, 365, 30000, 0},
                {76, 365, 50000, 15500},
                {40, 146, 20000, 10480}};
    for (const Row& r : rows) {
        data::Person p;
        p.PERS5 = static_cast<int16_t>(r.age);
        p.AssessmentDays = r.days;
        p.InterestIncShare = r.interest;
        stage::exemptions(p);
        EXPECT_EQ(p.InterestTaxable, r.taxable) << r.age << " " << r.days;
        EXPECT_EQ(p.InterestExemption, r.interest - r.taxable) << r.age << " " << r.days;
    }
    // s10C: contributions not deducted before exempt as much of the annuities.
    data::Person pensioner;
    pensioner.ExcessRAPremsPrevYear = 40000;
    pensioner.IRP5AnnuityTotal = 25000;
    stage::exemptions(pensioner);
    EXPECT_EQ(pensioner.ExemptBFRF, 25000);
}

TEST_F(AssessmentStage, TotalIncomeIsGrossIncomeLessExemptions) {
    data::Person p;
    p.MCode3699 = 400000;
    p.InterestIncShare = 30000;
    p.InterestExemption = 23800;
    p.ExemptBFRF = 5000;
    p.LumpSumTotal = 120000;
    stage::Run run;
    run.capGainIncluded = 16000;
    stage::totalIncome(p, run);
    EXPECT_EQ(p.GrossIncomeTotal, 441000);
    EXPECT_EQ(p.TotalIncome, 417200);
    EXPECT_EQ(p.TotalIncomeWithLumpSums, 537200);
}

TEST_F(AssessmentStage, RetirementFundDeductionIs27AndAHalfPercentAtMost350000) {
    struct Row {
        double remuneration, contributions, allowed, carried;
    } rows[] = {
        {2000000, 600000, 350000, 250000}, // 27.5% is 550 000: the R350 000 cap
        {400000, 150000, 110000, 40000},   // 27.5% of 400 000
        {400000, 60000, 60000, 0},         // all of it
    };
    for (const Row& r : rows) {
        data::Person p;
        p.RetFundRemuneration = r.remuneration;
        p.TotalIncome = r.remuneration;
        p.ded6 = r.contributions;
        stage::Run run = stage::start(p);
        stage::deductions(p, run);
        // To the cent: 27.5% of a round figure is not exact in binary.
        EXPECT_NEAR(p.RetFundDeductionLimit, r.allowed, 0.005) << r.remuneration << " " << r.contributions;
        EXPECT_NEAR(p.RetFundAllowed, r.allowed, 0.005);
        EXPECT_NEAR(p.ExcessRAPremsNextYear, r.carried, 0.005);
        EXPECT_EQ(p.TotalDeductions, r.allowed);
    }
}

TEST_F(AssessmentStage, DonationsAtMostTenPercentArrearsAt1800) {
    data::Person p;
    p.TotalIncome = 501800;
    p.ded5 = 5000; // arrear pension contributions: R1 800 a year
    p.ded3 = 80000;
    stage::Run run = stage::start(p);
    stage::deductions(p, run);
    EXPECT_EQ(p.ArrearPensionAllowed, 1800);
    // s18A: 10% of the income after the other deductions, 500 000.
    EXPECT_EQ(p.DonationsBase, 500000);
    EXPECT_EQ(p.DonationsAllowed, 50000);
    EXPECT_EQ(p.DeductionsClaimed, 85000);
    EXPECT_EQ(p.TotalDeductions, 51800);
}

TEST_F(AssessmentStage, TaxableIncomeLeavesTheGainAndTheLumpSumsOut) {
    data::Person p;
    p.TotalIncome = 540000; // with an included gain of 40 000 and no lump sums
    p.TotalDeductions = 120000;
    p.TACapGain = 40000;
    stage::Run run;
    run.capGainIncluded = 40000;
    stage::taxableIncome(p, run);
    EXPECT_EQ(p.TaxableIncome, 380000);
    EXPECT_EQ(run.negativeTaxableIncome, 0);

    data::Person loss;
    loss.TotalIncome = 100000;
    loss.TotalDeductions = 130000;
    stage::Run lossRun;
    stage::taxableIncome(loss, lossRun);
    EXPECT_EQ(loss.TaxableIncome, 0);
    EXPECT_EQ(lossRun.negativeTaxableIncome, -30000);
}

TEST_F(AssessmentStage, MedicalCreditsAreGivenThisRunsIncome) {
    std::vector<MedicalCreditIncome> seen;
    SetMedicalCreditsCalculator([&seen](data::Person& p, const MedicalCreditIncome& in) {
        seen.push_back(in);
        p.AllowableMedClaim = 8736;
    });
    data::Person p;
    p.TotalIncome = 300000;
    p.DeductionsAllowedTotal = 20000;
    p.IRP5TOT3906 = 5000;
    p.ExemptPorExGrat = 1000;
    p.TotAdjustTaxableInc = 7000;
    EXPECT_FALSE(stage::medicalCredits(p).has_value()); // a stand-in says nothing to the window
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].TotalIncome, 300000);
    EXPECT_EQ(seen[0].DeductionsAllowedTotal, 20000);
    EXPECT_EQ(seen[0].IRP5TOT3906, 5000);
    EXPECT_EQ(seen[0].IRP5TOT3901, 0); // a retrenchment lump sum, not income
    EXPECT_EQ(seen[0].ExemptPorExGrat, 1000);
    EXPECT_EQ(seen[0].TotAdjustTaxableInc, 7000);
    EXPECT_EQ(p.AllowableMedClaim, 8736);

    // Without a stand-in MedCalc itself works the credits out afresh: a credit an earlier
    // run left in a person without medical figures is gone.
    SetMedicalCreditsCalculator(nullptr);
    data::Person earlier;
    earlier.AllowableMedClaim = 123;
    earlier.DedScreMedAidTaxFreeAllow = 100;
    EXPECT_TRUE(stage::medicalCredits(earlier).has_value());
    EXPECT_EQ(earlier.AllowableMedClaim, 0);
    EXPECT_EQ(earlier.DedScreMedAidTaxFreeAllow, 0);
}

TEST_F(AssessmentStage, NormalTaxAndThe2026Rebates) {
    // The 2026 table and the s6 rebates: R17 235 primary, R9 444 from 65, R3 145 more from
    // 75; a part year of 146 days (two fifths) gives two fifths of each.
    struct Row {
        int age;
        double days, taxable, tax, primary, total;
    } rows[] = {
        {40, 365, 400000, 86507, 17235, 17235},   // 77 362 + 31% of 29 500
        {66, 365, 237100, 42678, 17235, 26679},   // 18% of 237 100
        {76, 365, 1000000, 309519, 17235, 29824}, // 251 258 + 41% of 142 100
        {66, 146, 100000, 18000, 6894, 10671},    // 6 894 + 3 777.60, to the rand below
    };
    for (const Row& r : rows) {
        data::Person p;
        p.PERS5 = static_cast<int16_t>(r.age);
        p.AssessmentDays = r.days;
        p.TaxableIncome = r.taxable;
        p.TotalIncome = r.taxable;
        stage::Run run = stage::start(p);
        stage::normalTaxAndRebates(p, run);
        EXPECT_EQ(p.PrimaryRebate, r.primary) << r.age;
        EXPECT_EQ(p.TotalRebates, r.total) << r.age;
        EXPECT_NEAR(p.TaxBeforeRebates, r.tax, 0.5) << r.age;
        EXPECT_NEAR(p.AverageTaxRate, r.tax / r.taxable * 100, 0.01) << r.age;
    }
}

TEST_F(AssessmentStage, RetirementFundLumpSumsOnTheSecondScheduleTables) {
    struct Row {
        const char* what;
        int taken;
        double withdrawal, retirement, earlierWithdrawal, tax;
    } rows[] = {
        // Retirement table: R550 000 free, 18% to R770 000, 27% to R1 155 000, 36% above.
        {"retirement 800 000", 3, 0, 800000, 0, 47700},
        {"retirement 1 500 000", 3, 0, 1500000, 0, 267750},
        // Cumulative: 920 000 on the table less 120 000 on it (nil).
        {"retirement after a 2018 withdrawal", 3, 0, 800000, 120000, 80100},
        // Withdrawal table: R27 500 free, 18% to R726 000, 27% to R1 089 000, 36% above.
        {"withdrawal 300 000", 1, 300000, 0, 0, 49050},
        {"withdrawal 800 000", 1, 800000, 0, 0, 145710},
    };
    for (const Row& r : rows) {
        data::Person p;
        p.FstLumpTaken2026 = static_cast<int16_t>(r.taken);
        p.lumps(2026).RRExGrtCTY0204 = r.withdrawal;
        p.lumps(2026).RetireDeathAfter = r.retirement;
        p.lumps(2018).RRExGrtCTY0204 = r.earlierWithdrawal;
        stage::lumpSums(p);
        EXPECT_EQ(p.LumpSumTax, r.tax) << r.what;
    }
    // Other lump sums (code 3614) at the average rate, or the rate typed when higher.
    data::Person other;
    other.Code3614 = 10000;
    other.AverageTaxRate = 21.5;
    stage::lumpSums(other);
    EXPECT_EQ(other.LumpSumTax, 2150);
    other.lARATE = 30;
    stage::lumpSums(other);
    EXPECT_EQ(other.LumpSumTax, 3000);
}

TEST_F(AssessmentStage, RebatesAndMedicalCreditsNeverReduceTheLumpSumTax) {
    data::Person p;
    p.TableTaxCopy2 = 18000;
    p.TotalRebates = 17235;
    p.AllowableMedClaim = 10625;
    p.LumpSumTax = 47700;
    stage::taxAfterRebates(p);
    EXPECT_EQ(p.TaxSubtotal, 0);
    EXPECT_EQ(p.TaxAfterRebates, 47700);
}

TEST_F(AssessmentStage, ForeignTaxCreditLimitedToTheTaxOnTheForeignIncome) {
    // s6quat(1B): foreign interest of 80 000 is all the taxable income; the South African
    // tax on it, 18% of 80 000 = 14 400, limits the credit of the foreign tax.
    struct Row {
        double foreignTax, credit;
        int limited;
    } rows[] = {{12000, 12000, 0}, {18000, 14400, 1}};
    for (const Row& r : rows) {
        data::Person p;
        p.TotalIncome = 80000;
        p.ForInterestShare = p.ForInterestTaxable = 80000;
        p.ForTaxCredIntShare = p.ForInterestTaxCredit = r.foreignTax;
        p.TableTaxCopy2 = 14400;
        stage::foreignTaxCredit(p, stage::Run());
        EXPECT_EQ(p.ForeignCreditLimit, 14400);
        EXPECT_EQ(p.ForeignTaxCredit, r.credit) << r.foreignTax;
        EXPECT_EQ(p.ForeignTaxCreditLimited, r.limited);
        EXPECT_EQ(p.TaxableIncome, 80000);
    }
}

TEST_F(AssessmentStage, AmountDueOrRefund) {
    data::Person refund;
    refund.TaxAfterRebates = 69272;
    refund.tp2 = 80000;
    stage::Run run;
    stage::amountDue(refund, run);
    EXPECT_FALSE(run.owes);
    EXPECT_EQ(refund.AmountDue, 10728);
    EXPECT_EQ(refund.DueToTaxpayer, 1);
    EXPECT_EQ(refund.DueCaption, "Due to you(allowable)");

    data::Person owes;
    owes.TaxAfterRebates = 69272;
    owes.tp2 = 50000;
    owes.tp3 = owes.tp4 = 5000; // provisional tax
    owes.IRP5TOT3906 = 10000;
    owes.AverageTaxRate = 20; // code-3906 income at the average rate: 2 000
    stage::Run owesRun;
    stage::amountDue(owes, owesRun);
    EXPECT_TRUE(owesRun.owes);
    EXPECT_EQ(owes.TaxesPaid, 60000);
    EXPECT_EQ(owes.AmountDue, 11272);
    EXPECT_EQ(owes.DueToTaxpayer, 0);
    EXPECT_EQ(owes.DueCaption, "Due by you");

    // A refund never pays out the foreign tax credit.
    data::Person foreign;
    foreign.TaxAfterRebates = 5000;
    foreign.ForeignTaxCredit = 12000;
    stage::Run foreignRun;
    stage::amountDue(foreign, foreignRun);
    EXPECT_EQ(foreign.TaxesPaid, 12000);
    EXPECT_EQ(foreign.AmountDue, 0);
}

TEST_F(AssessmentStage, ClosingTaxableIncomeAndTheRateAfterRebates) {
    // Taxable income 400 000: tax 86 507 less the primary rebate 17 235 is 69 272, 17.318%
    // of it; a loss floors at nil and is kept for the retirement-fund step.
    data::Person p;
    p.TotalIncome = 500000;
    p.TotalDeductions = 100000;
    p.TotalRebates = 17235;
    stage::Run run;
    stage::closingTaxableIncome(p, run);
    EXPECT_EQ(p.TaxableIncome, 400000);
    EXPECT_EQ(p.TaxBeforeRebates, 86507);
    EXPECT_NEAR(p.AverageRateAfterRebates, 17.318, 1e-9);

    data::Person loss;
    loss.TotalIncome = 10000;
    loss.TotalDeductions = 25000;
    stage::Run lossRun;
    stage::closingTaxableIncome(loss, lossRun);
    EXPECT_EQ(loss.TaxableIncome, 0);
    EXPECT_EQ(lossRun.negativeTaxableIncome, -15000);
}

TEST_F(AssessmentStage, RetirementFundDeductionMakesNoLoss) {
    // Income 20 000 against an allowed contribution of 25 000: 20 000 of it is deducted,
    // 5 000 is carried to the next year.
    data::Person p;
    p.TaxableIncome = 0;
    p.GrossIncomeTotal = 20000;
    p.RetFundContribsClaimed = 25000;
    p.RetFundDeductionAllowed = 25000;
    p.TotalDeductions = 25000;
    stage::Run run;
    run.negativeTaxableIncome = -5000;
    stage::retirementFundLossCarriedForward(p, run);
    EXPECT_EQ(p.RetFundDeductionAllowed, 20000);
    EXPECT_EQ(p.TotalDeductions, 20000);
    EXPECT_EQ(p.ExcessRAPremsNextYear, 5000);
}

} // namespace
