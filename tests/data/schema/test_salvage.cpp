// Making a damaged database anew with what can still be read of it.

#include "data/schema/schema.h"
#include "schema_test_util.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sqlite3.h>

using namespace schema;
using schema_test::Rows;
using testing_support::ProgramFolderTest;

namespace {

// Overwrites the root page of `table`, so the file opens but fails the integrity check.
void CorruptTable(const QString& path, const QString& table) {
    int page = 0, pageSize = 0;
    {
        auto d = db::Database::Open(path);
        pageSize = d->Scalar("PRAGMA page_size").toInt();
        page = d->Scalar("SELECT rootpage FROM sqlite_master WHERE name = ?", {table}).toInt();
        d->Close();
    }
    ASSERT_GT(page, 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(qint64(page - 1) * pageSize);
    f.write(QByteArray(pageSize, char(0x5A)));
}

class Salvage : public ProgramFolderTest {
  protected:
    QString path() const { return folder.file(PrintFile); }

    // A print database in use: the practice's header lines in the heading row, and a
    // table of an older program version that the build no longer declares.
    void MakeUsedPrintDatabase() {
        ASSERT_TRUE(MakePrintDatabase(path()).ok);
        auto d = db::Database::Open(path());
        d->Execute("UPDATE HeadFoot SET HEADERV0 = 'Botha & Partners', footv3 = 'Page foot'");
        db::ColumnDef line;
        line.name = "Line";
        line.type = db::FieldType::Text;
        line.size = 40;
        d->CreateTable("OldList", {line});
        d->Execute("INSERT INTO OldList (Line) VALUES ('first'), ('second')");
        db::ColumnDef n;
        n.name = "N";
        n.type = db::FieldType::Double;
        d->CreateTable("Scratch", {n});
        d->Execute("INSERT INTO Scratch (N) VALUES (1), (2), (3)");
        d->Close();
    }
};

TEST_F(Salvage, ReadableTablesComeBackAndTheDamagedFileIsKeptAside) {
    MakeUsedPrintDatabase();
    CorruptTable(path(), "Scratch");
    ASSERT_EQ(CheckDatabaseFile(path()), FileState::Damaged);
    QFile original(path());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray damagedBytes = original.readAll();
    original.close();

    const RebuildResult r = RebuildDamagedDatabase(path(), DatabaseKind::Print);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(CheckDatabaseFile(path()), FileState::Sound);
    EXPECT_TRUE(r.salvage.readable);
    EXPECT_TRUE(r.salvage.recovered.contains("HeadFoot"));
    EXPECT_TRUE(r.salvage.recovered.contains("OldList"));
    EXPECT_EQ(r.salvage.lost, QStringList{"Scratch"});

    // The heading row the build gave HeadFoot gave way to the practice's own row.
    auto d = db::Database::Open(path());
    EXPECT_EQ(Rows(*d, "HeadFoot"), 1);
    EXPECT_EQ(d->Scalar("SELECT HEADERV0 FROM HeadFoot").toString(), "Botha & Partners");
    EXPECT_EQ(d->Scalar("SELECT footv3 FROM HeadFoot").toString(), "Page foot");
    // A table the build does not declare is kept too, rows in their stored order.
    const db::QueryResult old = d->Query("SELECT Line FROM OldList");
    ASSERT_EQ(old.rows.size(), 2u);
    EXPECT_EQ(old.rows[0][0].toString(), "first");
    EXPECT_EQ(old.rows[1][0].toString(), "second");
    d->Close();

    // The damaged file is kept byte for byte, and nothing half-built is left behind.
    QFile aside(r.aside);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damagedBytes);
    EXPECT_TRUE(QFileInfo(r.aside).fileName().startsWith("ZADARARI.mdb.damaged-"));
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.rebuild*", "*.building*"}).isEmpty());
}

TEST_F(Salvage, AFileThatIsNoDatabaseLosesEveryTableButIsMadeAnew) {
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
    }
    ASSERT_EQ(CheckDatabaseFile(path()), FileState::Damaged);
    const RebuildResult r = RebuildDamagedDatabase(path(), DatabaseKind::Print);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.salvage.readable);
    auto d = db::Database::Open(path());
    EXPECT_EQ(Rows(*d, "HeadFoot"), 1); // the build's heading row
}

TEST_F(Salvage, WhenTheNewFileCannotBeBuiltTheDamagedOneStaysInPlace) {
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, but the practice may still want it");
    }
    // Something in the way of the new file's name.
    ASSERT_TRUE(QDir().mkpath(path() + ".rebuild.building"));
    const RebuildResult r = RebuildDamagedDatabase(path(), DatabaseKind::Print);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.isEmpty());
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("not a database"));
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.damaged-*"}).isEmpty());
}

// The start's check finds a page overwritten and also an index that no longer matches its
// rows (two indexes' root pages swapped: every page sound, each index listing the other
// table's rows), which the engine's quick check would pass.
TEST_F(Salvage, TheCheckFindsAPageOverwrittenAndAnIndexThatNoLongerMatchesItsRows) {
    const QString file = folder.file("KelvTrust2026.Mdb");
    struct Case {
        const char* what;
        bool swapIndexes; // else a table's root page overwritten
    };
    const Case cases[] = {
        {"a table's page overwritten", false},
        {"indexes not matching their rows", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        {
            auto d = db::Database::Create(file);
            d->Execute("CREATE TABLE A (x INTEGER); CREATE INDEX AX ON A (x)");
            d->Execute("CREATE TABLE B (x INTEGER); CREATE INDEX BX ON B (x)");
            for (int i = 0; i < 300; ++i) d->Execute("INSERT INTO A VALUES (?), (?)", {i, i + 1000});
            d->Execute("INSERT INTO B VALUES (5000)");
            d->Close();
        }
        ASSERT_EQ(CheckDatabaseFile(file), FileState::Sound);
        if (c.swapIndexes) {
            int ax = 0, bx = 0;
            {
                auto d = db::Database::Open(file);
                ax = d->Scalar("SELECT rootpage FROM sqlite_master WHERE name = 'AX'").toInt();
                bx = d->Scalar("SELECT rootpage FROM sqlite_master WHERE name = 'BX'").toInt();
                d->Close();
            }
            sqlite3* s = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &s), SQLITE_OK);
            const QByteArray sql =
                QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = CASE "
                               "name WHEN 'AX' THEN %1 ELSE %2 END WHERE name IN ('AX', 'BX')")
                    .arg(bx)
                    .arg(ax)
                    .toUtf8();
            ASSERT_EQ(sqlite3_exec(s, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(s);
            sqlite3_close(s);
        } else {
            CorruptTable(file, "A");
        }
        EXPECT_EQ(CheckDatabaseFile(file), FileState::Damaged);
    }
}

TEST_F(Salvage, MissingAndSoundFilesAreToldApart) {
    EXPECT_EQ(CheckDatabaseFile(path()), FileState::Missing);
    ASSERT_TRUE(MakePrintDatabase(path()).ok);
    EXPECT_EQ(CheckDatabaseFile(path()), FileState::Sound);
}

} // namespace
