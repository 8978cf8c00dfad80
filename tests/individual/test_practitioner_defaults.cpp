// The workstation's default tax practitioner in DefInvOpt.
#include "fixtures.h"

#include "data/ClientData.h"
#include "individual/practitioner_defaults.h"
#include "platform/db/db.h"

#include <gtest/gtest.h>

namespace {

using individual_tests::PrintFolderTest;

TEST_F(PrintFolderTest, SaveWritesTheThreeFieldsAndKeepsTheOtherSettings) {
    makePersonDatabase();
    auto& practice = data::CD().practice;
    practice.DefaultPractNo = "7654321";
    practice.DefaultPracTelNoDialCode = "012";
    practice.DefaultPracTelNo = "3456789";
    individual::SavePractitionerDefaults(data::CD().app.DbPathPersonWork, practice);

    auto database = db::Database::Open(data::CD().app.DbPathPersonWork);
    auto rs = database->OpenRecordset("DefInvOpt");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.GetText("PractNo"), "7654321");
    EXPECT_EQ(rs.GetText("PracTelNoDialCode"), "012");
    EXPECT_EQ(rs.GetText("txtPracTelNo"), "3456789");
    EXPECT_EQ(rs.GetDouble("LoanThreshold"), 3000);
    EXPECT_EQ(rs.GetDouble("OffIntRate"), 8.25);
    EXPECT_EQ(rs.GetInt("UpDateDB"), 1);
    database->Close();

    data::Practice read;
    individual::ReadPractitionerDefaults(data::CD().app.DbPathPersonWork, read);
    EXPECT_EQ(read.DefaultPractNo, "7654321");
}

TEST_F(PrintFolderTest, SaveWithoutTheSettingsRowRaises3021) {
    makePersonDatabase();
    {
        auto database = db::Database::Open(data::CD().app.DbPathPersonWork);
        database->Execute("DELETE FROM DefInvOpt");
    }
    try {
        individual::SavePractitionerDefaults(data::CD().app.DbPathPersonWork, data::CD().practice);
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), 3021);
    }
}

TEST(PractitionerDefaults, UseDefaultCopiesTheThreeValuesOnly) {
    data::Person p;
    p.PractCompleteYESNO = 1;
    data::Practice practice;
    practice.DefaultPractNo = "1234567";
    practice.DefaultPracTelNoDialCode = "021";
    practice.DefaultPracTelNo = "9876543";
    individual::UseDefaultPractitioner(p, practice);
    EXPECT_EQ(p.PractNo, "1234567");
    EXPECT_EQ(p.PracTelNoDialCode, "021");
    EXPECT_EQ(p.txtPracTelNo, "9876543");
    EXPECT_EQ(p.PractCompleteYESNO, 1);
}

} // namespace
