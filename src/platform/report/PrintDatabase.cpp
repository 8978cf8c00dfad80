#include "platform/report/PrintDatabase.h"

#include "data/ClientData.h"
#include "data/schema/print_tables.h"
#include "platform/db/db.h"
#include "platform/os/os.h"

#include <QDir>

#include <memory>
#include <mutex>

namespace report {

QString PrintDatabasePath() {
    const QString& set = data::CD().app.DbPathPrint;
    if (!set.isEmpty()) return set;
    return os::FindFileNoCase(os::ProgramFolder(), QStringLiteral("ZADARARI.mdb"));
}

namespace {
// The print database's connection is kept between one printout or search and the next, for
// the program's life: opening it parsed its whole schema (the tables of every printout)
// each time, and closing it freed that again, 4 to 7 ms of every search. A file put in its
// place under the same name is opened anew (db::KeepConnections).
void keepOpen(const QString& path) {
    // The keeper of every kept connection is made first, so it is still there when this
    // guard goes at the program's end.
    static const int keeper = db::KeepConnections::Kept();
    (void)keeper;
    static std::mutex lock;
    static std::unique_ptr<db::KeepConnections> keep;
    static QString kept;
    std::lock_guard<std::mutex> g(lock);
    if (keep && kept == path) return;
    keep = std::make_unique<db::KeepConnections>(path); // the one kept before is closed
    kept = path;
}
} // namespace

std::shared_ptr<db::Database> OpenPrintDatabase() {
    const QString path = PrintDatabasePath();
    keepOpen(path);
    auto d = db::Database::Open(path);
    // A printout's rows are written just before it prints and written again by the next
    // one; the header and footer lines here are a copy of the working database's. Its
    // commits wait on no sync: a killed program's writes are still whole (the system keeps
    // them), and a file a power cut damaged is made anew by the start's damage check.
    d->Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    return d;
}

void WriteHeadingRow(db::Database& database, const QString& table, const Fields& fields) {
    db::Recordset rs = database.OpenRecordset(table);
    if (rs.AtEOF())
        throw db::Error(db::err::NoCurrentRecord, QStringLiteral("The print table %1 has no row.").arg(table));
    rs.Edit();
    try {
        for (const auto& [name, value] : fields) rs.SetField(name, value);
        rs.Update();
    } catch (...) {
        rs.CancelUpdate(); // all or nothing: the row keeps its earlier values
        throw;
    }
}

void RefillListTable(db::Database& database, const QString& table, const std::vector<Fields>& rows) {
    if (!database.TableExists(table))
        throw db::Error(db::err::TableNotFound, QStringLiteral("The print database has no table %1.").arg(table));
    // One transaction: a failure on any row leaves the table as it was, never a part of
    // the new rows for a report to show.
    db::Transaction work(database);
    database.Execute(QStringLiteral("DELETE FROM ") + db::Quote(table));
    {
        db::Recordset rs = database.OpenRecordset(table);
        for (const auto& row : rows) {
            rs.AddNew();
            for (const auto& [name, value] : row) rs.SetField(name, value);
            rs.Update();
        }
    }
    work.commit();
}

namespace {
bool declaredHeading(const QString& table) {
    static const std::vector<schema::PrintTableDef> defs = schema::AllPrintTables();
    for (const auto& d : defs)
        if (d.name.compare(table, Qt::CaseInsensitive) == 0) return d.heading;
    return false;
}
} // namespace

ReportData ReadPrintTables(db::Database& database, const std::function<bool(const QString&)>& rowsWanted) {
    ReportData out;
    for (const QString& name : database.TableNames()) {
        const bool heading = declaredHeading(name);
        if (!heading && rowsWanted && !rowsWanted(name) &&
            name.compare(QStringLiteral("HeadFoot"), Qt::CaseInsensitive) != 0) {
            Table t;
            t.name = name;
            out.tables.push_back(std::move(t));
            continue;
        }
        const db::QueryResult q = database.Query(QStringLiteral("SELECT * FROM ") + db::Quote(name));
        Table t;
        t.name = name;
        t.heading = heading;
        std::vector<int> keep;
        for (int c = 0; c < q.columns.size(); ++c) {
            if (q.columns[c].compare(QStringLiteral("In Use"), Qt::CaseInsensitive) == 0) continue;
            keep.push_back(c);
            t.columns << q.columns[c];
        }
        for (const auto& row : q.rows) {
            QVariantList values;
            for (int c : keep) values << (c < row.size() ? row[c] : QVariant());
            t.rows.push_back(values);
            if (t.heading) break; // a heading table is read through its first row
        }
        out.tables.push_back(std::move(t));
    }
    if (const Table* hf = out.find(QStringLiteral("HeadFoot")); hf && !hf->rows.empty()) {
        auto col = [&](const QString& n) {
            for (int c = 0; c < hf->columns.size(); ++c)
                if (hf->columns[c].compare(n, Qt::CaseInsensitive) == 0) return c;
            return -1;
        };
        for (int i = 0; i < 4; ++i) {
            const int hc = col(QStringLiteral("HEADERV%1").arg(i));
            const int fc = col(QStringLiteral("footv%1").arg(i));
            if (hc >= 0) out.header[i] = hf->rows.front().value(hc).toString();
            if (fc >= 0) out.footer[i] = hf->rows.front().value(fc).toString();
        }
    }
    return out;
}

} // namespace report
