// The capital gains calculator's printouts: the rows worked out from the asset record
// (which they never change), the itemised costs, the gains from trusts and other sources,
// the print panel and the itemisation grid's totals back into the calculator.
#include "data/ClientData.h"
#include "data/schema/MDBFunction.h"
#include "data/schema/print_tables_cgt.h"
#include "data/schema/schema.h"
#include "data/schema/schema_tables.h"
#include "fixtures.h"

#include "individual/cgt_print.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmDeduct.h"
#include "individual/frmItemise.h"
#include "platform/db/db.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using individual_tests::P;

namespace {

using data::CGTAssetRec;

// Returns the value of the first pair whose name equals the column. A column that isn't there
// gives an invalid QVariant, which reads as 0 or as empty text, so a misspelt name in a test looks
// like a zero figure and not like an error.
QVariant field(const report::Fields& f, const char* column) {
    for (const auto& [name, value] : f)
        if (name == column) return value;
    return {};
}

// Dates are day serials, so 40000 is 6 July 2009. Fields not set here keep the record's defaults,
// and a test adds costs or flags to the returned copy before handing it to withAssets.
CGTAssetRec sold(const char* type, const char* desc, double bought, double price, double sell) {
    CGTAssetRec a;
    a.CGTAsset = type;
    a.AssetDesc = desc;
    a.DateAquired = bought;
    a.OrigPurPrice = price;
    a.SellPrice = sell;
    a.DateSale = 45838; // 30 June 2025
    return a;
}

// The person's assets, each worked out by the calculator.
void withAssets(std::initializer_list<CGTAssetRec> assets, const char* marriage = "Not married") {
    auto& p = P();
    p.MarriageDet = marriage;
    for (const auto& a : assets) {
        // AddCGTAsset makes the new asset the current one, so cgtAsset() on the next line is the
        // slot to fill and CGTCALC then works on it. Assets count from 1: the first in the list is
        // read back as CGTAssets[1].
        individual::AddCGTAsset(p);
        p.cgtAsset() = a;
        individual::CGTCALC(p);
    }
}

// Gives each test its own folder with an empty print database, an empty work database and the
// report templates. Tests fill the person and the work tables, print, then read the result from
// the print tables, the exported PDF or the preview windows.
class CGTPrintout : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override {
        // The client data and the report control are shared by the whole process, so both start
        // anew here. Otherwise assets and print settings of an earlier test would carry over into
        // this one.
        data::CD() = data::ClientData{};
        report::rptMainReport() = report::ReportControl{};
        auto& app = data::CD().app;
        app.DbPathPrint = folder.file("ZADARARI.mdb");
        app.DbPathPersonWork = folder.file("Kelv2026.mdb");
        auto tables = schema::PrintTablesSetup();
        // The capital gains print tables join the general ones in a single list, since both sets
        // are built into the same print database.
        for (auto& t : schema::PrintTablesCGT()) tables.push_back(t);
        ASSERT_TRUE(schema::BuildPrintTables(app.DbPathPrint, tables).ok);
        {
            // The builder lives only inside this block, so it is gone before a test opens the work
            // database that it made.
            schema::MDBFunction builder;
            builder.MakeDatabase(app.DbPathPersonWork);
            schema::BuildTables(builder, schema::PersonTables());
            ASSERT_TRUE(builder.Finish().ok);
        }
        const QDir templates(testing_support::TemplatesDir());
        for (const char* name :
             {"CGTPrntE.rpt", "CGTPrntA.rpt", "CGTSChdE.rpt", "CGTSChdA.rpt", "CGTOIncE.rpt", "CGTOIncA.rpt"})
            QFile::copy(templates.filePath(name), folder.file(name));
        QDir(folder.path()).mkpath("Printing");
        ui::script::Begin();
        // These two make up the taxpayer's printed name, which the trusts test expects as "AB
        // Client".
        P().pers2 = "AB";
        P().Surname = "Client";
    }
    void TearDown() override {
        // Get makes the form when there is none yet, so IsLoaded is asked first. Without that,
        // tearing down a test that used no form would create one just to unload it.
        if (ui::IsLoaded<individual::frmItemise>()) ui::Get<individual::frmItemise>().Unload();
        if (ui::IsLoaded<individual::frmCGTCalcIncome>()) ui::Get<individual::frmCGTCalcIncome>().Unload();
        // The hand-over's asset and return mark go with the test.
        individual::CGTItemise() = {};
        // A preview stays open after the print call returns, so those left by this test are
        // deleted here. Tests that count previews rely on starting from none.
        for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
        ui::script::End();
    }
    // Puts one row into a table of the work database. The columns text goes into the SQL as it
    // stands, so names with spaces must come already quoted, while the values are bound, one mark
    // each: four values give (?,?,?,?). The columns must match the values in number and order.
    void add(const char* table, const QString& columns, const QVariantList& values) {
        QStringList marks;
        for (int i = 0; i < values.size(); ++i) marks << "?";
        db::Database::Open(data::CD().app.DbPathPersonWork)
            ->Execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, columns, marks.join(",")),
                      values);
    }
    // Rows come back in the order they were written, so a test can address them by position. The
    // columns text is again plain SQL, and each row holds its values in the order asked for.
    std::vector<QVariantList> printRows(const QString& table, const QString& columns) const {
        return db::Database::Open(data::CD().app.DbPathPrint)
            ->Query(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columns, table))
            .rows;
    }
    // The member pointer picks which of the person's report paths to read. All white space, line
    // ends included, shrinks to single blanks, so a phrase is found even where the page wraps it.
    // Tests that need separate lines call PdfText themselves.
    QString exportedText(QString data::Person::*part) {
        return testing_support::PdfText(report::PdfBeside(P().*part)).simplified();
    }
};

TEST_F(CGTPrintout, APrintoutLeavesTheRecordAndHoldsAssetAndGainInBothLanguages) {
    // 34759 is 1 March 1995, before capital gains tax began on 1 October 2001. That is why the
    // time apportioned method is expected in the printed text below.
    withAssets({sold("OA", "Holiday flat", 34759, 200000, 1500000)});
    auto& a = P().CGTAssets[1];
    a.CapGainUser = 0;
    // A copy, whereas a is a reference to the live record. Any change the printing makes to the
    // record therefore shows up as a difference between the two at the end.
    const CGTAssetRec before = a;
    // -1 is True in the VB manner. Together with destination 2 these switches send the printout to
    // PDF files, whose text the test can read.
    P().FinalClientReport = P().ExportToFiles = -1;
    data::CD().print.PrintDestination = 2;
    // 0 prints in English and 1 in Afrikaans. Both runs use the same record, so the second would
    // also show a change left behind by the first.
    for (int language : {0, 1}) {
        data::CD().print.PrintLanguage = static_cast<int16_t>(language);
        // The first flag asks for the schedule and the second for the asset details. On failure
        // the texts of the messages shown are printed, which tell why the print was refused.
        ASSERT_TRUE(individual::CGTPrint({true, true, false})) << ui::script::MessageTexts().join("|").toStdString();
        const QString details = exportedText(&data::Person::FinalPartCGTDetails);
        EXPECT_TRUE(details.contains("Holiday flat")) << details.toStdString();
        EXPECT_TRUE(details.contains(language ? "Ander bates ens." : "Other asset etc."));
        EXPECT_TRUE(details.contains(language ? "(Tydtoedelingsbasiskoste metode gebruik)"
                                              : "(Using time apportioned method)"));
        // The expected figure comes from the copy taken before printing, in the printout's own
        // format with a blank between thousands.
        const QString gain = vb::Format(before.CapGain, "# ##0.00");
        EXPECT_TRUE(details.contains(gain)) << gain.toStdString();
        const QString schedule = exportedText(&data::Person::FinalPartCGTItemise);
        EXPECT_TRUE(schedule.contains(language ? "KAPITAALWINSBELASTING SKEDULE" : "CAPITAL GAINS TAX SCHEDULE"));
        EXPECT_TRUE(schedule.contains("Holiday flat"));
    }
    // The deemed value is not rounded into the record and the gain is kept.
    EXPECT_EQ(a.DeemVal, before.DeemVal);
    EXPECT_EQ(a.CapGain, before.CapGain);
}

TEST_F(CGTPrintout, TheScheduleShowsTheWholeGainTheExclusionUsedAndTheProceeds) {
    CGTAssetRec home = sold("PR", "Home", 40000, 1000000, 4000000);
    home.Size = 1;
    home.SaleCost = 100000;
    home.ImproveMade = 200000;
    withAssets({home}, "Married in c.o.p.");
    const auto& a = P().CGTAssets[1];
    ASSERT_GT(a.ProfitDisp, 0);
    // CGTScheduleRow adds each asset's figures to sums and CGTScheduleTotalsRow reads them
    // afterwards, so the rows have to be worked out before the totals.
    individual::CGTScheduleSums sums;
    const auto row = individual::CGTScheduleRow(P(), 1, 1, individual::CGTPrintCALC(a), sums);
    // The proceeds are the price (par 35); the base cost the cost, the improvements and the
    // sale costs (par 20(1)(a), (c), (e)): 1 000 000 + 200 000 + 100 000, and the
    // gain 4 000 000 - 1 300 000 = 2 700 000.
    EXPECT_EQ(field(row, "Proceeds").toDouble(), 4000000);
    EXPECT_NEAR(field(row, "BaseCosts").toDouble(), 1300000, 0.01);
    EXPECT_NEAR(a.ProfitDisp, 2700000, 0.01);
    EXPECT_EQ(field(row, "CapGain").toDouble(), a.ProfitDisp); // the whole gain
    // Half the gain is the taxpayer's; half the R2 million exclusion was used on it.
    EXPECT_NEAR(field(row, "ExcAdj").toDouble(), 1000000, 0.01);
    // 2 700 000 / 2 = 1 350 000, less the 1 000 000 exclusion, leaves a gain of 350 000 for the
    // taxpayer.
    EXPECT_NEAR(a.CapGain, a.ProfitDisp / 2 - 1000000, 0.01);
    const auto totals = individual::CGTScheduleTotalsRow(P(), sums);
    EXPECT_NEAR(field(totals, "TempCGainsTotal").toDouble(), a.CapGain, 0.01);
    // The totals row holds the gains and the spouse's part in separate columns. Their difference
    // must come back to the same 350 000.
    EXPECT_NEAR(field(totals, "TempCGains").toDouble() - field(totals, "TempCGainsCOP").toDouble(), a.CapGain, 0.01);
}

// A flat bought for 1 000 000 in 2009 and sold for 1 600 000 with 80 000 of agent's
// commission: the schedule prints the proceeds as the price and the commission in the base
// cost (par 20(1)(c)), 1 080 000; the gain stays 520 000. In both print languages.
TEST_F(CGTPrintout, TheSchedulePrintsThePriceAndTheSaleCostsInTheBaseCost) {
    CGTAssetRec flat = sold("OA", "Flat", 40000, 1000000, 1600000);
    flat.SaleCost = 80000;
    withAssets({flat});
    ASSERT_NEAR(P().CGTAssets[1].ProfitDisp, 520000, 0.01);
    P().FinalClientReport = P().ExportToFiles = -1;
    data::CD().print.PrintDestination = 2;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        data::CD().print.PrintLanguage = static_cast<int16_t>(language);
        ASSERT_TRUE(individual::CGTPrint({true, false, false}));
        // The page's lines, each with its runs of blanks made one.
        QString schedule = testing_support::PdfText(report::PdfBeside(P().FinalPartCGTItemise), true);
        // Only blanks and tabs are shrunk, not line ends, because the text is split into lines
        // next and the width of the gaps between columns doesn't matter.
        schedule.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        const QStringList lines = schedule.split('\n');
        // Finds the first line that begins with the given text, trimmed. If there is none it gives
        // an empty string, which fails the comparison, and the whole schedule is then printed.
        auto line = [&lines](const QString& start) {
            for (const QString& l : lines)
                if (l.trimmed().startsWith(start)) return l.trimmed();
            return QString();
        };
        EXPECT_EQ(line(language ? "Nr." : "No."), language ? "Nr. Beskrywing Opbrengs Basiskoste Uitsluiting gebruik Wins Verlies"
                                                       : "No. Description Proceeds Base cost Exclusion used Gain Loss")
            << schedule.toStdString();
        EXPECT_EQ(line("1 Flat"), "1 Flat 1 600 000.00 1 080 000.00 0.00 520 000.00 0.00") << schedule.toStdString();
        // 1 520 000 would be the price less the commission, 1 600 000 - 80 000. The commission
        // belongs in the base cost, so this figure must not appear as proceeds.
        EXPECT_FALSE(schedule.contains("1 520 000.00"));
        EXPECT_FALSE(schedule.contains(language ? "verkoopkoste" : "less sale costs"));
    }
}

TEST_F(CGTPrintout, AnAssetNotSoldHasNoScheduleRow) {
    CGTAssetRec held = sold("UT", "Shares held", 40000, 1000, 0);
    // NoDate marks an asset as still held. It is put first so that the numbering of the schedule
    // can be told apart from that of the assets.
    held.DateSale = CGTAssetRec::NoDate;
    withAssets({held, sold("UT", "Shares sold", 40000, 1000, 5000)});
    data::CD().print.PrintDestination = 0;
    ASSERT_TRUE(individual::CGTPrint({false, false, false})); // refreshes the tables, runs nothing
    const auto details = printRows("CGTDetails", "CGTAssetNum, DateSale, DBProfitType");
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0][1].toString(), "__/__/____");
    EXPECT_EQ(details[0][2].toString(), "(Asset held in stock - not yet disposed of)");
    const auto schedule = printRows("CGTSchedule", "CGTNum, Description");
    ASSERT_EQ(schedule.size(), 1u);
    // The schedule numbers its own rows: the shares sold are asset 2 but row 1, as the held asset
    // takes no number.
    EXPECT_EQ(schedule[0][0].toInt(), 1);
    EXPECT_EQ(schedule[0][1].toString(), "Shares sold");
    EXPECT_TRUE(report::rptMainReport().OpenPreviews().empty());
}

TEST_F(CGTPrintout, ItemisedCostsByKindAndAssetOnlyWhereItemised) {
    withAssets({sold("OA", "One", 40000, 1000, 5000), sold("OA", "Two", 40000, 1000, 5000),
                sold("OA", "Three", 40000, 1000, 5000)});
    auto& assets = P().CGTAssets;
    assets[1].ItemiseAcqCost = 1;
    assets[2].ItemiseAcqCost = 1;
    assets[2].ItemiseSaleCost = 1;
    const QString acq = "DCLNO, \"Acquisition costs Details\", Cost, \"CGTAsset Number\"";
    // Asset 2's cost goes in before asset 1's, so the order expected below can only come from
    // grouping by asset, not from the order of entry. DCLNO 999999 is the client asked for; the
    // row with 5 belongs to another and must be left out.
    add("TempCGTAcqCost", acq, {999999.0, "Transfer duty two", 20.0, 2});
    add("TempCGTAcqCost", acq, {999999.0, "Transfer duty one", 10.0, 1});
    add("TempCGTAcqCost", acq, {999999.0, "Typed since", 30.0, 3}); // asset 3's amount is typed
    add("TempCGTAcqCost", acq, {5.0, "Another client's", 40.0, 1});
    add("TempCGTSaleCost", "DCLNO, \"Sale costs Details\", Cost, \"CGTAsset Number\"", {999999.0, "Agent", 50.0, 2});
    auto work = db::Database::Open(data::CD().app.DbPathPersonWork);
    const auto lines = individual::CGTItemiseRows(*work, P(), 999999, 0);
    QStringList got;
    for (const auto& l : lines)
        got << field(l, "Code").toString() + ' ' + field(l, "Source").toString() + ' ' + field(l, "Amount").toString();
    // Each kind of cost of an asset opens with a heading line, whose amount column holds the word
    // "Amount" and not a figure. Asset 3 has a row in the table but its itemise flag is off, so it
    // gives no lines.
    EXPECT_EQ(got, QStringList({"1 Acquisition Cost Details Amount", "1 Transfer duty one 10",
                                "2 Acquisition Cost Details Amount", "2 Transfer duty two 20",
                                "2 Sale Costs Details Amount", "2 Agent 50"}));
}

// Itemised costs print only where there are some: no heading over nothing, and no line of
// the grid's empty last row.
TEST_F(CGTPrintout, NoItemisedCostsHeadingOrEmptyLineWhereNothingIsItemised) {
    withAssets({sold("OA", "One", 40000, 1000, 5000), sold("OA", "Two", 40000, 1000, 5000)});
    P().CGTAssets[2].ItemiseAcqCost = 1;
    // Itemised costs are asked for, so a missing heading further down is due to there being no
    // lines and not to this switch.
    P().InclCGTItemised = 1;
    const QString acq = "DCLNO, \"Acquisition costs Details\", Cost, \"CGTAsset Number\"";
    add("TempCGTAcqCost", acq, {999999.0, "Transfer duty", 20.0, 2});
    add("TempCGTAcqCost", acq, {999999.0, "", 0.0, 2}); // the grid's empty row
    auto work = db::Database::Open(data::CD().app.DbPathPersonWork);
    const auto lines = individual::CGTItemiseRows(*work, P(), 999999, 0);
    QStringList got;
    for (const auto& l : lines) got << field(l, "Source").toString() + ' ' + field(l, "Amount").toString();
    EXPECT_EQ(got, QStringList({"Acquisition Cost Details Amount", "Transfer duty 20"}));

    // The rows stay in the work table; only the asset's flag is cleared, and that alone must keep
    // them off the page.
    P().CGTAssets[2].ItemiseAcqCost = 0; // nothing itemised now
    P().FinalClientReport = P().ExportToFiles = -1;
    data::CD().print.PrintDestination = 2;
    for (int language : {0, 1}) {
        data::CD().print.PrintLanguage = static_cast<int16_t>(language);
        ASSERT_TRUE(individual::CGTPrint({false, true, false}));
        const QString details = testing_support::PdfText(report::PdfBeside(P().FinalPartCGTDetails), true);
        // Makes sure the page was printed and its text read, since the check for a missing heading
        // would also pass on empty text.
        ASSERT_TRUE(details.contains("Two")) << details.toStdString();
        EXPECT_FALSE(details.contains(language ? "Gespesifiseerde koste" : "Itemised costs")) << details.toStdString();
        EXPECT_EQ(testing_support::FigureOnlyLines(details), QStringList()) << details.toStdString();
    }
}

TEST_F(CGTPrintout, GainsFromTrustsAndOtherSources) {
    auto& p = P();
    p.MarriageDet = "Married in c.o.p.";
    p.AdditCapGainLocal = 10000;
    p.ExclCOPAdditCapGainLocal = 4000;
    p.ItemiseAdditCapGain = 1;
    const QString cols =
        "DCLNO, \"Trust or Other Source\", \"COP Split\", Amount, \"Base Cost\", Proceeds, ExclCOPSplit";
    add("TempCGTTrustOther", cols, {999999.0, "Family trust", 0, 6000.0, 0.0, 0.0, 0});
    // The "COP Split" value of 1 prints as "Buitelands" (foreign) in this table, and ExclCOPSplit
    // of 1 as "Ja". The two amounts agree with the person's totals: 6 000 + 4 000 = 10 000, of
    // which 4 000 is kept out of the split.
    add("TempCGTTrustOther", cols, {999999.0, "Jersey fund", 1, 4000.0, 1000.0, 5000.0, 1});
    add("TempCGTTrustOther", cols, {999999.0, "Unit trust", 0, 0.0, 0.0, 0.0, 0});
    data::CD().print.PrintLanguage = 1;
    data::CD().print.PrintDestination = 0;
    ASSERT_TRUE(individual::CGTPrintSharesTrustOtherInc());
    const auto head = printRows("CGTTrustOtherDetails", "TaxPayerName, AdditCapGain");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0][0].toString(), "AB Client               Totaal vir GVG gedeel.");
    // Only the part not excluded is halved between the spouses: (10 000 - 4 000) / 2 + 4 000 = 7
    // 000.
    EXPECT_EQ(head[0][1].toDouble(), 7000);
    const auto lines = printRows("CGTTrustOtherItemise", "CGTNum, Source, \"COP Split\", ExclCOPSplit");
    // One heading and three sources. The unit trust has a name, so it keeps its line although its
    // amounts are all zero.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0][1].toString(), "Trust/s en Ander Bronne");
    // The heading takes number 1, so the second source, the Jersey fund, is number 3.
    EXPECT_EQ(lines[2][0].toInt(), 3);
    EXPECT_EQ(lines[2][2].toString(), "Buitelands");
    EXPECT_EQ(lines[2][3].toString(), "Ja");
    const auto previews = report::rptMainReport().OpenPreviews();
    ASSERT_EQ(previews.size(), 1u);
    // The window title stays English even though the printout is in Afrikaans.
    EXPECT_TRUE(previews[0]->windowTitle().startsWith("Capital Gains from Trusts and Other Sources"));
}

TEST_F(CGTPrintout, ThePrintPanelShowsPrintsAndHides) {
    withAssets({sold("OA", "Flat", 40000, 1000, 5000)});
    auto& w = ui::Get<individual::frmCGTCalcIncome>();
    w.Show();
    // A Qt widget counts as visible only when its window is shown too, so the form has to be shown
    // before this check means anything.
    ASSERT_TRUE(w.cmdPrint->isVisible());
    w.cmdPrint->click();
    EXPECT_TRUE(w.Frame4->isVisible());
    EXPECT_EQ(w.Frame4->Top(), 1200);
    w.Check[1]->setValue(1);
    // The tick reaches the person's record at once, before anything is printed.
    EXPECT_EQ(P().InclCGTItemised, 1);
    w.Check[3]->setValue(1);
    w.Option2->setValue(true);
    w.cmdVR->click();
    EXPECT_FALSE(w.Frame4->isVisible());
    // Option2 chose Afrikaans, and printing from the panel has passed that choice on to the shared
    // print settings.
    EXPECT_EQ(data::CD().print.PrintLanguage, 1);
    ASSERT_EQ(report::rptMainReport().OpenPreviews().size(), 1u);
    EXPECT_TRUE(report::rptMainReport().OpenPreviews()[0]->windowTitle().startsWith("Capital Gains Tax - "));
    w.cmdInfo[4]->click();
    EXPECT_TRUE(w.fraInfo_Two->isVisible());
    EXPECT_TRUE(w.lblABC[2]->Caption().startsWith("C) "));
    w.cmdOK_Info_Two->click();
    EXPECT_FALSE(w.fraInfo_Two->isVisible());
}

TEST_F(CGTPrintout, TheGridTotalsACostIntoTheCalculatorsAsset) {
    withAssets({sold("OA", "One", 40000, 1000, 5000), sold("OA", "Two", 40000, 1000, 5000)});
    const QString acq = "DCLNO, \"Acquisition costs Details\", Cost, \"CGTAsset Number\"";
    add("TempCGTAcqCost", acq, {999999.0, "Duty", 250.0, 2});
    add("TempCGTAcqCost", acq, {999999.0, "Attorney", 750.0, 2});
    add("TempCGTAcqCost", acq, {999999.0, "Asset one", 5.0, 1});
    auto& w = ui::Get<individual::frmCGTCalcIncome>();
    w.Show();
    w.cmdForward->click(); // asset 2
    ASSERT_EQ(P().CGTAssetIdx, 2);
    // Clicking a disabled button does nothing, so this is checked first to make a failure show
    // here and not as a missing grid.
    ASSERT_TRUE(w.cmdItemise[0]->isEnabled()); // the grid is part of the same screens
    w.cmdItemise[0]->click();
    ASSERT_TRUE(ui::IsLoaded<individual::frmItemise>());
    // The calculator is locked while the grid is open and freed when the grid is accepted, so its
    // asset can't be changed in between.
    EXPECT_FALSE(w.isEnabled());
    ui::Get<individual::frmItemise>().cmdOKItemise_Click();
    EXPECT_TRUE(w.isEnabled());
    // 250 + 750 = 1 000, from asset 2's rows only. Asset 1's cost of 5 is not added in, and its
    // own record stays at 0 because the total goes to the current asset alone.
    EXPECT_EQ(P().CGTAssets[2].AcquiCost, 1000);
    EXPECT_EQ(P().CGTAssets[2].ItemiseAcqCost, 1);
    EXPECT_EQ(P().CGTAssets[1].AcquiCost, 0);
    // The total must also show in the calculator's box, not just in the record behind it.
    EXPECT_EQ(w.numAcquiCost->Value(), 1000);
}

} // namespace
