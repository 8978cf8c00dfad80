/*
 * Shows the network users in a grid and lets a supervisor add, remove, mark and log off users or
 * clear their passwords. Fill reads the rows and the asker's rights from the system database into
 * users_ and rights_, and the grid, the caption and the enabled buttons follow from these two. The
 * change commands hand their store call to Run, which reports a failed step or a refusal, and
 * after success they call Fill again so the list shows what was stored. Users are passed on by
 * name rather than by row, because a fresh read may move or drop a row. OpenFromMenu fills the
 * window before showing it.
 */
#include "app/network/frmNetworkUsers.h"

#include "store/register_rules.h"

#include "app/main/MDIForm1.h"
#include "app/network/NetworkCommands.h"
#include "app/main/frmAutoSummary.h"
#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ReadOnlyGrid.h"
#include "store/folder/master_db.h"
#include "store/network_paths.h"
#include "store/network_session.h"

#include <QHeaderView>

namespace app {

namespace {

// Gives a reference to the shared state, so the path, user name and token are read as they stand
// at each call and not as they were when the window opened.
data::AppState& A() { return data::CD().app; }
const QString crlf = QStringLiteral("\r\n");
const char* const kTitle = "Network Users";

// Sets the Qt object name and hands the control back in its own type, so creating, naming and
// storing it fit in one expression.
template <class T> T* Named(T* control, const char* name) {
    control->setObjectName(name);
    return control;
}

// Who asks for a change, as the store calls expect it: name and log-on token together. While
// logged off both are left at their defaults, so a name kept from an earlier log-on is not sent.
store::Requester Me() {
    if (!A().NetworkLoggedOn) return {};
    return {A().CurrentUserName, A().LogonToken};
}

// A step on the system database or a master that did not end: the window's message.
void ShowStepFailure(const store::StepResult& r) {
    // Done returns without a message, so a caller may pass a result unchecked; the other outcomes
    // show one box each, and just Failed carries the description from the step.
    switch (r.outcome) {
    case store::StepOutcome::Done: return;
    case store::StepOutcome::NetworkLost:
        ui::MsgBox("It appears that there is a problem with the Network!" + crlf +
                       "Re-establish the network link and try again?",
                   ui::vbExclamation | ui::vbOKOnly, "Network Error!");
        return;
    case store::StepOutcome::Busy:
        ui::MsgBox("The system database is in use by another workstation at the moment.  Please try again in a moment.",
                   ui::vbExclamation | ui::vbOKOnly, "Network Busy");
        return;
    case store::StepOutcome::Failed:
        ui::MsgBox("The network users could not be changed: " + r.description, ui::vbExclamation | ui::vbOKOnly,
                   kTitle);
        return;
    }
}

} // namespace

// Builds the controls with the form as their Qt parent, which then owns them. No users are read
// here: the grid holds just its headings until Fill runs. Positions are left, top, width, height:
// the grid ends at 240 + 6000 = 6240, the button column starts at 6480 and ends at 8280, leaving
// the same 240 margin inside the 8520 width.
frmNetworkUsers::frmNetworkUsers() {
    setObjectName("frmNetworkUsers");
    setCaption(kTitle);
    setClientSize(8520, 5400);

    lblWho = Named(new ui::Label(this), "lblWho");
    lblWho->setWordWrap(true);
    lblWho->Move(240, 120, 8040, 480);
    grdUsers = Named(new ui::ReadOnlyGrid(this), "grdUsers");
    grdUsers->Move(240, 660, 6000, 3360);
    grdUsers->setCols(4);
    grdUsers->setCentred(false);
    grdUsers->setSelectionMode(QAbstractItemView::SingleSelection);
    grdUsers->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdUsers->setVerticalScrollBar(true);
    const char* const headings[] = {"User name", "Logged on", "Supervisor", "Password"};
    // The widths add up to 2400 + 1560 + 1000 + 760 = 5720 of the grid's 6000, which leaves 280
    // for the vertical scroll bar and the frame.
    const int widths[] = {2400, 1560, 1000, 760};
    for (int c = 0; c < 4; ++c) {
        grdUsers->setTextMatrix(0, c, headings[c]);
        grdUsers->setColWidth(c, widths[c]);
    }

    cmdRemove = Named(new ui::CommandButton(this, "&Remove User"), "cmdRemove");
    cmdRemove->Move(6480, 660, 1800, 435);
    cmdClearPassword = Named(new ui::CommandButton(this, "&Clear Password"), "cmdClearPassword");
    cmdClearPassword->Move(6480, 1200, 1800, 435);
    cmdSupervisor = Named(new ui::CommandButton(this, "Mark &Supervisor"), "cmdSupervisor");
    cmdSupervisor->Move(6480, 1740, 1800, 435);
    cmdLogOffUser = Named(new ui::CommandButton(this, "Log &Off User"), "cmdLogOffUser");
    cmdLogOffUser->Move(6480, 2280, 1800, 435);
    cmdRefresh = Named(new ui::CommandButton(this, "Re&fresh"), "cmdRefresh");
    cmdRefresh->Move(6480, 2820, 1800, 435);

    lblNewName = Named(new ui::Label(this, "New user name :"), "lblNewName");
    lblNewName->Move(240, 4230, 1500, 255);
    txtNewName = Named(new ui::TextBox(this), "txtNewName");
    txtNewName->Move(1800, 4200, 3240, 315);
    cmdAdd = Named(new ui::CommandButton(this, "&Add User"), "cmdAdd");
    cmdAdd->Move(5160, 4140, 1080, 435);
    cmdClose = Named(new ui::CommandButton(this, "&Close"), "cmdClose");
    cmdClose->Move(6480, 4740, 1800, 435);

    // The buttons depend on the chosen row, so each change of selection works them out again.
    connect(grdUsers, &QTableWidget::itemSelectionChanged, this, [this] { ShowButtons(); });
    connect(cmdAdd, &ui::CommandButton::Click, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &ui::CommandButton::Click, this, [this] { cmdRemove_Click(); });
    connect(cmdClearPassword, &ui::CommandButton::Click, this, [this] { cmdClearPassword_Click(); });
    connect(cmdSupervisor, &ui::CommandButton::Click, this, [this] { cmdSupervisor_Click(); });
    connect(cmdLogOffUser, &ui::CommandButton::Click, this, [this] { cmdLogOffUser_Click(); });
    connect(cmdRefresh, &ui::CommandButton::Click, this, [this] { Fill(); });
    connect(cmdClose, &ui::CommandButton::Click, this, [this] { Unload(); });
    // Return in the box adds the name just as the button does. ShowButtons enables the box and the
    // button on the same condition, so the two must stay paired there.
    connect(txtNewName, &QLineEdit::returnPressed, this, [this] { cmdAdd_Click(); });
}

void frmNetworkUsers::Form_Load() { SetFixedChildBorder(this); }

// Reads users and rights afresh, redraws the window and keeps the chosen user chosen by name if he
// is still listed. Returns false after a message when the step did not end; users_, rights_ and
// the grid then still hold the previous state. The chosen name has to be taken first, since Chosen
// looks it up in the old users_.
bool frmNetworkUsers::Fill() {
    const QString keep = Chosen();
    std::vector<store::NetworkUserRow> users;
    store::UserRights rights = store::UserRights::ReadOnly;
    // Rows and rights are read in one step into locals, so a failure between the two reads cannot
    // leave a new list beside old rights.
    const store::StepResult r = store::RunMasterStep([&] {
        users = store::ReadUserRows(A().DbPathSysAdmin);
        rights = store::RightsOf(A().DbPathSysAdmin, Me());
    });
    if (!r.ok()) {
        ShowStepFailure(r);
        return false;
    }
    users_ = std::move(users);
    rights_ = rights;
    {
        // Without the block, clearing the selection would run ShowButtons while the grid still
        // shows the old rows and users_ already holds the new ones. The block ends with this
        // scope, before the selection is restored.
        const QSignalBlocker quiet(grdUsers);
        grdUsers->clearSelection();
        // The grid's text rows count the heading as row 0, so users_[0] is written to row 1 and
        // three users need four rows.
        grdUsers->setRows(static_cast<int>(users_.size()) + 1);
        for (size_t i = 0; i < users_.size(); ++i) {
            const store::NetworkUserRow& u = users_[i];
            const int row = static_cast<int>(i) + 1;
            grdUsers->setTextMatrix(row, 0, u.name);
            // Blank when not logged on, "Yes" when logged on with no workstation recorded,
            // otherwise the workstation in brackets, such as "Yes (DESK2)".
            grdUsers->setTextMatrix(row, 1,
                                    !u.loggedOn               ? QString()
                                    : u.workstation.isEmpty() ? QStringLiteral("Yes")
                                                              : "Yes (" + u.workstation + ")");
            grdUsers->setTextMatrix(row, 2, u.supervisor ? QStringLiteral("Yes") : QString());
            grdUsers->setTextMatrix(row, 3, u.passwordSet ? QStringLiteral("Set") : QStringLiteral("Not set"));
        }
    }
    switch (rights_) {
    case store::UserRights::Supervisor:
        lblWho->setCaption("Logged on as " + A().CurrentUserName +
                           ", a network supervisor.  Choose a user in the list to remove him, clear his password, "
                           "mark him supervisor or log him off; type a name below to add one.");
        break;
    case store::UserRights::FirstSupervisor:
        lblWho->setCaption("No user is marked supervisor yet.  Choose the user who is to keep the list of users "
                           "(yourself or another) and mark him supervisor.");
        break;
    // Read-only rights cover two cases, a logged-on user who is no supervisor and nobody logged
    // on, and the caption tells them apart.
    case store::UserRights::ReadOnly:
        lblWho->setCaption(A().NetworkLoggedOn
                               ? "Only a network supervisor can change the users.  You can read the list."
                               : "Not logged on.  Log on to the network as a network supervisor to change the users.");
        break;
    }
    if (!keep.isEmpty()) Choose(keep);
    // Called even after Choose, because the rights may have changed while the selection did not,
    // and then no selection signal comes.
    ShowButtons();
    return true;
}

// The name of the selected user, or an empty string when none is selected; callers treat empty as
// nothing to do. Qt's row numbers leave out the heading, so here row 2 is users_[2], although Fill
// wrote that user as text row 3.
QString frmNetworkUsers::Chosen() const {
    const QList<QTableWidgetItem*> picked = grdUsers->selectedItems();
    const int row = picked.isEmpty() ? grdUsers->currentRow() : picked.first()->row();
    // A current row without a selection does not count as a choice, and the bounds check covers a
    // grid and a users_ of different lengths.
    if (picked.isEmpty() || row < 0 || row >= static_cast<int>(users_.size())) return QString();
    return users_[static_cast<size_t>(row)].name;
}

// Selects the row of this name, or clears the selection when it is not listed, so a command cannot
// fall on whoever took over the row of a removed user. The comparison is exact, including upper
// and lower case.
void frmNetworkUsers::Choose(const QString& name) {
    for (size_t i = 0; i < users_.size(); ++i)
        if (users_[i].name == name) {
            grdUsers->selectRow(static_cast<int>(i));
            return;
        }
    grdUsers->clearSelection();
}

// Enables the commands from rights_ and the chosen row. It reads nothing from the database, so it
// shows the state of the last Fill; the outcome of a command is still settled by its store call.
void frmNetworkUsers::ShowButtons() {
    const bool supervisor = rights_ == store::UserRights::Supervisor;
    const QString chosen = Chosen();
    const store::NetworkUserRow* row = nullptr;
    for (const auto& u : users_)
        if (u.name == chosen) row = &u;
    txtNewName->setEnabled(supervisor);
    cmdAdd->setEnabled(supervisor);
    cmdRemove->setEnabled(supervisor && row);
    cmdClearPassword->setEnabled(supervisor && row);
    cmdSupervisor->setCaption(row && row->supervisor ? "Unmark &Supervisor" : "Mark &Supervisor");
    // A supervisor may mark or unmark. While nobody is a supervisor yet, the first one can be
    // marked by someone without that right, but nothing can be unmarked.
    cmdSupervisor->setEnabled(row &&
                              (supervisor || (rights_ == store::UserRights::FirstSupervisor && !row->supervisor)));
    // Another user's log-on only: one's own ends by Log Off, which saves first.
    // A name not logged on may still hold clients an ended log-on left: the log-off frees them.
    cmdLogOffUser->setEnabled(supervisor && row && row->name.compare(A().CurrentUserName, Qt::CaseInsensitive) != 0);
}

// Runs one change as a step on the databases and returns true only when the step ended and the
// change was accepted. The two failures differ: a step that did not end says nothing about the
// users, so the list stays as it is, while a refusal is an answer from the data. The callable must
// return a store::UserChange; it captures by reference, and its result is read once RunMasterStep
// has returned.
template <class F> bool frmNetworkUsers::Run(F&& change) {
    store::UserChange out;
    const store::StepResult r = store::RunMasterStep([&] { out = change(); });
    if (!r.ok()) {
        ShowStepFailure(r);
        return false;
    }
    if (!out.ok()) {
        ui::MsgBox(out.message, ui::vbExclamation | ui::vbOKOnly, kTitle);
        Fill(); // what the refusal found (another supervisor's change, a log-on) is shown
        return false;
    }
    return true;
}

// After a failure the typed name stays in the box with the focus on it, ready to be corrected; it
// is cleared only once the user has been added.
void frmNetworkUsers::cmdAdd_Click() {
    const QString name = txtNewName->Text();
    if (!Run([&] { return store::AddNetworkUser(A().DbPathSysAdmin, Me(), name); })) {
        txtNewName->SetFocus();
        return;
    }
    txtNewName->setText(QString());
    Fill();
    // Selects the new user so that the next command applies to him. If the name is stored in
    // another form than it was typed, no row matches and nothing stays selected.
    Choose(name);
}

void frmNetworkUsers::cmdRemove_Click() {
    // Fill puts the selection back by name, and the name is then read again: it comes back empty
    // when another workstation has removed the user in the meantime.
    if (Chosen().isEmpty() || !Fill()) return; // the list as it is now
    const QString name = Chosen();
    if (name.isEmpty()) return;
    // A refusal the list already makes certain (no supervisor asks, the user is logged on or
    // the last supervisor) is said at once rather than after a question; the removal itself
    // checks again.
    int supervisors = 0;
    const store::NetworkUserRow* row = nullptr;
    for (const auto& u : users_) {
        if (u.supervisor) ++supervisors;
        if (u.name == name) row = &u;
    }
    if (row) {
        // The last-supervisor flag is true only if this user is a supervisor and the count is 1;
        // with two supervisors listed, either passes this test. The callback returns an empty list
        // because held clients are not looked up at this point.
        const store::UserChange sure =
            rights_ != store::UserRights::Supervisor
                ? store::rules::NotAllowed()
                : store::rules::RemovalRefused(row->name, row->loggedOn, row->supervisor && supervisors == 1,
                                               [] { return QStringList(); });
        if (!sure.ok()) {
            ui::MsgBox(sure.message, ui::vbExclamation | ui::vbOKOnly, kTitle);
            return;
        }
    }
    if (ui::MsgBox("Remove the network user '" + name + "'?", ui::vbYesNo | ui::vbQuestion, kTitle) != ui::vbYes)
        return;
    if (Run([&] { return store::RemoveNetworkUser(A().DbPathSysAdmin, store::CurrentMasters(), Me(), name); })) Fill();
}

// Works on the name without reading the list first; if the user has changed or gone meanwhile, a
// refusal from the store comes back through Run, which then refreshes the list.
void frmNetworkUsers::cmdClearPassword_Click() {
    const QString name = Chosen();
    if (name.isEmpty()) return;
    if (ui::MsgBox("Clear the password of '" + name + "'?" + crlf + "His next log-on sets a new one.",
                   ui::vbYesNo | ui::vbQuestion, kTitle) != ui::vbYes)
        return;
    if (!Run([&] { return store::ClearUserPassword(A().DbPathSysAdmin, Me(), name); })) return;
    Fill();
    ui::MsgBox("The password of '" + name + "' is cleared: the password typed at his next log-on becomes his.",
               ui::vbInformation | ui::vbOKOnly, kTitle);
}

void frmNetworkUsers::cmdSupervisor_Click() {
    const QString name = Chosen();
    if (name.isEmpty()) return;
    bool supervisor = false;
    for (const auto& u : users_)
        if (u.name == name) supervisor = u.supervisor;
    // Passes the wanted state, the opposite of what the list shows, and not a request to toggle.
    // If another supervisor has already marked this user, the call still asks for marked and does
    // not undo it.
    if (Run([&] { return store::SetUserSupervisor(A().DbPathSysAdmin, Me(), name, !supervisor); })) Fill();
}

void frmNetworkUsers::cmdLogOffUser_Click() {
    if (Chosen().isEmpty() || !Fill()) return; // as the register reads now
    const QString name = Chosen();
    if (name.isEmpty()) return;
    bool loggedOn = false;
    for (const auto& u : users_)
        if (u.name == name) loggedOn = u.loggedOn;
    // A name not logged on: what it still holds is read now and named in the question.
    QStringList held;
    // The clients are looked up only where the answer matters: a supervisor asking about another
    // user who is not logged on. Run is used for its failure messages, and the empty UserChange
    // stands for no refusal. If the masters cannot be read, the command ends here, before a
    // question is asked with an incomplete list.
    if (!loggedOn && rights_ == store::UserRights::Supervisor &&
        name.compare(A().CurrentUserName, Qt::CaseInsensitive) != 0 && !Run([&] {
            held = store::ClientsHeldBy(store::CurrentMasters(), name);
            return store::UserChange{};
        }))
        return;
    // A refusal the list already makes certain is said at once, not after the question;
    // the log-off itself checks again.
    const store::UserChange sure =
        rights_ != store::UserRights::Supervisor
            ? store::rules::NotAllowed()
            : store::rules::LogOffRefused(name, loggedOn, name.compare(A().CurrentUserName, Qt::CaseInsensitive) == 0,
                                          [&] { return !held.isEmpty(); });
    if (!sure.ok()) {
        ui::MsgBox(sure.message, ui::vbExclamation | ui::vbOKOnly, kTitle);
        return;
    }
    const QString question =
        loggedOn ? "Log off '" + name + "'?" + crlf + crlf + "Do this when the workstation " + name +
                       " logged on at has ended without logging off (a crash, a power cut): every client held "
                       "under the name is freed for everyone, and that log-on saves nothing more.  If " +
                       name + " is still working there, the clients open there stay open: their saves are refused "
                       "until " + name + " logs on again, and then save what was typed, unless another user has "
                       "opened the client in the meantime (the save then names him)."
                 : "'" + name + "' is not logged on, yet these clients are held under the name:" + crlf +
                       held.join(crlf) + crlf + crlf + "Free them for everyone?";
    // No is the default button, so pressing Enter by habit does not free clients that someone may
    // still be working on.
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, kTitle) != ui::vbYes) return;
    if (!Run([&] { return store::LogUserOff(A().DbPathSysAdmin, store::CurrentMasters(), Me(), name); })) return;
    Fill();
    // The wording follows loggedOn as it was before the log-off; Fill has replaced users_ by now,
    // so the flag must not be read from there again.
    ui::MsgBox(loggedOn ? "'" + name + "' is logged off, and every client held under the name is free."
                        : "The clients held under '" + name + "' are free.",
               ui::vbInformation | ui::vbOKOnly, kTitle);
}

void frmNetworkUsers::OpenFromMenu() {
    // While logged off the list comes from the path file, as the log-on reads it.
    if (!A().NetworkLoggedOn && store::LoadSysAdminPath() == store::PathFileState::Missing) {
        ui::MsgBox("Please ensure that DBSysPath.txt is in the same folder as this application!", ui::vbOKOnly);
        return;
    }
    frmNetworkUsers& w = ui::Get<frmNetworkUsers>();
    if (w.IsMinimized()) {
        ui::Beep();
        return;
    }
    // A window that was not yet on screen is unloaded when the list cannot be read, so no empty
    // form stays loaded out of sight. One already open stays, with its previous list.
    if (!w.Fill()) {
        if (!w.Visible()) w.Unload();
        return;
    }
    MDIForm1* main = MDIForm1::Instance();
    // Placed only when it is not yet visible, so an open window stays where the user moved it. It
    // is centred across and set a quarter of the spare height down: with a main window of 15000 by
    // 10000 and this one 9000 by 6000, left is 3000 and top is 1000.
    if (main && !w.Visible())
        main->PlaceAndShow(&w, (main->WidthTwips() - w.Width()) / 2, (main->HeightTwips() - w.Height()) / 4);
    else
        w.Show();
    w.ZOrder();
}

} // namespace app
