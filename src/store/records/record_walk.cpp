#include "store/records/record_walk.h"

#include "platform/db/db.h"

namespace store {

namespace {

QString qualified(const QString& alias, const char* table) {
    return db::Quote(alias) + QLatin1Char('.') + db::Quote(QString::fromLatin1(table));
}

// The rows of a client: a key that is a number. A NULL key, or text no number can be read
// from, is no client's.
QString numbered(const char* keyColumn) {
    return QStringLiteral("typeof(%1) IN ('integer', 'real')").arg(db::Quote(QString::fromLatin1(keyColumn)));
}

} // namespace

// ---------------------------------------------------------------- the main rows

struct RecordWalk::State {
    std::optional<db::Cursor> rows;
    int key = -1;
    int count = 0;
    bool started = false;
    double previousKey = 0;

    // Passes over the rows of the number just walked (a number stored twice).
    void settle() {
        while (started && !rows->AtEnd() && rows->row().at(key).toDouble() == previousKey) rows->MoveNext();
    }
};

RecordWalk::RecordWalk(db::Database& conn, const QString& alias, const char* table, const char* keyColumn)
    : s_(std::make_unique<State>()) {
    const QString from = qualified(alias, table);
    const QString key = db::Quote(QString::fromLatin1(keyColumn));
    // The key column is looked for before anything is ordered by it.
    if (conn.Query(QStringLiteral("SELECT * FROM %1 WHERE 0").arg(from)).columnIndex(QString::fromLatin1(keyColumn)) <
        0)
        throw db::Error(db::err::IndexNotFound,
                        QStringLiteral("%1 has no column %2.").arg(QLatin1String(table), QLatin1String(keyColumn)));
    s_->count =
        conn.Scalar(QStringLiteral("SELECT COUNT(DISTINCT %1) FROM %2 WHERE %3").arg(key, from, numbered(keyColumn)))
            .toInt();
    s_->rows.emplace(conn.OpenCursor(
        QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3, rowid").arg(from, numbered(keyColumn), key)));
    s_->key = s_->rows->columnIndex(QString::fromLatin1(keyColumn));
}

RecordWalk::~RecordWalk() = default;

bool RecordWalk::AtEnd() const { return s_->rows->AtEnd(); }

double RecordWalk::Key() const { return s_->rows->row().at(s_->key).toDouble(); }

std::optional<QVariant> RecordWalk::Value(const char* column) const { return ValueAt(ColumnOf(column)); }

int RecordWalk::ColumnOf(const char* column) const { return s_->rows->columnIndex(QString::fromLatin1(column)); }

std::optional<QVariant> RecordWalk::ValueAt(int column) const {
    const QVariantList& row = s_->rows->row();
    if (column < 0 || column >= row.size()) return std::nullopt;
    return row.at(column);
}

int RecordWalk::Count() const { return s_->count; }

const QStringList& RecordWalk::Columns() const { return s_->rows->columns(); }

const QVariantList& RecordWalk::Row() const { return s_->rows->row(); }

void RecordWalk::Next() {
    s_->started = true;
    s_->previousKey = Key();
    s_->rows->MoveNext();
    s_->settle();
}

// ---------------------------------------------------------------- the other tables

struct KeyedRows::State {
    const char* keyColumn;
    QString order;
    std::optional<db::Cursor> cursor;
    int key = -1;
    QString failure;
    QStringList none;
};

KeyedRows::KeyedRows(const char* table, const char* keyColumn, QString order)
    : table_(table), s_(std::make_unique<State>()) {
    s_->keyColumn = keyColumn;
    s_->order = std::move(order);
}

KeyedRows::~KeyedRows() = default;
KeyedRows::KeyedRows(KeyedRows&&) noexcept = default;
KeyedRows& KeyedRows::operator=(KeyedRows&&) noexcept = default;

void KeyedRows::Open(db::Database& conn, const QString& alias) {
    QString order = db::Quote(QString::fromLatin1(s_->keyColumn));
    if (!s_->order.isEmpty()) order += QStringLiteral(", ") + s_->order;
    try {
        s_->cursor.emplace(conn.OpenCursor(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3, rowid")
                                               .arg(qualified(alias, table_), numbered(s_->keyColumn), order)));
        s_->key = s_->cursor->columnIndex(QString::fromLatin1(s_->keyColumn));
    } catch (const db::Error& e) {
        s_->cursor.reset();
        s_->failure = e.description();
    }
}

const QStringList& KeyedRows::Columns() const { return s_->cursor ? s_->cursor->columns() : s_->none; }

const QString& KeyedRows::Failure() const { return s_->failure; }

std::vector<QVariantList> KeyedRows::Take(double key) {
    std::vector<QVariantList> rows;
    if (!s_->cursor) return rows;
    try {
        while (!s_->cursor->AtEnd()) {
            const double k = s_->cursor->row().at(s_->key).toDouble();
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

} // namespace store
