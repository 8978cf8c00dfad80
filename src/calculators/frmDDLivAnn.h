#pragma once
// The Draw Down Annuity window: a living annuity projected year by year from a lump sum
// and up to two rows of income terms, with the practice's costs in a panel, a schedule
// grid, a printout with or without the schedule, and a chart.

#include "calculators/CalculatorFrame.h"
#include "calculators/living_annuity.h"

#include <array>

namespace ui {
class ReadOnlyGrid;
}

namespace calculators {

class frmDDLivAnn : public CalculatorWindow {
    Q_OBJECT
  public:
    frmDDLivAnn();

    ui::IntegerEdit* numLumpInv = nullptr;
    std::array<ui::IntegerEdit*, 2> numFY{}, numTY{}, numInitDraw{};
    std::array<ui::NumberEdit*, 2> numAnnIncEsc{}, numGrowRate{};
    ui::NumberEdit* numAns = nullptr;
    ui::TextBox* txtCLName = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdCosts = nullptr;
    ui::CommandButton* cmdAmort = nullptr;
    ui::CommandButton* cmdGraph = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    ui::CommandButton* cmdVideo = nullptr;
    ui::Frame* fraCosts = nullptr;
    ui::NumberEdit* numInitCom = nullptr;
    ui::IntegerEdit* numSetupCosts = nullptr;
    ui::NumberEdit* numAnnPortFee = nullptr;
    ui::NumberEdit* numAnnDiv = nullptr;
    ui::NumberEdit* numTrailComm = nullptr;
    ui::NumberEdit* numMaxIncAllowed = nullptr;
    ui::NumberEdit* numMinIncAllowed = nullptr;
    ui::CommandButton* cmdOKCosts = nullptr;
    ui::CommandButton* cmdCancelCosts = nullptr;
    ui::Frame* fraGrid = nullptr;
    ui::ReadOnlyGrid* grdPayments = nullptr;
    ui::CommandButton* cmdAmortClose = nullptr;
    CalcPrintPanel* fraPrint = nullptr;

    void Refill() override;
    void Calculate() override; // the Calculate button
    void LivAnnProjection();
    void Schedule();      // cmdAmort
    void CloseSchedule(); // cmdAmortClose
    void Printout();      // cmdPrint
    void Graph();         // cmdGraph

    // The last projection (kept by the window object for the run of the program).
    static LivAnnProjectionState& Projection();

  protected:
    void Form_Load() override;

  private:
    void openCosts();
    void cancelCosts();
    void saveCosts();
    void enableButtons(bool on);
    void toYearLeft();
    void run(int destination);
    void writeCostFields(const LivAnnSettings& s);
    LivAnnSettings backup_;
};

} // namespace calculators
