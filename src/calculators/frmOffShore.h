#pragma once
// The Offshore Investments window: one amount invested for whole years offshore and
// locally, each side's growth taxed at its own rate, the offshore value turned into rand
// by the yearly change of the local currency.

#include "calculators/CalculatorFrame.h"
#include "calculators/investment_projections.h"

namespace calculators {

// The print row of OffShore for the inputs and the results shown.
report::Fields OffshoreFields(const OffshoreInput& in, const OffshoreResult& r);

class frmOffShore : public CalculatorWindow {
    Q_OBJECT
  public:
    frmOffShore();

    ui::IntegerEdit* numInvAmount = nullptr;
    ui::IntegerEdit* numPeriod = nullptr;
    ui::NumberEdit* numOFInvRate = nullptr;
    ui::NumberEdit* numLInvRate = nullptr;
    ui::IntegerEdit* numOFTaxRate = nullptr;
    ui::IntegerEdit* numLTaxRate = nullptr;
    ui::IntegerEdit* numLCurrChange = nullptr;
    ui::NumberEdit* numOFMatVal = nullptr;
    ui::NumberEdit* numLMatVal = nullptr;
    ui::NumberEdit* numOFRealMatVal = nullptr;
    ui::NumberEdit* numLRealMatVal = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    CalcPrintPanel* fraPrint = nullptr;

    void Refill() override;
    void Calculate() override;
    void Printout(); // the print button

  private:
    OffshoreInput input() const;
    void run(int destination);
};

} // namespace calculators
