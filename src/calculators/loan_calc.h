#pragma once
// The annuity-loan arithmetic that the loans window, the loan buster and the loan
// comparison share: a loan repaid in equal monthly instalments at a yearly rate
// compounded monthly (monthly rate = yearly rate / 12 / 100), solved for its repayment,
// principal, period or rate, and its monthly and yearly amortisation schedules.

#include <QString>

#include <vector>

namespace calculators {

// Monthly repayment of `principal` over `months` at `ratePct` a year; 0 when any is 0.
double RPAYMENT(double principal, double months, double ratePct);
// Present value of `months` repayments of `repayment`; 0 when any is 0.
double PAMOUNT(double months, double ratePct, double repayment);

// The period search: the largest whole number of months whose repayments, at the
// trial repayment, are worth less than the principal, and the repayment raised in cents
// until that many repayments repay it. At most 600 months are tried.
enum class PeriodSearch {
    Found,
    ZeroInput,         // principal, rate or repayment is 0: period 0
    RepaymentTooLarge, // one repayment alone is worth more than the principal
    NoPeriod,          // 600 repayments do not repay the principal
};
struct PeriodResult {
    PeriodSearch outcome = PeriodSearch::ZeroInput;
    int months = 0;
    double repayment = 0; // the raised repayment when found, else the trial repayment
};
inline constexpr int kMaxLoanMonths = 600;
PeriodResult PER(double principal, double ratePct, double trialRepayment);
// The message for a search that found no period ("" when it found one or had a zero).
QString PeriodSearchMessage(PeriodSearch outcome);

// The rate search: the rate, cut down to the 0.01 grid, at which the repayment does not
// yet exceed `repayment`. The search stops at kMaxRateSearch per cent.
inline constexpr double kMaxRateSearch = 1000;
double Rate(double principal, double months, double repayment);

// The schedules. Index m (months from 1) / y (years from 1); index 0 unused.
struct LoanSchedule {
    int months = 0;
    double repayment = 0;                           // the schedule's repayment, recomputed from P, n and r
    std::vector<double> capital, interest, balance; // per month
    // Years: whole years, then a part year when the period is no whole number of years.
    int fullYears = 0;
    bool partYear = false;
    std::vector<double> yearCapital, yearInterest, yearBalance;
    int years() const { return fullYears + (partYear ? 1 : 0); }
};
// The monthly schedule of P over n months at r; a part year's interest and capital are
// those months' own, so the year totals add up to the month totals.
LoanSchedule CalcAnnAmort(double principal, int months, double ratePct);

// The loans window's inputs and its one calculation (the solved quantity of the mode).
struct LoanInputs {
    QString mode; // "Monthly repayment", "Principal amount", "Repayment period", "Interest rate"
    double principal = 0, period = 0, rate = 0, repayment = 0;
};
struct LoanSolved {
    LoanInputs values;      // all four quantities after the solve
    bool rateError = false; // the rate found is above 50
    QString message;        // a period search that found nothing says why
};
LoanSolved LoanCalc(const LoanInputs& in);

} // namespace calculators
