// The company tax computation: the 2026 tables, the assessed-loss set-off and the
// provisional payments, on a company of the test's own.

#include "company/company_tax.h"
#include "data/CompanyData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using company::ComputeCompanyTax;

data::Company companyOf(int type, double net, double adjustments = 0, double loss = 0) {
    data::Company c;
    c.TypeOfCompany = company::kTypeTexts[type];
    c.CompNetIncome = net;
    c.CompAdjustments = adjustments;
    c.CompAsseLossBF = loss;
    return c;
}

TEST(CompanyTax, SmallBusinessCorporationTable) {
    struct {
        double taxable, tax;
    } cases[] = {{-5000, 0},         {0, 0},          {95750, 0},      {200000, 7297.50}, {365000, 18847.50},
                 {365001, 18848.21}, {500000, 47198}, {550000, 57698}, {1000000, 179198}};
    for (auto& k : cases) {
        data::Company c = companyOf(company::SmallBusiness, k.taxable);
        ComputeCompanyTax(c);
        EXPECT_NEAR(c.CompTaxOnIncome, k.tax, 0.005) << k.taxable;
        // A loss is carried forward, not taxable income below nothing (s20(2)).
        EXPECT_DOUBLE_EQ(c.CompTaxableIncome, std::max(k.taxable, 0.0));
    }
}

TEST(CompanyTax, TurnoverTableOnTheTurnoverAlone) {
    struct {
        double turnover, tax;
    } cases[] = {{335000, 0}, {400000, 650}, {600000, 3650}, {1000000, 14150}};
    for (auto& k : cases) {
        // Neither the adjustments nor an assessed loss change the turnover tax.
        data::Company c = companyOf(company::Turnover, k.turnover, 100000, -300000);
        ComputeCompanyTax(c);
        EXPECT_NEAR(c.CompTaxOnIncome, k.tax, 0.005) << k.turnover;
        EXPECT_DOUBLE_EQ(c.CompTaxableIncome, k.turnover);
        EXPECT_EQ(c.CompAsseLossCF, 0);
    }
}

TEST(CompanyTax, TurnoverAboveTheLimitStillPaysTax) {
    // Only a record filled elsewhere reaches here; its tax is never 0.
    data::Company c = companyOf(company::Turnover, 1000001);
    ComputeCompanyTax(c);
    EXPECT_NEAR(c.CompTaxOnIncome, 14150.03, 0.005);
}

// Sixth Schedule par 5 and 6(a): the taxable turnover is the qualifying turnover (receipts
// not of a capital nature, par 1) and 50% of the receipts from business assets sold; the
// R1 000 000 of par 2(1) measures the qualifying turnover only, so the taxable turnover may
// pass it. The 2026 table's top band, 6 650 + 3% above 750 000, has no ceiling.
//   1 000 000 and an asset sold for 200 000: 1 100 000; 6 650 + 3% x 350 000 = 17 150
//     (before: 14 150, the receipts had nowhere to go).
//   600 000 and 300 000: 750 000; 1 650 + 2% x 250 000 = 6 650.
//   900 000 and 500 000: 1 150 000; 6 650 + 3% x 400 000 = 18 650.
//   1 000 000 and nothing sold: 14 150.
TEST(CompanyTax, TaxableTurnoverTakesHalfTheReceiptsFromBusinessAssetsSold) {
    struct {
        double turnover, receipts, taxable, tax;
    } cases[] = {{1000000, 200000, 1100000, 17150},
                 {600000, 300000, 750000, 6650},
                 {900000, 500000, 1150000, 18650},
                 {1000000, 0, 1000000, 14150},
                 {400000, -50000, 400000, 650}}; // a negative typed receipt adds nothing
    for (const auto& k : cases) {
        data::Company c = companyOf(company::Turnover, k.turnover);
        c.CompCapitalReceipts = k.receipts;
        ComputeCompanyTax(c);
        EXPECT_DOUBLE_EQ(c.CompTaxableIncome, k.taxable) << k.turnover << " " << k.receipts;
        EXPECT_NEAR(c.CompTaxOnIncome, k.tax, 0.005) << k.turnover << " " << k.receipts;
    }
    // Under normal tax the receipts play no part: a disposal there is a capital gain.
    data::Company basic = companyOf(company::Basic, 1000000);
    basic.CompCapitalReceipts = 200000;
    ComputeCompanyTax(basic);
    EXPECT_DOUBLE_EQ(basic.CompTaxableIncome, 1000000);
}

TEST(CompanyTax, BasicAndLabourCompaniesAt27Percent) {
    for (int type : {company::Basic, company::Labour}) {
        data::Company c = companyOf(type, 900000, 100000);
        const auto f = ComputeCompanyTax(c);
        EXPECT_DOUBLE_EQ(c.CompTaxableIncome, 1000000);
        EXPECT_DOUBLE_EQ(c.CompTaxOnIncome, 270000);
        EXPECT_DOUBLE_EQ(f.Company1stPerPayDue, 135000);
    }
}

// s12E(4)(a)(i) measures the gross income, not the net income per the financials; no window
// holds the gross income, so the practitioner answers for it when choosing the type, and a
// company of the type is taxed on the table whatever its net income. A net income of
// 20 000 001 (a gross income within R20 000 000 with a capital profit, say):
// 57 698 + 27% x (20 000 001 - 550 000) = 5 309 698.27 (before: 27% of it, 5 400 000.27).
TEST(CompanyTax, SmallBusinessTableWhateverTheNetIncome) {
    for (double net : {20000000.0, 20000001.0}) {
        data::Company c = companyOf(company::SmallBusiness, net);
        ComputeCompanyTax(c);
        EXPECT_NEAR(c.CompTaxOnIncome, 57698 + 0.27 * (net - 550000), 0.005) << net;
    }
}

TEST(CompanyTax, AssessedLossSetOff) {
    struct {
        double net, adjustments, loss, setOff, taxable, carried;
    } cases[] = {
        {3000000, 0, -5000000, -2400000, 600000, -2600000},
        {1100000, 0, -2000000, -1000000, 100000, -1000000},
        {1000000, 1, -3000000, -1000000, 1, -2000000},
        // At or below R1 000 000 the loss sets off no more than the income.
        {1000000, 0, -3000000, -1000000, 0, -2000000},
        {600000, -100000, -200000, -200000, 300000, 0},
        {2000000, 0, -500000, -500000, 1500000, 0},
        // An income that is a loss of its own sets off nothing, and joins the balance.
        {-100000, 0, -500000, 0, 0, -600000},
        // A loss typed as a positive amount is a loss.
        {2000000, 0, 500000, -500000, 1500000, 0},
    };
    for (auto& k : cases) {
        data::Company c = companyOf(company::Basic, k.net, k.adjustments, k.loss);
        const auto f = ComputeCompanyTax(c);
        EXPECT_DOUBLE_EQ(c.CompAsseLossSetOff, k.setOff) << k.net << " " << k.loss;
        EXPECT_DOUBLE_EQ(c.CompTaxableIncome, k.taxable) << k.net << " " << k.loss;
        EXPECT_DOUBLE_EQ(c.CompAsseLossCF, k.carried) << k.net << " " << k.loss;
        EXPECT_EQ(f.LossCarriedForward, k.carried != 0);
        EXPECT_LE(c.CompAsseLossBF, 0);
        EXPECT_GE(c.CompTaxOnIncome, 0);
    }
}

// s20(1)(a), s20(2): a year whose deductions exceed its income has an assessed loss of its
// own. The taxable income is nothing, and the loss is added to any balance brought
// forward to make the balance carried forward. Before, the taxable income showed the loss
// below nothing and the balance carried forward left it out.
TEST(CompanyTax, ALossOfTheYearJoinsTheBalanceCarriedForward) {
    struct {
        int type;
        double net, adjustments, broughtForward, carried;
    } cases[] = {
        {company::Basic, -100000, 0, 0, -100000},           // no balance brought forward
        {company::Basic, -100000, 0, -500000, -600000},     // 100 000 added to 500 000
        {company::Basic, 200000, -350000, -50000, -200000}, // adjustments make the loss of 150 000
        {company::Labour, -250000, 0, 0, -250000},
        {company::SmallBusiness, -50000, 10000, -30000, -70000},
        {company::Basic, 0, 0, -10000, -10000},        // no income: the balance stands
        {company::Basic, 300000, 0, -500000, -200000}, // income below the balance: 300 000 set off
    };
    for (const auto& k : cases) {
        data::Company c = companyOf(k.type, k.net, k.adjustments, k.broughtForward);
        const auto f = ComputeCompanyTax(c);
        EXPECT_DOUBLE_EQ(c.CompTaxableIncome, 0) << k.net << " " << k.broughtForward;
        EXPECT_DOUBLE_EQ(c.CompTaxOnIncome, 0);
        EXPECT_DOUBLE_EQ(c.CompAsseLossCF, k.carried) << k.net << " " << k.broughtForward;
        EXPECT_TRUE(f.LossCarriedForward);
    }
}

// Eighth Schedule par 8-10 and s26A: the year's gains less losses meet the assessed capital
// loss brought forward; a net capital gain is included in the taxable income at 80%, a net
// loss is carried forward and never reduces the other income. A basic company with a net
// income of 1 000 000 (tax at 27%).
TEST(CompanyTax, TaxableCapitalGainInTheTaxableIncome) {
    struct Case {
        const char* what;
        double gains, capitalLossBF, assessedLossBF;
        double taxableGain, capitalLossCF, taxable, assessedLossCF;
    } cases[] = {
        {"a gain", 300000, 0, 0, 240000, 0, 1240000, 0},
        {"a gain less the loss brought forward", 300000, -50000, 0, 200000, 0, 1200000, 0},
        {"the loss brought forward typed positive", 300000, 50000, 0, 200000, 0, 1200000, 0},
        {"a loss brought forward larger than the gain", 100000, -150000, 0, 0, -50000, 1000000, 0},
        {"a loss of the year joins the loss brought forward", -30000, -10000, 0, 0, -40000, 1000000, 0},
        {"a loss of the year alone", -30000, 0, 0, 0, -30000, 1000000, 0},
        {"no gains", 0, 0, 0, 0, 0, 1000000, 0},
        // 1 200 000 above R1 000 000: the set-off is the greater of R1 000 000 and 80% of it
        // (960 000) (s20(1)(a)).
        {"with an assessed loss", 300000, -50000, -2000000, 200000, 0, 200000, -1000000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        data::Company c = companyOf(company::Basic, 1000000, 0, k.assessedLossBF);
        c.CompCapGains = k.gains;
        c.CompCapLossBF = k.capitalLossBF;
        ComputeCompanyTax(c);
        EXPECT_DOUBLE_EQ(c.CompTaxableCapGain, k.taxableGain);
        EXPECT_DOUBLE_EQ(c.CompCapLossCF, k.capitalLossCF);
        EXPECT_DOUBLE_EQ(c.CompTaxableIncome, k.taxable);
        EXPECT_DOUBLE_EQ(c.CompAsseLossCF, k.assessedLossCF);
        EXPECT_NEAR(c.CompTaxOnIncome, 0.27 * k.taxable, 1e-6);
        EXPECT_LE(c.CompCapLossBF, 0);
    }
}

// s6quat(1B)(a): the credit is the foreign taxes proved payable, at most the normal tax on
// the taxable income in the proportion of the foreign taxable income to the taxable income.
// It is taken off the tax before the provisional payments (Fourth Schedule par 23(1)).
TEST(CompanyTax, ForeignTaxCreditLimitedByTheTaxableIncome) {
    struct Case {
        const char* what;
        double net, assessedLossBF, foreignIncome, foreignTax;
        double tax, credit, due, firstPayment;
    } cases[] = {
        // Tax 27 000; limit 27 000 x 20 000 / 100 000 = 5 400.
        {"within the limit", 100000, 0, 20000, 5000, 27000, 5000, 22000, 8500},
        {"beyond the limit", 100000, 0, 20000, 6000, 27000, 5400, 21600, 8100},
        {"foreign tax without foreign income", 100000, 0, 0, 5000, 27000, 0, 27000, 13500},
        // Taxable income 40 000 after the loss set off (tax 10 800): the foreign income of
        // 50 000 is more than all of it, so the whole tax may be credited, no more.
        {"foreign income beyond the taxable income", 100000, -60000, 50000, 15000, 10800, 10800, 0, 0},
        {"a credit beyond half the tax", 100000, 0, 100000, 20000, 27000, 20000, 7000, 0},
        {"no taxable income", -50000, 0, 20000, 5000, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        data::Company c = companyOf(company::Basic, k.net, 0, k.assessedLossBF);
        c.CompForeignIncome = k.foreignIncome;
        c.CompForeignTax = k.foreignTax;
        const auto f = ComputeCompanyTax(c);
        EXPECT_NEAR(c.CompTaxOnIncome, k.tax, 1e-6);
        EXPECT_NEAR(c.CompForTaxCredit, k.credit, 1e-6);
        EXPECT_NEAR(company::CompanyTaxDue(c), k.due, 1e-6);
        EXPECT_NEAR(f.Company1stPerPayDue, k.firstPayment, 1e-6);
        EXPECT_NEAR(f.Company3ndPerPayDue, k.due, 1e-6);
        EXPECT_NEAR(f.CompanyBalTaxDue, k.due, 1e-6);
    }
}

// s6quat(1B)(b): the foreign taxes beyond the limit are carried forward (up to seven years)
// and credited in a later year within that year's limit, after the year's own taxes. Tax
// 27 000 on 100 000; foreign income 20 000: limit 27 000 x 20 000 / 100 000 = 5 400.
//   foreign tax 6 000: credit 5 400, carried forward 600
//   foreign tax 3 000 and 1 500 brought forward: both fit, credit 4 500, nothing carried
//   foreign tax 3 000 and 4 000 brought forward: 3 000 + 2 400 of it; 1 600 carried
//   no foreign income, 4 000 brought forward: no limit, the 4 000 carried on
//   turnover tax, 4 000 brought forward: no s6quat credit; the 4 000 carried on
TEST(CompanyTax, ForeignTaxBeyondTheLimitIsCarriedForward) {
    struct Case {
        const char* what;
        int type;
        double foreignIncome, foreignTax, broughtForward;
        double credit, carried;
    } cases[] = {
        {"this year's tax beyond the limit", company::Basic, 20000, 6000, 0, 5400, 600},
        {"brought forward within the limit", company::Basic, 20000, 3000, 1500, 4500, 0},
        {"brought forward beyond the limit", company::Basic, 20000, 3000, 4000, 5400, 1600},
        {"no foreign income", company::Basic, 0, 0, 4000, 0, 4000},
        {"turnover tax", company::Turnover, 20000, 0, 4000, 0, 4000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        data::Company c = companyOf(k.type, 100000);
        c.CompForeignIncome = k.foreignIncome;
        c.CompForeignTax = k.foreignTax;
        c.CompForeignTaxBF = k.broughtForward;
        const auto f = ComputeCompanyTax(c);
        EXPECT_NEAR(c.CompForTaxCredit, k.credit, 1e-6);
        EXPECT_NEAR(c.CompForTaxCreditCF, k.carried, 1e-6);
        EXPECT_NEAR(f.Company1stPerPayDue, std::max(0.5 * c.CompTaxOnIncome - k.credit, 0.0), 1e-6);
        EXPECT_EQ(c.CompForeignTaxBF, k.broughtForward); // the typed figure stays as typed
    }
}

// The turnover tax is on the turnover alone: neither the capital gains nor a foreign credit
// of normal tax touch it, and the assessed capital loss brought forward is carried on.
TEST(CompanyTax, TurnoverTaxHasNoCapitalGainNorForeignCredit) {
    data::Company c = companyOf(company::Turnover, 600000);
    c.CompCapGains = 300000;
    c.CompCapLossBF = -20000;
    c.CompForeignIncome = 100000;
    c.CompForeignTax = 1000;
    const auto f = ComputeCompanyTax(c);
    EXPECT_DOUBLE_EQ(c.CompTaxableIncome, 600000);
    EXPECT_NEAR(c.CompTaxOnIncome, 3650, 1e-6);
    EXPECT_EQ(c.CompTaxableCapGain, 0);
    EXPECT_EQ(c.CompForTaxCredit, 0);
    EXPECT_EQ(c.CompCapLossCF, -20000);
    EXPECT_NEAR(f.Company1stPerPayDue, 1825, 1e-6);
}

TEST(CompanyTax, ProvisionalPaymentsAndBalances) {
    struct {
        double p1, p2, p3, assessment;
        double due1, due2, due3, total, balance, balanceOfTaxes, overpaid;
    } cases[] = {
        {60000, 30000, 0, 5000, 50000, 40000, 10000, 90000, 10000, 5000, 0},
        {120000, 0, 0, 0, 50000, 0, 0, 120000, 0, 0, 20000},
        {30000, 30000, 30000, 20000, 50000, 70000, 40000, 90000, 10000, 0, 10000},
        {30000, 30000, 20000, 20000, 50000, 70000, 40000, 80000, 20000, 0, 0},
    };
    for (auto& k : cases) {
        // Taxable income 370 370.37 at 27% is a tax of 100 000.
        data::Company c = companyOf(company::Basic, 100000 / 0.27);
        c.CompanyProvTaxPaid1 = k.p1;
        c.CompanyProvTaxPaid2 = k.p2;
        c.CompanyProvTaxPaid3 = k.p3;
        c.CompanyAssTaxesPaid = k.assessment;
        const auto f = ComputeCompanyTax(c);
        EXPECT_NEAR(c.CompTaxOnIncome, 100000, 1e-6);
        EXPECT_NEAR(f.Company1stPerPayDue, k.due1, 1e-6);
        EXPECT_NEAR(f.Company2ndPerPayDue, k.due2, 1e-6);
        EXPECT_NEAR(f.Company3ndPerPayDue, k.due3, 1e-6);
        EXPECT_NEAR(f.CompanyTotalTaxPaid, k.total, 1e-6);
        EXPECT_NEAR(f.CompanyBalTaxDue, k.balance, 1e-6);
        EXPECT_NEAR(f.CompanyBalOfTaxesDue, k.balanceOfTaxes, 1e-6);
        EXPECT_NEAR(f.OverPaidTaxes, k.overpaid, 1e-6);
    }
}

TEST(CompanyTax, UnknownTypeGivesNothingAndASecondRunChangesNothing) {
    data::Company odd = companyOf(company::Basic, 500000);
    odd.TypeOfCompany = "basic type of company";
    ComputeCompanyTax(odd);
    EXPECT_EQ(odd.CompTaxableIncome, 0);
    EXPECT_EQ(odd.CompTaxOnIncome, 0);

    data::Company c = companyOf(company::SmallBusiness, 3000000, 50000, 5000000);
    const auto first = ComputeCompanyTax(c);
    const data::Company after = c;
    const auto second = ComputeCompanyTax(c);
    EXPECT_EQ(c.CompAsseLossBF, after.CompAsseLossBF);
    EXPECT_EQ(c.CompTaxableIncome, after.CompTaxableIncome);
    EXPECT_EQ(c.CompTaxOnIncome, after.CompTaxOnIncome);
    EXPECT_EQ(c.CompAsseLossCF, after.CompAsseLossCF);
    EXPECT_EQ(first.CompanyBalTaxDue, second.CompanyBalTaxDue);
}

} // namespace
