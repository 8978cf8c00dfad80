/*
 * Solves a level-repayment loan for whichever of its four quantities is wanted. RPAYMENT and
 * PAMOUNT are closed formulas and each other's inverse, while PER and Rate find their answer by
 * calling them repeatedly. LoanCalc picks the solver from the mode text; CalcAnnAmort works
 * separately, from principal, months and rate. Nothing is kept between calls.
 */
#include "calculators/loan_calc.h"

#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace calculators {

namespace {
double MonthlyRate(double ratePct) { return ratePct / 12 / 100; }
} // namespace

double RPAYMENT(double principal, double months, double ratePct) {
    // A zero rate or zero months would make the divisor below 0. Example: 1000 over 12 months at
    // 12 gives i = 0.01 and 10 / 0.11255 = 88.85.
    if (principal == 0 || months == 0 || ratePct == 0) return 0;
    const double i = MonthlyRate(ratePct);
    return (i * principal) / (1 - std::pow(1 + i, -months));
}

double PAMOUNT(double months, double ratePct, double repayment) {
    if (months == 0 || ratePct == 0 || repayment == 0) return 0;
    const double i = MonthlyRate(ratePct);
    return (1 - std::pow(1 + i, -months)) * repayment / i;
}

PeriodResult PER(double principal, double ratePct, double trialRepayment) {
    PeriodResult r;
    r.repayment = trialRepayment;
    if (principal == 0 || ratePct == 0 || trialRepayment == 0) return r;
    const double target = principal;
    int n = 1;
    // At a positive rate the present value grows with n, so the first n to pass the principal is
    // one month too many. For 1000 at 12 with a trial of 99.99, ten months are worth 947.04 and
    // eleven 1036.66, so n steps back to 10.
    for (;; ++n) {
        const double pv = PAMOUNT(n, ratePct, trialRepayment);
        // Tested before the comparisons, so 600 is the last period that can match. A repayment
        // below a month's interest would otherwise loop on, its present value levelling off under
        // the principal.
        if (n > kMaxLoanMonths) {
            r.outcome = PeriodSearch::NoPeriod;
            return r;
        }
        if (pv == target) {
            r.outcome = PeriodSearch::Found;
            r.months = n;
            return r;
        }
        if (pv > target) {
            --n;
            break;
        }
    }
    if (n == 0) {
        // Even one repayment is worth more than the loan: no whole period fits.
        r.outcome = PeriodSearch::RepaymentTooLarge;
        return r;
    }
    // Raise the repayment in whole cents until n repayments repay the principal. Jump
    // close to the answer first, so a large gap does not take millions of steps.
    double repayment = trialRepayment;
    const double needed = RPAYMENT(target, n, ratePct);
    // The cent taken off leaves the final step to the loop, which adds at least one cent and then
    // tests with PAMOUNT. For the 1000 loan, 105.582 is needed and 105.59 results.
    const double cents = vb::IntCents((needed - repayment) * 100) - 1;
    if (cents > 0) repayment += cents * 0.01;
    do {
        repayment += 0.01;
    } while (PAMOUNT(n, ratePct, repayment) < target);
    r.outcome = PeriodSearch::Found;
    r.months = n;
    r.repayment = repayment;
    return r;
}

QString PeriodSearchMessage(PeriodSearch outcome) {
    switch (outcome) {
    case PeriodSearch::RepaymentTooLarge:
        return QStringLiteral("One repayment of this size is more than the loan with a month's interest: "
                              "no whole period in months fits. Lower the repayment.");
    case PeriodSearch::NoPeriod:
        return QStringLiteral("The repayment does not pay the loan off within 600 months "
                              "(it must be more than a month's interest). Raise the repayment.");
    default: return {};
    }
}

double Rate(double principal, double months, double repayment) {
    if (principal == 0 || months == 0 || repayment == 0) return 0;
    const double target = repayment;
    double r = 0;
    // Each pass climbs until the repayment exceeds the target, then steps back once for the next
    // finer step. For 1000 over 12 months at 88.85, r goes 15 to 10, 13 to 12, 12.1 to 12 and
    // 12.01 to 12. A target below principal / months ends at 0.
    for (double step : {5.0, 1.0, 0.1, 0.01}) {
        do {
            r += step;
        } while (RPAYMENT(principal, months, r) <= target && r < kMaxRateSearch);
        if (r >= kMaxRateSearch && RPAYMENT(principal, months, r) <= target) return kMaxRateSearch;
        r -= step;
    }
    return r;
}

LoanSchedule CalcAnnAmort(double principal, int months, double ratePct) {
    LoanSchedule s;
    s.months = std::clamp(months, 0, kMaxLoanMonths);
    const int n = s.months;
    s.capital.assign(n + 1, 0);
    s.interest.assign(n + 1, 0);
    s.balance.assign(n + 1, 0);
    s.repayment = RPAYMENT(principal, n, ratePct);
    const double i = MonthlyRate(ratePct);
    double balance = principal;
    s.balance[0] = principal;
    for (int m = 1; m <= n; ++m) {
        // The capital part is the repayment discounted over the months left, this one included, so
        // it grows by 1 + i each month.
        s.capital[m] = s.repayment * std::pow(1 + i, -(n + 1 - m));
        s.interest[m] = s.repayment - s.capital[m];
        // The absolute value keeps a rounding remainder in the last month from showing as a
        // negative balance.
        balance = std::abs(balance - s.capital[m]);
        s.balance[m] = balance;
    }
    s.fullYears = n / 12;
    s.partYear = n % 12 != 0;
    const int years = s.years();
    s.yearCapital.assign(years + 1, 0);
    s.yearInterest.assign(years + 1, 0);
    s.yearBalance.assign(years + 1, 0);
    for (int m = 1; m <= n; ++m) {
        // Months 1 to 12 fall in year 1 and month 13 starts year 2. A 30-month loan has two full
        // years and a part year, so years is 3.
        const int y = (m - 1) / 12 + 1;
        s.yearCapital[y] += s.capital[m];
        s.yearInterest[y] += s.interest[m];
    }
    for (int y = 1; y <= s.fullYears; ++y) s.yearBalance[y] = s.balance[12 * y];
    if (s.partYear) s.yearBalance[years] = 0;
    return s;
}

LoanSolved LoanCalc(const LoanInputs& in) {
    LoanSolved out;
    out.values = in;
    LoanInputs& v = out.values;
    if (in.mode == QLatin1String("Principal amount")) {
        v.principal = PAMOUNT(v.period, v.rate, v.repayment);
    } else if (in.mode == QLatin1String("Repayment period")) {
        // PER raises its trial by at least a cent unless the trial fits exactly, so starting a
        // cent lower lets a typed repayment that already fits come back as itself.
        const PeriodResult r = PER(v.principal, v.rate, v.repayment - 0.01);
        v.period = r.months;
        // A search that finds nothing leaves the repayment as typed.
        if (r.outcome == PeriodSearch::Found) v.repayment = r.repayment;
        out.message = PeriodSearchMessage(r.outcome);
    } else if (in.mode == QLatin1String("Interest rate")) {
        v.rate = Rate(v.principal, v.period, v.repayment);
        out.rateError = v.rate > 50;
    } else {
        // An unrecognised mode text also lands here and solves for the repayment.
        v.repayment = RPAYMENT(v.principal, v.period, v.rate);
    }
    return out;
}

} // namespace calculators
