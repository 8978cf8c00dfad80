#pragma once
// The header and footer window: the four header and four footer lines that every
// printout carries, edited here and written to the HeadFoot row of the working person
// database (the stored copy) and of the print database (the copy the templates read).

#include "platform/ui/Form.h"

#include <array>

namespace ui {
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace app {

class frmHeadFoot : public ui::Form {
  public:
    frmHeadFoot();

    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    std::array<ui::TextBox*, 4> sitxEdit1{}; // header lines
    std::array<ui::TextBox*, 4> sitxEdit2{}; // footer lines
    ui::CommandButton* cmdOk = nullptr;

    void cmdOk_Click();
    int ChangedFlag() const { return changed_; }

  protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

  private:
    void sitxEdit1_Change();
    void sitxEdit2_Change();
    int changed_ = 0;
    int loading_ = 0;
};

} // namespace app
