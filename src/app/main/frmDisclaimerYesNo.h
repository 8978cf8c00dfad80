#pragma once
// The start-up disclaimer: a window of its own (not a child of the main window) that the
// start-up shows modally until the user has accepted it for the running program version.
// Only OK with the box ticked accepts it; every other way of closing the window refuses it.

#include "platform/ui/Form.h"

namespace ui {
class CheckBox;
class CommandButton;
class Label;
} // namespace ui

namespace app {

class frmDisclaimerYesNo : public ui::Form {
    Q_OBJECT
  public:
    frmDisclaimerYesNo();

    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::CheckBox* chkDisclaimerYesNo = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdCancel = nullptr;

    void chkDisclaimerYesNo_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    // True once OK has recorded the acceptance.
    bool Accepted() const { return accepted_; }
    // True when the acceptance could not be stored in the settings row.
    bool StoreFailed() const { return storeFailed_; }

  protected:
    // Centred across the main window, a quarter of the way down, in front.
    void Form_Load() override;

  private:
    bool accepted_ = false;
    bool storeFailed_ = false;
};

// Stores the acceptance in DefInvOpt of the person working database: DisclaimerYesNo True
// and VerNum the running program's version number. Throws db::Error when it cannot.
void StoreDisclaimerAcceptance();

} // namespace app
