#pragma once
// The Unit Trusts window: on one tab a unit-trust investment projected month by month with
// its fees (schedule, chart and printout), on the other the income drawn from an invested
// capital by selling shares or units, with its year-end tax (schedule, chart, help and
// printout). Each tab has a "Default Rates" frame over the settings table UnitTrusts.

#include "calculators/CalculatorFrame.h"
#include "calculators/investment_projections.h"

#include <QString>

namespace ui {
class ReadOnlyGrid;
}

namespace calculators {

// The nine default rates of the settings table UnitTrusts.
struct UnitTrustRates {
    double InitCom = 0, InitAdminFee = 0, AnnDivBonus = 0, AnnManFee = 0, TrailComm = 0; // income from shares
    double UTCOM = 0, UTDiv = 0, UTAMFee = 0, UTAComPortVal = 0;                         // unit trust
};
// The row of UnitTrusts; a table without a row reads as all 0. Throws db::Error.
UnitTrustRates ReadUnitTrustRates(const QString& settingsPath);
// Stores one tab's rates (the unit trust's four or the income from shares' five) and
// leaves the other tab's fields as stored; adds the row when there is none.
void WriteUnitTrustRates(const QString& settingsPath, const UnitTrustRates& rates, bool unitTrustTab);

// A rate in a fee note: the shortest plain decimal text, no thousands separator (3, 0.5).
QString FeeRateText(double rate);

// The fee notes of the printouts, when "Include Fees" is ticked.
QString UTFeeNote3(double UTCOM);
QString UTFeeNote4(double UTAComPortVal);
QString IncShFeeNote2(double InitCom, bool preview);
QString IncShFeeNote3(double TrailComm);

// The figures of the income-from-shares printout (its row of IncFromShares but the fees).
report::Fields IncFromSharesFields(const IncShInput& in, const IncShResult& r);

class frmUnitTrusts : public CalculatorWindow {
    Q_OBJECT
  public:
    frmUnitTrusts();

    ui::TabControl* SSTab1 = nullptr;
    ui::OptionButton* optAnnually = nullptr;
    ui::OptionButton* optMonthly = nullptr;

    // ---- Unit trust tab.
    ui::NumberEdit* numLumpsum = nullptr;
    ui::NumberEdit* numAnnPay = nullptr;
    ui::NumberEdit* numMonPay = nullptr;
    ui::IntegerEdit* numTerm = nullptr;
    ui::NumberEdit* numIntRate = nullptr;
    ui::NumberEdit* numPremEsc = nullptr;
    ui::NumberEdit* numAns1 = nullptr;
    ui::NumberEdit* numAns2 = nullptr;
    ui::NumberEdit* numAns3 = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdAmort = nullptr;
    ui::CommandButton* cmdGraph = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    ui::CommandButton* cmdDefault = nullptr;
    ui::Frame* fraGrid = nullptr;
    ui::ReadOnlyGrid* grdPayments = nullptr;
    ui::CommandButton* cmdGridClose = nullptr;
    ui::Frame* fraDefaults = nullptr;
    ui::NumberEdit* numUTComm = nullptr;
    ui::NumberEdit* numUTDiv = nullptr;
    ui::NumberEdit* numUTAMFee = nullptr;
    ui::NumberEdit* numUTAComPortVal = nullptr;
    ui::CommandButton* cmdOKDefault = nullptr;
    CalcPrintPanel* fraPrint = nullptr; // check: chkIncComms, check2: chkIncAmort

    // ---- Income-from-shares tab.
    ui::IntegerEdit* numInvestAmount = nullptr;
    ui::NumberEdit* numEMVReDivs = nullptr;
    ui::NumberEdit* numGrowthRate = nullptr;
    ui::IntegerEdit* numInitPercRequire = nullptr;
    ui::NumberEdit* numAnnIncEsca = nullptr;
    ui::NumberEdit* numEffTaxRate = nullptr;
    ui::CommandButton* cmdHelpTaxRates = nullptr;
    ui::CommandButton* cmdHelpIntPort = nullptr;
    ui::ReadOnlyGrid* grdPaymentsIncSh = nullptr;
    ui::Label* Label1_6 = nullptr; // Label1(6), the result sentence
    ui::CommandButton* cmdOKIncSh = nullptr;
    ui::CommandButton* cmdCalculateIncSh = nullptr;
    ui::CommandButton* cmdAmortIncSh = nullptr;
    ui::CommandButton* cmdGraphIncSh = nullptr;
    ui::CommandButton* cmdPrintIncSh = nullptr;
    ui::CommandButton* cmdDefaultRatesIncSh = nullptr;
    ui::Frame* fraGridIncSh = nullptr;
    ui::ReadOnlyGrid* grdIncShares = nullptr;
    ui::CommandButton* cmdGridCloseIncSh = nullptr;
    ui::Frame* fraHelpTax = nullptr;
    ui::MultiLineTextBox* Text1 = nullptr;
    ui::CommandButton* cmdOKHelpTax = nullptr;
    ui::Frame* fraHelpIntPortion = nullptr;
    ui::Label* Label2 = nullptr;
    ui::CommandButton* cmdOkHelpIntPortInc = nullptr;
    ui::Frame* fraDefaultRatesIncSh = nullptr;
    ui::NumberEdit* numInitCom = nullptr;
    ui::IntegerEdit* numInitAdminFee = nullptr;
    ui::NumberEdit* numAnnDivBonus = nullptr;
    ui::NumberEdit* numAnnManFee = nullptr;
    ui::NumberEdit* numTrailComm = nullptr;
    ui::CommandButton* cmdOKDefaultIncSh = nullptr;
    CalcPrintPanel* fraPrintIncSh = nullptr; // check: chkIncCommsIncSh

    // ---- Unit trust.
    void EMVCALC();
    void InvestProCalc();
    void Amortisation(); // cmdAmort
    void Graph();        // cmdGraph
    const UnitTrustResult& Projection() const;
    double LastEMVReDivs() const { return lastEMVReDivs_; }
    int IncludeAmort() const { return includeAmort_; }

    // ---- Income from shares.
    void CalculateIncSh();
    void AmortisationIncSh();
    void GraphIncSh();
    void PrintIncSh(); // cmdPrintIncSh
    const IncShResult& IncShProjection() const;
    double IncShNominal() const { return incShNominalRate_; }

  protected:
    void Form_Load() override;

  private:
    void buildUnitTrustTab(QWidget* page);
    void buildIncShTab(QWidget* page);
    IncShInput incShInput() const;
    void refreshSummaryGrid();
    void saveRates(bool unitTrustTab);
    void UnitTrustPrint();
    void runUnitTrust(int destination);
    void runIncSh(int destination);

    UnitTrustResult projection_;
    IncShResult incSh_;
    double lastEMVReDivs_ = 0;
    double incShNominalRate_ = 0;
    int includeAmort_ = 0;
};

} // namespace calculators
