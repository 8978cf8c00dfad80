// The path files DBMPath.Txt and DBSysPath.txt: written so that every path reads back
// whole, read as tolerantly as the old files were written.

#include "data/ClientData.h"
#include "store/network_paths.h"
#include "support/NotAPlainFile.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace store;
using testing_support::ProgramFolderTest;

namespace {

void WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(PathRecord, RoundTripsBlanksQuotesAndCommas) {
    const QStringList cases[] = {
        {"S:\\Kelv2026Lan.Mdb", "S:\\KelvTrust2026Lan.Mdb", "S:\\KelvCompany2026Lan.Mdb"},
        {"/srv/tax data/Kelv2026Lan.Mdb", " leading and trailing ", ""},
        {"/srv/Smith, Jones & Co/Kelv2026Lan.Mdb", "/srv/\"quoted\"/x.Mdb", "a,\"b\",c"},
        {"\"", "\"\"", ","},
    };
    for (const QStringList& fields : cases) {
        SCOPED_TRACE(fields.join('|').toStdString());
        const QString text = FormatPathRecord(fields);
        EXPECT_TRUE(text.endsWith("\r\n"));
        EXPECT_EQ(ParsePathRecord(text), fields);
    }
}

TEST(PathRecord, ReadsWhatOlderWritersLeft) {
    struct Case {
        const char* text;
        QStringList fields;
    } cases[] = {
        {"\"S:\\Kelv2026Lan.Mdb\",\"S:\\KelvTrust2026Lan.Mdb\",\"S:\\KelvCompany2026Lan.Mdb\"\r\n",
         {"S:\\Kelv2026Lan.Mdb", "S:\\KelvTrust2026Lan.Mdb", "S:\\KelvCompany2026Lan.Mdb"}},
        {"  \"a\",   \"b\" ,c\n", {"a", "b", "c"}},                         // blanks before a field, unquoted field
        {"S:\\x.Mdb,S:\\y.Mdb\r\nsecond line", {"S:\\x.Mdb", "S:\\y.Mdb"}}, // only the first record
        {"\"S:\\SysAdmin2026.Mdb\"\r\n", {"S:\\SysAdmin2026.Mdb"}},
        {"\"unterminated", {"unterminated"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParsePathRecord(QString::fromUtf8(c.text)), c.fields);
    }
}

class PathFileTest : public ProgramFolderTest {};

TEST_F(PathFileTest, MissingEmptyAndWrittenFiles) {
    EXPECT_EQ(ReadPathFile(MasterPathFile).state, PathFileState::Missing);
    WriteRaw(folder.file("dbmpath.txt"), "  \r\n");
    EXPECT_EQ(ReadPathFile(MasterPathFile).state, PathFileState::Empty); // name matched without case
    const QStringList paths = {"/srv/a, b/Kelv2026Lan.Mdb", "/srv/t", "/srv/c"};
    ASSERT_TRUE(WritePathFile(MasterPathFile, paths));
    const PathFile read = ReadPathFile(MasterPathFile);
    EXPECT_EQ(read.state, PathFileState::Read);
    EXPECT_EQ(read.fields, paths);
    // The file that was there is the one rewritten, not a second one beside it.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.txt"}, QDir::Files, QDir::IgnoreCase).size(), 1);
}

// A path file that is not a plain file reads as missing, and is never waited on: a FIFO
// with no writer, a folder, a loop of links, under either name.
TEST_F(PathFileTest, APathFileThatIsNotAPlainFileIsMissingAndNeverWaitedOn) {
    using testing_support::NotAPlainFile;
    auto& app = data::CD().app;
    for (const char* name : {MasterPathFile, SysPathFile}) {
        for (const NotAPlainFile::Kind kind : NotAPlainFile::kinds) {
            SCOPED_TRACE(QString("%1 as %2").arg(name, NotAPlainFile::name(kind)).toStdString());
            QFile::remove(folder.file(name));
            const NotAPlainFile there(folder.file(name), kind);
            ASSERT_TRUE(there.made());
            app.DbPathPersonMain = app.DbPathSysAdmin = "untouched";
            EXPECT_EQ(ReadPathFile(name).state, PathFileState::Missing);
            const PathFileState loaded = name == MasterPathFile ? LoadMasterPaths() : LoadSysAdminPath();
            EXPECT_EQ(loaded, PathFileState::Missing);
            EXPECT_EQ(app.DbPathPersonMain, "untouched");
            EXPECT_EQ(app.DbPathSysAdmin, "untouched");
            EXPECT_FALSE(there.waitedOn()) << "the read waited for a writer";
        }
    }
    app.DbPathPersonMain = app.DbPathSysAdmin = QString();
}

TEST_F(PathFileTest, LoadingFillsThePathsAndDefaultsAnEmptyOne) {
    auto& app = data::CD().app;
    app.DbPathPersonMain = app.DbPathTrustMain = app.DbPathCompanyMain = app.DbPathSysAdmin = "untouched";
    EXPECT_EQ(LoadMasterPaths(), PathFileState::Missing);
    EXPECT_EQ(app.DbPathPersonMain, "untouched");
    WriteRaw(folder.file("DBMPath.Txt"), "\"\",\"/srv/t.Mdb\"\r\n"); // an empty person path, no company path
    EXPECT_EQ(LoadMasterPaths(), PathFileState::Read);
    EXPECT_EQ(app.DbPathPersonMain, folder.file("Kelv2026Lan.Mdb"));
    EXPECT_EQ(app.DbPathTrustMain, "/srv/t.Mdb");
    EXPECT_EQ(app.DbPathCompanyMain, "untouched"); // a field that cannot be read leaves it
    WriteRaw(folder.file("DBSysPath.txt"), "");
    EXPECT_EQ(LoadSysAdminPath(), PathFileState::Empty);
    EXPECT_EQ(app.DbPathSysAdmin, folder.file("SysAdmin2026.Mdb"));
    app.DbPathPersonMain = app.DbPathTrustMain = app.DbPathCompanyMain = app.DbPathSysAdmin = QString();
}

TEST_F(PathFileTest, DerivedPathsFollowTheChosenFolder) {
    const QString server = folder.file("Server Share");
    QDir().mkpath(server);
    for (const char* f : {"Kelv2026Lan.Mdb", "kelvtrust2026lan.mdb"}) WriteRaw(server + "/" + f, "x");
    const MasterPaths p = DeriveMasterPaths("  " + server + "/Kelv2026Lan.Mdb ");
    EXPECT_EQ(p.person, server + "/Kelv2026Lan.Mdb");
    EXPECT_EQ(p.trust, server + "/kelvtrust2026lan.mdb"); // found without regard to case
    EXPECT_EQ(p.company, server + "/KelvCompany2026Lan.Mdb");
    EXPECT_EQ(MissingMasters(p), QStringList{p.company});
    // Another person file name in the folder: the folder still decides, not a cut of 16
    // characters.
    EXPECT_EQ(DeriveMasterPaths(server + "/Other.Mdb").trust, p.trust);
    const MasterPaths win = DeriveMasterPaths("S:\\Tax\\Kelv2026Lan.Mdb");
    EXPECT_EQ(win.trust, "S:\\Tax\\KelvTrust2026Lan.Mdb");
    EXPECT_EQ(win.company, "S:\\Tax\\KelvCompany2026Lan.Mdb");
}

// A practice server's address in the path files: three identical fields in DBMPath.Txt
// (an older reader sees three fields), one in DBSysPath.txt; read as the location of each
// part on that server. An address with a password, or one not well formed, is refused
// with its reason and changes no path.
TEST_F(PathFileTest, AServersAddressBecomesTheLocationsOfItsParts) {
    auto& app = data::CD().app;
    const QString address = "postgresql://db.practice.local:5433/kelvor?user=clerk&sslmode=require";
    ASSERT_TRUE(WritePathFile(MasterPathFile, {address, address, address}));
    ASSERT_TRUE(WritePathFile(SysPathFile, {address}));
    const PathFile written = ReadPathFile(MasterPathFile);
    EXPECT_EQ(written.fields, (QStringList{address, address, address}));
    EXPECT_EQ(LoadMasterPaths(), PathFileState::Read);
    EXPECT_EQ(app.DbPathPersonMain, address + "#Kelv2026Lan");
    EXPECT_EQ(app.DbPathTrustMain, address + "#KelvTrust2026Lan");
    EXPECT_EQ(app.DbPathCompanyMain, address + "#KelvCompany2026Lan");
    EXPECT_EQ(LoadSysAdminPath(), PathFileState::Read);
    EXPECT_EQ(app.DbPathSysAdmin, address + "#SysAdmin2026");

    // The locator's choice of a server, or a location on it, gives the three masters; none
    // of them is ever missing as a file would be.
    for (const QString& chosen : {address, " " + address + " ", app.DbPathPersonMain}) {
        SCOPED_TRACE(chosen.toStdString());
        const MasterPaths p = DeriveMasterPaths(chosen);
        EXPECT_EQ(p.person, app.DbPathPersonMain);
        EXPECT_EQ(p.trust, app.DbPathTrustMain);
        EXPECT_EQ(p.company, app.DbPathCompanyMain);
        EXPECT_TRUE(MissingMasters(p).isEmpty());
    }

    struct Refused {
        const char* text;
        const char* reason;
    } refused[] = {
        {"postgresql://clerk:s3cret@db.practice.local/kelvor", "password"},
        {"postgresql://db.practice.local/kelvor?user=clerk&password=s3cret", "password"},
        {"postgresql://db.practice.local/", "names no database"},
        {"postgresql://db.practice.local/kelvor?user=clerk&sslmode=sometimes", "sslmode"},
        {"postgresql://clerk:s3cret@db.practice.local:54x2/kelvor", "port is not a number"},
        {"postgresql://clerk:s3cret/kelvor", "names no server"}, // no host: the URL parser's reason would quote it
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.text);
        const QString before = app.DbPathPersonMain;
        ASSERT_TRUE(WritePathFile(MasterPathFile, {r.text, r.text, r.text}));
        QString why;
        EXPECT_EQ(LoadMasterPaths(&why), PathFileState::Refused);
        EXPECT_TRUE(why.contains(r.reason)) << why.toStdString();
        EXPECT_FALSE(why.contains("s3cret")) << "the reason never repeats the password";
        EXPECT_EQ(app.DbPathPersonMain, before);
        ASSERT_TRUE(WritePathFile(SysPathFile, {r.text}));
        EXPECT_EQ(LoadSysAdminPath(&why), PathFileState::Refused);
        EXPECT_EQ(app.DbPathSysAdmin, address + "#SysAdmin2026");
    }
    app.DbPathPersonMain = app.DbPathTrustMain = app.DbPathCompanyMain = app.DbPathSysAdmin = QString();
}
