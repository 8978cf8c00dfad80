#include "store/records/client_store.h"
#include "store/records/person_store.h"
#include "data/ClientData.h"

#include "data/schema/schema_tables.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/copy.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/master.h"
#include "store/server/server_master.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <mutex>

namespace store {

namespace {

QString qualified(const QString& alias, const QString& table) {
    return db::Quote(alias) + QLatin1Char('.') + db::Quote(table);
}

QString number(double key) { return QString::number(key, 'f', 0); }

// Column names of a table in the file `alias` (stored order).
QStringList columnsOf(db::Database& conn, const QString& alias, const QString& table) {
    const db::QueryResult r =
        conn.Query(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {table, alias});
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
    const db::QueryResult r = conn.Query(
        QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'table'").arg(db::Quote(alias)));
    for (const auto& row : r.rows) texts.insert(row.at(0).toString().toLower(), row.at(1).toString());
    return texts;
}

QStringList copiedColumnsOf(db::Database& conn, const QString& targetAlias, const QString& sourceAlias,
                            const StoredTable& t, QStringList* dropped = nullptr) {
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

// The columns a copy names, worked out once for each pair of table layouts. A table's
// columns are fixed by its CREATE text, so the same two texts (and left-outs) give the same
// list in any file: a master or working copy changed by an upgrade has new texts and is
// worked out afresh.
struct CopiedLayout {
    QStringList columns;
    QString quoted;      // the columns quoted and joined, as the copy's statement names them
    QStringList dropped; // the source's columns (not left out) that the target lacks
};

class CopyLayouts {
  public:
    CopyLayouts(db::Database& conn, const QString& targetAlias, const QString& sourceAlias)
        : conn_(conn), targetAlias_(targetAlias), sourceAlias_(sourceAlias),
          target_(createTexts(conn, targetAlias)), source_(createTexts(conn, sourceAlias)) {}

    CopiedLayout of(const StoredTable& t) {
        const QString name = QString::fromLatin1(t.table).toLower();
        const auto target = target_.constFind(name), source = source_.constFind(name);
        if (target == target_.cend() || source == source_.cend() || target->isEmpty() || source->isEmpty())
            return worked(t); // names what is missing
        const QString key = *target + QChar(0) + *source + QChar(0) + t.leftOut.join(QChar(0));
        {
            std::lock_guard<std::mutex> hold(mutex());
            const auto known = cache().constFind(key);
            if (known != cache().cend()) return *known;
        }
        CopiedLayout l = worked(t);
        std::lock_guard<std::mutex> hold(mutex());
        cache().insert(key, l);
        return l;
    }

  private:
    CopiedLayout worked(const StoredTable& t) {
        CopiedLayout l;
        l.columns = copiedColumnsOf(conn_, targetAlias_, sourceAlias_, t, &l.dropped);
        QStringList quoted;
        for (const QString& c : l.columns) quoted << db::Quote(c);
        l.quoted = quoted.join(QLatin1Char(','));
        return l;
    }
    static QHash<QString, CopiedLayout>& cache() {
        static QHash<QString, CopiedLayout> c;
        return c;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    db::Database& conn_;
    QString targetAlias_, sourceAlias_;
    QHash<QString, QString> target_, source_;
};

using Closer = ConnectionCloser;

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

// ---- The stamps of the saves ----
// SaveStamp: in the master, the save that wrote the client row last (it travels with the
// copy); in the working copy, the stamp of the save in hand, given before its master
// commit. BaseStamp (working copy only, left out of every copy): the master's SaveStamp
// when the working copy was last read from or written to the master. A file built before
// the stamps has neither column: its saves go on without them.

bool hasStamps(db::Database& conn, const QString& alias, const char* table) {
    return conn
               .Scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?, ?) WHERE lower(name) IN "
                                      "('savestamp', 'basestamp')"),
                       {QString::fromLatin1(table), alias})
               .toInt() == 2;
}

// The client row of the working copy: its off-line flag and its stamps.
struct WorkingRow {
    bool found = false;
    bool flagged = false;  // TempSave: an off-line save
    QString save, base;
    // A save given its stamp that may have reached the master, not yet known to have.
    bool pending() const { return !save.isEmpty() && save != base; }
};
WorkingRow workingRow(db::Database& work, const StoreDescriptor& d, double key, bool stamps) {
    WorkingRow w;
    const QString cols = stamps ? QStringLiteral("COALESCE(TempSave, 0), COALESCE(SaveStamp, ''), COALESCE(BaseStamp, '')")
                                : QStringLiteral("COALESCE(TempSave, 0), '', ''");
    const db::QueryResult r =
        work.Query(QStringLiteral("SELECT %1 FROM main.%2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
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

[[noreturn]] void refuseNewerSave(const StoreDescriptor& d, const NewerSave& n) {
    throw db::Error(SavedElsewhereNumber, NewerSaveText(d, n) + QStringLiteral(" It was not replaced."));
}

void requireWorkingRow(db::Database& master, const StoreDescriptor& d, double key) {
    if (master.Scalar(QStringLiteral("SELECT count(*) FROM work.%1 WHERE %2 = ?")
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

// A master in the practice's server folder: a SQLite file shared through the folder, each
// step one transaction on a connection whose main file is the master (the working copy
// attached where rows come from it), so a step killed at any point leaves the master with
// the old client or the new one whole.
class FolderMaster final : public Master {
  public:
    explicit FolderMaster(const QString& path) : masterPath(path) {}
    double readVersion() override;
    void checkReach(const QString& table) override;
    void readList(const char* table, const QStringList& columns, const std::function<void(size_t)>& room,
                  const std::function<void(const ListRow&)>& row) override;
    OpenLockStep takeOpenLock(const StoreDescriptor& d, db::Database& work, double key, const LockHolder& lock) override;
    void copyToWorking(const StoreDescriptor& d, db::Database& work, double key) override;
    void finishOpen(db::Database& work) override;
    bool releaseLock(const StoreDescriptor& d, double key, const QString& name, const QString& token) override;
    bool checkOrTakeLock(const StoreDescriptor& d, double key, const LockHolder& lock, bool take) override;
    void releaseForLogOff(const StoreDescriptor& d, const QString& name, const QString& token, bool allOfName,
                          const KeptClients& kept) override;
    void settleAfterLogOn(const StoreDescriptor& d, const QString& name, const QString& token,
                          const KeptClients& kept) override;
    void releaseUserLocks(const char* table, const QString& name, const QString& token) override;
    std::vector<std::pair<double, QStringList>> clientsHeldBy(const char* table, const char* key, const QStringList& labels,
                                                              const QString& name) override;
    QString holderOf(const StoreDescriptor& d, double key) override;
    NewerSave lastSave(const StoreDescriptor& d, double key, bool* stamps = nullptr) override;
    QVariant keyOfStamp(const StoreDescriptor& d, const QString& stamp) override;
    void replaceClient(const StoreDescriptor& d, const QString& workPath, double key, const LockHolder& lock,
                       const QStringList* acceptedStamps, db::Database* openWork = nullptr) override;
    void deleteClient(const StoreDescriptor& d, double key, const LockHolder& lock) override;
    double allocateNumber(const StoreDescriptor& d) override;
    void copyNewClient(const StoreDescriptor& d, const QString& workPath, double key, const LockHolder& lock,
                       double releaseKey, const QString& stamp) override;
    void snapshotTo(const QString& path) override;
    void replacePracticeRows(const StoreDescriptor& d, const QString& workPath) override;
    StepResult upgrade(ServerFileKind kind, QHash<QString, bool>& built, bool& added) override {
        (void)built; // a file is brought up to date by itself
        StepResult r = UpgradeMasterFile(masterPath, kind, added);
        if (r.ok() && *PracticeTableOf(kind)) r = RunMasterStep([&] { keepNewestPracticeRow(PracticeTableOf(kind)); });
        return r;
    }

  private:
    void keepNewestPracticeRow(const char* table);
    const QString masterPath;
};

// The alias the open attaches the master under, on the working copy's connection.
const QString OpenAlias = QStringLiteral("master");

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
        throw db::Error(db::err::NoPermission,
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

QString FolderMaster::holderOf(const StoreDescriptor& d, double key) {
    auto m = OpenMasterForReading(masterPath);
    Closer c{*m};
    return m->Scalar(QStringLiteral("SELECT COALESCE(UserName, '') FROM main.%1 WHERE %2 = ?")
                         .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                     {key})
        .toString();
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
        throw db::Error(db::err::ObjectNotFound,
                        QStringLiteral("The database %1 has no table %2: it is not the right database.").arg(masterPath, table));
}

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
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(cols.join(QLatin1Char(',')), t).toUtf8();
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
    return parts.isEmpty() ? QStringLiteral("0") : QStringLiteral("(") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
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
        m.Execute(QStringLiteral("UPDATE %1 SET UserName = '', LockToken = NULL WHERE %2 AND NOT %3").arg(table, older, keep),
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
            d.Execute(QStringLiteral("UPDATE %1 SET UserName = '', LockToken = NULL WHERE UserName = ? COLLATE NOCASE").arg(tbl),
                      {name});
        } else {
            d.Execute(QStringLiteral("UPDATE %1 SET UserName = '', LockToken = NULL WHERE LockToken = ? OR "
                                     "(UserName = ? COLLATE NOCASE AND COALESCE(LockToken, '') = '')")
                          .arg(tbl),
                      {token, name});
        }
    });
}

std::vector<std::pair<double, QStringList>> FolderMaster::clientsHeldBy(const char* table, const char* key,
                                                                        const QStringList& labels, const QString& name) {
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

ReleaseFailedNotice& TellReleaseFailed() {
    static ReleaseFailedNotice notice;
    return notice;
}

StepResult ReleaseOnUnload(const StoreDescriptor& d, const QString& masterPath, double key, const LockHolder& lock) {
    const StepResult r = RunMasterStep([&] { ReleaseClientLock(d, masterPath, key, lock.name, lock.token); });
    if (!r.ok() && TellReleaseFailed()) {
        ReleaseResult failed;
        failed.failed << masterPath;
        failed.firstFailure = r.description;
        failed.firstNumber = r.number;
        TellReleaseFailed()(failed);
    }
    return r;
}

bool FolderMaster::checkOrTakeLock(const StoreDescriptor& d, double key, const LockHolder& lock, bool take) {
    auto m = OpenMaster(masterPath);
    Closer closer{*m};
    if (lock.name.isEmpty())
        return m->Scalar(QStringLiteral("SELECT count(*) FROM main.%1 WHERE %2 = ? AND COALESCE(UserName, '') = ''")
                             .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                         {key})
                   .toInt() == 1;
    if (!take) return HoldsClientLock(*m, d.lockTable(), key, lock.name, lock.token);
    db::Transaction t(*m);
    const bool held = TakeClientLock(*m, d.lockTable(), key, lock.name, lock.token);
    if (held) t.commit();
    return held;
}

void RekeyWorkingTwins(db::Database& work, const worktables::Catalogue& cat, double from, double to) {
    db::Transaction t(work);
    for (const auto& table : cat.tables)
        work.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(db::Quote(table.twin), db::Quote(cat.keyColumn)),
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
        conn.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(qualified(alias, t.table), db::Quote(d.keyColumn)),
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

void FolderMaster::replacePracticeRows(const StoreDescriptor& d, const QString& workPath) {
    if (!*d.sharedTable) return;
    auto master = OpenMaster(masterPath);
    Closer closer{*master};
    master->Attach(workPath, QStringLiteral("work"), db::Database::AttachMode::ReadOnly);
    {
        // The write transaction holds the file against every other writer until it ends.
        db::Transaction t(*master);
        const QString list = CopyLayouts(*master, QStringLiteral("main"), QStringLiteral("work")).of({d.sharedTable, {}}).quoted;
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

void StorePracticeRows(const StoreDescriptor& d, const QString& masterPath, const QString& workPath) {
    Master::At(masterPath)->replacePracticeRows(d, workPath);
}

const char* PracticeTableOf(ServerFileKind kind) {
    return kind == ServerFileKind::PersonMaster ? PersonDescriptor().sharedTable : "";
}

void FolderMaster::replaceClient(const StoreDescriptor& d, const QString& workPath, double key, const LockHolder& lock,
                                 const QStringList* acceptedStamps, db::Database* openWork) {
    (void)openWork; // the master's connection attaches the file itself
    auto master = OpenMaster(masterPath);
    Closer closer{*master};
    master->Attach(workPath, QStringLiteral("work"), db::Database::AttachMode::ReadOnly);
    {
        db::Transaction t(*master);
        const bool held =
            lock.name.isEmpty()
                ? master->Scalar(QStringLiteral("SELECT count(*) FROM main.%1 WHERE %2 = ? AND COALESCE(UserName, '') = ''")
                                     .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                                 {key})
                          .toInt() == 1
                : HoldsClientLock(*master, d.lockTable(), key, lock.name, lock.token);
        if (!held)
            throw db::Error(db::err::LockedByOther,
                            QStringLiteral("The %1 %2 is no longer held by this log-on.").arg(d.noun, number(key)));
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
    const double stored =
        master->Scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE %1 >= 1 AND %1 <= ?")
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
    {
        db::Transaction t(*master);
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
                                QStringLiteral("The %1 %2 is in use by %3.").arg(d.noun, number(key), holder));
            throw db::Error(db::err::DuplicateKey,
                            QStringLiteral("The %1 number %2 is already in use in the master.").arg(d.noun, number(key)));
        }
        requireWorkingRow(*master, d, key);
        DeleteClientRows(*master, QStringLiteral("main"), d, key);
        CopyClientRows(*master, QStringLiteral("work"), QStringLiteral("main"), d, key);
        markHeld(*master, d, key, lock);
        if (releaseKey != 0 && !lock.name.isEmpty())
            master->Execute(QStringLiteral("UPDATE main.%1 SET UserName = '', LockToken = NULL WHERE %2 = ? AND "
                                           "UserName = ? COLLATE NOCASE AND COALESCE(LockToken, '') = ?")
                                .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                            {releaseKey, lock.name, lock.token});
        t.commit();
    }
    DetachAfterCommit(*master, QStringLiteral("work"));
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
    const db::QueryResult row = conn.Query(
        QStringLiteral("SELECT COALESCE(UserName, '') FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1").arg(table, keyColumn),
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

bool FolderMaster::releaseLock(const StoreDescriptor& d, double key, const QString& name, const QString& token) {
    auto m = OpenMaster(masterPath);
    Closer closer{*m};
    const int n = m->Execute(QStringLiteral("UPDATE main.%1 SET UserName = '', LockToken = NULL WHERE %2 = ? AND "
                                            "UserName = ? COLLATE NOCASE AND COALESCE(LockToken, '') = ?")
                                 .arg(db::Quote(d.clientTable), db::Quote(d.keyColumn)),
                             {key, name, token});
    return n == 1;
}

QString NewSaveStamp() { return NewLogonToken(); }

QString NewerSaveText(const StoreDescriptor& d, const NewerSave& n) {
    const QString who = n.user.isEmpty() ? QStringLiteral("another user") : n.user;
    const QString when = n.dateSaved > 0 ? QStringLiteral(" on ") + vb::FormatDate(n.dateSaved, QStringLiteral("dd/mm/yyyy"))
                                         : QString();
    return QStringLiteral("The %1 %2 was saved by %3%4, after this workstation last read it.")
        .arg(d.noun, number(n.key), who, when);
}

NewerSaveQuestion& AskBeforeReplacingNewerSave() {
    static NewerSaveQuestion ask;
    return ask;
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
    auto work = db::Database::Open(workPath);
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

StepResult RunEditSave(const EditSaveSteps& s) {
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
                const QString holder = s.takeLock ? master().holderOf(s.d, s.key) : QString();
                if (!holder.isEmpty() && holder.compare(s.lock.name, Qt::CaseInsensitive) != 0)
                    throw db::Error(db::err::LockedByOther,
                                    QStringLiteral("The %1 %2 is in use by %3.").arg(s.d.noun, number(s.key), holder));
                throw db::Error(db::err::LockedByOther,
                                QStringLiteral("The %1 %2 is no longer held by this log-on.").arg(s.d.noun, number(s.key)));
            }
        }
        auto work = db::Database::Open(s.workPath);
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
                const NewerSaveQuestion& ask = AskBeforeReplacingNewerSave();
                if (!ask || !ask(s.d, seen)) refuseNewerSave(s.d, seen);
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
                       stamps ? QStringLiteral("TempSave = 0, BaseStamp = SaveStamp") : QStringLiteral("TempSave = 0"), {});
            t.commit();
        } catch (const db::Error&) {
            // The master holds the save. The flag left in the working copy brings the client
            // back at the next start, and that save finds its own stamp in the master.
        }
    });
}

namespace {

// The columns of a client row a save as new writes by the bookkeeping of the save, not
// from the client: two tries of the same client differ only in these.
bool BookkeepingColumn(const QString& c) {
    static const QStringList names = {QStringLiteral("UserName"),  QStringLiteral("LastUserName"),
                                      QStringLiteral("DateLastSaved"), QStringLiteral("TempSave"),
                                      QStringLiteral("SaveStamp"), QStringLiteral("BaseStamp"),
                                      QStringLiteral("LockToken"), QStringLiteral("In Use")};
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
            auto work = db::Database::Open(s.workPath);
            Closer closer{*work};
            f(*work);
        });
    };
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
                if (!k.isNull()) pending = {k.toDouble(), stamp};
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
            if (s.saveAs) worktables::Rekey(work, s.lists, s.twinKey, key);
            else worktables::Store(work, s.lists, key, key);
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
    r.step = RunMasterStep(
        [&] { CopyNewClientToMaster(s.d, s.masterPath, s.workPath, key, s.lock, s.releaseKey, stamps ? stamp : QString()); });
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
        auto work = db::Database::Open(workPath);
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
