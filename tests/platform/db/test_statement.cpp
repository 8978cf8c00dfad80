// One statement prepared once and run with new values (db::Statement), and the copy of a
// whole file (db::CopyInto): what the admin manager's searches rely on.

#include "platform/db/copy.h"
#include "platform/db/statement.h"
#include "support/OtherProcess.h"
#include "support/TempProgramFolder.h"

#include <QDate>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <unistd.h>

#include <gtest/gtest.h>

using testing_support::ProgramFolderTest;

namespace {

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const db::Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST_F(ProgramFolderTest, PreparedInsertTakesEachRowsValuesAndSurvivesAFailedRow) {
    auto d = db::Database::Create(folder.file("s.mdb"));
    d->Execute("CREATE TABLE t (k REAL NOT NULL UNIQUE, name TEXT)");
    db::Statement insert(*d, "INSERT INTO t (k, name) VALUES (?, ?)");
    struct Case {
        QVariantList values;
        int error; // 0: the row goes in
    };
    const Case cases[] = {
        {{1, "one"}, 0},
        {{2, QVariant()}, 0}, // a null bound as null, not the last row's value
        {{3}, db::err::TooFewParameters},
        {{1, "again"}, -1},         // the unique key refuses it: some error, then the next row goes in
        {{QVariant(), "none"}, -1}, // NOT NULL
        {{4, "four"}, 0},
    };
    for (const Case& c : cases) {
        const int e = errorOf([&] { EXPECT_EQ(insert.Run(c.values), 1); });
        if (c.error == 0)
            EXPECT_EQ(e, 0) << c.values.value(0).toString().toStdString();
        else if (c.error > 0)
            EXPECT_EQ(e, c.error);
        else
            EXPECT_NE(e, 0);
    }
    const auto rows = d->Query("SELECT k, name FROM t ORDER BY k").rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][1].toString(), "one");
    EXPECT_TRUE(rows[1][1].isNull());
    EXPECT_EQ(rows[2][1].toString(), "four");
    d->Close();
    EXPECT_EQ(errorOf([&] { insert.Run({5, "five"}); }), db::err::ObjectClosed);
}

// Every text a prepared statement binds is stored as the engine would store the text's
// UTF-8, whatever texts the same statement bound before (longer, shorter, of other
// characters, or a number in the same place): the bytes, the kind and the length.
TEST_F(ProgramFolderTest, PreparedTextsAreStoredAsTheirUtf8WhateverWasBoundBefore) {
    auto d = db::Database::Create(folder.file("u.mdb"));
    d->Execute("CREATE TABLE t (n INTEGER, a, b)");
    db::Statement insert(*d, "INSERT INTO t (n, a, b) VALUES (?, ?, ?)");
    const QString supplementary = QString::fromUcs4(U"G\U0001F600!");
    const QString loneHigh = QString(QChar(0xD83D)) + QStringLiteral("x");
    const QVariantList texts{QStringLiteral("Botha"),
                             QStringLiteral("Müller-Ngcobo, Pretoria"),
                             QStringLiteral("€ 1 000,00 — 日本"),
                             QString(),
                             QStringLiteral(""),
                             supplementary,
                             loneHigh,
                             QStringLiteral("x"),
                             QString(300, QChar(0x20AC)),
                             12.5,
                             QStringLiteral("after a number")};
    int n = 0;
    for (const QVariant& a : texts)
        for (const QVariant& b : {texts.first(), a, texts.last()}) insert.Run({n++, a, b});
    n = 0;
    for (const QVariant& a : texts)
        for (const QVariant& b : {texts.first(), a, texts.last()}) {
            SCOPED_TRACE(n);
            const db::QueryResult r =
                d->Query("SELECT typeof(a), hex(a), length(a), typeof(b), hex(b) FROM t WHERE n = ?", {n++});
            ASSERT_EQ(r.rows.size(), 1u);
            auto expectStored = [](const QVariantList& row, int at, const QVariant& v) {
                if (v.typeId() == QMetaType::Double) {
                    EXPECT_EQ(row[at].toString(), "real");
                    return;
                }
                EXPECT_EQ(row[at].toString(), "text");
                EXPECT_EQ(row[at + 1].toString().toLatin1(), v.toString().toUtf8().toHex().toUpper());
            };
            expectStored(r.rows[0], 0, a);
            expectStored(r.rows[0], 3, b);
        }
    // A text holding NUL is refused, bound alone or beside others.
    EXPECT_EQ(errorOf([&] { insert.Run({n, QStringLiteral("a\0b"), QStringLiteral("ok")}); }), db::err::TypeConversion);
}

// Values made ready on another thread (db::BoundValues) are stored as the same values bound
// by the statement itself: the kind, the bytes and the length; a kind only the statement's
// own rule binds (a flag, a date, a blob, a text holding NUL or a character beyond the basic
// plane) is not taken, and the values made ready before it stand.
TEST_F(ProgramFolderTest, ValuesMadeReadyAreStoredAsTheStatementStoresThem) {
    auto d = db::Database::Create(folder.file("b.mdb"));
    d->Execute("CREATE TABLE t (n INTEGER, way INTEGER, v)");
    db::Statement insert(*d, "INSERT INTO t (n, way, v) VALUES (?, ?, ?)");
    struct Case {
        QVariant v;
        bool taken;
    };
    const Case cases[] = {
        {QVariant(), true},
        {QVariant(QMetaType::fromType<QString>()), true},
        {QString(), true},
        {QStringLiteral(""), true},
        {QStringLiteral("Y"), true},
        {QStringLiteral("Müller-Ngcobo, Pretoria"), true},
        {QStringLiteral("€ 1 000,00 — 日本"), true},
        {QString(300, QChar(0x20AC)), true},
        {QString(QChar(0x7FF)) + QChar(0x800) + QChar(0xFFFD), true}, // the edges of two and three bytes
        {0, true},
        {-7, true},
        {qint64(1) << 40, true},
        {12.5, true},
        {-0.0, true},
        {1e300, true},
        {std::numeric_limits<double>::quiet_NaN(), true},
        {true, false},
        {QDate(2025, 3, 1), false},
        {QByteArray("ab"), false},
        {QStringLiteral("a\0b"), false},
        {QString::fromUcs4(U"G\U0001F600!"), false},
        {QString(QChar(0xD83D)) + QStringLiteral("x"), false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        db::BoundValues ready;
        ASSERT_TRUE(ready.Add(n));
        ASSERT_TRUE(ready.Add(1));
        EXPECT_EQ(ready.Add(c.v), c.taken);
        EXPECT_EQ(ready.Size(), c.taken ? 3u : 2u);
        if (c.taken) {
            insert.Run({n, 0, c.v});
            EXPECT_EQ(insert.Run(ready), 1);
        }
        ++n;
    }
    const auto rows = d->Query("SELECT a.n, typeof(a.v), quote(a.v), typeof(b.v), quote(b.v) FROM t a JOIN t b "
                               "ON a.n = b.n AND a.way = 0 AND b.way = 1 ORDER BY a.n")
                          .rows;
    EXPECT_EQ(rows.size(), static_cast<size_t>(std::count_if(std::begin(cases), std::end(cases),
                                                             [](const Case& c) { return c.taken; })));
    for (const auto& r : rows) {
        SCOPED_TRACE(r[0].toInt());
        EXPECT_EQ(r[1].toString(), r[3].toString());
        EXPECT_EQ(r[2].toString(), r[4].toString());
    }
    // Too few or too many values are refused as the statement refuses them; it goes on.
    db::BoundValues two;
    two.Add(99);
    two.Add(1);
    EXPECT_EQ(errorOf([&] { insert.Run(two); }), db::err::TooFewParameters);
    two.Add(QStringLiteral("a"));
    two.Add(QStringLiteral("b"));
    EXPECT_EQ(errorOf([&] { insert.Run(two); }), db::err::TooFewParameters);
    two.Clear();
    two.Add(100);
    two.Add(1);
    two.Add(QStringLiteral("after"));
    EXPECT_EQ(insert.Run(two), 1);
    EXPECT_EQ(d->Scalar("SELECT v FROM t WHERE n = 100").toString(), "after");
    d->Close();
    EXPECT_EQ(errorOf([&] { insert.Run(two); }), db::err::ObjectClosed);
}

TEST_F(ProgramFolderTest, PreparedInsertRunsInsideTheTransactionAndRollsBackWithIt) {
    auto d = db::Database::Create(folder.file("s.mdb"));
    d->BeginTrans();
    // A table made in the transaction is still being defined: the statement writes it out first.
    db::ColumnDef k;
    k.name = "k";
    d->CreateTable("Rows", {k});
    db::Statement insert(*d, "INSERT INTO \"Rows\" (k) VALUES (?)");
    for (int k = 0; k < 100; ++k) insert.Run({k});
    EXPECT_EQ(d->Scalar("SELECT COUNT(*) FROM \"Rows\"").toInt(), 100);
    d->CommitTrans();
    {
        db::Transaction t(*d);
        for (int k = 100; k < 110; ++k) insert.Run({k});
    } // not committed
    EXPECT_EQ(d->Scalar("SELECT COUNT(*) FROM \"Rows\"").toInt(), 100);
    EXPECT_NE(errorOf([&] { db::Statement(*d, "INSERT INTO missing VALUES (?)"); }), 0);
    EXPECT_NE(errorOf([&] { db::Statement(*d, "  "); }), 0);
    d->Close();
}

// The search's snapshot: the whole file as committed, never over a file that is there.
TEST_F(ProgramFolderTest, ACopyHoldsWhatIsCommittedAndNeverReplacesAFile) {
    auto d = db::Database::Create(folder.file("m.mdb"));
    d->Execute("CREATE TABLE t (k REAL, name TEXT); INSERT INTO t VALUES (1, 'one'), (2, 'two')");
    auto writer = db::Database::Open(folder.file("m.mdb"));
    writer->BeginTrans(db::Database::Begin::Deferred);
    writer->Execute("INSERT INTO t VALUES (3, 'not committed')");
    auto reader = db::Database::OpenReadOnly(folder.file("m.mdb"));
    db::CopyInto(*reader, folder.file("copy.mdb"));
    writer->Rollback();
    auto copy = db::Database::Open(folder.file("copy.mdb"));
    EXPECT_TRUE(copy->IntegrityCheck());
    EXPECT_EQ(copy->Scalar("SELECT group_concat(name, '|') FROM (SELECT name FROM t ORDER BY k)").toString(),
              "one|two");
    EXPECT_EQ(errorOf([&] { db::CopyInto(*reader, folder.file("copy.mdb")); }), db::err::DatabaseExists);
    EXPECT_EQ(errorOf([&] { db::CopyInto(*reader, folder.file("none/copy.mdb")); }), db::err::NetworkLost3044);
    copy->Close();
    reader->Close();
    writer->Close();
    d->Close();
}

namespace {

// Whether another process sees a read lock on the file: the kernel's lock on the engine's
// shared bytes, asked without the engine (a forked process shares the engine's memory of
// this process's locks).
bool anotherProcessSeesAReadLock(const QString& path) {
    testing_support::OtherProcess other([path] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        l.l_start = 0x40000000 + 2; // the engine's shared range, after its pending and reserved bytes
        l.l_len = 510;
        const bool locked = fd >= 0 && ::fcntl(fd, F_GETLK, &l) == 0 && l.l_type == F_RDLCK;
        if (!locked) throw std::runtime_error("no read lock");
    });
    return other.finished();
}

} // namespace

// The copy reads the file through the connection's own handle: a second descriptor of it,
// once closed, would drop the read lock another connection of this process holds, and
// another workstation could then write the file under that connection's reading.
TEST_F(ProgramFolderTest, ACopyLeavesTheLocksOfThisProcessAsTheyWere) {
    auto d = db::Database::Create(folder.file("m.mdb"));
    d->Execute("CREATE TABLE t (k REAL, name TEXT); INSERT INTO t VALUES (1, 'one')");
    d->Close();
    auto holder = db::Database::Open(folder.file("m.mdb"));
    holder->BeginTrans(db::Database::Begin::Deferred);
    EXPECT_EQ(holder->Scalar("SELECT count(*) FROM t").toInt(), 1); // its read lock is taken
    auto reader = db::Database::OpenReadOnly(folder.file("m.mdb"));
    db::CopyInto(*reader, folder.file("copy.mdb"));
    reader->Close();
    EXPECT_TRUE(anotherProcessSeesAReadLock(folder.file("m.mdb")));
    holder->Rollback();
    EXPECT_FALSE(anotherProcessSeesAReadLock(folder.file("m.mdb")));
    holder->Close();
}

// A file kept with a write-ahead log holds its last commits in the log: the copy has them,
// and not the rows a writer has not committed. A caller's own read transaction is used, not
// ended: the copy is of the moment it began.
TEST_F(ProgramFolderTest, ACopyOfAFileWithAWriteAheadLogHoldsItsCommitsAndACallersMoment) {
    auto d = db::Database::Create(folder.file("w.mdb"));
    d->Execute("PRAGMA journal_mode = WAL");
    d->Execute("PRAGMA wal_autocheckpoint = 0");
    d->Execute("CREATE TABLE t (k REAL, name TEXT); INSERT INTO t VALUES (1, 'one'), (2, 'two')");
    auto reader = db::Database::OpenReadOnly(folder.file("w.mdb"));
    reader->BeginTrans(db::Database::Begin::Deferred);
    EXPECT_EQ(reader->Scalar("SELECT count(*) FROM t").toInt(), 2);
    d->Execute("INSERT INTO t VALUES (3, 'after the reader began')");
    auto writer = db::Database::Open(folder.file("w.mdb"));
    writer->BeginTrans(db::Database::Begin::Deferred);
    writer->Execute("INSERT INTO t VALUES (4, 'not committed')");
    db::CopyInto(*reader, folder.file("moment.mdb"));
    EXPECT_EQ(reader->Scalar("SELECT count(*) FROM t").toInt(), 2); // still the caller's moment
    reader->Rollback();
    db::CopyInto(*reader, folder.file("now.mdb"));
    writer->Rollback();
    const struct {
        const char* file;
        const char* names;
    } cases[] = {{"moment.mdb", "one|two"}, {"now.mdb", "one|two|after the reader began"}};
    for (const auto& c : cases) {
        auto copy = db::Database::OpenReadOnly(folder.file(c.file));
        EXPECT_TRUE(copy->IntegrityCheck()) << c.file;
        EXPECT_EQ(copy->Scalar("SELECT group_concat(name, '|') FROM (SELECT name FROM t ORDER BY k)").toString(),
                  c.names)
            << c.file;
        copy->Close();
    }
    writer->Close();
    reader->Close();
    d->Close();
}
