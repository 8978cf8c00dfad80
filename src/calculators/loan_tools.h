#pragma once
// The figures of the loan buster, the loan comparison, the nominal-to-effective rates,
// the daily-balance interest and the inflation projection, without windows.

#include "calculators/loan_calc.h"
#include "platform/report/PrintDatabase.h"

#include <array>

namespace calculators {

// ---- Loan buster: an extra voluntary payment every month.
struct LoanBusterInput {
    double principal = 0;
    int months = 0;
    double ratePct = 0;
    double extra = 0;
};
struct LoanBusterResult {
    double monRep = 0, totInt = 0, totRep = 0; // without the extra payment
    int xMonths = 0;                           // with it
    double xMonRep = 0, xTotInt = 0, xTotRep = 0, saving = 0;
    double extraApplied = 0;    // the extra payment raised to the cent that ends the loan exactly
    double repayment = 0;       // the repayment the loan calculator finds afterwards
    bool extraTooLarge = false; // more than ten monthly repayments: not applied
    QString message;            // why the extra payment was not applied ("" when it was)
};
LoanBusterResult BBCalc(const LoanBusterInput& in);
report::Fields BondBustFields(const LoanBusterInput& in, const LoanBusterResult& r);

// ---- Loan comparison over 5, 10, ... 30 years.
struct LoanCompRow {
    int months = 0;
    QString label; // "5 yrs."
    double monRep = 0, intPaid = 0, total = 0;
};
std::array<LoanCompRow, 6> LoanCompCalc(double amount, double ratePct);
report::Fields BondCompFields(double amount, double ratePct, const std::array<LoanCompRow, 6>& rows);

// ---- Nominal and effective rates.
// The period in months made a whole number of compounding periods (quarterly, half-yearly):
// otherwise 12. `activation`: a period under a year also becomes 12.
double NomEffecPeriodRule(double months, int compounding, bool activation = false);
struct NomEffecResult {
    double periodRate = 0; // the interest as a yearly percentage over the period
    double interest = 0;
    double period = 0; // after the period rule
};
NomEffecResult NomEffecRates(double amount, double months, double nominalPct, int compounding);
QString CompoundingPrintText(int compounding);

// ---- Daily balance: simple interest between two day numbers, a year of 365 days.
struct DayBalResult {
    int days = 0;
    double interest = 0;
};
DayBalResult DayBalCalc(double capital, double ratePct, int startDay, int endDay);
// A stored date counts as set from 3 January 1800 (day -36520).
bool DayBalDateSet(int day);

// ---- Inflation, year by year.
struct InflationResult {
    double futureCost = 0, buyingPower = 0;
    bool tooLarge = false; // above 9 999 999 999: not shown, not printed
};
InflationResult InflationCalc(double presentCost, int years, double ratePct);

} // namespace calculators
