#include "calculators/ChartHook.h"

namespace calculators {

namespace {
LivAnnGraphHook& livAnnHook() {
    static LivAnnGraphHook hook;
    return hook;
}
} // namespace

void SetLivAnnGraph(LivAnnGraphHook hook) { livAnnHook() = std::move(hook); }
bool HasLivAnnGraph() { return static_cast<bool>(livAnnHook()); }
void LivAnnGraph(const std::vector<double>& monthlyIncome, const std::vector<double>& capital, int years) {
    if (livAnnHook()) livAnnHook()(monthlyIncome, capital, years);
}

} // namespace calculators
