#pragma once
// "Save Company File As...": the open company stored as a further company of the master
// under the next company number, with the registered name and tax number typed here; the
// company it was copied from is given back. Then the saved question: go on with the new
// company, or unload it so that other users can open it.

#include "app/CompanyFileCommands.h"
#include "platform/ui/Form.h"

#include <memory>

namespace ui {
class CommandButton;
class TextBox;
} // namespace ui

namespace app {

class frmSaveCompanyAs : public ui::Form {
    Q_OBJECT
  public:
    frmSaveCompanyAs();
    ~frmSaveCompanyAs() override;

    ui::TextBox *Text1 = nullptr, *Text2 = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdEdit = nullptr, *cmdCancel = nullptr;

    void cmdOk_Click();

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    QString pendingName_, pendingNumber_;
    std::unique_ptr<FileCommandsShut> shut_;
};

} // namespace app
