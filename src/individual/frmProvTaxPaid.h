#pragma once
// "Provisional Estimates": the three provisional tax estimates of the open individual
// (provisional_tax.h works them out), with the monthly medical aid beneficiaries and the
// two additional medical tax credit calculators, the provisional tax paid and the IRP6
// submissions, and the estimates printout.

#include "individual/provisional_tax.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

namespace ui {
class CheckBox;
class CommandButton;
class DateEdit;
class Frame;
class IntegerEdit;
class Label;
class MultiLineTextBox;
class NumberEdit;
class OptionButton;
class TextBox;
} // namespace ui

namespace individual {

class frmProvTaxPaid : public ui::Form {
    Q_OBJECT
  public:
    frmProvTaxPaid();

    void cmdCalculate_Click();
    void PrintProvTaxReport();
    const ProvEstimateFigures& Shown() const { return shown_; }

    ui::TextBox* txtName = nullptr;
    ui::NumberEdit* numTaxPayerAge = nullptr;
    ui::Frame* Frame2 = nullptr;
    ui::Frame* Frame3 = nullptr;
    ui::Frame* Frame4 = nullptr;
    // 1st period
    ui::NumberEdit *numEstAnnTaxInc1st = nullptr, *numTotTaxDueEst1st = nullptr, *numRebate1st = nullptr;
    ui::NumberEdit *numLessMedCredits1st = nullptr, *numLessMedAddCreds1st1 = nullptr;
    ui::NumberEdit *numTaxDueFullYear1st = nullptr, *numTaxDue1stPeriod = nullptr;
    ui::NumberEdit *numLessPAYEForTaxCred1st = nullptr, *numTaxDue1st = nullptr, *numActualTaxPaid1st = nullptr;
    ui::NumberEdit *numBeneficiariesMTC6 = nullptr, *numLessMedAddCreds1st = nullptr;
    ui::ControlArray<ui::IntegerEdit> numSixCalcBens; // 1..12 by calendar month
    ui::CommandButton *cmdDuplicate6 = nullptr, *cmdMTC1stCalculator = nullptr;
    // 2nd period
    ui::NumberEdit *numNewEstAnnTaxInc2nd = nullptr, *numTotTaxDueNewEst2nd = nullptr, *numRebate2nd = nullptr;
    ui::NumberEdit *numLessMedCredits2nd = nullptr, *numLessMedAddCreds2nd1 = nullptr, *numTotTaxDue2nd = nullptr;
    ui::NumberEdit *numLessPAYEForTaxCred2nd = nullptr, *numLess1stPerPaymentMade = nullptr;
    ui::NumberEdit *numTaxDue2nd = nullptr, *numActualTaxPaid2nd = nullptr;
    ui::NumberEdit *numBeneficiariesMTC12 = nullptr, *numLessMedAddCreds2nd = nullptr;
    ui::ControlArray<ui::IntegerEdit> numAnnCalcBens;
    ui::CommandButton *cmdDuplicate12 = nullptr, *cmdMTC2ndCalculator = nullptr;
    // 3rd period
    ui::NumberEdit *numRevisedTaxInc3d = nullptr, *numTotTaxDueRevInc3rd = nullptr, *numRebate3rd = nullptr;
    ui::NumberEdit *numLessMedCredits3rd = nullptr, *numTotTaxDue3rd = nullptr;
    ui::NumberEdit *numLessPAYEForTaxCred3rd = nullptr, *numLessProvPaymentsMade = nullptr;
    ui::NumberEdit *numTopTaxDue3rd = nullptr, *numActTopUpPaid = nullptr, *numTotTaxPaid = nullptr;
    ui::ControlArray<ui::CheckBox> chkIRP6Submitted; // 0..2
    ui::ControlArray<ui::DateEdit> dtIRP6Submitted;  // 0..2
    ui::ControlArray<ui::CommandButton> cmdInfo;     // 0
    ui::CommandButton *cmdOk = nullptr, *cmdCalculate = nullptr, *cmdPrint = nullptr;

    // The additional MTC calculators: index 0 the 1st period's (fra1st6MTC), 1 the 2nd's.
    struct MtcFrame {
        ui::Frame* frame = nullptr;
        ui::NumberEdit *contributions = nullptr, *expenses = nullptr, *disability = nullptr;
        ui::NumberEdit *contributionsMtc = nullptr, *expensesMtc = nullptr, *disabilityMtc = nullptr;
        ui::Label* singleLabel = nullptr;
        ui::NumberEdit* single = nullptr; // num1st4022MTC / num2nd4022MTC
        ui::CommandButton *calculate = nullptr, *ok = nullptr;
    };
    MtcFrame fra1st6MTC, fra2nd6MTC;
    void cmd1stMTCCalc_Click();
    void cmd2ndMTCCalc_Click();

    ui::Frame* fraInfo = nullptr;
    ui::Label* lblInfo = nullptr;
    ui::MultiLineTextBox* txtInfo = nullptr;
    ui::CommandButton* cmdOKInfo = nullptr;
    ui::Frame* Frame1 = nullptr; // print frame
    ui::OptionButton *Option1 = nullptr, *Option2 = nullptr;
    ui::CommandButton *cmdPD = nullptr, *cmdVR = nullptr, *cmdCancel = nullptr;

  protected:
    void Form_Activate() override;

  private:
    void buildPeriods();
    void buildCalculator(MtcFrame& f, int index, int top);
    void showCalculator(MtcFrame& f, const MtcCalculator& c);
    void duplicateMarch(int period);
    void chkIRP6Submitted_Click(int index);
    void showFigures();
    void PrintInLanguage();
    bool activating_ = false;
    ProvEstimateFigures shown_;
};

} // namespace individual
