#include "calculators/quick_tax.h"

namespace calculators {

engine::QuickTax QuickTaxEstimate(double taxableIncome, int age, double assessmentDays) {
    engine::QuickTaxInput in;
    in.TaxableIncome = taxableIncome;
    in.age = age;
    in.AssessmentDays = assessmentDays;
    in.LumpSumTotal = 0; // an estimate of the income alone
    return engine::taxAndRebates(in);
}

report::Fields QuickTaxFields(double taxableIncome, int age, const engine::QuickTax& q) {
    return {
        {QStringLiteral("AGE"), age},
        {QStringLiteral("TAXINCOME"), taxableIncome},
        {QStringLiteral("TAXTOPAY"), q.table.BracketBaseTax},
        {QStringLiteral("MARGRATE"), q.table.MarginalRate},
        {QStringLiteral("PORTION"), q.table.BracketExcessTax},
        {QStringLiteral("TOTTAX"), q.TaxSubtotal},
        {QStringLiteral("REBATE"), q.rebates.TotalRebates},
        {QStringLiteral("TAXCOM4"), q.TaxAfterRebates},
        {QStringLiteral("AVRATE"), q.AverageTaxRate},
        {QStringLiteral("AVRATEAFT"), q.AverageRateAfterRebates},
        {QStringLiteral("TAXCOM4/2"), q.TaxAfterRebates / 12},
    };
}

QString QuickTaxTemplate(int language) {
    return language == 1 ? QStringLiteral("kwiktap.rpt") : QStringLiteral("kwiktep.rpt");
}

} // namespace calculators
