#include "engine/TaxTable.h"

#include "data/ClientData.h"
#include "platform/vb/vb.h"

namespace engine {

namespace {
struct Bracket {
    double lower;
    double upper; // < 0: no upper bound
    double base;
    int rate;
};
// The 2026 tax table; the base amounts keep the tax continuous at every bound.
constexpr Bracket kTable[] = {
    {0, 237100, 0, 18},           {237100, 370500, 42678, 26},  {370500, 512800, 77362, 31},
    {512800, 673000, 121475, 36}, {673000, 857900, 179147, 39}, {857900, 1817000, 251258, 41},
    {1817000, -1, 644489, 45},
};
constexpr double kPrimaryRebate = 17235;
constexpr double kSecondaryRebate = 9444;
constexpr double kSecondaryAndTertiary = 12589; // 9 444 + 3 145
} // namespace

TableTax taxFromTable(double taxableIncome) {
    int idx = 0;
    for (int i = 1; i < 7; ++i)
        if (taxableIncome > kTable[i].lower) idx = i;
    const Bracket& b = kTable[idx];
    TableTax t;
    t.bracket = idx + 1;
    t.MarginalRatePercent = static_cast<int16_t>(b.rate);
    t.MarginalRate = b.rate;
    t.BracketFloor = b.lower;
    t.BracketBaseTax = b.base;
    t.BracketExcessTax = (taxableIncome - b.lower) * b.rate / 100;
    t.TaxBeforeRebates = t.BracketBaseTax + t.BracketExcessTax;
    return t;
}

Rebates rebates2026(int age, double assessmentDays, bool prorateAlways, double solarCredit) {
    Rebates r;
    r.PrimaryRebate = kPrimaryRebate;
    r.AgeRebate = age >= 75 ? kSecondaryAndTertiary : age >= 65 ? kSecondaryRebate : 0;
    if (assessmentDays < 365 || prorateAlways) {
        r.PrimaryRebate = r.PrimaryRebate * assessmentDays / 365;
        r.AgeRebate = r.AgeRebate * assessmentDays / 365;
    }
    r.TotalRebates = vb::Int(r.PrimaryRebate + r.AgeRebate + solarCredit);
    return r;
}

QuickTax taxAndRebates(const QuickTaxInput& in) {
    QuickTax q;
    q.rebates = rebates2026(in.age, in.AssessmentDays);
    q.table = taxFromTable(in.TaxableIncome);
    const double tax = q.table.TaxBeforeRebates;
    q.AverageTaxRate = tax > 0 ? tax / in.TaxableIncome * 100 : q.table.MarginalRate;
    q.LumpSumTax = in.LumpSumTotal * q.AverageTaxRate / 100;
    q.TaxSubtotal = tax + q.LumpSumTax;
    q.TaxAfterRebates = q.TaxSubtotal - q.rebates.TotalRebates;
    if (q.TaxAfterRebates < 0) q.TaxAfterRebates = 0;
    q.TaxesPaid = in.tp1 + in.tp2 + in.PAYE4115Total + in.tp3 + in.tp4 + in.tp5 + in.ForeignTaxCredit;
    q.refund = q.TaxesPaid >= q.TaxAfterRebates;
    q.AmountDue = q.refund ? q.TaxesPaid - q.TaxAfterRebates : q.TaxAfterRebates - q.TaxesPaid;
    q.AverageRateAfterRebates = tax > 0 ? (tax - q.rebates.TotalRebates) / in.TaxableIncome * 100 : 0;
    if (q.AverageRateAfterRebates < 0) q.AverageRateAfterRebates = 0;
    return q;
}

void StoreTableTax(data::Person& p, const TableTax& t) {
    p.MarginalRatePercent = t.MarginalRatePercent;
    p.MarginalRate = t.MarginalRate;
    p.BracketFloor = t.BracketFloor;
    p.BracketBaseTax = t.BracketBaseTax;
    p.BracketExcessTax = t.BracketExcessTax;
    p.TaxBeforeRebates = t.TaxBeforeRebates;
    p.TableTaxCopy1 = t.TaxBeforeRebates;
    p.TableTaxCopy2 = t.TaxBeforeRebates;
}

void CalcTaxFromTable() {
    data::Person& p = data::CD().person;
    StoreTableTax(p, taxFromTable(p.TaxableIncome));
}

QuickTaxInput quickTaxInputOf(const data::Person& p, double taxableIncome) {
    QuickTaxInput in;
    in.TaxableIncome = taxableIncome;
    in.age = p.PERS5;
    in.AssessmentDays = p.AssessmentDays;
    in.LumpSumTotal = p.LumpSumTotal;
    in.tp1 = p.tp1;
    in.tp2 = p.tp2;
    in.PAYE4115Total = p.PAYE4115Total;
    in.tp3 = p.tp3;
    in.tp4 = p.tp4;
    in.tp5 = p.tp5;
    in.ForeignTaxCredit = p.ForeignTaxCredit;
    return in;
}

void CalcTaxAndRebates() {
    data::Person& p = data::CD().person;
    const QuickTax q = taxAndRebates(quickTaxInputOf(p, p.TaxableIncome));
    StoreTableTax(p, q.table);
    p.PrimaryRebate = q.rebates.PrimaryRebate;
    p.AgeRebate = q.rebates.AgeRebate;
    p.TotalRebates = q.rebates.TotalRebates;
    p.AverageTaxRate = q.AverageTaxRate;
    p.LumpSumTax = q.LumpSumTax;
    p.TaxAfterRebates = q.TaxAfterRebates;
    p.TaxesPaid = q.TaxesPaid;
    p.AmountDue = q.AmountDue;
    p.AverageRateAfterRebates = q.AverageRateAfterRebates;
}

} // namespace engine
