#include "store/person_reader.h"

#include "platform/db/db.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace store {

namespace {

QString qualified(const QString& alias, const QString& table) {
    return db::Quote(alias) + QLatin1Char('.') + db::Quote(table);
}

// The stored value converted to a member of QMetaType `type`; nullopt when the member
// cannot hold it.
std::optional<QVariant> convert(const QVariant& v, int type) {
    switch (type) {
    case QMetaType::Int: {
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
    case QMetaType::QString:
        return QVariant(v.toString());
    default:
        return v;
    }
}

struct Row {
    const db::QueryResult* r;
    size_t row;
    std::optional<QVariant> value(const char* column) const {
        const int c = r->columnIndex(QString::fromLatin1(column));
        if (c < 0) return std::nullopt;
        return r->rows[row].at(c);
    }
};

// The common rule of every read: Ok, Null (with the declared Null value) or Missing.
template <class Set, class NullRule>
ReadStatus readOne(const std::optional<QVariant>& stored, int type, const QVariant& onNull, Set set,
                   NullRule nullRule) {
    if (!stored) return ReadStatus::Missing;
    if (stored->isNull()) {
        if (onNull.isValid())
            set(onNull);
        else
            nullRule();
        return ReadStatus::Null;
    }
    const std::optional<QVariant> v = convert(*stored, type);
    if (!v) return ReadStatus::Missing;
    set(*v);
    return ReadStatus::Ok;
}

void note(ReadReport& report, ReadStatus s, const QString& table, const char* column, bool columnThere) {
    if (s == ReadStatus::Null) ++report.nulls;
    if (s != ReadStatus::Missing) return;
    (columnThere ? report.unreadable : report.missingColumns) << table + QLatin1Char('.') + QLatin1String(column);
}

const OneRowTable& personTable() { return OneRowTables().front(); }

} // namespace

QString ReadReport::failure() const {
    if (!personRow) return QStringLiteral("The file %1 is no longer in the database.").arg(key, 0, 'f', 0);
    if (failedTables.isEmpty()) return QString();
    return QStringLiteral("These parts of the file could not be read: %1.").arg(failedTables.join(QStringLiteral("; ")));
}

ReadStatus ReadStoredValue(const std::optional<QVariant>& stored, int type, const QVariant& onNull,
                           const std::function<void(const QVariant&)>& set) {
    return readOne(stored, type, onNull, set, [] {});
}

void NoteRead(ReadReport& report, ReadStatus s, const QString& table, const char* column, bool columnThere) {
    note(report, s, table, column, columnThere);
}

std::optional<QVariant> StoredColumn(const db::QueryResult& r, size_t row, const char* column) {
    return Row{&r, row}.value(column);
}

bool ReadOneRowTable(db::Database& conn, const QString& alias, const OneRowTable& t, double key,
                     data::Person& p, ReadReport& report) {
    // Two rows under one number: the first saved is the person's.
    const db::QueryResult r = conn.Query(
        QStringLiteral("SELECT * FROM %1 WHERE DCLNO = ? ORDER BY rowid LIMIT 1").arg(qualified(alias, t.table)), {key});
    if (r.rows.empty()) return false;
    const Row row{&r, 0};
    for (const Binding& b : t.fields) {
        const auto stored = row.value(b.column);
        note(report, ReadField(b, p, stored), t.table, b.column, stored.has_value());
    }
    if (t.afterRead) t.afterRead(p);
    return true;
}

size_t ReadRepeatingTable(db::Database& conn, const QString& alias, const RepeatingTable& t, double key,
                          data::Person& p, ReadReport& report) {
    QString order = QStringLiteral("rowid");
    if (t.numberColumn) order = db::Quote(t.numberColumn) + QStringLiteral(", rowid");
    const db::QueryResult r =
        conn.Query(QStringLiteral("SELECT * FROM %1 WHERE DCLNO = ? ORDER BY %2").arg(qualified(alias, t.table), order),
                   {key});
    size_t count = 0;
    if (!r.rows.empty()) {
        const auto stored = Row{&r, 0}.value(t.countColumn);
        const auto n = stored ? convert(*stored, QMetaType::Int) : std::nullopt;
        if (stored && !stored->isNull() && n) count = static_cast<size_t>(std::max(0, n->toInt()));
        else count = r.rows.size(); // no count kept: every row saved is a record
    }
    count = std::min(count, r.rows.size());
    t.resize(p, count);
    if (!r.rows.empty()) {
        const Row first{&r, 0};
        for (const Binding& b : t.perPerson) {
            const auto stored = first.value(b.column);
            note(report, ReadField(b, p, stored), t.table, b.column, stored.has_value());
        }
    }
    for (size_t k = 0; k < count; ++k) {
        const Row row{&r, k};
        for (const RecordField& f : t.fields) {
            const auto stored = row.value(f.column);
            const ReadStatus s = readOne(
                stored, f.type, f.onNull, [&](const QVariant& v) { f.set(p, k, v); },
                [&] {
                    if (f.nullRule) f.nullRule(p, k);
                });
            // A column is reported once, not for every record.
            if (k == 0 || s != ReadStatus::Missing) note(report, s, t.table, f.column, stored.has_value());
        }
    }
    return count;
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
    guarded(personTable().table, [&] { report.personRow = ReadOneRowTable(conn, alias, personTable(), key, p, report); });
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
    for (const OneRowTable& t : OneRowTables().subspan(1)) guarded(t.table, [&] { ReadOneRowTable(conn, alias, t, key, p, report); });
    for (const RepeatingTable& t : RepeatingTables()) guarded(t.table, [&] { ReadRepeatingTable(conn, alias, t, key, p, report); });
    p.CurrentDclno = key;
    p.SelectedDclno = key;
    return p;
}

} // namespace

data::Person ReadPerson(db::Database& conn, const QString& alias, double key, ReadReport& report) {
    return readFrom(conn, alias, key, report);
}

data::Person ReadPersonAtRow(db::Database& conn, const QString& alias, qint64 rowid, ReadReport& report) {
    const QVariant key =
        conn.Scalar(QStringLiteral("SELECT DCLNO FROM %1 WHERE rowid = ?").arg(qualified(alias, personTable().table)), {rowid});
    if (key.isNull()) {
        report.personRow = false;
        return data::Person{};
    }
    return readFrom(conn, alias, key.toDouble(), report);
}

namespace {
const OneRowTable& oneRow(const char* name) {
    for (const OneRowTable& t : OneRowTables())
        if (qstrcmp(t.table, name) == 0) return t;
    throw db::Error(db::err::TableNotFound, QStringLiteral("No bindings for %1.").arg(QLatin1String(name)));
}
const RepeatingTable& repeating(const char* name) {
    for (const RepeatingTable& t : RepeatingTables())
        if (qstrcmp(t.table, name) == 0) return t;
    throw db::Error(db::err::TableNotFound, QStringLiteral("No bindings for %1.").arg(QLatin1String(name)));
}
} // namespace

bool ReadPersonRow(db::Database& conn, double key, data::Person& p, ReadReport& report) {
    return ReadOneRowTable(conn, QStringLiteral("main"), oneRow("Kelv2026"), key, p, report);
}
bool ReadPersonContRow(db::Database& conn, double key, data::Person& p, ReadReport& report) {
    return ReadOneRowTable(conn, QStringLiteral("main"), oneRow("Kelv2026Cont"), key, p, report);
}
bool ReadMedicalMonthRow(db::Database& conn, double key, data::Person& p, ReadReport& report) {
    return ReadOneRowTable(conn, QStringLiteral("main"), oneRow("IRP5CodeChecker"), key, p, report);
}
size_t ReadVehicleRows(db::Database& conn, double key, data::Person& p, ReadReport& report) {
    return ReadRepeatingTable(conn, QStringLiteral("main"), repeating("CARALL"), key, p, report);
}
size_t ReadBusinessStatements(db::Database& conn, double key, data::Person& p, ReadReport& report) {
    return ReadRepeatingTable(conn, QStringLiteral("main"), repeating("PropRentDetails"), key, p, report);
}

} // namespace store
