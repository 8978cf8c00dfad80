#pragma once
// "Capital Gains Tax Calculator 2026": the individual's disposed assets one at a time
// (cgt.h works out the gains), the known gains from shares, trusts and other sources and
// the loss brought forward; its OK puts the year's totals into the income screen's codes
// 4250-4253.

#include "individual/cgt.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordPager.h"

#include <functional>

namespace ui {
class CheckBox;
class CommandButton;
class DateEdit;
class Frame;
class Image;
class Label;
class MultiLineTextBox;
class NumberEdit;
class OptionButton;
class TextBox;
} // namespace ui

namespace individual {

// Hand-over to the itemisation grid. The calculator's Itemise buttons set ItemiseCaller
// ("CGTAcqCost", "CGTImproveMade", "CGTSaleCost", "CGTImproveMadeBefore" or
// "CGTAdditCapGain"), CGTItemiseAsset and the grid's title, then open the grid
// (OpenItemiseGrid), which the calculator shows beside itself before disabling itself.
// The grid's OK writes the total into the calculator's field (setValue), sets the asset's
// itemise flag, sets CGTItemiseReturned to 1 for the four costs (not for the known
// gains), runs CGTCALC, enables the calculator and activates it.
struct CGTItemiseHandOver {
    int16_t CGTItemiseAsset = 0;
    int16_t CGTItemiseReturned = 0;
};
CGTItemiseHandOver& CGTItemise();

// The known gains and the totals that personal details and the loaders run: through the
// calculator when it is loaded, on the person alone otherwise.
void RunADDITCGTCALC();
void RunCGTTotalCalc();

// The calculator's OK as the shut-down, the log-off, the reset and the file commands run
// it while the calculator is open; nothing when it is not loaded.
void OkOpenCGTCalculator();

// The capital gains printout as an attachment of the assessment reports: the calculator's
// details ticked, its shares, trusts and other sources as the report chooses, its
// schedule as the calculator's panel was left.
bool CGTPrintAttachment(bool withOther);

class frmCGTCalcIncome : public ui::Form {
    Q_OBJECT
  public:
    frmCGTCalcIncome();

    void CGTCALC();
    void ADDITCGTCALC();
    void CGTTotalCalc();
    void cmdOk_Click();
    void cmdItemise_Click(int index);
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdInfo_Click(int index);
    void cmdPrint_Click();
    // Print directly (destination 1) and View/Export (destination 0).
    void printTo(int destination);
    // The calculator printout with what the print panel's check boxes include.
    bool CGTPrint();

    ui::ControlArray<ui::OptionButton> Option4; // asset type 0..3
    ui::ControlArray<ui::OptionButton> Option5; // small-business exclusion No/Yes
    ui::ControlArray<ui::OptionButton> optLocForeign, optExclCOPSplit;
    ui::Frame *Frame2 = nullptr, *Frame3 = nullptr, *fraLocForeign = nullptr, *fraCOPSplit = nullptr;
    ui::Label* lblCOPSplit = nullptr;
    ui::TextBox* txtDescription = nullptr;
    ui::DateEdit *dtAquired = nullptr, *dtSale = nullptr;
    ui::NumberEdit *numSize = nullptr, *numResOccPerc = nullptr, *numPerShare = nullptr, *numPerShareAns = nullptr;
    ui::NumberEdit *numOrigPurPrice = nullptr, *numAcquiCost = nullptr, *numAppVal = nullptr, *numDeemVal = nullptr;
    ui::NumberEdit *numImproveMadeBefore = nullptr, *numImproveMade = nullptr, *numSellPrice = nullptr;
    ui::NumberEdit *numSaleCost = nullptr, *numCapGain = nullptr, *numCapGainUser = nullptr;
    ui::NumberEdit *numSB750PortDed = nullptr, *numAdditionalCapGain = nullptr, *numAdditionalCapGainForeign = nullptr;
    ui::NumberEdit *sidbEdit1 = nullptr, *numTotCapGain = nullptr;
    ui::NumberEdit* numPrevYearAmt = nullptr;       // hidden and disabled: no rule reads or writes it
    ui::ControlArray<ui::Label> Label1;             // the captions the rules switch (indexes of the old form)
    ui::MultiLineTextBox* Text5 = nullptr;          // loss-limitation note beside the override
    ui::ControlArray<ui::Image> Image1;             // itemised marks 0, 1, 2, 5, 6
    ui::ControlArray<ui::CommandButton> cmdItemise; // 0..4
    ui::ControlArray<ui::CommandButton> cmdInfo;    // 0..7
    ui::CommandButton *cmdBack = nullptr, *cmdForward = nullptr, *cmdAdd = nullptr, *cmdDelete = nullptr;
    ui::CommandButton *cmdCalculate = nullptr, *cmdPrint = nullptr, *cmdOk = nullptr;
    ui::Frame* fraInfo = nullptr;
    ui::Label* lblInfo = nullptr;
    ui::MultiLineTextBox* txtInfo = nullptr;
    ui::CommandButton* cmdOKInfo = nullptr;
    ui::Frame* fraInfo_Two = nullptr;   // the base cost at 1 October 2001 (cmdInfo(4))
    ui::ControlArray<ui::Label> Label4; // 17: its heading
    ui::ControlArray<ui::Label> lblABC; // 0..2: the methods A), B), C)
    ui::CommandButton* cmdOK_Info_Two = nullptr;
    // The print panel: language, what is included, and the two print buttons.
    ui::Frame* Frame4 = nullptr;
    ui::OptionButton *Option1 = nullptr, *Option2 = nullptr;
    ui::ControlArray<ui::CheckBox> Check; // 1..4: Check1 .. Check4
    ui::CommandButton *cmdPD = nullptr, *cmdVR = nullptr, *cmdCancel = nullptr;

  protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

  private:
    void build();         // frmCGTCalcIncome_Layout.cpp
    void connectInputs(); // frmCGTCalcIncome_Inputs.cpp
    void ShowCGTAsset();
    void SetCGTAssetFields();
    void applyValuationDateRule();
    void showCalc(const CGTCalcShown& shown);
    void showSplitControls(std::optional<bool> enabled);
    void setAllEnabled(bool on);
    void descriptionState();
    void navigationState();
    void newAssetState();
    void updateCaption();
    void setMark(int image, int16_t flag);
    bool filling_ = false;
    ui::RecordPager pager_{this}; // the asset shown is left only with its entries taken
};

} // namespace individual
