/*
 * Copies a folder of four database files into an empty PostgreSQL database, or leaves that
 * database as it was. Copier::run opens and checks the files, connects, builds and locks the
 * server's tables, plans which file column goes to which server column, sends the rows in batches,
 * then reads both sides back and compares digests before the one COMMIT. The order matters: each
 * step relies on members the earlier ones filled, above all sources_, conn_, serverColumns_ and
 * plans_. A failure is thrown as a Stop or a database error and turned into the result at the end
 * of run, which also rolls back. ServerValue and CanonicalValue hold the two rules for a value:
 * what may be sent, and how it is compared.
 */
#include "store/server/server_copy.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/schema/server_schema.h"
#include "platform/db/db.h"
#include "platform/pg/pg.h"
#include "store/records/company_store.h"
#include "store/records/person_store.h"
#include "store/folder/server_folder.h"
#include "store/records/trust_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cmath>
#include <algorithm>
#include <QRegularExpression>
#include <QUtf8StringView>
#include <cstdio>
#include <limits>
#include <memory>

namespace store {

namespace {

// Rows read from a file and sent to the server at a time: one multi-row INSERT, its
// parameters well under the 65 535 the server binds.
constexpr int RowsPerBatch = 500;
// Divided by a table's column count in copyTable, because each value takes a parameter of its own.
constexpr int MaxParameters = 60000;

// Quoted, a name keeps its capitals; PostgreSQL folds an unquoted one to lower case.
QString Q(const QString& name) { return pg::QuoteIdentifier(name); }

QString NameOf(const QString& path) { return QDir::toNativeSeparators(path); }

// A copy that ends early: how, and in words.
struct Stop {
    ServerCopyResult::Outcome outcome;
    QString message;
    // Empty when the stop is not about one file of the folder.
    QString file;
    // The items behind the message as a list: users for InUse, server tables for NotEmpty,
    // differing tables for Mismatch.
    QStringList names;
};

// One part of the folder: its file, opened read-only in one read transaction.
struct SourcePart {
    schema::ServerPart part;
    QString schemaName;
    QString path;
    // Null until openSources has opened the file; run skips a null one when it closes the sources.
    std::shared_ptr<db::Database> db;
};

// A server column: its own spelling and whether it holds whole numbers.
struct ServerColumn {
    QString name;
    bool integer = false;
    QString type; // as the server writes it: "character varying(20)", "double precision"
};
// The server's tables of the four parts, by "schema\nlowered table".
struct ServerColumns {
    // The columns of a table stand in the server's own column order; plan puts them in the file's
    // order.
    QHash<QString, std::vector<ServerColumn>> columns;
    QHash<QString, QString> names; // as the server spells the table
    QStringList qualified;         // every table, quoted with its schema
    QString name(const QString& schemaName, const QString& table) const;
};

// Lowering the table's name lets a file's spelling find the server's whatever the capitals, while
// the schema name must match as it is. The line feed keeps the two halves apart, so "a" with "bc"
// and "ab" with "c" give different keys.
QString ColumnsKey(const QString& schemaName, const QString& table) {
    return schemaName + QLatin1Char('\n') + table.toLower();
}

// Asks the server's catalogue instead of relying on a fixed list, so the plan follows the tables
// as they stand in this transaction. Only ordinary tables are taken (relkind 'r'), without system
// columns (attnum above 0) and without columns that were dropped. The schema names are joined into
// an array literal unquoted, so they must hold no comma, brace, quote or backslash.
ServerColumns ReadServerColumns(pg::Connection& conn) {
    QStringList schemas;
    for (schema::ServerPart p : schema::ServerParts) schemas << schema::ServerSchemaName(p);
    ServerColumns out;
    const pg::Rows r =
        conn.Exec(QStringLiteral("SELECT n.nspname, c.relname, a.attname, format_type(a.atttypid, a.atttypmod) "
                                 "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON "
                                 "n.oid = c.relnamespace WHERE n.nspname = ANY($1::text[]) AND c.relkind = 'r' AND "
                                 "a.attnum > 0 AND NOT a.attisdropped ORDER BY n.nspname, c.relname, a.attnum"),
                  {QLatin1Char('{') + schemas.join(QLatin1Char(',')) + QLatin1Char('}')});
    for (const auto& row : r.rows) {
        const QString type = row[3].toString();
        const QString key = ColumnsKey(row[0].toString(), row[1].toString());
        // There is one row per column, so the table is noted at its first column and the later
        // ones only add to the list.
        if (!out.names.contains(key)) {
            out.names.insert(key, row[1].toString());
            out.qualified << Q(row[0].toString()) + QLatin1Char('.') + Q(row[1].toString());
        }
        out.columns[key].push_back(
            {row[2].toString(),
             type == QLatin1String("smallint") || type == QLatin1String("integer") || type == QLatin1String("bigint"),
             type});
    }
    return out;
}

// An empty string means the server has no such table; the callers test for that.
QString ServerColumns::name(const QString& schemaName, const QString& table) const {
    return names.value(ColumnsKey(schemaName, table));
}

// The rows a hash is fed: each value canonical, each row ended by a line feed.
class RowDigest {
  public:
    // `from` skips leading values that are not data: checkTable passes 1 to leave out the rowid
    // and the server's row column, which need not be equal. `integer` starts at the first value
    // hashed, hence i - from. The digest depends on the order of rows and columns but not on how
    // the rows were split into batches.
    void add(const QVariantList& row, const std::vector<bool>& integer, int from = 0) {
        for (int i = from; i < row.size(); ++i) hash_.addData(CanonicalValue(row[i], integer[i - from]));
        hash_.addData(QByteArrayView("\n", 1));
        ++rows_;
    }
    QByteArray hex() const { return hash_.result().toHex(); }
    qint64 rows() const { return rows_; }

  private:
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    qint64 rows_ = 0;
};

// One table to copy: the file's columns and the server's for them, in the file's order.
struct TablePlan {
    // Points into Copier::sources_, so that vector must not grow once plan() has run.
    SourcePart* source = nullptr;
    QString fileTable;   // as the file names it
    QString serverTable; // as the server names it
    QStringList fileColumns;
    QStringList serverColumns;
    // fileColumns, serverColumns, integer and types run in parallel: index c means the same column
    // in each, and its value is at c + 1 in a file row.
    std::vector<bool> integer;
    QStringList types; // the server columns' types
    // Counted in the same read transaction the rows are later read in, so the count still holds
    // when they are copied.
    qint64 rows = 0;
    QString label() const { return source->schemaName + QLatin1Char('.') + fileTable; }
    QString quotedFileColumns() const {
        QStringList q;
        for (const QString& c : fileColumns) q << db::Quote(c);
        return q.join(QLatin1Char(','));
    }
    QString quotedServerColumns() const {
        QStringList q;
        for (const QString& c : serverColumns) q << Q(c);
        return q.join(QLatin1Char(','));
    }
    // The file's rows in rowid order, `perBatch` at a time, each row its rowid first: the
    // copy and the check read them alike, in the file's one read transaction.
    // A text is read as its bytes (a blob), as the file holds them: a conversion on the way
    // would hide bytes that are no UTF-8 from the copy and from the check alike.
    template <class F> void forEachFileBatch(int perBatch, F&& f) const {
        QStringList raw;
        // The CASE is decided value by value, since a column of the file can hold a text in one
        // row and a number in the next; numbers, blobs and NULL pass unchanged.
        for (const QString& c : fileColumns)
            raw << QStringLiteral("CASE WHEN typeof(%1) = 'text' THEN CAST(%1 AS BLOB) ELSE %1 END").arg(db::Quote(c));
        // Each batch starts after the last rowid seen instead of using an OFFSET, so a late batch
        // costs no more than an early one and no row comes twice.
        const QString read = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid > ? ORDER BY rowid LIMIT %3")
                                 .arg(raw.join(QLatin1Char(',')), db::Quote(fileTable))
                                 .arg(perBatch);
        // Starting from the lowest 64-bit integer rather than 0 lets rows with a negative rowid in
        // too.
        QVariant last = std::numeric_limits<qlonglong>::min();
        while (true) {
            const db::QueryResult q = source->db->Query(read, {last});
            // Only an empty batch ends the loop. With 1000 rows and 500 at a time, the third query
            // finds nothing and returns.
            if (q.rows.empty()) return;
            f(q.rows);
            last = q.rows.back()[0];
        }
    }
    QString qualified() const { return Q(source->schemaName) + QLatin1Char('.') + Q(serverTable); }
};

// "the column Surname of row 12 of the table Kelv2026 of Kelv2026Lan.Mdb" (the row by the
// file's own row number)
QString Where(const TablePlan& t, const QVariant& rowid, int column) {
    QString w =
        QStringLiteral("row %1 of the table %2 of %3").arg(rowid.toString(), t.fileTable, NameOf(t.source->path));
    if (column >= 0) w = QStringLiteral("the column %1 of ").arg(t.fileColumns[column]) + w;
    return w;
}

// Throws out through forEachFileBatch and copyTable to run, which rolls the transaction back; that
// is why the message can say nothing was copied.
[[noreturn]] void RefuseValue(const TablePlan& t, const QVariant& rowid, int column, const QString& what) {
    throw Stop{
        ServerCopyResult::Outcome::SourceFailed,
        QStringLiteral("In the server folder, %1 holds %2: the server cannot hold it as it is, and the "
                       "copy would change it.  Correct it in the folder, then copy again.\r\nNothing was copied.")
            .arg(Where(t, rowid, column), what),
        t.source->path,
        {}};
}

// Whether `d` is a whole number the server's integer type `type` holds.
bool WholeInRange(const QString& type, double d) {
    if (d != std::floor(d)) return false;
    if (type == QLatin1String("smallint")) return d >= -32768 && d <= 32767;
    if (type == QLatin1String("integer")) return d >= -2147483648.0 && d <= 2147483647.0;
    return std::fabs(d) < 9.2e18;
}

// The value of column `c` of a file row (its rowid first) as it goes to the server, or a
// refusal naming where it is when the server would hold it otherwise: a text that is no
// UTF-8 or holds a NUL, one longer than its column, a number column holding words, a
// whole-number column holding a fraction or a number past its range.
QVariant ServerValue(const TablePlan& t, const QVariantList& row, int c) {
    const QVariant& v = row[c + 1];
    // NULL goes on unchecked; should the server's column not allow it, the INSERT fails and
    // refusedRow finds the row.
    if (v.isNull()) return v;
    const QString& type = t.types[c];
    const bool text = type.startsWith(QLatin1String("character")) || type == QLatin1String("text");
    // forEachFileBatch casts texts to blobs, so bytes here are a text of the file or a blob stored
    // as such; both are held to the rules for text.
    if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = v.toByteArray();
        if (!QUtf8StringView(bytes).isValidUtf8())
            RefuseValue(t, row[0], c, QStringLiteral("a text that is not valid UTF-8"));
        // Valid UTF-8 may contain a NUL, but PostgreSQL's text types cannot store one.
        if (bytes.contains('\0')) RefuseValue(t, row[0], c, QStringLiteral("a text with a NUL character"));
        const QString value = QString::fromUtf8(bytes);
        if (text) {
            static const QRegularExpression sized(QStringLiteral("^character(?: varying)?\\((\\d+)\\)$"));
            const QRegularExpressionMatch m = sized.match(type);
            // Counted in code points, as the server counts characters: a character outside the
            // basic plane is two QChars but one here. For "character varying(20)", 20 pass and 21
            // are refused. The server alone would not do, since it cuts surplus trailing spaces
            // without an error. "text" and an unsized type do not match the pattern and have no
            // limit.
            if (m.hasMatch() && value.toUcs4().size() > m.captured(1).toLongLong())
                RefuseValue(t, row[0], c,
                            QStringLiteral("a text of %1 characters, longer than the server's %2")
                                .arg(value.toUcs4().size())
                                .arg(m.captured(1)));
            return value;
        }
        bool ok = false;
        // A text in a number column may pass if it reads as a number. Blanks around it are ignored
        // for the test only: the value is sent as the file spells it.
        const double d = value.trimmed().toDouble(&ok);
        if (!ok) RefuseValue(t, row[0], c, QStringLiteral("a text where the server keeps a number"));
        if (t.integer[c] && !WholeInRange(type, d))
            RefuseValue(t, row[0], c,
                        QStringLiteral("%1 where the server keeps a whole number of its range").arg(value));
        return value;
    }
    if (t.integer[c] && !v.isNull()) {
        // The double serves the range test only; the value itself is returned unconverted, so a
        // large whole number loses no digits here.
        const double d = v.toDouble();
        if (!WholeInRange(type, d))
            RefuseValue(t, row[0], c,
                        QStringLiteral("%1 where the server keeps a whole number of its range")
                            .arg(QString::number(d, 'g', 17)));
    }
    return v;
}

// Holds the state of one copy and is meant for one call of run(): the sources, the plans and the
// counts are added to and never reset for a second.
class Copier {
  public:
    Copier(const ServerFolderFiles& files, const pg::Address& address, const QString& password,
           const CopyProgressFn& progress)
        : files_(files), address_(address), password_(password), progress_(progress) {}

    ServerCopyResult run();

  private:
    // Tells the caller how far the copy is and lets it stop: a callback that returns false throws
    // a Stop, which takes the same way out as a failure and so rolls back. Without a callback the
    // copy cannot be stopped here.
    void report(const QString& stage, const QString& table) {
        if (progress_ && !progress_({stage, table, done_, total_}))
            throw Stop{ServerCopyResult::Outcome::Stopped,
                       QStringLiteral("The copy was stopped: nothing was written "
                                      "to the server."),
                       {},
                       {}};
    }
    void openSources();
    void checkSources();
    void checkServerEmpty();
    void plan();
    void copyTable(TablePlan& t);
    QString refusedRow(const TablePlan& t, const std::vector<QVariantList>& rows, const QString& into);
    void checkTable(TablePlan& t, CopiedTable& c);

    ServerFolderFiles files_;
    // A reference, unlike the other arguments, so the caller's address must outlive the Copier.
    const pg::Address& address_;
    QString password_;
    CopyProgressFn progress_;
    // In the order Person, Trust, Company, SysAdmin, which openSources sets and checkSources
    // relies on when it uses the indexes 0 to 3.
    std::vector<SourcePart> sources_;
    // Null until the folder has passed its checks, so the handlers in run test it before rolling
    // back.
    std::unique_ptr<pg::Connection> conn_;
    ServerColumns serverColumns_;
    std::vector<TablePlan> plans_;
    // total_ is the sum of the planned rows. done_ runs up to it twice, once while copying and
    // once while checking.
    qint64 done_ = 0, total_ = 0;
};

// Opens the four files in a fixed order and stops at the first that fails. A file joins sources_
// only after its check, so the later steps find all four there, open and in a read transaction.
void Copier::openSources() {
    const std::pair<schema::ServerPart, QString> parts[] = {
        {schema::ServerPart::Person, files_.masters.person},
        {schema::ServerPart::Trust, files_.masters.trust},
        {schema::ServerPart::Company, files_.masters.company},
        {schema::ServerPart::SysAdmin, files_.sysAdmin},
    };
    // A negative setting counts as no waiting.
    const int busy = std::max(0, data::CD().app.MasterBusyTimeoutMs);
    for (const auto& [part, path] : parts) {
        SourcePart s{part, schema::ServerSchemaName(part), path, nullptr};
        try {
            // Thrown as a db::Error so that the handler below words a missing file like an
            // unreadable one, with its path.
            if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
                throw db::Error(db::err::FileNotFound, QStringLiteral("The file is not there."));
            s.db = db::Database::OpenReadOnly(path, busy);
            // One read transaction for the whole copy: every table of the file as one moment,
            // and a save of another workstation waits for the copy rather than landing in it.
            s.db->BeginTrans(db::Database::Begin::Deferred);
            // A deferred transaction in SQLite takes its read lock at the first read; this check
            // is that read, so the file's moment is fixed from here on.
            if (!s.db->QuickCheck())
                throw db::Error(db::err::UnrecognisedFormat, QStringLiteral("The engine's check finds it damaged."));
        } catch (const db::Error& e) {
            throw Stop{ServerCopyResult::Outcome::SourceFailed,
                       QStringLiteral("The server folder's file %1 cannot be read: %2\r\nNothing was copied.")
                           .arg(NameOf(path), e.description()),
                       path,
                       {}};
        }
        sources_.push_back(std::move(s));
    }
}

void Copier::checkSources() {
    // The folder must be of this program's version: the server's tables are built for it.
    SourcePart& person = sources_[0];
    double version = 0;
    // A failed query or an empty table leaves the version at 0, which the comparison below then
    // handles like any other version.
    try {
        const db::QueryResult q = person.db->Query(QStringLiteral("SELECT UpDateDB FROM DefInvOpt LIMIT 1"));
        if (!q.rows.empty()) version = q.rows[0][0].toDouble();
    } catch (const db::Error&) {
    }
    // Compared for equality, so a folder from a newer program is refused as well as one from an
    // older.
    if (version != schema::CurrentSchemaVersion)
        throw Stop{ServerCopyResult::Outcome::SourceFailed,
                   QStringLiteral("The server folder's databases are of version %1; this program keeps version %2. "
                                  "Log on to the folder once with this program (it brings the folder up to date), "
                                  "then copy it.\r\nNothing was copied.")
                       .arg(version)
                       .arg(schema::CurrentSchemaVersion),
                   person.path,
                   {}};
    // Work still in the folder's hands: users logged on, clients held.
    QStringList names;
    // Keeps the first spelling and drops repeats: a user who is logged on as "Anna" and holds a
    // client as "ANNA" is listed once.
    auto addName = [&](const QString& n) {
        for (const QString& have : names)
            if (have.compare(n, Qt::CaseInsensitive) == 0) return;
        names << n;
    };
    try {
        // A LoggedOn that is NULL counts as logged off.
        for (const auto& r : sources_[3]
                                 .db
                                 ->Query(QStringLiteral("SELECT UserName FROM UserNames WHERE "
                                                        "COALESCE(LoggedOn, 0) <> 0 ORDER BY rowid"))
                                 .rows)
            addName(r[0].toString());
    } catch (const db::Error& e) {
        throw Stop{ServerCopyResult::Outcome::SourceFailed,
                   QStringLiteral("The server folder's file %1 holds no register of users: %2\r\nNothing was copied.")
                       .arg(NameOf(sources_[3].path), e.description()),
                   sources_[3].path,
                   {}};
    }
    // In the order of sources_, so kinds[i] describes the file sources_[i].
    const StoreDescriptor* kinds[] = {&PersonDescriptor(), &TrustDescriptor(), &CompanyDescriptor()};
    for (int i = 0; i < 3; ++i) {
        try {
            // A client row with a user's name in it counts as held; NULL and the empty string
            // count as free.
            for (const auto& r :
                 sources_[i]
                     .db
                     ->Query(QStringLiteral("SELECT UserName FROM %1 WHERE COALESCE(UserName, '') <> '' ORDER BY rowid")
                                 .arg(db::Quote(QString::fromUtf8(kinds[i]->clientTable))))
                     .rows)
                addName(r[0].toString());
        } catch (const db::Error& e) {
            throw Stop{ServerCopyResult::Outcome::SourceFailed,
                       QStringLiteral("The server folder's file %1 is not the master it should be: %2\r\nNothing was "
                                      "copied.")
                           .arg(NameOf(sources_[i].path), e.description()),
                       sources_[i].path,
                       {}};
        }
    }
    if (!names.isEmpty())
        throw Stop{ServerCopyResult::Outcome::InUse,
                   QStringLiteral("These users are logged on to the server folder or hold clients in it:\r\n%1\r\n\r\n"
                                  "Their work would be left behind. Ask them to save their clients and log off "
                                  "(a user left logged on by a lost connection: log on as him and log off), then "
                                  "copy again.\r\nNothing was copied.")
                       .arg(names.join(QStringLiteral("\r\n"))),
                   {},
                   names};
}

// Must run inside the transaction, after the tables are locked and before run deletes their rows.
// It looks only at the keyed tables, and one row is enough for each. The loop goes on after a
// find, so the message can list each table that holds something.
void Copier::checkServerEmpty() {
    // Every keyed table of the three kinds: a single row of a client means the database is
    // a practice's already.
    const StoreDescriptor* kinds[] = {&PersonDescriptor(), &TrustDescriptor(), &CompanyDescriptor()};
    const schema::ServerPart parts[] = {schema::ServerPart::Person, schema::ServerPart::Trust,
                                        schema::ServerPart::Company};
    QStringList holding;
    for (int i = 0; i < 3; ++i) {
        const QString s = schema::ServerSchemaName(parts[i]);
        for (const StoredTable& t : kinds[i]->keyed) {
            const QString name = serverColumns_.name(s, QString::fromUtf8(t.table));
            // A keyed table the server does not have cannot hold a client.
            if (name.isEmpty()) continue;
            if (!conn_->Exec(QStringLiteral("SELECT 1 FROM %1.%2 LIMIT 1").arg(Q(s), Q(name))).rows.empty())
                holding << s + QLatin1Char('.') + name;
        }
    }
    if (!holding.isEmpty())
        throw Stop{ServerCopyResult::Outcome::NotEmpty,
                   QStringLiteral("The server database %1 already holds clients (in %2). A server folder is copied "
                                  "only into an empty database, so that no client is mixed with another or "
                                  "overwritten.\r\nNothing was copied.")
                       .arg(address_.database, holding.join(QStringLiteral(", "))),
                   {},
                   holding};
}

// Pairs tables and columns by name without regard to capitals, before the first row is sent, so a
// table or column the server lacks stops the copy early. With file columns Name, Age and server
// columns age, name, the plan lists name, age: the file's order in the server's spelling. A server
// column the file lacks is left out of the INSERT and of the check.
void Copier::plan() {
    for (SourcePart& s : sources_) {
        for (const QString& table : s.db->TableNames()) {
            TablePlan t;
            t.source = &s;
            t.fileTable = table;
            t.rows = s.db->Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::Quote(table))).toLongLong();
            t.serverTable = serverColumns_.name(s.schemaName, table);
            if (t.serverTable.isEmpty()) {
                if (t.rows == 0) continue; // an empty table the server does not keep loses nothing
                throw Stop{ServerCopyResult::Outcome::SourceFailed,
                           QStringLiteral("The server folder's file %1 holds the table %2, which the server does not "
                                          "keep: its %3 rows would be lost.\r\nNothing was copied.")
                               .arg(NameOf(s.path), table)
                               .arg(t.rows),
                           s.path,
                           {}};
            }
            const auto onServer = serverColumns_.columns.value(ColumnsKey(s.schemaName, t.serverTable));
            for (const db::ColumnDef& c : s.db->Columns(table)) {
                const auto it = std::find_if(onServer.begin(), onServer.end(), [&](const ServerColumn& sc) {
                    return sc.name.compare(c.name, Qt::CaseInsensitive) == 0;
                });
                // Applies to a table without rows too, once the server has a table of that name.
                if (it == onServer.end())
                    throw Stop{ServerCopyResult::Outcome::SourceFailed,
                               QStringLiteral("The server folder's table %1 of %2 holds the column %3, which the "
                                              "server does not keep: its values would be lost.\r\nNothing was copied.")
                                   .arg(table, NameOf(s.path), c.name),
                               s.path,
                               {}};
                t.fileColumns << c.name;
                t.serverColumns << it->name;
                t.integer.push_back(it->integer);
                t.types << it->type;
            }
            total_ += t.rows;
            plans_.push_back(std::move(t));
        }
    }
}

void Copier::copyTable(TablePlan& t) {
    if (t.rows == 0) return;
    const int n = static_cast<int>(t.fileColumns.size());
    // Up to 120 columns the limit is 500 rows; with 200 columns it is 60000 / 200 = 300. The outer
    // max keeps at least one row per statement.
    const int perStatement = std::max(1, std::min(RowsPerBatch, MaxParameters / n));
    const QString into = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(t.qualified(), t.quotedServerColumns());
    // In rowid order, so the server's row column gives the rows back in the folder's order.
    t.forEachFileBatch(perStatement, [&](const std::vector<QVariantList>& rows) {
        QStringList groups;
        QVariantList params;
        // Runs on across the rows of a statement: with three columns the first row is ($1,$2,$3)
        // and the second ($4,$5,$6). The params are appended in the same order, so number and
        // value stay matched.
        int p = 0;
        for (const auto& row : rows) {
            QStringList marks;
            for (int c = 0; c < n; ++c) {
                marks << QStringLiteral("$%1").arg(++p);
                params << ServerValue(t, row, c);
            }
            groups << QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        try {
            // Behind a savepoint: a refused batch is gone through row by row, to name the row.
            conn_->ExecBatch(
                {{QStringLiteral("SAVEPOINT copied_rows"), {}}, {into + groups.join(QLatin1Char(',')), params}});
        } catch (const pg::Error& e) {
            // With the link gone there is no row to look for; run words this error as a lost link.
            if (e.connectionLost()) throw;
            throw Stop{ServerCopyResult::Outcome::ServerFailed,
                       QStringLiteral("The server refused %1: %2\r\nNothing was copied.")
                           .arg(refusedRow(t, rows, into), e.reason()),
                       t.source->path,
                       {}};
        }
        done_ += static_cast<qint64>(rows.size());
        report(QStringLiteral("Copying"), t.label());
    });
}

// Called only after copyTable's INSERT failed, while the savepoint copied_rows still stands.
// Returns the words for the place; the reason in the message remains that of the batch.
QString Copier::refusedRow(const TablePlan& t, const std::vector<QVariantList>& rows, const QString& into) {
    // Back to before the batch, then the rows one at a time: the first the server refuses
    // is named. The copy stops either way; its transaction is rolled back whole.
    const int n = static_cast<int>(t.fileColumns.size());
    QStringList marks;
    for (int c = 0; c < n; ++c) marks << QStringLiteral("$%1").arg(c + 1);
    const QString one = into + QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    try {
        conn_->Exec(QStringLiteral("ROLLBACK TO SAVEPOINT copied_rows"));
        for (const auto& row : rows) {
            QVariantList params;
            // These rows passed ServerValue when the batch was built, so it does not refuse them
            // now.
            for (int c = 0; c < n; ++c) params << ServerValue(t, row, c);
            try {
                conn_->ExecBatch({{QStringLiteral("SAVEPOINT copied_row"), {}}, {one, params}});
            } catch (const pg::Error& e) {
                if (e.connectionLost()) throw;
                return Where(t, row[0], -1);
            }
        }
    } catch (const pg::Error& e) {
        // Another refusal, such as one of the ROLLBACK itself, is dropped in favour of the general
        // wording below: the server's first reason is already in the caller's hands.
        if (e.connectionLost()) throw;
    }
    // Reached also when each row goes in alone and only the batch was refused.
    return QStringLiteral("a row of the table %1 of %2").arg(t.fileTable, NameOf(t.source->path));
}

// Reads the rows back through the same connection, so it sees the copy before it is committed.
// Both sides use the plan's column order and the same integer flags; otherwise equal rows would
// give different digests. It only fills in the counts and sums, and run decides on them.
void Copier::checkTable(TablePlan& t, CopiedTable& c) {
    c.part = t.source->schemaName;
    c.table = t.fileTable;
    RowDigest file, server;
    // The folder's rows in rowid order, the server's in the order its row column gives.
    t.forEachFileBatch(RowsPerBatch, [&](const std::vector<QVariantList>& rows) {
        for (const auto& row : rows) file.add(row, t.integer, 1);
    });
    const QString rowCol = Q(QString::fromUtf8(schema::ServerRowColumn));
    // QString::arg fills the %n marks and leaves $1 alone, which is the server's parameter for the
    // last row seen.
    const QString sread = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 > $1 ORDER BY %1 LIMIT %4")
                              .arg(rowCol, t.quotedServerColumns(), t.qualified())
                              .arg(RowsPerBatch);
    QVariant slast = std::numeric_limits<qlonglong>::min();
    while (true) {
        const pg::Rows r = conn_->Exec(sread, {slast});
        if (r.rows.empty()) break;
        for (const auto& row : r.rows) server.add(row, t.integer, 1);
        slast = r.rows.back()[0];
    }
    c.sourceRows = file.rows();
    c.serverRows = server.rows();
    c.sourceSum = file.hex();
    c.serverSum = server.hex();
}

// Throws none of the three errors it handles: Stop, pg::Error and db::Error all become a result
// with an outcome and a message. The connection is made only after the folder has passed, so a
// folder that is refused never touches the server.
ServerCopyResult Copier::run() {
    ServerCopyResult result;
    try {
        report(QStringLiteral("Reading"), {});
        openSources();
        checkSources();
        try {
            conn_ = pg::Connection::Connect(address_, password_);
        } catch (const pg::Error& e) {
            throw Stop{
                ServerCopyResult::Outcome::ServerFailed,
                QStringLiteral("The practice server cannot be reached: %1\r\nNothing was copied.").arg(e.reason()),
                {},
                {}};
        }
        // ONE transaction: the tables built, every row copied and checked; a failure or a
        // kill anywhere before the COMMIT leaves the database as it was.
        conn_->Begin(false);
        schema::BuildServerTables(*conn_);
        // Read after the build, so that tables created a moment ago are in the list to lock, empty
        // and fill.
        serverColumns_ = ReadServerColumns(*conn_);
        // Nothing else reads or writes the practice's tables until the copy has committed.
        QStringList all = serverColumns_.qualified;
        // A fixed order makes two copies that run at once ask for their locks in the same
        // sequence, rather than each waiting for the other.
        all.sort();
        if (!all.isEmpty())
            conn_->Exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(all.join(QLatin1Char(','))));
        // Behind the lock, so no client can be added between this look and the DELETEs.
        checkServerEmpty();
        // The rows a build writes (the version rows, the counters at 0, a first user) give
        // way to the folder's own.
        for (const QString& t : all) conn_->Exec(QStringLiteral("DELETE FROM ") + t);
        plan();
        report(QStringLiteral("Copying"), {});
        for (TablePlan& t : plans_) copyTable(t);
        // The check goes over the same rows again, so the progress starts anew against the same
        // total.
        done_ = 0;
        for (TablePlan& t : plans_) {
            CopiedTable c;
            // Tables without rows are checked too, though copyTable skipped them: the server's
            // must be empty as well.
            checkTable(t, c);
            done_ += t.rows;
            result.rows += c.serverRows;
            result.tables.push_back(c);
            report(QStringLiteral("Checking"), t.label());
        }
        // Gathered over all the tables first, so the message names each one that differs and not
        // just the first.
        QStringList differ;
        for (const CopiedTable& c : result.tables)
            if (!c.same())
                differ << QStringLiteral("%1.%2 (%3 rows in the folder, %4 on the server)")
                              .arg(c.part, c.table)
                              .arg(c.sourceRows)
                              .arg(c.serverRows);
        if (!differ.isEmpty())
            throw Stop{ServerCopyResult::Outcome::Mismatch,
                       QStringLiteral("The check after the copy found tables that differ from the folder:\r\n%1\r\n"
                                      "Nothing was copied.")
                           .arg(differ.join(QStringLiteral("\r\n"))),
                       {},
                       differ};
        conn_->Commit();
        result.outcome = ServerCopyResult::Outcome::Copied;
        result.message = QStringLiteral("%1 rows of %2 tables were copied to the server database %3 and checked.")
                             .arg(result.rows)
                             .arg(result.tables.size())
                             .arg(address_.database);
    } catch (const Stop& s) {
        if (conn_) conn_->Rollback();
        result.outcome = s.outcome;
        result.message = s.message;
        result.file = s.file;
        result.names = s.names;
        // The rows counted so far were rolled back, so the result must not show them.
        result.tables.clear();
        result.rows = 0;
    } catch (const pg::Error& e) {
        if (conn_) conn_->Rollback();
        result = {};
        result.outcome = ServerCopyResult::Outcome::ServerFailed;
        result.message = (e.connectionLost() ? QStringLiteral("The link to the practice server was lost: ")
                                             : QStringLiteral("The practice server refused the copy: ")) +
                         e.reason() + QStringLiteral("\r\nNothing was copied.");
    } catch (const db::Error& e) {
        if (conn_) conn_->Rollback();
        result = {};
        result.outcome = ServerCopyResult::Outcome::SourceFailed;
        result.message = QStringLiteral("The server folder could not be read: ") + e.description() +
                         QStringLiteral("\r\nNothing was copied.");
    }
    // Runs after success and failure alike, to end the read transactions that other workstations'
    // saves may be waiting for. An error here is dropped because the outcome is already settled.
    for (SourcePart& s : sources_) {
        if (!s.db) continue;
        try {
            if (s.db->InTransaction()) s.db->Rollback();
            s.db->Close();
        } catch (const db::Error&) {
        }
    }
    return result;
}

} // namespace

// Finds each file by name without regard to capitals, which matters on file systems that tell them
// apart. When none matches, the path with the expected name is returned all the same, so that
// openSources can report that file as missing.
ServerFolderFiles FilesOfServerFolder(const QString& folder) {
    const QDir dir(folder);
    auto file = [&](const char* name) {
        const QString wanted = QString::fromUtf8(name);
        for (const QString& e : dir.entryList(QDir::Files))
            if (e.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(e);
        return dir.filePath(wanted);
    };
    return {{file(schema::PersonMasterFile), file(schema::TrustMasterFile), file(schema::CompanyMasterFile)},
            file(schema::SysAdminFile)};
}

// Writes a value so that equal values from the file and from the server give equal bytes and
// neighbours in a row cannot run together. NULL is "N;", the empty text "T0:;", the text "ab"
// "T2:ab;", and 7 is "I7;" in a whole-number column. The length in front means a text may itself
// contain ";" or a line feed without looking like the end of a value.
QByteArray CanonicalValue(const QVariant& v, bool integerColumn) {
    if (v.isNull()) return QByteArrayLiteral("N;");
    const int type = v.typeId();
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        // The file's texts arrive as bytes and others as QString; as UTF-8 both give the same
        // form.
        const QByteArray text = type == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
        return 'T' + QByteArray::number(text.size()) + ':' + text + ';';
    }
    const bool whole = type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Bool ||
                       type == QMetaType::ULongLong || type == QMetaType::UInt;
    // Outside a whole-number column an integer is written as a double, so a 7 from one side and a
    // 7.0 from the other both become "D7;".
    if (integerColumn && whole) return 'I' + QByteArray::number(v.toLongLong()) + ';';
    char buf[40];
    // Seventeen digits tell any two different doubles apart: 0.1 becomes 0.10000000000000001. The
    // longest such number is about 24 characters, so the buffer holds it.
    std::snprintf(buf, sizeof buf, "%.17g", v.toDouble());
    return 'D' + QByteArray(buf) + ';';
}

ServerCopyResult CopyServerFolderToServer(const ServerFolderFiles& source, const pg::Address& address,
                                          const QString& password, const CopyProgressFn& progress) {
    // The Copier lives until run() returns, within the lifetime of the address it refers to.
    return Copier(source, address, password, progress).run();
}

// Puts the address in the path files where file paths would otherwise stand: three times in the
// first, once in the second. The second is written only if the first succeeded, and true means
// both were. The copy does not call this, so pointing the program at the server remains the
// caller's step.
bool WriteServerPathFiles(const pg::Address& address) {
    const QString a = address.text();
    return WritePathFile(QString::fromUtf8(MasterPathFile), {a, a, a}) &&
           WritePathFile(QString::fromUtf8(SysPathFile), {a});
}

} // namespace store
