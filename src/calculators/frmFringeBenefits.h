#pragma once
// The side calculators of fringe benefits: "Car Comparison" (a company car against a
// travel allowance), "Company House" and "Low Interest Loan". Their figures are headless
// in fringe/side_benefits.*.

#include "calculators/CalculatorFrame.h"
#include "calculators/fringe/side_benefits.h"

#include <array>

namespace calculators {

class frmCarComparison : public CalculatorWindow {
    Q_OBJECT
  public:
    frmCarComparison();
    void Refill() override;
    void Calculate() override; // CarComparisonCalc
    void CarComparisonPrint();
    void cmdImportCompCarValues_Click();

    // silgEdit1..silgEdit19 (element k is silgEdit k; 5 and 7 are not used).
    std::array<ui::IntegerEdit*, 20> silgEdit{};
    ui::OptionButton *Option3 = nullptr, *Option4 = nullptr;
    ui::CheckBox *chkIncFuelCost = nullptr, *chkMaintenCost = nullptr;
    ui::CommandButton *cmdImportCompCarValues = nullptr, *cmdOk = nullptr, *cmdCalculate = nullptr, *cmdPrint = nullptr;
    CalcPrintPanel* Frame1 = nullptr;
    double TaxWithCar = 0, TaxWithAllowance = 0;

  private:
    void wearOrLease(int field, int other, double data::Person::*member);
};

class frmCompHouse : public CalculatorWindow {
    Q_OBJECT
  public:
    frmCompHouse();
    void Calculate() override; // RACCCALC and the result shown
    void CompHousePrint();

    ui::IntegerEdit *silgEdit1 = nullptr, *silgEdit2 = nullptr, *silgEdit3 = nullptr, *silgEdit4 = nullptr;
    ui::NumberEdit* sidbEdit1 = nullptr;
    ui::CheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
    ui::CommandButton *cmdCalculate = nullptr, *cmdOk = nullptr, *cmdPrint = nullptr;
    CalcPrintPanel* Frame1 = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& keyAscii) override;

  private:
    void pair(ui::CheckBox* box, ui::CheckBox* other, double data::Person::*member, double value, double otherValue);
    bool pairing_ = false;
};

class frmLowLoan : public CalculatorWindow {
    Q_OBJECT
  public:
    frmLowLoan();
    void Calculate() override; // LINTCALC and the result shown
    void LowLoanPrint();

    ui::IntegerEdit *silgEdit1 = nullptr, *silgEdit2 = nullptr, *silgEdit3 = nullptr;
    ui::NumberEdit *sidbEdit1 = nullptr, *sidbEdit2 = nullptr, *sidbEdit3 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdCalculate = nullptr, *cmdORate = nullptr, *cmdPrint = nullptr;
    CalcPrintPanel* Frame1 = nullptr;

  protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(int& cancel) override;
};

} // namespace calculators
