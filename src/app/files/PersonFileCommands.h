#pragma once
// The individual's commands of the File menu that this main window serves: Initialise,
// Browse, Retrieve, Save, Save As, Temporary Off-Line Save, Delete, with their checks (the
// grid and the capital-gains calculator closed through their OK; the steps every kind's
// commands share, FileCommandSteps.h), all asked before any window is made.

#include "app/files/FileCommandSteps.h"
#include "store/network_session.h"
#include "store/records/person_open.h"

#include <QStringList>

namespace ui {
class Form;
}

namespace app {

class MDIForm1;

void CloseSubWindows();


// Leaves the open person (the store's NEWUNLOAD) and shows Personal Details empty; false
// (told in a message) when the working copy could not be emptied.
bool NEWUNLOAD();
// Initialise (ClientSession::initialise): refused while an off-line save is held, else the
// leave for Initialise; the admin manager's search of individuals then closes whatever
// was answered, and the
// auto-summary stands at the top right.
void New_Click();
// Offers to save unsaved changes, then leaves the open person
// (ClientSession::leaveForInitialise).
void NEW_SUB();

void Save_Click();
void SavefileAs_Click();
// File, Browse Files (frmBrowse at the top left) and Retrieve File (frmRetrieve, 600 twips
// down): the log-on asked for, the master proved reachable, the open person left (Browse
// closes the grid and the calculator after the checks, Retrieve before them).
void Browse_Click();
void Retrieve_Click();
// The open of a stored person from the file lists (frmBrowse, frmRetrieve): store::OpenPerson
// with the old person's windows closed before the fresh one takes its place; the store then
// forms his figures (FormPersonFigures, through the window side, as before every save).
store::OpenResult OpenPersonFromList(double key);
// The figures an individual's windows and the assessment work out from what is typed, formed after every open and
// recovery and before every save (so what the master keeps, such as PAYE TP2, the gross remuneration MCode3699 and the
// 2026 row of AnnualTrends, agrees with the entries): the certificates' codes, the travel claim, the assessment,
// every business and rental statement, additional capital gains, the company cars (the first car keeping its
// benefit), the capital-gains totals, the certificates' totals, and the assessment once more.
void FormPersonFigures();
// The start-up's recovery of a temporary off-line save: store::RecoverOfflinePerson reads
// the person and forms his figures (FormPersonFigures, through the window side), then LoadPersDetailTables names in a message what could not
// be read and shows the person's details at the top left, in front.
void GET_TEMP_PERS_DATA();
void LoadPersDetailTables(const store::RecoverResult& r);
void TempOfflineSave_Click();
void DelRecord_Click();

// Connects the items of the individual's File menu to their commands.
void ConnectPersonFileCommands(MDIForm1& main);

} // namespace app
