#pragma once
// "Provisional Estimates For Trusts": the open trust's three provisional tax estimates
// (trust_estimates.h), one period per tab, refilled at every activation from the trust
// computation, and the print frame that prints the period on show.

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "trust/trust_window_parts.h"

namespace ui {
class CommandButton;
class Label;
class NumberEdit;
class TabControl;
} // namespace ui

namespace trust {

class frmProvTaxTrust : public ui::Form {
    Q_OBJECT
  public:
    frmProvTaxTrust();

    void PersEst1Print();
    void PersEst2Print();
    void PersEst3Print();

    ui::TabControl* SSIndexTab1 = nullptr;
    ui::ControlArray<ui::NumberEdit> sidbEdit1, sidbEdit2, sidbEdit3;
    ui::ControlArray<ui::Label> Heading; // 0..2
    ui::NumberEdit* numOverPaidTaxes = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdPrint = nullptr;
    PrintFrame print; // Frame1

  protected:
    void Form_Activate() override;
};

} // namespace trust
