#pragma once
// The temporary off-line save of the open individual: shows who is saved and by whom, and
// keeps the person in this workstation's working copy only.

#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TextBox;
} // namespace ui

namespace app {

class frmTempOfflineSaveNatPerson : public ui::Form {
    Q_OBJECT
  public:
    frmTempOfflineSaveNatPerson();

    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text6 = nullptr;
    ui::OptionButton* Option1[2] = {nullptr, nullptr};
    ui::Frame* Frame1 = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr;

    void cmdOk_Click();

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void showLogonState();
};

// Enables or disables the person items of the File menu and the first three toolbar buttons
// while a person dialog is open.
void SetPersonItemsEnabled(bool enabled, bool withNetworkMenu);

} // namespace app
