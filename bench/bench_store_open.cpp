// The person store over a master of 10,000 persons: opening a full person (lock, copy,
// read, recalculation) beside a bare SQLite copy of the same rows; the file list beside a
// bare SELECT of its columns; the surname seek of the search window; the recovery of the
// same person from an off-line save beside the reading step of its open. Each open and
// recovery is checked against the rows the save left (table by table), the file list and
// the bare select against the persons written: a step that failed or read short fails the
// run.

#include "bench_check.h"
#include "bench_size.h"
#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/records/client_bindings.h"
#include "store/records/person_open.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"
#include "bench_store_common.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>
#include <sqlite3.h>

namespace {

constexpr int kPersons = 10000;
constexpr double kFull = 5000;

double once(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// A figure and its baseline timed in turn, `runs` times each, so a workstation busy with
// other work slows both alike; the medians. `check`, untimed, looks at what each run of `f` left.
std::pair<double, double> beside(int runs, const std::function<void()>& f, const std::function<void()>& baseline,
                                 const std::function<void()>& check = {}) {
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(once(f));
        if (check) check();
        b.push_back(once(baseline));
    }
    return {bench::Median(a), bench::Median(b)};
}

// Every binding of the full person given a value, with vehicles, statements and list rows.
void fillFull(const QString& work) {
    auto& p = data::CD().person;
    p = data::Person{};
    p.Surname = "Full";
    for (const auto& t : store::OneRowTables())
        for (const auto& b : t.fields)
            if (b.set && b.get(data::Person{}).typeId() == QMetaType::Double) b.set(p, 12.0);
    p.Vehicles.assign(4, data::Vehicle{});
    p.LBT.assign(6, data::BusinessStatement{});
    auto w = db::Database::Open(work);
    for (int i = 0; i < 40; ++i)
        w->Execute("INSERT INTO TempSITEPAYE (DCLNO, Source, Amount) VALUES (?, 'Employer', ?)", {kFull, i});
    store::WritePersonWorking(*w, p, {"Anna", 46000, false}, kFull);
    w->Close();
}

// The full person's rows in each of his tables of the file at `path`, table by table.
QStringList fullRows(const QString& path) {
    QStringList counts;
    auto f = db::Database::Open(path);
    for (const auto& t : store::PersonDescriptor().keyed)
        counts << QString("%1 %2").arg(t.table).arg(
            f->Scalar(QString("SELECT COUNT(*) FROM %1 WHERE DCLNO = ?").arg(db::Quote(t.table)), {kFull}).toInt());
    f->Close();
    return counts;
}

// The rows the open (or the recovery) left in the working copy beside those the save left.
void expectFullRows(const char* step, const QString& work, const QStringList& saved) {
    const QStringList read = fullRows(work);
    QStringList differ;
    for (qsizetype i = 0; i < read.size(); ++i)
        if (read[i] != saved.value(i)) differ << QString("%1 where the save left %2").arg(read[i], saved.value(i));
    bench::Expect(differ.isEmpty(), step, QString("the working copy holds %1").arg(differ.join(", ")));
}

} // namespace

int benchStoreOpen() {
    QTemporaryDir dir;
    const QString master = QDir(dir.path()).filePath("Kelv2026Lan.Mdb");
    const QString work = QDir(dir.path()).filePath("Kelv2026.mdb");
    if (!schema::MAKENEWDB({master, QDir(dir.path()).filePath("KelvTrust2026Lan.Mdb"),
                            QDir(dir.path()).filePath("KelvCompany2026Lan.Mdb")})
             .ok ||
        !QFile::copy(master, work)) {
        std::fprintf(stderr, "could not build the databases\n");
        return 1;
    }
    {
        auto m = db::Database::Open(master);
        db::Transaction t(*m);
        const char* names[] = {"Smith", "Naidoo", "Botha", "Dlamini", "van Wyk", "Mokoena", "Pillay", "Nel"};
        for (int k = 1; k <= kPersons; ++k)
            if (k != kFull)
                m->Execute(
                    "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, PERS3, \"DESC\") VALUES (?, ?, 'Mr', 'R', 'x')",
                    {k, QString("%1%2").arg(names[k % 8]).arg(k)});
        m->Execute("INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (?, 'Full')", {kFull});
        t.commit();
        m->Close();
    }
    auto& a = data::CD().app;
    a.DbPathPersonMain = master;
    a.DbPathPersonWork = work;
    a.NetworkLoggedOn = true;
    a.CurrentUserName = "Anna";
    a.LogonToken = "tok";
    fillFull(work);
    store::ReplacePersonInMaster(master, work, kFull, {"", ""});
    const QStringList saved = fullRows(master);
    bench::Expect(saved == fullRows(work), "save of the full person",
                  QString("the master holds %1, the working copy %2").arg(saved.join(", "), fullRows(work).join(", ")));
    // The run a test makes fail: the master short of one of the full person's rows.
    if (bench::Breaks("master")) {
        auto m = db::Database::Open(master);
        m->Execute(QString("DELETE FROM Kelv2026Cont WHERE DCLNO = %1").arg(kFull));
        m->Close();
    }

    const int runs = bench::Size(20, 3);
    // The bare copy: the statements' texts made beforehand, run straight on the engine.
    QStringList copies;
    {
        auto w = db::Database::Open(work);
        w->Attach(master, "master");
        const auto& d = store::PersonDescriptor();
        for (const auto& t : d.keyed) {
            const QStringList cols = store::CopiedColumns(*w, "main", "master", t);
            QStringList quoted;
            for (const QString& c : cols) quoted << db::Quote(c);
            const QString table = db::Quote(t.table);
            copies << QString("DELETE FROM main.%1 WHERE DCLNO = %2").arg(table).arg(kFull)
                   << QString("INSERT INTO main.%1 (%2) SELECT %2 FROM master.%1 WHERE DCLNO = %3 ORDER BY rowid")
                          .arg(table, quoted.join(','))
                          .arg(kFull);
        }
        const QString shared = db::Quote(d.sharedTable);
        QStringList quoted;
        for (const QString& c : store::CopiedColumns(*w, "main", "master", {d.sharedTable, {}})) quoted << db::Quote(c);
        copies << QString("DELETE FROM main.%1").arg(shared)
               << QString("INSERT INTO main.%1 (%2) SELECT %2 FROM master.%1 ORDER BY rowid")
                      .arg(shared, quoted.join(','));
        w->Close();
    }
    // The master attached to be read only, as the open attaches it: the copy writes the
    // working file alone.
    const QByteArray attach = QString("ATTACH DATABASE 'file:%1?mode=ro' AS master").arg(master).toUtf8();
    const auto [open, bareCopy] = beside(
        runs,
        [&] {
            const auto r = store::OpenPerson(kFull);
            bench::Expect(r.ok(), "open of a full person", QString("the open failed (outcome %1)").arg(int(r.outcome)));
        },
        [&] {
            sqlite3* h = nullptr;
            sqlite3_open_v2(work.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
            if (sqlite3_exec(h, attach.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                std::fprintf(stderr, "bare attach failed: %s\n", sqlite3_errmsg(h));
            sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (const QString& sql : copies)
                if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                    bench::Failed("bare SQLite copy", QString("%1: %2").arg(sql, sqlite3_errmsg(h)));
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(h);
        },
        [&] { expectFullRows("open of a full person", work, saved); });
    const auto [list, bareSelect] = beside(
        runs,
        [&] {
            bench::ExpectCount(static_cast<long long>(store::ReadFileList(master).size()), kPersons,
                               "file list of 10,000 persons", "lines");
        },
        [&] {
            sqlite3* h = nullptr;
            sqlite3_open_v2(master.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(h, "SELECT DCLNO, PERS2, Surname, PERS3, \"DESC\", UserName FROM Kelv2026", -1, &s,
                               nullptr);
            int n = 0;
            while (sqlite3_step(s) == SQLITE_ROW) {
                for (int c = 0; c < 6; ++c) (void)sqlite3_column_text(s, c);
                ++n;
            }
            sqlite3_finalize(s);
            sqlite3_close(h);
            bench::ExpectCount(n, kPersons, "bare SELECT of the file list's columns", "rows");
        });
    auto m = db::Database::Open(master);
    db::Recordset rs = m->OpenRecordset("Kelv2026");
    QElapsedTimer t;
    t.start();
    rs.SetIndex("indxSurname");
    const double index = t.nsecsElapsed() / 1e6;
    std::vector<double> seeks;
    for (int i = 0; i < runs; ++i) seeks.push_back(once([&] { rs.Seek(">=", QString("Pil")); }));
    const double seek = bench::Median(seeks);
    bench::Expect(!rs.NoMatch() && rs.Field("Surname").toString().startsWith("Pillay"), "surname seek",
                  QString("found %1").arg(rs.NoMatch() ? QString("nothing") : rs.Field("Surname").toString()));

    // The same person left in the working copy by an off-line save, recovered; beside the
    // reading step of its open (the reader and the list rows, one transaction).
    {
        auto w = db::Database::Open(work);
        w->Execute("UPDATE Kelv2026 SET TempSave = -1");
        w->Close();
    }
    const auto [recovery, reading] = beside(
        runs,
        [&] {
            const bool loaded = store::RecoverOfflinePerson().loaded;
            const auto& p = data::CD().person;
            bench::Expect(loaded && p.Surname == "Full" && p.Vehicles.size() == 4,
                          "recovery of the person from an off-line save",
                          loaded ? QString("recovered %1 with %2 vehicles").arg(p.Surname).arg(p.Vehicles.size())
                                 : QString("nothing was recovered"));
        },
        [&] {
            auto w = db::Database::Open(work);
            {
                db::Transaction t(*w);
                store::ReadReport report;
                (void)store::ReadPerson(*w, "main", kFull, report);
                (void)worktables::Load(*w, worktables::PersonCatalogue(), kFull);
                t.commit();
            }
            w->Close();
        });
    {
        auto w = db::Database::Open(work);
        w->Execute("UPDATE Kelv2026 SET TempSave = 0");
        w->Close();
    }

    std::printf("Opening and listing in a master of 10,000 persons, median of %d runs:\n", runs);
    std::printf("open of a full person (10,000 in the master): %8.2f ms\n", open);
    std::printf("bare SQLite copy of the same rows:             %8.2f ms  (open / copy %.2f, goal <= 2)\n", bareCopy,
                open / bareCopy);
    std::printf("file list of 10,000 persons:                   %8.2f ms  (goal < 500)\n", list);
    std::printf("bare SELECT of its columns:                    %8.2f ms  (list / select %.2f, goal <= 2)\n",
                bareSelect, list / bareSelect);
    std::printf("recovery of the person from an off-line save:  %8.2f ms\n", recovery);
    std::printf("reading step of its open:                      %8.2f ms  (recovery / reading %.2f, goal <= 1.2)\n",
                reading, recovery / reading);
    std::printf("surname index set on the recordset:            %8.2f ms\n", index);
    std::printf("surname seek in 10,000 persons:                %8.3f ms  (goal < 5)\n", seek);
    m->Close();
    return bench::FailedSteps() ? 1 : 0;
}
