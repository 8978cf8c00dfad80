#include "store/server/server_snapshot.h"

#include "data/schema/MDBFunction.h"
#include "data/schema/server_schema.h"
#include "platform/db/db.h"
#include "platform/db/statement.h"
#include "platform/pg/pg.h"
#include "store/server/server_master.h"

#include <QHash>
#include <QStringList>

namespace store {

namespace {

// Rows fetched from the server at one time: a page of the largest table (the person rows,
// some 450 columns) stays a few megabytes.
constexpr int PageRows = 2000;

// A failure of the server in the words the search's message shows, with its reason.
[[noreturn]] void Raise(const pg::Error& e) {
    if (e.connectionLost())
        throw db::Error(db::err::NetworkLost3043,
                        QStringLiteral("The practice server cannot be reached: ") + e.reason());
    throw db::Error(db::err::GeneralFailure, QStringLiteral("The practice server refused the copy: ") + e.reason());
}

struct Where {
    pg::Address address;
    QString schema;
    schema::ServerPart part = schema::ServerPart::Person;
};

Where WhereOf(const QString& location) {
    Where w;
    w.address = ServerAddressOf(location);
    w.schema = ServerSchemaOf(location);
    for (const schema::ServerPart p : schema::ServerParts)
        if (p != schema::ServerPart::SysAdmin &&
            schema::ServerSchemaName(p).compare(w.schema, Qt::CaseInsensitive) == 0) {
            w.part = p;
            w.schema = schema::ServerSchemaName(p);
            return w;
        }
    throw db::Error(db::err::NetworkLost3044,
                    QStringLiteral("The practice server's schema %1 is no master.").arg(w.schema));
}

// The rows of one table of the server, page by page in the order written, into the same
// table of the file: the columns both hold, each under its own name on either side.
void CopyTable(pg::Connection& conn, const Where& w, const QString& table, const QStringList& serverColumns,
               db::Database& file) {
    QHash<QString, QString> inFile; // lowered name -> the file's name
    for (const db::ColumnDef& c : file.Columns(table)) inFile.insert(c.name.toLower(), c.name);
    QStringList from, to, marks;
    for (const QString& c : serverColumns) {
        const auto it = inFile.constFind(c.toLower());
        if (it == inFile.cend()) continue;
        from << pg::QuoteIdentifier(c);
        to << db::Quote(*it);
        marks << QStringLiteral("?");
    }
    if (from.isEmpty()) return;
    // One cursor of the transaction per table, fetched a page at a time: the server sorts
    // the table once, and no page is held longer than its rows take to write.
    conn.Exec(QStringLiteral("DECLARE kelvor_snapshot NO SCROLL CURSOR FOR SELECT %1 FROM %2.%3 ORDER BY %4")
                  .arg(from.join(QLatin1Char(',')), pg::QuoteIdentifier(w.schema), pg::QuoteIdentifier(table),
                       pg::QuoteIdentifier(QString::fromUtf8(schema::ServerRowColumn))));
    db::Statement insert(file, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(db::Quote(table), to.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    const QString fetch = QStringLiteral("FETCH FORWARD %1 FROM kelvor_snapshot").arg(PageRows);
    for (;;) {
        const pg::Rows page = conn.Exec(fetch);
        for (const QVariantList& r : page.rows) insert.Run(r);
        if (page.rows.size() < static_cast<size_t>(PageRows)) break;
    }
    conn.Exec(QStringLiteral("CLOSE kelvor_snapshot"));
}

} // namespace

QHash<QString, QStringList> ServerColumns(pg::Connection& conn, const QString& schema) {
    QHash<QString, QStringList> columns;
    for (const auto& r : conn.Exec(QStringLiteral("SELECT c.relname, a.attname FROM pg_attribute a JOIN pg_class c ON "
                                                  "c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                  "WHERE n.nspname = $1 AND c.relkind = 'r' AND a.attnum > 0 AND NOT "
                                                  "a.attisdropped AND a.attname <> $2 ORDER BY c.relname, a.attnum"),
                                   {schema, QString::fromUtf8(schema::ServerRowColumn)})
                             .rows)
        columns[r[0].toString().toLower()] << r[1].toString();
    return columns;
}

void MakeServerSnapshot(const QString& location, const QString& path) {
    const Where w = WhereOf(location);
    const std::vector<schema::TableDef> tables = schema::ServerTables(w.part);
    schema::MDBFunction builder;
    builder.MakeDatabase(path);
    // The tables and their columns first; the indexes after the rows, as an upgrade of a
    // file that holds rows builds them.
    for (const schema::TableDef& t : tables) {
        builder.MakeTable(QString::fromUtf8(t.name));
        for (const schema::FieldDef& f : t.fields)
            builder.MakeField(QString::fromUtf8(f.name), f.type, f.size, f.option);
    }
    try {
        auto conn = pg::Connection::Connect(w.address, ServerPassword());
        conn->Begin(false);
        // One reading of the whole master: REPEATABLE READ sees the server as it stood at
        // the first read, every save committed before it whole and none after it.
        conn->Exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ READ ONLY"));
        const QHash<QString, QStringList> columns = ServerColumns(*conn, w.schema);
        if (columns.isEmpty())
            throw db::Error(db::err::TableNotFound,
                            QStringLiteral("The practice server holds no tables of %1.").arg(w.schema));
        for (const schema::TableDef& t : tables) {
            const QString name = QString::fromUtf8(t.name);
            builder.MakeTable(name);
            db::Database* file = builder.CurrentDatabase();
            if (!file) break; // the build failed: Finish reports it
            const auto it = columns.constFind(name.toLower());
            if (it != columns.cend()) CopyTable(*conn, w, name, *it, *file);
            for (const schema::IndexDef& i : t.indexes)
                builder.MakeIndex(QString::fromUtf8(i.name), QString::fromUtf8(i.fields), 0, i.unique ? 1 : 0);
        }
        conn->Commit();
    } catch (const pg::Error& e) {
        Raise(e); // the builder, left unfinished, removes the file it was building
    }
    const schema::BuildResult r = builder.Finish();
    if (!r.ok) throw db::Error(r.error ? r.error : db::err::GeneralFailure, r.message);
}

} // namespace store
