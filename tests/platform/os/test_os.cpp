#include "platform/os/os.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::ProgramFolderTest;

namespace {

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST_F(ProgramFolderTest, FindsFilesWithoutRegardToCase) {
    touch(folder.file("itr12.rpt"));
    EXPECT_EQ(os::FindFileNoCase(folder.path(), "ITR12.rpt"), folder.file("itr12.rpt"));
    EXPECT_EQ(os::FindFileNoCase(folder.path(), "itr12.RPT"), folder.file("itr12.rpt"));
    EXPECT_TRUE(os::FileExistsNoCase(folder.path(), "Itr12.Rpt"));
    EXPECT_FALSE(os::FileExistsNoCase(folder.path(), "ITR14.rpt"));
    // With no match the name is returned as given, so the file can be created there.
    EXPECT_EQ(os::FindFileNoCase(folder.path(), "Kelv2026.mdb"), folder.file("Kelv2026.mdb"));
}

TEST_F(ProgramFolderTest, ExactNameWinsOverOtherCases) {
    touch(folder.file("Kelv2026.mdb"));
    touch(folder.file("KELV2026.MDB"));
    EXPECT_EQ(os::FindFileNoCase(folder.path(), "KELV2026.MDB"), folder.file("KELV2026.MDB"));
}

TEST(ProgramFolder, ChosenFromArgumentsThenEnvironmentThenExecutable) {
    qputenv("KELVOR_HOME", "/tmp/kelvor-home");
    EXPECT_EQ(os::ResolveProgramFolder({"kelvor", "--program-folder", "/tmp/pf"}, "/opt/k"), "/tmp/pf");
    EXPECT_EQ(os::ResolveProgramFolder({"kelvor", "--program-folder=/tmp/pf2"}, "/opt/k"), "/tmp/pf2");
    EXPECT_EQ(os::ResolveProgramFolder({"kelvor"}, "/opt/k"), "/tmp/kelvor-home");
    qunsetenv("KELVOR_HOME");
    EXPECT_EQ(os::ResolveProgramFolder({"kelvor"}, "/opt/k"), "/opt/k");
}

TEST_F(ProgramFolderTest, SecondCopyIsRefusedWhileTheFirstRuns) {
    auto first = std::make_unique<os::SingleInstance>(folder.path());
    EXPECT_TRUE(first->IsFirst());
    {
        os::SingleInstance second(folder.path());
        EXPECT_FALSE(second.IsFirst());
    }
    first.reset();
    os::SingleInstance third(folder.path());
    EXPECT_TRUE(third.IsFirst());
}

TEST_F(ProgramFolderTest, ACrashedCopyLeavesNothingBehind) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        os::SingleInstance held(folder.path());
        const char ok = held.IsFirst() ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        pause(); // killed below, with the hold still taken
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    {
        os::SingleInstance whileRunning(folder.path());
        EXPECT_FALSE(whileRunning.IsFirst());
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    os::SingleInstance afterCrash(folder.path());
    EXPECT_TRUE(afterCrash.IsFirst());
    close(ready[0]);
    close(ready[1]);
}

} // namespace
