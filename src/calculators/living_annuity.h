#pragma once
// The draw-down living annuity projection: the lump sum less the up-front commission and
// set-up costs (and the trail commission once) grows month by month at the nominal rate
// of the current income row's growth rate, pays a monthly income, and once a year takes
// its dividend, management fee and trail commission. Each year's new income escalates and
// is held inside the drawing band. The projection ends at the last row's To Year, when
// the capital can no longer pay a year's income, or after 50 years.

#include "platform/report/PrintDatabase.h"

#include <array>
#include <vector>

namespace calculators {

constexpr int kLivAnnMonths = 600;

struct LivAnnInputs {
    double LSAmt = 0, FromYear0 = 0, FromYear1 = 0, ToYear0 = 0, ToYear1 = 0;
    double LAInitDraw0 = 0, LAInitDraw1 = 0, Esc0 = 0, Esc1 = 0, GRLA0 = 0, GRLA1 = 0;
};

struct LivAnnSettings {
    double LABrokerCom = 0, LASetupCosts = 0, LAAnnPortFee = 0, LAAnnualDiv = 0, LATrailComm = 0;
    double LAMaxIncAllowed = 17.5, LAMinIncAllowed = 2.5;
    bool operator==(const LivAnnSettings&) const = default;
};

// The results of the last projection. The year arrays run 1..601 (0 unused).
struct LivAnnProjectionState {
    int LivAnnYears = 0;
    std::array<double, 602> YearCapital{}, YearIncome{}, YearChange{};
    std::array<double, 602> MonthIncome{};
    double AllocationPct = 0;
    bool computed = false;  // false: no amount, first growth rate or first income
    double NominalRate = 0; // kept between projections
    int lastMonth = 0;      // the month the projection ended in
};

// The nominal yearly rate, compounded monthly, for an effective yearly growth rate:
// rounded to two decimals; a rate of 1.05 or less gives the rate less 0.01; 0 or less
// keeps `current`.
double EffNomCalc(double rate, double current);

// Runs the projection into `state` (the nominal rate and the month incomes carry over).
void LivAnnProjection(const LivAnnInputs& in, const LivAnnSettings& s, LivAnnProjectionState& state);

// The highest and lowest first monthly income the band allows on the lump sum; the
// message for a first income outside them ("" when within, or when there is nothing to check).
QString InitialIncomeMessage(const LivAnnInputs& in, const LivAnnSettings& s);

// One schedule line per year: year "##", capital and income "### ### ###", change
// "### ### ###.00".
struct ScheduleRow {
    QString year, capital, income, change;
};
std::vector<ScheduleRow> LivAnnSchedule(const LivAnnProjectionState& state);

// The print rows: LivAnn's one row and one Amort row per year.
report::Fields LivAnnFields(const QString& surname, const LivAnnInputs& in, const LivAnnProjectionState& state);
std::vector<report::Fields> AmortRows(const LivAnnProjectionState& state);

// The settings row livann of SETTINGS.Mdb (db::Error when missing).
LivAnnSettings ReadLivAnnSettings(const QString& settingsPath);
void WriteLivAnnSettings(const QString& settingsPath, const LivAnnSettings& s);

} // namespace calculators
