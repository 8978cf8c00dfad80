#include "app/network/frmMasterDBLocator.h"

#include "app/main/MDIForm1.h"
#include "app/network/NetworkCommands.h"
#include "app/main/frmAutoSummary.h"
#include "app/network/frmLogOff.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "store/master_db.h"
#include "store/network_paths.h"
#include "store/network_session.h"
#include "store/server_folder.h"
#include "store/sysadmin.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

using data::A;
const QString crlf = QStringLiteral("\r\n");
const char* const kFilter = "Access Database (.mdb) (*.mdb *.Mdb *.MDB)";

template <class T> T* Named(T* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// The folder a file dialog starts in: the folder of the current path when it exists,
// else the program folder.
QString StartFolder(const QString& current) {
    const QFileInfo fi(current);
    return !current.isEmpty() && fi.absoluteDir().exists() ? fi.absolutePath() : os::ProgramFolder();
}

} // namespace

frmMasterDBLocator::frmMasterDBLocator() {
    setObjectName("frmMasterDBLocator");
    setCaption("Master DataBase Locator");
    setClientSize(9000, 5880);

    Frame3 = Named(new ui::Frame(this, "Master Client Database location :"), "Frame3");
    Frame3->Move(120, 120, 8760, 2340);
    lblLabels[8] = Named(new ui::Label(Frame3, "DB Ver. No."), "lblLabels_8");
    lblLabels[8]->Move(7740, 330, 900, 255);
    const int rowTop[3] = {600, 1020, 1440};
    const int nameLabel[3] = {9, 4, 10};
    const int fileLabel[3] = {11, 3, 12};
    const char* const captions[3] = {"Personal database", "Trust database", "Company database"};
    ui::TextBox** paths[3] = {&txtKelvDB, &txtKelvTrustDB, &txtKelvCompDB};
    ui::TextBox** versions[3] = {&txtKelvDBVersion, &txtKelvTrustDBVersion, &txtKelvCompDBVersion};
    const char* const pathNames[3] = {"txtKelvDB", "txtKelvTrustDB", "txtKelvCompDB"};
    const char* const versionNames[3] = {"txtKelvDBVersion", "txtKelvTrustDBVersion", "txtKelvCompDBVersion"};
    for (int i = 0; i < 3; ++i) {
        lblLabels[nameLabel[i]] = Named(new ui::Label(Frame3, captions[i]), QString("lblLabels_%1").arg(nameLabel[i]));
        lblLabels[nameLabel[i]]->Move(120, rowTop[i] + 30, 1500, 255);
        *paths[i] = Named(new ui::TextBox(Frame3), pathNames[i]);
        (*paths[i])->setReadOnly(true);
        (*paths[i])->Move(1620, rowTop[i], 3840, 315);
        lblLabels[fileLabel[i]] = Named(new ui::Label(Frame3), QString("lblLabels_%1").arg(fileLabel[i]));
        lblLabels[fileLabel[i]]->Move(5520, rowTop[i] + 30, 2160, 255);
        *versions[i] = Named(new ui::TextBox(Frame3), versionNames[i]);
        (*versions[i])->setReadOnly(true);
        (*versions[i])->Move(7740, rowTop[i], 900, 315);
    }
    cmdLocateClientDB = Named(new ui::CommandButton(Frame3, "Locate &Master Client Database"), "cmdLocateClientDB");
    cmdLocateClientDB->Move(1620, 1860, 3000, 375);
    cmdMakeServerFolder = Named(new ui::CommandButton(Frame3, "Make &New Server Databases..."), "cmdMakeServerFolder");
    cmdMakeServerFolder->Move(4740, 1860, 3000, 375);

    Frame2 = Named(new ui::Frame(this, "Master System Admin DB location :"), "Frame2");
    Frame2->Move(120, 2580, 8760, 1380);
    txtUserSysAdDB = Named(new ui::TextBox(Frame2), "txtUserSysAdDB");
    txtUserSysAdDB->Move(1620, 420, 3840, 315);
    lblLabels[1] = Named(new ui::Label(Frame2), "lblLabels_1");
    lblLabels[1]->Move(5520, 450, 2160, 255);
    txtKelvSysAdminDBVersion = Named(new ui::TextBox(Frame2), "txtKelvSysAdminDBVersion");
    txtKelvSysAdminDBVersion->setReadOnly(true);
    txtKelvSysAdminDBVersion->Move(7740, 420, 900, 315);
    cmdLocateSysAdmin = Named(new ui::CommandButton(Frame2, "Locate System Admin Database"), "cmdLocateSysAdmin");
    cmdLocateSysAdmin->Move(1620, 900, 3000, 375);

    lblLabels[2] = Named(new ui::Label(this, "User name :"), "lblLabels_2");
    lblLabels[2]->Move(240, 4170, 1380, 255);
    txtUserName = Named(new ui::TextBox(this), "txtUserName");
    txtUserName->setMaxLength(50);
    txtUserName->Move(1740, 4140, 2400, 315);
    Combo1 = Named(new ui::ComboBox(this), "Combo1");
    Combo1->Move(4260, 4140, 2400, 315);
    cmdLogOn = Named(new ui::CommandButton(this, "&Logon"), "cmdLogOn");
    cmdLogOn->Move(1740, 4620, 1200, 435);
    cmdLogOff = Named(new ui::CommandButton(this, "LogOff"), "cmdLogOff");
    cmdLogOff->Move(3060, 4620, 1200, 435);
    cmdOK = Named(new ui::CommandButton(this, "&OK"), "cmdOK");
    cmdOK->Move(6360, 5280, 1200, 435);
    cmdCancel = Named(new ui::CommandButton(this, "&Cancel"), "cmdCancel");
    cmdCancel->Move(7680, 5280, 1200, 435);

    connect(cmdLocateClientDB, &ui::CommandButton::Click, this, [this] { cmdLocateClientDB_Click(); });
    connect(cmdMakeServerFolder, &ui::CommandButton::Click, this, [this] { cmdMakeServerFolder_Click(); });
    connect(cmdLocateSysAdmin, &ui::CommandButton::Click, this, [this] { cmdLocateSysAdmin_Click(); });
    connect(cmdLogOn, &ui::CommandButton::Click, this, [this] { cmdLogOn_Click(); });
    connect(cmdLogOff, &ui::CommandButton::Click, this, [this] { cmdLogOff_Click(); });
    connect(cmdOK, &ui::CommandButton::Click, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(txtUserSysAdDB, &ui::TextBox::Change, this, [this] {
        sysPath_ = txtUserSysAdDB->Text();
        if (!A().NetworkLoggedOn) A().DbPathSysAdmin = sysPath_;
    });
    connect(Combo1, &ui::ComboBox::Click, this, [this] { txtUserName->setText(Combo1->Text()); });
}

void frmMasterDBLocator::Form_Load() {
    SetFixedChildBorder(this);
    lblLabels[11]->setCaption("(Kelv2026Lan.Mdb)");
    lblLabels[3]->setCaption("(KelvTrust2026Lan.Mdb)");
    lblLabels[12]->setCaption("(KelvCompany2026Lan.Mdb)");
    lblLabels[1]->setCaption("(SysAdmin2026.Mdb)");
    personPath_ = A().DbPathPersonMain;
    trustPath_ = A().DbPathTrustMain;
    companyPath_ = A().DbPathCompanyMain;
    sysPath_ = A().DbPathSysAdmin;
}

void frmMasterDBLocator::ShowPaths() {
    txtKelvDB->setText(personPath_);
    txtKelvTrustDB->setText(trustPath_);
    txtKelvCompDB->setText(companyPath_);
    const QSignalBlocker quiet(txtUserSysAdDB);
    txtUserSysAdDB->setText(sysPath_);
}

void frmMasterDBLocator::ShowVersions() {
    store::StepResult r;
    const double v = store::ReadDbVersion(personPath_, &r);
    if (r.ok()) {
        // The trust and company masters keep no version of their own: they go with the
        // person master's.
        const QString text = QString::number(v);
        txtKelvDBVersion->setText(text);
        txtKelvTrustDBVersion->setText(text);
        txtKelvCompDBVersion->setText(text);
    }
    const double s = store::ReadDbVersion(sysPath_, &r);
    if (r.ok()) txtKelvSysAdminDBVersion->setText(QString::number(s));
}

void frmMasterDBLocator::FillUsers() {
    Combo1->Clear();
    std::vector<store::NetworkUser> users;
    store::RunMasterStep([&] { users = store::ReadNetworkUsers(sysPath_); });
    if (users.empty()) ui::Beep();
    for (const auto& u : users) Combo1->AddItem(u.name);
}

void frmMasterDBLocator::SetPersonMaster(const QString& chosen) {
    const store::MasterPaths p = store::DeriveMasterPaths(chosen);
    personPath_ = p.person;
    trustPath_ = p.trust;
    companyPath_ = p.company;
    if (personPath_.isEmpty()) return;
    if (!A().NetworkLoggedOn) {
        A().DbPathPersonMain = personPath_;
        A().DbPathTrustMain = trustPath_;
        A().DbPathCompanyMain = companyPath_;
    }
    if (!store::WritePathFile(store::MasterPathFile, {personPath_, trustPath_, companyPath_}))
        ui::MsgBox("DBMPath.Txt could not be written in " + os::ProgramFolder() + ".", ui::vbExclamation | ui::vbOKOnly,
                   "Master DataBase Locator");
    const QStringList missing = store::MissingMasters(p);
    if (!missing.isEmpty())
        ui::MsgBox("These databases are not in the folder of the master client database:" + crlf + missing.join(crlf) +
                       crlf + crlf + "The three master databases must lie in one folder.",
                   ui::vbExclamation | ui::vbOKOnly, "Database not found!");
}

void frmMasterDBLocator::SetSystemDb(const QString& chosen) {
    sysPath_ = chosen.trimmed();
    if (!A().NetworkLoggedOn) A().DbPathSysAdmin = sysPath_;
    if (!store::WritePathFile(store::SysPathFile, {sysPath_}))
        ui::MsgBox("DBSysPath.txt could not be written in " + os::ProgramFolder() + ".", ui::vbExclamation | ui::vbOKOnly,
                   "Master DataBase Locator");
}

QString frmMasterDBLocator::Choose(const QString& fileName, const QString& current) {
    return ui::GetOpenFileName(this, "Locate File Name : " + fileName, StartFolder(current), kFilter).trimmed();
}

QString frmMasterDBLocator::ChooseRightFile(const QString& fileName, const QString& table, const QString& title,
                                            const QString& current) {
    QString candidate = Choose(fileName, current);
    if (candidate.isEmpty()) return candidate; // cancelled: nothing changes
    while (true) {
        const store::StepResult r = store::CheckReach(candidate, table);
        if (r.number != db::err::ObjectNotFound) return candidate;
        if (ui::MsgBox("Incorrect File Selected!" + crlf + "Do you want to locate correct file?", ui::vbYesNo, title) !=
            ui::vbYes)
            break;
        candidate = Choose(fileName, candidate);
        if (candidate.isEmpty()) break;
    }
    Unload(); // the user gave up: the window closes
    return QString();
}

bool frmMasterDBLocator::LocatePersonMaster() {
    const QString chosen = Choose(schema::PersonMasterFile, personPath_);
    if (chosen.isEmpty()) return false;
    SetPersonMaster(chosen);
    return !personPath_.isEmpty();
}

bool frmMasterDBLocator::LocateSystemDb() {
    const QString chosen = Choose(schema::SysAdminFile, sysPath_);
    if (chosen.isEmpty()) return false;
    SetSystemDb(chosen);
    return true;
}

bool frmMasterDBLocator::LoadStep() {
    EnsureLoaded();
    auto declined = [this] {
        Unload();
        return false;
    };
    // The master paths.
    const store::PathFile masterFile = store::ReadPathFile(store::MasterPathFile);
    if (masterFile.state != store::PathFileState::Read) {
        personPath_ = trustPath_ = companyPath_ = QString();
        while (!LocatePersonMaster()) {
            if (ui::MsgBox("No path has been set." + crlf + "Do you want to continue setting the path?", ui::vbYesNo,
                           "Main Kelvor2026 Database not found!") != ui::vbYes)
                return declined();
        }
    } else {
        if (masterFile.fields.size() > 0) personPath_ = masterFile.fields[0];
        if (masterFile.fields.size() > 1) trustPath_ = masterFile.fields[1];
        if (masterFile.fields.size() > 2) companyPath_ = masterFile.fields[2];
    }
    ShowPaths();
    // The person master must be reachable and be a person master.
    while (store::Unreachable(store::CheckReach(personPath_, "Kelv2026"))) {
        if (ui::MsgBox("Database can not be found in the default folder!" + crlf + "Do you want to set the search path?",
                       ui::vbYesNo, "Main Kelvor2026 Database not found!") != ui::vbYes)
            return declined();
        if (!LocatePersonMaster()) return declined();
    }
    ShowPaths();

    // The system database.
    const store::PathFile sysFile = store::ReadPathFile(store::SysPathFile);
    if (sysFile.state != store::PathFileState::Read || sysFile.fields.isEmpty()) {
        sysPath_ = QString();
        while (!LocateSystemDb()) {
            if (ui::MsgBox("No path has been set." + crlf + "Do you want to continue setting the path?", ui::vbYesNo,
                           "Main System Database not found!") != ui::vbYes)
                return declined();
        }
    } else {
        sysPath_ = sysFile.fields[0];
    }
    ShowPaths();
    while (store::Unreachable(store::CheckReach(sysPath_, "UserNames"))) {
        if (ui::MsgBox("Database can not be found in the default folder!" + crlf + "Do you want to set the search path?",
                       ui::vbYesNo, "Main Client Database not found!") != ui::vbYes)
            return declined();
        if (!LocateSystemDb()) return declined();
    }
    ShowPaths();
    FillUsers();
    ShowVersions();
    return true;
}

void frmMasterDBLocator::OpenFromMenu() {
    frmMasterDBLocator& w = ui::Get<frmMasterDBLocator>();
    if (w.Visible()) {
        w.ZOrder();
        return;
    }
    if (!w.LoadStep()) return; // the user declined to locate a file: nothing more to say
    w.Show();
    w.ZOrder();
}

void frmMasterDBLocator::OpenAfterLogonFailure() { OpenFromMenu(); }

void frmMasterDBLocator::cmdLocateClientDB_Click() {
    if (IsUnloaded()) return;
    const QString chosen = ChooseRightFile(schema::PersonMasterFile, "Kelv2026", " Kelvor 2026 NetWork Database not found!",
                                           personPath_);
    if (chosen.isEmpty() || IsUnloaded()) return;
    SetPersonMaster(chosen);
    ShowPaths();
    ShowVersions();
}

void frmMasterDBLocator::cmdMakeServerFolder_Click() {
    if (IsUnloaded()) return;
    const QString folder = ui::GetExistingDirectory(this, "Choose the folder for the new server databases",
                                                    StartFolder(personPath_));
    if (folder.trimmed().isEmpty()) return; // cancelled
    // The first user and supervisor: the one logged on here, else the desktop's login name.
    const QString supervisor = A().NetworkLoggedOn ? A().CurrentUserName : store::DesktopLoginName();
    const QString title = "Make New Server Databases";
    store::ServerFolderResult held;
    held.folder = folder;
    held.existing = store::ServerFilesIn(folder);
    if (!held.existing.isEmpty()) {
        held.outcome = store::ServerFolderResult::Outcome::Refused;
        ui::MsgBox(store::ServerFolderMessage(held, false), ui::vbExclamation | ui::vbOKOnly, title);
        return;
    }
    if (ui::MsgBox("Make the master databases and the system database of users in" + crlf +
                       QDir::toNativeSeparators(folder) + "?" + crlf + crlf + "'" + supervisor +
                       "' will be their first user and network supervisor; his first log-on sets his password.",
                   ui::vbYesNo | ui::vbQuestion, title) != ui::vbYes)
        return;
    ui::Hourglass();
    const store::ServerFolderResult made = store::MakeServerFolder(folder, supervisor);
    ui::NormalPointer();
    if (!made.ok()) {
        ui::MsgBox(store::ServerFolderMessage(made, false), ui::vbExclamation | ui::vbOKOnly, title);
        return;
    }
    SetPersonMaster(made.masters.person);
    SetSystemDb(made.sysAdmin);
    ShowPaths();
    FillUsers();
    ShowVersions();
    ui::MsgBox("The server databases were made in " + QDir::toNativeSeparators(made.folder) + "." + crlf +
                   (A().NetworkLoggedOn ? "Log off and log on again to work with them."
                                        : "Log on to the network as '" + supervisor + "' to work with them."),
               ui::vbInformation | ui::vbOKOnly, title);
}

void frmMasterDBLocator::cmdLocateSysAdmin_Click() {
    if (IsUnloaded()) return;
    const QString chosen = ChooseRightFile(schema::SysAdminFile, "UserNames",
                                           " Kelvor 2026 SysAdmin2026.Mdb Database not found!", sysPath_);
    if (chosen.isEmpty() || IsUnloaded()) return;
    SetSystemDb(chosen);
    ShowPaths();
    FillUsers();
    ShowVersions();
}

void frmMasterDBLocator::cmdLogOn_Click() {
    const QString name = (Combo1->ListIndex() >= 0 ? Combo1->Text() : txtUserName->Text()).trimmed();
    if (name.isEmpty()) {
        txtUserName->SetFocus();
        return;
    }
    bool recorded = false;
    const store::StepResult r = store::RunMasterStep([&] { recorded = store::RecordUserLogon(sysPath_, name); });
    if (r.outcome == store::StepOutcome::NetworkLost) {
        ShowDatabaseNotFound();
        return;
    }
    if (!r.ok()) {
        ui::MsgBox(r.description, ui::vbExclamation | ui::vbOKOnly, "Network Error!");
        return;
    }
    if (!recorded) {
        ui::MsgBox("This user is currently logged on to the system!" + crlf + "Please contact your network administrator",
                   ui::vbOKOnly);
        return;
    }
    ui::MsgBox("Username: " + name + " has successfully logged in.", ui::vbOKOnly);
    if (A().NetworkLoggedOn) mnuNetworkLogoff_Click();
}

void frmMasterDBLocator::cmdLogOff_Click() { mnuNetworkLogoff_Click(); }

void frmMasterDBLocator::cmdOK_Click() {
    // The name typed here counts only for a workstation that is not logged on: a log-on
    // keeps its own user until it logs off.
    const QString name = txtUserName->Text().trimmed();
    if (!A().NetworkLoggedOn && !name.isEmpty()) A().CurrentUserName = name;
    Unload();
}

void frmMasterDBLocator::cmdCancel_Click() { Unload(); }

} // namespace app
