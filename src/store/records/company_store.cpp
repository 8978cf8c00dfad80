#include "store/records/file_state.h"
#include "store/records/company_store.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "engine/Reset.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/records/company_bindings.h"
#include "store/records/file_commands.h"
#include "store/network_session.h"
#include "store/records/person_store.h"
#include "store/records/read_straight.h"
#include "store/sysadmin.h"
#include "store/window_side.h"
#include "data/worktables/WorkingCopy.h"

#include <QDate>

namespace store {

const StoreDescriptor& CompanyDescriptor() {
    static const StoreDescriptor d = [] {
        StoreDescriptor s{"CDCLNO", "CompanyDetails", {}, ""};
        // TempSave marks the working row only; the lock and its token are the master's own
        // (the working row of an opened company has no holder), BaseStamp the file's own.
        s.keyed.push_back({"CompanyDetails", {"TempSave", "UserName", "LockToken", "BaseStamp"}});
        s.keyed.push_back({"Adjustments", {}});
        s.keyed.push_back({"CompanyCapGains", {}});
        s.noun = QStringLiteral("company");
        s.clientName = [] { return data::CD().company.CompanyRegName; };
        return s;
    }();
    return d;
}

namespace {

int columnIn(const QStringList& columns, const char* name) {
    const QLatin1String n(name);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// A binding a list leaves unread: its member keeps a new company's value.
constexpr int kUnread = -2;

// Where each bound column and the head columns stand among a query's columns (-1: the
// file lacks it; kUnread: not listed in `only`): found once per query, not once per company.
struct RowLayout {
    std::vector<int> fields;
    int key = -1, lastUser = -1, lastSaved = -1;
    explicit RowLayout(const QStringList& columns, const ReadList* only = nullptr)
        : key(columnIn(columns, "CDCLNO")), lastUser(columnIn(columns, "LastUserName")),
          lastSaved(columnIn(columns, "DateLastSaved")) {
        for (const CompanyBinding& b : CompanyRowBindings())
            fields.push_back(only && !only->Reads("CompanyDetails", b.column) ? kUnread : columnIn(columns, b.column));
    }
};

// A stored row, laid out as `at` says, into `c` through the bindings: `field(b, i)` reads
// binding b from column i (-1: the file lacks it), `value(i)` gives a head column's value
// (nullopt: not read). A column the file lacks and a value the member cannot hold are
// named in `report`, as the person's and the trust's readers name them.
template <class Field, class Value>
void readLaidOut(const RowLayout& at, Field&& field, Value&& value, data::Company& c, ReadReport& report) {
    const auto bindings = CompanyRowBindings();
    for (size_t i = 0; i < bindings.size(); ++i)
        if (at.fields[i] != kUnread)
            NoteRead(report, field(bindings[i], at.fields[i]), "CompanyDetails", bindings[i].column, at.fields[i] >= 0);
    if (const std::optional<QVariant> k = value(at.key); k && !k->isNull()) report.key = k->toDouble();
    if (const std::optional<QVariant> u = value(at.lastUser); u && !u->isNull()) c.CompanyLastUserName = u->toString();
    if (const std::optional<QVariant> d = value(at.lastSaved); d && !d->isNull())
        c.CompanyDateLastSaved = d->toDouble();
}

void readRow(const RowLayout& at, const QVariantList& row, data::Company& c, ReadReport& report) {
    auto value = [&](int i) -> std::optional<QVariant> {
        if (i < 0) return std::nullopt;
        return row.at(i);
    };
    readLaidOut(
        at, [&](const CompanyBinding& b, int i) { return ReadCompanyField(b, c, value(i)); }, value, c, report);
}

// A value of the listed walk's row as stored into its member: a number into a number, a
// date or a tick, a text into a text, straight; anything else (a Null, a value of another
// kind, a 16-bit member) by ReadCompanyField's rule through its QVariant.
ReadStatus readStored(const CompanyBinding& b, data::Company& c, const db::StoredValue& v) {
    double n = 0;
    switch (b.kind) {
    case CompanyKind::Number:
    case CompanyKind::Date:
        if (StoredNumber(v, n)) {
            b.set(c, QVariant(n));
            return ReadStatus::Ok;
        }
        break;
    case CompanyKind::Boolean:
        if (StoredNumber(v, n)) {
            b.set(c, n != 0 ? -1 : 0);
            return ReadStatus::Ok;
        }
        break;
    case CompanyKind::Text:
        if (v.kind == db::StoredValue::Text) {
            b.set(c, QVariant(v.text));
            return ReadStatus::Ok;
        }
        break;
    case CompanyKind::Integer: break;
    }
    return ReadCompanyField(b, c, std::optional<QVariant>(v.variant()));
}

// readRow over the listed walk's current row as stored (`cell`: nullptr for no such column).
template <class Cell> void readListedRow(const RowLayout& at, Cell&& cell, data::Company& c, ReadReport& report) {
    auto stored = [&](int i) -> const db::StoredValue* { return i >= 0 ? cell(i) : nullptr; };
    readLaidOut(
        at,
        [&](const CompanyBinding& b, int i) {
            const db::StoredValue* v = stored(i);
            return v ? readStored(b, c, *v) : ReadStatus::Missing;
        },
        [&](int i) -> std::optional<QVariant> {
            const db::StoredValue* v = stored(i);
            return v ? std::optional<QVariant>(v->variant()) : std::nullopt;
        },
        c, report);
}

} // namespace

void WriteCompanyRow(db::Database& work, const data::Company& c, const CompanyHead& head, double key) {
    QStringList cols{QStringLiteral("UserName"), QStringLiteral("LastUserName"), QStringLiteral("TempSave"),
                     QStringLiteral("DateLastSaved")};
    QVariantList values{head.userName, head.userName, head.tempSave ? -1 : 0, head.dateSaved};
    for (const CompanyBinding& b : CompanyRowBindings()) {
        cols << QString::fromLatin1(b.column);
        values << StoredCompanyValue(b, c);
    }
    QStringList sets;
    for (const QString& col : cols) sets << db::Quote(col) + QStringLiteral(" = ?");
    QVariantList params = values;
    params << key;
    const int n =
        work.Execute(QStringLiteral("UPDATE CompanyDetails SET %1 WHERE CDCLNO = ?").arg(sets.join(',')), params);
    if (n > 1)
        throw db::Error(db::err::DuplicateKey,
                        QStringLiteral("The working copy holds the company %1 twice.").arg(key, 0, 'f', 0));
    if (n == 1) return;
    QStringList quoted{QStringLiteral("CDCLNO")}, marks{QStringLiteral("?")};
    for (const QString& col : cols) {
        quoted << db::Quote(col);
        marks << QStringLiteral("?");
    }
    QVariantList ins{key};
    ins << values;
    work.Execute(QStringLiteral("INSERT INTO CompanyDetails (%1) VALUES (%2)").arg(quoted.join(','), marks.join(',')),
                 ins);
}

data::Company ReadCompany(db::Database& conn, const QString& alias, double key, ReadReport& report) {
    data::Company c;
    report.key = key;
    const db::QueryResult r = conn.Query(
        QStringLiteral("SELECT * FROM %1.CompanyDetails WHERE CDCLNO = ? ORDER BY rowid LIMIT 1").arg(db::Quote(alias)),
        {key});
    report.personRow = !r.rows.empty();
    if (report.personRow) readRow(RowLayout(r.columns), r.rows[0], c, report);
    return c;
}

// The row the start-up found flagged (after a Save As the copy holds two companies).
data::Company ReadCompanyAtRow(db::Database& conn, qint64 rowid, ReadReport& report) {
    data::Company c;
    const db::QueryResult r = conn.Query(QStringLiteral("SELECT * FROM CompanyDetails WHERE rowid = ?"), {rowid});
    report.personRow = !r.rows.empty();
    if (report.personRow) readRow(RowLayout(r.columns), r.rows[0], c, report);
    return c;
}

struct CompanyWalk::Impl {
    RowLayout layout;
    bool listed = false; // given a list: its row read as stored
};

CompanyWalk::CompanyWalk(db::Database& conn, const QString& alias, const KeyRange& range)
    : RecordWalk(conn, alias, "CompanyDetails", "CDCLNO", {}, range),
      d_(std::make_unique<Impl>(Impl{RowLayout(Columns())})) {}

namespace {
QStringList listedColumns(const ReadList& only) {
    QStringList c;
    if (const ReadList::Table* t = only.Of("CompanyDetails"))
        for (const char* column : t->columns) c << QString::fromLatin1(column);
    // The key alone when nothing is listed: an empty list would read every column.
    if (c.isEmpty()) c << QStringLiteral("CDCLNO");
    return c;
}
} // namespace

CompanyWalk::CompanyWalk(db::Database& conn, const QString& alias, const ReadList& only, const KeyRange& range)
    : RecordWalk(conn, alias, "CompanyDetails", "CDCLNO", listedColumns(only), range),
      d_(std::make_unique<Impl>(Impl{RowLayout(Columns(), &only), true})) {}

CompanyWalk::~CompanyWalk() = default;

data::Company CompanyWalk::Read(ReadReport& report) {
    data::Company c;
    report.key = Key();
    report.personRow = true;
    if (d_->listed)
        readListedRow(
            d_->layout, [this](int column) { return Cell(column); }, c, report);
    else
        readRow(d_->layout, Row(), c, report);
    Next();
    return c;
}

QString CompanySaveRefusal(const data::Company& c) {
    if (c.CompanyRegName.trimmed().isEmpty()) return QStringLiteral("To save a file a Company Name is required !");
    return {};
}

SaveOutcome EDITSAVECOMPANY() { return SaveOverFile(data::Kind::Company, SaveOverMode::Master); }
SaveOutcome SAVECOMPANYSUB() { return SaveAsNew(data::Kind::Company, SaveNewMode::NewClient); }

UnloadResult NEWUNLOADCOMPANY() { return UnloadClient(data::Kind::Company); }

void DeleteCompanyFromMaster(const QString& masterPath, double key, const LockHolder& lock) {
    DeleteClientFromMaster(CompanyDescriptor(), masterPath, key, lock);
}

} // namespace store
