// The tax-free investment limit, the foreign remuneration exemption and a certificate's
// retirement-fund total.
#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "individual/income_totals.h"

#include <gtest/gtest.h>

using namespace individual;

TEST(TaxFreeInvestments, ExcessOverTheProRatedLimit) {
    struct Case {
        double days, contributions, excess, tax;
        const char* caption;
    } cases[] = {
        {200, 20000, 273.972602739726, 109.58904109589, "Excess of R 19 726"},
        {365, 36001, 1, 0.4, "Excess of R 36 000"},
        {365, 36000, 0, 0, "Excess of R 36 000"},
        {0, 100, 100, 40, "Excess of R 0"},
    };
    for (const auto& c : cases) {
        data::Person p;
        p.AssessmentDays = c.days;
        p.TFIContri4204 = c.contributions;
        const auto r = CalcExcessTaxFreeInt(p);
        EXPECT_NEAR(p.TFIExcess4205, c.excess, 1e-6) << c.days;
        EXPECT_NEAR(p.TFITax4114, c.tax, 1e-6) << c.days;
        EXPECT_EQ(r.caption, c.caption);
    }
}

TEST(TaxFreeInvestments, InterestFrameStatus) {
    data::Person p;
    CalcExcessTaxFreeInt(p);
    EXPECT_EQ(p.ITBankInt, 0);
    p.iinvintinc = 1;
    CalcExcessTaxFreeInt(p);
    EXPECT_EQ(p.ITBankInt, 1);
}

TEST(ForeignRemuneration, ExemptionAndTravelAllowance) {
    struct Case {
        double pay, allowance;
        int16_t answer;
        double exempt, added;
        const char* message;
    } cases[] = {
        {2000000, 200000, 1, 1250000, 750000, "Only R 75 000 of foreign T/A allowed"},
        {800000, 100000, 1, 800000, 0, "No claim allowed against foreign T/A"},
        {800000, 100000, 2, 0, 800000, "Only R 100 000 of foreign T/A allowed"},
        {800000, 100000, 0, 0, 800000, "Only R 100 000 of foreign T/A allowed"},
        {500000, 0, 1, 500000, 0, ""},
    };
    for (const auto& c : cases) {
        data::Person p;
        p.RemOffShore4220 = c.pay;
        p.RemOffShoreTA4220 = c.allowance;
        p.OneMillExempYesNo = c.answer;
        CalcExPatTax(p);
        EXPECT_EQ(p.RemOffShoreExempt4220, c.exempt) << c.pay << " " << c.answer;
        EXPECT_EQ(p.RemOffShoreAddInc4220, c.added) << c.pay << " " << c.answer;
        EXPECT_EQ(p.ForeignTAMsg, c.message) << c.pay << " " << c.answer;
    }
}

TEST(ForeignRemuneration, TotalsReachTheAssessment) {
    data::Person p;
    p.ProfBuss4222 = 100000;
    p.LossFarm0193 = 30000;
    p.RemOffShore4220 = 2000000;
    p.OneMillExempYesNo = 1;
    CalcExPatTax(p);
    EXPECT_EQ(p.NetBusinessProfit, 820000);
    EXPECT_EQ(p.ForeignIncomeGross, 2070000);
    engine::assess(p);
    EXPECT_EQ(p.NetBusinessProfit, 820000);
    EXPECT_GE(p.TotalIncome, 820000);
}

TEST(ForeignRemuneration, RecomputedWithNoRemuneration) {
    // Parts worked out for an earlier figure never outlive it.
    data::Person p;
    p.RemOffShoreExempt4220 = 1250000;
    p.RemOffShoreAddInc4220 = 750000;
    p.NetBusinessProfit = 750000;
    p.ForeignTAMsg = QStringLiteral("Only R 75 000 of foreign T/A allowed");
    p.OneMillExempYesNo = 1;
    CalcExPatTax(p);
    EXPECT_EQ(p.RemOffShoreExempt4220, 0);
    EXPECT_EQ(p.RemOffShoreAddInc4220, 0);
    EXPECT_EQ(p.NetBusinessProfit, 0);
    EXPECT_TRUE(p.ForeignTAMsg.isEmpty());
}

TEST(ForeignRemuneration, AllowanceWithoutRemunerationDoesNotFail) {
    data::Person p;
    p.RemOffShoreTA4220 = 1000;
    p.OneMillExempYesNo = 1;
    CalcExPatTax(p);
    EXPECT_EQ(p.ForeignTAMsg, "Only R 1 000 of foreign T/A allowed");
}

TEST(RetirementFundContributions, TotalAndButton) {
    data::TaxCertificate c;
    EXPECT_FALSE(AddRFundContriTotal(c));
    c.CertRFundContri[6] = 1000; // only an arrear pension contribution
    EXPECT_TRUE(AddRFundContriTotal(c));
    EXPECT_EQ(c.CertRFundContriTotal, 0);
    c.CertRFundContri[0] = 5000;
    c.CertRFundContri[3] = -6000;
    EXPECT_FALSE(AddRFundContriTotal(c));
    EXPECT_EQ(c.CertRFundContriTotal, -1000);
}
