/*
 * Lets the user point this workstation at its master databases, which are either Access files in a
 * folder or one database on a PostgreSQL server, and records the choice in the path files.
 * OpenFromMenu runs LoadStep before it shows the window, so the paths are settled, or the user has
 * declined, before anything is seen. The four path members carry the choice; the shared state in
 * A() takes it only while nobody is logged on to the network, so a running session keeps its own
 * databases. A chosen file goes through SetPersonMaster or SetSystemDb, and a server through
 * ReachWithPassword and then UseServer. The boxes, versions and user list are read from those
 * members, so refresh them after the members are set.
 */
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
#include "store/folder/master_db.h"
#include "store/network_paths.h"
#include "store/network_session.h"
#include "store/server/server_copy.h"
#include "store/folder/server_folder.h"
#include "store/server/server_master.h"
#include "store/server/server_reach.h"
#include "store/sysadmin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

using data::A;
const QString crlf = QStringLiteral("\r\n");
// The extension is spelled three ways for systems where file names are matched by case.
const char* const kFilter = "Access Database (.mdb) (*.mdb *.Mdb *.MDB)";

// Hands back the pointer it was given, so a control can be made, named and stored in one
// expression.
template <class T> T* Named(T* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// The folder a file dialog starts in: the folder of the current path when it exists,
// else the program folder.
QString StartFolder(const QString& current) {
    // The file itself need not exist, only its folder: "C:/Data/x.mdb" starts in C:/Data even when
    // x.mdb is gone. The empty test comes first because Qt reads an empty path as the working
    // directory, which would pass as an existing folder.
    const QFileInfo fi(current);
    return !current.isEmpty() && fi.absoluteDir().exists() ? fi.absolutePath() : os::ProgramFolder();
}

const QString kServerTitle = QStringLiteral("PostgreSQL server");

// The network message of a database that cannot be reached, with the server's own reason.
void ShowServerNotFound(const QString& reason) {
    ui::MsgBox(DatabaseNotFoundText(true) + crlf + crlf + "The server's reason: " + reason, ui::vbOKOnly,
               "The Client Database not found!");
}

// The server's password in a masked box, as the log-on asks it; false when cancelled. The
// text is kept in memory for this run only (store::SetServerPassword), never written.
bool AskServerPassword(const pg::Address& a, QString& password) {
    // An empty entry counts as cancelling and leaves the caller's password untouched.
    // ReachWithPassword relies on this to get out of its loop.
    const QString typed = ui::PasswordBox(
        "The practice server " + a.host + ":" + QString::number(a.port) + " asks for the password of its user '" +
            (a.user.isEmpty() ? QString("(the desktop user)") : a.user) + "' (database " + a.database + ")." + crlf +
            crlf + "Kelvor keeps it only until the program ends; it is never written to a file.",
        "Practice Server Password");
    if (typed.isEmpty()) return false;
    password = typed;
    return true;
}

} // namespace

frmMasterDBLocator::frmMasterDBLocator() {
    setObjectName("frmMasterDBLocator");
    setCaption("Master DataBase Locator");
    setClientSize(9000, 7980);

    // The frames are stacked by hand with a gap of 120: this one ends at 120 + 2340 = 2460 and the
    // next starts at 2580. A change of height here means moving everything below it. Positions of
    // controls inside a frame count from the frame's own corner.
    Frame3 = Named(new ui::Frame(this, "Master Client Database location :"), "Frame3");
    Frame3->Move(120, 120, 8760, 2340);
    lblLabels[8] = Named(new ui::Label(Frame3, "DB Ver. No."), "lblLabels_8");
    lblLabels[8]->Move(7740, 330, 900, 255);
    // The arrays run in parallel, one entry for each row. The label numbers do not follow the
    // rows: the trust row (i = 1) has its caption in lblLabels[4] and its file name in
    // lblLabels[3]. Form_Load fills the file names by these same numbers, so both places must
    // change together.
    const int rowTop[3] = {600, 1020, 1440};
    const int nameLabel[3] = {9, 4, 10};
    const int fileLabel[3] = {11, 3, 12};
    const char* const captions[3] = {"Personal database", "Trust database", "Company database"};
    // Pointers to the member pointers, so that the loop can store each new box in its own member.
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

    // The practice server on PostgreSQL, the second kind of master.
    Frame4 = Named(new ui::Frame(this, "PostgreSQL server (in place of a server folder) :"), "Frame4");
    Frame4->Move(120, 4080, 8760, 2040);
    // Index 0 to 3 runs left to right, then down: host and port on the upper line, database and
    // user on the lower. lblServer[4] is no caption but the status line, made further down.
    const char* const serverCaptions[4] = {"Host :", "Port :", "Database :", "User :"};
    const int serverLeft[4] = {120, 4860, 120, 4860};
    const int serverTop[4] = {330, 330, 750, 750};
    for (int i = 0; i < 4; ++i) {
        lblServer[i] = Named(new ui::Label(Frame4, serverCaptions[i]), QString("lblServer_%1").arg(i));
        lblServer[i]->Move(serverLeft[i], serverTop[i] + 30, 1000, 255);
    }
    txtServerHost = Named(new ui::TextBox(Frame4), "txtServerHost");
    txtServerHost->setMaxLength(255);
    txtServerHost->Move(1140, 330, 3600, 315);
    txtServerPort = Named(new ui::TextBox(Frame4), "txtServerPort");
    // Five digits are enough for 65535 but also let 99999 through, so the range is checked again
    // in ServerAddressFromBoxes.
    txtServerPort->setMaxLength(5);
    // PostgreSQL's usual port, as a starting value; ShowServerAddress replaces it when an address
    // is already in use.
    txtServerPort->setText("5432");
    txtServerPort->Move(5880, 330, 900, 315);
    txtServerDatabase = Named(new ui::TextBox(Frame4), "txtServerDatabase");
    txtServerDatabase->setMaxLength(63);
    txtServerDatabase->Move(1140, 750, 3600, 315);
    txtServerUser = Named(new ui::TextBox(Frame4), "txtServerUser");
    txtServerUser->setMaxLength(63);
    txtServerUser->Move(5880, 750, 2760, 315);
    chkServerTls = Named(new ui::CheckBox(Frame4, "Always use TLS"), "chkServerTls");
    chkServerTls->Move(1140, 1170, 3000, 285);
    cmdConnectServer = Named(new ui::CommandButton(Frame4, "Connect to &Server"), "cmdConnectServer");
    cmdConnectServer->Move(1140, 1530, 3000, 375);
    cmdCopyToServer = Named(new ui::CommandButton(Frame4, "Copy server folder to &PostgreSQL"), "cmdCopyToServer");
    cmdCopyToServer->Move(4260, 1530, 3480, 375);
    lblServer[4] = Named(new ui::Label(Frame4), "lblServer_4");
    lblServer[4]->Move(4260, 1185, 4380, 255);

    lblLabels[2] = Named(new ui::Label(this, "User name :"), "lblLabels_2");
    lblLabels[2]->Move(240, 6270, 1380, 255);
    txtUserName = Named(new ui::TextBox(this), "txtUserName");
    txtUserName->setMaxLength(50);
    txtUserName->Move(1740, 6240, 2400, 315);
    Combo1 = Named(new ui::ComboBox(this), "Combo1");
    Combo1->Move(4260, 6240, 2400, 315);
    cmdLogOn = Named(new ui::CommandButton(this, "&Logon"), "cmdLogOn");
    cmdLogOn->Move(1740, 6720, 1200, 435);
    cmdLogOff = Named(new ui::CommandButton(this, "LogOff"), "cmdLogOff");
    cmdLogOff->Move(3060, 6720, 1200, 435);
    cmdOK = Named(new ui::CommandButton(this, "&OK"), "cmdOK");
    cmdOK->Move(6360, 7380, 1200, 435);
    cmdCancel = Named(new ui::CommandButton(this, "&Cancel"), "cmdCancel");
    cmdCancel->Move(7680, 7380, 1200, 435);

    // Passing the window as the context object ends each connection with the window, so no handler
    // runs on one that has been destroyed.
    connect(cmdLocateClientDB, &ui::CommandButton::Click, this, [this] { cmdLocateClientDB_Click(); });
    connect(cmdMakeServerFolder, &ui::CommandButton::Click, this, [this] { cmdMakeServerFolder_Click(); });
    connect(cmdLocateSysAdmin, &ui::CommandButton::Click, this, [this] { cmdLocateSysAdmin_Click(); });
    connect(cmdConnectServer, &ui::CommandButton::Click, this, [this] { cmdConnectServer_Click(); });
    connect(cmdCopyToServer, &ui::CommandButton::Click, this, [this] { cmdCopyToServer_Click(); });
    connect(cmdLogOn, &ui::CommandButton::Click, this, [this] { cmdLogOn_Click(); });
    connect(cmdLogOff, &ui::CommandButton::Click, this, [this] { cmdLogOff_Click(); });
    connect(cmdOK, &ui::CommandButton::Click, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    // Typed text reaches sysPath_ at every change, and the shared state too while nobody is logged
    // on. The path file is not written here but in SetSystemDb. Code that fills this box must
    // block its signals, as ShowPaths does.
    connect(txtUserSysAdDB, &ui::TextBox::Change, this, [this] {
        sysPath_ = txtUserSysAdDB->Text();
        if (!A().NetworkLoggedOn) A().DbPathSysAdmin = sysPath_;
    });
    // Picking a name copies it to the text box because cmdOK_Click reads only that box.
    connect(Combo1, &ui::ComboBox::Click, this, [this] { txtUserName->setText(Combo1->Text()); });
}

// The paths taken from the shared state are a starting point. LoadStep then lays the path files
// over them, and where the master file has fewer than three fields, the remaining paths keep the
// values set here.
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

// Goes one way only, from the path members to the boxes, so it can be called as often as needed
// without changing a path.
void frmMasterDBLocator::ShowPaths() {
    txtKelvDB->setText(personPath_);
    txtKelvTrustDB->setText(trustPath_);
    txtKelvCompDB->setText(companyPath_);
    // Without the blocker, setText would fire the Change handler, which writes sysPath_ into
    // A().DbPathSysAdmin. After UseServer that would replace the system part's own location with
    // the plain server address.
    const QSignalBlocker quiet(txtUserSysAdDB);
    txtUserSysAdDB->setText(sysPath_);
    // A long path or address shows its beginning (the server's name, the share's drive).
    for (ui::TextBox* box : {txtKelvDB, txtKelvTrustDB, txtKelvCompDB, txtUserSysAdDB}) box->setCursorPosition(0);
}

// Only fills boxes: it shows no message and asks for no password. A version that cannot be read is
// passed over in silence, so an older number may stay on view.
void frmMasterDBLocator::ShowVersions() {
    if (onServer()) {
        // A server keeps its versions in its own tables: read on a fresh link.
        pg::Address a;
        if (!pg::ParseAddress(personPath_, a)) return;
        // Uses the password already kept for this run; asking for one is left to
        // ReachWithPassword.
        const store::ServerReach r = store::ReachServer(a, store::ServerPassword());
        if (!r.ok()) return; // a version that cannot be read leaves its box as it was
        // The three masters share one database on a server, so a single number stands in all three
        // boxes; the system tables have a version of their own.
        const QString text = QString::number(r.version);
        txtKelvDBVersion->setText(text);
        txtKelvTrustDBVersion->setText(text);
        txtKelvCompDBVersion->setText(text);
        txtKelvSysAdminDBVersion->setText(QString::number(r.sysVersion));
        return;
    }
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
    // Read and checked apart from the person master, so either version can appear when the other
    // file is out of reach.
    const double s = store::ReadDbVersion(sysPath_, &r);
    if (r.ok()) txtKelvSysAdminDBVersion->setText(QString::number(s));
}

// The names come from the system database, so it is sysPath_ and not personPath_ that decides
// between server and file. Call it again whenever sysPath_ changes.
void frmMasterDBLocator::FillUsers() {
    Combo1->Clear();
    QStringList names;
    pg::Address a;
    if (pg::ParseAddress(sysPath_, a)) {
        const store::ServerReach r = store::ReachServer(a, store::ServerPassword());
        names = r.users;
    } else {
        std::vector<store::NetworkUser> users;
        // The step runner takes up a failure of the read and its result is not looked at here: a
        // failed read ends as an empty list and a beep, the same as a table without users.
        store::RunMasterStep([&] { users = store::ReadNetworkUsers(sysPath_); });
        for (const auto& u : users) names << u.name;
    }
    if (names.isEmpty()) ui::Beep();
    for (const auto& n : names) Combo1->AddItem(n);
}

// Turns the boxes into an address and tells the user itself when they do not make one, so a caller
// just returns on false. The user name may stay empty; AskServerPassword then speaks of the
// desktop user.
bool frmMasterDBLocator::ServerAddressFromBoxes(pg::Address& out) {
    pg::Address a;
    a.host = txtServerHost->Text().trimmed();
    bool portOk = false;
    // Text that is no number, such as "54x2" or an empty box, gives 0 with portOk false.
    a.port = txtServerPort->Text().trimmed().toInt(&portOk);
    a.database = txtServerDatabase->Text().trimmed();
    a.user = txtServerUser->Text().trimmed();
    // In PostgreSQL's terms "require" refuses a link without TLS, while "prefer" tries TLS first
    // and accepts a plain link when the server offers none.
    a.sslmode = chkServerTls->Value() == 1 ? "require" : "prefer";
    if (a.host.isEmpty() || !portOk || a.port < 1 || a.port > 65535 || a.database.isEmpty()) {
        ui::MsgBox("Please give the server's host, its port (1 to 65535) and the name of the database.",
                   ui::vbExclamation | ui::vbOKOnly, kServerTitle);
        return false;
    }
    // The address must read back as written (a path file holds nothing else).
    QString why;
    // The caller gets the address as parsed back from its text, not the one put together above, so
    // what is used now is what a later start will read from the path file.
    if (!pg::ParseAddress(a.text(), out, &why)) {
        ui::MsgBox(why, ui::vbExclamation | ui::vbOKOnly, kServerTitle);
        return false;
    }
    return true;
}

void frmMasterDBLocator::ShowServerAddress(const pg::Address& a) {
    txtServerHost->setText(a.host);
    txtServerPort->setText(QString::number(a.port));
    txtServerDatabase->setText(a.database);
    txtServerUser->setText(a.user);
    // The verify modes insist on TLS as "require" does, so they tick the box as well; "prefer"
    // leaves it clear.
    const bool always = a.sslmode == "require" || a.sslmode.startsWith("verify");
    chkServerTls->setValue(always ? 1 : 0);
}

// Tries the kept password first and asks only when the server wants another, again after each
// wrong one. It ends on success, on cancel, or on a failure that a password cannot cure, which is
// reported here. With no password kept, for example, the first try gives NeedsPassword, the user
// types one, and the second try succeeds and stores it. Either way "shown" holds the last attempt.
bool frmMasterDBLocator::ReachWithPassword(const pg::Address& a, store::ServerReach& shown) {
    QString password = store::ServerPassword();
    while (true) {
        ui::Hourglass();
        shown = store::ReachServer(a, password);
        // The pointer goes back to normal before any branch below can open a dialog.
        ui::NormalPointer();
        if (shown.ok()) {
            // Stored only after the server has accepted it, so a mistyped password never replaces
            // one that worked.
            if (password != store::ServerPassword()) store::SetServerPassword(password);
            return true;
        }
        if (shown.state == store::ServerReach::State::NeedsPassword && AskServerPassword(a, password)) continue;
        if (shown.state == store::ServerReach::State::NeedsPassword) return false; // the user cancelled
        ShowServerNotFound(shown.reason);
        return false;
    }
}

// Both callers run ReachWithPassword first, so the kept password is already the one this server
// accepts. Nothing is changed until the server has answered once more.
void frmMasterDBLocator::UseServer(const pg::Address& a) {
    // What a build or a copy has just written is read afresh; a server lost meanwhile gets
    // the network message and the path files stay.
    const store::ServerReach shown = store::ReachServer(a, store::ServerPassword());
    if (!shown.ok()) {
        ShowServerNotFound(shown.reason);
        return;
    }
    const QString text = a.text();
    // One address stands for all four databases in the members and path files. The shared state
    // instead gets a separate location for each part, so the two must not be exchanged.
    personPath_ = trustPath_ = companyPath_ = sysPath_ = text;
    if (!A().NetworkLoggedOn) {
        A().DbPathPersonMain = store::ServerLocation(a, schema::ServerPart::Person);
        A().DbPathTrustMain = store::ServerLocation(a, schema::ServerPart::Trust);
        A().DbPathCompanyMain = store::ServerLocation(a, schema::ServerPart::Company);
        A().DbPathSysAdmin = store::ServerLocation(a, schema::ServerPart::SysAdmin);
    }
    // A failed write is reported but does not stop the switch: the window goes on with the new
    // address, and the path files are what a later start reads.
    if (!store::WriteServerPathFiles(a))
        ui::MsgBox("DBMPath.Txt or DBSysPath.txt could not be written in " + os::ProgramFolder() + ".",
                   ui::vbExclamation | ui::vbOKOnly, "Master DataBase Locator");
    ShowPaths();
    ShowServerAddress(a);
    // Versions and users are filled from the answer already in hand; calling ShowVersions and
    // FillUsers would open two more links to the server.
    const QString version = QString::number(shown.version);
    txtKelvDBVersion->setText(version);
    txtKelvTrustDBVersion->setText(version);
    txtKelvCompDBVersion->setText(version);
    txtKelvSysAdminDBVersion->setText(QString::number(shown.sysVersion));
    Combo1->Clear();
    if (shown.users.isEmpty()) ui::Beep();
    for (const auto& n : shown.users) Combo1->AddItem(n);
    ShowLinkState(shown);
}

void frmMasterDBLocator::ShowLinkState(const store::ServerReach& shown) {
    lblServer[4]->setCaption(shown.tls ? "Connected; the link uses TLS." : "Connected; the link does not use TLS.");
}

// The user picks only the person master; the trust and company paths are derived from it. The
// members are set before the empty test because LocatePersonMaster looks at personPath_ afterwards
// to learn whether the choice was usable.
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
    // The order person, trust, company is the file's format: LoadStep reads the fields back by
    // position 0, 1 and 2.
    if (!store::WritePathFile(store::MasterPathFile, {personPath_, trustPath_, companyPath_}))
        ui::MsgBox("DBMPath.Txt could not be written in " + os::ProgramFolder() + ".", ui::vbExclamation | ui::vbOKOnly,
                   "Master DataBase Locator");
    // A missing trust or company file brings only a warning. By now the paths are in the members
    // and the path file, and they stay there.
    const QStringList missing = store::MissingMasters(p);
    if (!missing.isEmpty())
        ui::MsgBox("These databases are not in the folder of the master client database:" + crlf + missing.join(crlf) +
                       crlf + crlf + "The three master databases must lie in one folder.",
                   ui::vbExclamation | ui::vbOKOnly, "Database not found!");
}

// The counterpart of SetPersonMaster for the system database. The path file gets one field, which
// LoadStep reads back as field 0.
void frmMasterDBLocator::SetSystemDb(const QString& chosen) {
    sysPath_ = chosen.trimmed();
    if (!A().NetworkLoggedOn) A().DbPathSysAdmin = sysPath_;
    if (!store::WritePathFile(store::SysPathFile, {sysPath_}))
        ui::MsgBox("DBSysPath.txt could not be written in " + os::ProgramFolder() + ".",
                   ui::vbExclamation | ui::vbOKOnly, "Master DataBase Locator");
}

QString frmMasterDBLocator::Choose(const QString& fileName, const QString& current) {
    return ui::GetOpenFileName(this, "Locate File Name : " + fileName, StartFolder(current), kFilter).trimmed();
}

// An empty result has two meanings: the first dialog was cancelled and the window stays, or the
// user gave up on finding the right file and the window is already unloaded. Callers must
// therefore test IsUnloaded before they touch the window again.
QString frmMasterDBLocator::ChooseRightFile(const QString& fileName, const QString& table, const QString& title,
                                            const QString& current) {
    QString candidate = Choose(fileName, current);
    if (candidate.isEmpty()) return candidate; // cancelled: nothing changes
    while (true) {
        const store::StepResult r = store::CheckReach(candidate, table);
        // Only a file that opens but lacks the expected table counts as the wrong one. Any other
        // result of the check, a different error included, hands the candidate back.
        if (r.number != db::err::ObjectNotFound) return candidate;
        if (ui::MsgBox("Incorrect File Selected!" + crlf + "Do you want to locate correct file?", ui::vbYesNo, title) !=
            ui::vbYes)
            break;
        // The next dialog starts in the folder of the file just turned down.
        candidate = Choose(fileName, candidate);
        if (candidate.isEmpty()) break;
    }
    Unload(); // the user gave up: the window closes
    return QString();
}

// A file was picked, yet the answer is still false when no person path could be derived from it,
// so LoadStep's loop asks again.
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

// Settles the master paths first, then the system database, and only then fills the list and
// versions that depend on them. False means that the user declined and the window has been
// unloaded, so the caller must not show it.
bool frmMasterDBLocator::LoadStep() {
    // Loading comes first because Form_Load sets the path members; run later, it would overwrite
    // what is read from the path files below.
    EnsureLoaded();
    // Every way of giving up goes through here, so false is never returned with the window still
    // loaded.
    auto declined = [this] {
        Unload();
        return false;
    };
    // The master paths.
    const store::PathFile masterFile = store::ReadPathFile(store::MasterPathFile);
    if (masterFile.state != store::PathFileState::Read) {
        personPath_ = trustPath_ = companyPath_ = QString();
        // Cancelling the file dialog leads to the question, and Yes opens the dialog again; only a
        // usable file or No ends the loop.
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
    pg::Address server;
    if (pg::ParseAddress(personPath_, server)) {
        // A practice server: its parts in the boxes; one that cannot be reached gets the
        // network message with its reason, and the window stays for the user to correct it.
        ShowServerAddress(server);
        store::ServerReach shown;
        if (ReachWithPassword(server, shown)) ShowLinkState(shown);
    }
    // The person master must be reachable and be a person master.
    while (!onServer() && store::Unreachable(store::CheckReach(personPath_, "Kelv2026"))) {
        if (ui::MsgBox("Database can not be found in the default folder!" + crlf +
                           "Do you want to set the search path?",
                       ui::vbYesNo, "Main Kelvor2026 Database not found!") != ui::vbYes)
            return declined();
        if (!LocatePersonMaster()) return declined();
    }
    ShowPaths();

    // The system database.
    const store::PathFile sysFile = store::ReadPathFile(store::SysPathFile);
    // A file that was read but holds no field is treated like one that could not be read.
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
    // The system path is judged by its own text, since it comes from a separate path file and need
    // not be of the same kind as the masters.
    while (!pg::IsAddress(sysPath_) && store::Unreachable(store::CheckReach(sysPath_, "UserNames"))) {
        if (ui::MsgBox("Database can not be found in the default folder!" + crlf +
                           "Do you want to set the search path?",
                       ui::vbYesNo, "Main Client Database not found!") != ui::vbYes)
            return declined();
        if (!LocateSystemDb()) return declined();
    }
    ShowPaths();
    FillUsers();
    ShowVersions();
    return true;
}

// A window already on screen is only brought to the front. Running LoadStep again would replace
// what the user has typed with the contents of the path files.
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
    const QString chosen =
        ChooseRightFile(schema::PersonMasterFile, "Kelv2026", " Kelvor 2026 NetWork Database not found!", personPath_);
    // The second test catches the case where ChooseRightFile has unloaded the window. The user
    // list is not refilled below because it depends on the system database alone.
    if (chosen.isEmpty() || IsUnloaded()) return;
    SetPersonMaster(chosen);
    ShowPaths();
    ShowVersions();
}

void frmMasterDBLocator::cmdMakeServerFolder_Click() {
    if (IsUnloaded()) return;
    const QString folder =
        ui::GetExistingDirectory(this, "Choose the folder for the new server databases", StartFolder(personPath_));
    if (folder.trimmed().isEmpty()) return; // cancelled
    // The first user and supervisor: the one logged on here, else the desktop's login name.
    const QString supervisor = A().NetworkLoggedOn ? A().CurrentUserName : store::DesktopLoginName();
    const QString title = "Make New Server Databases";
    store::ServerFolderResult held;
    held.folder = folder;
    // A folder that already holds any of the server files is refused before the user is asked to
    // confirm, so nothing is made beside existing databases.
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
    // The path members and files change only after all the databases were made; a failure above
    // leaves the workstation on its former masters.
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

// Reads the boxes, reaches the server, builds the tables if there are none, and switches to it
// last. Leaving at any earlier step keeps the path files as they were.
void frmMasterDBLocator::cmdConnectServer_Click() {
    if (IsUnloaded()) return;
    pg::Address a;
    if (!ServerAddressFromBoxes(a)) return;
    store::ServerReach shown;
    if (!ReachWithPassword(a, shown)) return;
    if (!shown.tables) {
        if (ui::MsgBox("The database '" + a.database + "' on " + a.host + " holds no Kelvor tables yet." + crlf +
                           "Build them now? (An empty database is needed to copy a server folder into it later.)",
                       ui::vbYesNo | ui::vbQuestion, kServerTitle) != ui::vbYes)
            return;
        const QString supervisor = A().NetworkLoggedOn ? A().CurrentUserName : store::DesktopLoginName();
        ui::Hourglass();
        // An empty string means that the tables were built; otherwise it holds the reason to show.
        const QString why = store::BuildServerTablesAt(a, store::ServerPassword(), supervisor);
        ui::NormalPointer();
        if (!why.isEmpty()) {
            ui::MsgBox(why, ui::vbExclamation | ui::vbOKOnly, kServerTitle);
            return;
        }
    }
    UseServer(a);
}

void frmMasterDBLocator::cmdCopyToServer_Click() {
    if (IsUnloaded()) return;
    const QString title = "Copy server folder to PostgreSQL";
    pg::Address a;
    if (!ServerAddressFromBoxes(a)) return;
    // The folder the path files name, or one the user chooses.
    store::ServerFolderFiles files;
    QString folder;
    // The current folder can be offered only when the master path names a file; with a server or
    // no path at all, the user goes straight to the folder dialog.
    if (!onServer() && !personPath_.trimmed().isEmpty()) {
        folder = QFileInfo(personPath_).absolutePath();
        // The system database may lie in another folder, so its own path is used. When that is
        // empty or a server address, the file is looked for under its usual name beside the
        // masters.
        files = {{personPath_, trustPath_, companyPath_},
                 pg::IsAddress(sysPath_) || sysPath_.trimmed().isEmpty() ? store::FilesOfServerFolder(folder).sysAdmin
                                                                         : sysPath_};
        const int answer = ui::MsgBox("Copy the server folder " + QDir::toNativeSeparators(folder) +
                                          " into the database '" + a.database + "' on " + a.host + "?" + crlf + crlf +
                                          "Yes: this folder.   No: choose another folder.",
                                      ui::vbYesNoCancel | ui::vbQuestion, title);
        if (answer == ui::vbCancel) return;
        // Clearing the folder sends control into the next block, which asks for another one and
        // replaces the whole set of files.
        if (answer == ui::vbNo) folder.clear();
    }
    if (folder.isEmpty()) {
        folder = ui::GetExistingDirectory(this, "Choose the server folder to copy", StartFolder(personPath_));
        if (folder.trimmed().isEmpty()) return; // cancelled
        files = store::FilesOfServerFolder(folder);
    }
    store::ServerReach shown;
    // Reached before the copy starts so that the password is asked for now and is in
    // store::ServerPassword() when the copy needs it.
    if (!ReachWithPassword(a, shown)) return;
    ui::Hourglass();
    const store::ServerCopyResult result =
        store::CopyServerFolderToServer(files, a, store::ServerPassword(), [this](const store::CopyProgress& p) {
            // A stage without a table shows just its name and dots. With a table, the stage
            // "Copying" and the table "Clients" at 200 of 1500 give "Copying Clients: 200 of 1500
            // rows".
            lblServer[4]->setCaption(
                p.table.isEmpty()
                    ? p.stage + "..."
                    : QString("%1 %2: %3 of %4 rows").arg(p.stage, p.table).arg(p.rowsDone).arg(p.rowsTotal));
            // Lets the window repaint during the long copy. User input is held back, since a click
            // handled here could close the window or start a second copy inside this one.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        });
    ui::NormalPointer();
    if (!result.ok()) {
        lblServer[4]->setCaption("The copy did not take place.");
        ui::MsgBox(result.message, ui::vbExclamation | ui::vbOKOnly, title);
        return;
    }
    lblServer[4]->setCaption("Copied and checked.");
    // The copy and the switch are separate decisions: on No the server keeps the copied data and
    // this workstation stays with the folder.
    if (ui::MsgBox(result.message + crlf + crlf + "Switch this workstation's path files to the server now?" + crlf +
                       "The folder stays as it was; other workstations switch with 'Connect to Server'.",
                   ui::vbYesNo | ui::vbQuestion, title) != ui::vbYes)
        return;
    UseServer(a);
}

void frmMasterDBLocator::cmdLogOn_Click() {
    // A name selected in the list wins over the text box; the typed name counts only when nothing
    // is selected.
    const QString name = (Combo1->ListIndex() >= 0 ? Combo1->Text() : txtUserName->Text()).trimmed();
    if (name.isEmpty()) {
        txtUserName->SetFocus();
        return;
    }
    bool recorded = false;
    // There are three ways to fail: the network is lost, the step reports another error, or the
    // step runs but "recorded" stays false because the user is already logged on. The lost network
    // is tested first so that it gets its own message and not the general one.
    const store::StepResult r = store::RunMasterStep([&] { recorded = store::RecordUserLogon(sysPath_, name); });
    if (r.outcome == store::StepOutcome::NetworkLost) {
        ShowDatabaseNotFound(QString(), true);
        return;
    }
    if (!r.ok()) {
        ui::MsgBox(r.description, ui::vbExclamation | ui::vbOKOnly, "Network Error!");
        return;
    }
    if (!recorded) {
        ui::MsgBox("This user is currently logged on to the system!" + crlf +
                       "Please contact your network administrator",
                   ui::vbOKOnly);
        return;
    }
    ui::MsgBox("Username: " + name + " has successfully logged in.", ui::vbOKOnly);
    if (A().NetworkLoggedOn) mnuNetworkLogoff_Click();
}

void frmMasterDBLocator::cmdLogOff_Click() { mnuNetworkLogoff_Click(); }

// No path is saved here, because the setters wrote the path files at the moment of each choice.
void frmMasterDBLocator::cmdOK_Click() {
    // The name typed here counts only for a workstation that is not logged on: a log-on
    // keeps its own user until it logs off.
    const QString name = txtUserName->Text().trimmed();
    if (!A().NetworkLoggedOn && !name.isEmpty()) A().CurrentUserName = name;
    Unload();
}

// Drops only the typed user name. Databases located, made or connected while the window was open
// stay chosen, as their path files are already written.
void frmMasterDBLocator::cmdCancel_Click() { Unload(); }

} // namespace app
