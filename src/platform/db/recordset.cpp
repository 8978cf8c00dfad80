// Table-type recordsets: the rows of one table in insertion order or in the order of one of
// its indexes, walked one at a time.
//
// The recordset keeps the ordered list of the rows' ids (rowid) and reads the current row
// by id. The list is read again when the order is set and after a write that can change
// it, so rows of equal key always come in insertion order (the index's tiebreak).
//
// The list and the current row's values are also read again once the file has changed by
// other means (SQL on this connection, another workstation's write to a master, a
// rollback): a lock taken meanwhile, or a file number allocated meanwhile, must be seen as
// the old engine's table-type recordsets saw them. After its own write the recordset
// takes the list as still fresh only when no other workstation committed meanwhile.
//
// SQLite gives the rowid of a deleted last row to the next row added, so a rowid alone
// does not prove that the row is the one read: another workstation may have deleted that
// client and added another. The recordset keeps the values it last read of the current
// row; Edit, Update and Delete write only where the stored row still holds them (else
// 3167, nothing written), and a read after another workstation's commit refuses a row
// whose identity is no longer the one read: the key of the current index and of every
// unique index, or every column of a table without one. Once refused, the current row
// stays the row read, gone: every read and write of it gives 3167 until the next move.

#include "platform/db/internal.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace db {

using namespace detail;

struct Recordset::Impl {
    std::shared_ptr<Database> db;
    QString table;
    std::vector<ColumnDef> columns;
    QHash<QString, int> columnIndex;
    QString indexName;
    QStringList indexColumns;
    std::vector<bool> indexText;

    std::vector<qint64> rows;
    int pos = 0;              // -1 before the first row, rows.size() past the last
    bool afterDelete = false; // `pos` is the row that followed a deleted current row

    enum class Mode { None, Add, Edit } mode = Mode::None;
    QVariantList buffer;
    std::vector<bool> changed;
    qint64 editRowid = 0;
    QVariantList editValues; // the row as Edit read it

    qint64 cachedRowid = -1;
    QVariantList cachedValues;
    Stmt fetch;
    // The last INSERT of AddNew's Update and the columns it names: a save that adds many
    // rows setting the same columns prepares it once, not once a row.
    Stmt insert;
    std::vector<bool> insertColumns;

    // What the file looked like when the list, and when the cached values, were read.
    struct Stamp {
        qint64 changes = -1;    // rows changed through this connection
        qint64 version = -1;    // commits by other connections
        qint64 generation = -1; // rollbacks on this connection
        bool operator==(const Stamp&) const = default;
    };
    Stamp rowsSeen, valuesSeen;
    Stmt versionStmt;

    // The values last read of the current row, and the stamp they were read at: what the
    // row must still hold when the recordset writes to it.
    qint64 seenRowid = -1;
    QVariantList seenValues;
    Stamp seenAt;

    Stamp now() {
        sqlite3* h = handle();
        Stamp s;
        s.changes = sqlite3_total_changes64(h);
        s.generation = db->generation_;
        if (!versionStmt) versionStmt = Stmt(h, QStringLiteral("PRAGMA data_version"));
        versionStmt.reset();
        s.version = versionStmt.step() ? versionStmt.column(0).toLongLong() : 0;
        versionStmt.reset();
        return s;
    }
    // Reads the list again when the file changed since it was read.
    void sync() {
        if (now() != rowsSeen) reload();
    }

    sqlite3* handle() const {
        db->checkOpen();
        db->flushPending();
        return db->db_;
    }
    int column(const QString& name) const {
        const int i = columnIndex.value(Fold(name), -1);
        if (i < 0) Raise(err::IndexNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(name));
        return i;
    }
    QString order() const {
        QStringList parts;
        for (int i = 0; i < indexColumns.size(); ++i)
            parts << Quote(indexColumns[i]) + (indexText[i] ? QLatin1String(" COLLATE NOCASE") : QLatin1String(""));
        parts << QStringLiteral("rowid");
        return parts.join(QLatin1String(", "));
    }
    bool hasRow() const { return pos >= 0 && pos < int(rows.size()); }
    void requireNoPending() const {
        if (mode != Mode::None)
            Raise(err::UpdateWithoutEdit, QStringLiteral("An added or edited row of '%1' is pending: call Update or "
                                                         "CancelUpdate first.")
                                              .arg(table));
    }
    void requireRow() const {
        if (!hasRow()) Raise(err::NoCurrentRecord, QStringLiteral("No current record."));
    }
    // Reads the list of rows again, keeping the current row (or BOF/EOF) where it is.
    void reload() {
        const bool wasBof = pos < 0 && !rows.empty();
        const bool wasEof = pos >= int(rows.size());
        const qint64 anchor = hasRow() ? rows[pos] : -1;
        const std::vector<qint64> before = rows;
        const int oldPos = pos;
        rowsSeen = now();
        Stmt q(handle(), QStringLiteral("SELECT rowid FROM %1 ORDER BY %2").arg(Quote(table), order()));
        rows.clear();
        while (q.step()) rows.push_back(q.column(0).toLongLong());
        cachedRowid = -1;
        if (anchor >= 0) {
            const auto it = std::find(rows.begin(), rows.end(), anchor);
            if (it != rows.end()) {
                pos = int(it - rows.begin());
            } else {
                // The current row was deleted by other means: as after a Delete of our
                // own, the row that followed it takes its place until the next move.
                pos = int(rows.size());
                for (size_t i = size_t(oldPos) + 1; i < before.size(); ++i) {
                    const auto next = std::find(rows.begin(), rows.end(), before[i]);
                    if (next != rows.end()) {
                        pos = int(next - rows.begin());
                        break;
                    }
                }
                afterDelete = true;
            }
        } else if (wasBof) {
            pos = -1;
        } else if (wasEof) {
            pos = int(rows.size());
        }
    }
    // The stored values of row `id` (3167 when it is gone).
    QVariantList fetchRow(qint64 id) {
        if (!fetch) {
            QStringList cols;
            for (const auto& c : columns) cols << Quote(c.name);
            fetch = Stmt(
                handle(),
                QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(cols.join(QLatin1String(", ")), Quote(table)));
        }
        handle();
        fetch.reset();
        fetch.bind(1, id);
        if (!fetch.step()) {
            fetch.reset();
            Raise(err::RecordDeleted, QStringLiteral("Record is deleted."));
        }
        QVariantList values;
        for (int i = 0; i < int(columns.size()); ++i) values << fetch.column(i);
        fetch.reset();
        return values;
    }
    [[noreturn]] static void RaiseDeleted() { Raise(err::RecordDeleted, QStringLiteral("Record is deleted.")); }
    const QVariantList& current() {
        requireRow();
        const qint64 id = rows[pos];
        const Stamp stamp = now();
        if (cachedRowid == id && stamp == valuesSeen) return cachedValues;
        QVariantList values = fetchRow(id);
        // Another workstation committed since this row was read: if what names the row is
        // not what was read, the row read was deleted and its rowid given to another row.
        if (seenRowid == id && stamp.version != seenAt.version)
            for (const int i : identity())
                if (!SameValue(values[i], seenValues[i])) RaiseDeleted();
        cachedValues = std::move(values);
        cachedRowid = id;
        valuesSeen = stamp;
        seenRowid = id;
        seenValues = cachedValues;
        seenAt = stamp;
        return cachedValues;
    }
    // The columns that name a row of the table: those of the current index and of every
    // unique index (the primary key among them); without either, those of every index;
    // every column of a table without an index, so that there a row changed by another
    // workstation counts as another row rather than risk reading or writing the row of
    // another client that took the rowid.
    std::vector<int> identityColumns;
    bool identityFor = false; // identityColumns were worked out for the current index
    const std::vector<int>& identity() {
        if (identityFor) return identityColumns;
        QSet<int> at;
        for (const QString& k : indexColumns)
            if (const int i = columnIndex.value(Fold(k), -1); i >= 0) at.insert(i);
        TableInfo& t = db->table(table);
        db->loadIndexes(t);
        for (const auto& e : t.indexes)
            if (e.info.unique || e.info.primary)
                for (const QString& f : e.info.fields)
                    if (const int i = columnIndex.value(Fold(f), -1); i >= 0) at.insert(i);
        if (at.isEmpty())
            for (const auto& e : t.indexes)
                for (const QString& f : e.info.fields)
                    if (const int i = columnIndex.value(Fold(f), -1); i >= 0) at.insert(i);
        identityColumns.clear();
        if (at.isEmpty())
            for (int i = 0; i < int(columns.size()); ++i) identityColumns.push_back(i);
        else
            identityColumns.assign(at.begin(), at.end());
        std::sort(identityColumns.begin(), identityColumns.end());
        identityFor = true;
        return identityColumns;
    }
    // A move: the row it stands on is read afresh.
    void moved() {
        seenRowid = -1;
        cachedRowid = -1;
    }
    static bool SameValue(const QVariant& a, const QVariant& b) {
        if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
        const int ta = a.typeId(), tb = b.typeId();
        const bool textA = ta == QMetaType::QString || ta == QMetaType::QByteArray;
        const bool textB = tb == QMetaType::QString || tb == QMetaType::QByteArray;
        if (textA || textB) return textA == textB && a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
        return a.toDouble() == b.toDouble();
    }
    // The values the current row must still hold for a write to it: those last read of it
    // (a row not read yet is read now). A change since, even by SQL on this connection,
    // makes the write refuse rather than risk another row at the same rowid.
    QVariantList expected() {
        const qint64 id = rows[pos];
        if (seenRowid != id) {
            cachedRowid = -1;
            current();
        }
        return seenValues;
    }
    // " AND (c1, c2, ...) IS (?, ?, ...)" and its values: the row is still the one read.
    QString sameRowCondition() const {
        QStringList cols, marks;
        for (const auto& c : columns) {
            cols << Quote(c.name);
            marks << QStringLiteral("?");
        }
        if (cols.size() == 1) return QStringLiteral(" AND %1 IS ?").arg(cols[0]);
        return QStringLiteral(" AND (%1) IS (%2)").arg(cols.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    }
    // After a write of its own the list is still fresh only if it was fresh before and no
    // other connection committed meanwhile; else the next call reads it again.
    bool keptFresh(bool wasFresh, const Stamp& before) {
        const Stamp after = now();
        if (!wasFresh || after.version != before.version || after.generation != before.generation) return false;
        rowsSeen = after;
        return true;
    }
};

namespace {

// The value as the column's type keeps it, as the old engine converted on assignment:
// a whole-number column rounds half to even; a text column takes text. Booleans stay as
// given (-1 from a yes/no value, 1 from a check box). Range and size are checked by the
// table itself when the row is written.
QVariant Coerce(const ColumnDef& c, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    const int id = v.typeId();
    const bool isText = id == QMetaType::QString || id == QMetaType::QChar;
    switch (c.type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (id == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        if (id == QMetaType::QByteArray) return v;
        return v.toString();
    case FieldType::Boolean:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        if (id == QMetaType::Bool) return v;
        bool ok = false;
        const double d = isText ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            Raise(err::TypeConversion,
                  QStringLiteral("Data type conversion error: '%1' for the field '%2'.").arg(v.toString(), c.name));
        if (std::fabs(d) > 9e15) return d;   // far out of range: the table's check refuses it
        return qlonglong(std::nearbyint(d)); // the default rounding mode is half to even
    }
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Date: {
        if (id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::Bool) return v;
        bool ok = false;
        const double d = isText ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
        if (!ok)
            Raise(err::TypeConversion,
                  QStringLiteral("Data type conversion error: '%1' for the field '%2'.").arg(v.toString(), c.name));
        return d;
    }
    }
    return v;
}

} // namespace

Recordset::Recordset(Database* db, const QString& table) : d_(std::make_unique<Impl>()) {
    db->checkOpen();
    TableInfo& t = db->table(table);
    db->loadColumns(t);
    d_->db = db->shared_from_this();
    d_->table = t.name;
    d_->columns = t.columns;
    for (int i = 0; i < int(t.columns.size()); ++i) d_->columnIndex.insert(Fold(t.columns[i].name), i);
    d_->reload();
    d_->pos = 0;
}

Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

void Recordset::reload() { d_->reload(); }

Recordset Database::OpenRecordset(const QString& table) { return Recordset(this, table); }

void Recordset::SetIndex(const QString& indexName) {
    d_->requireNoPending();
    Impl& d = *d_;
    if (indexName.isEmpty()) {
        d.indexName.clear();
        d.indexColumns.clear();
        d.indexText.clear();
    } else {
        d.handle();
        TableInfo& t = d.db->table(d.table);
        d.db->loadIndexes(t);
        const IndexEntry* found = nullptr;
        for (const auto& e : t.indexes)
            if (Fold(e.info.name) == Fold(indexName)) found = &e;
        if (!found) Raise(err::IndexNotFound, QStringLiteral("'%1' is not an index in this table.").arg(indexName));
        d.indexName = found->info.name;
        d.indexColumns.clear();
        d.indexText.clear();
        for (const QString& f : found->info.fields) {
            const int at = d.columnIndex.value(Fold(f), -1);
            d.indexColumns << f;
            d.indexText.push_back(at >= 0 && IsTextType(d.columns[at].type));
        }
    }
    d.identityFor = false;
    d.pos = 0;
    d.afterDelete = false;
    d.reload();
    d.pos = 0;
    d.moved();
    noMatch_ = false;
}

QString Recordset::Index() const { return d_->indexName; }

void Recordset::Seek(const QString& op, const QVariantList& keys) {
    Impl& d = *d_;
    d.requireNoPending();
    if (d.indexColumns.isEmpty())
        Raise(err::NoCurrentIndex, QStringLiteral("Operation invalid without a current index."));
    const QString o = op.trimmed();
    if (o != QLatin1String("=") && o != QLatin1String(">="))
        Raise(err::GeneralFailure, QStringLiteral("Seek supports \"=\" and \">=\", not \"%1\".").arg(op));
    d.sync();
    if (keys.isEmpty() || keys.size() > d.indexColumns.size())
        Raise(err::GeneralFailure, QStringLiteral("Seek was given %1 keys for an index of %2 fields.")
                                       .arg(keys.size())
                                       .arg(d.indexColumns.size()));
    QStringList lhs, rhs;
    for (int i = 0; i < keys.size(); ++i) {
        lhs << Quote(d.indexColumns[i]) + (d.indexText[i] ? QLatin1String(" COLLATE NOCASE") : QLatin1String(""));
        rhs << QStringLiteral("?");
    }
    QString where;
    if (o == QLatin1String("=")) {
        QStringList eq;
        for (int i = 0; i < lhs.size(); ++i) eq << lhs[i] + QLatin1String(" = ?");
        where = eq.join(QLatin1String(" AND "));
    } else if (lhs.size() == 1) {
        where = lhs[0] + QLatin1String(" >= ?");
    } else {
        where = QStringLiteral("(%1) >= (%2)").arg(lhs.join(QLatin1String(", ")), rhs.join(QLatin1String(", ")));
    }
    Stmt q(d.handle(),
           QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3 LIMIT 1").arg(Quote(d.table), where, d.order()));
    q.bindAll(keys);
    d.afterDelete = false;
    d.moved();
    if (q.step()) {
        const qint64 id = q.column(0).toLongLong();
        auto it = std::find(d.rows.begin(), d.rows.end(), id);
        if (it == d.rows.end()) { // written by another connection since the list was read
            d.reload();
            it = std::find(d.rows.begin(), d.rows.end(), id);
        }
        if (it != d.rows.end()) {
            d.pos = int(it - d.rows.begin());
            noMatch_ = false;
            return;
        }
    }
    noMatch_ = true;
    d.pos = int(d.rows.size());
}

void Recordset::MoveFirst() {
    d_->requireNoPending();
    d_->sync();
    d_->moved();
    d_->afterDelete = false;
    d_->pos = 0;
}

void Recordset::MoveLast() {
    d_->requireNoPending();
    d_->sync();
    d_->moved();
    d_->afterDelete = false;
    d_->pos = d_->rows.empty() ? 0 : int(d_->rows.size()) - 1;
}

void Recordset::MoveNext() {
    Impl& d = *d_;
    d.requireNoPending();
    d.sync();
    d.moved();
    if (d.afterDelete) { // already on the row that followed the deleted one
        d.afterDelete = false;
        return;
    }
    if (AtEOF()) Raise(err::NoCurrentRecord, QStringLiteral("No current record."));
    ++d.pos;
}

void Recordset::MovePrevious() {
    Impl& d = *d_;
    d.requireNoPending();
    d.sync();
    d.moved();
    if (d.afterDelete) {
        d.afterDelete = false;
        --d.pos;
        return;
    }
    if (AtBOF()) Raise(err::NoCurrentRecord, QStringLiteral("No current record."));
    --d.pos;
}

bool Recordset::AtEOF() const {
    d_->sync();
    return d_->rows.empty() || d_->pos >= int(d_->rows.size());
}
bool Recordset::AtBOF() const {
    d_->sync();
    return d_->rows.empty() || d_->pos < 0;
}
int Recordset::RecordCount() const {
    d_->sync();
    return int(d_->rows.size());
}

QVariant Recordset::Field(const QString& name) const {
    Impl& d = *d_;
    const int i = d.column(name);
    if (d.mode != Impl::Mode::None) {
        if (d.changed[i] || d.mode == Impl::Mode::Edit) return d.buffer[i];
        return d.columns[i].defaultValue;
    }
    d.afterDelete = false;
    return d.current()[i];
}

double Recordset::GetDouble(const QString& name, double missing) const {
    const QVariant v = Field(name);
    if (!v.isValid() || v.isNull()) return missing;
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok ? d : missing;
}

int Recordset::GetInt(const QString& name, int missing) const {
    const QVariant v = Field(name);
    if (!v.isValid() || v.isNull()) return missing;
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok) return missing;
    const double r = std::nearbyint(d);
    if (r < -2147483648.0 || r > 2147483647.0)
        Raise(err::Overflow, QStringLiteral("Overflow reading the field '%1' as a whole number.").arg(name));
    return int(r);
}

QString Recordset::GetText(const QString& name, const QString& missing) const {
    const QVariant v = Field(name);
    if (!v.isValid() || v.isNull()) return missing;
    return v.toString();
}

bool Recordset::GetBool(const QString& name, bool missing) const {
    const QVariant v = Field(name);
    if (!v.isValid() || v.isNull()) return missing;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok ? d != 0 : missing;
    }
    return v.toDouble() != 0;
}

void Recordset::SetField(const QString& name, const QVariant& value) {
    Impl& d = *d_;
    const int i = d.column(name);
    if (d.mode == Impl::Mode::None)
        Raise(err::NoCurrentRecord, QStringLiteral("Set '%1' without AddNew or Edit.").arg(name));
    d.buffer[i] = Coerce(d.columns[i], value);
    d.changed[i] = true;
}

void Recordset::AddNew() {
    Impl& d = *d_;
    d.requireNoPending();
    d.handle();
    d.mode = Impl::Mode::Add;
    d.buffer = QVariantList(int(d.columns.size()));
    d.changed.assign(d.columns.size(), false);
}

void Recordset::Edit() {
    Impl& d = *d_;
    d.requireNoPending();
    d.afterDelete = false;
    d.buffer = d.current();
    d.editRowid = d.rows[d.pos];
    d.editValues = d.buffer;
    d.mode = Impl::Mode::Edit;
    d.changed.assign(d.columns.size(), false);
}

void Recordset::Update() {
    Impl& d = *d_;
    if (d.mode == Impl::Mode::None)
        Raise(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList names;
    QVariantList values;
    for (int i = 0; i < int(d.columns.size()); ++i)
        if (d.changed[i]) {
            names << Quote(d.columns[i].name);
            values << d.buffer[i];
        }
    sqlite3* h = d.handle();
    const Impl::Stamp before = d.now();
    const bool fresh = before == d.rowsSeen; // else the list missed a change by other means
    if (d.mode == Impl::Mode::Add) {
        if (!d.insert || d.insertColumns != d.changed) {
            QString sql;
            if (names.isEmpty()) {
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quote(d.table));
            } else {
                QStringList marks;
                for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(Quote(d.table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
            }
            d.insert = Stmt();
            d.insertColumns.clear();
            d.insert = Stmt(h, sql); // a faulty text raises with nothing kept
            d.insertColumns = d.changed;
        }
        // Reset after the step as well: a finished statement kept between rows holds no
        // read of the file, so another connection's commit never waits on it.
        d.insert.bindAll(values);
        d.insert.step(); // a failure resets the statement for the next row
        d.insert.reset();
        d.mode = Impl::Mode::None;
        // In insertion order a new row normally just comes last; saves that add many rows
        // to a big master table then need not read its list again for each one.
        const qint64 id = sqlite3_last_insert_rowid(h);
        bool kept = false;
        if (fresh && d.indexColumns.isEmpty() && (d.rows.empty() || id > d.rows.back())) {
            const bool wasEof = d.pos >= int(d.rows.size());
            d.rows.push_back(id);
            if (wasEof) d.pos = int(d.rows.size());
            kept = d.keptFresh(true, before);
        }
        if (!kept) d.reload();
    } else {
        if (!names.isEmpty()) {
            // Written only where the row still holds what Edit read: a row deleted since,
            // or replaced by another at its rowid, or changed by another user, is refused.
            QStringList sets;
            for (const QString& n : names) sets << n + QLatin1String(" = ?");
            Stmt s(h, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                          .arg(Quote(d.table), sets.join(QLatin1String(", ")), d.sameRowCondition()));
            values << d.editRowid;
            values << d.editValues;
            s.bindAll(values);
            s.step();
            if (sqlite3_changes(h) == 0) Impl::RaiseDeleted();
        }
        d.mode = Impl::Mode::None;
        d.cachedRowid = -1;
        d.seenRowid = -1;
        // The new key can move the row.
        if (!d.indexColumns.isEmpty() || !d.keptFresh(fresh, before)) d.reload();
    }
}

void Recordset::CancelUpdate() {
    d_->mode = Impl::Mode::None;
    d_->buffer.clear();
    d_->changed.clear();
}

void Recordset::Delete() {
    Impl& d = *d_;
    d.requireNoPending();
    if (d.afterDelete) Raise(err::NoCurrentRecord, QStringLiteral("No current record."));
    d.sync();
    if (d.afterDelete) Impl::RaiseDeleted(); // deleted by other means meanwhile
    d.requireRow();
    QVariantList values = d.expected();
    const Impl::Stamp before = d.now();
    const bool fresh = before == d.rowsSeen;
    Stmt s(d.handle(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?%2").arg(Quote(d.table), d.sameRowCondition()));
    values.prepend(d.rows[d.pos]);
    s.bindAll(values);
    s.step();
    if (sqlite3_changes(d.db->db_) == 0) Impl::RaiseDeleted();
    d.rows.erase(d.rows.begin() + d.pos);
    d.cachedRowid = -1;
    d.seenRowid = -1;
    d.afterDelete = true;
    d.keptFresh(fresh, before); // else the next move reads the list again
}

} // namespace db
