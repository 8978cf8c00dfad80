// The return review window "ITR12 Report": paging on the shared positions, the panels'
// fields and questions, the statement of assets and liabilities, the dividends panel and
// the print frame that runs the return and the schedules the last Print filled.
#include "app/review/frmIT12Report.h"
#include "app/review/it12_review_panels.h"
#include "data/ClientData.h"
#include "data/schema/print_tables_return.h"
#include "data/schema/schema.h"
#include "engine/Assessment.h"
#include "individual/cgt.h"
#include "individual/frmDeduct.h"
#include "individual/frmIncome.h"
#include "individual/frmMTC.h"
#include "individual/frmMTC_open.h"
#include "platform/db/db.h"
#include "platform/report/Catalogue.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintDatabase.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ui_keys.h"
#include "platform/vb/vb.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include "support/ClientFiles.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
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
        {true, 3, 3, 1, 1, true},                              // last on to the first
        {false, 1, 3, 3, 3, true},                             // first back to the last
        {true, 1, 3, 2, 2, true},   {true, 1, 1, 1, 1, true},  // one entry shows itself again
        {false, 1, 1, 1, 1, true},  {true, 0, 0, 0, 0, false}, // empty set: both stay 0
        {false, 0, 0, 0, 0, false}, {true, 5, 3, 5, 5, false}, // shown above the count: Next moves nothing
        {false, 5, 3, 0, 0, false},                            // Previous steps to 4, no entry: both 0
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
        apptest::AppTest::FreshClients();
        report::rptMainReport() = report::ReportControl{};
        data::CD().app.DbPathPrint = folder.file("ZADARARI.mdb");
        std::vector<schema::PrintTableDef> tables = schema::PrintTablesSetup();
        for (auto& t : schema::PrintTablesReturn()) tables.push_back(t);
        ASSERT_TRUE(schema::BuildPrintTables(data::CD().app.DbPathPrint, tables).ok);
        QFile::copy(QDir(testing_support::TemplatesDir()).filePath("itr12.rpt"), folder.file("itr12.rpt"));
        for (const auto& s : schema::ReturnSchedules())
            QFile::copy(QDir(testing_support::TemplatesDir()).filePath(s.templateName), folder.file(s.templateName));
        data::CD().app.DbPathPersonWork = folder.file("Kelv2026.mdb");
        auto work = db::Database::Create(data::CD().app.DbPathPersonWork);
        work->Execute(
            QStringLiteral("CREATE TABLE TempCGTTrustOther (DCLNO REAL, \"Trust or Other Source\" TEXT, "
                           "\"COP Split\" REAL, Amount REAL, \"Base Cost\" REAL, Proceeds REAL, ExclCOPSplit REAL)"));
        work->Execute(QStringLiteral("CREATE TABLE TempTaxFreeDivs (DCLNO REAL, \"Source Company\" TEXT, "
                                     "\"Certificate ref\" TEXT, Gross REAL, Tax REAL, Nett REAL)"));
        ui::script::Begin();
    }
    void TearDown() override {
        if (ui::IsLoaded<frmIT12Report>()) ui::Get<frmIT12Report>().Unload();
        for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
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
    EXPECT_TRUE(on(w, "optMarried(1)"));         // an unknown status leaves the buttons
    EXPECT_EQ(text(w, "txtMainIncSourceCode"), "");
    EXPECT_TRUE(enabled(w, "optFarmRingFenceNo"));
    // No member months, but the 4023 expenses are medical expenditure all the same.
    EXPECT_TRUE(on(w, "optYesNoDepChanged(1)"));
    p.Code4023HandiExp = 0;
    activate();
    EXPECT_TRUE(on(w, "optYesNoDepChanged(0)"));
}

// The medical expenditure question on the review window answers as the printed return
// does: Yes for expenses without scheme months (the 29 581.80 of 4020, 4022, 4023
// and 4034), for scheme months without expenses and for both; No only for neither.
TEST_F(ReviewWindow, TheMedicalExpenditureQuestionAnswersYesForAnyMedicalFigure) {
    struct Case {
        const char* what;
        double expenses4020, expenses4022, expenses4023, notSubmitted4034, fees4005;
        int16_t members;
        bool yes;
    } cases[] = {
        {"expenses without scheme months", 20000, 4000, 3581.80, 2000, 0, 0, true},
        {"scheme months without expenses", 0, 0, 0, 0, 0, 2, true},
        {"both", 1500, 0, 0, 0, 36000, 2, true},
        {"fees typed without months", 0, 0, 0, 0, 36000, 0, true},
        {"neither", 0, 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& p = person();
        p.con = c.expenses4020;
        p.Code4022PhysDisExp = c.expenses4022;
        p.Code4023HandiExp = c.expenses4023;
        p.NotSub4034 = c.notSubmitted4034;
        p.Employee4005 = c.fees4005;
        p.NoDepBen.fill(c.members);
        auto& w = activate();
        EXPECT_EQ(on(w, "optYesNoDepChanged(1)"), c.yes);
        EXPECT_EQ(on(w, "optYesNoDepChanged(0)"), !c.yes);
    }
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
    testing_support::FileIs(data::Kind::Person, {7, true, false}); // the stored file 7: its working rows carry 7
    p.TaxFreeDivsTotal = 1500;
    auto& w = activate(); // not itemised: the total received is the one entry, said to be that
    EXPECT_EQ(caption(w, "Label1(302)"), "  Dividend 1 of 1");
    EXPECT_DOUBLE_EQ(number(w, "numLDTFNett"), 1500);
    EXPECT_EQ(text(w, "txtLDTFSourceComp"), "Total received (not itemised)");
    // No company's gross or dividends tax is known: neither is shown as 0 beside the nett.
    for (const char* hidden : {"numLDTFGross", "numLDTFTax", "lblnumLDTFGross", "lblnumLDTFTax"})
        EXPECT_TRUE(w.Control(QString::fromLatin1(hidden))->isHidden()) << hidden;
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
    for (const char* shown : {"numLDTFGross", "numLDTFTax", "lblnumLDTFGross", "lblnumLDTFTax"})
        EXPECT_FALSE(w.Control(QString::fromLatin1(shown))->isHidden()) << shown;
    EXPECT_DOUBLE_EQ(number(w, "numLDTFGross"), 100);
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
    testing_support::FileIs(data::Kind::Person, {7, true, false}); // the stored file 7: its working rows carry 7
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
    for (auto* preview : report::rptMainReport().OpenPreviews()) titles << preview->windowTitle().section('-', 0, 0);
    EXPECT_EQ(titles, (QStringList{"ITR12 ", "ITR12 Tax Paid Schedule", "ITR12 Travel Claim Schedule ",
                                   "ITR12 CGT Schedule ", "ITR12 LBT Schedule ", "ITR12 Local Tax"}));
    for (auto* preview : report::rptMainReport().OpenPreviews()) delete preview;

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

// The first page at the window's own size: no part of it lies beyond the window's right
// edge, so the addresses and the marital-status and account-type buttons are all in view.
TEST_F(ReviewWindow, TheFirstPageFitsTheWindowsWidth) {
    person().PostAdd1 = QStringLiteral("Unit 12, The Willows Retirement Village");
    auto& w = activate();
    QApplication::processEvents();
    for (auto* area : w.SSIndexTab1->widget(0)->findChildren<QScrollArea*>())
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    for (const char* name : {"optMarried(0)", "optMarried(1)", "optMarried(2)", "optBankAccType(2)", "txtAddresss(0)",
                             "txtAddresss(14)"}) {
        QWidget* c = w.Control(QString::fromLatin1(name));
        const QRect shown(c->mapTo(&w, QPoint(0, 0)), c->size());
        EXPECT_LE(shown.right(), w.width()) << name;
    }
    // An address line is wide enough for its text.
    auto* line = w.Get<ui::TextBox>(QStringLiteral("txtAddresss(0)"));
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(person().PostAdd1) / 2);
}

// The return's sub-headings stand in the window over the fields they group: each heading
// above every field of its group and in that field's column, on the page that holds them.
TEST_F(ReviewWindow, SubHeadingsStandOverTheFieldsTheyGroup) {
    auto& w = activate();
    const struct {
        int page;
        const char* heading;
        std::vector<const char*> under;
    } cases[] = {
        {1, "  Local Interest Income && dividends received (Tax-free)  ", {"numInterestInc4201(0)"}},
        {1,
         "  Gross foreign income - Rands only",
         {"num4218ForInterest", "num4113ForTaxCreditInterest", "num4216ForDivInc", "num4112ForTaxCreditDiv",
          "num4220RemOffShore", "num4220RemOffShoreExempt"}},
        {1,
         "  Taxable foreign income - Rands only",
         {"num4222ProfBuss", "num4223LossBuss", "num0192ProfFarm", "num0193LossFarm", "num4228ProfOther",
          "num4229LossOther", "num4230ProfCFC", "num4111ForTaxCredit"}},
        {3,
         "  Pension Fund Contribution",
         {"numRetcontributions(0)", "numRetcontributions(1)", "numRetcontributions(2)", "numRetcontributions(3)",
          "numRetcontributions(4)"}},
        {3,
         "If yes, state the total number of members (including yourself) per month:",
         {"numNoDepBen1", "numNoDepBen6", "numNoDepBen12"}},
        {3,
         "  All the additional people for whom you paid their medical.",
         {"txtRelationship", "numNoRelation1", "numNoRelation12", "numTotContRelation", "numTotContRelation4034"}},
        {4,
         "  Full Cost Incurred by the Employee(Not Reimbursed by                Employer)",
         {"numActualExpEmployee", "numEmpPaidInsurance", "numEmpPaidLicence", "numEmpPaidMaintenance"}},
    };
    auto placed = [&w](const QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        w.SSIndexTab1->setCurrentIndex(c.page);
        QApplication::processEvents();
        const QString name = QStringLiteral("lblHeading") + QString::fromLatin1(c.under.front());
        ASSERT_NE(w.Get<ui::Label>(name), nullptr) << name.toStdString();
        const QRect heading = placed(w.Get<ui::Label>(name));
        EXPECT_EQ(caption(w, qPrintable(name)), QString::fromLatin1(c.heading));
        for (const char* field : c.under) {
            const QRect f = placed(w.Control(QString::fromLatin1(field)));
            EXPECT_LE(heading.bottom(), f.top()) << field;
            EXPECT_LE(heading.left(), f.left()) << field;
            EXPECT_LT(f.left(), heading.right()) << field;
        }
    }

    // The twelve months of the year of assessment stand in one row, March to February, each
    // under its month, for the members and for the additional people alike.
    w.SSIndexTab1->setCurrentIndex(3);
    QApplication::processEvents();
    const char* months[12] = {"Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb"};
    for (const char* row : {"numNoDepBen", "numNoRelation"}) {
        int left = -1;
        for (int m = 1; m <= 12; ++m) {
            const QString field = QStringLiteral("%1%2").arg(QLatin1String(row)).arg(m);
            SCOPED_TRACE(field.toStdString());
            const QRect f = placed(w.Control(field));
            const QRect month = placed(w.Get<ui::Label>(QStringLiteral("lbl") + field));
            EXPECT_EQ(caption(w, qPrintable(QStringLiteral("lbl") + field)), QString::fromLatin1(months[m - 1]));
            EXPECT_EQ(f.top(), placed(w.Control(QStringLiteral("%1%2").arg(QLatin1String(row)).arg(1))).top());
            EXPECT_GT(f.left(), left);
            EXPECT_LE(month.bottom(), f.top());
            left = f.left();
        }
    }
    // The captions that run over two lines on the return are whole.
    EXPECT_TRUE(caption(w, "lblnumMedAid(1)").endsWith(QStringLiteral("(other than Handicap / Disability Expenses)")));
    EXPECT_TRUE(caption(w, "lblnumTotContRelation4034")
                    .endsWith(QStringLiteral("(Including code 4034 amounts not submitted to any medical aid).")));
}

// The return as a practitioner files from it: a client typed in through the windows (two
// certificates, the medical window with dependants and the employer's 4474, a vehicle with
// a logbook but no records of actual costs, a main source code), the review window's
// Print, and the printed boxes read back from the PDF against the figures the program holds.
class ReturnFromTheWindows : public ReviewWindow {
  protected:
    void TearDown() override {
        if (ui::IsLoaded<individual::frmMTC>()) ui::Get<individual::frmMTC>().Unload();
        if (ui::IsLoaded<individual::frmDeduct>()) ui::Get<individual::frmDeduct>().Unload();
        if (ui::IsLoaded<individual::frmIncome>()) ui::Get<individual::frmIncome>().Unload();
        engine::SetMedicalCreditsCalculator(nullptr);
        ReviewWindow::TearDown();
    }
    static void line(individual::frmIncome& w, int n, int code, double amount) {
        w.numIncomeRecCode[n]->setValue(code);
        emit w.numIncomeRecCode[n]->LostFocus();
        w.numIncomeRec[n]->setValue(amount);
    }
    static void deduction(individual::frmIncome& w, int n, int code, double amount) {
        w.numDedContrCode[n]->setValue(code);
        emit w.numDedContrCode[n]->LostFocus();
        w.numDedContr[n]->setValue(amount);
    }
    // Runs `templateName` on the print tables as they stand into a PDF; its text, lines as
    // on the page with the runs of blanks made one.
    QString pdf(const char* templateName) {
        auto& control = report::rptMainReport();
        control.ReportFileName = report::TemplatePath(QString::fromLatin1(templateName));
        control.Destination = report::ToFile;
        control.PrintFileName = folder.file(QString::fromLatin1(templateName) + ".doc");
        EXPECT_TRUE(control.Run().ok) << control.LastOutcome().reason.toStdString();
        QString text = testing_support::PdfText(report::PdfBeside(control.PrintFileName), true);
        text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        return text;
    }
    // The printed line that starts with `caption` (and, when given, holds `code` next).
    static QString box(const QString& text, const QString& caption) {
        for (QString l : text.split('\n')) {
            l = l.trimmed();
            if (l.startsWith(caption)) return l.mid(caption.size()).trimmed();
        }
        return QStringLiteral("(no line \"%1\")").arg(caption);
    }
    // The line printed under the one that starts with `caption`.
    static QString under(const QString& text, const QString& caption) {
        const QStringList lines = text.split('\n');
        for (qsizetype k = 0; k + 1 < lines.size(); ++k)
            if (lines[k].trimmed().startsWith(caption)) return lines[k + 1].trimmed();
        return QStringLiteral("(no line \"%1\")").arg(caption);
    }
    static QString money(double v) { return vb::Format(v, QStringLiteral("# ##0.00")); }
    static QString whole(double v) { return vb::Format(v, QStringLiteral("### ### ##0")).trimmed(); }
};

TEST_F(ReturnFromTheWindows, EveryBoxCarriesTheFigureTheProgramHolds) {
    auto& p = person();
    p.PERS5 = 45;

    // Income Details: two certificates, Calculate, a main source code.
    auto& income = ui::Get<individual::frmIncome>();
    income.Show();
    line(income, 1, 3601, 600000);
    line(income, 2, 3701, 105000);
    line(income, 3, 3810, 24000); // the employer's medical contributions, a fringe benefit
    line(income, 4, 3703, 5000);  // reimbursive travel: non-taxable, into 3696
    // The certificate's own 3697 is typed, its 3698 left empty, as practitioners often do:
    // the gross income 3699 is the program's sum of the lines all the same.
    income.numGrossRFIncome3697->setValue(600000);
    deduction(income, 1, 4005, 36000); // all that the scheme received, the employer's share in it
    deduction(income, 2, 4474, 24000);
    ASSERT_TRUE(ui_test::Focus(income.txtMainIncSourceCode));
    ui_test::Type(QStringLiteral("3501"));
    income.cmdIRPAdd->click();
    line(income, 1, 3601, 96000);
    income.cmdCalculate->click();
    ASSERT_EQ(p.CertMaxNum(), 2);
    const double gross1 = p.Certificates[0].CertMCode3699, gross2 = p.Certificates[1].CertMCode3699;
    EXPECT_EQ(gross1, 729000); // 600 000 + 105 000 + 24 000; the 3703 amount is non-taxable
    EXPECT_EQ(gross2, 96000);
    EXPECT_EQ(p.IRP5TOTEmployerContributions, 24000);
    income.Unload();

    // Deductions & Claims: one vehicle with an allowance, deemed costs, the logbook's
    // business kilometres.
    auto& deduct = ui::Get<individual::frmDeduct>();
    deduct.Show();
    deduct.SSIndexTab1->setTab(1);
    deduct.cmdAdd->DoClick();
    deduct.optRecKeptNo->setValue(true);
    deduct.txtRegNumber->setText(QStringLiteral("CA 123-456"));
    deduct.numVehicleValue->setValue(350000);
    deduct.numAllowReceived->setValue(60000);
    deduct.numOpenKm->setValue(10000);
    deduct.numCloseKm->setValue(42500);
    deduct.numBusKm->setValue(12250);
    ASSERT_EQ(p.CarMaxNum(), 1);
    EXPECT_EQ(p.Vehicles[0].ta102, 0); // no records of actual costs kept

    // The medical window: the taxpayer and a changing number of dependants by month.
    individual::OpenMedicalCredits(0, 0);
    auto& medical = ui::Get<individual::frmMTC>();
    const int16_t months[12] = {2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4};
    for (int m = 1; m <= 12; ++m) medical.numNoDepBen[m]->setValue(months[m - 1]);
    // The scheme received 40 000: the 36 000 of the certificate (the employer's 24 000 in
    // it) and 4 000 the taxpayer paid it himself.
    medical.numEmployee4005->setValue(40000);
    // 5. The window carries the certificates' employer contributions: 3810 and 4474.
    EXPECT_EQ(medical.numIRP5Taxable3810->Value(), 24000);
    EXPECT_EQ(medical.numIRP5Employer4474->Value(), 24000);
    medical.cmdCalcMedCalculator->click();
    medical.cmdOKMedCalculator->click();
    deduct.Unload();

    // The review window and its Print.
    auto& w = activate();
    EXPECT_DOUBLE_EQ(number(w, "numGrossInc3699"), p.Certificates[size_t(p.CertIdx - 1)].CertMCode3699);
    // 4. Esc in the vehicle's kilometres leaves them as they are, in whole kilometres.
    const std::pair<const char*, double> kms[] = {
        {"numOpenKm", 10000}, {"numCloseKm", 42500}, {"numTotalKm", 32500}, {"numBusKm", 12250}};
    for (const auto& [km, figure] : kms) {
        auto* field = w.Get<ui::NumericEdit>(QString::fromLatin1(km));
        EXPECT_EQ(field->Text(), QString::number(figure)) << km;
        ui_test::Focus(field);
        ui_test::Esc();
        ui_test::Focus(w.cmdOKItemise);
        EXPECT_EQ(field->Text(), QString::number(figure)) << km;
    }
    w.cmdPrint->click();
    ASSERT_TRUE(w.fraPrint->isVisible());
    const QString ret = pdf("itr12.rpt");

    // 1. The first certificate's gross income on the return, the second's on its schedule.
    EXPECT_EQ(box(ret, "Gross employment income 3699"), money(gross1)) << ret.toStdString();
    EXPECT_EQ(box(ret, "Gross retirement funding employment income 3697"), money(600000));
    EXPECT_EQ(box(ret, "Gross non-retirement funding employment income 3698"), money(0));
    EXPECT_EQ(box(ret, "Gross non-taxable income 3696"), money(p.Certificates[0].CertMCode3696));
    EXPECT_EQ(p.Certificates[0].CertMCode3696, 5000);
    const QString schedule = pdf("TaxPaidSchedule.rpt");
    EXPECT_EQ(box(schedule, "Gross employment income 3699"), money(gross2)) << schedule.toStdString();
    EXPECT_EQ(box(schedule, "Gross retirement funding employment income 3697"), money(0));

    // 2. The medical block: one principal member, twelve counts of his dependants (the
    // month's persons less himself), 4474 as on the
    // certificates, and 4005 only for what the certificates do not already carry, so the
    // employer's share (in the certificate's 4005) is counted once.
    EXPECT_EQ(box(ret, "Number of principal members"), "1") << ret.toStdString();
    QStringList counts;
    for (int16_t n : months) counts << QString::number(n - 1);
    EXPECT_EQ(box(ret, "Dependants per month"), "Mar Apr May Jun Jul Aug Sep Oct Nov Dec Jan Feb") << ret.toStdString();
    EXPECT_EQ(under(ret, "Dependants per month"), counts.join(' '));
    EXPECT_EQ(box(ret, "Employer's contributions on the certificates 4474"), money(p.IRP5TOTEmployerContributions));
    EXPECT_EQ(p.IRP5TOTEmployerContributions, 24000);
    EXPECT_EQ(box(ret, "Medical scheme contributions not on the certificates 4005"), money(4000));

    // 3. The logbook answer from the logbook, the main source code, whole kilometres, and
    // the empty second vehicle as one line.
    EXPECT_EQ(box(ret, "Logbook kept?"), "Y [X] N []") << ret.toStdString();
    EXPECT_EQ(box(ret, "Main income source code"), "3501");
    EXPECT_EQ(box(ret, "Opening km"), whole(10000));
    EXPECT_EQ(box(ret, "Closing km"), whole(42500));
    EXPECT_EQ(box(ret, "Business km"), whole(12250));
    EXPECT_EQ(box(ret, "Total km"), whole(32500));
    EXPECT_EQ(box(ret, "Private km"), whole(20250));
    EXPECT_TRUE(ret.contains("TRAVEL ALLOWANCE VEHICLE 2")) << ret.toStdString();
    // No second vehicle, no company car and no business statement: none printed box by box.
    EXPECT_EQ(ret.count("Registration number"), 1) << ret.toStdString();
    EXPECT_EQ(ret.count("Turnover / sales"), 0);
    EXPECT_EQ(under(ret, "Persons per month"), "0 0 0 0 0 0 0 0 0 0 0 0"); // twelve counts, not one run
}

// One client read on the review window and on the printed return, in both print
// languages: the 4114 credit is declared as the assessment counts it (s6quat(1) credits a
// foreign tax on a capital gain only against a foreign gain: with no 4252 gain, nothing),
// and local dividends typed as one total print as the total received, never as a nett
// beside a gross of 0.
TEST_F(ReturnFromTheWindows, TheReturnDeclaresTheCountedCreditAndTheTypedDividendTotal) {
    struct Case {
        double gain4252, typed4114, counted4114, dividends;
    } cases[] = {
        {0, 500, 0, 30000},     // a credit typed before any foreign gain: none declared
        {20000, 500, 500, 0},   // beside a foreign gain: declared as typed
        {0, 0, 0, 1250.50},     // nothing typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed4114 + c.gain4252 + c.dividends);
        data::CD().person = data::Person{};
        auto& p = person();
        p.ForeignCapGain4252 = c.gain4252;
        p.ForCGTTaxCred4114 = c.typed4114;
        p.TaxFreeDivsTotal = c.dividends;
        auto& w = activate();
        EXPECT_DOUBLE_EQ(number(w, "num4114ForCGTDed"), c.counted4114);
        EXPECT_DOUBLE_EQ(number(w, "numLDTFNett"), c.dividends);
        w.cmdPrint->click();
        for (int language : {0, 1}) {
            SCOPED_TRACE(language);
            data::CD().print.PrintLanguage = static_cast<int16_t>(language);
            const QString ret = pdf(qPrintable(report::ChooseTemplate(QStringLiteral("itr12.rpt"), language)));
            EXPECT_EQ(box(ret, "Foreign tax credit: capital gain 4114"), money(c.counted4114)) << ret.toStdString();
            EXPECT_EQ(box(ret, "Local dividends (tax-free)"), money(c.dividends));
            const QString section = ret.mid(ret.indexOf("LOCAL TAX-FREE DIVIDENDS"));
            if (c.dividends != 0) {
                EXPECT_EQ(box(section, "Total received (not itemised)"), money(c.dividends)) << section.toStdString();
                for (const char* row : {"Gross ", "Tax ", "Nett "})
                    EXPECT_TRUE(box(section.left(section.indexOf("TAX-FREE INVESTMENTS")), row).startsWith("(no line"))
                        << row;
            } else {
                EXPECT_FALSE(section.contains("Total received")) << section.toStdString();
            }
        }
        w.Unload();
    }
}

// The capital gains calculator's assets and a rental at a loss through the review window
// and its Print, in both print languages: each line declares the price, the base cost with
// the sale costs, what the Eighth Schedule excluded and the gain left taxed (before the
// annual exclusion). Bought in 2009, sold in June 2025, lived in throughout. Worked by hand:
// - 5 ha sold for 1 800 000, cost 1 200 000: gain 600 000; par 46 makes 2 of the 5
//   hectares the residence, whose 2/5 of the proceeds (720 000) is not above R2 million, so
//   par 45(1)(b) disregards 2/5 of the gain: excluded 240 000, taxed 360 000.
// - 5 ha sold for 8 000 000, cost 2 000 000: gain 6 000 000; the residence's 2/5 of the
//   proceeds (3 200 000) is above R2 million, so par 45(1)(a) excludes R2 million of its
//   2 400 000: taxed 400 000 + 3 600 000 = 4 000 000.
// - 1 ha sold for 1 800 000, cost 1 200 000: par 45(1)(b) disregards the whole 600 000;
//   nothing is left to declare under 4250.
// - 1 ha sold for 3 500 000 with 80 000 of commission, cost 1 000 000: base cost
//   1 080 000, gain 2 420 000; par 45(1)(a) excludes R2 million: taxed 420 000.
// - A small business asset sold for 2 500 000, cost 500 000: gain 2 000 000; par 57
//   excludes the R1.8 million of the lifetime limit: taxed 200 000.
// - Married in community of property, the same 5 ha: the spouse's half of the gain is
//   300 000, of which the two hectares' 120 000 is disregarded: taxed 180 000.
// The rental's loss of 20 000, typed under 4210, is declared under its pair's 4211.
TEST_F(ReturnFromTheWindows, TheReturnDeclaresWhatTheCalculatorExcludedAndTaxedAndTheLossCode) {
    struct Asset {
        const char* kind;
        const char* desc;
        double size, price, saleCost, cost;
    };
    struct Declared {
        const char* proceeds;
        const char* baseCost;
        const char* exclusion;
        const char* gain;
    };
    struct Case {
        const char* marriage;
        std::vector<Asset> assets;
        std::vector<Declared> lines;
    } cases[] = {
        {"Not married",
         {{"PR", "Smallholding", 5, 1800000, 0, 1200000},
          {"PR", "Farm house", 5, 8000000, 0, 2000000},
          {"PR", "House", 1, 3500000, 80000, 1000000},
          {"PR", "Cottage", 1, 1800000, 0, 1200000},
          {"SB", "Shop", 0, 2500000, 0, 500000}},
         {{"1 800 000.00", "1 200 000.00", "240 000.00", "360 000.00"},
          {"8 000 000.00", "2 000 000.00", "2 000 000.00", "4 000 000.00"},
          {"3 500 000.00", "1 080 000.00", "2 000 000.00", "420 000.00"},
          {"1 800 000.00", "1 200 000.00", "600 000.00", "0.00"},
          {"2 500 000.00", "500 000.00", "1 800 000.00", "200 000.00"}}},
        {"Married in c.o.p.",
         {{"PR", "Smallholding", 5, 1800000, 0, 1200000}},
         {{"1 800 000.00", "1 200 000.00", "120 000.00", "180 000.00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marriage);
        data::CD().person = data::Person{};
        auto& p = person();
        p.MarriageDet = c.marriage;
        p.ICGT = 1;
        for (const auto& asset : c.assets) {
            individual::AddCGTAsset(p);
            auto& a = p.cgtAsset();
            a.CGTAsset = asset.kind;
            a.AssetDesc = asset.desc;
            a.DateAquired = 40000; // 6 July 2009
            a.DateSale = 45838;    // 30 June 2025
            a.Size = asset.size;
            a.PerShare = 100;
            a.ResOccPerc = 100;
            a.ExclCOPSplit = 1; // shared with the spouse
            a.OrigPurPrice = asset.cost;
            a.SellPrice = asset.price;
            a.SaleCost = asset.saleCost;
            a.LocForeign = 1;
            if (a.CGTAsset == "SB") {
                a.SBFiveDed = "Yes";
                a.SB750PortDed = 1800000;
            }
            individual::CGTCALC(p);
        }
        p.LBT.assign(2, data::BusinessStatement{});
        p.LBT[1].Address = "Flat in Durban";
        p.LBT[1].SourceCodeLBTP = 4210;
        p.LBT[1].TaxableProfLoss = -20000;
        p.LBTCurrent = p.LBTCaptionNo = 1;

        // The review window, line by line.
        auto& w = activate();
        ASSERT_EQ(w.CGTLineCount, static_cast<int16_t>(c.lines.size()));
        EXPECT_EQ(w.Get<ui::NumericEdit>(QStringLiteral("numSourceCodeLBTP"))->Text(), "4211");
        for (size_t k = 0; k < c.lines.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(money(number(w, "numCGTProceeds")), c.lines[k].proceeds);
            EXPECT_EQ(money(number(w, "numCGTBaseCost")), c.lines[k].baseCost);
            EXPECT_EQ(money(number(w, "numCGTExclusion")), c.lines[k].exclusion);
            EXPECT_EQ(money(number(w, "num4250CapGain")), c.lines[k].gain);
            click(w, "cmdForwardCGT");
        }

        // The printed return and its capital gains schedule.
        w.cmdPrint->click();
        for (int language : {0, 1}) {
            SCOPED_TRACE(language);
            data::CD().print.PrintLanguage = static_cast<int16_t>(language);
            const QString ret = pdf(qPrintable(report::ChooseTemplate(QStringLiteral("itr12.rpt"), language)));
            EXPECT_EQ(box(ret, "Source code"), "4211") << ret.toStdString();
            const QString cgt =
                pdf(qPrintable(report::ChooseTemplate(QStringLiteral("ITR12CGTSchedule.rpt"), language)));
            QStringList printed;
            for (QString l : cgt.split('\n')) {
                l = l.trimmed();
                for (const char* caption : {"Proceeds ", "Base cost ", "Exclusion ", "Capital gain 4250 "})
                    if (l.startsWith(QLatin1String(caption))) printed << l;
            }
            QStringList expected;
            for (const auto& d : c.lines) {
                expected << QStringLiteral("Proceeds %1").arg(d.proceeds) << QStringLiteral("Base cost %1").arg(d.baseCost)
                         << QStringLiteral("Exclusion %1").arg(d.exclusion);
                // A gain wholly excluded leaves no gain or loss, so no code, on the line.
                if (QLatin1String(d.gain) != QLatin1String("0.00"))
                    expected << QStringLiteral("Capital gain 4250 %1").arg(d.gain);
            }
            EXPECT_EQ(printed, expected) << cgt.toStdString();
        }
        w.Unload();
    }
}

} // namespace
