#pragma once
// Tax on a retirement-fund lump sum of the 2026 year, as the lump-sum calculator shows it.
//
// Both tabs use the engine's lump-sum tables by the cumulative method: the amounts
// granted tax-free before have used up that much of the table's nil band, so the tax is
// the table on (earlier + this lump sum) less the table on the earlier amount alone.
// Contributions that were never deducted come back tax-free and reduce the amount taxed.

#include "platform/report/PrintDatabase.h"

namespace calculators {

// At most this much can have been granted tax-free before a withdrawal.
constexpr double kWithdrawalExemptLimit = 27500;

struct LumpSumFigures {
    double TaxableAmount = 0;  // the lump sum less the non-deducted contributions
    double TaxFreePortion = 0; // non-deducted contributions plus the nil band still unused
    double LumpSumTaxDue = 0;
};

// Pre-retirement withdrawal: exempt amounts granted before (capped at 27 500), the
// non-deducted contributions and the amount withdrawn.
LumpSumFigures WithdrawalLumpSum(double grantedBefore, double nonDeducted, double withdrawn);
// Genuine retirement: exempt amounts granted before, non-deducted contributions and the
// amount taken.
LumpSumFigures RetirementLumpSum(double grantedBefore, double nonDeducted, double taken);

// The four columns of LumpSum: the tab's three amounts and the tax.
report::Fields LumpSumFields(double first, double second, double third, double tax);

// The template of a tab (0 withdrawal, 1 retirement) in a language (0 English, 1 Afrikaans).
QString LumpSumTemplate(int mode, int language);

} // namespace calculators
