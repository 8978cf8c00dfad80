#pragma once
// What the opens of the person, the trust and the company share around the open of
// client_store (RunOpen): the log-on and off-line checks before it, how a refusal is
// told, the lock of the client still open given back after it; and the reading step of the
// recovery of a temporary off-line save. Each kind keeps only the reading of its rows and
// the putting in place of the client read.

#include "data/ClientFile.h"
#include "data/ClientKind.h"
#include "store/records/client_store.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Database;
}
namespace worktables {
struct Catalogue;
struct LoadResult;
} // namespace worktables

namespace store {

enum class OpenOutcome {
    Opened,
    NotLoggedOn,     // no log-on: nothing can be locked
    NoSuchFile,      // the master has no row of that number (deleted since the list was made)
    Locked,          // another log-on holds the file: `holder`
    NetworkLost,     // the master cannot be reached
    Busy,            // another workstation writes the master longer than we wait
    OfflineSaveHeld, // the working copy holds a temporary off-line save
    Failed,          // a copy, the read or the list rows failed: `failure`
};

struct OpenResult {
    OpenOutcome outcome = OpenOutcome::Failed;
    QString holder;  // Locked: the name in the master row
    QString failure; // what went wrong, for the message
    StepResult step; // the database failure behind it
    // "Table.column" for each stored value the reader could not convert to its member
    // (that member keeps a new client's value).
    QStringList unreadable;
    bool ok() const { return outcome == OpenOutcome::Opened; }
};

// The open of a stored client of one kind.
struct ClientOpenSteps {
    const StoreDescriptor& d;
    QString workPath, masterPath;
    double key = 0;
    LockHolder lock; // the current log-on (an empty token: not logged on)
    bool loggedOn = false;
    QString notLoggedOnText;                      // "Please Log-on to Network before you open a file."
    bool offlineHeld = false;                     // this workstation holds an off-line save of the kind (in memory)
    QString offlineHeldText;                      // the refusal for it
    QString workingHeldText;                      // the refusal when the working copy holds one
    QString alreadyOpened;                        // "This Assessment has already been opened by: "
    QString noSuchClientText;                     // "The file %1 is no longer in the database."
    double previousKey = 0;                       // the stored client still open: its lock is given back
    std::function<void(db::Database& work)> read; // the kind's reading of its rows
};
// The checks, RunOpen with the kind's reading, the refusal told; once the open completes,
// the lock of the client open before is given back (this log-on works on one client of a
// kind) and Opened is returned: the caller then puts the client read in place and ends
// with SettleOpenedClient.
OpenResult OpenClient(const ClientOpenSteps& s);

// The one last step of every open and every recovery of an off-line save, the same for the
// three kinds, once the client read is in place: the kind's figures formed by the very step
// each save of the kind runs before it writes (WindowSide::FormDerivedFigures: the
// individual's certificate totals, statements, capital gains, travel claim, company cars
// and assessment; the trust's computation, its loss carried to next year and provisional
// amounts; the company's computation and provisional amounts), then the client settled as
// `file`. The stored rows keep what is typed, not what is worked out from it (the members
// store/records/kept_members.cpp names as worked out), so without this a window that shows
// a worked-out figure would show a new client's 0 until a Calculate; formed by the saves'
// own step, what the windows show after an open is what a save of it writes, and the open
// is no change of the user's.
void SettleOpenedClient(data::Kind kind, const data::ClientFile& file);

// How a failed step of an open is told.
OpenOutcome OpenOutcomeOf(const StepResult& r);

// The recovery of a temporary off-line save.
struct RecoverResult {
    bool found = false;       // the working copy holds an off-line client
    bool loaded = false;      // the client is in the client data
    bool listsFailed = false; // its itemised lists could not be loaded: a Save is refused
    QStringList failures;     // what could not be read, by name, for the message
};

struct ReadReport;
// The reading step of a recovery, on the working file `workPath` alone: the first row of
// `clientTable` flagged TempSave, read by `readAtRow` in one transaction (it fills the
// caller's client and `report` and gives the client's number), then the client's list rows
// loaded into the twins (`lists`; no `cat`: the kind loads its lines inside `readAtRow`).
// What could not be read goes into `r`, named by `rowNoun` (the client row) and `listsNoun`
// (the lists). True when the client row was read, so the caller puts the client in place.
bool ReadOfflineSave(const QString& workPath, const char* clientTable, const QString& rowNoun,
                     const worktables::Catalogue* cat, const QString& listsNoun, ReadReport& report, RecoverResult& r,
                     worktables::LoadResult& lists,
                     const std::function<double(db::Database& work, qint64 row)>& readAtRow);

} // namespace store
