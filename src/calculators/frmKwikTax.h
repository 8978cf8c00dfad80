#pragma once
// The QuickTax window: the 2026 income tax on one taxable income for an age, split into
// the bracket's base tax and the portion at the marginal rate, the rebates, the tax after
// rebates and the average rates; printed in English or Afrikaans.

#include "calculators/CalculatorFrame.h"
#include "engine/TaxTable.h"

#include <array>

namespace calculators {

class frmKwikTax : public CalculatorWindow {
    Q_OBJECT
  public:
    frmKwikTax();

    // 0 taxable income and 1 age (inputs), 2..9 the results.
    std::array<ui::NumericEdit*, 10> sidbEdit1{};
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmPrint = nullptr;
    CalcPrintPanel* Frame1 = nullptr;

    void Calculate() override;
    // Fills kwiktax and runs the report in PrintLanguage to PrintDestination.
    void KwikTaxPrint();
    int FocusedInput() const { return focusedInput_; }

  protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

  private:
    void PrintInLanguage();
    void printButton(int destination);
    int focusedInput_ = 0;
    engine::QuickTax last_;
};

} // namespace calculators
