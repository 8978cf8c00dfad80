/*
 * Opens or attaches a server database under one checked set of journal and sync settings, and
 * turns an exception from work on it into a sorted result. Both ways in pass through Configure,
 * which throws rather than hand back a connection with other settings. Failures travel as
 * db::Error up to RunMasterStep, whose catch block calls ResultOfCurrentException and, through it,
 * SortFailure.
 */
#include "store/folder/master_db.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/master.h"
#include "store/server/server_master.h"
#include "store/server/server_register.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>

namespace store {

namespace {

void Configure(db::Database& d, const QString& schema, const QString& path) {
    // The wait belongs to the whole connection, not to one schema, so attaching a master sets it
    // for the main file too. A negative setting becomes 0, which means no waiting.
    sqlite3_busy_timeout(d.handle(), std::max(0, data::CD().app.MasterBusyTimeoutMs));
    // A file once put in WAL mode stays so until it is set back; it is set back here, and
    // a file that cannot be (another connection holds it in WAL) is not used.
    const QString mode =
        d.Scalar(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(db::Quote(schema))).toString().toLower();
    if (mode != QLatin1String("delete"))
        throw db::Error(db::err::GeneralFailure,
                        QStringLiteral("The database %1 keeps its journal as '%2' and cannot be shared over the "
                                       "network.")
                            .arg(path, mode));
    d.Execute(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(db::Quote(schema)));
    // SQLite reports FULL as 2.
    if (d.Scalar(QStringLiteral("PRAGMA %1.synchronous").arg(db::Quote(schema))).toInt() != 2)
        throw db::Error(db::err::GeneralFailure,
                        QStringLiteral("The database %1 cannot be written safely (synchronous).").arg(path));
}

} // namespace

std::shared_ptr<db::Database> OpenMaster(const QString& path) {
    auto d = db::Database::Open(path, data::CD().app.MasterBusyTimeoutMs);
    Configure(*d, QStringLiteral("main"), d->path());
    return d;
}

void AttachMasterToWrite(db::Database& conn, const QString& path, const QString& alias) {
    conn.Attach(path, alias, db::Database::AttachMode::ReadWrite);
    try {
        Configure(conn, alias, path);
    } catch (...) {
        // A failing detach is swallowed so that the rethrow below still carries the error from
        // Configure.
        try {
            conn.Detach(alias);
        } catch (...) {
        }
        throw;
    }
}

std::shared_ptr<db::Database> OpenMasterForReading(const QString& path) {
    auto d = OpenMaster(path);
    // Set only after OpenMaster, because taking a file out of WAL mode has to write to it.
    d->Execute(QStringLiteral("PRAGMA query_only=ON"));
    return d;
}

StepOutcome SortFailure(int number) {
    // A file without write permission sorts as NetworkLost, so Unreachable is true for it as well;
    // only the number still tells the two apart.
    if (db::IsNetworkLoss(number) || number == db::err::NoPermission) return StepOutcome::NetworkLost;
    if (number == db::err::LockedByOther) return StepOutcome::Busy;
    return StepOutcome::Failed;
}

bool Unreachable(const StepResult& r) {
    // 3011 is among the numbers of a lost network, as the old engine gave it for both.
    return r.outcome == StepOutcome::NetworkLost || r.number == db::err::ObjectNotFound;
}

// Outside a catch block the bare throw ends the program. An exception of neither type below passes
// on to the caller.
StepResult ResultOfCurrentException() {
    StepResult r;
    try {
        throw;
    } catch (const db::Error& e) {
        r.number = e.number();
        r.description = e.description();
        r.outcome = SortFailure(e.number());
    } catch (const std::exception& e) {
        r.number = db::err::GeneralFailure;
        r.description = QString::fromUtf8(e.what());
        r.outcome = StepOutcome::Failed;
    }
    return r;
}

// Without `result`, a caller cannot tell a failed read from a stored version of 0.
double ReadDbVersion(const QString& path, StepResult* result) {
    double version = 0;
    const StepResult r = RunMasterStep([&] { version = Master::At(path)->readVersion(); });
    if (!r.ok()) version = 0;
    if (result) *result = r;
    return version;
}

QString DbVersionFailureText(const QString& path, const StepResult& r) {
    QString cause;
    // Chosen by number, since the outcome is too coarse: a damaged file and a missing table may
    // both be Failed.
    switch (r.number) {
    case db::err::UnrecognisedFormat:
        cause = QStringLiteral("The file %1 is not a database that can be read: it is damaged, or it is no database.")
                    .arg(path);
        break;
    case db::err::NoPermission:
        cause =
            QStringLiteral("The database %1 can only be read, so no log-on or save can be written to it.").arg(path);
        break;
    case db::err::TableNotFound:
    case db::err::IndexNotFound:
        cause =
            QStringLiteral("The database %1 holds no version row (DefInvOpt): it is not the master person database.")
                .arg(path);
        break;
    default: cause = QStringLiteral("The database %1 could not be read.").arg(path); break;
    }
    return QStringLiteral("The cause: ") + cause + QStringLiteral("\r\n") + r.description;
}

} // namespace store
