#include "app/network/frmLogon.h"

#include "app/files/ClientSession.h"
#include "app/main/MDIForm1.h"
#include "app/network/NetworkCommands.h"
#include "app/main/frmAutoSummary.h"
#include "app/network/frmMasterDBLocator.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/network_paths.h"
#include "store/master_upgrade.h"
#include "store/network_session.h"
#include "store/records/client_store.h"
#include "store/records/company_store.h"
#include "store/records/person_store.h"
#include "store/records/trust_store.h"
#include "store/server/server_master.h"
#include "store/server/server_register.h"
#include "store/sysadmin.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QToolBar>

namespace app {

namespace {

using data::A;

const QString crlf = QStringLiteral("\r\n");

// The main window's menus that wait while the user chooses, in this order.
const char* const kHeldItems[] = {"FileMnu",  "mnuNetWorkUtils", "TaxWizard", "IrpCheck",
                                  "EditMnu",  "Window",          "Reports",   "help",
                                  "mnuTrust", "mnuCompanyTax",   "mnuKAM",    "TempOfflineSave"};

template <class T> T* Named(T* control, const char* name) {
    control->setObjectName(name);
    return control;
}

QString TakeOverQuestion(const QString& name) {
    return "This user '" + name + "' is already Logged-On!" + crlf +
           "If this user is genuinely logged on, and working with a taxpayer's record, then " + crlf +
           "overriding this and logging on as this user may result in any changes that were " + crlf +
           "made by this user to the taxpayer's record being lost." + crlf + crlf +
           "If the status of this user is 'logged on' because of a server-connection failure, " + crlf +
           "or a failure to log off correctly, then you can proceed to override this and " + crlf +
           "forcibly log on as this user.  Do you want to force entry and log on as '" + name + "'?";
}

// A practice server must answer before anything else is asked of it. When it asks for a
// password that libpq's own means (~/.pgpass, PGPASSWORD) do not give, the user types it
// into a masked box; it is kept in memory for the run only, never written or shown.
// Returns ok when the server answered (or the location is a folder), else the server's
// reason (the password is then forgotten, so the next log-on asks again).
store::server::Probe ReachServer(const QString& location) {
    store::server::Probe folder;
    folder.ok = true;
    if (!store::IsServerLocation(location)) return folder;
    store::server::Probe probe = store::server::ProbeServer(location);
    if (!probe.ok && probe.passwordNeeded) {
        const pg::Address& a = probe.address;
        const QString password = ui::PasswordBox(
            "The practice server " + a.host + ":" + QString::number(a.port) + " asks for the password of its user '" +
                a.user + "' (database " + a.database + ")." + crlf + crlf +
                "Kelvor keeps it only until the program ends; it is never written to a file.",
            "Practice Server Password");
        if (password.isEmpty()) return probe;
        store::SetServerPassword(password);
        probe = store::server::ProbeServer(location);
    }
    if (probe.ok) return probe;
    store::SetServerPassword(QString());
    return probe;
}

// A server that refuses the encrypted link its address asks for: no network fault, so not
// the network message; what to change, and libpq's own words.
void ShowNoEncryptedLink(const store::server::Probe& p) {
    const pg::Address& a = p.address;
    ui::MsgBox("The practice server " + a.host + ":" + QString::number(a.port) +
                   " offers no encrypted link (TLS), and its address asks for one (sslmode=" + a.sslmode +
                   "), so Kelvor did not connect: nothing was sent over a plain link." + crlf + crlf +
                   "Have TLS turned on at the server, or, on a network the practice trusts, untick \"Always use TLS\" "
                   "in the Master DataBase Locator." +
                   crlf + crlf + "The server's words: " + p.reason,
               ui::vbExclamation | ui::vbOKOnly, "No Encrypted Link");
}

void ShowBusy(const QString& what) {
    ui::MsgBox(what + " is in use by another workstation at the moment.  Please try again in a moment.",
               ui::vbExclamation | ui::vbOKOnly, "Network Busy");
}

} // namespace

frmLogon::frmLogon() {
    setObjectName("frmLogon");
    setCaption("Log-on to the Kelvor Network");
    setClientSize(6720, 4500);

    Label1 = Named(new ui::Label(this), "Label1");
    Label1->setCaption("Do you want to Log-on to the network database or do want to work in \"stand alone\" mode?");
    Label1->setWordWrap(true);
    Label1->Move(240, 120, 6240, 420);
    cmdLogon = Named(new ui::CommandButton(this, "Log-on to Network"), "cmdLogon");
    cmdLogon->Move(240, 660, 1920, 495);
    Label2[1] = Named(new ui::Label(this), "Label2_1");
    Label2[1]->setCaption("Logging onto the network will give you access to the Kelvor database and all it's "
                          "save/retrieve functions.");
    Label2[1]->setWordWrap(true);
    Label2[1]->Move(2400, 660, 4080, 495);
    Label2[2] = Named(new ui::Label(this), "Label2_2");
    Label2[2]->setCaption("Please select a user name from the list below and click on OK.  Contact the network "
                          "supervisor to add, alter or delete user names.");
    Label2[2]->setWordWrap(true);
    Label2[2]->Move(240, 1320, 6240, 420);
    List1 = Named(new ui::ListBox(this), "List1");
    List1->Move(240, 1800, 3120, 1740);
    lblUserName = Named(new ui::Label(this, "User name :"), "lblUserName");
    lblUserName->Move(3600, 1800, 2880, 255);
    // The chosen name, or a name typed here: the list follows the typing (a whole name,
    // compared without regard to case, is chosen as a click on it chooses it).
    Text1 = Named(new ui::TextBox(this), "Text1");
    Text1->setMaxLength(50);
    Text1->Move(3600, 2055, 2880, 315);
    lblPassword = Named(new ui::Label(this, "Password :"), "lblPassword");
    lblPassword->Move(3600, 2460, 2880, 255);
    txtPassword = Named(new ui::TextBox(this), "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(128);
    txtPassword->Move(3600, 2715, 2880, 315);
    cmdOK = Named(new ui::CommandButton(this, "&Ok"), "cmdOK");
    cmdOK->Move(5280, 3105, 1200, 435);
    cmdStandAlone = Named(new ui::CommandButton(this, "Stand Alone"), "cmdStandAlone");
    cmdStandAlone->Move(240, 3780, 1920, 495);
    Label2[0] = Named(new ui::Label(this), "Label2_0");
    Label2[0]->setCaption("This option will allow you to use Kelvor without logging onto the network.  Kelvor will "
                          "prompt you to log-on to the network if/when you need to save an assessment.");
    Label2[0]->setWordWrap(true);
    Label2[0]->Move(2400, 3780, 4080, 840);

    connect(cmdLogon, &ui::CommandButton::Click, this, [this] { cmdLogon_Click(); });
    // A name is chosen when the user selects it (mouse or keys); the list getting the focus
    // only shows a current line and chooses nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!List1->selectedItems().isEmpty()) List1_Click();
    });
    connect(List1, &ui::ListBox::DblClick, this, [this] { List1_DblClick(); });
    connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_Change(); });
    connect(cmdOK, &ui::CommandButton::Click, this, [this] { cmdOK_Click(); });
    // Enter in the password presses Ok as in any window with an OK (ui::Form), once the key
    // is over.
    connect(cmdStandAlone, &ui::CommandButton::Click, this, [this] { cmdStandAlone_Click(); });
}

void frmLogon::Form_Load() {
    SetFixedChildBorder(this);
    mustChoose_ = 1;
    userChosen_ = false;
    // The window opens on "Log-on to Network": Return or Space fills the users' list, which
    // then has the keyboard (the list is empty until then, and typing there would be lost).
    cmdLogon->setFocus(Qt::OtherFocusReason);
    MDIForm1* main = MDIForm1::Instance();
    if (!main) return;
    // The menus of kHeldItems and every toolbar button.
    std::vector<int> buttons;
    for (int position = 1; main->ToolbarButton(position); ++position) buttons.push_back(position);
    shut_ = std::make_unique<FileCommandsShut>(std::vector<QString>(std::begin(kHeldItems), std::end(kHeldItems)),
                                               buttons);
}

void frmLogon::Form_QueryUnload(int& cancel, int unloadMode) {
    // The close box is Stand Alone (as Esc is): the window closes not logged on and gives
    // the main window's menus and toolbar back. Nothing else closes it until the user has
    // chosen, but the end of the desktop session or of the program from outside.
    if (mustChoose_ == 1 && unloadMode == ui::vbFormControlMenu) {
        ShowLoggedOffState();
        A().NetworkLoggedOn = false;
        mustChoose_ = 0;
        return;
    }
    if (mustChoose_ == 1 && unloadMode != ui::vbAppWindows && unloadMode != ui::vbAppTaskManager) cancel = 1;
}

void frmLogon::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        cmdStandAlone_Click();
        return;
    }
    // Return in the list or in the user name: the line the list shows is chosen, then the
    // password is asked for where it is still empty, else Ok is pressed, once the key is
    // over (no message opens inside it).
    if (keyCode != ui::vbKeyReturn || shift) return;
    QWidget* at = QApplication::focusWidget();
    if (at != List1 && at != Text1) return;
    keyCode = 0;
    if (at == List1 && !userChosen_ && List1->currentItem()) List1->currentItem()->setSelected(true);
    if (userChosen_ && txtPassword->text().isEmpty()) {
        txtPassword->SetFocus();
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (!IsUnloaded() && Visible()) cmdOK->DoClick();
    });
}

void frmLogon::Form_Unload(int& cancel) {
    (void)cancel;
    shut_.reset();
}

void frmLogon::Finish() {
    mustChoose_ = 0;
    Unload();
}

void frmLogon::cmdLogon_Click() {
    using store::PathFileState;
    List1->Clear();
    users_.clear();

    // The master paths.
    QString refused;
    const PathFileState masterFile = store::LoadMasterPaths(&refused);
    if (masterFile == PathFileState::Missing) {
        ui::MsgBox("Please ensure that DBMPath.Txt is in the same folder as this application!", ui::vbOKOnly);
        Finish();
        return;
    }
    if (masterFile == PathFileState::Empty) {
        ui::MsgBox("Please use the 'Master Database Locator' to setup the path's for the Central Databases.",
                   ui::vbOKOnly);
        Finish();
        return;
    }
    // The network message, with the server's reason when there is one; the locator then
    // lets the user correct the paths.
    auto notFound = [&](const QString& reason) {
        ShowDatabaseNotFound(reason);
        Finish();
        frmMasterDBLocator::OpenAfterLogonFailure();
    };
    auto notReached = [&](const store::server::Probe& p) {
        if (!p.encryptionRefused) return notFound(p.reason);
        ShowNoEncryptedLink(p);
        Finish();
        frmMasterDBLocator::OpenAfterLogonFailure(); // where "Always use TLS" is set
    };
    if (masterFile == PathFileState::Refused) return notFound(refused);
    // The person master must be reachable (read only: another workstation's browse or save
    // does not stand in the way).
    if (const store::server::Probe p = ReachServer(A().DbPathPersonMain); !p.ok) return notReached(p);
    if (const store::StepResult r = store::CheckReach(A().DbPathPersonMain, "Kelv2026"); store::Unreachable(r))
        return notFound(store::IsServerLocation(A().DbPathPersonMain) ? r.description : QString());

    // The system database.
    const PathFileState sysFile = store::LoadSysAdminPath(&refused);
    if (sysFile == PathFileState::Missing) {
        ui::MsgBox("Please ensure that DBSysPath.txt is in the same folder as this application!", ui::vbOKOnly);
        Finish();
        return;
    }
    if (sysFile == PathFileState::Refused) return notFound(refused);
    if (const store::server::Probe p = ReachServer(A().DbPathSysAdmin); !p.ok) return notReached(p);
    if (const store::StepResult r = store::CheckReach(A().DbPathSysAdmin, "UserNames"); store::Unreachable(r))
        return notFound(store::IsServerLocation(A().DbPathSysAdmin) ? r.description : QString());

    // The users, in table order; the marker is not shown.
    auto readUsers = [&] {
        List1->Clear();
        users_.clear();
        const store::StepResult read = store::RunMasterStep([&] {
            for (const store::NetworkUser& u : store::ReadNetworkUsers(A().DbPathSysAdmin))
                users_.push_back({u.name, u.loggedOn});
        });
        if (read.outcome == store::StepOutcome::Busy) ShowBusy("The system database");
        if (users_.empty()) ui::Beep();
        const QSignalBlocker quiet(List1);
        for (const Entry& e : users_) List1->AddItem(e.name);
    };
    // A server folder made by an earlier version gets this version's tables and columns
    // before anything is saved into it: a save would otherwise lose the values of the
    // columns it lacks. One that cannot be brought up to date stops the log-on: no name can
    // be chosen until a later Log-on finds it up to date.
    auto upgrade = [&](bool* registerUpgraded) {
        const store::MasterUpgradeResult upgraded =
            store::UpgradeServerMasters(store::CurrentMasters(), A().DbPathSysAdmin);
        if (registerUpgraded) *registerUpgraded = upgraded.upgraded.contains(A().DbPathSysAdmin);
        if (upgraded.ok()) return true;
        List1->Clear();
        users_.clear();
        userChosen_ = false;
        Text1->setText(QString());
        ui::MsgBox(store::MasterUpgradeMessage(upgraded), ui::vbCritical | ui::vbOKOnly, "Network Error!");
        return false;
    };
    // A practice server's schemas are built, or brought up to date, by their stored
    // version before the users are read: an empty server database gets its tables at the
    // first log-on.
    const bool onServer = store::IsServerLocation(A().DbPathPersonMain) || store::IsServerLocation(A().DbPathSysAdmin);
    if (onServer && !upgrade(nullptr)) return;
    readUsers();

    // The version check.
    store::StepResult versionRead;
    double server = store::ReadDbVersion(A().DbPathPersonMain, &versionRead);
    // A server folder of an earlier version is brought up to this one's first (which raises
    // its version); one of a later version is this workstation's to update, and the check
    // below says so.
    if (!onServer && server > 0 && server < A().DbVersionLocal) {
        if (!upgrade(nullptr)) return;
        server = store::ReadDbVersion(A().DbPathPersonMain, &versionRead);
        readUsers(); // as the register now reads
    }
    switch (store::CompareVersions(server, A().DbVersionLocal)) {
    case store::VersionCheck::Match: {
        bool registerUpgraded = false;
        if (!onServer && !upgrade(&registerUpgraded)) return;
        if (registerUpgraded) readUsers(); // as the register now reads
        // The first name is the line shown, not yet chosen: Return or Space chooses it, a
        // letter or an arrow moves to another.
        if (List1->count() > 0) List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        List1->SetFocus();
        return;
    }
    case store::VersionCheck::ServerUnavailable: {
        QString text = "The Kelvor NetWork 'Server' Database appears to unavailable." + crlf +
                       "Please ensure that another user on the Network does not have " + crlf +
                       "their Browse or Retrieve function open." + crlf + "Then attempt to Logon again.";
        // What the read found, when it found more than an absent version: a file that is
        // no database, a damaged one, one that can only be read.
        if (!versionRead.ok()) text += crlf + crlf + store::DbVersionFailureText(A().DbPathPersonMain, versionRead);
        ui::MsgBox(text, ui::vbCritical);
        break;
    }
    case store::VersionCheck::Conflict:
        ui::MsgBox("There is a version conflict between the Kelvor NetWork 'Server' Program and this terminal." + crlf +
                       "Please exit the program and ensure that the latest versions of the Kelvor Software have been " +
                       crlf + "installed on the NetWork 'Server' and on the individual terminals.",
                   ui::vbCritical);
        break;
    }
    // Refused until the window is opened afresh with matching versions.
    List1->setEnabled(false);
    cmdOK->setEnabled(false);
}

void frmLogon::List1_Click() {
    const QList<QListWidgetItem*> picked = List1->selectedItems();
    const int i = picked.isEmpty() ? -1 : List1->row(picked.first());
    if (i < 0 || i >= static_cast<int>(users_.size())) return;
    const Entry& e = users_[static_cast<size_t>(i)];
    // A name marked logged on is chosen as any other: its password comes first, and only a
    // right one is asked whether to force entry (cmdOK_Click).
    chosen_ = e.name;
    Text1->setText(e.name);
    userChosen_ = true;
    takeOver_ = false;
}

void frmLogon::Text1_Change() {
    // The list follows what is typed: the first name that begins with it is shown; a whole
    // name is chosen, and anything else leaves no name chosen.
    const QString typed = Text1->text().trimmed();
    int whole = -1, begins = -1;
    for (int i = 0; i < static_cast<int>(users_.size()); ++i) {
        const QString& name = users_[static_cast<size_t>(i)].name;
        if (name.compare(typed, Qt::CaseInsensitive) == 0) {
            whole = i;
            break;
        }
        if (begins < 0 && !typed.isEmpty() && name.startsWith(typed, Qt::CaseInsensitive)) begins = i;
    }
    {
        const QSignalBlocker quiet(List1);
        List1->clearSelection();
        if (whole >= 0 || begins >= 0) List1->setCurrentRow(whole >= 0 ? whole : begins, QItemSelectionModel::NoUpdate);
        if (whole >= 0) List1->item(whole)->setSelected(true);
        List1->viewport()->update();
    }
    takeOver_ = false;
    userChosen_ = whole >= 0;
    chosen_ = userChosen_ ? users_[static_cast<size_t>(whole)].name : QString();
}

void frmLogon::List1_DblClick() {
    if (userChosen_) cmdOK_Click();
}

void frmLogon::cmdOK_Click() {
    if (!userChosen_ || !cmdOK->isEnabled()) {
        List1->SetFocus();
        return;
    }
    const QString password = txtPassword->Text();
    if (password.isEmpty()) {
        ui::MsgBox("Please type the password of '" + chosen_ + "'." + crlf +
                       "A user who has no password yet chooses it now: he types it here, and once more when asked.",
                   ui::vbInformation | ui::vbOKOnly, "Password Required");
        txtPassword->SetFocus();
        return;
    }
    store::LogonOutcome out;
    // The register says whether the name has a password yet: a first one is asked for a
    // second time before anything is set, so a slip of a finger never becomes a password
    // nobody knows.
    QString again;
    auto logOn = [&] {
        return store::RunMasterStep(
            [&] { out = store::MarkUserLoggedOn(A().DbPathSysAdmin, chosen_, password, takeOver_, again); });
    };
    store::StepResult step = logOn();
    if (step.ok() && out.result == store::LogonResult::PasswordAgain) {
        again = ui::PasswordBox("'" + chosen_ + "' has no password yet: the password just typed becomes his." + crlf +
                                    crlf + "Type it once more to confirm it.",
                                "Confirm Password");
        if (again.isEmpty()) { // cancelled: nothing was set, nothing is logged on
            txtPassword->SetFocus();
            return;
        }
        step = logOn();
    }
    if (step.ok() && out.result == store::LogonResult::AlreadyLoggedOn && !takeOver_) {
        // The password is right: only now is the log-on elsewhere put to the user. No leaves
        // nothing set and nothing logged on, the password where it was typed.
        if (ui::MsgBox(TakeOverQuestion(chosen_), ui::vbYesNo | ui::vbQuestion, "User Name Already Logged On!") !=
            ui::vbYes) {
            txtPassword->SetFocus();
            return;
        }
        takeOver_ = true;
        step = logOn();
    }
    if (step.outcome == store::StepOutcome::NetworkLost) {
        ShowDatabaseNotFound();
        return;
    }
    if (step.outcome == store::StepOutcome::Busy) {
        ShowBusy("The system database");
        return;
    }
    if (!step.ok()) {
        ui::MsgBox("The log-on could not be recorded: " + step.description, ui::vbExclamation | ui::vbOKOnly,
                   "Network Error!");
        return;
    }
    switch (out.result) {
    case store::LogonResult::NoSuchUser:
        ui::MsgBox("The user name '" + chosen_ + "' is no longer in the list of network users." + crlf +
                       "Contact the network supervisor.",
                   ui::vbExclamation | ui::vbOKOnly, "Log-on Refused");
        return;
    case store::LogonResult::NameOnTwoRows:
        ui::MsgBox("The user name '" + chosen_ + "' is in the list of network users more than once, so it cannot be" +
                       " logged on." + crlf + "Contact the network supervisor.",
                   ui::vbExclamation | ui::vbOKOnly, "Log-on Refused");
        return;
    case store::LogonResult::PasswordAgain: // asked above; a second answer cannot ask again
    case store::LogonResult::PasswordsDiffer:
        ui::MsgBox("The two passwords typed for '" + chosen_ + "' differ, so none was set." + crlf +
                       "Type the password he is to use, and the same once more when asked.",
                   ui::vbExclamation | ui::vbOKOnly, "Log-on Refused");
        txtPassword->setText(QString());
        txtPassword->SetFocus();
        return;
    case store::LogonResult::PasswordNeeded:
    case store::LogonResult::WrongPassword:
        ui::MsgBox("The password is not correct for '" + chosen_ + "'.", ui::vbExclamation | ui::vbOKOnly,
                   "Log-on Refused");
        txtPassword->setText(QString());
        txtPassword->SetFocus();
        return;
    case store::LogonResult::AlreadyLoggedOn:
        // Another workstation took the name between the take-over and its mark.
        ui::MsgBox("'" + chosen_ + "' was logged on at another workstation a moment ago: nothing was taken over." +
                       crlf + "Press Ok to be asked again.",
                   ui::vbExclamation | ui::vbOKOnly, "User Name Already Logged On!");
        takeOver_ = false;
        txtPassword->SetFocus();
        return;
    case store::LogonResult::LoggedOn: break;
    }
    {
        // Every earlier log-on of the name is over (logged off, taken over now, or killed
        // half way through its log-off): the files it still held are freed, except those
        // this workstation keeps in an off-line save, which become this log-on's.
        const store::ReleaseResult released = store::SettleLocksAfterLogOn(chosen_, out.token);
        if (!released.ok())
            ui::MsgBox("The files held under '" + chosen_ + "' could not be released in:" + crlf +
                           released.failed.join(crlf) + crlf + crlf + released.firstFailure + crlf + crlf +
                           "They stay locked until this name next logs on.",
                       ui::vbExclamation | ui::vbOKOnly, "Network Error!");
    }
    A().CurrentUserName = chosen_;
    A().LogonToken = out.token;
    if (out.passwordSet)
        ui::MsgBox("The password of '" + chosen_ + "' has been set.  Use it at every log-on from now on.",
                   ui::vbInformation | ui::vbOKOnly, "Password Set");
    ui::MsgBox("Username:   " + chosen_ + "   has successfully logged in.", ui::vbOKOnly);
    ShowLoggedOnState(chosen_);
    A().NetworkLoggedOn = true;
    // A client still open from a log-on that ended (a supervisor logged it off) lost its
    // hold with it: its next save takes the hold under this log-on, unless another log-on
    // holds the client by then (the save then names him).
    for (const data::Kind kind : {data::Kind::Person, data::Kind::Trust, data::Kind::Company})
        ClientSession::Of(kind).takeLockAtNextSave();
    Finish();
}

void frmLogon::cmdStandAlone_Click() {
    ShowLoggedOffState();
    A().NetworkLoggedOn = false;
    Finish();
}

} // namespace app
