/*
 * Taxes a lump sum as the difference between two readings of an engine table. Both public
 * calculations go through `cumulative`, differing in table, nil band and the cap on earlier
 * amounts.
 */
#include "calculators/lump_sums.h"

#include "engine/LumpSums.h"

#include <algorithm>

namespace calculators {

namespace {

constexpr double kWithdrawalNilBand = 27500;
constexpr double kRetirementNilBand = 550000;

LumpSumFigures cumulative(double (*table)(double), double nilBand, double before, double nonDeducted, double amount) {
    LumpSumFigures f;
    if (amount <= 0) return f;
    before = std::max(0.0, before);
    // Keeps the taxable amount from going below 0.
    nonDeducted = std::clamp(nonDeducted, 0.0, amount);
    f.TaxableAmount = amount - nonDeducted;
    // Example for retirement: 500000 before, 20000 non-deducted and 100000 taken leave 80000
    // taxable and 50000 of the band, so 70000 is tax-free.
    f.TaxFreePortion = nonDeducted + std::min(f.TaxableAmount, std::max(0.0, nilBand - before));
    if (f.TaxableAmount > 0) f.LumpSumTaxDue = table(before + f.TaxableAmount) - table(before);
    return f;
}

} // namespace

LumpSumFigures WithdrawalLumpSum(double grantedBefore, double nonDeducted, double withdrawn) {
    return cumulative(&engine::withdrawalLumpSumTax, kWithdrawalNilBand,
                      std::min(grantedBefore, kWithdrawalExemptLimit), nonDeducted, withdrawn);
}

LumpSumFigures RetirementLumpSum(double grantedBefore, double nonDeducted, double taken) {
    return cumulative(&engine::retirementLumpSumTax, kRetirementNilBand, grantedBefore, nonDeducted, taken);
}

report::Fields LumpSumFields(double first, double second, double third, double tax) {
    return {{QStringLiteral("Salary"), first},
            {QStringLiteral("Membership"), second},
            {QStringLiteral("PrevDeduct"), third},
            {QStringLiteral("MLS6"), tax}};
}

QString LumpSumTemplate(int mode, int language) {
    const bool afr = language == 1;
    // Modes other than 1 use the withdrawal template, and languages other than 1 the English one.
    if (mode == 1) return afr ? QStringLiteral("LSumAfterA.rpt") : QStringLiteral("LSumAfterE.rpt");
    return afr ? QStringLiteral("LumpSumA.rpt") : QStringLiteral("LumpSumE.rpt");
}

} // namespace calculators
