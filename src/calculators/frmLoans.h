#pragma once
// The Loans window: a loan repaid in equal monthly instalments solved for its repayment,
// principal, period or rate, with the finance charges, the monthly and yearly schedules,
// the yearly chart and the printout with or without a schedule.

#include "calculators/CalculatorFrame.h"
#include "calculators/loan_calc.h"

#include <array>

namespace ui {
class ReadOnlyGrid;
}

namespace calculators {

class frmLoans : public CalculatorWindow {
    Q_OBJECT
  public:
    frmLoans();

    ui::NumberEdit* numPrinAmount = nullptr;
    ui::IntegerEdit* numPeriod = nullptr;
    ui::NumberEdit* numIntRate = nullptr;
    ui::NumberEdit* numMonRePay = nullptr;
    ui::Frame* fraLoanCalcMode = nullptr;
    std::array<ui::OptionButton*, 4> optLoanCalc{};
    std::array<ui::Label*, 3> Label12{};
    ui::TextBox* Text1 = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdFinCharge = nullptr;
    ui::CommandButton* cmdMonAmort = nullptr;
    ui::CommandButton* cmdAnnAmort = nullptr;
    ui::CommandButton* cmdLoanGraph = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    std::array<ui::Label*, 4> finLabels{}; // Label11(4), (5), (11), (12)
    ui::NumberEdit* numAns1 = nullptr;     // total interest
    ui::NumberEdit* numAns2 = nullptr;     // total repayments
    ui::Frame* fraGrid = nullptr;
    ui::ReadOnlyGrid* grdPayments = nullptr;
    ui::CommandButton* cmdGridClose = nullptr;
    CalcPrintPanel* fraPrint = nullptr;
    ui::Frame* fraIncAmort = nullptr;
    std::array<ui::OptionButton*, 2> Option1{}; // "Annual", "Monthly "

    void Refill() override;    // the activation: mode, fields, calculation, totals
    void Calculate() override; // cmdCalculate
    void LoanCalc();
    void ChooseMode(int index);
    void MonthlySchedule();
    void AnnualSchedule();
    void CloseGrid();
    void FinCharges();
    void Graph();
    // The printout's run to `destination` (0 preview, 1 printer), after a fresh calculation.
    void Print(int destination);
    bool IncludeAmort() const; // the panel's check box, as shown
    int AmortKind() const;     // 1 monthly, 2 yearly

  private:
    void markSolved();
    void showTotals();
    void fillGrid(int rows, const char* const heads[4], double lastFactor);
};

// The printout's preview title and template for a mode, with or without a schedule.
QString LoanTemplate(const QString& mode, bool withSchedule);
QString LoanPrintTitle(const QString& mode, int amortKind);

} // namespace calculators
