// Whole assessments of complete persons, the independence of a run from earlier runs and
// screens, and what the status bar and the auto-summary window are given.
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/AssessmentDisplay.h"
#include "engine/CertificateTotals.h"
#include "platform/vb/vb.h"
#include "support/WindowSideStandIn.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

data::TaxCertificate certificate(int code, double amount) {
    data::TaxCertificate c;
    c.CertIncomeRecCode[0] = static_cast<int16_t>(code);
    c.CertIncomeRec[0] = amount;
    return c;
}

// Certificates in, totals rebuilt as the person loaders do.
void withCertificates(data::Person& p, std::vector<data::TaxCertificate> certs) {
    p.Certificates = std::move(certs);
    const CertificateTotals t = sumIRP5Codes(p.Certificates);
    p.MCode3699 = t.MCode3699;
    p.RetFundRemuneration = t.RetFundRemuneration;
    p.IRP5AnnuityTotal = t.IRP5AnnuityTotal;
}

const QString caption(const AssessmentDisplay& d, int index) {
    QString text;
    for (const auto& [i, c] : d.captions)
        if (i == index) text = c;
    return text;
}

class Assessment : public ::testing::Test {
  protected:
    void SetUp() override {
        SetMedicalCreditsCalculator(nullptr);
        data::CD().person = data::Person();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(Assessment, EmptyPersonGivesNothing) {
    data::Person p;
    assess(p);
    EXPECT_EQ(p.AssessmentDays, 365);
    EXPECT_EQ(p.pers9, 45717);
    EXPECT_EQ(p.pers10, 46081);
    EXPECT_EQ(p.TotalIncome, 0);
    EXPECT_EQ(p.TaxableIncome, 0);
    EXPECT_EQ(p.TaxAfterRebates, 0);
    EXPECT_EQ(p.AmountDue, 0);
    EXPECT_EQ(p.TotalRebates, 17235);
    EXPECT_EQ(p.DueCaption, "Due to you(allowable)");
}

// An empty assessment has no taxable income and so no average rate: the summary shows
// 0.000% for both, and no marginal rate (no rand is taxed at the first bracket's 18%). A
// taxable income, even one the rebate covers, has its bracket's rate; a run after an
// empty one writes it again.
TEST_F(Assessment, AnEmptyAssessmentShowsNoAverageAndNoMarginalRate) {
    struct Case {
        double salary;
        const char *average, *marginal;
    } cases[] = {{0, "0.000%", ""}, {50000, "18.000%", "18.000%"}, {0, "0.000%", ""}, {600000, "25.478%", "36.000%"}};
    AssessmentDisplay d;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salary);
        data::Person p;
        p.MCode3699 = p.RetFundRemuneration = c.salary;
        assess(p);
        fillAssessmentDisplay(p, d); // the display the last run left, as the windows keep it
        EXPECT_EQ(d.label4[0], c.average);
        EXPECT_EQ(d.label4[2], c.marginal);
    }
}

// s6C gave the solar energy credit for the 2024 year of assessment only: a figure typed on
// the deductions screen changes nothing in 2026. Salary 400 000: tax 86 507 before rebates.
TEST_F(Assessment, ASolarPanelFigureTakesNothingOffThe2026Tax) {
    struct Case {
        int age;
        double solar;
        double rebates, tax; // 17 235; 17 235 + 9 444 at 65 and over
    } cases[] = {{40, 0, 17235, 69272}, {40, 15000, 17235, 69272}, {40, 3750, 17235, 69272}, {70, 15000, 26679, 59828}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << ", solar " << c.solar);
        data::Person p;
        p.PERS5 = c.age;
        p.SolarDed = c.solar;
        withCertificates(p, {certificate(3601, 400000)});
        assess(p);
        EXPECT_EQ(p.TaxBeforeRebates, 86507);
        EXPECT_EQ(p.TotalRebates, c.rebates);
        EXPECT_EQ(p.TaxAfterRebates, c.tax);
        EXPECT_EQ(p.SolarDed, c.solar); // kept as typed
    }
}

TEST_F(Assessment, SalaryOnly) {
    // Salary 400 000 (code 3601), PAYE 80 000, aged 40, the full year.
    //   total income 400 000, no deductions, taxable income 400 000
    //   tax 77 362 + (400 000 - 370 500) x 31% = 86 507; rebate 17 235; tax 69 272
    //   refund 80 000 - 69 272 = 10 728
    data::Person p;
    p.Surname = "Naidoo";
    p.pers2 = "R.";
    p.PERS5 = 40;
    withCertificates(p, {certificate(3601, 400000)});
    p.tp2 = 80000;
    assess(p);
    EXPECT_EQ(p.GrossIncomeTotal, 400000);
    EXPECT_EQ(p.TotalIncome, 400000);
    EXPECT_EQ(p.RetFundDeductionLimit, 0);
    EXPECT_EQ(p.DeductionsClaimed, 0);
    EXPECT_EQ(p.TotalDeductions, 0);
    EXPECT_EQ(p.TaxableIncome, 400000);
    EXPECT_EQ(p.TaxBeforeRebates, 86507);
    EXPECT_EQ(p.MarginalRate, 31);
    EXPECT_EQ(p.TotalRebates, 17235);
    EXPECT_EQ(p.TaxSubtotal, 69272);
    EXPECT_EQ(p.TaxAfterRebates, 69272);
    EXPECT_EQ(p.TaxesPaid, 80000);
    EXPECT_EQ(p.AmountDue, 10728);
    EXPECT_EQ(p.DueToTaxpayer, 1);
    EXPECT_NEAR(p.AverageTaxRate, 21.62675, 1e-9);
    EXPECT_NEAR(p.AverageRateAfterRebates, 17.318, 1e-9);
    EXPECT_EQ(p.AT2026SalRem, 400000);
    EXPECT_EQ(p.AT2026TaxInc, 400000);
    EXPECT_EQ(p.AT2026DUETO, 1);

    const AssessmentDisplay d = assessmentDisplay(p);
    EXPECT_TRUE(d.taxpayerVisible);
    EXPECT_EQ(d.taxpayerText, "R. Naidoo ");
    EXPECT_TRUE(d.dueVisible);
    EXPECT_EQ(d.dueCaption, "Due to you(allowable) R:");
    EXPECT_EQ(d.dueAmount, "10 728.00");
    EXPECT_EQ(d.label2[0], "400 000.00");
    EXPECT_EQ(d.label2[4], "86 507.00");
    EXPECT_EQ(d.label3[3], "17 235.00");
    EXPECT_EQ(d.label3[7], "s6quat tax credit (0.00)");
    EXPECT_EQ(d.label3[6], "10 728.00");
    EXPECT_EQ(d.label4[0], "21.627%");
    EXPECT_EQ(d.label4[1], "17.318%");
    EXPECT_EQ(d.label4[2], "31.000%");
    EXPECT_EQ(caption(d, 15), "Due to you(allowable)");
    EXPECT_EQ(caption(d, 6), "Tax paid");
}

TEST_F(Assessment, SalaryWithInterestMedicalAndContributions) {
    // Salary 600 000, local interest 40 000, pension fund 50 000, retirement annuity 30 000,
    // donations 60 000, medical credits 8 000, PAYE 130 000, aged 50.
    //   interest exemption 23 800: taxable interest 16 200
    //   total income 640 000 - 23 800 = 616 200
    //   retirement funds: 27.5% x 616 200 = 169 455 >= 80 000: 80 000 allowed
    //   donations limit 10% x (616 200 - 80 000) = 53 620 < 60 000
    //   deductions allowed 133 620, claimed 140 000; taxable income 482 580
    //   tax 77 362 + 112 080 x 31% = 112 106.80; less 17 235 and 8 000 = 86 871.80
    //   refund 130 000 - 86 871.80 = 43 128.20
    data::Person p;
    p.PERS5 = 50;
    withCertificates(p, {certificate(3601, 600000)});
    p.InterestInc4201 = 40000;
    p.ded4 = 50000;
    p.ded6 = 30000;
    p.ded3 = 60000;
    p.AllowableMedClaim = 8000;
    p.DedScreMedAidTaxFreeAllow = 6000;
    p.tp2 = 130000;
    // The medical credits as held: a stand-in for MedCalc that leaves them.
    SetMedicalCreditsCalculator([](data::Person&, const MedicalCreditIncome&) {});
    assess(p);
    EXPECT_EQ(p.InterestTaxable, 16200);
    EXPECT_EQ(p.InterestExemption, 23800);
    EXPECT_EQ(p.InvestIncTaxable, 16200);
    EXPECT_EQ(p.GrossIncomeTotal, 640000);
    EXPECT_EQ(p.TotalIncome, 616200);
    EXPECT_EQ(p.RetFundContribsClaimed, 80000);
    EXPECT_EQ(p.RetFundBase, 616200);
    EXPECT_EQ(p.RetFundDeductionLimit, 80000);
    EXPECT_EQ(p.ExcessRAPremsNextYear, 0);
    EXPECT_EQ(p.DonationsBase, 536200);
    EXPECT_EQ(p.DonationsLimit, 53620);
    EXPECT_EQ(p.DonationsAllowed, 53620);
    EXPECT_EQ(p.DeductionsClaimed, 140000);
    EXPECT_EQ(p.DeductionsAllowedTotal, 133620);
    EXPECT_EQ(p.TotalDeductions, 133620);
    EXPECT_EQ(p.IncomeAfterDeductions, 482580);
    EXPECT_EQ(p.TaxableIncome, 482580);
    EXPECT_NEAR(p.TaxBeforeRebates, 112106.8, 1e-6);
    EXPECT_NEAR(p.TaxSubtotal, 86871.8, 1e-6);
    EXPECT_NEAR(p.TaxAfterRebates, 86871.8, 1e-6);
    EXPECT_NEAR(p.AmountDue, 43128.2, 1e-6);
    EXPECT_EQ(p.DueToTaxpayer, 1);
    EXPECT_NEAR(p.AverageRateAfterRebates, (112106.8 - 17235 - 8000) / 482580 * 100, 1e-9);
    EXPECT_EQ(p.AT2026BenMTC, 6000);
    EXPECT_EQ(p.AT2026AddMTC, 2000);
    EXPECT_EQ(p.AT2026LocInt, 40000);
    EXPECT_EQ(p.AT2026PenFunRFCont, 80000);

    const AssessmentDisplay d = assessmentDisplay(p);
    EXPECT_EQ(d.label3[8], "8 000.00");
    EXPECT_EQ(d.label3[2], "86 871.80");
}

TEST_F(Assessment, PensionerOver75WithLumpSums) {
    // Annuity 250 000 (code 3603), interest 50 000, a retirement lump sum of 1 000 000
    // marked 'T', PAYE 30 000 and PAYE on the lump sum 101 700, aged 76.
    //   interest exemption 34 500: taxable interest 15 500
    //   total income 300 000 - 34 500 = 265 500 = taxable income
    //   tax 42 678 + 28 400 x 26% = 50 062; rebates 17 235 + 12 589 = 29 824; 20 238
    //   lump sum: Retirement(1 000 000) - Retirement(0) = 39 600 + 230 000 x 27% = 101 700
    //   tax after rebates 121 938; paid 131 700; refund 9 762
    data::Person p;
    p.Surname = "Botha";
    p.PERS5 = 76;
    withCertificates(p, {certificate(3603, 250000)});
    p.InterestInc4201 = 50000;
    p.lumps(2026).RetireDeathAfter = 1000000;
    p.FstLumpTaken2026 = 3;
    p.tp2 = 30000;
    p.PAYE4115Total = 101700;
    assess(p);
    EXPECT_EQ(p.IRP5AnnuityTotal, 250000);
    EXPECT_EQ(p.InterestTaxable, 15500);
    EXPECT_EQ(p.TotalIncome, 265500);
    EXPECT_EQ(p.TaxableIncome, 265500);
    EXPECT_EQ(p.TaxBeforeRebates, 50062);
    EXPECT_EQ(p.AgeRebate, 12589);
    EXPECT_EQ(p.TotalRebates, 29824);
    EXPECT_NEAR(p.LumpSumTax, 101700, 1e-6);
    EXPECT_EQ(p.LumpSumTableBase, 0);
    EXPECT_NEAR(p.TaxSubtotal, 20238, 1e-6);
    EXPECT_NEAR(p.TaxAfterRebates, 121938, 1e-6);
    EXPECT_EQ(p.TaxesPaid, 131700);
    EXPECT_NEAR(p.AmountDue, 9762, 1e-6);
    EXPECT_EQ(p.DueToTaxpayer, 1);
    EXPECT_EQ(p.AT2026LumpSums, 1000000);
    EXPECT_NEAR(p.AT2026TaxLumSums, 101700, 1e-6);

    const AssessmentDisplay d = assessmentDisplay(p);
    EXPECT_EQ(d.label3[0], "1 000 000.00");
    EXPECT_EQ(d.label3[1], "101 700.00");
    EXPECT_EQ(d.label3[4], "121 938.00");
    EXPECT_FALSE(d.ratesVisible);
    EXPECT_EQ(d.windowHeightTwips, 5040);
}

TEST_F(Assessment, PartYearTaxpayer) {
    // 1 March 2025 to 31 August 2025 (184 days): salary 200 000, interest 20 000, PAYE
    // 20 000, aged 40.
    //   interest exemption 23 800 x 184 / 365 = 11 997.81, rounded 11 998: taxable 8 002
    //   total income 220 000 - 11 998 = 208 002 = taxable income; tax 18% = 37 440.36
    //   rebate 17 235 x 184 / 365 = 8 688.33, whole 8 688; tax 28 752.36
    //   due by the taxpayer 28 752.36 - 20 000 = 8 752.36
    data::Person p;
    p.Surname = "Smith";
    p.PERS5 = 40;
    p.pers9 = 45717;
    p.pers10 = 45900;
    p.AssStartDateEntered = p.AssEndDateEntered = 1;
    withCertificates(p, {certificate(3601, 200000)});
    p.InterestInc4201 = 20000;
    p.tp2 = 20000;
    assess(p);
    EXPECT_EQ(p.AssessmentDays, 184);
    EXPECT_EQ(p.pers10, 45900);
    EXPECT_EQ(p.InterestTaxable, 8002);
    EXPECT_EQ(p.TotalIncome, 208002);
    EXPECT_EQ(p.TaxableIncome, 208002);
    EXPECT_NEAR(p.TaxBeforeRebates, 37440.36, 1e-6);
    EXPECT_NEAR(p.PrimaryRebate, 17235.0 * 184 / 365, 1e-9);
    EXPECT_EQ(p.TotalRebates, 8688);
    EXPECT_NEAR(p.TaxAfterRebates, 28752.36, 1e-6);
    EXPECT_NEAR(p.AmountDue, 8752.36, 1e-6);
    EXPECT_EQ(p.DueToTaxpayer, 0);
    EXPECT_EQ(p.DueCaption, "Due by you");

    const AssessmentDisplay d = assessmentDisplay(p);
    EXPECT_EQ(d.dueCaption, "Due by you  R:");
    EXPECT_EQ(d.dueAmount, "8 752.36");
    EXPECT_EQ(caption(d, 15), "Due by you");
}

// The age by which the rebates (s6(2)(b), (c)) and the interest exemption (s10(1)(i)) go
// is the age on the last day of the year of assessment. One who ceases to be resident on
// 1 July 2025 has a year that ends on 30 June 2025 (s9H(2)(b)): 122 days. A deceased
// person keeps the age he would have had on 28 February 2026. Salary 100 000, interest
// 30 000; personal details kept the age on 28 February 2026 (65 for one born 15/09/1960).
//   Born 15/09/1960, ceased to be resident 1/7/2025: 64 on 30/06/2025.
//     exemption 23 800 x 122/365 = 7 955.07, to the rand 7 955; interest taxable 22 045
//     total income = taxable income 122 045; tax 18% = 21 968.10
//     primary rebate only: 17 235 x 122/365 = 5 760.68, whole 5 760
//     tax 21 968.10 - 5 760 = 16 208.10 (the Act's figure unrounded: 16 207.40)
//   The same person deceased on 30/06/2025: 65 had he lived to 28/02/2026.
//     exemption 34 500 x 122/365 = 11 531.51, to the rand 11 532; taxable 18 468
//     taxable income 118 468; tax 21 324.24; rebates 26 679 x 122/365 = 8 917.30, 8 917
//     tax 12 407.24
//   Born 30/06/1960, ceased to be resident 1/7/2025: 65 on his last day, as the deceased.
//   Born 01/07/1960, ceased to be resident 1/7/2025: 64, as the first.
//   Born 15/09/1960, the whole year: 65; exemption 34 500 covers the interest; taxable
//     income 100 000, tax 18 000 less rebates 26 679: nil.
// Deductions typed in rand and cents that total a whole number of rand are deducted in
// full. Salary 300 000, aged 40; other deductions (4016) 17 334.18, subsistence (4017)
// 936.78, depreciation (4027) 477.12, home office (4028) 400.92: 19 149.00 in all, taxable
// income 280 851 (a binary sum just below 19 149 floored to 19 148 and made it 280 852).
// Amounts that leave cents drop them: 1 000.75 gives 1 000.
TEST_F(Assessment, DeductionsOfWholeRandsInCentsKeepTheirRand) {
    struct Case {
        double odamt, subsistence, depreciation, homeOffice;
        double total;
    } cases[] = {
        {17334.18, 936.78, 477.12, 400.92, 19149},
        {0.1, 0.2, 0.3, 0.4, 1},
        {1000.75, 0, 0, 0, 1000},
        {999.99, 0.01, 0, 0, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        data::Person p;
        p.PERS5 = 40;
        p.MCode3699 = 300000;
        p.ODAMT2A = c.odamt;
        p.SubAllowance4017 = c.subsistence;
        p.Certificates[0].CertIncomeRecCode[0] = 3704; // an allowance the claim stands within
        p.Certificates[0].CertIncomeRec[0] = 20000;
        p.Depreciation4027 = c.depreciation;
        p.HomeOffice4028 = c.homeOffice;
        assess(p);
        EXPECT_EQ(p.TotalDeductions, c.total);
        EXPECT_EQ(p.TaxableIncome, 300000 - c.total);
    }
}

TEST_F(Assessment, AgeOnTheLastDayOfTheYearOfAssessment) {
    struct Case {
        const char* what;
        double born, lastDay;
        int16_t deceased;
        int age;
        double exemption, rebates, tax;
    } cases[] = {
        {"ceased to be resident 1/7/2025", vb::DateSerial(1960, 9, 15), vb::DateSerial(2025, 6, 30), 0, 64, 7955, 5760,
         16208.10},
        {"died 30/06/2025", vb::DateSerial(1960, 9, 15), vb::DateSerial(2025, 6, 30), 1, 65, 11532, 8917, 12407.24},
        {"65 on the day before ceasing to be resident", vb::DateSerial(1960, 6, 30), vb::DateSerial(2025, 6, 30), 0, 65,
         11532, 8917, 12407.24},
        {"65 the day after", vb::DateSerial(1960, 7, 1), vb::DateSerial(2025, 6, 30), 0, 64, 7955, 5760, 16208.10},
        {"the whole year", vb::DateSerial(1960, 9, 15), 46081, 0, 65, 30000, 26679, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.DateOfBirth = c.born;
        p.PERS5 = 65; // the age on 28 February 2026 that personal details kept
        p.pers10 = c.lastDay;
        p.AssEndDateEntered = 1;
        p.MPERSDECEASED = c.deceased;
        withCertificates(p, {certificate(3601, 100000)});
        p.InterestInc4201 = 30000;
        assess(p);
        EXPECT_EQ(assessmentAge(p), c.age);
        EXPECT_EQ(p.PERS5, 65); // the input is left as it was
        EXPECT_EQ(p.InterestExemption, c.exemption);
        EXPECT_EQ(p.TotalRebates, c.rebates);
        EXPECT_NEAR(p.TaxAfterRebates, c.tax, 1e-6);
    }
}

// s11F(2)(b)(i): 27.5% of the remuneration of par 1 of the Fourth Schedule, which counts
// 80% of a travel allowance (par (cA)). Aged 40; certificate one 3601 540 000, 3605 45 000,
// 3810 24 000, 3701 120 000; certificate two 3601 96 000; fund contributions 220 500; a
// travel claim of 63 938.
//   remuneration 540 000 + 45 000 + 24 000 + 96 000 + 80% x 120 000 = 801 000
//   taxable income before the fund deduction 825 000 - 63 938 = 761 062: the smaller base
//   limit 27.5% x 801 000 = 220 275 (below R350 000 and the contributions): allowed 220 275
//   carried forward 220 500 - 220 275 = 225
//   deductions 63 938 + 220 275 = 284 213; taxable income 825 000 - 284 213 = 540 787
//   tax 121 475 + 36% x (540 787 - 512 800) = 131 550.32; less 17 235 = 114 315.32
// Without the travel allowance in remuneration the base was 761 062, the deduction
// 209 292.05 and the tax 3 953.88 more.
TEST_F(Assessment, FundLimitCountsEightyPercentOfTheTravelAllowance) {
    data::Person p;
    p.PERS5 = 40;
    data::TaxCertificate first;
    const std::pair<int, double> lines[] = {{3601, 540000}, {3605, 45000}, {3810, 24000}, {3701, 120000}};
    for (size_t k = 0; k < 4; ++k) {
        first.CertIncomeRecCode[k] = static_cast<int16_t>(lines[k].first);
        first.CertIncomeRec[k] = lines[k].second;
    }
    withCertificates(p, {first, certificate(3601, 96000)});
    p.ded4 = 220500;
    p.ded8 = 63938;
    assess(p);
    EXPECT_EQ(p.RetFundRemuneration, 801000);
    EXPECT_EQ(p.RetFundBase, 801000);
    EXPECT_NEAR(p.RetFundDeductionLimit, 220275, 1e-6);
    EXPECT_NEAR(p.ExcessRAPremsNextYear, 225, 1e-6);
    EXPECT_EQ(p.TotalDeductions, 284213);
    EXPECT_EQ(p.TaxableIncome, 540787);
    EXPECT_NEAR(p.TaxAfterRebates, 114315.32, 1e-6);
}

// The fund limit with the employer's 4582 line (the remuneration portion of the travel
// allowance). Aged 40; one certificate 3601 540 000, 3701 120 000; retirement annuity
// 220 500. s11F(2)(b): 27.5% of the greater of remuneration and taxable income (before the
// fund deduction), at most R350 000.
//   4582 96 000, no travel claim: remuneration 540 000 + 96 000 = 636 000; taxable income
//     660 000 is the greater: 27.5% x 660 000 = 181 500; taxable income 478 500;
//     tax 77 362 + 31% x 108 000 = 110 842 less 17 235 = 93 607 (the 80% added on top of the
//     4582 line made it 732 000, 201 300 and 87 469)
//   4582 96 000, travel claim 100 000: taxable income 560 000, remuneration 636 000 binds:
//     174 900; taxable income 660 000 - 274 900 = 385 100; tax 77 362 + 31% x 14 600
//     = 81 888 less 17 235 = 64 653
//   4582 24 000 (20%), travel claim 100 000: remuneration 564 000 binds: 155 100; taxable
//     income 404 900; tax 77 362 + 31% x 34 400 = 88 026 less 17 235 = 70 791
//   no 4582, travel claim 100 000: 80% of 120 000 = 96 000, as the first two: 64 653
TEST_F(Assessment, FundLimitCountsTheRemunerationPortionOnce) {
    struct Case {
        const char* what;
        double portion4582, travelClaim;
        double remuneration, base, limit, taxable, tax;
    } cases[] = {
        {"4582 80%, taxable income binds", 96000, 0, 636000, 660000, 181500, 478500, 93607},
        {"4582 80%, remuneration binds", 96000, 100000, 636000, 636000, 174900, 385100, 64653},
        {"4582 20%, remuneration binds", 24000, 100000, 564000, 564000, 155100, 404900, 70791},
        {"no 4582: 80%", 0, 100000, 636000, 636000, 174900, 385100, 64653},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.PERS5 = 40;
        data::TaxCertificate cert;
        cert.CertIncomeRecCode[0] = 3601;
        cert.CertIncomeRec[0] = 540000;
        cert.CertIncomeRecCode[1] = 3701;
        cert.CertIncomeRec[1] = 120000;
        if (c.portion4582 > 0) {
            cert.CertDedContrCode[0] = 4582;
            cert.CertDedContr[0] = c.portion4582;
        }
        withCertificates(p, {cert});
        p.ded4 = 220500;
        p.ded8 = c.travelClaim;
        assess(p);
        EXPECT_EQ(p.RetFundRemuneration, c.remuneration);
        EXPECT_EQ(p.RetFundBase, c.base);
        EXPECT_NEAR(p.RetFundDeductionLimit, c.limit, 1e-6);
        EXPECT_EQ(p.TaxableIncome, c.taxable);
        EXPECT_NEAR(p.TaxAfterRebates, c.tax, 1e-6);
    }
}

// s18A(2) allows donations up to 10% of the taxable income before them; s18A(3A)(b)
// carries the excess forward as a donation of the next year. Salary 300 000, aged 40:
// income before donations 300 000, limit 30 000.
//   donated 20 000 with 15 000 from 2025: 35 000, allowed 30 000, 5 000 carried forward;
//     taxable income 270 000, tax 42 678 + 26% x 32 900 - 17 235 = 33 997
//   20 000 with 5 000 from 2025: 25 000, all allowed, nothing carried forward
//   only 40 000 from 2025: 30 000 allowed, 10 000 carried forward again
//   40 000 this year: 30 000 allowed, 10 000 carried forward
//   the same for a deceased person: nothing carried forward (no next year)
//   no income, 5 000 from 2025: nothing allowed, all 5 000 carried forward
TEST_F(Assessment, DonationsAboveTheLimitGoToTheNextYear) {
    struct Case {
        const char* what;
        double salary, donated, broughtForward;
        int16_t deceased;
        double allowed, carriedForward, claimed;
    } cases[] = {
        {"over the limit with last year's", 300000, 20000, 15000, 0, 30000, 5000, 35000},
        {"within the limit with last year's", 300000, 20000, 5000, 0, 25000, 0, 25000},
        {"last year's alone over the limit", 300000, 0, 40000, 0, 30000, 10000, 40000},
        {"this year's over the limit", 300000, 40000, 0, 0, 30000, 10000, 40000},
        {"deceased", 300000, 40000, 0, 1, 30000, 0, 40000},
        {"no income", 0, 0, 5000, 0, 0, 5000, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.PERS5 = 40;
        p.MPERSDECEASED = c.deceased;
        p.MCode3699 = c.salary;
        p.ded3 = c.donated;
        p.DonationsBroughtForward = c.broughtForward;
        assess(p);
        EXPECT_EQ(p.DonationsLimit, c.salary / 10);
        EXPECT_EQ(p.DonationsAllowed, c.allowed);
        EXPECT_EQ(p.DonationsCarriedForward, c.carriedForward);
        EXPECT_EQ(p.DeductionsClaimed, c.claimed);
        EXPECT_EQ(p.TotalDeductions, c.allowed);
        EXPECT_EQ(p.TaxableIncome, c.salary - c.allowed);
        EXPECT_EQ(p.DonationsBroughtForward, c.broughtForward); // the input is left as it was
    }
    data::Person p;
    p.PERS5 = 40;
    p.MCode3699 = 300000;
    p.ded3 = 20000;
    p.DonationsBroughtForward = 15000;
    assess(p);
    EXPECT_NEAR(p.TaxAfterRebates, 33997, 1e-6);
}

TEST_F(Assessment, RetirementFundCeilingIsTheYearsAlsoInAShortPeriod) {
    // The R350 000 ceiling belongs to the 12 months from 1 March: a taxpayer who dies or
    // emigrates half-way through the year keeps the whole of it; 27.5% still follows the
    // shorter year's own remuneration.
    struct Case {
        const char* what;
        int days;
        double remuneration, contributions, limit;
    };
    const Case cases[] = {
        {"full year, above the ceiling", 365, 2000000, 500000, 350000},
        {"182 days, above the ceiling", 182, 2000000, 500000, 350000},
        {"182 days, within the ceiling", 182, 2000000, 100000, 100000},
        {"182 days, 27.5% of a small income", 182, 100000, 50000, 27500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.PERS5 = 50;
        p.pers9 = 45717;
        p.pers10 = 45717 + c.days - 1;
        p.AssStartDateEntered = p.AssEndDateEntered = 1;
        withCertificates(p, {certificate(3601, c.remuneration)});
        p.ded4 = c.contributions;
        assess(p);
        EXPECT_EQ(p.AssessmentDays, c.days);
        EXPECT_DOUBLE_EQ(p.RetFundDeductionLimit, c.limit);
        EXPECT_DOUBLE_EQ(p.ExcessRAPremsNextYear, c.contributions - c.limit);
    }
}

TEST_F(Assessment, IncomeStageRules) {
    struct Case {
        const char* what;
        void (*setup)(data::Person&);
        double totalIncome;
    };
    const Case cases[] = {
        {"interest at 64",
         [](data::Person& p) {
             p.PERS5 = 64;
             p.InterestInc4201 = 30000;
         },
         6200},
        {"interest at 65",
         [](data::Person& p) {
             p.PERS5 = 65;
             p.InterestInc4201 = 30000;
         },
         0},
        {"negative interest",
         [](data::Person& p) {
             p.MCode3699 = 1000;
             p.InterestInc4201 = -500;
             p.ForInterest4218 = -200;
         },
         1000},
        {"foreign dividends, 20/45", [](data::Person& p) { p.ForDivInc4216 = 4500; }, 2000},
        {"c.o.p. interest",
         [](data::Person& p) {
             p.MarriageDet = "Married in c.o.p.";
             p.InterestInc4201 = 50000;
             p.ExclCOP4201 = 10000;
             p.PERS5 = 40;
         },
         30000 - 23800},
        {"c.o.p. needs the exact text",
         [](data::Person& p) {
             p.MarriageDet = "married in c.o.p.";
             p.InterestInc4201 = 50000;
             p.ExclCOP4201 = 10000;
         },
         50000 - 23800},
        {"farming loss not ring-fenced",
         [](data::Person& p) {
             p.MCode3699 = 50000;
             p.FarmProfitLoss = -10000;
             p.FarmRingFenceYesNo = 2;
         },
         40000},
        // s20A keeps a loss answered "ring-fenced" out only where the taxable income with
        // the loss added back reaches R1 817 000 (s20A(1)(a), (2)); below it s20 sets it off.
        {"farming loss answered ring-fenced, below s20A's start: set off",
         [](data::Person& p) {
             p.MCode3699 = 50000;
             p.FarmProfitLoss = -10000;
             p.FarmRingFenceYesNo = 1;
         },
         40000},
        {"farming loss answered ring-fenced, one rand below s20A's start: set off",
         [](data::Person& p) {
             p.MCode3699 = 1816999;
             p.FarmProfitLoss = -10000;
             p.FarmRingFenceYesNo = 1;
         },
         1806999},
        {"farming loss answered ring-fenced, at s20A's start: kept out",
         [](data::Person& p) {
             p.MCode3699 = 1817000;
             p.FarmProfitLoss = -10000;
             p.FarmRingFenceYesNo = 1;
         },
         1817000},
        {"farming loss answered No, above s20A's start: set off",
         [](data::Person& p) {
             p.MCode3699 = 2000000;
             p.FarmProfitLoss = -10000;
             p.FarmRingFenceYesNo = 2;
         },
         1990000},
        {"royalty loss answered ring-fenced, below s20A's start: set off",
         [](data::Person& p) {
             p.MCode3699 = 50000;
             p.Royal4213 = 5000;
             p.RolatyRingFenceYesNo = 1;
         },
         45000},
        {"royalty loss answered ring-fenced, above s20A's start: kept out",
         [](data::Person& p) {
             p.MCode3699 = 2000000;
             p.Royal4213 = 5000;
             p.RolatyRingFenceYesNo = 1;
         },
         2000000},
        // The s20A(2) figure adds the losses back: 1 820 000 of salary reaches the start,
        // though with the farming and royalty losses set off it would be 1 805 000, below it.
        {"farming and royalty losses answered ring-fenced, added back for s20A's figure: kept out",
         [](data::Person& p) {
             p.MCode3699 = 1820000;
             p.FarmProfitLoss = -10000;
             p.FarmRingFenceYesNo = 1;
             p.Royal4213 = 5000;
             p.RolatyRingFenceYesNo = 1;
         },
         1820000},
        {"farming profit",
         [](data::Person& p) {
             p.FarmProfitLoss = 10000;
             p.FarmRingFenceYesNo = 1;
         },
         10000},
        {"business loss",
         [](data::Person& p) {
             p.MCode3699 = 50000;
             p.LossBuss4223 = 20000;
         },
         50000},
        {"royalties not ring-fenced",
         [](data::Person& p) {
             p.MCode3699 = 50000;
             p.Royal4213 = 5000;
         },
         45000},
        {"half up to even", [](data::Person& p) { p.MCode3699 = 1234.5; }, 1234},
        {"half up to even, odd", [](data::Person& p) { p.MCode3699 = 1235.5; }, 1236},
        {"code 3901 adds nothing", [](data::Person& p) { p.IRP5TOT3901 = 90000; }, 0},
        {"code 3906 taxed apart",
         [](data::Person& p) {
             p.MCode3699 = 100000;
             p.IRP5TOT3906 = 40000;
         },
         60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        c.setup(p);
        assess(p);
        EXPECT_EQ(p.TotalIncome, c.totalIncome);
    }
}

TEST_F(Assessment, DeductionRules) {
    data::Person p;
    p.MCode3699 = 100000;
    p.ded5 = 5000;
    p.ded7 = 1000;
    p.ded8 = 12345.5; // travel
    p.ODAMT2A = 0.25;
    assess(p);
    EXPECT_EQ(p.ArrearPensionAllowed, 1800);
    EXPECT_EQ(p.ArrearRAAllowed, 1000);
    EXPECT_EQ(p.TravelClaimTotal, 12346); // in whole rand, as the taxable income deducts it
    EXPECT_EQ(p.DeductionsAllowedTotal, 1800 + 1000 + 12346 + 0.25);
    EXPECT_EQ(p.TotalDeductions, 1800 + 1000 + 12346); // travel rounded, total rounded down

    // Deductions beyond income: nil taxable income, the loss kept for the nil-income rule.
    data::Person loss;
    loss.MCode3699 = 100000;
    loss.HomeOffice4028 = 150000;
    assess(loss);
    EXPECT_EQ(loss.TaxableIncome, 0);
    EXPECT_EQ(loss.TaxBeforeRebates, 0);
    EXPECT_EQ(loss.IncomeAfterDeductions, 100000); // deductions beyond income are not taken off
}

TEST_F(Assessment, NilTaxableIncomeCutsTheFundDeductionAndCarriesItForward) {
    // Remuneration 100 000, home office 60 000, urban development zone allowance 30 000,
    // pension contributions 50 000: 27.5% x 100 000 = 27 500 allowed (taxable income for
    // the rule 40 000), deductions 117 500, taxable income -17 500. The fund deduction is
    // cut to 27 500 - 17 500 = 10 000, and the 40 000 not deducted is carried forward.
    data::Person p;
    withCertificates(p, {certificate(3601, 100000)});
    p.ded4 = 50000;
    p.HomeOffice4028 = 60000;
    p.UDZ4480 = 30000;
    assess(p);
    EXPECT_DOUBLE_EQ(p.RetFundDeductionLimit, 27500);
    EXPECT_EQ(p.TaxableIncome, 0);
    EXPECT_DOUBLE_EQ(p.RetFundDeductionAllowed, 10000);
    EXPECT_DOUBLE_EQ(p.TotalDeductions, 100000);
    EXPECT_DOUBLE_EQ(p.ExcessRAPremsNextYear, 40000);

    // Deductions far beyond income: the whole fund deduction goes and is carried forward.
    p.UDZ4480 = 80000;
    assess(p);
    EXPECT_DOUBLE_EQ(p.RetFundDeductionAllowed, 0);
    EXPECT_DOUBLE_EQ(p.TotalDeductions, 140000);
    EXPECT_DOUBLE_EQ(p.ExcessRAPremsNextYear, 50000);

    p.MPERSDECEASED = 1;
    assess(p);
    EXPECT_EQ(p.ExcessRAPremsNextYear, 0);
}

TEST_F(Assessment, NoFundDeductionAgainstACapitalGain) {
    // A retired taxpayer whose only income is a taxable capital gain of 200 000, with
    // retirement-annuity contributions of 100 000, aged 60:
    //   taxable income without the gain is nil, so no fund deduction: all 100 000 carried
    //   forward; taxable income 200 000, tax 36 000 - 17 235 = 18 765
    data::Person p;
    p.PERS5 = 60;
    p.TACapGain = 200000;
    p.ded6 = 100000;
    assess(p);
    EXPECT_EQ(p.TotalIncome, 200000);
    EXPECT_EQ(p.RetFundDeductionLimit, 0);
    EXPECT_EQ(p.TotalDeductions, 0);
    EXPECT_EQ(p.ExcessRAPremsNextYear, 100000);
    EXPECT_EQ(p.TaxableIncome, 200000);
    EXPECT_NEAR(p.TaxSubtotal, 18765, 1e-6);
}

// s10C beside s11F. Aged 66: annuity (3610) 60 000, interest 634 500, 100 000 brought
// forward, retirement annuity contributions K.
//   s10C(2): 60 000 of the 100 000 makes the annuity exempt; gross income 634 500; the
//     interest exemption 34 500 leaves total income 600 000; remuneration 60 000 - 60 000
//   s11F(3): the other 40 000 is deemed contributed: K + 40 000 to deduct
//   s11F(2): the lesser of R350 000, 27.5% x 600 000 = 165 000 and 600 000
//   K 150 000: 190 000 left, 165 000 allowed, 25 000 carried forward; taxable income
//     435 000; tax 77 362 + 31% x 64 500 = 97 357 less 17 235 and 9 444 = 70 678
//   K 125 000: 165 000 left and allowed, nothing carried; tax 70 678
//   K 50 000: 90 000 allowed; taxable income 510 000; 77 362 + 31% x 139 500 = 120 607
//     less 26 679 = 93 928
TEST_F(Assessment, BroughtForwardBeyondTheAnnuityExemptionIsDeductedUpToTheLimit) {
    struct Case {
        double contributions, deduction, carried, taxable, tax;
    } cases[] = {
        {150000, 165000, 25000, 435000, 70678},
        {125000, 165000, 0, 435000, 70678},
        {50000, 90000, 0, 510000, 93928},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contributions);
        data::Person p;
        p.PERS5 = 66;
        withCertificates(p, {certificate(3610, 60000)});
        p.InterestInc4201 = 634500;
        p.ExcessRAPremsPrevYear = 100000;
        p.ded6 = c.contributions;
        assess(p);
        EXPECT_EQ(p.ExemptBFRF, 60000);
        EXPECT_EQ(p.TotalIncome, 600000);
        EXPECT_EQ(p.RetFundBase, 600000);
        EXPECT_DOUBLE_EQ(p.RetFundDeductionLimit, c.deduction);
        EXPECT_DOUBLE_EQ(p.RetFundAllowed, c.deduction);
        EXPECT_DOUBLE_EQ(p.ExcessRAPremsNextYear, c.carried);
        EXPECT_EQ(p.TaxableIncome, c.taxable);
        EXPECT_NEAR(p.TaxAfterRebates, c.tax, 1e-6);
    }
}

// s11F(1) allows the contributions the taxpayer made to his funds; those deducted through
// the payroll stand on his certificate (4001 pension, 4003 provident, 4006 retirement
// annuity). A claim left empty counts the certificate's amount, a claim typed holds.
// Aged 40, salary (3601) 420 000, PAYE 88 000; 27.5% x 420 000 = 115 500 binds nothing:
//   31 500 counted: taxable income 388 500; 77 362 + 31% x 18 000 = 82 942 less 17 235
//     = 65 707; refund 22 293
//   20 000 typed beside a 4001 of 31 500: 400 000; 86 507 - 17 235 = 69 272; refund 18 728
//   40 000 typed: 380 000; 80 307 - 17 235 = 63 072; refund 24 928
//   no contribution anywhere: 420 000; 92 707 - 17 235 = 75 472; refund 12 528
//   4001 31 500, 4003 10 000 and 4006 20 000 all left empty: 61 500; 358 500;
//     42 678 + 26% x 121 400 = 74 242 less 17 235 = 57 007; refund 30 993
//   4001 31 500 left empty beside a 4006 claim of 20 000 typed with no 4006 on the
//     certificate: 51 500; 368 500; 42 678 + 26% x 131 400 = 76 842 - 17 235 = 59 607;
//     refund 28 393
TEST_F(Assessment, CertificatesContributionsCountWhereTheClaimIsLeftEmpty) {
    struct Case {
        const char* what;
        double cert4001, cert4003, cert4006, claim4001, claim4003, claim4006;
        double counted, taxable, tax, refund;
    } cases[] = {
        {"4001 with the claim empty", 31500, 0, 0, 0, 0, 0, 31500, 388500, 65707, 22293},
        {"4003 with the claim empty", 0, 31500, 0, 0, 0, 0, 31500, 388500, 65707, 22293},
        {"4006 with the claim empty", 0, 0, 31500, 0, 0, 0, 31500, 388500, 65707, 22293},
        {"a smaller claim typed holds", 31500, 0, 0, 20000, 0, 0, 20000, 400000, 69272, 18728},
        {"a larger claim typed holds", 31500, 0, 0, 40000, 0, 0, 40000, 380000, 63072, 24928},
        {"a provident claim typed holds", 0, 31500, 0, 0, 20000, 0, 20000, 400000, 69272, 18728},
        {"an annuity claim typed holds", 0, 0, 31500, 0, 0, 40000, 40000, 380000, 63072, 24928},
        {"no contributions", 0, 0, 0, 0, 0, 0, 0, 420000, 75472, 12528},
        {"all three empty", 31500, 10000, 20000, 0, 0, 0, 61500, 358500, 57007, 30993},
        {"one empty beside one typed", 31500, 0, 0, 0, 0, 20000, 51500, 368500, 59607, 28393},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.PERS5 = 40;
        withCertificates(p, {certificate(3601, 420000)});
        // The certificates' totals as the income screen's totals leave them.
        p.IRP5TOT4001 = c.cert4001;
        p.IRP5TOT4003 = c.cert4003;
        p.IRP5TOT4006 = c.cert4006;
        p.tp2 = 88000;
        p.ded4 = c.claim4001;
        p.cprov = c.claim4003;
        p.ded6 = c.claim4006;
        assess(p);
        EXPECT_DOUBLE_EQ(p.RetFundContribsClaimed, c.counted);
        EXPECT_DOUBLE_EQ(p.RetFundDeductionLimit, c.counted);
        EXPECT_EQ(p.TaxableIncome, c.taxable);
        EXPECT_NEAR(p.TaxAfterRebates, c.tax, 1e-6);
        EXPECT_NEAR(p.AmountDue, c.refund, 1e-6);
        EXPECT_EQ(p.DueToTaxpayer, 1);
        EXPECT_DOUBLE_EQ(p.AT2026PenFunRFCont, c.counted);
        // The claims as typed are left as they were.
        EXPECT_EQ(p.ded4, c.claim4001);
        EXPECT_EQ(p.cprov, c.claim4003);
        EXPECT_EQ(p.ded6, c.claim4006);
    }
}

// ------------------------------------------------------------------ one person, one result

// A person with a bit of everything.
data::Person fullPerson() {
    data::Person p;
    p.Surname = "Dlamini";
    p.pers2 = "T.M.";
    p.PERS5 = 67;
    withCertificates(p, {certificate(3601, 550000), certificate(3603, 120000), certificate(3701, 60000)});
    p.IRP5TOT3906 = 0;
    p.InterestInc4201 = 80000;
    p.ForDivInc4216 = 9000;
    p.TP6D = 500;
    p.ForInterest4218 = 20000;
    p.TP6I = 3000;
    p.ForeignCapGain4252 = 100000;
    p.AdditCapGainForeign = 0;
    p.ForCGTTaxCred4114 = 4000;
    p.TACapGain = 60000;
    p.ProfBuss4222 = 70000;
    p.LBTCalcedTotal3697 = 40000;
    p.ded4 = 40000;
    p.ded6 = 60000;
    p.ExcessRAPremsPrevYear = 10000;
    p.ded3 = 20000;
    p.ded8 = 35000;
    p.lumps(2026).RRExGrtCTY0204 = 80000;
    p.FstLumpTaken2026 = 1;
    p.lumps(2019).RRExGrtCTY0204 = 30000;
    p.Code3614 = 5000;
    p.tp2 = 150000;
    p.tp3 = 20000;
    p.TFITax4114 = 1200;
    return p;
}

// Installs a medical credits calculation that measures 7.5% of this run's taxable income.
void installMedical(std::vector<MedicalCreditIncome>* seen = nullptr) {
    SetMedicalCreditsCalculator([seen](data::Person& p, const MedicalCreditIncome& in) {
        if (seen) seen->push_back(in);
        const double taxable = in.TotalIncome - in.DeductionsAllowedTotal + in.IRP5TOT3906 + in.IRP5TOT3901 -
                               in.ExemptPorExGrat + in.TotAdjustTaxableInc;
        p.DedScreMedAidTaxFreeAllow = 9000;
        p.AllowableMedClaim = 9000 + 0.01 * std::max(0.0, taxable);
    });
}

void expectSameFigures(const data::Person& a, const data::Person& b) {
    EXPECT_EQ(a.TotalIncome, b.TotalIncome);
    EXPECT_EQ(a.TotalDeductions, b.TotalDeductions);
    EXPECT_EQ(a.DeductionsAllowedTotal, b.DeductionsAllowedTotal);
    EXPECT_EQ(a.TaxableIncome, b.TaxableIncome);
    EXPECT_EQ(a.TaxBeforeRebates, b.TaxBeforeRebates);
    EXPECT_EQ(a.AllowableMedClaim, b.AllowableMedClaim);
    EXPECT_EQ(a.LumpSumTotal, b.LumpSumTotal);
    EXPECT_EQ(a.LumpSumTax, b.LumpSumTax);
    EXPECT_EQ(a.ForeignTaxCredit, b.ForeignTaxCredit);
    EXPECT_EQ(a.TaxSubtotal, b.TaxSubtotal);
    EXPECT_EQ(a.TaxAfterRebates, b.TaxAfterRebates);
    EXPECT_EQ(a.AmountDue, b.AmountDue);
    EXPECT_EQ(a.DueToTaxpayer, b.DueToTaxpayer);
    EXPECT_EQ(a.ExcessRAPremsNextYear, b.ExcessRAPremsNextYear);
    EXPECT_EQ(a.ForCGTTaxCred4114, b.ForCGTTaxCred4114);
    EXPECT_EQ(a.AT2026TotTaxDue, b.AT2026TotTaxDue);
}

TEST_F(Assessment, RunTwiceGivesTheFiguresOfOneRun) {
    installMedical();
    data::Person once = fullPerson();
    assess(once);
    data::Person twice = fullPerson();
    assess(twice);
    assess(twice);
    expectSameFigures(once, twice);
    EXPECT_GT(once.AllowableMedClaim, 9000);
}

TEST_F(Assessment, MedicalCreditsMeasuredOnThisRunsIncome) {
    std::vector<MedicalCreditIncome> seen;
    installMedical(&seen);
    data::Person p = fullPerson();
    p.TotalIncome = 1; // what a previous run might have left
    p.DeductionsAllowedTotal = 999999;
    assess(p);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].TotalIncome, p.TotalIncome);
    EXPECT_EQ(seen[0].DeductionsAllowedTotal, p.DeductionsAllowedTotal);
    EXPECT_EQ(seen[0].IRP5TOT3901, 0);
}

TEST_F(Assessment, EarlierRunsAndScreensLeaveNoTrace) {
    // The open individual after another client and after the income screen left stale
    // figures (net business profit, foreign gross, a quick-tax lump sum) gives the figures
    // of a fresh run.
    data::Person fresh = fullPerson();
    assess(fresh);

    data::Person& open = data::CD().person;
    open = fullPerson();
    open.lumps(2025).RetireDeathAfter = 500000; // another client ...
    CalcAssessment();
    data::Person stale = fullPerson();
    stale.NetBusinessProfit = -12345;
    stale.ForeignIncomeGross = 0;
    stale.LumpSumTotal = 777777;
    stale.TaxableIncome = 5;
    open = stale; // ... then this one, with stale working figures
    CalcAssessment();
    expectSameFigures(open, fresh);
    EXPECT_EQ(open.NetBusinessProfit, 70000);
    EXPECT_EQ(open.ForeignIncomeGross, 70000);
}

TEST_F(Assessment, InputsAreNotOverwritten) {
    data::Person p;
    p.MCode3699 = 300000;
    p.ForCGTTaxCred4114 = 4000; // typed before the foreign gain is entered
    p.IRP5TOT3901 = 90000;
    assess(p);
    EXPECT_EQ(p.ForCGTTaxCred4114, 4000);
    EXPECT_EQ(p.IRP5TOT3901, 90000);
    EXPECT_EQ(p.ForTaxCredCGTShare, 0); // no foreign gain: the credit does not count
    EXPECT_EQ(p.ForeignTaxCredit, 0);
    EXPECT_EQ(p.TotalIncome, 300000); // nor does code 3901

    // Once the gain is there, the typed credit counts (limited by the tax on the gain).
    p.ForeignCapGain4252 = 100000;
    p.AdditCapGainForeign = 100000;
    p.TACapGain = 24000;
    assess(p);
    EXPECT_GT(p.ForTaxCredCGTShare, 0);
    EXPECT_LE(p.ForTaxCredCGTShare, 4000);
}

TEST_F(Assessment, ForeignGainTakenWholeOutsideCommunityOfProperty) {
    // A gain of 100 000 under code 4252 outside community of property; the typed credit of
    // 3 000 fits under the limit on the tax on the gain (24 000 / taxable income x tax).
    data::Person p;
    p.MCode3699 = 376000;
    p.ForeignCapGain4252 = 100000;
    p.TACapGain = 24000;
    p.ForCGTTaxCred4114 = 3000;
    assess(p);
    EXPECT_GT(p.ForeignCGTCreditLimit, 3000);
    EXPECT_EQ(p.ForTaxCredCGTShare, 3000);
    EXPECT_EQ(p.ForeignTaxCredit, 3000);
}

TEST_F(Assessment, CapitalGainsCreditNeverExceedsTheTaxpayersShareOfTheForeignTax) {
    // Foreign gain 100 000 under code 4252 with 1 000 foreign tax on it; salary 396 000 and
    // a taxable gain of 4 000 give a taxable income of 400 000 (tax 86 507).
    //   in community of property the taxpayer's gain is 50 000 and his foreign tax 500:
    //     G = (50 000 - 40 000) x 40% = 4 000, limit 4 000 / 400 000 x 86 507 = 865.07;
    //     the credit is the smaller of the limit and the 500 he bore
    //   outside it the gain is 100 000 and the tax 1 000:
    //     G = 24 000, limit 24 000 / 400 000 x 86 507 = 5 190.42; credit 1 000
    struct Case {
        const char* status;
        double limit, credit;
    };
    const Case cases[] = {
        {"Married in c.o.p.", 4000.0 / 400000 * 86507, 500},
        {"Married out of c.o.p.", 24000.0 / 400000 * 86507, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        data::Person p;
        p.MarriageDet = c.status;
        p.MCode3699 = 396000;
        p.TACapGain = 4000;
        p.ForeignCapGain4252 = 100000;
        p.AdditCapGainForeign = 100000;
        p.ForCGTTaxCred4114 = 1000;
        assess(p);
        EXPECT_EQ(p.TotalIncome, 400000);
        EXPECT_NEAR(p.ForeignCGTCreditLimit, c.limit, 1e-6);
        EXPECT_NEAR(p.ForTaxCredCGTShare, c.credit, 1e-6);
        EXPECT_NEAR(p.ForeignTaxCredit, c.credit, 1e-6);
        EXPECT_EQ(p.ForCGTTaxCred4114, 1000); // the typed credit stays as typed
    }
}

TEST_F(Assessment, AmountDueCountsTheTaxOnExcessContributionsOnce) {
    struct Case {
        const char* what;
        double salary, paye, tfi;
        double due;
        int toTaxpayer;
    };
    // Salary 300 000: tax 42 678 + 62 900 x 26% = 59 032, less 17 235 = 41 797.
    const Case cases[] = {
        {"refund", 300000, 50000, 0, 50000 - 41797, 1},
        {"refund with the 40% charge in the tax", 300000, 50000, 4000, 50000 - 45797, 1},
        {"the charge turns a refund into tax due", 300000, 43000, 12000, 53797 - 43000, 0},
        {"tax due", 300000, 30000, 0, 41797 - 30000, 0},
        {"paid exactly", 300000, 41797, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.MCode3699 = c.salary;
        p.tp2 = c.paye;
        p.TFITax4114 = c.tfi;
        assess(p);
        EXPECT_NEAR(p.TaxAfterRebates, 41797 + c.tfi, 1e-6);
        EXPECT_NEAR(p.AmountDue, c.due, 1e-6);
        EXPECT_EQ(p.DueToTaxpayer, c.toTaxpayer);
        const AssessmentDisplay d = assessmentDisplay(p);
        EXPECT_EQ(d.dueVisible, c.due != 0);
        EXPECT_EQ(d.dueCaption, c.toTaxpayer ? "Due to you(allowable) R:" : "Due by you  R:");
        EXPECT_EQ(caption(d, 15), c.toTaxpayer ? "Due to you(allowable)" : "Due by you");
    }
}

TEST_F(Assessment, ForeignCreditLimitSharesOnlyTheDeductionsAllowedThatBelongToNoOneIncome) {
    // s6quat(1B)(a): the limit is the normal tax in the proportion of the taxable income from
    // foreign sources to the whole taxable income. The foreign income bears its share of the
    // deductions as allowed (a contribution above the s11F limit or a donation above the
    // s18A 10% reduces no income), and a deduction that belongs to one South African income
    // (the s8(1)(b) travel claim against the travel allowance 3701) is not shared with it.
    // Age 40; foreign dividends (4216) 90 000 with foreign tax (4112) 31 500: s10B(3) puts
    // 20/45, 40 000, in income.
    //   salary 400 000, retirement annuity 200 000: total income 440 000; s11F allows
    //     27.5% x 440 000 = 121 000; taxable income 319 000; tax 42 678 + 26% x 81 900 =
    //     63 972; foreign taxable income 40 000 - 40 000 / 440 000 x 121 000 = 29 000;
    //     limit 29 000 / 319 000 x 63 972 = 5 815.64
    //   salary 400 000, donations 80 000: s18A allows 10% x 440 000 = 44 000; taxable income
    //     396 000; tax 77 362 + 31% x 25 500 = 85 267; foreign 40 000 - 40 000 / 440 000 x
    //     44 000 = 36 000; limit 36 000 / 396 000 x 85 267 = 7 751.55
    // Foreign dividends 120 000 with foreign tax 36 000: 53 333.33 in income.
    //   salary 450 000, travel allowance 90 000 and a claim of 90 000: taxable income
    //     593 333.33 - 90 000 = 503 333.33; tax 77 362 + 31% x 132 833.33 = 118 540.33; the
    //     claim belongs to the allowance: limit 53 333.33 / 503 333.33 x 118 540.33 =
    //     12 560.56
    struct Case {
        const char* name;
        double salary, travelAllowance, dividends, foreignTax;
        std::function<void(data::Person&)> deductions;
        double taxable, limit;
    };
    const Case cases[] = {
        {"retirement annuity above the s11F limit", 400000, 0, 90000, 31500, [](data::Person& p) { p.ded6 = 200000; },
         319000, 29000.0 / 319000 * 63972},
        {"donations above the s18A limit", 400000, 0, 90000, 31500, [](data::Person& p) { p.ded3 = 80000; }, 396000,
         36000.0 / 396000 * 85267},
        {"travel claim against the travel allowance", 450000, 90000, 120000, 36000,
         [](data::Person& p) { p.ded8 = 90000; }, 503333, 53333.33 / 503333.33 * 118540.33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::Person p;
        p.PERS5 = 40;
        data::TaxCertificate cert = certificate(3601, c.salary);
        cert.CertIncomeRecCode[1] = 3701;
        cert.CertIncomeRec[1] = c.travelAllowance;
        withCertificates(p, {cert});
        p.ForDivInc4216 = c.dividends;
        p.TP6D = c.foreignTax;
        c.deductions(p);
        assess(p);
        EXPECT_NEAR(p.TaxableIncome, c.taxable, 1);
        EXPECT_NEAR(p.ForeignCreditLimit, c.limit, 0.01);
        EXPECT_NEAR(p.ForeignTaxCredit, c.limit, 0.01);
        EXPECT_EQ(p.ForeignTaxCreditLimited, 1);
    }
}

TEST_F(Assessment, ForeignTaxBeyondTheLimitIsCarriedForward) {
    // s6quat(1B)(b): foreign taxes beyond the limit are carried forward (up to seven years)
    // and credited in a later year within that year's limit, after the year's own taxes.
    // Age 40, salary 400 000, foreign dividends 90 000 (40 000 in income):
    //   with the retirement annuity of 200 000 and foreign tax 31 500 the limit is
    //     5 815.64 (29 000 / 319 000 x 63 972): 31 500 - 5 815.64 = 25 684.36 carried
    //   without it: taxable income 440 000, tax 77 362 + 31% x 69 500 = 98 907; limit
    //     40 000 / 440 000 x 98 907 = 8 991.55
    //     foreign tax 3 000, 2 000 brought forward: 5 000 credited, nothing carried
    //     foreign tax 3 000, 10 000 brought forward: 3 000 + 5 991.55; 4 008.45 carried
    //   no foreign dividends, 2 000 brought forward: no limit; the 2 000 carried on
    struct Case {
        const char* name;
        double dividends, foreignTax, broughtForward, annuity;
        double credit, carried;
    };
    const double limit = 40000.0 / 440000 * 98907;
    const Case cases[] = {
        {"this year's tax beyond the limit", 90000, 31500, 0, 200000, 29000.0 / 319000 * 63972,
         31500 - 29000.0 / 319000 * 63972},
        {"brought forward within the limit", 90000, 3000, 2000, 0, 5000, 0},
        {"brought forward beyond the limit", 90000, 3000, 10000, 0, limit, 13000 - limit},
        {"no foreign income", 0, 0, 2000, 0, 0, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::Person p;
        p.PERS5 = 40;
        withCertificates(p, {certificate(3601, 400000)});
        p.ForDivInc4216 = c.dividends;
        p.TP6D = c.foreignTax;
        p.ForTaxCredBF = c.broughtForward;
        p.ded6 = c.annuity;
        assess(p);
        EXPECT_NEAR(p.ForeignTaxCredit, c.credit, 0.005);
        EXPECT_NEAR(p.ForeignTaxCreditCF, c.carried, 0.005);
        EXPECT_EQ(p.ForTaxCredBF, c.broughtForward); // the typed figure stays as typed
    }
}

TEST_F(Assessment, RefundNeverExceedsPaymentsOtherThanTheForeignCredit) {
    // The only payment is a foreign tax credit of 1 000 on foreign interest of 10 000, on a
    // tax of nil after rebates: nothing is refunded.
    data::Person p;
    p.ForInterest4218 = 10000;
    p.TP6I = 1000;
    p.MCode3699 = 80000;
    assess(p);
    EXPECT_GT(p.ForeignTaxCredit, 0);
    EXPECT_EQ(p.TaxAfterRebates, 0);
    EXPECT_EQ(p.AmountDue, 0);
    EXPECT_FALSE(assessmentDisplay(p).dueVisible);
}

// ------------------------------------------------------------------ the display

TEST_F(Assessment, DisplayLayouts) {
    struct Case {
        const char* what;
        double code3906, capGain;
        int height;
        bool rates;
    };
    const Case cases[] = {
        {"plain", 0, 0, 6015, true},
        {"capital gain", 0, 30000, 5040, false},
        {"code 3906", 10000, 0, 6265, true},
        {"code 3906 and a capital gain", 10000, 30000, 5290, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.MCode3699 = 300000;
        p.IRP5TOT3906 = c.code3906;
        p.TACapGain = c.capGain;
        assess(p);
        const AssessmentDisplay d = assessmentDisplay(p);
        EXPECT_EQ(d.windowHeightTwips, c.height);
        EXPECT_EQ(d.ratesVisible, c.rates);
        EXPECT_EQ(d.layout3906, c.code3906 > 0);
        EXPECT_EQ(caption(d, 8), "Less rebates");
        if (c.code3906 > 0) {
            EXPECT_EQ(caption(d, 0), "Total income for tax(incl. 3906 inc.)");
            EXPECT_EQ(caption(d, 3), "Taxable income(excl. 3906 inc.)");
            EXPECT_EQ(d.label1FontName, "MS Serif");
            EXPECT_EQ(d.label1FontSize, 7);
            EXPECT_EQ(d.frame1HeightTwips, 2220);
            EXPECT_EQ(d.frame2TopTwips, 2100);
            EXPECT_EQ(d.frame3TopTwips, 4770);
            EXPECT_EQ(d.label2[5], vb::Format(p.EXTRATaxPenLumpT2N1, "## ### ### ##0.00"));
            EXPECT_NEAR(p.EXTRATaxPenLumpT2N1, 10000 * p.AverageTaxRate / 100, 1e-9);
        } else {
            EXPECT_EQ(caption(d, 0), "Total income for tax");
            EXPECT_EQ(caption(d, 3), "Taxable income");
            EXPECT_EQ(d.label1FontName, "MS Sans Serif");
            EXPECT_EQ(d.label1FontSize, 8);
            EXPECT_EQ(d.frame1HeightTwips, 1980);
            EXPECT_EQ(d.frame2TopTwips, 1860);
            EXPECT_EQ(d.frame3TopTwips, 4530);
        }
    }
}

TEST_F(Assessment, StatusBarForAnUnnamedTaxpayerAndNothingDue) {
    data::Person p;
    assess(p);
    const AssessmentDisplay d = assessmentDisplay(p);
    EXPECT_FALSE(d.taxpayerVisible);
    EXPECT_FALSE(d.dueVisible);
    EXPECT_EQ(d.label3[6], "0.00");
    EXPECT_EQ(caption(d, 15), "Due to you(allowable)");
}

TEST_F(Assessment, TaxPaidCaptionFollowsThisPersonOnly) {
    // Foreign interest credit above the limit: "Tax paid (incl. s6quat)".
    data::Person withCredit;
    withCredit.MCode3699 = 300000;
    withCredit.ForInterest4218 = 10000;
    withCredit.TP6I = 5000;
    assess(withCredit);
    EXPECT_GT(withCredit.ForeignCreditLimit, 0);
    EXPECT_LT(withCredit.ForeignCreditLimit, 5000);
    EXPECT_EQ(caption(assessmentDisplay(withCredit), 6), "Tax paid (incl. s6quat)");

    // Within the limit, and with nothing foreign at all (claimed and limit both 0): "Tax paid".
    data::Person within = withCredit;
    within.TP6I = 100;
    assess(within);
    EXPECT_EQ(caption(assessmentDisplay(within), 6), "Tax paid");
    data::Person nothing;
    nothing.MCode3699 = 300000;
    assess(nothing);
    EXPECT_EQ(caption(assessmentDisplay(nothing), 6), "Tax paid");

    // The year's taxes within the limit, those brought forward (s6quat(1B)(b)) beyond what
    // they leave of it: the limit applies, the caption and the s6quat mark say so, and the
    // excess is carried forward; brought forward within the limit, neither.
    data::Person broughtForward = within;
    broughtForward.ForTaxCredBF = 5000;
    assess(broughtForward);
    EXPECT_EQ(caption(assessmentDisplay(broughtForward), 6), "Tax paid (incl. s6quat)");
    EXPECT_EQ(broughtForward.ForeignTaxCreditLimited, 1);
    EXPECT_NEAR(broughtForward.ForeignTaxCreditCF, 5100 - broughtForward.ForeignCreditLimit, 1e-6);
    // The auto summary shows what is carried forward, as the income screen does.
    EXPECT_EQ(assessmentDisplay(broughtForward).label3[9],
              vb::Format(broughtForward.ForeignTaxCreditCF, "## ### ### ##0.00"));
    EXPECT_EQ(assessmentDisplay(within).label3[9], "0.00");
    data::Person fits = within;
    fits.ForTaxCredBF = 50;
    assess(fits);
    EXPECT_EQ(caption(assessmentDisplay(fits), 6), "Tax paid");
    EXPECT_EQ(fits.ForeignTaxCreditLimited, 0);
    EXPECT_NEAR(fits.ForeignTaxCredit, 150, 1e-6);
}

TEST_F(Assessment, CalcAssessmentPublishesToTheListener) {
    int calls = 0;
    AssessmentDisplay last;
    test_support::WindowSideStandIn windows;
    windows.assessment = [&](const AssessmentDisplay& d) {
        ++calls;
        last = d;
    };
    data::CD().person = fullPerson();
    CalcAssessment();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(last.taxpayerText, "T.M. Dlamini ");
    EXPECT_EQ(last.exemptBFRF, 10000);
    EXPECT_EQ(last.label3[5], vb::Format(data::CD().person.TaxesPaid, "## ### ### ##0.00"));
    // The rates stand in their frame only in a year without a capital gain or a lump sum;
    // while the frame is hidden they are not written.
    const bool shown = data::CD().person.TACapGain == 0 && engine::lumpSumsOfTheYear(data::CD().person) == 0;
    EXPECT_EQ(last.ratesVisible, shown);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(last.label4[i].right(1), shown ? "%" : "") << i;
    data::CD().person.TACapGain = 0;
    data::CD().person.lumps(2026) = {};
    data::CD().person.Code3614 = 0;
    CalcAssessment();
    ASSERT_TRUE(last.ratesVisible);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(last.label4[i].right(1), "%") << i;
}

// CalcAssessment refills one display and rewrites only the texts whose figure changed:
// after any run it must read as a display made afresh for that person, also when the
// layout changes (code-3906 income) or a figure comes back to an earlier value.
TEST_F(Assessment, ARefilledDisplayReadsAsAFreshOne) {
    data::Person a = fullPerson();
    a.IRP5TOT3906 = 18000; // the layout with code-3906 income
    assess(a);
    data::Person b = fullPerson();
    b.MCode3699 += 123456.78;
    b.IRP5TOT3906 = 0;
    b.Surname = "Other";
    assess(b);
    data::Person c; // nothing at all
    assess(c);
    auto same = [](const AssessmentDisplay& x, const AssessmentDisplay& y) {
        EXPECT_EQ(x.dueAmount, y.dueAmount);
        EXPECT_EQ(x.taxpayerText, y.taxpayerText);
        EXPECT_EQ(x.taxpayerVisible, y.taxpayerVisible);
        EXPECT_EQ(x.captions, y.captions);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(x.label2[i], y.label2[i]) << "Label2 " << i;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(x.label3[i], y.label3[i]) << "Label3 " << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(x.label4[i], y.label4[i]) << "Label4 " << i;
        EXPECT_EQ(x.layout3906, y.layout3906);
        EXPECT_EQ(x.windowHeightTwips, y.windowHeightTwips);
    };
    AssessmentDisplay d;
    for (const data::Person* p : {&a, &b, &a, &c, &b, &b, &a}) {
        fillAssessmentDisplay(*p, d);
        same(d, assessmentDisplay(*p));
    }
}

TEST_F(Assessment, RatesFormattedToThreeDecimals) {
    data::Person p;
    p.TaxableIncome = 500000; // an average rate is shown only where there is taxable income
    p.AverageTaxRate = 23.4567;
    EXPECT_EQ(assessmentDisplay(p).label4[0], "23.457%");
}

} // namespace

// s11F(2)(b): 27.5% of the higher of remuneration (Fourth Schedule par 1) and taxable
// income. Every taxable benefit on the certificate is remuneration, a taxable bursary (3809)
// as its foreign twin (3859) and an employer's fund contribution on foreign service (3867)
// as 3817; the right of use of a car (3802) counts 80% (par 1 (cB)). Aged 45, salary
// 400 000, a rental loss of 150 000, retirement-annuity contributions 150 000:
TEST_F(Assessment, TaxableBenefitsAreRemunerationForTheFundLimit) {
    struct Case {
        const char* what;
        int code;
        double benefit, contributions, deduction, carried, taxableIncome, tax;
    };
    const Case cases[] = {
        // 460 000 x 27.5% = 126 500 (taxable income before it 310 000: 85 250); 310 000 -
        // 126 500 = 183 500, 18% = 33 030 - 17 235 = 15 795; 23 500 carried forward.
        {"taxable bursary 3809", 3809, 60000, 150000, 126500, 23500, 183500, 15795},
        {"its twin 3859", 3859, 60000, 150000, 126500, 23500, 183500, 15795},
        {"3867 as 3817", 3867, 60000, 150000, 126500, 23500, 183500, 15795},
        // 400 000 + 80% x 60 000 = 448 000 x 27.5% = 123 200; 186 800 x 18% = 33 624 - 17 235
        {"company car 3802 at 80%", 3802, 60000, 150000, 123200, 26800, 186800, 16389},
        // Contributions below both limits (126 500 and the R350 000): all of 100 000 taken;
        // 210 000: 37 800 - 17 235 = 20 565.
        {"bursary, contributions below the limits", 3809, 60000, 100000, 100000, 0, 210000, 20565},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.PERS5 = 45;
        data::TaxCertificate cert = certificate(3601, 400000);
        cert.CertIncomeRecCode[1] = static_cast<int16_t>(c.code);
        cert.CertIncomeRec[1] = c.benefit;
        withCertificates(p, {cert});
        p.LBTCalcedTotal3698 = -150000; // the rental statement's loss
        p.ded6 = c.contributions;
        assess(p);
        EXPECT_NEAR(p.RetFundDeductionAllowed, c.deduction, 1e-6);
        EXPECT_NEAR(p.ExcessRAPremsNextYear, c.carried, 1e-6);
        EXPECT_EQ(p.TaxableIncome, c.taxableIncome);
        EXPECT_NEAR(p.TaxAfterRebates, c.tax, 1e-6);
    }
}
