// The company cars and the house and loan values travel with the saved person: written by
// the working save, read back car by car, and worked out to the same adjustment.

#include "store/person_store_fixture.h"

#include "calculators/fringe/company_car.h"
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "platform/db/db.h"
#include "store/records/client_bindings.h"
#include "store/records/person_store.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class CompanyCarStore : public PersonStoreTest {};

data::CompanyCar Car(const QString& reg, double price, double total, double business) {
    data::CompanyCar c;
    c.CCRegNumber = reg;
    c.CCMake = "Make " + reg;
    c.YearOfManfact = "2023";
    c.CCPrice = price;
    c.TotalDistance = total;
    c.BusDistance = business;
    c.BussMilage = 1;
    return c;
}

// The count is taken over both binding lists together, so a column moved from the per-car list to
// the per-person list keeps the total at 25, while one added or dropped in either list changes it.
TEST(CompanyCarBindings, EveryColumnIsACMVDetailsColumn) {
    const data::CompanyCar car;
    const data::Person p;
    QStringList names;
    for (const auto& b : store::CompanyCarRowBindings()) names << b.column;
    for (const auto& b : store::CompanyCarPersonBindings()) names << b.column;
    EXPECT_EQ(names.size(), 25);
    EXPECT_TRUE(names.contains("YearOfManfact"));
    EXPECT_TRUE(names.contains("AdjustTaxableInc"));
}

TEST_F(CompanyCarStore, SavedCarsReopenToTheSameAdjustmentAndTaxableIncome) {
    auto& p = data::CD().person;
    p.Surname = "Dlamini";
    // CompanyCars already holds one element that is not a car, at index 0. These two therefore
    // land at 1 and 2, and the code below addresses them so.
    p.CompanyCars.push_back(Car("CA 1", 300000, 40000, 8000));
    p.CompanyCars.push_back(Car("CA 2", 0, 10000, 2000));
    p.CompanyCars[2].CCStartDate = 45900;
    p.CMVCurrent = 1;
    p.Actual3802 = 150000;
    p.Import3802 = 1;
    p.AutoCalc3802 = 0;
    p.AdjustTaxableInc = 0;
    p.CompanyCars[1].FB3802ThisCar = 120000;
    p.CompanyCars[2].FB3802ThisCar = 30000;
    p.racc1 = 500000;
    p.racc2 = 2;
    p.racc6 = 12;
    p.lint1 = 100000;
    p.lint3 = 6;
    p.RoyalOther = 600000;
    const fringe::CompCarResult before = fringe::CompCarCalc(p);
    // The adjustment must be on the person before the assessment runs, because the taxable income
    // kept below is compared with that of a person whose adjustment came from the file.
    p.TotAdjustTaxableInc = fringe::ChosenAdjustment(p, before);
    engine::assess(p);
    const double taxable = p.TaxableIncome;
    const double adjustment = p.TotAdjustTaxableInc;
    // With a zero adjustment, the comparisons after the read could hold although nothing had been
    // read back.
    ASSERT_NE(adjustment, 0);

    {
        auto d = db::Database::Open(work);
        store::WritePersonWorking(*d, p, {"Anna", 46000, false}, 7);
        EXPECT_EQ(d->Scalar("SELECT count(*) FROM CMVDetails WHERE DCLNO = 7 AND CMVMaxNum = 2").toInt(), 2);
        EXPECT_EQ(d->Scalar("SELECT RACC2 FROM Kelv2026 WHERE DCLNO = 7").toInt(), 2);
        d->Close();
    }

    data::Person read;
    // Set by hand to the amount used before the save: the read below is only asked for the cars
    // and their values, and the two taxable incomes can agree only when the other income does.
    read.RoyalOther = 600000;
    {
        auto d = db::Database::Open(work);
        store::ReadCompanyCars(*d, 7, read);
        d->Close();
    }
    ASSERT_EQ(read.CMVMaxNum(), 2);
    EXPECT_EQ(read.CompanyCars[2].CCRegNumber, "CA 2");
    EXPECT_DOUBLE_EQ(read.CompanyCars[2].CCStartDate, 45900);
    EXPECT_EQ(read.AdjustTaxableInc, 0);
    EXPECT_EQ(read.Import3802, 1);
    EXPECT_DOUBLE_EQ(read.TotAdjustTaxableInc, adjustment);
    read.CMVCurrent = 1;
    const fringe::CompCarResult after = fringe::CompCarCalc(read);
    EXPECT_DOUBLE_EQ(fringe::ChosenAdjustment(read, after), adjustment);
    engine::assess(read);
    EXPECT_DOUBLE_EQ(read.TaxableIncome, taxable);

    // A person without cars keeps no row, and reads back with none.
    p.CompanyCars.resize(1);
    {
        auto d = db::Database::Open(work);
        store::WritePersonWorking(*d, p, {"Anna", 46000, false}, 7);
        EXPECT_EQ(d->Scalar("SELECT count(*) FROM CMVDetails WHERE DCLNO = 7").toInt(), 0);
        // The person read into still holds the two cars of the first read, so a count of 0
        // afterwards shows that the read drops old cars as well as finding no rows. The save
        // before it had to remove the two rows already stored under number 7.
        store::ReadCompanyCars(*d, 7, read);
        d->Close();
    }
    EXPECT_EQ(read.CMVMaxNum(), 0);
}

} // namespace
