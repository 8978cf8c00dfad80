#pragma once
// How the living-annuity and loan windows reach the shared chart window (frmGraph): by
// default each hook opens a fresh chart window, draws and shows it. Tests replace a hook;
// with none set the chart buttons stay disabled.

#include <functional>
#include <vector>

namespace calculators {

// The living annuity's chart: the monthly income and the capital at the end of each year
// (index = year, from 1; index 0 unused) for `years` years.
using LivAnnGraphHook =
    std::function<void(const std::vector<double>& monthlyIncome, const std::vector<double>& capital, int years)>;

void SetLivAnnGraph(LivAnnGraphHook hook);
bool HasLivAnnGraph();
void LivAnnGraph(const std::vector<double>& monthlyIncome, const std::vector<double>& capital, int years);

// The loan's yearly chart: capital, interest and balance of each year (index = year, from
// 1), the number of whole years and whether a part year follows them.
using LoanAmortGraphHook = std::function<void(const std::vector<double>& capital, const std::vector<double>& interest,
                                              const std::vector<double>& balance, int fullYears, bool partYear)>;
void SetLoanAmortGraph(LoanAmortGraphHook hook);
bool HasLoanAmortGraph();
void LoanAmortGraph(const std::vector<double>& capital, const std::vector<double>& interest,
                    const std::vector<double>& balance, int fullYears, bool partYear);

// The chart window's own routines, the hooks' defaults.
void ShowLivAnnGraph(const std::vector<double>& monthlyIncome, const std::vector<double>& capital, int years);
void ShowLoanAmortGraph(const std::vector<double>& capital, const std::vector<double>& interest,
                        const std::vector<double>& balance, int fullYears, bool partYear);

} // namespace calculators
