#pragma once
// The deductions screen of the open individual, "Deductions & Claims": retirement-fund,
// medical and other deductions, a few declarations, the statements of assets and
// liabilities (AssLiabPages) and the travel-allowance claim for any number of vehicles.
// It keeps no data of its own: every field stores into the client data module the moment
// it changes, and each activation refills every field.
//
// frmDeduct.cpp holds the window, its activation and closing and the deduction fields'
// handlers; frmDeduct_Layout.cpp builds the deduction pages; frmDeduct_Travel.cpp the
// vehicle panel, its navigation, dates, working and printout; frmDeduct_Info.cpp the
// information texts and help.

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordPager.h"

namespace ui {
class CheckBox;
class CommandButton;
class DateEdit;
class Frame;
class Image;
class IntegerEdit;
class Label;
class Line;
class MultiLineTextBox;
class NumberEdit;
class OptionButton;
class TabControl;
class TextBox;
} // namespace ui

namespace data {
struct Person;
}

namespace individual {

class AssLiabPages;

class frmDeduct : public ui::Form {
    Q_OBJECT
  public:
    frmDeduct();

    // The whole assessment, then the focus on OK while the window shows. The itemisation
    // grid runs it after writing its totals back.
    void EDITFOCUS();
    // Every vehicle's claim and the totals, the assessment, and the working of the vehicle
    // shown.
    void CarCalc();
    // The travel claim printout of the vehicle shown, in PrintLanguage.
    void PrintCarAll();

    // ---- Buttons outside the tabs.
    ui::TabControl* SSIndexTab1 = nullptr;
    ui::TabControl* SSIndexTab2 = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdHelp = nullptr;

    // ---- Medical deductions.
    ui::NumberEdit* num4020OMedExp = nullptr;
    ui::NumberEdit* num4022PhysDisExp = nullptr;
    ui::NumberEdit* num4023HandiExp = nullptr;
    ui::NumberEdit* numNotSub4034 = nullptr;
    ui::NumberEdit* num4008TotMedExp = nullptr;
    ui::ControlArray<ui::OptionButton> opt4023YesNo; // 0 "&Yes", 1 "&No"
    ui::CommandButton* cmdSundryIRP5Codes = nullptr;
    ui::Image* imgMedCalc = nullptr;

    // ---- Retirement-fund contributions.
    ui::NumberEdit* num4001CPFC = nullptr;
    ui::NumberEdit* num4002APFC = nullptr;
    ui::NumberEdit* num4003ProvFund = nullptr;
    ui::NumberEdit* num4006CRAC = nullptr;
    ui::NumberEdit* num4007ARAC = nullptr;
    ui::NumberEdit* num4026NonStatForce = nullptr;
    ui::NumberEdit* numEmployer4472 = nullptr;
    ui::NumberEdit* numEmployer4473 = nullptr;
    ui::NumberEdit* numEmployer4475 = nullptr;
    ui::NumberEdit* numIRP5TOT4001 = nullptr;
    ui::NumberEdit* numIRP5TOT4002 = nullptr;
    ui::NumberEdit* numIRP5TOT4003 = nullptr;
    ui::NumberEdit* numIRP5TOT4026 = nullptr;
    ui::NumberEdit* numIRP5TOT4006 = nullptr;
    ui::NumberEdit* numIRP5TOT4007 = nullptr;
    ui::NumberEdit* numIRP5Employer4472 = nullptr;
    ui::NumberEdit* numIRP5Employer4473 = nullptr;
    ui::NumberEdit* numIRP5Employer4475 = nullptr;
    ui::NumberEdit* numExcRAPremsPrevYear = nullptr;
    ui::NumberEdit* numExemptBFRF = nullptr;
    ui::NumberEdit* numTotRAFunds = nullptr;
    ui::ControlArray<ui::CheckBox> chkIRP5Trans; // 0..5, 7..9
    ui::CommandButton* cmdTransfer = nullptr;
    ui::CommandButton* cmdCalcRFundContri = nullptr;
    // Which claims left empty count the certificates' contributions, and how much (empty
    // while every claim holds a figure of its own or no certificate carries any).
    ui::Label* lblFundNote = nullptr;
    // The hidden arrear rows (captions of 4002 and 4007).
    ui::Label* lblArrearPension = nullptr;
    ui::Label* lblArrearRA = nullptr;

    // ---- Other qualifying deductions.
    ui::NumberEdit* num4017SubAllowance = nullptr;
    ui::NumberEdit* num4011Donations = nullptr;
    // s18A(3A)(b): last year's excess, typed, and this year's, worked out by the assessment.
    ui::NumberEdit* numDonationsBF = nullptr;
    ui::NumberEdit* numDonationsCF = nullptr;
    ui::NumberEdit* num4028HomeOffice = nullptr;
    ui::NumberEdit* num4027Depreciation = nullptr;
    ui::NumberEdit* num4016OthDedRF = nullptr;
    ui::NumberEdit* num4041OthDedRF = nullptr;
    ui::NumberEdit* numSolarDed = nullptr;
    ui::NumberEdit* num4014TravelAllowance = nullptr;
    ui::NumberEdit* num4015TravelComInc = nullptr;
    ui::NumberEdit* num4019ForSubAllowance = nullptr;
    // What the assessment makes of the subsistence claims: a claim above the certificates'
    // allowance is cut to it, a claim with none gives nothing (empty while the claim
    // stands whole).
    ui::Label* lblSubsistenceNote = nullptr;    // 4017 against 3704 and 3754
    ui::Label* lblForSubsistenceNote = nullptr; // 4019 against 3715 and 3765

    // ---- Misc. Info.
    ui::OptionButton* optDirectorYes = nullptr;
    ui::OptionButton* optDirectorNo = nullptr;
    ui::OptionButton* optRnDYes = nullptr;
    ui::OptionButton* optRnDNo = nullptr;
    ui::NumberEdit* num4498LearnReg = nullptr;
    ui::NumberEdit* num4499LearnComp = nullptr;
    ui::NumberEdit* num4480UDZ = nullptr;
    ui::IntegerEdit* numNoIRP5s = nullptr;
    ui::IntegerEdit* numNoVehicles = nullptr;
    ui::IntegerEdit* numSourceTrading = nullptr;

    // ---- Itemising (Image1(100) and Image1(101) are the two template pictures).
    ui::ControlArray<ui::CommandButton> cmdItemise;
    ui::ControlArray<ui::Image> Image1;

    // ---- Statements of assets and liabilities (tabs 3 and 4) and Misc. Info fields.
    AssLiabPages* assLiab = nullptr;

    // ---- Information frames and buttons.
    ui::ControlArray<ui::CommandButton> cmdInfo; // 0, 1, 3, 4, 5, 7, 8
    ui::Frame* fraInfo = nullptr;
    ui::Label* lblInfo = nullptr;
    ui::MultiLineTextBox* txtInfo = nullptr;
    ui::CommandButton* cmdOKInfo = nullptr;
    ui::Frame* fraInfo_Two = nullptr;
    ui::ControlArray<ui::Label> lblABC; // 0..3
    ui::CommandButton* cmdOK_Info_Two = nullptr;

    // ---- Travel claim: the vehicle panel.
    ui::Frame* vehiclePanel = nullptr; // Frame5(2)
    ui::Label* lblVehNumOfNum = nullptr;
    ui::ControlArray<ui::Label> Label1; // the panel's captions by their indexes; 4 the foreign note
    ui::OptionButton* optRecKeptYes = nullptr;
    ui::OptionButton* optRecKeptNo = nullptr;
    ui::Label* lblRecKept = nullptr;
    ui::CheckBox* chkIncFuelCost = nullptr;
    ui::CheckBox* chkMaintenCost = nullptr;
    ui::DateEdit* dtCarAlStartDate = nullptr;
    ui::DateEdit* dtCarAlEndDate = nullptr;
    ui::NumberEdit* numOfDays = nullptr;
    ui::NumberEdit* numCloseKm = nullptr;
    ui::NumberEdit* numOpenKm = nullptr;
    ui::NumberEdit* numTotalKm = nullptr;
    ui::NumberEdit* numBusKm = nullptr;
    ui::NumberEdit* numFuelOil = nullptr;
    ui::NumberEdit* numRepairMaint = nullptr;
    ui::NumberEdit* numInsLicence = nullptr;
    ui::NumberEdit* numOtherExp = nullptr;
    ui::NumberEdit* numWearTear = nullptr;
    ui::NumberEdit* numLeasePay = nullptr;
    ui::TextBox* txtRegNumber = nullptr;
    ui::NumberEdit* numVehicleValue = nullptr;
    ui::NumberEdit* numAllowReceived = nullptr;
    ui::ControlArray<ui::Label> lblRecordKeptYes; // 0..5
    ui::ControlArray<ui::Label> lblRecordKeptNo;  // 0..20
    ui::ControlArray<ui::Label> Label3;           // 2..8
    ui::ControlArray<ui::NumberEdit> sidbEdit1;   // 0..4 deemed: cents per km, claim
    ui::ControlArray<ui::NumberEdit> sidbEdit2;   // 0..6 records kept
    // Records kept: the lease payments counted only up to the cost scale's fixed cost
    // (empty while they count whole).
    ui::Label* lblLeaseNote = nullptr;
    ui::ControlArray<ui::NumberEdit> sidbEdit3;   // 0..4 deemed: km and fixed cost
    ui::ControlArray<ui::IntegerEdit> silgEdit13; // 4 days, 6 365
    ui::ControlArray<ui::Line> Line2;             // 0..2
    ui::ControlArray<ui::Line> Line3;             // 0..3
    ui::CommandButton* cmdBack = nullptr;
    ui::CommandButton* cmdForward = nullptr;
    ui::CommandButton* cmdAdd = nullptr;
    ui::CommandButton* cmdDelete = nullptr;
    ui::CommandButton* cmdCalculateCarAll = nullptr;
    ui::CommandButton* cmdExtraDetail = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    // Extra detail frame Frame2(1).
    ui::Frame* fraExtraDetail = nullptr;
    ui::TextBox* txtMakeModel = nullptr;
    ui::TextBox* txtModel = nullptr;
    ui::TextBox* txtYearManfact = nullptr;
    ui::DateEdit* dtDateAcquired = nullptr;
    ui::NumberEdit* numCostPrice = nullptr;
    ui::DateEdit* dtSold = nullptr;
    ui::NumberEdit* numValYearStart = nullptr;
    ui::NumberEdit* numSellingPrice = nullptr;
    ui::CommandButton* cmdOkExtraDetail = nullptr;
    // Print frame Frame4.
    ui::Frame* Frame4 = nullptr;
    ui::OptionButton* Option1 = nullptr; // "&English print"
    ui::OptionButton* Option2 = nullptr; // "&Afrikaans print"
    ui::CommandButton* cmdPD = nullptr;
    ui::CommandButton* cmdVR = nullptr;
    ui::CommandButton* cmdCancel = nullptr;

  protected:
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

  private:
    // frmDeduct_Layout.cpp
    void buildMedicalPage(QWidget* page);
    void buildFundPage(QWidget* page);
    void buildOtherPage(QWidget* page);
    void buildMiscPage(QWidget* page);
    void connectDeductionFields();
    // frmDeduct.cpp
    void cmdCalculate_Click();
    void cmdOK_Click();
    void tabChanged();
    void numSolarDed_RangeError();
    void num4020OMedExp_Change();
    void num4022PhysDisExp_Change();
    void num4023HandiExp_LostFocus();
    void showMedicalClaimOfThisRun();
    void showAssessedFigures(); // every worked-out figure and note, on every page, as the assessment left them
    void showDonationsCarriedForward();
    void showSubsistenceNotes();
    void cmdSundryIRP5Codes_Click();
    void cmdTransfer_Click();
    void cmdCalcRFundContri_Click();
    void showFundContributions();
    void cmdItemise_Click(int index);
    void ShowItemisedDeductions();
    void fillTransferTicks();
    // frmDeduct_Travel.cpp
    void buildTravelPage(QWidget* page);
    void connectTravelFields();
    void ShowVehicle();
    void CarFieldsEnable(int enable);
    void CarCostFieldsEnable();
    void CarRecKeptLayout();
    void ShowWorking();
    void SetVehicleCaption();
    void FillVehiclePanel();
    void cmdAdd_Click();
    void cmdBack_Click();
    void cmdForward_Click();
    void stepTo(bool forward);
    void cmdDelete_Click();
    void optRecKeptYes_Click();
    void optRecKeptNo_Click();
    void cmdCalculateCarAll_Click();
    void cmdExtraDetail_Click();
    void cmdOkExtraDetail_Click();
    void cmdPrint_Click();
    void PrintCarByLanguage(int destination);
    void numBusKm_Change();
    void numWearTear_Change();
    void numWearTear_LostFocus();
    void numLeasePay_Change();
    void kmChanged(bool closing);
    void enableFuelChecks();
    void vehicleButtons(bool back, bool forward, bool add, bool del, bool calc, bool extra, bool print);
    void startDateRefused();
    void endDateRefused(bool outOfRange);
    // frmDeduct_Info.cpp
    void buildInfoFrames();
    void cmdInfo_Click(int index);
    void cmdHelp_Click();

    bool filling_ = false;        // activation is writing the fields
    bool showingVehicle_ = false; // a vehicle's values are being written into the panel
    ui::RecordPager vehiclePager_{this}; // the vehicle shown is left only with its entries taken
};

// The note beside a subsistence claim (4017, or 4019 when foreign): what the assessment
// allows of it against the certificates' allowance; empty while the claim stands whole.
QString subsistenceNote(double claim, double allowance, bool foreign);
// The note beside the fund claims: the certificates' 4001, 4003 and 4006 that count for the
// claims left empty.
QString fundContributionsNote(const data::Person& p);

} // namespace individual
