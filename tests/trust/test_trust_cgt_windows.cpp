// The trust's capital gains calculator, report window and provisional estimates window:
// what they show, what OK hands over and the faults they no longer have.

#include "fixtures.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/ui_keys.h"

#include "data/ClientData.h"
#include "individual/frmItemise.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/frmProvTaxTrust.h"
#include "trust/frmTrustIncExp.h"
#include "trust/frmTrustReport.h"
#include "trust/trust_cgt_print.h"
#include "trust/trust_records.h"

#include <QDate>
#include <gtest/gtest.h>

using trust_tests::day;
using trust_tests::T;
using trust_tests::TrustFolderTest;

namespace {

void threeAssets() {
    for (int i = 0; i < 3; ++i) trust::AddTrustCGTAsset(T());
    auto& a = T().CGTAssets[0];
    a.TAssetDesc = QStringLiteral("Shares");
    a.TCGTAsset = QStringLiteral("OA");
    a.TDateAquired = day(2010, 3, 1);
    a.TDateSale = day(2025, 7, 1);
    a.TOrigPurPrice = 200000;
    a.TAcquiCost = 10000;
    a.TImproveMade = 20000;
    a.TSaleCost = 5000;
    a.TSellPrice = 400000;
    T().CGTAssets[1].TAssetDesc = QStringLiteral("Flat");
    T().CGTAssets[1].TDateAquired = day(1985, 5, 5); // no sale: the stored date stays
}

TEST_F(TrustFolderTest, CalculatorLoadsComputesAndHandsOver) {
    threeAssets();
    T().CGLossPrevYear = -80000;
    auto& inc = ui::Get<trust::frmTrustIncExp>();
    inc.Show();
    inc.cmdItemise_Click(5);
    auto& w = ui::Get<trust::frmCGTCalcTrust>();
    EXPECT_EQ(w.Caption(), QStringLiteral("Capital Gains Tax Calculator :  Asset number 1 of 3"));
    EXPECT_EQ(data::CD().app.CGTCalcTrustOpen, 1);
    EXPECT_FALSE(inc.isEnabled());
    EXPECT_TRUE(w.Option4[3]->Value());
    EXPECT_DOUBLE_EQ(w.numCapGain->Value(), 165000);
    EXPECT_DOUBLE_EQ(w.numTotCapGain->Value(), 165000);
    EXPECT_FALSE(w.numAppVal->isEnabled());  // bought after the valuation date
    EXPECT_FALSE(w.numDeemVal->isEnabled()); // no deemed value on it either
    w.cmdForward_Click();
    EXPECT_EQ(w.Caption(), QStringLiteral("Capital Gains Tax Calculator :  Asset number 2 of 3"));
    EXPECT_TRUE(w.numAppVal->isEnabled()); // held since 1985
    EXPECT_TRUE(w.numDeemVal->isEnabled());
    EXPECT_DOUBLE_EQ(T().CGTAssets[1].TDateAquired, day(1985, 5, 5));
    w.cmdBack_Click();
    w.cmdBack_Click();
    EXPECT_EQ(T().TCGTAssetShown, 3);

    w.cmdOk_Click();
    EXPECT_EQ(data::CD().app.CGTCalcTrustOpen, 0);
    EXPECT_TRUE(inc.isEnabled());
    EXPECT_DOUBLE_EQ(T().TrustCapGain, 165000 - 80000);
    EXPECT_DOUBLE_EQ(inc.numCapGain->Value(), 85000);
    EXPECT_DOUBLE_EQ(T().CGLossNextYear, 0);
    EXPECT_EQ(T().ItemiseCapGain, 1);
    EXPECT_TRUE(inc.numCapGain->isReadOnly());
}

// Par 80(2) before par 8 and 9: the gain of 100 000 vested in a resident beneficiary is
// disregarded first, so the loss of 20 000 brought forward is carried on whole and none
// of the trust's interest is offset (before: 16 000 off the interest, nothing carried).
TEST_F(TrustFolderTest, CalculatorOkCarriesTheLossForwardPastAVestedGain) {
    trust::AddTrustCGTAsset(T());
    auto& a = T().CGTAssets[0];
    a.TAssetDesc = QStringLiteral("Shares");
    a.TCGTAsset = QStringLiteral("OA");
    a.TDateAquired = day(2010, 3, 1);
    a.TDateSale = day(2025, 7, 1);
    a.TOrigPurPrice = 100000;
    a.TSellPrice = 200000;
    a.TLessCGPortCGC = 100000;
    T().CGLossPrevYear = -20000;
    T().TInterest = 100000;
    data::TrustBeneficiary b;
    b.TrustBenName = QStringLiteral("Son");
    b.CGTIncome = 100000;
    T().Beneficiaries.push_back(b);
    auto& inc = ui::Get<trust::frmTrustIncExp>();
    inc.Show();
    inc.cmdItemise_Click(5);
    auto& w = ui::Get<trust::frmCGTCalcTrust>();
    EXPECT_DOUBLE_EQ(w.numCapGain->Value(), 100000);
    w.cmdOk_Click();
    EXPECT_DOUBLE_EQ(T().TrustCapGain, 80000); // the gains with the loss brought forward in them
    EXPECT_DOUBLE_EQ(T().CGLossNextYear, -20000);
    inc.cmdCalculate->DoClick();
    EXPECT_DOUBLE_EQ(inc.numNetTaxCG->Value(), 0);
    EXPECT_DOUBLE_EQ(inc.numRetainInTrust->Value(), 100000);
    EXPECT_DOUBLE_EQ(inc.numTaxCommit->Value(), 45000);
    EXPECT_DOUBLE_EQ(T().CGLossNextYear, -20000);
}

TEST_F(TrustFolderTest, TypedGainSurvivesPrintingAndTheCommandsOk) {
    T().TrustCapGain = 12345;     // typed in the income and expenditure window
    trust::AddTrustCGTAsset(T()); // an asset nobody described
    T().TInclCGTItemised = 1;
    data::CD().print.PrintDestination = 0;
    ASSERT_TRUE(trust::TrustCGTPrint());
    EXPECT_FALSE(ui::IsLoaded<trust::frmCGTCalcTrust>());
    EXPECT_EQ(data::CD().app.CGTCalcTrustOpen, 0);
    // Even with the calculator open, its OK (run by Save) leaves the typed gain.
    auto& w = ui::Get<trust::frmCGTCalcTrust>();
    w.Show();
    w.cmdOk_Click();
    EXPECT_DOUBLE_EQ(T().TrustCapGain, 12345);
    EXPECT_EQ(T().ItemiseCapGain, 0);
}

TEST_F(TrustFolderTest, CalculatorRefusesAPositiveLossAndTheFiveHundredAndFirstAsset) {
    auto& w = ui::Get<trust::frmCGTCalcTrust>();
    w.Show();
    EXPECT_EQ(w.Caption(), QStringLiteral("Capital Gains Tax Calculator :  Asset number 0 of 0"));
    // Typed and left, a positive loss is refused: told, it stands as typed with the trust
    // keeping what it had, until Esc gives that back.
    ASSERT_TRUE(ui_test::Focus(w.numCGLossPrevYear));
    ui_test::Type(QStringLiteral("5000"));
    ui_test::Focus(w.cmdOk); // the calculator holds no asset yet: OK and Add are what takes the focus
    ASSERT_FALSE(ui::script::MessageTexts().isEmpty());
    EXPECT_EQ(ui::script::MessageTexts().last(), QStringLiteral("Only negative numbers can be entered here."));
    EXPECT_TRUE(ui::HoldsRefusedEntry(w.numCGLossPrevYear));
    EXPECT_DOUBLE_EQ(T().CGLossPrevYear, 0);
    ASSERT_TRUE(ui_test::Focus(w.numCGLossPrevYear));
    ui_test::Esc();
    EXPECT_FALSE(ui::HoldsRefusedEntry(w.numCGLossPrevYear));
    w.cmdAdd_Click();
    w.txtDescription->setText(QStringLiteral("Shares"));
    auto& a = T().CGTAssets[0];
    a.TDateAquired = day(2010, 3, 1);
    a.TDateSale = day(2025, 7, 1);
    a.TOrigPurPrice = 1000;
    a.TSellPrice = 2000;
    w.cmdOk_Click();
    EXPECT_DOUBLE_EQ(T().TrustCapGain, 1000); // the positive figure is not added
    EXPECT_DOUBLE_EQ(T().CGLossPrevYear, 0);

    while (T().TCGTMaxNum() < trust::kMaxTrustRecords) trust::AddTrustCGTAsset(T());
    auto& again = ui::Get<trust::frmCGTCalcTrust>();
    again.Show();
    ui::script::ClearRecord();
    T().TCGTAssetIdx = 1;
    again.cmdAdd_Click();
    EXPECT_EQ(T().TCGTMaxNum(), trust::kMaxTrustRecords);
    ASSERT_EQ(ui::script::MessageTexts().size(), 1);
    EXPECT_TRUE(ui::script::MessageTexts().first().contains(QLatin1String("at most 500")));
}

// The previous year's assessed loss is no capital loss: its field and labels are kept but
// never offered, not when the calculator opens and not once an asset with a description
// opens every other field.
TEST_F(TrustFolderTest, CalculatorNeverOffersThePreviousYearsAssessedLoss) {
    auto& w = ui::Get<trust::frmCGTCalcTrust>();
    w.Show();
    auto outOfReach = [&w](const char* when) {
        SCOPED_TRACE(when);
        for (QWidget* c : std::initializer_list<QWidget*>{w.numPrevYearAmt, w.Label1[23], w.Label1[11]}) {
            EXPECT_FALSE(c->isVisibleTo(&w)) << c->objectName().toStdString();
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        }
    };
    outOfReach("opened");
    EXPECT_EQ(w.Label1[23]->Caption(), QStringLiteral("Assessed loss brought forward from previous tax year"));
    EXPECT_EQ(w.Label1[11]->Caption(), QStringLiteral("R"));
    EXPECT_EQ(w.numPrevYearAmt->MinValue(), 0);
    EXPECT_EQ(w.numPrevYearAmt->MaxValue(), 99999999);
    w.cmdAdd_Click();
    w.txtDescription->setText(QStringLiteral("Shares"));
    ASSERT_TRUE(w.numOrigPurPrice->isEnabled()); // the asset's fields are open
    outOfReach("an asset described");
}

// With no asset every field of an asset is closed, the deemed value on 1 October 2001 too,
// whichever kind is chosen; a described asset held before the valuation date opens it.
TEST_F(TrustFolderTest, WithNoAssetTheDeemedValueIsClosedLikeTheAssetsOtherFields) {
    auto& w = ui::Get<trust::frmCGTCalcTrust>();
    w.Show();
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        if (kind > 0) w.Option4[kind]->click();
        for (QWidget* c : std::initializer_list<QWidget*>{w.numDeemVal, w.Label1[6], w.Label1[16], w.numAppVal,
                                                          w.numOrigPurPrice, w.numImproveMade, w.numSize})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    w.cmdAdd_Click();
    w.txtDescription->setText(QStringLiteral("Farm"));
    w.Option4[3]->click();
    EXPECT_TRUE(w.numDeemVal->isEnabled());
    EXPECT_TRUE(w.numOrigPurPrice->isEnabled());
}

TEST_F(TrustFolderTest, ReportWindowShowsTheAssessment) {
    T() = trust_tests::WorkedCase();
    T().IncFromPrevYear = 1000;
    T().CapExmInc = 4000;
    T().TrustIntTest = QStringLiteral("Testamentary");
    auto& w = ui::Get<trust::frmTrustReport>();
    w.Show();
    EXPECT_EQ(w.Caption(), QStringLiteral("Trust Report"));
    EXPECT_DOUBLE_EQ(w.numNonTaxInc[0]->Value(), 5000);
    EXPECT_DOUBLE_EQ(w.numTotals[3]->Value(), 35400);
    EXPECT_DOUBLE_EQ(w.numOverPaidTaxes->Value(), 600);
    EXPECT_TRUE(w.optTrustIntTest[1]->Value());
    EXPECT_TRUE(w.Label1[39]->isHidden()); // within the limit
    EXPECT_FALSE(w.Frame5->isVisible());
    EXPECT_FALSE(w.Check[2]->isEnabled());
    w.Check[1]->setValue(1);
    EXPECT_TRUE(w.Check[2]->isEnabled());
    EXPECT_FALSE(w.Check[5]->isEnabled()); // the gain is not the calculator's
}

// The report window has the printout's lines: each total is the sum of the lines above it
// (other income 300 000, foreign income 200 000 of which 180 000 dividends, a gain of 400 000
// with 100 000 vested in a non-resident, 50 000 of other income vested in a resident and
// 80 000 in the non-resident): 400 000 + 400 000 x 80% = 720 000; 720 000 - 130 000 + 80 000.
TEST_F(TrustFolderTest, ReportWindowShowsWhatIsVestedInNonResidentsAndTheExemptDividends) {
    data::Trust& t = T();
    t.OtherTaxinc = 300000;
    t.TForeignInc = 200000;
    t.TForeignDiv = 180000;
    t.TrustCapGain = 400000;
    t.LessCGPort = 100000;
    t.Beneficiaries.assign(2, data::TrustBeneficiary{});
    t.Beneficiaries[0].OtherTInc = 50000;
    t.Beneficiaries[1].OtherTInc = 80000;
    t.Beneficiaries[1].CGTIncome = 100000;
    t.Beneficiaries[1].TBResident = 0;
    auto& w = ui::Get<trust::frmTrustReport>();
    w.Show();
    EXPECT_DOUBLE_EQ(w.numExemptForeignDiv->Value(), 100000);
    EXPECT_DOUBLE_EQ(w.numCGNonResident->Value(), 100000);
    EXPECT_DOUBLE_EQ(w.numTaxInc[7]->Value(), 320000);
    EXPECT_DOUBLE_EQ(w.numTotIncome->Value(), 720000);
    EXPECT_DOUBLE_EQ(w.numNonResidentInc->Value(), 80000);
    EXPECT_DOUBLE_EQ(w.numTotals[0]->Value(), 670000);
}

// Print with nothing ticked says what to tick and leaves the frame open.
TEST_F(TrustFolderTest, ReportPrintWithNothingTickedSaysWhatToTick) {
    auto& w = ui::Get<trust::frmTrustReport>();
    w.Show();
    w.cmdPrint->DoClick();
    ASSERT_TRUE(w.Frame5->isVisible());
    for (ui::CommandButton* button : {w.cmdVR, w.cmdPD}) {
        ui::script::ClearRecord();
        button->DoClick();
        ASSERT_EQ(ui::script::MessageTexts().size(), 1) << button->objectName().toStdString();
        EXPECT_EQ(ui::script::MessageTexts()[0],
                  "Nothing is ticked to print. Tick \"Include Trust Report\", "
                  "\"Include Trustees and Beneficiaries\" or \"Include Trust Details\".");
        EXPECT_TRUE(w.Frame5->isVisible());
    }
}

// The report window marks the kind of a special trust and shows its inclusion rate and
// its tax on the natural persons' table.
TEST_F(TrustFolderTest, ReportWindowShowsASpecialTrustByItsKind) {
    struct Case {
        const char* kind;
        int option;
        const char* caption;
        double taxable, tax;
    } cases[] = {
        // Interest 100 000, a gain of 100 000: type A 24 000 included, 18% of 124 000; type B
        // (par 10(a), issue 65 item 6, where 80% was asserted) 40 000, 18% of 140 000.
        {"Special trust (type A)", 2, "Net Capital Gain (40%)", 24000, 22320},
        {"Special trust (type B)", 3, "Net Capital Gain (40%)", 40000, 25200},
        {"Testamentary", 1, "Net Capital Gain (80%)", 80000, 81000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        T() = data::Trust{};
        T().TrustIntTest = QString::fromLatin1(c.kind);
        T().TInterest = 100000;
        T().TrustCapGain = 100000;
        auto& w = ui::Get<trust::frmTrustReport>();
        w.Show();
        EXPECT_TRUE(w.optTrustIntTest[c.option]->Value());
        EXPECT_EQ(w.Label1[40]->Caption(), QString::fromLatin1(c.caption));
        EXPECT_DOUBLE_EQ(w.numTaxInc[7]->Value(), c.taxable);
        EXPECT_NEAR(w.numTotals[1]->Value(), c.tax, 0.005);
        w.Unload();
    }
}

// The estimates window takes a special trust's tax from the natural persons' table:
// interest 200 000 at 18% is 36 000, half of it due for the first period (at 45%: 45 000).
TEST_F(TrustFolderTest, EstimatesWindowTaxesASpecialTrustByItsKind) {
    T().TrustIntTest = QStringLiteral("Special trust (type B)");
    T().TInterest = 200000;
    auto& w = ui::Get<trust::frmProvTaxTrust>();
    w.Show();
    EXPECT_NEAR(w.sidbEdit1[4]->Value(), 18000, 1e-6);
    EXPECT_NEAR(w.sidbEdit2[9]->Value(), 36000, 1e-6);
}

TEST_F(TrustFolderTest, EstimatesWindowShowsTheThreePeriods) {
    data::Trust& t = T();
    t.TRemuneration = 1000 / 0.45;
    t.ProvTaxPaidTrusts1 = 300;
    t.ProvTaxPaidTrusts2 = 800;
    auto& w = ui::Get<trust::frmProvTaxTrust>();
    w.Show();
    EXPECT_EQ(w.Caption(), QStringLiteral("Provisional Estimates For Trusts"));
    EXPECT_NEAR(w.sidbEdit1[4]->Value(), 500, 1e-6);
    EXPECT_NEAR(w.sidbEdit2[9]->Value(), 700, 1e-6);
    EXPECT_NEAR(w.numOverPaidTaxes->Value(), 100, 1e-6);
    EXPECT_NEAR(w.sidbEdit3[6]->Value(), 1100, 1e-6);
    EXPECT_NEAR(w.sidbEdit3[9]->Value(), 0, 1e-6);
}

// The calculator's OK works the trust's tax again: the net capital gain and the tax due
// show the gain handed back at once, not 0.00 until Calculate.
TEST_F(TrustFolderTest, CalculatorOkShowsTheNetCapitalGainAtOnce) {
    threeAssets();
    auto& inc = ui::Get<trust::frmTrustIncExp>();
    inc.Show();
    EXPECT_DOUBLE_EQ(inc.numNetTaxCG->Value(), 0);
    inc.cmdItemise_Click(5);
    ui::Get<trust::frmCGTCalcTrust>().cmdOk->DoClick();
    EXPECT_DOUBLE_EQ(T().TrustCapGain, 165000);
    EXPECT_GT(inc.numNetTaxCG->Value(), 0);
    EXPECT_DOUBLE_EQ(inc.numNetTaxCG->Value(), T().TrustNetCapGain);
    EXPECT_GT(inc.numTaxDue->Value(), 0);
}

// Each of the trust's screens takes the grid's total back when the grid's OK has stored it,
// with nothing installed: the screen that opened the grid shows the total of its rows (only
// the trust's own rows of that asset or property) and takes input again.
TEST_F(TrustFolderTest, EachScreenTakesTheGridsTotalBack) {
    struct Case {
        const char* screen;
        const char* table;
        const char* columns;
        double expected;
    } cases[] = {
        {"capital gains calculator", "TempTrustCGTAcqCost",
         "TDCLNO, \"Acquisition costs Details\", Cost, \"CGTAsset Number\"", 2000},
        {"rental calculator", "TempTrustPropRIMainExp", "TDCLNO, \"Maintenance Details\", Cost, \"Property Number\"",
         3500},
        {"income and expenditure", "TempExpenditure", "TDCLNO, Source, Amount", 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        T() = data::Trust{};
        auto work = db::Database::Open(data::CD().app.DbPathTrustWork);
        work->Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.table)));
        const bool numbered = QString::fromLatin1(c.columns).contains("Number");
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.columns),
                                        numbered ? QStringLiteral("?, ?, ?, ?") : QStringLiteral("?, ?, ?"));
        auto row = [&](double key, const char* what, double amount) {
            QVariantList values{key, what, amount};
            if (numbered) values << 1;
            work->Execute(insert, values);
        };
        row(999999, "Transfer duty", 1500);
        row(999999, "Attorney", c.expected - 1500);
        row(17, "Another trust's line", 100000);
        work->Close();

        auto& income = ui::Get<trust::frmTrustIncExp>();
        income.Show();
        ui::Form* screen = &income;
        ui::NumberEdit* shown = income.numExpenditure;
        if (c.table == QLatin1String("TempTrustCGTAcqCost")) {
            threeAssets();
            income.cmdItemise_Click(5);
            auto& w = ui::Get<trust::frmCGTCalcTrust>();
            w.cmdItemise_Click(0); // acquisition costs of asset 1
            screen = &w;
            shown = w.numAcquiCost;
        } else if (c.table == QLatin1String("TempTrustPropRIMainExp")) {
            income.cmdItemise_Click(4);
            auto& w = ui::Get<trust::frmPRICalcTrust>();
            w.cmdAdd->DoClick();
            w.txtAddDesc->setText(QStringLiteral("12 Main Rd"));
            w.cmdItemise->DoClick();
            screen = &w;
            shown = w.numMaintenance;
        } else {
            income.cmdItemise_Click(7); // the expenditure
        }
        ASSERT_TRUE(ui::IsLoaded<individual::frmItemise>());
        EXPECT_FALSE(screen->isEnabled());
        ui::Get<individual::frmItemise>().cmdOKItemise_Click();
        EXPECT_TRUE(screen->isEnabled());
        EXPECT_DOUBLE_EQ(shown->Value(), c.expected);
    }
}

// The deemed value on 1 October 2001 follows the asset's date for the default kind (shares)
// from the start, as for the other kinds: a share bought in 2015 has none.
TEST_F(TrustFolderTest, TheDeemedValueFollowsTheDateOfANewShareFromTheStart) {
    auto& inc = ui::Get<trust::frmTrustIncExp>();
    inc.Show();
    inc.cmdItemise_Click(5);
    auto& w = ui::Get<trust::frmCGTCalcTrust>();
    struct Case {
        int y, m, d;
        bool offered;
    } cases[] = {{2015, 3, 1, false}, {1990, 1, 1, true}, {2001, 10, 1, false}, {2001, 9, 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("acquired %1-%2-%3").arg(c.y).arg(c.m).arg(c.d).toStdString());
        w.cmdAdd_Click();
        w.txtDescription->setText(QStringLiteral("Shares %1").arg(c.y));
        w.dtAquired->setValue(day(c.y, c.m, c.d));
        EXPECT_TRUE(w.Option4[0]->Value());
        EXPECT_EQ(w.numAppVal->isEnabled(), c.offered);
        EXPECT_EQ(w.numDeemVal->isEnabled(), c.offered);
        EXPECT_EQ(w.Label1[6]->isEnabled(), c.offered);
    }
    w.cmdOk_Click();
}

// A special trust of type A: the calculator shows what par 45 disregards of its
// beneficiary's residence on a line of its own, under the gain on disposal, and takes the
// residency period of par 47; the report window shows the same line. The issue's house, one
// hectare, 900 000 on 1 July 2008, sold on 9 September 2025 for 1 800 000 with 60 000 of
// costs: 840 000 gained and disregarded (par 45(1)(b)), tax on the interest of 250 000 alone
// 46 032. The residence for 60% of the period: 504 000 disregarded, (336 000 - 40 000) x 40%
// = 118 400 included, tax on 368 400 = 76 816. An ordinary trust has neither field.
TEST_F(TrustFolderTest, TheCalculatorAndTheReportShowATypeATrustsResidenceExclusion) {
    T().TrustIntTest = QStringLiteral("Special trust (type A)");
    T().TInterest = 250000;
    trust::AddTrustCGTAsset(T());
    auto& a = T().CGTAssets[0];
    a.TAssetDesc = QStringLiteral("House");
    a.TCGTAsset = QStringLiteral("PR");
    a.TSize = 1;
    a.TDateAquired = day(2008, 7, 1);
    a.TOrigPurPrice = 900000;
    a.TSaleCost = 60000;
    a.TDateSale = day(2025, 9, 9);
    a.TSellPrice = 1800000;
    auto& inc = ui::Get<trust::frmTrustIncExp>();
    inc.Show();
    inc.cmdItemise_Click(5);
    auto& w = ui::Get<trust::frmCGTCalcTrust>();
    EXPECT_DOUBLE_EQ(w.numCapGain->Value(), 840000);
    EXPECT_DOUBLE_EQ(w.numResidenceExcl->Value(), 840000);
    EXPECT_TRUE(w.numResOccPerc->isEnabled());
    EXPECT_TRUE(w.numResidenceExcl->isEnabled());
    EXPECT_TRUE(w.numResidenceExcl->isReadOnly());
    EXPECT_DOUBLE_EQ(w.numResOccPerc->Value(), 100);
    w.numResOccPerc->setValue(60);
    w.cmdCalculate->DoClick();
    EXPECT_DOUBLE_EQ(T().CGTAssets[0].TResOccPerc, 60);
    EXPECT_DOUBLE_EQ(w.numCapGain->Value(), 840000);
    EXPECT_DOUBLE_EQ(w.numResidenceExcl->Value(), 504000);
    w.cmdOk_Click();
    EXPECT_DOUBLE_EQ(T().TrustCapGain, 840000); // the gain on disposal, handed over whole
    EXPECT_DOUBLE_EQ(inc.numNetTaxCG->Value(), 118400);
    EXPECT_NEAR(inc.numTaxCommit->Value(), 76816, 0.005);
    inc.Unload();

    auto& report = ui::Get<trust::frmTrustReport>();
    report.Show();
    EXPECT_DOUBLE_EQ(report.numTaxInc[5]->Value(), 840000);
    EXPECT_DOUBLE_EQ(report.numResidenceExclusion->Value(), 504000);
    EXPECT_DOUBLE_EQ(report.numTaxInc[7]->Value(), 118400);
    EXPECT_NEAR(report.numTotals[1]->Value(), 76816, 0.005);
    report.Unload();

    // The same house in an ordinary trust: no exclusion, no residency period to type.
    T().TrustIntTest = QStringLiteral("Intervivos");
    auto& again = ui::Get<trust::frmTrustIncExp>();
    again.Show();
    again.cmdItemise_Click(5);
    auto& ordinary = ui::Get<trust::frmCGTCalcTrust>();
    EXPECT_DOUBLE_EQ(ordinary.numCapGain->Value(), 840000);
    EXPECT_DOUBLE_EQ(ordinary.numResidenceExcl->Value(), 0);
    EXPECT_FALSE(ordinary.numResOccPerc->isEnabled());
    EXPECT_FALSE(ordinary.numResidenceExcl->isEnabled());
    EXPECT_TRUE(ordinary.numSize->isEnabled());
    ordinary.cmdOk_Click();
    auto& ordinaryReport = ui::Get<trust::frmTrustReport>();
    ordinaryReport.Show();
    EXPECT_DOUBLE_EQ(ordinaryReport.numResidenceExclusion->Value(), 0);
    // 840 000 x 80% = 672 000; 922 000 at 45% = 414 900.
    EXPECT_DOUBLE_EQ(ordinaryReport.numTaxInc[7]->Value(), 672000);
    EXPECT_NEAR(ordinaryReport.numTotals[1]->Value(), 414900, 0.005);
}

// The Income and Expenditure window shows what the trust report and the printouts show:
// the residence exclusion between the gross gains and the net gain, and the tax due less
// the provisional payments as the balance of tax due (or what was overpaid). The house of
// the test above (840 000 gained, sold for 1 800 000):
//   type A, lived in throughout: 840 000 disregarded (par 45(1)(b)), net 0; tax on the
//     interest of 250 000: 42 678 + 26% x 12 900 = 46 032; paid 20 000: balance 26 032;
//   type A, 60%: 504 000 disregarded, (336 000 - 40 000) x 40% = 118 400; tax on 368 400:
//     76 816; paid 80 000: no balance, 3 184 overpaid;
//   an ordinary trust: none disregarded, 840 000 x 80% = 672 000; 922 000 at 45% = 414 900;
//     paid 400 000: balance 14 900;
//   an ordinary trust without the house, interest 65 600: 45% = 29 520; paid 20 000:
//     balance 9 520.
TEST_F(TrustFolderTest, TheIncomeWindowShowsTheResidenceExclusionAndTheBalanceOfTaxDue) {
    const struct {
        const char* what;
        const char* kind;
        double interest, period;
        bool house;
        double paid, excluded, net, taxDue, balance, overpaid;
    } cases[] = {
        {"type A, throughout", "Special trust (type A)", 250000, 100, true, 20000, 840000, 0, 46032, 26032, 0},
        {"type A, 60%", "Special trust (type A)", 250000, 60, true, 80000, 504000, 118400, 76816, 0, 3184},
        {"ordinary trust", "Intervivos", 250000, 100, true, 400000, 0, 672000, 414900, 14900, 0},
        {"ordinary trust, no house", "Intervivos", 65600, 100, false, 20000, 0, 0, 29520, 9520, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        T() = data::Trust{};
        T().TrustIntTest = QString::fromLatin1(c.kind);
        T().TInterest = c.interest;
        T().ProvTaxPaidTrusts1 = c.paid / 2;
        T().ProvTaxPaidTrusts2 = c.paid / 2;
        auto& inc = ui::Get<trust::frmTrustIncExp>();
        inc.Show();
        if (c.house) {
            trust::AddTrustCGTAsset(T());
            auto& a = T().CGTAssets[0];
            a.TAssetDesc = QStringLiteral("House");
            a.TCGTAsset = QStringLiteral("PR");
            a.TSize = 1;
            a.TResOccPerc = c.period;
            a.TDateAquired = day(2008, 7, 1);
            a.TOrigPurPrice = 900000;
            a.TSaleCost = 60000;
            a.TDateSale = day(2025, 9, 9);
            a.TSellPrice = 1800000;
            inc.cmdItemise_Click(5);
            ui::Get<trust::frmCGTCalcTrust>().cmdOk_Click();
        }
        EXPECT_DOUBLE_EQ(inc.numCapGain->Value(), c.house ? 840000 : 0);
        EXPECT_DOUBLE_EQ(inc.numResidenceExclusion->Value(), c.excluded);
        EXPECT_DOUBLE_EQ(inc.numNetTaxCG->Value(), c.net);
        EXPECT_NEAR(inc.numTaxDue->Value(), c.taxDue, 0.005);
        EXPECT_NEAR(inc.numProvOtherTaxPaid->Value(), c.paid, 0.005);
        EXPECT_NEAR(inc.numBalanceTaxDue->Value(), c.balance, 0.005);
        EXPECT_NEAR(inc.numOverPaidTaxes->Value(), c.overpaid, 0.005);
        // The residence line stands between the gross gains and the net gain.
        EXPECT_LT(inc.numCapGain->y(), inc.numResidenceExclusion->y());
        EXPECT_LT(inc.numResidenceExclusion->y(), inc.numNetTaxCG->y());
        EXPECT_TRUE(inc.numResidenceExclusion->isReadOnly());
        EXPECT_TRUE(inc.numBalanceTaxDue->isReadOnly());
        inc.Unload();
    }
}

} // namespace
