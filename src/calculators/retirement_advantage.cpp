#include "calculators/retirement_advantage.h"

#include "engine/RetirementFund.h"
#include "engine/TaxTable.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace calculators {

namespace {
constexpr double kRate = 0.275;
constexpr double kCap = engine::RetFundAnnualCap;

double ageRebates(int age) {
    const engine::Rebates r = engine::rebates2026(age, 365);
    return r.PrimaryRebate + r.AgeRebate;
}

// "#.0": one decimal, no digit before the point below 1.
QString percentText(double pct) {
    QString s = QString::number(pct, 'f', 1);
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    return s;
}
} // namespace

double RANEWCALC(double income, int age, double solarCredit) {
    return engine::taxFromTable(income).TaxBeforeRebates - (ageRebates(age) + solarCredit);
}

bool BelowTaxThreshold(double income, int age) {
    return engine::taxFromTable(income).TaxBeforeRebates < ageRebates(age);
}

RAResult RATaxAdvantage(const RAInput& in) {
    RAResult r;
    if (in.taxableIncome == 0 || in.proposed == 0) return r;
    const double base = std::max(in.taxableIncome + in.capitalGains, in.remuneration);
    r.RAMaxContribution = base * kRate;
    if (in.taxableIncome > 0 && r.RAMaxContribution > in.taxableIncome) r.RAMaxContribution = in.taxableIncome;
    r.RAMaxContribution = std::min(r.RAMaxContribution, kCap);
    r.RAAllowedContribution = std::min(in.proposed, r.RAMaxContribution);
    const double income = in.taxableIncome + in.capitalGains;
    if (BelowTaxThreshold(income, in.age)) {
        r.belowThreshold = true;
        r.PerAns = QStringLiteral("0.0%");
        return r;
    }
    r.RATaxWithout = RANEWCALC(income, in.age, in.solarCredit);
    const double reduced = income - r.RAAllowedContribution;
    // A contribution that brings the income under the threshold saves all the tax that
    // the income would have paid without it.
    r.RATaxWith = BelowTaxThreshold(reduced, in.age) ? 0 : RANEWCALC(reduced, in.age, in.solarCredit);
    r.RATaxWithout = std::max(0.0, r.RATaxWithout);
    r.RATaxWith = std::max(0.0, r.RATaxWith);
    r.RATaxSaving = r.RATaxWithout - r.RATaxWith;
    r.RASavingPercent = vb::Round(r.RATaxSaving / in.proposed * 100, 1);
    r.PerAns = r.RASavingPercent != 0 ? QStringLiteral("(") + percentText(r.RASavingPercent) + QStringLiteral("%)")
                                      : QStringLiteral("0.0%");
    r.RAPaidBySARS = vb::Round(in.proposed * r.RASavingPercent / 100, 0);
    r.RAPaidByTaxpayer = in.proposed - r.RAPaidBySARS;
    return r;
}

report::Fields RATaxAdvantageFields(const QString& heading, const RAInput& in, const RAResult& r) {
    return {
        {QStringLiteral("Heading"), heading},
        {QStringLiteral("TaxPayerAge"), in.age},
        {QStringLiteral("TaxIncCur"), in.remuneration},
        {QStringLiteral("TaxIncRA"), in.taxableIncome},
        {QStringLiteral("RaCont"), r.RAMaxContribution},
        {QStringLiteral("TaxSavingPM"), in.proposed},
        {QStringLiteral("NewRA"), r.RATaxSaving},
        {QStringLiteral("TaxComitCur"), r.RAPaidBySARS},
        {QStringLiteral("TaxComitRA"), r.RAPaidByTaxpayer},
        {QStringLiteral("PerAns"), r.PerAns},
        {QStringLiteral("PortInvestPaySarsPA"), in.capitalGains},
    };
}

} // namespace calculators
