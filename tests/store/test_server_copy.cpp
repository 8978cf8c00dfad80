// Moving a practice: a server folder copied into an empty database of a PostgreSQL server.
// Every table of the four files, every value exact (doubles to the last bit, day serials,
// yes/no, nulls apart from empty text, long memo text), the counters too; a client opened,
// edited and saved on the server afterwards; refusals (a database holding clients, a user
// at work in the folder, a missing or damaged file) that write nothing; a copy killed at
// random points and just before its COMMIT that leaves the server without a row and the
// folder byte for byte as it was; two workstations copying at once.

#include "store/commit_kill.h"
#include "store/person_store_fixture.h"
#include "store/server_fixture.h"
#include "store/trust_store_fixture.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/records/person_open.h"
#include "store/records/person_store.h"
#include "store/server/server_copy.h"
#include "store/server/server_master.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"
#include "support/PgServer.h"
#include "store/records/file_state.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <random>

using namespace testing_support;
using Outcome = store::ServerCopyResult::Outcome;

namespace {

// Values of each kind, chosen by row and column so that nulls, empty texts and the edges
// of every type turn up in every table.
const double kDoubles[] = {1.0 / 3.0, 5e-324, 1.7976931348623157e308, 0.1 + 0.2, -2.5e-300, 1234567.891, -0.0};
const double kDates[] = {46008.75, -693959.0, 2.0, 45292.000011574074};
const qlonglong kIntegers[] = {-32768, 32767, 0, 7};
const qlonglong kLongs[] = {2147483647, -2147483647 - 1, 0, 123456};
const qlonglong kBooleans[] = {-1, 1, 0};

QString LongMemo() {
    QString s;
    for (int i = 0; s.size() < 120000; ++i)
        s += QStringLiteral("Line %1 of the practitioner's notes: é ü ß € \"quoted\", 'single'\r\n").arg(i);
    return s;
}

QString TextOf(int size, int pick) {
    switch (pick % 4) {
    case 0: return QString(size, QChar(0xE9)).left(size); // every character of the column used
    case 1: return QString();                             // empty, never null
    case 2: return QStringLiteral("O'Brien, \"Jnr\" \\ ;").left(size);
    default: return QStringLiteral("  blanks kept  ").left(size);
    }
}

// Fills every table of the file at `path` (but the version and counter rows) with `rows`
// rows of every kind of value; client rows are left free.
void FillEveryTable(const QString& path, int rows, int keyBase) {
    auto d = db::Database::Open(path);
    db::Transaction t(*d);
    const QString memo = LongMemo();
    for (const QString& table : d->TableNames()) {
        if (table.compare("DefInvOpt", Qt::CaseInsensitive) == 0 ||
            table.compare(schema::FileNumberTable, Qt::CaseInsensitive) == 0)
            continue;
        const auto cols = d->Columns(table);
        for (int r = 0; r < rows; ++r) {
            QStringList names, marks;
            QVariantList values;
            for (int ci = 0; ci < int(cols.size()); ++ci) {
                const db::ColumnDef& c = cols[ci];
                const int pick = r + ci;
                QVariant v;
                const QString n = c.name.toLower();
                if (n == "dclno" || n == "tdclno" || n == "cdclno") {
                    v = double(keyBase + r);
                } else if (n == "username" && table.compare("UserNames", Qt::CaseInsensitive) != 0) {
                    v = QString(); // free: nobody holds it
                } else if (n == "locktoken" || n == "loggedon") {
                    v = n == "loggedon" ? QVariant(0) : QVariant();
                } else if (!c.required && pick % 5 == 4) {
                    v = QVariant(); // a missing value
                } else {
                    switch (c.type) {
                    case db::FieldType::Boolean: v = kBooleans[pick % 3]; break;
                    case db::FieldType::Byte: v = qlonglong(pick * 37 % 256); break;
                    case db::FieldType::Integer: v = kIntegers[pick % 4]; break;
                    case db::FieldType::Long: v = kLongs[pick % 4]; break;
                    case db::FieldType::Date: v = kDates[pick % 4]; break;
                    case db::FieldType::Text: v = TextOf(c.size > 0 ? c.size : 255, pick); break;
                    case db::FieldType::Memo:
                        v = pick % 3 == 0 ? memo : pick % 3 == 1 ? QString() : QString("short");
                        break;
                    default: v = kDoubles[pick % 7]; break;
                    }
                }
                names << db::Quote(c.name);
                marks << "?";
                values << v;
            }
            d->Execute(
                QString("INSERT INTO %1 (%2) VALUES (%3)").arg(db::Quote(table), names.join(','), marks.join(',')),
                values);
        }
    }
    t.commit();
    d->Close();
}

void SetCounter(const QString& path, double next) {
    auto d = db::Database::Open(path);
    if (d->TableNames().contains(schema::FileNumberTable, Qt::CaseInsensitive)) {
        d->Execute(QString("DELETE FROM %1").arg(schema::FileNumberTable));
        d->Execute(QString("INSERT INTO %1 (%2) VALUES (?)").arg(schema::FileNumberTable, schema::FileNumberColumn),
                   {next});
    }
    d->Close();
}

// Every file of the folder, name and bytes, as one digest.
QByteArray FolderDigest(const QString& folder) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& e : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(folder + "/" + e);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        h.addData(e.toUtf8());
        h.addData(f.readAll());
    }
    return h.result().toHex();
}

bool SameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.typeId() == b.typeId() && a.toString() == b.toString();
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) {
        const double x = a.toDouble(), y = b.toDouble();
        return a.typeId() == b.typeId() && std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a.toLongLong() == b.toLongLong();
}

// The Kelvor schemas on the server (a rolled-back copy leaves none).
int SchemasOnServer(const pg::Address& a) {
    auto c = pg::Connection::Connect(a);
    return int(c->Exec("SELECT count(*) FROM pg_namespace WHERE nspname IN ('Kelv2026Lan', 'KelvTrust2026Lan', "
                       "'KelvCompany2026Lan', 'SysAdmin2026')")
                   .rows[0][0]
                   .toLongLong());
}

class ServerCopy : public PersonStoreTest {
  protected:
    void SetUp() override {
        PersonStoreTest::SetUp();
        data::CD().app.MasterBusyTimeoutMs = 5000;
        files = {masters, sys};
    }
    void TearDown() override {
        store::SetServerPassword({});
        PersonStoreTest::TearDown();
    }
    // A folder with clients of all three kinds and every table's rows, users and counters.
    void FillFolder() {
        FillEveryTable(masters.person, 4, 1);
        FillEveryTable(masters.trust, 3, 1);
        FillEveryTable(masters.company, 3, 1);
        FillEveryTable(sys, 3, 1);
        SetCounter(masters.person, 57);
        SetCounter(masters.trust, 12);
        SetCounter(masters.company, 9);
    }
    store::ServerCopyResult Copy(const pg::Address& a) { return store::CopyServerFolderToServer(files, a, {}); }

    // Every table of every file against the server, value by value.
    void ExpectSameAsFolder(const pg::Address& a) {
        auto c = pg::Connection::Connect(a);
        const std::pair<QString, QString> parts[] = {{masters.person, "Kelv2026Lan"},
                                                     {masters.trust, "KelvTrust2026Lan"},
                                                     {masters.company, "KelvCompany2026Lan"},
                                                     {sys, "SysAdmin2026"}};
        int tables = 0;
        qlonglong values = 0;
        for (const auto& [path, schemaName] : parts) {
            auto d = db::Database::OpenReadOnly(path);
            for (const QString& table : d->TableNames()) {
                SCOPED_TRACE((schemaName + "." + table).toStdString());
                QStringList fileCols, serverCols;
                for (const auto& col : d->Columns(table)) {
                    fileCols << db::Quote(col.name);
                    serverCols << pg::QuoteIdentifier(col.name);
                }
                const auto want =
                    d->Query(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(fileCols.join(','), db::Quote(table)));
                const auto have = c->Exec(
                    QString("SELECT %1 FROM %2.%3 ORDER BY kelvor_rowid")
                        .arg(serverCols.join(','), pg::QuoteIdentifier(schemaName), pg::QuoteIdentifier(table)));
                ASSERT_EQ(want.rows.size(), have.rows.size());
                for (size_t r = 0; r < want.rows.size(); ++r)
                    for (int i = 0; i < want.rows[r].size(); ++i) {
                        ++values;
                        ASSERT_TRUE(SameValue(want.rows[r][i], have.rows[r][i]))
                            << "row " << r << " column " << fileCols[i].toStdString() << ": folder "
                            << want.rows[r][i].toString().left(60).toStdString() << " server "
                            << have.rows[r][i].toString().left(60).toStdString();
                    }
                ++tables;
            }
            d->Close();
        }
        EXPECT_GT(tables, 60);
        EXPECT_GT(values, 5000);
    }

    store::ServerFolderFiles files;
};

TEST_F(ServerCopy, EveryTableOfTheFolderReachesTheServerWithEveryValueExact) {
    FillFolder();
    const QByteArray before = FolderDigest(server);
    const pg::Address a = PgServer::Shared().freshDatabase("copy");
    std::vector<store::CopyProgress> seen;
    const auto r = store::CopyServerFolderToServer(files, a, {}, [&](const store::CopyProgress& p) {
        seen.push_back(p);
        return true;
    });
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(FolderDigest(server), before) << "the copy wrote to the folder";
    ExpectSameAsFolder(a);
    // Every table checked, and the checksums really cover the rows.
    ASSERT_FALSE(r.tables.empty());
    for (const auto& t : r.tables) {
        EXPECT_TRUE(t.same()) << t.table.toStdString();
        EXPECT_EQ(t.sourceSum.size(), 64);
    }
    EXPECT_GT(r.rows, 200);
    // The counters hold the next numbers: a new person is 58, not 5.
    EXPECT_EQ(store::AllocateFileNumber(store::ServerLocation(a, schema::ServerPart::Person)), 58);
    EXPECT_TRUE(r.message.contains("checked")) << r.message.toStdString();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().stage, "Checking");
    EXPECT_EQ(seen.back().rowsDone, seen.back().rowsTotal);
}

TEST_F(ServerCopy, TheCanonicalValuesKeepApartWhatTheChecksumMustTellApart) {
    struct Case {
        QVariant a, b;
        bool integer;
    } differ[] = {
        {QVariant(), QString(""), false},         // null and empty text
        {QString("1"), 1.0, false},               // text and number
        {0.1 + 0.2, 0.3, false},                  // the last bit of a double
        {-0.0, 0.0, false},                       // the sign of zero
        {QString("a;T1:b"), QString("a"), false}, // text that looks like the rendering
        {qlonglong(-1), qlonglong(1), true},      // yes/no kept as stored
        {2.5, qlonglong(2), true},                // a fraction in a whole-number column
    };
    for (const auto& c : differ)
        EXPECT_NE(store::CanonicalValue(c.a, c.integer), store::CanonicalValue(c.b, c.integer))
            << c.a.toString().toStdString() << " / " << c.b.toString().toStdString();
    EXPECT_EQ(store::CanonicalValue(1.0 / 3.0, false), "D0.33333333333333331;");
    EXPECT_EQ(store::CanonicalValue(qlonglong(7), false), store::CanonicalValue(7.0, false));
    EXPECT_EQ(store::CanonicalValue(QVariant(), true), "N;");
}

TEST_F(ServerCopy, AClientIsOpenedEditedAndSavedThroughTheStoresOnTheServerAfterTheCopy) {
    AddClients(3);
    LogOnAsInRegister("Anna", "tok-a");
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    ASSERT_TRUE(store::ReleaseClientLock(store::PersonDescriptor(), masters.person, 2, "Anna", "tok-a"));
    ASSERT_TRUE(store::MarkUserLoggedOff(sys, "Anna", "tok-a")); // a folder is copied with nobody logged on
    const pg::Address a = PgServer::Shared().freshDatabase("copy");
    const auto r = Copy(a);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();

    const QString location = store::ServerLocation(a, schema::ServerPart::Person);
    MakeWorking(work + ".fresh"); // another workstation's working copy, made from the folder's file
    data::CD().app.DbPathPersonMain = location;
    data::CD().app.DbPathPersonWork = work + ".fresh";
    LogOnAsInRegister("Ben", "tok-b");
    const auto opened = store::OpenPerson(2);
    ASSERT_TRUE(opened.ok()) << opened.failure.toStdString();
    EXPECT_EQ(data::CD().person.Surname, "5");
    EXPECT_EQ(StoredGeneration(work + ".fresh", 2), 5);
    FillGeneration(data::CD().person, 2, 9, work + ".fresh");
    const auto saved = store::EDITSAVE();
    ASSERT_TRUE(saved.saved) << saved.failure.toStdString();
    EXPECT_EQ(StoredGeneration(SnapshotOf(location, masters.person, folder.file("snap.mdb")), 2), 9);
    // The folder keeps the practice as it was when it moved.
    EXPECT_EQ(StoredGeneration(masters.person, 2), 5);
}

// A trust, whose store keeps its own tables and counter, after the move.
class ServerCopyTrust : public TrustStoreTest {};

TEST_F(ServerCopyTrust, ATrustIsOpenedEditedAndSavedOnTheServerAfterTheCopyAndNumbersGoOn) {
    data::CD().app.MasterBusyTimeoutMs = 5000;
    {
        auto d = db::Database::Open(masters.trust);
        d->Execute("INSERT INTO TRUSTDetails (TDCLNO, TrustName, UserName, LockToken) VALUES (7, 'Stored', 'Anna', "
                   "'tok-a')");
        d->Close();
    }
    LogOnAsInRegister("Anna", "tok-a");
    FillTrustGeneration(data::CD().trust, 7, 4, work);
    store::TrustFile().markChanged();
    ASSERT_TRUE(store::EDITSAVETRUST().saved);
    ASSERT_TRUE(store::ReleaseClientLock(store::TrustDescriptor(), masters.trust, 7, "Anna", "tok-a"));
    ASSERT_TRUE(store::MarkUserLoggedOff(sys, "Anna", "tok-a")); // a folder is copied with nobody logged on
    const pg::Address a = PgServer::Shared().freshDatabase("copytrust");
    const auto r = store::CopyServerFolderToServer({masters, sys}, a, {});
    ASSERT_TRUE(r.ok()) << r.message.toStdString();

    const QString location = store::ServerLocation(a, schema::ServerPart::Trust);
    MakeWorkingCopy(masters.trust, work + ".ws2", "TRUSTDetails");
    data::CD().app.DbPathTrustMain = location;
    data::CD().app.DbPathTrustWork = work + ".ws2";
    LogOnAsInRegister("Ben", "tok-b");
    const auto opened = store::OpenTrust(7);
    ASSERT_TRUE(opened.ok()) << opened.failure.toStdString();
    EXPECT_EQ(StoredTrustGeneration(work + ".ws2", 7), 4);
    FillTrustGeneration(data::CD().trust, 7, 6, work + ".ws2");
    store::TrustFile().markChanged();
    const auto saved = store::EDITSAVETRUST();
    ASSERT_TRUE(saved.saved) << saved.failure.toStdString();
    EXPECT_EQ(StoredTrustGeneration(SnapshotOf(location, masters.trust, folder.file("trust-snap.mdb")), 7), 6);
    EXPECT_EQ(StoredTrustGeneration(masters.trust, 7), 4);
    EXPECT_EQ(store::AllocateClientNumber(store::TrustDescriptor(), location), 8);
}

TEST_F(ServerCopy, ADatabaseThatHoldsClientsIsRefusedAndKeepsWhatItHeld) {
    FillFolder();
    const QByteArray before = FolderDigest(server);
    ServerMasters target = MakeServerMasters();
    ASSERT_FALSE(HasFailure());
    OnServer(target.masters.trust, "INSERT INTO \"TRUSTDetails\" (\"TDCLNO\", \"TrustName\") VALUES (4, 'Kept Trust')");
    const auto r = Copy(target.address);
    EXPECT_EQ(r.outcome, Outcome::NotEmpty) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains("already holds clients")) << r.message.toStdString();
    EXPECT_TRUE(r.names.contains("KelvTrust2026Lan.TRUSTDetails")) << r.names.join(",").toStdString();
    EXPECT_EQ(OnServer(target.masters.trust, "SELECT count(*) FROM \"TRUSTDetails\"").rows[0][0].toLongLong(), 1);
    EXPECT_EQ(OnServer(target.masters.person, "SELECT count(*) FROM \"Kelv2026\"").rows[0][0].toLongLong(), 0);
    EXPECT_EQ(FolderDigest(server), before);
}

TEST_F(ServerCopy, ADatabaseBuiltButWithoutClientsTakesTheFolderInPlaceOfItsFirstRows) {
    FillFolder();
    ServerMasters target = MakeServerMasters();
    ASSERT_FALSE(HasFailure());
    const auto r = Copy(target.address);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    ExpectSameAsFolder(target.address);
}

// A server that keeps a value otherwise than it was sent (here a trigger of the database's
// own) is caught by the check before the COMMIT: nothing is copied, the table is named.
TEST_F(ServerCopy, AValueTheServerChangedStopsTheCopyBeforeItsCommit) {
    FillFolder();
    const struct {
        const char* table;
        const char* change;
    } cases[] = {
        {"Kelv2026", "NEW.\"Surname\" := upper(NEW.\"Surname\")"},             // a text
        {"Kelv2026", "NEW.\"DateLastSaved\" := NEW.\"DateLastSaved\" + 1e-9"}, // a day serial's last digits
        {"Kelv2026", "NEW.\"TempSave\" := 1"},                                 // yes/no kept as -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ServerMasters target = MakeServerMasters();
        ASSERT_FALSE(HasFailure());
        OnServer(target.masters.person,
                 QString("CREATE FUNCTION kelvor_test_change() RETURNS trigger LANGUAGE plpgsql AS "
                         "$$BEGIN %1; RETURN NEW; END$$")
                     .arg(c.change));
        OnServer(target.masters.person,
                 QString("CREATE TRIGGER kelvor_test_change BEFORE INSERT ON \"%1\" FOR EACH ROW "
                         "EXECUTE FUNCTION kelvor_test_change()")
                     .arg(c.table));
        const auto r = Copy(target.address);
        EXPECT_EQ(r.outcome, Outcome::Mismatch) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QString("Kelv2026Lan.") + c.table)) << r.message.toStdString();
        EXPECT_EQ(OnServer(target.masters.person, "SELECT count(*) FROM \"Kelv2026\"").rows[0][0].toLongLong(), 0);
    }
}

// A value the server cannot hold as the folder holds it (it would be changed on the way,
// and the check would compare the changed value with itself) stops the copy before
// anything commits, naming the table, the row and the column; a row the server refuses
// is named too.
TEST_F(ServerCopy, AValueTheServerCannotHoldAsItIsStopsTheCopyNamingWhere) {
    FillFolder();
    const struct {
        const char* column;
        const char* value; // SQL for SQLite
        Outcome outcome;
        const char* why;
        const char* serverCheck; // a rule of the server's the row breaks ("" = none)
    } cases[] = {
        {"Surname", "CAST(x'4f27427269e96e' AS TEXT)", Outcome::SourceFailed, "not valid UTF-8", ""}, // Latin-1 é
        {"Surname", "'A' || char(0) || 'B'", Outcome::SourceFailed, "NUL", ""},
        {"DateLastSaved", "'soon'", Outcome::SourceFailed, "where the server keeps a number", ""},
        {"TempSave", "0.5", Outcome::SourceFailed, "whole number", ""},
        {"Surname", "'Refused by the server'", Outcome::ServerFailed, "Refused_by_rule",
         "ALTER TABLE \"Kelv2026\" ADD CONSTRAINT \"Refused_by_rule\" CHECK (\"Surname\" <> 'Refused by the server')"},
    };
    qlonglong rowid = 0;
    QVariant before;
    {
        auto d = db::Database::Open(masters.person);
        rowid = d->Scalar("SELECT max(rowid) FROM Kelv2026").toLongLong();
        d->Close();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        {
            auto d = db::Database::Open(masters.person);
            before = d->Scalar(QString("SELECT %1 FROM Kelv2026 WHERE rowid = ?").arg(db::Quote(c.column)), {rowid});
            d->Execute(QString("UPDATE Kelv2026 SET %1 = %2 WHERE rowid = ?").arg(db::Quote(c.column), c.value),
                       {rowid});
            d->Close();
        }
        ServerMasters target = MakeServerMasters();
        ASSERT_FALSE(HasFailure());
        if (*c.serverCheck) OnServer(target.masters.person, c.serverCheck);
        const auto r = Copy(target.address);
        EXPECT_EQ(r.outcome, c.outcome) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(c.why)) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QString("row %1 of the table Kelv2026 of ").arg(rowid)))
            << r.message.toStdString();
        if (c.outcome == Outcome::SourceFailed) {
            EXPECT_TRUE(r.message.contains(QString("the column %1 of row").arg(c.column))) << r.message.toStdString();
        }
        EXPECT_FALSE(r.message.contains("copied and checked")) << r.message.toStdString();
        EXPECT_EQ(OnServer(target.masters.person, "SELECT count(*) FROM \"Kelv2026\"").rows[0][0].toLongLong(), 0);
        auto d = db::Database::Open(masters.person);
        d->Execute(QString("UPDATE Kelv2026 SET %1 = ? WHERE rowid = ?").arg(db::Quote(c.column)), {before, rowid});
        d->Close();
    }
    // Put back, the folder copies whole.
    const auto r = Copy(PgServer::Shared().freshDatabase("copy"));
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
}

TEST_F(ServerCopy, AUserAtWorkInTheFolderBlocksTheCopyAndIsNamed) {
    AddClients(3);
    AddUser("Ben");
    {
        auto d = db::Database::Open(sys);
        d->Execute("UPDATE UserNames SET LoggedOn = -1 WHERE UserName = 'Ben'");
        d->Close();
    }
    Lock(masters.company, "CompanyDetails", "CDCLNO", 1, "Cara", "tok-c");
    const QByteArray before = FolderDigest(server);
    const pg::Address a = PgServer::Shared().freshDatabase("copy");
    const auto r = Copy(a);
    EXPECT_EQ(r.outcome, Outcome::InUse) << r.message.toStdString();
    EXPECT_EQ(r.names, (QStringList{"Ben", "Cara"}));
    EXPECT_TRUE(r.message.contains("Ben") && r.message.contains("Cara")) << r.message.toStdString();
    EXPECT_EQ(SchemasOnServer(a), 0);
    EXPECT_EQ(FolderDigest(server), before);
}

TEST_F(ServerCopy, AMissingOrDamagedFileOfTheFolderIsNamedAndNothingIsWritten) {
    FillFolder();
    enum class Harm { Missing, Damaged, NoDatabase, OldVersion };
    const struct {
        Harm harm;
        int file; // 0 person, 1 trust, 2 company, 3 users
    } cases[] = {
        {Harm::Missing, 1}, {Harm::Damaged, 3}, {Harm::Damaged, 0}, {Harm::NoDatabase, 2}, {Harm::OldVersion, 0}};
    const pg::Address a = PgServer::Shared().freshDatabase("copy");
    for (const auto& c : cases) {
        const QString paths[] = {masters.person, masters.trust, masters.company, sys};
        const QString path = paths[c.file];
        SCOPED_TRACE(path.toStdString());
        const QString kept = path + ".kept";
        ASSERT_TRUE(QFile::copy(path, kept));
        switch (c.harm) {
        case Harm::Missing: QFile::remove(path); break;
        case Harm::Damaged: {
            // The pages after the first (the tables' first b-tree pages) overwritten.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(4096);
            f.write(QByteArray(65536, '\x5a'));
            f.close();
            break;
        }
        case Harm::NoDatabase: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a database at all");
            break;
        }
        case Harm::OldVersion: {
            auto d = db::Database::Open(path);
            d->Execute("UPDATE DefInvOpt SET UpDateDB = 0");
            d->Close();
            break;
        }
        }
        const QByteArray before = FolderDigest(server);
        const auto r = Copy(a);
        EXPECT_EQ(r.outcome, Outcome::SourceFailed) << r.message.toStdString();
        EXPECT_EQ(QDir::cleanPath(r.file), QDir::cleanPath(path)) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QDir::toNativeSeparators(path)) || c.harm == Harm::OldVersion)
            << r.message.toStdString();
        EXPECT_TRUE(r.message.contains("Nothing was copied")) << r.message.toStdString();
        EXPECT_EQ(SchemasOnServer(a), 0);
        EXPECT_EQ(FolderDigest(server), before);
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(kept, path));
    }
    ASSERT_TRUE(Copy(a).ok());
}

TEST_F(ServerCopy, AnUnreachableServerOrAWrongDatabaseGivesTheServersReason) {
    AddClients(1);
    pg::Address missing = PgServer::Shared().address("no_such_database");
    pg::Address closed = PgServer::Shared().address();
    closed.port = 1; // nothing listens there
    const struct {
        pg::Address address;
        const char* reason;
    } cases[] = {{missing, "no_such_database"}, {closed, "refused"}};
    for (const auto& c : cases) {
        const auto r = Copy(c.address);
        EXPECT_EQ(r.outcome, Outcome::ServerFailed);
        EXPECT_TRUE(r.message.contains("cannot be reached")) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(c.reason)) << r.message.toStdString();
    }
}

TEST_F(ServerCopy, APathFileSwitchWritesTheBareAddressAndNoPassword) {
    pg::Address a = PgServer::Shared().address("practice");
    a.sslmode = "require";
    ASSERT_TRUE(store::WriteServerPathFiles(a));
    const QString text = a.text();
    EXPECT_EQ(store::ReadPathFile(store::MasterPathFile).fields, (QStringList{text, text, text}));
    EXPECT_EQ(store::ReadPathFile(store::SysPathFile).fields, QStringList{text});
    EXPECT_TRUE(text.contains("sslmode=require")) << text.toStdString();
    EXPECT_FALSE(text.contains("password")) << text.toStdString();
}

// A workstation killed while it copies: at random moments of the copy and just before its
// COMMIT. The server keeps no row and no schema, the folder is untouched, and the next
// copy goes through whole.
TEST_F(ServerCopy, ACopyKilledAnywhereLeavesTheServerEmptyAndTheFolderUntouched) {
    FillFolder();
    const QByteArray before = FolderDigest(server);
    const pg::Address a = PgServer::Shared().freshDatabase("copykill");
    auto judge = [&](int k) {
        if (k == 0) return;
        EXPECT_EQ(SchemasOnServer(a), 0);
        EXPECT_EQ(FolderDigest(server), before);
    };
    // The progress calls a copy makes, counted on a copy that is rolled back at its end.
    int calls = 0;
    const auto dry = store::CopyServerFolderToServer(files, a, {}, [&](const store::CopyProgress& p) {
        ++calls;
        return !(p.stage == "Checking" && p.rowsDone == p.rowsTotal);
    });
    ASSERT_EQ(dry.outcome, Outcome::Stopped) << dry.message.toStdString();
    ASSERT_GT(calls, 5);
    judge(1);
    std::mt19937 rng(::testing::UnitTest::GetInstance()->random_seed() + 56);
    for (int i = 0; i < 8; ++i) {
        const int at = 1 + int(rng() % unsigned(calls));
        SCOPED_TRACE(testing::Message() << "killed at progress call " << at << " of " << calls);
        Child c = StartChild([&] {
            int n = 0;
            store::CopyServerFolderToServer(files, a, {}, [&](const store::CopyProgress&) {
                if (++n == at) raise(SIGKILL);
                return true;
            });
            return 1; // ran through: the kill never came
        });
        ASSERT_EQ(c.Wait(), -2);
        judge(at);
    }
    // Just before the COMMIT (the copy's only one), then a copy that runs through.
    const int commits = KillAtEveryCommit([] {}, [&] { return Copy(a).ok() ? 0 : 1; }, judge);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(FolderDigest(server), before);
    ExpectSameAsFolder(a);
}

// Two workstations start the copy into the same empty database at once: one copies, the
// other finds the clients there and is refused; the practice is on the server once.
TEST_F(ServerCopy, TwoWorkstationsCopyingAtOnceCopyThePracticeOnce) {
    FillFolder();
    const pg::Address a = PgServer::Shared().freshDatabase("copytwo");
    auto copy = [&] {
        const auto r = Copy(a);
        return r.ok() ? 10 : r.outcome == Outcome::NotEmpty ? 11 : 1;
    };
    Child one = StartChild(copy), two = StartChild(copy);
    std::vector<int> codes = {one.Wait(), two.Wait()};
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{10, 11}));
    ExpectSameAsFolder(a);
}

} // namespace
