// A page-for-page copy of a database into a new file (db::CopyInto).

#include "platform/db/copy.h"

#include "platform/db/internal.h"

#include <QDir>
#include <QFileInfo>

namespace db {

void CopyInto(Database& from, const QString& newPath) {
    sqlite3* source = from.handle();
    if (!source)
        detail::Raise(err::ObjectClosed, QStringLiteral("Object invalid or no longer set: the database is closed."));
    const QFileInfo fi(newPath);
    if (fi.exists()) detail::Raise(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(newPath));
    if (newPath.isEmpty() || !fi.absoluteDir().exists())
        detail::Raise(err::NetworkLost3044, QStringLiteral("'%1' is not a valid path.").arg(newPath));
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

} // namespace db
