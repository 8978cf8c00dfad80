#pragma once
// The Real Rate of Return window: a plan of a lump sum, four regular monthly investments
// and four regular monthly incomes, each escalating yearly, over a period in months, and
// the nominal yearly rate at which it grows to its proceeds; printed through rrr.rpt.

#include "calculators/CalculatorFrame.h"
#include "calculators/investment_projections.h"

namespace calculators {

class frmRRRNEW : public CalculatorWindow {
    Q_OBJECT
  public:
    frmRRRNEW();

    ui::NumberEdit* numSingLump = nullptr;
    ui::TextBox* txtRegMpay[kRRRLines]{};
    ui::NumberEdit* numRegMpay[kRRRLines]{};
    ui::NumberEdit* numPayEsc[kRRRLines]{};
    ui::TextBox* txtRegMinc[kRRRLines]{};
    ui::NumberEdit* numRegMinc[kRRRLines]{};
    ui::NumberEdit* numIncEsc[kRRRLines]{};
    ui::NumberEdit* numPeriod = nullptr;
    ui::NumberEdit* numMatValue = nullptr;
    ui::NumberEdit* numTotInvMon = nullptr;
    ui::NumberEdit* numTotMonIncDrawn = nullptr;
    ui::NumberEdit* numTotPremPaid = nullptr;
    ui::NumberEdit* numRRR = nullptr;
    ui::NumberEdit* numMonPrem = nullptr; // out of view: printed only
    ui::NumberEdit* numAnnEsc = nullptr;  // out of view: printed only
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    CalcPrintPanel* fraPrint = nullptr;

    // RealRateOfReturnCalc: the totals and the rate into the fields; false when the
    // proceeds cannot be reached (the window said so).
    bool RealRateOfReturnCalc();
    void CalculateButton();
    void Printout(); // the print button
    const RRRResult& Result() const { return result_; }

  protected:
    void Form_Load() override;

  private:
    RRRInput input() const;
    void run(int destination);
    RRRResult result_;
};

} // namespace calculators
