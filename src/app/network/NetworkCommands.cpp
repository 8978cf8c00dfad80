/*
 * Connects the network menu items and status bar panels to the log-on, log-off, locator and users
 * windows, and keeps the panels in step with the log-on state. The shared NetworkLoggedOn flag
 * decides which way a command goes: log-off does nothing without it, and log-on is refused while
 * it stands. Before refusing, log-on asks the users' register whether the earlier log-on has
 * ended, and if so clears the flag and goes on. The rest builds the messages for a database that
 * is not found and for a client held by another user.
 */
#include "app/network/NetworkCommands.h"

#include "app/main/MDIForm1.h"
#include "app/main/UnloadForms.h"
#include "app/network/frmLogOff.h"
#include "app/network/frmLogon.h"
#include "app/network/frmMasterDBLocator.h"
#include "app/network/frmNetworkUsers.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/network_session.h"
#include "store/records/client_store.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"

#include <QLabel>

namespace app {

namespace {
using data::A;
const QString crlf = QStringLiteral("\r\n");
} // namespace

// Panels 6 (Log Off) and 7 (Log-On) are swapped as a pair here and in ShowLoggedOffState, so only
// the click that fits the state is offered. The NetworkLoggedOn flag is not touched: the caller
// sets it.
void ShowLoggedOnState(const QString& user) {
    MDIForm1* main = MDIForm1::Instance();
    if (!main) return;
    QLabel* p5 = main->StatusPanel(5);
    p5->setText("User Logged On As : " + user);
    p5->setMinimumWidth(p5->width() + ui::TwipsToPixelsX(80));
    p5->show();
    main->StatusPanel(6)->show();
    main->StatusPanel(7)->hide();
}

void ShowLoggedOffState() {
    MDIForm1* main = MDIForm1::Instance();
    if (!main) return;
    main->StatusPanel(5)->setText("User Not Logged On  ");
    main->StatusPanel(5)->show();
    main->StatusPanel(6)->hide();
    main->StatusPanel(7)->show();
}

QString DatabaseNotFoundText(bool inLocator) {
    // In the locator itself the user is told to check the paths before him, not sent to
    // the window he is in.
    return "Database, path or default folder can not be found!" + crlf +
           "Please ensure that the network is connected and running correctly" + crlf +
           (inLocator ? QStringLiteral("Check the paths shown in this window, or choose the folder again.")
                      : QStringLiteral("Use the 'Master DataBase Locator' form to check path."));
}

// The cause goes below a blank line; an empty reason leaves out its heading as well.
void ShowDatabaseNotFound(const QString& reason, bool inLocator) {
    ui::MsgBox(DatabaseNotFoundText(inLocator) + (reason.isEmpty() ? QString() : crlf + crlf + "The cause: " + reason),
               ui::vbOKOnly, "The Client Database not found!");
}

// The register is asked only while the flag is set, so a second call after a log-off returns false
// at once.
bool LogOffIfLogonEnded() {
    if (!A().NetworkLoggedOn || !store::LogonEnded()) return false;
    // The name is no longer this workstation's: nothing is written to the register (the
    // log-on that ended it holds it now); the next log-on takes a new token.
    A().NetworkLoggedOn = false;
    ShowLoggedOffState();
    return true;
}

// Only a row locked by another leads to the register; a failure with a different number returns
// false without asking it.
bool LogOffIfLogonEnded(const store::StepResult& failure) {
    return failure.number == db::err::LockedByOther && LogOffIfLogonEnded();
}

void mnuNetWorkBDLocator_Click() { frmMasterDBLocator::OpenFromMenu(); }

namespace {

// True tells the caller to stop. A log-on found to have ended is cleared on the way, so the user
// can log on again without using Log Off first.
bool RefuseSecondLogon() {
    if (!A().NetworkLoggedOn) return false;
    if (LogOffIfLogonEnded()) return false;
    ui::MsgBox("You are already Logged on to the Kelvor network as User : " + A().CurrentUserName + "." + crlf +
                   "Please use the Log Off function first if you want to Log-on again.",
               ui::vbOKOnly);
    return true;
}

} // namespace

void mnuNetworkLogin_Click() {
    if (RefuseSecondLogon()) return;
    MDIForm1* main = MDIForm1::Instance();
    frmLogon& w = ui::Get<frmLogon>();
    // A minimised window is left as it is, with a beep instead of being restored.
    if (w.IsMinimized()) {
        ui::Beep();
        return;
    }
    if (main)
        main->ShowLogonWindow(); // centred across, a third of the way down
    else
        w.Show();
}

void mnuNetworkLogoff_Click() {
    if (!A().NetworkLoggedOn) return;
    MDIForm1* main = MDIForm1::Instance();
    frmLogOff& w = ui::Get<frmLogOff>();
    if (w.IsMinimized()) {
        ui::Beep();
        return;
    }
    // A main window of 15000 by 9000 twips and a log-off window of 4680 by 1500 give a left of
    // 5160 and a top of 1875.
    if (main)
        main->PlaceAndShow(&w, (main->WidthTwips() - w.Width()) / 2, (main->HeightTwips() - w.Height()) / 4);
    else
        w.Show();
}

// Clicks on panels other than 6 and 7 are ignored.
void StatusBar1_PanelClick(int panel) {
    if (panel == 6) {
        mnuNetworkLogoff_Click();
    } else if (panel == 7) {
        if (RefuseSecondLogon()) return;
        frmLogon& w = ui::Get<frmLogon>();
        if (w.IsMinimized()) {
            ui::Beep();
            return;
        }
        // Shown where it is, not placed again.
        w.Show();
        // Brings the window to the front when it was already open behind another.
        w.ZOrder();
    }
}

// The status panels must exist before this runs, as their texts are set here. Which of the two is
// visible is left to ShowLoggedOnState and ShowLoggedOffState.
void AddNetworkCommands(MDIForm1& main) {
    main.SetCommand("mnuNetWorkBDLocator", [] { mnuNetWorkBDLocator_Click(); });
    main.SetCommand("mnuNetworkLogin", [] { mnuNetworkLogin_Click(); });
    main.SetCommand("mnuNetworkLogoff", [] { mnuNetworkLogoff_Click(); });
    main.SetCommand("mnuNetworkUsers", [] { frmNetworkUsers::OpenFromMenu(); });
    main.SetStatusPanelClick([](int panel) { StatusBar1_PanelClick(panel); });
    // The two panels a click opens the log-off or the log-on window from.
    main.StatusPanel(6)->setText("Log Off");
    main.StatusPanel(7)->setText("Log-On");
}

// The name is put into the text as given, six times, so the caller must pass a name that is not
// empty for the sentences to read properly.
QString HowAHoldIsFreed(const QString& holder) {
    const QString crlf = QStringLiteral("\r\n");
    return "It stays held by " + holder + " until it is closed there or " + holder + " logs off." + crlf +
           "If the workstation " + holder +
           " logged on at ended without logging off (a crash, a power cut), the hold is freed when " + holder +
           " logs on again, or when a network supervisor chooses " + holder +
           " in Network Utilities, Network Users and presses Log Off User (which frees every client held under " +
           "the name, also when " + holder + " is shown logged off).";
}

} // namespace app
