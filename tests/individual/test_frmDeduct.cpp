// The deductions screen: storing, the fund transfer, the medical claim shown, the vehicle
// panel with its navigation and claim period, closing, and the travel claim printout.
#include "fixtures.h"

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/CertificateTotals.h"
#include "individual/certificates.h"
#include "individual/frmDeduct.h"
#include "individual/frmItemise.h"
#include "individual/travel_claim.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ui_keys.h"
#include "support/CaptionsFit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using individual::frmDeduct;
using ui_test::Focus;
using ui_test::Type;

// The window's close box pressed, and the events it leaves for later handled (a refused
// entry's message is told once the close is over): whether the window closed.
bool closedByUser(ui::Form& w) {
    const bool closed = w.Unload(ui::vbFormControlMenu);
    QCoreApplication::processEvents();
    return closed;
}

class Deduct : public individual_tests::PrintFolderTest {
  protected:
    void TearDown() override {
        engine::SetMedicalCreditsCalculator(nullptr);
        if (ui::IsLoaded<frmDeduct>()) {
            P().CarEndDateError = 0;
            ui::Get<frmDeduct>().Unload();
        }
        PrintFolderTest::TearDown();
    }
    static data::Person& P() { return data::CD().person; }
    static frmDeduct& shown() {
        auto& w = ui::Get<frmDeduct>();
        w.Show();
        return w;
    }
    static void typeInto(QWidget* field, const QString& text) {
        ASSERT_TRUE(Focus(field));
        ui_test::SelectAllText();
        Type(text);
    }
};

TEST_F(Deduct, FieldsStoreAtOnceAndDeclarationsByTheirAnswer) {
    auto& w = shown();
    w.num4011Donations->setValue(2500);
    EXPECT_EQ(P().ded3, 2500);
    w.optDirectorNo->setValue(true);
    EXPECT_EQ(P().DirectorYesNo, 2);
    w.optRnDYes->setValue(true);
    EXPECT_EQ(P().RnDYesNo, 1);
    // The employer's contribution reads the same with or without blanks in the thousands.
    typeInto(w.numEmployer4472, "1 234.50");
    EXPECT_DOUBLE_EQ(P().Employer4472, 1234.5);
    w.numNoVehicles->setValue(2);
    EXPECT_EQ(P().NoVehicles, 2);
}

TEST_F(Deduct, SolarPanelClaimAboveR15000IsRefused) {
    auto& w = shown();
    typeInto(w.numSolarDed, "15000");
    ASSERT_TRUE(Focus(w.num4011Donations));
    EXPECT_EQ(P().SolarDed, 15000);
    typeInto(w.numSolarDed, "15001");
    Focus(w.num4011Donations); // refused: the focus goes back
    EXPECT_EQ(ui::script::MessageTexts().value(0), "The maximum claim allowed is R15 000");
    EXPECT_EQ(ui::script::Record().front().title, "Maximum Claim Exceeded!");
    EXPECT_EQ(QApplication::focusWidget(), w.numSolarDed);
}

TEST_F(Deduct, CalculateIsOffOnTheTravelTabAndTheFundTab) {
    auto& w = shown();
    w.SSIndexTab1->setTab(1);
    EXPECT_FALSE(w.cmdCalculate->isEnabled());
    w.SSIndexTab1->setTab(2);
    EXPECT_TRUE(w.cmdCalculate->isEnabled());
    w.SSIndexTab1->setTab(0);
    w.SSIndexTab2->setTab(1);
    EXPECT_FALSE(w.cmdCalculate->isEnabled());
    w.SSIndexTab2->setTab(0);
    EXPECT_TRUE(w.cmdCalculate->isEnabled());
}

TEST_F(Deduct, TransferCopiesTheRowsShownAndTotalsTheCurrentContributions) {
    P().IRP5TOT4001 = 12000;
    P().IRP5TOT4002 = 500;
    P().IRP5TOT4003 = 3000;
    P().IRP5TOT4006 = 6000;
    P().IRP5TOT4026 = 100;
    P().IRP5Employer4472 = 9000;
    P().ExcessRAPremsPrevYear = 1000;
    P().ded5 = 700; // typed arrears, on rows the screen does not show
    P().ded7 = 300;
    P().Employer4473 = 50; // a ticked row overwrites with the certificate's 0
    auto& w = shown();
    w.cmdTransfer->DoClick();
    EXPECT_EQ(P().ded4, 12000);
    EXPECT_EQ(P().cprov, 3000);
    EXPECT_EQ(P().ded6, 6000);
    EXPECT_EQ(P().ded2, 100);
    EXPECT_EQ(P().Employer4472, 9000);
    EXPECT_EQ(P().Employer4473, 0);
    EXPECT_EQ(P().ded5, 700);
    EXPECT_EQ(P().ded7, 300);
    EXPECT_EQ(w.numTotRAFunds->Value(), 22000);
}

// s11F(1): the contributions deducted through the payroll stand on the certificate. A claim
// left empty counts the certificate's 4001, 4003 or 4006 with nothing pressed, and the
// screen says so beside the total it shows; a claim typed holds. Aged 40, salary (3601)
// 420 000, 4001 31 500, PAYE 88 000: 31 500 allowed, taxable income 388 500, tax
// 82 942 - 17 235 = 65 707, refund 22 293; 20 000 typed: taxable income 400 000, tax
// 86 507 - 17 235 = 69 272, refund 18 728.
TEST_F(Deduct, CertificateContributionsCountWhereTheClaimIsEmptyAndTheScreenSaysSo) {
    testing_support::ProgramLook look;
    data::TaxCertificate c;
    c.CertIncomeRecCode[0] = 3601;
    c.CertIncomeRec[0] = 420000;
    c.CertDedContrCode[0] = 4001;
    c.CertDedContr[0] = 31500;
    c.CertPAYE4102 = 88000;
    P().Certificates = {c};
    individual::AddTaxCertsTotals(P());
    P().PERS5 = 40;
    auto& w = shown();
    w.SSIndexTab2->setTab(1);
    EXPECT_EQ(w.numIRP5TOT4001->Value(), 31500);
    EXPECT_EQ(w.num4001CPFC->Value(), 0);
    EXPECT_EQ(w.numTotRAFunds->Value(), 31500);
    EXPECT_EQ(w.lblFundNote->Caption(), "Claims left empty count the certificates' contributions: 4001 R 31 500.00");
    EXPECT_EQ(P().RetFundDeductionLimit, 31500);
    EXPECT_NEAR(P().AmountDue, 22293, 1e-6);
    EXPECT_EQ(P().DueToTaxpayer, 1);
    QCoreApplication::processEvents();
    EXPECT_LE(QFontMetrics(w.lblFundNote->font()).horizontalAdvance(w.lblFundNote->Caption()),
              w.lblFundNote->width());

    typeInto(w.num4001CPFC, "20000");
    ASSERT_TRUE(Focus(w.num4003ProvFund));
    EXPECT_EQ(P().ded4, 20000);
    EXPECT_EQ(w.lblFundNote->Caption(), "");
    EXPECT_EQ(w.numTotRAFunds->Value(), 20000);
    w.cmdCalcRFundContri->DoClick();
    EXPECT_EQ(P().RetFundDeductionLimit, 20000);
    EXPECT_NEAR(P().AmountDue, 18728, 1e-6);

    // Emptied again, the certificate's amount counts again.
    typeInto(w.num4001CPFC, "0");
    ASSERT_TRUE(Focus(w.num4003ProvFund));
    EXPECT_EQ(w.numTotRAFunds->Value(), 31500);
    w.cmdCalcRFundContri->DoClick(); // the page's own Calculate (the window's is off here)
    EXPECT_NEAR(P().AmountDue, 22293, 1e-6);
    // OK brings the same figure into the assessment.
    w.cmdOK->DoClick();
    EXPECT_NEAR(P().AmountDue, 22293, 1e-6);
}

// The note names each fund whose claim is empty and whose certificates carry an amount.
TEST(FundContributionsNote, NamesTheCertificatesAmountsCounted) {
    struct Row {
        double cert4001, cert4003, cert4006, claim4001, claim4003, claim4006;
        const char* note;
    } rows[] = {
        {31500, 0, 0, 0, 0, 0, "Claims left empty count the certificates' contributions: 4001 R 31 500.00"},
        {31500, 0, 0, 20000, 0, 0, ""},
        {0, 0, 0, 0, 0, 0, ""},
        {12000, 3000, 6000.5, 0, 0, 0,
         "Claims left empty count the certificates' contributions: 4001 R 12 000.00, 4003 R 3 000.00, "
         "4006 R 6 000.50"},
        {12000, 3000, 6000, 0, 2500, 0,
         "Claims left empty count the certificates' contributions: 4001 R 12 000.00, 4006 R 6 000.00"},
        {-500, 0, 0, 0, 0, 0, ""}, // a certificate total below nothing counts nothing
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        data::Person p;
        p.IRP5TOT4001 = r.cert4001;
        p.IRP5TOT4003 = r.cert4003;
        p.IRP5TOT4006 = r.cert4006;
        p.ded4 = r.claim4001;
        p.cprov = r.claim4003;
        p.ded6 = r.claim4006;
        EXPECT_EQ(individual::fundContributionsNote(p), QString::fromUtf8(r.note));
    }
}

TEST_F(Deduct, AnItemisedFundIsNeverOverwrittenAndItsTicksAreOff) {
    P().dpfcc = 1;
    P().dracc = 2; // only 1 counts as itemised
    P().ded4 = 4000;
    P().IRP5TOT4001 = 12000;
    P().IRP5Employer4472 = 9000;
    P().IRP5TOT4006 = 6000;
    auto& w = shown();
    EXPECT_EQ(w.chkIRP5Trans[0]->Value(), 0);
    EXPECT_FALSE(w.chkIRP5Trans[7]->isEnabled());
    EXPECT_TRUE(w.num4001CPFC->ReadOnly());
    EXPECT_FALSE(w.numEmployer4472->ReadOnly());
    EXPECT_FALSE(w.num4006CRAC->ReadOnly());
    w.chkIRP5Trans[0]->setValue(1); // a tick put back still leaves an itemised amount alone
    w.cmdTransfer->DoClick();
    EXPECT_EQ(P().ded4, 4000);
    EXPECT_EQ(P().Employer4472, 0);
    EXPECT_EQ(P().ded6, 6000);
}

TEST_F(Deduct, MedicalClaimShownIsThisRunsOne) {
    // A stand-in for the medical credits: a third of the 4020 expenses.
    engine::SetMedicalCreditsCalculator(
        [](data::Person& p, const engine::MedicalCreditIncome&) { p.AllowableMedClaim = p.con / 3; });
    auto& w = shown();
    typeInto(w.num4020OMedExp, "9000");
    EXPECT_EQ(P().con, 9000);
    EXPECT_EQ(w.num4008TotMedExp->Value(), 3000);
    P().con = 12000;
    w.cmdCalculate->DoClick();
    EXPECT_EQ(w.num4008TotMedExp->Value(), 4000);
    w.opt4023YesNo[0]->setValue(true);
    EXPECT_EQ(P().Handicap4023YesNo, 1);
}

// s18A(3A)(b) on the screen: a salary of 300 000 allows donations of 30 000; 20 000 donated
// with 15 000 carried forward from 2025 leaves 5 000 to carry forward to the next year,
// shown when a donation field is left and after Calculate, and again on activation.
TEST_F(Deduct, DonationsCarriedForwardFromAndToTheNextYear) {
    P().MCode3699 = 300000;
    P().PERS5 = 40;
    auto& w = shown();
    w.SSIndexTab1->setTab(2);
    typeInto(w.num4011Donations, "20000");
    typeInto(w.numDonationsBF, "15000");
    ASSERT_TRUE(Focus(w.num4028HomeOffice));
    EXPECT_EQ(P().DonationsBroughtForward, 15000);
    EXPECT_EQ(P().DonationsAllowed, 30000);
    EXPECT_EQ(w.numDonationsCF->Value(), 5000);
    EXPECT_TRUE(w.numDonationsCF->isReadOnly());
    P().ded3 = 10000;
    w.cmdCalculate->DoClick();
    EXPECT_EQ(w.numDonationsCF->Value(), 0);
    w.Hide();
    P().DonationsBroughtForward = 35000;
    engine::assess(P());
    shown();
    EXPECT_EQ(w.numDonationsBF->Value(), 35000);
    EXPECT_EQ(w.numDonationsCF->Value(), 15000);
}

TEST_F(Deduct, VehiclesAddStepAndDelete) {
    auto& w = shown();
    w.SSIndexTab1->setTab(1);
    EXPECT_EQ(w.lblVehNumOfNum->Caption(), "  VEHICLE 0 of 0");
    EXPECT_FALSE(w.numBusKm->isEnabled());
    w.cmdAdd->DoClick();
    ASSERT_EQ(P().CarMaxNum(), 1);
    EXPECT_EQ(w.lblVehNumOfNum->Caption(), "  VEHICLE 1 of 1");
    EXPECT_TRUE(w.optRecKeptNo->Value());
    EXPECT_EQ(w.dtCarAlStartDate->Text(), "01/03/2025");
    EXPECT_EQ(w.chkIncFuelCost->Value(), 1);
    EXPECT_EQ(P().Vehicles[0].DateAcquiredCar1, data::Vehicle::NoDate);
    w.txtRegNumber->setText("CA 111");
    w.cmdAdd->DoClick();
    w.txtRegNumber->setText("CA 222");
    w.cmdAdd->DoClick();
    w.txtRegNumber->setText("CA 333");
    EXPECT_EQ(w.lblVehNumOfNum->Caption(), "  VEHICLE 3 of 3");
    w.cmdForward->DoClick(); // from the last to the first
    EXPECT_EQ(w.txtRegNumber->Text(), "CA 111");
    w.cmdBack->DoClick(); // from the first to the last
    EXPECT_EQ(w.txtRegNumber->Text(), "CA 333");
    w.cmdBack->DoClick();
    EXPECT_EQ(w.lblVehNumOfNum->Caption(), "  VEHICLE 2 of 3");
    // Delete asks first: No keeps the vehicle shown and every figure on it.
    ui::script::ClearRecord();
    ui::script::QueueAnswer(ui::vbNo);
    w.cmdDelete->DoClick();
    EXPECT_EQ(ui::script::MessageTexts(), QStringList{"Delete the vehicle CA 222 (vehicle 2 of 3)?"});
    EXPECT_EQ(w.lblVehNumOfNum->Caption(), "  VEHICLE 2 of 3");
    EXPECT_EQ(P().CarMaxNum(), 3);
    EXPECT_EQ(w.txtRegNumber->Text(), "CA 222");
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdDelete->DoClick();
    EXPECT_EQ(w.lblVehNumOfNum->Caption(), "  VEHICLE 1 of 2");
    EXPECT_EQ(P().Vehicles[1].RegNumberCar1, "CA 333");
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdDelete->DoClick();
    ui::script::QueueAnswer(ui::vbYes);
    w.cmdDelete->DoClick();
    EXPECT_EQ(w.lblVehNumOfNum->Caption(), "  VEHICLE 0 of 0");
    EXPECT_FALSE(w.optRecKeptYes->Value());
    EXPECT_FALSE(w.optRecKeptNo->Value());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    EXPECT_EQ(P().BlankVehicle.ta102, 2);
    EXPECT_EQ(P().ded8, 0);
    EXPECT_EQ(P().TravelComInc4015, 0);
}

TEST_F(Deduct, AddWaitsForAMethodAndCalculateWithoutAllowanceOpensTheCosts) {
    data::Vehicle unanswered;
    unanswered.ta102 = 2;
    P().Vehicles = {unanswered};
    auto& w = shown();
    w.cmdAdd->DoClick();
    EXPECT_EQ(P().CarMaxNum(), 1); // nothing added until Yes or No is chosen
    w.optRecKeptNo->setValue(true);
    EXPECT_EQ(P().Vehicles[0].ta102, 0);
    w.cmdCalculateCarAll->DoClick(); // no allowance: records kept
    EXPECT_EQ(P().Vehicles[0].ta102, 1);
    EXPECT_TRUE(w.numFuelOil->isEnabled());
    w.cmdExtraDetail->DoClick();
    EXPECT_TRUE(w.fraExtraDetail->Visible());
    EXPECT_FALSE(w.cmdAdd->isEnabled());
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    w.cmdOkExtraDetail->DoClick();
    EXPECT_FALSE(w.fraExtraDetail->Visible());
    EXPECT_FALSE(w.cmdBack->isEnabled());
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    w.cmdAdd->DoClick();
    EXPECT_EQ(P().CarMaxNum(), 2);
}

TEST_F(Deduct, ClearingTheBusinessKmWorksTheClaimOutAgain) {
    for (int i = 0; i < 2; ++i) {
        data::Vehicle& v = P().Vehicles.emplace_back();
        v.ta102 = 1;
        v.ta104 = 50000;
        v.ta105 = 10000;
        v.ta107 = 5000;
        v.ta108 = 10000;
    }
    auto& w = shown();
    EXPECT_EQ(P().ded8, 10000);
    EXPECT_EQ(w.num4014TravelAllowance->Value(), 10000);
    w.numBusKm->setValue(0); // vehicle 1 only
    EXPECT_EQ(P().ded8, 5000);
    EXPECT_EQ(w.num4014TravelAllowance->Value(), 5000);
}

TEST_F(Deduct, WearAndTearOrLeaseButNotBoth) {
    auto& w = shown();
    w.cmdAdd->DoClick();
    w.optRecKeptYes->setValue(true);
    w.numWearTear->setValue(8000);
    w.numLeasePay->setValue(3000);
    EXPECT_EQ(ui::script::MessageTexts().value(0),
              "Only one amount for either Wear & Tear or Lease payments will be accepted");
    EXPECT_EQ(P().Vehicles[0].ta113, 0);
    EXPECT_EQ(P().Vehicles[0].ta112, 8000);
}

// A leased vehicle's lease payments above the fixed cost of the cost scale for its value
// (111 273 for 400 000, s8(1)(b)): the working counts them up to it and says so, the field
// keeps what was typed. Running costs 40 000, 20 000 business of 40 000 km: the claim
// (40 000 + 111 273) / 2 = 75 636.50.
TEST_F(Deduct, LeasePaymentsAboveTheFixedCostAreCountedUpToItAndTheWorkingSaysSo) {
    testing_support::ProgramLook look;
    data::Vehicle& v = P().Vehicles.emplace_back();
    v.ta102 = 1;
    v.ta103 = 400000;
    v.ta104 = 150000;
    v.ta105 = 40000;
    v.ta107 = 20000;
    v.ta108 = 40000;
    v.ta113 = 150000;
    auto& w = shown();
    w.SSIndexTab1->setTab(1);
    EXPECT_EQ(w.numLeasePay->Value(), 150000);
    EXPECT_NEAR(w.sidbEdit2[3]->Value(), 151273, 1e-6); // total costs as counted
    EXPECT_NEAR(w.sidbEdit2[5]->Value(), 75636.5, 1e-6);
    EXPECT_EQ(w.lblLeaseNote->Caption(),
              "Lease payments count up to R 111 273.00, the fixed cost of the cost scale for a vehicle of "
              "R 400 000 (s8(1)(b)); R 150 000.00 paid");
    EXPECT_TRUE(w.lblLeaseNote->isVisibleTo(&w));
    // Within the fixed cost the note goes.
    w.numLeasePay->setValue(100000);
    w.cmdCalculateCarAll->DoClick();
    EXPECT_NEAR(w.sidbEdit2[5]->Value(), 70000, 1e-6);
    EXPECT_EQ(w.lblLeaseNote->Caption(), "");
}

TEST_F(Deduct, ClaimPeriodLimitsMoveOnFocusAndAWrongEndDateBlocksClosing) {
    auto& w = shown();
    w.SSIndexTab1->setTab(1);
    w.cmdAdd->DoClick();
    typeInto(w.dtCarAlStartDate, "15/04/2025");
    ASSERT_TRUE(Focus(w.dtCarAlEndDate));
    EXPECT_EQ(P().Vehicles[0].TASD1, vb::DateSerial(2025, 4, 15));
    EXPECT_EQ(w.dtCarAlEndDate->LowerLimit(), vb::DateSerial(2025, 4, 15));
    typeInto(w.dtCarAlEndDate, "10/04/2025");
    ui_test::Enter();
    EXPECT_EQ(ui::script::MessageTexts().value(0),
              "The date entered is not correct please enter a date between 15/04/2025 and 28/02/2026");
    EXPECT_EQ(QApplication::focusWidget(), w.dtCarAlEndDate);
    EXPECT_EQ(P().CarEndDateError, 1);
    EXPECT_EQ(P().Vehicles[0].TAED1, 46081); // nothing of the wrong entry is stored

    // The user's close over the refused end date stops on it as a save does: its own message
    // again once the close is over, the entry as typed with the focus in it, and the window
    // stays.
    ui::script::ClearRecord();
    EXPECT_FALSE(closedByUser(w));
    EXPECT_EQ(ui::script::MessageTexts(),
              QStringList{"The date entered is not correct please enter a date between 15/04/2025 and 28/02/2026"});
    EXPECT_EQ(QApplication::focusWidget(), w.dtCarAlEndDate);
    EXPECT_EQ(w.dtCarAlEndDate->Text(), "10/04/2025");
    EXPECT_TRUE(ui::HoldsRefusedEntry(w.dtCarAlEndDate));
    EXPECT_EQ(P().Vehicles[0].TAED1, 46081);
    // Esc gives back the end date held; the mark stays while the keyboard is in the field,
    // and a close then tells the closing message, the focus going to the start date (which
    // leaves the end date and clears the mark).
    ui_test::Esc();
    EXPECT_FALSE(ui::HoldsRefusedEntry(w.dtCarAlEndDate));
    EXPECT_EQ(w.dtCarAlEndDate->Text(), "28/02/2026");
    EXPECT_EQ(P().CarEndDateError, 1);
    ASSERT_TRUE(Focus(w.cmdAdd)); // a button: the end date left
    EXPECT_EQ(P().CarEndDateError, 0);
    P().CarEndDateError = 1; // the mark, as an end date refused while the window was elsewhere leaves it
    ui::script::ClearRecord();
    EXPECT_FALSE(w.Unload());
    EXPECT_EQ(ui::script::MessageTexts().value(0),
              "The dates entered are not correct please enter a dates between 01/03/2025 and 28/02/2026");
    EXPECT_EQ(QApplication::focusWidget(), w.dtCarAlStartDate);
    ASSERT_TRUE(Focus(w.dtCarAlEndDate)); // the end date visited and left clears the mark
    ASSERT_TRUE(Focus(w.dtCarAlStartDate));
    EXPECT_EQ(P().CarEndDateError, 0);

    // A start after the year gives the fixed message; a close over it stops on it until it
    // is given back.
    ui::script::ClearRecord();
    typeInto(w.dtCarAlStartDate, "01/03/2026");
    ui_test::Enter();
    EXPECT_EQ(ui::script::MessageTexts().value(0),
              "The date entered is not correct please enter a date between 01/03/2025 and 28/02/2026");
    EXPECT_FALSE(closedByUser(w));
    EXPECT_EQ(ui::script::MessageTexts().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w.dtCarAlStartDate);
    ui_test::Esc();
    EXPECT_EQ(w.dtCarAlStartDate->Text(), "15/04/2025");
    EXPECT_TRUE(closedByUser(w));
    EXPECT_EQ(P().Vehicles[0].ta114, 320); // 15/04/2025 to 28/02/2026
}

TEST_F(Deduct, ClosingDropsALoneVehicleWithoutAMethodOnlyWhenItIsEmpty) {
    data::Vehicle empty;
    empty.ta102 = 2;
    P().Vehicles = {empty};
    shown().Unload();
    EXPECT_EQ(P().CarMaxNum(), 0);

    data::Vehicle typed = empty;
    typed.ta104 = 24000;
    typed.RegNumberCar1 = "GP 42";
    P().Vehicles = {typed};
    shown().Unload();
    ASSERT_EQ(P().CarMaxNum(), 1);
    EXPECT_EQ(P().Vehicles[0].RegNumberCar1, "GP 42");
}

TEST_F(Deduct, ClosingFormsTheNetForeignIncome) {
    P().ProfBuss4222 = 10000;
    P().LossOther4229 = 2000;
    P().RemOffShoreAddInc4220 = 500;
    P().RemOffShore4220 = 3000;
    shown().Unload();
    // 10 000 - 2 000 + 500 added: the offshore remuneration counts once.
    EXPECT_EQ(P().NetBusinessProfit, 8500);
    EXPECT_EQ(P().ForeignIncomeGross, 11000);
}

TEST_F(Deduct, ActivationShowsTheBlankRecordAndTheStoredAnswers) {
    P().SolarDed = 12000;
    P().Handicap4023YesNo = 1;
    P().DirectorYesNo = 0;
    P().RnDYesNo = 2;
    P().ForeignTAMsg = "Foreign travel allowance included";
    auto& w = shown();
    EXPECT_EQ(w.numSolarDed->Value(), 12000);
    EXPECT_TRUE(w.opt4023YesNo[0]->Value());
    EXPECT_FALSE(w.optDirectorYes->Value());
    EXPECT_FALSE(w.optDirectorNo->Value());
    EXPECT_TRUE(w.optRnDNo->Value());
    EXPECT_EQ(w.Label1[4]->Caption(), "Foreign travel allowance included");
    EXPECT_EQ(w.lblVehNumOfNum->Caption(), "  VEHICLE 0 of 0");
    EXPECT_EQ(w.dtCarAlEndDate->Text(), "28/02/2026");
    EXPECT_TRUE(w.optRecKeptNo->Value());
    for (QWidget* input : std::initializer_list<QWidget*>{w.numAllowReceived, w.numCloseKm, w.numBusKm, w.numFuelOil})
        EXPECT_FALSE(input->isEnabled());
    EXPECT_EQ(P().CarMaxNum(), 0);

    // Two vehicles: stepping buttons on, vehicle 1 shown.
    P().Vehicles.resize(2);
    w.Unload();
    auto& again = shown();
    EXPECT_EQ(again.lblVehNumOfNum->Caption(), "  VEHICLE 1 of 2");
    EXPECT_TRUE(again.cmdBack->isEnabled());
}

TEST_F(Deduct, InformationFramesTakeTheirTextsAndSizes) {
    auto& w = shown();
    w.cmdInfo[3]->DoClick();
    EXPECT_TRUE(w.fraInfo->Visible());
    EXPECT_EQ(w.fraInfo->Height(), 4245);
    EXPECT_EQ(w.cmdOKInfo->Top(), 3840);
    EXPECT_EQ(w.lblInfo->Caption(), "Deduction Details: Travel Claims");
    w.cmdInfo[4]->DoClick();
    EXPECT_EQ(w.fraInfo->Height(), 2445);
    EXPECT_EQ(w.cmdOKInfo->Top(), 2025);
    EXPECT_EQ(w.lblInfo->Caption(), "Deduction Details: Travel Claim");
    w.cmdInfo[0]->DoClick(); // its own frame; the other is left as it was
    EXPECT_TRUE(w.fraInfo_Two->Visible());
    EXPECT_EQ(w.fraInfo->Height(), 2445);
    w.cmdOKInfo->DoClick();
    EXPECT_FALSE(w.fraInfo->Visible());
}

// The screen's buttons show their captions whole ("Itemise Provident", "Medical credits"
// were cut off), on every page.
TEST_F(Deduct, TheButtonCaptionsShowWhole) {
    testing_support::ProgramLook look;
    auto& d = ui::Get<individual::frmDeduct>();
    d.Show();
    QStringList buttons;
    for (const auto* b : d.findChildren<ui::CommandButton*>()) buttons << b->objectName();
    buttons.removeDuplicates();
    ASSERT_TRUE(buttons.contains("cmdSundryIRP5Codes"));
    ASSERT_TRUE(buttons.contains("cmdItemise"));
    // Page by page, each as the user turns to it.
    for (int outer = 0; outer < d.SSIndexTab1->Tabs(); ++outer) {
        d.SSIndexTab1->setTab(outer);
        for (int inner = 0; inner < (outer == 0 ? d.SSIndexTab2->Tabs() : 1); ++inner) {
            if (outer == 0) d.SSIndexTab2->setTab(inner);
            QCoreApplication::processEvents();
            QStringList shown;
            for (const auto* b : d.findChildren<ui::CommandButton*>())
                if (b->isVisibleTo(&d)) shown << b->objectName();
            EXPECT_EQ(testing_support::ClippedCaptionsText(&d, shown), "") << "page " << outer << "." << inner;
        }
    }
}

TEST_F(Deduct, ItemiseHandsTheGridItsTableAndWaitsForItsOK) {
    auto& w = shown();
    w.Move(1000, 500);
    ASSERT_TRUE(w.cmdItemise[3]->isEnabled());
    w.cmdItemise[3]->DoClick();
    EXPECT_EQ(P().ItemiseCaller, "DeductionScreen");
    EXPECT_EQ(P().ItemiseDeductTable, 3);
    ASSERT_TRUE(ui::IsLoaded<individual::frmItemise>());
    auto& grid = ui::Get<individual::frmItemise>();
    EXPECT_EQ(grid.Caption(), "Itemising of 4001/4472 - Pension fund (total contributions)");
    EXPECT_NEAR(grid.Left(), w.Left() + 280, 15); // a pixel apart at most
    EXPECT_FALSE(w.isEnabled());
    grid.Unload();
    w.setEnabled(true);
}

// ------------------------------------------------------------------ printout

class DeductPrint : public Deduct {
  protected:
    void SetUp() override {
        Deduct::SetUp();
        P().pers2 = "TS";
        P().Surname = "Mokoena";
        P().pers3 = "0123456789";
    }
    static data::Vehicle& vehicle(int16_t method) {
        data::Vehicle& v = P().Vehicles.emplace_back();
        v.ta102 = method;
        v.ta103 = 350000;
        v.ta104 = 200000;
        v.ta105 = 30000;
        v.ta107 = method == 1 ? 12000 : 20000;
        v.ta108 = 60000;
        v.RegNumberCar1 = "ND 734-221";
        return v;
    }
    // Prints the vehicle shown to a part file and returns the PDF's text.
    QString printToPart(frmDeduct& w, bool afrikaans) {
        P().FinalClientReport = -1;
        P().ExportToFiles = -1;
        w.cmdPrint->DoClick();
        EXPECT_TRUE(w.Frame4->Visible());
        (afrikaans ? w.Option2 : w.Option1)->setValue(true);
        w.cmdVR->DoClick();
        EXPECT_FALSE(w.Frame4->Visible());
        const QString pdf = report::PdfBeside(P().FinalPartCarAll);
        EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        return testing_support::PdfText(pdf, true).simplified();
    }
};

TEST_F(DeductPrint, EachMethodAndLanguageHasItsTemplate) {
    struct Case {
        int16_t method;
        bool afrikaans;
        const char* templateName;
        const char* claim;
        const char* text;
    };
    const Case cases[] = {
        {1, false, "caeprk.rpt", "24 000.00", "Less private use"},
        {1, true, "caaprk.rpt", "24 000.00", "Min privaat gebruik"},
        {0, false, "caepnrk.rpt", "126 742.00", "will be limited to the sum of all travel allowance"},
        {0, true, "caapnrk.rpt", "126 742.00", "Brandstofkoste"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        P().Vehicles.clear();
        vehicle(c.method);
        auto& w = shown();
        const QString text = printToPart(w, c.afrikaans);
        EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith(c.templateName));
        EXPECT_TRUE(text.contains("ND 734-221")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.claim)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.text)) << text.toStdString();
        EXPECT_TRUE(P().FinalPartCarAll.endsWith("TS Mokoena CarAll.odt"));
        EXPECT_EQ(P().Vehicles[0].ta102, c.method); // printing never switches the method
        w.Unload();
    }
}

TEST_F(DeductPrint, WithoutAnAllowanceTheActualCostsArePrinted) {
    data::Vehicle& v = vehicle(0);
    v.ta104 = 0;
    auto& w = shown();
    const QString text = printToPart(w, false);
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("caeprk.rpt"));
    EXPECT_TRUE(text.contains("40 000.00")) << text.toStdString(); // 60 000 x 20 000 / 30 000
    EXPECT_EQ(P().Vehicles[0].ta102, 0);
}

// On paper the lease payments are those counted, so that the costs add up to their total,
// and the note under the costs gives the limit and the amount paid.
TEST_F(DeductPrint, LeasePaymentsPrintAsCountedWithTheAmountPaid) {
    struct Case {
        bool afrikaans;
        const char* leaseLine;
        const char* note;
    } cases[] = {
        {false, "Lease payments 111 273.00", "Lease payments count up to R 111 273.00, the fixed cost of the cost scale for a vehicle of R 400 000 "
                "(s8(1)(b)); R 150 000.00 paid"},
        {true, "Huurpaaiemente 111 273.00", "Huurpaaiemente tel tot R 111 273.00, die vaste koste van die kosteskaal vir 'n voertuig van "
               "R 400 000 (a8(1)(b)); R 150 000.00 betaal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        P().Vehicles.clear();
        data::Vehicle& v = vehicle(1);
        v.ta103 = 400000;
        v.ta105 = 40000;
        v.ta107 = 20000;
        v.ta108 = 40000;
        v.ta113 = 150000;
        auto& w = shown();
        const QString text = printToPart(w, c.afrikaans);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.leaseLine))) << text.toStdString();
        EXPECT_TRUE(text.contains("151 273.00")) << text.toStdString(); // the total costs
        EXPECT_TRUE(text.contains("75 636.50")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.note))) << text.toStdString();
        w.Unload();
    }
    // Within the fixed cost: as paid, and no note.
    P().Vehicles.clear();
    vehicle(1).ta113 = 50000;
    auto& w = shown();
    const QString text = printToPart(w, false);
    EXPECT_TRUE(text.contains("50 000.00")) << text.toStdString();
    EXPECT_FALSE(text.contains("Lease payments count")) << text.toStdString();
}

// The deemed-cost claim on the window and on its printout, in both languages, is one
// figure in rand and cents. 350 000 vehicle, fuel and maintenance included, a full year:
//   30 773 km, 8 364 business: 111 273 / 30 773 = 361.59295 cents a km fixed; rate
//     624.39295 cents; 8 364 x 6.2439295 = 52 224.2267 -> 52 224.23
//   30 000 km, 20 000 business: 370.91 + 191.4 + 71.4 = 633.71 cents; 126 742.00
TEST_F(DeductPrint, TheWindowAndItsPrintoutShowOneClaim) {
    struct Case {
        double km, business;
        const char* fixed;
        const char* claim;
    } cases[] = {{30773, 8364, "361.5930", "52 224.23"}, {30000, 20000, "370.9100", "126 742.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claim);
        P().Vehicles.clear();
        data::Vehicle& v = vehicle(0);
        v.ta105 = c.km;
        v.ta107 = c.business;
        v.Car1FC = v.Car1MC = 1;
        auto& w = shown();
        EXPECT_EQ(w.sidbEdit1[4]->Text(), QString::fromLatin1(c.claim));
        EXPECT_TRUE(w.sidbEdit1[0]->Text().startsWith(QString::fromLatin1(c.fixed).left(6)))
            << w.sidbEdit1[0]->Text().toStdString();
        for (bool afrikaans : {false, true}) {
            SCOPED_TRACE(afrikaans);
            const QString text = printToPart(w, afrikaans);
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.claim))) << text.toStdString();
        }
        w.Unload();
    }
}

TEST_F(DeductPrint, NothingForAVehicleWithoutAMethod) {
    data::Vehicle& v = vehicle(1);
    auto& w = shown();
    v.ta102 = 2; // a stored vehicle never answered
    P().ded8 = 5000;
    report::rptMainReport().ReportFileName = "earlier.rpt";
    w.cmdPrint->DoClick();
    EXPECT_FALSE(w.Frame4->Visible());
    EXPECT_EQ(report::rptMainReport().ReportFileName, "earlier.rpt");
}

} // namespace

// s8(1)(a)(i), s23(m): the note beside the subsistence claims says what the assessment
// allows of a claim above the certificates' allowance, and that a claim with none gives
// nothing; a claim within its allowance stands without a note.
TEST(SubsistenceNote, SaysWhatTheAllowanceLeaves) {
    struct Row {
        double claim, allowance;
        bool foreign;
        const char* note;
    } rows[] = {
        {22800, 20000, false,
         "Only R 20 000 of the 4017 claim allowed: the subsistence allowance (3704, 3754) on the certificates"},
        {20000, 20000, false, ""},
        {15000, 20000, false, ""},
        {5000, 0, false, "No 4017 claim allowed: the certificates carry no subsistence allowance (3704, 3754)"},
        {0, 0, false, ""},
        {1250000, 1000000, true,
         "Only R 1 000 000 of the 4019 claim allowed: the foreign subsistence allowance (3715, 3765) on the "
         "certificates"},
        {8000, 8000, true, ""},
        {500, 0, true, "No 4019 claim allowed: the certificates carry no foreign subsistence allowance (3715, 3765)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        EXPECT_EQ(individual::subsistenceNote(r.claim, r.allowance, r.foreign), QString::fromUtf8(r.note));
    }
}

// The screen shows the note as the claim is left, keeps what was typed, and the assessment
// takes the claim cut to the allowance: salary 250 000 with 3704 20 000 in gross income,
// 4017 typed 22 800: taxable income 250 000.
TEST_F(Deduct, SubsistenceClaimAboveItsAllowanceIsCutAndTheScreenSaysSo) {
    testing_support::ProgramLook look;
    data::TaxCertificate c;
    c.CertIncomeRecCode[0] = 3601;
    c.CertIncomeRec[0] = 250000;
    c.CertIncomeRecCode[1] = 3704;
    c.CertIncomeRec[1] = 20000;
    P().Certificates = {c};
    engine::SumIRP5Codes(P());
    P().PERS5 = 40;
    auto& w = shown();
    w.SSIndexTab1->setTab(2);
    EXPECT_EQ(w.lblSubsistenceNote->Caption(), "");
    typeInto(w.num4017SubAllowance, "22800");
    ASSERT_TRUE(Focus(w.num4019ForSubAllowance));
    EXPECT_EQ(P().SubAllowance4017, 22800);
    EXPECT_EQ(w.num4017SubAllowance->Value(), 22800);
    EXPECT_EQ(w.lblSubsistenceNote->Caption(),
              "Only R 20 000 of the 4017 claim allowed: the subsistence allowance (3704, 3754) on the certificates");
    typeInto(w.num4019ForSubAllowance, "500");
    ASSERT_TRUE(Focus(w.num4028HomeOffice));
    EXPECT_EQ(w.lblForSubsistenceNote->Caption(),
              "No 4019 claim allowed: the certificates carry no foreign subsistence allowance (3715, 3765)");
    w.cmdCalculate->DoClick();
    EXPECT_EQ(P().TaxableIncome, 250000);
    // Each note shows on one line within its frame, and the frames within the page.
    QCoreApplication::processEvents();
    for (ui::Label* note : {w.lblSubsistenceNote, w.lblForSubsistenceNote})
        EXPECT_LE(QFontMetrics(note->font()).horizontalAdvance(note->Caption()), note->width())
            << note->Caption().toStdString();
    EXPECT_EQ(testing_support::ClippedCaptionsText(&w, {"Frame5(0)", "Frame5(5)", "lblSubsistenceNote",
                                                        "lblForSubsistenceNote", "num4019ForSubAllowance"}),
              "");
    // Within the allowance the note goes.
    typeInto(w.num4017SubAllowance, "20000");
    ASSERT_TRUE(Focus(w.num4028HomeOffice));
    EXPECT_EQ(w.lblSubsistenceNote->Caption(), "");
}

// Each Calculate of the window shows every figure the assessment worked out, on every page,
// whichever page it is pressed on. The retirement funds' page: contributions not deducted
// in earlier years (brought forward) exempt an annuity up to the lesser of the two (s10C),
// and the total counted is the claims with the amount brought forward. A client with a
// 30 000 annuity on his certificates: 10 000 brought forward exempts 10 000 of it; 40 000
// exempts the whole 30 000. The travel page: remuneration 300 000 and donations of 30 000;
// the vehicle's costs kept, 10 000 of fuel over 10 000 km, 5 000 of them typed as business
// travel: 5 000 claimed (s8(1)(b)(ii)), taxable income before the donations 295 000, s18A(1) allows 10 % of it, 29 500, and 500
// goes to the next year (s18A(3A)(b)). Nothing brought forward, nothing: the control row.
TEST_F(Deduct, EachCalculateShowsWhatTheAssessmentWorkedOutOnEveryPage) {
    using Shown = std::vector<std::pair<ui::NumberEdit* frmDeduct::*, double>>;
    auto broughtForward = [](const char* amount) {
        return [amount](frmDeduct& w) {
            w.SSIndexTab1->setTab(0);
            w.SSIndexTab2->setTab(1);
            typeInto(w.numExcRAPremsPrevYear, QString::fromLatin1(amount));
        };
    };
    auto windowsCalculate = [](frmDeduct& w) {
        w.SSIndexTab1->setTab(0);
        w.SSIndexTab2->setTab(0);
        ASSERT_TRUE(w.cmdCalculate->isEnabled());
        w.cmdCalculate->DoClick();
    };
    const struct {
        const char* road;
        std::function<void(frmDeduct&)> enter, press;
        Shown shown;
    } cases[] = {
        {"brought forward, the window's Calculate", broughtForward("10000"), windowsCalculate,
         {{&frmDeduct::numExemptBFRF, 10000}, {&frmDeduct::numTotRAFunds, 10000}}},
        {"more than the annuity, the window's Calculate", broughtForward("40000"), windowsCalculate,
         {{&frmDeduct::numExemptBFRF, 30000}, {&frmDeduct::numTotRAFunds, 40000}}},
        {"brought forward, the funds page's Calculate", broughtForward("10000"),
         [](frmDeduct& w) { w.cmdCalcRFundContri->DoClick(); },
         {{&frmDeduct::numExemptBFRF, 10000}, {&frmDeduct::numTotRAFunds, 10000}}},
        {"business km, the travel page's Calculate",
         [](frmDeduct& w) {
             w.SSIndexTab1->setTab(1);
             w.numBusKm->setValue(5000);
         },
         [](frmDeduct& w) { w.cmdCalculateCarAll->DoClick(); },
         {{&frmDeduct::num4014TravelAllowance, 5000}, {&frmDeduct::numDonationsCF, 500}}},
        {"nothing brought forward, the window's Calculate", broughtForward("0"), windowsCalculate,
         {{&frmDeduct::numExemptBFRF, 0}, {&frmDeduct::numTotRAFunds, 0}, {&frmDeduct::numDonationsCF, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        data::CD() = data::ClientData{};
        P().PERS5 = 40;
        P().MCode3699 = 300000;
        P().IRP5AnnuityTotal = 30000;
        P().ded3 = 30000;
        data::Vehicle& v = P().Vehicles.emplace_back();
        v.ta102 = 1;
        v.ta104 = 50000;
        v.ta105 = 10000;
        v.ta108 = 10000;
        auto& w = shown();
        ASSERT_EQ(w.numDonationsCF->Value(), 0);
        c.enter(w);
        c.press(w);
        for (const auto& [field, expected] : c.shown) {
            SCOPED_TRACE((w.*field)->objectName().toStdString());
            EXPECT_EQ((w.*field)->Value(), expected);
        }
        w.Unload();
    }
}
