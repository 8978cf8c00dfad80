#pragma once
// "Property Rental Income": the trust's rental properties one at a time (address, period
// let, bond, rent and four expenses), each property's expenses and net income and the
// total over all properties, which OK hands to the income and expenditure window as the
// trust's rental income. The maintenance can be itemised in the grid; Back, Forward, Add
// and Delete page through the properties; the print frame prints them (trust_print.h).

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordPager.h"
#include "trust/trust_window_parts.h"

namespace ui {
class CommandButton;
class DateEdit;
class Frame;
class Image;
class Label;
class NumberEdit;
class TextBox;
} // namespace ui

namespace trust {

class frmPRICalcTrust : public ui::Form {
    Q_OBJECT
  public:
    frmPRICalcTrust();

    void CheckPRITrustItemise();
    void PRITrustPrint();
    void PRITrustCALC();
    void cmdOk_Click();
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdItemise_Click();
    // The grid's OK came back with the shown property's maintenance.
    void ItemiseReturned();

    int16_t TAnyPropItemised = 0;
    int16_t TPropDeleteNum = 0;

    ui::Frame *Frame2 = nullptr, *Frame3 = nullptr;
    ui::TextBox* txtAddDesc = nullptr;
    ui::DateEdit *dtStRent = nullptr, *dtEndRent = nullptr;
    ui::NumberEdit *numBondBal = nullptr, *numRentIncome = nullptr, *numTotRentIncome = nullptr;
    ui::NumberEdit *numIntOnBond = nullptr, *numRates = nullptr, *numInsurance = nullptr, *numMaintenance = nullptr;
    ui::NumberEdit *numTotRentExp1 = nullptr, *numTotRentExp2 = nullptr, *numNetRentInc = nullptr;
    ui::NumberEdit* numTotalNetRentInc = nullptr;
    ui::ControlArray<ui::Label> Label1;
    ui::ControlArray<ui::Image> Image1; // 0 the marker beside the maintenance
    ui::CommandButton *cmdItemise = nullptr, *cmdOK = nullptr, *cmdCalculate = nullptr, *cmdBack = nullptr;
    ui::CommandButton *cmdForward = nullptr, *cmdAdd = nullptr, *cmdDelete = nullptr, *cmdPrint = nullptr;
    ui::CommandButton* cmdVideo = nullptr;
    PrintFrame print;

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void showProperty(int p); // the display step
    void applyAvailability(); // from the current property's address and the count
    void setAllEnabled(bool on);
    void updateCaption();
    void dateFocus(bool start);
    void dateRefused(bool start, bool invalid);
    bool filling_ = false;
    ui::RecordPager pager_{this}; // the record shown is left only with its entries taken
};

// The calculator's OK as the file commands, the log-off and the shut-down run it while the
// calculator is open; with the calculator not loaded only the open flag is cleared.
void OkOpenRentalCalculator();

} // namespace trust
