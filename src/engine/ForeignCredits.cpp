#include "engine/ForeignCredits.h"

#include <algorithm>

namespace engine {

double qualifying4111Tax(double tp6, double taxableForeign, double grossForeign) {
    if (tp6 <= 0 || grossForeign <= 0) return 0;
    return tp6 * std::clamp(taxableForeign / grossForeign, 0.0, 1.0);
}

ForeignCreditResult foreignTaxCredits(const ForeignCreditInput& in) {
    ForeignCreditResult r;
    r.ForTaxCredCGTShare = in.ForTaxCredCGTShare;
    r.ForDivTaxCredit = in.ForDivTaxCredit;

    // Credit on foreign capital gains. A zero denominator makes the credit 0 and leaves its
    // limit at 0.
    double share = 0;
    bool shareFailed = false;
    if (in.ForeignCapGainShare > 0) {
        const double all = in.CapGain4250 + in.ForeignCapGainShare;
        if (all != 0)
            share = in.ForeignCapGainShare / all;
        else
            shareFailed = true;
    }
    if (r.ForTaxCredCGTShare > 0) {
        if (shareFailed || in.TaxableIncome == 0) {
            r.ForTaxCredCGTShare = 0;
        } else {
            r.ForeignCGTCreditLimit = (in.ForeignCapGainShare - kAnnualExclusion * share) * kInclusionRate /
                                      in.TaxableIncome * in.TableTaxCopy2;
            r.ForTaxCredCGTShare = r.ForeignCGTCreditLimit;
            if (in.ForCGTTaxCred4114 > 0 && r.ForTaxCredCGTShare > in.ForCGTTaxCred4114)
                r.ForTaxCredCGTShare = in.ForCGTTaxCred4114;
        }
    }
    const double includedGain =
        in.ForeignCapGainShare > 0 ? (in.ForeignCapGainShare - kAnnualExclusion * share) * kInclusionRate : 0;

    // Dividend credit cap.
    if (in.ForTaxCredDivShare > 0 && r.ForDivTaxCredit > in.ForTaxCredDivShare)
        r.ForDivTaxCredit = in.ForTaxCredDivShare;

    // The overall limit.
    if (in.TaxableIncome > 0) {
        const double farming = in.Farming;
        const double base = in.TaxableIncome + in.LBTCalcedTotal3697 + farming;
        const bool nothingForeign = in.TaxableBusinessProfit == 0 && in.ForDivShare == 0 && in.ForInterestShare == 0 &&
                                    in.TaxableIncome + in.InterestTaxable + in.LBTCalcedTotal3697 + in.TACapGain +
                                            in.TaxableBusinessProfit + farming ==
                                        0;
        if (!nothingForeign) {
            double f = in.TaxableBusinessProfit + in.ForDivTaxable + in.ForInterestTaxable - in.ForeignLossSetOff +
                       includedGain;
            if (base == 0) {
                r.ForeignCreditLimit = 0;
            } else {
                if (in.TotalIncome != 0) f = f - f / in.TotalIncome * in.SharedDeductions;
                r.ForeignCreditLimit = f / base * in.TableTaxCopy2;
            }
        }
    }

    // The credit allowed: every tax of the year that qualifies counts within the one limit
    // (s6quat(1B)(a)), the 4111 tax on the taxable foreign income beside the dividend and
    // interest taxes.
    r.Qualifying4111 = qualifying4111Tax(in.TP6, in.TaxableBusinessProfit, in.ForeignIncomeGross);
    const double withoutGains = r.ForDivTaxCredit + r.Qualifying4111 + in.ForInterestTaxCredit;
    const double c = withoutGains + r.ForTaxCredCGTShare;
    if (c <= r.ForeignCreditLimit) {
        r.ForeignTaxCredit = c;
        r.ForeignTaxCreditLimited = 0;
    } else {
        // The capital-gains credit, limited on its own, comes on top of credits that fit.
        r.ForeignTaxCredit = withoutGains < r.ForeignCreditLimit ? c : r.ForeignCreditLimit;
        r.ForeignTaxCreditLimited = 1;
    }
    if (r.ForeignTaxCredit < 0) r.ForeignTaxCredit = 0;

    // s6quat(1B)(b): the taxes brought forward are credited within what the year's own
    // leave of the limit; what is left over of both is carried forward. The year's taxes
    // are those that qualify (the capital-gains credit before its own limit): the 4111 tax
    // on the exempt part of the foreign remuneration is no tax on taxable income, and is
    // neither credited nor carried forward.
    const double broughtForward = std::max(in.ForTaxCredBF, 0.0);
    const double room = std::max(r.ForeignCreditLimit - r.ForeignTaxCredit, 0.0);
    r.ForeignTaxCredit += std::min(broughtForward, room);
    // The limit applies as much when it cuts the taxes brought forward as the year's own.
    if (broughtForward > room) r.ForeignTaxCreditLimited = 1;
    const double yearTaxes = std::max(r.ForDivTaxCredit, 0.0) + r.Qualifying4111 +
                             std::max(in.ForInterestTaxCredit, 0.0) + std::max(in.ForTaxCredCGTShare, 0.0);
    r.ForeignTaxCreditCF = std::max(yearTaxes + broughtForward - r.ForeignTaxCredit, 0.0);
    return r;
}

} // namespace engine
