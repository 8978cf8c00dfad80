#pragma once
// The master of a kind of client, whatever it is kept on: a file of the practice's server
// folder (SQLite, shared through the folder: store/folder/folder_master.h) or a schema of a
// practice server on PostgreSQL (store/server/server_master.h). Every master step of the
// client stores goes through this one interface, so nothing above the stores knows which kind of server it runs on;
// the working copies stay SQLite files on the workstation either way.
//
// Each step is one transaction of its own on the master and keeps the stores' rules on
// both kinds: the lock is one conditional update that must change one row; a save checks
// the lock (and the stamps) inside the transaction that replaces the rows; a new number
// comes from the counter row raised in the same transaction; a failure is raised as
// db::Error (3260 busy or held by another, 3043 the network, 3021 no such client, 3022 a
// number in use), never taken for success.

#include "store/records/client_store.h"
#include "store/master_upgrade.h"

#include <QString>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace store {

// One row of a list read (Master::readList), its columns in the order asked, read straight
// off the engine without a QVariant on the way: the lists of a large practice are read at
// every showing of Browse, Delete and Retrieve.
class ListRow {
  public:
    virtual bool isNull(int column) const = 0;
    virtual QString text(int column) const = 0;  // "" when null
    virtual double number(int column) const = 0; // 0 when null

  protected:
    ~ListRow() = default;
};

// The clients of this workstation's off-line saves in a master: their numbers and the
// stamps of saves given before a master commit (a new client's off-line save may already be
// stored under a number the working copy does not know). Their rows are left to them.
struct KeptClients {
    std::vector<double> keys;
    QStringList stamps;
    bool empty() const { return keys.empty() && stamps.isEmpty(); }
};

// The practice's own table of a kind of master ("" = none): GDIntermediarySetup of the
// individuals' master.
const char* PracticeTableOf(ServerFileKind kind);

class Master {
  public:
    // The master at `location`: a server location ("postgresql://...#Kelv2026Lan") or a
    // file's path. Raises db::Error when a server cannot be reached; a file is first
    // opened by the step that needs it.
    static std::unique_ptr<Master> At(const QString& location);
    virtual ~Master() = default;

    // UpdateDB of the person master's DefInvOpt row (0 when missing): the log-on's version
    // check (store::ReadDbVersion). A file that can only be read is refused here (3051).
    virtual double readVersion() = 0;

    // The master answers and, when `table` is given, holds it (else 3011: not the right
    // database). A practice server whose database holds none of Kelvor's schemas passes:
    // the log-on builds them.
    virtual void checkReach(const QString& table) = 0;

    // The rows of `table` in the order they were written, the `columns` asked (names of
    // the table's columns); `room` is told how many first. The windows sort the lines
    // themselves (store/records/client_lists.h), so the order is the same on both kinds.
    virtual void readList(const char* table, const QStringList& columns, const std::function<void(size_t)>& room,
                          const std::function<void(const ListRow&)>& row) = 0;

    // The open of a stored client, on the working copy's connection `work`: the lock, one
    // short transaction writing the master alone; then, inside the caller's working
    // transaction, the client's rows copied into the working copy in the order they were
    // written (columns the working copy lacks passed over); then `finishOpen` once that
    // transaction has committed.
    virtual OpenLockStep takeOpenLock(const StoreDescriptor& d, db::Database& work, double key,
                                      const LockHolder& lock) = 0;
    virtual void copyToWorking(const StoreDescriptor& d, db::Database& work, double key) = 0;
    virtual void finishOpen(db::Database& work) { (void)work; }

    // Frees the row by its number and the log-on's token; true when a row was freed.
    virtual bool releaseLock(const StoreDescriptor& d, double key, const QString& name, const QString& token) = 0;
    // The row still holds the log-on's lock, or with `take` it is taken now, the log-on
    // checked in the same step (stand-alone: the row must be free).
    virtual bool checkOrTakeLock(const StoreDescriptor& d, double key, const LockHolder& lock, bool take) = 0;
    // The name in the client row ("" when free or missing; `found` tells which).
    virtual QString holderOf(const StoreDescriptor& d, double key, bool* found = nullptr) = 0;
    // Who saved the client last; `stamps` says whether the master keeps stamps at all.
    virtual NewerSave lastSave(const StoreDescriptor& d, double key, bool* stamps = nullptr) = 0;
    // The key of the client whose row carries `stamp` (null: none).
    virtual QVariant keyOfStamp(const StoreDescriptor& d, const QString& stamp) = 0;

    // The log-off's release, one transaction: the rows of the log-on `token` (with
    // `allOfName`, every row under `name`), except the kept clients'.
    virtual void releaseForLogOff(const StoreDescriptor& d, const QString& name, const QString& token, bool allOfName,
                                  const KeptClients& kept) = 0;
    // The log-on's settling, one transaction: the kept clients' rows under `name` become
    // the log-on `token`'s, the other rows under the name held by an older log-on are freed.
    virtual void settleAfterLogOn(const StoreDescriptor& d, const QString& name, const QString& token,
                                  const KeptClients& kept) = 0;

    // The users' register's step over a master (a take-over, a user removed): in one
    // transaction the locks of the log-on `token` are freed, and the rows under `name` no
    // token holds (with `token` empty, every row under `name`), in the client table `table`.
    virtual void releaseUserLocks(const char* table, const QString& name, const QString& token) = 0;
    // The clients of `table` held under `name` (without regard to case), by key: each key
    // and the texts of `labels` (null as "").
    virtual std::vector<std::pair<double, QStringList>>
    clientsHeldBy(const char* table, const char* key, const QStringList& labels, const QString& name) = 0;

    // The steps of client_store.h's ReplaceClientInMaster, DeleteClientFromMaster,
    // AllocateClientNumber and CopyNewClientToMaster.
    // `openWork`: the save's own connection to the working copy at `workPath`, idle (null:
    // the step opens the file itself).
    virtual void replaceClient(const StoreDescriptor& d, const QString& workPath, double key, const LockHolder& lock,
                               const QStringList* acceptedStamps, db::Database* openWork = nullptr) = 0;
    virtual void deleteClient(const StoreDescriptor& d, double key, const LockHolder& lock) = 0;
    virtual double allocateNumber(const StoreDescriptor& d) = 0;
    virtual void copyNewClient(const StoreDescriptor& d, const QString& workPath, double key, const LockHolder& lock,
                               double releaseKey, const QString& stamp) = 0;

    // The practice's own rows (the descriptor's shared table) replaced by the working
    // copy's at `workPath`, under a lock on the table (store/records/client_store.h's
    // StorePracticeRows).
    virtual void replacePracticeRows(const StoreDescriptor& d, const QString& workPath) = 0;

    // The admin manager's snapshot: the whole master copied into a new SQLite file of the
    // master's layout at `path`, in one consistent reading of the master, so the searches
    // read the same kind of file whichever kind of server holds it. Raises db::Error.
    virtual void snapshotTo(const QString& path) = 0;

    // The log-on's upgrade of this master (`kind` says which it is) to this version's
    // tables (store/master_upgrade.h); `added` says whether anything was added. The
    // practice's own table, should older saves have left it several rows, keeps the
    // newest (the last written) alone. A
    // practice server's database is built once for all its schemas: `built` keeps, by
    // database, whether this log-on built it, for the masters that follow on it.
    virtual StepResult upgrade(ServerFileKind kind, QHash<QString, bool>& built, bool& added) = 0;
};

} // namespace store
