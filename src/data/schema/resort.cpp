// Re-sort Data: the working person database is checked and compacted into a fresh copy,
// whose pages then replace the working file's; the previous file stays beside it as
// Kelv2026.bak. The working file is written only after the copy has been checked, in one
// transaction, so a failure at any point leaves it as it was.

#include "data/schema/schema.h"

#include "platform/db/db.h"
#include "platform/os/os.h"

#include <QFileInfo>
#include <filesystem>
#include <sqlite3.h>

namespace schema {

namespace {

namespace fs = std::filesystem;

fs::path Native(const QString& path) { return fs::path(path.toStdString()); }

ResortResult Failed(int number, const QString& reason) {
    ResortResult r;
    r.ok = false;
    r.error = number;
    r.message = QStringLiteral("Resorting of Data could not be completed: ") + reason +
                QStringLiteral(" The data file has not been changed.");
    return r;
}

// Rows of every table, to prove that the copy holds all of them.
std::vector<std::pair<QString, qlonglong>> RowCounts(db::Database& database) {
    std::vector<std::pair<QString, qlonglong>> counts;
    for (const auto& table : database.TableNames())
        counts.emplace_back(table.toLower(),
                            database.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::Quote(table)).toLongLong());
    return counts;
}

void RemoveQuietly(const QString& path) {
    std::error_code ec;
    fs::remove(Native(path), ec);
}

} // namespace

ResortResult ResortData(const QString& personWorkPath) {
    const QFileInfo info(personWorkPath);
    const QString folder = info.absolutePath();
    const QString work = os::FindFileNoCase(folder, info.fileName());
    const QString copy = os::FindFileNoCase(folder, QString::fromLatin1(ResortCopyFile));
    const QString backup = os::FindFileNoCase(folder, QString::fromLatin1(ResortBackupFile));
    const QString backupNew = backup + QStringLiteral(".new");

    // The working file is held locked from the check until the compacted rows are in it.
    // Another connection may have the file open without holding it (an idle one passes
    // the check): it waits for the lock and then writes into the re-sorted file, because
    // the rows are copied into the open file rather than a new file renamed over it (its
    // writes would go to the old file, unlinked, and be lost).
    std::shared_ptr<db::Database> database;
    try {
        database = db::Database::Open(work);
    } catch (const db::Error& e) {
        return Failed(e.number(), e.description() + QStringLiteral("."));
    }
    sqlite3* held = database->handle();
    // A holder is met at once rather than waited for: the user is told to close it.
    sqlite3_busy_timeout(held, 200);
    try {
        // In exclusive locking mode the lock taken stays after COMMIT, until the close.
        database->Execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        database->Execute(QStringLiteral("BEGIN EXCLUSIVE"));
        database->Execute(QStringLiteral("COMMIT"));
    } catch (const db::Error&) {
        ResortResult r;
        r.error = 3196;
        r.message =
            QStringLiteral("Please ensure that all windows in Kelvor are closed and try the resort data option again!");
        return r;
    }

    std::vector<std::pair<QString, qlonglong>> before;
    try {
        if (!database->IntegrityCheck())
            return Failed(db::err::UnrecognisedFormat, QStringLiteral("the data file is damaged."));
        before = RowCounts(*database);
        // A copy left over from an interrupted run is stale.
        RemoveQuietly(copy);
        database->CompactInto(copy);
    } catch (const db::Error& e) {
        RemoveQuietly(copy);
        return Failed(e.number(), e.description() + QStringLiteral("."));
    }

    std::shared_ptr<db::Database> compacted;
    try {
        compacted = db::Database::Open(copy);
        if (!compacted->IntegrityCheck() || RowCounts(*compacted) != before) {
            compacted->Close();
            RemoveQuietly(copy);
            return Failed(db::err::GeneralFailure, QStringLiteral("the compacted copy did not check out."));
        }
    } catch (const db::Error& e) {
        if (compacted) compacted->Close();
        RemoveQuietly(copy);
        return Failed(e.number(), e.description() + QStringLiteral("."));
    }

    // The backup: the working file as it stands (nobody can write it while it is held),
    // in place of the last run's backup only once it is complete.
    std::error_code ec;
    fs::copy_file(Native(work), Native(backupNew), fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(Native(backupNew), Native(backup), ec);
    if (ec) {
        compacted->Close();
        RemoveQuietly(backupNew);
        RemoveQuietly(copy);
        return Failed(db::err::GeneralFailure,
                      QStringLiteral("the backup copy ") + backup + QStringLiteral(" could not be written."));
    }

    // The compacted pages replace the working file's in one transaction of the engine's
    // own: a failure part-way leaves the file as it was.
    sqlite3_backup* into = sqlite3_backup_init(held, "main", compacted->handle(), "main");
    int rc = into ? sqlite3_backup_step(into, -1) : sqlite3_errcode(held);
    if (into) {
        const int finish = sqlite3_backup_finish(into);
        if (rc == SQLITE_DONE) rc = finish;
    }
    const QString why = QString::fromUtf8(sqlite3_errmsg(held));
    compacted->Close();
    database->Close();
    RemoveQuietly(copy);
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        return Failed(db::err::GeneralFailure, QStringLiteral("the compacted copy could not be written into ") + work +
                                                   QStringLiteral(" (") + why + QStringLiteral(")."));
    ResortResult r;
    r.ok = true;
    r.message = QStringLiteral("Resorting of Data completed !");
    return r;
}

} // namespace schema
