// The person store against bare SQLite: a full person (certificates, vehicles,
// statements, capital-gains assets, a living annuity and rows in every list table) saved
// over its record and saved as a new file into a master of 10 000 persons. Beside each,
// the same rows written with the SQLite library alone: one transaction on the working
// file (delete, insert), one on the master with the working file attached (delete,
// insert-select), synchronous=FULL and the rollback journal as the store uses them.

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/schema/schema_tables.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/person_store.h"
#include "bench_store_common.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPersons = 10000;
constexpr int kRuns = 20;

void fullPerson(data::Person& p, double key, const QString& work) {
    p = data::Person{};
    p.CurrentDclno = key;
    p.TempRowsDclno = key == 0 ? worktables::PlaceholderKey : key;
    p.PersonFileOpen = key == 0 ? 0 : 1;
    p.Surname = "Mokoena";
    p.pers2 = "T.J.";
    p.Certificates.assign(4, data::TaxCertificate{});
    for (auto& c : p.Certificates) {
        c.CertEmpSource = "Employer (Pty) Ltd";
        c.CertIncomeRec[0] = 350000;
        c.CertIncomeRecCode[0] = 3601;
    }
    p.Vehicles.assign(3, data::Vehicle{});
    p.LBT.assign(4, data::BusinessStatement{});
    p.CGTAssets.assign(5, data::CGTAssetRec{});
    p.CGTMaxNum = 4;
    p.LSAmt = 1500000;
    auto d = db::Database::Open(work);
    db::Transaction t(*d);
    for (const auto& l : worktables::PersonCatalogue().tables) {
        d->Execute(QString("DELETE FROM %1").arg(db::Quote(l.twin)));
        for (int i = 0; i < 5; ++i) d->Execute(QString("INSERT INTO %1 (DCLNO) VALUES (?)").arg(db::Quote(l.twin)), {p.TempRowsDclno});
    }
    t.commit();
    d->Close();
}

void fillMaster(const QString& master) {
    auto d = db::Database::Open(master);
    db::Transaction t(*d);
    for (int k = 1; k <= kPersons; ++k) {
        d->Execute("INSERT INTO Kelv2026 (DCLNO, Surname, UserName) VALUES (?, ?, '')", {k, QString("Person %1").arg(k)});
        d->Execute("INSERT INTO Kelv2026Cont (DCLNO) VALUES (?)", {k});
        d->Execute("INSERT INTO IRP5IncDed (DCLNO, MaxNum) VALUES (?, 1)", {k});
        d->Execute("INSERT INTO SITEPAYE (DCLNO, Amount) VALUES (?, 1000)", {k});
        d->Execute("INSERT INTO DDLivAnn (DCLNO) VALUES (?)", {k});
    }
    t.commit();
    d->Close();
}

// The person's rows of the working copy, table by table.
struct Rows {
    QString table;
    QStringList columns;
    std::vector<QVariantList> rows;
};
std::vector<Rows> personRows(const QString& work, double key) {
    std::vector<Rows> all;
    auto d = db::Database::Open(work);
    for (const auto& t : store::PersonDescriptor().keyed) {
        Rows r{t.table, {}, {}};
        const db::QueryResult q =
            d->Query(QString("SELECT * FROM %1 WHERE DCLNO = ? ORDER BY rowid").arg(db::Quote(t.table)), {key});
        r.columns = q.columns;
        for (const auto& row : q.rows) r.rows.push_back(row);
        all.push_back(r);
    }
    d->Close();
    return all;
}

void exec(sqlite3* s, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(s, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, err);
        sqlite3_free(err);
        std::exit(1);
    }
}
void bind(sqlite3_stmt* st, int i, const QVariant& v) {
    if (v.isNull()) sqlite3_bind_null(st, i);
    else if (v.typeId() == QMetaType::QString) {
        const QByteArray b = v.toString().toUtf8();
        sqlite3_bind_text(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    } else sqlite3_bind_double(st, i, v.toDouble());
}
sqlite3* openBare(const QString& path) {
    sqlite3* s = nullptr;
    sqlite3_open(path.toUtf8().constData(), &s);
    sqlite3_busy_timeout(s, 5000);
    exec(s, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
    return s;
}

// The same rows under `key`, written with the library alone; `allocate` reads and raises
// the counter first, as a save as a new file does.
void bareSave(const QString& work, const QString& master, const std::vector<Rows>& rows, double key, bool allocate) {
    if (allocate) {
        sqlite3* m = openBare(master);
        exec(m, "BEGIN IMMEDIATE");
        exec(m, "SELECT max(DCLNO) FROM Kelv2026");
        exec(m, "UPDATE FileNumberCounter SET HighestDclno = HighestDclno + 1");
        exec(m, "COMMIT");
        sqlite3_close(m);
    }
    sqlite3* w = openBare(work);
    exec(w, "BEGIN IMMEDIATE");
    for (const Rows& r : rows) {
        sqlite3_stmt* del = nullptr;
        sqlite3_prepare_v2(w, QString("DELETE FROM \"%1\" WHERE DCLNO = ?").arg(r.table).toUtf8().constData(), -1, &del, nullptr);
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
        sqlite3_prepare_v2(w, QString("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(r.table, cols.join(','), marks.join(','))
                                  .toUtf8().constData(), -1, &ins, nullptr);
        const int keyAt = static_cast<int>(r.columns.indexOf("DCLNO"));
        for (const auto& row : r.rows) {
            for (int i = 0; i < row.size(); ++i) bind(ins, i + 1, i == keyAt ? QVariant(key) : row[i]);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
    }
    exec(w, "COMMIT");
    sqlite3_close(w);
    sqlite3* m = openBare(master);
    sqlite3_stmt* at = nullptr;
    sqlite3_prepare_v2(m, "ATTACH DATABASE ? AS work", -1, &at, nullptr);
    const QByteArray wp = work.toUtf8();
    sqlite3_bind_text(at, 1, wp.constData(), static_cast<int>(wp.size()), SQLITE_TRANSIENT);
    sqlite3_step(at);
    sqlite3_finalize(at);
    exec(m, "BEGIN IMMEDIATE");
    for (const Rows& r : rows) {
        QStringList cols;
        for (const QString& c : r.columns) cols << "\"" + c + "\"";
        const QString k = QString::number(key, 'f', 0);
        exec(m, QString("DELETE FROM main.\"%1\" WHERE DCLNO = %2").arg(r.table, k).toUtf8().constData());
        exec(m, QString("INSERT INTO main.\"%1\" (%2) SELECT %2 FROM work.\"%1\" WHERE DCLNO = %3 ORDER BY rowid")
                    .arg(r.table, cols.join(','), k).toUtf8().constData());
    }
    exec(m, "COMMIT");
    exec(m, "DETACH DATABASE work");
    sqlite3_close(m);
}

} // namespace

double BenchMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BenchPrint(const char* what, const std::vector<double>& store, const std::vector<double>& bare) {
    const double s = BenchMedian(store), b = BenchMedian(bare);
    std::printf("%-32s store %8.2f ms   bare SQLite %8.2f ms   ratio %.2f (goal <= 2)\n", what, s, b, s / b);
}

int benchStoreSave() {
    QTemporaryDir dir;
    const QString master = dir.filePath("Kelv2026Lan.Mdb");
    const QString work = dir.filePath("Kelv2026.mdb");
    if (!schema::MAKENEWDB({master, dir.filePath("t.mdb"), dir.filePath("c.mdb")}).ok) {
        std::fprintf(stderr, "the master could not be built\n");
        return 1;
    }
    QFile::copy(master, work);
    fillMaster(master);
    auto& cd = data::CD();
    cd.app.DbPathPersonMain = master;
    cd.app.DbPathPersonWork = work;
    cd.app.NetworkLoggedOn = true;
    cd.app.CurrentUserName = "Bench";
    cd.app.LogonToken = "tok-bench";
    const double key = 5000;
    {
        auto m = db::Database::Open(master);
        m->Execute("UPDATE Kelv2026 SET UserName = 'Bench', LockToken = 'tok-bench' WHERE DCLNO = ?", {key});
        m->Close();
    }

    std::vector<double> over, overBare, asNew, asNewBare;
    QElapsedTimer t;
    for (int i = 0; i < kRuns; ++i) {
        fullPerson(cd.person, key, work);
        t.start();
        const auto r = store::EDITSAVE();
        over.push_back(t.nsecsElapsed() / 1e6);
        if (!r.saved) {
            std::fprintf(stderr, "the save failed: %s\n", qPrintable(r.failure));
            return 1;
        }
        const auto rows = personRows(work, key);
        t.start();
        bareSave(work, master, rows, key, false);
        overBare.push_back(t.nsecsElapsed() / 1e6);
        {
            // The bare copy carries the working row's empty token: the file is held again.
            auto m = db::Database::Open(master);
            m->Execute("UPDATE Kelv2026 SET UserName = 'Bench', LockToken = 'tok-bench' WHERE DCLNO = ?", {key});
            m->Close();
        }

        fullPerson(cd.person, 0, work);
        t.start();
        const auto n = store::SAVESUB();
        asNew.push_back(t.nsecsElapsed() / 1e6);
        if (!n.saved) {
            std::fprintf(stderr, "the save as a new file failed: %s\n", qPrintable(n.failure));
            return 1;
        }
        const auto newRows = personRows(work, n.number);
        t.start();
        bareSave(work, master, newRows, 20000 + i, true);
        asNewBare.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("A full person into a master of %d persons, median of %d runs:\n", kPersons, kRuns);
    BenchPrint("save over the record", over, overBare);
    BenchPrint("save as a new file", asNew, asNewBare);
    return 0;
}
