#include "calculators/investment_projections.h"

#include "engine/ForeignCredits.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace calculators {

// ---------------------------------------------------------------- unit trust

UnitTrustResult EMVCALC(const UnitTrustInput& in) {
    UnitTrustResult r;
    const int term = std::clamp(in.UTTerm, 0, kUTLongestTerm);
    if (in.UTIntRate == 0 || term == 0) return r;
    const double C = in.UTCOM, R = in.UTIntRate, D = in.UTDiv, F = in.UTAMFee, P = in.UTAComPortVal;
    const auto net = [C](double amount) { return amount - amount * C / 100; };
    const auto grow = [R](double& v) { v = v + v * R / 1200; };

    // The single amount and the first annual and monthly amounts all go in in month 1.
    double V1 = in.UTLumpSum + in.UTAnnPay + in.UTMonPay;
    double TI = V1;
    V1 = net(V1);
    grow(V1);
    double V2 = V1;
    double m = in.UTMonPay, a = in.UTAnnPay;
    for (int k = 1; k <= term; ++k) {
        if (k > 1) {
            if (k % 12 == 0) {
                // Year end: the distribution is credited to the reinvested value only, before
                // that value's management fee.
                V1 = V1 + net(m);
                grow(V1);
                V2 = V2 + net(m);
                grow(V2);
                V1 = V1 - V1 * F / 100;
                V2 = V2 + V2 * D / 100;
                V2 = V2 - V2 * F / 100;
                TI = TI + m;
            } else if (k % 12 == 1) {
                a = a + a * in.UTPremEsc / 100;
                m = m + m * in.UTPremEsc / 100;
                V1 = V1 + net(a);
                V1 = V1 + net(m);
                grow(V1);
                V2 = V2 + net(a);
                V2 = V2 + net(m);
                grow(V2);
                TI = TI + a + m;
            } else {
                V1 = V1 + net(m);
                grow(V1);
                V2 = V2 + net(m);
                grow(V2);
                TI = TI + m;
            }
        }
        V1 = V1 - V1 * (P / 100 / 12);
        V2 = V2 - V2 * (P / 100 / 12);
        r.UTInvestedByMonth[k] = TI;
        r.UTGrowthByMonth[k] = V1;
        r.UTReDivsByMonth[k] = V2;
    }
    r.UTTotInvest = TI;
    r.UTEMVGrowth = V1;
    r.UTEMVReDivs = V2;
    return r;
}

// ---------------------------------------------------------------- income from shares

double IncShNominalRate(double effectiveRate) {
    if (effectiveRate <= 0) return 0;
    // Below 1.05 the two-decimal nominal rate is taken one hundredth under the effective one.
    if (effectiveRate < 1.05) return effectiveRate - 0.01;
    // The monthly rate that compounds to the effective one in twelve months, as a yearly
    // nominal rate to two decimals.
    return vb::Round(1200 * (std::pow(1 + effectiveRate / 100, 1.0 / 12) - 1), 2);
}

double IncShYearEndTax(double yearIncome, int years, double growthRate, double effTaxRate) {
    // The cost base of the units sold: the year's income discounted at the effective growth
    // rate over every year since the start.
    double base = yearIncome;
    const double factor = vb::Round(100 + growthRate, 4);
    for (int i = 0; i < years; ++i) base = vb::Round(base * 100 / factor, 4);
    const double gain = yearIncome - base;
    const double tax = vb::Round(effTaxRate / 100 * ((gain - engine::kAnnualExclusion) * engine::kInclusionRate), 4);
    return std::max(0.0, tax);
}

IncShResult IncShCalculate(const IncShInput& in) {
    IncShResult r;
    if (in.IncShInvestAmount == 0 || in.IncShInitPercRequire == 0) return r;
    r.projected = true;

    double C = in.IncShInvestAmount - in.InitAdminFee;
    C = C - C * in.InitCom / 100;
    C = C - vb::Round(in.TrailComm / 100, 6) * C; // a full year's trail fee at the start

    const double growth = vb::Round(in.IncShNominalRate / 1200, 6);
    const double escalation = vb::Round(in.IncShAnnIncEsca / 100, 4);
    const auto grow = [&] { C = C + growth * C; };
    const auto distribute = [&] { C = C + vb::Round(C * in.AnnDivBonus / 100, 4); };
    const auto yearlyFees = [&] {
        C = C - vb::Round(C * in.AnnManFee / 100, 4);
        C = C - vb::Round(in.TrailComm / 1200, 6) * C;
    };
    double P = 0, Y = 0, tax = 0;
    const auto yearEnd = [&](int m) { tax = IncShYearEndTax(Y, m / 12, in.IncShGrowthRate, in.IncShEffTaxRate); };

    for (int m = 1; m <= kIncShMonths; ++m) {
        const bool firstOfYear = m > 12 && (m - 1) % 12 == 0;
        const bool yearEndMonth = m % 12 == 0;
        if (!in.annually) {
            if (m == 1) {
                tax = 0;
                Y = 0;
                P = in.IncShInitPercRequire;
            }
            if (firstOfYear) {
                yearlyFees();
                tax = 0;
                Y = 0;
            }
            C = C - P;
            grow();
            // The escalated payment is stored for this month and withdrawn from the next.
            if (firstOfYear) P = escalation > 0 ? P + escalation * P : in.IncShInitPercRequire;
            Y = Y + P;
        } else {
            if (m == 1) {
                tax = 0;
                Y = 0;
            }
            if (firstOfYear) yearlyFees();
            if (yearEndMonth) {
                P = (m > 12 && escalation > 0) ? Y + escalation * Y : in.IncShInitPercRequire;
                C = C - P;
                tax = 0;
                Y = 0;
            }
            grow();
            if (yearEndMonth) Y = P;
        }
        if (yearEndMonth) {
            distribute();
            yearEnd(m);
        }

        r.IncShYears[m] = m / 12.0;
        if (P > C) {
            r.IncShMonths = m;
            return r;
        }
        r.IncShCapital[m] = C;
        r.IncShIncomeDrawn[m] = P;
        r.IncShTaxDue[m] = tax;
        if (in.annually && yearEndMonth && m > 12) {
            const double before = r.IncShIncomeDrawn[m - 12];
            r.IncShIncomeIncrease[m] = (P - before) / (before / 100);
        }
    }
    return r;
}

QString IncShSentence(int months) {
    const QString years = QString::number(months / 12);
    if (months % 12 == 0) return "Invested capital will provide income for " + years + " years.";
    return "Invested capital will provide income for more than " + years + " years.";
}

std::vector<IncShSummaryRow> IncShSummary(const IncShResult& r, bool annually) {
    std::vector<IncShSummaryRow> rows;
    for (int year : {1, 2, 3, 5, 10, 15, 20}) {
        const int n = 12 * year;
        IncShSummaryRow row;
        row.year = year;
        row.years = r.IncShYears[n];
        row.capital = r.IncShCapital[n];
        if (row.capital > 0) {
            if (annually) {
                row.income = r.IncShIncomeDrawn[n];
            } else {
                for (int m = n - 11; m <= n; ++m) row.income += r.IncShIncomeDrawn[m];
            }
            row.tax = r.IncShTaxDue[n];
        }
        rows.push_back(row);
    }
    return rows;
}

// ---------------------------------------------------------------- life of capital

bool ToolTaxRateAllowed(double rate) { return rate >= 0 && rate <= kHighestToolTaxRate; }
QString ToolTaxRateMessage() { return "The maximum tax rate allowed is 45%"; }
QString ToolTaxRateTitle() { return "Incorrect Tax Rate!"; }

LifeOfCapitalResult FINDTERMLIFE(const LifeOfCapitalInput& in, const LifeOfCapitalResult& previous) {
    LifeOfCapitalResult r = previous;
    r.LCYearCount = 0;
    if (in.LCCapitalAmount == 0 || in.LCMonthlyIncome == 0 || in.LCInterestRate == 0) return r;
    const auto afterTax = [&](double capital) {
        const double interest = capital * in.LCInterestRate / 100;
        return interest * (100 - in.LCTaxRate) / 100;
    };
    r.LCCapital[1] = in.LCCapitalAmount;
    r.LCInterest[1] = afterTax(r.LCCapital[1]);
    r.LCRequired[1] = in.LCMonthlyIncome * 12;
    int N = 1;
    for (;;) {
        ++N;
        if (N > kLCLastYear) {
            N = kLCLastYear;
            break;
        }
        r.LCRequired[N] = r.LCRequired[N - 1] + in.LCEscalation * r.LCRequired[N - 1] / 100;
        r.LCCapitalChange[N] = r.LCInterest[N - 1] - r.LCRequired[N - 1];
        r.LCCapital[N] = r.LCCapital[N - 1] + r.LCCapitalChange[N];
        r.LCInterest[N] = afterTax(r.LCCapital[N]);
        // The first year whose capital and after-tax interest fall short of its income.
        if (r.LCCapital[N] + r.LCInterest[N] < r.LCRequired[N]) break;
    }
    r.LCYearCount = N;
    return r;
}

LCShown LCCalculate(const LifeOfCapitalResult& r) {
    LCShown s;
    s.LCYears = std::max(0, r.LCYearCount - 1);
    if (s.LCYears >= 48) {
        s.caption = "Will provide required income for more than ";
        s.shown = 45;
    } else {
        s.caption = "Will provide required income for";
        s.shown = s.LCYears;
    }
    return s;
}

// ---------------------------------------------------------------- real rate of return

namespace {

// Runs the plan month by month: every line escalates by its own rate in months 13, 25, ...
// and `month` receives the month's investments and incomes at their current amounts.
template <typename F> void RRRMonths(const RRRInput& in, F&& month) {
    std::array<double, kRRRLines> pay = in.RegMpay, inc = in.RegMinc;
    for (int m = 1; m <= in.RRRNEWPeriod; ++m) {
        if (m > 1 && m % 12 == 1) {
            for (int k = 0; k < kRRRLines; ++k) {
                pay[k] = pay[k] + in.PayEsc[k] * pay[k] / 100;
                inc[k] = inc[k] + in.IncEsc[k] * inc[k] / 100;
            }
        }
        double invested = 0, drawn = 0;
        for (int k = 0; k < kRRRLines; ++k) {
            invested += pay[k];
            drawn += inc[k];
        }
        month(invested, drawn);
    }
}

} // namespace

double RRRProjectAtRate(const RRRInput& in, double rate) {
    double V = in.RRRNEWSingLump;
    RRRMonths(in, [&](double invested, double drawn) {
        V = V + invested - drawn;
        V = V + rate * V / 1200;
    });
    return V;
}

QString RRRUnreachableMessage() {
    return "The proceeds cannot be reached at any rate of return between -999% and 1 000% p.a. "
           "Please check the amounts, the period and the proceeds.";
}

RRRResult RealRateOfReturnCalc(const RRRInput& in) {
    RRRResult r;
    const bool anyInvestment = std::any_of(in.RegMpay.begin(), in.RegMpay.end(), [](double v) { return v != 0; });
    if (in.RRRNEWSingLump == 0 && !anyInvestment) return r; // rate, return and totals all 0
    r.computed = true;
    r.clearAnnEsc = !(in.RRRNEWPeriod >= 13 && anyInvestment);

    r.RRRNetCapital = in.RRRNEWSingLump;
    RRRMonths(in, [&](double invested, double drawn) {
        r.RRRNetCapital += invested - drawn;
        r.RRRTotInvested += invested;
        r.RRRTotIncDrawn += drawn;
    });
    r.TotalReturn = in.RRRNEWMatValue + r.RRRTotIncDrawn - (in.RRRNEWSingLump + r.RRRTotInvested);

    // The trial rate is counted in whole thousandths of a per cent, so that a thousand
    // fine steps add up to exactly one whole step and no rounding builds up.
    constexpr std::int64_t kWhole = 1000;
    constexpr std::int64_t lowest = static_cast<std::int64_t>(kRRRLowestRate) * kWhole;
    constexpr std::int64_t highest = static_cast<std::int64_t>(kRRRHighestRate) * kWhole;
    const auto short_of = [&](std::int64_t thousandths) {
        return RRRProjectAtRate(in, static_cast<double>(thousandths) / kWhole) < in.RRRNEWMatValue;
    };
    std::int64_t trial = r.RRRNetCapital > in.RRRNEWMatValue ? lowest : 0;
    // Whole steps up to the first that reaches the proceeds.
    do {
        trial += kWhole;
        if (trial > highest) return r; // not reached: rate 0
    } while (short_of(trial));
    // Back to the last whole step that fell short, then thousandths up to the first rate
    // that reaches the proceeds; the whole step above reached them, so this ends there.
    const std::int64_t reachedAt = trial;
    trial -= kWhole;
    do {
        ++trial;
    } while (trial < reachedAt && short_of(trial));
    r.reached = true;
    r.rate = static_cast<double>(trial) / kWhole;
    return r;
}

// ---------------------------------------------------------------- offshore

QString OffshoreCurrencyMessage() { return "The local currency change must be less than 100% a year."; }

OffshoreResult OffshoreCalculate(const OffshoreInput& in) {
    OffshoreResult r;
    // A fall of 100% or more would leave the offshore value worth nothing or less in rand.
    if (in.LCurrChange >= kOffshoreCurrencyLimit) return r;
    r.computed = true;
    double O = in.OffshoreInvAmount, L = in.OffshoreInvAmount;
    for (int y = 0; y < in.OffshorePeriod; ++y) {
        O = O + (100 - in.OFTaxRate) * (in.OffshoreInvRate * O / 100) / 100;
        L = L + (100 - in.LTaxRate) * (in.LocalInvRate * L / 100) / 100;
    }
    r.OFMatVal = std::floor(O);
    r.LMatVal = std::floor(L);
    r.LRealMatVal = r.LMatVal; // the local side has no currency adjustment
    double R = O;              // from the unrounded offshore value
    for (int y = 0; y < in.OffshorePeriod; ++y) R = R - in.LCurrChange * R / 100;
    r.OFRealMatVal = std::floor(R);
    return r;
}

} // namespace calculators
