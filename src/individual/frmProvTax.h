#pragma once
// "Provisional Taxes Paid": the provisional tax paid in each of the three periods of the
// year, the amount calculated for each, and whether and when each IRP6 was submitted.
// Every field stands for a variable of the open individual (tp3..tp5, PE1Show..PE3Show,
// the IRP6 ticks and dates), which the provisional estimates window and the admin
// manager's capture window also edit. Enter recalculates the assessment; Esc puts back the
// amount a field had when it got the focus.

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

namespace ui {
class CheckBox;
class CommandButton;
class DateEdit;
class Label;
class NumberEdit;
} // namespace ui

namespace individual {

class frmProvTax : public ui::Form {
    Q_OBJECT
  public:
    frmProvTax();

    ui::ControlArray<ui::Label> Label1;              // (0) 1st period title, (2) "Submitted"
    ui::Label* Label2 = nullptr;                     // 2nd period title
    ui::Label* Label3 = nullptr;                     // 3rd period title
    ui::Label* Label5 = nullptr;                     // "Amount calculated"
    ui::Label* Label6 = nullptr;                     // "Amount Paid"
    ui::NumberEdit* sidbEdit1 = nullptr;             // tp3
    ui::NumberEdit* sidbEdit2 = nullptr;             // tp4
    ui::NumberEdit* sidbEdit3 = nullptr;             // tp5
    ui::NumberEdit* sidbEdit5 = nullptr;             // PE1Show
    ui::NumberEdit* sidbEdit6 = nullptr;             // PE2Show
    ui::NumberEdit* sidbEdit7 = nullptr;             // PE3Show
    ui::ControlArray<ui::CheckBox> chkIRP6Submitted; // 0..2
    ui::ControlArray<ui::DateEdit> dtIRP6Submitted;  // 0..2
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdCalculate = nullptr;

    void cmdCalculate_Click();
    void cmdOK_Click();

  protected:
    void Form_Activate() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(int& cancel) override;

  private:
    void chkIRP6Submitted_Click(int index);
    bool activating_ = false;
};

} // namespace individual
