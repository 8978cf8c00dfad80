#include "store/records/file_state.h"
#include "store/records/trust_store.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/network_session.h"
#include "store/records/file_commands.h"
#include "store/records/person_open.h"
#include "store/records/read_straight.h"
#include "store/records/trust_bindings.h"
#include "store/window_side.h"
#include "data/worktables/WorkingCopy.h"

#include <QDate>

#include <optional>

namespace store {

const StoreDescriptor& TrustDescriptor() {
    static const StoreDescriptor d = [] {
        StoreDescriptor s{"TDCLNO", "TRUSTDetails", {}, ""};
        s.noun = QStringLiteral("trust");
        s.clientName = [] { return data::CD().trust.TrustName; };
        // TempSave stays empty in the master; the lock token and BaseStamp are the file's own.
        s.keyed.push_back({"TRUSTDetails", {"TempSave", "LockToken", "BaseStamp"}});
        s.keyed.push_back({"TandBenDetails", {}});
        s.keyed.push_back({"TRUSTIncExpend", {}});
        // The itemise tables in their catalogue order, the rental properties between the
        // maintenance lines and the capital gains cost lines, the assets last.
        for (const auto& t : worktables::TrustCatalogue().tables) {
            if (qstrcmp(t.table, "TrustCGTAcqCost") == 0) s.keyed.push_back({"TrustPropRentDetails", {}});
            s.keyed.push_back({t.table, {}});
        }
        s.keyed.push_back({"TrustCGTDetails", {}});
        return s;
    }();
    return d;
}

// ---------------------------------------------------------------- the working rows

namespace {

constexpr const char* kKey = "TDCLNO";

void deleteRows(db::Database& work, const char* table, double key) {
    work.Execute(QStringLiteral("DELETE FROM %1 WHERE TDCLNO = ?").arg(db::Quote(table)), {key});
}

// The trust's one row of `table`: the key, the head columns, then the bound ones.
void writeOneRow(db::Database& work, const char* table, double key, QStringList cols, QVariantList values,
                 std::span<const TrustBinding> fields, const data::Trust& t) {
    deleteRows(work, table, key);
    cols.prepend(kKey);
    values.prepend(key);
    for (const TrustBinding& b : fields) {
        cols << b.column;
        values << StoredValue(b, t);
    }
    InsertRow(work, table, cols, values);
}

void writeList(db::Database& work, const TrustList& l, const data::Trust& t, double key) {
    deleteRows(work, l.table, key);
    const size_t count = l.count(t);
    QStringList cols{kKey, l.countColumn, l.numberColumn};
    for (const TrustListField& f : l.fields) cols << f.column;
    for (size_t k = 0; k < count; ++k) {
        QVariantList v{key, static_cast<int>(count), static_cast<int>(k + 1)};
        for (const TrustListField& f : l.fields) v << f.get(t, k);
        InsertRow(work, l.table, cols, v);
    }
}

QString qualified(const QString& alias, const char* table) {
    return db::Quote(alias) + QLatin1Char('.') + db::Quote(table);
}

int columnIn(const QStringList& columns, const char* name) {
    const QLatin1String n(name);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Where each bound column stands among a query's columns (-1: the file lacks it): found
// once per query, not once per trust.
template <class Fields> std::vector<int> layoutOf(const QStringList& columns, const Fields& fields) {
    std::vector<int> at;
    at.reserve(fields.size());
    for (const auto& f : fields) at.push_back(columnIn(columns, f.column));
    return at;
}

std::optional<QVariant> valueAt(const QVariantList& row, int column) {
    if (column < 0) return std::nullopt;
    return row.at(column);
}

// One stored row of a one-row table (laid out as `at` says) into `t`.
void readOneRowOf(const std::vector<int>& at, const QVariantList& row, const char* table,
                  std::span<const TrustBinding> fields, data::Trust& t, ReadReport& report) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto stored = valueAt(row, at[i]);
        NoteRead(report, ReadField(fields[i], t, stored), table, fields[i].column, stored.has_value());
    }
}

// The first row of `key` of a one-row table into `t`; false when there is none.
bool readOneRow(db::Database& conn, const QString& alias, const char* table, double key,
                std::span<const TrustBinding> fields, data::Trust& t, ReadReport& report) {
    const db::QueryResult r = conn.Query(
        QStringLiteral("SELECT * FROM %1 WHERE TDCLNO = ? ORDER BY rowid LIMIT 1").arg(qualified(alias, table)), {key});
    if (r.rows.empty()) return false;
    readOneRowOf(layoutOf(r.columns, fields), r.rows[0], table, fields, t, report);
    return true;
}

// Where a list's count and fields stand among a query's columns.
struct ListLayout {
    int count = -1;
    std::vector<int> fields;
};
ListLayout listLayoutOf(const QStringList& columns, const TrustList& l) {
    return {columnIn(columns, l.countColumn), layoutOf(columns, l.fields)};
}

// A trust's rows of a list, in the order saved (their number, then the order written);
// the count of the first row bounds them, so no invented records come in.
void readListOf(const ListLayout& at, const std::vector<QVariantList>& rows, const TrustList& l, data::Trust& t,
                ReadReport& report) {
    if (rows.empty()) return;
    size_t count = rows.size();
    ReadStoredValue(valueAt(rows[0], at.count), QMetaType::Int, QVariant(),
                    [&](const QVariant& v) { count = std::min(count, static_cast<size_t>(std::max(0, v.toInt()))); });
    l.resize(t, count);
    for (size_t k = 0; k < count; ++k)
        for (size_t i = 0; i < l.fields.size(); ++i) {
            const TrustListField& f = l.fields[i];
            const auto stored = valueAt(rows[k], at.fields[i]);
            const ReadStatus s =
                ReadStoredValue(stored, f.type, QVariant(), [&](const QVariant& v) { f.set(t, k, v); });
            if (k == 0 || s != ReadStatus::Missing) NoteRead(report, s, l.table, f.column, stored.has_value());
        }
}

void readList(db::Database& conn, const QString& alias, const TrustList& l, double key, data::Trust& t,
              ReadReport& report) {
    const db::QueryResult r = conn.Query(QStringLiteral("SELECT * FROM %1 WHERE TDCLNO = ? ORDER BY %2, rowid")
                                             .arg(qualified(alias, l.table), db::Quote(l.numberColumn)),
                                         {key});
    readListOf(listLayoutOf(r.columns, l), r.rows, l, t, report);
}

// The head fields the save writes itself: who saved the trust last, and when.
void readHead(const QVariant& lastUser, const QVariant& lastSaved, data::Trust& t) {
    if (lastUser.isValid() && !lastUser.isNull()) t.TrustLastUserName = lastUser.toString();
    if (lastSaved.isValid() && !lastSaved.isNull()) t.TrustDateLastSaved = lastSaved.toDouble();
}

data::Trust readFrom(db::Database& conn, const QString& alias, double key, ReadReport& report) {
    data::Trust t;
    report.key = key;
    auto guarded = [&](const char* table, auto&& read) {
        try {
            read();
        } catch (const db::Error& e) {
            report.failedTables << QStringLiteral("%1 (%2)").arg(QLatin1String(table), e.description());
        }
    };
    guarded("TRUSTDetails", [&] {
        report.personRow = readOneRow(conn, alias, "TRUSTDetails", key, TrustDetailsBindings(), t, report);
    });
    if (!report.personRow) return t;
    guarded("TRUSTDetails", [&] {
        const db::QueryResult head = conn.Query(
            QStringLiteral("SELECT LastUserName, DateLastSaved FROM %1 WHERE TDCLNO = ? ORDER BY rowid LIMIT 1")
                .arg(qualified(alias, "TRUSTDetails")),
            {key});
        if (!head.rows.empty()) readHead(head.rows[0][0], head.rows[0][1], t);
    });
    guarded("TRUSTIncExpend",
            [&] { readOneRow(conn, alias, "TRUSTIncExpend", key, TrustIncExpendBindings(), t, report); });
    for (const TrustList& l : TrustLists()) guarded(l.table, [&] { readList(conn, alias, l, key, t, report); });
    t.TrustSelKey = key;
    return t;
}

} // namespace

void WriteTrustRows(db::Database& work, const data::Trust& t, const SaveHead& head, double key) {
    writeOneRow(work, "TRUSTDetails", key, {"UserName", "LastUserName", "TempSave", "DateLastSaved"},
                {head.userName, head.userName, head.tempSave ? -1 : 0, head.dateSaved}, TrustDetailsBindings(), t);
    writeOneRow(work, "TRUSTIncExpend", key, {}, {}, TrustIncExpendBindings(), t);
    for (const TrustList& l : TrustLists()) writeList(work, l, t, key);
}

data::Trust ReadTrust(db::Database& conn, const QString& alias, double key, ReadReport& report) {
    return readFrom(conn, alias, key, report);
}

data::Trust ReadTrustAtRow(db::Database& conn, const QString& alias, qint64 rowid, ReadReport& report) {
    const QVariant key = conn.Scalar(
        QStringLiteral("SELECT TDCLNO FROM %1 WHERE rowid = ?").arg(qualified(alias, "TRUSTDetails")), {rowid});
    if (key.isNull()) {
        report.personRow = false;
        return data::Trust{};
    }
    return readFrom(conn, alias, key.toDouble(), report);
}

// ---------------------------------------------------------------- every trust of a file

namespace {

// One table stepped in trust-number order beside the details rows, laid out once.
struct TrustRows {
    const TrustList* list = nullptr; // nullptr: the income and expenditure row
    KeyedRows rows;
    std::vector<int> rowLayout = {};
    ListLayout listLayout = {};
};

// ---- the walk that reads a list's columns only

// A field a list reads: its binding's place in its table's bindings, its column in the
// walk's query (-1: the file lacks it) and its member's QMetaType.
struct ListedField {
    size_t at;
    int column;
    int type;
};

template <class Fields, class TypeOf>
std::vector<ListedField> listedOf(const Fields& fields, const ReadList& only, const char* table,
                                  const QStringList& columns, TypeOf typeOf) {
    std::vector<ListedField> l;
    for (size_t i = 0; i < fields.size(); ++i)
        if (only.Reads(table, fields[i].column))
            l.push_back({i, columnIn(columns, fields[i].column), typeOf(fields[i])});
    return l;
}

int bindingType(const TrustBinding& b) {
    static const data::Trust fresh{};
    return b.set ? b.get(fresh).typeId() : 0;
}

// The columns a list reads of `table` (the key besides: an empty list would read every one).
QStringList listedColumns(const ReadList& only, const char* table, const char* also = nullptr) {
    QStringList c{QString::fromLatin1(kKey)};
    if (const ReadList::Table* t = only.Of(table))
        for (const char* column : t->columns) c << QString::fromLatin1(column);
    if (also) c << QString::fromLatin1(also);
    return c;
}

ReadStatus readTyped(const TrustListField& f, data::Trust& t, size_t k, const db::StoredValue& v) {
    return ReadStoredStraight(
        v, [&] { return f.at.real ? f.at.real(t, k) : nullptr; },
        [&] { return f.at.integer ? f.at.integer(t, k) : nullptr; },
        [&] { return f.at.text ? f.at.text(t, k) : nullptr; },
        [&] {
            return ReadStoredValue(std::optional<QVariant>(v.variant()), f.type, QVariant(),
                                   [&](const QVariant& x) { f.set(t, k, x); });
        });
}

// readOneRowOf over a list's fields; `cell` gives a value of the row (nullptr: no such column).
template <class Cell>
void readListedRow(const std::vector<ListedField>& listed, Cell&& cell, const char* table,
                   std::span<const TrustBinding> fields, data::Trust& t, ReadReport& report) {
    for (const ListedField& l : listed) {
        const TrustBinding& b = fields[l.at];
        const db::StoredValue* v = cell(l.column);
        NoteRead(report, v ? ReadStoredStraight(b, l.type, t, *v) : ReadStatus::Missing, table, b.column,
                 l.column >= 0);
    }
}

// readListOf over a list's fields: the trust's `rows` rows of `width` values in `values`.
void readListedList(const TrustList& l, int countColumn, const std::vector<ListedField>& listed,
                    const std::vector<db::StoredValue>& values, size_t rows, size_t width, data::Trust& t,
                    ReadReport& report) {
    if (rows == 0) return;
    size_t count = rows;
    if (countColumn >= 0)
        ReadStoredValue(
            std::optional<QVariant>(values[static_cast<size_t>(countColumn)].variant()), QMetaType::Int, QVariant(),
            [&](const QVariant& v) { count = std::min(count, static_cast<size_t>(std::max(0, v.toInt()))); });
    l.resize(t, count);
    for (size_t k = 0; k < count; ++k)
        for (const ListedField& f : listed) {
            const TrustListField& field = l.fields[f.at];
            const ReadStatus s = f.column < 0
                                     ? ReadStatus::Missing
                                     : readTyped(field, t, k, values[k * width + static_cast<size_t>(f.column)]);
            if (k == 0 || s != ReadStatus::Missing) NoteRead(report, s, l.table, field.column, f.column >= 0);
        }
}

// A table a list reads, stepped beside the details rows.
struct ListedRows {
    const TrustList* list = nullptr; // nullptr: the income and expenditure row
    KeyedRows rows;
    std::vector<ListedField> fields = {};
    int count = -1;
    std::vector<db::StoredValue> values = {}; // the current trust's rows
};

} // namespace

struct TrustWalk::Impl {
    int lastUser = -1, lastSaved = -1;
    std::vector<int> layout;
    std::vector<TrustRows> tables;
    // A walk given a list: what it reads of the details row, and the other tables it reads.
    const ReadList* only = nullptr;
    std::vector<ListedField> details;
    std::vector<ListedRows> listed;
};

TrustWalk::TrustWalk(db::Database& conn, const QString& alias, const ReadList& only, const KeyRange& range)
    : RecordWalk(conn, alias, "TRUSTDetails", kKey, listedColumns(only, "TRUSTDetails"), range),
      d_(std::make_unique<Impl>()) {
    d_->only = &only;
    d_->details = listedOf(TrustDetailsBindings(), only, "TRUSTDetails", Columns(), bindingType);
    if (only.Of("TRUSTIncExpend")) {
        ListedRows r{nullptr, KeyedRows("TRUSTIncExpend", kKey, {}, listedColumns(only, "TRUSTIncExpend"))};
        r.rows.Open(conn, alias, range);
        r.fields = listedOf(TrustIncExpendBindings(), only, "TRUSTIncExpend", r.rows.Columns(), bindingType);
        d_->listed.push_back(std::move(r));
    }
    for (const TrustList& l : TrustLists()) {
        if (!only.Of(l.table)) continue; // not read at all
        ListedRows r{&l, KeyedRows(l.table, kKey, db::Quote(QString::fromLatin1(l.numberColumn)),
                                   listedColumns(only, l.table, l.countColumn))};
        r.rows.Open(conn, alias, range);
        r.fields = listedOf(l.fields, only, l.table, r.rows.Columns(), [](const TrustListField& f) { return f.type; });
        r.count = columnIn(r.rows.Columns(), l.countColumn);
        d_->listed.push_back(std::move(r));
    }
}

data::Trust TrustWalk::readListed(ReadReport& report) {
    const double key = Key();
    data::Trust t;
    report.key = key;
    report.personRow = true;
    readListedRow(
        d_->details, [this](int column) { return Cell(column); }, "TRUSTDetails", TrustDetailsBindings(), t, report);
    for (ListedRows& r : d_->listed) {
        const size_t rows = r.rows.Take(key, r.values);
        if (NotedUnread(report, r.rows)) continue;
        const size_t width = static_cast<size_t>(r.rows.Columns().size());
        if (r.list)
            readListedList(*r.list, r.count, r.fields, r.values, rows, width, t, report);
        else if (rows > 0)
            readListedRow(
                r.fields, [&](int column) { return column < 0 ? nullptr : &r.values[static_cast<size_t>(column)]; },
                r.rows.Table(), TrustIncExpendBindings(), t, report);
    }
    t.TrustSelKey = key;
    Next();
    return t;
}

TrustWalk::TrustWalk(db::Database& conn, const QString& alias, const KeyRange& range)
    : RecordWalk(conn, alias, "TRUSTDetails", kKey, {}, range), d_(std::make_unique<Impl>()) {
    d_->lastUser = ColumnOf("LastUserName");
    d_->lastSaved = ColumnOf("DateLastSaved");
    d_->layout = layoutOf(Columns(), TrustDetailsBindings());
    d_->tables.push_back(TrustRows{nullptr, KeyedRows("TRUSTIncExpend", kKey)});
    for (const TrustList& l : TrustLists())
        d_->tables.push_back(TrustRows{&l, KeyedRows(l.table, kKey, db::Quote(QString::fromLatin1(l.numberColumn)))});
    for (TrustRows& t : d_->tables) {
        t.rows.Open(conn, alias, range);
        if (t.list)
            t.listLayout = listLayoutOf(t.rows.Columns(), *t.list);
        else
            t.rowLayout = layoutOf(t.rows.Columns(), TrustIncExpendBindings());
    }
}

TrustWalk::~TrustWalk() = default;

data::Trust TrustWalk::Read(ReadReport& report) {
    if (d_->only) return readListed(report);
    const double key = Key();
    data::Trust t;
    report.key = key;
    report.personRow = true;
    readOneRowOf(d_->layout, Row(), "TRUSTDetails", TrustDetailsBindings(), t, report);
    readHead(ValueAt(d_->lastUser).value_or(QVariant()), ValueAt(d_->lastSaved).value_or(QVariant()), t);
    for (TrustRows& r : d_->tables) {
        const std::vector<QVariantList> rows = r.rows.Take(key);
        if (NotedUnread(report, r.rows)) continue;
        if (r.list)
            readListOf(r.listLayout, rows, *r.list, t, report);
        else if (!rows.empty())
            readOneRowOf(r.rowLayout, rows.front(), r.rows.Table(), TrustIncExpendBindings(), t, report);
    }
    t.TrustSelKey = key;
    Next();
    return t;
}

// ---------------------------------------------------------------- the saves

QString TrustSaveRefusal(const data::Trust& t) {
    if (t.TrustName.trimmed().isEmpty()) return QStringLiteral("To save a file a Trust Name is required !");
    return {};
}

SaveOutcome EDITSAVETRUST() { return SaveOverFile(data::Kind::Trust, SaveOverMode::Master); }
SaveOutcome SAVETRUSTSUB() { return SaveAsNew(data::Kind::Trust, SaveNewMode::NewClient); }

// ---------------------------------------------------------------- leaving a trust

UnloadResult NEWUNLOADTRUST() { return UnloadClient(data::Kind::Trust); }

void DeleteTrustFromMaster(const QString& masterPath, double key, const LockHolder& lock) {
    DeleteClientFromMaster(TrustDescriptor(), masterPath, key, lock);
}

} // namespace store
