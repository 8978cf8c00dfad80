#pragma once
// Totals of the employees' tax certificates by SARS source code: the gross remuneration
// (code 3699) of all certificates and of each, the remuneration for the retirement-fund
// rule and the annuity lines.

#include <vector>

namespace data {
struct TaxCertificate;
}

namespace engine {

enum class IncomeCodeClass {
    NotCounted,   // lump sums, reimbursive allowances, empty lines: add to nothing
    Travel,       // travel allowances: the total gross only
    Annuity,      // pensions and annuities: every total
    Remuneration, // salary and the like: gross totals and the retirement-fund remuneration
    Other         // every other code: the gross totals only
};

IncomeCodeClass classifyIncomeCode(int code);

struct CertificateTotals {
    double MCode3699 = 0;
    double RetFundRemuneration = 0;
    double IRP5AnnuityTotal = 0;
    std::vector<double> CertMCode3699; // one per certificate
};

CertificateTotals sumIRP5Codes(const std::vector<data::TaxCertificate>& certificates);

// Rebuilds the totals of the open individual's certificates (MCode3699 read with the
// record is replaced) and each certificate's CertMCode3699.
void SumIRP5Codes();

} // namespace engine
