// The trustees and beneficiaries printout and the rental printout: their print tables,
// and the PDF of each template in English and Afrikaans.

#include "fixtures.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/report/ReportControl.h"
#include "trust/trust_print.h"
#include "trust/trust_records.h"

#include "support/ClientFiles.h"
#include <gtest/gtest.h>

using trust_tests::TrustFolderTest;

namespace {

// Reads one cell of a print table. Rows count from 0 in the order they were inserted, so
// column("PRIItemise", 3, "Code") is the fourth row written. The table name is pasted into the SQL
// as text, so pass only fixed names from the tests.
QVariant column(const QString& table, int row, const QString& name) {
    auto database = db::Database::Open(data::CD().app.DbPathPrint);
    return database->Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))
        .value(static_cast<size_t>(row), name);
}

// The count comes from SQL, so an emptied table gives 0 and not an error.
int count(const QString& table) {
    auto database = db::Database::Open(data::CD().app.DbPathPrint);
    return database->Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
}

// Anna carries the values the printout has to format, while Ben gets only a name, so his row shows
// what unset fields print as. Anna's reference is finished with before the second AddBeneficiary,
// which could move the records.
void twoPersons() {
    data::Trust& t = data::CD().trust;
    trust::AddBeneficiary(t);
    auto& a = t.Beneficiaries.back();
    a.TrustBenName = QStringLiteral("Anna Botha");
    a.TrustBenRep1 = a.TrustBenRep2 = 1;
    a.TBDOB = 22345; // 05/03/1961
    a.IntForDiv = 1250.5;
    trust::AddBeneficiary(t);
    t.Beneficiaries.back().TrustBenName = QStringLiteral("Ben Cele");
}

// Dates are day numbers counted from 30/12/1899, so 45717 is 01/03/2025. Both of the "no date"
// values must give the same blank pattern.
TEST(TrustPrint, EmptyDatesPrintAsBlanks) {
    EXPECT_EQ(trust::PrintedDate(vb::NoDate), QStringLiteral("__/__/____"));
    EXPECT_EQ(trust::PrintedDate(vb::EmptyDate), QStringLiteral("__/__/____"));
    EXPECT_EQ(trust::PrintedDate(22345), QStringLiteral("05/03/1961"));
    EXPECT_EQ(trust::PrintedDate(45717), QStringLiteral("01/03/2025"));
}

TEST_F(TrustFolderTest, TrusteesPrintInBothLanguages) {
    twoPersons();
    auto& print = data::CD().print;
    print.PrintDestination = 0;
    print.PrintLanguage = 0;
    ASSERT_TRUE(trust::TrusteeBenPrint());
    EXPECT_EQ(count("TrusteeBenDetails"), 2);
    // twoPersons sets flags 1 and 2 to 1 and leaves flag 3 alone, so the same row proves both
    // words.
    EXPECT_EQ(column("TrusteeBenDetails", 0, "TrustBenRep2").toString(), QStringLiteral("Yes"));
    EXPECT_EQ(column("TrusteeBenDetails", 0, "TrustBenRep3").toString(), QStringLiteral("No"));
    EXPECT_EQ(column("TrusteeBenDetails", 1, "DOB").toString(), QStringLiteral("__/__/____"));
    EXPECT_EQ(report::rptMainReport().WindowTitle,
              QStringLiteral("Trustees and Beneficiaries - To export printout click on the suitcase button or goto "
                             "Kelvor Help"));
    const QString english = printedText("trbnE");
    for (const char* s :
         {"Trustees and Beneficiaries", "Anna Botha", "Ben Cele", "Yes", "No", "05/03/1961", "__/__/____", "1 250.50"})
        EXPECT_TRUE(english.contains(QLatin1String(s))) << s << "\n" << english.toStdString();

    // The same two persons are printed again; only the language and with it the template change.
    print.PrintLanguage = 1;
    print.PrintDestination = 0;
    ASSERT_TRUE(trust::TrusteeBenPrint());
    EXPECT_EQ(count("TrusteeBenDetails"), 2); // the second run's rows only
    const QString afrikaans = printedText("trbnA");
    for (const char* s : {"Trustees en Begunstigdes", "Anna Botha", "Ja", "Nee", "05/03/1961"})
        EXPECT_TRUE(afrikaans.contains(QLatin1String(s))) << s << "\n" << afrikaans.toStdString();
}

TEST_F(TrustFolderTest, RentalPrintoutWithItemisedLines) {
    data::Trust& t = data::CD().trust;
    for (const char* a : {"12 Main Rd", "Flat 4", "Farm Rietvlei"}) {
        trust::AddRentalProperty(t);
        t.Properties.back().TAddress = QString::fromLatin1(a);
    }
    // Each property differs in one respect: the first has amounts and keeps the start date it was
    // added with, the second has no start date, the third has its own end date.
    t.Properties[0].TRentIncome = 100000;
    t.Properties[0].TDBNetRentInc = 55000;
    t.Properties[1].TDateStart = vb::NoDate; // an empty date
    t.Properties[2].TDateEnd = 45991;        // 30/11/2025
    // The first index here is the property number from 1, while Properties counts from 0:
    // TItemiseProp[3] belongs to Properties[2], Farm Rietvlei. Flat 4 is not flagged and so gets
    // no heading.
    t.TItemiseProp[1][0] = 1;
    t.TItemiseProp[3][0] = 1;
    t.TInclPRIItemised = 1;
    // The first argument is the trust's key, the second the property number. The fence is added
    // first but belongs to property 3, so it must print last, which shows that lines are grouped
    // by property and not by order of entry.
    addRow(999999, 3, "fence", 2500);
    addRow(999999, 1, "gutter", 1500);
    addRow(999999, 1, "paint", 2500);
    addRow(4711, 1, "not this trust", 9);
    auto& print = data::CD().print;
    print.PrintDestination = 0;
    print.PrintLanguage = 0;
    ASSERT_TRUE(trust::PRITrustPrint());
    // This trust has not been marked as stored, so its lists are found under 999999; the row under
    // 4711 must stay out.
    EXPECT_DOUBLE_EQ(data::FileOf(data::Kind::Trust).listsKey(), 999999);
    EXPECT_EQ(count("PropRentDetails"), 3);
    EXPECT_EQ(column("PropRentDetails", 0, "DateStart").toString(), QStringLiteral("01/03/2025"));
    EXPECT_EQ(column("PropRentDetails", 1, "DateStart").toString(), QStringLiteral("__/__/____"));
    EXPECT_EQ(column("PropRentDetails", 2, "DateEnd").toString(), QStringLiteral("30/11/2025"));
    EXPECT_EQ(column("PropRentDetails", 0, "TaxYear").toString(), QStringLiteral("28/02/2026"));
    ASSERT_EQ(count("PRIItemise"), 5); // heading 1, two lines, heading 3, one line
    EXPECT_EQ(column("PRIItemise", 0, "Source").toString(), QStringLiteral("Maintenance/Expenses"));
    EXPECT_EQ(column("PRIItemise", 2, "Source").toString(), QStringLiteral("paint"));
    // Row 3 is the second heading, after heading 1, gutter and paint; its Code holds the property
    // number.
    EXPECT_EQ(column("PRIItemise", 3, "Code").toInt(), 3);
    const QString english = printedText("priE");
    for (const char* s : {"Property Rental Income", "12 Main Rd", "Farm Rietvlei", "01/03/2025", "30/11/2025",
                          "__/__/____", "100 000.00", "55 000.00", "gutter", "2 500.00"})
        EXPECT_TRUE(english.contains(QLatin1String(s))) << s << "\n" << english.toStdString();

    print.PrintLanguage = 1;
    t.TInclPRIItemised = 0; // no itemised lines: none of the earlier ones stay
    ASSERT_TRUE(trust::PRITrustPrint());
    EXPECT_EQ(count("PRIItemise"), 0);
    const QString afrikaans = printedText("priA");
    for (const char* s : {"Eiendom Huurinkomste", "Flat 4", "Netto huurinkomste", "28/02/2026"})
        EXPECT_TRUE(afrikaans.contains(QLatin1String(s))) << s << "\n" << afrikaans.toStdString();
}

TEST_F(TrustFolderTest, AfrikaansHeadingsAndTheStoredTrustsKey) {
    data::Trust& t = data::CD().trust;
    trust::AddRentalProperty(t);
    t.TItemiseProp[1][0] = 1;
    t.TInclPRIItemised = 1;
    // Once the trust is stored as number 12, its lines are looked up under 12, so the row added
    // below must carry that key.
    testing_support::StoredIs(data::Kind::Trust, true);
    testing_support::NumberIs(data::Kind::Trust, 12);
    addRow(12, 1, "gate", 800);
    data::CD().print.PrintLanguage = 1;
    data::CD().print.PrintDestination = 1; // the printer: the title stays
    // A known title is set first, so that an unwanted change by the print run would show.
    report::rptMainReport().WindowTitle = QStringLiteral("earlier");
    trust::PRITrustPrint();
    EXPECT_DOUBLE_EQ(data::FileOf(data::Kind::Trust).listsKey(), 12);
    EXPECT_EQ(report::rptMainReport().WindowTitle, QStringLiteral("earlier"));
    // Row 0 is the heading row, whose Amount holds the column's caption, hence the comparison as
    // text.
    EXPECT_EQ(column("PRIItemise", 0, "Source").toString(), QStringLiteral("Besonderhede"));
    EXPECT_EQ(column("PRIItemise", 0, "Amount").toString(), QStringLiteral("Bedrag"));
}

} // namespace
