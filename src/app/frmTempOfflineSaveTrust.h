#pragma once
// Temporary Off-Line Save (Trust): the open trust kept in this workstation's working trust
// database only, marked as an off-line save, while the master cannot be reached; the next
// start offers it for saving to the master.

#include "app/PersonOpenWindows.h"
#include "platform/ui/Form.h"

#include <memory>

namespace ui {
class CommandButton;
class Frame;
class OptionButton;
class TextBox;
} // namespace ui

namespace app {

class frmTempOfflineSaveTrust : public ui::Form {
    Q_OBJECT
  public:
    frmTempOfflineSaveTrust();
    ~frmTempOfflineSaveTrust() override;

    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text6 = nullptr;
    ui::OptionButton* Option1[2] = {nullptr, nullptr};
    ui::Frame* Frame1 = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr;

    void cmdOk_Click();

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void showLogonState();
    std::unique_ptr<FileCommandsShut> shut_;
};

} // namespace app
