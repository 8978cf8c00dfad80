#pragma once
// The network log-on window: log on to the shared master databases under a user name and
// password, or work stand-alone. Its close box and Esc are Stand Alone. It opens on
// "Log-on to Network"; a name is chosen in the list or typed, and Return logs it on.

#include "app/files/FileWindows.h"
#include "platform/ui/Form.h"

#include <QString>
#include <memory>
#include <vector>

namespace ui {
class CommandButton;
class Label;
class ListBox;
class TextBox;
} // namespace ui

namespace app {

class frmLogon : public ui::Form {
    Q_OBJECT
  public:
    frmLogon();

    ui::Label* Label1 = nullptr;
    ui::CommandButton* cmdLogon = nullptr;
    ui::Label* Label2[3] = {};
    ui::ListBox* List1 = nullptr;
    ui::Label* lblUserName = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::Label* lblPassword = nullptr;
    ui::TextBox* txtPassword = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdStandAlone = nullptr;

    void cmdLogon_Click();
    void List1_Click();
    void Text1_Change(); // a user name typed
    void List1_DblClick();
    void cmdOK_Click();
    void cmdStandAlone_Click();

    // The name chosen in the list (not yet logged on).

  protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(int& cancel) override;

  private:
    void Finish(); // clears the must-choose flag and closes the window

    struct Entry {
        QString name;
        bool loggedOn = false;
    };
    std::vector<Entry> users_;
    int mustChoose_ = 0;
    bool userChosen_ = false;
    bool takeOver_ = false;
    QString chosen_;
    // The main window's menus and toolbar buttons shut while this window is loaded: the
    // file windows' one counted shut, so whichever closes last gives each its own state back.
    std::unique_ptr<FileCommandsShut> shut_;
};

} // namespace app
