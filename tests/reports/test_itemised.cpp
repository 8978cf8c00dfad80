// The schedule of itemised particulars: the gathering of the lists from the working
// tables, the rows of a section, the four print tables and their reports in both
// languages, and the failures that must never print an earlier client's rows.
#include "data/ClientData.h"
#include "data/schema/MDBFunction.h"
#include "data/schema/print_tables_itemised.h"
#include "data/schema/schema.h"
#include "data/schema/schema_tables.h"
#include "platform/db/db.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"
#include "reports/itemised/itemised_print.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include "support/ClientFiles.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using itemised::GatheredLists;
using itemised::PrintedItemiseLists;

// The index of a list in the gathering order.
size_t listOf(const char* table) {
    const auto& lists = PrintedItemiseLists();
    for (size_t i = 0; i < lists.size(); ++i)
        if (QString(lists[i].workingTable).compare(table, Qt::CaseInsensitive) == 0) return i;
    ADD_FAILURE() << table;
    return 0;
}

// Every piece stands in the text of a produced PDF (its table cells may come in any order).
void expectAll(const QString& text, std::initializer_list<const char*> pieces) {
    for (const char* piece : pieces)
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece << " in " << text.toStdString();
}

class Itemised : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override {
        data::CD() = data::ClientData{};
        report::rptMainReport() = report::ReportControl{};
        for (auto& l : GatheredLists()) l = {};
        auto& app = data::CD().app;
        app.DbPathPrint = folder.file("ZADARARI.mdb");
        app.DbPathPersonWork = folder.file("Kelv2026.mdb");
        auto tables = schema::PrintTablesSetup();
        for (auto& t : schema::PrintTablesItemised()) tables.push_back(t);
        ASSERT_TRUE(schema::BuildPrintTables(app.DbPathPrint, tables).ok);
        {
            schema::MDBFunction builder;
            builder.MakeDatabase(app.DbPathPersonWork);
            schema::BuildTables(builder, schema::PersonTables());
            schema::BuildTables(builder, schema::PersonExtensionTables());
            ASSERT_TRUE(builder.Finish().ok);
        }
        const QDir templates(testing_support::TemplatesDir());
        for (const char* name :
             {"PrintItm.rpt", "ItPrintLumpsum.rpt", "itprintsitepaye.rpt", "PrintItmTaxFreeDivs.rpt"})
            QFile::copy(templates.filePath(name), folder.file(name));
        QDir(folder.path()).mkpath("Printing");
        ui::script::Begin();
        auto& p = data::CD().person;
        p.pers2 = "AB";
        p.Surname = "Naidoo";
    }
    void TearDown() override {
        for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
        ui::script::End();
    }
    void add(const char* table, const QString& columns, const QVariantList& values) {
        auto work = db::Database::Open(data::CD().app.DbPathPersonWork);
        QStringList marks;
        for (int i = 0; i < values.size(); ++i) marks << "?";
        work->Execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, columns, marks.join(",")),
                      values);
    }
    std::vector<QVariantList> printRows(const QString& table, const QString& columns) const {
        return db::Database::Open(data::CD().app.DbPathPrint)
            ->Query(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columns, table))
            .rows;
    }
    // Prints in export mode: every schedule becomes a part in the Printing folder.
    QString exported(QString data::Person::*part) {
        auto& p = data::CD().person;
        p.FinalClientReport = -1;
        p.ExportToFiles = -1;
        data::CD().print.PrintDestination = 2; // no preview, no printer: only the part
        EXPECT_TRUE(itemised::PrintItemisedParticulars());
        EXPECT_FALSE((p.*part).isEmpty());
        return testing_support::PdfText(report::PdfBeside(p.*part)).simplified();
    }
};

TEST_F(Itemised, OnlyAFlagOfOneGathersAndTheKeyFollowsTheOpenFile) {
    add("TempOtherDed", "DCLNO, \"Other deductions\", Amount", {42.0, "Saved client's", 100.0});
    add("TempOtherDed", "DCLNO, \"Other deductions\", Amount", {999999.0, "Unsaved", 200.0});
    add("TempOtherDed", "DCLNO, \"Other deductions\", Amount", {7.0, "Another client's", 300.0});
    auto& p = data::CD().person;
    const size_t other = listOf("TempOtherDed");
    struct Case {
        int16_t flag;
        int16_t fileOpen;
        const char* expected; // null: the list is left as it was
    } cases[] = {{1, 1, "Saved client's"}, {1, 0, "Unsaved"}, {-1, 1, nullptr}, {2, 0, nullptr}};
    for (const Case& c : cases) {
        GatheredLists()[other] = {{"Other deductions"}, {{"left from before"}}};
        p.doded = c.flag;
        testing_support::StoredIs(data::Kind::Person, c.fileOpen != 0);
        testing_support::NumberIs(data::Kind::Person, 42);
        itemised::GatherItemisedLists(data::CD().app.DbPathPersonWork, p, 0);
        EXPECT_EQ(data::FileOf(data::Kind::Person).listsKey(), c.fileOpen ? 42 : 999999);
        const auto& list = GatheredLists()[other];
        ASSERT_EQ(list.count(), 1) << c.flag;
        EXPECT_EQ(list.value(0, "Other deductions").toString(), c.expected ? c.expected : "left from before");
    }
}

TEST_F(Itemised, ListsComeInTheirSortOrder) {
    const struct {
        const char* source;
        int travel;
        double amount;
    } remuneration[] = {{"B", 1, 10}, {"A", 1, 5}, {"a", 0, 30}, {"A", 0, 20}};
    for (const auto& r : remuneration)
        add("TempForRemune", "DCLNO, Source, \"Travel Allowance\", Amount", {999999.0, r.source, r.travel, r.amount});
    add("TempOMedCosts", "DCLNO, Date, \"Other Medical Costs\", Amount",
        {999999.0, vb::DateSerial(2025, 9, 1), "Later", 2.0});
    add("TempOMedCosts", "DCLNO, Date, \"Other Medical Costs\", Amount",
        {999999.0, vb::DateSerial(2025, 3, 5), "Earlier", 1.0});
    auto& p = data::CD().person;
    p.ILump = 1;
    p.ITOtherMed = 1;
    itemised::GatherItemisedLists(data::CD().app.DbPathPersonWork, p, 0);
    const auto& remune = GatheredLists()[listOf("TempForRemune")];
    ASSERT_EQ(remune.count(), 4);
    QStringList got;
    for (int i = 0; i < 4; ++i)
        got << remune.value(i, "Source").toString() + remune.value(i, "Travel Allowance").toString() +
                   remune.value(i, "Amount").toString();
    EXPECT_EQ(got, QStringList({"ANo20", "aNo30", "AYes5", "BYes10"}));
    const auto& medical = GatheredLists()[listOf("TempOMedCosts")];
    ASSERT_EQ(medical.count(), 2);
    EXPECT_EQ(medical.value(0, "Other Medical Costs").toString(), "Earlier");
    EXPECT_EQ(medical.value(0, "Date").toDate(), QDate(2025, 3, 5));
}

TEST_F(Itemised, ExclCopSplitWordsInBothLanguages) {
    struct {
        QVariant stored;
        const char* english;
        const char* afrikaans;
    } cases[] = {{1, "Yes", "Ja"}, {0, "No", "Nee"}, {QVariant(), "", ""}, {5, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(itemised::YesNoWord(c.stored, 0).toString(), c.english);
        EXPECT_EQ(itemised::YesNoWord(c.stored, 1).toString(), c.afrikaans);
        EXPECT_TRUE(itemised::YesNoWord(c.stored, 2).isNull());
    }
    add("TempREITS", "DCLNO, Source, Amount, ExclCOPSplit", {999999.0, "Fund", 10.0, 1});
    data::CD().person.ItemiseREITS = 1;
    itemised::GatherItemisedLists(data::CD().app.DbPathPersonWork, data::CD().person, 1);
    EXPECT_EQ(GatheredLists()[listOf("TempREITS")].value(0, "ExclCOPSplit").toString(), "Ja");
}

TEST_F(Itemised, SectionRowsTitleCaptionsAndItems) {
    const auto& list = PrintedItemiseLists()[listOf("TempLocIntContrib")];
    const itemised::GatheredList rows{{"Source", "Interest", "Ann Contrib"},
                                      {{"Bank A", 1200.5, 2.5}, {"Bank B", 10.0, 0.0}, {"Bank C", 1.0, QVariant()}}};
    const auto out = itemised::SectionRows(list.section, rows, 0);
    ASSERT_EQ(out.size(), 5u);
    auto field = [&](size_t row, const char* column) -> QVariant {
        for (const auto& [name, value] : out[row])
            if (name == column) return value;
        return {};
    };
    for (size_t r = 0; r < out.size(); ++r) EXPECT_EQ(field(r, "NewGrid").toInt(), 1);
    EXPECT_EQ(field(0, "Source").toString(), "4203 Tax-free interest (retirement savings)");
    EXPECT_TRUE(field(0, "Amount").isNull());
    EXPECT_EQ(field(1, "Amount").toString(), "Interest");
    EXPECT_EQ(field(1, "RFInd").toString(), "Ann.Contr.");
    EXPECT_TRUE(field(1, "Code").isNull()); // this section has no code column
    EXPECT_EQ(field(2, "Source").toString(), "Bank A");
    EXPECT_EQ(field(2, "Amount").toString(), "1200.5");
    EXPECT_EQ(field(2, "RFInd").toString(), "  3"); // a half rounds away from zero
    EXPECT_EQ(field(3, "RFInd").toString(), "  ");  // zero gives the two blanks
    EXPECT_TRUE(field(4, "RFInd").isNull());        // no value stays empty
    // Section 2 in Afrikaans: an empty caption for the code, the fixed code in the items.
    const auto interest = itemised::SectionRows(PrintedItemiseLists()[listOf("TempInvestInterest")].section,
                                                {{"Source", "Amount", "ExclCOPSplit"}, {{"X", 5.0, "Ja"}}}, 1);
    ASSERT_EQ(interest.size(), 3u);
    EXPECT_EQ(
        interest[1],
        (report::Fields{
            {"NewGrid", 2}, {"Code", ""}, {"Source", "Besonderhede"}, {"Amount", "Bedrag"}, {"RFInd", "Geen.GVG?"}}));
    EXPECT_EQ(interest[2],
              (report::Fields{{"NewGrid", 2}, {"Code", "4201/37"}, {"Source", "X"}, {"Amount", "5"}, {"RFInd", "Ja"}}));
}

TEST_F(Itemised, SectionsInTheirNumberOrderAndAnEmptyListStopsNothing) {
    add("TempInvestInterest", "DCLNO, Code, Source, Amount, ExclCOPSplit", {999999.0, 4201, "Bank", 50.0, 0});
    add("TempOtherDed", "DCLNO, \"Other deductions\", Amount", {999999.0, "Subscriptions", 80.0});
    add("TempTaxFreeDivs", "DCLNO, \"Source Company\", \"Certificate ref\", Gross, Tax, Nett",
        {999999.0, "Sasol", "C1", 100.0, 20.0, 80.0});
    auto& p = data::CD().person;
    p.doded = 1;
    p.iinvintinc = 1;
    p.dpfcc = 1; // itemised, but no rows under the key
    p.ItemiseTaxFreeDivs = 1;
    data::CD().print.PrintDestination = 0;
    ASSERT_TRUE(itemised::PrintItemisedParticulars());
    const auto rows = printRows("ItemisePrint", "NewGrid, Code, Source, Amount");
    ASSERT_EQ(rows.size(), 8u);
    const int grids[] = {2, 2, 2, 7, 7, 16, 16, 16};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][0].toInt(), grids[i]) << i;
    EXPECT_EQ(rows[3][2].toString(), "Pension Fund (total) - 4001");
    EXPECT_EQ(rows[7][1].toString(), "4016");
    EXPECT_EQ(rows[7][3].toString(), "80");
    // Both the main schedule and the dividends schedule ran, each in its own preview.
    const auto previews = report::rptMainReport().OpenPreviews();
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_TRUE(previews[1]->windowTitle().startsWith("Itemised List of Tax Free Dividends"));
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty());
}

TEST_F(Itemised, TheFourSchedulesAsPdfInBothLanguages) {
    add("TempForRemune", "DCLNO, Source, \"Travel Allowance\", Amount", {999999.0, "London office", 1, 45000.0});
    add("TempSITEPAYE",
        "DCLNO, Source, \"Certif no\", \"PAYE Ref\", \"Gross Inc 3699\", \"PP in yr\", \"PP wrkd\", "
        "\"SITE (4101)\", \"PAYE (4102)\", \"PAYE (4115)\"",
        {999999.0, "Acme Mining", "C123", "7123456789", 1234567.89, 12, 12, 0.0, 98765.432, 0.0});
    add("TempForBussTrade", "DCLNO, Code, Source, Amount", {999999.0, 4223, "Botswana shop", 3300.0});
    add("TempTaxFreeDivs", "DCLNO, \"Source Company\", \"Certificate ref\", Gross, Tax, Nett",
        {999999.0, "Sasol", "D77", 100.0, 20.0, 80.0});
    auto& p = data::CD().person;
    p.ILump = p.ITaxPayed = p.Itemise4222 = p.ItemiseTaxFreeDivs = 1;
    struct Case {
        int language;
        const char* heading;
        const char* section18;
        const char* remuneration;
        const char* dividends;
    } cases[] = {{0, "Schedule of Itemised Details for AB Naidoo", "Foreign Business/Trading - 4222/3",
                  "Foreign remuneration", "Local (Tax-Free) Dividends"},
                 {1, "Tabel van Inkomste en Aftrekkings vir AB Naidoo", "Buitelandse Besigheid/Bedryf - 4222/3",
                  "Buitelandse vergoeding", "Plaaslike Belastingvry Dividende"}};
    for (const Case& c : cases) {
        data::CD().print.PrintLanguage = static_cast<int16_t>(c.language);
        const QString main = exported(&data::Person::FinalPartItemised);
        EXPECT_TRUE(main.contains(c.heading)) << main.toStdString();
        EXPECT_TRUE(main.contains(c.section18)) << main.toStdString();
        expectAll(main, {"4223", "Botswana shop", "3300"});
        const QString lump = testing_support::PdfText(report::PdfBeside(p.FinalPartItemLumpSums)).simplified();
        EXPECT_TRUE(lump.contains(c.heading));
        EXPECT_TRUE(lump.contains(c.remuneration));
        expectAll(lump, {"London office", "45000", c.language ? "Ja" : "Yes"});
        const QString paye = testing_support::PdfText(report::PdfBeside(p.FinalPartItemSITEPAYE)).simplified();
        // The gross income in whole rand with blanks between the thousands, the tax with cents.
        expectAll(paye, {"Acme Mining", "C123", "7123456789", "1 234 568", "98 765.43", "0.00"});
        const QString divs = testing_support::PdfText(report::PdfBeside(p.FinalPartItemTaxFreeDivs)).simplified();
        EXPECT_TRUE(divs.contains(c.dividends));
        expectAll(divs, {"Sasol", "D77", "100", "20", "80"});
        // The main schedule and the dividends each reach the final client report.
        EXPECT_NE(p.FinalPartItemised, p.FinalPartItemTaxFreeDivs);
        EXPECT_EQ(itemised::ItemisedPartPaths(p).size(), 4);
    }
}

TEST_F(Itemised, TheSecondClientPrintsNoneOfTheFirst) {
    add("TempOtherDed", "DCLNO, \"Other deductions\", Amount", {999999.0, "First client's item", 111.0});
    auto& p = data::CD().person;
    p.doded = 1;
    EXPECT_TRUE(exported(&data::Person::FinalPartItemised).contains("First client's item"));
    // The next client, saved as file 5, with an empty list of its own.
    add("TempOtherDed", "DCLNO, \"Other deductions\", Amount", {5.0, "Second client's item", 222.0});
    testing_support::StoredIs(data::Kind::Person, true);
    testing_support::NumberIs(data::Kind::Person, 5);
    p.Surname = "Botha";
    const QString second = exported(&data::Person::FinalPartItemised);
    EXPECT_TRUE(second.contains("Second client's item"));
    EXPECT_TRUE(second.contains("Botha"));
    EXPECT_FALSE(second.contains("First client's item"));
    EXPECT_FALSE(second.contains("Naidoo"));
}

TEST_F(Itemised, AMissingPrintDatabaseShowsAMessageAndRunsNoReport) {
    add("TempOtherDed", "DCLNO, \"Other deductions\", Amount", {999999.0, "Item", 1.0});
    auto& p = data::CD().person;
    p.doded = 1;
    data::CD().print.PrintDestination = 0;
    ASSERT_TRUE(itemised::PrintItemisedParticulars());
    for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
    ASSERT_TRUE(QFile::remove(data::CD().app.DbPathPrint));
    EXPECT_FALSE(itemised::PrintItemisedParticulars());
    const QStringList shown = ui::script::MessageTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Itemised Particulars"));
    EXPECT_TRUE(report::rptMainReport().OpenPreviews().empty());
}

TEST_F(Itemised, AWorkingTableThatCannotBeReadPrintsNothing) {
    db::Database::Open(data::CD().app.DbPathPersonWork)->DropTable("TempOtherDed");
    data::CD().person.doded = 1;
    data::CD().print.PrintDestination = 0;
    EXPECT_FALSE(itemised::PrintItemisedParticulars());
    EXPECT_EQ(ui::script::MessageTexts().size(), 1);
    EXPECT_TRUE(report::rptMainReport().OpenPreviews().empty());
}

} // namespace
