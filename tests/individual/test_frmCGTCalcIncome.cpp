// The capital gains calculator window: from the income screen's button to its codes,
// deleting an asset (after a question) together with its itemised cost rows, the small
// business remainder kept by the client through the list's changes, and the date of sale
// held to the period assessed.
#include "fixtures.h"

#include "data/ClientData.h"
#include "individual/cgt_rows.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmIncome.h"
#include "individual/frmItemise.h"
#include "engine/AssessmentDisplay.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ui_keys.h"
#include "platform/vb/vb.h"
#include "support/WindowSideStandIn.h"

#include "support/ClientFiles.h"
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using individual_tests::P;

namespace {

using individual::frmCGTCalcIncome;

class CGTCalculator : public individual_tests::PrintFolderTest {
  protected:
    void SetUp() override { PrintFolderTest::SetUp(); }
    void TearDown() override {
        if (ui::IsLoaded<frmCGTCalcIncome>()) ui::Get<frmCGTCalcIncome>().Unload();
        PrintFolderTest::TearDown();
    }
    // The working tables of the itemised costs, with rows for assets 1 to 3 of client 7
    // and one row of another client (made afresh at each call).
    std::shared_ptr<db::Database> costRows() {
        auto work = db::Database::OpenOrCreate(data::CD().app.DbPathPersonWork);
        for (const char* const* t = individual::CGTCostTables(); *t; ++t) {
            std::vector<db::ColumnDef> cols(3);
            cols[0].name = "DCLNO";
            cols[1].name = "Cost";
            cols[2].name = "CGTAsset Number";
            if (work->TableExists(QString::fromLatin1(*t))) work->DropTable(QString::fromLatin1(*t));
            work->CreateTable(QString::fromLatin1(*t), cols);
            const QString table = db::Quote(QString::fromLatin1(*t));
            for (int n = 1; n <= 3; ++n)
                work->Execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(table), {7, n * 100, n});
            work->Execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(table), {8, 999, 3});
        }
        return work;
    }
    static std::vector<std::pair<int, int>> rows(db::Database& work, const char* table) {
        auto r =
            work.Query(QStringLiteral("SELECT DCLNO, %1 FROM %2 ORDER BY DCLNO, %1")
                           .arg(db::Quote(QStringLiteral("CGTAsset Number")), db::Quote(QString::fromLatin1(table))));
        std::vector<std::pair<int, int>> out;
        for (size_t i = 0; i < r.rows.size(); ++i)
            out.emplace_back(r.value(i, QStringLiteral("DCLNO")).toInt(),
                             r.value(i, QStringLiteral("CGTAsset Number")).toInt());
        return out;
    }
    static void threeAssets() {
        for (int i = 1; i <= 3; ++i) {
            individual::AddCGTAsset(P());
            P().CGTAssets[static_cast<size_t>(i)].AssetDesc = QStringLiteral("Asset %1").arg(i);
        }
    }
};

TEST_F(CGTCalculator, AnAssetReachesTheIncomeCodesOnOk) {
    P().MarriageDet = QStringLiteral("Not married");
    ui::Form* form = &ui::Get<frmCGTCalcIncome>();
    ASSERT_NE(form, nullptr);
    auto& w = ui::Get<frmCGTCalcIncome>();
    form->Show();
    EXPECT_EQ(data::CD().app.CGTCalcOpen, 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Capital Gains Tax Calculator :  Asset number 0 of 0"));
    w.cmdAdd_Click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Capital Gains Tax Calculator :  Asset number 1 of 1"));
    w.txtDescription->setText(QStringLiteral("Listed shares"));
    w.dtAquired->setValue(40000);
    w.dtSale->setValue(45838);
    w.numOrigPurPrice->setValue(100000);
    w.numSellPrice->setValue(300000);
    EXPECT_EQ(P().CGTAssets[1].SellPrice, 300000);
    EXPECT_EQ(P().CGTAssets[1].CapGain, 0); // an amount only stores
    // Closing through the file commands' routine is the same as OK.
    individual::OkOpenCGTCalculator();
    EXPECT_EQ(data::CD().app.CGTCalcOpen, 0);
    EXPECT_FALSE(ui::IsLoaded<frmCGTCalcIncome>());
    EXPECT_EQ(P().CapGain4250, 200000);
    EXPECT_NEAR(P().TACapGain, 64000, 1e-9);
}

// The previous year's assessed loss is no capital loss: the field is kept but never
// offered, not when the calculator opens and not once a described asset opens the rest.
TEST_F(CGTCalculator, ThePreviousYearsAssessedLossIsNeverOffered) {
    auto& w = ui::Get<frmCGTCalcIncome>();
    w.Show();
    EXPECT_FALSE(w.numPrevYearAmt->isVisibleTo(&w));
    EXPECT_FALSE(w.numPrevYearAmt->isEnabled());
    EXPECT_EQ(w.numPrevYearAmt->MinValue(), 0);
    EXPECT_EQ(w.numPrevYearAmt->MaxValue(), 99999999);
    w.cmdAdd_Click();
    w.txtDescription->setText(QStringLiteral("Listed shares"));
    ASSERT_TRUE(w.numOrigPurPrice->isEnabled()); // the asset's fields are open
    EXPECT_FALSE(w.numPrevYearAmt->isVisibleTo(&w));
    EXPECT_FALSE(w.numPrevYearAmt->isEnabled());
}

TEST_F(CGTCalculator, ALossShowsAsANegativeGain) {
    P().MarriageDet = QStringLiteral("Not married");
    threeAssets();
    auto& a = P().CGTAssets[1];
    a.DateAquired = 40000;
    a.DateSale = 45838;
    a.OrigPurPrice = 300000;
    a.SellPrice = 100000;
    ui::Get<frmCGTCalcIncome>().Show();
    auto& w = ui::Get<frmCGTCalcIncome>();
    EXPECT_EQ(w.numCapGain->Value(), -200000);
    EXPECT_EQ(w.numTotCapGain->Value(), -200000);
    w.cmdForward_Click();
    EXPECT_EQ(P().CGTAssetShown, 2);
    w.cmdBack_Click();
    w.cmdBack_Click();
    EXPECT_EQ(P().CGTAssetShown, 3); // Back from the first wraps to the last
}

TEST_F(CGTCalculator, DeleteRenumbersRowsAndAssetsTogether) {
    auto work = costRows();
    threeAssets();
    P().CGTAssets[3].ItemiseSaleCost = 1;
    individual::DeleteCGTAsset(P(), *work, 7, 2);
    EXPECT_EQ(P().CGTMaxNum, 2);
    EXPECT_EQ(P().CGTAssets[2].AssetDesc, QStringLiteral("Asset 3"));
    EXPECT_EQ(P().CGTAssets[2].ItemiseSaleCost, 1);
    for (const char* const* t = individual::CGTCostTables(); *t; ++t) {
        const std::vector<std::pair<int, int>> expected = {{7, 1}, {7, 2}, {8, 3}};
        EXPECT_EQ(rows(*work, *t), expected) << *t;
    }
}

TEST_F(CGTCalculator, AFailedDeleteChangesNothing) {
    auto work = costRows();
    threeAssets();
    work->DropTable(QStringLiteral("TempCGTSaleCost")); // fails after two tables were changed
    EXPECT_THROW(individual::DeleteCGTAsset(P(), *work, 7, 2), db::Error);
    EXPECT_EQ(P().CGTMaxNum, 3);
    EXPECT_EQ(P().CGTAssets[2].AssetDesc, QStringLiteral("Asset 2"));
    const std::vector<std::pair<int, int>> untouched = {{7, 1}, {7, 2}, {7, 3}, {8, 3}};
    EXPECT_EQ(rows(*work, "TempCGTAcqCost"), untouched);
    EXPECT_EQ(rows(*work, "TempCGTImproveMade"), untouched);
}

TEST_F(CGTCalculator, UnloadClearsTheItemiseReturnSoAReopenFills) {
    threeAssets();
    P().CGTAssets[1].SellPrice = 5000;
    individual::CGTItemise().CGTItemiseReturned = 1;
    auto& w = ui::Get<frmCGTCalcIncome>();
    w.Unload();
    EXPECT_EQ(individual::CGTItemise().CGTItemiseReturned, 0);
    ui::Get<frmCGTCalcIncome>().Show();
    EXPECT_EQ(ui::Get<frmCGTCalcIncome>().numSellPrice->Value(), 5000);
}

// What the calculator hands back shows at once, without Calculate: code 4250 on the income
// screen, and the tax due that the status bar shows.
TEST_F(CGTCalculator, OkShowsTheGainOnTheIncomeScreenAndInTheTaxDue) {
    P().MarriageDet = QStringLiteral("Not married");
    P().Other4214 = 400000;
    QStringList due;
    test_support::WindowSideStandIn windows;
    windows.assessment = [&due](const engine::AssessmentDisplay& d) { due << d.dueAmount; };
    auto& income = ui::Get<individual::frmIncome>();
    income.Show();
    QApplication::processEvents();
    ASSERT_FALSE(due.isEmpty());
    const QString before = due.back();
    income.cmdItemise[10]->DoClick();
    ASSERT_TRUE(ui::IsLoaded<frmCGTCalcIncome>());
    auto& w = ui::Get<frmCGTCalcIncome>();
    w.cmdAdd_Click();
    w.txtDescription->setText(QStringLiteral("Listed shares"));
    w.dtAquired->setValue(40000);
    w.dtSale->setValue(45838);
    w.numOrigPurPrice->setValue(100000);
    w.numSellPrice->setValue(300000);
    due.clear();
    w.cmdOk->DoClick();
    QApplication::processEvents();
    EXPECT_EQ(income.num(QStringLiteral("num4250CapGain"))->Value(), 200000);
    ASSERT_FALSE(due.isEmpty());
    EXPECT_NE(due.back(), before);
    income.Unload();
}

// The calculator's Itemise buttons open the grid of the same screens with nothing installed
// by the main window: without an asset only the known gains can be itemised; a unit trust
// has no improvements to itemise; another asset has them.
TEST_F(CGTCalculator, ItemiseButtonsWorkWithNothingInstalled) {
    struct Case {
        const char* type; // nullptr: no asset
        bool acquisition, improvements, sale, knownGains;
    } cases[] = {
        {nullptr, false, false, false, true},
        {"UT", true, false, true, true},
        {"OA", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type ? c.type : "no asset");
        P() = data::Person{};
        if (c.type) {
            individual::AddCGTAsset(P());
            P().cgtAsset().CGTAsset = QString::fromLatin1(c.type);
            P().cgtAsset().AssetDesc = QStringLiteral("An asset");
        }
        auto& w = ui::Get<frmCGTCalcIncome>();
        w.Show();
        EXPECT_EQ(w.cmdItemise[0]->isEnabled(), c.acquisition);
        EXPECT_EQ(w.cmdItemise[1]->isEnabled(), c.improvements);
        EXPECT_EQ(w.cmdItemise[2]->isEnabled(), c.sale);
        EXPECT_EQ(w.cmdItemise[4]->isEnabled(), c.knownGains);
        w.cmdItemise[4]->click();
        EXPECT_TRUE(ui::IsLoaded<individual::frmItemise>());
        EXPECT_EQ(P().ItemiseCaller, "CGTAdditCapGain");
        EXPECT_FALSE(w.isEnabled()); // the grid's OK enables it again
        if (ui::IsLoaded<individual::frmItemise>()) ui::Get<individual::frmItemise>().Unload();
        w.Unload();
    }
}

// An asset acquired on or after the valuation date (1 October 2001) has no value on it:
// the appraised and deemed values and the improvements before it are not offered; one
// acquired before it, or with no date, has them. Paging shows each asset's own.
TEST_F(CGTCalculator, ValuesOnTheValuationDateAreOfferedOnlyForAnAssetHeldBeforeIt) {
    P().MarriageDet = QStringLiteral("Not married");
    auto& w = ui::Get<frmCGTCalcIncome>();
    w.Show();
    w.cmdAdd_Click();
    w.txtDescription->setText(QStringLiteral("Holiday flat"));
    struct Case {
        int type; // Option4: 1 property, 2 small business, 3 other asset
        double acquired;
        bool offered;
    } cases[] = {
        {1, 37164, true},                     // 30 September 2001
        {1, 37165, false},                    // 1 October 2001, the valuation date
        {3, 40000, false},                    // 6 July 2009
        {2, 30000, true},                     // 19 February 1982
        {3, data::CGTAssetRec::NoDate, true}, // no date: the 20% rule or a valuation
        {2, 45000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("type %1, acquired %2").arg(c.type).arg(c.acquired).toStdString());
        w.Option4[c.type]->setValue(true);
        w.Option4[c.type]->Click();
        w.dtAquired->setValue(c.acquired);
        EXPECT_EQ(w.numAppVal->isEnabled(), c.offered);
        EXPECT_EQ(w.numDeemVal->isEnabled(), c.offered);
        EXPECT_EQ(w.numImproveMadeBefore->isEnabled(), c.offered);
        EXPECT_EQ(w.numImproveMade->isEnabled(), true);
    }
    // A second asset, acquired before the valuation date; paging shows each one's own.
    w.dtAquired->setValue(40000);
    w.cmdAdd_Click();
    w.txtDescription->setText(QStringLiteral("Farm"));
    w.Option4[1]->setValue(true);
    w.Option4[1]->Click();
    w.dtAquired->setValue(30000);
    EXPECT_TRUE(w.numDeemVal->isEnabled());
    w.cmdBack_Click();
    EXPECT_EQ(w.txtDescription->text(), "Holiday flat");
    EXPECT_FALSE(w.numDeemVal->isEnabled());
    EXPECT_FALSE(w.numAppVal->isEnabled());
    w.cmdForward_Click();
    EXPECT_EQ(w.txtDescription->text(), "Farm");
    EXPECT_TRUE(w.numDeemVal->isEnabled());
    EXPECT_TRUE(w.numAppVal->isEnabled());
}

// The deemed value on 1 October 2001 follows the asset's date for the default kind (shares)
// too, from the first entry: a share bought in 2015 has none, one bought in 1990 may have one.
TEST_F(CGTCalculator, TheDeemedValueFollowsTheDateOfANewShareFromTheStart) {
    P().MarriageDet = QStringLiteral("Not married");
    auto& w = ui::Get<frmCGTCalcIncome>();
    w.Show();
    struct Case {
        double acquired;
        bool offered;
    } cases[] = {{42064, false}, {32874, true}, {37165, false}, {37164, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("acquired %1").arg(c.acquired).toStdString());
        w.cmdAdd_Click();
        w.txtDescription->setText(QStringLiteral("Shares %1").arg(c.acquired));
        ASSERT_EQ(P().cgtAsset().CGTAsset, QStringLiteral("UT"));
        w.dtAquired->setValue(c.acquired);
        EXPECT_EQ(w.numAppVal->isEnabled(), c.offered);
        EXPECT_EQ(w.numDeemVal->isEnabled(), c.offered);
        EXPECT_EQ(w.Label1[6]->isEnabled(), c.offered);
    }
    // Paging back to the 2015 share shows it closed as well.
    w.cmdBack_Click();
    w.cmdBack_Click();
    w.cmdBack_Click();
    EXPECT_EQ(w.txtDescription->text(), QStringLiteral("Shares 42064"));
    EXPECT_FALSE(w.numDeemVal->isEnabled());
}

// Par 57(3): the remainder of the R1.8 million lifetime limit belongs to the client, typed
// on the year's first small business asset. Each list is worked out first (a later asset
// then holds what the ones before it left, as a saved client's rows do), then changed;
// every asset is worked out again, as paging through them does. Gains worked from the Act
// (each asset bought after the valuation date for 500 000, every small business
// qualifying):
//   1 200 000 and 1 000 000, 1 800 000 typed; the first deleted: 1 000 000 within the
//     remainder: 0 (the second's own leftover of 600 000 taken as typed taxed 400 000);
//   the same, the first made "Other asset": its 1 200 000 is taxed, the second's
//     1 000 000 is within the client's 1 800 000: 1 200 000 in all;
//   the same, the first made "Other asset" and then a small business again: as before the
//     change, 0 and 1 000 000 - 600 000 = 400 000;
//   500 000 (other asset), 700 000 with 1 000 000 typed, 600 000; the first made a small
//     business, now the year's first: 500 000 and 500 000 of the 1 000 000 excluded, 0
//     left for the third: 0 + 200 000 + 600 000 = 800 000 (each asset's own remainder
//     would have excluded all 1 800 000);
//   1 200 000 with 1 800 000 typed, 1 000 000, 300 000; the second deleted: 1 200 000
//     and 300 000 within 1 800 000: 0;
//   100 000 (other asset), 1 200 000 with 500 000 typed, 1 000 000; the other asset
//     deleted: 700 000 + 1 000 000 = 1 700 000;
//   300 000 with 500 000 typed, 400 000; the first deleted: 400 000 within 500 000: 0
//     (the second's leftover of 200 000 taken as typed taxed 200 000).
TEST_F(CGTCalculator, TheSmallBusinessRemainderIsTheClientsThroughDeletesAndKindChanges) {
    struct Asset {
        const char* type;
        double gain, typed; // typed: SB750PortDed (a new asset's own default 1 800 000)
    };
    struct Step {
        int asset;
        const char* type; // nullptr: delete the asset
    };
    struct Row {
        const char* name;
        std::vector<Asset> assets;
        std::vector<Step> steps;
        std::vector<double> taxable, shown; // shown: SB750PortDed after (small business assets only, else -1)
        double total;
    } rows[] = {
        {"the first deleted",
         {{"SB", 1200000, 1800000}, {"SB", 1000000, 1800000}},
         {{1, nullptr}},
         {0},
         {1800000},
         0},
        {"the first's kind changed",
         {{"SB", 1200000, 1800000}, {"SB", 1000000, 1800000}},
         {{1, "OA"}},
         {1200000, 0},
         {-1, 1800000},
         1200000},
        {"the first's kind changed and back",
         {{"SB", 1200000, 1800000}, {"SB", 1000000, 1800000}},
         {{1, "OA"}, {1, "SB"}},
         {0, 400000},
         {1800000, 600000},
         400000},
        {"reordered: an earlier asset made a small business",
         {{"OA", 500000, 1800000}, {"SB", 700000, 1000000}, {"SB", 600000, 1800000}},
         {{1, "SB"}},
         {0, 200000, 600000},
         {1000000, 500000, 0},
         800000},
        {"a later one deleted",
         {{"SB", 1200000, 1800000}, {"SB", 1000000, 1800000}, {"SB", 300000, 1800000}},
         {{2, nullptr}},
         {0, 0},
         {1800000, 600000},
         0},
        {"an asset before the first deleted",
         {{"OA", 100000, 1800000}, {"SB", 1200000, 500000}, {"SB", 1000000, 1800000}},
         {{1, nullptr}},
         {700000, 1000000},
         {500000, 0},
         1700000},
        {"the first deleted, a remainder below the limit",
         {{"SB", 300000, 500000}, {"SB", 400000, 1800000}},
         {{1, nullptr}},
         {0},
         {500000},
         0},
    };
    auto work = costRows();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        P() = data::Person{};
        P().MarriageDet = QStringLiteral("Not married");
        for (const Asset& x : r.assets) {
            individual::AddCGTAsset(P());
            auto& a = P().cgtAsset();
            a.CGTAsset = QString::fromLatin1(x.type);
            a.AssetDesc = QStringLiteral("Business");
            a.DateAquired = 40000;
            a.DateSale = 45838;
            a.OrigPurPrice = 500000;
            a.SellPrice = 500000 + x.gain;
            a.SBFiveDed = QStringLiteral("Yes");
            a.SB750PortDed = x.typed;
        }
        auto workAll = [] {
            for (int n = 1; n <= P().CGTMaxNum; ++n) {
                P().CGTAssetIdx = static_cast<int16_t>(n);
                individual::CGTCALC(P());
            }
        };
        workAll();
        for (const Step& step : r.steps) {
            if (step.type) {
                P().CGTAssetIdx = static_cast<int16_t>(step.asset);
                individual::SetCGTAssetType(P(), QString::fromLatin1(step.type));
            } else {
                individual::DeleteCGTAsset(P(), *work, 7, step.asset);
            }
            workAll();
        }
        ASSERT_EQ(P().CGTMaxNum, static_cast<int>(r.taxable.size()));
        for (size_t i = 0; i < r.taxable.size(); ++i) {
            const auto& a = P().CGTAssets[i + 1];
            EXPECT_NEAR(a.CapGain, r.taxable[i], 0.005) << "asset " << i + 1;
            if (r.shown[i] >= 0) {
                EXPECT_NEAR(a.SB750PortDed, r.shown[i], 0.005) << "asset " << i + 1;
            }
        }
        EXPECT_NEAR(P().TotCapGain, r.total, 0.005);
    }
}

// The two small businesses through the window: the first made "Other asset" with
// its option, or deleted with Delete and Yes; the second keeps the client's 1 800 000.
TEST_F(CGTCalculator, TheWindowsKindOptionAndDeleteKeepTheClientsRemainder) {
    for (const bool del : {false, true}) {
        SCOPED_TRACE(del ? "deleted" : "made other asset");
        costRows();
        P() = data::Person{};
        P().MarriageDet = QStringLiteral("Not married");
        testing_support::FileIs(data::Kind::Person, {7, true, false}); // the stored file 7: its working rows carry 7
        for (double gain : {1200000.0, 1000000.0}) {
            individual::AddCGTAsset(P());
            auto& a = P().cgtAsset();
            a.CGTAsset = QStringLiteral("SB");
            a.AssetDesc = QStringLiteral("Business");
            a.DateAquired = 40000;
            a.DateSale = 45838;
            a.OrigPurPrice = 500000;
            a.SellPrice = 500000 + gain;
            a.SBFiveDed = QStringLiteral("Yes");
        }
        auto& w = ui::Get<frmCGTCalcIncome>();
        w.Show();
        w.cmdForward_Click();
        w.cmdBack_Click(); // the second one worked out: it holds the 600 000 left
        ASSERT_EQ(P().CGTAssets[2].SB750PortDed, 600000);
        EXPECT_NEAR(w.numTotCapGain->Value(), 400000, 0.005);
        if (del) {
            ui::script::QueueAnswer(ui::vbYes);
            w.cmdDelete->DoClick();
        } else {
            w.Option4[3]->setValue(true);
            w.Option4[3]->Click();
        }
        w.cmdCalculate->DoClick();
        EXPECT_NEAR(w.numTotCapGain->Value(), del ? 0 : 1200000, 0.005);
        const int second = del ? 1 : 2;
        EXPECT_EQ(P().CGTAssets[static_cast<size_t>(second)].SB750PortDed, 1800000);
        w.Unload();
    }
}

// Delete asks before it removes an asset's typed figures: Yes deletes it with its itemised
// rows; No, or the box closed (Esc, the title bar: vbCancel from a box without Cancel is
// never Yes), leaves the list, the rows, the screen and the caption as they were.
TEST_F(CGTCalculator, DeleteAsksFirstAndOnlyYesDeletes) {
    struct Case {
        const char* name;
        int answer;
        bool deleted;
    } cases[] = {{"Yes", ui::vbYes, true}, {"No", ui::vbNo, false}, {"closed", ui::vbCancel, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto work = costRows();
        P() = data::Person{};
        testing_support::FileIs(data::Kind::Person, {7, true, false}); // the stored file 7: its working rows carry 7
        threeAssets();
        P().CGTAssets[2].SellPrice = 250000;
        auto& w = ui::Get<frmCGTCalcIncome>();
        w.Show();
        w.cmdForward_Click();
        ASSERT_EQ(P().CGTAssetIdx, 2);
        ui::script::ClearRecord();
        ui::script::QueueAnswer(c.answer);
        w.cmdDelete->DoClick();
        const auto& shown = ui::script::Record();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QStringLiteral("Delete the asset Asset 2 (asset 2 of 3)?"));
        EXPECT_EQ(shown[0].title, QStringLiteral("DELETE !"));
        EXPECT_EQ(shown[0].style, ui::vbYesNo | ui::vbQuestion);
        const std::vector<std::pair<int, int>> kept = {{7, 1}, {7, 2}, {7, 3}, {8, 3}};
        const std::vector<std::pair<int, int>> renumbered = {{7, 1}, {7, 2}, {8, 3}};
        if (c.deleted) {
            EXPECT_EQ(P().CGTMaxNum, 2);
            EXPECT_EQ(P().CGTAssets[2].AssetDesc, QStringLiteral("Asset 3"));
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Capital Gains Tax Calculator :  Asset number 1 of 2"));
            EXPECT_EQ(rows(*work, "TempCGTSaleCost"), renumbered);
        } else {
            EXPECT_EQ(P().CGTMaxNum, 3);
            EXPECT_EQ(P().CGTAssetIdx, 2);
            EXPECT_EQ(P().CGTAssets[2].AssetDesc, QStringLiteral("Asset 2"));
            EXPECT_EQ(P().CGTAssets[2].SellPrice, 250000);
            EXPECT_EQ(w.txtDescription->text(), QStringLiteral("Asset 2"));
            EXPECT_EQ(w.numSellPrice->Value(), 250000);
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Capital Gains Tax Calculator :  Asset number 2 of 3"));
            EXPECT_EQ(rows(*work, "TempCGTSaleCost"), kept);
        }
        w.Unload();
    }
}

// Esc on the real question, as the user presses it: nothing is deleted. An asset without a
// description (Add pressed) is named by its number alone.
TEST_F(CGTCalculator, EscOnTheDeleteQuestionKeepsTheAsset) {
    auto work = costRows();
    testing_support::FileIs(data::Kind::Person, {7, true, false}); // the stored file 7: its working rows carry 7
    threeAssets();
    auto& w = ui::Get<frmCGTCalcIncome>();
    w.Show();
    w.cmdForward_Click();
    w.cmdForward_Click();
    w.cmdAdd_Click(); // a fourth, not yet described
    ASSERT_TRUE(w.cmdDelete->isEnabled());
    ui::script::End(); // a real box, answered by the key below
    QString asked;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        asked = box->text();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &esc);
    });
    poll.start(0);
    w.cmdDelete_Click();
    poll.stop();
    ui::script::Begin();
    EXPECT_EQ(asked, QStringLiteral("Delete the asset (asset 4 of 4)?"));
    EXPECT_EQ(P().CGTMaxNum, 4);
    EXPECT_EQ(P().CGTAssetIdx, 4);
    const std::vector<std::pair<int, int>> kept = {{7, 1}, {7, 2}, {7, 3}, {8, 3}};
    EXPECT_EQ(rows(*work, "TempCGTAcqCost"), kept);
}

// A disposal outside the period assessed (a deceased's or an emigrant's short period)
// belongs to another assessment. With a period from 31/08/2025: a date of sale typed before
// it is refused with a message naming the period, and stays in the field as typed to be
// corrected; a date inside it is taken.
TEST_F(CGTCalculator, TheDateOfSaleIsHeldToThePeriodAssessed) {
    const double periodStart = vb::FromQDate(QDate(2025, 8, 31));
    struct Case {
        const char* typed;
        bool taken;
    } cases[] = {
        {"30/08/2025", false}, {"31/08/2025", true}, {"28/02/2026", true}, {"01/03/2025", false}, {"01/03/2026", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        P() = data::Person{};
        P().MarriageDet = QStringLiteral("Not married");
        P().pers9 = periodStart;
        P().AssStartDateEntered = 1;
        auto& w = ui::Get<frmCGTCalcIncome>();
        w.Show();
        w.cmdAdd_Click();
        w.txtDescription->setText(QStringLiteral("Listed shares"));
        w.dtAquired->setValue(40000);
        ui::script::ClearRecord();
        ASSERT_TRUE(ui_test::Focus(w.dtSale));
        ui_test::SelectAllText();
        ui_test::Type(QString::fromLatin1(c.typed));
        w.dtSale->Commit();
        if (c.taken) {
            EXPECT_TRUE(ui::script::MessageTexts().isEmpty());
            EXPECT_EQ(P().CGTAssets[1].DateSale, vb::FromQDate(QDate::fromString(c.typed, "dd/MM/yyyy")));
        } else {
            ASSERT_EQ(ui::script::MessageTexts().size(), 1);
            EXPECT_EQ(ui::script::MessageTexts()[0],
                      QStringLiteral("The date entered is out of range! \r\nPlease enter a date that is after the "
                                     "\r\nDate acquired (06/07/2009) and after 01/10/2001\r\nand within the "
                                     "period assessed (31/08/2025 to 28/02/2026)!"));
            EXPECT_EQ(P().CGTAssets[1].DateSale, data::CGTAssetRec::NoDate);
            EXPECT_EQ(w.dtSale->text(), QString::fromLatin1(c.typed)); // kept to be corrected
        }
        w.Unload();
    }
}

// The whole year keeps the field's own words.
TEST_F(CGTCalculator, TheWholeYearsSaleDateMessageKeepsItsWords) {
    EXPECT_EQ(individual::CGTSaleDateRangeMessage(QStringLiteral("06/07/2009"), 45717, 46081),
              QStringLiteral("The date entered is out of range! \r\nPlease enter a date that is after the \r\n"
                             "Date acquired (06/07/2009) and after 01/10/2001\r\nand within the current tax year!"));
}

// An asset whose date of sale lies outside the period (typed before the period was
// shortened) is named at Calculate and at OK; its figures are kept as typed and counted.
// Inside the period nothing is said.
TEST_F(CGTCalculator, CalculateAndOkNameASaleOutsideThePeriod) {
    const double periodStart = vb::FromQDate(QDate(2025, 8, 31));
    struct Case {
        const char* name;
        double sold;
        bool told;
    } cases[] = {
        {"the day before the period", periodStart - 1, true},
        {"the period's first day", periodStart, false},
        {"no date of sale", data::CGTAssetRec::NoDate, false},
    };
    for (const Case& c : cases) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (ok ? ", OK" : ", Calculate"));
            P() = data::Person{};
            P().MarriageDet = QStringLiteral("Not married");
            P().pers9 = periodStart;
            P().AssStartDateEntered = 1;
            individual::AddCGTAsset(P());
            auto& a = P().cgtAsset();
            a.AssetDesc = QStringLiteral("Listed shares");
            a.DateAquired = 40000;
            a.DateSale = c.sold;
            a.OrigPurPrice = 100000;
            a.SellPrice = 300000;
            auto& w = ui::Get<frmCGTCalcIncome>();
            w.Show();
            ui::script::ClearRecord();
            (ok ? w.cmdOk : w.cmdCalculate)->DoClick();
            const QStringList texts = ui::script::MessageTexts();
            if (c.told) {
                ASSERT_EQ(texts.size(), 1);
                EXPECT_EQ(texts[0], QStringLiteral("This asset was sold outside the period assessed (31/08/2025 to "
                                                   "28/02/2026):\r\nAsset 1 Listed shares: sold on 30/08/2025\r\n"
                                                   "Its gain or loss is still counted in this assessment. Correct "
                                                   "the date of sale, or the period in Personal Details."));
            } else {
                EXPECT_TRUE(texts.isEmpty());
            }
            EXPECT_EQ(P().CGTAssets[1].DateSale, c.sold);
            EXPECT_EQ(P().TotCapGain, c.sold == data::CGTAssetRec::NoDate ? 0 : 200000);
            if (ui::IsLoaded<frmCGTCalcIncome>()) w.Unload();
        }
    }
}

// Two assets outside a deceased's period (he died on 30/08/2025) are named together.
TEST(CGTSoldOutside, TheAssetsOutsideThePeriodAreNamedTogether) {
    data::Person p;
    const double died = vb::FromQDate(QDate(2025, 8, 30));
    const double sold[] = {died, died + 1, data::CGTAssetRec::NoDate, 46081};
    for (double d : sold) {
        individual::AddCGTAsset(p);
        p.cgtAsset().DateSale = d;
        p.cgtAsset().AssetDesc = QStringLiteral("Asset %1").arg(p.CGTMaxNum);
    }
    EXPECT_EQ(individual::CGTAssetsSoldOutside(p, 45717, died), (std::vector<int>{2, 4}));
    EXPECT_EQ(individual::CGTSoldOutsideMessage(p, 45717, died),
              QStringLiteral("These assets were sold outside the period assessed (01/03/2025 to 30/08/2025):\r\n"
                             "Asset 2 Asset 2: sold on 31/08/2025\r\nAsset 4 Asset 4: sold on 28/02/2026\r\n"
                             "Their gains and losses are still counted in this assessment. Correct the date of "
                             "sale, or the period in Personal Details."));
    EXPECT_TRUE(individual::CGTAssetsSoldOutside(p, 45717, 46081).empty());
    EXPECT_TRUE(individual::CGTSoldOutsideMessage(p, 45717, 46081).isEmpty());
    // The period as the assessment takes it: the whole year until a day is entered.
    EXPECT_EQ(individual::PeriodAssessed(p).firstDay, 45717);
    EXPECT_EQ(individual::PeriodAssessed(p).lastDay, 46081);
    p.pers10 = died;
    p.AssEndDateEntered = 1;
    EXPECT_EQ(individual::PeriodAssessed(p).lastDay, died);
}

} // namespace
