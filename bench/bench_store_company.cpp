// The company store against bare SQLite: a company with 10 adjustment lines opened, saved
// over its record and saved as a new company in a master of 10 000 companies. Beside each,
// the same rows moved with the SQLite library alone, one transaction per file as the
// store uses them (synchronous=FULL, the rollback journal, the working file attached).

#include "bench_size.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/records/company_open.h"
#include "store/records/company_store.h"
#include "bench_store_common.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kCompanies = 10000;
constexpr int kLines = 10;
const int kRuns = bench::Size(20, 3);

using bench::Exec;

sqlite3* openBare(const QString& path, const QString& attach = {}) {
    sqlite3* s = bench::OpenBare(path);
    if (!attach.isEmpty()) bench::Attach(s, attach, "other");
    return s;
}

// The company's columns (all but "In Use"), for the bare copies.
QString columns(const QString& path, const char* table) {
    auto d = db::Database::Open(path);
    const db::QueryResult r =
        d->Query(QString("SELECT name FROM pragma_table_info('%1') WHERE name <> 'In Use'").arg(table));
    d->Close();
    QStringList c;
    for (const auto& row : r.rows) c << "\"" + row[0].toString() + "\"";
    return c.join(',');
}

void fillMaster(const QString& master) {
    auto d = db::Database::Open(master);
    db::Transaction t(*d);
    for (int k = 1; k <= kCompanies; ++k) {
        d->Execute("INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, UserName) VALUES (?, ?, '')",
                   {k, QString("Company %1 (Pty) Ltd").arg(k)});
        d->Execute("INSERT INTO Adjustments (CDCLNO, Source, Amount) VALUES (?, 'Depreciation', 1000)", {k});
    }
    for (int i = 1; i <= kLines; ++i)
        d->Execute("INSERT INTO Adjustments (CDCLNO, Source, Amount) VALUES (5000, ?, ?)",
                   {QString("Line %1").arg(i), i});
    t.commit();
    d->Close();
}

// The open with the library alone: the lock, then one working transaction copying the
// row and its lines by key and filling the working twin.
void bareOpen(const QString& work, const QString& master, const QString& detailCols, double key) {
    const QString k = QString::number(key, 'f', 0);
    sqlite3* m = openBare(master);
    Exec(m, "BEGIN IMMEDIATE");
    Exec(m, "UPDATE CompanyDetails SET UserName = 'Bench', LockToken = 'tok-bench' WHERE CDCLNO = " + k);
    Exec(m, "COMMIT");
    sqlite3_close(m);
    sqlite3* w = openBare(work, master);
    Exec(w, "BEGIN IMMEDIATE");
    Exec(w, "DELETE FROM main.CompanyDetails; DELETE FROM main.Adjustments");
    Exec(w, QString("INSERT INTO main.CompanyDetails (%1) SELECT %1 FROM other.CompanyDetails WHERE CDCLNO = %2")
                .arg(detailCols, k));
    Exec(w,
         "INSERT INTO main.Adjustments (CDCLNO, Source, Amount) SELECT CDCLNO, Source, Amount FROM other.Adjustments "
         "WHERE CDCLNO = " +
             k + " ORDER BY rowid");
    Exec(w, "SELECT * FROM main.CompanyDetails WHERE CDCLNO = " + k);
    Exec(w, "DELETE FROM TempAdjustments; INSERT INTO TempAdjustments (CDCLNO, Source, Amount) SELECT CDCLNO, Source, "
            "Amount FROM main.Adjustments WHERE CDCLNO = " +
                k);
    Exec(w, "COMMIT");
    sqlite3_close(w);
}

// The save with the library alone: the working row and lines in one transaction, the
// master's in another (the lock checked, rows deleted, copied by key, held again);
// `allocate` takes a number first, as a save as a new company does.
void bareSave(const QString& work, const QString& master, const QString& detailCols, double key, bool allocate) {
    const QString k = QString::number(key, 'f', 0);
    if (allocate) {
        sqlite3* m = openBare(master);
        Exec(m, "BEGIN IMMEDIATE; SELECT max(CDCLNO) FROM CompanyDetails; "
                "UPDATE FileNumberCounter SET HighestDclno = HighestDclno + 1; COMMIT");
        sqlite3_close(m);
    }
    sqlite3* w = openBare(work);
    Exec(w, "BEGIN IMMEDIATE");
    Exec(w, "UPDATE CompanyDetails SET CompanyRegName = 'Bare', LastUserName = 'Bench' WHERE CDCLNO = " + k);
    Exec(w, "DELETE FROM Adjustments WHERE CDCLNO = " + k);
    Exec(w, "INSERT INTO Adjustments (CDCLNO, Source, Amount) SELECT " + k +
                ", Source, Amount FROM TempAdjustments ORDER BY rowid");
    Exec(w, "COMMIT");
    sqlite3_close(w);
    sqlite3* m = openBare(master, work);
    Exec(m, "BEGIN IMMEDIATE");
    Exec(m, "SELECT count(*) FROM main.CompanyDetails WHERE CDCLNO = " + k + " AND LockToken = 'tok-bench'");
    Exec(m,
         "DELETE FROM main.CompanyDetails WHERE CDCLNO = " + k + "; DELETE FROM main.Adjustments WHERE CDCLNO = " + k);
    Exec(m, QString("INSERT INTO main.CompanyDetails (%1) SELECT %1 FROM other.CompanyDetails WHERE CDCLNO = %2")
                .arg(detailCols, k));
    Exec(m,
         "INSERT INTO main.Adjustments (CDCLNO, Source, Amount) SELECT CDCLNO, Source, Amount FROM other.Adjustments "
         "WHERE CDCLNO = " +
             k + " ORDER BY rowid");
    Exec(m, "UPDATE main.CompanyDetails SET UserName = 'Bench', LockToken = 'tok-bench' WHERE CDCLNO = " + k);
    Exec(m, "COMMIT");
    sqlite3_close(m);
}

} // namespace

int benchStoreCompany() {
    QTemporaryDir dir;
    const QString master = dir.filePath("KelvCompany2026Lan.Mdb");
    const QString work = dir.filePath("KelvCompany2026.Mdb");
    if (!schema::MAKENEWDB({dir.filePath("p.mdb"), dir.filePath("t.mdb"), master}).ok) {
        std::fprintf(stderr, "the company master could not be built\n");
        return 1;
    }
    QFile::copy(master, work);
    fillMaster(master);
    auto& cd = data::CD();
    cd.app.DbPathCompanyMain = master;
    cd.app.DbPathCompanyWork = work;
    cd.app.NetworkLoggedOn = true;
    cd.app.CurrentUserName = "Bench";
    cd.app.LogonToken = "tok-bench";
    const double key = 5000;
    // Its own copy beside the store's, so neither sees the other's rows.
    const QString bareWork = dir.filePath("bare.mdb");
    QFile::copy(work, bareWork);
    const QString detailCols = columns(master, "CompanyDetails");

    std::vector<double> open, openBare, save, saveBare, asNew, asNewBare;
    QElapsedTimer t;
    for (int i = 0; i < kRuns; ++i) {
        store::NEWUNLOADCOMPANY();
        t.start();
        const auto o = store::OpenCompany(key);
        open.push_back(t.nsecsElapsed() / 1e6);
        if (!o.ok()) {
            std::fprintf(stderr, "the open failed: %s\n", qPrintable(o.failure));
            return 1;
        }
        t.start();
        bareOpen(bareWork, master, detailCols, key);
        openBare.push_back(t.nsecsElapsed() / 1e6);

        cd.company.CompNetIncome = 1000 + i;
        t.start();
        const auto s = store::EDITSAVECOMPANY();
        save.push_back(t.nsecsElapsed() / 1e6);
        if (!s.saved) {
            std::fprintf(stderr, "the save failed: %s\n", qPrintable(s.failure));
            return 1;
        }
        t.start();
        bareSave(bareWork, master, detailCols, key, false);
        saveBare.push_back(t.nsecsElapsed() / 1e6);

        t.start();
        const auto n = store::SaveAsNew(data::Kind::Company, store::SaveNewMode::SaveAs);
        asNew.push_back(t.nsecsElapsed() / 1e6);
        if (!n.saved) {
            std::fprintf(stderr, "the save as a new company failed: %s\n", qPrintable(n.failure));
            return 1;
        }
        // The bare copy under a number of its own, from its working row of the company.
        {
            auto b = db::Database::Open(bareWork);
            b->Execute("UPDATE CompanyDetails SET CDCLNO = ?", {20000 + i});
            b->Close();
        }
        t.start();
        bareSave(bareWork, master, detailCols, 20000 + i, true);
        asNewBare.push_back(t.nsecsElapsed() / 1e6);
        // The next round opens the company again, free.
        auto m = db::Database::Open(master);
        m->Execute("UPDATE CompanyDetails SET UserName = '', LockToken = NULL WHERE CDCLNO = ?", {key});
        m->Close();
    }
    std::printf("A company with %d adjustment lines in a master of %d companies, median of %d runs:\n", kLines,
                kCompanies, kRuns);
    bench::Print("company open", open, openBare);
    bench::Print("company save over the record", save, saveBare);
    bench::Print("company save as a new company", asNew, asNewBare);
    return 0;
}
