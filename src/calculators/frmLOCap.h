#pragma once
// The Life of Capital window: the years for which a capital, its interest taxed, pays a
// monthly income that rises every year; the year table in a grid and on paper.

#include "calculators/CalculatorFrame.h"
#include "calculators/investment_projections.h"

namespace ui {
class ReadOnlyGrid;
}

namespace calculators {

// "Will provide required income for 9 years." (48 years or more: "more than 45 years.")
QString LOASentence(double years);

class frmLOCap : public CalculatorWindow {
    Q_OBJECT
  public:
    frmLOCap();

    ui::NumberEdit* sidbEdit13 = nullptr; // LCCapitalAmount
    ui::NumberEdit* sidbEdit14 = nullptr; // LCMonthlyIncome
    ui::NumberEdit* sidbEdit15 = nullptr; // LCInterestRate
    ui::NumberEdit* sidbEdit16 = nullptr; // LCTaxRate
    ui::NumberEdit* sidbEdit17 = nullptr; // LCEscalation
    ui::NumberEdit* sidbEdit18 = nullptr; // the years
    ui::Label* Label10_5 = nullptr;       // Label10(5), the caption before the years
    ui::CommandButton* cmdOkLC = nullptr;
    ui::CommandButton* cmdLCCalculate = nullptr;
    ui::CommandButton* cmdAmortLifeCap = nullptr;
    ui::CommandButton* cmdAmortGraph = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    ui::Frame* fraGrid = nullptr;
    ui::ReadOnlyGrid* grdPayments = nullptr;
    ui::CommandButton* cmdGridClose = nullptr;
    CalcPrintPanel* fraPrint = nullptr;

    void Refill() override;
    void Calculate() override; // LCCalculate
    void Amortisation();       // the year grid
    void Graph();              // the year table in the chart window
    const LifeOfCapitalResult& Table() const;

  protected:
    void Form_Load() override;

  private:
    LifeOfCapitalInput input() const;
    void closeGrid();
    void run(int destination);
};

} // namespace calculators
