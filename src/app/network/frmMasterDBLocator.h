#pragma once
// The master database locator: where the three master databases and the system database
// lie, written into DBMPath.Txt and DBSysPath.txt, with the version of each database.

#include "platform/pg/pg.h"
#include "platform/ui/Form.h"

namespace ui {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace ui

namespace store {
struct ServerReach;
}

namespace app {

class frmMasterDBLocator : public ui::Form {
    Q_OBJECT
  public:
    frmMasterDBLocator();

    ui::Frame* Frame3 = nullptr;
    ui::TextBox* txtKelvDB = nullptr;
    ui::TextBox* txtKelvTrustDB = nullptr;
    ui::TextBox* txtKelvCompDB = nullptr;
    ui::TextBox* txtKelvDBVersion = nullptr;
    ui::TextBox* txtKelvTrustDBVersion = nullptr;
    ui::TextBox* txtKelvCompDBVersion = nullptr;
    ui::Label* lblLabels[13] = {};
    ui::CommandButton* cmdLocateClientDB = nullptr;
    ui::CommandButton* cmdMakeServerFolder = nullptr;
    ui::Frame* Frame2 = nullptr;
    ui::TextBox* txtUserSysAdDB = nullptr;
    ui::TextBox* txtKelvSysAdminDBVersion = nullptr;
    ui::CommandButton* cmdLocateSysAdmin = nullptr;
    // The practice server on PostgreSQL: where it is, and the two commands of that kind.
    ui::Frame* Frame4 = nullptr;
    ui::Label* lblServer[5] = {}; // "Host :", "Port :", "Database :", "User :", the state line
    ui::TextBox* txtServerHost = nullptr;
    ui::TextBox* txtServerPort = nullptr;
    ui::TextBox* txtServerDatabase = nullptr;
    ui::TextBox* txtServerUser = nullptr;
    ui::CheckBox* chkServerTls = nullptr;
    ui::CommandButton* cmdConnectServer = nullptr;
    ui::CommandButton* cmdCopyToServer = nullptr;
    ui::TextBox* txtUserName = nullptr;
    ui::ComboBox* Combo1 = nullptr;
    ui::CommandButton* cmdLogOn = nullptr;
    ui::CommandButton* cmdLogOff = nullptr;
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdCancel = nullptr;

    // Loads the window and runs its checks; false when the user declined to locate a file
    // (the window is then closed again).
    bool LoadStep();
    // The menu's Master DataBase Locator.
    static void OpenFromMenu();
    // After a log-on found a database unreachable: the checks, then the window.
    static void OpenAfterLogonFailure();

    void cmdLocateClientDB_Click();
    // Makes the three masters and the system database in a folder the user chooses (never
    // over a file there) and points both path files at them.
    void cmdMakeServerFolder_Click();
    void cmdLocateSysAdmin_Click();
    // Connects to the server the boxes name (asking its password when it needs one), builds
    // its tables on request when it has none, shows its versions and users and points both
    // path files at it.
    void cmdConnectServer_Click();
    // Copy server folder to PostgreSQL: the folder the path files name (or one chosen) into
    // the empty database the boxes name; offers to switch the path files after the check.
    void cmdCopyToServer_Click();
    void cmdLogOn_Click();
    void cmdLogOff_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

  protected:
    void Form_Load() override;

  private:
    bool LocatePersonMaster();
    // The file dialog of one database ("" when cancelled).
    QString Choose(const QString& fileName, const QString& current);
    // The dialog again until the chosen file holds `table`; "" when cancelled or declined
    // (then the window closes, except for a first cancel).
    QString ChooseRightFile(const QString& fileName, const QString& table, const QString& title,
                            const QString& current);
    // Takes a chosen file as the person master (the trust and company masters beside it) or
    // as the system database, and writes its path file.
    void SetPersonMaster(const QString& chosen);
    void SetSystemDb(const QString& chosen);
    bool LocateSystemDb();
    void ShowPaths();
    void ShowVersions();
    void FillUsers();
    // The address the server boxes hold; false (after saying what is missing) when unusable.
    bool ServerAddressFromBoxes(pg::Address& out);
    void ShowServerAddress(const pg::Address& a);
    // Reaches the server, asking for its password while it needs one; false after the
    // network message with the server's reason (or a cancelled password box).
    bool ReachWithPassword(const pg::Address& a, store::ServerReach& shown);
    // The path files name the server at `a`: the window's paths, versions and users follow
    // (read afresh from the server).
    void UseServer(const pg::Address& a);
    void ShowLinkState(const store::ServerReach& shown);
    bool onServer() const { return pg::IsAddress(personPath_); }
    // The paths this window works with: those of the client data module while logged off;
    // while logged on the log-on keeps its own and only the path files change.
    QString personPath_, trustPath_, companyPath_, sysPath_;
};

} // namespace app
