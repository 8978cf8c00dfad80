#include "reports/unused_deductions.h"

#include "data/PersonData.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace reports {

UnusedDeductions UnusedDeductionsOf(const data::Person& p) {
    UnusedDeductions u;
    // The donations of the year with those carried forward from 2025 (s18A(3A)(b)).
    u.donations.claimed = p.ded3 + p.DonationsBroughtForward;
    u.donations.maximum = p.DonationsLimit;
    // The room left is whole cents: 27.5% of a base is not always exact in binary.
    auto room = [](double maximum, double claimed) { return std::max(0.0, vb::Round(maximum - claimed, 2)); };
    u.donations.unutilised = room(p.DonationsLimit, u.donations.claimed);

    // The maximum is the ceiling the assessment applies to the deduction (27.5% of the
    // greater of remuneration and taxable income, the yearly R350 000, the taxable-income
    // ceiling), so a part-year or self-employed taxpayer sees the room the law gives.
    // Contributions the assessment could not allow in full leave nothing unutilised.
    u.retirementFund.claimed = p.RetFundContribsClaimed;
    u.retirementFund.maximum = p.RetFundCeiling;
    u.retirementFund.unutilised =
        p.RetFundDeductionLimit < p.RetFundContribsClaimed ? 0.0 : room(p.RetFundCeiling, p.RetFundContribsClaimed);
    return u;
}

report::Fields UnUseDedFields(const data::Person& p, const UnusedRow& fundShown) {
    const UnusedRow donations = UnusedDeductionsOf(p).donations;
    return {
        {QStringLiteral("Init"), p.pers2 + u' ' + p.Surname}, {QStringLiteral("DonClaim"), donations.claimed},
        {QStringLiteral("DonMax"), donations.maximum},        {QStringLiteral("DonUnUsed"), donations.unutilised},
        {QStringLiteral("CPClaim"), fundShown.claimed},       {QStringLiteral("CPMax"), fundShown.maximum},
        {QStringLiteral("CPUnUsed"), fundShown.unutilised},
    };
}

} // namespace reports
