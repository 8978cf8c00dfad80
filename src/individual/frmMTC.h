#pragma once
// "Medical Tax Credit Claims": the open individual's medical scheme beneficiaries month by
// month, the contributions received by the scheme, the family medical bills paid by the
// employer and the additional people whose contributions the taxpayer paid, with the
// medical tax credits that MedCalc (medical_credits.h) works out from them. The credits
// are shown as the last calculation left them; they are never typed.
//
// The deductions screen opens the window with OpenMedicalCredits (frmMTC_open.h).

#include "engine/WindowSide.h"
#include "individual/medical_credits.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class Frame;
class Image;
class IntegerEdit;
class Label;
class MultiLineTextBox;
class NumberEdit;
class OptionButton;
class TextBox;
} // namespace ui

namespace individual {

// While loaded it shows every assessment's medical credits (engine::MedicalCreditsWindow).
class frmMTC : public ui::Form, private engine::MedicalCreditsWindow {
    Q_OBJECT
  public:
    frmMTC();
    ~frmMTC() override;

    // The two calculations, run on the open individual, refreshing the window.
    void Calc4486();
    void MedCalc();

    ui::Frame* Frame3 = nullptr;
    ui::Label* Label16 = nullptr;
    ui::Label* Label50 = nullptr;                  // the additional people's month heading
    ui::ControlArray<ui::IntegerEdit> numNoDepBen; // 1..12, March .. February
    ui::CommandButton* cmdDuplicate = nullptr;
    ui::ControlArray<ui::CommandButton> cmdInfo; // 0, 1, 3, 4
    ui::Frame* Frame6 = nullptr;
    ui::NumberEdit* num4486TaxFree = nullptr;
    ui::NumberEdit* numIRP5Employee4005 = nullptr;
    ui::NumberEdit* numEmployee4005 = nullptr;
    ui::NumberEdit* num4493 = nullptr;
    ui::NumberEdit* numIRP5TOT4493 = nullptr;
    ui::NumberEdit* numTotMedAidFundCont = nullptr;
    ui::NumberEdit* numFamMedBills4024 = nullptr;
    ui::NumberEdit* numIRP5FamMedBills4024 = nullptr;
    ui::NumberEdit* numIRP5Taxable3810 = nullptr;  // certificates' 3810 (and 3860)
    ui::NumberEdit* numIRP5Employer4474 = nullptr; // certificates' 4474
    ui::CommandButton* cmdCalcAdditional = nullptr;
    ui::ControlArray<ui::Image> Image1;        // (0) the additional-people indicator
    ui::ControlArray<ui::Label> lblTaxCredits; // 0..5
    ui::NumberEdit* numTaxCredsMedFunds = nullptr;
    ui::NumberEdit* numQualiContribs = nullptr;
    ui::NumberEdit* numAllowExpPlusCont33 = nullptr;
    ui::NumberEdit* numTaxableInc75 = nullptr;
    ui::NumberEdit* numAddTaxCreds25Persc = nullptr;
    ui::NumberEdit* numAllowableMedClaim = nullptr;
    ui::CommandButton* cmdOKMedCalculator = nullptr;
    ui::CommandButton* cmdCalcMedCalculator = nullptr;
    ui::CommandButton* cmdPrint = nullptr;

    // The additional people.
    ui::Frame* fraAdditional = nullptr;
    ui::TextBox* txtRelationship = nullptr;
    ui::ControlArray<ui::IntegerEdit> numNoRelation; // 1..12
    ui::CommandButton* cmdDuplicateRelation = nullptr;
    ui::NumberEdit* numTotContRelation = nullptr;
    ui::NumberEdit* numTotContRelation4034 = nullptr;
    ui::CommandButton* cmdOkAddPeople = nullptr;
    ui::CommandButton* cmdDelAddPeople = nullptr;
    ui::CommandButton* cmdDoneAddPeople = nullptr;

    // Help.
    ui::Frame* fraInfo = nullptr;
    ui::Label* lblInfo = nullptr;
    ui::MultiLineTextBox* txtInfo = nullptr;
    ui::CommandButton* cmdOKInfo = nullptr;
    ui::Frame* fraInfo_Three = nullptr;
    ui::CommandButton* cmdOK_Info_Three = nullptr;

    // Print.
    ui::Frame* fraPrint = nullptr;
    ui::OptionButton* Option1 = nullptr;
    ui::OptionButton* Option2 = nullptr;
    ui::CommandButton* cmdPD = nullptr;
    ui::CommandButton* cmdVR = nullptr;
    ui::CommandButton* cmdCancel = nullptr;

    void cmdDuplicate_Click();
    void cmdDuplicateRelation_Click();
    void cmdCalcMedCalculator_Click();
    void cmdOKMedCalculator_Click();
    void cmdDelAddPeople_Click();
    void cmdInfo_Click(int index);
    void cmdPrint_Click();

  protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

  private:
    void setRegimeCaptions();
    void refreshTotalContributions();
    void showResults(const MedCalcOutcome& out);
    void ShowMedCalc(const MedCalcOutcome& out) override { showResults(out); }
    void capMarch(ui::ControlArray<ui::IntegerEdit>& months);
    void print(int destination); // cmdPD (1) and cmdVR (0)
    void PrintMedCalc();
    bool filling_ = false;
};

} // namespace individual
