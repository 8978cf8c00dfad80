#pragma once
// The company File menu of the main window (mnuCompFile 1-6; 7-10 are hidden and do
// nothing) over the shared commands of ClientFileCommands with the company's texts (every
// check asked before any window is made), and the routines of the main window that leave
// the open company or bring back its off-line save. The work on the files is the
// store's (store/records/company_store.h, store/records/company_open.h); here are the questions and
// messages around it.

#include "app/files/ClientSession.h"
#include "app/files/FileWindows.h"
#include "store/records/company_store.h"

#include <QString>
#include <memory>
#include <vector>

class QAction;

namespace ui {
class Form;
}

namespace app {

class MDIForm1;

// The Click handler of mnuCompFile, by entry: 1 Initialise, 2 Browse, 3 Save, 4 Save As,
// 5 Temporary Off-Line Save, 6 Delete; any other index does nothing.
void mnuCompFile_Click(int index);

// Leaves the open company: the grid closed through its OK, the company windows closed,
// its lock freed by number and token, the working company tables emptied, the company
// reset; false (told in a message) when the working company tables could not be emptied.
bool NEWUNLOADCOMPANY();
// Offers to save unsaved changes ("NEW ?"), then leaves the open company (the admin
// manager's search): the session's one leave for a search; a save that fails or is
// refused, or Cancel, leaves it open (Kept).
LeaveOutcome NEW_Company_SUB();
// The start-up's recovery of a company's temporary off-line save: what could not be read
// is named in a message and the off-line save stays; a loaded company is shown in its
// details window.
void GET_TEMP_COMPANY_DATA();

// The network message of the company list and delete windows (OK only).
void ShowCompanyNetworkMessage();

// Shuts the "   Company Tax" menu for as long as a company file dialog is loaded; its
// state is put back when the dialog goes, whatever closed it.
std::unique_ptr<FileCommandsShut> ShutCompanyCommands();

// Connects the items of the company File menu to their commands.
void ConnectCompanyFileCommands(MDIForm1& main);

} // namespace app
