// The save of the open person as a new file: the file number, the working and master
// rows of the new record, Save As, a failed copy and its retry.

#include "store/person_store_fixture.h"

#include "data/ClientData.h"
#include "data/schema/schema_tables.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/network_session.h"
#include "store/records/file_commands.h"
#include "store/records/client_bindings.h"
#include "store/records/person_store.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class SaveNew : public PersonStoreTest {
  protected:
    void SetUp() override {
        PersonStoreTest::SetUp();
        auto& app = data::CD().app;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        RegisterLogOn("Anna", "tok-a");
    }
    QVariant Value(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        const QVariant v = d->Scalar(sql, params);
        d->Close();
        return v;
    }
    void Run(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        d->Execute(sql, params);
        d->Close();
    }
    // The rows of `key` in every per-person table of the file at `path`.
    int RowsOf(const QString& path, double key) {
        auto d = db::Database::Open(path);
        int n = 0;
        for (const auto& t : store::PersonDescriptor().keyed)
            n += d->Scalar(QString("SELECT count(*) FROM %1 WHERE DCLNO = ?").arg(db::Quote(t.table)), {key}).toInt();
        d->Close();
        return n;
    }
    void NewPerson(int g) { testing_support::NewPerson(g, work); }
};

TEST_F(SaveNew, TheNextFileNumber) {
    const struct {
        std::vector<int> stored;
        double expected; // 0: refused
    } cases[] = {{{3, 41, 7}, 42}, {{}, 1}, {{32766}, 32767}, {{32767}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Run(masters.person, "DELETE FROM Kelv2026");
        Run(masters.person, QString("DELETE FROM %1").arg(schema::FileNumberTable));
        for (int k : c.stored) Run(masters.person, "INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (?, 'Stored')", {k});
        Run(work, "DELETE FROM Kelv2026");
        NewPerson(5);
        const auto r = store::SAVESUB();
        if (c.expected == 0) {
            EXPECT_FALSE(r.saved);
            EXPECT_EQ(r.step.number, db::err::Overflow);
            EXPECT_FALSE(r.failure.isEmpty());
            EXPECT_EQ(Value(masters.person, "SELECT count(*) FROM Kelv2026").toInt(), 1);
            EXPECT_EQ(Value(work, "SELECT count(*) FROM Kelv2026").toInt(), 0);
            EXPECT_FALSE(data::FileOf(data::Kind::Person).stored);
            EXPECT_EQ(data::FileOf(data::Kind::Person).number, 0);
            continue;
        }
        ASSERT_TRUE(r.saved) << r.failure.toStdString();
        EXPECT_EQ(r.number, c.expected);
        EXPECT_EQ(data::FileOf(data::Kind::Person).number, c.expected);
        EXPECT_EQ(data::FileOf(data::Kind::Person).listsKey(), c.expected);
        EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
        EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
        EXPECT_EQ(StoredGeneration(masters.person, c.expected), 5);
        EXPECT_EQ(StoredGeneration(work, c.expected), 5);
        // Held by this log-on; the first save's own working row is not an off-line save.
        EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", c.expected), (QStringList{"Anna", "tok-a"}));
        EXPECT_EQ(Value(work, "SELECT TempSave FROM Kelv2026 WHERE DCLNO = ?", {c.expected}).toInt(), 0);
    }
}

TEST_F(SaveNew, ADeletedFilesNumberIsNeverGivenAgain) {
    NewPerson(5);
    ASSERT_TRUE(store::SAVESUB().saved);
    NewPerson(6);
    ASSERT_TRUE(store::SAVESUB().saved);
    ASSERT_EQ(data::FileOf(data::Kind::Person).number, 2);
    store::DeletePersonFromMaster(masters.person, 2, {"Anna", "tok-a"});
    NewPerson(7);
    ASSERT_TRUE(store::SAVESUB().saved);
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 3);
    // A second row of a number is refused by the index.
    EXPECT_THROW(Run(masters.person, "INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (3, 'Twin')"), db::Error);
}

TEST_F(SaveNew, ASecondSaveGoesOverTheNewRecord) {
    NewPerson(5);
    ASSERT_TRUE(store::SAVESUB().saved);
    auto& p = data::CD().person;
    const double key = data::FileOf(data::Kind::Person).number;
    p.Surname = "9";
    const auto r = store::EDITSAVE();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(Value(masters.person, "SELECT count(*) FROM Kelv2026").toInt(), 1);
    EXPECT_EQ(Value(masters.person, "SELECT Surname FROM Kelv2026 WHERE DCLNO = ?", {key}).toString(), "9");
}

TEST_F(SaveNew, TheNewRecordsOwnColumnsAndEveryColumnTravels) {
    NewPerson(5);
    auto& p = data::CD().person;
    p.CGTAssets.resize(3);
    p.CGTMaxNum = 2;
    p.CGTAssets[1].SB750PortDed = 1234;
    p.CGTAssets[2].AssetDesc = "Shares";
    p.Certificates.resize(2);
    p.Certificates[1].CertNo_1 = "IRP5-2";
    p.lumps(2026).RetrenchmentLumps = 5000;
    p.LSAmt = 750000;
    ASSERT_TRUE(store::SAVESUB().saved);
    const double key = data::FileOf(data::Kind::Person).number;
    EXPECT_EQ(Value(masters.person, "SELECT SB750PortDed FROM CGTDetails WHERE DCLNO = ? AND CGTAssetNum = 1", {key})
                  .toDouble(),
              1234);
    EXPECT_EQ(
        Value(masters.person, "SELECT AssetDesc FROM CGTDetails WHERE DCLNO = ? AND CGTAssetNum = 2", {key}).toString(),
        "Shares");
    EXPECT_EQ(Value(masters.person, "SELECT count(*) FROM IRP5IncDed WHERE DCLNO = ? AND MaxNum = 2", {key}).toInt(),
              2);
    EXPECT_EQ(
        Value(masters.person, "SELECT count(*) FROM IRP5IncDed WHERE DCLNO = ? AND RetrenchmentLumps2026 = 5000", {key})
            .toInt(),
        2);
    EXPECT_EQ(
        Value(masters.person, "SELECT CertNo_1 FROM IRP5IncDed WHERE DCLNO = ? ORDER BY rowid DESC", {key}).toString(),
        "IRP5-2");
    EXPECT_EQ(Value(masters.person, "SELECT LSAmt FROM DDLivAnn WHERE DCLNO = ?", {key}).toDouble(), 750000);
    for (const char* col : {"INC14", "INC14A", "inc15", "ControlNum"})
        EXPECT_EQ(Value(masters.person, QString("SELECT %1 FROM Kelv2026 WHERE DCLNO = ?").arg(col), {key}),
                  QVariant(0))
            << col;
    // The save over the record leaves ControlNum and INC14 as the row holds them.
    Run(work, "UPDATE Kelv2026 SET ControlNum = 77, INC14 = 12 WHERE DCLNO = ?", {key});
    ASSERT_TRUE(store::EDITSAVE().saved);
    EXPECT_EQ(Value(masters.person, "SELECT ControlNum FROM Kelv2026 WHERE DCLNO = ?", {key}).toInt(), 77);
    EXPECT_EQ(Value(masters.person, "SELECT INC14 FROM Kelv2026 WHERE DCLNO = ?", {key}).toInt(), 12);
    EXPECT_EQ(Value(masters.person, "SELECT count(*) FROM DDLivAnn WHERE DCLNO = ?", {key}).toInt(), 1);
}

TEST_F(SaveNew, SaveAsOfAStoredFile) {
    // File 12 opened and held, its list rows in the working twins under 12.
    Run(masters.person, "INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (12, 'x', 'Anna', 'tok-a')");
    Run(masters.person,
        QString("INSERT INTO %1 (%2) VALUES (56)").arg(schema::FileNumberTable, schema::FileNumberColumn));
    auto& p = data::CD().person;
    FillGeneration(p, 12, 7, work); // 3 list rows under 12
    p.LSAmt = 100;
    ASSERT_TRUE(store::EDITSAVE().saved);
    p.LSAmt = 200;
    const auto r = store::SaveAsNew(data::Kind::Person, store::SaveNewMode::SaveAs);
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(r.number, 57);
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 57);
    EXPECT_EQ(Value(work, "SELECT count(*) FROM TempSITEPAYE WHERE DCLNO = 12").toInt(), 0);
    EXPECT_EQ(Value(work, "SELECT count(*) FROM TempSITEPAYE WHERE DCLNO = 57").toInt(), 3);
    EXPECT_EQ(StoredGeneration(work, 57), 7);
    EXPECT_EQ(Value(work, "SELECT count(*) FROM Kelv2026 WHERE DCLNO = 12").toInt(), 1); // kept beside
    // The living annuity's working row moves to the new number; the master keeps 12's.
    EXPECT_EQ(Value(work, "SELECT count(*) FROM DDLivAnn WHERE DCLNO = 12").toInt(), 0);
    EXPECT_EQ(Value(work, "SELECT LSAmt FROM DDLivAnn WHERE DCLNO = 57").toDouble(), 200);
    EXPECT_EQ(StoredGeneration(masters.person, 12), 7);
    EXPECT_EQ(StoredGeneration(masters.person, 57), 7);
    EXPECT_EQ(Value(masters.person, "SELECT LSAmt FROM DDLivAnn WHERE DCLNO = 12").toDouble(), 100);
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 12), (QStringList{"", ""}));
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 57), (QStringList{"Anna", "tok-a"}));
}

TEST_F(SaveNew, SaveAsOfAnotherLogOnsHoldIsNotReleased) {
    Run(masters.person, "INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (4, 'x', 'Ben', 'tok-b')");
    auto& p = data::CD().person;
    FillGeneration(p, 4, 7, work);
    ASSERT_TRUE(store::SaveAsNew(data::Kind::Person, store::SaveNewMode::SaveAs).saved);
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 4), (QStringList{"Ben", "tok-b"}));
}

TEST_F(SaveNew, AnOfflineSaveStoredAsNewLeavesTheWorkingCopy) {
    NewPerson(5);
    ASSERT_TRUE(store::SaveOverFile(data::Kind::Person, store::SaveOverMode::OffLine).saved);
    ASSERT_EQ(data::FileOf(data::Kind::Person).number, worktables::PlaceholderKey);
    const auto r = store::SAVESUB();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_FALSE(data::CD().app.PersonTempSave);
    EXPECT_EQ(StoredGeneration(masters.person, r.number), 5);
    EXPECT_EQ(Value(work, "SELECT count(*) FROM Kelv2026 WHERE DCLNO = 999999").toInt(), 0);
    EXPECT_EQ(Value(work, "SELECT count(*) FROM SITEPAYE WHERE DCLNO = 999999").toInt(), 0);
}

// A save as new whose copy failed keeps its number for the retry only in the master that
// gave it: the practice moved to another master (located anew) in between, the retry takes
// a number of that master's own and never stores over the client it holds under the old
// number.
TEST_F(SaveNew, ANumberAnotherMasterGaveIsNotTakenIntoThisOne) {
    NewPerson(8);
    Run(masters.person, "CREATE TRIGGER kfail BEFORE INSERT ON Kelv2026 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const auto failed = store::SAVESUB();
    Run(masters.person, "DROP TRIGGER kfail");
    ASSERT_FALSE(failed.saved);
    ASSERT_EQ(failed.number, 1);
    // Another master, which holds its own client 1.
    const QString other = folder.file("other/Kelv2026Lan.Mdb");
    QDir().mkpath(QFileInfo(other).path());
    ASSERT_TRUE(QFile::copy(masters.person, other));
    Run(other, "INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (1, 'Other')");
    data::CD().app.DbPathPersonMain = other;
    const auto retry = store::SAVESUB();
    ASSERT_TRUE(retry.saved) << retry.failure.toStdString();
    EXPECT_EQ(retry.number, 2);
    EXPECT_EQ(Value(other, "SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Other");
    EXPECT_EQ(StoredGeneration(other, 2), 8);
}

TEST_F(SaveNew, AFailedCopyLeavesNothingAndTheRetryKeepsItsNumber) {
    // Rows in every table the person fills, so each insert fires its table's trigger.
    const auto& d = store::PersonDescriptor();
    {
        auto w = db::Database::Open(work);
        db::Transaction tr(*w);
        w->Execute("INSERT INTO GDIntermediarySetup (\"Intermediary Code\") VALUES ('X1')");
        for (const auto& t : worktables::PersonCatalogue().tables)
            if (QString(t.table) != "SITEPAYE") // FillGeneration's own
                w->Execute(QString("INSERT INTO %1 (DCLNO) VALUES (999999)").arg(db::Quote(t.twin)));
        tr.commit();
        w->Close();
    }
    std::vector<QString> tables{d.sharedTable};
    for (const auto& t : d.keyed) tables.push_back(t.table);
    int g = 20;
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        ++g;
        NewPerson(g);
        auto& p = data::CD().person;
        p.CGTAssets.resize(2);
        p.CGTMaxNum = 1;
        Run(masters.person,
            QString("CREATE TRIGGER kfail BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(db::Quote(table)));
        const auto failed = store::SAVESUB();
        Run(masters.person, "DROP TRIGGER kfail");
        const bool fired = !failed.saved;
        if (fired) {
            EXPECT_FALSE(failed.failure.isEmpty());
            EXPECT_FALSE(data::FileOf(data::Kind::Person).stored);
            EXPECT_EQ(data::FileOf(data::Kind::Person).number, 0);
            EXPECT_EQ(data::FileOf(data::Kind::Person).listsKey(), worktables::PlaceholderKey);
            EXPECT_EQ(RowsOf(masters.person, failed.number), 0);
            // The screens still find the list rows where they were.
            EXPECT_EQ(Value(work, "SELECT count(*) FROM TempPFCC WHERE DCLNO = 999999").toInt(), 1);
            const auto retry = store::SAVESUB();
            ASSERT_TRUE(retry.saved) << retry.failure.toStdString();
            EXPECT_EQ(retry.number, failed.number);
        }
        const double key = data::FileOf(data::Kind::Person).number;
        EXPECT_EQ(StoredGeneration(masters.person, key), g);
        auto m = db::Database::Open(masters.person);
        for (const auto& t : worktables::PersonCatalogue().tables)
            EXPECT_EQ(
                m->Scalar(QString("SELECT count(*) FROM %1 WHERE DCLNO = ?").arg(db::Quote(t.table)), {key}).toInt(),
                QString(t.table) == "SITEPAYE" ? g % 4 : 1)
                << t.table;
        // The practice's rows are the set-up window's to write, never a save's.
        EXPECT_EQ(m->Scalar("SELECT count(*) FROM GDIntermediarySetup").toInt(), 0);
        m->Close();
        // The next person starts with its own list rows under the placeholder.
        auto w = db::Database::Open(work);
        db::Transaction tr(*w);
        for (const auto& t : worktables::PersonCatalogue().tables)
            w->Execute(QString("UPDATE %1 SET DCLNO = 999999").arg(db::Quote(t.twin)));
        tr.commit();
        w->Close();
    }
}

// No save leaves the person: Initialise's save keeps him open, stored and locked, and its
// leave unloads him afterwards, once his windows are closed.
TEST_F(SaveNew, TheSaveKeepsThePersonOpenAndTheUnloadAfterItLeavesHim) {
    NewPerson(5);
    const auto r = store::SAVESUB();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, r.number);
    EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
    EXPECT_FALSE(data::CD().person.Surname.isEmpty());
    EXPECT_EQ(Value(work, "SELECT count(*) FROM Kelv2026").toInt(), 1);
    const store::UnloadResult u = store::NEWUNLOAD();
    EXPECT_TRUE(u.empty.ok()) << u.empty.description.toStdString();
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 0);
    EXPECT_FALSE(data::FileOf(data::Kind::Person).stored);
    EXPECT_EQ(StoredGeneration(masters.person, r.number), 5);
    EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", r.number), (QStringList{"", ""}));
    EXPECT_EQ(Value(work, "SELECT count(*) FROM Kelv2026").toInt(), 0);
}

// A log-off leaves the person as an unload does: after it and a new log-on in the same
// run, the next new person is a new file under a new number, holding none of the last
// person's rows (his itemised lines under the placeholder included), whether the last one
// was saved as new or dropped at the log-off; the master's earlier client is unchanged.
TEST_F(SaveNew, ALogOffLeavesTheNextLogOnsNewPersonNothingOfTheLast) {
    for (const bool savedAsNew : {true, false}) {
        SCOPED_TRACE(savedAsNew ? "the last person saved as new" : "the last person dropped");
        LogOnAsInRegister("Anna", "tok-a");
        NewPerson(5); // one itemised PAYE line, under the placeholder
        double last = 0;
        if (savedAsNew) {
            const auto r = store::SAVESUB();
            ASSERT_TRUE(r.saved) << r.failure.toStdString();
            last = r.number;
            ASSERT_TRUE(data::FileOf(data::Kind::Person).stored);
        }
        ASSERT_TRUE(store::FinishLogOff().step.ok());
        EXPECT_FALSE(data::FileOf(data::Kind::Person).stored);
        EXPECT_EQ(data::FileOf(data::Kind::Person).number, 0);
        EXPECT_FALSE(data::FileOf(data::Kind::Person).stored);
        EXPECT_EQ(Value(work, "SELECT count(*) FROM TempSITEPAYE").toInt(), 0);

        LogOnAsInRegister("Anna", "tok-b");
        data::CD().person.Surname = "Next";
        const auto next = store::SAVESUB();
        ASSERT_TRUE(next.saved) << next.failure.toStdString();
        EXPECT_NE(next.number, last);
        EXPECT_EQ(Value(masters.person, "SELECT Surname FROM Kelv2026 WHERE DCLNO = ?", {next.number}).toString(),
                  "Next");
        EXPECT_EQ(Value(masters.person, "SELECT count(*) FROM SITEPAYE WHERE DCLNO = ?", {next.number}).toInt(), 0);
        EXPECT_EQ(Value(masters.person, "SELECT count(*) FROM CARALL WHERE DCLNO = ?", {next.number}).toInt(), 0);
        if (savedAsNew) {
            EXPECT_EQ(StoredGeneration(masters.person, last), 5);
        }
        ASSERT_TRUE(store::FinishLogOff().step.ok());
    }
}

} // namespace
