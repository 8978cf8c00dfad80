#include "calculators/investment_comparison.h"

#include "engine/TaxTable.h"

#include <algorithm>

namespace calculators {

double InvestCompTax(double taxableIncome, int age) {
    const double table = engine::taxFromTable(taxableIncome).TaxBeforeRebates;
    const engine::Rebates r = engine::rebates2026(age, 365);
    return std::max(0.0, table - r.PrimaryRebate - r.AgeRebate);
}

double InterestExemptionFor(int age) { return age > 64 ? 34500 : 23800; }

namespace {

struct Deposit {
    double monthly = 0, tax = 0, afterTax = 0;
};

Deposit deposit(const InvestCompInput& in, double rate, double exemption, double freeInterest, double base) {
    Deposit d;
    d.monthly = in.FDAmount * rate / 100 / 12;
    // Only the part of the yearly interest beyond what the exemption still shelters is taxed.
    const double taxed = in.CTaxInc + 12 * d.monthly - exemption + freeInterest;
    d.tax = std::max(0.0, (InvestCompTax(taxed, in.age) - base) / 12);
    d.afterTax = d.monthly - d.tax;
    return d;
}

} // namespace

InvestCompResult InvestCompCalc(const InvestCompInput& in) {
    InvestCompResult r;
    if (in.AnnAmount == 0 || in.FDAmount == 0 || in.MonTFAnn == 0 || in.MonTAnn == 0 || in.FXInt == 0) return r;
    r.computed = true;
    r.InterestExemption = InterestExemptionFor(in.age);
    r.CTaxFreeI = in.interestIncome > r.InterestExemption ? r.InterestExemption : in.CTaxFreeI;
    r.baseTax = InvestCompTax(in.CTaxInc, in.age);
    r.LessMonAnn = std::max(0.0, (InvestCompTax(in.CTaxInc + 12 * in.MonTAnn, in.age) - r.baseTax) / 12);
    r.MonAfterAnn = in.MonTFAnn + in.MonTAnn - r.LessMonAnn;
    const Deposit atRate = deposit(in, in.FXInt, r.InterestExemption, r.CTaxFreeI, r.baseTax);
    r.FXMonInc = atRate.monthly;
    r.FXLessTax = atRate.tax;
    r.FXMonAftTax = atRate.afterTax;
    if (r.MonAfterAnn > r.FXMonAftTax) {
        r.searched = true;
        // Steps of 0.1 counted from the rate entered, up to the highest rate the field takes.
        for (int step = 1;; ++step) {
            const double rate = in.FXInt + step * 0.1;
            if (rate > kHighestDepositRate + 1e-9) break;
            if (deposit(in, rate, r.InterestExemption, r.CTaxFreeI, r.baseTax).afterTax > r.MonAfterAnn) {
                r.BreakEvenFound = true;
                r.BreakEvenRate = rate;
                break;
            }
        }
    }
    if (r.MonAfterAnn > 0 || r.FXMonAftTax > 0) r.tick = r.MonAfterAnn > r.FXMonAftTax ? 1 : 2;
    return r;
}

namespace {
QString rateText(double rate) { return QString::number(rate, 'f', 1); }
} // namespace

QString BreakEvenSentence(const InvestCompResult& r) {
    if (r.BreakEvenFound)
        return QStringLiteral("Only a fixed deposit rate of ") + rateText(r.BreakEvenRate) +
               QStringLiteral("% p.a. would beat the annuity!");
    if (r.searched) return QStringLiteral("No fixed deposit rate up to 99.999% p.a. would beat the annuity!");
    return QString();
}

QString BreakEvenPrinted(const InvestCompResult& r) {
    if (r.BreakEvenFound)
        return QStringLiteral("Only a fixed deposit rate of ") + rateText(r.BreakEvenRate) +
               QStringLiteral(" %p.a. would beat the annuity!");
    if (r.searched) return QStringLiteral("No fixed deposit rate up to 99.999 %p.a. would beat the annuity!");
    return QString();
}

report::Fields InvestCompFields(const InvestCompPrint& p) {
    const InvestCompInput& in = p.in;
    const InvestCompResult& r = p.r;
    return {
        {QStringLiteral("Name"), p.Name},
        {QStringLiteral("Age"), p.age},
        {QStringLiteral("CTaxFreeI"), in.CTaxFreeI},
        {QStringLiteral("CTaxInc"), in.CTaxInc},
        {QStringLiteral("AnnAmount"), in.AnnAmount},
        {QStringLiteral("AnnDet"), p.AnnDet},
        {QStringLiteral("MonTFAnn"), in.MonTFAnn},
        {QStringLiteral("MonTAnn"), in.MonTAnn},
        {QStringLiteral("TotMon"), in.MonTFAnn + in.MonTAnn},
        {QStringLiteral("LessMonAnn"), r.LessMonAnn},
        {QStringLiteral("MonAfterAnn"), r.MonAfterAnn},
        {QStringLiteral("FDAmount"), in.FDAmount},
        {QStringLiteral("FXInt"), in.FXInt},
        {QStringLiteral("FXDet"), p.FXDet},
        {QStringLiteral("FXMonInc"), r.FXMonInc},
        {QStringLiteral("FXLessTax"), r.FXLessTax},
        {QStringLiteral("FXMonAftTax"), r.FXMonAftTax},
        {QStringLiteral("RATE"), BreakEvenPrinted(r)},
        {QStringLiteral("TaxYearINV_1"), p.ageCaption},
        {QStringLiteral("TaxYearINV_2"), p.tablesNote},
    };
}

} // namespace calculators
