#include "store/records/client_store.h"
#include "store/records/person_store.h"
#include "data/ClientData.h"

#include "data/schema/schema_tables.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/copy.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/folder/folder_master.h"
#include "store/records/client_rows.h"
#include "store/master.h"
#include "store/server/server_master.h"
#include "store/sysadmin.h"
#include "store/window_side.h"
#include "data/worktables/WorkingCopy.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <mutex>

namespace store {

bool SaveOutcome::deleted() const { return step.number == db::err::RecordDeleted; }

namespace rows {

QString number(double key) { return QString::number(key, 'f', 0); }

// Column names of a table in the file `alias` (stored order).
QStringList columnsOf(db::Database& conn, const QString& alias, const QString& table) {
    const db::QueryResult r = conn.Query(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {table, alias});
    QStringList names;
    for (const auto& row : r.rows) names << row.at(0).toString();
    if (names.isEmpty())
        throw db::Error(db::err::TableNotFound, QStringLiteral("The table '%1' is missing in %2.").arg(table, alias));
    return names;
}

// The CREATE text of every table of the file `alias`, by folded name: one read of the
// schema table, where asking each table for its columns would be a query a table.
QHash<QString, QString> createTexts(db::Database& conn, const QString& alias) {
    QHash<QString, QString> texts;
    const db::QueryResult r =
        conn.Query(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'table'").arg(db::Quote(alias)));
    for (const auto& row : r.rows) texts.insert(row.at(0).toString().toLower(), row.at(1).toString());
    return texts;
}

QStringList copiedColumnsOf(db::Database& conn, const QString& targetAlias, const QString& sourceAlias,
                            const StoredTable& t, QStringList* dropped) {
    QSet<QString> target;
    QStringList targetColumns = columnsOf(conn, targetAlias, t.table);
    for (const QString& c : targetColumns) target.insert(c.toLower());
    QSet<QString> source;
    QSet<QString> out{QStringLiteral("in use")};
    for (const QString& c : t.leftOut) out.insert(c.toLower());
    for (const QString& c : columnsOf(conn, sourceAlias, t.table)) {
        source.insert(c.toLower());
        if (dropped && !target.contains(c.toLower()) && !out.contains(c.toLower())) *dropped << c;
    }
    QStringList cols;
    for (const QString& c : targetColumns)
        if (source.contains(c.toLower()) && !out.contains(c.toLower())) cols << c;
    return cols;
}

bool hasStamps(db::Database& conn, const QString& alias, const char* table) {
    const QString t = QString::fromLatin1(table);
    return conn.HasColumn(alias, t, QStringLiteral("SaveStamp")) && conn.HasColumn(alias, t, QStringLiteral("BaseStamp"));
}

[[noreturn]] void refuseNewerSave(const StoreDescriptor& d, const NewerSave& n) {
    throw db::Error(SavedElsewhereNumber, NewerSaveText(d, n) + QStringLiteral(" It was not replaced."));
}

} // namespace rows

namespace {

using rows::CopiedLayout;
using rows::CopyLayouts;
using rows::hasStamps;
using rows::number;
using rows::refuseNewerSave;

QString qualified(const QString& alias, const QString& table) {
    return db::Quote(alias) + QLatin1Char('.') + db::Quote(table);
}

using Closer = ConnectionCloser;

// ---- The stamps of the saves ----
// SaveStamp: in the master, the save that wrote the client row last (it travels with the
// copy); in the working copy, the stamp of the save in hand, given before its master
// commit. BaseStamp (working copy only, left out of every copy): the master's SaveStamp
// when the working copy was last read from or written to the master. A file built before
// the stamps has neither column: its saves go on without them.

// The client row of the working copy: its off-line flag and its stamps.
struct WorkingRow {
    bool found = false;
    bool flagged = false; // TempSave: an off-line save
    QString save, base;
    // A save given its stamp that may have reached the master, not yet known to have.
    bool pending() const { return !save.isEmpty() && save != base; }
};
WorkingRow workingRow(db::Database& work, const StoreDescriptor& d, double key, bool stamps) {
    WorkingRow w;
    const QString cols = stamps
                             ? QStringLiteral("COALESCE(TempSave, 0), COALESCE(SaveStamp, ''), COALESCE(BaseStamp, '')")
                             : QStringLiteral("COALESCE(TempSave, 0), '', ''");
    const db::QueryResult r = work.Query(QStringLiteral("SELECT %1 FROM main.%2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                                             .arg(cols, db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                                         {key});
    if (r.rows.empty()) return w;
    w.found = true;
    w.flagged = r.rows[0][0].toDouble() != 0;
    w.save = r.rows[0][1].toString();
    w.base = r.rows[0][2].toString();
    return w;
}

void setWorking(db::Database& work, const StoreDescriptor& d, double key, const QString& assignments,
                const QVariantList& values) {
    QVariantList params = values;
    params << key;
    work.Execute(QStringLiteral("UPDATE main.%1 SET %2 WHERE %3 = ?")
                     .arg(db::Quote(d.clientTable), assignments, db::Quote(d.keyColumn)),
                 params);
}

} // namespace

void DetachAfterCommit(db::Database& conn, const QString& alias) {
    try {
        conn.Detach(alias);
    } catch (const db::Error&) {
        // Closing the connection lets the file go all the same.
    }
}

ConnectionCloser::~ConnectionCloser() {
    try {
        if (d.InTransaction()) d.Rollback();
        d.Close();
    } catch (...) {
    }
}

std::unique_ptr<Master> Master::At(const QString& location) {
    if (auto server = ServerMaster::At(location)) return server;
    return std::make_unique<FolderMaster>(location);
}

// ---- The master steps, on whichever kind of master the location names ----

bool CheckOrTakeLock(const StoreDescriptor& d, const QString& masterPath, double key, const LockHolder& lock,
                     bool take) {
    return Master::At(masterPath)->checkOrTakeLock(d, key, lock, take);
}

void ReplaceClientInMaster(const StoreDescriptor& d, const QString& masterPath, const QString& workPath, double key,
                           const LockHolder& lock, const QStringList* acceptedStamps) {
    Master::At(masterPath)->replaceClient(d, workPath, key, lock, acceptedStamps);
}

void DeleteClientFromMaster(const StoreDescriptor& d, const QString& masterPath, double key, const LockHolder& lock) {
    Master::At(masterPath)->deleteClient(d, key, lock);
}

double AllocateClientNumber(const StoreDescriptor& d, const QString& masterPath) {
    return Master::At(masterPath)->allocateNumber(d);
}

void CopyNewClientToMaster(const StoreDescriptor& d, const QString& masterPath, const QString& workPath, double key,
                           const LockHolder& lock, double releaseKey, const QString& stamp) {
    Master::At(masterPath)->copyNewClient(d, workPath, key, lock, releaseKey, stamp);
}

bool ReleaseClientLock(const StoreDescriptor& d, const QString& masterPath, double key, const QString& name,
                       const QString& token) {
    return Master::At(masterPath)->releaseLock(d, key, name, token);
}

StepResult ReleaseOnUnload(const StoreDescriptor& d, const QString& masterPath, double key, const LockHolder& lock) {
    const StepResult r = RunMasterStep([&] { ReleaseClientLock(d, masterPath, key, lock.name, lock.token); });
    if (!r.ok()) {
        ReleaseResult failed;
        failed.failed << masterPath;
        failed.firstFailure = r.description;
        failed.firstNumber = r.number;
        TheWindowSide().ReleaseFailed(failed);
    }
    return r;
}

void RekeyWorkingTwins(db::Database& work, const worktables::Catalogue& cat, double from, double to) {
    db::Transaction t(work);
    for (const auto& table : cat.tables)
        work.Execute(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(db::Quote(table.twin), db::Quote(cat.keyColumn)),
            {to, from});
    t.commit();
}

void InsertRow(db::Database& conn, const char* table, const QStringList& cols, const QVariantList& values) {
    QStringList quoted, marks;
    for (const QString& c : cols) {
        quoted << db::Quote(c);
        marks << QStringLiteral("?");
    }
    conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(db::Quote(table), quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                 values);
}

QStringList CopiedColumns(db::Database& conn, const QString& targetAlias, const QString& sourceAlias,
                          const StoredTable& t) {
    return CopyLayouts(conn, targetAlias, sourceAlias).of(t).columns;
}

void DeleteClientRows(db::Database& conn, const QString& alias, const StoreDescriptor& d, double key) {
    for (const auto& t : d.keyed)
        conn.Execute(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(qualified(alias, t.table), db::Quote(d.keyColumn)),
            {key});
}

void EmptyClientTables(db::Database& conn, const QString& alias, const StoreDescriptor& d) {
    // Row by row (`WHERE 1`), not the engine's wholesale clearing, which rewrites the root
    // page of every table and index even when empty: most of a person's tables are, and
    // those pages would all go through the journal at every open.
    for (const auto& t : d.keyed) conn.Execute(QStringLiteral("DELETE FROM %1 WHERE 1").arg(qualified(alias, t.table)));
}

void CopyClientRows(db::Database& conn, const QString& sourceAlias, const QString& targetAlias,
                    const StoreDescriptor& d, double key, DroppedColumns dropped) {
    CopyLayouts layouts(conn, targetAlias, sourceAlias);
    auto copy = [&](const StoredTable& t, bool keyed) {
        const CopiedLayout layout = layouts.of(t);
        // A value in a column the target lacks would be gone at the next open: the copy
        // stops (and its transaction is rolled back) rather than leave it out unsaid.
        if (dropped == DroppedColumns::Refused && !layout.dropped.isEmpty())
            throw db::Error(db::err::GeneralFailure,
                            QStringLiteral("The %1 cannot be saved: the table %2 of the server database lacks the "
                                           "column(s) %3 of this version, and their values would be lost. Log on "
                                           "again so that the server databases are brought up to date.")
                                .arg(d.noun, QString::fromLatin1(t.table), layout.dropped.join(QStringLiteral(", "))));
        const QString list = layout.quoted;
        QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                          .arg(qualified(targetAlias, t.table), list, qualified(sourceAlias, t.table));
        if (keyed) sql += QStringLiteral(" WHERE %1 = ?").arg(db::Quote(d.keyColumn));
        sql += QStringLiteral(" ORDER BY rowid");
        conn.Execute(sql, keyed ? QVariantList{key} : QVariantList{});
    };
    for (const auto& t : d.keyed) copy(t, true);
    if (*d.sharedTable && dropped == DroppedColumns::Skipped) {
        // The practice's rows reach the working copy with the open; the window that sets
        // them writes them to the master (StorePracticeRows), a save never does.
        const QString src = qualified(sourceAlias, d.sharedTable);
        if (conn.Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(src)).toInt() > 0) {
            conn.Execute(QStringLiteral("DELETE FROM %1").arg(qualified(targetAlias, d.sharedTable)));
            copy({d.sharedTable, {}}, false);
        }
    }
}

void StorePracticeRows(const StoreDescriptor& d, const QString& masterPath, const QString& workPath) {
    Master::At(masterPath)->replacePracticeRows(d, workPath);
}

const char* PracticeTableOf(ServerFileKind kind) {
    return kind == ServerFileKind::PersonMaster ? PersonDescriptor().sharedTable : "";
}

OpenLockStep TakeOpenLock(db::Database& conn, const QString& schema, const StoreDescriptor& d, double key,
                          const QString& name, const QString& token) {
    OpenLockStep s;
    const QString table = qualified(schema, d.clientTable), keyColumn = db::Quote(d.keyColumn);
    // Deferred, so that only the master enters the write; its first statement is the
    // write, which waits for another workstation's save to end.
    db::Transaction t(conn, db::Database::Begin::Deferred);
    if (conn.Execute(QStringLiteral("UPDATE %1 SET UserName = ?, LockToken = ? WHERE %2 = ? AND "
                                    "COALESCE(UserName, '') = ''")
                         .arg(table, keyColumn),
                     {name, token, key}) == 1) {
        s.tookFree = true;
        t.commit();
        return s;
    }
    const db::QueryResult row =
        conn.Query(QStringLiteral("SELECT COALESCE(UserName, '') FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                       .arg(table, keyColumn),
                   {key});
    if (row.rows.empty()) {
        s.state = OpenLockStep::State::NoSuchClient;
        return s;
    }
    // Held: this log-on may open its own row again (one an unload could not free, too).
    if (!TakeClientLock(conn, d.lockTable(), key, name, token, schema)) {
        s.state = OpenLockStep::State::Locked;
        s.holder = row.rows[0][0].toString();
        return s;
    }
    t.commit();
    return s;
}

QString NewSaveStamp() { return NewLogonToken(); }

void RefuseDeletedClient(const StoreDescriptor& d, double key) {
    throw db::Error(db::err::RecordDeleted,
                    QStringLiteral("The %1 is no longer in the master: it was deleted after this workstation "
                                   "opened it, so there is no record to save over.")
                        .arg(SavedClientText(d, key)));
}

QString EndedLogonText(const QString& name) {
    return QStringLiteral("The log-on of %1 at this workstation has ended (a network supervisor logged it "
                          "off, or %1 logged on at another workstation): nothing was saved.  Log on again, "
                          "then save.")
        .arg(name);
}

void RefuseEndedLogon(const LockHolder& lock) { throw db::Error(db::err::LockedByOther, EndedLogonText(lock.name)); }

LogonCheck CheckLogonBefore(const LockHolder& lock, bool registerInTransaction) {
    LogonCheck c;
    c.asked = !lock.name.isEmpty() && !lock.token.isEmpty() && !lock.registerPath.isEmpty();
    c.inTransaction = c.asked && registerInTransaction;
    if (c.asked && !c.inTransaction && !LogonIsCurrent(lock.registerPath, lock.name, lock.token))
        RefuseEndedLogon(lock);
    return c;
}

bool LogonEnded() {
    const auto& app = data::CD().app;
    if (!app.NetworkLoggedOn || app.LogonToken.isEmpty() || app.DbPathSysAdmin.isEmpty()) return false;
    bool current = true;
    const StepResult r =
        RunMasterStep([&] { current = LogonIsCurrent(app.DbPathSysAdmin, app.CurrentUserName, app.LogonToken); });
    return r.ok() && !current;
}

QString SavedClientText(const StoreDescriptor& d, double key) {
    const QString name = d.clientName ? d.clientName().simplified() : QString();
    const QString numbered = d.noun + QLatin1Char(' ') + number(key);
    return name.isEmpty() ? numbered : QStringLiteral("%1 (%2)").arg(numbered, name);
}

QString NewerSaveText(const StoreDescriptor& d, const NewerSave& n) {
    const QString who = n.user.isEmpty() ? QStringLiteral("another user") : n.user;
    const QString when = n.dateSaved > 0
                             ? QStringLiteral(" on ") + vb::FormatDate(n.dateSaved, QStringLiteral("dd/mm/yyyy"))
                             : QString();
    return QStringLiteral("The %1 was saved by %2%3, after this workstation last read it.")
        .arg(SavedClientText(d, n.key), who, when);
}

std::vector<FlaggedRow> FlaggedRows(db::Database& work, const StoreDescriptor& d) {
    const bool stamps = hasStamps(work, QStringLiteral("main"), d.clientTable);
    const db::QueryResult r = work.Query(
        QStringLiteral("SELECT rowid, %1, COALESCE(UserName, ''), %2 FROM main.%3 WHERE COALESCE(TempSave, 0) <> 0 "
                       "ORDER BY rowid")
            .arg(db::Quote(d.keyColumn),
                 stamps ? QStringLiteral("CASE WHEN COALESCE(SaveStamp, '') <> COALESCE(BaseStamp, '') "
                                         "THEN SaveStamp ELSE '' END")
                        : QStringLiteral("''"),
                 db::Quote(d.clientTable)));
    std::vector<FlaggedRow> rows;
    for (const auto& row : r.rows)
        rows.push_back({row[0].toLongLong(), row[1].toDouble(), row[2].toString(), row[3].toString()});
    return rows;
}

std::vector<FlaggedRow> FlaggedRows(const QString& workPath, const StoreDescriptor& d) {
    auto work = worktables::OpenWorkingCopy(workPath);
    Closer closer{*work};
    return FlaggedRows(*work, d);
}

bool KeptOffline::holds(double key) const {
    return std::any_of(rows.begin(), rows.end(), [key](const FlaggedRow& r) { return r.key == key; });
}

KeptOffline OfflineSaveKept(const QString& workPath, const StoreDescriptor& d, bool memoryFlag) {
    KeptOffline k;
    k.kept = memoryFlag;
    if (workPath.isEmpty()) return k;
    try {
        k.rows = FlaggedRows(workPath, d);
    } catch (const db::Error&) {
        k.kept = true; // what cannot be read is not emptied
        return k;
    }
    if (!k.rows.empty()) k.kept = true;
    return k;
}

namespace {
StepResult runEditSave(const EditSaveSteps& s);
} // namespace

StepResult RunEditSave(const EditSaveSteps& s) {
    StepResult r = runEditSave(s);
    // The client's row no longer held: when that is because the log-on itself has ended
    // (a supervisor's Log Off User, a take-over at another workstation), the user is told
    // so and what to do, not only that the file is not held.
    if (!r.ok() && !s.offline && r.number == db::err::LockedByOther && !s.lock.name.isEmpty() && LogonEnded())
        r.description = EndedLogonText(s.lock.name);
    return r;
}

namespace {
StepResult runEditSave(const EditSaveSteps& s) {
    // Taken before the master step (which reports what its work throws as the save's
    // failure), so a run without the windows' side stops before anything is written.
    WindowSide* const windows = s.offline ? nullptr : &TheWindowSide();
    return RunMasterStep([&] {
        // One master for the whole save: on a practice server one link and one reading of
        // its layout serve every step of it.
        std::unique_ptr<Master> kept;
        auto master = [&]() -> Master& {
            if (!kept) kept = Master::At(s.masterPath);
            return *kept;
        };
        if (!s.offline && s.checkLockFirst) {
            // Refuse before the working copy is touched when the lock is gone.
            if (!master().checkOrTakeLock(s.d, s.key, s.lock, s.takeLock)) {
                bool found = true;
                const QString named = master().holderOf(s.d, s.key, &found);
                if (!found) RefuseDeletedClient(s.d, s.key);
                const QString holder = s.takeLock ? named : QString();
                if (!holder.isEmpty() && holder.compare(s.lock.name, Qt::CaseInsensitive) != 0)
                    throw db::Error(db::err::LockedByOther,
                                    QStringLiteral("The %1 is in use by %2.").arg(SavedClientText(s.d, s.key), holder));
                throw db::Error(db::err::LockedByOther, QStringLiteral("The %1 is no longer held by this log-on.")
                                                            .arg(SavedClientText(s.d, s.key)));
            }
        }
        auto work = worktables::OpenWorkingCopy(s.workPath);
        Closer closer{*work};
        const bool stamps = hasStamps(*work, QStringLiteral("main"), s.d.clientTable);
        // The writer may add the client row afresh: the stamps (and an off-line save's
        // flag, which stays until the master holds the client) are kept across it.
        auto writeKeeping = [&](const QString& stamp) {
            db::Transaction t(*work);
            const WorkingRow was = workingRow(*work, s.d, s.key, stamps);
            s.writeWorking(*work);
            QStringList sets;
            QVariantList values;
            if (stamps) {
                sets << QStringLiteral("SaveStamp = ?") << QStringLiteral("BaseStamp = ?");
                values << (stamp.isEmpty() ? was.save : stamp) << was.base;
            }
            if (was.flagged && !s.offline) sets << QStringLiteral("TempSave = -1");
            if (!sets.isEmpty()) setWorking(*work, s.d, s.key, sets.join(QStringLiteral(", ")), values);
            t.commit();
        };
        if (s.offline) {
            writeKeeping(QString());
            return;
        }
        const WorkingRow before = workingRow(*work, s.d, s.key, stamps);
        // The master rows this save may replace: the ones the working copy was read from,
        // and its own, should an earlier try of this save have committed.
        QStringList accepted;
        const QStringList* check = nullptr;
        if (stamps) {
            accepted << before.base;
            if (before.pending()) accepted << before.save;
            bool keepsStamps = false;
            const NewerSave seen = master().lastSave(s.d, s.key, &keepsStamps);
            if (keepsStamps) check = &accepted;
            if (check && seen.found && !accepted.contains(seen.stamp)) {
                // Someone else saved the client since: his save goes only when the user says so.
                if (!windows->ReplaceNewerSave(s.d, seen)) refuseNewerSave(s.d, seen);
                accepted << seen.stamp;
            }
        }
        // An off-line save brought back stays flagged until the master holds it, so a save
        // that fails or is killed before then leaves it to the next start.
        writeKeeping(before.pending() ? before.save : NewSaveStamp());
        master().replaceClient(s.d, s.workPath, s.key, s.lock, check, work.get());
        try {
            db::Transaction t(*work);
            setWorking(*work, s.d, s.key,
                       stamps ? QStringLiteral("TempSave = 0, BaseStamp = SaveStamp") : QStringLiteral("TempSave = 0"),
                       {});
            t.commit();
        } catch (const db::Error&) {
            // The master holds the save. The flag left in the working copy brings the client
            // back at the next start, and that save finds its own stamp in the master.
        }
    });
}
} // namespace

namespace {

// The columns of a client row a save as new writes by the bookkeeping of the save, not
// from the client: two tries of the same client differ only in these.
bool BookkeepingColumn(const QString& c) {
    static const QStringList names = {QStringLiteral("UserName"),      QStringLiteral("LastUserName"),
                                      QStringLiteral("DateLastSaved"), QStringLiteral("TempSave"),
                                      QStringLiteral("SaveStamp"),     QStringLiteral("BaseStamp"),
                                      QStringLiteral("LockToken"),     QStringLiteral("In Use")};
    return names.contains(c, Qt::CaseInsensitive);
}

// The client row of `key` in the working copy, by column (empty: none).
QHash<QString, QVariant> clientRowValues(db::Database& work, const StoreDescriptor& d, double key) {
    const db::QueryResult r = work.Query(QStringLiteral("SELECT * FROM main.%1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                                             .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                                         {key});
    QHash<QString, QVariant> out;
    if (r.rows.empty()) return out;
    for (int c = 0; c < r.columns.size(); ++c)
        if (!BookkeepingColumn(r.columns[c])) out.insert(r.columns[c].toLower(), r.rows[0][c]);
    return out;
}

} // namespace

SaveNewOutcome RunSaveNew(const SaveNewSteps& s, PendingNumber& pending) {
    SaveNewOutcome r;
    auto onWork = [&](const std::function<void(db::Database&)>& f) {
        return RunMasterStep([&] {
            auto work = worktables::OpenWorkingCopy(s.workPath);
            Closer closer{*work};
            f(*work);
        });
    };
    // A number another master gave is none of this one's: it may be another client's here.
    if (pending.number != 0 && pending.master != s.masterPath) pending = {};
    // An off-line save of a client never stored: the stamp an earlier try of this save gave
    // it, and the number the master holds it under when that try committed there.
    QString stamp;
    if (s.dropPlaceholder) {
        r.step = onWork([&](db::Database& work) {
            if (!hasStamps(work, QStringLiteral("main"), s.d.clientTable)) return;
            const WorkingRow w = workingRow(work, s.d, worktables::PlaceholderKey, true);
            if (w.pending()) stamp = w.save;
        });
        if (!r.step.ok()) return r;
        if (!stamp.isEmpty() && pending.number == 0) {
            r.step = RunMasterStep([&] {
                const QVariant k = Master::At(s.masterPath)->keyOfStamp(s.d, stamp);
                if (!k.isNull()) pending = {k.toDouble(), stamp, s.masterPath};
            });
            if (!r.step.ok()) return r;
        }
    }
    // The last try under the pending number may have committed with its answer lost: the
    // master then holds that client under the number, by its stamp.
    bool earlierStored = false;
    if (pending.number != 0 && !pending.stamp.isEmpty()) {
        r.step = RunMasterStep([&] {
            const QVariant k = Master::At(s.masterPath)->keyOfStamp(s.d, pending.stamp);
            earlierStored = !k.isNull() && k.toDouble() == pending.number;
        });
        if (!r.step.ok()) return r;
    }
    // The same off-line save brought back carries the earlier try's stamp itself.
    const bool sameByStamp = earlierStored && !stamp.isEmpty() && stamp == pending.stamp;
    if (earlierStored && !sameByStamp) stamp = pending.stamp;
    if (stamp.isEmpty()) stamp = NewSaveStamp();
    bool stamps = false;
    double key = 0;
    for (;;) {
        if (pending.number == 0) {
            r.step = RunMasterStep([&] { pending.number = AllocateClientNumber(s.d, s.masterPath); });
            if (!r.step.ok()) return r;
            pending.stamp.clear();
            pending.master = s.masterPath;
        }
        key = pending.number;
        r.number = key;
        bool another = false;
        r.step = onWork([&](db::Database& work) {
            stamps = hasStamps(work, QStringLiteral("main"), s.d.clientTable);
            db::Transaction t(work);
            // The rows the earlier, stored try left under the number, to tell a retry of
            // that client from another client.
            const bool compare = earlierStored && !sameByStamp;
            QHash<QString, QVariant> earlier;
            if (compare && stamps && workingRow(work, s.d, key, true).save == pending.stamp)
                earlier = clientRowValues(work, s.d, key);
            DeleteClientRows(work, QStringLiteral("main"), s.d, key);
            s.writeRows(work, key);
            if (compare && (earlier.isEmpty() || earlier != clientRowValues(work, s.d, key))) {
                another = true; // rolled back: the rows go under a number of their own
                return;
            }
            if (s.saveAs)
                worktables::Rekey(work, s.lists, s.twinKey, key);
            else
                worktables::Store(work, s.lists, key, key);
            if (stamps) {
                setWorking(work, s.d, key, QStringLiteral("SaveStamp = ?, BaseStamp = NULL, TempSave = 0"), {stamp});
                // The off-line save carries the stamp too: killed after the master commit, the
                // next try finds the client stored under it.
                if (s.dropPlaceholder)
                    setWorking(work, s.d, worktables::PlaceholderKey, QStringLiteral("SaveStamp = ?"), {stamp});
            }
            t.commit();
        });
        if (!r.step.ok()) return r;
        if (!another) break;
        // Another client: the earlier one stays stored as it is (its lock given back, as
        // the working copy holds it no longer) and this one gets a new number and stamp.
        RunMasterStep([&] { ReleaseClientLock(s.d, s.masterPath, key, s.lock.name, s.lock.token); });
        pending = {};
        earlierStored = false;
        stamp = NewSaveStamp();
    }
    pending.stamp = stamps ? stamp : QString();
    r.step = RunMasterStep([&] {
        CopyNewClientToMaster(s.d, s.masterPath, s.workPath, key, s.lock, s.releaseKey, stamps ? stamp : QString());
    });
    if (!r.step.ok()) {
        // The screens look for the list rows where they were; the retry moves them again.
        onWork([&](db::Database& work) { RekeyWorkingTwins(work, s.lists, key, s.twinKey); });
        // A number another client holds is never tried again.
        if (r.step.number == db::err::DuplicateKey) pending = {};
        return r;
    }
    pending = {};
    // The master holds the client. The off-line save it came from leaves the working copy
    // (so no later start offers it again), in one transaction with the end of the save: a
    // kill before it leaves the flagged save, whose next try finds this copy by its stamp.
    onWork([&](db::Database& work) {
        db::Transaction t(work);
        if (stamps) setWorking(work, s.d, key, QStringLiteral("BaseStamp = SaveStamp"), {});
        if (s.dropPlaceholder) DeleteClientRows(work, QStringLiteral("main"), s.d, worktables::PlaceholderKey);
        // A Save As of an off-line save brought back: the copy holds it now.
        if (s.releaseKey != 0) setWorking(work, s.d, s.releaseKey, QStringLiteral("TempSave = 0"), {});
        t.commit();
    });
    return r;
}

OpenSteps RunOpen(const StoreDescriptor& d, const QString& workPath, const QString& masterPath, double key,
                  const LockHolder& lock, const std::function<void(db::Database& work)>& read) {
    OpenSteps o;
    bool tookFree = false;
    o.step = RunMasterStep([&] {
        auto work = worktables::OpenWorkingCopy(workPath);
        Closer closer{*work};
        const auto master = Master::At(masterPath);
        o.lock = master->takeOpenLock(d, *work, key, lock);
        if (o.lock.state != OpenLockStep::State::Taken) return;
        tookFree = o.lock.tookFree;
        {
            // Deferred: the master is only read, so the working file is the one file written.
            // The working file is this workstation's own; were another program writing it
            // just then, the emptying below would be refused as busy, not wait.
            db::Transaction t(*work, db::Database::Begin::Deferred);
            if (work->Scalar(QStringLiteral("SELECT count(*) FROM main.%1 WHERE COALESCE(TempSave, 0) <> 0")
                                 .arg(db::Quote(d.clientTable)))
                    .toInt() > 0) {
                o.offlineHeld = true;
                return;
            }
            EmptyClientTables(*work, QStringLiteral("main"), d);
            master->copyToWorking(d, *work, key);
            // The master row this copy was read from: the next save tells by it whether
            // someone else saved the client since.
            if (hasStamps(*work, QStringLiteral("main"), d.clientTable))
                setWorking(*work, d, key, QStringLiteral("BaseStamp = SaveStamp"), {});
            read(*work);
            t.commit();
        }
        master->finishOpen(*work);
    });
    if ((!o.step.ok() || o.offlineHeld) && tookFree)
        RunMasterStep([&] { ReleaseClientLock(d, masterPath, key, lock.name, lock.token); });
    return o;
}

} // namespace store
