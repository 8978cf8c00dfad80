#pragma once
// The Trusts menu's File commands (mnuTrustFile(1) to (9)): Initialise, Browse, Save, Save
// As, Temporary Off-Line Save, Delete and the three hidden items, with the checks they
// share (the grid and the trust calculators closed through their OK, the log-on asked
// for, the master trust database proved reachable), and the leaving of a trust.

#include "app/files/PersonOpenWindows.h"
#include "store/records/client_open.h"

#include <QString>
#include <memory>

namespace ui {
class Form;
} // namespace ui

namespace app {

class MDIForm1;

// Step A: the itemisation grid, the rental-income and the capital-gains calculators of
// the trust closed through their OK.
void CloseTrustCalculators();
// The save of the open trust: over its record when it has one (TrustFromStore, or for
// Save alone TrustSavedAsNew), else as a new trust. A failure is shown; true when saved.
bool SaveOpenTrust(bool alsoSavedAsNew);
// Leaves the open trust: its windows closed, the store's NEWUNLOADTRUST, the normal pointer.
void NEWUNLOADTRUST();
// Gives the trust up with the unsaved-changes prompt (the admin manager's searches).
void SaveTrustUnsaved();
// The start-up's recovery of a temporary off-line trust save, recalculated
// (RecalcOpenedTrust) and shown in the trust details.
void GET_TEMP_TRUST_DATA();
// The open of a stored trust from the trust file list: store::OpenTrust with the old
// trust's windows closed before the fresh one takes its place, then RecalcOpenedTrust.
store::OpenResult OpenTrustFromList(double key);
// The figures a trust forms from its stored rows after every open and recovery: the
// capital loss carried to next year.
void RecalcOpenedTrust();
// The handler of the item array mnuTrustFile, by item number.
void mnuTrustFile_Click(int index);

// The message of a command that needs the master: not logged on (false, the question
// asked), or the master unreachable (false, the network message with `threeLines`).
bool TrustMasterReady(const QString& logOnQuestion, const QString& title, bool threeLines);

// The OK of the trust list: the calculators closed through their OK, the open of `key`; a
// refusal is shown and leaves `window` open; an open unloads `window` and shows the trust
// details. True when the trust was opened.
bool OpenChosenTrust(double key, ui::Form& window);

// Shuts the Trusts menu and the trust toolbar buttons (19 to 21) for as long as a trust
// file dialog is loaded.
std::unique_ptr<FileCommandsShut> ShutTrustCommands();

// Connects the items and installs the trust's saves among the log-off's saves.
void InstallTrustFileCommands(MDIForm1& main);

} // namespace app
