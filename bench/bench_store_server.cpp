// The client stores on a practice server on PostgreSQL (the tests' own server start,
// tests/support/PgServer.h): the open and the save over the record of a full person, a
// full trust and a company with its lines, each in a master of 10,000 clients of its
// kind, each beside a bare libpq copy of the same rows (the same tables, the same rows
// and columns, on a link kept open: one statement per table, bound parameters, one
// multi-row INSERT per table) and beside the same open and save on a server folder, all
// in the same run and timed in turn.

#include "bench_size.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/schema/schema_tables.h"
#include "data/schema/server_schema.h"
#include "platform/db/db.h"
#include "platform/pg/pg.h"
#include "store/records/file_state.h"
#include "store/records/company_open.h"
#include "store/records/company_store.h"
#include "store/records/person_open.h"
#include "store/records/file_commands.h"
#include "store/records/person_store.h"
#include "store/server_fixture.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"
#include "support/PgServer.h"
#include "bench_store_common.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kClients = 10000;
// Has to lie within 1 to kClients, since those are the keys the masters are filled with. The same
// number is written out as 5000 in bareSave, in bareOpen and in the company's Adjustments lines,
// so all of them change together.
constexpr double kFull = 5000;
const int kRuns = bench::Size(20, 3);

// Runs f once and returns the milliseconds it took. An exception from f passes straight through,
// so a failed open or save adds no figure to a series.
double timed(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// The full person of bench_store_open: every double of the one-row tables, vehicles,
// statements and 40 itemised PAYE lines.
void fillFull(const QString& work) {
    auto& p = data::CD().person;
    p = data::Person{};
    p.Surname = "Full";
    p.Vehicles.assign(4, data::Vehicle{});
    p.LBT.assign(6, data::BusinessStatement{});
    p.CGTAssets.assign(5, data::CGTAssetRec{});
    p.LSAmt = 1500000.25;
    auto w = db::Database::Open(work);
    // The amounts run from 0.1 to 39.1, none of which a double holds exactly, so they need all the
    // digits that text() writes. The lines go straight into the working file because they are rows
    // of a table there, not part of the person in memory.
    for (int i = 0; i < 40; ++i)
        w->Execute("INSERT INTO TempSITEPAYE (DCLNO, Source, Amount) VALUES (?, 'Employer', ?)", {kFull, i + 0.1});
    store::WritePersonWorking(*w, p, {"Anna", 46000.5, false}, kFull);
    w->Close();
}

// ---- libpq alone

struct Bare {
    // Bare only borrows the descriptor and the connection: runKind sets both, and closes the
    // connection after its last run.
    const store::StoreDescriptor* d = nullptr;
    PGconn* conn = nullptr;
    QString schema;
    // The order of each list matters too. The SELECT in bareOpen, the INSERT in bareSave and the
    // rows cut down by workingRows all follow it, so values and names stay in step.
    QHash<QString, QStringList> columns; // copied columns by table: the server's and the working file's both
};

// Sends one statement with its parameters as text and returns the result, which the caller has to
// release with PQclear. texts and nulls must be equally long, and texts must live until the call
// returns, because values only points into it. Any status but the two good ones becomes an
// exception carrying the server's message.
PGresult* run(PGconn* c, const QByteArray& sql, const std::vector<QByteArray>& texts, const std::vector<bool>& nulls) {
    std::vector<const char*> values;
    // A null pointer is how libpq is told of an SQL NULL. An empty QByteArray would arrive as an
    // empty string, which is why the nulls travel in a list of their own.
    for (size_t i = 0; i < texts.size(); ++i) values.push_back(nulls[i] ? nullptr : texts[i].constData());
    PGresult* r =
        PQexecParams(c, sql.constData(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const auto st = PQresultStatus(r);
    // A statement without a result set ends in PGRES_COMMAND_OK and a SELECT in PGRES_TUPLES_OK,
    // even when it finds no row.
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string("bare libpq: ") + PQresultErrorMessage(r));
    return r;
}
void exec(PGconn* c, const char* sql) { PQclear(run(c, sql, {}, {})); }

// Seventeen significant digits bring any finite double back unchanged: 0.1 goes out as
// 0.10000000000000001. Other types use Qt's own text form. A null has to be sorted out by the
// caller, since here it would turn into an empty string.
QByteArray text(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) {
        char b[40];
        std::snprintf(b, sizeof b, "%.17g", v.toDouble());
        return b;
    }
    return v.toString().toUtf8();
}

// PostgreSQL folds unquoted names to lower case, so mixed-case names such as UserName are found
// only when quoted.
QString quoted(const QString& n) { return pg::QuoteIdentifier(n); }

// Every table's rows of the client as the working file holds them, the copied columns only.
std::vector<bench::Rows> workingRows(const Bare& b, const QString& work) {
    std::vector<bench::Rows> rows = bench::ClientRows(*b.d, work, kFull);
    for (auto& r : rows) {
        // value() returns a copy, which this reference keeps alive for the loop body. A table not
        // in the map gives an empty list, and its rows are then cut down to nothing.
        const QStringList& keep = b.columns.value(r.table);
        std::vector<int> at;
        // at holds, for each kept column, its position in the row as read. With columns A, B, C
        // read and C, A kept, at is {2, 0} and the row 1, 2, 3 becomes 3, 1.
        for (const QString& c : keep) at.push_back(static_cast<int>(r.columns.indexOf(c)));
        for (auto& row : r.rows) {
            QVariantList picked;
            for (int i : at) picked << row[i];
            row = picked;
        }
        r.columns = keep;
    }
    return rows;
}

// The save with libpq alone: the working file written, its rows read, and one transaction
// on the server that checks the lock row and replaces the client's rows table by table.
void bareSave(Bare& b, const QString& work, const std::vector<bench::Rows>& held) {
    // The write comes first because workingRows reads these same rows back from the file. Both
    // steps count in the bare time.
    bench::BareWorkingWrite(*b.d, work, held, kFull);
    const std::vector<bench::Rows> rows = workingRows(b, work);
    const QByteArray key = "5000";
    const QString client = quoted(b.schema) + "." + quoted(b.d->clientTable), k = quoted(b.d->keyColumn);
    exec(b.conn, "BEGIN");
    // FOR UPDATE keeps the client's row locked until the COMMIT, so no other session can change it
    // while the tables are being replaced.
    PQclear(run(b.conn, QString("SELECT \"UserName\" FROM %1 WHERE %2 = $1 FOR UPDATE").arg(client, k).toUtf8(), {key},
                {false}));
    for (const auto& r : rows) {
        const QString t = quoted(b.schema) + "." + quoted(r.table);
        // Runs even when the working file has no rows for the table, so that a table emptied there
        // is emptied on the server as well. The INSERT is skipped in that case, as VALUES without
        // a group is not valid SQL.
        PQclear(run(b.conn, QString("DELETE FROM %1 WHERE %2 = $1").arg(t, k).toUtf8(), {key}, {false}));
        if (r.rows.empty() || r.columns.isEmpty()) continue;
        QStringList cols, groups;
        for (const QString& c : r.columns) cols << quoted(c);
        std::vector<QByteArray> texts;
        std::vector<bool> nulls;
        int p = 0;
        for (const auto& row : r.rows) {
            QStringList marks;
            for (const QVariant& v : row) {
                // p counts on across the rows, since the whole table goes in one statement: two
                // rows of three columns give ($1,$2,$3),($4,$5,$6). texts and nulls grow in the
                // same order. PostgreSQL takes at most 65535 parameters in a statement, which
                // bounds rows times columns.
                marks << QString("$%1").arg(++p);
                nulls.push_back(v.isNull());
                texts.push_back(v.isNull() ? QByteArray() : text(v));
            }
            groups << "(" + marks.join(',') + ")";
        }
        PQclear(run(b.conn, QString("INSERT INTO %1 (%2) VALUES %3").arg(t, cols.join(','), groups.join(',')).toUtf8(),
                    texts, nulls));
    }
    // The lock columns as the save leaves them (here: free), as the store's save sets them.
    PQclear(run(b.conn,
                QString("UPDATE %1 SET \"UserName\" = '', \"LockToken\" = NULL WHERE %2 = $1").arg(client, k).toUtf8(),
                {key}, {false}));
    exec(b.conn, "COMMIT");
}

// The open with libpq alone: the lock taken, the client's rows of every table read in one
// transaction, written into the working file and read back, the lock freed.
void bareOpen(Bare& b, const QString& work) {
    const QByteArray key = "5000";
    const QString client = quoted(b.schema) + "." + quoted(b.d->clientTable), k = quoted(b.d->keyColumn);
    // The test for a free record and the taking of it are one statement, so two sessions cannot
    // both find it free. COALESCE lets a NULL name count as free, like an empty one. It runs
    // before the BEGIN below because a read-only transaction could not update the row.
    PQclear(run(b.conn,
                QString("UPDATE %1 SET \"UserName\" = 'Bare' WHERE %2 = $1 AND COALESCE(\"UserName\", '') = ''")
                    .arg(client, k)
                    .toUtf8(),
                {key}, {false}));
    std::vector<bench::Rows> rows;
    // REPEATABLE READ gives all the SELECTs one snapshot. At the default level each would see what
    // had been committed by its own start, and the tables could come from different states of the
    // client.
    exec(b.conn, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    for (const auto& t : b.d->keyed) {
        bench::Rows r{t.table, b.columns.value(t.table), {}};
        if (r.columns.isEmpty()) continue;
        QStringList cols;
        for (const QString& c : r.columns) cols << quoted(c);
        // Without the ORDER BY on the server's row column PostgreSQL promises no order, and the
        // lines could reach the working file shuffled.
        PGresult* res =
            run(b.conn,
                QString("SELECT %1 FROM %2.%3 WHERE %5 = $1 ORDER BY %4")
                    .arg(cols.join(','), quoted(b.schema), quoted(t.table), quoted(schema::ServerRowColumn), k)
                    .toUtf8(),
                {key}, {false});
        for (int i = 0; i < PQntuples(res); ++i) {
            QVariantList row;
            for (int c = 0; c < PQnfields(res); ++c) {
                // NULL is tested first because PQgetvalue returns an empty string for it. Columns
                // of the two listed types become numbers and the rest stay text. Each value is
                // copied into the row, so res can be cleared after the loop.
                if (PQgetisnull(res, i, c))
                    row << QVariant();
                else if (PQftype(res, c) == 701 || PQftype(res, c) == 21)
                    row << QByteArray(PQgetvalue(res, i, c)).toDouble();
                else
                    row << QString::fromUtf8(PQgetvalue(res, i, c));
            }
            r.rows.push_back(row);
        }
        PQclear(res);
        rows.push_back(r);
    }
    exec(b.conn, "COMMIT");
    bench::BareWorkingWrite(*b.d, work, rows, kFull);
    sqlite3* w = bench::OpenBare(work);
    for (const auto& r : rows) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            w, QString("SELECT * FROM \"%1\" WHERE \"%2\" = 5000").arg(r.table, b.d->keyColumn).toUtf8().constData(),
            -1, &st, nullptr);
        // Every column of every row is touched and dropped, so the cost of reading the file back
        // is counted without building anything from it.
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) (void)sqlite3_column_value(st, c);
        // The statement is finalized before the connection closes: sqlite3_close refuses with
        // SQLITE_BUSY while one is still open.
        sqlite3_finalize(st);
    }
    sqlite3_close(w);
    // Frees the record for the next open. The UPDATE at the top of this function matches only a
    // free row.
    PQclear(
        run(b.conn, QString("UPDATE %1 SET \"UserName\" = '' WHERE %2 = $1").arg(client, k).toUtf8(), {key}, {false}));
}

// The ratio sets the store against bare libpq alone: 12 ms against 8 ms prints 1.50. The server
// folder's time stands beside it and does not enter the ratio.
void printBeside(const QString& what, double store, double bare, double folder) {
    std::printf("%-34s PostgreSQL %8.2f ms   bare libpq %8.2f ms   ratio %.2f (goal <= 2)   server folder %8.2f ms\n",
                qPrintable(what), store, bare, store / bare, folder);
}

} // namespace

namespace {

// A kind of client as the bench drives it through the store.
struct KindRun {
    const char* noun;
    const store::StoreDescriptor& d;
    schema::ServerPart part;
    QString fileMaster, work;
    std::function<void(const QString& master)> useMaster;  // the store's master path set
    std::function<void(const QString& master)> addClients; // kClients rows of the kind in a folder master
    QString serverRows;                                    // the same on the server ($1: kClients)
    std::function<void()> fill;                            // the full client, open as kFull
    std::function<bool()> open, save;
};

// The run of one kind: the full client stored in both masters, then open and save on
// each master and the bare copies, in turn.
void runKind(KindRun& k, const testing_support::ServerMasters& server) {
    // The lambda picks which member of MasterPaths to read and .* reads it from this server's
    // paths, so Trust yields masters.trust. A part not listed falls to the person's path.
    const QString location = server.masters.*([&]() -> QString store::MasterPaths::* {
                                 switch (k.part) {
                                 case schema::ServerPart::Trust: return &store::MasterPaths::trust;
                                 case schema::ServerPart::Company: return &store::MasterPaths::company;
                                 default: return &store::MasterPaths::person;
                                 }
                             }());
    testing_support::OnServer(location, k.serverRows, {kClients});
    k.addClients(k.fileMaster);
    // One untimed open, fill and save on each master, so that the timed opens read the full client
    // and not the bare row it was seeded with.
    for (const QString& m : {k.fileMaster, location}) {
        k.useMaster(m);
        if (!k.open()) throw std::runtime_error(std::string("the first open of the ") + k.noun + " failed");
        k.fill();
        if (!k.save()) throw std::runtime_error(std::string("the first save of the ") + k.noun + " failed");
        // The name and token are the ones benchStoreServer puts in the application data. The lock
        // is released after each use because bareOpen takes the record only when its UserName is
        // empty.
        store::ReleaseClientLock(k.d, m, kFull, "Anna", "tok");
    }

    // The bare link and the columns it copies, found once before the timing.
    Bare bare;
    bare.d = &k.d;
    bare.schema = schema::ServerSchemaName(k.part);
    const pg::Address& ad = server.address;
    const QString conninfo =
        QString("host=%1 port=%2 dbname=%3 user=%4").arg(ad.host).arg(ad.port).arg(ad.database, ad.user);
    bare.conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(bare.conn) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(bare.conn));
    exec(bare.conn, "SET extra_float_digits = 3");
    {
        auto w = db::Database::Open(k.work);
        for (const auto& t : k.d.keyed) {
            // Lists the table's columns in their defined order. Positive attnum leaves out
            // PostgreSQL's system columns, and attisdropped leaves out deleted ones, which stay in
            // the catalogue.
            PGresult* r = run(bare.conn,
                              "SELECT a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN "
                              "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = $1 AND c.relname = $2 AND "
                              "a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
                              {bare.schema.toUtf8(), QByteArray(t.table)}, {false, false});
            // The names are held in lower case and compared that way, so a difference in case does
            // not let an excluded column through.
            QSet<QString> out{"in use", QString(schema::ServerRowColumn).toLower()};
            for (const QString& l : t.leftOut) out.insert(l.toLower());
            QStringList cols;
            for (int i = 0; i < PQntuples(r); ++i) {
                const QString c = QString::fromUtf8(PQgetvalue(r, i, 0));
                // A column has to exist on both sides, because the same list serves the server's
                // statements and the rows of the working file.
                if (!out.contains(c.toLower()) && w->ColumnExists(t.table, c)) cols << c;
            }
            PQclear(r);
            bare.columns[t.table] = cols;
        }
        w->Close();
    }
    k.useMaster(location);
    // Opened once more from the server, so that held is the client as stored there. Every bareSave
    // writes these same rows.
    if (!k.open()) throw std::runtime_error(std::string("the open of the ") + k.noun + " failed");
    const std::vector<bench::Rows> held = bench::ClientRows(k.d, k.work, kFull);
    store::ReleaseClientLock(k.d, location, kFull, "Anna", "tok");

    std::vector<double> open, openBare, openFolder, save, saveBare, saveFolder;
    for (int i = 0; i < kRuns; ++i) {
        // Server and folder take turns within each round, so a slow spell of the machine falls on
        // both and not on one series alone.
        for (const QString& m : {location, k.fileMaster}) {
            k.useMaster(m);
            (m == location ? open : openFolder).push_back(timed([&] {
                if (!k.open()) throw std::runtime_error(std::string("the open of the ") + k.noun + " failed");
            }));
            // Filled between the two timings, so neither the open nor the save is charged for
            // building the client.
            k.fill();
            (m == location ? save : saveFolder).push_back(timed([&] {
                if (!k.save()) throw std::runtime_error(std::string("the save of the ") + k.noun + " failed");
            }));
            store::ReleaseClientLock(k.d, m, kFull, "Anna", "tok");
        }
        // Comes after the store has released the record. The bare copies work on the same server
        // client, so the next round's open reads what bareSave has just written.
        openBare.push_back(timed([&] { bareOpen(bare, k.work); }));
        saveBare.push_back(timed([&] { bareSave(bare, k.work, held); }));
    }
    PQfinish(bare.conn);
    // The median keeps one slow run from moving the figure.
    printBeside(QString("open of the %1").arg(k.noun), bench::Median(open), bench::Median(openBare),
                bench::Median(openFolder));
    printBeside(QString("save of the %1 over its record").arg(k.noun), bench::Median(save), bench::Median(saveBare),
                bench::Median(saveFolder));
}

// The statement takes two parameters, the key and a name made from it, so the same loop serves
// each kind. One transaction holds all the rows, which spares a commit for each.
void addRows(const QString& master, const char* sql) {
    auto m = db::Database::Open(master);
    db::Transaction t(*m);
    for (int k = 1; k <= kClients; ++k) m->Execute(sql, {k, QString("Client %1").arg(k)});
    t.commit();
    m->Close();
}

} // namespace

// Builds the three masters and their working files, sets the session in the application data and
// hands each kind to runKind in turn. Returns 1 when the files cannot be made or any kind fails.
int benchStoreServer() {
    QTemporaryDir dir;
    const QString p = QDir(dir.path()).filePath("Kelv2026Lan.Mdb"),
                  t = QDir(dir.path()).filePath("KelvTrust2026Lan.Mdb"),
                  c = QDir(dir.path()).filePath("KelvCompany2026Lan.Mdb");
    const QString pw = QDir(dir.path()).filePath("Kelv2026.mdb"), tw = QDir(dir.path()).filePath("KelvTrust2026.Mdb"),
                  cw = QDir(dir.path()).filePath("KelvCompany2026.Mdb");
    // The tests run from left to right and stop at the first failure, so nothing is copied unless
    // the masters were built. The copies precede any added client, so the working files start with
    // tables only.
    if (!schema::MAKENEWDB({p, t, c}).ok || !QFile::copy(p, pw) || !QFile::copy(t, tw) || !QFile::copy(c, cw)) {
        std::fprintf(stderr, "could not build the databases\n");
        return 1;
    }
    auto& a = data::CD().app;
    a.DbPathPersonWork = pw;
    a.DbPathTrustWork = tw;
    a.DbPathCompanyWork = cw;
    a.NetworkLoggedOn = true;
    a.CurrentUserName = "Anna";
    a.LogonToken = "tok";
    a.TrustTempSave = false;
    std::vector<KindRun> kinds;
    kinds.push_back(
        {"person", store::PersonDescriptor(), schema::ServerPart::Person, p, pw,
         [](const QString& m) { data::CD().app.DbPathPersonMain = m; },
         [](const QString& m) { addRows(m, "INSERT INTO Kelv2026 (DCLNO, Surname, UserName) VALUES (?, ?, '')"); },
         "INSERT INTO \"Kelv2026\" (\"DCLNO\", \"Surname\", \"UserName\") SELECT g, 'Person ' || g, '' FROM "
         "generate_series(1, $1::integer) g",
         [pw] {
             fillFull(pw);
             store::PersonFile().markChanged();
         },
         [] { return store::OpenPerson(kFull).ok(); }, [] { return store::EDITSAVE().saved; }});
    // The trust is filled in memory and in its own working file, so FullTrust gets the path as
    // well, and the file is then marked as changed for EDITSAVETRUST.
    kinds.push_back(
        {"trust", store::TrustDescriptor(), schema::ServerPart::Trust, t, tw,
         [](const QString& m) { data::CD().app.DbPathTrustMain = m; },
         [](const QString& m) {
             addRows(m, "INSERT INTO TRUSTDetails (TDCLNO, TrustName, UserName) VALUES (?, ?, '')");
         },
         "INSERT INTO \"TRUSTDetails\" (\"TDCLNO\", \"TrustName\", \"UserName\") SELECT g, 'Trust ' || g, '' FROM "
         "generate_series(1, $1::integer) g",
         [tw] {
             bench::FullTrust(data::CD().trust, kFull, tw);
             store::TrustFile().markChanged();
         },
         [] { return store::OpenTrust(kFull).ok(); }, [] { return store::EDITSAVETRUST().saved; }});
    kinds.push_back(
        {"company", store::CompanyDescriptor(), schema::ServerPart::Company, c, cw,
         [](const QString& m) { data::CD().app.DbPathCompanyMain = m; },
         [](const QString& m) {
             addRows(m, "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, UserName) VALUES (?, ?, '')");
             auto d = db::Database::Open(m);
             // Ten lines with amounts from 1.25 to 10.25, all for client 5000. The server's
             // statement below makes the same ten, so both masters hold equal data. The company's
             // lines come from the master through the open, which is why its fill only marks the
             // file as changed.
             for (int i = 1; i <= 10; ++i)
                 d->Execute("INSERT INTO Adjustments (CDCLNO, Source, Amount) VALUES (5000, ?, ?)",
                            {QString("Line %1").arg(i), i + 0.25});
             d->Close();
         },
         "WITH c AS (INSERT INTO \"CompanyDetails\" (\"CDCLNO\", \"CompanyRegName\", \"UserName\") SELECT g, "
         "'Company ' || g, '' FROM generate_series(1, $1::integer) g) INSERT INTO \"Adjustments\" (\"CDCLNO\", "
         "\"Source\", \"Amount\") SELECT 5000, 'Line ' || i, i + 0.25 FROM generate_series(1, 10) i",
         [] { store::CompanyFile().markChanged(); }, [] { return store::OpenCompany(kFull).ok(); },
         [] { return store::EDITSAVECOMPANY().saved; }});
    // Errors from runKind and the bare libpq calls arrive here as exceptions. Kinds already
    // finished have printed their lines by then.
    try {
        const testing_support::ServerMasters server = testing_support::MakeServerMasters();
        std::printf("A full client in a master of %d of its kind on a practice server, median of %d runs:\n", kClients,
                    kRuns);
        for (auto& k : kinds) runKind(k, server);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the server bench stopped: %s\n", e.what());
        return 1;
    }
    return 0;
}
