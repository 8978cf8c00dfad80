// One statement prepared once and run many times (db::Statement).

#include "platform/db/statement.h"

#include "platform/db/internal.h"

namespace db {

using detail::Raise;

struct Statement::Impl {
    std::shared_ptr<Database> db; // keeps the connection while the statement lives
    sqlite3* handle = nullptr;
    detail::Stmt stmt;
};

Statement::Statement(Database& database, const QString& sql) : d_(std::make_unique<Impl>()) {
    d_->db = database.shared_from_this();
    d_->handle = database.handle(); // raises nothing when closed: checked below
    if (!d_->handle)
        Raise(err::ObjectClosed, QStringLiteral("Object invalid or no longer set: the database is closed."));
    d_->stmt = detail::Stmt(d_->handle, sql);
    if (!d_->stmt) Raise(err::GeneralFailure, QStringLiteral("The statement is empty."));
}

Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;
Statement::~Statement() = default;

int Statement::Run(const QVariantList& params) {
    // A closed connection's handle is gone: the statement goes with it, as a recordset's does.
    if (!d_->db->IsOpen())
        Raise(err::ObjectClosed, QStringLiteral("Object invalid or no longer set: the database is closed."));
    d_->db->handle(); // a table still being defined is written out first
    detail::Stmt& s = d_->stmt;
    try {
        s.bindAll(params);
        while (s.step()) {
        }
    } catch (...) {
        s.reset();
        throw;
    }
    s.reset();
    return sqlite3_changes(d_->handle);
}

} // namespace db
