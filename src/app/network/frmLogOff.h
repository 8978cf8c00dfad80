#pragma once
// The log-off window: saves the open clients, marks the user logged off, releases the
// files he holds in the masters and empties the working copies.

#include "platform/ui/Form.h"

namespace store {
struct ReleaseResult;
}

namespace ui {
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace app {

// "The files you held could not be released in:" the masters, the first reason, and that
// the next log-off frees them: told by the log-off and by every unload of a client.
void ShowFilesNotReleased(const store::ReleaseResult& r);

class frmLogOff : public ui::Form {
    Q_OBJECT
  public:
    frmLogOff();

    ui::Label* Label1 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::CommandButton* cmdLogOff = nullptr;

    void cmdLogOff_Click();

  protected:
    void Form_Load() override;
};

// The log-off itself, as the window's "&Log Off" runs it and as Exit offers it: the open
// calculation windows finished, the connection tested, the open clients offered for saving,
// the user marked off, his files released, the working copies emptied and every client
// window closed before the clients are reset. True when the log-off window has no more to
// do (logged off, or working on off-line after a lost network); false when it stays open
// (Cancel, a failed save, a retry). Whether the user is still logged on: A().NetworkLoggedOn.
bool RunLogOff();
// The log-off as Exit runs it while logged on: RunLogOff, and the log-off window, when open,
// goes with a completed log-off as its button's would.
void LogOffBeforeExit();

} // namespace app
