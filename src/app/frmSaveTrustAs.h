#pragma once
// Save Trust File As: the open trust stored as a new trust of the master, a copy under the
// next trust number, with the name, registration number and tax number typed here. While
// it is loaded the Trusts menu and the three trust toolbar buttons are shut.

#include "app/PersonOpenWindows.h"
#include "platform/ui/Form.h"

#include <memory>

namespace ui {
class CommandButton;
class TextBox;
} // namespace ui

namespace app {

class frmSaveTrustAs : public ui::Form {
    Q_OBJECT
  public:
    frmSaveTrustAs();
    ~frmSaveTrustAs() override;

    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdEdit = nullptr, *cmdCancel = nullptr;

    void cmdOk_Click();

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    std::unique_ptr<FileCommandsShut> shut_;
};

// The Trusts menu and the trust toolbar buttons 19 to 21, shut while a trust file dialog
// is loaded.
std::unique_ptr<FileCommandsShut> ShutTrustCommands();

} // namespace app
