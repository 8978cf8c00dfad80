// Time to build every database of the program from nothing, to run the same builds
// again over the finished files (what an upgrade of an up-to-date installation costs),
// to check every database for damage as each start does, and to make a damaged person
// database anew with its readable tables.

#include "bench_size.h"
#include "data/schema/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

bool BuildAll(const QString& folder) {
    const QDir dir(folder);
    bool ok = schema::MAKENEWDB({dir.filePath(schema::PersonWorkFile), dir.filePath(schema::TrustWorkFile),
                                 dir.filePath(schema::CompanyWorkFile)})
                  .ok;
    ok = schema::MAKESETUPUT(dir.filePath(schema::SettingsFile)).ok && ok;
    ok = schema::MakePrintDatabase(dir.filePath(schema::PrintFile)).ok && ok;
    ok = schema::MakeFormGenDatabase(dir.filePath(schema::FormGenFile)).ok && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = bench::Size(5, 1);
    double fresh = 0, again = 0, freshMax = 0, check = 0, rebuild = 0;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        QElapsedTimer t;
        t.start();
        if (!BuildAll(dir.path())) {
            std::fprintf(stderr, "build from nothing failed\n");
            return 1;
        }
        const double ms = t.nsecsElapsed() / 1e6;
        fresh += ms;
        freshMax = std::max(freshMax, ms);
        t.restart();
        if (!BuildAll(dir.path())) {
            std::fprintf(stderr, "second build failed\n");
            return 1;
        }
        again += t.nsecsElapsed() / 1e6;
        const QDir d(dir.path());
        t.restart();
        for (const char* f : {schema::PersonWorkFile, schema::TrustWorkFile, schema::CompanyWorkFile,
                              schema::SettingsFile, schema::PrintFile, schema::FormGenFile})
            if (schema::CheckDatabaseFile(d.filePath(f)) != schema::FileState::Sound) {
                std::fprintf(stderr, "%s reads as damaged\n", f);
                return 1;
            }
        check += t.nsecsElapsed() / 1e6;
        t.restart();
        if (!schema::RebuildDamagedDatabase(d.filePath(schema::PersonWorkFile), schema::DatabaseKind::PersonWork).ok) {
            std::fprintf(stderr, "rebuild failed\n");
            return 1;
        }
        rebuild += t.nsecsElapsed() / 1e6;
    }
    std::printf("build all databases from nothing: %.1f ms (mean of %d, worst %.1f ms)\n", fresh / runs, runs,
                freshMax);
    std::printf("re-run over finished databases:   %.1f ms (mean of %d)\n", again / runs, runs);
    std::printf("damage check of all six:          %.1f ms (mean of %d)\n", check / runs, runs);
    std::printf("person database made anew:        %.1f ms (mean of %d)\n", rebuild / runs, runs);
    return 0;
}
