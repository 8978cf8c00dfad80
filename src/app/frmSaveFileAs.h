#pragma once
// Save File As: the open individual stored as a new file, a copy under the next file
// number, with the surname, title and initials, tax reference number and description
// typed here.

#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace app {

class frmSaveFileAs : public ui::Form {
    Q_OBJECT
  public:
    frmSaveFileAs();

    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text4 = nullptr;
    ui::TextBox* txtTaxRefNew[4] = {nullptr, nullptr, nullptr, nullptr};
    ui::CommandButton *cmdOk = nullptr, *cmdEdit = nullptr, *cmdCancel = nullptr;

    void cmdOk_Click();

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

} // namespace app
