// A copy of a whole database into a new file (db::CopyInto).

#include "platform/db/copy.h"

#include "platform/db/internal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace db {

namespace {

// The source's read transaction, begun here unless the caller's is open: while it holds the
// file's shared lock no connection of any process can write the file.
class ReadTransaction {
  public:
    explicit ReadTransaction(sqlite3* db) : db_(db), own_(sqlite3_get_autocommit(db) != 0) {
        if (own_ && sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            detail::Raise(db_, sqlite3_errcode(db_));
    }
    ~ReadTransaction() {
        if (own_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

  private:
    sqlite3* db_;
    bool own_;
};

// One value of a pragma read inside the read transaction (the first read takes the lock).
QByteArray pragma(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) detail::Raise(db, sqlite3_errcode(db));
    const int rc = sqlite3_step(s);
    QByteArray v;
    if (rc == SQLITE_ROW) v = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) detail::Raise(db, rc);
    return v;
}

// The file's bytes as committed, read through the connection's own handle of the file: a
// second descriptor of it, closed, would drop every lock this process holds on it.
void copyBytes(sqlite3* source, const QString& newPath) {
    const long long pageSize = pragma(source, "PRAGMA main.page_size").toLongLong();
    const long long pages = pragma(source, "PRAGMA main.page_count").toLongLong();
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(source, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        detail::Raise(err::NetworkLost3043, QStringLiteral("The database file cannot be read."));
    const QByteArray name = QFile::encodeName(newPath);
    const int out = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        if (errno == EEXIST)
            detail::Raise(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(newPath));
        detail::Raise(err::NetworkLost3044, QStringLiteral("'%1' is not a valid path.").arg(newPath));
    }
    auto failed = [&](const QString& why) {
        ::close(out);
        ::unlink(name.constData());
        detail::Raise(err::NetworkLost3043, why);
    };
    const long long size = pageSize * pages;
    std::vector<char> buffer(std::size_t(1) << 20);
    for (long long at = 0; at < size;) {
        const int n = int(std::min<long long>(static_cast<long long>(buffer.size()), size - at));
        // A short read fills the rest with zeros and says so: a file shorter than its pages is damaged.
        if (file->pMethods->xRead(file, buffer.data(), n, at) != SQLITE_OK)
            failed(QStringLiteral("The database file cannot be read whole."));
        for (int done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, std::size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0)
                failed(QStringLiteral("The copy %1 cannot be written: %2")
                           .arg(newPath, QString::fromLocal8Bit(std::strerror(errno))));
            done += int(w);
        }
        at += n;
    }
    if (::close(out) != 0) {
        ::unlink(name.constData());
        detail::Raise(err::NetworkLost3043, QStringLiteral("The copy %1 cannot be written.").arg(newPath));
    }
}

// A page-for-page copy through the engine, for a file whose committed pages are not all in
// it (a write-ahead log).
void copyPages(sqlite3* source, const QString& newPath) {
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(newPath).constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    struct Closer {
        sqlite3*& t;
        ~Closer() { sqlite3_close_v2(t); }
    } closer{target};
    if (rc != SQLITE_OK) detail::Raise(target, rc);
    sqlite3_exec(target, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* b = sqlite3_backup_init(target, "main", source, "main");
    if (!b) detail::Raise(target, sqlite3_errcode(target));
    // All pages in one step: one read transaction of the source, so the copy is of one moment.
    rc = sqlite3_backup_step(b, -1);
    const int finished = sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) detail::Raise(source, rc == SQLITE_OK ? SQLITE_ERROR : rc);
    if (finished != SQLITE_OK) detail::Raise(target, finished);
}

} // namespace

void CopyInto(Database& from, const QString& newPath) {
    sqlite3* source = from.handle();
    if (!source)
        detail::Raise(err::ObjectClosed, QStringLiteral("Object invalid or no longer set: the database is closed."));
    const QFileInfo fi(newPath);
    if (fi.exists()) detail::Raise(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(newPath));
    if (newPath.isEmpty() || !fi.absoluteDir().exists())
        detail::Raise(err::NetworkLost3044, QStringLiteral("'%1' is not a valid path.").arg(newPath));
    ReadTransaction read(source);
    // The first read takes the shared lock (waiting, as any reader, for a commit under way)
    // and opens a write-ahead log the file names.
    pragma(source, "PRAGMA main.schema_version");
    // In rollback-journal mode the file holds every committed page and no uncommitted one
    // while the shared lock is held, so its bytes are the copy (a third of the engine's time).
    if (pragma(source, "PRAGMA main.journal_mode").compare("wal", Qt::CaseInsensitive) == 0)
        copyPages(source, newPath);
    else
        copyBytes(source, newPath);
}

} // namespace db
