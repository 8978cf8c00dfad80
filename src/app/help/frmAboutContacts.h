#pragma once
// "About Window Contact Details" (File, Setup): the telephone, cell, e-mail, postal and
// web address lines the About window shows, kept in the settings database. A line left
// blank is not shown. OK checks the e-mail address and writes; Cancel or Esc writes
// nothing.

#include "platform/ui/Form.h"

#include <array>

namespace ui {
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace app {

class frmAboutContacts : public ui::Form {
    Q_OBJECT
  public:
    frmAboutContacts();

    // Telephone, cell, e-mail, postal address, web address: the About window's order.
    std::array<ui::TextBox*, 5> txtContact{};
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdCancel = nullptr;

    bool cmdOk_Click(); // true when the lines were stored (the window then closes)

  protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
};

void OpenAboutContacts();

} // namespace app
