#pragma once
// Pieces shared by the files of the database layer: statements, value binding, the
// mapping of the engine's failures onto the old error numbers, the column type
// declarations and the cache of the stored schema.

#include "platform/db/db.h"

#include <QByteArray>
#include <QHash>
#include <sqlite3.h>

#include <vector>

namespace db::detail {

// ASCII-only case folding, the way SQLite itself compares identifiers.
QString Fold(const QString& name);

// Raises the db::Error that matches the connection's last failure.
[[noreturn]] void Raise(sqlite3* db, int rc, const QString& context = QString());
[[noreturn]] void Raise(int number, const QString& description);
// The error of a failed check named as ColumnSql names them ("size:Surname"); returns for
// a name of no such check.
void RaiseNamedCheck(const QString& name);

// A prepared statement, finalized when it goes.
class Stmt {
  public:
    Stmt() = default;
    Stmt(sqlite3* db, const QString& sql);
    ~Stmt();
    Stmt(Stmt&& o) noexcept : db_(o.db_), s_(o.s_), texts_(std::move(o.texts_)) { o.s_ = nullptr; }
    Stmt& operator=(Stmt&& o) noexcept;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    sqlite3_stmt* get() const { return s_; }
    explicit operator bool() const { return s_ != nullptr; }
    void bindAll(const QVariantList& params);
    void bind(int index, const QVariant& value); // 1-based
    bool step();                                 // true while a row is there
    void reset();
    QVariant column(int i) const;
    int columnCount() const { return sqlite3_column_count(s_); }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* s_ = nullptr;
    // The UTF-8 of the texts bindAll bound, by parameter: bound where they lie (the engine
    // copies nothing) and their room used again by the next values, until the statement
    // ends or is bound again. A search binds tens of thousands of result texts.
    std::vector<QByteArray> texts_;
};

void BindValue(sqlite3* db, sqlite3_stmt* s, int index, const QVariant& value);
// Whether a text is bound where its UTF-8 lies (Stmt::bindAll, BoundValues): whole
// characters of the basic plane without NUL; anything else goes through BindValue's rule.
inline bool BindsAsPlainText(const QString& text) {
    for (const QChar ch : text)
        if (ch.isNull() || ch.isSurrogate()) return false;
    return true;
}
// The bytes of such a text's UTF-8 (one to three a character), and the text written as
// them at `out`, which has room for that many.
inline qsizetype PlainUtf8Size(const QString& text) {
    qsizetype bytes = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    }
    return bytes;
}
inline void WritePlainUtf8(const QString& text, char* out) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            *out++ = static_cast<char>(u);
        } else if (u < 0x800) {
            *out++ = static_cast<char>(0xC0 | (u >> 6));
            *out++ = static_cast<char>(0x80 | (u & 0x3F));
        } else {
            *out++ = static_cast<char>(0xE0 | (u >> 12));
            *out++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (u & 0x3F));
        }
    }
}
QVariant ColumnValue(sqlite3_stmt* s, int i);
// The same value as ColumnValue reads it, into `out` (StoredValue::variant gives ColumnValue's).
// Inline: a walk over a snapshot reads every value of every row through it.
inline void ReadColumn(sqlite3_stmt* s, int i, StoredValue& out) {
    sqlite3_value* v = sqlite3_column_value(s, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        out.kind = StoredValue::Integer;
        out.integer = sqlite3_value_int64(v);
        return;
    case SQLITE_FLOAT:
        out.kind = StoredValue::Real;
        out.real = sqlite3_value_double(v);
        return;
    case SQLITE_TEXT: {
        out.kind = StoredValue::Text;
        const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        out.text = QString::fromUtf8(t, sqlite3_value_bytes(v));
        return;
    }
    case SQLITE_BLOB: {
        out.kind = StoredValue::Blob;
        const char* b = static_cast<const char*>(sqlite3_value_blob(v));
        out.blob = QByteArray(b, sqlite3_value_bytes(v));
        return;
    }
    default: out.kind = StoredValue::Null;
    }
}

// ---- Column types as declared in the file ----
QString DeclaredType(const ColumnDef& c);
// Reads a declared type back (also declared types of tables made by plain SQL).
void ParseDeclaredType(const QString& decl, ColumnDef& c);
bool IsTextType(FieldType t);
// The SQL literal of a default value for a column of `type`; empty for no default.
// Raises 3421 when the value does not fit the type.
QString DefaultLiteral(const QVariant& value, FieldType type);
QVariant ParseDefault(const QString& literal);
// The column's definition in CREATE TABLE / ADD COLUMN, with the checks that enforce a
// Text column's size and an Integer column's range on every path that writes.
QString ColumnSql(const ColumnDef& c, bool notNull);
// The definition as it reads back from the file.
ColumnDef Normalised(const ColumnDef& c);

// Names of the objects the layer keeps beside a table.
QString IndexSqlName(const QString& table, const QString& index, bool primary);
QString TriggerPrefix(const QString& table, const QString& column); // "<table>::<column>::"
QString RequiredTrigger(const QString& table, const QString& column, bool onEdit);
QString CounterTrigger(const QString& table, const QString& column);
QString CounterTriggerSql(const QString& table, const QString& column);
QString RequiredTriggerSql(const QString& table, const QString& column, bool onEdit);

struct IndexEntry {
    IndexInfo info;
    QString sqlName;
};

struct TableInfo {
    QString name;
    bool pending = false; // created inside the transaction, not yet written to the file
    bool columnsLoaded = false;
    std::vector<ColumnDef> columns;
    QHash<QString, int> columnIndex; // folded name -> position
    bool indexesLoaded = false;
    std::vector<IndexEntry> indexes;
    QStringList sqlIndexNames; // every index of the table in the file
    QStringList triggers;      // folded names of the triggers on the table

    void addColumn(const ColumnDef& c) {
        columnIndex.insert(Fold(c.name), int(columns.size()));
        columns.push_back(c);
    }
    int column(const QString& name) const { return columnIndex.value(Fold(name), -1); }
    bool hasCounter() const {
        for (const auto& c : columns)
            if (c.autoIncrement) return true;
        return false;
    }
};

struct Schema {
    bool loaded = false;
    qint64 version = -1;
    std::vector<std::unique_ptr<TableInfo>> tables; // creation order
    QHash<QString, TableInfo*> byName;              // folded name
    Stmt versionStmt;
    TableInfo* pending = nullptr;

    void add(std::unique_ptr<TableInfo> t) {
        byName.insert(Fold(t->name), t.get());
        tables.push_back(std::move(t));
    }
};

} // namespace db::detail
