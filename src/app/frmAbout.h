#pragma once
// The About window and the training-course notice: child windows of the main window that
// compute nothing. The About window holds the choice whether it is shown at every start.

#include "platform/ui/Form.h"

namespace ui {
class CheckBox;
class CommandButton;
class Label;
} // namespace ui

namespace app {

class frmAbout : public ui::Form {
    Q_OBJECT
  public:
    frmAbout();

    ui::Label* Label1[6] = {};
    ui::Label* Label3[3] = {};
    ui::CheckBox* Check1 = nullptr;
    ui::CommandButton* Command1 = nullptr;

    void Check1_Click();
    void Command1_Click();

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
