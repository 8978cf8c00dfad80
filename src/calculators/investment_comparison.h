#pragma once
// The investment comparison: a voluntary annuity (tax-free and taxable monthly income)
// against a fixed deposit, each taxed on top of the current taxable income with the 2026
// table and the full-year rebates, and the lowest deposit rate, in steps of 0.1 above the
// rate entered, at which the deposit would pay more after tax.

#include "platform/report/PrintDatabase.h"

namespace calculators {

// The highest deposit rate the rate field admits; the break-even search stops there.
constexpr double kHighestDepositRate = 99.999;

// Tax after the full-year rebates for the age, never below 0.
double InvestCompTax(double taxableIncome, int age);
// The interest exemption for the age: 34 500 from 65, else 23 800.
double InterestExemptionFor(int age);

struct InvestCompInput {
    int age = 0;
    double CTaxFreeI = 0; // interest already covered by the exemption
    double CTaxInc = 0;   // current taxable income
    double AnnAmount = 0, MonTFAnn = 0, MonTAnn = 0;
    double FDAmount = 0, FXInt = 0;
    double interestIncome = 0; // the income screen's interest and foreign dividends (4201 + 4216)
};

struct InvestCompResult {
    bool computed = false; // false: an input was 0 and nothing changes
    double InterestExemption = 0;
    double CTaxFreeI = 0; // capped at the exemption when the income-screen interest exceeds it
    double baseTax = 0;
    double LessMonAnn = 0, MonAfterAnn = 0;
    double FXMonInc = 0, FXLessTax = 0, FXMonAftTax = 0;
    bool searched = false; // the annuity paid more, so a break-even rate was looked for
    bool BreakEvenFound = false;
    double BreakEvenRate = 0;
    int tick = 0; // 1 beside the annuity, 2 beside the deposit, 0 leave as is
};

InvestCompResult InvestCompCalc(const InvestCompInput& in);

// The sentence beside the deposit's results, and its printed form; empty when there was
// no search.
QString BreakEvenSentence(const InvestCompResult& r);
QString BreakEvenPrinted(const InvestCompResult& r);

struct InvestCompPrint {
    QString Name, AnnDet, FXDet, ageCaption, tablesNote;
    int age = 0;
    InvestCompInput in;
    InvestCompResult r;
};
report::Fields InvestCompFields(const InvestCompPrint& p);

} // namespace calculators
