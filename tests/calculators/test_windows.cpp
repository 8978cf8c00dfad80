// The calculator windows on the frame: refill and storage, their messages and panels,
// and their printouts through the shared report control.

#include "fixtures.h"

#include "calculators/CalculatorFrame.h"
#include "calculators/frmGraph.h"
#include "platform/ui/Chart.h"
#include "calculators/VideoPage.h"
#include "calculators/frmDDLivAnn.h"
#include "calculators/frmEstateDutyEst.h"
#include "calculators/frmInvestComp.h"
#include "calculators/frmKwikTax.h"
#include "calculators/frmLumpSum.h"
#include "calculators/frmRATaxAdv.h"
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ReadOnlyGrid.h"
#include "platform/ui/ui_keys.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace calculators;

namespace {

class Windows : public calculators_tests::CalculatorFolderTest {};

using calculators_tests::P;

template <class E> void typeValue(E* field, double v) {
    field->setValue(v);
    emit field->LostFocus();
}

} // namespace

TEST_F(Windows, QuickTaxLeavesTheAssessmentAloneAndPrintsBothLanguages) {
    P().TaxableIncome = 500000;
    P().PERS5 = 70;
    P().TaxAfterRebates = 12345; // the open person's assessment figure
    auto& w = ui::Get<frmKwikTax>();
    w.Show();
    EXPECT_DOUBLE_EQ(static_cast<ui::NumberEdit*>(w.sidbEdit1[7])->Value(), 90828);
    static_cast<ui::NumberEdit*>(w.sidbEdit1[0])->setValue(237100);
    EXPECT_DOUBLE_EQ(P().QuickTaxIncome, 237100);
    w.Calculate();
    EXPECT_DOUBLE_EQ(static_cast<ui::NumberEdit*>(w.sidbEdit1[6])->Value(), 26679);
    EXPECT_DOUBLE_EQ(P().TaxableIncome, 500000);
    EXPECT_DOUBLE_EQ(P().TaxAfterRebates, 12345);

    // An earlier printout left its title and copy count on the shared control.
    report::rptMainReport().WindowTitle = "Form Generator";
    report::rptMainReport().CopiesToPrinter = 3;
    w.cmPrint->DoClick();
    EXPECT_TRUE(w.Frame1->isVisible());
    w.Frame1->optAfrikaans->setValue(true);
    w.Frame1->cmdVR->DoClick();
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_EQ(data::CD().print.PrintLanguage, 1);
    EXPECT_EQ(report::rptMainReport().CopiesToPrinter, 1);
    EXPECT_EQ(report::rptMainReport().WindowTitle,
              "QuickTax - To export printout click on the suitcase button or goto Kelvor Help");
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("kwiktap.rpt"));
    EXPECT_NEAR(printed("kwiktax", "TAXCOM4/2").toDouble(), (42678.0 - 26679) / 12, 1e-9);
    QString text = reportText();
    EXPECT_TRUE(text.contains("VINNIGE BELASTING")) << text.toStdString();
    EXPECT_TRUE(text.contains("15 999")) << text.toStdString();
    w.cmPrint->DoClick();
    w.Frame1->optEnglish->setValue(true);
    w.Frame1->cmdVR->DoClick();
    text = reportText();
    EXPECT_TRUE(text.contains("QUICKTAX")) << text.toStdString();
    EXPECT_TRUE(text.contains("Tax commitment")) << text.toStdString();
}

TEST_F(Windows, ClosedAndReopenedWindowShowsTheLastValues) {
    auto& w = ui::Get<frmKwikTax>();
    w.Show();
    static_cast<ui::IntegerEdit*>(w.sidbEdit1[1])->setValue(66);
    w.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<frmKwikTax>());
    auto& again = ui::Get<frmKwikTax>();
    again.Show();
    EXPECT_EQ(static_cast<ui::IntegerEdit*>(again.sidbEdit1[1])->Value(), 66);
    EXPECT_EQ(&again, &ui::Get<frmKwikTax>());
}

TEST_F(Windows, QuickTaxEscRestoresTheFieldUntilEnterRecalculates) {
    P().PERS5 = 40;
    auto& w = ui::Get<frmKwikTax>();
    w.Show();
    auto* age = static_cast<ui::IntegerEdit*>(w.sidbEdit1[1]);
    ASSERT_TRUE(ui_test::Focus(age));
    EXPECT_EQ(w.FocusedInput(), 2);
    age->selectAll();
    ui_test::Type("70");
    ui_test::Esc();
    EXPECT_EQ(P().QuickTaxAge, 40);
    EXPECT_EQ(QApplication::focusWidget(), age);
    ui_test::Type("70");
    ui_test::Enter(); // recalculates with the typed age
    EXPECT_EQ(P().QuickTaxAge, 70);
    EXPECT_DOUBLE_EQ(static_cast<ui::NumberEdit*>(w.sidbEdit1[6])->Value(), 26679);
    EXPECT_EQ(w.FocusedInput(), 0);
    ui_test::Esc(); // nothing to restore until the field gets the focus anew
    EXPECT_EQ(P().QuickTaxAge, 70);
    EXPECT_EQ(P().PERS5, 40); // the person's own age is untouched
}

// An age typed in QuickTax or the investment comparison is the calculator's: the open
// person keeps the age of his date of birth, with its rebates, and saves it; the
// calculator shows its own age again.
TEST_F(Windows, ACalculatorsAgeNeverBecomesThePersonsAge) {
    P().DateOfBirth = vb::FromQDate(QDate(1980, 6, 1));
    P().PERS5 = 45;
    P().TaxableIncome = 500000;
    auto& w = ui::Get<frmKwikTax>();
    w.Show();
    auto* age = static_cast<ui::IntegerEdit*>(w.sidbEdit1[1]);
    EXPECT_EQ(age->Value(), 45); // it starts from the open person's age
    ASSERT_TRUE(ui_test::Focus(age));
    age->selectAll();
    ui_test::Type("70");
    ui_test::Enter();
    EXPECT_DOUBLE_EQ(static_cast<ui::NumberEdit*>(w.sidbEdit1[6])->Value(), 26679); // the rebates at 70
    w.cmdOk->DoClick();
    EXPECT_EQ(P().PERS5, 45);
    engine::assess(P());
    EXPECT_DOUBLE_EQ(P().TotalRebates, 17235); // under 65: the primary rebate alone
    auto& again = ui::Get<frmKwikTax>();
    again.Show();
    EXPECT_EQ(static_cast<ui::IntegerEdit*>(again.sidbEdit1[1])->Value(), 70);
    EXPECT_EQ(P().PERS5, 45);
    again.Unload();

    auto& comparison = ui::Get<frmInvestComp>();
    comparison.Show();
    EXPECT_EQ(comparison.silgEdit1->Value(), 45);
    typeValue(comparison.silgEdit1, 80);
    comparison.Unload();
    EXPECT_EQ(P().PERS5, 45);
    ui::Get<frmInvestComp>().Show();
    EXPECT_EQ(ui::Get<frmInvestComp>().silgEdit1->Value(), 80);
}

TEST_F(Windows, LumpSumsMessageAndMendedWithdrawal) {
    auto& w = ui::Get<frmLumpSum>();
    w.Show();
    typeValue(w.numExemAmtGranPrev, 30000);
    ASSERT_EQ(ui::script::MessageTexts().size(), 1);
    EXPECT_EQ(ui::script::MessageTexts().front(), "Maximum of R 27 500 allowed by LAW ! ");
    EXPECT_DOUBLE_EQ(P().MLS2, 27500);
    EXPECT_EQ(w.numExemAmtGranPrev->Value(), 27500);
    w.numAmtWithDrawn->setValue(100000);
    w.Calculate();
    EXPECT_DOUBLE_EQ(w.sidbEdit1->Value(), 18000);
    w.SSIndexTab1->setTab(1);
    EXPECT_EQ(w.LumpSumMode(), 1);
    w.numTotFundVal->setValue(770000);
    w.Calculate();
    EXPECT_DOUBLE_EQ(w.sidbEdit8->Value(), 39600);
    w.cmdPrint->DoClick();
    w.Frame2->cmdVR->DoClick();
    EXPECT_DOUBLE_EQ(printed("LumpSum", "PrevDeduct").toDouble(), 770000);
    EXPECT_DOUBLE_EQ(printed("LumpSum", "MLS6").toDouble(), 39600);
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("LSumAfterE.rpt"));
    EXPECT_TRUE(reportText().contains("39 600.00"));
    w.cmdPrint->DoClick();
    w.Frame2->optAfrikaans->setValue(true);
    w.Frame2->cmdPD->DoClick();
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("LSumAfterA.rpt"));
    EXPECT_TRUE(reportText().contains("Belasting betaalbaar"));
}

TEST_F(Windows, InvestmentComparisonWorkedExampleAndPrintout) {
    auto& app = data::CD().app;
    app.AgeAtYearEndCaption = "Age at 28th February 2026";
    app.TaxTablesNote = "[2025/2026 tax tables used in all calculations]";
    P().PERS5 = 70;
    P().TaxableIncome = 200000;
    P().InterestInc4201 = 10000;
    P().AnnAmount = 1000000;
    P().MonTFAnn = 3000;
    P().MonTAnn = 5000;
    P().FDAmount = 1000000;
    P().FXInt = 8;
    auto& w = ui::Get<frmInvestComp>();
    w.Show();
    // Shown, the comparison starts from the individual's taxable income and interest and
    // writes neither into him.
    EXPECT_EQ(w.silgEdit3->Value(), 200000);
    EXPECT_EQ(w.silgEdit2->Value(), 10000);
    EXPECT_DOUBLE_EQ(P().CTaxInc, 0);
    EXPECT_DOUBLE_EQ(P().CTaxFreeI, 0);
    EXPECT_NEAR(w.sidbEdit5->Value(), 6947.33, 0.005);
    EXPECT_NEAR(w.sidbEdit9->Value(), 5711.50, 0.005);
    EXPECT_FALSE(w.tickAnnuity->Picture().isNull());
    EXPECT_TRUE(w.tickDeposit->Picture().isNull());
    EXPECT_EQ(w.Label2->Caption(), "Only a fixed deposit rate of 10.1% p.a. would beat the annuity!");
    w.cmdPrint->DoClick();
    EXPECT_EQ(printed("InvComp", "RATE").toString(), "Only a fixed deposit rate of 10.1 %p.a. would beat the annuity!");
    w.fraPrint->cmdCancel->DoClick();
    EXPECT_FALSE(w.fraPrint->isVisible());
    w.cmdPrint->DoClick();
    w.fraPrint->cmdVR->DoClick();
    EXPECT_EQ(report::rptMainReport().WindowTitle,
              "Investment Comparison - To export printout click on the suitcase button or goto Kelvor Help");
    EXPECT_TRUE(reportText().contains("5 711.50"));
    // A name typed here is the comparison's own: it prints, and the client keeps his surname.
    P().Surname = "Mokoena";
    w.Refill();
    EXPECT_EQ(w.sitxEdit1->text(), "Mokoena");
    w.sitxEdit1->setText("Prospect Naidoo");
    w.cmdPrint->DoClick();
    EXPECT_EQ(printed("InvComp", "Name").toString(), "Prospect Naidoo");
    w.fraPrint->cmdCancel->DoClick();
    EXPECT_EQ(P().Surname, "Mokoena");
    // A zero input leaves the window as it was.
    w.sidbEdit6->setValue(0);
    w.Calculate();
    EXPECT_NEAR(w.sidbEdit9->Value(), 5711.50, 0.005);
}

// A taxable income typed into the comparison is its own: it is stored, compared and shown
// again at the next activation, however the individual's income moves; the tax-free
// interest above the exemption is shown at the exemption without writing over the figure
// typed.
TEST_F(Windows, InvestmentComparisonKeepsTheFiguresTypedIntoIt) {
    P().PERS5 = 50;
    P().TaxableIncome = 200000;
    P().InterestInc4201 = 40000; // above the R23 800 exemption under 65 (s10(1)(i))
    auto& w = ui::Get<frmInvestComp>();
    w.Show();
    EXPECT_EQ(w.silgEdit2->Value(), 23800);
    EXPECT_DOUBLE_EQ(P().CTaxFreeI, 0);
    w.silgEdit3->setValue(350000);
    EXPECT_DOUBLE_EQ(P().CTaxInc, 350000);
    P().TaxableIncome = 180000; // the individual's assessment worked again
    w.Refill();
    EXPECT_EQ(w.silgEdit3->Value(), 350000);
    w.Calculate();
    EXPECT_DOUBLE_EQ(P().CTaxInc, 350000);
    EXPECT_DOUBLE_EQ(P().CTaxFreeI, 0);
    EXPECT_EQ(w.silgEdit2->Value(), 23800);
}

// What the comparison shows is what it works with and prints. An individual under 65 with
// a taxable income of R400 000 and a taxable annuity of R5 000 a month: the annuity's
// R60 000 a year falls wholly in the 31% bracket (R370 501 to R512 800), so it costs
// 60 000 x 31% / 12 = R1 550.00 a month. A current taxable income of 0 typed instead puts
// the R60 000 alone in the 18% bracket: 10 800 of tax, less the primary rebate of R17 235
// (s6(2)(a)), is no tax, so R0.00 a month. A comparison kept in an older file at R250 000
// is shown and used: 310 000 and 250 000 both lie in the 26% bracket (R237 101 to
// R370 500), so 60 000 x 26% / 12 = R1 300.00.
TEST_F(Windows, InvestmentComparisonWorksWithTheFiguresItShows) {
    P().PERS5 = 50;
    P().TaxableIncome = 400000;
    P().AnnAmount = 1000000;
    P().MonTFAnn = 3000;
    P().MonTAnn = 5000;
    P().FDAmount = 1000000;
    P().FXInt = 8;
    auto& w = ui::Get<frmInvestComp>();
    w.Show();
    EXPECT_EQ(w.silgEdit3->Value(), 400000);
    EXPECT_NEAR(w.sidbEdit4->Value(), 1550.00, 0.005);

    ASSERT_TRUE(ui_test::Focus(w.silgEdit3));
    ui_test::SelectAllText();
    ui_test::Type("0");
    ui_test::Key(Qt::Key_Tab, QStringLiteral("\t"));
    w.cmdCalculate->DoClick();
    EXPECT_EQ(w.silgEdit3->Value(), 0);
    EXPECT_NEAR(w.sidbEdit4->Value(), 0.00, 0.005);
    EXPECT_NEAR(w.sidbEdit5->Value(), 8000.00, 0.005); // 3 000 + 5 000 untaxed
    w.cmdPrint->DoClick();
    EXPECT_DOUBLE_EQ(printed("InvComp", "CTaxInc").toDouble(), 0);
    EXPECT_DOUBLE_EQ(printed("InvComp", "LessMonAnn").toDouble(), 0);
    w.fraPrint->cmdCancel->DoClick();
    // Activated again (after another window), the typed 0 stands and is still what counts.
    w.Refill();
    w.Calculate();
    EXPECT_EQ(w.silgEdit3->Value(), 0);
    EXPECT_NEAR(w.sidbEdit4->Value(), 0.00, 0.005);
    w.Unload();

    // A figure the file kept from an earlier comparison is the window's starting point,
    // shown, and the one worked with.
    P().CTaxInc = 250000;
    auto& older = ui::Get<frmInvestComp>();
    older.Show();
    EXPECT_EQ(older.silgEdit3->Value(), 250000);
    EXPECT_NEAR(older.sidbEdit4->Value(), 1300.00, 0.005);
    // A figure typed without pressing Calculate is what the printout works with.
    older.silgEdit3->setValue(400000);
    older.cmdPrint->DoClick();
    EXPECT_DOUBLE_EQ(printed("InvComp", "CTaxInc").toDouble(), 400000);
    EXPECT_NEAR(printed("InvComp", "LessMonAnn").toDouble(), 1550.00, 0.005);
    EXPECT_NEAR(older.sidbEdit4->Value(), 1550.00, 0.005);
    older.fraPrint->cmdCancel->DoClick();
}

TEST_F(Windows, RetirementAdvantageActivationAndPrintout) {
    P().pers2 = "TS";
    P().Surname = "Mokoena";
    P().TaxPayerAge = 40;
    P().TaxIncCur = 500000;
    P().TaxIncRA = 400000;
    P().TaxSavingPM = 120000;
    P().TaxableIncome = 250000;
    auto& w = ui::Get<frmRATaxAdv>();
    w.Show();
    EXPECT_EQ(P().Heading, "TS Mokoena");
    EXPECT_DOUBLE_EQ(w.numTaxSave->Value(), 32675);
    EXPECT_EQ(w.lblPerAns->Caption(), "(27.2%)");
    EXPECT_DOUBLE_EQ(P().TaxableIncome, 250000); // the assessment's figure stays
    data::CD().print.PrintLanguage = 1;
    w.cmdPrint->DoClick();
    w.Frame1->cmdPD->DoClick();
    EXPECT_EQ(data::CD().print.PrintLanguage, 0);
    EXPECT_EQ(printed("RATaxAdvantage", "PerAns").toString(), "(27.2%)");
    EXPECT_DOUBLE_EQ(printed("RATaxAdvantage", "TaxComitCur").toDouble(), 32640);
    EXPECT_TRUE(reportText().contains("32 675"));
    w.cmdInfo->DoClick();
    EXPECT_TRUE(w.txtInfo->Text().startsWith("Remuneration income includes"));
}

TEST_F(Windows, EstateDutySettingsCancelAndSave) {
    P().PropEstate = 10000000;
    P().LessAccEstate = 1000000;
    P().PropExecutor = 1234567;
    auto& w = ui::Get<frmEstateDutyEst>();
    w.Show();
    EXPECT_DOUBLE_EQ(data::CD().practice.RateofTax, 20);
    EXPECT_EQ(w.numEstateDuty->Value(), 1100000);
    EXPECT_EQ(w.numExecutorsFees->Value(), 43210);

    w.cmdSettings->DoClick();
    EXPECT_TRUE(w.fraSettings->isVisible());
    w.numRateofTax->setValue(22);
    w.numSndBracket->setValue(1);
    w.cmdCancelCosts->DoClick();
    EXPECT_FALSE(w.fraSettings->isVisible());
    EXPECT_DOUBLE_EQ(data::CD().practice.RateofTax, 20);
    EXPECT_DOUBLE_EQ(w.numRateofTax->Value(), 20);
    EXPECT_DOUBLE_EQ(data::CD().practice.SndBracket, 30000000);
    EXPECT_DOUBLE_EQ(setting("EstateDutyEst", "RateofTax").toDouble(), 20);

    w.cmdSettings->DoClick();
    w.numRateofTax->setValue(25);
    w.cmdOKCosts->DoClick();
    EXPECT_DOUBLE_EQ(setting("EstateDutyEst", "RateofTax").toDouble(), 25);
    EXPECT_EQ(w.numEstateDuty->Value(), 1375000);

    // The person reset leaves the practice's rates alone.
    engine::ResetPersonGlobals();
    EXPECT_DOUBLE_EQ(data::CD().practice.RateofTax, 25);
    EXPECT_DOUBLE_EQ(data::CD().practice.ExecFeesRate, 3.5);
    EXPECT_DOUBLE_EQ(data::CD().practice.EstateDutyRebate, 3500000);
    EXPECT_DOUBLE_EQ(P().PropEstate, 0);
}

TEST_F(Windows, EstateDutyPrintsUnroundedFigures) {
    P().PropExecutor = 1234567;
    auto& w = ui::Get<frmEstateDutyEst>();
    w.Show();
    w.cmdPrint->DoClick();
    EXPECT_TRUE(w.fraPrint->isVisible());
    w.fraPrint->cmdVR->DoClick();
    EXPECT_NEAR(printed("EstateDutyEst", "ExecutorsFees").toDouble(), 43209.845, 1e-6);
    EXPECT_EQ(report::rptMainReport().WindowTitle, "Estate Duty Estimator");
    EXPECT_TRUE(reportText().contains("43 209.85"));
}

namespace {
void livingAnnuityInputs() {
    auto& p = P();
    p.Surname = "Naidoo";
    p.LSAmt = 1000000;
    p.FromYear0 = 1;
    p.ToYear0 = 10;
    p.LAInitDraw0 = 5000;
    p.Esc0 = 5;
    p.GRLA0 = 10;
    p.FromYear1 = 11;
    p.ToYear1 = 20;
    p.LAInitDraw1 = 6000;
    p.Esc1 = 6;
    p.GRLA1 = 8;
}
} // namespace

TEST_F(Windows, LivingAnnuityCostsScheduleAndPrintout) {
    livingAnnuityInputs();
    auto& w = ui::Get<frmDDLivAnn>();
    w.Show();
    EXPECT_DOUBLE_EQ(w.numAns->Value(), 100);
    w.cmdCosts->DoClick();
    EXPECT_FALSE(w.cmdCalculate->isEnabled());
    w.numInitCom->setValue(1.5);
    w.cmdCancelCosts->DoClick();
    EXPECT_DOUBLE_EQ(data::CD().practice.LABrokerCom, 0);
    EXPECT_TRUE(w.fraCosts->isVisible());
    w.numInitCom->setValue(1.5);
    w.numAnnPortFee->setValue(1);
    w.numTrailComm->setValue(0.5);
    w.cmdOKCosts->DoClick();
    EXPECT_TRUE(w.cmdCalculate->isEnabled());
    EXPECT_DOUBLE_EQ(setting("livann", "BrokerCom").toDouble(), 1.5);
    EXPECT_NEAR(w.numAns->Value(), 98.5, 1e-9);

    w.cmdAmort->DoClick();
    EXPECT_TRUE(w.fraGrid->isVisible());
    EXPECT_EQ(w.grdPayments->Rows(), 21);
    EXPECT_EQ(w.grdPayments->TextMatrix(11, 3), "-22.65");
    EXPECT_EQ(w.grdPayments->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    w.cmdAmortClose->DoClick();
    EXPECT_FALSE(w.fraGrid->isVisible());

    w.cmdPrint->DoClick();
    EXPECT_EQ(rows("Amort"), 20);
    EXPECT_NEAR(printed("LivAnn", "T11").toDouble(), 999717.88, 0.005);
    w.fraPrint->check->setValue(1);
    w.fraPrint->cmdVR->DoClick();
    EXPECT_EQ(report::rptMainReport().WindowTitle, "Draw Down Annuities With Amortisation");
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("ddannA.rpt"));
    const QString text = reportText();
    EXPECT_TRUE(text.contains("999 718")) << text.toStdString();
    EXPECT_TRUE(text.contains("-22.65")) << text.toStdString();
}

TEST_F(Windows, LivingAnnuityScheduleWidthAndMessages) {
    livingAnnuityInputs();
    P().ToYear1 = 0;
    auto& w = ui::Get<frmDDLivAnn>();
    w.Show();
    w.cmdAmort->DoClick();
    EXPECT_EQ(w.grdPayments->Rows(), 11);
    EXPECT_EQ(w.grdPayments->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NEAR(w.grdPayments->Width(), 6200, 15);

    ASSERT_TRUE(ui_test::Focus(w.numInitDraw[0]));
    ui_test::SelectAllText();
    ui_test::Type(QStringLiteral("20000"));
    ui_test::Focus(w.numInitDraw[1]);
    ASSERT_FALSE(ui::script::MessageTexts().isEmpty());
    EXPECT_EQ(ui::script::MessageTexts().back(), "The Initial Monthly Income can only be maximum of 14 583");
    EXPECT_EQ(ui::script::Record().back().title, "Initial Monthly Income Drawn");

    emit w.numMinIncAllowed->RangeError();
    EXPECT_EQ(ui::script::MessageTexts().back(), "The Minimum income allowed cannot be below 2.5% or exceed 17.5%");
    EXPECT_DOUBLE_EQ(w.numMinIncAllowed->Value(), 2.5);
}

// A living annuity pays between 2.5% and 17.5% of the amount invested a year. Against
// 1 000 000 a first draw of 50 000 a month (600 000 a year, 60%) is refused and stands as
// typed, the taxpayer keeping his 5 000; an amount invested of 100 000 typed against the
// 5 000 held (60% again) is refused in its own field. A draw of 20 000 (24%) refused against
// 1 000 000 is 12% of 2 000 000, which the 5 000 held (3%) allows: once that is invested, the
// close of the window takes the draw that stood, and nothing stands.
TEST_F(Windows, ALivingAnnuitysDrawAndAmountInvestedAreRefusedAsTypedAndTakenOnceAllowed) {
    livingAnnuityInputs();
    P().ToYear1 = 0;
    auto& w = ui::Get<frmDDLivAnn>();
    w.Show();
    auto typeAndLeave = [&w](ui::LineBase* field, const char* text) {
        ASSERT_TRUE(ui_test::Focus(field));
        ui_test::SelectAllText();
        ui_test::Type(QString::fromLatin1(text));
        ui_test::Focus(w.numInitDraw[1]);
    };
    ui::script::ClearRecord();
    typeAndLeave(w.numInitDraw[0], "50000");
    EXPECT_EQ(ui::script::MessageTexts(), QStringList{"The Initial Monthly Income can only be maximum of 14 583"});
    EXPECT_TRUE(ui::HoldsRefusedEntry(w.numInitDraw[0]));
    EXPECT_EQ(w.numInitDraw[0]->Text(), "50000");
    EXPECT_DOUBLE_EQ(P().LAInitDraw0, 5000);
    ASSERT_TRUE(ui_test::Focus(w.numInitDraw[0]));
    ui_test::Esc();
    EXPECT_FALSE(ui::HoldsRefusedEntry(w.numInitDraw[0]));

    ui::script::ClearRecord();
    typeAndLeave(w.numLumpInv, "100000");
    EXPECT_EQ(ui::script::MessageTexts(), QStringList{"The Initial Monthly Income can only be maximum of 1 458"});
    EXPECT_TRUE(ui::HoldsRefusedEntry(w.numLumpInv));
    EXPECT_DOUBLE_EQ(P().LSAmt, 1000000);
    ASSERT_TRUE(ui_test::Focus(w.numLumpInv));
    ui_test::Esc();

    typeAndLeave(w.numInitDraw[0], "20000");
    ASSERT_TRUE(ui::HoldsRefusedEntry(w.numInitDraw[0]));
    ui::script::ClearRecord();
    typeAndLeave(w.numLumpInv, "2000000");
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty()) << ui::script::MessageTexts().join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(P().LSAmt, 2000000);
    EXPECT_TRUE(ui::TakeEntriesOfWindow(&w));
    EXPECT_TRUE(ui::script::MessageTexts().isEmpty()) << ui::script::MessageTexts().join(" | ").toStdString();
    EXPECT_FALSE(ui::HoldsRefusedEntry(w.numInitDraw[0]));
    EXPECT_DOUBLE_EQ(P().LAInitDraw0, 20000);
    w.Unload();
}

// The chart button is there whenever the projection is, and draws the projection's years
// on a chart window of its own.
TEST_F(Windows, LivingAnnuityChartIsDrawnOnTheChartWindow) {
    livingAnnuityInputs();
    auto& w = ui::Get<frmDDLivAnn>();
    w.Show();
    ASSERT_TRUE(w.cmdGraph->isEnabled());
    w.cmdGraph->DoClick();
    ASSERT_TRUE(ui::IsLoaded<frmGraph>());
    const ui::Chart* chart = ui::Get<frmGraph>().ChartFX1;
    EXPECT_EQ(chart->PointCount(), 20);
    EXPECT_DOUBLE_EQ(chart->Value(0, 0), 12 * 5000); // the first year's income: twelve months of 5 000
    ui::Get<frmGraph>().Unload();
    w.Unload();
}

TEST(Frame, SpinStepWrapsAndBeeps) {
    struct Case {
        double value;
        bool up;
        SpinRule rule;
        double expected;
        bool beep;
    };
    const Case cases[] = {
        {1, true, {0.25, 0.25, 1, false, true}, 0.25, false},    {0.25, false, {0.25, 0.25, 1, false, true}, 1, true},
        {0.5, false, {0.25, 0.25, 1, false, true}, 0.25, false}, {0.25, false, {0.25, 0, 1, false, false}, 1, true},
        {1, true, {0.25, 0, 1, true, true}, 0.25, false},
    };
    for (const Case& c : cases) {
        const SpinResult r = SpinStep(c.value, c.up, c.rule);
        EXPECT_DOUBLE_EQ(r.value, c.expected) << c.value;
        EXPECT_EQ(r.beep, c.beep) << c.value;
    }
}

TEST(Frame, VideoPagesOpenOnlyWebAddresses) {
    EXPECT_EQ(VideoPageUrl("https://videos.example.co.za/", "/DD-ANN-Video/").toString(),
              "https://videos.example.co.za/DD-ANN-Video/");
    EXPECT_TRUE(VideoPageUrl("http://host", "/rf-advantage-videos/").isValid());
    EXPECT_FALSE(VideoPageUrl("file:///etc/passwd", "/x/").isValid());
    EXPECT_FALSE(VideoPageUrl("javascript:alert(1)", "/x/").isValid());
    EXPECT_FALSE(VideoPageUrl("", "/x/").isValid());
}
