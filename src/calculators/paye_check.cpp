#include "calculators/paye_check.h"

#include "data/schema/schema.h"
#include "data/schema/schema_tables.h"
#include "engine/RetirementFund.h"
#include "engine/TaxTable.h"
#include "engine/medical_credits.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace paye {

namespace {

// The annual fund cap of the Income Tax Act s11F, the assessment's own figure.
constexpr double kFundCapPerYear = engine::RetFundAnnualCap;
// Share of remuneration that retirement-fund contributions may be deducted up to.
constexpr double kFundShare = 0.275;
// Additional medical credit: the share of contributions above three times the credits.
constexpr double kAdditionalCreditShare = 0.333;

// The five checks, in the order of PayeKind. The s6A credit is a year's twelve monthly
// credits spread over the year's pay periods: 12/52 of a month's a week, 12/26 a fortnight
// (a quarter or a half of a month's would give 13 months' credit over 52 weeks).
constexpr PayePeriodRules kRules[] = {
    {12, 1, 1, false, false},                    // monthly
    {52, 12.0 / 52, 12.0 / 52, false, false},    // weekly
    {26, 12.0 / 26, 12.0 / 26, false, false},    // fortnightly
    {260, 12.0 / 260, 12.0 / 260, false, false}, // daily: 260 working days a year
    {1, 1, 0, true, true},                       // annual stretch: no UIF, no levy
};

// The month of the tax year, March 1st to February 12th.
int TaxYearMonth(int calendarMonth) { return (calendarMonth + 9) % 12 + 1; }

double DaysInCalendarMonth(int month) {
    switch (month) {
    case 2: return 28; // the 2026 tax year has no 29 February
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

// The annual tax after the rebate, never below 0; the annual check drops the cents when
// the stretch has a travel allowance or commission.
double AnnualTaxAfterRebate(double taxableIncome, double rebate, bool dropCents) {
    double tax = engine::taxFromTable(taxableIncome).TaxBeforeRebates - rebate;
    if (dropCents) tax = vb::Fix(tax);
    return std::max(tax, 0.0);
}

} // namespace

const PayePeriodRules& PeriodRules(PayeKind kind) { return kRules[static_cast<int>(kind)]; }

double TaxYearStart() { return vb::DateSerial(2025, 3, 1); }
double TaxYearEnd() { return vb::DateSerial(2026, 2, 28); }

PayeOutcome CalcPayeCheck(PayeKind kind, const PayeInput& in, const PayeSettings& s) {
    const PayePeriodRules& rules = PeriodRules(kind);
    PayeOutcome out;
    PayeResult& r = out.result;
    r.MonthlyBeneficiaries = in.MonthlyBeneficiaries;

    // The period: days of a normal period and days worked in it.
    double normalDays = 1;
    double workedDays = 1;
    switch (kind) {
    case PayeKind::Monthly: {
        const int startMonth = vb::Month(in.PeriodStart);
        if (startMonth != vb::Month(in.PeriodEnd)) {
            out.refusal = PayeRefusal::DifferentMonths;
            return out;
        }
        if (vb::Day(in.PeriodStart) > vb::Day(in.PeriodEnd) || in.PeriodEnd < in.PeriodStart) {
            out.refusal = PayeRefusal::StartAfterEnd;
            return out;
        }
        r.DaysInMonth = DaysInCalendarMonth(startMonth);
        normalDays = r.DaysInMonth;
        workedDays = in.PeriodEnd - in.PeriodStart + 1;
        break;
    }
    case PayeKind::Weekly:
    case PayeKind::Fortnightly:
        // No days worked leaves nothing to gross up.
        if (in.PeriodDays > in.NormalPeriodDays || in.PeriodDays <= 0) {
            out.refusal = PayeRefusal::Days;
            return out;
        }
        normalDays = in.NormalPeriodDays;
        workedDays = in.PeriodDays;
        break;
    case PayeKind::Daily: break;
    case PayeKind::Annual:
        if (in.PeriodStart < TaxYearStart() || in.PeriodEnd > TaxYearEnd() || in.PeriodEnd < in.PeriodStart) {
            out.refusal = PayeRefusal::Stretch;
            return out;
        }
        normalDays = 365;
        workedDays = in.PeriodEnd - in.PeriodStart + 1;
        break;
    }
    if (kind != PayeKind::Daily) r.PeriodDays = workedDays;
    r.GrossUp = rules.periodsPerYear * normalDays / workedDays;

    // Medical scheme fees tax credit of the period.
    const bool medicalContributions = in.EmployerMedAidCont > 0 || in.EmployeeMedAidCont > 0;
    if (medicalContributions) {
        if (kind == PayeKind::Annual) {
            const int first = TaxYearMonth(vb::Month(in.PeriodStart));
            const int last = TaxYearMonth(vb::Month(in.PeriodEnd));
            for (int month = 1; month <= 12; ++month) {
                const int m = TaxYearMonth(month);
                if (m >= first && m <= last)
                    r.MedicalTaxCredit += engine::MonthlyFeesCredit(in.MonthlyBeneficiaries[month]);
                else
                    r.MonthlyBeneficiaries[month] = 0;
            }
        } else {
            // The assessment's own s6A credit of a month, so the check and the assessment agree.
            r.MedicalTaxCredit = engine::MonthlyFeesCredit(in.MedAidBeneficiaries) * rules.creditFactor;
        }
    }

    // Retirement-fund deduction: the contributions up to 27.5 % of remuneration, capped.
    // A bonus is paid once a year, so it raises the year's limit once: it counts in the
    // period's remuneration only by its share of the year.
    const double taxableTravel = in.TravelAllowance * s.TAIncRate8020;
    const double contributions = in.EmployerRFundCont + in.EmployeeRFundCont;
    const double regular =
        in.SalaryRemun + in.EmployerMedAidCont + in.Commission + taxableTravel + in.EmployerRFundCont;
    const double limitBase = regular + in.Bonus / r.GrossUp;
    r.AllowableRFundDed = std::min(contributions, kFundShare * limitBase);
    // The cap of the annual stretch is the year's cap pro-rated to its days; the other
    // checks take the cap of one full period.
    const double cap = kFundCapPerYear / (rules.capProRated ? r.GrossUp : rules.periodsPerYear);
    if (r.AllowableRFundDed >= cap) r.AllowableRFundDed = cap;

    // Taxable income of the period, grossed up to a year; the bonus is added once.
    r.TaxableTravelAllowance = taxableTravel;
    r.PeriodTaxableIncome = in.SalaryRemun + in.Commission + taxableTravel - r.AllowableRFundDed +
                            in.EmployerMedAidCont + in.EmployerRFundCont;
    r.AnnualTaxableIncome = r.PeriodTaxableIncome * r.GrossUp + in.Bonus;

    // Annual tax with and without the bonus, each after the full rebate for the age and
    // never below 0; the bonus's tax is their difference and falls wholly in the period.
    r.AgeRebate = engine::rebates2026(in.EmployeeAge, 365).TotalRebates;
    const bool dropCents = rules.wholeRandTax && in.TravelAllowance + in.Commission > 0;
    r.AnnualTaxWithBonus = AnnualTaxAfterRebate(r.AnnualTaxableIncome, r.AgeRebate, dropCents);
    r.AnnualTaxWithoutBonus = AnnualTaxAfterRebate(r.AnnualTaxableIncome - in.Bonus, r.AgeRebate, dropCents);
    r.TaxOnBonus = r.AnnualTaxWithBonus - r.AnnualTaxWithoutBonus;
    r.TaxLiability = std::max(r.AnnualTaxWithoutBonus / r.GrossUp + r.TaxOnBonus, 0.0);

    // UIF on the remuneration up to the period's ceiling (commission is not part of it),
    // and the skills levy on the whole remuneration: the employee's fund contributions
    // do not reduce the levy's base.
    if (rules.uifCeilingFactor > 0) {
        r.UIFRemuneration = in.SalaryRemun + in.EmployerMedAidCont + in.Bonus + taxableTravel + in.EmployerRFundCont;
        const double ceiling = s.UIFLimit * rules.uifCeilingFactor;
        const double base = std::min(r.UIFRemuneration, ceiling);
        r.EmployeeUIFAmount = base * s.EmployeeUIF / 100;
        r.EmployerUIFAmount = base * s.EmployerUIF / 100;
        r.SDLAmount = (r.UIFRemuneration + in.Commission) * (s.SkillLevy / 100);
    }

    // Additional medical credit from age 65, and the deduction after both credits.
    if (r.MedicalTaxCredit > 0 && medicalContributions && in.EmployeeAge >= 65)
        r.AdditionalMedicalCredit = std::max(
            (in.EmployerMedAidCont + in.EmployeeMedAidCont - 3 * r.MedicalTaxCredit) * kAdditionalCreditShare, 0.0);
    const double credits = r.MedicalTaxCredit + r.AdditionalMedicalCredit;
    r.TotalTaxDeduction = std::max(r.TaxLiability - credits, 0.0);
    if (kind == PayeKind::Annual) {
        r.SITEPortion = 0;
        r.PAYEPortion = r.TaxLiability;
        r.PAYEAfterCredits = std::max(r.PAYEPortion - credits, 0.0);
    }
    return out;
}

// ---- Settings

PayeSettings StatutoryPayeSettings() {
    PayeSettings s;
    for (const auto& row : schema::SettingsDefaultRows()) {
        if (qstrcmp(row.table, "Setup") != 0) continue;
        for (const auto& v : row.values) {
            const QByteArray c(v.column);
            if (c == "EmployeeUIF")
                s.EmployeeUIF = v.value;
            else if (c == "EmployerUIF")
                s.EmployerUIF = v.value;
            else if (c == "UIFLimit")
                s.UIFLimit = v.value;
            else if (c == "SkillLevy")
                s.SkillLevy = v.value;
            else if (c == "TAIncRate8020")
                s.TAIncRate8020 = v.value;
        }
    }
    return s;
}

namespace {

struct Column {
    const char* name;
    double PayeSettings::*member;
};
constexpr Column kColumns[] = {
    {"EmployeeUIF", &PayeSettings::EmployeeUIF},     {"EmployerUIF", &PayeSettings::EmployerUIF},
    {"SkillLevy", &PayeSettings::SkillLevy},         {"UIFLimit", &PayeSettings::UIFLimit},
    {"TAIncRate8020", &PayeSettings::TAIncRate8020},
};

QString Reason(const QString& path, const QString& what) {
    return QStringLiteral("%1 (%2)").arg(what, QDir::toNativeSeparators(path));
}

} // namespace

PayeSettingsRead ReadPayeSettings(const QString& settingsPath) {
    PayeSettingsRead read;
    const PayeSettings statutory = StatutoryPayeSettings();
    read.settings = statutory;
    try {
        bool complete = QFileInfo(settingsPath).isFile();
        if (complete) {
            auto database = db::Database::Open(settingsPath);
            complete = database->TableExists(QStringLiteral("Setup"));
            if (complete) {
                for (const Column& c : kColumns) complete = complete && database->ColumnExists("Setup", c.name);
                complete = complete && database->OpenRecordset("Setup").RecordCount() > 0;
            }
            database->Close();
        }
        if (!complete) {
            // The settings database, its table, a column or the row is missing: the build
            // adds what is missing and gives an empty table its statutory row.
            const schema::BuildResult built = schema::MAKESETUPUT(settingsPath);
            if (!built.ok) {
                read.failure = Reason(settingsPath, built.message);
                return read;
            }
            read.restored = true;
        }
        auto database = db::Database::Open(settingsPath);
        db::Recordset rs = database->OpenRecordset(QStringLiteral("Setup"));
        rs.MoveFirst();
        bool missing = false;
        for (const Column& c : kColumns) {
            const QVariant v = rs.Field(c.name);
            if (v.isNull()) {
                missing = true;
                read.settings.*c.member = statutory.*c.member;
            } else {
                read.settings.*c.member = v.toDouble();
            }
        }
        if (missing) {
            rs.Edit();
            for (const Column& c : kColumns) rs.SetField(c.name, read.settings.*c.member);
            rs.Update();
            read.restored = true;
        }
        database->Close();
    } catch (const db::Error& e) {
        read.settings = statutory;
        read.failure = Reason(settingsPath, QStringLiteral("error %1: %2").arg(e.number()).arg(e.description()));
    }
    return read;
}

void WritePayeSettings(const QString& settingsPath, const PayeSettings& s) {
    auto database = db::Database::Open(settingsPath);
    db::Recordset rs = database->OpenRecordset(QStringLiteral("Setup"));
    if (rs.RecordCount() == 0)
        rs.AddNew();
    else {
        rs.MoveFirst();
        rs.Edit();
    }
    for (const Column& c : kColumns) rs.SetField(c.name, s.*c.member);
    rs.Update();
    database->Close();
}

} // namespace paye
