#pragma once
// "Capital Gains Tax Calculator for Trust": the trust's capital-gains assets one at a
// time (description, kind, dates, cost, market value, improvements, sale), the method
// and gain of each (trust_cgt.h) and the total, which OK hands to the income and
// expenditure window with the distributed portion and the loss carried forward. Four costs
// can be itemised in the grid; Back, Forward, Add and Delete page through the assets; the
// print panel prints them (trust_cgt_print.h).

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordPager.h"
#include "trust/trust_window_parts.h"

#include <array>
#include <cstdint>

namespace ui {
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

namespace trust {

class frmCGTCalcTrust : public ui::Form {
    Q_OBJECT
  public:
    frmCGTCalcTrust();

    void CGTCALCTrust();
    void CheckTrustCGTItemise();
    void TrustCGTPrint();
    void cmdOk_Click();
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdItemise_Click(int index);
    // The grid's OK has stored an itemised cost of the asset at TCGTItemiseAsset.
    void ItemiseReturned();

    // Of the window (not stored): the method of each asset's last computation.
    std::array<int16_t, 501> TCGTMethod{};
    double TotTLessCGPortCGC = 0;
    int16_t TCGTAnyItemised = 0;
    int16_t TCGTDeletedAsset = 0;

    ui::TextBox* txtDescription = nullptr;
    ui::NumberEdit* numCGLossPrevYear = nullptr;
    ui::Frame* Frame2 = nullptr;
    ui::ControlArray<ui::OptionButton> Option4; // 0 UT, 1 PR, 2 SB, 3 OA
    ui::DateEdit *dtAquired = nullptr, *dtSale = nullptr;
    ui::NumberEdit *numSize = nullptr, *numOrigPurPrice = nullptr, *numAcquiCost = nullptr, *numAppVal = nullptr;
    ui::NumberEdit *numDeemVal = nullptr, *numImproveMadeBefore = nullptr, *numImproveMade = nullptr;
    ui::NumberEdit *numSaleCost = nullptr, *numSellPrice = nullptr, *numCapGain = nullptr, *numCapGainUser = nullptr;
    ui::NumberEdit *numTLessCGPortCGC = nullptr, *numTotCapGain = nullptr;
    // A residence's share of the period as primary residence (par 47) and what par 45
    // disregards of the gain, for a special trust of type A.
    ui::NumberEdit *numResOccPerc = nullptr, *numResidenceExcl = nullptr;
    ui::NumberEdit* numPrevYearAmt = nullptr; // hidden and disabled with Label1(23) and Label1(11): takes nothing
    ui::MultiLineTextBox* Text5 = nullptr;
    ui::ControlArray<ui::Label> Label1;
    ui::ControlArray<ui::Image> Image1; // 0 acquisition, 1 after, 2 sale, 5 before
    ui::ControlArray<ui::CommandButton> cmdItemise;
    ui::CommandButton *cmdOk = nullptr, *cmdBack = nullptr, *cmdAdd = nullptr, *cmdDelete = nullptr;
    ui::CommandButton *cmdForward = nullptr, *cmdCalculate = nullptr, *cmdPrint = nullptr;
    PrintFrame print;

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void SetTrustCGTKindFields();
    void showAsset(int n);
    void move(int step);
    void applyEnabling();
    void setAllEnabled(bool on);
    void updateCaption();
    void selectKind(const QString& code);
    void acquiredChanged();
    void applyDateRule();
    void dateRefused(bool acquired, bool invalid);
    bool filling_ = false; // a date is being shown, not entered
    ui::RecordPager pager_{this}; // the record shown is left only with its entries taken
};

// The calculator's OK as the file commands, the log-off and the shut-down run it while the
// calculator is open; with the calculator not loaded only the open flag is cleared.
void OkOpenCGTCalculator();

} // namespace trust
