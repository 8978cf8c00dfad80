#pragma once
// The Trusts menu's File commands (mnuTrustFile(1) to (9)): Initialise, Browse, Save, Save
// As, Temporary Off-Line Save, Delete and the three hidden items, over the shared
// commands of ClientFileCommands with the trust's texts (the grid and the trust
// calculators closed through their OK, the log-on asked for, the master trust database
// proved reachable, all before any window is made), and the leaving of a trust.

#include "app/files/ClientSession.h"
#include "app/files/FileWindows.h"
#include "store/records/client_open.h"

#include <QString>
#include <memory>

namespace app {

class MDIForm1;

// Step A: the itemisation grid, the rental-income and the capital-gains calculators of
// the trust closed through their OK; a calculator holding a refused entry stays open, for
// the question or the save that follows to ask about it.
void CloseTrustCalculators();
// The save of the open trust: over its record when it has one (opened, or saved as new
// since), else as a new trust. A failure is shown; true when saved.
bool SaveOpenTrust();
// Leaves the open trust: its windows closed, the store's NEWUNLOADTRUST, the normal
// pointer; false (told in a message) when the working trust tables could not be emptied.
bool NEWUNLOADTRUST();
// Gives the trust up for the admin manager's search: the calculators closed through their
// OK, then the session's one leave for a search (the unsaved-changes prompt, the windows
// closed, the one unload); how it ended (Kept: the trust stays as it was).
LeaveOutcome SaveTrustUnsaved();
// The start-up's recovery of a temporary off-line trust save, its figures formed by the
// store's recovery (trust::FormTrustFigures), shown in the trust details.
void GET_TEMP_TRUST_DATA();
// The open of a stored trust from the trust file list: store::OpenTrust with the old
// trust's windows closed before the fresh one takes its place; the store forms its figures.
store::OpenResult OpenTrustFromList(double key);
// The handler of the item array mnuTrustFile, by item number.
void mnuTrustFile_Click(int index);

// Shuts the Trusts menu and the trust toolbar buttons (19 to 21) for as long as a trust
// file dialog is loaded.
std::unique_ptr<FileCommandsShut> ShutTrustCommands();

// Connects the items of the Trusts menu's File commands to their commands.
void ConnectTrustFileCommands(MDIForm1& main);

} // namespace app
