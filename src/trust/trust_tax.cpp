#include "trust/trust_tax.h"

#include "data/TrustData.h"

#include <algorithm>

namespace trust {

void TrusteeBenCal(data::Trust& t) {
    double interest = 0, other = 0, exempt = 0, gain = 0;
    // Only the records: the working slot of the window is not one of them.
    for (const data::TrustBeneficiary& b : t.Beneficiaries) {
        interest += b.IntForDiv;
        other += b.OtherTInc;
        exempt += b.ExInc;
        gain += b.CGTIncome;
    }
    t.TotIntForDiv = interest;
    t.TotOtherTInc = other;
    t.TotExInc = exempt;
    t.TotCGTIncome = gain;
}

namespace {

// The s6quat limit: the tax in the proportion of the foreign income to all income. With
// no positive income to share the tax over (only possible with negative items) no
// foreign credit can be justified, so the limit is 0.
double s6quatLimit(const data::Trust& t, double tax) {
    const double income = t.TForeignInc + t.TRemuneration + t.TAnnuities + t.TInterest + t.TRentalInc +
                          t.TrustNetCapGain + t.OtherTaxinc;
    if (income <= 0) return 0;
    return tax * t.TForeignInc / income;
}

} // namespace

TrustTaxResults TrustIncExpCALC(data::Trust& t) {
    TrustTaxResults shown;
    t.TrustForCreditCase = 0;
    t.TrustForTaxCredit = 0;
    TrusteeBenCal(t);

    // A capital loss has no portion to distribute.
    if (t.TrustCapGain < 0) {
        t.LessCGPort = 0;
        shown.portionCleared = true;
    }
    t.TrustNetCapGain = t.TrustCapGain > 0 ? (t.TrustCapGain - t.LessCGPort) * kTrustGainInclusion : 0;

    const double income = t.TRemuneration + t.TAnnuities + t.TInterest + t.TForeignInc + t.TRentalInc + t.OtherTaxinc;
    const double deducted = t.TExpenditure + t.TotIntForDiv + t.TotOtherTInc;
    if (income - deducted > 0) {
        t.TrustTotTaxInc = income + t.TrustNetCapGain;
        t.TrustRetainedInc = t.TrustTotTaxInc - t.TExpenditure - t.TotIntForDiv - t.TotOtherTInc;
    } else {
        t.TrustTotTaxInc = t.TrustNetCapGain;
        t.TrustRetainedInc = (income - deducted) + t.TrustNetCapGain;
    }
    // A loss is not taxed at a negative rate: what is retained is at least nothing.
    t.TrustRetainedInc = std::max(t.TrustRetainedInc, 0.0);

    t.TrustTaxAt45 = t.TrustRetainedInc * kTrustRate;
    const double tax = t.TrustTaxAt45;
    shown.TrustTaxBeforeCredit = tax;

    if (t.TForeignInc > 0 && t.ForeignTaxCredits > 0) {
        shown.TrustForCreditLimit = s6quatLimit(t, tax);
        if (shown.TrustForCreditLimit > t.ForeignTaxCredits) {
            t.TrustForTaxCredit = t.ForeignTaxCredits;
            t.TrustForCreditCase = 1;
        } else {
            t.TrustForTaxCredit = shown.TrustForCreditLimit;
            t.TrustForCreditCase = 2;
            shown.s6quatShown = true;
        }
        t.TrustTaxDue = tax > 0 && t.TrustForTaxCredit <= tax ? tax - t.TrustForTaxCredit : tax;
    } else {
        t.TrustTaxDue = tax;
    }
    t.TrustTaxDue -= t.TaxCreditForProv;

    shown.TrustAfterTax = (t.TrustCapGain - t.TrustTaxDue) + (t.CapExmInc + t.IncFromPrevYear - t.TotExInc) +
                          (income - (t.TExpenditure + t.TotIntForDiv + t.TotOtherTInc + t.TotCGTIncome));
    shown.TrustNett = shown.TrustAfterTax - t.TDonations;

    shown.interestWarning = t.TotIntForDiv != 0 && t.TInterest + t.TForeignInc < t.TotIntForDiv;
    shown.capitalGainWarning = t.LessCGPort != t.TotCGTIncome;
    shown.exemptWarning = t.CapExmInc + t.IncFromPrevYear < t.TotExInc;

    shown.TaxesOverpaid = TrustTaxesOverpaid(t);
    return shown;
}

double TrustProvisionalPaid(const data::Trust& t) {
    return t.ProvTaxPaidTrusts1 + t.ProvTaxPaidTrusts2 + t.ProvTaxPaidTrusts3;
}

// What was paid beyond the tax due, also when the credits leave no tax due at all.
double TrustTaxesOverpaid(const data::Trust& t) { return std::max(TrustProvisionalPaid(t) - t.TrustTaxDue, 0.0); }

} // namespace trust
