#include "calculators/ChartHook.h"

namespace calculators {

namespace {
LivAnnGraphHook& livAnnHook() {
    static LivAnnGraphHook hook = ShowLivAnnGraph;
    return hook;
}
LoanAmortGraphHook& loanHook() {
    static LoanAmortGraphHook hook = ShowLoanAmortGraph;
    return hook;
}
} // namespace

void SetLoanAmortGraph(LoanAmortGraphHook hook) { loanHook() = std::move(hook); }
bool HasLoanAmortGraph() { return static_cast<bool>(loanHook()); }
void LoanAmortGraph(const std::vector<double>& capital, const std::vector<double>& interest,
                    const std::vector<double>& balance, int fullYears, bool partYear) {
    if (loanHook()) loanHook()(capital, interest, balance, fullYears, partYear);
}

void SetLivAnnGraph(LivAnnGraphHook hook) { livAnnHook() = std::move(hook); }
bool HasLivAnnGraph() { return static_cast<bool>(livAnnHook()); }
void LivAnnGraph(const std::vector<double>& monthlyIncome, const std::vector<double>& capital, int years) {
    if (livAnnHook()) livAnnHook()(monthlyIncome, capital, years);
}

} // namespace calculators
