// Rows of a query stepped one at a time (db::Cursor).

#include "platform/db/internal.h"

#include <QHash>

#include <limits>

namespace db {

struct Cursor::Impl {
    std::shared_ptr<Database> db; // keeps the connection open while the cursor steps
    detail::Stmt stmt;
    QStringList columns;
    QHash<QString, int> byName; // folded name -> first column of that name, made at the first lookup
    QVariantList row;
    bool rowMade = false;
    bool atEnd = true;

    void step() {
        atEnd = !stmt.step();
        row.clear();
        rowMade = false;
    }
    void checkRow(int column) const {
        if (atEnd) throw Error(err::NoCurrentRecord, QStringLiteral("No current record."));
        if (column < 0 || column >= columns.size())
            throw Error(err::IndexNotFound, QStringLiteral("Item not found in this collection."));
    }
};

Cursor::Cursor() : d_(std::make_unique<Impl>()) {}
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

const QStringList& Cursor::columns() const { return d_->columns; }

int Cursor::columnIndex(const QString& name) const {
    // A reader looks columns up for every row it converts: the names are folded once.
    if (d_->byName.isEmpty() && !d_->columns.isEmpty())
        for (int i = static_cast<int>(d_->columns.size()) - 1; i >= 0; --i)
            d_->byName.insert(detail::Fold(d_->columns[i]), i);
    return d_->byName.value(detail::Fold(name), -1);
}

bool Cursor::AtEnd() const { return d_->atEnd; }

const QVariantList& Cursor::row() const {
    if (d_->atEnd) throw Error(err::NoCurrentRecord, QStringLiteral("No current record."));
    if (!d_->rowMade) {
        const int n = static_cast<int>(d_->columns.size());
        d_->row.reserve(n);
        for (int i = 0; i < n; ++i) d_->row << d_->stmt.column(i);
        d_->rowMade = true;
    }
    return d_->row;
}

QVariant Cursor::value(int column) const {
    d_->checkRow(column);
    if (d_->rowMade) return d_->row.at(column);
    return d_->stmt.column(column);
}

void Cursor::read(int column, StoredValue& out) const {
    d_->checkRow(column);
    detail::ReadColumn(d_->stmt.get(), column, out);
}

void Cursor::readAll(StoredValue* out) const {
    if (d_->atEnd) throw Error(err::NoCurrentRecord, QStringLiteral("No current record."));
    sqlite3_stmt* s = d_->stmt.get();
    const int n = static_cast<int>(d_->columns.size());
    for (int i = 0; i < n; ++i) detail::ReadColumn(s, i, out[i]);
}

QVariant StoredValue::variant() const {
    switch (kind) {
    case Integer:
        if (integer >= std::numeric_limits<int>::min() && integer <= std::numeric_limits<int>::max())
            return QVariant(int(integer));
        return QVariant(qlonglong(integer));
    case Real: return QVariant(real);
    case Text: return QVariant(text);
    case Blob: return QVariant(blob);
    case Null: break;
    }
    return {};
}

void Cursor::MoveNext() {
    if (d_->atEnd) throw Error(err::NoCurrentRecord, QStringLiteral("No current record."));
    d_->step();
}

Cursor Database::OpenCursor(const QString& sql, const QVariantList& params) {
    checkOpen();
    flushPending();
    Cursor c;
    c.d_->db = shared_from_this();
    c.d_->stmt = detail::Stmt(db_, sql);
    c.d_->stmt.bindAll(params);
    const int n = c.d_->stmt.columnCount();
    for (int i = 0; i < n; ++i) c.d_->columns << QString::fromUtf8(sqlite3_column_name(c.d_->stmt.get(), i));
    c.d_->step();
    return c;
}

} // namespace db
