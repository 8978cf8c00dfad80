// Annual trends and unutilised deductions: the differences and their colours, the trends
// window and its printout's three tables, the unutilised amounts from real assessments,
// and both printouts to PDF.
#include "data/ClientData.h"
#include "data/schema/print_tables_trends.h"
#include "data/schema/schema.h"
#include "engine/Assessment.h"
#include "engine/CertificateTotals.h"
#include "platform/db/db.h"
#include "platform/report/Catalogue.h"
#include "platform/report/FinalReportFiles.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintDatabase.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "reports/frmAnnualTrend.h"
#include "reports/frmUnUseDed.h"
#include "reports/trends.h"
#include "platform/vb/vb.h"
#include "reports/unused_deductions.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"
#include "../platform/ui/ui_keys.h"
#include "store/records/file_state.h"
#include "support/SettledClients.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using reports::kTrendLightGreen;
using reports::kTrendLightRed;
using reports::kTrendWhite;

// Looks an item up by its short name. The TrendItem returned carries its row number in `element`
// and, in `year`, one pointer to a Person member for each tax year, so the tests reach a figure as
// `p.*i.year[y]`.
const reports::TrendItem& item(const char* name) {
    for (const auto& i : reports::TrendItems())
        if (QLatin1String(i.item) == QLatin1String(name)) return i;
    // A misspelt name in a case table throws, which fails the test at once instead of leaving a
    // figure unchecked.
    throw std::logic_error(name);
}

// The client data, the report control and the windows are shared by the whole process, so the
// fixture sets them afresh before a test and clears up after it. Tests that need none of these use
// plain TEST with a Person of their own.
class Trends : public testing_support::ProgramFolderTest {
  protected:
    // The order matters. Replacing ClientData wipes the application settings, so the print
    // database's path is set after it. SettleClients comes last, once the person is filled in, so
    // that these starting details do not count as a change to the taxpayer.
    void SetUp() override {
        data::CD() = data::ClientData{};
        report::rptMainReport() = report::ReportControl{};
        auto& app = data::CD().app;
        app.DbPathPrint = folder.file("ZADARARI.mdb");
        // The print database holds the setup tables and the trends tables together, so both lists
        // go into one build.
        auto tables = schema::PrintTablesSetup();
        for (auto& t : schema::PrintTablesTrends()) tables.push_back(t);
        // A fatal failure in SetUp also skips the test body, so no test runs against a half-built
        // database.
        ASSERT_TRUE(schema::BuildPrintTables(app.DbPathPrint, tables).ok);
        const QDir templates(testing_support::TemplatesDir());
        for (const char* name : {"AnnualTrend.rpt", "UnUseDEN.rpt", "UnUseDAN.rpt"})
            QFile::copy(templates.filePath(name), folder.file(name));
        // pdfText writes its output into this subfolder.
        QDir(folder.path()).mkpath("Printing");
        // From here to End in TearDown, message boxes are recorded, and the tests read them back
        // with MessageTexts.
        ui::script::Begin();
        auto& p = data::CD().person;
        p.pers2 = "TS";
        p.Surname = "Mokoena";
        p.pers3 = "0123456789";
        p.PERS5 = 48;
        testing_support::SettleClients();
    }
    // Previews left open by a print are deleted here, so a count of open previews in a later test
    // starts from none.
    void TearDown() override {
        for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
        ui::script::End();
    }
    // Reads from the print database itself, through a connection opened for this call, so it shows
    // what the printout was given and not what the window holds. The value comes from the record
    // the recordset stands on when opened.
    QVariant printed(const QString& table, const QString& column) const {
        auto database = db::Database::Open(data::CD().app.DbPathPrint);
        return database->OpenRecordset(table).Field(column);
    }
    // Runs the report over whatever the print tables hold at that moment, so the caller must have
    // filled them first. It also overwrites the report control's file name and destination, so
    // checks on those belong before this call. The text's runs of white space become single
    // spaces, which lets "350 000.00" match however the page is laid out.
    QString pdfText(const QString& templateName) {
        auto& control = report::rptMainReport();
        control.ReportFileName = report::TemplatePath(templateName);
        control.Destination = report::ToFile;
        control.PrintFileName = folder.file("Printing/" + templateName + ".doc");
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns a string.
        EXPECT_TRUE(control.Run().ok) << control.LastOutcome().reason.toStdString();
        return testing_support::PdfText(report::PdfBeside(control.PrintFileName)).simplified();
    }
};

// ---- differences and colours ----

TEST_F(Trends, DifferencesOverTheFourYearPairsWithTheirColours) {
    // `pair` is the index of the earlier year; the later one is `pair + 1`. The TaxDue case with
    // 900 and 750 at pair 1 sets 2023 and 2024, and expects 750 - 900 = -150 on red. A fall is red
    // and a rise green whatever the item means, so a lower tax is red too.
    struct Case {
        const char* item;
        int pair; // 0: 2023 less 2022 ... 3: 2026 less 2025
        double earlier, later, difference;
        unsigned int colour;
    } cases[] = {
        {"TaxDue", 1, 900, 750, -150, kTrendLightRed},
        {"TaxDue", 1, 750, 900, 150, kTrendLightGreen},
        {"LocIntTaxFree", 0, 500, 300, -200, kTrendLightRed}, // the later figure less the earlier, too
        {"LocIntTaxFree", 3, 0, 0, 0, kTrendWhite},
        {"SalRem", 2, 420000, 420000, 0, kTrendWhite},
        {"AllowTaxPaid", 3, 1000, 2500.5, 1500.5, kTrendLightGreen},
        {"SalRem", 0, 100, -50, -150, kTrendLightRed},
    };
    auto& w = ui::Get<reports::frmAnnualTrend>();
    for (const Case& c : cases) {
        data::Person& p = data::CD().person;
        // `p` refers to the shared person, so this assignment clears the previous case's figures
        // from what the window reads.
        p = data::Person{};
        const auto& i = item(c.item);
        p.*i.year[c.pair] = c.earlier;
        p.*i.year[c.pair + 1] = c.later;
        // Figures of DUETO never make a difference of their own.
        p.AT2024DUETO = 1;
        // The window takes its figures from the person when shown. The Hide at the end of the pass
        // makes the next Show an activation again.
        w.Show();
        ui::NumberEdit* field = (*w.Diff(c.pair))[i.element];
        EXPECT_DOUBLE_EQ(field->Value(), c.difference) << c.item << ' ' << c.pair;
        // The colour constants keep red in the lowest byte, green in the next and blue in the
        // third, while QColor takes red, green and blue as separate arguments.
        EXPECT_EQ(field->BackColor(), QColor(c.colour & 0xFF, (c.colour >> 8) & 0xFF, (c.colour >> 16) & 0xFF))
            << c.item << ' ' << c.pair;
        // Every other field shows 0 on white: nothing else moved.
        int others = 0;
        for (int pair = 0; pair < 4; ++pair)
            for (int e = 0; e < reports::kTrendRows; ++e) {
                if (pair == c.pair && e == i.element) continue;
                const ui::NumberEdit* other = (*w.Diff(pair))[e];
                // A year's figure counts in two pairs, so the same item's neighbouring differences
                // move as well and are left out. With 900 in 2023 and 750 in 2024, the pair before
                // gives 900 - 0 and the pair after gives 0 - 750.
                if ((pair == c.pair - 1 && e == i.element) || (pair == c.pair + 1 && e == i.element)) continue;
                others += other->Value() != 0 || other->BackColor() != QColor(Qt::white);
            }
        EXPECT_EQ(others, 0) << c.item;
        w.Hide();
    }
    // ui::Get hands out a shared window, so it is unloaded to keep its state out of the next test.
    w.Unload();
}

// Row 1 is SalRem. The 2026 column comes from the figures the last engine::assess left on the
// person, so changing MCode3699 alone moves nothing. After the second assess the difference
// becomes 360 000 - 250 000 = 110 000.
TEST_F(Trends, WindowShowsTheLastCalculationNotARecalculation) {
    auto& p = data::CD().person;
    p.MCode3699 = 300000;
    p.AT2025SalRem = 250000;
    engine::assess(p);
    auto& w = ui::Get<reports::frmAnnualTrend>();
    w.Show();
    EXPECT_EQ(w.num2026[1]->Value(), 300000);
    EXPECT_EQ(w.num2025[1]->Value(), 250000);
    EXPECT_EQ(w.num2026Diff[1]->Value(), 50000);
    // An input changes; the window, activated again, still shows the last calculation.
    p.MCode3699 = 360000;
    w.num2026[1]->setValue(1); // a figure typed into a year field is replaced
    w.Hide();
    w.Show();
    EXPECT_EQ(w.num2026[1]->Value(), 300000);
    EXPECT_EQ(w.num2026Diff[1]->Value(), 50000);
    engine::assess(p);
    // The new assessment reaches the fields only when the window is activated again.
    w.Hide();
    w.Show();
    EXPECT_EQ(w.num2026[1]->Value(), 360000);
    EXPECT_EQ(w.num2026Diff[1]->Value(), 110000);
    w.Unload();
}

// The earlier years are the taxpayer's own figures, kept with him: what is typed there is
// kept, marks him changed and is used by the differences; the 2026 column (the assessment)
// and the differences (worked out) cannot be typed into.
TEST_F(Trends, AFigureTypedForAnEarlierYearIsKeptAndUsedAndTheRestIsReadOnly) {
    auto& p = data::CD().person;
    p.MCode3699 = 300000;
    engine::assess(p);
    // assess writes its results to the person, so the file state is settled after it. Otherwise
    // the check that showing the window changes nothing could fail because of the assessment.
    testing_support::SettleClients(); // the taxpayer as opened
    auto& w = ui::Get<reports::frmAnnualTrend>();
    w.Show();
    EXPECT_FALSE(store::PersonFile().changed()); // showing it changes nothing
    ASSERT_TRUE(ui_test::Focus(w.num2025[1]));
    ui_test::Type("250000");
    // Leaving the field hands the typed figure over to the person. The differences follow without
    // the window being shown again.
    ui_test::Key(Qt::Key_Tab, "\t");
    EXPECT_EQ(p.AT2025SalRem, 250000);
    EXPECT_TRUE(store::PersonFile().changed());
    EXPECT_EQ(w.num2026Diff[1]->Value(), 50000);  // 2026 less the figure typed for 2025
    EXPECT_EQ(w.num2025Diff[1]->Value(), 250000); // 2025 less 2024 (none)
    // Showing the window again refills the 2025 column from the person, so the figure survives
    // only because it was stored there.
    w.Hide();
    w.Show();
    EXPECT_EQ(w.num2025[1]->Value(), 250000); // kept, not replaced
    for (const auto& i : reports::TrendItems()) {
        for (auto* years : {&w.num2022, &w.num2023, &w.num2024, &w.num2025})
            EXPECT_FALSE((*years)[i.element]->ReadOnly()) << i.item;
        EXPECT_TRUE(w.num2026[i.element]->ReadOnly()) << i.item;
        for (auto* diffs : {&w.num2023Diff, &w.num2024Diff, &w.num2025Diff, &w.num2026Diff})
            EXPECT_TRUE((*diffs)[i.element]->ReadOnly()) << i.item;
    }
    // The 2026 column cannot be typed over.
    ASSERT_TRUE(ui_test::Focus(w.num2026[1]));
    ui_test::Type("9");
    EXPECT_EQ(w.num2026[1]->Value(), 300000);
    w.Unload();
}

// "Tax due on taxable inc" is the tax before the rebates, as its label and the rows below
// it say. Worked from the 2026 tables: 480 000 lies in the bracket from 370 501, so the
// tax is 77 362 + 31% x 109 500 = 111 307; the primary rebate 17 235 leaves 94 072.
TEST_F(Trends, TaxDueOnTaxableIncomeIsTheTaxBeforeTheRebates) {
    auto& p = data::CD().person;
    p.PERS5 = 40;
    // There are no certificates here, so the salary is put straight into both totals that
    // withSalary would otherwise work out from them.
    p.MCode3699 = p.RetFundRemuneration = 480000;
    engine::assess(p);
    EXPECT_DOUBLE_EQ(p.AT2026TaxInc, 480000);
    EXPECT_DOUBLE_EQ(p.AT2026TaxDue, 111307);
    EXPECT_DOUBLE_EQ(p.AT2026PRebate, 17235);
    EXPECT_DOUBLE_EQ(p.AT2026TotTaxDue, 94072);
}

// The totals of an earlier year, worked out from its lines; a total whose lines are all 0
// keeps what was typed in it.
TEST(TrendTotals, AnEarlierYearIsTotalledFromItsLines) {
    // Only the totals named in `expected` are checked. In the exempt-lines case, 300 000 + 10 000
    // + 16 000 + 4 000 + 20 000 - 5 000 = 345 000; tax-free interest, lump sums, non-taxable
    // income and tax-free dividends stay out. Claims add up to 55 000, but taxable income falls by
    // the 50 000 allowed. In the taxes case, 111 307 - 17 235 - 8 856 - 1 200 + 9 000 = 93 016.
    // Rebates stop at nil before the lump sum tax is added, so 10 000 less 17 235 plus 3 000 gives
    // 3 000.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> typed;
        std::vector<std::pair<const char*, double>> expected;
    } cases[] = {
        {"a salary alone", {{"SalRem", 550000}}, {{"TotIncForTax", 550000}, {"TaxInc", 550000}, {"DedClaims", 0}}},
        {"the taxable lines, not the exempt ones",
         {{"SalRem", 300000},
          {"LocInt", 10000},
          {"LocIntTaxFree", 23800},
          {"CGIncome", 16000},
          {"LumpSums", 500000},
          {"ForInc", 4000},
          {"LBTrade", 20000},
          {"OtherRec", -5000},
          {"NonTaxInc", 7000},
          {"TaxFreeLocDivs", 9000}},
         {{"TotIncForTax", 345000}, {"TaxInc", 345000}}},
        {"claims and what was allowed of them",
         {{"SalRem", 400000},
          {"PenFunRFCont", 30000},
          {"TravClaims", 20000},
          {"OtherDed", 5000},
          {"AllDedClaims", 50000}},
         {{"DedClaims", 55000}, {"TotIncForTax", 400000}, {"TaxInc", 350000}}},
        {"the company car's adjustment", {{"SalRem", 400000}, {"CompCar", -12000}}, {{"TaxInc", 388000}}},
        {"deductions above the income", {{"SalRem", 40000}, {"AllDedClaims", 60000}}, {{"TaxInc", 0}}},
        {"taxes",
         {{"TaxDue", 111307}, {"PRebate", 17235}, {"BenMTC", 8856}, {"AddMTC", 1200}, {"TaxLumSums", 9000}},
         {{"TotTaxDue", 93016}}},
        {"rebates above the tax", {{"TaxDue", 10000}, {"PRebate", 17235}, {"TaxLumSums", 3000}}, {{"TotTaxDue", 3000}}},
        {"totals typed without lines are kept",
         {{"TotIncForTax", 612000}, {"TaxInc", 590000}, {"DedClaims", 22000}, {"TotTaxDue", 130000}},
         {{"TotIncForTax", 612000}, {"TaxInc", 590000}, {"DedClaims", 22000}, {"TotTaxDue", 130000}}},
        {"a typed total is replaced by its lines' sum",
         {{"SalRem", 200000}, {"TotIncForTax", 999}},
         {{"TotIncForTax", 200000}}},
    };
    for (const Case& c : cases) {
        // The last index is 2026, whose figures come from the assessment, so the loop stops before
        // it.
        for (int year = 0; year < reports::kTrendYearCount - 1; ++year) {
            SCOPED_TRACE(std::string(c.what) + ", year " + std::to_string(reports::kTrendYears[year]));
            // A blank person for each year lets the check on the other years simply expect 0.
            data::Person p;
            for (const auto& [name, v] : c.typed) p.*item(name).year[year] = v;
            reports::TotalEarlierYear(p, year);
            for (const auto& [name, v] : c.expected) EXPECT_DOUBLE_EQ(p.*item(name).year[year], v) << name;
            // The other years are left alone.
            for (int other = 0; other < reports::kTrendYearCount; ++other) {
                if (other == year) continue;
                for (const auto& i : reports::TrendItems()) EXPECT_EQ(p.*i.year[other], 0) << i.item;
            }
        }
    }
}

// With its income lines typed, an earlier year's tax and rebates are that year's own, from
// SARS's tables: 2022 (216 200 at 18% ... primary 15 714, secondary 8 613, tertiary
// 2 871), 2023 (226 000 ... 16 425, 9 000, 2 997), 2024 and 2025 as 2026 (237 100 ...
// 17 235, 9 444, 3 145); the age is the one on the year's last day (s6(2)). What was typed
// from the year's assessment is kept.
TEST(TrendTotals, AnEarlierYearsTaxAndRebatesAreItsOwn) {
    // `rebates` is the sum of those the age earns, held in the one PRebate figure: at 67 in 2023,
    // 16 425 + 9 000 = 25 425; at 76 in 2022, 15 714 + 8 613 + 2 871 = 27 198.
    const struct Case {
        const char* what;
        int year; // 0 = 2022
        // Without a date of birth, the age in an earlier year is this one less the years between:
        // 70 in 2026 is 67 in 2023.
        int age2026;
        double born; // a day serial, or 0 for no date of birth
        double salary;
        // Items that count as typed from the year's assessment. TotalEarlierYear keeps their
        // figures and works out the rest from them: a typed tax of 130 000 less 17 235 leaves 112
        // 765.
        QSet<QString> typed;
        double typedTaxDue;
        double taxDue, rebates, totalTaxDue;
    } cases[] = {
        // 110 739 + 36% of (550 000 - 467 500)
        {"2022, under 65", 0, 40, 0, 550000, {}, 0, 140439, 15714, 124725},
        // 115 762 + 36% of (550 000 - 488 700)
        {"2023, under 65", 1, 40, 0, 550000, {}, 0, 137830, 16425, 121405},
        // 121 475 + 36% of (550 000 - 512 800)
        {"2024, under 65", 2, 40, 0, 550000, {}, 0, 134867, 17235, 117632},
        {"2025, under 65", 3, 40, 0, 550000, {}, 0, 134867, 17235, 117632},
        // 70 in 2026 is 67 at the end of 2023: primary and secondary
        {"2023, 67", 1, 70, 0, 200000, {}, 0, 36000, 25425, 10575},
        // 80 in 2026 is 76 at the end of 2022: all three; 38 916 + 26% of (300 000 - 216 200)
        {"2022, 76", 0, 80, 0, 300000, {}, 0, 60704, 27198, 33506},
        // born 1 March 1958: 64 on 28 February 2023, 65 on 29 February 2024
        {"born 1 March 1958, 2023", 1, 67, vb::DateSerial(1958, 3, 1), 100000, {}, 0, 18000, 16425, 1575},
        {"born 1 March 1958, 2024", 2, 67, vb::DateSerial(1958, 3, 1), 200000, {}, 0, 36000, 26679, 9321},
        // the tax typed from the year's assessment stays; the rebates are still worked out
        {"a typed tax is kept", 2, 40, 0, 550000, {QStringLiteral("TaxDue")}, 130000, 130000, 17235, 112765},
        // income below the rebate: nothing due
        {"below the threshold", 2, 40, 0, 90000, {}, 0, 16200, 17235, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data::Person p;
        p.PERS5 = static_cast<int16_t>(c.age2026);
        // 0 leaves the date of birth as a new Person has it, so the age has to come from PERS5.
        if (c.born != 0) p.DateOfBirth = c.born;
        p.*item("SalRem").year[c.year] = c.salary;
        if (c.typedTaxDue != 0) p.*item("TaxDue").year[c.year] = c.typedTaxDue;
        reports::TotalEarlierYear(p, c.year, c.typed);
        // The tax comes from a percentage in floating point, so it is compared to half a cent. The
        // rebates are whole rands and must match exactly.
        EXPECT_NEAR(p.*item("TaxDue").year[c.year], c.taxDue, 0.005);
        EXPECT_DOUBLE_EQ(p.*item("PRebate").year[c.year], c.rebates);
        EXPECT_NEAR(p.*item("TotTaxDue").year[c.year], c.totalTaxDue, 0.005);
    }
}

// Calculate totals an earlier year typed in the window; a year stored with the client and
// not typed keeps its figures as stored.
TEST_F(Trends, CalculateTotalsAnEarlierYearTypedIn) {
    auto& p = data::CD().person;
    p.AT2024SalRem = 100000;
    // The stored total is deliberately above its only line. If Calculate totalled 2024 as well, it
    // would drop to 100 000 and the 2025 difference would become 450 000.
    p.AT2024TotIncForTax = 130000; // stored with a code 3906 income no line holds
    auto& w = ui::Get<reports::frmAnnualTrend>();
    w.Show();
    ASSERT_TRUE(ui_test::Focus(w.num2025[1]));
    ui_test::Type("550000");
    ui_test::Key(Qt::Key_Tab, "\t");
    // The rest of the test means nothing unless the typed salary has reached the person before
    // Calculate runs.
    ASSERT_EQ(p.AT2025SalRem, 550000);
    w.cmdCalculate->DoClick();
    EXPECT_EQ(p.AT2025TotIncForTax, 550000);
    EXPECT_EQ(w.num2025[10]->Value(), 550000);
    // The rows checked from here are 17 for taxable income, 18 for the tax, 19 for the rebates and
    // 23 for the taxes due. Taxable income equals the salary because no deductions were entered.
    EXPECT_EQ(w.num2025[17]->Value(), 550000);
    EXPECT_EQ(w.num2025Diff[10]->Value(), 550000 - 130000);
    // The year's tax, rebate and taxes due from its own table (2025: 121 475 + 36% of the
    // amount above 512 800; primary rebate 17 235), no longer left at 0.
    EXPECT_NEAR(w.num2025[18]->Value(), 134867, 0.5);
    EXPECT_EQ(w.num2025[19]->Value(), 17235);
    EXPECT_NEAR(w.num2025[23]->Value(), 117632, 0.5);
    EXPECT_EQ(p.AT2024TotIncForTax, 130000);
    EXPECT_EQ(w.num2024[10]->Value(), 130000);
    w.Unload();
}

// ---- the trends printout ----

TEST_F(Trends, PrintTablesCarryTheYearsAndDifferencesUnderTheirCodes) {
    // Each figure shows where it came from: the thousands give the year, the units the row. 2026
    // SalRem is 5 x 1000 + 1 + 0.25 = 5001.25, so a value in the wrong column is plain to see.
    // Neighbouring years differ by exactly 1000, and the quarter has an exact binary form.
    auto& p = data::CD().person;
    for (int y = 0; y < reports::kTrendYearCount; ++y)
        for (const auto& i : reports::TrendItems()) p.*i.year[y] = 1000.0 * (y + 1) + i.element + 0.25;
    auto& w = ui::Get<reports::frmAnnualTrend>();
    w.Show();
    w.num2025Diff[18]->setValue(-77); // a typed difference prints as typed
    w.cmdPrint->click();
    ASSERT_TRUE(w.fraPrint->isVisible());
    // cmdVR prints to a preview: destination 0, the choice frame closed and one preview window
    // left open.
    w.cmdVR->click();
    EXPECT_FALSE(w.fraPrint->isVisible());
    EXPECT_EQ(data::CD().print.PrintDestination, 0);
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty()) << ui::script::MessageTexts().join('|').toStdString();

    // The year in a column's name is not the year it holds. AT2015 columns carry 2026 and AT2016
    // columns 2022, while Diff2015 carries the 2025 differences and Diff2016 those of 2026. The
    // names must stay as they are for the mapping checked here to hold.
    struct Column {
        const char* table;
        const char* column;
        double value;
    } columns[] = {
        {"AnnualTrend2015", "AT2015SalRem", 5001.25},        // 2026
        {"AnnualTrend2015", "AT2016SalRem", 1001.25},        // 2022
        {"AnnualTrend2015", "AT2019AllowTaxPaid", 4024.25},  // 2025
        {"AnnualTrend2015", "AT2017LocIntTaxFree", 2000.25}, // 2023
        {"AnnualTrend1", "Diff2017LocIntTaxFree", 1000},     // 2023 less 2022
        {"AnnualTrend1", "Diff2015SalRem", 1000},            // 2025 differences
        {"AnnualTrend1", "Diff2015TaxDue", -77},             // as the window shows it
        {"AnnualTrend1", "Diff2016TaxInc", 1000},            // 2026 differences
        {"AnnualTrend2015", "AT2015Extra1", 0},
        {"AnnualTrend1", "Diff2016Extra3", 0},
    };
    for (const Column& c : columns)
        EXPECT_DOUBLE_EQ(printed(c.table, c.column).toDouble(), c.value) << c.table << '.' << c.column;
    // The heading columns are also used for other things than their names say: CompanyRegName
    // takes pers2 and the surname, CompTradeName takes PERS5, and CompanyTaxNo takes pers3.
    EXPECT_EQ(printed("AnnualTrend", "CompanyRegName").toString(), "TS Mokoena");
    EXPECT_EQ(printed("AnnualTrend", "CompTradeName").toInt(), 48);
    EXPECT_EQ(printed("AnnualTrend", "CompanyTaxNo").toString(), "0123456789");
    EXPECT_EQ(printed("AnnualTrend", "CompFinYearEndDate").toString(), "2026 Tax Year");
    ASSERT_EQ(report::rptMainReport().OpenPreviews().size(), 1u);
    EXPECT_TRUE(report::rptMainReport().WindowTitle.endsWith("goto KelvorCo Help"));
    w.Unload();
}

TEST_F(Trends, EveryDeclaredColumnIsWrittenEachRun) {
    const auto tables = schema::PrintTablesTrends();
    const data::Person p;
    // The rows stand in the same order as the tables from PrintTablesTrends, because the loop
    // pairs them by index. A blank person and empty differences must still yield all the columns.
    const report::Fields rows[] = {reports::AnnualTrendHeadingFields(p), reports::AnnualTrendYearFields(p),
                                   reports::AnnualTrendDifferenceFields({}),
                                   reports::UnUseDedFields(p, reports::UnusedRow{})};
    // 140 columns over five years and 112 over four differences both make 28 a year.
    const size_t sizes[] = {4, 140, 112, 7};
    // Fatal, because `rows` and `sizes` have four entries and the loop below runs to the number of
    // tables.
    ASSERT_EQ(tables.size(), 4u);
    for (size_t t = 0; t < tables.size(); ++t) {
        std::set<QString> declared, written;
        for (const auto& c : tables[t].columns) declared.insert(c.name);
        for (const auto& [name, value] : rows[t]) written.insert(name);
        // Comparing the sets catches both a declared column left unwritten and a written one the
        // table lacks. The size check also catches a name declared twice, since the set would come
        // out short.
        EXPECT_EQ(written, declared) << tables[t].name.toStdString();
        EXPECT_EQ(declared.size(), sizes[t]) << tables[t].name.toStdString();
    }
}

TEST_F(Trends, MissingPrintTableNamesThePrintoutAndKeepsTheFrame) {
    {
        // The inner block lets go of this handle before the window uses the same database to
        // print.
        auto database = db::Database::Open(data::CD().app.DbPathPrint);
        database->Execute("DROP TABLE AnnualTrend1");
    }
    auto& w = ui::Get<reports::frmAnnualTrend>();
    w.Show();
    w.cmdPrint->click();
    w.cmdPD->click();
    const QStringList shown = ui::script::MessageTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Annual Trends")) << shown[0].toStdString();
    // After a failed print the choice frame stays open, unlike after a successful one, and it
    // takes Cancel to close it.
    EXPECT_TRUE(w.fraPrint->isVisible());
    w.cmdPrintCancel->click();
    EXPECT_FALSE(w.fraPrint->isVisible());
    w.Unload();
}

TEST_F(Trends, TrendsPdfHoldsTheFigures) {
    auto& p = data::CD().person;
    p.AT2022TaxInc = 312345;
    p.AT2023TaxInc = 298000;
    // The printout is called directly, without the buttons that would choose a destination, so it
    // is set here.
    data::CD().print.PrintDestination = 0;
    auto& w = ui::Get<reports::frmAnnualTrend>();
    w.Show();
    // This fills the print tables that pdfText then reports on. The expected -14 345 is 298 000
    // less 312 345.
    ASSERT_TRUE(w.AnnualTrend_Print());
    const QString text = pdfText("AnnualTrend.rpt");
    for (const char* expected :
         {"ANNUAL TRENDS", "TS Mokoena", "2026 Tax Year", "312 345", "298 000", "-14 345", "Allowable taxes paid"})
        EXPECT_TRUE(text.contains(expected)) << expected << " in " << text.toStdString();
    w.Unload();
}

// ---- unutilised deductions ----

data::TaxCertificate salary(double amount) {
    // The code and its amount are matched by sharing an index in two parallel arrays.
    data::TaxCertificate c;
    c.CertIncomeRecCode[0] = 3601;
    c.CertIncomeRec[0] = amount;
    return c;
}

// Replaces the person's certificates with a single salary and takes both totals from the engine's
// own sum of them, so the two agree. Call it before engine::assess.
void withSalary(data::Person& p, double amount) {
    p.Certificates = {salary(amount)};
    const engine::CertificateTotals t = engine::sumIRP5Codes(p.Certificates);
    p.MCode3699 = t.MCode3699;
    p.RetFundRemuneration = t.RetFundRemuneration;
}

// The maximum is the lower of 27.5% of the base and R350 000. 27.5% of 1 600 000 is 440 000, so
// 350 000 applies; 27.5% of 800 000 is 220 000, which leaves 170 000 after 50 000. Contributions
// above the maximum give 0 unutilised, not a negative amount.
TEST(UnusedDeductions, RetirementFundMaximumIsTheCeilingTheAssessmentApplies) {
    struct Case {
        const char* what;
        double salary, otherIncome, contributions;
        int days;
        double maximum, unutilised;
    } cases[] = {
        {"allowed in full", 1600000, 0, 100000, 365, 350000, 250000},
        {"above the allowed deduction", 1600000, 0, 400000, 365, 350000, 0},
        {"at 27.5% of the base", 400000, 0, 110000, 365, 110000, 0},
        {"a part year keeps the yearly R350 000", 1600000, 0, 100000, 182, 350000, 250000},
        {"no certificate remuneration, other income", 0, 800000, 50000, 365, 220000, 170000},
    };
    for (const Case& c : cases) {
        data::Person p;
        p.PERS5 = 45;
        // With no salary the certificates stay empty, so the base has to come from the other
        // income.
        if (c.salary > 0) withSalary(p, c.salary);
        p.Other4214 = c.otherIncome;
        p.ded4 = c.contributions;
        if (c.days != 365) {
            p.pers9 = 45717;
            // Both end days count, hence the - 1: 182 days run from 45717 to 45898.
            p.pers10 = 45717 + c.days - 1;
            p.AssStartDateEntered = p.AssEndDateEntered = 1;
        }
        engine::assess(p);
        const auto u = reports::UnusedDeductionsOf(p).retirementFund;
        EXPECT_DOUBLE_EQ(u.claimed, c.contributions) << c.what;
        EXPECT_DOUBLE_EQ(u.maximum, c.maximum) << c.what;
        EXPECT_DOUBLE_EQ(u.unutilised, c.unutilised) << c.what;
    }
}

TEST(UnusedDeductions, DonationsAboveAtAndBelowTheMaximum) {
    data::Person base;
    base.PERS5 = 45;
    withSalary(base, 500000);
    engine::assess(base);
    // Taken from an assessment without donations, so the cases follow the engine's limit instead
    // of repeating a figure.
    const double maximum = base.DonationsLimit;
    // Guards the cases below: with a limit of 700 or less, `maximum - 700` would not be a positive
    // donation.
    ASSERT_GT(maximum, 1000);
    struct Case {
        double donated, unutilised;
    } cases[] = {{maximum + 500, 0}, {maximum, 0}, {maximum - 700, 700}, {0, maximum}};
    for (const Case& c : cases) {
        // The copy already carries the base's results, so it is assessed again after the donation
        // is set. The maximum must come out the same whatever was donated.
        data::Person p = base;
        p.ded3 = c.donated;
        engine::assess(p);
        const auto u = reports::UnusedDeductionsOf(p).donations;
        EXPECT_DOUBLE_EQ(u.maximum, maximum) << c.donated;
        EXPECT_NEAR(u.unutilised, c.unutilised, 1e-6) << c.donated;
    }
}

TEST_F(Trends, UnutilisedWindowRecalculatesAndPrintsInEachLanguage) {
    auto& p = data::CD().person;
    withSalary(p, 1600000);
    p.ded4 = 100000;
    p.ded3 = 2000;
    auto& w = ui::Get<reports::frmUnUseDed>();
    w.Show(); // the activation runs the assessment
    // Rows 1, 6 and 11 are the retirement fund's claimed, maximum and unutilised amounts; 0 and 10
    // are the donations' claimed and unutilised ones.
    EXPECT_EQ(w.sidbEdit1[1]->Value(), 100000);
    EXPECT_EQ(w.sidbEdit1[6]->Value(), 350000);
    EXPECT_EQ(w.sidbEdit1[11]->Value(), 250000);
    EXPECT_EQ(w.sidbEdit1[0]->Value(), 2000);
    // `p` is the shared person, so its DonationsLimit is the one the window's own assessment has
    // just worked out.
    EXPECT_DOUBLE_EQ(w.sidbEdit1[10]->Value(), p.DonationsLimit - 2000);

    struct Case {
        bool afrikaans;
        const char* templateName;
        const char* heading;
    } cases[] = {{false, "UnUseDEN.rpt", "UNUTILISED DEDUCTIONS"}, {true, "UnUseDAN.rpt", "ONBENUTTE AFTREKKINGS"}};
    for (const Case& c : cases) {
        // A successful print closes the choice frame, so it is opened again for the second
        // language.
        w.cmdPrint->click();
        (c.afrikaans ? w.Option2 : w.Option1)->setChecked(true);
        w.cmdVR->click();
        EXPECT_FALSE(w.Frame1->isVisible());
        EXPECT_EQ(data::CD().print.PrintLanguage, c.afrikaans ? 1 : 0);
        // Checked before pdfText, which sets ReportFileName itself and would make this pass for
        // any template.
        EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith(c.templateName));
        EXPECT_EQ(printed("UnUseDed", "Init").toString(), "TS Mokoena");
        EXPECT_EQ(printed("UnUseDed", "CPUnUsed").toDouble(), 250000);
        const QString text = pdfText(c.templateName);
        for (const char* expected : {c.heading, "TS Mokoena", "350 000.00", "250 000.00", "2 000.00"})
            EXPECT_TRUE(text.contains(expected)) << expected << " in " << text.toStdString();
    }
    // Neither language's print raised a message.
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty());
    w.Unload();
}

} // namespace
