// The travel claim over all vehicles of the open individual (CarCalc without a window):
// each method's claim, the cap at the allowance, the two totals and the vehicle list.
#include "data/ClientData.h"
#include "individual/travel_claim.h"

#include <gtest/gtest.h>

namespace {

using individual::CarCalc;
using individual::ResultAt;

class TravelClaim : public testing::Test {
  protected:
    void SetUp() override { data::CD() = data::ClientData{}; }
    void TearDown() override { data::CD() = data::ClientData{}; }
    static data::Person& P() { return data::CD().person; }
    static data::Vehicle& add() {
        individual::AddVehicle(P());
        return P().Vehicles.back();
    }
};

TEST_F(TravelClaim, ClaimsByMethod) {
    struct Case {
        const char* name;
        int16_t method;
        double value, allowance, closeKm, openKm, businessKm, costs, days;
        int16_t fuel;
        double claim, rate, businessUsed, privateUse;
    };
    const Case cases[] = {
        {"deemed, both costs", 0, 350000, 200000, 30000, 0, 20000, 0, 365, 1, 126742.00, 633.7, 20000, 0},
        {"deemed, capped by the allowance", 0, 350000, 100000, 30000, 0, 20000, 0, 365, 1, 100000, 633.7, 20000, 0},
        {"deemed, fuel excluded", 0, 350000, 200000, 30000, 0, 20000, 0, 365, 0, 88462.00, 442.3, 20000, 0},
        {"deemed, part of the year", 0, 150000, 100000, 20000, 0, 8000, 0, 182, 1, 29952.344, 374.4, 8000, 0},
        {"actual costs", 1, 0, 100000, 30000, 0, 12000, 60000, 365, 1, 24000, 0, 12000, 36000},
        {"actual costs, capped", 1, 0, 20000, 30000, 0, 12000, 60000, 365, 1, 20000, 0, 12000, 36000},
        {"readings one km apart", 1, 0, 100000, 5001, 5000, 1, 60000, 365, 1, 0, 0, 1, 60000},
        {"business above the total", 1, 0, 100000, 30000, 0, 40000, 60000, 365, 1, 60000, 0, 30000, 0},
        {"deemed without a value", 0, 0, 100000, 30000, 0, 20000, 0, 365, 1, 0, 0, 20000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P() = data::Person();
        data::Vehicle& v = add();
        v.ta102 = c.method;
        v.ta103 = c.value;
        v.ta104 = c.allowance;
        v.ta105 = c.closeKm;
        v.ta106 = c.openKm;
        v.ta107 = c.businessKm;
        v.ta108 = c.costs;
        v.Car1FC = c.fuel;
        v.TAED1 = v.TASD1 + c.days - 1;
        CarCalc();
        const data::VehicleResult r = ResultAt(P(), 1);
        EXPECT_NEAR(r.CarTADeduction, c.claim, 1e-6);
        EXPECT_NEAR(r.CarRatePerKm, c.rate, 1e-9);
        EXPECT_EQ(r.CarBusKm, c.businessUsed);
        EXPECT_NEAR(r.CarPrivateUse, c.privateUse, 1e-6);
        EXPECT_EQ(P().Vehicles[0].ta114, c.days);
        EXPECT_NEAR(P().ded8, c.claim, 1e-6);
    }
}

TEST_F(TravelClaim, DeemedRateKeepsItsCentsUntilShown) {
    data::Vehicle& v = add();
    v.ta103 = 350000;
    v.ta104 = 200000;
    v.ta105 = 30000;
    v.ta107 = 20000;
    CarCalc();
    const data::VehicleResult r = ResultAt(P(), 1);
    // 370.91 + 191.4 + 71.4 = 633.71 cents a km; the claim uses it unrounded.
    EXPECT_NEAR(r.CarFixedCostPerKm + r.CarFuelCostPerKm + r.CarMaintCostPerKm, 633.71, 1e-9);
    EXPECT_NEAR(r.CarTADeduction, 20000 * 633.71 / 100, 1e-6);
    EXPECT_EQ(r.CarFixedCost, 111273);
}

TEST_F(TravelClaim, WithoutAnAllowanceOnlyActualCostsCount) {
    data::Vehicle& v = add();
    v.ta102 = 0; // deemed chosen, but no allowance
    v.ta103 = 350000;
    v.ta105 = 30000;
    v.ta107 = 12000;
    v.ta108 = 60000;
    CarCalc();
    EXPECT_EQ(P().Vehicles[0].ta102, 0); // the choice is left as it was
    EXPECT_EQ(ResultAt(P(), 1).CarTADeduction, 24000);
    EXPECT_EQ(P().TravelComInc4015, 24000);
    EXPECT_EQ(P().ded8, 0);
}

TEST_F(TravelClaim, TotalsByAllowance) {
    auto actual = [](double allowance) {
        data::Vehicle& v = add();
        v.ta102 = 1;
        v.ta104 = allowance;
        v.ta105 = 10000;
        v.ta107 = 5000;
        v.ta108 = 10000;
    };
    actual(50000); // claim 5 000 against the allowance
    actual(0);     // claim 5 000 without an allowance
    actual(-1);    // a negative allowance feeds neither total
    data::Vehicle& none = add();
    none.ta102 = 2; // no method chosen: no claim
    none.ta105 = 10000;
    none.ta107 = 5000;
    none.ta108 = 10000;
    data::Vehicle& noDays = add();
    noDays.ta102 = 1;
    noDays.ta104 = 50000;
    noDays.ta105 = 10000;
    noDays.ta107 = 5000;
    noDays.ta108 = 10000;
    noDays.TAED1 = noDays.TASD1 - 1; // a period of 0 days
    CarCalc();
    EXPECT_EQ(P().ded8, 5000);
    EXPECT_EQ(P().TravelComInc4015, 5000);
    EXPECT_EQ(ResultAt(P(), 4).CarTADeduction, 0);
    EXPECT_EQ(ResultAt(P(), 5).CarTADeduction, 0);
    EXPECT_NEAR(P().TravelClaimTotal, 10000, 1e-9); // the assessment ran on the totals

    while (P().CarMaxNum() > 0) individual::DeleteVehicle(P(), 1);
    CarCalc();
    EXPECT_EQ(P().ded8, 0);
    EXPECT_EQ(P().TravelComInc4015, 0);
    EXPECT_EQ(P().BlankVehicle.ta102, 2);
    EXPECT_EQ(P().BlankVehicle.TASD1, 45717);
    EXPECT_EQ(P().BlankVehicle.Car1FC, 1);
}

TEST_F(TravelClaim, DeleteKeepsTheOthersInOrder) {
    add().RegNumberCar1 = "CA 1";
    add().RegNumberCar1 = "CA 2";
    add().RegNumberCar1 = "CA 3";
    individual::DeleteVehicle(P(), 2);
    ASSERT_EQ(P().CarMaxNum(), 2);
    EXPECT_EQ(P().Vehicles[0].RegNumberCar1, "CA 1");
    EXPECT_EQ(P().Vehicles[1].RegNumberCar1, "CA 3");
    individual::DeleteVehicle(P(), 7); // no such vehicle: nothing changes
    EXPECT_EQ(P().CarMaxNum(), 2);
}

TEST_F(TravelClaim, UntouchedVehicle) {
    data::Vehicle v;
    v.ta102 = 2;
    EXPECT_TRUE(individual::IsUntouchedVehicle(v));
    v.RegNumberCar1 = "ND 123";
    EXPECT_FALSE(individual::IsUntouchedVehicle(v));
    v = data::Vehicle();
    v.ta104 = 12000;
    EXPECT_FALSE(individual::IsUntouchedVehicle(v));
}

} // namespace

namespace {
// A person of the caller's is claimed on his own vehicles, whatever the open individual
// holds (the admin search computes taxpayers beside the open one).
TEST(TravelClaimOfAnotherPerson, LeavesTheOpenIndividualAlone) {
    data::CD() = data::ClientData{};
    data::Person other;
    for (int16_t method : {0, 1}) {
        other.Vehicles.assign(1, data::Vehicle{});
        auto& v = other.Vehicles[0];
        v.ta102 = method, v.ta103 = 350000, v.ta104 = 200000, v.ta105 = 30000, v.ta107 = 20000, v.ta108 = 60000;
        individual::ComputeTravelClaim(other);
        EXPECT_GT(other.ded8, 0) << method;
        EXPECT_EQ(data::CD().person.TAClaim, 0) << method;
        EXPECT_TRUE(data::CD().person.Vehicles.empty());
    }
}
} // namespace
