#pragma once
// The shared chart window comes with the investment projections. Until it is part of the
// program no chart is installed here and the chart buttons stay disabled; the chart
// window installs its routines at start-up.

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

} // namespace calculators
