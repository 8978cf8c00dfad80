// Re-sort Data: the working person database is checked and rewritten into a fresh,
// compacted file; the previous file stays beside it as Kelv2026.bak. The working file is
// replaced in one rename, only after the copy has been checked, so a failure at any point
// leaves it as it was.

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
                            database.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::Quote(table))
                                .toLongLong());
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

    std::vector<std::pair<QString, qlonglong>> before;
    try {
        // The check needs the file to itself: another process that holds it makes it fail
        // with the in-use message, and nothing is changed.
        auto database = db::Database::Open(work);
        // A holder is met at once rather than waited for: the user is told to close it.
        sqlite3_busy_timeout(database->handle(), 200);
        try {
            database->Execute(QStringLiteral("BEGIN EXCLUSIVE"));
        } catch (const db::Error&) {
            ResortResult r;
            r.error = 3196;
            r.message = QStringLiteral(
                "Please ensure that all windows in Kelvor are closed and try the resort data option again!");
            return r;
        }
        bool sound = false;
        try {
            sound = database->IntegrityCheck();
            before = RowCounts(*database);
        } catch (...) {
            database->Execute(QStringLiteral("ROLLBACK"));
            throw;
        }
        database->Execute(QStringLiteral("ROLLBACK"));
        if (!sound)
            return Failed(db::err::UnrecognisedFormat, QStringLiteral("the data file is damaged."));

        // A copy left over from an interrupted run is stale.
        RemoveQuietly(copy);
        database->CompactInto(copy);
        database->Close();
    } catch (const db::Error& e) {
        RemoveQuietly(copy);
        return Failed(e.number(), e.description() + QStringLiteral("."));
    }

    try {
        auto compacted = db::Database::Open(copy);
        const bool sound = compacted->IntegrityCheck();
        const auto after = RowCounts(*compacted);
        compacted->Close();
        if (!sound || after != before) {
            RemoveQuietly(copy);
            return Failed(db::err::GeneralFailure, QStringLiteral("the compacted copy did not check out."));
        }
    } catch (const db::Error& e) {
        RemoveQuietly(copy);
        return Failed(e.number(), e.description() + QStringLiteral("."));
    }

    // The backup: the previous working file, in place of the last run's backup only once
    // it is complete.
    std::error_code ec;
    fs::copy_file(Native(work), Native(backupNew), fs::copy_options::overwrite_existing, ec);
    if (!ec)
        fs::rename(Native(backupNew), Native(backup), ec);
    if (ec) {
        RemoveQuietly(backupNew);
        RemoveQuietly(copy);
        return Failed(db::err::GeneralFailure,
                      QStringLiteral("the backup copy ") + backup + QStringLiteral(" could not be written."));
    }
    // One rename replaces the working file: at no moment is it missing or half-written.
    fs::rename(Native(copy), Native(work), ec);
    if (ec) {
        RemoveQuietly(copy);
        return Failed(db::err::GeneralFailure,
                      QStringLiteral("the compacted copy could not take the place of ") + work +
                          QStringLiteral("."));
    }
    ResortResult r;
    r.ok = true;
    r.message = QStringLiteral("Resorting of Data completed !");
    return r;
}

} // namespace schema
