/*
 * Works out the figures behind several small loan and interest calculators, each a separate
 * calculation on its arguments with no state kept between calls. The loan buster and the
 * comparison build on RPAYMENT, and the buster also on PER. BondBustFields and BondCompFields turn
 * those results into named print fields, so they run after the matching calculation. The rate,
 * daily-balance and inflation figures use their own formulas.
 */
#include "calculators/loan_tools.h"

#include <cmath>

namespace calculators {

// ---- Loan buster
LoanBusterResult BBCalc(const LoanBusterInput& in) {
    LoanBusterResult r;
    const double P = in.principal;
    const int N = in.months;
    r.monRep = RPAYMENT(P, N, in.ratePct);
    r.totInt = std::max(0.0, N * r.monRep - P);
    r.totRep = std::max(0.0, N * r.monRep);
    r.repayment = r.monRep;
    // Copies the plain loan into the second set of figures, for the cases where the extra payment
    // changes nothing. It relies on the first set being filled in already.
    auto sameAsFirst = [&] {
        r.xMonths = N;
        r.xMonRep = r.monRep;
        r.xTotInt = r.totInt;
        r.xTotRep = r.totRep;
        r.saving = 0;
        r.extraApplied = 0;
        r.repayment = r.monRep;
    };
    if (in.extra == 0) {
        sameAsFirst();
        return r;
    }
    // Exactly ten repayments is still accepted. When monRep is 0, as with a zero rate, a positive
    // extra payment ends here.
    if (r.monRep * 10 < in.extra) {
        r.extraTooLarge = true;
        r.extraApplied = in.extra;
        r.message = QStringLiteral("The extra payment may not be more than ten monthly repayments.");
        return r;
    }
    // The search starts a cent low because PER adds at least one cent when it raises the
    // repayment. Example: 1000 over 12 months at 12 has monRep 88.85; an extra 10 gives 10 whole
    // months, and the repayment is raised to 105.59. The extra applied is then 16.74, not 10, and
    // the saving 1066.19 - 1055.89 = 10.30.
    const PeriodResult found = PER(P, in.ratePct, r.monRep + in.extra - 0.01);
    if (found.outcome != PeriodSearch::Found) {
        // The extra payment stays as typed; the second set shows nothing.
        r.extraApplied = in.extra;
        r.message = PeriodSearchMessage(found.outcome);
        return r;
    }
    r.extraApplied = found.repayment - r.monRep;
    if (r.extraApplied == 0) {
        sameAsFirst();
        return r;
    }
    r.repayment = found.repayment;
    r.xMonRep = found.repayment;
    r.xMonths = found.months;
    r.xTotInt = std::max(0.0, r.xMonths * r.xMonRep - P);
    r.xTotRep = std::max(0.0, r.xMonths * r.xMonRep);
    r.saving = N * r.monRep - r.xMonths * r.xMonRep;
    return r;
}

// XtraPay is the extra payment as raised by the search, so after a successful one MonRep plus
// XtraPay equals XMonRep.
report::Fields BondBustFields(const LoanBusterInput& in, const LoanBusterResult& r) {
    return {{QStringLiteral("PAmt"), in.principal},      {QStringLiteral("Period"), in.months},
            {QStringLiteral("IntRate"), in.ratePct},     {QStringLiteral("MonRep"), r.monRep},
            {QStringLiteral("TotIntPaid"), r.totInt},    {QStringLiteral("TotRep"), r.totRep},
            {QStringLiteral("XtraPay"), r.extraApplied}, {QStringLiteral("Xper"), r.xMonths},
            {QStringLiteral("XMonRep"), r.xMonRep},      {QStringLiteral("XTotIntPaid"), r.xTotInt},
            {QStringLiteral("XTotRep"), r.xTotRep},      {QStringLiteral("XTotSavings"), r.saving}};
}

// ---- Loan comparison
std::array<LoanCompRow, 6> LoanCompCalc(double amount, double ratePct) {
    std::array<LoanCompRow, 6> rows{};
    for (int k = 0; k < 6; ++k) {
        LoanCompRow& row = rows[k];
        row.months = 60 * (k + 1);
        row.label = QString::number(row.months / 12) + QStringLiteral(" yrs.");
        // An empty amount still leaves the row its months and label, with the figures at 0.
        if (amount == 0) continue;
        // Interest free, the bond is paid in equal parts and costs no interest.
        row.monRep = ratePct == 0 ? amount / row.months : RPAYMENT(amount, row.months, ratePct);
        row.total = row.months * row.monRep;
        row.intPaid = ratePct == 0 ? 0 : row.total - amount;
    }
    return rows;
}

report::Fields BondCompFields(double amount, double ratePct, const std::array<LoanCompRow, 6>& rows) {
    report::Fields f{{QStringLiteral("PAmt"), amount}, {QStringLiteral("IntRate"), ratePct}};
    // The suffix follows the row order: MonRep1 belongs to 5 years and MonRep6 to 30.
    for (int k = 0; k < 6; ++k) {
        const QString n = QString::number(k + 1);
        f.push_back({QStringLiteral("MonRep") + n, rows[k].monRep});
        f.push_back({QStringLiteral("IntPaid") + n, rows[k].intPaid});
        f.push_back({QStringLiteral("Total") + n, rows[k].total});
    }
    return f;
}

// ---- Nominal and effective rates
double NomEffecPeriodRule(double months, int compounding, bool activation) {
    // Rounding serves the tests only; a period that passes is returned as given.
    const long m = std::lround(months);
    if (m == 0) return months;
    if (activation && (compounding == 4 || compounding == 2) && m < 12) return 12;
    // A period that does not fit becomes 12 whether it was shorter or longer: quarterly, 9 stays
    // but 10 and 14 both become 12.
    if (compounding == 4 && m % 3 != 0) return 12;
    if (compounding == 2 && m % 6 != 0) return 12;
    return months;
}

NomEffecResult NomEffecRates(double amount, double months, double nominalPct, int compounding) {
    NomEffecResult r;
    // Called without `activation`, so a fitting period under a year stands. The formulas below
    // must use r.period, not `months`.
    r.period = NomEffecPeriodRule(months, compounding);
    if (amount == 0 || r.period == 0 || nominalPct == 0 || compounding == 0) return r;
    const double C = compounding;
    const double I = amount * std::pow(1 + nominalPct / C / 100, C * r.period / 12) - amount;
    r.periodRate = 100 * (12 * (I / r.period)) / amount;
    r.interest = r.period * (r.periodRate * amount / 100) / 12;
    return r;
}

QString CompoundingPrintText(int compounding) {
    switch (compounding) {
    case 365: return QStringLiteral("daily.");
    case 24: return QStringLiteral("bi-monthly.");
    case 4: return QStringLiteral("3-monthly.");
    case 2: return QStringLiteral("Semi-Annually.");
    // Covers 12 and also each number not listed above.
    default: return QStringLiteral("monthly.");
    }
}

// ---- Daily balance
DayBalResult DayBalCalc(double capital, double ratePct, int startDay, int endDay) {
    DayBalResult r;
    // The start day is not counted, so equal days give no interest and an earlier end day gives a
    // negative figure. Example: 1000 at 10 over 73 days earns 100 * 73 / 365 = 20.
    r.days = endDay - startDay;
    r.interest = capital * ratePct / 100 * r.days / 365;
    return r;
}

bool DayBalDateSet(int day) { return day >= -36520; }

// ---- Inflation
InflationResult InflationCalc(double presentCost, int years, double ratePct) {
    InflationResult r;
    r.futureCost = presentCost;
    r.buyingPower = presentCost;
    for (int y = 1; y <= years; ++y) {
        r.futureCost = r.futureCost + r.futureCost * ratePct / 100;
        // Taking off rate / (100 + rate) is the same as dividing by 1 + rate / 100, so the two
        // figures move by inverse factors. At 25, a cost of 100 becomes 125 after one year and its
        // buying power 80.
        r.buyingPower = r.buyingPower - r.buyingPower * ratePct / (100 + ratePct);
    }
    r.tooLarge = r.futureCost > 9999999999.0;
    return r;
}

} // namespace calculators
