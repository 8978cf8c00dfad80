#pragma once
// The file commands every kind of client shares, over the kind's descriptor (ClientKind):
// the log-on and reach checks, Save, the dialogs placed, the unsaved changes offered for
// saving before another client is opened, the open of a chosen client and the refusal of
// Initialise while an off-line save is held. The person's, the trust's and the company's
// menus (PersonFileCommands, TrustFileCommands, CompanyFileCommands) are these with their
// texts.

#include "app/files/ClientKind.h"

#include <QString>

namespace ui {
class Form;
}

namespace app {

// Not logged on: the normal pointer, `logOnText` asked (Yes shows the log-on window) and
// false. Logged on: the kind's master opened once; a lost network shows the message (with
// the pointer to the off-line save when `offlineHint`) and gives false.
bool MasterReady(const ClientKind& k, const QString& logOnText, const QString& title, bool offlineHint);

// A file dialog of the kind: the hourglass, the kind's sub-windows closed through their
// OK, the master proved ready (unless `logOnText` is empty: the off-line save needs no
// log-on), then the dialog at the left, 1200 twips down.
void ShowClientDialog(const ClientKind& k, ui::Form& dialog, const QString& logOnText, const QString& title);

// A save's failure in its message: the no-name refusal, or "The File has NOT been saved!".
void ReportClientSaveFailed(const ClientKind& k, const ClientSaveOutcome& r);

// Save: the name required, the master proved ready, the save over the record (or as new);
// then the saved question keeps the client open or unloads it.
void SaveClient(const ClientKind& k, const QString& logOnText, const QString& title);

// Before another client of the kind is opened: unsaved changes saved (Yes) or dropped
// (No) and the client left; false on Cancel or when the save failed.
bool LeaveForAnother(const ClientKind& k, const QString& question, const QString& title);

// The doors to a stored client (the file list, the search by surname): the master proved
// ready, the open client left (LeaveForAnother), then `list` at the left, `topTwips` down.
void ShowClientList(const ClientKind& k, ui::Form& list, const QString& logOnText, const QString& title,
                    const QString& question, const QString& questionTitle, int topTwips);

// The doors to a stored client (the file list, the search by surname): the master proved
// ready, the open client left (LeaveForAnother), then `list` at the left, `topTwips` down.
void ShowClientList(const ClientKind& k, ui::Form& list, const QString& logOnText, const QString& title,
                    const QString& question, const QString& questionTitle, int topTwips);

// Initialise while an off-line save of the kind is held: the kind's message; true when
// the command must stop.
bool RefusedWhileOfflineHeld(const ClientKind& k);

// The OK of a file list: the sub-windows closed, the open of `key`; a refusal is shown and
// leaves `window` open; an open unloads `window` and shows the client's details.
bool OpenChosenClient(const ClientKind& k, double key, ui::Form& window);

} // namespace app
