#pragma once
// The temporary off-line save of every kind of client ("Temporary Off-Line Save (Natural
// Person)", "(Trust)", "(Company)"): shows who is kept and by whom, and on OK keeps the open
// client in this workstation's working copy only, marked for the next start to bring
// back. No log-on is needed; the master is not touched. The options show the log-on; a
// click does not change it.

#include "app/files/ClientKind.h"
#include "platform/ui/Form.h"

#include <functional>

namespace ui {
class CommandButton;
class Frame;
class OptionButton;
class TextBox;
} // namespace ui

namespace app {

class OfflineSaveWindow : public ui::Form {
    Q_OBJECT
  public:
    ~OfflineSaveWindow() override;

    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text6 = nullptr;
    ui::OptionButton* Option1[2] = {nullptr, nullptr};
    ui::Frame* Frame1 = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr;

    void cmdOk_Click();

  protected:
    explicit OfflineSaveWindow(const ClientKind& kind);
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void showLogonState();
    void addNotes();
    void addLogonState();

    const ClientKind& kind_;
    std::vector<ui::TextBox*> fields_;
    ShutHeld shut_; // the commands shut while the window is loaded
};

} // namespace app
