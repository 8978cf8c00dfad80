// The server folder the program makes: at the first start ("Server" in the program folder,
// both path files pointed at it) and from the locator in a folder the user chooses. All or
// nothing, never over an existing file, the first user a supervisor whose first log-on sets
// his password.

#include "store/network_fixture.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "store/folder/master_db.h"
#include "store/network_paths.h"
#include "store/network_session.h"
#include "store/folder/server_folder.h"
#include "store/sysadmin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace testing_support;
using Outcome = store::ServerFolderResult::Outcome;

namespace {

// Opens its own connection for one query and closes it before returning, so the test holds no
// handle on the database while the code under test opens, replaces or locks it.
QVariant Value(const QString& path, const QString& sql, const QVariantList& params = {}) {
    auto d = db::Database::Open(path);
    const QVariant v = d->Scalar(sql, params);
    d->Close();
    return v;
}

// For changes the test makes behind the program's back, such as a marker row that a later start
// must leave alone.
void Exec(const QString& path, const QString& sql, const QVariantList& params = {}) {
    auto d = db::Database::Open(path);
    d->Execute(sql, params);
    d->Close();
}

// Hidden entries are listed too, so a temporary file with a leading dot would show up in a
// comparison. A folder that doesn't exist gives the same empty list as an empty one.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A missing file gives an empty array, while an empty file gives the 32-byte hash of no data.
// Comparing two digests therefore tells "absent" from "present but empty".
QByteArray Digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Replaces whatever the file held; the bytes reach the disk when the QFile is destroyed on return.
// A failed ASSERT_TRUE here leaves only this helper, and the calling test goes on with the failure
// recorded.
void WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs each test in a program folder of its own. The fixture only works out where the server
// folder would be and doesn't create it, because several tests check whether the program does.
class ServerFolderTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        data::CD().app.MasterBusyTimeoutMs = 2000;
        server = folder.file("Server");
    }
    // The application state is global and outlives the test, so the paths loaded and the timeout
    // set here would otherwise reach the next one.
    void TearDown() override { data::CD().app = data::AppState{}; }
    // Keeps the order of ServerFileNames(): person, trust, company, users. Table lists indexed
    // alongside it must follow the same order.
    QStringList ServerFiles() const {
        QStringList files;
        for (const QString& f : store::ServerFileNames()) files << server + "/" + f;
        return files;
    }
    QString server;
};

} // namespace

TEST_F(ServerFolderTest, TheFirstStartMakesFourWholeDatabasesAndPointsBothPathFilesAtThem) {
    const store::ServerFolderResult r = store::MakeEmbeddedServer("Anna");
    ASSERT_EQ(r.outcome, Outcome::Made) << r.reason.toStdString();
    EXPECT_EQ(r.folder, server);
    // Only the four files, under their own names: no temporary file is left.
    EXPECT_EQ(Entries(server),
              (QStringList{"Kelv2026Lan.Mdb", "KelvCompany2026Lan.Mdb", "KelvTrust2026Lan.Mdb", "SysAdmin2026.Mdb"}));
    // Matched by index with ServerFiles(), so each file is checked for the table that belongs to
    // it.
    const char* const tables[] = {"Kelv2026", "TRUSTDetails", "CompanyDetails", "UserNames"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(store::DatabaseWhole(ServerFiles()[i], tables[i])) << ServerFiles()[i].toStdString();

    // The path files, as the log-on reads them.
    auto& app = data::CD().app;
    // The two loads fill the paths in the application state. They must run before the comparisons
    // below, which read those paths through the reference.
    EXPECT_EQ(store::LoadMasterPaths(), store::PathFileState::Read);
    EXPECT_EQ(store::LoadSysAdminPath(), store::PathFileState::Read);
    EXPECT_EQ(app.DbPathPersonMain, server + "/Kelv2026Lan.Mdb");
    EXPECT_EQ(app.DbPathTrustMain, server + "/KelvTrust2026Lan.Mdb");
    EXPECT_EQ(app.DbPathCompanyMain, server + "/KelvCompany2026Lan.Mdb");
    EXPECT_EQ(app.DbPathSysAdmin, server + "/SysAdmin2026.Mdb");

    // The masters are built as the working databases are: every table of the person build.
    {
        // The reference set goes into a separate folder, made first, so the build touches neither
        // the server folder nor the program folder's own files.
        QDir().mkpath(folder.file("ref"));
        const QString ref = folder.file("ref/Kelv2026.mdb");
        ASSERT_TRUE(
            schema::MAKENEWDB({ref, folder.file("ref/KelvTrust2026.Mdb"), folder.file("ref/KelvCompany2026.Mdb")}).ok);
        auto a = db::Database::Open(ref);
        auto b = db::Database::Open(app.DbPathPersonMain);
        // Compares the names of the tables, not their columns or rows.
        EXPECT_EQ(a->TableNames(), b->TableNames());
        a->Close();
        b->Close();
    }
    // The version the log-on compares with this workstation's, and a log-on that passes it.
    EXPECT_EQ(store::ReadDbVersion(app.DbPathPersonMain), schema::CurrentSchemaVersion);
    EXPECT_EQ(store::CompareVersions(store::ReadDbVersion(app.DbPathPersonMain), schema::CurrentSchemaVersion),
              store::VersionCheck::Match);
    EXPECT_EQ(Value(app.DbPathPersonMain, "SELECT count(*) FROM DefInvOpt").toInt(), 1);

    // One user, the supervisor, without a password until his first log-on sets it.
    EXPECT_EQ(Value(app.DbPathSysAdmin, "SELECT count(*) FROM UserNames").toInt(), 1);
    // No WHERE is needed, as the count just above has shown there is a single row.
    EXPECT_EQ(Value(app.DbPathSysAdmin, "SELECT UserName FROM UserNames").toString(), "Anna");
    // The flag counts as set for any nonzero value, so the test doesn't tie itself to one stored
    // form of true.
    EXPECT_NE(Value(app.DbPathSysAdmin, "SELECT Supervisor FROM UserNames").toInt(), 0);
    // COALESCE lets NULL and an empty text both pass as "no password yet".
    EXPECT_EQ(Value(app.DbPathSysAdmin, "SELECT COALESCE(PasswordHash, '') FROM UserNames").toString(), "");
    // The first log-on accepts whatever password is given and stores it; passwordSet tells the
    // caller that this happened.
    const store::LogonOutcome first = store::MarkUserLoggedOn(app.DbPathSysAdmin, "Anna", "first choice");
    EXPECT_EQ(first.result, store::LogonResult::LoggedOn);
    EXPECT_TRUE(first.passwordSet);
    // Logging off needs the token that this log-on handed out. With Anna free again, the refusal
    // that follows can only be about the password.
    ASSERT_TRUE(store::MarkUserLoggedOff(app.DbPathSysAdmin, "Anna", first.token));
    EXPECT_EQ(store::MarkUserLoggedOn(app.DbPathSysAdmin, "Anna", "another").result, store::LogonResult::WrongPassword);
}

// One path file, even an empty one, is enough to hold back the making when it doesn't name this
// program's server folder. The start must then neither create the folder nor add or change a path
// file.
TEST_F(ServerFolderTest, AStartThatFindsThePathFilesMakesNothing) {
    const struct {
        const char* master; // nullptr: no file
        const char* sys;
    } cases[] = {
        {"\"/srv/share/Kelv2026Lan.Mdb\",\"/srv/share/KelvTrust2026Lan.Mdb\",\"/srv/share/KelvCompany2026Lan.Mdb\"\r\n",
         "\"/srv/share/SysAdmin2026.Mdb\"\r\n"},
        {"", ""},                                        // both empty: the locator's to fill
        {"\"/srv/share/Kelv2026Lan.Mdb\"\r\n", nullptr}, // one, naming another folder
        {nullptr, "\"/srv/share/SysAdmin2026.Mdb\"\r\n"},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.master ? c.master : "-") + " / " + (c.sys ? c.sys : "-"));
        // Both files go before each case, because the previous case may have left one that this
        // case needs absent.
        QFile::remove(folder.file("DBMPath.Txt"));
        QFile::remove(folder.file("DBSysPath.txt"));
        if (c.master) WriteRaw(folder.file("DBMPath.Txt"), c.master);
        if (c.sys) WriteRaw(folder.file("DBSysPath.txt"), c.sys);
        const QByteArray m = Digest(folder.file("DBMPath.Txt")), s = Digest(folder.file("DBSysPath.txt"));
        EXPECT_EQ(store::MakeEmbeddedServer("Anna").outcome, Outcome::NotNeeded);
        EXPECT_FALSE(QFileInfo::exists(server));
        EXPECT_EQ(QFileInfo::exists(folder.file("DBMPath.Txt")), c.master != nullptr);
        EXPECT_EQ(QFileInfo::exists(folder.file("DBSysPath.txt")), c.sys != nullptr);
        EXPECT_EQ(Digest(folder.file("DBMPath.Txt")), m);
        EXPECT_EQ(Digest(folder.file("DBSysPath.txt")), s);
    }
}

// The second start passes another name, Ben. If it rebuilt or refilled the users database, the
// list of names would no longer read just "Anna".
TEST_F(ServerFolderTest, AServerFolderWhosePathFilesWereLostIsTakenAsItIs) {
    ASSERT_TRUE(store::MakeEmbeddedServer("Anna").ok());
    // A marker row: it survives only if the existing person database is kept and not built anew.
    Exec(server + "/Kelv2026Lan.Mdb", "INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (7, 'Kept')");
    for (const char* f : {"DBMPath.Txt", "DBSysPath.txt"}) ASSERT_TRUE(QFile::remove(folder.file(f)));
    const store::ServerFolderResult r = store::MakeEmbeddedServer("Ben");
    EXPECT_EQ(r.outcome, Outcome::Finished);
    EXPECT_EQ(Value(server + "/Kelv2026Lan.Mdb", "SELECT Surname FROM Kelv2026 WHERE DCLNO = 7").toString(), "Kept");
    // group_concat joins all the names, so one comparison proves both who is there and that nobody
    // was added; a second user would give "Anna,Ben".
    EXPECT_EQ(Value(server + "/SysAdmin2026.Mdb", "SELECT group_concat(UserName) FROM UserNames").toString(), "Anna");
    EXPECT_EQ(store::ReadPathFile(store::SysPathFile).fields, QStringList{server + "/SysAdmin2026.Mdb"});
}

TEST_F(ServerFolderTest, OnePathFileLeftByAnInterruptedFirstStartIsCompletedAndNoOther) {
    ASSERT_TRUE(store::MakeEmbeddedServer("Anna").ok());
    // Taken while the file is as the program first wrote it, so the copy rewritten in the second
    // pass can be compared byte for byte.
    const QByteArray masterFile = Digest(folder.file("DBMPath.Txt"));
    // Stopped between its two path files: the other is written, naming the same folder.
    for (const char* gone : {"DBSysPath.txt", "DBMPath.Txt"}) {
        SCOPED_TRACE(gone);
        ASSERT_TRUE(QFile::remove(folder.file(gone)));
        // The first pass loses the users' path file and the second the master one. The start
        // completes the pair each time, so the second pass begins with both files present.
        EXPECT_EQ(store::MakeEmbeddedServer("Anna").outcome, Outcome::Finished);
        EXPECT_TRUE(QFileInfo::exists(folder.file(gone)));
        EXPECT_EQ(Digest(folder.file("DBMPath.Txt")), masterFile);
    }
    // A master path file of the practice's own, naming a share, leaves the other missing.
    ASSERT_TRUE(store::WritePathFile(store::MasterPathFile, {"/srv/share/Kelv2026Lan.Mdb"}));
    ASSERT_TRUE(QFile::remove(folder.file("DBSysPath.txt")));
    EXPECT_EQ(store::MakeEmbeddedServer("Anna").outcome, Outcome::NotNeeded);
    EXPECT_FALSE(QFileInfo::exists(folder.file("DBSysPath.txt")));
}

TEST_F(ServerFolderTest, AFolderThatCannotBeMadeIsSaidByNameAndNothingElseIsTouched) {
    // A working database of this program folder that must stay as it is.
    WriteRaw(folder.file("Kelv2026.mdb"), "the practitioner's working copy");
    const QByteArray before = Digest(folder.file("Kelv2026.mdb"));
    // A plain file already holding the name "Server" makes creating a folder of that name fail.
    WriteRaw(server, "a file where the folder would be");
    const store::ServerFolderResult r = store::MakeEmbeddedServer("Anna");
    EXPECT_EQ(r.outcome, Outcome::Failed);
    const QString message = store::ServerFolderMessage(r, true);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(server))) << message.toStdString();
    EXPECT_TRUE(message.contains("stand-alone"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("DBMPath.Txt")));
    EXPECT_FALSE(QFileInfo::exists(folder.file("DBSysPath.txt")));
    EXPECT_EQ(Digest(folder.file("Kelv2026.mdb")), before);
    // "Server" in this list is still the plain file written above, so the failed start neither
    // removed nor replaced it.
    EXPECT_EQ(Entries(folder.path()), (QStringList{"Kelv2026.mdb", "Server"}));
}

// The limit is set in a child process because it holds for the whole process, and an ordinary
// process can't raise a lowered hard limit again. The parent stays unlimited and can play the next
// start.
TEST_F(ServerFolderTest, AFullDiskLeavesNoServerFileAndTheNextStartMakesThemAll) {
    WriteRaw(folder.file("Kelv2026.mdb"), "the practitioner's working copy");
    const QByteArray before = Digest(folder.file("Kelv2026.mdb"));
    // The child's files cannot grow past 64 KiB: its disk is full for this making.
    const int code = RunInChild(
        [&] {
            // By default this signal ends the process when a write passes the limit. Ignored, the
            // write fails with an error instead, which is what the making has to handle.
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{64 * 1024, 64 * 1024};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
            const store::ServerFolderResult r = store::MakeEmbeddedServer("Anna");
            // The child reports by exit code, as the parent can't see its test failures: 10 is the
            // limit not set, 11 an outcome other than Failed, 12 a message without the folder.
            if (r.outcome != Outcome::Failed) return 11;
            const QString message = store::ServerFolderMessage(r, true);
            if (!message.contains(QDir::toNativeSeparators(server))) return 12;
            return 0;
        },
        120000);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(Entries(server), QStringList{}) << Entries(server).join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.file("DBMPath.Txt")));
    EXPECT_FALSE(QFileInfo::exists(folder.file("DBSysPath.txt")));
    EXPECT_EQ(Digest(folder.file("Kelv2026.mdb")), before);
    // Made, not Finished: the failed attempt left nothing to go on from.
    EXPECT_EQ(store::MakeEmbeddedServer("Anna").outcome, Outcome::Made);
}

TEST_F(ServerFolderTest, TheLocatorsFolderIsRefusedWhileItHoldsAnyOfTheFour) {
    const QString share = folder.file("share");
    // Each of the four, spelled as another system might, stops the making.
    for (const char* name : {"kelv2026lan.mdb", "KELVTRUST2026LAN.MDB", "KelvCompany2026Lan.mdb", "sysadmin2026.mdb"}) {
        SCOPED_TRACE(name);
        // The share is emptied on each pass, so exactly one of the four names is present and each
        // is shown to be enough on its own.
        QDir(share).removeRecursively();
        QDir().mkpath(share);
        WriteRaw(share + "/" + name, "the practice's own file");
        WriteRaw(share + "/notes.txt", "other work on the share");
        const store::ServerFolderResult r = store::MakeServerFolder(share, "Anna");
        EXPECT_EQ(r.outcome, Outcome::Refused);
        // The result gives the name as it is spelled on the disk, not the program's own spelling,
        // so the user can find the file.
        EXPECT_EQ(r.existing, QStringList{name});
        EXPECT_TRUE(store::ServerFolderMessage(r, false).contains(name));
        QStringList expected{name, "notes.txt"};
        // Entries() sorts by name, and the file under test may fall on either side of the notes:
        // "kelv2026lan.mdb" comes before "notes.txt", "sysadmin2026.mdb" after it.
        expected.sort();
        EXPECT_EQ(Entries(share), expected);
        QFile f(share + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "the practice's own file");
    }
    // A folder with other files only is used, and they stay.
    QDir(share).removeRecursively();
    QDir().mkpath(share);
    WriteRaw(share + "/notes.txt", "other work on the share");
    const store::ServerFolderResult made = store::MakeServerFolder(share, "Anna");
    ASSERT_EQ(made.outcome, Outcome::Made) << made.reason.toStdString();
    // The four new databases and notes.txt.
    EXPECT_EQ(Entries(share).size(), 5);
    EXPECT_EQ(made.masters.person, share + "/Kelv2026Lan.Mdb");
    EXPECT_EQ(made.sysAdmin, share + "/SysAdmin2026.Mdb");
    // The locator writes no path file itself; a second making there is refused whole.
    EXPECT_FALSE(QFileInfo::exists(folder.file("DBMPath.Txt")));
    // All four names are now taken, and each is reported, not just the first one found.
    EXPECT_EQ(store::MakeServerFolder(share, "Ben").existing.size(), 4);
    EXPECT_EQ(Value(made.sysAdmin, "SELECT group_concat(UserName) FROM UserNames").toString(), "Anna");
}

TEST_F(ServerFolderTest, APathWithBlanksAndNonAsciiLettersWorks) {
    const QString program = folder.file("Práktyk & Seuns/Kelvor data 2026");
    QDir().mkpath(program);
    // Moves the program folder for this test, so the paths below are built from it and not from
    // the fixture's server member, which still points to the old place.
    os::SetProgramFolder(program);
    const store::ServerFolderResult r = store::MakeEmbeddedServer("Zoë");
    ASSERT_EQ(r.outcome, Outcome::Made) << r.reason.toStdString();
    EXPECT_EQ(store::LoadMasterPaths(), store::PathFileState::Read);
    EXPECT_EQ(store::LoadSysAdminPath(), store::PathFileState::Read);
    const auto& app = data::CD().app;
    EXPECT_EQ(app.DbPathPersonMain, program + "/Server/Kelv2026Lan.Mdb");
    EXPECT_TRUE(store::CheckReach(app.DbPathPersonMain, "Kelv2026").ok());
    EXPECT_TRUE(store::CheckReach(app.DbPathSysAdmin, "UserNames").ok());
    EXPECT_EQ(store::MarkUserLoggedOn(app.DbPathSysAdmin, "Zoë", "wagwoord").result, store::LogonResult::LoggedOn);

    const QString share = folder.file("S gedeelde skyf/Bélasting ‘2026’");
    // The test doesn't create this folder or its parent, so the making has to create both.
    const store::ServerFolderResult m = store::MakeServerFolder(share, "Zoë");
    ASSERT_EQ(m.outcome, Outcome::Made) << m.reason.toStdString();
    EXPECT_TRUE(store::CheckReach(m.masters.company, "CompanyDetails").ok());
}

// The limit counts whole characters, not UTF-16 units. 49 x's, an emoji and "z" are 51 characters
// in 52 units; the cut keeps 50 characters, which take 51 units, and doesn't split the emoji.
// Blanks are trimmed again after the cut: 49 x's and " yz" cut at 50 end in a blank, leaving 49.
TEST(UserNameFromLogin, IsTrimmedAndCutToFiftyCharacters) {
    const struct {
        QString login, expected;
    } cases[] = {
        {"anna", "anna"},
        {"  ben  ", "ben"},
        {"", "Supervisor"},
        {"   ", "Supervisor"},
        {QString(60, 'x'), QString(50, 'x')},
        {QString(49, 'x') + " yz", QString(49, 'x')},                    // a blank left at the cut goes
        {QString(49, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + "z", // a character outside the BMP
         QString(49, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80")},
        {QString(55, QChar(0x00E9)), QString(50, QChar(0x00E9))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login.toStdString());
        const QString name = store::UserNameFromLogin(c.login);
        EXPECT_EQ(name, c.expected);
        // toUcs4() gives one element per character, where size() on the string itself would count
        // the emoji twice.
        EXPECT_LE(name.toUcs4().size(), 50);
    }
    // The desktop's login name differs from machine to machine, so only its bounds can be checked:
    // never empty, at most 50 characters.
    EXPECT_FALSE(store::DesktopLoginName().isEmpty());
    EXPECT_LE(store::DesktopLoginName().toUcs4().size(), 50);
}
