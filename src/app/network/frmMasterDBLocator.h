#pragma once
// The master database locator: where the three master databases and the system database
// lie, written into DBMPath.Txt and DBSysPath.txt, with the version of each database.

#include "platform/ui/Form.h"

namespace ui {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace ui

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
    QString ChooseRightFile(const QString& fileName, const QString& table, const QString& title, const QString& current);
    // Takes a chosen file as the person master (the trust and company masters beside it) or
    // as the system database, and writes its path file.
    void SetPersonMaster(const QString& chosen);
    void SetSystemDb(const QString& chosen);
    bool LocateSystemDb();
    void ShowPaths();
    void ShowVersions();
    void FillUsers();
    // The paths this window works with: those of the client data module while logged off;
    // while logged on the log-on keeps its own and only the path files change.
    QString personPath_, trustPath_, companyPath_, sysPath_;
};

} // namespace app
