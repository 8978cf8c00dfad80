#include "calculators/fringe/company_car.h"

#include "engine/TravelClaim.h"
#include "platform/vb/vb.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace fringe {

namespace {

// The monthly rate of the value turned into a daily one over the 365 days of the 2026
// year of assessment, so a whole year carries twelve months of the rate.
double dailyFactor(const data::CompanyCar& car) {
    const double rate = car.MaintIncluded == 1 ? 3.25 : 3.5;
    return rate * 12 / 36500;
}

// A day count that does not fit a 16-bit integer (an empty end date) counts as no days.
int16_t daysOfUse(const data::CompanyCar& car) {
    const double days = car.CCEndDate - car.CCStartDate + 1;
    if (!(days >= -32768.5 && days < 32767.5)) return 0;
    return vb::CInt(days);
}

double rounded(double x) { return vb::Round(x, 0); }

// The private share of the distance; none when there is no total distance.
std::optional<double> privateShare(const data::CompanyCar& car, double privateDistance) {
    if (car.TotalDistance == 0) return std::nullopt;
    return privateDistance / car.TotalDistance;
}

bool noDistanceNorValue(const data::CompanyCar& car) { return car.TotalDistance == 0 && car.CCPrice == 0; }

// One car's pass: distances, split share, true inclusion, fuel and expense claims, the
// two adjustments. `totalDays` is the sum of every car's days (the split's divisor).
CarWorking workCar(data::Person& p, data::CompanyCar& car, double totalDays) {
    CarWorking w;
    w.DaysOfUse = daysOfUse(car);
    if (car.EndMileage > 0) car.TotalDistance = car.EndMileage - car.StartMileage;
    if (noDistanceNorValue(car)) {
        // Nothing to work out: its inputs stay as typed, and it adjusts nothing.
        w.skipped = true;
        if (p.AutoCalc3802 == 1) car.FB3802ThisCar = 0;
        car.CCFuelExp = 0;
        car.CCAdjustTaxableInc = 0;
        return w;
    }
    if (car.BusDistance > car.TotalDistance) car.BusDistance = car.TotalDistance;
    w.PrivateDistance = car.TotalDistance - car.BusDistance;

    if (p.AutoCalc3802 == 1 && totalDays != 0) car.FB3802ThisCar = w.DaysOfUse / totalDays * p.Actual3802;

    const std::optional<double> share = privateShare(car, w.PrivateDistance);
    if (car.BussMilage == 1) {
        if (share) w.TrueInclusion = rounded(dailyFactor(car) * car.CCPrice * w.DaysOfUse * *share);
    } else {
        w.TrueInclusion = rounded(dailyFactor(car) * car.CCPrice * w.DaysOfUse);
    }

    if (car.SARSTable == 1) {
        car.CCFuelExp = rounded(car.TotalDistance * FUEL_COMPONENT_TABLE(car.CCPrice));
        if (share) w.FuelClaim = rounded((car.CCFuelExp - car.FuelReimbEmployer) * *share);
    } else {
        car.CCFuelExp = 0;
        if (share) w.FuelClaim = rounded((car.ActualExpEmployee - car.FuelReimbEmployer) * *share);
    }
    if (share) w.TotAddExpense = rounded((car.EmpPaidInsurance + car.EmpPaidLicence + car.EmpPaidMaintenance) * *share);
    w.FuelAndExpClaim = car.BusDistance > 0 ? rounded(w.FuelClaim + w.TotAddExpense) : 0;

    if (car.BussMilage == 1 && car.TotalDistance == 0) {
        // A logbook without distances proves nothing either way: the car is named to the
        // user and makes no adjustment until the distances are entered.
        w.logbookWithoutDistance = true;
        car.CCAdjustTaxableInc = 0;
        return w;
    }

    // The adjustment can at most take back this car's own code 3802 amount.
    car.CCAdjustTaxableInc = rounded(w.TrueInclusion - w.FuelAndExpClaim - car.FB3802ThisCar);
    if (car.CCAdjustTaxableInc < -car.FB3802ThisCar) car.CCAdjustTaxableInc = -car.FB3802ThisCar;

    if (car.BusDistance > 0 && car.TotalDistance > 0 && car.BussMilage == 1)
        w.SARSAdjustTaxableInc = -((car.BusDistance / car.TotalDistance) * car.FB3802ThisCar + w.FuelAndExpClaim);

    // Without a value Kelvor cannot work out a claim (an operating lease): SARS's stands.
    if (car.CCPrice == 0) car.CCAdjustTaxableInc = w.SARSAdjustTaxableInc;
    return w;
}

CompCarResult workAll(data::Person& p) {
    CompCarResult r;
    const int n = p.CMVMaxNum();
    r.cars.assign(static_cast<size_t>(n) + 1, CarWorking{});
    double totalDays = 0;
    for (int j = 1; j <= n; ++j) {
        const auto& car = p.CompanyCars[static_cast<size_t>(j)];
        totalDays += car.CCEndDate - car.CCStartDate + 1;
    }
    for (int i = 1; i <= n; ++i) {
        CarWorking& w = r.cars[static_cast<size_t>(i)];
        w = workCar(p, p.CompanyCars[static_cast<size_t>(i)], totalDays);
        if (w.logbookWithoutDistance) r.logbookWithoutDistance.push_back(i);
    }
    return r;
}

} // namespace

double FUEL_COMPONENT_TABLE(double carValue) { return engine::travelCostScale(carValue).TAFuelCostPerKm; }

CompCarResult CompCarCalc(data::Person& p) {
    p.CCTrueInclusion = 0;
    const int n = p.CMVMaxNum();
    if (n == 1) p.AutoCalc3802 = 1;
    const int c = p.CMVCurrent;
    if (c >= 1 && c <= n) {
        auto& shown = p.CompanyCars[static_cast<size_t>(c)];
        if (p.IRP5Total3802 > 0 && shown.FB3802ThisCar > p.IRP5Total3802) shown.FB3802ThisCar = p.IRP5Total3802;
    }
    CompCarResult r = workAll(p);
    for (int i = 1; i <= n; ++i) {
        r.TotAdjustTaxableIncOwn += p.CompanyCars[static_cast<size_t>(i)].CCAdjustTaxableInc;
        r.TotAdjustTaxableIncSARS += r.cars[static_cast<size_t>(i)].SARSAdjustTaxableInc;
    }
    if (c >= 1 && c <= n) p.CCTrueInclusion = r.cars[static_cast<size_t>(c)].TrueInclusion;
    return r;
}

CompCarResult PrintCalc(data::Person& p) { return workAll(p); }

double ChosenAdjustment(const data::Person& p, const CompCarResult& r) {
    return p.AdjustTaxableInc == 0 ? r.TotAdjustTaxableIncOwn : r.TotAdjustTaxableIncSARS;
}

QString LogbookWithoutDistanceMessage(const data::Person& p, const CompCarResult& r) {
    if (r.logbookWithoutDistance.empty()) return {};
    QStringList names;
    for (int i : r.logbookWithoutDistance) {
        const QString reg = p.CompanyCars[static_cast<size_t>(i)].CCRegNumber.trimmed();
        names << (reg.isEmpty() ? QStringLiteral("vehicle %1").arg(i)
                                : QStringLiteral("vehicle %1 (%2)").arg(i).arg(reg));
    }
    return QStringLiteral("A log book is kept for %1 but no total distance is entered, so no adjustment to "
                          "taxable income is made for it. Please enter the start and end mileage or the total "
                          "distance.")
        .arg(names.join(QStringLiteral(", ")));
}

void AddCompanyCar(data::Person& p) {
    p.CompanyCars.push_back(data::CompanyCar{});
    p.CMVCurrent = p.CMVMaxNum();
    if (p.CMVMaxNum() >= 2) p.AutoCalc3802 = 1;
}

void DeleteCompanyCar(data::Person& p, int d) {
    if (d < 1 || d > p.CMVMaxNum()) return;
    p.CompanyCars.erase(p.CompanyCars.begin() + d);
    p.CompanyCars[0] = data::CompanyCar{};
}

} // namespace fringe
