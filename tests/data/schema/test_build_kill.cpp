// A first start's builds killed at any moment: every database that has its name is whole
// (sound and with every table), and the next start completes what the killed one left.
// The builds write the new files without a journal on disk and sync each once before it
// takes its name; this is what that must never break.

#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "support/OtherProcess.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <random>

using namespace schema;
using testing_support::OtherProcess;
using testing_support::TempProgramFolder;

namespace {

QStringList files() { return {PersonWorkFile, TrustWorkFile, CompanyWorkFile, SettingsFile, PrintFile, FormGenFile}; }

bool buildAll(const QDir& dir) {
    auto f = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    bool ok = MAKENEWDB({f(PersonWorkFile), f(TrustWorkFile), f(CompanyWorkFile)}).ok;
    ok = MAKESETUPUT(f(SettingsFile)).ok && ok;
    ok = MakePrintDatabase(f(PrintFile)).ok && ok;
    return MakeFormGenDatabase(f(FormGenFile)).ok && ok;
}

QStringList tablesOf(const QString& path) {
    auto d = db::Database::Open(path);
    QStringList t = d->TableNames();
    t.sort();
    return t;
}

} // namespace

TEST(BuildKill, AStartKilledAnywhereLeavesOnlyWholeDatabases) {
    TempProgramFolder reference;
    ASSERT_TRUE(buildAll(QDir(reference.path())));
    std::mt19937 random(54);
    for (int round = 0; round < 12; ++round) {
        TempProgramFolder folder;
        const QDir dir(folder.path());
        {
            OtherProcess start([&] { buildAll(dir); });
            // Anywhere from before the first file to after the last.
            usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 400000)(random)));
        } // killed here, finished or not
        for (const QString& name : files()) {
            const QString path = dir.filePath(name);
            if (!QFile::exists(path)) continue;
            auto d = db::Database::Open(path);
            EXPECT_TRUE(d->IntegrityCheck()) << name.toStdString() << " round " << round;
            d->Close();
            EXPECT_EQ(tablesOf(path), tablesOf(QDir(reference.path()).filePath(name))) << name.toStdString();
        }
        ASSERT_TRUE(buildAll(dir)) << "round " << round;
        for (const QString& name : files())
            EXPECT_EQ(tablesOf(dir.filePath(name)), tablesOf(QDir(reference.path()).filePath(name)))
                << name.toStdString();
    }
}
