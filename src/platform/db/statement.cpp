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

bool BoundValues::Add(const QVariant& v) {
    Value out;
    if (!v.isValid() || v.isNull()) {
        values_.push_back(out);
        return true;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        out.kind = Value::Integer;
        out.integer = v.toLongLong();
        break;
    case QMetaType::Double:
        out.kind = Value::Real;
        out.real = *static_cast<const double*>(v.constData());
        break;
    case QMetaType::QString: {
        // Only a text Stmt::bindAll binds where its UTF-8 lies, each character of one to
        // three bytes.
        const QString& text = *static_cast<const QString*>(v.constData());
        if (!detail::BindsAsPlainText(text)) return false;
        out.kind = Value::Text;
        out.at = static_cast<qsizetype>(texts_.size());
        out.bytes = detail::PlainUtf8Size(text);
        texts_.resize(texts_.size() + static_cast<size_t>(out.bytes));
        detail::WritePlainUtf8(text, texts_.data() + out.at);
        break;
    }
    default: return false;
    }
    values_.push_back(out);
    return true;
}

void BoundValues::AddAll(const BoundValues& from) {
    const auto base = static_cast<qsizetype>(texts_.size());
    texts_ += from.texts_;
    for (Value v : from.values_) {
        if (v.kind == Value::Text) v.at += base;
        values_.push_back(v);
    }
}

void BoundValues::Clear() {
    values_.clear();
    texts_.clear();
}

void BoundValues::Reserve(size_t values, size_t textBytes) {
    values_.reserve(values);
    texts_.reserve(textBytes);
}

namespace {
// Binds by `bind`, steps the statement to its end and leaves it ready for the next values.
template <class Bind> int runBound(Database& db, sqlite3* handle, detail::Stmt& s, Bind&& bind) {
    // A closed connection's handle is gone: the statement goes with it, as a recordset's does.
    if (!db.IsOpen())
        Raise(err::ObjectClosed, QStringLiteral("Object invalid or no longer set: the database is closed."));
    db.handle(); // a table still being defined is written out first
    try {
        bind();
        while (s.step()) {
        }
    } catch (...) {
        s.reset();
        throw;
    }
    s.reset();
    return sqlite3_changes(handle);
}
} // namespace

int Statement::Run(const QVariantList& params) {
    detail::Stmt& s = d_->stmt;
    return runBound(*d_->db, d_->handle, s, [&] { s.bindAll(params); });
}

int Statement::Run(const BoundValues& values) { return Run(values, 0, values.values_.size()); }

int Statement::Run(const BoundValues& values, size_t first, size_t count) {
    detail::Stmt& s = d_->stmt;
    return runBound(*d_->db, d_->handle, s, [&] {
        sqlite3_stmt* st = s.get();
        const int n = sqlite3_bind_parameter_count(st);
        if (first > values.values_.size() || count > values.values_.size() - first)
            Raise(err::TooFewParameters, QStringLiteral("Values %1 to %2 were asked of %3.")
                                             .arg(first + 1)
                                             .arg(first + count)
                                             .arg(values.values_.size()));
        if (static_cast<size_t>(n) != count)
            Raise(err::TooFewParameters,
                  QStringLiteral("The statement has %1 parameters but %2 values were given.").arg(n).arg(count));
        for (int i = 0; i < n; ++i) {
            const BoundValues::Value& v = values.values_[first + static_cast<size_t>(i)];
            int rc = SQLITE_OK;
            switch (v.kind) {
            case BoundValues::Value::Null: rc = sqlite3_bind_null(st, i + 1); break;
            case BoundValues::Value::Integer: rc = sqlite3_bind_int64(st, i + 1, v.integer); break;
            case BoundValues::Value::Real: rc = sqlite3_bind_double(st, i + 1, v.real); break;
            case BoundValues::Value::Text:
                // Bound where it lies: the values outlive the run, and reset unbinds them.
                rc =
                    sqlite3_bind_text(st, i + 1, values.texts_.data() + v.at, static_cast<int>(v.bytes), SQLITE_STATIC);
                break;
            }
            if (rc != SQLITE_OK) Raise(d_->handle, rc);
        }
    });
}

} // namespace db
