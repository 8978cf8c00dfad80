#pragma once
// The PAYE (EMP10) check of one employee's pay: the employees' tax, UIF and skills levy
// that the employer should deduct for a day, a week, a fortnight, a month or a stretch of
// the 2026 tax year. One calculation serves the five checks; what differs between them
// (how the pay is grossed up to a year, how the monthly medical credit, fund cap and UIF
// ceiling become the period's) is the row of PayePeriodRules for the check.
//
// Everything here is headless. The tax is taken from engine::taxFromTable and
// engine::rebates2026 on the check's own figures, so a check never touches the open
// client's TaxableIncome or TaxBeforeRebates.

#include <QString>

#include <array>

namespace paye {

enum class PayeKind { Monthly, Weekly, Fortnightly, Daily, Annual };

// The five rates of the Setup row of SETTINGS.Mdb that every check keeps a copy of.
struct PayeSettings {
    double EmployeeUIF = 0;   // per cent
    double EmployerUIF = 0;   // per cent
    double UIFLimit = 0;      // monthly remuneration ceiling for UIF, rand
    double SkillLevy = 0;     // per cent
    double TAIncRate8020 = 0; // share of a travel allowance that is taxable
};

// The inputs of one check. Amounts are for the period of the check.
struct PayeInput {
    int EmployeeAge = 0;
    double SalaryRemun = 0;
    double EmployerMedAidCont = 0;
    double EmployeeMedAidCont = 0;
    double EmployerRFundCont = 0;
    double EmployeeRFundCont = 0;
    double Commission = 0;
    double Bonus = 0;
    double TravelAllowance = 0;
    int MedAidBeneficiaries = 0; // every check but the annual one
    // Monthly and annual checks: the first and last day worked (day serials).
    double PeriodStart = 0;
    double PeriodEnd = 0;
    // Weekly and fortnightly checks: days of a normal period and days worked in this one.
    int NormalPeriodDays = 0;
    int PeriodDays = 0;
    // Annual check: members of the medical scheme by calendar month, 1 January .. 12 December.
    std::array<int, 13> MonthlyBeneficiaries{};
};

// Why a check refused to calculate; every result then stays as it was.
enum class PayeRefusal {
    None,
    DifferentMonths, // monthly: start and end in different months
    StartAfterEnd,   // monthly: start after the end
    Days,            // weekly, fortnightly: more days worked than a normal period, or none
    Stretch,         // annual: a stretch outside the tax year or ending before it starts
};

struct PayeResult {
    // Intermediates
    double DaysInMonth = 0;       // monthly
    double PeriodDays = 0;        // days worked (monthly, weekly, fortnightly, annual)
    double GrossUp = 0;           // the period's pay times this is a year's pay
    double AllowableRFundDed = 0; // unrounded
    double TaxableTravelAllowance = 0;
    double PeriodTaxableIncome = 0;
    double AnnualTaxableIncome = 0; // with the bonus
    double AgeRebate = 0;
    double AnnualTaxWithBonus = 0;
    double AnnualTaxWithoutBonus = 0;
    double TaxOnBonus = 0;
    double UIFRemuneration = 0;
    // Results
    double EmployeeUIFAmount = 0;
    double EmployerUIFAmount = 0;
    double SDLAmount = 0;
    double TaxLiability = 0;
    double MedicalTaxCredit = 0;
    double AdditionalMedicalCredit = 0;
    double TotalTaxDeduction = 0;
    // Annual check: the split of the liability and the PAYE portion after the credits.
    double SITEPortion = 0;
    double PAYEPortion = 0;
    double PAYEAfterCredits = 0;
    // Annual check: the month counts after the calculation (months outside the stretch
    // are set to 0 when a medical contribution is positive).
    std::array<int, 13> MonthlyBeneficiaries{};
};

struct PayeOutcome {
    PayeRefusal refusal = PayeRefusal::None;
    PayeResult result;
    bool ok() const { return refusal == PayeRefusal::None; }
};

// The rules that make one check's period out of the system's monthly and annual figures.
struct PayePeriodRules {
    double periodsPerYear;   // 12, 52, 26, 260, or 1 for the annual stretch
    double creditFactor;     // monthly medical credit to the period's (annual: summed by month)
    double uifCeilingFactor; // monthly UIF ceiling to the period's; 0: no UIF or levy
    bool capProRated;        // fund cap of a year pro-rated to the stretch (annual check)
    bool wholeRandTax;       // annual taxes lose their cents with travel allowance or commission
};
const PayePeriodRules& PeriodRules(PayeKind kind);

// The 2026 tax year: 1 March 2025 to 28 February 2026.
double TaxYearStart();
double TaxYearEnd();

// Runs the check. A refused check returns its reason and a default result.
PayeOutcome CalcPayeCheck(PayeKind kind, const PayeInput& in, const PayeSettings& s);

// ---- The Setup row of SETTINGS.Mdb.

// The statutory rates the settings database is built with (schema::SettingsDefaultRows).
PayeSettings StatutoryPayeSettings();

struct PayeSettingsRead {
    PayeSettings settings;
    bool restored = false; // the row or one of its values was missing and has been restored
    QString failure;       // the database could not be read or repaired; statutory rates used
};
// Reads the row. A missing database, table, row or value is restored from the statutory
// rates (and written back); a database that cannot be read gives the statutory rates and
// the reason in `failure`.
PayeSettingsRead ReadPayeSettings(const QString& settingsPath);
// Replaces the five values of the row; db::Error when the database cannot be written.
void WritePayeSettings(const QString& settingsPath, const PayeSettings& s);

} // namespace paye
