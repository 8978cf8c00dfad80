// Schema changes and the cache of the stored schema.
//
// A schema build makes about 1,400 calls; reading the file's schema on each would cost
// more than the build. The cache holds the tables (creation order), their columns and
// indexes, and is checked against the file's schema version on each call, so a change by
// another connection or by plain SQL is seen. The layer's own changes update it in place.

#include "platform/db/internal.h"

namespace db {

using namespace detail;

// Runs `f` so that all its statements take effect or none do.
template <class F> void Database::atomically(F&& f) const {
    run(QStringLiteral("SAVEPOINT kelvor_ddl"));
    try {
        f();
    } catch (...) {
        try {
            run(QStringLiteral("ROLLBACK TO kelvor_ddl"));
            run(QStringLiteral("RELEASE kelvor_ddl"));
        } catch (...) {
        }
        throw;
    }
    run(QStringLiteral("RELEASE kelvor_ddl"));
}

namespace {

qint64 ReadVersion(Schema& s, sqlite3* db) {
    if (!s.versionStmt) s.versionStmt = Stmt(db, QStringLiteral("PRAGMA schema_version"));
    s.versionStmt.reset();
    const qint64 v = s.versionStmt.step() ? s.versionStmt.column(0).toLongLong() : 0;
    s.versionStmt.reset();
    return v;
}

bool IsInternal(const QString& name) { return Fold(name).startsWith(QLatin1String("sqlite_")); }

} // namespace

void Database::ensureSchema() const {
    checkOpen();
    Schema& s = *schema_;
    const qint64 version = ReadVersion(s, db_);
    if (s.loaded && version == s.version) return;

    std::unique_ptr<TableInfo> pending;
    if (s.pending) {
        for (auto& t : s.tables)
            if (t.get() == s.pending) pending = std::move(t);
    }
    s.tables.clear();
    s.byName.clear();
    s.pending = nullptr;

    Stmt q(db_, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master ORDER BY rowid"));
    struct Other {
        QString type, name, table;
    };
    std::vector<Other> others;
    while (q.step()) {
        const QString type = q.column(0).toString(), name = q.column(1).toString();
        if (type == QLatin1String("table")) {
            if (IsInternal(name)) continue;
            auto t = std::make_unique<TableInfo>();
            t->name = name;
            s.add(std::move(t));
        } else if (type == QLatin1String("index") || type == QLatin1String("trigger")) {
            others.push_back({type, name, q.column(2).toString()});
        }
    }
    for (const Other& o : others) {
        TableInfo* t = s.byName.value(Fold(o.table));
        if (!t) continue;
        if (o.type == QLatin1String("index"))
            t->sqlIndexNames << o.name;
        else
            t->triggers << Fold(o.name);
    }
    if (pending) {
        s.pending = pending.get();
        s.add(std::move(pending));
    }
    s.version = version;
    s.loaded = true;
}

void Database::invalidateSchema() const { schema_->loaded = false; }

void Database::restampSchema() const { schema_->version = ReadVersion(*schema_, db_); }

TableInfo* Database::findTable(const QString& name) const {
    ensureSchema();
    return schema_->byName.value(Fold(name));
}

TableInfo& Database::table(const QString& name) const {
    TableInfo* t = findTable(name);
    if (!t) Raise(err::TableNotFound, QStringLiteral("Cannot find the table '%1'.").arg(name));
    return *t;
}

void Database::loadColumns(TableInfo& t) const {
    if (t.columnsLoaded) return;
    Stmt q(db_, QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?)"));
    q.bind(1, t.name);
    t.columns.clear();
    t.columnIndex.clear();
    while (q.step()) {
        ColumnDef c;
        c.name = q.column(0).toString();
        ParseDeclaredType(q.column(1).toString(), c);
        c.required = q.column(2).toInt() != 0 || t.triggers.contains(Fold(RequiredTrigger(t.name, c.name, false)));
        c.defaultValue = ParseDefault(q.column(3).toString());
        t.addColumn(c);
    }
    t.columnsLoaded = true;
}

void Database::loadIndexes(TableInfo& t) const {
    if (t.indexesLoaded) return;
    t.indexes.clear();
    if (!t.pending) {
        QHash<QString, bool> unique;
        Stmt list(db_, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?)"));
        list.bind(1, t.name);
        while (list.step()) unique.insert(Fold(list.column(0).toString()), list.column(1).toInt() != 0);
        const QString prefix = Fold(t.name + QLatin1String("::"));
        for (const QString& sqlName : t.sqlIndexNames) {
            if (IsInternal(sqlName)) continue; // the engine's own index of a UNIQUE constraint
            IndexEntry e;
            e.sqlName = sqlName;
            QString name = sqlName;
            if (Fold(sqlName).startsWith(prefix)) {
                name = sqlName.mid(prefix.size());
                if (name.endsWith(QLatin1String("::primary"))) {
                    name.chop(9);
                    e.info.primary = true;
                }
            }
            e.info.name = name;
            e.info.unique = unique.value(Fold(sqlName));
            Stmt cols(db_, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
            cols.bind(1, sqlName);
            while (cols.step()) e.info.fields << cols.column(0).toString();
            t.indexes.push_back(std::move(e));
        }
    }
    t.indexesLoaded = true;
}

void Database::flushPending() const {
    Schema& s = *schema_;
    if (!s.pending || !db_) return;
    TableInfo& t = *s.pending;
    QStringList defs;
    for (const ColumnDef& c : t.columns) defs << ColumnSql(c, c.required);
    try {
        atomically([&] {
            run(QStringLiteral("CREATE TABLE %1 (%2)").arg(Quote(t.name), defs.join(QLatin1String(", "))));
            for (const ColumnDef& c : t.columns)
                if (c.autoIncrement) run(CounterTriggerSql(t.name, c.name));
        });
    } catch (...) {
        discardPending();
        invalidateSchema();
        throw;
    }
    for (const ColumnDef& c : t.columns)
        if (c.autoIncrement) t.triggers << Fold(CounterTrigger(t.name, c.name));
    t.pending = false;
    s.pending = nullptr;
    restampSchema();
}

void Database::discardPending() const {
    Schema& s = *schema_;
    if (!s.pending) return;
    s.byName.remove(Fold(s.pending->name));
    for (auto it = s.tables.begin(); it != s.tables.end(); ++it)
        if (it->get() == s.pending) {
            s.tables.erase(it);
            break;
        }
    s.pending = nullptr;
}

// ---- Schema queries ----

bool Database::TableExists(const QString& name) const { return findTable(name) != nullptr; }

QStringList Database::TableNames() const {
    ensureSchema();
    QStringList names;
    for (const auto& t : schema_->tables) names << t->name;
    return names;
}

std::vector<ColumnDef> Database::Columns(const QString& name) const {
    TableInfo& t = table(name);
    loadColumns(t);
    return t.columns;
}

bool Database::ColumnExists(const QString& name, const QString& column) const {
    TableInfo* t = findTable(name);
    if (!t) return false;
    loadColumns(*t);
    return t->column(column) >= 0;
}

bool Database::HasColumn(const QString& alias, const QString& table, const QString& column) const {
    checkOpen();
    const QByteArray a = alias.toUtf8(), t = table.toUtf8(), c = column.toUtf8();
    sqlite3* raw = handle(); // a table still being defined is written out first
    const int rc = sqlite3_table_column_metadata(raw, a.constData(), t.constData(), c.constData(), nullptr, nullptr,
                                                 nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    // The engine's answer for a name it does not know; a schema it could not read (busy,
    // damaged) is that error, as any statement would have raised it.
    if (rc == SQLITE_ERROR) return false;
    Raise(raw, rc, QStringLiteral("the columns of %1").arg(table));
}

std::vector<IndexInfo> Database::Indexes(const QString& name) const {
    TableInfo& t = table(name);
    loadIndexes(t);
    std::vector<IndexInfo> out;
    for (const auto& e : t.indexes) out.push_back(e.info);
    return out;
}

// ---- Schema changes ----

void Database::CreateTable(const QString& name, const std::vector<ColumnDef>& columns) {
    checkOpen();
    if (name.trimmed().isEmpty()) Raise(err::GeneralFailure, QStringLiteral("A table needs a name."));
    if (findTable(name)) Raise(err::TableExists, QStringLiteral("Table '%1' already exists.").arg(name));
    if (columns.empty())
        Raise(err::NoFieldDefined, QStringLiteral("No field defined: cannot create the table '%1'.").arg(name));

    auto t = std::make_unique<TableInfo>();
    t->name = name;
    for (const ColumnDef& c : columns) {
        if (c.name.isEmpty()) Raise(err::GeneralFailure, QStringLiteral("A column of '%1' has no name.").arg(name));
        if (t->column(c.name) >= 0)
            Raise(err::FieldExists, QStringLiteral("Cannot define field '%1' more than once.").arg(c.name));
        if (c.autoIncrement && c.type != FieldType::Long)
            Raise(err::InvalidFieldType,
                  QStringLiteral("Only a Long column can be numbered automatically ('%1').").arg(c.name));
        if (c.autoIncrement && t->hasCounter())
            Raise(err::SecondAutoIncrement,
                  QStringLiteral("A table can have only one automatically numbered field ('%1').").arg(c.name));
        const ColumnDef n = Normalised(c);
        // Refuses a default that does not fit, now rather than when the table is written.
        if (!n.autoIncrement) DefaultLiteral(n.defaultValue, n.type);
        t->addColumn(n);
    }
    t->columnsLoaded = true;
    t->indexesLoaded = true;

    flushPending();
    if (transDepth_ > 0) {
        // Written out as one CREATE TABLE when something else than its columns comes.
        t->pending = true;
        schema_->pending = t.get();
        schema_->add(std::move(t));
        return;
    }
    schema_->add(std::move(t));
    schema_->pending = schema_->tables.back().get();
    schema_->pending->pending = true;
    flushPending();
}

void Database::AddColumn(const QString& name, const ColumnDef& column) {
    TableInfo& t = table(name);
    loadColumns(t);
    if (column.name.isEmpty()) Raise(err::GeneralFailure, QStringLiteral("A column of '%1' has no name.").arg(name));
    if (t.column(column.name) >= 0)
        Raise(err::FieldExists, QStringLiteral("Cannot define field '%1' more than once.").arg(column.name));
    if (column.autoIncrement && column.type != FieldType::Long)
        Raise(err::InvalidFieldType,
              QStringLiteral("Only a Long column can be numbered automatically ('%1').").arg(column.name));
    if (column.autoIncrement && t.hasCounter())
        Raise(err::SecondAutoIncrement,
              QStringLiteral("A table can have only one automatically numbered field ('%1').").arg(column.name));
    const ColumnDef n = Normalised(column);

    if (t.pending) {
        ColumnSql(n, n.required);
        t.addColumn(n);
        return;
    }
    flushPending();

    // A required column with no default cannot be NOT NULL on a table that holds rows (the
    // old rows have no value). It is then checked by triggers: new rows, and edits that
    // set it, must give a value; the old rows keep their missing one until edited there.
    const bool noDefault = !n.defaultValue.isValid();
    bool byTrigger = false;
    if (n.required && noDefault) {
        Stmt q(db_, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(Quote(t.name)));
        byTrigger = q.step() && q.column(0).toInt() != 0;
    }
    const QString sql =
        QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Quote(t.name), ColumnSql(n, n.required && !byTrigger));
    atomically([&] {
        run(sql);
        if (byTrigger) {
            run(RequiredTriggerSql(t.name, n.name, false));
            run(RequiredTriggerSql(t.name, n.name, true));
        }
        if (n.autoIncrement) {
            // The rows already there are numbered in insertion order.
            run(QStringLiteral("UPDATE %1 SET %2 = rowid").arg(Quote(t.name), Quote(n.name)));
            run(CounterTriggerSql(t.name, n.name));
        }
    });
    t.addColumn(n);
    if (byTrigger) {
        t.triggers << Fold(RequiredTrigger(t.name, n.name, false)) << Fold(RequiredTrigger(t.name, n.name, true));
    }
    if (n.autoIncrement) t.triggers << Fold(CounterTrigger(t.name, n.name));
    restampSchema();
}

void Database::DropColumn(const QString& name, const QString& column) {
    TableInfo& t = table(name);
    loadColumns(t);
    const int at = t.column(column);
    if (at < 0) Raise(err::IndexNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(column));
    flushPending();
    loadIndexes(t);
    const QString col = t.columns[at].name;
    // SQLite refuses to drop a column that an index or trigger names: those go first
    // (a schema build makes its indexes again after the columns).
    QStringList drops;
    for (const auto& e : t.indexes)
        for (const QString& f : e.info.fields)
            if (Fold(f) == Fold(col)) {
                drops << QStringLiteral("DROP INDEX %1").arg(Quote(e.sqlName));
                break;
            }
    const QString prefix = Fold(TriggerPrefix(t.name, col));
    for (const QString& trig : t.triggers)
        if (trig.startsWith(prefix)) drops << QStringLiteral("DROP TRIGGER %1").arg(Quote(trig));
    const QString tableName = t.name;
    atomically([&] {
        for (const QString& d : drops) run(d);
        run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(Quote(tableName), Quote(col)));
    });
    invalidateSchema();
}

void Database::DropTable(const QString& name) {
    TableInfo& t = table(name);
    if (t.pending) {
        discardPending();
        return;
    }
    flushPending();
    run(QStringLiteral("DROP TABLE %1").arg(Quote(t.name)));
    invalidateSchema();
}

void Database::CreateIndex(const QString& name, const IndexInfo& index) {
    TableInfo& t = table(name);
    flushPending();
    loadColumns(t);
    loadIndexes(t);
    for (const auto& e : t.indexes)
        if (Fold(e.info.name) == Fold(index.name))
            Raise(err::IndexExists, QStringLiteral("Index '%1' already exists on '%2'.").arg(index.name, t.name));
    if (index.name.isEmpty()) Raise(err::GeneralFailure, QStringLiteral("An index needs a name."));
    if (index.fields.isEmpty())
        Raise(err::NoFieldDefined, QStringLiteral("No field defined: cannot create the index '%1'.").arg(index.name));
    IndexEntry e;
    e.info.name = index.name;
    e.info.primary = index.primary;
    e.info.unique = index.unique || index.primary;
    e.sqlName = IndexSqlName(t.name, index.name, index.primary);
    QStringList cols;
    for (const QString& f : index.fields) {
        const int at = t.column(f);
        if (at < 0) Raise(err::IndexNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(f));
        const ColumnDef& c = t.columns[at];
        // Text keys sort and match without regard to case, as they did in the old engine.
        cols << Quote(c.name) + (IsTextType(c.type) ? QLatin1String(" COLLATE NOCASE") : QLatin1String(""));
        e.info.fields << c.name;
    }
    run(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
            .arg(e.info.unique ? QStringLiteral("UNIQUE ") : QString(), Quote(e.sqlName), Quote(t.name),
                 cols.join(QLatin1String(", "))));
    t.sqlIndexNames << e.sqlName;
    t.indexes.push_back(std::move(e));
    restampSchema();
}

void Database::DropIndex(const QString& name, const QString& index) {
    TableInfo& t = table(name);
    flushPending();
    loadIndexes(t);
    for (auto it = t.indexes.begin(); it != t.indexes.end(); ++it) {
        if (Fold(it->info.name) != Fold(index)) continue;
        run(QStringLiteral("DROP INDEX %1").arg(Quote(it->sqlName)));
        t.sqlIndexNames.removeAll(it->sqlName);
        t.indexes.erase(it);
        restampSchema();
        return;
    }
    Raise(err::IndexNotFound, QStringLiteral("Index '%1' not found on '%2'.").arg(index, t.name));
}

} // namespace db
