#pragma once
// The individual's commands of the File menu that this main window serves: Initialise,
// Save, Temporary Off-Line Save, with the checks they share (the grid and the capital-gains
// calculator closed through their OK, the log-on asked for, the master proved reachable).

#include <QStringList>

namespace app {

class MDIForm1;

void CloseSubWindows();
// Not logged on: asks `text`; Yes shows the log-on window. The command ends either way.
void AskLogOn(const QString& text, const QString& title);
// Logged on: opens the person master once; a lost network shows the message with `lines`
// after the two standard ones and returns false.
bool CheckMasterReachable(const QStringList& extraLines = {});

void Save_Click();
void TempOfflineSave_Click();

// Connects the items and installs the person's save among the log-off's saves.
void InstallPersonFileCommands(MDIForm1& main);

} // namespace app
