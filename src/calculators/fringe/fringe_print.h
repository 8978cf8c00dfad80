#pragma once
// The rows of the fringe-benefit printouts: compcar (one row per company car),
// CarComparison, CompHouse and LOWLOAN (one row each), with the texts of the language
// printed (0 English, 1 Afrikaans) written finished into the row.

#include "calculators/fringe/company_car.h"
#include "calculators/fringe/side_benefits.h"
#include "platform/report/PrintDatabase.h"

#include <vector>

namespace fringe {

// One row per car 1..CMVMaxNum from PrintCalc's working.
std::vector<report::Fields> CompCarRows(const data::Person& p, const CompCarResult& work, int language);

// The comparison's figures as the window last worked them out.
struct ComparisonShown {
    double TaxWithCar = 0, TaxWithAllowance = 0;
    bool fuelTicked = true, maintenanceTicked = true; // the check boxes as they stand
};
report::Fields CarComparisonFields(const data::Person& p, const ComparisonShown& shown, int language);

report::Fields CompHouseFields(const data::Person& p, int language);
report::Fields LowLoanFields(const data::Person& p, double officialRate);

} // namespace fringe
