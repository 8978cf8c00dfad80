#pragma once
// Figures the income screen works out from its amounts, without a window: the excess of
// the year's tax-free investment contributions over the R36 000 limit pro-rated to the
// assessment period and its 40% tax, the R1 250 000 exemption of foreign remuneration with
// the allowed part of a foreign travel allowance, and a certificate's retirement-fund total.

#include <QString>

namespace data {
struct Person;
struct TaxCertificate;
} // namespace data

namespace individual {

struct TaxFreeExcess {
    double limit = 0;     // R36 000 x the period's days / 365
    QString caption;      // "Excess of R 36 000", or the pro-rated limit in whole rands
    bool interestHeld = false; // the interest frame holds data (its status icon)
};

// Sets TFIExcess4205, TFITax4114 and ITBankInt from AssessmentDays, TFIContri4204 and the
// interest amounts.
TaxFreeExcess CalcExcessTaxFreeInt(data::Person& p);

// Sets RemOffShoreExempt4220, RemOffShoreAddInc4220, ForeignTAMsg and the foreign income
// totals (the assessment's NetBusinessProfit and ForeignIncomeGross). Always recomputes,
// also when there is no remuneration or allowance.
void CalcExPatTax(data::Person& p);

// The foreign income totals by the assessment's own formulas.
void SetForeignIncomeTotals(data::Person& p);

// Total of the six current contributions into CertRFundContriTotal; true when that total
// plus the arrear contributions is above zero (the contributions button is shown).
bool AddRFundContriTotal(data::TaxCertificate& c);

// 1 when any tax-free investment amount is above zero.
int TaxFreeInvestmentsHeld(const data::Person& p);

} // namespace individual
