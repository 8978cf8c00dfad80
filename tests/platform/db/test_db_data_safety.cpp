// What a recordset shows after the data under it changed by other means, and what a
// transaction guard leaves behind when a level inside it was never closed.

#include "platform/db/db.h"
#include "platform/db/db_test_helpers.h"
#include "support/OtherProcess.h"
#include "support/TempProgramFolder.h"

#include <functional>

using db::ColumnDef;
using db::FieldType;
using db_test::Col;
using testing_support::OtherProcess;
using testing_support::ProgramFolderTest;

namespace {

class DataSafetyTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        d = db::Database::Create(folder.file("Kelv2026Lan.Mdb"));
        d->CreateTable("Kelv2026", {Col("In Use", FieldType::Boolean), Col("DCLNO", FieldType::Double),
                                    Col("UserName", FieldType::Text, 50)});
        d->CreateIndex("Kelv2026", {"PERSNUM", {"DCLNO"}});
        for (int n = 1; n <= 3; ++n)
            d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\", \"UserName\") VALUES (?, '')", {n});
    }
    // Runs SQL as another workstation would: in a process of its own, on its own
    // connection, to its end.
    void otherWorkstation(const QString& sql) {
        const QString path = folder.file("Kelv2026Lan.Mdb");
        OtherProcess other([&] { db::Database::Open(path)->Execute(sql); });
        ASSERT_TRUE(other.finished()) << sql.toStdString();
    }
    std::shared_ptr<db::Database> d;
};

} // namespace

// The lock column read through an open recordset must be the stored one: a lock taken by an
// UPDATE on the same file (this connection or another workstation's) is seen at once.
TEST_F(DataSafetyTest, ARecordsetReadsWhatIsStoredNowNotWhatItReadBefore) {
    auto rs = d->OpenRecordset("Kelv2026");
    rs.SetIndex("PERSNUM");
    rs.Seek("=", 2.0);
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.GetText("UserName"), "");

    d->Execute("UPDATE \"Kelv2026\" SET \"UserName\" = 'ANNA' WHERE \"DCLNO\" = 2");
    EXPECT_EQ(rs.GetText("UserName"), "ANNA");

    otherWorkstation("UPDATE \"Kelv2026\" SET \"UserName\" = 'BEN' WHERE \"DCLNO\" = 2");
    EXPECT_EQ(rs.GetText("UserName"), "BEN");
}

// The next file number is the last row in PERSNUM order plus one: a row another
// workstation added after the recordset was opened must be part of that order.
TEST_F(DataSafetyTest, ARowAddedByOtherMeansIsInTheRecordsetsOrder) {
    auto rs = d->OpenRecordset("Kelv2026");
    rs.SetIndex("PERSNUM");
    otherWorkstation("INSERT INTO \"Kelv2026\" (\"DCLNO\") VALUES (4)");
    d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\") VALUES (5)");
    rs.MoveLast();
    EXPECT_EQ(rs.GetDouble("DCLNO"), 5.0);
    EXPECT_EQ(rs.RecordCount(), 5);
    rs.MovePrevious();
    EXPECT_EQ(rs.GetDouble("DCLNO"), 4.0);

    // The current row deleted by other means: a walk goes on with the row that followed it.
    rs.Seek("=", 2.0);
    otherWorkstation("DELETE FROM \"Kelv2026\" WHERE \"DCLNO\" = 2");
    rs.MoveNext();
    EXPECT_EQ(rs.GetDouble("DCLNO"), 3.0);
    rs.MovePrevious();
    EXPECT_EQ(rs.GetDouble("DCLNO"), 1.0);
}

// A level begun inside a guard and never closed (an exception between BeginTrans and its
// commit) must not keep the guard's transaction open: its rows would be committed by the
// next unrelated commit.
TEST_F(DataSafetyTest, AGuardRollsBackAlsoTheLevelsLeftOpenInsideIt) {
    try {
        db::Transaction t(*d);
        d->Execute("DELETE FROM \"Kelv2026\" WHERE \"DCLNO\" = 1");
        d->BeginTrans();
        d->Execute("DELETE FROM \"Kelv2026\" WHERE \"DCLNO\" = 2");
        throw std::runtime_error("save failed half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(d->InTransaction());
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM \"Kelv2026\"").toInt(), 3);

    // A commit with such a level still open would release only that level and report
    // success while the save stays uncommitted: it is refused, and nothing is kept.
    int number = 0;
    {
        db::Transaction t(*d);
        d->Execute("DELETE FROM \"Kelv2026\" WHERE \"DCLNO\" = 1");
        d->BeginTrans();
        try {
            t.commit();
        } catch (const db::Error& e) {
            number = e.number();
        }
    }
    EXPECT_EQ(number, 3000);
    EXPECT_FALSE(d->InTransaction());
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM \"Kelv2026\"").toInt(), 3);
}

// Values come back as they went in, whichever way they were written.
TEST_F(DataSafetyTest, ValuesKeepTheirFormOnEveryPath) {
    d->CreateTable("Vals", {Col("In Use", FieldType::Boolean), Col("Ref", FieldType::Text, 10),
                            Col("Flag", FieldType::Boolean), Col("When", FieldType::Date)});
    const QDateTime at(QDate(1899, 12, 29), QTime(18, 0)); // a serial below 0 with a time
    d->Execute("INSERT INTO \"Vals\" (\"Ref\", \"Flag\", \"When\") VALUES (?, ?, ?)", {QString("0123"), -1, at});
    auto rs = d->OpenRecordset("Vals");
    rs.AddNew();
    rs.SetField("Ref", QString("0045"));
    rs.SetField("Flag", 1); // a check box's 1 stays 1
    rs.SetField("When", at);
    rs.Update();
    const auto r = d->Query("SELECT \"Ref\", \"Flag\", \"When\" FROM \"Vals\" ORDER BY rowid");
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0][0].toString(), "0123");
    EXPECT_EQ(r.rows[0][1].toInt(), -1);
    EXPECT_DOUBLE_EQ(r.rows[0][2].toDouble(), -1.75);
    EXPECT_EQ(r.rows[1][0].toString(), "0045");
    EXPECT_EQ(r.rows[1][1].toInt(), 1);
    EXPECT_DOUBLE_EQ(r.rows[1][2].toDouble(), -1.75);
}

// Rows added, edited and deleted through a recordset inside a transaction that is then
// rolled back (by Rollback, or by a guard that goes without commit): the recordset shows
// what is stored, not what was rolled back.
TEST_F(DataSafetyTest, ARollbackIsSeenByOpenRecordsets) {
    enum class Change { Add, Edit, Delete };
    enum class Undo { Rollback, Guard };
    for (const Change change : {Change::Add, Change::Edit, Change::Delete})
        for (const Undo undo : {Undo::Rollback, Undo::Guard})
            for (const bool indexed : {false, true}) {
                auto rs = d->OpenRecordset("Kelv2026");
                if (indexed) rs.SetIndex("PERSNUM");
                rs.MoveLast();
                EXPECT_EQ(rs.GetText("UserName"), "");
                {
                    std::unique_ptr<db::Transaction> guard;
                    if (undo == Undo::Guard)
                        guard = std::make_unique<db::Transaction>(*d);
                    else
                        d->BeginTrans();
                    switch (change) {
                    case Change::Add:
                        rs.AddNew();
                        rs.SetField("DCLNO", 9);
                        rs.Update();
                        break;
                    case Change::Edit:
                        rs.Edit();
                        rs.SetField("UserName", "ANNA");
                        rs.Update();
                        break;
                    case Change::Delete: rs.Delete(); break;
                    }
                    if (undo == Undo::Rollback) d->Rollback();
                }
                const std::string what =
                    std::to_string(int(change)) + "/" + std::to_string(int(undo)) + "/" + std::to_string(indexed);
                EXPECT_EQ(rs.RecordCount(), 3) << what;
                rs.MoveLast();
                EXPECT_EQ(rs.GetDouble("DCLNO"), 3.0) << what;
                EXPECT_EQ(rs.GetText("UserName"), "") << what;
                int walked = 0;
                for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) ++walked;
                EXPECT_EQ(walked, 3) << what;
            }
}

// The same on this connection: a save that deletes a client's rows by SQL and adds
// another's gives the new row the deleted one's rowid; the recordset still on the deleted
// client deletes nothing.
TEST_F(DataSafetyTest, ARowidGivenAgainBySqlOnThisConnectionIsNotDeleted) {
    auto rs = d->OpenRecordset("Kelv2026");
    rs.MoveLast();
    ASSERT_EQ(rs.GetDouble("DCLNO"), 3.0);
    d->Execute("DELETE FROM \"Kelv2026\" WHERE \"DCLNO\" = 3");
    d->Execute("INSERT INTO \"Kelv2026\" (\"DCLNO\", \"UserName\") VALUES (4, 'BEN')");
    try {
        rs.Delete();
        ADD_FAILURE() << "deleted the row of client 4";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), 3167);
    }
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM \"Kelv2026\" WHERE \"DCLNO\" = 4").toInt(), 1);
}
