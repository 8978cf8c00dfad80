#include "calculators/fringe/fringe_print.h"

#include "platform/vb/vb.h"

#include <cmath>

namespace fringe {

namespace {

QString byLanguage(int language, const char* english, const char* afrikaans) {
    return QString::fromUtf8(language == 1 ? afrikaans : english);
}

// "Yes"/"No" of a 0/1 flag; any other value prints nothing.
QString yesNo(int flag, int language) {
    if (flag == 1) return byLanguage(language, "Yes", "Ja");
    if (flag == 0) return byLanguage(language, "No", "Nee");
    return {};
}

double whole(double x) { return vb::IntCents(x); }

} // namespace

std::vector<report::Fields> CompCarRows(const data::Person& p, const CompCarResult& work, int language) {
    std::vector<report::Fields> rows;
    QString used;
    if (p.AdjustTaxableInc == 0) used = byLanguage(language, "Kelvor's results used.", "Kelvor se resultate gebruik.");
    if (p.AdjustTaxableInc == 1) used = byLanguage(language, "SARS's results used.", "SARS se resultate gebruik.");
    for (int i = 1; i <= p.CMVMaxNum(); ++i) {
        const data::CompanyCar& car = p.CompanyCars[static_cast<size_t>(i)];
        const CarWorking w =
            static_cast<size_t>(i) < work.cars.size() ? work.cars[static_cast<size_t>(i)] : CarWorking{};
        rows.push_back({
            {"Init", p.pers2 + QLatin1Char(' ') + p.Surname},
            {"RefNo1", p.pers3},
            {"CarNum", i},
            {"CMVMaxNum", static_cast<int>(p.CMVMaxNum())},
            {"CCRegNumber", car.CCRegNumber},
            {"CCMake", car.CCMake},
            {"CCModel", car.CCModel},
            {"CCPrice", car.CCPrice},
            {"MaintIncluded", yesNo(car.MaintIncluded, language)},
            {"CCMonths", car.CCEndDate - car.CCStartDate + 1},
            {"EndMileage", car.EndMileage},
            {"StartMileage", car.StartMileage},
            {"TotalDistance", car.TotalDistance},
            {"BusDistance", car.BusDistance},
            {"ActualExpEmployee", car.ActualExpEmployee},
            {"SARSTable", yesNo(car.SARSTable, language)},
            {"FuelReimbEmployer", car.FuelReimbEmployer},
            {"EmpPaidInsurance", car.EmpPaidInsurance},
            {"EmpPaidLicence", car.EmpPaidLicence},
            {"EmpPaidMaintenance", car.EmpPaidMaintenance},
            {"Actual3802", p.Actual3802},
            {"FB3802ThisCar", car.FB3802ThisCar},
            {"AdjustTaxableInc", car.CCAdjustTaxableInc},
            {"SARSDeductionClaim", w.SARSAdjustTaxableInc},
            {"TrueInclusion", w.TrueInclusion},
            {"SARSFormulaUSED", used},
            {"PrivateDistance", w.PrivateDistance},
            {"FuelComponent", car.CCFuelExp},
            {"Arr_FuelClaim", w.FuelClaim},
            {"TotAddExpense", w.TotAddExpense},
            {"FuelExp", w.FuelAndExpClaim},
            {"BussMilage", yesNo(car.BussMilage, language)},
            {"YearOfManfact", car.YearOfManfact},
            {"CCStartDate", vb::FormatDate(car.CCStartDate, QStringLiteral("dd/mm/yyyy"))},
            {"CCEndDate", vb::FormatDate(car.CCEndDate, QStringLiteral("dd/mm/yyyy"))},
        });
    }
    return rows;
}

report::Fields CarComparisonFields(const data::Person& p, const ComparisonShown& shown, int language) {
    QString yes;
    if (p.CmpRecKept == 0) yes = byLanguage(language, "No", "Nee");
    if (p.CmpRecKept == 1) yes = byLanguage(language, "Yes", "Ja");
    return {
        {"PTInc", p.CmpPresentIncome},
        {"PTComit", whole(p.CmpPresentTax)},
        {"CarVal", p.CmpCarValue},
        {"TaxAmount", whole(p.CmpCarBenefit)},
        {"TaxAmount2", 0.0},
        {"TaxComit1", whole(shown.TaxWithCar)},
        {"TaxComit2", 0.0},
        {"YesNo", yes},
        {"OrigVal", p.CmpVehicleValue},
        {"AllRec", p.CmpAllowReceived},
        {"CloseKM", p.CmpCloseKm},
        {"OpenKM", p.CmpOpenKm},
        {"BussKM", p.CmpBusKm},
        {"FuelOil", p.CmpFuelOil},
        {"RepMain", p.CmpRepairMaint},
        {"InsLic", p.CmpInsLicence},
        {"OtherExp", p.CmpOtherExp},
        {"WearTear", p.CmpWearTear},
        {"LeasePay", p.CmpLeasePay},
        {"TaxComit3", whole(shown.TaxWithAllowance)},
        {"FCDet", shown.fuelTicked ? byLanguage(language, "Fuel costs included", "Brandstofkoste ingesluit")
                                   : byLanguage(language, "Fuel costs not included", "Brandstofkoste uitgesluit")},
        {"MCDet", shown.maintenanceTicked
                      ? byLanguage(language, "Maintenance costs included", "Instandhouding koste ingesluit")
                      : byLanguage(language, "Maintenance costs not included", "Instandhouding koste uitgesluit")},
    };
}

report::Fields CompHouseFields(const data::Person& p, int language) {
    // Nothing chosen is worked out as unfurnished with power paid by the employee, so it
    // prints that way.
    const bool furnished = p.racc2 == 2;
    const bool power = p.racc3 == 2;
    return {
        {"Salary", p.racc1},
        {"Rooms", p.racc4},
        {"Rent", p.racc5},
        {"Period", p.racc6},
        {"Amount", p.raccAmount},
        {"Furniture", furnished ? byLanguage(language, "Furnished accomodation", "Huisvesting - verstrek")
                                : byLanguage(language, "Unfurnished accomodation", "Huisvesting - nie verstrek nie")},
        {"Power", power ? byLanguage(language, "Power supplied", "Brandstof/krag voorsien")
                        : byLanguage(language, "Power not supplied", "Brandstof/krag nie voorsien nie")},
    };
}

report::Fields LowLoanFields(const data::Person& p, double officialRate) {
    return {
        {"Amount", p.lint1}, {"OffIntRate", officialRate}, {"IntRate", p.lint2},
        {"Period", p.lint3}, {"Taxable", p.LoanBenefit},
    };
}

} // namespace fringe
