#include "store/server/server_master.h"

#include "data/ClientData.h"
#include "data/schema/schema_tables.h"
#include "platform/db/db.h"
#include "platform/pg/pg.h"
#include "store/server/server_snapshot.h"
#include "store/server/server_register.h"
#include "store/sysadmin.h"
#include "data/worktables/WorkingCopy.h"

#include <QHash>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <sodium.h>
#include <unistd.h>
#include <vector>

namespace store {

namespace {

QString& Password() {
    static QString p;
    return p;
}

QString Q(const QString& name) { return pg::QuoteIdentifier(name); }
QString Q(const char* name) { return pg::QuoteIdentifier(QString::fromUtf8(name)); }
QString Number(double key) { return QString::number(key, 'f', 0); }

[[noreturn]] void Raise(const pg::Error& e) { RaiseServerFailure(e); }

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool MineOrFree(const QString& holder, const QString& token, const LockHolder& lock) {
    if (holder.isEmpty()) return true;
    return !lock.token.isEmpty() && token == lock.token && SameName(holder, lock.name);
}

// Rows inserted in one statement at most (PostgreSQL binds 65 535 parameters).
constexpr int MaxParameters = 60000;

// The links of this process kept open between steps, by server address and password: a
// step takes one (or connects) and gives it back when it ended with no transaction open,
// so a save or an open is a few round trips, not a log-on to the server each. A link
// given back after the server went away is found out by the next step's first statement
// and replaced. A workstation forked from this process (the tests' other workstations)
// never uses its parent's links: two processes on one link would mix their statements.
struct PooledLink {
    QString key;
    std::unique_ptr<pg::Connection> conn;
    int lockTimeoutMs = 0;     // lock_timeout set on the link (0: not yet)
    bool withPassword = false; // made with the log-on's password
};

// The pool's key of a link: the address and a hash of the password it was made with, so
// the key holds no copy of the password.
QString LinkKey(const QString& address, const QString& password) {
    if (password.isEmpty()) return address;
    QByteArray bytes = password.toUtf8();
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<unsigned long long>(bytes.size()), nullptr, 0);
    pg::Wipe(bytes);
    return address + QLatin1Char('\n') +
           QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(hash), sizeof hash).toHex());
}

struct LinkPool {
    std::mutex mutex;
    pid_t owner = 0;
    std::vector<PooledLink> idle;

    // Under the mutex: the parent's links are let go unused (never closed: closing would
    // end the parent's sessions on the server).
    void forgetParentsLinks() {
        if (owner == getpid()) return;
        for (auto& l : idle) (void)l.conn.release();
        idle.clear();
        owner = getpid();
    }
};

LinkPool& Pool() {
    // Never destroyed (steps may end during the process's exit); its links are closed at
    // the exit, so the server sees each session end rather than a dropped link.
    static LinkPool* p = [] {
        auto* pool = new LinkPool;
        std::atexit([] {
            LinkPool& l = Pool();
            std::lock_guard<std::mutex> guard(l.mutex);
            l.forgetParentsLinks();
            l.idle.clear();
        });
        return pool;
    }();
    return *p;
}

// Idle links kept per server at most.
constexpr size_t KeptLinks = 4;

bool TakeLink(const QString& key, PooledLink& out) {
    LinkPool& pool = Pool();
    std::lock_guard<std::mutex> guard(pool.mutex);
    pool.forgetParentsLinks();
    for (auto it = pool.idle.end(); it != pool.idle.begin();) {
        --it;
        if (it->key == key) {
            out = std::move(*it);
            pool.idle.erase(it);
            return true;
        }
    }
    return false;
}

void GiveBack(PooledLink&& link) {
    if (!link.conn || !link.conn->idle()) return; // a link lost or left in a transaction is closed
    LinkPool& pool = Pool();
    std::lock_guard<std::mutex> guard(pool.mutex);
    pool.forgetParentsLinks();
    if (std::count_if(pool.idle.begin(), pool.idle.end(), [&](const PooledLink& l) { return l.key == link.key; }) >=
        static_cast<std::ptrdiff_t>(KeptLinks))
        return;
    pool.idle.push_back(std::move(link));
}

// The columns of each master's tables as this process last read them, by server and
// schema, with the layout's signature at that reading: the count of the live columns, the
// sum of their positions and the count of tables. An upgrade's added column, a dropped
// one or an added table changes the signature (an added column takes a new position), so
// a step never copies by a layout older than the server's.
struct KnownLayouts {
    std::mutex mutex;
    QHash<QString, std::pair<QString, QHash<QString, QStringList>>> bySchema;
};
KnownLayouts& Layouts() {
    static KnownLayouts* k = new KnownLayouts;
    return *k;
}
bool KnownLayout(const QString& key, const QString& signature, QHash<QString, QStringList>& columns) {
    KnownLayouts& k = Layouts();
    std::lock_guard<std::mutex> guard(k.mutex);
    const auto it = k.bySchema.constFind(key);
    if (it == k.bySchema.cend() || it->first != signature) return false;
    columns = it->second;
    return true;
}
void KeepLayout(const QString& key, const QString& signature, const QHash<QString, QStringList>& columns) {
    KnownLayouts& k = Layouts();
    std::lock_guard<std::mutex> guard(k.mutex);
    k.bySchema.insert(key, {signature, columns});
}

} // namespace

struct ServerMaster::State {
    std::unique_ptr<pg::Connection> conn;
    QString linkKey;
    bool withPassword = false;
    QString location; // as given to At, for the snapshot's own reading
    int lockTimeoutMs = 0;
    QString schema;
    QHash<QString, QStringList> columns; // by lowered table name, in stored order

    QString table(const char* name) const { return Q(schema) + QLatin1Char('.') + Q(name); }

    const QStringList& columnsOf(const char* name) const {
        const auto it = columns.constFind(QString::fromUtf8(name).toLower());
        if (it == columns.cend())
            throw db::Error(db::err::TableNotFound,
                            QStringLiteral("The table '%1' is missing on the practice server (%2).")
                                .arg(QString::fromUtf8(name), schema));
        return *it;
    }
    bool hasColumn(const char* table, const char* column) const {
        const auto it = columns.constFind(QString::fromUtf8(table).toLower());
        if (it == columns.cend()) return false;
        return std::any_of(it->begin(), it->end(),
                           [&](const QString& c) { return SameName(c, QLatin1String(column)); });
    }
    bool stamps(const StoreDescriptor& d) const {
        return hasColumn(d.clientTable, "SaveStamp") && hasColumn(d.clientTable, "BaseStamp");
    }

    ~State() {
        try {
            GiveBack({linkKey, std::move(conn), lockTimeoutMs, withPassword});
        } catch (...) {
            // the link is closed instead
        }
    }

    // One statement that only reads: no transaction of its own beyond the statement's, so
    // one round trip (a single SELECT sees one committed state of the rows whatever runs
    // beside it, and meets neither a serialization failure nor a deadlock).
    template <class F> void read(F&& f) {
        try {
            f();
        } catch (const pg::Error& e) {
            Raise(e);
        }
    }

    // One transaction, tried again on a serialization failure or a deadlock.
    template <class F> void step(F&& f) {
        RunServerStep(*conn, [&] {
            f();
            return true;
        });
    }
};

namespace {

// The working file's columns of `table` (stored order).
QStringList WorkColumns(db::Database& work, const char* table) {
    const db::QueryResult r =
        work.Query(QStringLiteral("SELECT name FROM pragma_table_info(?, 'main')"), {QString::fromUtf8(table)});
    QStringList names;
    for (const auto& row : r.rows) names << row.at(0).toString();
    if (names.isEmpty())
        throw db::Error(db::err::TableNotFound,
                        QStringLiteral("The table '%1' is missing in the working copy.").arg(QString::fromUtf8(table)));
    return names;
}

// The columns copied: those both hold, less "In Use", the left-outs and the server's row
// column, in the order of `target`.
QStringList Copied(const QStringList& target, const QStringList& source, const QStringList& leftOut) {
    QSet<QString> from;
    for (const QString& c : source) from.insert(c.toLower());
    QSet<QString> out{QStringLiteral("in use"), QString::fromUtf8(schema::ServerRowColumn)};
    for (const QString& c : leftOut) out.insert(c.toLower());
    QStringList cols;
    for (const QString& c : target)
        if (from.contains(c.toLower()) && !out.contains(c.toLower())) cols << c;
    return cols;
}

QString Joined(const QStringList& cols, QString (*quote)(const QString&)) {
    QStringList q;
    for (const QString& c : cols) q << quote(c);
    return q.join(QLatin1Char(','));
}
QString PgQuote(const QString& c) { return pg::QuoteIdentifier(c); }
QString DbQuote(const QString& c) { return db::Quote(c); }

} // namespace

void RunServerStep(pg::Connection& conn, const std::function<bool()>& f, bool serializable) {
    try {
        pg::RunRetrying(
            conn,
            [&] {
                conn.Begin(serializable);
                if (f())
                    conn.Commit();
                else
                    conn.Rollback();
            },
            ServerStepTries);
    } catch (const pg::Error& e) {
        conn.Rollback();
        Raise(e);
    } catch (...) {
        conn.Rollback();
        throw;
    }
}

[[noreturn]] void RaiseServerFailure(const pg::Error& e) {
    if (e.connectionLost())
        throw db::Error(db::err::NetworkLost3043,
                        QStringLiteral("The practice server cannot be reached: ") + e.reason());
    // 55P03: a row lock not granted within lock_timeout.
    if (e.retryable() || e.sqlState() == QLatin1String("55P03"))
        throw db::Error(db::err::LockedByOther, QStringLiteral("The practice server is busy: ") + e.reason());
    // 42501: insufficient privilege (the role may not use the schema, its tables or the
    // database); the server's reason names the object.
    if (e.sqlState() == QLatin1String("42501"))
        throw db::Error(db::err::NoPermission,
                        QStringLiteral("The practice server's role lacks the rights for the step: ") + e.reason());
    throw db::Error(db::err::GeneralFailure, QStringLiteral("The practice server refused the step: ") + e.reason());
}

pg::Address ServerAddressOf(const QString& location) {
    const QString t = location.trimmed();
    const qsizetype hash = t.indexOf(QLatin1Char('#'));
    pg::Address address;
    QString why;
    if (!pg::ParseAddress(hash < 0 ? t : t.left(hash), address, &why))
        throw db::Error(db::err::NetworkLost3044,
                        QStringLiteral("The practice server's address is not usable: ") + why);
    return address;
}

QString ServerSchemaOf(const QString& location) {
    const QString t = location.trimmed();
    const qsizetype hash = t.indexOf(QLatin1Char('#'));
    return hash < 0 ? schema::ServerSchemaName(schema::ServerPart::Person)
                    : QUrl::fromPercentEncoding(t.mid(hash + 1).toUtf8());
}

QString ServerRoleOf(const QString& location) {
    const QString t = location.trimmed();
    const qsizetype hash = t.indexOf(QLatin1Char('#'));
    pg::Address a;
    if (!pg::ParseAddress(hash < 0 ? t : t.left(hash), a)) return {};
    return a.user.isEmpty() ? QString::fromLocal8Bit(qgetenv("PGUSER")) : a.user;
}

bool IsServerLocation(const QString& location) { return pg::IsAddress(location); }

QString ServerLocation(const pg::Address& address, schema::ServerPart part) {
    return address.text() + QLatin1Char('#') +
           QString::fromUtf8(QUrl::toPercentEncoding(schema::ServerSchemaName(part)));
}

void SetServerPassword(const QString& password) {
    QString& kept = Password();
    const bool held = !kept.isEmpty();
    if (!password.isEmpty() && !held) pg::HoldSecret(); // no core dump while the password is in memory
    pg::Wipe(kept);
    // A copy of its own, so the wipe at its end overwrites the characters it kept.
    kept = QString(password.constData(), password.size());
    if (password.isEmpty() && held) {
        // The links made with it are closed too (libpq lets its copy go as a link closes).
        LinkPool& pool = Pool();
        {
            std::lock_guard<std::mutex> guard(pool.mutex);
            pool.forgetParentsLinks();
            pool.idle.erase(
                std::remove_if(pool.idle.begin(), pool.idle.end(), [](const PooledLink& l) { return l.withPassword; }),
                pool.idle.end());
        }
        pg::ReleaseSecret();
    }
}

QString ServerPassword() { return Password(); }

ServerMaster::ServerMaster(std::unique_ptr<State> s) : s_(std::move(s)) {}
ServerMaster::~ServerMaster() = default;

std::unique_ptr<ServerMaster> ServerMaster::At(const QString& location) {
    if (!IsServerLocation(location)) return nullptr;
    const pg::Address address = ServerAddressOf(location);
    auto s = std::make_unique<State>();
    s->schema = ServerSchemaOf(location);
    s->linkKey = LinkKey(address.text(), Password());
    s->withPassword = !Password().isEmpty();
    s->location = location;
    // A row another workstation's save holds is waited for as long as a file would be,
    // then the step is reported busy.
    const int timeout = std::max(1, data::CD().app.MasterBusyTimeoutMs);
    for (;;) {
        PooledLink kept;
        const bool reused = TakeLink(s->linkKey, kept);
        try {
            if (reused) {
                s->conn = std::move(kept.conn);
                s->lockTimeoutMs = kept.lockTimeoutMs;
            } else {
                s->conn = pg::Connection::Connect(address, Password());
                s->lockTimeoutMs = 0;
            }
            // The lock time-out (when it changed) and the master's layout in one round trip,
            // which also finds out a kept link the server no longer answers; the columns
            // are read again only when the layout changed since this process last read them.
            std::vector<pg::Connection::Statement> batch;
            if (s->lockTimeoutMs != timeout)
                batch.push_back(
                    {QStringLiteral("SELECT set_config('lock_timeout', $1, false)"), {QString::number(timeout)}});
            batch.push_back(
                {QStringLiteral("SELECT count(*), COALESCE(sum(a.attnum), 0), count(DISTINCT c.oid) FROM "
                                "pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON "
                                "n.oid = c.relnamespace WHERE n.nspname = $1 AND c.relkind = 'r' AND "
                                "a.attnum > 0 AND NOT a.attisdropped"),
                 {s->schema}});
            const std::vector<pg::Rows> got = s->conn->ExecBatch(batch);
            s->lockTimeoutMs = timeout;
            const QVariantList& sig = got.back().rows.at(0);
            const QString signature =
                QStringLiteral("%1/%2/%3").arg(sig[0].toString(), sig[1].toString(), sig[2].toString());
            const QString layoutKey = address.text() + QLatin1Char('#') + s->schema;
            if (!KnownLayout(layoutKey, signature, s->columns)) {
                s->columns.clear();
                const pg::Rows cols = s->conn->Exec(
                    QStringLiteral(
                        "SELECT c.relname, a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                        "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = $1 AND c.relkind = 'r' "
                        "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY c.relname, a.attnum"),
                    {s->schema});
                for (const auto& r : cols.rows) s->columns[r[0].toString().toLower()] << r[1].toString();
                KeepLayout(layoutKey, signature, s->columns);
            }
            break;
        } catch (const pg::Error& e) {
            s->conn.reset();
            if (reused && e.connectionLost())
                continue; // a kept link the server dropped (restarted): the next, or a new one
            Raise(e);
        }
    }
    return std::unique_ptr<ServerMaster>(new ServerMaster(std::move(s)));
}

double ServerMaster::readVersion() {
    try {
        return schema::ReadServerVersion(*s_->conn);
    } catch (const pg::Error& e) {
        Raise(e);
    }
}

OpenLockStep ServerMaster::takeOpenLock(const StoreDescriptor& d, double key, const LockHolder& lock) {
    OpenLockStep out;
    const QString t = s_->table(d.clientTable), k = Q(d.keyColumn);
    s_->step([&] {
        out = {};
        if (s_->conn
                ->Exec(QStringLiteral("UPDATE %1 SET \"UserName\" = $1, \"LockToken\" = $2 WHERE %2 = $3 AND "
                                      "COALESCE(\"UserName\", '') = ''")
                           .arg(t, k),
                       {lock.name, lock.token, key})
                .affected == 1) {
            out.tookFree = true;
            return;
        }
        const pg::Rows row =
            s_->conn->Exec(QStringLiteral("SELECT COALESCE(\"UserName\", '') FROM %1 WHERE %2 = $1 ORDER BY %3 LIMIT 1")
                               .arg(t, k, Q(schema::ServerRowColumn)),
                           {key});
        if (row.rows.empty()) {
            out.state = OpenLockStep::State::NoSuchClient;
            return;
        }
        // Held: this log-on may open its own row again (one an unload could not free, too).
        const bool mine =
            !lock.token.isEmpty() &&
            s_->conn->Exec(QStringLiteral("UPDATE %1 SET \"UserName\" = $1, \"LockToken\" = $2 WHERE %2 = $3 AND "
                                          "lower(\"UserName\") = lower($1) AND \"LockToken\" = $2")
                               .arg(t, k),
                           {lock.name, lock.token, key})
                    .affected == 1;
        if (!mine) {
            out.state = OpenLockStep::State::Locked;
            out.holder = row.rows[0][0].toString();
        }
    });
    return out;
}

bool ServerMaster::releaseLock(const StoreDescriptor& d, double key, const QString& name, const QString& token) {
    bool freed = false;
    s_->step([&] {
        freed = s_->conn
                    ->Exec(QStringLiteral("UPDATE %1 SET \"UserName\" = '', \"LockToken\" = NULL WHERE %2 = $1 AND "
                                          "lower(\"UserName\") = lower($2) AND COALESCE(\"LockToken\", '') = $3")
                               .arg(s_->table(d.clientTable), Q(d.keyColumn)),
                           {key, name, token})
                    .affected == 1;
    });
    return freed;
}

namespace {

// The log-on a save writes under (CheckLogonBefore), read inside the master's transaction
// when the users' register is a schema of the same database: its row is locked FOR SHARE,
// so a supervisor's Log Off User (which holds the row FOR UPDATE to its commit) either
// waits for the save's commit and then frees what it wrote with every other row of the
// name, or has ended the log-on first and the save is refused. Read before the client row
// is locked, so the two never wait on each other.
LogonCheck CheckLogonOf(const ServerMaster::State& s, const LockHolder& lock) {
    auto addressOf = [](const QString& location) { return location.trimmed().section(QLatin1Char('#'), 0, 0); };
    return CheckLogonBefore(lock, IsServerLocation(lock.registerPath) &&
                                      addressOf(lock.registerPath) == addressOf(s.location));
}
void RequireLogon(ServerMaster::State& s, const LogonCheck& c, const LockHolder& lock) {
    if (c.inTransaction && s.conn
                               ->Exec(QStringLiteral("SELECT 1 FROM %1.%2 WHERE lower(\"UserName\") = lower($1) AND "
                                                     "COALESCE(\"LoggedOn\", 0) <> 0 AND \"LogonToken\" = $2 FOR SHARE")
                                          .arg(Q(ServerSchemaOf(lock.registerPath)), Q("UserNames")),
                                      {lock.name, lock.token})
                               .rows.empty())
        RefuseEndedLogon(lock);
}

} // namespace

bool ServerMaster::checkOrTakeLock(const StoreDescriptor& d, double key, const LockHolder& lock, bool take) {
    bool held = false;
    const QString t = s_->table(d.clientTable), k = Q(d.keyColumn);
    // A lock taken under a log-on that has ended would be a hold nobody frees.
    const LogonCheck logon = lock.name.isEmpty() ? LogonCheck{} : CheckLogonOf(*s_, lock);
    if (lock.name.isEmpty()) {
        s_->read([&] {
            held =
                s_->conn
                    ->Exec(
                        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = $1 AND COALESCE(\"UserName\", '') = ''").arg(t, k),
                        {key})
                    .rows.size() == 1;
        });
    } else if (!take) {
        s_->read([&] {
            RequireLogon(*s_, logon, lock);
            held = !lock.token.isEmpty() &&
                   s_->conn->Exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = $1 AND lower(\"UserName\") = lower($2) "
                                                 "AND \"LockToken\" = $3")
                                      .arg(t, k),
                                  {key, lock.name, lock.token})
                           .rows.size() == 1;
        });
    } else {
        s_->step([&] {
            RequireLogon(*s_, logon, lock);
            held = s_->conn
                       ->Exec(QStringLiteral("UPDATE %1 SET \"UserName\" = $1, \"LockToken\" = $2 WHERE %2 = $3 AND "
                                             "(COALESCE(\"UserName\", '') = '' OR (lower(\"UserName\") = lower($1) "
                                             "AND \"LockToken\" = $2))")
                                  .arg(t, k),
                              {lock.name, lock.token, key})
                       .affected == 1;
        });
    }
    return held;
}

QString ServerMaster::holderOf(const StoreDescriptor& d, double key, bool* found) {
    QString holder;
    s_->read([&] {
        const pg::Rows r = s_->conn->Exec(QStringLiteral("SELECT COALESCE(\"UserName\", '') FROM %1 WHERE %2 = $1")
                                              .arg(s_->table(d.clientTable), Q(d.keyColumn)),
                                          {key});
        holder = r.rows.empty() ? QString() : r.rows[0][0].toString();
        if (found) *found = !r.rows.empty();
    });
    return holder;
}

namespace {

// The stamp columns of a client row, as a query's columns.
QString StampColumns() {
    return QStringLiteral(
        "COALESCE(\"SaveStamp\", ''), COALESCE(\"LastUserName\", ''), COALESCE(\"DateLastSaved\", 0)");
}

// Who saved the client last, from the stamp columns of a row starting at `at`.
NewerSave SaveOfRow(const QVariantList* row, int at, double key) {
    NewerSave n;
    n.key = key;
    if (!row || row->at(at).toString().isEmpty()) return n;
    n.found = true;
    n.stamp = row->at(at).toString();
    n.user = row->at(at + 1).toString();
    n.dateSaved = row->at(at + 2).toDouble();
    return n;
}

NewerSave LastSaveOn(pg::Connection& conn, const QString& table, const StoreDescriptor& d, double key) {
    const pg::Rows r = conn.Exec(QStringLiteral("SELECT %4 FROM %1 WHERE %2 = $1 ORDER BY %3 LIMIT 1")
                                     .arg(table, Q(d.keyColumn), Q(schema::ServerRowColumn), StampColumns()),
                                 {key});
    return SaveOfRow(r.rows.empty() ? nullptr : &r.rows[0], 0, key);
}

} // namespace

NewerSave ServerMaster::lastSave(const StoreDescriptor& d, double key, bool* stamps) {
    const bool has = s_->stamps(d);
    if (stamps) *stamps = has;
    NewerSave n;
    if (!has) return n;
    s_->read([&] { n = LastSaveOn(*s_->conn, s_->table(d.clientTable), d, key); });
    return n;
}

QVariant ServerMaster::keyOfStamp(const StoreDescriptor& d, const QString& stamp) {
    QVariant k;
    if (!s_->stamps(d)) return k;
    s_->read([&] {
        const pg::Rows r =
            s_->conn->Exec(QStringLiteral("SELECT %1 FROM %2 WHERE \"SaveStamp\" = $1 ORDER BY %3 LIMIT 1")
                               .arg(Q(d.keyColumn), s_->table(d.clientTable), Q(schema::ServerRowColumn)),
                           {stamp});
        k = r.rows.empty() ? QVariant() : r.rows[0][0];
    });
    return k;
}

void ServerMaster::copyToWorking(const StoreDescriptor& d, db::Database& work, double key) {
    struct Read {
        const StoredTable* table;
        bool keyed;
        QStringList columns;
        std::vector<QVariantList> rows;
    };
    const StoredTable shared{d.sharedTable, {}};
    std::vector<Read> reads;
    for (const auto& t : d.keyed)
        reads.push_back({&t, true, Copied(WorkColumns(work, t.table), s_->columnsOf(t.table), t.leftOut), {}});
    if (*d.sharedTable)
        reads.push_back(
            {&shared, false, Copied(WorkColumns(work, d.sharedTable), s_->columnsOf(d.sharedTable), {}), {}});
    // One read-only transaction on the server, so every table shows the same save; the
    // working copy is written only after it, so a retried read never writes twice.
    // Every table's read sent together: one round trip however many tables the kind has.
    std::vector<pg::Connection::Statement> batch{
        {QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ READ ONLY"), {}}};
    for (const auto& r : reads) {
        if (r.columns.isEmpty()) continue;
        QString sql = QStringLiteral("SELECT %1 FROM %2").arg(Joined(r.columns, PgQuote), s_->table(r.table->table));
        if (r.keyed) sql += QStringLiteral(" WHERE %1 = $1").arg(Q(d.keyColumn));
        sql += QStringLiteral(" ORDER BY ") + Q(schema::ServerRowColumn);
        batch.push_back({sql, r.keyed ? QVariantList{key} : QVariantList{}});
    }
    s_->step([&] {
        std::vector<pg::Rows> got = s_->conn->ExecBatch(batch);
        size_t i = 1;
        for (auto& r : reads) r.rows = r.columns.isEmpty() ? std::vector<QVariantList>{} : std::move(got.at(i++).rows);
    });
    for (const auto& r : reads) {
        if (r.columns.isEmpty() || (!r.keyed && r.rows.empty()))
            continue; // the practice's rows stay as the working copy holds them when the server has none
        if (!r.keyed) work.Execute(QStringLiteral("DELETE FROM main.%1").arg(db::Quote(r.table->table)));
        QStringList marks;
        for (qsizetype i = 0; i < r.columns.size(); ++i) marks << QStringLiteral("?");
        const QString insert =
            QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                .arg(db::Quote(r.table->table), Joined(r.columns, DbQuote), marks.join(QLatin1Char(',')));
        for (const auto& row : r.rows) work.Execute(insert, row);
    }
}

namespace {

// The working rows of the client, table by table, read in one transaction of the file.
struct WorkingRows {
    QStringList columns;
    std::vector<QVariantList> rows;
};

WorkingRows ReadWorking(db::Database& work, const StoredTable& t, const QStringList& serverColumns, const char* key,
                        const double* value) {
    WorkingRows w;
    w.columns = Copied(serverColumns, WorkColumns(work, t.table), t.leftOut);
    if (w.columns.isEmpty()) return w;
    QString sql = QStringLiteral("SELECT %1 FROM main.%2").arg(Joined(w.columns, DbQuote), db::Quote(t.table));
    if (value) sql += QStringLiteral(" WHERE %1 = ?").arg(db::Quote(key));
    sql += QStringLiteral(" ORDER BY rowid");
    w.rows = work.Query(sql, value ? QVariantList{*value} : QVariantList{}).rows;
    return w;
}

// The INSERTs of `w`'s rows into `table`, as many rows to a statement as the server's
// bound parameters allow.
void AddInserts(std::vector<pg::Connection::Statement>& batch, const QString& table, const WorkingRows& w) {
    if (w.rows.empty()) return;
    const int n = static_cast<int>(w.columns.size());
    const int perStatement = std::max(1, MaxParameters / std::max(1, n));
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, Joined(w.columns, PgQuote));
    for (size_t start = 0; start < w.rows.size(); start += perStatement) {
        const size_t end = std::min(w.rows.size(), start + perStatement);
        QString sql = head;
        QVariantList params;
        params.reserve(static_cast<qsizetype>((end - start) * n));
        int p = 0;
        for (size_t i = start; i < end; ++i) {
            sql += i == start ? QStringLiteral("(") : QStringLiteral(",(");
            for (int c = 0; c < n; ++c) {
                if (c) sql += QLatin1Char(',');
                sql += QLatin1Char('$') + QString::number(++p);
            }
            sql += QLatin1Char(')');
            params << w.rows[i];
        }
        batch.push_back({sql, params});
    }
}

} // namespace

namespace {

// The client's rows, and only the client's: the practice's own table is written by the
// window that sets it (replacePracticeRows), never by a save, so saves at the same moment
// never add its rows twice.
struct Upload {
    std::vector<std::pair<const StoredTable*, WorkingRows>> keyed;
    bool clientRow = false;
};

Upload ReadUpload(const QString& workPath, const StoreDescriptor& d, double key,
                  const std::function<const QStringList&(const char*)>& serverColumns,
                  db::Database* openWork = nullptr) {
    // The save's own connection when it has one: the file is not opened a second time.
    std::shared_ptr<db::Database> own;
    std::unique_ptr<ConnectionCloser> closer;
    if (!openWork) {
        own = worktables::OpenWorkingCopy(workPath);
        closer = std::make_unique<ConnectionCloser>(*own);
    }
    db::Database* work = openWork ? openWork : own.get();
    db::Transaction t(*work, db::Database::Begin::Deferred);
    Upload u;
    for (const auto& table : d.keyed) {
        WorkingRows w = ReadWorking(*work, table, serverColumns(table.table), d.keyColumn, &key);
        if (qstrcmp(table.table, d.clientTable) == 0) u.clientRow = w.rows.size() == 1;
        u.keyed.emplace_back(&table, std::move(w));
    }
    t.commit();
    return u;
}

// The statements that replace the client's rows by the working ones and hold them for the
// log-on, the last of the step's transaction (a save over the record and the copy of a new
// client alike): sent with the COMMIT, one round trip for the whole client.
std::vector<pg::Connection::Statement> UploadStatements(ServerMaster::State& s, const StoreDescriptor& d,
                                                        const Upload& u, double key, const LockHolder& lock) {
    if (!u.clientRow)
        throw db::Error(db::err::NoCurrentRecord,
                        QStringLiteral("The working copy holds no row for the %1 %2.").arg(d.noun, Number(key)));
    const QString k = Q(d.keyColumn);
    // Every table's delete and inserts sent together: one round trip for the whole client.
    std::vector<pg::Connection::Statement> batch;
    for (const auto& [t, rows] : u.keyed) {
        batch.push_back({QStringLiteral("DELETE FROM %1 WHERE %2 = $1").arg(s.table(t->table), k), {key}});
        AddInserts(batch, s.table(t->table), rows);
    }
    batch.push_back({QStringLiteral("UPDATE %1 SET \"UserName\" = $1, \"LockToken\" = $2 WHERE %3 = $3")
                         .arg(s.table(d.clientTable), k),
                     {lock.name, lock.token.isEmpty() ? QVariant() : QVariant(lock.token), key}});
    return batch;
}

} // namespace

void ServerMaster::replaceClient(const StoreDescriptor& d, const QString& workPath, double key, const LockHolder& lock,
                                 const QStringList* acceptedStamps, db::Database* openWork) {
    const Upload u = ReadUpload(
        workPath, d, key, [&](const char* t) -> const QStringList& { return s_->columnsOf(t); }, openWork);
    const QString client = s_->table(d.clientTable), k = Q(d.keyColumn);
    const LogonCheck logon = CheckLogonOf(*s_, lock);
    s_->step([&] {
        // The row held under the log-on's token is not enough: a log-on taken over or
        // logged off keeps its token on rows not yet freed.
        RequireLogon(*s_, logon, lock);
        // The client row locked for the transaction: the lock and the stamps (read with it,
        // when the save checks them) are checked on what no other save can change before
        // this one commits.
        const bool checkStamps = acceptedStamps && s_->stamps(d);
        const pg::Rows row = s_->conn->Exec(
            QStringLiteral("SELECT COALESCE(\"UserName\", ''), COALESCE(\"LockToken\", '')%3 FROM %1 WHERE %2 = $1 "
                           "FOR UPDATE")
                .arg(client, k, checkStamps ? QStringLiteral(", ") + StampColumns() : QString()),
            {key});
        const bool held =
            row.rows.size() == 1 &&
            (lock.name.isEmpty() ? row.rows[0][0].toString().isEmpty()
                                 : !lock.token.isEmpty() && SameName(row.rows[0][0].toString(), lock.name) &&
                                       row.rows[0][1].toString() == lock.token);
        if (row.rows.empty()) RefuseDeletedClient(d, key);
        if (!held)
            throw db::Error(db::err::LockedByOther,
                            QStringLiteral("The %1 %2 is no longer held by this log-on.").arg(d.noun, Number(key)));
        if (checkStamps) {
            const NewerSave n = SaveOfRow(&row.rows[0], 2, key);
            if (n.found && !acceptedStamps->contains(n.stamp))
                throw db::Error(SavedElsewhereNumber, NewerSaveText(d, n) + QStringLiteral(" It was not replaced."));
        }
        s_->conn->ExecBatchAndCommit(UploadStatements(*s_, d, u, key, lock));
    });
}

namespace {

void RaiseCounter(pg::Connection& conn, const QString& counter, double to) {
    const QString col = Q(schema::FileNumberColumn);
    if (conn.Exec(QStringLiteral("UPDATE %1 SET %2 = $1 WHERE COALESCE(%2, 0) < $1").arg(counter, col), {to})
                .affected == 0 &&
        conn.Exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(counter)).rows.empty())
        conn.Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ($1)").arg(counter, col), {to});
}

} // namespace

void ServerMaster::deleteClient(const StoreDescriptor& d, double key, const LockHolder& lock) {
    s_->step([&] {
        const pg::Rows row = s_->conn->Exec(
            QStringLiteral("SELECT COALESCE(\"UserName\", ''), COALESCE(\"LockToken\", '') FROM %1 WHERE %2 = $1 FOR "
                           "UPDATE")
                .arg(s_->table(d.clientTable), Q(d.keyColumn)),
            {key});
        if (row.rows.empty())
            throw db::Error(db::err::NoCurrentRecord,
                            QStringLiteral("The %1 %2 is not in the master.").arg(d.noun, Number(key)));
        const QString holder = row.rows[0][0].toString();
        if (!MineOrFree(holder, row.rows[0][1].toString(), lock))
            throw db::Error(db::err::LockedByOther, QStringLiteral("The %1 is in use by %2.").arg(d.noun, holder));
        for (const auto& t : d.keyed)
            s_->conn->Exec(QStringLiteral("DELETE FROM %1 WHERE %2 = $1").arg(s_->table(t.table), Q(d.keyColumn)),
                           {key});
        // The number of a deleted client is never given again.
        if (IsGivenFileNumber(key) && s_->columns.contains(QString::fromUtf8(schema::FileNumberTable).toLower()))
            RaiseCounter(*s_->conn, s_->table(schema::FileNumberTable), key);
    });
}

double ServerMaster::allocateNumber(const StoreDescriptor& d) {
    double next = 0;
    const QString counter = s_->table(schema::FileNumberTable), col = Q(schema::FileNumberColumn);
    s_->columnsOf(schema::FileNumberTable);
    s_->step([&] {
        // The counter row locked first: two workstations asking at once take turns here,
        // and the highest stored number is read after the turn came (a fresh snapshot).
        pg::Rows c = s_->conn->Exec(QStringLiteral("SELECT COALESCE(%1, 0) FROM %2 FOR UPDATE").arg(col, counter));
        if (c.rows.empty()) {
            s_->conn->Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (0)").arg(counter, col));
            c = s_->conn->Exec(QStringLiteral("SELECT COALESCE(%1, 0) FROM %2 FOR UPDATE").arg(col, counter));
        }
        double counted = 0;
        for (const auto& r : c.rows) counted = std::max(counted, r[0].toDouble());
        // Only numbers a save gives count (IsGivenFileNumber).
        const double stored =
            s_->conn
                ->Exec(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE %1 >= 1 AND %1 <= $1")
                           .arg(Q(d.keyColumn), s_->table(d.clientTable)),
                       {HighestFileNumber})
                .rows[0][0]
                .toDouble();
        next = std::max(counted, stored) + 1;
        if (next > HighestFileNumber)
            throw db::Error(db::err::Overflow,
                            QStringLiteral("The master holds %1 number %2, the highest a %1 can have: no new number "
                                           "is left.")
                                .arg(d.noun, Number(next - 1)));
        s_->conn->Exec(QStringLiteral("UPDATE %1 SET %2 = $1").arg(counter, col), {next});
    });
    return next;
}

void ServerMaster::copyNewClient(const StoreDescriptor& d, const QString& workPath, double key, const LockHolder& lock,
                                 double releaseKey, const QString& stamp) {
    const Upload u =
        ReadUpload(workPath, d, key, [&](const char* t) -> const QStringList& { return s_->columnsOf(t); });
    const QString client = s_->table(d.clientTable), k = Q(d.keyColumn);
    const bool stamps = !stamp.isEmpty() && s_->stamps(d);
    const LogonCheck logon = CheckLogonOf(*s_, lock);
    s_->step([&] {
        RequireLogon(*s_, logon, lock);
        const pg::Rows there = s_->conn->Exec(
            QStringLiteral("SELECT COALESCE(\"UserName\", ''), COALESCE(\"LockToken\", ''), %3 FROM %1 WHERE %2 = $1 "
                           "FOR UPDATE")
                .arg(client, k, stamps ? QStringLiteral("COALESCE(\"SaveStamp\", '')") : QStringLiteral("''")),
            {key});
        for (const auto& row : there.rows) {
            // Only the row an earlier try of this save committed may be written over.
            const QString holder = row[0].toString();
            const bool mine = !lock.token.isEmpty() && row[1].toString() == lock.token && SameName(holder, lock.name);
            const bool ours = stamps && row[2].toString() == stamp;
            if (mine) continue;
            if (ours && (holder.isEmpty() || SameName(holder, lock.name))) continue;
            if (ours)
                throw db::Error(db::err::LockedByOther,
                                QStringLiteral("The %1 is in use by %2.").arg(SavedClientText(d, key), holder));
            throw db::Error(
                db::err::DuplicateKey,
                QStringLiteral("The %1 number %2 is already in use in the master.").arg(d.noun, Number(key)));
        }
        std::vector<pg::Connection::Statement> batch = UploadStatements(*s_, d, u, key, lock);
        // The source is freed, never the new row: a source whose row went (deleted by a program
        // that left the counter below its number) may see its number given again.
        if (releaseKey != 0 && releaseKey != key && !lock.name.isEmpty())
            batch.push_back({QStringLiteral("UPDATE %1 SET \"UserName\" = '', \"LockToken\" = NULL WHERE %2 = $1 AND "
                                            "lower(\"UserName\") = lower($2) AND COALESCE(\"LockToken\", '') = $3")
                                 .arg(client, k),
                             {releaseKey, lock.name, lock.token}});
        s_->conn->ExecBatchAndCommit(batch);
    });
}

// ---- The windows' reads of a master (Browse, Delete, Retrieve, the reach check) ----

void ServerMaster::checkReach(const QString& table) {
    // Reached: At() has connected and read the schema's tables.
    if (table.isEmpty() || s_->columns.contains(table.toLower())) return;
    try {
        // A database that holds none of Kelvor's schemas yet is built at the log-on.
        const pg::Rows ours = s_->conn->Exec(
            QStringLiteral("SELECT count(*) FROM information_schema.schemata WHERE schema_name = ANY($1::text[])"),
            {QStringLiteral("{%1,%2,%3,%4}")
                 .arg(schema::ServerSchemaName(schema::ServerPart::Person),
                      schema::ServerSchemaName(schema::ServerPart::Trust),
                      schema::ServerSchemaName(schema::ServerPart::Company),
                      schema::ServerSchemaName(schema::ServerPart::SysAdmin))});
        if (ours.rows.empty() || ours.rows[0][0].toLongLong() == 0) return;
    } catch (const pg::Error& e) {
        Raise(e);
    }
    throw db::Error(db::err::ObjectNotFound,
                    QStringLiteral("The practice server's schema %1 has no table %2: it is not the right database.")
                        .arg(s_->schema, table));
}

namespace {

// A row of the server's answer.
class ServerRow final : public ListRow {
  public:
    explicit ServerRow(const QVariantList* r) : r_(r) {}
    void at(const QVariantList* r) { r_ = r; }
    bool isNull(int c) const override { return (*r_)[c].isNull(); }
    QString text(int c) const override { return (*r_)[c].toString(); }
    double number(int c) const override { return (*r_)[c].toDouble(); }

  private:
    const QVariantList* r_;
};

} // namespace

void ServerMaster::readList(const char* table, const QStringList& columns, const std::function<void(size_t)>& room,
                            const std::function<void(const ListRow&)>& row) {
    // The columns as the server's table names them (a file's names are matched whatever
    // their case, so are they here).
    const QStringList& stored = s_->columnsOf(table);
    QStringList cols;
    for (const QString& c : columns) {
        const auto it = std::find_if(stored.begin(), stored.end(), [&](const QString& s) { return SameName(s, c); });
        if (it == stored.end())
            throw db::Error(db::err::TableNotFound,
                            QStringLiteral("The column '%1' of '%2' is missing on the practice server (%3).")
                                .arg(c, QString::fromUtf8(table), s_->schema));
        cols << Q(*it);
    }
    pg::Rows r;
    try {
        // One statement: its rows are one snapshot of the table, in the order written.
        r = s_->conn->Exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                               .arg(cols.join(QLatin1Char(',')), s_->table(table), Q(schema::ServerRowColumn)));
    } catch (const pg::Error& e) {
        Raise(e);
    }
    if (room) room(r.rows.size());
    ServerRow current(nullptr);
    for (const auto& values : r.rows) {
        current.at(&values);
        row(current);
    }
}

// ---- The log-off's and the log-on's lock steps over a master ----

namespace {

// "(key IN ($n, ...) OR SaveStamp IN ($m, ...))" over the kept clients; their values go to
// `params`, numbered after those already there.
QString KeptCondition(const StoreDescriptor& d, const KeptClients& kept, QVariantList& params) {
    QStringList parts;
    auto marks = [&](auto&& values) {
        QStringList m;
        for (const auto& v : values) {
            params << QVariant(v);
            m << QStringLiteral("$%1").arg(params.size());
        }
        return m.join(QLatin1Char(','));
    };
    if (!kept.keys.empty()) parts << QStringLiteral("%1 IN (%2)").arg(Q(d.keyColumn), marks(kept.keys));
    if (!kept.stamps.isEmpty()) parts << QStringLiteral("COALESCE(\"SaveStamp\", '') IN (%1)").arg(marks(kept.stamps));
    return parts.isEmpty() ? QStringLiteral("false")
                           : QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

void ServerMaster::releaseForLogOff(const StoreDescriptor& d, const QString& name, const QString& token, bool allOfName,
                                    const KeptClients& kept) {
    s_->step([&] {
        QVariantList params;
        QString which;
        if (allOfName) {
            params << name;
            which = QStringLiteral("lower(\"UserName\") = lower($1)");
        } else {
            params << token << name;
            which = QStringLiteral("(\"LockToken\" = $1 OR (lower(\"UserName\") = lower($2) AND "
                                   "COALESCE(\"LockToken\", '') = ''))");
        }
        const QString keep = KeptCondition(d, kept, params);
        s_->conn->Exec(QStringLiteral("UPDATE %1 SET \"UserName\" = '', \"LockToken\" = NULL WHERE %2 AND NOT %3")
                           .arg(s_->table(d.clientTable), which, keep),
                       params);
    });
}

void ServerMaster::settleAfterLogOn(const StoreDescriptor& d, const QString& name, const QString& token,
                                    const KeptClients& kept) {
    s_->step([&] {
        const QString older = QStringLiteral("lower(\"UserName\") = lower($1) AND COALESCE(\"LockToken\", '') <> $2");
        if (!kept.empty()) {
            // The clients of this workstation's off-line saves are the user's again.
            QVariantList params{name, token};
            const QString keep = KeptCondition(d, kept, params);
            s_->conn->Exec(QStringLiteral("UPDATE %1 SET \"LockToken\" = $2 WHERE %2 AND %3")
                               .arg(s_->table(d.clientTable), older, keep),
                           params);
        }
        QVariantList params{name, token};
        const QString keep = KeptCondition(d, kept, params);
        s_->conn->Exec(QStringLiteral("UPDATE %1 SET \"UserName\" = '', \"LockToken\" = NULL WHERE %2 AND NOT %3")
                           .arg(s_->table(d.clientTable), older, keep),
                       params);
    });
}

void ServerMaster::releaseUserLocks(const char* table, const QString& name, const QString& token) {
    s_->step([&] {
        if (token.isEmpty())
            s_->conn->Exec(
                QStringLiteral(
                    "UPDATE %1 SET \"UserName\" = '', \"LockToken\" = NULL WHERE lower(\"UserName\") = lower($1)")
                    .arg(s_->table(table)),
                {name});
        else
            s_->conn->Exec(
                QStringLiteral("UPDATE %1 SET \"UserName\" = '', \"LockToken\" = NULL WHERE \"LockToken\" = $1 OR "
                               "(lower(\"UserName\") = lower($2) AND COALESCE(\"LockToken\", '') = '')")
                    .arg(s_->table(table)),
                {token, name});
    });
}

std::vector<std::pair<double, QStringList>>
ServerMaster::clientsHeldBy(const char* table, const char* key, const QStringList& labels, const QString& name) {
    QStringList cols;
    for (const QString& l : labels) cols << QStringLiteral("COALESCE(%1, '')").arg(Q(l));
    std::vector<std::pair<double, QStringList>> held;
    try {
        const pg::Rows q =
            s_->conn->Exec(QStringLiteral("SELECT %1%2 FROM %3 WHERE lower(\"UserName\") = lower($1) ORDER BY %1")
                               .arg(Q(key), cols.isEmpty() ? QString() : QLatin1Char(',') + cols.join(QLatin1Char(',')),
                                    s_->table(table)),
                           {name});
        for (const QVariantList& r : q.rows) {
            QStringList texts;
            for (qsizetype i = 1; i < r.size(); ++i) texts << r[i].toString();
            held.emplace_back(r[0].toDouble(), texts);
        }
    } catch (const pg::Error& e) {
        Raise(e);
    }
    return held;
}

void ServerMaster::snapshotTo(const QString& path) { MakeServerSnapshot(s_->location, path); }

void ServerMaster::replacePracticeRows(const StoreDescriptor& d, const QString& workPath) {
    if (!*d.sharedTable) return;
    const QString table = s_->table(d.sharedTable);
    WorkingRows rows;
    {
        auto work = worktables::OpenWorkingCopy(workPath);
        ConnectionCloser closer{*work};
        db::Transaction t(*work, db::Database::Begin::Deferred);
        rows = ReadWorking(*work, {d.sharedTable, {}}, s_->columnsOf(d.sharedTable), nullptr, nullptr);
        t.commit();
    }
    s_->step([&] {
        // The table held against every other writer until the commit: two workstations
        // setting the practice's rows at once take turns, and one set is left.
        std::vector<pg::Connection::Statement> batch{
            {QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table), {}},
            {QStringLiteral("DELETE FROM ") + table, {}}};
        AddInserts(batch, table, rows);
        s_->conn->ExecBatch(batch);
    });
}

StepResult ServerMaster::upgrade(ServerFileKind kind, QHash<QString, bool>& built, bool& added) {
    // The database's build makes every schema of it.
    StepResult r = RunMasterStep([&] { added = server::BuildDatabaseOf(s_->location, built); });
    const char* practice = PracticeTableOf(kind);
    if (!r.ok() || !*practice) return r;
    // Copies older saves added are brought back to one, the last written.
    return RunMasterStep([&] {
        const QString table = s_->table(practice), row = Q(schema::ServerRowColumn);
        qlonglong rows = 0;
        s_->read(
            [&] { rows = s_->conn->Exec(QStringLiteral("SELECT count(*) FROM ") + table).rows[0][0].toLongLong(); });
        if (rows <= 1) return;
        s_->step([&] {
            s_->conn->ExecBatch(
                {{QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table), {}},
                 {QStringLiteral("DELETE FROM %1 WHERE %2 < (SELECT max(%2) FROM %1)").arg(table, row), {}}});
        });
    });
}

} // namespace store
