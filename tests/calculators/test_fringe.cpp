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
    CompanyCar car = Car(250000, 20000, 5000, 1);
    car.SARSTable = 1;
    car.FuelReimbEmployer = 5580;
    data::Person p = WithCars({car});
    const fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCFuelExp, 35580);
    EXPECT_DOUBLE_EQ(r.cars[1].FuelClaim, 22500);
    EXPECT_DOUBLE_EQ(r.cars[1].FuelAndExpClaim, 22500);
    EXPECT_DOUBLE_EQ(fringe::FUEL_COMPONENT_TABLE(100000), 1.467);
    EXPECT_DOUBLE_EQ(fringe::FUEL_COMPONENT_TABLE(100000.01), 1.638);
    EXPECT_DOUBLE_EQ(fringe::FUEL_COMPONENT_TABLE(0), 1.467);
    EXPECT_DOUBLE_EQ(fringe::FUEL_COMPONENT_TABLE(700001), 2.429);
}

TEST(CompanyCar, DistanceFromTheOdometerAndExpensesOnlyWithBusinessDistance) {
    CompanyCar car = Car(200000, 0, 0, 0);
    car.StartMileage = 10000;
    car.EndMileage = 30000;
    car.EmpPaidInsurance = 4000;
    data::Person p = WithCars({car});
    fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].TotalDistance, 20000);
    EXPECT_DOUBLE_EQ(r.cars[1].TotAddExpense, 4000);
    EXPECT_DOUBLE_EQ(r.cars[1].FuelAndExpClaim, 0); // no business distance

    // Without a logbook SARS allows nothing, while Kelvor still deducts the claims.
    p.CompanyCars[1].BusDistance = 5000;
    r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(r.cars[1].TotAddExpense, 3000);
    EXPECT_DOUBLE_EQ(r.cars[1].SARSAdjustTaxableInc, 0);
    EXPECT_DOUBLE_EQ(p.CompanyCars[1].CCAdjustTaxableInc, 84000 - 3000);
}

TEST(CompanyCar, SplitByDaysOfUseKeptUnrounded) {
    CompanyCar first = Car(200000), second = Car(300000);
    first.CCEndDate = first.CCStartDate + 99;
    second.CCStartDate = first.CCEndDate + 1;
    data::Person p = WithCars({first, second}, 100000);
    fringe::CompCarCalc(p);
    EXPECT_NEAR(p.CompanyCars[1].FB3802ThisCar, 27397.26, 0.005);
    EXPECT_NEAR(p.CompanyCars[2].FB3802ThisCar, 72602.74, 0.005);
    EXPECT_NE(p.CompanyCars[1].FB3802ThisCar, 27397.26);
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
    // 3.5% x 12 / 36500 x 36500 x 5 days = 1.5 x 5 / ... : value chosen so the product is 2.5.
    CompanyCar car = Car(2500.0 * 36500 / (3.5 * 12) / 10);
    car.CCEndDate = car.CCStartDate + 9; // 10 days
    data::Person p = WithCars({car});
    const fringe::CompCarResult r = fringe::CompCarCalc(p);
    EXPECT_DOUBLE_EQ(r.cars[1].TrueInclusion, 2500);
    car.CCPrice = 2.5 * 36500 / (3.5 * 12) / 10;
    p = WithCars({car});
    EXPECT_DOUBLE_EQ(fringe::CompCarCalc(p).cars[1].TrueInclusion, 2);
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
