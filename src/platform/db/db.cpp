// Opening and creating database files, SQL with bound parameters, files attached for copies,
// transactions and maintenance.

#include "platform/db/internal.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace db {

using namespace detail;

namespace {

// Master databases live in a shared network folder: wait this long for another user's
// write to finish before reporting the file as locked (3260).
constexpr int BusyTimeoutMs = 5000;

// The file at `path`, or a file in the same folder whose name differs only in case (the
// old file system matched names without regard to case). With none, `path` as given.
QString ResolveNoCase(const QString& path) {
    const QFileInfo fi(path);
    if (fi.exists()) return path;
    const QDir dir = fi.absoluteDir();
    if (!dir.exists()) return path;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& n : names)
        if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(n);
    return path;
}

// 3044 for a folder that does not exist, 3024 for a missing file in one that does.
[[noreturn]] void RaiseMissing(const QString& path) {
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.absoluteDir().exists())
        Raise(err::NetworkLost3044, QStringLiteral("'%1' is not a valid path.").arg(path));
    Raise(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
}

} // namespace

Database::Database() : schema_(std::make_unique<Schema>()) {}

Database::~Database() { Close(); }

namespace {
// Set once, before the engine's first use. SQLite's count of the memory it holds (which
// nothing here reads) takes one lock for the whole program at every allocation: the readers
// of a search, each on a connection of its own, would meet at it for every value of text.
// A program that used the engine before this (a test's own sqlite3_open) keeps the count.
void configureEngine() {
    static const bool once = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)once;
}
} // namespace

std::shared_ptr<Database> Database::openFile(const QString& path, Made made, bool readOnly, int busyTimeoutMs) {
    configureEngine();
    const bool create = made == Made::Created || made == Made::Scratch;
    const int busyMs = busyTimeoutMs < 0 ? BusyTimeoutMs : busyTimeoutMs;
    if (made == Made::Opened)
        if (std::shared_ptr<Database> kept = unpark(path, readOnly)) {
            sqlite3_busy_timeout(kept->db_, busyMs);
            return kept;
        }
    std::shared_ptr<Database> d(new Database());
    d->path_ = path;
    d->readOnly_ = readOnly;
    // URI names are read only where this layer builds them (a read-only attach); every path
    // it is given is absolute, never one beginning "file:".
    // A connection is used by one thread only (the program's own), so SQLite need not lock
    // it at every call: reading a value of a row took two locks, a sixth of a whole
    // snapshot's reading in the admin manager's searches.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0)) |
                SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const QByteArray native = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(native.constData(), &d->db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int ext = d->db_ ? sqlite3_extended_errcode(d->db_) : rc;
        const QString msg = d->db_ ? QString::fromUtf8(sqlite3_errmsg(d->db_)) : QString();
        sqlite3_close_v2(d->db_);
        d->db_ = nullptr;
        if ((ext & 0xff) == SQLITE_CANTOPEN)
            Raise(err::NoPermission, QStringLiteral("Could not open '%1' (%2).").arg(path, msg));
        Raise(nullptr, rc, path);
    }
    sqlite3_extended_result_codes(d->db_, 1);
    sqlite3_busy_timeout(d->db_, busyMs);
    // A double-quoted word is an identifier: a misspelt column must fail, not become a text.
    sqlite3_db_config(d->db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(d->db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Whatever rolls a transaction back (a guard, the engine after a failure, SQL) makes
    // open recordsets read their rows again.
    d->hookRollback();
    if (made == Made::Scratch || made == Made::ScratchOpened) {
        // Set before the header is written: the header's own transaction would otherwise
        // make a journal file on disk and sync it, the file and the folder.
        d->run(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        d->run(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    if (create) {
        // Writes the file header at once, so a newly created database is never a file of
        // zero bytes (which Open refuses as not a database).
        d->run(QStringLiteral("PRAGMA application_id = 1262835286")); // "KELV"
    } else {
        // Reading the schema is what tells a database from any other file.
        d->ensureSchema();
    }
    d->noteOpenSettings(create);
    return d;
}

void Database::hookRollback() {
    sqlite3_rollback_hook(
        db_, [](void* self) { ++static_cast<Database*>(self)->generation_; }, this);
}

namespace {
// The file an open names, found without regard to case; 3024, 3044 or 3343 when it is not
// a file that could be a database.
QString existingDatabaseFile(const QString& path) {
    const QString p = ResolveNoCase(path);
    const QFileInfo fi(p);
    if (!fi.exists()) RaiseMissing(p);
    if (fi.isDir()) Raise(err::NetworkLost3044, QStringLiteral("'%1' is a folder, not a database file.").arg(p));
    if (fi.size() == 0)
        Raise(err::UnrecognisedFormat, QStringLiteral("Unrecognized database format '%1' (empty file).").arg(p));
    return p;
}
} // namespace

std::shared_ptr<Database> Database::Open(const QString& path) {
    return openFile(existingDatabaseFile(path), Made::Opened);
}

std::shared_ptr<Database> Database::OpenReadOnly(const QString& path) {
    return openFile(existingDatabaseFile(path), Made::Opened, true);
}

std::shared_ptr<Database> Database::Open(const QString& path, int busyTimeoutMs) {
    return openFile(existingDatabaseFile(path), Made::Opened, false, std::max(0, busyTimeoutMs));
}

std::shared_ptr<Database> Database::OpenReadOnly(const QString& path, int busyTimeoutMs) {
    return openFile(existingDatabaseFile(path), Made::Opened, true, std::max(0, busyTimeoutMs));
}

std::shared_ptr<Database> Database::create(const QString& path, Made made) {
    const QString p = ResolveNoCase(path);
    const QFileInfo fi(p);
    if (fi.exists()) Raise(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(p));
    if (p.isEmpty() || !fi.absoluteDir().exists()) RaiseMissing(p);
    return openFile(p, made);
}

std::shared_ptr<Database> Database::Create(const QString& path) { return create(path, Made::Created); }

std::shared_ptr<Database> Database::CreateScratch(const QString& path) { return create(path, Made::Scratch); }

std::shared_ptr<Database> Database::OpenScratch(const QString& path) {
    return openFile(existingDatabaseFile(path), Made::ScratchOpened);
}

std::shared_ptr<Database> Database::OpenOrCreate(const QString& path) {
    return QFileInfo::exists(ResolveNoCase(path)) ? Open(path) : Create(path);
}

void Database::Close() {
    if (!db_) return;
    if (park()) return;
    schema_->versionStmt = Stmt();
    schema_->pending = nullptr;
    schema_->loaded = false;
    schema_->tables.clear();
    schema_->byName.clear();
    // An open transaction is rolled back by the engine; statements of recordsets still
    // alive are finalized when those go (close_v2 waits for them).
    sqlite3_close_v2(db_);
    db_ = nullptr;
    transDepth_ = 0;
}

bool Database::IsOpen() const { return db_ != nullptr; }

sqlite3* Database::handle() const {
    if (db_) flushPending();
    return db_;
}

int Database::MostParameters() const {
    checkOpen();
    return sqlite3_limit(db_, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
}

void Database::checkOpen() const {
    if (!db_) Raise(err::ObjectClosed, QStringLiteral("Object invalid or no longer set: the database is closed."));
}

void Database::run(const QString& sql, const QVariantList& params) const {
    Stmt s(db_, sql);
    s.bindAll(params);
    while (s.step()) {
    }
}

// ---- SQL ----

namespace {

// The prepared statements of one call, finalized when they go.
struct Prepared {
    std::vector<sqlite3_stmt*> stmts;
    ~Prepared() {
        for (sqlite3_stmt* s : stmts) sqlite3_finalize(s);
    }
};

// Prepares the statement at `tail` (nullptr for blanks or a comment) and moves `tail` on.
sqlite3_stmt* PrepareNext(sqlite3* db, const char*& tail, const char* end) {
    sqlite3_stmt* raw = nullptr;
    const char* next = nullptr;
    const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &raw, &next);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(raw);
        Raise(db, rc);
    }
    tail = next;
    return raw;
}

} // namespace

int Database::Execute(const QString& sql, const QVariantList& params) {
    checkOpen();
    flushPending();
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    auto mismatch = [&](int expected) {
        Raise(err::TooFewParameters, QStringLiteral("The statement has %1 parameters but %2 values were given.")
                                         .arg(expected)
                                         .arg(params.size()));
    };

    // Every statement is prepared and its values counted before any of them runs. A
    // statement that names a table an earlier one of the call creates can only be prepared
    // once that one has run: from there on the rest is prepared as it comes, inside the
    // savepoint that undoes the whole call on a failure or a wrong count.
    Prepared all;
    int counted = 0;
    bool complete = true;
    while (tail < end) {
        const char* at = tail;
        sqlite3_stmt* raw = nullptr;
        try {
            raw = PrepareNext(db_, tail, end);
        } catch (const Error&) {
            if (all.stmts.empty()) throw;
            tail = at;
            complete = false;
            break;
        }
        if (!raw) continue; // blanks or a comment
        all.stmts.push_back(raw);
        counted += sqlite3_bind_parameter_count(raw);
    }
    if (complete && counted != params.size()) mismatch(counted);
    if (all.stmts.empty()) return 0;

    const bool unit = all.stmts.size() > 1 || !complete;
    if (unit) run(QStringLiteral("SAVEPOINT kelvor_execute"));
    int used = 0, changed = 0;
    auto runOne = [&](sqlite3_stmt* raw) {
        const int n = sqlite3_bind_parameter_count(raw);
        if (used + n > params.size()) mismatch(used + n);
        for (int i = 0; i < n; ++i) BindValue(db_, raw, i + 1, params[used + i]);
        used += n;
        int rc;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) Raise(db_, rc); // the message is kept until the next call
        changed += sqlite3_changes(db_);
    };
    try {
        for (sqlite3_stmt* raw : all.stmts) runOne(raw);
        while (tail < end) {
            sqlite3_stmt* raw = PrepareNext(db_, tail, end);
            if (!raw) continue;
            all.stmts.push_back(raw);
            runOne(raw);
        }
        if (used != params.size()) mismatch(used);
    } catch (...) {
        if (unit) {
            try {
                ++generation_;
                run(QStringLiteral("ROLLBACK TO kelvor_execute"));
                run(QStringLiteral("RELEASE kelvor_execute"));
            } catch (...) {
            }
            invalidateSchema();
        }
        throw;
    }
    if (unit) run(QStringLiteral("RELEASE kelvor_execute"));
    return changed;
}

QueryResult Database::Query(const QString& sql, const QVariantList& params) {
    checkOpen();
    flushPending();
    Stmt s(db_, sql);
    s.bindAll(params);
    QueryResult r;
    const int n = s.columnCount();
    for (int i = 0; i < n; ++i) r.columns << QString::fromUtf8(sqlite3_column_name(s.get(), i));
    while (s.step()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row << s.column(i);
        r.rows.push_back(std::move(row));
    }
    return r;
}

QVariant Database::Scalar(const QString& sql, const QVariantList& params) {
    checkOpen();
    flushPending();
    Stmt s(db_, sql);
    s.bindAll(params);
    if (!s.step() || s.columnCount() == 0) return {};
    const QVariant v = s.column(0);
    while (s.step()) {
    }
    return v;
}

// ---- Between files ----

void Database::Attach(const QString& path, const QString& alias, AttachMode mode) {
    checkOpen();
    flushPending();
    const QString p = ResolveNoCase(path);
    const QFileInfo fi(p);
    // ATTACH would create a missing file; a copy to or from it must fail instead.
    if (!fi.exists()) RaiseMissing(p);
    if (fi.isDir()) Raise(err::NetworkLost3044, QStringLiteral("'%1' is a folder, not a database file.").arg(p));
    if (fi.size() == 0)
        Raise(err::UnrecognisedFormat, QStringLiteral("Unrecognized database format '%1' (empty file).").arg(p));
    const bool readOnly = mode == AttachMode::ReadOnly;
    const QString name =
        readOnly ? QStringLiteral("file:%1?mode=ro")
                       .arg(QString::fromLatin1(QUrl::toPercentEncoding(fi.absoluteFilePath(), QByteArrayLiteral("/"))))
                 : p;
    // False when a read-only file holds a journal it cannot roll back itself.
    auto attach = [&] {
        try {
            run(QStringLiteral("ATTACH DATABASE ? AS %1").arg(Quote(alias)), {name});
        } catch (...) {
            if (sqlite3_extended_errcode(db_) == SQLITE_READONLY_ROLLBACK) return false;
            throw;
        }
        try {
            run(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(Quote(alias)));
        } catch (...) {
            const int ext = sqlite3_extended_errcode(db_);
            try {
                run(QStringLiteral("DETACH DATABASE %1").arg(Quote(alias)));
            } catch (...) {
            }
            if (ext == SQLITE_READONLY_ROLLBACK) return false;
            throw;
        }
        return true;
    };
    if (attach()) return;
    // A read-only file cannot roll back the journal a crashed writer left: an ordinary
    // opening does that, and the file is then attached as asked.
    Open(p)->Close();
    if (!attach())
        Raise(err::NoPermission, QStringLiteral("Could not open '%1': its journal cannot be rolled back.").arg(p));
}

void Database::Detach(const QString& alias) {
    checkOpen();
    flushPending();
    run(QStringLiteral("DETACH DATABASE %1").arg(Quote(alias)));
}

// ---- Transactions ----
// The outermost level is BEGIN IMMEDIATE or DEFERRED; inner levels are savepoints.

void Database::BeginTrans(Begin begin) {
    checkOpen();
    flushPending();
    if (transDepth_ == 0)
        run(begin == Begin::Immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN DEFERRED"));
    else
        run(QStringLiteral("SAVEPOINT kelvor_%1").arg(transDepth_));
    ++transDepth_;
}

void Database::CommitTrans() {
    checkOpen();
    if (transDepth_ == 0)
        Raise(err::NotInTransaction, QStringLiteral("You tried to commit without first beginning a transaction."));
    if (sqlite3_get_autocommit(db_)) {
        // The engine rolled the whole transaction back after an I/O or lock failure.
        transDepth_ = 0;
        discardPending();
        invalidateSchema();
        Raise(err::GeneralFailure,
              QStringLiteral("The transaction was rolled back by the database engine; nothing was committed."));
    }
    flushPending();
    if (transDepth_ == 1)
        run(QStringLiteral("COMMIT"));
    else
        run(QStringLiteral("RELEASE kelvor_%1").arg(transDepth_ - 1));
    --transDepth_;
}

void Database::Rollback() {
    checkOpen();
    if (transDepth_ == 0)
        Raise(err::NotInTransaction, QStringLiteral("You tried to roll back without first beginning a transaction."));
    // A table still being defined belongs to the innermost level (every level change
    // writes it out first): it simply never reaches the file.
    discardPending();
    invalidateSchema();
    ++generation_; // the rows open recordsets read may be gone
    if (sqlite3_get_autocommit(db_)) {
        transDepth_ = 0;
        return;
    }
    if (transDepth_ == 1) {
        run(QStringLiteral("ROLLBACK"));
    } else {
        run(QStringLiteral("ROLLBACK TO kelvor_%1").arg(transDepth_ - 1));
        run(QStringLiteral("RELEASE kelvor_%1").arg(transDepth_ - 1));
    }
    --transDepth_;
}

bool Database::InTransaction() const { return db_ && transDepth_ > 0; }

int Database::TransactionDepth() const { return db_ ? transDepth_ : 0; }

Transaction::Transaction(Database& db, Database::Begin begin) : db_(db) {
    db_.BeginTrans(begin);
    depth_ = db_.transDepth_;
}

namespace {

// Rolls back the levels from the innermost down to and including `depth`: levels begun
// inside a guard and never closed belong to its work and go with it.
void RollbackTo(Database& db, int depth) {
    while (db.IsOpen() && db.InTransaction() && db.TransactionDepth() >= depth) db.Rollback();
}

} // namespace

Transaction::~Transaction() {
    if (done_) return;
    try {
        RollbackTo(db_, depth_);
    } catch (...) {
        // A destructor must not throw; the engine rolls back on close anyway.
    }
}

void Transaction::commit() {
    if (done_) return;
    done_ = true; // a failed commit is not retried by the destructor's rollback...
    try {
        // A level begun inside and left open would take this commit for its own (and
        // this guard's work would stay uncommitted); one closed from inside would make it
        // commit an outer level. Either way the work is not what the guard began.
        if (db_.TransactionDepth() != depth_)
            Raise(err::GeneralFailure, QStringLiteral("The transaction was not committed: a level begun inside it was "
                                                      "left open or closed from inside."));
        db_.CommitTrans();
    } catch (...) {
        // ...but it must not stay half-open either.
        try {
            RollbackTo(db_, depth_);
        } catch (...) {
        }
        throw;
    }
}

// ---- Maintenance ----

void Database::CompactInto(const QString& newPath) {
    checkOpen();
    flushPending();
    const QString p = ResolveNoCase(newPath);
    const QFileInfo fi(p);
    if (fi.exists()) Raise(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(p));
    if (p.isEmpty() || !fi.absoluteDir().exists()) RaiseMissing(p);
    if (transDepth_ > 0)
        Raise(err::GeneralFailure, QStringLiteral("A database cannot be compacted inside a transaction."));
    run(QStringLiteral("VACUUM INTO ?"), {p});
}

bool Database::IntegrityCheck() { return check(QStringLiteral("PRAGMA integrity_check")); }

bool Database::QuickCheck() { return check(QStringLiteral("PRAGMA quick_check")); }

bool Database::check(const QString& pragma) {
    checkOpen();
    flushPending();
    try {
        Stmt s(db_, pragma);
        QStringList lines;
        while (s.step()) lines << s.column(0).toString();
        return lines == QStringList{QStringLiteral("ok")};
    } catch (const Error& e) {
        if (e.number() == err::UnrecognisedFormat) return false;
        throw;
    }
}

} // namespace db
