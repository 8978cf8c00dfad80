// The company-car fringe benefit, car by car, and the house, loan and comparison figures.
#include "calculators/fringe/company_car.h"
#include "calculators/fringe/side_benefits.h"
#include "data/ClientData.h"
#include "engine/TaxTable.h"

#include <gtest/gtest.h>

namespace {

using data::CompanyCar;

data::Person WithCars(std::initializer_list<CompanyCar> cars, double actual3802 = 0) {
    data::Person p;
    for (const CompanyCar& c : cars) p.CompanyCars.push_back(c);
    p.CMVCurrent = p.CMVMaxNum() > 0 ? 1 : 0;
    p.Actual3802 = actual3802;
    return p;
}

CompanyCar Car(double price, double total = 0, double business = 0, int16_t logbook = 0) {
    CompanyCar c;
    c.CCRegNumber = "CA 1";
    c.CCPrice = price;
    c.TotalDistance = total;
    c.BusDistance = business;
    c.BussMilage = logbook;
    return c;
}

TEST(CompanyCar, TrueInclusionAndBothAdjustmentsOfOneCar) {
    struct Case {
        const char* what;
        CompanyCar car;
        int16_t plan;
        double actual3802;
        double inclusion, own, sars, business;
    } cases[] = {
        {"no plan, no logbook", Car(300000), 0, 0, 126000, 126000, 0, 0},
        {"maintenance plan", Car(300000), 1, 0, 117000, 117000, 0, 0},
        {"logbook 8 000 of 40 000", Car(300000, 40000, 8000, 1), 0, 126000, 100800, -25200, -25200, 8000},
        {"business above the total", Car(300000, 40000, 45000, 1), 0, 126000, 0, -126000, -126000, 40000},
    };
    for (auto& c : cases) {
        c.car.MaintIncluded = c.plan;
        data::Person p = WithCars({c.car}, c.actual3802);
        const fringe::CompCarResult r = fringe::CompCarCalc(p);
        const CompanyCar& car = p.CompanyCars[1];
        EXPECT_EQ(r.cars[1].DaysOfUse, 365) << c.what;
        EXPECT_DOUBLE_EQ(r.cars[1].TrueInclusion, c.inclusion) << c.what;
        EXPECT_DOUBLE_EQ(p.CCTrueInclusion, c.inclusion) << c.what;
        EXPECT_DOUBLE_EQ(car.CCAdjustTaxableInc, c.own) << c.what;
        EXPECT_DOUBLE_EQ(r.cars[1].SARSAdjustTaxableInc, c.sars) << c.what;
        EXPECT_DOUBLE_EQ(car.BusDistance, c.business) << c.what;
        EXPECT_DOUBLE_EQ(r.TotAdjustTaxableIncOwn, c.own) << c.what;
        EXPECT_DOUBLE_EQ(r.TotAdjustTaxableIncSARS, c.sars) << c.what;
    }
}

TEST(CompanyCar, FuelFromTheScaleAndItsBands) {
    // Value 250 000: 1.779 a km. Fuel component 20 000 x 1.779 = 35 580; the private fuel the
    // employee bore in full, 15 000 x 1.779 = 26 685 (par 7(8)(b)); a refund of private
    // fuel by the employer leaves no fuel reduction at all.
    CompanyCar car = Car(250000, 20000, 5000, 1);
    car.SARSTable = 1;
    data::Person p = WithCars({car});
    fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCFuelExp, 35580);
    EXPECT_DOUBLE_EQ(r.cars[1].FuelClaim, 26685);
    EXPECT_DOUBLE_EQ(r.cars[1].FuelAndExpClaim, 26685);
    p.CompanyCars[1].FuelReimbEmployer = 5580;
    r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCFuelExp, 35580);
    EXPECT_DOUBLE_EQ(r.cars[1].FuelClaim, 0);
    EXPECT_DOUBLE_EQ(r.cars[1].FuelAndExpClaim, 0);
    EXPECT_DOUBLE_EQ(fringe::FUEL_COMPONENT_TABLE(100000), 1.467);
    EXPECT_DOUBLE_EQ(fringe::FUEL_COMPONENT_TABLE(100000.01), 1.638);
    EXPECT_DOUBLE_EQ(fringe::FUEL_COMPONENT_TABLE(0), 1.467);
    EXPECT_DOUBLE_EQ(fringe::FUEL_COMPONENT_TABLE(700001), 2.429);
}

TEST(CompanyCar, DistanceFromTheOdometerAndExpensesOnlyWithALogbook) {
    // Value 200 000 for the year: 84 000. Par 7(8) needs records of the private distance: a
    // car without a logbook is reduced by nothing, whatever the employee paid.
    CompanyCar car = Car(200000, 0, 0, 0);
    car.StartMileage = 10000;
    car.EndMileage = 30000;
    car.EmpPaidInsurance = 4000;
    data::Person p = WithCars({car}, 84000);
    fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].TotalDistance, 20000);
    EXPECT_DOUBLE_EQ(r.cars[1].TotAddExpense, 0);
    EXPECT_DOUBLE_EQ(r.cars[1].FuelAndExpClaim, 0);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCAdjustTaxableInc, 0);
    EXPECT_DOUBLE_EQ(r.cars[1].SARSAdjustTaxableInc, 0);
    p.CompanyCars[1].BusDistance = 5000;
    r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(r.cars[1].TotAddExpense, 0);
    EXPECT_DOUBLE_EQ(r.cars[1].SARSAdjustTaxableInc, 0);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCAdjustTaxableInc, 0);

    // With a logbook, 5 000 of 20 000 on business: 84 000 x 75% = 63 000 less 4 000 x 75%
    // = 3 000: Kelvor's 60 000 - 84 000 = -24 000; SARS's -(25% x 84 000 + 3 000), the same.
    p.CompanyCars[1].BussMilage = 1;
    r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(r.cars[1].TotAddExpense, 3000);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCAdjustTaxableInc, -24000);
    EXPECT_DOUBLE_EQ(r.cars[1].SARSAdjustTaxableInc, -24000);
}

TEST(CompanyCar, SplitByValueForTheMonthsOfUseKeptUnrounded) {
    // 200 000 for 100 days from 1 March (to 8 June: four months, June a part month) and
    // 300 000 from 9 June (nine months, June again): values 3.5% x 200 000 x 4 = 28 000 and
    // 3.5% x 300 000 x 9 = 94 500, so of 100 000 the first takes 28/122.5 = 22 857.14 and
    // the second 77 142.86, kept unrounded.
    CompanyCar first = Car(200000), second = Car(300000);
    first.CCEndDate = first.CCStartDate + 99;
    second.CCStartDate = first.CCEndDate + 1;
    data::Person p = WithCars({first, second}, 100000);
    fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_EQ(r.cars[1].MonthsOfUse, 4);
    EXPECT_EQ(r.cars[2].MonthsOfUse, 9);
    EXPECT_EQ(r.cars[1].DaysOfUse, 100);
    EXPECT_NEAR(p.CompanyCars[1].FB3802ThisCar, 22857.14, 0.005);
    EXPECT_NEAR(p.CompanyCars[2].FB3802ThisCar, 77142.86, 0.005);
    EXPECT_NE(p.CompanyCars[1].FB3802ThisCar, 22857.14);

    // A car without a value (an operating lease) has no value to split by: the days of use
    // split it, 100 and 265 of 365 days: 27 397.26 and 72 602.74.
    p.CompanyCars[2].CCPrice = 0;
    p.CompanyCars[2].TotalDistance = 1000;
    fringe::CompCarCalc(p);
    EXPECT_NEAR(p.CompanyCars[1].FB3802ThisCar, 27397.26, 0.005);
    EXPECT_NEAR(p.CompanyCars[2].FB3802ThisCar, 72602.74, 0.005);
}

TEST(CompanyCar, EachCarIsFlooredAtItsOwnShare) {
    // Two logbook cars with all their distance on business: each may give back only its
    // own share of the 3802 amount, never the whole amount.
    CompanyCar first = Car(300000, 10000, 10000, 1), second = Car(300000, 10000, 10000, 1);
    data::Person p = WithCars({first, second}, 120000);
    p.AutoCalc3802 = 0;
    p.CompanyCars[1].FB3802ThisCar = 20000;
    p.CompanyCars[2].FB3802ThisCar = 100000;
    p.CompanyCars[1].EmpPaidInsurance = 50000; // a large claim, but private share 0
    fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCAdjustTaxableInc, -20000);
    EXPECT_DOUBLE_EQ(p.CompanyCars[2].CCAdjustTaxableInc, -100000);
    EXPECT_DOUBLE_EQ(r.TotAdjustTaxableIncOwn, -120000);

    // Half private: inclusion 63 000 less claims of 100 000 would give back 57 000 of a
    // car whose own amount is 20 000.
    p.CompanyCars[1].BusDistance = 5000;
    p.CompanyCars[1].EmpPaidInsurance = 200000;
    r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCAdjustTaxableInc, -20000);
}

TEST(CompanyCar, AnEmptyCarIsSkippedAndTheOthersAreStillWorkedOut) {
    CompanyCar empty;
    empty.CCRegNumber = "EMPTY";
    empty.BusDistance = 700;
    empty.FB3802ThisCar = 5000;
    CompanyCar second = Car(300000, 40000, 8000, 1);
    second.FB3802ThisCar = 126000;
    data::Person p = WithCars({empty, second}, 131000);
    p.AutoCalc3802 = 0;
    const fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_TRUE(r.cars[1].skipped);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].BusDistance, 700);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].FB3802ThisCar, 5000);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCAdjustTaxableInc, 0);
    EXPECT_DOUBLE_EQ(r.cars[2].TrueInclusion, 100800);
    EXPECT_DOUBLE_EQ(p.CompanyCars[2].CCAdjustTaxableInc, -25200);
    EXPECT_DOUBLE_EQ(r.TotAdjustTaxableIncOwn, -25200);
    EXPECT_DOUBLE_EQ(r.TotAdjustTaxableIncSARS, -25200);
}

TEST(CompanyCar, LogbookWithoutDistanceIsNamedAndAdjustsNothing) {
    CompanyCar car = Car(300000, 0, 0, 1);
    car.CCRegNumber = "ND 123";
    data::Person p = WithCars({car}, 126000);
    const fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCAdjustTaxableInc, 0);
    EXPECT_DOUBLE_EQ(r.TotAdjustTaxableIncOwn, 0);
    ASSERT_EQ(r.logbookWithoutDistance, std::vector<int>{1});
    EXPECT_TRUE(fringe::LogbookWithoutDistanceMessage(p, r).contains("ND 123"));
}

TEST(CompanyCar, OperatingLeaseTakesSarsClaimAndSingleCarTakesTheWholeAmount) {
    CompanyCar lease = Car(0, 10000, 2000, 1);
    lease.FB3802ThisCar = 30000;
    CompanyCar other = Car(300000);
    data::Person p = WithCars({other, lease}, 30000);
    p.AutoCalc3802 = 0;
    const fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(r.cars[2].SARSAdjustTaxableInc, -6000);
    EXPECT_DOUBLE_EQ(p.CompanyCars[2].CCAdjustTaxableInc, -6000);
    EXPECT_DOUBLE_EQ(r.cars[2].TrueInclusion, 0);

    data::Person one = WithCars({Car(300000)}, 90000);
    one.AutoCalc3802 = 0;
    fringe::CompCarCalc(one);
    EXPECT_EQ(one.AutoCalc3802, 1);
    EXPECT_DOUBLE_EQ(one.CompanyCars[1].FB3802ThisCar, 90000);
}

TEST(CompanyCar, HalfRandsGoToTheEvenRand) {
    // Ten days are one month of use (par 7(4): a part month counts whole): 3.5% x 500 =
    // 17.5 goes to 18, 3.5% x 1 900 = 66.5 to 66.
    CompanyCar car = Car(500);
    car.CCEndDate = car.CCStartDate + 9;
    data::Person p = WithCars({car});
    EXPECT_DOUBLE_EQ(fringe::CompCarCalc(p).cars[1].TrueInclusion, 18);
    car.CCPrice = 1900;
    p = WithCars({car});
    EXPECT_DOUBLE_EQ(fringe::CompCarCalc(p).cars[1].TrueInclusion, 66);
}

// Par 7(8) of the Seventh Schedule: where the logbook records the private distance, the
// value is reduced by the licence, insurance and maintenance the employee bore, in the ratio
// of private to total distance, and, where the employee bore the full cost of the private
// fuel, by the private distance at the scale's fuel rate. Business distance is no condition.
// A car of 400 000 for the year: 3.5% x 400 000 x 12 = 168 000 on the certificate; fuel at
// 1.914 a km; 20 000 km.
TEST(CompanyCar, CostsTheEmployeeBoreReduceWithoutBusinessDistance) {
    struct Case {
        const char* what;
        double business;
        int16_t logbook;
        double insurance;
        int16_t fuelFromScale;
        double claim, own, sars;
    } cases[] = {
        // 12 000 + 20 000 x 1.914 = 50 280 off the whole 168 000
        {"all private, insurance and fuel borne", 0, 1, 12000, 1, 50280, -50280, -50280},
        // 168 000 x 75% = 126 000; 12 000 x 75% = 9 000; 15 000 x 1.914 = 28 710: claim
        // 37 710; Kelvor's 126 000 - 37 710 - 168 000; SARS's -(42 000 + 37 710)
        {"some business, costs borne", 5000, 1, 12000, 1, 37710, -79710, -79710},
        {"all private, nothing borne", 0, 1, 0, 0, 0, 0, 0},
        // 200 000 + 38 280 borne: no more than the car's own 168 000 comes back, either way
        {"costs beyond the benefit", 0, 1, 200000, 1, 238280, -168000, -168000},
        {"some business, nothing borne", 5000, 1, 0, 0, 0, -42000, -42000},
        // no records of private distance: no reduction at all
        {"costs borne, no logbook", 0, 0, 12000, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompanyCar car = Car(400000, 20000, c.business, c.logbook);
        car.EmpPaidInsurance = c.insurance;
        car.SARSTable = c.fuelFromScale;
        data::Person p = WithCars({car}, 168000);
        const fringe::CompCarResult r = fringe::CompCarCalc(p);
        EXPECT_DOUBLE_EQ(r.cars[1].FuelAndExpClaim, c.claim);
        EXPECT_DOUBLE_EQ(r.TotAdjustTaxableIncOwn, c.own);
        EXPECT_NEAR(r.TotAdjustTaxableIncSARS, c.sars, 1e-6);
    }
}

// Par 7(8)(b) reduces only where the employee bore the full cost of the private fuel: a
// refund of private fuel by the employer ("Private fuel refunded by employer") takes the
// whole fuel reduction away; a refund of business fuel alone is not private fuel and leaves
// it. A car of 400 000 (168 000), 10 000 of 30 000 km on business: par 7(7) takes 56 000
// off; the private fuel 20 000 x 1.914 = 38 280.
TEST(CompanyCar, PrivateFuelRefundedLeavesNoFuelReduction) {
    struct Case {
        const char* what;
        int16_t fuelFromScale;
        double actualFuel, privateRefund;
        double fuel, own, sars;
    } cases[] = {
        {"scale, private fuel refunded", 1, 0, 5000, 0, -56000, -56000},
        // business fuel refunded only: nothing in the private field; 112 000 - 38 280 - 168 000
        {"scale, business fuel refunded only", 1, 0, 0, 38280, -94280, -94280},
        // the employee's own fuel bill 30 000, private two thirds: 20 000
        {"fuel paid, nothing refunded", 0, 30000, 0, 20000, -76000, -76000},
        {"fuel paid, some private fuel refunded", 0, 30000, 1000, 0, -56000, -56000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompanyCar car = Car(400000, 30000, 10000, 1);
        car.SARSTable = c.fuelFromScale;
        car.ActualExpEmployee = c.actualFuel;
        car.FuelReimbEmployer = c.privateRefund;
        data::Person p = WithCars({car}, 168000);
        const fringe::CompCarResult r = fringe::CompCarCalc(p);
        EXPECT_DOUBLE_EQ(r.cars[1].FuelClaim, c.fuel);
        EXPECT_DOUBLE_EQ(r.TotAdjustTaxableIncOwn, c.own);
        EXPECT_NEAR(r.TotAdjustTaxableIncSARS, c.sars, 1e-6);
    }
}

// Par 7(4) values each car on its own determined value for its own months, and par 7(7)
// reduces each by its own business ratio; the certificates' 3802 amount is split by those
// values. One car March to August 2025 (six months), the other September 2025 to February
// 2026 (six months).
TEST(CompanyCar, TwoCarsEachOnItsOwnValueAndBusinessRatio) {
    struct Case {
        const char* what;
        double firstValue, secondValue, certificates;
        double firstShare, secondShare, own, sars;
    } cases[] = {
        // 3.5% x 300 000 x 6 = 63 000 and 3.5% x 600 000 x 6 = 126 000 of 189 000; 50% of
        // 63 000 and 10% of 126 000 back: 31 500 + 12 600 = 44 100
        {"different values", 300000, 600000, 189000, 63000, 126000, -44100, -44100},
        // 63 000 each of 126 000: 31 500 + 6 300 = 37 800
        {"the same value", 300000, 300000, 126000, 63000, 63000, -37800, -37800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompanyCar first = Car(c.firstValue, 10000, 5000, 1), second = Car(c.secondValue, 12000, 1200, 1);
        first.CCEndDate = 45900;    // 31 August 2025
        second.CCStartDate = 45901; // 1 September 2025
        data::Person p = WithCars({first, second}, c.certificates);
        const fringe::CompCarResult r = fringe::CompCarCalc(p);
        EXPECT_EQ(r.cars[1].MonthsOfUse, 6);
        EXPECT_EQ(r.cars[2].MonthsOfUse, 6);
        EXPECT_NEAR(p.CompanyCars[1].FB3802ThisCar, c.firstShare, 1e-6);
        EXPECT_NEAR(p.CompanyCars[2].FB3802ThisCar, c.secondShare, 1e-6);
        EXPECT_DOUBLE_EQ(r.TotAdjustTaxableIncOwn, c.own);
        EXPECT_NEAR(r.TotAdjustTaxableIncSARS, c.sars, 1e-6);
    }
}

// Par 7(8) does not apply to a car under an operating lease (par 7(4)(a)(ii), a car without
// a value); par 7(7) still does. 3816 of 90 000, 10 000 of 30 000 km on business: 30 000.
TEST(CompanyCar, OperatingLeaseHasOnlyTheBusinessReduction) {
    struct Case {
        const char* what;
        int16_t logbook;
        double insurance;
        int16_t fuelFromScale;
        double adjustment;
    } cases[] = {
        {"insurance borne", 1, 6000, 0, -30000},
        {"no costs", 1, 0, 0, -30000},
        {"insurance and fuel borne", 1, 6000, 1, -30000},
        {"no logbook", 0, 6000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompanyCar lease = Car(0, 30000, 10000, c.logbook);
        lease.EmpPaidInsurance = c.insurance;
        lease.SARSTable = c.fuelFromScale;
        data::Person p = WithCars({lease}, 90000);
        const fringe::CompCarResult r = fringe::CompCarCalc(p);
        EXPECT_DOUBLE_EQ(r.cars[1].FuelAndExpClaim, 0);
        EXPECT_NEAR(r.TotAdjustTaxableIncOwn, c.adjustment, 1e-6);
        EXPECT_NEAR(r.TotAdjustTaxableIncSARS, c.adjustment, 1e-6);
    }
}

TEST(CompanyCar, CollectionAddAndDelete) {
    data::Person p = WithCars({Car(1), Car(2), Car(3), Car(4)});
    fringe::DeleteCompanyCar(p, 2);
    ASSERT_EQ(p.CMVMaxNum(), 3);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCPrice, 1);
    EXPECT_DOUBLE_EQ(p.CompanyCars[2].CCPrice, 3);
    EXPECT_DOUBLE_EQ(p.CompanyCars[3].CCPrice, 4);
    fringe::AddCompanyCar(p);
    EXPECT_EQ(p.CMVCurrent, 4);
    EXPECT_DOUBLE_EQ(p.CompanyCars[4].CCStartDate, 45717);
    EXPECT_DOUBLE_EQ(p.CompanyCars[4].CCEndDate, 46081);
}

TEST(CompanyHouse, RateAndAmount) {
    struct {
        double salary, furnished, power, rooms, rent, months, rate, amount;
    } cases[] = {
        {500000, 2, 2, 5, 12000, 12, 0.19, 64807.5}, {300000, 1, 2, 4, 24000, 12, 0.18, 12765},
        {200000, 2, 2, 2, 0, 6, 0.17, 8861.25},      {200000, 2, 2, 3, 0, 6, 0.17, 8861.25},
        {300000, 2, 1, 4, 0, 12, 0.18, 36765},       {0, 0, 0, 0, 0, 0, 0.17, 0},
        {90000, 1, 1, 2, 0, 12, 0.17, -977.5},
    };
    for (const auto& c : cases) {
        const fringe::HouseBenefit h = fringe::RACCCALC(c.salary, c.furnished, c.power, c.rooms, c.rent, c.months);
        EXPECT_DOUBLE_EQ(h.raccRate, c.rate) << c.salary << " " << c.rooms;
        EXPECT_NEAR(h.raccAmount, c.amount, 1e-9) << c.salary << " " << c.rooms;
    }
}

TEST(LowInterestLoan, Benefit) {
    struct {
        double loan, threshold, official, charged, months, benefit;
    } cases[] = {
        {100000, 3000, 8.25, 2, 12, 6250.00}, {100000, 3000, 8.25, 0, 6, 4125}, {3000, 3000, 8.25, 0, 12, 0},
        {3001, 3000, 8.25, 0, 12, 247.5825},  {100000, 3000, 8.25, 9, 12, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(fringe::LINTCALC(c.loan, c.threshold, c.official, c.charged, c.months), c.benefit, 1e-9) << c.loan;
}

TEST(CarComparison, LeavesTheOpenPersonAloneAndHasNoClaimWithoutAnAllowance) {
    data::Person p;
    p.PERS5 = 40;
    p.AssessmentDays = 365;
    p.CmpPresentIncome = 400000;
    p.CCTrueInclusion = 126000;
    p.CmpRecKept = 1;
    p.CmpVehicleValue = 350000;
    p.CmpCloseKm = 30000;
    p.CmpOpenKm = 10000;
    p.CmpBusKm = 10000;
    p.CmpFuelOil = 20000;
    p.TaxableIncome = 123456;
    p.CarCalcMode = 1;
    const fringe::CarComparison none = fringe::CarComparisonCalc(p);
    EXPECT_DOUBLE_EQ(none.TravelClaim, 0);
    EXPECT_DOUBLE_EQ(none.TaxWithAllowance, none.CmpPresentTax);
    EXPECT_DOUBLE_EQ(p.CmpVehicleValue, 350000);
    EXPECT_DOUBLE_EQ(p.TaxableIncome, 123456);
    EXPECT_EQ(p.CarCalcMode, 1);

    engine::QuickTaxInput in;
    in.TaxableIncome = 526000;
    in.age = 40;
    EXPECT_DOUBLE_EQ(none.TaxWithCar, engine::taxAndRebates(in).TaxAfterRebates);

    p.CmpAllowReceived = 60000; // actual costs 20 000 x 10 000 / 20 000 = 10 000
    const fringe::CarComparison actual = fringe::CarComparisonCalc(p);
    EXPECT_DOUBLE_EQ(actual.TravelClaim, 10000);
    in.TaxableIncome = 450000;
    EXPECT_DOUBLE_EQ(actual.TaxWithAllowance, engine::taxAndRebates(in).TaxAfterRebates);

    p.CmpPresentIncome = 0;
    EXPECT_FALSE(fringe::CarComparisonCalc(p).computed);
}

} // namespace
