#include "engine/LumpSums.h"

#include "data/PersonData.h"

namespace engine {

double withdrawalLumpSumTax(double x) {
    if (x <= 27500) return 0;
    if (x <= 726000) return (x - 27500) * 0.18;
    if (x <= 1089000) return 125730 + (x - 726000) * 0.27;
    return 223740 + (x - 1089000) * 0.36;
}

double retirementLumpSumTax(double x) {
    if (x <= 550000) return 0;
    if (x <= 770000) return (x - 550000) * 0.18;
    if (x <= 1155000) return 39600 + (x - 770000) * 0.27;
    return 143550 + (x - 1155000) * 0.36;
}

double earlierLumpSums(const data::Person& p) {
    double s = 0;
    for (int y = data::Person::FirstLumpYear; y <= 2025; ++y)
        s += p.lumps(y).RRExGrtCTY0204 + p.lumps(y).RetireDeathAfter;
    return s + p.Code3614;
}

LumpSumResult lumpSumTax(const data::Person& p, double averageTaxRate, double code3901) {
    LumpSumResult r;
    r.LumpSumTotal = code3901 + p.Code3614 - p.ExemptPorExGrat;
    if (r.LumpSumTotal < 0) r.LumpSumTotal = 0;
    const double rate = p.lARATE >= averageTaxRate ? p.lARATE : averageTaxRate;
    r.OtherLumpSumTax = r.LumpSumTotal * rate / 100;

    const data::LumpSumYear& now = p.lumps(2026);
    if (now.RRExGrtCTY0204 > 0 || now.RetrenchmentLumps > 0 || now.RetireDeathAfter > 0) {
        double s = 0, earlierColumns = 0;
        for (int y = data::Person::FirstLumpYear; y <= data::Person::LastLumpYear; ++y) {
            const data::LumpSumYear& l = p.lumps(y);
            const double yearTotal = l.RRExGrtCTY0204 + l.RetrenchmentLumps + l.RetireDeathAfter;
            s += yearTotal;
            if (y < 2026) earlierColumns += yearTotal;
        }
        const double all = s + p.NonDedPayments + p.RetireDeathBefore;
        const double earlier = p.NonDedPayments + p.RetireDeathBefore + earlierColumns;
        // Each benefit is taxed on its own table of the Second Schedule, cumulatively over
        // every lump sum before it: a withdrawal benefit (the resignation column) on the
        // withdrawal table (par 6), a severance, retirement or death benefit on the
        // retirement table (par 5). The 'T' marks the lump sum taken last in the year, so
        // this year's benefits of the other kind came before it and count among its
        // earlier ones; the tables' own tax-free first bands make small totals free.
        const double withdrawal = now.RRExGrtCTY0204;
        const double retirement = now.RetrenchmentLumps + now.RetireDeathAfter;
        if (p.FstLumpTaken2026 == 1) {
            if (s > 0) {
                const double base = earlier + retirement;
                r.LumpSumTax = retirementLumpSumTax(base) - retirementLumpSumTax(earlier) + withdrawalLumpSumTax(all) -
                               withdrawalLumpSumTax(base);
                r.LumpSumTableBase = base;
            }
        } else if (p.FstLumpTaken2026 == 2 || p.FstLumpTaken2026 == 3) {
            if (s > 0) {
                const double base = earlier + withdrawal;
                r.LumpSumTax = withdrawalLumpSumTax(base) - withdrawalLumpSumTax(earlier) + retirementLumpSumTax(all) -
                               retirementLumpSumTax(base);
                r.LumpSumTableBase = base;
            }
        }
    }
    r.LumpSumTax += r.OtherLumpSumTax;
    return r;
}

} // namespace engine
