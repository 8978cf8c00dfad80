#include "platform/os/os.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>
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

// What only the installation gives is never taken from the practice's folder; beside the
// executable it is found as every resource is.
TEST_F(ProgramFolderTest, AnInstalledResourceIsNotTakenFromTheProgramFolder) {
    QTemporaryDir exe;
    os::SetExecutableFolder(exe.path());
    ASSERT_TRUE(QDir(folder.path()).mkpath("dbtemplates"));
    touch(folder.file("dbtemplates/SUMS"));
    EXPECT_EQ(os::FindResource("dbtemplates/SUMS"), folder.file("dbtemplates/SUMS"));
    EXPECT_EQ(os::FindInstalledResource("dbtemplates/SUMS"), QString());
    ASSERT_TRUE(QDir(exe.path()).mkpath("dbtemplates"));
    touch(QDir(exe.path()).filePath("dbtemplates/SUMS"));
    EXPECT_EQ(os::FindInstalledResource("dbtemplates/SUMS"), QDir(exe.path()).filePath("dbtemplates/SUMS"));
    os::SetExecutableFolder(QString());
}

// Each case in a home of its own, with the environment as a user's desktop would set it.
TEST(ProgramFolder, ArgumentThenEnvironmentThenInstallationThenDataFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString exe = QDir(home.path()).filePath("opt/kelvor/bin");
    const QString installed = QDir(home.path()).filePath("opt/installed/bin");
    ASSERT_TRUE(QDir().mkpath(exe));
    ASSERT_TRUE(QDir().mkpath(installed));
    touch(QDir(installed).filePath("KELV2026.MDB")); // an existing installation, any case
    const QString xdg = QDir(home.path()).filePath("xdg");
    const QByteArray oldHome = qgetenv("HOME"), oldXdg = qgetenv("XDG_DATA_HOME"), oldK = qgetenv("KELVOR_HOME");
    qputenv("HOME", home.path().toLocal8Bit());

    struct Case {
        const char* what;
        QStringList args;
        QString kelvorHome, xdgDataHome, exeDir, expected;
    } cases[] = {
        {"argument", {"kelvor", "--program-folder", "/tmp/pf"}, "/tmp/env", xdg, installed, "/tmp/pf"},
        {"argument with =", {"kelvor", "--program-folder=/tmp/pf2"}, "/tmp/env", "", exe, "/tmp/pf2"},
        {"environment", {"kelvor"}, "/tmp/env", xdg, installed, "/tmp/env"},
        {"existing installation", {"kelvor"}, "", xdg, installed, installed},
        {"XDG data folder", {"kelvor"}, "", xdg, exe, xdg + "/kelvor"},
        {"XDG unset", {"kelvor"}, "", "", exe, home.path() + "/.local/share/kelvor"},
        {"XDG relative is ignored", {"kelvor"}, "", "rel/data", exe, home.path() + "/.local/share/kelvor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.kelvorHome.isEmpty())
            qunsetenv("KELVOR_HOME");
        else
            qputenv("KELVOR_HOME", c.kelvorHome.toLocal8Bit());
        if (c.xdgDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", c.xdgDataHome.toLocal8Bit());
        EXPECT_EQ(os::ResolveProgramFolder(c.args, c.exeDir), c.expected);
    }
    // Only the choice is made here: the folder is created by the start-up's hold on it.
    EXPECT_FALSE(QFileInfo::exists(xdg));

    auto restore = [](const char* name, const QByteArray& v) {
        if (v.isNull())
            qunsetenv(name);
        else
            qputenv(name, v);
    };
    restore("HOME", oldHome);
    restore("XDG_DATA_HOME", oldXdg);
    restore("KELVOR_HOME", oldK);
}

TEST(ProgramFolder, TheHoldCreatesAMissingDataFolder) {
    QTemporaryDir home;
    const QString folder = QDir(home.path()).filePath("share/kelvor");
    os::SingleInstance hold(folder);
    EXPECT_TRUE(hold.IsFirst());
    EXPECT_TRUE(QFileInfo(folder).isDir());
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

// Runs `body` in a child process that cannot write to the folders under test: as root
// the child becomes the unprivileged user "nobody" first. The child's answer comes back
// as one character.
char InChildWithoutWriteAccess(const std::function<char()>& body) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return '!';
    const pid_t child = fork();
    if (child < 0) return '!';
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const char c = body();
        (void)!write(pipefd[1], &c, 1);
        _exit(0);
    }
    char c = '?';
    close(pipefd[1]);
    if (read(pipefd[0], &c, 1) != 1) c = '?';
    close(pipefd[0]);
    waitpid(child, nullptr, 0);
    return c;
}

// A folder the running user may read but not write, as an installation under /opt is.
class ReadOnlyFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(base.isValid());
        // The temporary folder and its parents must be passable for the unprivileged child.
        ASSERT_EQ(chmod(base.path().toLocal8Bit().constData(), 0755), 0);
        folder = QDir(base.path()).filePath("program");
        ASSERT_TRUE(QDir().mkpath(folder));
        touch(QDir(folder).filePath("Kelv2026.mdb"));
        ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0555), 0);
    }
    void TearDown() override { chmod(folder.toLocal8Bit().constData(), 0755); }
    QTemporaryDir base;
    QString folder;
};

TEST_F(ReadOnlyFolderTest, SecondCopyIsRefusedAndTheFolderStaysAsItWas) {
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString f = folder;
    // The first copy, started by a user who cannot write there, holds the folder...
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        os::SingleInstance hold(f);
        const char c = !os::FolderWritable(f) ? (hold.IsFirst() ? 'y' : 'n') : 'w';
        (void)!write(ready[1], &c, 1);
        char dummy;
        (void)!read(release[0], &dummy, 1);
        _exit(0);
    }
    char firstAnswer = 0;
    ASSERT_EQ(read(ready[0], &firstAnswer, 1), 1);
    EXPECT_EQ(firstAnswer, 'y') << "the first copy holds the read-only folder";
    // ...so a second one, by the same kind of user, is refused.
    EXPECT_EQ(InChildWithoutWriteAccess([&] { return os::SingleInstance(f).IsFirst() ? 'y' : 'n'; }), 'n');
    (void)!write(release[1], "x", 1);
    waitpid(first, nullptr, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
    // Once it has gone the next copy starts; the hold left no file behind.
    EXPECT_EQ(InChildWithoutWriteAccess([&] { return os::SingleInstance(f).IsFirst() ? 'y' : 'n'; }), 'y');
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

TEST_F(ReadOnlyFolderTest, FolderWritableTellsAReadOnlyFolder) {
    EXPECT_EQ(InChildWithoutWriteAccess([&] { return os::FolderWritable(folder) ? 'w' : 'r'; }), 'r');
    EXPECT_TRUE(os::FolderWritable(base.path()));
    EXPECT_FALSE(os::FolderWritable(QDir(base.path()).filePath("missing")));
}

} // namespace

// The build id of the running program as the linker wrote it into its notes: the same as
// the file's own note says (the id `readelf -n` shows), every time it is asked.
TEST(ProgramBuildId, IsTheOneTheProgramFileCarries) {
    const QString id = os::ProgramBuildId();
    ASSERT_FALSE(id.isEmpty()) << "the program is linked with a build id";
    EXPECT_EQ(id, os::ProgramBuildId());
    // The note read from the file itself: "GNU" and the id after an ELF note header.
    QFile self("/proc/self/exe");
    ASSERT_TRUE(self.open(QIODevice::ReadOnly));
    const QByteArray bytes = self.readAll();
    const QByteArray idBytes = QByteArray::fromHex(id.toLatin1());
    ASSERT_EQ(idBytes.toHex(), id.toLatin1());
    const QByteArray note = QByteArray("GNU", 4) + idBytes;
    EXPECT_EQ(bytes.count(note), 1) << "the file's note holds that very id";
}
