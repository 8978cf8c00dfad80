#pragma once
// What every store of a client that keeps its rows by file number shares: individuals in
// Kelv2026Lan.Mdb, trusts in KelvTrust2026Lan.Mdb, companies in KelvCompany2026Lan.Mdb.
// A descriptor names the client's tables; the steps below copy, replace, number, lock and
// delete a client's rows by it, each one transaction on a connection whose main file is
// the file written (the working file attached where rows come from it), so a step that
// fails or is killed at any point leaves the master with the old client or the new one
// whole. No path, key or value is ever put in SQL text: keys are bound, names quoted.

#include "store/folder/master_db.h"
#include "store/sysadmin.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace db {
class Database;
}
namespace worktables {
struct Catalogue;
}

namespace store {

// A table of a client's rows and the columns the copy leaves out (besides "In Use").
struct StoredTable {
    const char* table;
    QStringList leftOut;
};
struct StoreDescriptor {
    const char* keyColumn;                 // "DCLNO", "TDCLNO", "CDCLNO"
    const char* clientTable;               // the row that carries the lock, "Kelv2026"
    std::vector<StoredTable> keyed;        // every table holding the client's rows, the client row first
    const char* sharedTable;               // the practice's rows, of no client ("" = none): never written by a save
    QString noun = QStringLiteral("file"); // how messages name a client of this kind
    // The name of the kind's client in memory (the one every save writes), for the
    // messages of its saves; none for a kind without one.
    QString (*clientName)() = nullptr;
    ClientTable lockTable() const { return {clientTable, keyColumn}; }
};

// Head fields of a client's working row.
struct SaveHead {
    QString userName; // UserName and LastUserName
    double dateSaved; // DateLastSaved, a day serial
    bool tempSave;    // TempSave of the working row
};

// Adds one row of `values` under the quoted `cols` to `table` of the connection's main file.
void InsertRow(db::Database& conn, const char* table, const QStringList& cols, const QVariantList& values);

// Which lock a master write relies on.
struct LockHolder {
    QString name;  // the log-on's user ("" when working stand-alone)
    QString token; // its log-on token
    // The users' register the log-on is kept in (""= not asked): every save's master write
    // (over a client, the lock it takes, a new client, Save As) finds there, inside its
    // transaction, that the log-on is still current (CheckLogonBefore).
    QString registerPath = {};
};

// The refusal of a save over a client whose master row is gone: deleted (Delete File, here
// or at another workstation) after it was opened. Raised as db::err::RecordDeleted, so the
// windows offer Save As, which stores what is open as a new client.
[[noreturn]] void RefuseDeletedClient(const StoreDescriptor& d, double key);

// The refusal of a save under a log-on a supervisor's Log Off User (or a log-on of the
// name at another workstation) has ended: nothing is stored.
[[noreturn]] void RefuseEndedLogon(const LockHolder& lock);
// What the user is told when the log-on of `name` at this workstation has ended.
QString EndedLogonText(const QString& name);

// The one check of every write a save makes to a master under a log-on (the save over a
// client, the lock a client recovered from an off-line save takes at its save, the copy
// of a new client and of a Save As): the log-on is still the one the users' register holds
// (its name logged on under its token), else RefuseEndedLogon and nothing is written. A
// lock with no token or no register (stand-alone) asks nothing. When the master's kind
// reads the register inside its own write transaction (`inTransaction`: the folder's
// register file attached to be read, whose read lock stands to the commit; the server's
// register row FOR SHARE in the same database), a supervisor's Log Off User waits for that
// commit and then frees what it wrote; otherwise the register is read here, just before.
struct LogonCheck {
    bool asked = false;         // a log-on to check
    bool inTransaction = false; // the master's kind reads the register in its transaction
};
LogonCheck CheckLogonBefore(const LockHolder& lock, bool registerInTransaction);
// This workstation believes itself logged on, and the users' register, read now, says its
// log-on has ended (a supervisor's Log Off User, a take-over elsewhere). False when the
// register cannot be read: nothing is concluded from a lost network.
bool LogonEnded();

// The highest file number a 16-bit file number can hold.
inline constexpr double HighestFileNumber = 32767;
// A number a save gives (1 to HighestFileNumber). Only these count towards the next
// number: a client stored under another (the working copy's placeholder 999999, left by
// another program or an old copy) neither stops new numbers nor, deleted, raises the counter.
inline bool IsGivenFileNumber(double key) { return key >= 1 && key <= HighestFileNumber; }

// The columns copied of `table`: those both files hold, less the descriptor's left-outs,
// in the stored order of the target.
QStringList CopiedColumns(db::Database& conn, const QString& targetAlias, const QString& sourceAlias,
                          const StoredTable& t);

// Deletes the client's rows of every keyed table in the file `alias` of `conn`.
void DeleteClientRows(db::Database& conn, const QString& alias, const StoreDescriptor& d, double key);
// Empties every keyed table of the file `alias` (the working copy before an open).
void EmptyClientTables(db::Database& conn, const QString& alias, const StoreDescriptor& d);
// Copies the client's rows of every keyed table from `sourceAlias` into `targetAlias`, in
// rowid order; the open into the working copy (DroppedColumns::Skipped) also replaces the
// shared table by the master's when that holds rows, a save never writes it. Run inside a
// transaction, after DeleteClientRows on the target. Columns only one file holds are not
// copied; a source column the target lacks (not left out by the descriptor) stops a copy
// into a master with a db::Error naming it (Refused), and is passed over by the open into
// the working copy (Skipped).
enum class DroppedColumns { Refused, Skipped };
void CopyClientRows(db::Database& conn, const QString& sourceAlias, const QString& targetAlias,
                    const StoreDescriptor& d, double key, DroppedColumns dropped = DroppedColumns::Refused);

// The practice's own rows of the kind (the shared table: the intermediary's details of the
// individuals' master) replaced in the master by the working copy's, one transaction that
// holds the table against every other writer, so two workstations setting them at once
// leave one set, the last. Run by the window that sets them; a save never writes them.
void StorePracticeRows(const StoreDescriptor& d, const QString& masterPath, const QString& workPath);

// ---- The stamps of the saves (SaveStamp and BaseStamp of the client row) ----
// Every save that reaches the master gives the client row a new random SaveStamp, written
// into the working copy before the master commit and carried up by the copy; BaseStamp in
// the working copy is the master's stamp it was last read from or written to. So a save
// tells whether someone else saved the client since (the master's stamp is neither), and a
// save killed after its master commit finds its own copy (the master's stamp is its own).
QString NewSaveStamp();

// Who saved a client's master row last.
struct NewerSave {
    bool found = false;
    double key = 0;
    QString user;         // LastUserName
    double dateSaved = 0; // DateLastSaved, a day serial
    QString stamp;        // SaveStamp
};
// The client a save's message is about, by number and name: "file 2 (Smith, Mr J)", "trust
// 4 (Oak Trust)"; the number alone when the client has no name yet.
QString SavedClientText(const StoreDescriptor& d, double key);
// "The trust 4 (Oak Trust) was saved by Ben on 17/12/2026, after this workstation last read
// it."
QString NewerSaveText(const StoreDescriptor& d, const NewerSave& n);
// A save over a client whose master row someone else saved since it was read replaces it
// only when the windows agree (WindowSide::ReplaceNewerSave, store/window_side.h); else it
// is refused with this number (the old engine's "another user changed the data").
inline constexpr int SavedElsewhereNumber = 3197;

// The temporary off-line saves a working copy holds: its client rows flagged TempSave, in
// table order (a Save As leaves two clients there, one of them flagged).
struct FlaggedRow {
    qint64 rowid = 0;
    double key = 0;
    QString userName;
    QString stamp; // the SaveStamp of a save given before its master commit ("" = none)
};
std::vector<FlaggedRow> FlaggedRows(db::Database& work, const StoreDescriptor& d);
std::vector<FlaggedRow> FlaggedRows(const QString& workPath, const StoreDescriptor& d);

// Whether an unload or a log-off must leave the working copy at `workPath` whole: it holds
// an off-line save (a client row flagged in the file, whatever memory says; `memoryFlag`
// counts too, and an unreadable file is never emptied), and the clients it holds so,
// whose locks are kept for them.
struct KeptOffline {
    bool kept = false;
    std::vector<FlaggedRow> rows;
    bool holds(double key) const;
};
KeptOffline OfflineSaveKept(const QString& workPath, const StoreDescriptor& d, bool memoryFlag);

// Replaces the client's rows of the master at `masterPath` by the working rows of
// `workPath`, one transaction on the master: the log-on must still be current
// (CheckLogonBefore) and the row must still hold its lock (stand-alone: be free), else
// 3260 is raised and nothing is written; a working copy
// without the client row raises 3021. With `acceptedStamps`, a master row whose SaveStamp
// is none of them (saved by someone else since) is refused with SavedElsewhereNumber. The
// lock is kept.
void ReplaceClientInMaster(const StoreDescriptor& d, const QString& masterPath, const QString& workPath, double key,
                           const LockHolder& lock, const QStringList* acceptedStamps = nullptr);

// Deletes the client `key` from every keyed table of the master, one transaction: a client
// another log-on holds is refused with 3260 naming him and nothing is deleted; one that is
// not there raises 3021.
void DeleteClientFromMaster(const StoreDescriptor& d, const QString& masterPath, double key, const LockHolder& lock);

// Gives the next file number of the master at `masterPath`, one short transaction: one
// above both the counter row (schema::FileNumberTable) and the highest stored key a save
// gives (IsGivenFileNumber); the counter is raised to it, never lowered. A number past
// HighestFileNumber is refused with 6 (overflow) and nothing is written.
double AllocateClientNumber(const StoreDescriptor& d, const QString& masterPath);

// Copies the client `key` of the working copy at `workPath` into the master, one
// transaction on the master: rows of the number there are deleted (only a row an earlier
// try left: one this log-on holds, or one carrying `stamp` that no other user holds;
// another is refused with 3022), the client's rows copied, the new row held by the
// log-on, and `releaseKey` (a Save As source, 0 = none) released by its number and the
// log-on's token.
void CopyNewClientToMaster(const StoreDescriptor& d, const QString& masterPath, const QString& workPath, double key,
                           const LockHolder& lock, double releaseKey, const QString& stamp = {});

// The lock an open takes first, one short master transaction.
struct OpenLockStep {
    enum class State { Taken, NoSuchClient, Locked } state = State::Taken;
    QString holder;        // Locked: the name in the master row
    bool tookFree = false; // the row was free: a failure later frees it again
};
// On a connection where the master is the file `schema`, in a deferred transaction of its
// own that writes the master alone, its first statement the conditional update.
OpenLockStep TakeOpenLock(db::Database& conn, const QString& schema, const StoreDescriptor& d, double key,
                          const QString& name, const QString& token);

// The open of a stored client, on one connection (the working copy its main file, the
// master attached): (1) the lock, one short transaction writing the master alone; (2) one
// transaction writing the working copy alone, the master only read: refused while the working client
// table holds an off-line save, else the client's working tables emptied, its master rows
// copied and `read` run on the filled copy. Any failure of (2) rolls it back and frees a
// lock (1) took, so nothing is left open to be saved over the stored rows.
struct OpenSteps {
    StepResult step;          // a failure of (1) or (2)
    OpenLockStep lock;        // how (1) ended
    bool offlineHeld = false; // the working copy holds an off-line save
    bool ok() const { return step.ok() && lock.state == OpenLockStep::State::Taken && !offlineHeld; }
};
OpenSteps RunOpen(const StoreDescriptor& d, const QString& workPath, const QString& masterPath, double key,
                  const LockHolder& lock, const std::function<void(db::Database& work)>& read);

// Frees the master row `key` by its number and the log-on's token (a row another log-on
// took over is left alone). True when a row was freed.
bool ReleaseClientLock(const StoreDescriptor& d, const QString& masterPath, double key, const QString& name,
                       const QString& token);

// The release of an unload: ReleaseClientLock as one master step. A release that could not
// be written (the master read-only or its disk full, the server's role without the right
// to write it) is told through WindowSide::ReleaseFailed (store/window_side.h) and
// returned; the row stays held by this log-on, which may open the client again, until the
// log-off frees it.
StepResult ReleaseOnUnload(const StoreDescriptor& d, const QString& masterPath, double key, const LockHolder& lock);

// Before a save over a client writes anything: the master row `key` still holds the
// log-on's lock, or, with `take` (a client recovered from an off-line save holds no lock
// of this log-on yet), the lock is taken now, one short transaction. Under a log-on the
// log-on is checked in the same step (CheckLogonBefore): one that has ended takes nothing
// and raises RefuseEndedLogon. Stand-alone (no name): the row must be free. False when the
// client cannot be saved over.
bool CheckOrTakeLock(const StoreDescriptor& d, const QString& masterPath, double key, const LockHolder& lock,
                     bool take);

// Gives the working twins' rows of `from` the key `to`, one transaction (the list rows a
// failed copy had moved to a new number go back to where the screens look for them).
void RekeyWorkingTwins(db::Database& work, const worktables::Catalogue& cat, double from, double to);

// Closes a connection however a step ends; an open transaction is rolled back.
// Lets an attached file go once the step's work has committed: a failure there is not the
// step's (closing the connection lets the file go all the same), so it never reports a
// committed save or open as failed.
void DetachAfterCommit(db::Database& conn, const QString& alias);

struct ConnectionCloser {
    db::Database& d;
    ~ConnectionCloser();
};

// ---- The two saves every client store runs, over its own writer of the working rows ----

// The save over the open record. Network mode, not off-line: the master row must still
// hold the log-on's lock (with `takeLock`, a client recovered from an off-line save: the
// lock is taken now, free or this log-on's), else 3260 before anything is written; a
// master row someone else saved since the working copy was read from it is replaced only
// when WindowSide::ReplaceNewerSave agrees (else SavedElsewhereNumber). Then one working
// transaction: `writeWorking` and the save's stamp, an off-line save's flag kept; then the
// client's master rows replaced by the working ones; only then the flag cleared. Off-line:
// `writeWorking` alone.
struct EditSaveSteps {
    const StoreDescriptor& d;
    QString workPath, masterPath;
    double key = 0;
    bool offline = false;
    bool checkLockFirst = false; // the lock checked before the working write (logged on, or the company's rule)
    bool takeLock = false;
    LockHolder lock;
    std::function<void(db::Database& work)> writeWorking;
};
StepResult RunEditSave(const EditSaveSteps& s);

// The save as a new record: (1) the number from the master, unless `pending` holds
// one an earlier try was given, or the master holds the off-line save being stored
// (`dropPlaceholder`) under the stamp an earlier try gave it, killed after its commit;
// (2) one transaction on the working copy: the rows of the number deleted, `writeRows`
// under it, the list twins stored under it (Save As: moved from `twinKey`), the stamp on
// the new row and on the placeholder's; (3) the copy into the master, the new row held by
// the log-on and `releaseKey` released. A failed copy moves the list twins back to
// `twinKey`; a number another client took is dropped. Once the copy committed, rows of
// the placeholder leave the working copy, a Save As source loses its off-line flag and
// `pending` is cleared.
struct SaveNewSteps {
    const StoreDescriptor& d;
    const worktables::Catalogue& lists;
    QString workPath, masterPath;
    LockHolder lock;
    bool saveAs = false;
    double twinKey = 0;
    double releaseKey = 0;
    bool dropPlaceholder = false;
    std::function<void(db::Database& work, double key)> writeRows;
};
struct SaveNewOutcome {
    StepResult step;
    double number = 0;
    bool ok() const { return step.ok(); }
};
// The number a save as a new record was given and has not known stored, and the stamp its
// last try carried. When that try's COMMIT went through but its answer was lost, the
// master holds the client under the number with the stamp: the next save as new finds it
// so and takes it as stored; only a retry of the same client (the same rows) goes on
// under the number, any other client gets a number of its own.
// The number is the counter's of one master: a save as new to another master (the practice
// moved, another folder located) takes a number of that master's own.
struct PendingNumber {
    double number = 0;
    QString stamp;
    QString master; // the master that gave the number
};
SaveNewOutcome RunSaveNew(const SaveNewSteps& s, PendingNumber& pending);

// The outcome of every save of every kind: over its file, as new, off-line.
struct SaveOutcome {
    bool saved = false;
    bool offline = false; // a temporary off-line save: the master was not touched
    bool noName = false;  // refused for the client's blank name
    double number = 0;    // the number saved under (a new number is kept for a retry after a failure)
    StepResult step;      // the failure
    QString failure;      // why not, for the message
    // Refused because the master no longer holds the client (deleted since it was opened).
    bool deleted() const;
};

// A save's result when it is refused before anything is written.
template <class Result> Result Refused(const QString& why) {
    Result r;
    r.step.outcome = StepOutcome::Failed;
    r.step.description = why;
    r.failure = why;
    return r;
}

} // namespace store
