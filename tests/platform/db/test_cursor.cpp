// Rows stepped one at a time (db::Cursor), and the read-only open that a snapshot copies.

#include "platform/db/db.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using testing_support::ProgramFolderTest;

TEST_F(ProgramFolderTest, CursorsStepSideBySide) {
    auto d = db::Database::Create(folder.file("c.mdb"));
    d->Execute("CREATE TABLE a (k REAL, t TEXT); CREATE TABLE b (k REAL)");
    d->Execute("INSERT INTO a VALUES (2, 'two'), (1, NULL), (3, 'three'); INSERT INTO b VALUES (3), (1)");
    db::Cursor a = d->OpenCursor("SELECT k, t FROM a ORDER BY k");
    db::Cursor b = d->OpenCursor("SELECT k FROM b WHERE k > ? ORDER BY k", {0});
    EXPECT_EQ(a.columnIndex("T"), 1);
    EXPECT_EQ(a.columnIndex("none"), -1);
    std::vector<QString> seen;
    while (!a.AtEnd()) {
        const double k = a.row()[0].toDouble();
        const bool inB = !b.AtEnd() && b.row()[0].toDouble() == k;
        if (inB) b.MoveNext();
        seen.push_back(QString::number(k) + (inB ? "b" : "") + (a.row()[1].isNull() ? "-" : a.row()[1].toString()));
        a.MoveNext();
    }
    EXPECT_EQ(seen, (std::vector<QString>{"1b-", "2two", "3bthree"}));
    EXPECT_TRUE(b.AtEnd());
    EXPECT_THROW(a.MoveNext(), db::Error);
    EXPECT_THROW(a.row(), db::Error);
    EXPECT_THROW(d->OpenCursor("SELECT * FROM missing"), db::Error);
    d->Close();
}

// A row read at once (readAll) holds each value as read() reads it, of every kind, and the
// values of a row with a text are not left over in the next row's places.
TEST_F(ProgramFolderTest, ARowReadAtOnceHoldsEachValueAsReadOneByOne) {
    auto d = db::Database::Create(folder.file("r.mdb"));
    d->Execute("CREATE TABLE t (n, r, x, b, z)");
    d->Execute("INSERT INTO t VALUES (1, 2.5, 'text', x'00ff', NULL), (NULL, 'a number kept as text', 3, 4.0, "
               "'last'), (9223372036854775807, -0.0, '', x'', 0)");
    db::Cursor c = d->OpenCursor("SELECT * FROM t ORDER BY rowid");
    std::vector<db::StoredValue> all(5);
    int rows = 0;
    while (!c.AtEnd()) {
        c.readAll(all.data());
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << rows << ", column " << i);
            db::StoredValue one;
            c.read(i, one);
            EXPECT_EQ(all[i].kind, one.kind);
            EXPECT_EQ(all[i].variant(), one.variant());
            EXPECT_EQ(all[i].variant(), c.value(i));
        }
        ++rows;
        c.MoveNext();
    }
    EXPECT_EQ(rows, 3);
    EXPECT_THROW(c.readAll(all.data()), db::Error); // at the end: no current record
    d->Close();
}

TEST_F(ProgramFolderTest, ReadOnlyOpenCopiesButNeverWrites) {
    {
        auto d = db::Database::Create(folder.file("m.mdb"));
        d->Execute("CREATE TABLE t (v REAL); INSERT INTO t VALUES (5)");
        d->Close();
    }
    QFile f(folder.file("m.mdb"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    auto r = db::Database::OpenReadOnly(folder.file("M.MDB"));
    EXPECT_THROW(r->Execute("INSERT INTO t VALUES (6)"), db::Error);
    r->CompactInto(folder.file("copy.mdb"));
    r->Close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    auto c = db::Database::Open(folder.file("copy.mdb"));
    EXPECT_EQ(c->Scalar("SELECT v FROM t").toDouble(), 5);
    c->Close();
    try {
        db::Database::OpenReadOnly(folder.file("none.mdb"));
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::FileNotFound);
    }
}
