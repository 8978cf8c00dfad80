// A first start's builds killed at any moment: every database that has its name is whole
// (sound and with every table), and the next start completes what the killed one left.
// The builds write the new files without a journal on disk and sync each once before it
// takes its name, or begin them as copies of the build's empty databases (db_templates.h),
// synced and named the same way; this is what that must never break.

#include "data/schema/db_templates.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "support/OtherProcess.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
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

// Built from nothing, and begun as copies of the templates.
class BuildKill : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (!GetParam()) return;
        QString failure;
        ASSERT_TRUE(MakeTemplates(templates_.path(), &failure)) << failure.toStdString();
        SetTemplateFolder(templates_.path());
    }
    void TearDown() override { SetTemplateFolder(QString()); }

  private:
    TempProgramFolder templates_;
};

INSTANTIATE_TEST_SUITE_P(Builds, BuildKill, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FromTemplates" : "FromNothing"; });

TEST_P(BuildKill, AStartKilledAnywhereLeavesOnlyWholeDatabases) {
    TempProgramFolder reference;
    {
        // The reference is the builders' own making.
        SetTemplateFolder(QString());
        ASSERT_TRUE(buildAll(QDir(reference.path())));
        SetUp();
    }
    std::mt19937 random(54);
    // Kills until some time after a whole build here (three times its time, from nothing at
    // least 0.4 s as before), so some fall after the last file took its name.
    int latest = 0;
    {
        TempProgramFolder timed;
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(buildAll(QDir(timed.path())));
        latest = std::max(GetParam() ? 60000 : 400000, int(clock.nsecsElapsed() / 1000 * 3));
    }
    for (int round = 0; round < 12; ++round) {
        TempProgramFolder folder;
        const QDir dir(folder.path());
        {
            OtherProcess start([&] { buildAll(dir); });
            // Anywhere from before the first file to after the last.
            usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, latest)(random)));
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
