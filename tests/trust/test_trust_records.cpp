// The trust's record sets: rental figures, adding up to the limit, deleting with the
// itemised rows renumbered in one transaction.

#include "fixtures.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "trust/trust_records.h"

#include <gtest/gtest.h>

using trust_tests::TrustFolderTest;

namespace {

data::TrustRentalProperty property(const char* address, double rent, double interest, double rates, double insurance,
                                   double maintenance) {
    data::TrustRentalProperty p;
    p.TAddress = QString::fromLatin1(address);
    p.TRentIncome = rent;
    p.TIntOnBond = interest;
    p.TRates = rates;
    p.TInsurance = insurance;
    p.TMaintenance = maintenance;
    const trust::RentalFigures f = trust::PropertyFigures(p);
    p.TTotRentExp1 = f.totalExpenses;
    p.TDBNetRentInc = f.net;
    return p;
}

TEST(TrustRental, FiguresTotalAndHandOver) {
    data::Trust t;
    t.Properties.push_back(property("", 100000, 30000, 5000, 2000, 8000));
    EXPECT_DOUBLE_EQ(t.Properties[0].TTotRentExp1, 45000);
    EXPECT_DOUBLE_EQ(t.Properties[0].TDBNetRentInc, 55000);
    t.Properties.push_back(property("2 Oak St", 0, 10000, 0, 0, 0));
    EXPECT_DOUBLE_EQ(trust::TotalNetRentalIncome(t), 45000);
    // One property with an address hands over the total of all.
    trust::RentalHandOver h = trust::RentalIncomeHandOver(t);
    EXPECT_DOUBLE_EQ(h.amount, 45000);
    EXPECT_EQ(h.itemised, 1);
    t.Properties[1].TAddress.clear();
    h = trust::RentalIncomeHandOver(t);
    EXPECT_DOUBLE_EQ(h.amount, 0);
    EXPECT_EQ(h.itemised, 0);
}

TEST(TrustRecords, AddStopsAtTheItemiseFlagLimit) {
    data::Trust t;
    for (int i = 1; i <= trust::kMaxTrustRecords; ++i) {
        ASSERT_EQ(trust::AddRentalProperty(t), i);
        ASSERT_EQ(trust::AddBeneficiary(t), i);
    }
    EXPECT_EQ(trust::AddRentalProperty(t), 0);
    EXPECT_EQ(trust::AddBeneficiary(t), 0);
    EXPECT_EQ(t.TMaxNum(), 500);
    EXPECT_EQ(t.TBMaxNum(), 500);
    EXPECT_DOUBLE_EQ(t.Properties.back().TDateStart, 45717);
    EXPECT_DOUBLE_EQ(t.Properties.back().TDateEnd, 46081);
    EXPECT_DOUBLE_EQ(t.Beneficiaries.back().TBDOB, vb::NoDate);
}

TEST(TrustRecords, DeleteBeneficiaryClosesTheGap) {
    data::Trust t;
    for (const char* n : {"Ann", "Ben", "Cal"}) {
        trust::AddBeneficiary(t);
        t.Beneficiaries.back().TrustBenName = QString::fromLatin1(n);
    }
    trust::DeleteBeneficiary(t, 2);
    ASSERT_EQ(t.TBMaxNum(), 2);
    EXPECT_EQ(trust::BeneficiarySlot(t, 2).TrustBenName, QStringLiteral("Cal"));
    trust::DeleteBeneficiary(t, 0); // the working slot is no record
    EXPECT_EQ(t.TBMaxNum(), 2);
}

TEST_F(TrustFolderTest, DeletingAPropertyRenumbersItsItemisedRows) {
    data::Trust& t = data::CD().trust;
    for (const char* a : {"One", "Two", "Three"}) {
        trust::AddRentalProperty(t);
        t.Properties.back().TAddress = QString::fromLatin1(a);
    }
    t.TItemiseProp[2][0] = 1;
    t.TItemiseProp[3][0] = 1;
    addRow(999999, 1, "gutter", 100);
    addRow(999999, 2, "paint", 200);
    addRow(999999, 3, "roof", 300);
    addRow(4711, 3, "another trust's", 50);
    auto work = db::Database::Open(data::CD().app.DbPathTrustWork);
    trust::DeleteRentalProperty(t, *work, 999999, 2);
    work->Close();
    EXPECT_EQ(rows(), (QStringList{"1:gutter", "2:roof", "3:another trust's"}));
    ASSERT_EQ(t.TMaxNum(), 2);
    EXPECT_EQ(trust::PropertySlot(t, 2).TAddress, QStringLiteral("Three"));
    EXPECT_EQ(t.TItemiseProp[2][0], 1);
    EXPECT_EQ(t.TItemiseProp[3][0], 0);
}

TEST_F(TrustFolderTest, AFailedRenumberingChangesNeitherRowsNorProperties) {
    data::Trust& t = data::CD().trust;
    trust::AddRentalProperty(t);
    trust::AddRentalProperty(t);
    addRow(999999, 2, "paint", 200);
    auto work = db::Database::Open(data::CD().app.DbPathTrustWork);
    work->Execute(QStringLiteral("DROP TABLE TempTrustPropRIMainExp"));
    EXPECT_THROW(trust::DeleteRentalProperty(t, *work, 999999, 1), db::Error);
    work->Close();
    EXPECT_EQ(t.TMaxNum(), 2);
}

} // namespace
