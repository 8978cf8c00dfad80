#pragma once
// Network mode in the main window: the Network Utilities menu and the status bar's log-on
// and log-off panels.

#include <QString>

namespace store {
struct StepResult;
}

namespace app {

class MDIForm1;

// Connects the menu items and the panel clicks.
void AddNetworkCommands(MDIForm1& main);

// The status bar's network panels: logged on as `user`, or not logged on.
void ShowLoggedOnState(const QString& user);
void ShowLoggedOffState();

// A command found its master row no longer held (`failure`), or wants to know whether the
// log-on still stands: when the users' register says this workstation's log-on has ended
// (a supervisor's Log Off User, the name logged on at another workstation), this
// workstation is logged off from now on, the status bar and the commands saying so (its
// open clients stay, to be saved once the user has logged on again). True then. Nothing is
// concluded from a register that cannot be read.
bool LogOffIfLogonEnded();
bool LogOffIfLogonEnded(const store::StepResult& failure);

// The menu commands and panel clicks.
void mnuNetWorkBDLocator_Click();
void mnuNetworkLogin_Click();
void mnuNetworkLogoff_Click();
void StatusBar1_PanelClick(int panel);

// The lines below a refused open of a client `holder` holds ("This Assessment has already
// been opened by: ..."): how that hold is freed, also when his workstation ended without
// logging off.
QString HowAHoldIsFreed(const QString& holder);

// The message of a lost network on a log-on or locator check.
// `reason`: what the server or the file system said (a practice server's refusal, an
// unreachable host), shown under the message when there is one.
// `inLocator`: shown inside the Master DataBase Locator, which it then does not send him to.
void ShowDatabaseNotFound(const QString& reason = QString(), bool inLocator = false);
QString DatabaseNotFoundText(bool inLocator);

} // namespace app
