#include "store/records/record_walk.h"

#include "platform/db/db.h"

#include <algorithm>

namespace store {

namespace {

QString qualified(const QString& alias, const char* table) {
    return db::Quote(alias) + QLatin1Char('.') + db::Quote(QString::fromLatin1(table));
}

// The columns of `only` that `table` has, as the file names them, after the key: the select
// list of a walk that reads a few columns ("*" when it reads them all).
QString selected(db::Database& conn, const QString& from, const char* keyColumn, const QStringList& only,
                 const QStringList* fileColumns = nullptr) {
    if (only.isEmpty()) return QStringLiteral("*");
    const QStringList there =
        fileColumns ? *fileColumns : conn.Query(QStringLiteral("SELECT * FROM %1 WHERE 0").arg(from)).columns;
    QStringList list{db::Quote(QString::fromLatin1(keyColumn))};
    for (const QString& c : there)
        if (c.compare(QLatin1String(keyColumn), Qt::CaseInsensitive) != 0 && only.contains(c, Qt::CaseInsensitive))
            list << db::Quote(c);
    return list.join(QStringLiteral(", "));
}

// A key as stored: the walks take only rows whose key is a number.
double keyOf(const db::Cursor& rows, int column) {
    db::StoredValue v;
    rows.read(column, v);
    switch (v.kind) {
    case db::StoredValue::Integer: return static_cast<double>(v.integer);
    case db::StoredValue::Real: return v.real; // as its QVariant gives it, without making one
    default: return v.variant().toDouble();
    }
}

// The rows of a client: a key that is a number. A NULL key, or text no number can be read
// from, is no client's.
QString numbered(const char* keyColumn) {
    return QStringLiteral("typeof(%1) IN ('integer', 'real')").arg(db::Quote(QString::fromLatin1(keyColumn)));
}

// The condition of `range` on the key, after `numbered`, and the values it binds.
QString within(const char* keyColumn, const KeyRange& range, QVariantList& params) {
    const QString key = db::Quote(QString::fromLatin1(keyColumn));
    QString where;
    if (range.from) {
        where += QStringLiteral(" AND %1 >= ?").arg(key);
        params << *range.from;
    }
    if (range.to) {
        where += QStringLiteral(" AND %1 < ?").arg(key);
        params << *range.to;
    }
    return where;
}

} // namespace

// ---------------------------------------------------------------- the main rows

std::vector<KeyRange> SplitClients(db::Database& conn, const QString& alias, const char* table, const char* keyColumn,
                                   int (*parts)(int clients), int* clients) {
    const QString key = db::Quote(QString::fromLatin1(keyColumn));
    std::vector<double> keys;
    for (db::Cursor c = conn.OpenCursor(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 ORDER BY %1")
                                            .arg(key, qualified(alias, table), numbered(keyColumn)));
         !c.AtEnd(); c.MoveNext())
        keys.push_back(keyOf(c, 0));
    const int count = static_cast<int>(keys.size());
    if (clients) *clients = count;
    const size_t n = static_cast<size_t>(std::clamp(parts(count), 1, std::max(count, 1)));
    std::vector<KeyRange> ranges(n);
    for (size_t i = 1; i < n; ++i) {
        const size_t first = i * keys.size() / n;
        ranges[i - 1].to = keys[first];
        ranges[i].from = keys[first];
        ranges[i].before = static_cast<int>(first);
    }
    return ranges;
}

struct RecordWalk::State {
    std::optional<db::Cursor> rows;
    int key = -1;
    int count = 0;
    bool started = false;
    double previousKey = 0;
    // The current main row's values as stored, each read when first asked for (Cell) or all
    // at once (Cells), until the walk moves on: `read[c]` is the row they were read on.
    std::vector<db::StoredValue> cells;
    std::vector<quint64> read;
    quint64 row = 1;
    bool allRead = false;

    // Passes over the rows of the number just walked (a number stored twice).
    void settle() {
        while (started && !rows->AtEnd() && keyOf(*rows, key) == previousKey) rows->MoveNext();
    }
};

RecordWalk::RecordWalk(db::Database& conn, const QString& alias, const char* table, const char* keyColumn,
                       const QStringList& only, const KeyRange& range)
    : s_(std::make_unique<State>()) {
    const QString from = qualified(alias, table);
    const QString key = db::Quote(QString::fromLatin1(keyColumn));
    // The key column is looked for before anything is ordered by it.
    const db::QueryResult shape = conn.Query(QStringLiteral("SELECT * FROM %1 WHERE 0").arg(from));
    if (shape.columnIndex(QString::fromLatin1(keyColumn)) < 0)
        throw db::Error(db::err::IndexNotFound,
                        QStringLiteral("%1 has no column %2.").arg(QLatin1String(table), QLatin1String(keyColumn)));
    QVariantList params;
    const QString where = numbered(keyColumn) + within(keyColumn, range, params);
    s_->count =
        conn.Scalar(QStringLiteral("SELECT COUNT(DISTINCT %1) FROM %2 WHERE %3").arg(key, from, where), params).toInt();
    s_->rows.emplace(conn.OpenCursor(QStringLiteral("SELECT %4 FROM %1 WHERE %2 ORDER BY %3, rowid")
                                         .arg(from, where, key, selected(conn, from, keyColumn, only, &shape.columns)),
                                     params));
    s_->key = s_->rows->columnIndex(QString::fromLatin1(keyColumn));
}

RecordWalk::~RecordWalk() = default;

bool RecordWalk::AtEnd() const { return s_->rows->AtEnd(); }

double RecordWalk::Key() const { return keyOf(*s_->rows, s_->key); }

std::optional<QVariant> RecordWalk::Value(const char* column) const { return ValueAt(ColumnOf(column)); }

int RecordWalk::ColumnOf(const char* column) const { return s_->rows->columnIndex(QString::fromLatin1(column)); }

std::optional<QVariant> RecordWalk::ValueAt(int column) const {
    if (column < 0 || column >= s_->rows->columns().size()) return std::nullopt;
    return s_->rows->value(column);
}

int RecordWalk::Count() const { return s_->count; }

const QStringList& RecordWalk::Columns() const { return s_->rows->columns(); }

const QVariantList& RecordWalk::Row() const { return s_->rows->row(); }

const db::StoredValue* RecordWalk::Cell(int column) const {
    if (column < 0) return nullptr;
    State& s = *s_;
    const auto c = static_cast<size_t>(column);
    if (c >= s.cells.size()) {
        s.cells.resize(static_cast<size_t>(s.rows->columns().size()));
        s.read.resize(s.cells.size(), 0);
    }
    if (c >= s.cells.size()) {
        db::StoredValue none;
        s.rows->read(column, none); // a column beyond the row: refused as read() refuses it
        return nullptr;
    }
    if (s.read[c] != s.row) {
        s.rows->read(column, s.cells[c]);
        s.read[c] = s.row;
    }
    return &s.cells[c];
}

const db::StoredValue* RecordWalk::Cells() const {
    State& s = *s_;
    if (!s.allRead) {
        s.cells.resize(static_cast<size_t>(s.rows->columns().size()));
        s.read.assign(s.cells.size(), s.row);
        s.rows->readAll(s.cells.data());
        s.allRead = true;
    }
    return s.cells.data();
}

void RecordWalk::Next() {
    s_->started = true;
    s_->previousKey = Key();
    s_->rows->MoveNext();
    s_->settle();
    ++s_->row;
    s_->allRead = false;
}

// ---------------------------------------------------------------- the other tables

struct KeyedRows::State {
    const char* keyColumn;
    QString order;
    QStringList only;
    bool firstRowsOnly = false;
    std::optional<db::Cursor> cursor;
    int key = -1;
    QString failure;
    QStringList none;
};

KeyedRows::KeyedRows(const char* table, const char* keyColumn, QString order, QStringList only)
    : table_(table), s_(std::make_unique<State>()) {
    s_->keyColumn = keyColumn;
    s_->order = std::move(order);
    s_->only = std::move(only);
}

KeyedRows::~KeyedRows() = default;
KeyedRows::KeyedRows(KeyedRows&&) noexcept = default;
KeyedRows& KeyedRows::operator=(KeyedRows&&) noexcept = default;

void KeyedRows::Open(db::Database& conn, const QString& alias, const KeyRange& range) {
    QString order = db::Quote(QString::fromLatin1(s_->keyColumn));
    if (!s_->order.isEmpty()) order += QStringLiteral(", ") + s_->order;
    try {
        const QString from = qualified(alias, table_);
        QVariantList params;
        QString where = numbered(s_->keyColumn) + within(s_->keyColumn, range, params);
        // Stepped in the key's index as every other table, a later row of a client passed over
        // before any of its columns is read.
        if (s_->firstRowsOnly)
            where +=
                QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 AS earlier WHERE earlier.%2 = %3.%2 AND "
                               "earlier.rowid < %3.rowid)")
                    .arg(from, db::Quote(QString::fromLatin1(s_->keyColumn)), db::Quote(QString::fromLatin1(table_)));
        s_->cursor.emplace(conn.OpenCursor(QStringLiteral("SELECT %4 FROM %1 WHERE %2 ORDER BY %3, rowid")
                                               .arg(from, where, order, selected(conn, from, s_->keyColumn, s_->only)),
                                           params));
        s_->key = s_->cursor->columnIndex(QString::fromLatin1(s_->keyColumn));
    } catch (const db::Error& e) {
        s_->cursor.reset();
        s_->failure = e.description();
    }
}

void KeyedRows::FirstRowsOnly() { s_->firstRowsOnly = true; }

const QStringList& KeyedRows::Columns() const { return s_->cursor ? s_->cursor->columns() : s_->none; }

const QString& KeyedRows::Failure() const { return s_->failure; }

std::vector<QVariantList> KeyedRows::Take(double key) {
    std::vector<QVariantList> rows;
    if (!s_->cursor) return rows;
    try {
        while (!s_->cursor->AtEnd()) {
            const double k = keyOf(*s_->cursor, s_->key);
            if (k > key) break;
            if (k == key) rows.push_back(s_->cursor->row());
            s_->cursor->MoveNext();
        }
    } catch (const db::Error& e) {
        s_->cursor.reset();
        s_->failure = e.description();
    }
    return rows;
}

size_t KeyedRows::Take(double key, std::vector<db::StoredValue>& values) {
    size_t rows = 0;
    if (!s_->cursor) return rows;
    const size_t n = static_cast<size_t>(s_->cursor->columns().size());
    try {
        while (!s_->cursor->AtEnd()) {
            const double k = keyOf(*s_->cursor, s_->key);
            if (k > key) break;
            if (k == key) {
                if (values.size() < (rows + 1) * n) values.resize((rows + 1) * n);
                s_->cursor->readAll(&values[rows * n]);
                ++rows;
            }
            s_->cursor->MoveNext();
        }
    } catch (const db::Error& e) {
        s_->cursor.reset();
        s_->failure = e.description();
        return 0;
    }
    return rows;
}

} // namespace store
