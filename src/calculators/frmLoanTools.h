#pragma once
// The loan buster, loan comparison, nominal-to-effective, daily balance and inflation
// windows: each a calculator window refilled and recalculated on activation, with the
// print panel (print-then-choose: the print button fills the table, the panel runs it).

#include "calculators/CalculatorFrame.h"
#include "calculators/loan_tools.h"

#include <array>

namespace ui {
class ReadOnlyGrid;
class SpinButton;
class DateEdit;
} // namespace ui

namespace calculators {

class frmLoanBuster : public CalculatorWindow {
    Q_OBJECT
  public:
    frmLoanBuster();
    ui::NumberEdit* numPrinAmount = nullptr;
    ui::IntegerEdit* numPeriod = nullptr;
    ui::NumberEdit* numIntRate = nullptr;
    ui::NumberEdit* numXtraPay = nullptr;
    ui::NumberEdit* numMonRePay = nullptr;
    std::array<ui::NumberEdit*, 8> numAns1{};
    ui::IntegerEdit* numAns2 = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    CalcPrintPanel* fraPrint = nullptr;
    void Refill() override;
    void Calculate() override; // BBCalc
    void Printout();
    static int& Months(); // kept by the window object for the run of the program
    static LoanBusterResult& Last();
};

class frmLoanComp : public CalculatorWindow {
    Q_OBJECT
  public:
    frmLoanComp();
    ui::NumberEdit* numBAmt = nullptr;
    ui::NumberEdit* numIntRate = nullptr;
    ui::ReadOnlyGrid* grdPayments = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    CalcPrintPanel* fraPrint = nullptr;
    void Refill() override;
    void Calculate() override; // LoanCompCalc and LoanCompGrid
    void Printout();

  private:
    std::array<LoanCompRow, 6> rows_{};
};

class frmNomEffec : public CalculatorWindow {
    Q_OBJECT
  public:
    frmNomEffec();
    ui::NumberEdit* numAmount = nullptr;
    ui::IntegerEdit* numPeriod = nullptr;
    ui::NumberEdit* numNomRate = nullptr;
    ui::NumberEdit* numAns2 = nullptr;
    ui::NumberEdit* numAns3 = nullptr;
    ui::Frame* fraInterest = nullptr;
    std::array<ui::OptionButton*, 5> Option1{};
    ui::SpinButton* spRate = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    CalcPrintPanel* fraPrint = nullptr;
    void Refill() override;
    void Calculate() override; // NomEffCalc
    void Printout();
    void ChooseCompounding(int index);
    void Spin(bool up);
    static double& PeriodRate();
};

class frmDayBal : public CalculatorWindow {
    Q_OBJECT
  public:
    frmDayBal();
    ui::NumberEdit* numCapAmount = nullptr;
    ui::DateEdit* dtStartDate = nullptr;
    ui::DateEdit* dtEndDate = nullptr;
    ui::NumberEdit* numIntRate = nullptr;
    ui::NumberEdit* numAnsDB1 = nullptr;
    ui::IntegerEdit* numAnsDB2 = nullptr;
    ui::SpinButton* spRate = nullptr;
    ui::SpinButton* spDate = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    CalcPrintPanel* fraPrint = nullptr;
    void Refill() override;
    void Calculate() override; // cmdCalculate
    void DayBalCalc();
    void Printout();
    void SpinRate(bool up);
    void SpinDate(bool up);
    static DayBalResult& Last();

  private:
    bool datesSet() const;
};

class frmInflation : public CalculatorWindow {
    Q_OBJECT
  public:
    frmInflation();
    ui::IntegerEdit* numPresCost = nullptr;
    ui::IntegerEdit* numPeriod = nullptr;
    ui::NumberEdit* numInflaRate = nullptr;
    ui::IntegerEdit* numAns1 = nullptr;
    ui::IntegerEdit* numAns2 = nullptr;
    ui::Label* tooLarge = nullptr; // Label2(12)
    ui::SpinButton* spPeriod = nullptr;
    ui::SpinButton* spInflation = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    CalcPrintPanel* fraPrint = nullptr;
    void Refill() override;
    void Calculate() override; // InflationCalc
    void Printout();
    void SpinRate(bool up);
    void SpinPeriod(bool up);
};

} // namespace calculators
