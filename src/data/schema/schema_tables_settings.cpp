// The tables of the settings database SETTINGS.Mdb and the row each one starts with.
// The rates belong to the installation: the PAYE checks, the estate-duty estimator, the
// unit-trust and living-annuity tools read the first row and edit it in place.

#include "data/schema/schema_tables.h"

namespace schema {
namespace {

using namespace dao;

// Rates of the PAYE (EMP10) checks.
constexpr FieldDef kSetup[] = {
    {"EmployeeUIF", Double, 0, 0}, {"EmployerUIF", Double, 0, 0},   {"UIFLimit", Double, 0, 0},
    {"SkillLevy", Double, 0, 0},   {"TAIncRate8020", Double, 0, 0},
};
// Estate-duty rates: the abatement, the first rate and the executor's fee rate, then the
// second bracket (rate above the second tier, and the tier), required with default 0.
constexpr FieldDef kEstateDutyEst[] = {
    {"EstateDutyRebate", Double, 0, 0}, {"RateofTax", Double, 0, 0},   {"ExecFeesRate", Double, 0, 0},
    {"RateofTax2", Double, 0, 11},      {"SndBracket", Double, 0, 11},
};
// Default rates of the unit-trust and income-from-shares projections.
constexpr FieldDef kUnitTrusts[] = {
    {"InitCom", Double, 0, 0},   {"InitAdminFee", Double, 0, 0}, {"AnnDivBonus", Double, 0, 0},
    {"AnnManFee", Double, 0, 0}, {"TrailComm", Double, 0, 0},    {"UTCOM", Double, 0, 0},
    {"UTDiv", Double, 0, 0},     {"UTAMFee", Double, 0, 0},      {"UTAComPortVal", Double, 0, 0},
};
// Costs of the living-annuity draw-down tool.
constexpr FieldDef kLivann[] = {
    {"BrokerCom", Double, 0, 0},     {"SetupCosts", Double, 0, 0}, {"AnnPortFee", Double, 0, 0},
    {"AnnualDiv", Double, 0, 0},     {"TrailComm", Double, 0, 0},  {"MaxIncAllowed", Double, 0, 0},
    {"MinIncAllowed", Double, 0, 0},
};
// Display settings of the installation: show the About window at start-up, and the
// letter of the drive holding the program's CD (the video lectures are read from it);
// the address of the intermediary firm's archive mailbox that every final client report
// is mailed to; and the contact lines the About window shows (File, Setup), blank until
// set.
constexpr FieldDef kStartupOptions[] = {
    {"ViewAbout", Boolean, 0, 0},
    {"Drive", Text, 1, 0},
    {"ClientReportRecipient", Text, 255, 0},
    {"AboutTelephone", Text, 120, 0},
    {"AboutCell", Text, 120, 0},
    {"AboutEmail", Text, 120, 0},
    {"AboutPostalAddress", Text, 120, 0},
    {"AboutWebAddress", Text, 120, 0},
};

constexpr TableDef kSettingsTables[] = {
    {"Setup", kSetup, {}},   {"EstateDutyEst", kEstateDutyEst, {}},   {"UnitTrusts", kUnitTrusts, {}},
    {"livann", kLivann, {}}, {"StartupOptions", kStartupOptions, {}},
};

// 2026 year of assessment: UIF 1 % from employee and employer up to R17 712 a month,
// skills levy 1 %, 80 % of a travel allowance taxable.
constexpr DefaultValue kSetupRow[] = {
    {"EmployeeUIF", 1}, {"EmployerUIF", 1}, {"UIFLimit", 17712}, {"SkillLevy", 1}, {"TAIncRate8020", 0.8},
};
// Abatement R3.5m, 20 % duty up to the second tier of R30m and 25 % above it, executor's
// fees 3.5 %.
constexpr DefaultValue kEstateDutyRow[] = {
    {"EstateDutyRebate", 3500000}, {"RateofTax", 20}, {"ExecFeesRate", 3.5}, {"RateofTax2", 25},
    {"SndBracket", 30000000},
};
// The living-annuity tool edits its first row and adds none: it starts with no costs and
// the statutory draw-down band of 2.5 % to 17.5 % a year.
constexpr DefaultValue kLivannRow[] = {
    {"BrokerCom", 0}, {"SetupCosts", 0},       {"AnnPortFee", 0},      {"AnnualDiv", 0},
    {"TrailComm", 0}, {"MaxIncAllowed", 17.5}, {"MinIncAllowed", 2.5},
};
constexpr DefaultValue kStartupOptionsRow[] = {
    {"ViewAbout", -1},
};
// UnitTrusts starts without a row: its rates read as 0 until the first save adds it.
constexpr DefaultRow kSettingsRows[] = {
    {"Setup", kSetupRow},
    {"EstateDutyEst", kEstateDutyRow},
    {"livann", kLivannRow},
    {"StartupOptions", kStartupOptionsRow},
};

} // namespace

std::span<const TableDef> SettingsTables() { return kSettingsTables; }
std::span<const DefaultRow> SettingsDefaultRows() { return kSettingsRows; }

} // namespace schema
