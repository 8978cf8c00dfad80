#pragma once
// Closing every window of one kind of client when a stored client is opened, so that each
// is created afresh the next time it is opened and fills itself from the new client.
//
// A window is found by its name: every window sets its objectName to its window name in
// its constructor (setObjectName("frmPersDetails")). Windows are closed in the order of
// the lists below, each with the ordinary unload (its closing handlers run); a window
// that is not loaded is simply not there. An exception
// raised by a closing handler ends the routine there and passes to the caller. The
// hourglass is the caller's, for its whole sequence.

#include "data/ClientKind.h"

#include <QString>

#include <span>

namespace app {

// The window names, in closing order.
std::span<const char* const> PersonFormNames();
std::span<const char* const> TrustFormNames();
std::span<const char* const> CompanyFormNames();

void UnloadPersonForms();
void UnloadTrustForms();
void UnloadCompanyForms();
// After a log-off: every window of the three kinds (with the return review and the trust's
// provisional windows, which the lists above leave to their own refills), so that none
// keeps showing or printing a client that was let go.
void UnloadClientFormsForLogOff();

// The individual's windows that engine::ResetPersonGlobals closes before it clears the
// data (an open capital gains calculator through its OK first). The main window's
// constructor's engine::WindowSide runs it (engine/WindowSide.h).
void CloseWindowsOfTheReset();

// The open calculation windows carry their results into their screens, each through its OK:
// the itemise grid, the individual's capital gains calculator, the trust's rental and
// capital gains calculators. Run before a shut-down or a log-off goes on.
void FinishCalculationWindows();

// The emptying of the working list tables at the start-up and after an unload. A clear that
// fails (a full disk) is told in a message naming the working database, and the kind's
// saves refuse (WorkListsRefusal) until a later clear, or the load of a stored client,
// which empties the lists first, has emptied them: the next, empty client never files the
// last one's itemised lines under its own number. True when the lists are empty.
bool EmptyTempListTables();
bool EmptyTempTrustItemise();
bool EmptyTempAdjustments();

// An unload's own clear of the kind's working tables, told and remembered as above;
// true when it emptied them (or left an off-line save whole on purpose).
bool NoteWorkListsCleared(data::Kind kind, bool ok, const QString& reason);
// The lists were emptied by a load of a stored client.
void NoteWorkListsEmpty(data::Kind kind);
// Empty while the lists are empty; else why a save of the kind is refused.
QString WorkListsRefusal(data::Kind kind);

} // namespace app
