#pragma once
// The Retirement Lump Sums window: the tax on a pre-retirement withdrawal or on a lump
// sum taken at retirement, each on its own tab, printed in English or Afrikaans.

#include "calculators/CalculatorFrame.h"
#include "calculators/lump_sums.h"

namespace calculators {

class frmLumpSum : public CalculatorWindow {
    Q_OBJECT
  public:
    frmLumpSum();

    ui::TabControl* SSIndexTab1 = nullptr;
    ui::IntegerEdit* numExemAmtGranPrev = nullptr; // MLS2
    ui::IntegerEdit* numNonDedPay = nullptr;       // MLS3
    ui::IntegerEdit* numAmtWithDrawn = nullptr;    // MLS4
    ui::IntegerEdit* numPrevDeduct = nullptr;      // PrevDeductMLS4
    ui::IntegerEdit* numNonDeductPay = nullptr;    // NonDeductPayML5
    ui::IntegerEdit* numTotFundVal = nullptr;      // TotFundValMLS6
    ui::NumberEdit* sidbEdit1 = nullptr;           // tax on the withdrawal
    ui::NumberEdit* sidbEdit8 = nullptr;           // tax at retirement
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    CalcPrintPanel* Frame2 = nullptr;

    void Refill() override;
    void Calculate() override; // LumpSumCalc of the tab in use
    void LumpSumPrint();
    int LumpSumMode() const { return mode_; }
    const LumpSumFigures& Figures() const { return last_; }

  protected:
    void Form_Load() override;

  private:
    void tabChanged();
    void leaveExemptField();
    void printButton(int destination);
    int mode_ = 0;
    LumpSumFigures last_;
};

} // namespace calculators
