#include "individual/provisional_tax.h"

#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "engine/TaxTable.h"
#include "engine/medical_credits.h"
#include "individual/medical_credits.h"
#include "platform/vb/vb.h"

namespace individual {

namespace {

double floor0(double v) { return v < 0 ? 0 : v; }

double countsCredit(const std::array<int16_t, 12>& counts) {
    double total = 0;
    for (int16_t n : counts) total += MonthlyFeesCredit(n);
    return total;
}

struct PeriodTax {
    double gross = 0; // tax from the table before rebates
    double rebates = 0;
    double afterRebates = 0;
};

PeriodTax quickTax(const data::Person& p, double estimate) {
    engine::QuickTaxInput in;
    in.TaxableIncome = estimate;
    in.age = engine::assessmentAge(p);
    in.AssessmentDays = p.AssessmentDays;
    in.LumpSumTotal = 0;
    const engine::QuickTax q = engine::taxAndRebates(in);
    return {q.TaxSubtotal, q.rebates.TotalRebates, q.TaxAfterRebates};
}

} // namespace

MtcCalculator CalculateMtc(double contributions, double expenses4020, double expenses4023, double beneficiaryCredit,
                           double estimate, int age, NegativeDisabilityAmount negative4023) {
    MtcCalculator c;
    if (contributions == 0 && expenses4020 == 0 && expenses4023 == 0) return c;
    c.ran = true;
    // The estimates' one difference from the assessment: a negative code-4023 amount of a
    // taxpayer under 65 gives no additional credit here, where the assessment takes it as
    // no disability.
    if (negative4023 == NegativeDisabilityAmount::NoCredit && expenses4023 < 0 &&
        engine::RegimeFor(age, false) == engine::MedicalRegime::B)
        return c;
    // An amount of at least one rand under code 4023 is how a disability is entered.
    engine::AdditionalCreditFigures f;
    f.regime = engine::RegimeFor(age, expenses4023 > 0);
    f.contributions = contributions;
    f.feesCredit = beneficiaryCredit;
    f.expenses = expenses4020;
    f.disabilityExpenses = expenses4023;
    f.taxableIncome = estimate;
    const engine::AdditionalCredit a = engine::AdditionalMedicalCredit(f);
    c.contributionsPart = a.contributionsPart;
    if (f.regime == engine::MedicalRegime::B) {
        // The estimate's additional credit is whole rand.
        c.expensesPart = vb::Round(a.credit);
        c.credit = c.expensesPart;
    } else {
        c.threeLines = true;
        c.disabilityMtc = a.disabilityPart;
        c.qualifyingMtc = a.expensesPart - a.disabilityPart;
        c.expensesPart = a.expensesPart;
        c.credit = a.credit;
    }
    return c;
}

MtcCalculator PeriodMtc(const data::Person& p, int period) {
    if (period == 1)
        return CalculateMtc(p.d1stMedAllowContr, p.d1stMedAllow4020Contr, p.d1stMedAllow4023Contr,
                            PeriodBeneficiaryCredit(p, 1), p.EstAnnTaxInc1st, engine::assessmentAge(p));
    return CalculateMtc(p.d2ndMedAllowContr, p.d2ndMedAllow4020Contr, p.d2ndMedAllow4023Contr,
                        PeriodBeneficiaryCredit(p, 2), p.NewEstAnnTaxInc2nd, engine::assessmentAge(p));
}

// s6A(2): the credit is a monthly amount for each person covered by the scheme, so the
// counts alone give it; the contributions typed in the calculator only feed the
// additional credit.
double PeriodBeneficiaryCredit(const data::Person& p, int period) {
    return countsCredit(period == 1 ? p.SixCalcBens : p.AnnCalcBens);
}

ProvEstimateFigures CalculateEstimates(data::Person& p) {
    ProvEstimateFigures f;
    // The 2nd period's credits the full year's credit was last formed from.
    const double heldParts = p.LessMedCredits2nd + p.LessMedContCreds2nd + p.LessMedAddCreds2nd;
    p.LessMedCredits1st = PeriodBeneficiaryCredit(p, 1);
    f.BeneficiariesMTC6 = p.LessMedCredits1st;
    p.LessMedCredits2nd = PeriodBeneficiaryCredit(p, 2);
    f.BeneficiariesMTC12 = p.LessMedCredits2nd;

    f.first = PeriodMtc(p, 1);
    p.LessMedAddCreds1st = f.first.credit;
    f.second = PeriodMtc(p, 2);
    p.LessMedAddCreds2nd = f.second.credit;
    // The full year's credits of the top-up come from this calculation's 2nd period, so
    // one Calculate gives final figures. A figure typed over them stands until those credits
    // change: showing the window (whose activation calculates) or pressing Calculate again
    // writes nothing over the client's own figure.
    const double formed = p.LessMedCredits2nd + p.LessMedContCreds2nd + p.LessMedAddCreds2nd;
    if (formed != heldParts) p.LessMedCredits3rd = formed;

    if (p.EstAnnTaxInc1st > 0) {
        const PeriodTax t = quickTax(p, p.EstAnnTaxInc1st);
        ++f.taxTableRuns;
        f.TotTaxDueEst1st = t.gross;
        f.Rebate1st = t.rebates;
        f.TaxDueFullYear1st =
            floor0(t.afterRebates - p.LessMedCredits1st - p.LessMedContCreds1st - p.LessMedAddCreds1st);
        f.TaxDue1stPeriod = floor0(f.TaxDueFullYear1st / 2);
        f.TaxDue1st = floor0(f.TaxDue1stPeriod - p.LessPAYEForTaxCred1st);
        p.TaxDue1stPeriod = f.TaxDue1st;
    } else {
        p.LessMedCredits1st = p.LessMedContCreds1st = p.LessMedAddCreds1st = 0;
    }

    if (p.NewEstAnnTaxInc2nd > 0) {
        const PeriodTax t = quickTax(p, p.NewEstAnnTaxInc2nd);
        ++f.taxTableRuns;
        f.TotTaxDueNewEst2nd = t.gross;
        f.Rebate2nd = t.rebates;
        f.TotTaxDue2nd = floor0(t.afterRebates - p.LessMedCredits2nd - p.LessMedContCreds2nd - p.LessMedAddCreds2nd);
        f.Less1stPerPaymentMade = p.tp3;
        f.TaxDue2nd = floor0(f.TotTaxDue2nd - p.LessPAYEForTaxCred2nd - p.tp3);
        p.TaxDue2nd = f.TaxDue2nd;
    } else {
        p.LessMedCredits2nd = p.LessMedContCreds2nd = p.LessMedAddCreds2nd = 0;
    }

    if (p.RevisedTaxInc3d > 0) {
        const PeriodTax t = quickTax(p, p.RevisedTaxInc3d);
        ++f.taxTableRuns;
        f.TotTaxDueRevInc3rd = t.gross;
        f.Rebate3rd = t.rebates;
        f.TotTaxDue3rd = floor0(t.afterRebates - p.LessMedCredits3rd);
        f.LessProvPaymentsMade = p.tp3 + p.tp4;
        f.TopTaxDue3rd = floor0(f.TotTaxDue3rd - p.LessPAYEForTaxCred3rd - f.LessProvPaymentsMade);
        p.TopTaxDue3rd = f.TopTaxDue3rd;
    } else {
        p.LessMedCredits3rd = 0;
    }

    f.TotTaxPaid = p.tp3 + p.tp4 + p.tp5;
    return f;
}

} // namespace individual
