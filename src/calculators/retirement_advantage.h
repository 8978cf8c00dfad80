#pragma once
// The tax that retirement-fund contributions save in the 2026 year: the 27.5 % limit
// (capped at R350 000 and at the taxable income without capital gains), the tax with and
// without the allowed contribution, and the split of the contribution into the part SARS
// effectively pays and the part the taxpayer pays.

#include "platform/report/PrintDatabase.h"

namespace calculators {

struct RAInput {
    int age = 0;
    double remuneration = 0;  // TaxIncCur
    double taxableIncome = 0; // TaxIncRA: without capital gains and retirement-fund deductions
    double capitalGains = 0;  // PortInvestPaySarsPA: the taxable capital gain
    double proposed = 0;      // TaxSavingPM: proposed contributions a year
    double solarCredit = 0;   // the open person's solar panel credit, added to the rebates
};

struct RAResult {
    double RAMaxContribution = 0, RAAllowedContribution = 0;
    double RATaxWithout = 0, RATaxWith = 0, RATaxSaving = 0;
    double RASavingPercent = 0, RAPaidBySARS = 0, RAPaidByTaxpayer = 0;
    bool belowThreshold = false; // the income without the contribution pays no tax
    QString PerAns = QStringLiteral("(0.0%)");
};

// Tax after rebates (primary and age rebates plus the solar credit, not floored).
double RANEWCALC(double income, int age, double solarCredit);
// Whether an income stays below the tax threshold of the age (its table tax below the
// primary and age rebates).
bool BelowTaxThreshold(double income, int age);

RAResult RATaxAdvantage(const RAInput& in);

report::Fields RATaxAdvantageFields(const QString& heading, const RAInput& in, const RAResult& r);

} // namespace calculators
