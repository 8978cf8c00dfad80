// Two workstations on one master file: a second process writes while this one walks, adds,
// edits and deletes through a recordset. Nothing the other commits may be lost from view,
// and a row the other deleted is never taken for another client's row.

#include "platform/db/db.h"
#include "platform/db/db_test_helpers.h"
#include "support/TempProgramFolder.h"
#include "support/OtherProcess.h"

#include <QElapsedTimer>
#include <functional>

using db::ColumnDef;
using db::FieldType;
using db_test::Col;
using db_test::ErrorOf;
using testing_support::OtherProcess;
using testing_support::ProgramFolderTest;

namespace {

class TwoWorkstations : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        path = folder.file("Kelv2026Lan.Mdb");
        auto d = db::Database::Create(path);
        d->CreateTable("Kelv2026", {Col("In Use", FieldType::Boolean), Col("DCLNO", FieldType::Double),
                                    Col("UserName", FieldType::Text, 50)});
        d->CreateIndex("Kelv2026", {"PERSNUM", {"DCLNO"}});
    }
    // Both workstations commit once per row: without waiting for the disk each time, a
    // round takes milliseconds, and the interleaving is the same.
    std::shared_ptr<db::Database> open() {
        auto d = db::Database::Open(path);
        d->Execute("PRAGMA synchronous = OFF");
        return d;
    }
    qint64 stored(db::Database& d) { return d.Scalar("SELECT count(*) FROM \"Kelv2026\"").toLongLong(); }
    // Rows of the recordset counted by walking it from the first to the last.
    static int walk(db::Recordset& rs) {
        int n = 0;
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) ++n;
        return n;
    }
    // The other workstation adds `n` rows, one commit each, from file number `from` on.
    OtherProcess adder(int from, int n) {
        return OtherProcess([=, this] {
            auto other = open();
            for (int i = 0; i < n; ++i)
                other->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\", \"UserName\") VALUES (?, 'B')", {from + i});
        });
    }
    QString path;
};

constexpr int Rows = 300; // per workstation and round

} // namespace

// While the other workstation adds its rows, this one adds as many through a recordset,
// in insertion order and in index order: at the end both see every row.
TEST_F(TwoWorkstations, InterleavedAddsLoseNoRowFromView) {
    for (const bool indexed : {false, true}) {
        for (int round = 0; round < 2; ++round) {
            auto d = open();
            d->Execute("DELETE FROM \"Kelv2026\"");
            auto rs = d->OpenRecordset("Kelv2026");
            if (indexed) rs.SetIndex("PERSNUM");
            OtherProcess b = adder(100000, Rows);
            for (int i = 0; i < Rows; ++i) {
                rs.AddNew();
                rs.SetField("DCLNO", i + 1);
                rs.SetField("UserName", "A");
                rs.Update();
            }
            ASSERT_TRUE(b.finished());
            EXPECT_EQ(stored(*d), 2 * Rows);
            EXPECT_EQ(rs.RecordCount(), 2 * Rows) << "indexed " << indexed;
            EXPECT_EQ(walk(rs), 2 * Rows) << "indexed " << indexed;
        }
    }
}

// Seek + Delete of this workstation's rows, and a walk that edits them, while the other
// adds its own: the recordset shows what is stored, and every edit landed.
TEST_F(TwoWorkstations, SeekDeleteAndEditWhileTheOtherAdds) {
    for (int round = 0; round < 4; ++round) {
        const bool deleting = round % 2 == 0;
        auto d = open();
        d->Execute("DELETE FROM \"Kelv2026\"");
        d->BeginTrans();
        for (int i = 1; i <= Rows; ++i)
            d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\", \"UserName\") VALUES (?, '')", {i});
        d->CommitTrans();
        auto rs = d->OpenRecordset("Kelv2026");
        if (deleting) rs.SetIndex("PERSNUM");
        OtherProcess b = adder(100000, Rows);
        if (deleting) {
            for (int i = 1; i <= Rows; ++i) {
                rs.Seek("=", double(i));
                ASSERT_FALSE(rs.NoMatch()) << i;
                rs.Delete();
            }
        } else {
            for (int i = 0; i < Rows; ++i, rs.MoveNext()) {
                rs.Edit();
                rs.SetField("UserName", "EDITED");
                rs.Update();
            }
        }
        ASSERT_TRUE(b.finished());
        const int expected = deleting ? Rows : 2 * Rows;
        EXPECT_EQ(stored(*d), expected);
        EXPECT_EQ(rs.RecordCount(), expected) << (deleting ? "Seek + Delete" : "Edit + Update");
        EXPECT_EQ(walk(rs), expected) << (deleting ? "Seek + Delete" : "Edit + Update");
        if (!deleting) {
            EXPECT_EQ(d->Scalar("SELECT count(*) FROM \"Kelv2026\" WHERE \"UserName\" = 'EDITED'").toInt(), Rows);
        }
    }
}

// The other workstation deletes client 2, the last row, and adds client 3, which SQLite
// gives the same rowid. This recordset sought client 2: reading, editing or deleting it now
// raises 3167 and leaves client 3 alone.
TEST_F(TwoWorkstations, ARowDeletedByTheOtherIsNeverTakenForTheClientAtItsRowid) {
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < 150 && timer.elapsed() < 2000; ++round) {
        auto d = open();
        d->Execute("DELETE FROM \"Kelv2026\"");
        d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\", \"UserName\") VALUES (1, ''), (2, '')");
        auto rs = d->OpenRecordset("Kelv2026");
        const int variant = round % 3;
        if (variant != 2) rs.SetIndex("PERSNUM");
        if (variant == 2)
            rs.MoveLast();
        else
            rs.Seek("=", 2.0);
        ASSERT_EQ(rs.GetDouble("DCLNO"), 2.0);
        const qint64 rowid = d->Scalar("SELECT rowid FROM \"Kelv2026\" WHERE \"DCLNO\" = 2").toLongLong();
        if (variant == 1) rs.Edit(); // the swap comes between Edit and Update
        OtherProcess b([&] {
            auto other = open();
            other->Execute("DELETE FROM \"Kelv2026\" WHERE \"DCLNO\" = 2");
            other->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\", \"UserName\") VALUES (3, 'BEN')");
        });
        ASSERT_TRUE(b.finished());
        ASSERT_EQ(d->Scalar("SELECT rowid FROM \"Kelv2026\" WHERE \"DCLNO\" = 3").toLongLong(), rowid)
            << "the engine no longer gives the rowid again";
        switch (variant) {
        case 0:
            EXPECT_EQ(ErrorOf([&] { rs.GetDouble("DCLNO"); }), 3167);
            EXPECT_EQ(ErrorOf([&] { rs.Edit(); }), 3167);
            EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), 3167);
            break;
        case 1:
            rs.SetField("UserName", "ANNA");
            EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3167);
            rs.CancelUpdate();
            break;
        default: // no index: the values read are what tells the rows apart
            EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), 3167);
            break;
        }
        EXPECT_EQ(d->Scalar("SELECT \"UserName\" FROM \"Kelv2026\" WHERE \"DCLNO\" = 3").toString(), "BEN");
        EXPECT_EQ(stored(*d), 2);
        if (HasFailure()) break;
    }
}

// A row the other workstation only changed is still the row read: reading shows the new
// values; an edit over the change is refused rather than losing it.
TEST_F(TwoWorkstations, AnEditOverTheOthersChangeIsRefusedAndReadingShowsIt) {
    auto d = db::Database::Open(path);
    d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\", \"UserName\") VALUES (1, ''), (2, '')");
    auto rs = d->OpenRecordset("Kelv2026");
    rs.SetIndex("PERSNUM");
    rs.Seek("=", 2.0);
    rs.Edit();
    OtherProcess b(
        [&] { db::Database::Open(path)->Execute("UPDATE \"Kelv2026\" SET \"UserName\" = 'BEN' WHERE \"DCLNO\" = 2"); });
    ASSERT_TRUE(b.finished());
    rs.SetField("UserName", "ANNA");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3167);
    rs.CancelUpdate();
    EXPECT_EQ(rs.GetText("UserName"), "BEN");
    rs.Edit();
    rs.SetField("UserName", "ANNA");
    rs.Update();
    EXPECT_EQ(d->Scalar("SELECT \"UserName\" FROM \"Kelv2026\" WHERE \"DCLNO\" = 2").toString(), "ANNA");
}

// The same swap for a recordset that walked to the last row rather than sought it, on a
// table with an index (used as the order or not) and on one without any: whatever A does
// next, reading a field, Edit and Update, Delete, with a read between the other's commit
// and the write or without, its current row stays client 2, gone: 3167, and client 3 keeps
// what B wrote. A row B only changed is still the row read: A reads the change.
TEST_F(TwoWorkstations, TheLastRowReadStaysThatClientWhenTheOtherReplacesIt) {
    {
        auto d = open();
        d->CreateTable("Kelv2026Plain", {Col("DCLNO", FieldType::Double), Col("UserName", FieldType::Text, 50)});
    }
    enum class Then { Read, EditUpdate, Delete, UpdateOfAnEarlierEdit };
    struct Case {
        const char* table;
        bool ordered; // the recordset walks in the order of PERSNUM
        bool readBetween;
        Then then;
    };
    std::vector<Case> cases;
    for (const char* table : {"Kelv2026", "Kelv2026Plain"})
        for (const bool ordered : {false, true}) {
            if (ordered && QString(table) == "Kelv2026Plain") continue;
            for (const bool readBetween : {false, true})
                for (const Then then : {Then::Read, Then::EditUpdate, Then::Delete, Then::UpdateOfAnEarlierEdit})
                    cases.push_back({table, ordered, readBetween, then});
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << (c.ordered ? " in index order" : " in stored order")
                                        << (c.readBetween ? ", read between" : "") << ", then " << int(c.then));
        const QString table = c.table;
        auto d = open();
        d->Execute(QString("DELETE FROM \"%1\"").arg(table));
        d->Execute(QString("INSERT INTO \"%1\" (\"DCLNO\", \"UserName\") VALUES (1, 'ALI'), (2, 'ANNA')").arg(table));
        auto rs = d->OpenRecordset(table);
        if (c.ordered) rs.SetIndex("PERSNUM");
        rs.MoveLast();
        ASSERT_EQ(rs.GetDouble("DCLNO"), 2.0);
        ASSERT_EQ(rs.GetText("UserName"), "ANNA");
        if (c.then == Then::UpdateOfAnEarlierEdit) rs.Edit();
        const qint64 rowid = d->Scalar(QString("SELECT rowid FROM \"%1\" WHERE \"DCLNO\" = 2").arg(table)).toLongLong();
        OtherProcess b([&] {
            auto other = open();
            other->Execute(QString("DELETE FROM \"%1\" WHERE \"DCLNO\" = 2").arg(table));
            other->Execute(QString("INSERT INTO \"%1\" (\"DCLNO\", \"UserName\") VALUES (3, 'BEN')").arg(table));
        });
        ASSERT_TRUE(b.finished(300));
        ASSERT_EQ(d->Scalar(QString("SELECT rowid FROM \"%1\" WHERE \"DCLNO\" = 3").arg(table)).toLongLong(), rowid)
            << "the engine no longer gives the rowid again";
        if (c.readBetween && c.then != Then::UpdateOfAnEarlierEdit) {
            QString seen;
            EXPECT_EQ(ErrorOf([&] { seen = rs.GetText("UserName"); }), 3167) << "read " << seen.toStdString();
        }
        switch (c.then) {
        case Then::Read:
            EXPECT_EQ(ErrorOf([&] { rs.GetDouble("DCLNO"); }), 3167);
            EXPECT_EQ(ErrorOf([&] { rs.GetText("UserName"); }), 3167);
            break;
        case Then::EditUpdate:
            if (ErrorOf([&] { rs.Edit(); }) == 0) {
                rs.SetField("UserName", "ANNA EDITED");
                EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3167);
                rs.CancelUpdate();
                ADD_FAILURE() << "Edit took the other client's row";
            }
            break;
        case Then::Delete: EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), 3167); break;
        case Then::UpdateOfAnEarlierEdit:
            rs.SetField("UserName", "ANNA EDITED");
            EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3167);
            rs.CancelUpdate();
            break;
        }
        EXPECT_EQ(d->Scalar(QString("SELECT \"UserName\" FROM \"%1\" WHERE \"DCLNO\" = 3").arg(table)).toString(),
                  "BEN");
        EXPECT_EQ(d->Scalar(QString("SELECT count(*) FROM \"%1\"").arg(table)).toInt(), 2);
        // A fresh move stands on what is stored now.
        rs.MoveLast();
        EXPECT_EQ(rs.GetDouble("DCLNO"), 3.0);
        if (HasFailure()) break;
    }

    // Only changed by the other, on a table with an index: still the row read.
    for (const bool ordered : {false, true}) {
        SCOPED_TRACE(ordered ? "in index order" : "in stored order");
        auto d = open();
        d->Execute("DELETE FROM \"Kelv2026\"");
        d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\", \"UserName\") VALUES (1, 'ALI'), (2, 'ANNA')");
        auto rs = d->OpenRecordset("Kelv2026");
        if (ordered) rs.SetIndex("PERSNUM");
        rs.MoveLast();
        ASSERT_EQ(rs.GetText("UserName"), "ANNA");
        OtherProcess b([&] { open()->Execute("UPDATE \"Kelv2026\" SET \"UserName\" = 'BEN' WHERE \"DCLNO\" = 2"); });
        ASSERT_TRUE(b.finished(300));
        EXPECT_EQ(rs.GetText("UserName"), "BEN");
        rs.Edit();
        rs.SetField("UserName", "ANNA");
        rs.Update();
        EXPECT_EQ(d->Scalar("SELECT \"UserName\" FROM \"Kelv2026\" WHERE \"DCLNO\" = 2").toString(), "ANNA");
    }
}
