#pragma once
// "Temporary Off-Line Save (Company)": keeps the open company in this workstation's
// working company database only, marked for the next start to bring back. No log-on is
// needed; the master is not touched.

#include "app/CompanyFileCommands.h"
#include "platform/ui/Form.h"

#include <memory>

namespace ui {
class CommandButton;
class Frame;
class OptionButton;
class TextBox;
} // namespace ui

namespace app {

class frmTempOfflineSaveCompany : public ui::Form {
    Q_OBJECT
  public:
    frmTempOfflineSaveCompany();
    ~frmTempOfflineSaveCompany() override;

    ui::Frame* Frame1 = nullptr;
    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text6 = nullptr;
    ui::OptionButton* Option1[2] = {nullptr, nullptr};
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
