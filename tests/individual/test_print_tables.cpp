// The print tables Advanced and AssLiab as the printouts fill them.
#include "fixtures.h"

#include "data/ClientData.h"
#include "individual/assets_liabilities.h"
#include "individual/assets_liabilities_print.h"
#include "individual/personal_details_print.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace {

using individual_tests::PrintFolderTest;

QVariant field(const report::Fields& fields, const QString& name) {
    for (const auto& [column, value] : fields)
        if (column == name) return value;
    ADD_FAILURE() << "no column " << name.toStdString();
    return {};
}

data::Person samplePerson() {
    data::Person p;
    p.Surname = "Sample";
    p.pers2 = "AB";
    p.pers3 = "1234567890";
    p.DateOfBirth = vb::DateSerial(1961, 2, 28);
    p.PERS5 = 65;
    p.pers9 = 45717;
    p.pers10 = 46081;
    p.AssessmentDays = 365;
    p.MarriageDet = "Married out of c.o.p.";
    p.TelHomeDialCode = " 012 ";
    p.TelHome = " 3456789 ";
    p.TelBussDialCode = "011";
    p.TelWork = "7654321 ";
    p.FaxNoDialCode = "021";
    p.FaxNo = "1112222";
    p.Note = "Keeps receipts in a shoebox";
    p.ResAdd1 = "12 Kloof Street";
    p.BankName = "First Bank";
    return p;
}

TEST(PersonalDetailsFields, EveryColumnInOrder) {
    const auto f = individual::PersonalDetailsFields(samplePerson(), 0, true);
    ASSERT_EQ(f.size(), 42u);
    EXPECT_EQ(f.front().first, "Init");
    EXPECT_EQ(f.back().first, "Note");
    EXPECT_EQ(field(f, "Init"), "AB Sample");
    EXPECT_EQ(field(f, "RefNo"), "1234567890");
    EXPECT_EQ(field(f, "DateOfBirth"), "28/02/1961");
    EXPECT_EQ(field(f, "Age"), 65);
    EXPECT_EQ(field(f, "DateStart"), "01/03/2025");
    EXPECT_EQ(field(f, "DateEnd"), "28/02/2026");
    EXPECT_EQ(field(f, "PerAss").toDouble(), 365);
    EXPECT_EQ(field(f, "TelHome"), "0123456789");
    EXPECT_EQ(field(f, "TelWork"), "0117654321");
    EXPECT_EQ(field(f, "FaxNo"), "0211112222");
    EXPECT_EQ(field(f, "Note"), "Keeps receipts in a shoebox");
}

TEST(PersonalDetailsFields, EmptyDatesInitialsAndNote) {
    data::Person p;
    p.Surname = "Sample";
    p.Note = "private";
    const auto f = individual::PersonalDetailsFields(p, 0, false);
    EXPECT_EQ(field(f, "DateOfBirth"), " ");
    EXPECT_EQ(field(f, "DateAssSub"), "");
    EXPECT_EQ(field(f, "DateAssRet"), "");
    EXPECT_EQ(field(f, "DateStart"), "30/12/1899"); // written without a test for the empty date
    EXPECT_EQ(field(f, "Init"), " Sample");
    EXPECT_EQ(field(f, "Note"), "");
}

TEST(PersonalDetailsFields, YesNoAndMaritalTextsByLanguage) {
    struct Case {
        int16_t deceased, provisional;
        const char* marital;
        int language;
        const char* deceasedText;
        const char* provText;
        const char* maritalText;
    } cases[] = {
        {1, 1, "Married out of c.o.p.", 0, "YES", "Yes", "Married out of c.o.p."},
        {0, 0, "Married in c.o.p.", 0, "NO", "No", "Married in c.o.p."},
        {1, 1, "Married out of c.o.p.", 1, "JA", "Ja", "Buite G.V.G. getroud"},
        {0, 0, "Married in c.o.p.", 1, "NEE", "Nee", "In G.V.G. getroud"},
        {0, 2, "Not married", 1, "NEE", "Ja", "Ongetroud"},
        {2, 0, "not married", 0, "NO", "No", "not married"}, // compared exactly; deceased tested for 1
        {0, 0, "", 1, "NEE", "Nee", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maritalText);
        data::Person p;
        p.MPERSDECEASED = c.deceased;
        p.ProvTaxPayer = c.provisional;
        p.MarriageDet = c.marital;
        const auto f = individual::PersonalDetailsFields(p, c.language, false);
        EXPECT_EQ(field(f, "MPERSDECEASED"), c.deceasedText);
        EXPECT_EQ(field(f, "ProvTaxPayer"), c.provText);
        EXPECT_EQ(field(f, "MarriageDet"), c.maritalText);
    }
}

// An Afrikaans printout of a client whose marital status has no Afrikaans form must not
// show the status of the client printed before.
TEST_F(PrintFolderTest, AdvancedRowIsWrittenWholeOnEveryRun) {
    auto database = db::Database::Open(data::CD().app.DbPathPrint);
    data::Person first = samplePerson();
    first.MarriageDet = "Married in c.o.p.";
    individual::WritePersonalDetails(*database, first, 1, true);
    database->Close();
    EXPECT_EQ(printed("Advanced", "MarriageDet"), "In G.V.G. getroud");
    EXPECT_EQ(printed("Advanced", "Note"), "Keeps receipts in a shoebox");

    data::Person second;
    second.Surname = "Other";
    second.MarriageDet = "";
    database = db::Database::Open(data::CD().app.DbPathPrint);
    individual::WritePersonalDetails(*database, second, 1, false);
    database->Close();
    EXPECT_EQ(printed("Advanced", "MarriageDet"), "");
    EXPECT_EQ(printed("Advanced", "Init"), " Other");
    EXPECT_EQ(printed("Advanced", "ResAdd1"), "");
    EXPECT_EQ(printed("Advanced", "Note"), "");
    EXPECT_EQ(printed("Advanced", "Age").toInt(), 0);
}

TEST(AssLiabFields, LocalTotalsNetAndTexts) {
    data::Person p = samplePerson();
    p.ASS[0] = 50;
    p.ASS[16] = 10;
    p.LIAB[4] = 100;
    auto f = individual::LocalStatementFields(p, 0);
    EXPECT_EQ(field(f, "LocFor"), "Statement of Assets and Liabilities : Local");
    EXPECT_EQ(field(f, "Init"), "For : AB Sample");
    EXPECT_EQ(field(f, "RefNo"), "Tax reference number : 1234567890");
    EXPECT_EQ(field(f, "ASS16").toDouble(), 10);
    EXPECT_EQ(field(f, "ASSTot").toDouble(), 60);
    EXPECT_EQ(field(f, "LIABTot").toDouble(), 100);
    EXPECT_EQ(field(f, "AssLibTotNum").toDouble(), -40);
    EXPECT_EQ(field(f, "AssLibTotText"), "NET LIABILITIES");

    f = individual::LocalStatementFields(p, 1);
    EXPECT_EQ(field(f, "LocFor"), "Staat Van Bates en Laste : Plaaslik");
    EXPECT_EQ(field(f, "Init"), "Vir : AB Sample");
    EXPECT_EQ(field(f, "RefNo"), "Belastingverwysings nommer : 1234567890");
    EXPECT_EQ(field(f, "AssLibTotText"), "NETTO LASTE");

    p.LIAB[4] = 60; // equal: net 0 counts as assets
    EXPECT_EQ(field(individual::LocalStatementFields(p, 0), "AssLibTotText"), "NET ASSETS");
    EXPECT_EQ(field(individual::LocalStatementFields(p, 1), "AssLibTotText"), "NETTO BATES");
}

TEST(AssLiabFields, ForeignLinesMapToTheirMeaning) {
    data::Person p;
    p.ASSFOR[3] = 100; // members' interest in close corporations
    p.ForeignAssets = 500;
    p.ForeignLiabilities = 200;
    auto f = individual::ForeignStatementFields(p, 0);
    EXPECT_EQ(field(f, "ASS15").toDouble(), 100);
    EXPECT_EQ(field(f, "ASS3").toDouble(), 0);
    EXPECT_EQ(field(f, "ASSTot").toDouble(), 100); // the totals entered earlier are in no total
    EXPECT_EQ(field(f, "LocFor"), "Statement of Assets and Liabilities : Foreign");
    EXPECT_EQ(field(individual::ForeignStatementFields(p, 1), "LocFor"), "Staat Van Bates en Laste : Buitelands");

    // Every foreign line lands in a different print field.
    for (int i = 0; i < 17; ++i) {
        data::Person q;
        q.ASSFOR[static_cast<size_t>(i)] = i + 1;
        auto g = individual::ForeignStatementFields(q, 0);
        const int target = individual::ForeignAssetPrintField(i);
        for (int k = 0; k < 17; ++k)
            EXPECT_EQ(field(g, QString("ASS%1").arg(k)).toDouble(), k == target ? i + 1 : 0) << "line " << i;
    }
    EXPECT_EQ(individual::ForeignAssetPrintField(4), 3);
    EXPECT_EQ(individual::ForeignAssetPrintField(5), 16);
    EXPECT_EQ(individual::ForeignAssetPrintField(6), 4);
    EXPECT_EQ(individual::ForeignAssetPrintField(16), 14);
}

// A trust's statement printed after an individual's local one shows nothing of it.
TEST_F(PrintFolderTest, TrustStatementAfterLocalLeavesNothingBehind) {
    data::Person p = samplePerson();
    p.ASS[15] = 700;
    p.ASS[16] = 800;
    auto database = db::Database::Open(data::CD().app.DbPathPrint);
    individual::WriteAssLiab(*database, individual::LocalStatementFields(p, 0));
    EXPECT_EQ(printed("AssLiab", "ASS15").toDouble(), 700);

    data::Trust t;
    t.TrustName = "Family Trust";
    t.TrustRegNo = "IT 123/2001";
    t.TASS[0] = 1000;
    t.TLIAB[0] = 250;
    individual::WriteAssLiab(*database, individual::TrustStatementFields(t, 1));
    database->Close();
    EXPECT_EQ(printed("AssLiab", "Init"), "Naam van Trust : Family Trust");
    EXPECT_EQ(printed("AssLiab", "RefNo"), "Registrasienommer van Trust : IT 123/2001");
    EXPECT_EQ(printed("AssLiab", "LocFor"), "");
    EXPECT_EQ(printed("AssLiab", "ASS15").toDouble(), 0);
    EXPECT_EQ(printed("AssLiab", "ASS16").toDouble(), 0);
    EXPECT_EQ(printed("AssLiab", "ASSTot").toDouble(), 1000);
    EXPECT_EQ(printed("AssLiab", "AssLibTotNum").toDouble(), 750);
    EXPECT_EQ(printed("AssLiab", "AssLibTotText"), "NETTO BATES");
}

TEST(AssLiab, LearnershipAllowances) {
    data::Person p;
    p.LearnReg4498 = 3;
    p.LearnComp4499 = 1;
    individual::DeriveLearnerships(p);
    EXPECT_EQ(p.LearnReg4498Copy, 60000);
    EXPECT_EQ(p.LearnComp4499Copy, 30000);
}

} // namespace
