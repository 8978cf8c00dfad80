#include "store/records/client_reader.h"

#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/records/read_straight.h"

#include <QHash>

#include <algorithm>
#include <mutex>
#include <cmath>

namespace store {

namespace {

QString qualified(const QString& alias, const QString& table) {
    return db::Quote(alias) + QLatin1Char('.') + db::Quote(table);
}

std::optional<QVariant> convert(const QVariant& v, int type) { return ConvertStored(v, type); }

} // namespace

std::optional<QVariant> ConvertStored(const QVariant& v, int type) {
    // A value already of the member's type needs no conversion (most of a file's values).
    const int held = v.typeId();
    if (held == type && (type == QMetaType::Double || type == QMetaType::QString)) return v;
    switch (type) {
    case QMetaType::Int: {
        if (held == QMetaType::Int) {
            const int n = v.toInt();
            if (n >= -32768 && n <= 32767) return v;
            return std::nullopt; // an Integer holds -32768..32767
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d)) return std::nullopt;
        try {
            return QVariant(static_cast<int>(vb::CInt(d)));
        } catch (...) {
            return std::nullopt; // overflow: an Integer holds -32768..32767
        }
    }
    case QMetaType::Double: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok) return std::nullopt;
        return QVariant(d);
    }
    case QMetaType::QString: return QVariant(v.toString());
    default: return v;
    }
}

namespace {

// Where each column of a table's bindings stands in the rows of a query over the table
// (-1: the column is not in the file), worked out once per query.
struct Layout {
    std::vector<int> fields;    // OneRowTable::fields, or RepeatingTable::fields
    std::vector<int> perPerson; // RepeatingTable::perPerson
    int count = -1;             // RepeatingTable::countColumn
    // The member's QMetaType of each binding of `fields` (one-row tables) and `perPerson`,
    // told once by a new file's person rather than at every value read.
    std::vector<int> fieldTypes, perPersonTypes;
};

int memberType(const Binding& b) {
    static const data::Person fresh{};
    return b.set ? b.get(fresh).typeId() : QMetaType::UnknownType;
}

class ColumnFinder {
  public:
    explicit ColumnFinder(const QStringList& columns) {
        for (int i = 0; i < columns.size(); ++i) at_.insert(columns[i].toLower(), i);
    }
    int operator()(const char* column) const { return at_.value(QString::fromLatin1(column).toLower(), -1); }

  private:
    QHash<QString, int> at_;
};

// A table's bindings laid out over the columns a file gives, kept for the next read of
// the same columns: matching a few hundred names costs more than reading the row, and a
// file's columns change only with an upgrade (a new list is laid out afresh). Only the
// tables of the bindings table itself are kept, by their place in it.
template <class Table, class Catalogue>
Layout laidOut(const Table& t, const Catalogue& tables, const QStringList& columns,
               Layout (*lay)(const Table&, const QStringList&)) {
    if (tables.empty() || &t < tables.data() || &t >= tables.data() + tables.size()) return lay(t, columns);
    static std::mutex m;
    static QHash<const Table*, std::pair<QStringList, Layout>> known;
    {
        std::lock_guard<std::mutex> hold(m);
        const auto it = known.constFind(&t);
        if (it != known.cend() && it->first == columns) return it->second;
    }
    Layout l = lay(t, columns);
    std::lock_guard<std::mutex> hold(m);
    known.insert(&t, {columns, l});
    return l;
}

Layout matchColumns(const OneRowTable& t, const QStringList& columns) {
    const ColumnFinder find(columns);
    Layout l;
    for (const Binding& b : t.fields) {
        l.fields.push_back(find(b.column));
        l.fieldTypes.push_back(memberType(b));
    }
    return l;
}

Layout matchColumns(const RepeatingTable& t, const QStringList& columns) {
    const ColumnFinder find(columns);
    Layout l;
    for (const RecordField& f : t.fields) l.fields.push_back(find(f.column));
    for (const Binding& b : t.perPerson) {
        l.perPerson.push_back(find(b.column));
        l.perPersonTypes.push_back(memberType(b));
    }
    l.count = find(t.countColumn);
    return l;
}

Layout layoutOf(const OneRowTable& t, const QStringList& columns) {
    return laidOut(t, OneRowTables(), columns, &matchColumns);
}
Layout layoutOf(const RepeatingTable& t, const QStringList& columns) {
    return laidOut(t, RepeatingTables(), columns, &matchColumns);
}

struct Row {
    const QVariantList* values;
    std::optional<QVariant> at(int c) const {
        if (c < 0 || c >= values->size()) return std::nullopt;
        return values->at(c);
    }
};

// The table's name is made a text only for a value that is missing: a whole snapshot is
// read field by field, and making it for every field read cost an eighth of the reading.
template <class Name>
void noteIn(ReadReport& report, ReadStatus s, const Name& table, const char* column, bool columnThere) {
    if (s == ReadStatus::Null) ++report.nulls;
    if (s != ReadStatus::Missing) return;
    (columnThere ? report.unreadable : report.missingColumns)
        << QString(table) + QLatin1Char('.') + QLatin1String(column);
}
void note(ReadReport& report, ReadStatus s, const char* table, const char* column, bool columnThere) {
    if (s == ReadStatus::Ok) return; // most values: the table's name is not even measured
    noteIn(report, s, QLatin1String(table), column, columnThere);
}

const OneRowTable& personTable() { return OneRowTables().front(); }

} // namespace

QString ReadReport::failure() const {
    if (!personRow) return QStringLiteral("The file %1 is no longer in the database.").arg(key, 0, 'f', 0);
    if (failedTables.isEmpty()) return QString();
    return QStringLiteral("These parts of the file could not be read: %1.")
        .arg(failedTables.join(QStringLiteral("; ")));
}

void NoteRead(ReadReport& report, ReadStatus s, const QString& table, const char* column, bool columnThere) {
    noteIn(report, s, table, column, columnThere);
}
void NoteRead(ReadReport& report, ReadStatus s, const char* table, const char* column, bool columnThere) {
    note(report, s, table, column, columnThere);
}

std::optional<QVariant> StoredColumn(const db::QueryResult& r, size_t row, const char* column) {
    const int c = r.columnIndex(QString::fromLatin1(column));
    if (c < 0 || row >= r.rows.size()) return std::nullopt;
    return r.rows[row].at(c);
}

namespace {

// The fields of one stored row of a one-row table into `p`, then the values formed from it.
void readOneRow(const OneRowTable& t, const Layout& at, const QVariantList& values, data::Person& p,
                ReadReport& report) {
    const Row row{&values};
    for (size_t i = 0; i < t.fields.size(); ++i) {
        const Binding& b = t.fields[i];
        const int c = at.fields[i];
        note(report, ReadFieldOfType(b, at.fieldTypes[i], p, row.at(c)), t.table, b.column, c >= 0);
    }
    if (t.afterRead) t.afterRead(p);
}

// The stored rows of one person in a repeating table, in the order saved, into fresh
// records of `p`: the count on the first row is an upper bound. Returns the records read.
size_t readRepeatingRows(const RepeatingTable& t, const Layout& at, const std::vector<const QVariantList*>& rows,
                         data::Person& p, ReadReport& report) {
    size_t count = 0;
    if (!rows.empty()) {
        const auto stored = Row{rows.front()}.at(at.count);
        const auto n = stored ? convert(*stored, QMetaType::Int) : std::nullopt;
        if (stored && !stored->isNull() && n)
            count = static_cast<size_t>(std::max(0, n->toInt()));
        else
            count = rows.size(); // no count kept: every row saved is a record
    }
    count = std::min(count, rows.size());
    t.resize(p, count);
    if (!rows.empty()) {
        const Row first{rows.front()};
        for (size_t i = 0; i < t.perPerson.size(); ++i) {
            const Binding& b = t.perPerson[i];
            const int c = at.perPerson[i];
            note(report, ReadFieldOfType(b, at.perPersonTypes[i], p, first.at(c)), t.table, b.column, c >= 0);
        }
    }
    const std::vector<int>& columns = at.fields;
    for (size_t k = 0; k < count; ++k) {
        const Row row{rows[k]};
        for (size_t i = 0; i < t.fields.size(); ++i) {
            const RecordField& f = t.fields[i];
            const auto stored = row.at(columns[i]);
            const ReadStatus s = ReadStoredValue(
                stored, f.type, f.onNull, [&](const QVariant& v) { f.set(p, k, v); },
                [&] {
                    if (f.nullRule) f.nullRule(p, k);
                });
            // A column is reported once, not for every record.
            if (k == 0 || s != ReadStatus::Missing) note(report, s, t.table, f.column, columns[i] >= 0);
        }
    }
    return count;
}

QString repeatingOrder(const RepeatingTable& t) {
    if (t.numberColumn) return db::Quote(t.numberColumn) + QStringLiteral(", rowid");
    return QStringLiteral("rowid");
}

} // namespace

bool ReadOneRowTable(db::Database& conn, const QString& alias, const OneRowTable& t, double key, data::Person& p,
                     ReadReport& report) {
    // Two rows under one number: the first saved is the person's.
    const db::QueryResult r = conn.Query(
        QStringLiteral("SELECT * FROM %1 WHERE DCLNO = ? ORDER BY rowid LIMIT 1").arg(qualified(alias, t.table)),
        {key});
    if (r.rows.empty()) return false;
    readOneRow(t, layoutOf(t, r.columns), r.rows[0], p, report);
    return true;
}

size_t ReadRepeatingTable(db::Database& conn, const QString& alias, const RepeatingTable& t, double key,
                          data::Person& p, ReadReport& report) {
    const db::QueryResult r = conn.Query(QStringLiteral("SELECT * FROM %1 WHERE DCLNO = ? ORDER BY %2")
                                             .arg(qualified(alias, t.table), repeatingOrder(t)),
                                         {key});
    std::vector<const QVariantList*> rows;
    rows.reserve(r.rows.size());
    for (const QVariantList& row : r.rows) rows.push_back(&row);
    return readRepeatingRows(t, layoutOf(t, r.columns), rows, p, report);
}

namespace {

data::Person readFrom(db::Database& conn, const QString& alias, double key, ReadReport& report) {
    data::Person p;
    report.key = key;
    auto guarded = [&](const char* table, auto&& read) {
        try {
            read();
        } catch (const db::Error& e) {
            report.failedTables << QStringLiteral("%1 (%2)").arg(QLatin1String(table), e.description());
        }
    };
    guarded(personTable().table,
            [&] { report.personRow = ReadOneRowTable(conn, alias, personTable(), key, p, report); });
    if (!report.personRow) return p;
    // The head fields the save writes itself: who saved the file last, and when.
    guarded(personTable().table, [&] {
        const db::QueryResult head = conn.Query(
            QStringLiteral("SELECT LastUserName, DateLastSaved FROM %1 WHERE DCLNO = ? ORDER BY rowid LIMIT 1")
                .arg(qualified(alias, personTable().table)),
            {key});
        if (head.rows.empty()) return;
        if (!head.rows[0][0].isNull()) p.PersonLastUserName = head.rows[0][0].toString();
        if (!head.rows[0][1].isNull()) p.PersonDateLastSaved = head.rows[0][1].toDouble();
    });
    for (const OneRowTable& t : OneRowTables().subspan(1))
        guarded(t.table, [&] { ReadOneRowTable(conn, alias, t, key, p, report); });
    for (const RepeatingTable& t : RepeatingTables())
        guarded(t.table, [&] { ReadRepeatingTable(conn, alias, t, key, p, report); });
    p.SelectedDclno = key;
    return p;
}

} // namespace

// ---- The walk over every person ----

namespace {

// One table stepped in DCLNO order beside the person rows, laid out once for the walk.
struct TableSteps {
    const OneRowTable* one = nullptr;
    const RepeatingTable* repeating = nullptr;
    KeyedRows rows;
    Layout layout;
};

TableSteps stepsOf(const OneRowTable* one, const RepeatingTable* repeating) {
    const char* table = one ? one->table : repeating->table;
    QString order;
    if (repeating && repeating->numberColumn) order = db::Quote(QString::fromLatin1(repeating->numberColumn));
    return TableSteps{one, repeating, KeyedRows(table, "DCLNO", order), {}};
}

// ---- The walk that reads a list's columns only ----

ReadStatus readTyped(const RecordField& f, data::Person& p, size_t k, const db::StoredValue& v) {
    return ReadStoredStraight(
        v, [&] { return f.real ? f.real(p, k) : nullptr; }, [&] { return f.integer ? f.integer(p, k) : nullptr; },
        [&] { return f.text ? f.text(p, k) : nullptr; },
        [&] {
            return ReadStoredValue(
                std::optional<QVariant>(v.variant()), f.type, f.onNull, [&](const QVariant& x) { f.set(p, k, x); },
                [&] {
                    if (f.nullRule) f.nullRule(p, k);
                });
        });
}

// The bindings of a table that a list reads, with their columns among those a walk's query
// gives (-1: the file has no such column).
// A binding a list reads: its place in the table's list, its column among those a walk's
// query gives (-1: the file has no such column), its member's QMetaType, and whether a
// number stored there goes straight into a number member (a binding read back whose member
// is a double): the one case of most values, which no other rule touches.
struct ListedField {
    size_t at;
    int column;
    int type;
    bool number;
};
using Listed = std::vector<ListedField>;

bool straightNumber(const Binding& b) { return b.set && b.at.real; }
bool straightNumber(const RecordField& f) { return static_cast<bool>(f.real); }

template <class B, class TypeOf>
Listed listed(std::span<const B> bindings, const ReadList::Table& only, const QStringList& columns, TypeOf typeOf) {
    const ColumnFinder find(columns);
    Listed l;
    for (size_t i = 0; i < bindings.size(); ++i) {
        bool read = false;
        for (const char* c : only.columns) read = read || qstricmp(c, bindings[i].column) == 0;
        if (!read) continue;
        l.push_back({i, find(bindings[i].column), typeOf(bindings[i]), straightNumber(bindings[i])});
    }
    return l;
}

Listed listedFields(const OneRowTable& t, const ReadList::Table& only, const QStringList& columns) {
    return listed<Binding>(t.fields, only, columns, memberType);
}
Listed listedFields(const RepeatingTable& t, const ReadList::Table& only, const QStringList& columns) {
    return listed<RecordField>(t.fields, only, columns, [](const RecordField& f) { return f.type; });
}

// The listed bindings of `bindings` from one row's values (nullptr: no row), as
// ReadStoredStraight reads each.
void readListedBindings(std::span<const Binding> bindings, const char* table, const Listed& l,
                        const db::StoredValue* row, data::Person& p, ReadReport& report) {
    for (const ListedField& f : l) {
        const Binding& b = bindings[f.at];
        if (!row || f.column < 0) {
            note(report, ReadStatus::Missing, table, b.column, f.column >= 0);
            continue;
        }
        const db::StoredValue& v = row[f.column];
        double n;
        if (f.number && StoredNumber(v, n)) {
            *b.at.real(p) = n;
            continue;
        }
        note(report, ReadStoredStraight(b, f.type, p, v), table, b.column, true);
    }
}

void readListedRow(const OneRowTable& t, const Listed& l, const db::StoredValue* row, data::Person& p,
                   ReadReport& report) {
    readListedBindings(t.fields, t.table, l, row, p, report);
    if (t.afterRead) t.afterRead(p);
}

// readRepeatingRows over the values of a list's columns: `rows` rows of `width` values.
// `personRow`: the values of the person's first row for his own values (perPerson; nullptr:
// none).
void readListedRecords(const RepeatingTable& t, const Listed& fields, const Listed& perPerson, int countColumn,
                       const db::StoredValue* personRow, const std::vector<db::StoredValue>& values, size_t rows,
                       size_t width, data::Person& p, ReadReport& report) {
    size_t count = 0;
    if (rows > 0) {
        const db::StoredValue* stored = countColumn < 0 ? nullptr : &values[static_cast<size_t>(countColumn)];
        const auto n = stored ? convert(stored->variant(), QMetaType::Int) : std::nullopt;
        if (stored && stored->kind != db::StoredValue::Null && n)
            count = static_cast<size_t>(std::max(0, n->toInt()));
        else
            count = rows; // no count kept: every row saved is a record
    }
    count = std::min(count, rows);
    t.resize(p, count);
    if (rows > 0) readListedBindings(t.perPerson, t.table, perPerson, personRow, p, report);
    for (size_t k = 0; k < count; ++k) {
        const db::StoredValue* row = &values[k * width];
        for (const ListedField& l : fields) {
            const RecordField& f = t.fields[l.at];
            if (l.column < 0) {
                if (k == 0) note(report, ReadStatus::Missing, t.table, f.column, false);
                continue;
            }
            const db::StoredValue& v = row[l.column];
            double n;
            if (l.number && StoredNumber(v, n)) {
                *f.real(p, k) = n;
                continue;
            }
            const ReadStatus s = readTyped(f, p, k, v);
            if (k == 0 || s != ReadStatus::Missing) note(report, s, t.table, f.column, true);
        }
    }
}

// A table a list reads, stepped beside the person rows.
struct ListedSteps {
    const OneRowTable* one = nullptr;
    const RepeatingTable* repeating = nullptr;
    KeyedRows rows;
    Listed fields, perPerson;
    int count = -1;
    std::vector<db::StoredValue> values; // the current person's rows
    // The person's values kept in every row of a table of records but read from his first
    // (the lump-sum history on each certificate): read from his first row only, by a query
    // of its own, where the records have no number of their own.
    std::optional<KeyedRows> firsts;
    std::vector<db::StoredValue> firstValues;
};

QStringList columnsOf(const ReadList::Table* only) {
    QStringList c;
    if (only)
        for (const char* column : only->columns) c << QString::fromLatin1(column);
    return c;
}

} // namespace

struct PersonWalk::Impl {
    Layout personLayout;
    int lastUser = -1, lastSaved = -1;
    std::vector<TableSteps> tables;
    // A walk given a list: what it reads of the person row, and the other tables it reads.
    const ReadList* only = nullptr;
    Listed personFields;
    std::vector<ListedSteps> listedTables;
};

namespace {
// The columns a list reads of the person table, with the key and, for the walk's readers,
// nothing else (an empty list would read every column).
QStringList personColumns(const ReadList* only) {
    if (!only) return {};
    QStringList c = columnsOf(only->Of(OneRowTables().front().table));
    c << QStringLiteral("DCLNO");
    return c;
}
} // namespace

bool NotedUnread(ReadReport& report, const KeyedRows& rows) {
    if (rows.Failure().isEmpty()) return false;
    report.failedTables << QStringLiteral("%1 (%2)").arg(QLatin1String(rows.Table()), rows.Failure());
    return true;
}

const ReadList::Table* ReadList::Of(const char* table) const {
    for (const Table& t : tables)
        if (qstricmp(t.table, table) == 0) return &t;
    return nullptr;
}

bool ReadList::Reads(const char* table, const char* column) const {
    const Table* t = Of(table);
    if (!t) return false;
    for (const char* c : t->columns)
        if (qstricmp(c, column) == 0) return true;
    return false;
}

PersonWalk::PersonWalk(db::Database& conn, const QString& alias, const ReadList* only, const KeyRange& range)
    : RecordWalk(conn, alias, personTable().table, "DCLNO", personColumns(only), range), d_(std::make_unique<Impl>()) {
    if (only) {
        d_->only = only;
        static const ReadList::Table none{"", {}};
        const ReadList::Table* person = only->Of(personTable().table);
        d_->personFields = listedFields(personTable(), person ? *person : none, Columns());
        auto add = [&](const OneRowTable* one, const RepeatingTable* repeating) {
            const char* table = one ? one->table : repeating->table;
            const ReadList::Table* t = only->Of(table);
            if (!t) return; // not read at all
            QStringList columns = columnsOf(t);
            QString order;
            if (repeating) {
                columns << QString::fromLatin1(repeating->countColumn);
                if (repeating->numberColumn) order = db::Quote(QString::fromLatin1(repeating->numberColumn));
            }
            QStringList perPerson;
            if (repeating && !repeating->numberColumn)
                for (const Binding& b : repeating->perPerson) {
                    const QString c = QString::fromLatin1(b.column);
                    if (columns.removeIf([&](const QString& x) { return x.compare(c, Qt::CaseInsensitive) == 0; }) > 0)
                        perPerson << c;
                }
            ListedSteps steps{one, repeating, KeyedRows(table, "DCLNO", order, columns), {}, {}, -1, {}, {}, {}};
            steps.rows.Open(conn, alias, range);
            const QStringList& there = steps.rows.Columns();
            if (one) steps.fields = listedFields(*one, *t, there);
            if (repeating) {
                steps.fields = listedFields(*repeating, *t, there);
                steps.count = ColumnFinder(there)(repeating->countColumn);
                if (perPerson.isEmpty()) {
                    steps.perPerson = listed<Binding>(repeating->perPerson, *t, there, memberType);
                } else {
                    steps.firsts.emplace(table, "DCLNO", QString(), perPerson);
                    steps.firsts->FirstRowsOnly();
                    steps.firsts->Open(conn, alias, range);
                    steps.perPerson = listed<Binding>(repeating->perPerson, *t, steps.firsts->Columns(), memberType);
                }
            }
            d_->listedTables.push_back(std::move(steps));
        };
        for (const OneRowTable& t : OneRowTables().subspan(1)) add(&t, nullptr);
        for (const RepeatingTable& t : RepeatingTables()) add(nullptr, &t);
        return;
    }
    d_->personLayout = layoutOf(personTable(), Columns());
    d_->lastUser = ColumnOf("LastUserName");
    d_->lastSaved = ColumnOf("DateLastSaved");
    for (const OneRowTable& t : OneRowTables().subspan(1)) d_->tables.push_back(stepsOf(&t, nullptr));
    for (const RepeatingTable& t : RepeatingTables()) d_->tables.push_back(stepsOf(nullptr, &t));
    for (TableSteps& t : d_->tables) {
        t.rows.Open(conn, alias, range);
        t.layout = t.one ? layoutOf(*t.one, t.rows.Columns()) : layoutOf(*t.repeating, t.rows.Columns());
    }
}

PersonWalk::~PersonWalk() = default;

data::Person PersonWalk::Read(ReadReport& report) {
    if (d_->only) return readListed(report);
    const double key = Key();
    const QVariantList& row = Row();
    data::Person p;
    report.key = key;
    report.personRow = true;
    readOneRow(personTable(), d_->personLayout, row, p, report);
    // The head fields the save writes itself: who saved the file last, and when.
    if (d_->lastUser >= 0 && !row.at(d_->lastUser).isNull()) p.PersonLastUserName = row.at(d_->lastUser).toString();
    if (d_->lastSaved >= 0 && !row.at(d_->lastSaved).isNull()) p.PersonDateLastSaved = row.at(d_->lastSaved).toDouble();
    for (TableSteps& t : d_->tables) {
        const std::vector<QVariantList> rows = t.rows.Take(key);
        if (NotedUnread(report, t.rows)) continue;
        if (t.one) {
            if (!rows.empty()) readOneRow(*t.one, t.layout, rows.front(), p, report);
        } else {
            std::vector<const QVariantList*> mine;
            mine.reserve(rows.size());
            for (const QVariantList& r : rows) mine.push_back(&r);
            readRepeatingRows(*t.repeating, t.layout, mine, p, report);
        }
    }
    p.SelectedDclno = key;
    Next();
    return p;
}

data::Person PersonWalk::readListed(ReadReport& report) {
    const double key = Key();
    data::Person p;
    report.key = key;
    report.personRow = true;
    readListedRow(personTable(), d_->personFields, Cells(), p, report);
    for (ListedSteps& t : d_->listedTables) {
        const size_t rows = t.rows.Take(key, t.values);
        if (NotedUnread(report, t.rows)) continue;
        const size_t width = static_cast<size_t>(t.rows.Columns().size());
        if (t.one) {
            if (rows > 0) readListedRow(*t.one, t.fields, t.values.data(), p, report);
            continue;
        }
        if (!t.firsts) {
            readListedRecords(*t.repeating, t.fields, t.perPerson, t.count, t.values.data(), t.values, rows, width, p,
                              report);
            continue;
        }
        const size_t firsts = t.firsts->Take(key, t.firstValues);
        if (NotedUnread(report, *t.firsts)) continue;
        readListedRecords(*t.repeating, t.fields, t.perPerson, t.count, firsts > 0 ? t.firstValues.data() : nullptr,
                          t.values, rows, width, p, report);
    }
    p.SelectedDclno = key;
    Next();
    return p;
}

data::Person ReadPerson(db::Database& conn, const QString& alias, double key, ReadReport& report) {
    return readFrom(conn, alias, key, report);
}

data::Person ReadPersonAtRow(db::Database& conn, const QString& alias, qint64 rowid, ReadReport& report) {
    const QVariant key = conn.Scalar(
        QStringLiteral("SELECT DCLNO FROM %1 WHERE rowid = ?").arg(qualified(alias, personTable().table)), {rowid});
    if (key.isNull()) {
        report.personRow = false;
        return data::Person{};
    }
    return readFrom(conn, alias, key.toDouble(), report);
}

} // namespace store
