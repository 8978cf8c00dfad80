// The person store under load on both kinds of practice server: 20 workstations
// (processes), each doing 200 open-edit-save-release cycles on 200 persons picked at
// random (one cycle in ten saves a new person instead), through the store's own lock,
// open and save. Printed: cycles per second on the server folder and on PostgreSQL, each
// beside one workstation alone on the same master in the same run; and the checks, which
// end the run with a failure when any is broken: 0 lost updates (the counters' sum is the
// number of reported saves), 0 file numbers given twice, 0 persons held by two at once.
//
//   bench_store_load [workstations] [cycles]

#include "bench_size.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "bench_headless.h"
#include "platform/db/db.h"
#include "store/load_run.h"
#include "store/server_fixture.h"
#include "support/PgServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace testing_support;

namespace {

constexpr int kPersons = 200;

struct Kind {
    const char* name;
    bool server;
};

// A master of the kind with the persons 1..kPersons, and the run's settings for it.
LoadRun Prepared(const Kind& k, const QString& dir, int workstations, int cycles) {
    const QString layout = QDir(dir).filePath("layout.mdb");
    const QString file = QDir(dir).filePath("Kelv2026Lan.Mdb");
    if (!schema::MAKENEWDB(
             {file, QDir(dir).filePath("KelvTrust2026Lan.Mdb"), QDir(dir).filePath("KelvCompany2026Lan.Mdb")})
             .ok ||
        !QFile::copy(file, layout))
        throw std::runtime_error("the masters could not be built");
    LoadRun run;
    run.workingTemplate = layout;
    run.folder = QDir(dir).filePath("load");
    run.workstations = workstations;
    run.cycles = cycles;
    run.persons = kPersons;
    run.newEvery = 10;
    if (k.server) {
        run.master = MakeServerMasters().masters.person;
        OnServer(run.master,
                 "INSERT INTO \"Kelv2026\" (\"DCLNO\", \"Surname\", \"UserName\") SELECT g, 'Load ' || g, '' FROM "
                 "generate_series(1, $1::integer) g",
                 {kPersons});
        const QString master = run.master, snapshot = QDir(dir).filePath("snapshot.mdb");
        run.snapshot = [=] { return SnapshotOf(master, layout, snapshot); };
    } else {
        run.master = file;
        auto d = db::Database::Open(file);
        db::Transaction t(*d);
        for (int i = 1; i <= kPersons; ++i)
            d->Execute("INSERT INTO Kelv2026 (DCLNO, Surname, UserName) VALUES (?, ?, '')",
                       {i, QString("Load %1").arg(i)});
        t.commit();
        d->Close();
        run.snapshot = [=] { return file; };
    }
    return run;
}

// One run; false when a check failed (said on stderr).
bool Run(const Kind& k, int workstations, int cycles, double& perSecond) {
    QTemporaryDir dir;
    const LoadRun run = Prepared(k, dir.path(), workstations, cycles);
    const LoadOutcome out = RunLoad(run);
    perSecond = out.cycles() / out.seconds;
    std::printf("%-22s %2d workstations x %3d cycles: %5d saves, %4d new, %4d busy opens, %6.1f s: %7.1f cycles/s\n",
                k.name, workstations, cycles, out.saves, out.news, out.busy, out.seconds, perSecond);
    std::printf("%-22s   lost updates %d, numbers given twice %d, persons held by two %d, failures %d, "
                "workstations unfinished %d\n",
                "", out.lostUpdates, out.duplicateNumbers, out.heldByTwo, out.failed, out.unfinished);
    const bool ok = out.lostUpdates == 0 && out.duplicateNumbers == 0 && out.heldByTwo == 0 && out.failed == 0 &&
                    out.unfinished == 0 && out.counterSum == out.saves && out.firstFailure.isEmpty();
    if (!ok) std::fprintf(stderr, "%s: a check failed: %s\n", k.name, qPrintable(out.firstFailure));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // No window: the engine and the store take their headless sides.
    bench::SetHeadlessSides();
    const int workstations = argc > 1 ? std::atoi(argv[1]) : bench::Size(20, 3);
    const int cycles = argc > 2 ? std::atoi(argv[2]) : bench::Size(200, 10);
    if (workstations < 1 || cycles < 1) {
        std::fprintf(stderr, "usage: bench_store_load [workstations] [cycles]\n");
        return 2;
    }
    bool ok = true;
    try {
        std::printf("Open-edit-save-release cycles of persons picked at random from %d:\n", kPersons);
        for (const Kind& k : {Kind{"server folder", false}, Kind{"PostgreSQL", true}}) {
            double alone = 0, loaded = 0;
            ok = Run(k, 1, cycles, alone) && ok;
            ok = Run(k, workstations, cycles, loaded) && ok;
            std::printf("%-22s %d workstations together / one alone: %.2f times the cycles per second\n", k.name,
                        workstations, loaded / alone);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the load run stopped: %s\n", e.what());
        ok = false;
    }
    PgServer::StopShared();
    return ok ? 0 : 1;
}
