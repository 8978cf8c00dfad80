#pragma once
// The R/F Advantage calculator: what proposed retirement-fund contributions save in tax
// in the 2026 year, and the part of them SARS effectively pays.

#include "calculators/CalculatorFrame.h"
#include "calculators/retirement_advantage.h"

namespace calculators {

class frmRATaxAdv : public CalculatorWindow {
    Q_OBJECT
  public:
    frmRATaxAdv();

    ui::TextBox* txtLastName = nullptr;
    ui::IntegerEdit* numTaxPayerAge = nullptr;
    ui::NumberEdit* numRemuneration = nullptr;
    ui::NumberEdit* numTaxableInc = nullptr;
    ui::NumberEdit* numTaxCGT = nullptr;
    ui::NumberEdit* numProposedRF = nullptr;
    ui::NumberEdit* numMaxBen = nullptr;
    ui::NumberEdit* numTaxSave = nullptr;
    ui::NumberEdit* numPropRFPaidSARS = nullptr;
    ui::NumberEdit* numPropRFPaidTaxPayer = nullptr;
    ui::Label* lblPerAns = nullptr;
    ui::Label* thresholdLabel = nullptr; // Label1(6)
    ui::CommandButton* cmdOkLC = nullptr;
    ui::CommandButton* cmdRAdvCalculate = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    ui::CommandButton* cmdInfo = nullptr;
    ui::CommandButton* cmdVideo = nullptr;
    CalcPrintPanel* Frame1 = nullptr;
    ui::Frame* fraInfo_One = nullptr;
    ui::MultiLineTextBox* txtInfo = nullptr;
    ui::CommandButton* cmdOK_Info_One = nullptr;

    void Refill() override;
    void Calculate() override;
    void PrintRATaxAdvantage();
    const RAResult& Result() const { return last_; }

  private:
    void printButton(int destination);
    void showInfo();
    RAResult last_;
};

} // namespace calculators
