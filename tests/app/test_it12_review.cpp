// The return review window "ITR12 Report": paging on the shared positions, the panels'
// fields and questions, the statement of assets and liabilities, the dividends panel and
// the print frame that runs the return and the schedules the last Print filled.
#include "app/review/frmIT12Report.h"
#include "app/review/it12_review_panels.h"
#include "data/ClientData.h"
#include "data/schema/print_tables_return.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintDatabase.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using app::frmIT12Report;

TEST(ReviewPaging, WrapsFromTheShownNumberAndCopesWithEmptyAndStraySets) {
    struct Case {
        bool next;
        int16_t shown, count;
        int16_t index, newShown;
        bool filled;
    } cases[] = {
        {true, 3, 3, 1, 1, true},   // last on to the first
        {false, 1, 3, 3, 3, true},  // first back to the last
        {true, 1, 3, 2, 2, true},
        {true, 1, 1, 1, 1, true},   // one entry shows itself again
        {false, 1, 1, 1, 1, true},
        {true, 0, 0, 0, 0, false},  // empty set: both stay 0
        {false, 0, 0, 0, 0, false},
        {true, 5, 3, 5, 5, false},  // shown above the count: Next moves nothing
        {false, 5, 3, 0, 0, false}, // Previous steps to 4, no entry: both 0
    };
    for (const Case& c : cases) {
        int16_t index = 99, shown = c.shown;
        const bool filled =
            c.next ? app::it12::PageNext(index, shown, c.count) : app::it12::PagePrevious(index, shown, c.count);
        EXPECT_EQ(filled, c.filled) << c.next << " " << c.shown << " of " << c.count;
        EXPECT_EQ(index, c.index) << c.next << " " << c.shown << " of " << c.count;
        EXPECT_EQ(shown, c.newShown) << c.next << " " << c.shown << " of " << c.count;
    }
}

TEST(ReviewStatement, ForeignRowsGoToTheFieldsOfTheSameMeaning) {
    data::Person p;
    p.ASSFOR[3] = 500; // members' interest, row 4
    p.ASSFOR[4] = 70;  // loans, row 5
    p.ASS[3] = 30;
    const auto foreign = app::it12::ForeignStatement(p);
    EXPECT_DOUBLE_EQ(foreign.assets[15], 500);
    EXPECT_DOUBLE_EQ(foreign.assets[3], 70);
    EXPECT_DOUBLE_EQ(app::it12::LocalStatement(p).assets[3], 30);
    p.ASS = {};
    p.ASS[0] = -100; // a negative amount alone is nothing to show
    EXPECT_FALSE(app::it12::LocalStatement(p).HasAmounts());
    EXPECT_EQ(app::it12::StatementCaptions(false, 0)[4], "NET ASSETS LOCAL");
    EXPECT_EQ(app::it12::StatementCaptions(true, -1)[4], "NET LIABILITIES FOREIGN");
    EXPECT_EQ(app::it12::StatementCaptions(true, 1)[0], "  FOREIGN ASSETS");
}

TEST(ReviewDates, EightDigitsAfterTheEmptyDate) {
    EXPECT_EQ(app::it12::DateText(-36522), "");
    EXPECT_EQ(app::it12::DateText(-693959), "");
    EXPECT_EQ(app::it12::DateText(25734), "19700615");
    EXPECT_EQ(app::it12::DateText(45717), "20250301");
}

class ReviewWindow : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override {
        data::CD() = data::ClientData{};
        report::rptMainReport() = report::ReportControl{};
        data::CD().app.DbPathPrint = folder.file("ZADARARI.mdb");
        std::vector<schema::PrintTableDef> tables = schema::PrintTablesSetup();
        for (auto& t : schema::PrintTablesReturn())
            tables.push_back(t);
        ASSERT_TRUE(schema::BuildPrintTables(data::CD().app.DbPathPrint, tables).ok);
        QFile::copy(QDir(testing_support::TemplatesDir()).filePath("itr12.rpt"), folder.file("itr12.rpt"));
        for (const auto& s : schema::ReturnSchedules())
            QFile::copy(QDir(testing_support::TemplatesDir()).filePath(s.templateName), folder.file(s.templateName));
        data::CD().app.DbPathPersonWork = folder.file("Kelv2026.mdb");
        auto work = db::Database::Create(data::CD().app.DbPathPersonWork);
        work->Execute(QStringLiteral("CREATE TABLE TempCGTTrustOther (DCLNO REAL, \"Trust or Other Source\" TEXT, "
                                     "\"COP Split\" REAL, Amount REAL, \"Base Cost\" REAL, Proceeds REAL, ExclCOPSplit REAL)"));
        work->Execute(QStringLiteral("CREATE TABLE TempTaxFreeDivs (DCLNO REAL, \"Source Company\" TEXT, "
                                     "\"Certificate ref\" TEXT, Gross REAL, Tax REAL, Nett REAL)"));
        ui::script::Begin();
    }
    void TearDown() override {
        if (ui::IsLoaded<frmIT12Report>()) ui::Get<frmIT12Report>().Unload();
        for (auto* w : report::rptMainReport().OpenPreviews())
            delete w;
        ui::script::End();
    }
    static data::Person& person() { return data::CD().person; }
    static void addDividend(double key, const QVariant& company, double nett) {
        auto work = db::Database::Open(data::CD().app.DbPathPersonWork);
        work->Execute(QStringLiteral("INSERT INTO TempTaxFreeDivs VALUES (?, ?, ?, ?, ?, ?)"),
                      {key, company, QStringLiteral("ref"), nett, 0.0, nett});
    }
    // Shows the window, or makes it the active window again.
    static frmIT12Report& activate() {
        if (ui::IsLoaded<frmIT12Report>()) {
            ui::Form other;
            other.Show();
            other.Hide();
        }
        auto& w = ui::Get<frmIT12Report>();
        w.Show();
        return w;
    }
    static QString caption(const frmIT12Report& w, const char* label) {
        return w.Get<ui::Label>(QString::fromLatin1(label))->Caption();
    }
    static double number(const frmIT12Report& w, const char* name) {
        return w.Get<ui::NumberEdit>(QString::fromLatin1(name))->Value();
    }
    static QString text(const frmIT12Report& w, const char* name) {
        return w.Get<ui::TextBox>(QString::fromLatin1(name))->Text();
    }
    static bool enabled(const frmIT12Report& w, const char* name) {
        return w.Control(QString::fromLatin1(name))->isEnabled();
    }
    static bool on(const frmIT12Report& w, const char* name) {
        return w.Get<ui::OptionButton>(QString::fromLatin1(name))->Value();
    }
    static void click(const frmIT12Report& w, const char* name) {
        w.Get<ui::CommandButton>(QString::fromLatin1(name))->click();
    }
};

TEST_F(ReviewWindow, CertificatesKeepTheIncomeScreensPositionAndWrap) {
    auto& p = person();
    p.Certificates.resize(2);
    p.Certificates[0].CertEmpSource = "First Employer";
    p.Certificates[1].CertEmpSource = "Second Employer";
    p.Certificates[1].IRP5Type = 1;
    p.Certificates[1].CertDedContr = {100, 200, 0, 0, 0, 0, 5};
    p.CertIdx = p.CertShown = 2;
    auto& w = activate();
    EXPECT_EQ(w.Caption(), "ITR12 Report");
    EXPECT_EQ(w.SSIndexTab1->Tabs(), 5);
    EXPECT_EQ(w.SSIndexTab1->TabCaption(4), "Page 5");
    EXPECT_EQ(text(w, "txtEmpSource"), "Second Employer");
    EXPECT_EQ(caption(w, "Label1(7)"), "Tax Ceri. : Num. 2 of 2");
    EXPECT_EQ(caption(w, "Label1(222)"),
              "     Employee Tax Certificate Information (IRP5/IT3)     Tax Certificate : Number 2 of 2");
    EXPECT_TRUE(on(w, "optTypeTaxCert(1)"));
    EXPECT_DOUBLE_EQ(number(w, "numDedContrTotal"), 305);
    EXPECT_TRUE(enabled(w, "cmdForwardTaxPaid"));
    click(w, "cmdForwardTaxPaid"); // last on to the first, and the income screen's position with it
    EXPECT_EQ(text(w, "txtEmpSource"), "First Employer");
    EXPECT_TRUE(on(w, "optTypeTaxCert(0)"));
    EXPECT_FALSE(on(w, "optTypeTaxCert(1)"));
    EXPECT_EQ(p.CertIdx, 1);
    EXPECT_EQ(p.CertShown, 1);
    EXPECT_EQ(p.Certificates.size(), 2u); // paging writes no entry

    p.Certificates.resize(1);
    activate();
    EXPECT_EQ(caption(w, "Label1(7)"), "Tax Ceri. : Num. 1 of 1");
    EXPECT_FALSE(enabled(w, "cmdBackTaxPaid"));
    EXPECT_FALSE(enabled(w, "cmdForwardTaxPaid"));
}

TEST_F(ReviewWindow, VehiclesStartAtTheFirstAndRecordsKeptSwitchTheExpenseFields) {
    auto& p = person();
    p.Vehicles.resize(3);
    p.Vehicles[0].ta102 = 1;
    p.Vehicles[0].RegNumberCar1 = "CA 1";
    p.Vehicles[1].ta102 = 0;
    p.Vehicles[2].ta102 = 2;
    p.Vehicles[2].RegNumberCar1 = "CA 3";
    p.CarIdx = p.CarCaptionNo = 3;
    auto& w = activate();
    EXPECT_EQ(p.CarIdx, 1); // the deductions screen's vehicle moves with the review
    EXPECT_EQ(caption(w, "Label1(300)"), "  VEHICLE 1 of 3");
    EXPECT_EQ(text(w, "txtRegNumber"), "CA 1");
    EXPECT_EQ(text(w, "dtCarAlStartDate"), "20250301");
    EXPECT_TRUE(on(w, "optRecKeptYes"));
    EXPECT_TRUE(enabled(w, "numFuelOil"));
    click(w, "cmdForwardTA");
    EXPECT_TRUE(on(w, "optRecKeptNo"));
    EXPECT_FALSE(enabled(w, "numFuelOil"));
    EXPECT_FALSE(enabled(w, "Label1(2601)"));
    EXPECT_TRUE(enabled(w, "numOpenKm"));
    click(w, "cmdForwardTA"); // unanswered: both cleared, the fields as vehicle 2 left them
    EXPECT_EQ(text(w, "txtRegNumber"), "CA 3");
    EXPECT_FALSE(on(w, "optRecKeptYes"));
    EXPECT_FALSE(on(w, "optRecKeptNo"));
    EXPECT_FALSE(enabled(w, "numFuelOil"));
    click(w, "cmdBackTA");
    click(w, "cmdBackTA");
    click(w, "cmdBackTA"); // 2, 1, then back round to 3
    EXPECT_EQ(p.CarIdx, 3);
    EXPECT_EQ(caption(w, "Label1(300)"), "  VEHICLE 3 of 3");

    // One vehicle or none: nothing to page to.
    p.Vehicles.resize(1);
    activate();
    EXPECT_FALSE(enabled(w, "cmdForwardTA"));
    p.Vehicles.clear();
    activate();
    EXPECT_FALSE(enabled(w, "cmdBackTA"));
    EXPECT_EQ(caption(w, "Label1(300)"), "  VEHICLE 1 of 1"); // the panel keeps what it showed
}

TEST_F(ReviewWindow, StatementsPageOnTheIncomeScreensPositionAndKeepUnansweredPairs) {
    auto& p = person();
    p.LBT.resize(4);
    p.LBT[1].Address = "Shop";
    p.LBT[1].PartnershipYesNo = "Yes";
    p.LBT[2].PartnershipYesNo = "";
    p.LBT[3].Address = "Flat";
    p.LBT[3].RentIncome = 12000;
    auto& w = activate();
    EXPECT_EQ(p.LBTCurrent, 1);
    // The label shows the stored doubled ampersand as one.
    EXPECT_EQ(w.Get<ui::Label>(QStringLiteral("Label1(310)"))->text(),
              "  Local Buss.,Trade, Pro. & Rental Income : Number 1 of 3");
    EXPECT_TRUE(on(w, "optPartnershipYes"));
    click(w, "cmdForwardLBT");
    EXPECT_TRUE(on(w, "optPartnershipYes")); // an empty answer leaves the pair
    click(w, "cmdForwardLBT");
    EXPECT_EQ(text(w, "txtDescription"), "Flat");
    EXPECT_DOUBLE_EQ(number(w, "numTurnSales"), 12000);
    click(w, "cmdForwardLBT");
    EXPECT_EQ(text(w, "txtDescription"), "Shop");
    EXPECT_EQ(p.LBTCaptionNo, 1);
    click(w, "cmdBackLBT");
    EXPECT_EQ(p.LBTCurrent, 3);

    p.LBT.resize(1);
    activate();
    EXPECT_FALSE(enabled(w, "cmdForwardLBT"));
    EXPECT_FALSE(enabled(w, "cmdBackLBT"));
}

TEST_F(ReviewWindow, CapitalGainLinesAreRebuiltEachActivationNeverDoubled) {
    auto& p = person();
    p.ICGT = 1;
    p.AdditCapGainLocal = 5000;
    p.AdditCapGainForeign = -2000;
    auto& w = activate();
    EXPECT_EQ(w.CGTLineCount, 2);
    EXPECT_EQ(caption(w, "Label1(220)"), "  Capital Gain/Loss : 1 of 2");
    EXPECT_DOUBLE_EQ(number(w, "num4250CapGain"), 5000);
    click(w, "cmdForwardCGT");
    EXPECT_DOUBLE_EQ(number(w, "num4253ForeignCapGain"), -2000);
    activate();
    EXPECT_EQ(w.CGTLineCount, 2);
    EXPECT_EQ(w.CGTLineIdx, 1);

    p.ICGT = 0;
    activate();
    EXPECT_EQ(w.CGTLineCount, 0);
    EXPECT_DOUBLE_EQ(number(w, "num4250CapGain"), 0);
    EXPECT_FALSE(enabled(w, "cmdForwardCGT"));
    EXPECT_EQ(caption(w, "Label1(220)"), "  Capital Gain/Loss : 0 of 0");
}

TEST_F(ReviewWindow, SingleEntryPanelsAndTheirQuestions) {
    auto& p = person();
    p.ded4 = 1000;
    p.LBTCalcedTotalPenCon4049 = 500;
    p.cprov = 200;
    p.ded6 = 300;
    p.ExcessRAPremsPrevYear = 50;
    p.DateOfBirth = -36522;
    p.MarriageDet = "Married in c.o.p.";
    p.TypeAcc = "savings"; // not a type: the buttons stay as they were
    p.PractCompleteYESNO = 1;
    p.MainIncSourceCode = 3601;
    p.Royal4213 = 0;
    p.RolatyRingFenceYesNo = 1;
    p.FarmProfitLoss = 5000;
    p.NoDepBen[0] = 2;
    p.Code4023HandiExp = 250;
    auto& w = activate();
    EXPECT_DOUBLE_EQ(number(w, "numRetcontributions(0)"), 1500);
    EXPECT_DOUBLE_EQ(number(w, "numRetcontributions(3)"), 1550);
    EXPECT_EQ(text(w, "dtDateBirth"), "");
    EXPECT_TRUE(on(w, "optMarried(1)"));
    EXPECT_FALSE(on(w, "optBankAccType(1)"));
    EXPECT_TRUE(on(w, "optPractCompleteYESNO(1)"));
    EXPECT_EQ(text(w, "txtMainIncSourceCode"), "3601");
    EXPECT_FALSE(enabled(w, "optRoyaltyRingFenceYes"));
    EXPECT_TRUE(on(w, "optRoyaltyRingFenceYes"));
    EXPECT_FALSE(enabled(w, "optFarmRingFenceNo"));
    EXPECT_TRUE(on(w, "optYesNoDepChanged(1)"));
    EXPECT_TRUE(on(w, "opt4023HandiExpYes"));

    w.Get<ui::OptionButton>(QStringLiteral("optElectNetForDivYes"))->setValue(true);
    p.MarriageDet = "";
    p.MainIncSourceCode = 0;
    p.FarmProfitLoss = 0;
    p.NoDepBen = {};
    activate();
    EXPECT_FALSE(on(w, "optElectNetForDivYes")); // the election is cleared every time
    EXPECT_TRUE(on(w, "optMarried(1)"));          // an unknown status leaves the buttons
    EXPECT_EQ(text(w, "txtMainIncSourceCode"), "");
    EXPECT_TRUE(enabled(w, "optFarmRingFenceNo"));
    EXPECT_TRUE(on(w, "optYesNoDepChanged(0)"));
}

TEST_F(ReviewWindow, AssetsAndLiabilitiesShowTheStatementThatHoldsSomething) {
    auto& p = person();
    p.ASSFOR[3] = 500;
    p.LIABFOR[0] = 800;
    auto& w = activate();
    EXPECT_FALSE(w.optLocal->isEnabled());
    EXPECT_TRUE(w.optForeign->Value());
    EXPECT_DOUBLE_EQ(number(w, "numAssets(15)"), 500);
    EXPECT_DOUBLE_EQ(number(w, "numNetAssLib"), -300);
    EXPECT_EQ(caption(w, "Label1(95)"), "NET LIABILITIES FOREIGN");
    EXPECT_EQ(caption(w, "Label1(205)"), "  FOREIGN ASSETS");

    p.ASS[3] = 40;
    activate();
    EXPECT_TRUE(w.optLocal->Value());
    EXPECT_DOUBLE_EQ(number(w, "numAssets(3)"), 40);
    EXPECT_EQ(caption(w, "Label1(95)"), "NET ASSETS LOCAL");
    w.optForeign->click();
    EXPECT_DOUBLE_EQ(number(w, "numAssets(3)"), 0);
    EXPECT_EQ(caption(w, "Label1(206)"), "  Total assets foreign");
}

TEST_F(ReviewWindow, DividendsNoneOneThreeAndItemisedWithoutRows) {
    auto& p = person();
    p.TempRowsDclno = 7;
    p.TaxFreeDivsTotal = 1500;
    auto& w = activate(); // not itemised: the total is the one entry
    EXPECT_EQ(caption(w, "Label1(302)"), "  Dividend 1 of 1");
    EXPECT_DOUBLE_EQ(number(w, "numLDTFNett"), 1500);
    EXPECT_FALSE(enabled(w, "cmdDivPrevNex(1)"));
    EXPECT_EQ(w.LDTFMaxNum, 0);

    p.ItemiseTaxFreeDivs = 1; // itemised, no row of the taxpayer's
    addDividend(8, "Someone else's", 9);
    activate();
    EXPECT_EQ(caption(w, "Label1(302)"), "  Dividend 0 of 0");
    EXPECT_DOUBLE_EQ(number(w, "numLDTFNett"), 0);
    EXPECT_FALSE(enabled(w, "cmdDivPrevNex(0)"));
    EXPECT_DOUBLE_EQ(number(w, "numTaxFreeDivs"), 1500);

    addDividend(7, "Alpha", 100);
    activate();
    EXPECT_EQ(caption(w, "Label1(302)"), "  Dividend 1 of 1");
    EXPECT_FALSE(enabled(w, "cmdDivPrevNex(1)")); // one entry: nothing to page to

    addDividend(7, QVariant(), 200);
    addDividend(7, "Gamma", 300);
    activate();
    EXPECT_EQ(caption(w, "Label1(302)"), "  Dividend 1 of 3");
    EXPECT_TRUE(enabled(w, "cmdDivPrevNex(1)"));
    click(w, "cmdDivPrevNex(1)");
    EXPECT_EQ(text(w, "txtLDTFSourceComp"), " ");
    click(w, "cmdDivPrevNex(1)");
    click(w, "cmdDivPrevNex(1)");
    EXPECT_EQ(text(w, "txtLDTFSourceComp"), "Alpha");
    click(w, "cmdDivPrevNex(0)");
    EXPECT_EQ(caption(w, "Label1(302)"), "  Dividend 3 of 3");
}

TEST_F(ReviewWindow, PrintButtonsRunWhatTheLastPrintFilled) {
    auto& p = person();
    p.Certificates.resize(2);
    p.Vehicles.resize(3);
    p.ICGT = 1;
    p.AdditCapGainLocal = 100;
    p.LBT.resize(4);
    p.TempRowsDclno = 7;
    p.ItemiseTaxFreeDivs = 1;
    addDividend(7, "Alpha", 100);
    addDividend(7, "Beta", 200);
    auto& w = activate();
    EXPECT_FALSE(w.fraPrint->isVisible());
    w.cmdPrint->click();
    ASSERT_TRUE(w.fraPrint->isVisible());
    w.cmdVR->click();
    EXPECT_FALSE(w.fraPrint->isVisible());
    QStringList titles;
    for (auto* preview : report::rptMainReport().OpenPreviews())
        titles << preview->windowTitle().section('-', 0, 0);
    EXPECT_EQ(titles, (QStringList{"ITR12 ", "ITR12 Tax Paid Schedule", "ITR12 Travel Claim Schedule ",
                                   "ITR12 CGT Schedule ", "ITR12 LBT Schedule ", "ITR12 Local Tax"}));
    for (auto* preview : report::rptMainReport().OpenPreviews())
        delete preview;

    // At the room the next Print empties the schedules and only the return runs.
    p.Certificates.resize(1);
    p.Vehicles.resize(2);
    p.ICGT = 0;
    p.LBT.resize(3);
    p.ItemiseTaxFreeDivs = 0;
    activate();
    w.cmdPrint->click();
    w.cmdVR->click();
    EXPECT_EQ(report::rptMainReport().OpenPreviews().size(), 1u);

    w.cmdPrint->click();
    w.cmdPrintCancel->click();
    EXPECT_FALSE(w.fraPrint->isVisible());
    EXPECT_EQ(report::rptMainReport().OpenPreviews().size(), 1u);
}

TEST_F(ReviewWindow, InnerPanelsOpenAndCloseAndOkUnloads) {
    auto& w = activate();
    auto* tfi = w.Control(QStringLiteral("Frame4(11)"));
    EXPECT_TRUE(tfi->isHidden());
    w.Command1->click();
    EXPECT_FALSE(tfi->isHidden());
    w.cmdOKTFI->click();
    EXPECT_TRUE(tfi->isHidden());
    auto* udz = w.Control(QStringLiteral("Frame1(32)"));
    w.cmdViewAddUDZ->click();
    EXPECT_FALSE(udz->isHidden());
    w.cmdCloseAddInfo->click();
    EXPECT_TRUE(udz->isHidden());
    w.cmdOKItemise->click();
    EXPECT_FALSE(ui::IsLoaded<frmIT12Report>());
}

} // namespace
