#pragma once
// The Network Users window (Network Utilities): the users of the system database with who
// is logged on, and for a network supervisor the changes: add a user, remove one, clear a
// password, mark or unmark a supervisor, and log off a user whose workstation ended without
// logging off, freeing the clients it held. Anyone else sees the list only.

#include "platform/ui/Form.h"
#include "store/network_users.h"

#include <vector>

namespace ui {
class CommandButton;
class Label;
class ReadOnlyGrid;
class TextBox;
} // namespace ui

namespace app {

class frmNetworkUsers : public ui::Form {
    Q_OBJECT
  public:
    frmNetworkUsers();

    ui::Label* lblWho = nullptr;
    ui::ReadOnlyGrid* grdUsers = nullptr;
    ui::Label* lblNewName = nullptr;
    ui::TextBox* txtNewName = nullptr;
    ui::CommandButton* cmdAdd = nullptr;
    ui::CommandButton* cmdRemove = nullptr;
    ui::CommandButton* cmdClearPassword = nullptr;
    ui::CommandButton* cmdSupervisor = nullptr;
    ui::CommandButton* cmdLogOffUser = nullptr;
    ui::CommandButton* cmdRefresh = nullptr;
    ui::CommandButton* cmdClose = nullptr;

    // The menu's Network Users.
    static void OpenFromMenu();

    // Reads the users again and sets what the user may do; false when the system database
    // could not be read (the message was shown).
    bool Fill();
    // The user chosen in the list ("" when none).
    QString Chosen() const;
    void Choose(const QString& name);
    const std::vector<store::NetworkUserRow>& Users() const { return users_; }
    store::UserRights Rights() const { return rights_; }

    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdClearPassword_Click();
    void cmdSupervisor_Click();
    void cmdLogOffUser_Click();

  protected:
    void Form_Load() override;

  private:
    void ShowButtons();
    // Runs one change and reports a refusal or a network failure; true when it was made.
    template <class F> bool Run(F&& change);
    std::vector<store::NetworkUserRow> users_;
    store::UserRights rights_ = store::UserRights::ReadOnly;
};

} // namespace app
