#pragma once
// The About window and the training-course notice: child windows of the main window that
// compute nothing. The About window holds the choice whether it is shown at every start,
// and shows the contact lines kept under File, Setup (a blank line is left out).

#include "platform/ui/Form.h"

namespace ui {
class CheckBox;
class CommandButton;
class Label;
} // namespace ui

namespace app {

struct AboutContacts;

class frmAbout : public ui::Form {
    Q_OBJECT
  public:
    frmAbout();

    ui::Label* Label1[6] = {};
    ui::Label* Label3[4] = {}; // telephone, cell, e-mail and (3) the web address
    ui::CheckBox* Check1 = nullptr;
    ui::CommandButton* Command1 = nullptr;

    void Check1_Click();
    void Command1_Click();
    // Shows the lines of `c` that are not blank, in the order telephone, cell, e-mail,
    // postal address, web address, and closes the gaps.
    void FillContacts(const AboutContacts& c);

  protected:
    void Form_Load() override;
    // Whatever closes the window stores the show-at-start choice.
    void Form_Unload(int& cancel) override;
};

class frmKelvTrainCourse : public ui::Form {
    Q_OBJECT
  public:
    frmKelvTrainCourse();
    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::CommandButton* Command1 = nullptr;

  protected:
    void Form_Load() override;
};

} // namespace app
