#pragma once
// The trust's tax for the 2026 year of assessment: the distribution totals of its
// trustees and beneficiaries, and the computation at the flat trust rate of 45% with the
// s6quat limit on the foreign tax credit.
//
// Both work on a data::Trust alone and touch no window, so the income and expenditure
// window, the trust report, the provisional estimates and the admin-manager search over
// all trusts get the same figures, with or without a window loaded.

namespace data {
struct Trust;
}

namespace trust {

// The four totals distributed to the records 1..TBMaxNum() (the working slot 0 never
// counts), written into TotIntForDiv, TotOtherTInc, TotExInc and TotCGTIncome.
void TrusteeBenCal(data::Trust& t);

// The results the trust data has no place for, and what the income and expenditure
// window shows beside the results kept in the trust.
struct TrustTaxResults {
    double TrustTaxBeforeCredit = 0; // the tax from which the credits are taken
    double TrustForCreditLimit = 0;  // the s6quat limit (0 when no foreign credit is considered)
    double TrustAfterTax = 0;        // "After-Tax(including balance of exempt monies)"
    double TrustNett = 0;            // "Net": after tax less donations
    double TaxesOverpaid = 0;        // the provisional payments beyond the tax due
    bool s6quatShown = false;        // the credit was cut to the s6quat limit (case 2)
    bool interestWarning = false;    // "More Interest distributed than earned "
    bool capitalGainWarning = false; // "C G Income Distributed not correct"
    bool exemptWarning = false;      // "Distributed exempt income incorrect"
    bool portionCleared = false;     // a capital loss set the distributed portion to 0
};

// TrustIncExpCALC: totals the distributions, then leaves the results in the trust
// (TrustNetCapGain, TrustTotTaxInc, TrustRetainedInc, TrustTaxAt45, TrustForCreditCase,
// TrustForTaxCredit, TrustTaxDue) and returns the others. A negative gross capital gain
// sets the distributed portion LessCGPort to 0. The retained income is never below 0, so
// neither is the tax; the taxes overpaid are the provisional payments beyond the tax due.
TrustTaxResults TrustIncExpCALC(data::Trust& t);

// The three provisional payments recorded for the year.
double TrustProvisionalPaid(const data::Trust& t);
// The taxes overpaid: the provisional payments beyond TrustTaxDue (0 when they fall short).
// The income and expenditure window, the trust report and the second provisional estimate
// all show this one figure.
double TrustTaxesOverpaid(const data::Trust& t);

// The trust's rate and the inclusion of a trust's net capital gain.
inline constexpr double kTrustRate = 0.45;
inline constexpr double kTrustGainInclusion = 0.8;

} // namespace trust
