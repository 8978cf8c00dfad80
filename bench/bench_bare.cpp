#include "bench_bare.h"

#include "data/schema/schema_tables.h"
#include "platform/db/db.h"

#include <QUrl>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {
void bind(sqlite3_stmt* st, int i, const QVariant& v) {
    if (v.isNull())
        sqlite3_bind_null(st, i);
    else if (v.typeId() == QMetaType::QString) {
        const QByteArray b = v.toString().toUtf8();
        sqlite3_bind_text(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    } else
        sqlite3_bind_double(st, i, v.toDouble());
}
} // namespace

void Exec(sqlite3* s, const QString& sql) {
    char* err = nullptr;
    if (sqlite3_exec(s, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), err);
        sqlite3_free(err);
        std::exit(1);
    }
}
sqlite3* OpenBare(const QString& path) {
    sqlite3* s = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &s, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                    nullptr);
    sqlite3_busy_timeout(s, 5000);
    Exec(s, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
    return s;
}
// Attached to be read only, as the stores attach the file a copy reads: each transaction
// writes one file and needs no super-journal.
void Attach(sqlite3* s, const QString& path, const char* alias) {
    const QString uri = "file:" + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) + "?mode=ro";
    Exec(s, QString("ATTACH DATABASE '%1' AS %2").arg(QString(uri).replace("'", "''"), alias));
}

std::vector<Rows> ClientRows(const store::StoreDescriptor& d, const QString& path, double key) {
    std::vector<Rows> all;
    auto conn = db::Database::Open(path);
    for (const auto& t : d.keyed) {
        Rows r{t.table, {}, {}};
        const db::QueryResult q = conn->Query(
            QString("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid").arg(db::Quote(t.table), db::Quote(d.keyColumn)),
            {key});
        r.columns = q.columns;
        for (const auto& row : q.rows) r.rows.push_back(row);
        all.push_back(r);
    }
    conn->Close();
    return all;
}

void BareWorkingWrite(const store::StoreDescriptor& d, const QString& work, const std::vector<Rows>& rows, double key) {
    const QString keyCol = d.keyColumn;
    sqlite3* w = OpenBare(work);
    Exec(w, "BEGIN IMMEDIATE");
    for (const Rows& r : rows) {
        sqlite3_stmt* del = nullptr;
        sqlite3_prepare_v2(w, QString("DELETE FROM \"%1\" WHERE %2 = ?").arg(r.table, keyCol).toUtf8().constData(), -1,
                           &del, nullptr);
        sqlite3_bind_double(del, 1, key);
        sqlite3_step(del);
        sqlite3_finalize(del);
        if (r.rows.empty()) continue;
        QStringList cols, marks;
        for (const QString& c : r.columns) {
            cols << "\"" + c + "\"";
            marks << "?";
        }
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(w,
                           QString("INSERT INTO \"%1\" (%2) VALUES (%3)")
                               .arg(r.table, cols.join(','), marks.join(','))
                               .toUtf8()
                               .constData(),
                           -1, &ins, nullptr);
        const int keyAt = static_cast<int>(r.columns.indexOf(keyCol));
        for (const auto& row : r.rows) {
            for (int i = 0; i < row.size(); ++i) bind(ins, i + 1, i == keyAt ? QVariant(key) : row[i]);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
    }
    Exec(w, "COMMIT");
    sqlite3_close(w);
}

void BareSave(const store::StoreDescriptor& d, const QString& work, const QString& master,
              const std::vector<Rows>& rows, double key, bool allocate) {
    const QString keyCol = d.keyColumn;
    if (allocate) {
        sqlite3* m = OpenBare(master);
        Exec(m, "BEGIN IMMEDIATE");
        Exec(m, QString("SELECT max(%1) FROM %2").arg(keyCol, d.clientTable));
        Exec(m, QString("UPDATE %1 SET %2 = %2 + 1").arg(schema::FileNumberTable, schema::FileNumberColumn));
        Exec(m, "COMMIT");
        sqlite3_close(m);
    }
    BareWorkingWrite(d, work, rows, key);
    sqlite3* m = OpenBare(master);
    Attach(m, work, "work");
    Exec(m, "BEGIN IMMEDIATE");
    const QString k = QString::number(key, 'f', 0);
    for (const Rows& r : rows) {
        QStringList cols;
        for (const QString& c : r.columns) cols << "\"" + c + "\"";
        Exec(m, QString("DELETE FROM main.\"%1\" WHERE %2 = %3").arg(r.table, keyCol, k));
        Exec(m, QString("INSERT INTO main.\"%1\" (%2) SELECT %2 FROM work.\"%1\" WHERE %3 = %4 ORDER BY rowid")
                    .arg(r.table, cols.join(','), keyCol, k));
    }
    Exec(m, "COMMIT");
    Exec(m, "DETACH DATABASE work");
    sqlite3_close(m);
}

void BareOpen(const store::StoreDescriptor& d, const QString& work, const QString& master, double key) {
    const QString k = QString::number(key, 'f', 0);
    sqlite3* m = OpenBare(master);
    Exec(m, "BEGIN IMMEDIATE");
    Exec(m, QString("UPDATE %1 SET UserName = 'Bare' WHERE %2 = %3 AND COALESCE(UserName, '') = ''")
                .arg(d.clientTable, d.keyColumn, k));
    Exec(m, "COMMIT");
    sqlite3_close(m);
    sqlite3* w = OpenBare(work);
    Attach(w, master, "master");
    Exec(w, "BEGIN IMMEDIATE");
    for (const auto& t : d.keyed) {
        Exec(w, QString("DELETE FROM main.\"%1\"").arg(t.table));
        Exec(w, QString("INSERT INTO main.\"%1\" SELECT * FROM master.\"%1\" WHERE %2 = %3 ORDER BY rowid")
                    .arg(t.table, d.keyColumn, k));
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            w, QString("SELECT * FROM main.\"%1\" WHERE %2 = %3").arg(t.table, d.keyColumn, k).toUtf8().constData(), -1,
            &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) (void)sqlite3_column_value(st, c);
        sqlite3_finalize(st);
    }
    Exec(w, "COMMIT");
    Exec(w, "DETACH DATABASE master");
    sqlite3_close(w);
    m = OpenBare(master);
    Exec(m, QString("UPDATE %1 SET UserName = '' WHERE %2 = %3").arg(d.clientTable, d.keyColumn, k));
    sqlite3_close(m);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Print(const char* what, const std::vector<double>& store, const std::vector<double>& bare) {
    const double s = Median(store), b = Median(bare);
    std::printf("%-32s store %8.2f ms   bare SQLite %8.2f ms   ratio %.2f (goal <= 2)\n", what, s, b, s / b);
}

} // namespace bench
