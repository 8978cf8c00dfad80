// The first start killed while it makes the server folder: at random moments and right
// after each of its steps. Whatever is left, no half-made database ever carries a server
// file's name or is named by a path file, and the next start ends with the four files
// whole and one supervisor.

#include "store/network_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "store/network_paths.h"
#include "store/folder/server_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <unistd.h>

using namespace testing_support;
using Outcome = store::ServerFolderResult::Outcome;

namespace {

int g_killAtStep = 0;
int g_steps = 0;

void KillAtStep(const char*) {
    if (++g_steps == g_killAtStep) raise(SIGKILL);
}

void CountStep(const char*) { ++g_steps; }

class ServerFolderKill : public ProgramFolderTest {
  protected:
    void SetUp() override {
        data::CD().app.MasterBusyTimeoutMs = 5000;
        server = folder.file("Server");
    }
    void TearDown() override {
        store::SetServerStepHook(nullptr);
        data::CD().app = data::AppState{};
    }

    // What a killed start may leave: server files only whole, path files only when all
    // four are in place and whole.
    void CheckLeftovers() {
        const QStringList names = store::ServerFileNames();
        const char* const tables[] = {"Kelv2026", "TRUSTDetails", "CompanyDetails", "UserNames"};
        int present = 0;
        for (int i = 0; i < 4; ++i) {
            const QString path = server + "/" + names[i];
            if (!QFileInfo::exists(path)) continue;
            ++present;
            EXPECT_TRUE(store::DatabaseWhole(path, tables[i])) << "half-made: " << path.toStdString();
        }
        // A temporary file that a build finished (not the builder's own .building file) is
        // whole as well, so the naming can go on from it.
        for (const QString& e : QDir(server).entryList(QDir::Files | QDir::Hidden)) {
            const int mark = e.indexOf(".new-");
            if (mark < 0 || e.mid(mark + 5).contains('.') || e.mid(mark + 5).contains('-')) continue;
            auto d = db::Database::Open(server + "/" + e);
            EXPECT_TRUE(d->IntegrityCheck()) << e.toStdString();
            d->Close();
        }
        const bool masterFile = QFileInfo::exists(folder.file("DBMPath.Txt"));
        const bool sysFile = QFileInfo::exists(folder.file("DBSysPath.txt"));
        if (masterFile || sysFile) {
            EXPECT_EQ(present, 4) << "a path file names a server folder not yet whole";
        }
        if (masterFile) {
            EXPECT_EQ(store::ReadPathFile(store::MasterPathFile).fields,
                      (QStringList{server + "/" + names[0], server + "/" + names[1], server + "/" + names[2]}));
        }
        if (sysFile) {
            EXPECT_EQ(store::ReadPathFile(store::SysPathFile).fields, QStringList{server + "/" + names[3]});
        }
        ++checked;
        if (present > 0 && present < 4) ++partlyNamed;
        const bool temps = !QDir(server).entryList({"*.new-*"}, QDir::Files | QDir::Hidden).isEmpty();
        ++states[present == 0 ? (temps ? 1 : 0) : present < 4 ? 2 : (masterFile && sysFile) ? 4 : 3];
    }

    // The next start: four whole files, the path files, one supervisor, no temporary file.
    void CheckNextStart() {
        const store::ServerFolderResult r = store::MakeEmbeddedServer("Anna");
        ASSERT_TRUE(r.outcome == Outcome::Made || r.outcome == Outcome::Finished || r.outcome == Outcome::NotNeeded)
            << r.reason.toStdString();
        if (r.outcome == Outcome::Finished) ++finished;
        const QStringList names = store::ServerFileNames();
        QStringList expected = names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(QDir(server).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        const char* const tables[] = {"Kelv2026", "TRUSTDetails", "CompanyDetails", "UserNames"};
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(store::DatabaseWhole(server + "/" + names[i], tables[i]));
        EXPECT_EQ(store::ReadPathFile(store::SysPathFile).fields, QStringList{server + "/SysAdmin2026.Mdb"});
        EXPECT_EQ(store::ReadPathFile(store::MasterPathFile).fields.value(0), server + "/Kelv2026Lan.Mdb");
        auto sys = db::Database::Open(server + "/SysAdmin2026.Mdb");
        EXPECT_EQ(sys->Scalar("SELECT group_concat(UserName) FROM UserNames").toString(), "Anna");
        EXPECT_NE(sys->Scalar("SELECT Supervisor FROM UserNames").toInt(), 0);
        sys->Close();
        auto person = db::Database::Open(server + "/Kelv2026Lan.Mdb");
        EXPECT_EQ(person->Scalar("SELECT count(*) FROM DefInvOpt").toInt(), 1);
        person->Close();
    }

    void StartAgainFromNothing() {
        QDir(server).removeRecursively();
        QFile::remove(folder.file("DBMPath.Txt"));
        QFile::remove(folder.file("DBSysPath.txt"));
    }

    QString server;
    int checked = 0;
    int partlyNamed = 0;
    int finished = 0;
    // Kills that left: nothing, temporary files only, some files named, all four named
    // without both path files, everything.
    int states[5] = {};
};

} // namespace

TEST_F(ServerFolderKill, KilledAfterEachStepTheNextStartFinishesOrStartsAgain) {
    // The steps of one whole first start.
    g_steps = 0;
    store::SetServerStepHook(&CountStep);
    ASSERT_TRUE(store::MakeEmbeddedServer("Anna").ok());
    store::SetServerStepHook(nullptr);
    const int steps = g_steps;
    ASSERT_GE(steps, 10); // built, checked, four names, two path files at least
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE(k);
        StartAgainFromNothing();
        Child c = StartChild([k] {
            g_steps = 0;
            g_killAtStep = k;
            store::SetServerStepHook(&KillAtStep);
            store::MakeEmbeddedServer("Anna");
            return 5; // never reached: the step kills
        });
        ASSERT_EQ(c.Wait(120000), -2);
        CheckLeftovers();
        CheckNextStart();
    }
    EXPECT_GT(partlyNamed, 0); // some kills fell between two names
    EXPECT_GT(finished, 0);
}

TEST_F(ServerFolderKill, KilledAtRandomMomentsNoHalfMadeDatabaseIsEverUsed) {
    // How long one first start takes here, so the kills spread over all of it.
    const double t0 = Now();
    ASSERT_TRUE(store::MakeEmbeddedServer("Anna").ok());
    const double whole = Now() - t0;
    const auto maxDelayUs = static_cast<unsigned>(std::max(20000.0, whole * 1.3e6));
    std::mt19937 rng(testing::UnitTest::GetInstance()->random_seed() + 50);
    StartAgainFromNothing();
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        Child c = StartChild([] {
            store::MakeEmbeddedServer("Anna");
            return 0;
        });
        usleep(rng() % maxDelayUs);
        kill(c.pid, SIGKILL);
        c.Wait(120000);
        CheckLeftovers();
        // Mostly the next start runs whole; a third of the time it is killed in its turn.
        if (rng() % 3 != 0) {
            CheckNextStart();
            StartAgainFromNothing();
        }
    }
    CheckNextStart();
    EXPECT_EQ(checked, 100);
    // Where the kills fell, for the reader of the log.
    std::printf("kills left: nothing %d, temporary files %d, some named %d, four named %d, all done %d\n", states[0],
                states[1], states[2], states[3], states[4]);
    EXPECT_GT(states[1], 0); // some kills fell inside the building
}
