#pragma once
// The one way to a database in the server folder (the three masters and the system
// database). Every connection keeps the rollback journal beside the file (never WAL,
// whose shared memory cannot span workstations) and writes with synchronous=FULL, so a
// commit interrupted by a lost network is rolled back by the next reader on any
// workstation; it waits the configured time for another workstation's write before it
// reports the file as busy (3260).

#include <QString>
#include <exception>
#include <memory>

namespace db {
class Database;
class Error;
} // namespace db

namespace store {

// Opens the file for reading and writing, with the journal and sync settings checked.
std::shared_ptr<db::Database> OpenMaster(const QString& path);
// Attaches the file under `alias` of a connection whose main file is another (the working
// copy), with the same journal, sync and waiting settings. Write to it in a deferred
// transaction that writes it alone: a transaction writing two files commits through a
// super-journal (see db::Database::Attach).
void AttachMasterToWrite(db::Database& conn, const QString& path, const QString& alias);
// Opens the file for the reach and version checks: it reads, never writes, and takes no
// lock that would keep another workstation from browsing or saving.
std::shared_ptr<db::Database> OpenMasterForReading(const QString& path);

// How a step on a server database ended, for the window's message.
enum class StepOutcome {
    Done,
    NetworkLost, // the file or its folder cannot be reached: the network message
    Busy,        // another workstation holds the file for writing longer than we wait
    Failed,      // anything else (a damaged file, a missing table)
};
// Sorts an engine error number.
StepOutcome SortFailure(int number);

struct StepResult {
    StepOutcome outcome = StepOutcome::Done;
    int number = 0;      // engine error number of the failure
    QString description; // its text
    bool ok() const { return outcome == StepOutcome::Done; }
};
// A reach check that failed because the file cannot be reached or is not the database
// looked for (3011): the user is sent to the master database locator.
bool Unreachable(const StepResult& r);
// The result of the exception being handled (inside a catch block).
StepResult ResultOfCurrentException();

// Runs one step on a server database and sorts any failure.
template <class F> StepResult RunMasterStep(F&& step) {
    try {
        step();
        return {};
    } catch (...) {
        return ResultOfCurrentException();
    }
}

// UpdateDB of the DefInvOpt row of the database at `path`, read through a reading open;
// 0 when the file, the table or the row cannot be read, or when the file or its folder
// can only be read (`result` then says why).
double ReadDbVersion(const QString& path, StepResult* result = nullptr);
// Why such a read failed, for the log-on's message: no database or a damaged one, one that
// can only be read, one without the version row; then the engine's own text.
QString DbVersionFailureText(const QString& path, const StepResult& r);

} // namespace store
