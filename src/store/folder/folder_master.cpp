#include "store/folder/folder_master.h"

#include "data/ClientData.h"
#include "data/schema/schema_tables.h"
#include "platform/db/copy.h"
#include "platform/db/db.h"
#include "store/folder/master_db.h"
#include "store/master_upgrade.h"
#include "store/records/client_rows.h"
#include "store/records/client_store.h"
#include "store/server/server_master.h"
#include "store/sysadmin.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace store {

namespace {

using Closer = ConnectionCloser;
using rows::CopiedLayout;
using rows::CopyLayouts;
using rows::hasStamps;
using rows::number;
using rows::refuseNewerSave;

bool mineOrFree(const QString& holder, const QString& token, const LockHolder& lock) {
    if (holder.isEmpty()) return true;
    return !lock.token.isEmpty() && token == lock.token && holder.compare(lock.name, Qt::CaseInsensitive) == 0;
}

// The copied client row names the saver, and the lock is the log-on's.
void markHeld(db::Database& master, const StoreDescriptor& d, double key, const LockHolder& lock) {
    master.Execute(QStringLiteral("UPDATE main.%1 SET UserName = ?, LockToken = ? WHERE %2 = ?")
                       .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                   {lock.name, lock.token.isEmpty() ? QVariant() : QVariant(lock.token), key});
}

// Who saved the master row last, by its stamp (`alias` the master's file).
NewerSave masterSave(db::Database& conn, const QString& alias, const StoreDescriptor& d, double key) {
    NewerSave n;
    n.key = key;
    const db::QueryResult r = conn.Query(
        QStringLiteral("SELECT COALESCE(SaveStamp, ''), COALESCE(LastUserName, ''), COALESCE(DateLastSaved, 0) "
                       "FROM %1.%2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
            .arg(db::Quote(alias), db::Quote(d.clientTable), db::Quote(d.keyColumn)),
        {key});
    // A row without a stamp was last written by a program that keeps none (or put there by
    // hand): there is no save to compare with, and none is refused for it.
    if (r.rows.empty() || r.rows[0][0].toString().isEmpty()) return n;
    n.found = true;
    n.stamp = r.rows[0][0].toString();
    n.user = r.rows[0][1].toString();
    n.dateSaved = r.rows[0][2].toDouble();
    return n;
}

// The log-on a save writes under (CheckLogonBefore): the register's file is attached to the
// master's connection to be read only, so its read lock stands to the master's commit, and a
// supervisor's Log Off User ending the log-on meanwhile either waits for that commit (and
// then frees what the save held with every other row of the name) or has ended it first
// and the save is refused.
LogonCheck attachRegister(db::Database& master, const LockHolder& lock) {
    const LogonCheck c = CheckLogonBefore(lock, !IsServerLocation(lock.registerPath));
    if (c.inTransaction) master.Attach(lock.registerPath, QStringLiteral("reg"), db::Database::AttachMode::ReadOnly);
    return c;
}
// Inside the master's transaction, before anything is written.
void requireLogon(db::Database& master, const LogonCheck& c, const LockHolder& lock) {
    if (c.inTransaction &&
        master.Scalar(QStringLiteral("SELECT count(*) FROM reg.UserNames WHERE UserName = ? COLLATE NOCASE AND "
                                     "COALESCE(LoggedOn, 0) <> 0 AND LogonToken = ?"),
                      {lock.name, lock.token})
                .toInt() == 0)
        RefuseEndedLogon(lock);
}
void detachRegister(db::Database& master, const LogonCheck& c) {
    if (c.inTransaction) DetachAfterCommit(master, QStringLiteral("reg"));
}

void requireWorkingRow(db::Database& master, const StoreDescriptor& d, double key) {
    if (master
            .Scalar(QStringLiteral("SELECT count(*) FROM work.%1 WHERE %2 = ?")
                        .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                    {key})
            .toInt() != 1)
        throw db::Error(db::err::NoCurrentRecord,
                        QStringLiteral("The working copy holds no row for the %1 %2.").arg(d.noun, number(key)));
}

// The one-row count of the numbers given, raised to `to` and never lowered.
void raiseNumberCounter(db::Database& master, double to) {
    const QString counter = db::Quote(schema::FileNumberTable);
    const QString column = db::Quote(schema::FileNumberColumn);
    if (master.Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(counter)).toInt() == 0)
        master.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(counter, column), {to});
    else
        master.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE COALESCE(%2, 0) < ?").arg(counter, column), {to, to});
}

// The alias the open attaches the master under, on the working copy's connection.
const QString OpenAlias = QStringLiteral("master");

} // namespace

namespace {

// A row of the statement being stepped.
class SteppedRow final : public ListRow {
  public:
    explicit SteppedRow(sqlite3_stmt* st) : st_(st) {}
    bool isNull(int c) const override { return sqlite3_column_type(st_, c) == SQLITE_NULL; }
    QString text(int c) const override {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, c));
        return t ? QString::fromUtf8(t, sqlite3_column_bytes(st_, c)) : QString();
    }
    double number(int c) const override { return sqlite3_column_double(st_, c); }

  private:
    sqlite3_stmt* st_;
};

} // namespace

namespace {

// "(key IN (?, ...) OR SaveStamp IN (?, ...))" over the kept clients; their values go to `params`.
QString keptCondition(db::Database& m, const StoreDescriptor& d, const KeptClients& kept, QVariantList& params) {
    QStringList parts;
    if (!kept.keys.empty()) {
        QStringList marks;
        for (double k : kept.keys) {
            marks << QStringLiteral("?");
            params << k;
        }
        parts << QStringLiteral("%1 IN (%2)").arg(db::Quote(d.keyColumn), marks.join(QLatin1Char(',')));
    }
    if (!kept.stamps.isEmpty() && m.ColumnExists(d.clientTable, "SaveStamp")) {
        QStringList marks;
        for (const QString& st : kept.stamps) {
            marks << QStringLiteral("?");
            params << st;
        }
        parts << QStringLiteral("COALESCE(SaveStamp, '') IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    return parts.isEmpty() ? QStringLiteral("0")
                           : QStringLiteral("(") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// One transaction on the master file.
template <class F> void inOneTransaction(const QString& path, F&& step) {
    auto m = OpenMaster(path);
    db::Transaction t(*m);
    step(*m);
    t.commit();
    m->Close();
}

} // namespace

void FolderMaster::snapshotTo(const QString& path) {
    // Opened read-only: the snapshot reads the master once, consistently, and nothing
    // through this connection can change it. While another workstation commits a save it
    // waits as the stores wait for the master, then reads that save whole.
    auto master = db::Database::OpenReadOnly(masterPath, data::CD().app.MasterBusyTimeoutMs);
    db::CopyInto(*master, path);
    master->Close();
}

double FolderMaster::readVersion() {
    auto d = OpenMasterForReading(masterPath);
    Closer c{*d};
    // Network mode writes every master (the locks, the saves): one that can only be read
    // is refused here, with its cause, rather than at the first save.
    if (sqlite3_db_readonly(d->handle(), "main") == 1 || !QFileInfo(QFileInfo(d->path()).absolutePath()).isWritable())
        throw db::Error(
            db::err::NoPermission,
            QStringLiteral("The database %1 can only be read (it or its folder is read-only).").arg(masterPath));
    const db::QueryResult q = d->Query(QStringLiteral("SELECT UpdateDB FROM DefInvOpt LIMIT 1"));
    return !q.rows.empty() && !q.rows[0].isEmpty() ? q.rows[0][0].toDouble() : 0;
}

OpenLockStep FolderMaster::takeOpenLock(const StoreDescriptor& d, db::Database& work, double key,
                                        const LockHolder& lock) {
    // One connection for both steps of the open, the working copy its main file and the
    // master attached to be written: each step writes one of the two files alone.
    AttachMasterToWrite(work, masterPath, OpenAlias);
    return TakeOpenLock(work, OpenAlias, d, key, lock.name, lock.token);
}

void FolderMaster::copyToWorking(const StoreDescriptor& d, db::Database& work, double key) {
    CopyClientRows(work, OpenAlias, QStringLiteral("main"), d, key, DroppedColumns::Skipped);
}

void FolderMaster::finishOpen(db::Database& work) { DetachAfterCommit(work, OpenAlias); }

QString FolderMaster::holderOf(const StoreDescriptor& d, double key, bool* found) {
    auto m = OpenMasterForReading(masterPath);
    Closer c{*m};
    const QVariant holder = m->Scalar(QStringLiteral("SELECT COALESCE(UserName, '') FROM main.%1 WHERE %2 = ?")
                                          .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                                      {key});
    if (found) *found = !holder.isNull();
    return holder.toString();
}

NewerSave FolderMaster::lastSave(const StoreDescriptor& d, double key, bool* stamps) {
    auto m = OpenMasterForReading(masterPath);
    Closer c{*m};
    const bool kept = hasStamps(*m, QStringLiteral("main"), d.clientTable);
    if (stamps) *stamps = kept;
    if (!kept) return NewerSave{};
    return masterSave(*m, QStringLiteral("main"), d, key);
}

QVariant FolderMaster::keyOfStamp(const StoreDescriptor& d, const QString& stamp) {
    auto m = OpenMasterForReading(masterPath);
    Closer c{*m};
    if (!hasStamps(*m, QStringLiteral("main"), d.clientTable)) return {};
    return m->Scalar(QStringLiteral("SELECT %1 FROM main.%2 WHERE SaveStamp = ? ORDER BY rowid LIMIT 1")
                         .arg(db::Quote(d.keyColumn), db::Quote(d.clientTable)),
                     {stamp});
}

void FolderMaster::checkReach(const QString& table) {
    auto d = OpenMasterForReading(masterPath);
    Closer c{*d};
    if (!table.isEmpty() && !d->TableExists(table))
        throw db::Error(
            db::err::ObjectNotFound,
            QStringLiteral("The database %1 has no table %2: it is not the right database.").arg(masterPath, table));
}

void FolderMaster::readList(const char* table, const QStringList& columns, const std::function<void(size_t)>& room,
                            const std::function<void(const ListRow&)>& row) {
    auto master = OpenMasterForReading(masterPath);
    ConnectionCloser closing{*master};
    const QString t = db::Quote(QString::fromUtf8(table));
    // Stepped straight off the engine in the table's own order: a walk of an index would
    // visit the table's pages out of order.
    if (room) room(static_cast<size_t>(master->Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toLongLong()));
    QStringList cols;
    for (const QString& c : columns) cols << db::Quote(c);
    const QByteArray sql =
        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(cols.join(QLatin1Char(',')), t).toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(master->handle(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw db::Error(db::err::TableNotFound, QString::fromUtf8(sqlite3_errmsg(master->handle())));
    const SteppedRow current(st);
    int rc = SQLITE_ROW;
    try {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(current);
    } catch (...) {
        sqlite3_finalize(st);
        throw;
    }
    const QString error = QString::fromUtf8(sqlite3_errmsg(master->handle()));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw db::Error(rc == SQLITE_BUSY ? db::err::LockedByOther : db::err::NetworkLost3043, error);
}

void FolderMaster::releaseForLogOff(const StoreDescriptor& d, const QString& name, const QString& token, bool allOfName,
                                    const KeptClients& kept) {
    inOneTransaction(masterPath, [&](db::Database& m) {
        QVariantList params;
        const QString table = db::Quote(d.clientTable);
        const bool tokens = m.ColumnExists(d.clientTable, "LockToken");
        QString which;
        if (!tokens || allOfName) {
            which = QStringLiteral("UserName = ? COLLATE NOCASE");
            params << name;
        } else {
            which = QStringLiteral("(LockToken = ? OR (UserName = ? COLLATE NOCASE AND COALESCE(LockToken, '') = ''))");
            params << token << name;
        }
        const QString keep = keptCondition(m, d, kept, params);
        m.Execute(QStringLiteral("UPDATE %1 SET UserName = ''%2 WHERE %3 AND NOT %4")
                      .arg(table, tokens ? QStringLiteral(", LockToken = NULL") : QString(), which, keep),
                  params);
    });
}

void FolderMaster::settleAfterLogOn(const StoreDescriptor& d, const QString& name, const QString& token,
                                    const KeptClients& kept) {
    inOneTransaction(masterPath, [&](db::Database& m) {
        const QString table = db::Quote(d.clientTable);
        if (!m.ColumnExists(d.clientTable, "LockToken")) {
            // A master built before log-on tokens: the name is the whole lock.
            return;
        }
        const QString older = QStringLiteral("UserName = ? COLLATE NOCASE AND COALESCE(LockToken, '') <> ?");
        if (!kept.empty()) {
            // The clients of this workstation's off-line saves are the user's again.
            QVariantList params{token, name, token};
            const QString keep = keptCondition(m, d, kept, params);
            m.Execute(QStringLiteral("UPDATE %1 SET LockToken = ? WHERE %2 AND %3").arg(table, older, keep), params);
        }
        QVariantList params{name, token};
        const QString keep = keptCondition(m, d, kept, params);
        m.Execute(
            QStringLiteral("UPDATE %1 SET UserName = '', LockToken = NULL WHERE %2 AND NOT %3").arg(table, older, keep),
            params);
    });
}

void FolderMaster::releaseUserLocks(const char* table, const QString& name, const QString& token) {
    inOneTransaction(masterPath, [&](db::Database& d) {
        const QString tbl = db::Quote(table);
        if (!d.ColumnExists(table, "LockToken")) {
            // A master built before log-on tokens: every row under the name.
            d.Execute(QStringLiteral("UPDATE %1 SET UserName = '' WHERE UserName = ? COLLATE NOCASE").arg(tbl), {name});
        } else if (token.isEmpty()) {
            d.Execute(QStringLiteral("UPDATE %1 SET UserName = '', LockToken = NULL WHERE UserName = ? COLLATE NOCASE")
                          .arg(tbl),
                      {name});
        } else {
            d.Execute(QStringLiteral("UPDATE %1 SET UserName = '', LockToken = NULL WHERE LockToken = ? OR "
                                     "(UserName = ? COLLATE NOCASE AND COALESCE(LockToken, '') = '')")
                          .arg(tbl),
                      {token, name});
        }
    });
}

std::vector<std::pair<double, QStringList>>
FolderMaster::clientsHeldBy(const char* table, const char* key, const QStringList& labels, const QString& name) {
    auto d = OpenMasterForReading(masterPath);
    Closer c{*d};
    QStringList cols;
    for (const QString& l : labels) cols << QStringLiteral("COALESCE(%1, '')").arg(db::Quote(l));
    const db::QueryResult q =
        d->Query(QStringLiteral("SELECT %1%2 FROM %3 WHERE UserName = ? COLLATE NOCASE ORDER BY %1")
                     .arg(db::Quote(key), cols.isEmpty() ? QString() : QLatin1Char(',') + cols.join(QLatin1Char(',')),
                          db::Quote(table)),
                 {name});
    std::vector<std::pair<double, QStringList>> held;
    for (const QVariantList& r : q.rows) {
        QStringList texts;
        for (qsizetype i = 1; i < r.size(); ++i) texts << r[i].toString();
        held.emplace_back(r[0].toDouble(), texts);
    }
    return held;
}

bool FolderMaster::checkOrTakeLock(const StoreDescriptor& d, double key, const LockHolder& lock, bool take) {
    auto m = OpenMaster(masterPath);
    Closer closer{*m};
    if (lock.name.isEmpty())
        return m->Scalar(QStringLiteral("SELECT count(*) FROM main.%1 WHERE %2 = ? AND COALESCE(UserName, '') = ''")
                             .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                         {key})
                   .toInt() == 1;
    // A lock taken under a log-on that has ended would be a hold nobody frees: the log-on
    // is asked in the same transaction.
    const LogonCheck logon = attachRegister(*m, lock);
    bool held = false;
    {
        db::Transaction t(*m, take ? db::Database::Begin::Immediate : db::Database::Begin::Deferred);
        requireLogon(*m, logon, lock);
        held = take ? TakeClientLock(*m, d.lockTable(), key, lock.name, lock.token)
                    : HoldsClientLock(*m, d.lockTable(), key, lock.name, lock.token);
        if (held) t.commit();
    }
    detachRegister(*m, logon);
    return held;
}

void FolderMaster::replacePracticeRows(const StoreDescriptor& d, const QString& workPath) {
    if (!*d.sharedTable) return;
    auto master = OpenMaster(masterPath);
    Closer closer{*master};
    master->Attach(workPath, QStringLiteral("work"), db::Database::AttachMode::ReadOnly);
    {
        // The write transaction holds the file against every other writer until it ends.
        db::Transaction t(*master);
        const QString list =
            CopyLayouts(*master, QStringLiteral("main"), QStringLiteral("work")).of({d.sharedTable, {}}).quoted;
        master->Execute(QStringLiteral("DELETE FROM main.%1").arg(db::Quote(d.sharedTable)));
        master->Execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM work.%1 ORDER BY rowid")
                            .arg(db::Quote(d.sharedTable), list));
        t.commit();
    }
    DetachAfterCommit(*master, QStringLiteral("work"));
}

void FolderMaster::keepNewestPracticeRow(const char* table) {
    {
        auto d = OpenMasterForReading(masterPath);
        Closer closer{*d};
        if (d->Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::Quote(table))).toInt() <= 1) return;
    }
    auto master = OpenMaster(masterPath);
    Closer closer{*master};
    db::Transaction t(*master);
    master->Execute(QStringLiteral("DELETE FROM %1 WHERE rowid <> (SELECT max(rowid) FROM %1)").arg(db::Quote(table)));
    t.commit();
}

void FolderMaster::replaceClient(const StoreDescriptor& d, const QString& workPath, double key, const LockHolder& lock,
                                 const QStringList* acceptedStamps, db::Database* openWork) {
    (void)openWork; // the master's connection attaches the file itself
    auto master = OpenMaster(masterPath);
    Closer closer{*master};
    master->Attach(workPath, QStringLiteral("work"), db::Database::AttachMode::ReadOnly);
    const LogonCheck logon = attachRegister(*master, lock);
    {
        db::Transaction t(*master);
        // The row held under the log-on's token is not enough: a log-on taken over or
        // logged off keeps its token on rows not yet freed.
        requireLogon(*master, logon, lock);
        const bool held =
            lock.name.isEmpty()
                ? master->Scalar(
                            QStringLiteral("SELECT count(*) FROM main.%1 WHERE %2 = ? AND COALESCE(UserName, '') = ''")
                                .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                            {key})
                          .toInt() == 1
                : HoldsClientLock(*master, d.lockTable(), key, lock.name, lock.token);
        if (!held) {
            if (master
                    ->Scalar(QStringLiteral("SELECT count(*) FROM main.%1 WHERE %2 = ?")
                                 .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                             {key})
                    .toInt() == 0)
                RefuseDeletedClient(d, key);
            throw db::Error(db::err::LockedByOther,
                            QStringLiteral("The %1 %2 is no longer held by this log-on.").arg(d.noun, number(key)));
        }
        // Checked again where it counts: someone may have saved while the question was open.
        if (acceptedStamps && hasStamps(*master, QStringLiteral("main"), d.clientTable)) {
            const NewerSave n = masterSave(*master, QStringLiteral("main"), d, key);
            if (n.found && !acceptedStamps->contains(n.stamp)) refuseNewerSave(d, n);
        }
        requireWorkingRow(*master, d, key);
        DeleteClientRows(*master, QStringLiteral("main"), d, key);
        CopyClientRows(*master, QStringLiteral("work"), QStringLiteral("main"), d, key);
        markHeld(*master, d, key, lock);
        t.commit();
    }
    detachRegister(*master, logon);
    DetachAfterCommit(*master, QStringLiteral("work"));
}

void FolderMaster::deleteClient(const StoreDescriptor& d, double key, const LockHolder& lock) {
    auto master = OpenMaster(masterPath);
    Closer closer{*master};
    db::Transaction t(*master);
    const db::QueryResult row =
        master->Query(QStringLiteral("SELECT COALESCE(UserName, ''), COALESCE(LockToken, '') FROM main.%1 WHERE %2 = ?")
                          .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                      {key});
    if (row.rows.empty())
        throw db::Error(db::err::NoCurrentRecord,
                        QStringLiteral("The %1 %2 is not in the master.").arg(d.noun, number(key)));
    const QString holder = row.rows[0][0].toString();
    if (!mineOrFree(holder, row.rows[0][1].toString(), lock))
        throw db::Error(db::err::LockedByOther, QStringLiteral("The %1 is in use by %2.").arg(d.noun, holder));
    DeleteClientRows(*master, QStringLiteral("main"), d, key);
    // The number of a deleted client is never given again, also one the counter has not
    // seen yet (a client stored before the counter, or the highest deleted before any new
    // number was given): the counter is raised past it in the same transaction.
    if (IsGivenFileNumber(key) && master->TableExists(schema::FileNumberTable)) raiseNumberCounter(*master, key);
    t.commit();
}

double FolderMaster::allocateNumber(const StoreDescriptor& d) {
    auto master = OpenMaster(masterPath);
    Closer closer{*master};
    const QString counter = db::Quote(schema::FileNumberTable);
    const QString column = db::Quote(schema::FileNumberColumn);
    db::Transaction t(*master);
    const double counted =
        master->Scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(column, counter)).toDouble();
    // Only numbers a save gives count: a client left under another (the working copy's
    // placeholder) would leave no number at all.
    const double stored = master
                              ->Scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE %1 >= 1 AND %1 <= ?")
                                           .arg(db::Quote(d.keyColumn), db::Quote(d.clientTable)),
                                       {HighestFileNumber})
                              .toDouble();
    const double next = std::max(counted, stored) + 1;
    if (next > HighestFileNumber)
        throw db::Error(db::err::Overflow, QStringLiteral("The master holds %1 number %2, the highest a %1 can have: "
                                                          "no new number is left.")
                                               .arg(d.noun, number(next - 1)));
    raiseNumberCounter(*master, next);
    t.commit();
    return next;
}

void FolderMaster::copyNewClient(const StoreDescriptor& d, const QString& workPath, double key, const LockHolder& lock,
                                 double releaseKey, const QString& stamp) {
    auto master = OpenMaster(masterPath);
    Closer closer{*master};
    master->Attach(workPath, QStringLiteral("work"), db::Database::AttachMode::ReadOnly);
    const LogonCheck logon = attachRegister(*master, lock);
    {
        db::Transaction t(*master);
        requireLogon(*master, logon, lock);
        const bool stamps = !stamp.isEmpty() && hasStamps(*master, QStringLiteral("main"), d.clientTable);
        const db::QueryResult there = master->Query(
            QStringLiteral("SELECT COALESCE(UserName, ''), COALESCE(LockToken, ''), %3 FROM main.%1 WHERE %2 = ?")
                .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn),
                     stamps ? QStringLiteral("COALESCE(SaveStamp, '')") : QStringLiteral("''")),
            {key});
        for (const auto& row : there.rows) {
            // Only the row an earlier try of this save committed may be written over: one
            // this log-on holds, or one that carries the save's stamp (a try killed after
            // its commit, under a log-on since ended) and no other user holds.
            const QString holder = row[0].toString();
            const bool mine = !lock.token.isEmpty() && row[1].toString() == lock.token &&
                              holder.compare(lock.name, Qt::CaseInsensitive) == 0;
            const bool ours = stamps && row[2].toString() == stamp;
            if (mine) continue;
            if (ours && (holder.isEmpty() || holder.compare(lock.name, Qt::CaseInsensitive) == 0)) continue;
            if (ours)
                throw db::Error(db::err::LockedByOther,
                                QStringLiteral("The %1 is in use by %2.").arg(SavedClientText(d, key), holder));
            throw db::Error(
                db::err::DuplicateKey,
                QStringLiteral("The %1 number %2 is already in use in the master.").arg(d.noun, number(key)));
        }
        requireWorkingRow(*master, d, key);
        DeleteClientRows(*master, QStringLiteral("main"), d, key);
        CopyClientRows(*master, QStringLiteral("work"), QStringLiteral("main"), d, key);
        markHeld(*master, d, key, lock);
        // The source is freed, never the new row: a source whose row went (deleted by a program
        // that left the counter below its number) may see its number given again.
        if (releaseKey != 0 && releaseKey != key && !lock.name.isEmpty())
            master->Execute(QStringLiteral("UPDATE main.%1 SET UserName = '', LockToken = NULL WHERE %2 = ? AND "
                                           "UserName = ? COLLATE NOCASE AND COALESCE(LockToken, '') = ?")
                                .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                            {releaseKey, lock.name, lock.token});
        t.commit();
    }
    detachRegister(*master, logon);
    DetachAfterCommit(*master, QStringLiteral("work"));
}

bool FolderMaster::releaseLock(const StoreDescriptor& d, double key, const QString& name, const QString& token) {
    auto m = OpenMaster(masterPath);
    Closer closer{*m};
    const int n = m->Execute(QStringLiteral("UPDATE main.%1 SET UserName = '', LockToken = NULL WHERE %2 = ? AND "
                                            "UserName = ? COLLATE NOCASE AND COALESCE(LockToken, '') = ?")
                                 .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                             {key, name, token});
    return n == 1;
}

} // namespace store
