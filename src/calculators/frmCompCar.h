#pragma once
// The company-car window "Full use of Company Car": the open individual's company cars
// one at a time (Add, Delete, Back, Forward), their period of use within the 2026 year of
// assessment, and the adjustment to taxable income that "&Calculate" hands to the
// assessment. The figures are headless in fringe/company_car.*.

#include "calculators/CalculatorFrame.h"
#include "platform/ui/RecordPager.h"
#include "calculators/fringe/company_car.h"

#include <array>
#include <limits>
#include <vector>

namespace calculators {

class frmCompCar : public ui::Form {
    Q_OBJECT
  public:
    frmCompCar();

    // Recomputes every car and shows the car on screen (no assessment).
    void CompCarCalc();
    // The "&Calculate" button's handling: recompute, hand the chosen total to
    // TotAdjustTaxableInc and run the assessment.
    void Calculate();
    void CompCarPrint();
    const fringe::CompCarResult& LastResult() const { return last_; }

    ui::TextBox *txtCCRegNumber = nullptr, *txtCCMake = nullptr, *txtCCModel = nullptr, *txtYearOfManfact = nullptr;
    ui::Label* lblRegNumber = nullptr; // Label1(6)
    ui::IntegerEdit *numCCPrice = nullptr, *numEndMileage = nullptr, *numStartMileage = nullptr,
                    *numTotalDistance = nullptr, *numBusDistance = nullptr, *numActualExpEmployee = nullptr,
                    *numFuelReimbEmployer = nullptr, *numEmpPaidInsurance = nullptr, *numEmpPaidLicence = nullptr,
                    *numEmpPaidMaintenance = nullptr, *numFB3802ThisCar = nullptr, *numActual3802 = nullptr;
    ui::IntegerEdit *numCCMonths = nullptr, *numPrivateDistance = nullptr, *numTrueInclusion = nullptr,
                    *numTrueInclusion_1 = nullptr, *numFuelExp = nullptr, *numFuelComponent = nullptr,
                    *numFuelClaim = nullptr, *numTotAddExpense = nullptr, *numAdjustTaxableInc = nullptr,
                    *numAdjustTaxableIncSARS = nullptr, *numTotAdjustTaxableInc = nullptr,
                    *numTotAdjustTaxableIncSARS = nullptr;
    ui::DateEdit *dtCCStartDate = nullptr, *dtCCEndDate = nullptr;
    ui::CheckBox *chkMaintIncluded = nullptr, *chkSARSTable = nullptr, *chkBussMilage = nullptr,
                 *chkImport3802 = nullptr, *chkAutoCalc3802 = nullptr;
    std::array<ui::OptionButton*, 2> optUseSARS{};
    ui::Label* lblOperatingLease = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdBack = nullptr, *cmdAdd = nullptr, *cmdDelete = nullptr,
                      *cmdForward = nullptr, *cmdCalculate = nullptr, *cmdPrint = nullptr, *cmdHelp = nullptr;
    std::array<ui::CommandButton*, 5> cmdInfo{};
    ui::Frame* fraInfo = nullptr;
    ui::Label* lblInfo = nullptr;
    ui::MultiLineTextBox* txtInfo = nullptr;
    ui::CommandButton* cmdOKInfo = nullptr;
    CalcPrintPanel* Frame1 = nullptr;

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdBack_Click() { page(false); }
    void cmdForward_Click() { page(true); }
    void cmdOk_Click();
    void cmdInfo_Click(int index);

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

  private:
    data::CompanyCar& current();
    void showCar(int k);
    void updateCaption();
    void setAll(bool enabled);
    void enable(std::initializer_list<QWidget*> controls, bool on);
    void registrationChanged();
    void pagedState();
    void page(bool forward);
    void dateError(bool end, bool outOfRange);
    void askCertificatesTotal();

    fringe::CompCarResult last_;
    std::vector<QWidget*> all_; // every control the usable-state rules switch together
    bool userClose_ = false;
    double keptTyped_ = std::numeric_limits<double>::quiet_NaN(); // a total kept after No
    ui::RecordPager pager_{this}; // the record shown is left only with its entries taken
};

} // namespace calculators
