// The start's full integrity check left out for a file the last clean end left untouched,
// and kept for every other file.

#include "data/schema/clean_end.h"
#include "data/schema/schema.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

using namespace schema;
using testing_support::ProgramFolderTest;

namespace {

class CleanEndTest : public ProgramFolderTest {
  public:
    QString file() const { return folder.file("KelvTrust2026.Mdb"); }
    QString root() const { return QFileInfo(file()).absolutePath(); }

    void MakeFile() {
        QFile::remove(file());
        auto d = db::Database::Create(file());
        d->Execute("CREATE TABLE A (x INTEGER); CREATE INDEX AX ON A (x)");
        d->Execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                   "INSERT INTO A SELECT i FROM n");
        d->Close();
    }

    // Page 2 (table A's root) overwritten, as a failing disk or a torn copy leaves it; then,
    // when asked, the file's modification time put back as it was, so that nothing but
    // its bytes tells the change.
    void Damage(bool hideTime) {
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &before), 0);
        {
            QFile f(file());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(4096);
            f.write(QByteArray(4096, char(0x5A)));
        }
        if (hideTime) {
            const timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file()).constData(), times, 0), 0);
        }
    }
};

} // namespace

// What happened to the file or the note between the clean end and the start, and whether
// the start may then trust the file without its check.
TEST_F(CleanEndTest, OnlyAFileUntouchedSinceACleanEndIsTrustedWithoutTheCheck) {
    struct Case {
        const char* what;
        std::function<void(CleanEndTest&)> between; // after the note, before the start
        bool trusted;
    };
    const auto commit = [](CleanEndTest& t) {
        auto d = db::Database::Open(t.file());
        d->Execute("INSERT INTO A VALUES (1000)");
        d->Close();
    };
    const Case cases[] = {
        {"nothing", [](CleanEndTest&) {}, true},
        {"a commit", commit, false},
        {"a page overwritten", [](CleanEndTest& t) { t.Damage(false); }, false},
        {"the file made anew under its name", [](CleanEndTest& t) { t.MakeFile(); }, false},
        {"a journal left beside it",
         [](CleanEndTest& t) {
             QFile j(t.file() + "-journal");
             ASSERT_TRUE(j.open(QIODevice::WriteOnly));
             j.write(QByteArray(512, '\0'));
         },
         false},
        {"the note cut short",
         [](CleanEndTest& t) {
             QFile n(CleanEndNotePath(t.root()));
             ASSERT_TRUE(n.open(QIODevice::ReadWrite));
             n.resize(n.size() - 4);
         },
         false},
        {"the note gone", [](CleanEndTest& t) { QFile::remove(CleanEndNotePath(t.root())); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file() + "-journal");
        MakeFile();
        ASSERT_TRUE(NoteCleanEnd(root(), {file()}));
        c.between(*this);
        const CleanEnd clean = CleanEnd::Take(root());
        EXPECT_FALSE(QFile::exists(CleanEndNotePath(root()))) << "the start takes the note away";
        EXPECT_EQ(clean.Untouched(file()), c.trusted);
        // Another file of the folder was never noted.
        EXPECT_FALSE(clean.Untouched(folder.file("KelvCompany2026.Mdb")));
    }
}

// Both paths of the start's check on one damage that changes no value the note keeps: the
// check is left out only while the clean end's note vouches for the file, and the start
// after a run that did not end cleanly (no note: the run's own start took it) finds it.
TEST_F(CleanEndTest, TheCheckIsLeftOutOnlyWhileTheNoteVouchesForTheFile) {
    MakeFile();
    ASSERT_EQ(CheckDatabaseFile(file()), FileState::Sound);
    ASSERT_TRUE(NoteCleanEnd(root(), {file()}));
    Damage(true);
    const CleanEnd clean = CleanEnd::Take(root());
    EXPECT_EQ(CheckDatabaseFile(file(), clean), FileState::Sound) << "trusted: nothing noted has changed";
    // The run is killed: it never writes a note, so the next start checks in full.
    const CleanEnd afterKill = CleanEnd::Take(root());
    EXPECT_TRUE(afterKill.Empty());
    EXPECT_EQ(CheckDatabaseFile(file(), afterKill), FileState::Damaged);

    // A damage that shows in the file's time is found although the note is there.
    MakeFile();
    ASSERT_TRUE(NoteCleanEnd(root(), {file()}));
    Damage(false);
    EXPECT_EQ(CheckDatabaseFile(file(), CleanEnd::Take(root())), FileState::Damaged);
    // A missing file stays missing, noted or not.
    ASSERT_TRUE(NoteCleanEnd(root(), {file()}));
    QFile::remove(file());
    EXPECT_EQ(CheckDatabaseFile(file(), CleanEnd::Take(root())), FileState::Missing);
}

// The declared stamps a clean end notes come back only to the same build of the program,
// as they were noted; a stamps line that cannot be read is a note that cannot be read.
TEST_F(CleanEndTest, TheNotedStampsComeBackOnlyToTheBuildThatNotedThem) {
    const NotedStamps noted{"a1b2c3", {{0, 1650585364}, {4, 1286776954}, {5, 7}}};
    struct Case {
        const char* what;
        QString build;                   // the build asking
        std::function<void(QByteArray&)> edit; // the note's text changed before the start
        QHash<int, qint32> given;
        bool trusted; // the noted file is still trusted
    };
    const auto replace = [](const char* from, const char* to) {
        return [=](QByteArray& text) { text.replace(from, to); };
    };
    const Case cases[] = {
        {"the same build", "a1b2c3", [](QByteArray&) {}, noted.stamps, true},
        {"another build", "d4e5f6", [](QByteArray&) {}, {}, true},
        {"a build of no id", "", [](QByteArray&) {}, {}, true},
        {"a stamp that is no number", "a1b2c3", replace("4=1286776954", "4=12x"), {}, false},
        {"a kind without its stamp", "a1b2c3", replace("5=7", "5"), {}, false},
        {"no build noted", "a1b2c3", replace("\ta1b2c3", "\t"), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFile();
        ASSERT_TRUE(NoteCleanEnd(root(), {file()}, {}, noted));
        QFile n(CleanEndNotePath(root()));
        ASSERT_TRUE(n.open(QIODevice::ReadWrite));
        QByteArray text = n.readAll();
        c.edit(text);
        n.resize(0);
        n.seek(0);
        n.write(text);
        n.close();
        const CleanEnd clean = CleanEnd::Take(root());
        EXPECT_EQ(clean.DeclaredStampsOf(c.build), c.given);
        EXPECT_EQ(clean.Untouched(file()), c.trusted);
    }
    // Nothing to note: no stamps line at all.
    ASSERT_TRUE(NoteCleanEnd(root(), {file()}, {}, {"a1b2c3", {}}));
    QFile n(CleanEndNotePath(root()));
    ASSERT_TRUE(n.open(QIODevice::ReadOnly));
    EXPECT_FALSE(n.readAll().contains("stamps"));
}

// A working copy is clear only when its lists were emptied and it was then searched for an
// off-line save at one stamp, and stays clear only while nothing writes it; the note carries
// it as clear only beside its own stamp.
TEST_F(CleanEndTest, AWorkingCopyIsHeldClearOnlyWhileNothingWroteItSinceItWasEmptiedAndSearched) {
    const auto write = [this] {
        auto d = db::Database::Open(file());
        d->Execute("INSERT INTO A VALUES (1)");
        d->Close();
    };
    const struct {
        const char* what;
        bool emptied, writtenBetween, searched, writtenAfter;
        bool clear;
    } cases[] = {
        {"emptied, then searched", true, false, true, false, true},
        {"searched, never emptied", false, false, true, false, false},
        {"emptied, never searched", true, false, false, false, false},
        {"written between the two", true, true, true, false, false},
        {"written after both", true, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFile();
        if (c.emptied) HoldListsEmpty(file());
        if (c.writtenBetween) write();
        if (c.searched) HoldNoOfflineSave(file());
        if (c.writtenAfter) write();
        const NotedFact clear{Fact::Clear, QFileInfo(file()).absoluteFilePath()};
        const std::vector<NotedFact> held = HeldFacts();
        EXPECT_EQ(std::find(held.begin(), held.end(), clear) != held.end(), c.clear);
        ASSERT_TRUE(NoteCleanEnd(root(), {file()}, {}, {}, held));
        EXPECT_EQ(CleanEnd::Take(root()).Holds(file(), Fact::Clear), c.clear);
    }
    // Noted clear, but not among the files the note vouches for: not clear.
    MakeFile();
    HoldFact(file(), Fact::Clear);
    ASSERT_TRUE(NoteCleanEnd(root(), {}, {}, {}, HeldFacts()));
    EXPECT_FALSE(CleanEnd::Take(root()).Holds(file(), Fact::Clear));
}
