#pragma once
// "Unutilised Deductions": donations and retirement-fund contributions of the 2026
// assessment, each with the amount claimed, the most the year allows and the room left,
// from a fresh calculation on every activation; printed in English or Afrikaans.

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class Frame;
class NumberEdit;
class OptionButton;
} // namespace ui

namespace reports {

class frmUnUseDed : public ui::Form {
    Q_OBJECT
  public:
    frmUnUseDed();

    // Donations: 0 claimed, 5 maximum, 10 unutilised; retirement funds: 1, 6, 11.
    ui::ControlArray<ui::NumberEdit> sidbEdit1;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    ui::Frame* Frame1 = nullptr;
    ui::OptionButton* Option1 = nullptr; // "&English print"
    ui::OptionButton* Option2 = nullptr; // "&Afrikaans print"
    ui::CommandButton* cmdPD = nullptr;
    ui::CommandButton* cmdVR = nullptr;
    ui::CommandButton* cmdCancel = nullptr;

    // Writes UnUseDed and runs UnUseDEN.rpt or UnUseDAN.rpt by PrintLanguage to
    // PrintDestination, without recalculating. False when it failed (the message shown).
    bool UnUseDedPrint();

  protected:
    void Form_Activate() override;

  private:
    void RunUnUseDedPrint();
};

} // namespace reports
