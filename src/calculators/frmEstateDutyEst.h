#pragma once
// The Estate Duty Estimator: estate duty and executor's fees of the open individual's
// estate, with the practice's rates in a settings panel.

#include "calculators/CalculatorFrame.h"
#include "calculators/estate_duty.h"

namespace calculators {

class frmEstateDutyEst : public CalculatorWindow {
    Q_OBJECT
  public:
    frmEstateDutyEst();

    ui::IntegerEdit* numPropEstate = nullptr;
    ui::IntegerEdit* numPolInvEstate = nullptr;
    ui::IntegerEdit* numOtherEstate = nullptr;
    ui::IntegerEdit* numTotalEstate = nullptr;
    ui::IntegerEdit* numLessAccEstate = nullptr;
    ui::IntegerEdit* numDutEstate = nullptr;
    ui::IntegerEdit* numEstateDuty = nullptr;
    ui::IntegerEdit* numPropExecutor = nullptr;
    ui::IntegerEdit* numPolInvExecutor = nullptr;
    ui::IntegerEdit* numOtherExecutor = nullptr;
    ui::IntegerEdit* numTotalExecutor = nullptr;
    ui::IntegerEdit* numLessAccExecutor = nullptr;
    ui::IntegerEdit* numDutExecutor = nullptr;
    ui::IntegerEdit* numExecutorsFees = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdSettings = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    ui::CommandButton* cmdInfo = nullptr;
    ui::Frame* fraSettings = nullptr;
    ui::IntegerEdit* numEstateDutyRebate = nullptr;
    ui::NumberEdit* numRateofTax = nullptr;
    ui::IntegerEdit* numSndBracket = nullptr;
    ui::NumberEdit* numRateofTax2 = nullptr;
    ui::NumberEdit* numExecFeesRate = nullptr;
    ui::CommandButton* cmdOKCosts = nullptr;
    ui::CommandButton* cmdCancelCosts = nullptr;
    CalcPrintPanel* fraPrint = nullptr;
    ui::Frame* fraEDEHelp = nullptr;
    ui::MultiLineTextBox* Text1 = nullptr;
    ui::CommandButton* cmdEDEHelp = nullptr;

    void Refill() override;
    void Calculate() override;
    const EstateResult& Result() const { return last_; }

  protected:
    void Form_Load() override;

  private:
    void openSettings();
    void cancelSettings();
    void saveSettings();
    void print(int destination);
    void writeSettingsFields(const EstateSettings& s);
    EstateSettings backup_;
    EstateResult last_;
};

} // namespace calculators
