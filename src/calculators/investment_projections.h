#pragma once
// The investment projections of the Financial Tools menu, without windows: the unit-trust
// projection month by month with its fees, the income drawn from shares or units of a
// fund with the year-end tax on the profit in it, the life of a capital that pays an
// escalating income after tax, the real rate of return of a plan of investments and
// incomes against its proceeds, and an offshore against a local investment.

#include <QString>

#include <array>
#include <vector>

namespace calculators {

// ---------------------------------------------------------------- unit trust

// The term field takes up to 480 months; the month series hold two entries more.
constexpr int kUTLongestTerm = 480;
constexpr int kUTSeriesLength = 482;
using UTSeries = std::array<double, kUTSeriesLength>;

struct UnitTrustInput {
    double UTLumpSum = 0, UTAnnPay = 0, UTMonPay = 0;
    int UTTerm = 0;           // months
    double UTIntRate = 0;     // growth, % a year, compounded monthly
    double UTPremEsc = 0;     // yearly escalation of the regular amounts, %
    double UTCOM = 0;         // up-front fee on every amount invested, %
    double UTDiv = 0;         // yearly distribution, % of the value
    double UTAMFee = 0;       // yearly management fee, % of the value
    double UTAComPortVal = 0; // trail fee, % of the value a year, charged monthly
};

struct UnitTrustResult {
    double UTTotInvest = 0; // amounts invested before the up-front fee
    double UTEMVGrowth = 0; // maturity value with capital growth only
    double UTEMVReDivs = 0; // maturity value with the distributions reinvested
    // Entry k: the figure after month k; entry 0 and months beyond the term hold 0.
    UTSeries UTInvestedByMonth{}, UTGrowthByMonth{}, UTReDivsByMonth{};
};

// No growth rate or no term projects nothing: every figure is 0.
UnitTrustResult EMVCALC(const UnitTrustInput& in);

// ---------------------------------------------------------------- income from shares

constexpr int kIncShMonths = 600; // the projection runs 50 years at most
using IncShSeries = std::array<double, kIncShMonths + 1>;

// The nominal yearly rate, compounded monthly, that matches an effective growth rate.
double IncShNominalRate(double effectiveRate);

struct IncShInput {
    double IncShInvestAmount = 0;
    double IncShGrowthRate = 0;  // effective, % a year
    double IncShNominalRate = 0; // as IncShNominalRate() derived it
    double IncShInitPercRequire = 0;
    double IncShAnnIncEsca = 0; // % a year
    double IncShEffTaxRate = 0; // effective rate on the profit of disposals, %
    bool annually = false;      // IncShFrequency "annually"; else "monthly"
    double InitCom = 0, InitAdminFee = 0, AnnDivBonus = 0, AnnManFee = 0, TrailComm = 0;
};

struct IncShResult {
    bool projected = false;             // false: no investment or no income
    int IncShMonths = kIncShMonths + 1; // month the capital ran out, 601 when it lasted
    IncShSeries IncShCapital{}, IncShIncomeDrawn{}, IncShIncomeIncrease{}, IncShTaxDue{};
    std::array<double, kIncShMonths + 2> IncShYears{};
};

IncShResult IncShCalculate(const IncShInput& in);

// The year-end tax on the profit in a year's income Y, with the 2026 annual exclusion and
// inclusion rate; `years` is the number of years since the start.
double IncShYearEndTax(double yearIncome, int years, double growthRate, double effTaxRate);

// "Invested capital will provide income for [more than ]N years."
QString IncShSentence(int months);

// The summary grid's rows: the years 1, 2, 3, 5, 10, 15 and 20.
struct IncShSummaryRow {
    int year = 0;
    double years = 0, income = 0, capital = 0, tax = 0;
};
std::vector<IncShSummaryRow> IncShSummary(const IncShResult& r, bool annually);

// ---------------------------------------------------------------- life of capital

constexpr int kLCLastYear = 50;
using LCTable = std::array<double, kUTSeriesLength>;

// The tax-rate fields of the life-of-capital and offshore tools take the 2026 top
// marginal rate.
constexpr double kHighestToolTaxRate = 45;
bool ToolTaxRateAllowed(double rate);
QString ToolTaxRateMessage(); // "The maximum tax rate allowed is 45%"
QString ToolTaxRateTitle();   // "Incorrect Tax Rate!"

constexpr double kLCHighestEscalation = 50;

struct LifeOfCapitalInput {
    double LCCapitalAmount = 0, LCMonthlyIncome = 0, LCInterestRate = 0, LCTaxRate = 0, LCEscalation = 0;
};

struct LifeOfCapitalResult {
    int LCYearCount = 0; // last year of the table; 0 when nothing was computed
    LCTable LCCapital{}, LCInterest{}, LCCapitalChange{}, LCRequired{};
};

// Builds the year table; with no capital, income or rate the table of `previous` stays.
LifeOfCapitalResult FINDTERMLIFE(const LifeOfCapitalInput& in, const LifeOfCapitalResult& previous = {});

struct LCShown {
    double LCYears = 0; // the true count
    QString caption;    // "Will provide required income for[ more than ]"
    double shown = 0;   // the count, or 45 from 48 years on
};
LCShown LCCalculate(const LifeOfCapitalResult& r);

// ---------------------------------------------------------------- real rate of return

constexpr int kRRRLines = 4;
// The trial rate stays within these bounds (% a year); beyond them the proceeds count as
// out of reach.
constexpr double kRRRLowestRate = -999;
constexpr double kRRRHighestRate = 1000;

struct RRRInput {
    double RRRNEWSingLump = 0;
    std::array<double, kRRRLines> RegMpay{}, PayEsc{}, RegMinc{}, IncEsc{};
    int RRRNEWPeriod = 0;      // months
    double RRRNEWMatValue = 0; // proceeds
};

struct RRRResult {
    bool computed = false;    // false: no lump sum and no investment line
    bool reached = false;     // the search found a rate within its bounds
    bool clearAnnEsc = false; // under 13 months or no investment line
    double RRRTotInvested = 0, RRRTotIncDrawn = 0, RRRNetCapital = 0, TotalReturn = 0;
    double rate = 0; // % a year, on the 0.001 grid
};

// The value of the plan at the end of the period at a nominal rate, compounded monthly.
double RRRProjectAtRate(const RRRInput& in, double rate);
RRRResult RealRateOfReturnCalc(const RRRInput& in);
QString RRRUnreachableMessage();

// ---------------------------------------------------------------- offshore

struct OffshoreInput {
    double OffshoreInvAmount = 0;
    int OffshorePeriod = 0; // years
    double OffshoreInvRate = 0, LocalInvRate = 0;
    double OFTaxRate = 0, LTaxRate = 0;
    double LCurrChange = 0; // yearly change of the local currency, %
};

struct OffshoreResult {
    bool computed = false;                                               // false: a currency change of 100% or more
    double OFMatVal = 0, LMatVal = 0, OFRealMatVal = 0, LRealMatVal = 0; // whole rand, rounded down
};

constexpr double kOffshoreCurrencyLimit = 100;
OffshoreResult OffshoreCalculate(const OffshoreInput& in);
QString OffshoreCurrencyMessage();

} // namespace calculators
