// Time of the living-annuity projection and its schedule lines: two income rows run to
// 10, 25 and 50 years, averaged over many runs, so that the time per year can be compared
// between the lengths (it should stay about the same).
#include "calculators/living_annuity.h"

#include <chrono>
#include <cstdio>

namespace {

calculators::LivAnnInputs inputs(int years) {
    calculators::LivAnnInputs in;
    in.LSAmt = 5000000;
    in.FromYear0 = 1;
    in.ToYear0 = years / 2;
    in.LAInitDraw0 = 15000;
    in.Esc0 = 5;
    in.GRLA0 = 10;
    in.FromYear1 = years / 2 + 1;
    in.ToYear1 = years;
    in.LAInitDraw1 = 16000;
    in.Esc1 = 6;
    in.GRLA1 = 9;
    return in;
}

} // namespace

int main() {
    calculators::LivAnnSettings costs;
    costs.LABrokerCom = 1.5;
    costs.LAAnnPortFee = 1;
    costs.LATrailComm = 0.5;
    calculators::LivAnnProjectionState state;
    for (int years : {10, 25, 50}) {
        const calculators::LivAnnInputs in = inputs(years);
        const int runs = 2000;
        size_t lines = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) {
            calculators::LivAnnProjection(in, costs, state);
            lines += calculators::LivAnnSchedule(state).size();
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
        std::printf("living annuity, %2d years (%d projected, %zu lines): %.4f ms per run, %.5f ms per year\n", years,
                    state.LivAnnYears, lines / runs, ms, ms / years);
    }
    return 0;
}
