// The trust's tax computation and distribution totals, on a data::Trust alone.

#include "fixtures.h"

#include "data/TrustData.h"
#include "trust/trust_records.h"
#include "trust/trust_tax.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using trust_tests::WorkedCase;

TEST(TrustTax, WorkedCaseWholeForeignCredit) {
    data::Trust t = WorkedCase();
    const trust::TrustTaxResults shown = trust::TrustIncExpCALC(t);
    EXPECT_DOUBLE_EQ(shown.TrustTaxBeforeCredit, 41400);
    EXPECT_DOUBLE_EQ(t.TrustNetCapGain, 32000);
    EXPECT_DOUBLE_EQ(t.TrustTotTaxInc, 132000);
    EXPECT_DOUBLE_EQ(t.TrustRetainedInc, 92000);
    EXPECT_DOUBLE_EQ(t.TrustTaxAt45, 41400);
    EXPECT_NEAR(shown.TrustForCreditLimit, 6272.73, 0.005);
    EXPECT_DOUBLE_EQ(t.TrustForTaxCredit, 5000);
    EXPECT_EQ(t.TrustForCreditCase, 1);
    EXPECT_FALSE(shown.s6quatShown);
    EXPECT_DOUBLE_EQ(t.TrustTaxDue, 35400);
    EXPECT_DOUBLE_EQ(shown.TrustAfterTax, 64600);
    EXPECT_DOUBLE_EQ(shown.TrustNett, 64000);
    EXPECT_DOUBLE_EQ(shown.TaxesOverpaid, 600);
    EXPECT_FALSE(shown.interestWarning || shown.capitalGainWarning || shown.exemptWarning);
}

TEST(TrustTax, CreditCutToTheS6quatLimit) {
    data::Trust t = WorkedCase();
    t.ForeignTaxCredits = 8000;
    const trust::TrustTaxResults shown = trust::TrustIncExpCALC(t);
    EXPECT_EQ(t.TrustForCreditCase, 2);
    EXPECT_TRUE(shown.s6quatShown);
    EXPECT_NEAR(t.TrustForTaxCredit, 6272.73, 0.005);
    EXPECT_NEAR(t.TrustTaxDue, 34127.27, 0.005);
}

TEST(TrustTax, RetainedIncomeAndTaxNeverBelowNothing) {
    struct Case {
        double gain, portion, retained, tax;
    } cases[] = {
        {50000, 0, 20000, 9000},  // the loss of -20 000 set off against the net gain of 40 000
        {10000, 0, 0, 0},         // a loss larger than the net gain of 8 000: no negative tax
        {-5000, 2000, 0, 0},      // a capital loss: the portion goes, the net gain is 0
        {1000, 3000, 0, 0},       // a portion above the gain lowers the retained income
    };
    for (const Case& c : cases) {
        data::Trust t;
        t.TInterest = 10000;
        t.TExpenditure = 30000;
        t.TrustCapGain = c.gain;
        t.LessCGPort = c.portion;
        t.ProvTaxPaidTrusts1 = 4000;
        const trust::TrustTaxResults r = trust::TrustIncExpCALC(t);
        SCOPED_TRACE(c.gain);
        EXPECT_DOUBLE_EQ(t.TrustRetainedInc, c.retained);
        EXPECT_DOUBLE_EQ(t.TrustTaxAt45, c.tax);
        EXPECT_DOUBLE_EQ(t.TrustTaxDue, c.tax);
        // What was paid beyond the tax due is overpaid, also with nothing due.
        EXPECT_DOUBLE_EQ(r.TaxesOverpaid, std::max(4000 - c.tax, 0.0));
        if (c.gain < 0) {
            EXPECT_DOUBLE_EQ(t.LessCGPort, 0);
        }
    }
}

TEST(TrustTax, PortionAboveAPositiveGainGivesANegativeNetGain) {
    data::Trust t;
    t.TInterest = 100000;
    t.TrustCapGain = 1000;
    t.LessCGPort = 3000;
    trust::TrustIncExpCALC(t);
    EXPECT_DOUBLE_EQ(t.TrustNetCapGain, -1600);
    EXPECT_DOUBLE_EQ(t.TrustRetainedInc, 98400);
}

TEST(TrustTax, ForeignCreditNeedsBothAmountsAndATax) {
    // Nothing retained: the limit and the credit are 0 (case 2); the local credit alone
    // makes the tax due negative, which is what was overpaid.
    data::Trust t;
    t.TForeignInc = 10000;
    t.ForeignTaxCredits = 500;
    t.TExpenditure = 10000;
    t.TaxCreditForProv = 200;
    const trust::TrustTaxResults r = trust::TrustIncExpCALC(t);
    EXPECT_EQ(t.TrustForCreditCase, 2);
    EXPECT_DOUBLE_EQ(t.TrustForTaxCredit, 0);
    EXPECT_DOUBLE_EQ(t.TrustTaxDue, -200);
    EXPECT_DOUBLE_EQ(r.TaxesOverpaid, 200);

    data::Trust none = WorkedCase();
    none.ForeignTaxCredits = 0;
    trust::TrustIncExpCALC(none);
    EXPECT_EQ(none.TrustForCreditCase, 0);
    EXPECT_DOUBLE_EQ(none.TrustTaxDue, 41400 - 1000);
}

TEST(TrustTax, NoIncomeToShareTheTaxOverAllowsNoForeignCredit) {
    data::Trust t;
    t.TForeignInc = 10000;
    t.TInterest = -10000;   // the limit's denominator is 0
    t.TExpenditure = -5000; // yet 5 000 is retained
    t.ForeignTaxCredits = 1000;
    const trust::TrustTaxResults r = trust::TrustIncExpCALC(t);
    EXPECT_DOUBLE_EQ(r.TrustForCreditLimit, 0);
    EXPECT_DOUBLE_EQ(t.TrustForTaxCredit, 0);
    EXPECT_DOUBLE_EQ(t.TrustTaxAt45, 2250);
    EXPECT_DOUBLE_EQ(t.TrustTaxDue, 2250);
}

TEST(TrustTax, Warnings) {
    data::Trust t;
    t.TInterest = 1000;
    data::TrustBeneficiary b;
    b.IntForDiv = 1500;
    b.ExInc = 10;
    b.CGTIncome = 5;
    t.Beneficiaries.push_back(b);
    trust::TrustTaxResults shown = trust::TrustIncExpCALC(t);
    EXPECT_TRUE(shown.interestWarning);
    EXPECT_TRUE(shown.capitalGainWarning);
    EXPECT_TRUE(shown.exemptWarning);

    // No interest distributed: no interest warning, even with negative interest.
    data::Trust quiet;
    quiet.TInterest = -50;
    shown = trust::TrustIncExpCALC(quiet);
    EXPECT_FALSE(shown.interestWarning || shown.capitalGainWarning || shown.exemptWarning);
}

TEST(TrustTax, RunsAgainGiveTheSameFigures) {
    data::Trust t = WorkedCase();
    const double nett = trust::TrustIncExpCALC(t).TrustNett;
    const double due = t.TrustTaxDue;
    EXPECT_DOUBLE_EQ(trust::TrustIncExpCALC(t).TrustNett, nett);
    EXPECT_DOUBLE_EQ(t.TrustTaxDue, due);
}

TEST(TrusteeBenCal, CountsRecordsOnlyNeverTheWorkingSlot) {
    data::Trust t;
    trust::BeneficiarySlot(t, 0).IntForDiv = 40;
    trust::BeneficiarySlot(t, 0).CGTIncome = 7;
    trust::TrusteeBenCal(t);
    EXPECT_DOUBLE_EQ(t.TotIntForDiv, 0);
    EXPECT_DOUBLE_EQ(t.TotCGTIncome, 0);

    data::TrustBeneficiary a, b;
    a.IntForDiv = 100;
    a.OtherTInc = -30; // negative amounts are added as they are
    b.IntForDiv = 250;
    b.ExInc = 12;
    t.Beneficiaries.push_back(a);
    t.Beneficiaries.push_back(b);
    trust::TrusteeBenCal(t);
    EXPECT_DOUBLE_EQ(trust::BeneficiarySlot(t, 0).IntForDiv, 40); // still the working slot's
    EXPECT_DOUBLE_EQ(t.TotIntForDiv, 350);
    EXPECT_DOUBLE_EQ(t.TotOtherTInc, -30);
    EXPECT_DOUBLE_EQ(t.TotExInc, 12);
    EXPECT_DOUBLE_EQ(t.TotCGTIncome, 0);
}

} // namespace
