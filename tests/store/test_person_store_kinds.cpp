// The person store on both kinds of practice server: the server folder's SQLite files and
// a PostgreSQL server. The same saves, opens, numbers and deletes, judged by the same
// checks (a server master is judged through a snapshot in a file of the master's layout).

#include "store/commit_kill.h"
#include "store/save_log.h"
#include "store/network_fixture.h"
#include "store/person_store_fixture.h"
#include "store/server_fixture.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "data/schema/server_schema.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/master.h"
#include "store/records/person_open.h"
#include "store/records/person_store.h"
#include "store/server/server_master.h"
#include "support/PgServer.h"

#include <QDate>
#include <QFile>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <thread>
#include <unistd.h>

using namespace testing_support;

namespace {

enum class Kind { Folder, Server };

std::string KindName(const testing::TestParamInfo<Kind>& i) {
    return i.param == Kind::Folder ? "ServerFolder" : "PostgreSQL";
}

class PersonOnBothKinds : public PersonStoreTest, public testing::WithParamInterface<Kind> {
  protected:
    void SetUp() override {
        PersonStoreTest::SetUp();
        folderPerson = masters.person;
        if (GetParam() == Kind::Server) {
            ServerMasters s = MakeServerMasters();
            ASSERT_FALSE(HasFailure());
            location = s.masters.person;
            data::CD().app.DbPathPersonMain = location;
        } else {
            location = masters.person;
        }
    }
    bool onServer() const { return GetParam() == Kind::Server; }
    // A fresh working copy, made from the folder's master file (a server has no file).
    void MakeWorking(const QString& path) { MakeWorkingCopy(folderPerson, path, "Kelv2026"); }

    void AddPersons(int n) {
        for (int i = 1; i <= n; ++i) {
            if (onServer())
                OnServer(location, "INSERT INTO \"Kelv2026\" (\"DCLNO\", \"Surname\") VALUES ($1, $2)",
                         {double(i), QString("Client %1").arg(i)});
            else {
                auto d = db::Database::Open(location);
                d->Execute("INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (?, ?)", {i, QString("Client %1").arg(i)});
                d->Close();
            }
        }
    }
    void LockRow(double key, const QString& name, const QString& token) {
        if (onServer())
            OnServer(location, "UPDATE \"Kelv2026\" SET \"UserName\" = $1, \"LockToken\" = $2 WHERE \"DCLNO\" = $3",
                     {name, token, key});
        else
            Lock(location, "Kelv2026", "DCLNO", key, name, token);
    }
    // The master as a file the folder's checks read.
    QString Snapshot() {
        if (!onServer()) return location;
        return SnapshotOf(location, folderPerson, folder.file("snapshot.mdb"));
    }
    QVariant Value(const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(Snapshot());
        const QVariant v = d->Scalar(sql, params);
        d->Close();
        return v;
    }
    QStringList LockOfRow(double key) {
        auto d = db::Database::Open(Snapshot());
        const auto q =
            d->Query("SELECT COALESCE(UserName, ''), COALESCE(LockToken, '') FROM Kelv2026 WHERE DCLNO = ?", {key});
        d->Close();
        if (q.rows.empty()) return {};
        return {q.rows[0][0].toString(), q.rows[0][1].toString()};
    }

    QString folderPerson, location;
};

TEST_P(PersonOnBothKinds, ASaveReplacesTheMasterRowsWholeAndKeepsTheLock) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    LockRow(2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    auto r = store::EDITSAVE();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(StoredGeneration(Snapshot(), 2), 5);
    EXPECT_EQ(StoredGeneration(work, 2), 5);
    EXPECT_EQ(LockOfRow(2), (QStringList{"Anna", "tok-a"}));
    EXPECT_EQ(Value("SELECT LastUserName FROM Kelv2026 WHERE DCLNO = 2").toString(), "Anna");
    EXPECT_EQ(Value("SELECT DateLastSaved FROM Kelv2026 WHERE DCLNO = 2").toDouble(),
              vb::FromQDate(QDate::currentDate()));
    EXPECT_EQ(Value("SELECT Surname FROM Kelv2026 WHERE DCLNO = 1").toString(), "Client 1");
    // A list emptied since loses its master rows; a second save never doubles rows.
    FillGeneration(p, 2, 8, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    ASSERT_TRUE(store::EDITSAVE().saved);
    EXPECT_EQ(StoredGeneration(Snapshot(), 2), 8);
    EXPECT_EQ(Value("SELECT count(*) FROM SITEPAYE WHERE DCLNO = 2").toInt(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM Kelv2026 WHERE DCLNO = 2").toInt(), 1);
}

TEST_P(PersonOnBothKinds, ASaveAfterATakeOverIsRefusedAndWritesNothing) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    LockRow(2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    LockRow(2, "Ben", "tok-b"); // Ben took the file over elsewhere
    FillGeneration(p, 2, 6, work);
    const auto r = store::EDITSAVE();
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.step.number, db::err::LockedByOther);
    EXPECT_EQ(StoredGeneration(Snapshot(), 2), 5);
    EXPECT_EQ(LockOfRow(2), (QStringList{"Ben", "tok-b"}));
}

TEST_P(PersonOnBothKinds, AnOpenTakesTheLockCopiesThePersonAndARefusedOneSaysWhoHoldsIt) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    LockRow(2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 7, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    ASSERT_TRUE(store::ReleaseClientLock(store::PersonDescriptor(), location, 2, "Anna", "tok-a"));
    EXPECT_EQ(LockOfRow(2), (QStringList{"", ""}));
    // Another workstation's working copy: empty, the person comes from the master.
    MakeWorking(work + ".fresh");
    data::CD().app.DbPathPersonWork = work + ".fresh";
    LogOnAsInRegister("Ben", "tok-b");
    const auto opened = store::OpenPerson(2);
    ASSERT_TRUE(opened.ok()) << opened.failure.toStdString();
    EXPECT_EQ(data::CD().person.Surname, "7");
    EXPECT_EQ(StoredGeneration(work + ".fresh", 2), 7);
    EXPECT_EQ(LockOfRow(2), (QStringList{"Ben", "tok-b"}));
    LogOnAsInRegister("Anna", "tok-a");
    const auto refused = store::OpenPerson(2);
    EXPECT_EQ(refused.outcome, store::OpenOutcome::Locked);
    EXPECT_EQ(refused.holder, "Ben");
    EXPECT_EQ(store::OpenPerson(99).outcome, store::OpenOutcome::NoSuchFile);
}

TEST_P(PersonOnBothKinds, NewNumbersClimbPastEveryNumberGivenOrDeleted) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    EXPECT_EQ(store::AllocateFileNumber(location), 4);
    EXPECT_EQ(store::AllocateFileNumber(location), 5);
    LockRow(3, "Anna", "tok-a");
    store::DeletePersonFromMaster(location, 3, {"Anna", "tok-a"});
    EXPECT_EQ(Value("SELECT count(*) FROM Kelv2026 WHERE DCLNO = 3").toInt(), 0);
    // A deleted number is never given again.
    LockRow(1, "Ben", "tok-b");
    try {
        store::DeletePersonFromMaster(location, 1, {"Anna", "tok-a"});
        FAIL() << "deleted a file Ben holds";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::LockedByOther);
        EXPECT_TRUE(e.description().contains("Ben")) << e.what();
    }
    EXPECT_EQ(store::AllocateFileNumber(location), 6);
}

TEST_P(PersonOnBothKinds, ASaveAsNewStoresThePersonUnderANewNumberHeldByTheLogOn) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    NewPerson(4, work);
    const auto r = store::SAVESUB();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(r.number, 4);
    EXPECT_EQ(StoredGeneration(Snapshot(), 4), 4);
    EXPECT_EQ(LockOfRow(4), (QStringList{"Anna", "tok-a"}));
}

// The practice's intermediary row belongs to no person: two workstations saving their
// persons at once for a while, each also setting the practice's intermediary now and then
// (the set-up window's write), leave the master holding it once, as the last set it.
TEST_P(PersonOnBothKinds, SavesAtOnceLeaveThePracticesIntermediaryRowOnce) {
    AddPersons(2);
    data::CD().app.MasterBusyTimeoutMs = 60000;
    auto workstation = [&](int proc) {
        return [=, this] {
            auto& app = data::CD().app;
            LogOnAsInRegister(QString("User %1").arg(proc), QString("tok-%1").arg(proc));
            app.DbPathPersonWork = folder.file(QString("ws%1/Kelv2026.mdb").arg(proc));
            MakeWorking(app.DbPathPersonWork);
            auto setIntermediary = [&](int seq) {
                auto w = db::Database::Open(app.DbPathPersonWork);
                w->Execute("DELETE FROM GDIntermediarySetup");
                w->Execute(
                    "INSERT INTO GDIntermediarySetup (\"Intermediary Initials\", \"Intermediary Code\") VALUES (?, ?)",
                    {QString("WS%1").arg(proc), QString("%1-%2").arg(proc).arg(seq)});
                w->Close();
                store::StorePracticeRows(store::PersonDescriptor(), app.DbPathPersonMain, app.DbPathPersonWork);
            };
            setIntermediary(0);
            const double key = proc;
            if (!store::CheckOrTakeLock(store::PersonDescriptor(), app.DbPathPersonMain, key,
                                        {app.CurrentUserName, app.LogonToken}, true))
                return 3;
            for (int seq = 1; seq <= 60; ++seq) {
                FillGeneration(data::CD().person, key, proc * 1000 + seq, app.DbPathPersonWork);
                const auto r = store::EDITSAVE();
                if (!r.saved) {
                    std::fprintf(stderr, "save %d of %d: %s\n", seq, proc, qPrintable(r.failure));
                    return 4;
                }
                if (seq % 15 == 0) setIntermediary(seq);
            }
            return 0;
        };
    };
    Child a = StartChild(workstation(1));
    Child b = StartChild(workstation(2));
    EXPECT_EQ(a.Wait(), 0);
    EXPECT_EQ(b.Wait(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM GDIntermediarySetup").toInt(), 1);
    const QString code = Value("SELECT \"Intermediary Code\" FROM GDIntermediarySetup").toString();
    EXPECT_TRUE(code == "1-60" || code == "2-60") << code.toStdString();
    EXPECT_EQ(StoredGeneration(Snapshot(), 1), 1060);
    EXPECT_EQ(StoredGeneration(Snapshot(), 2), 2060);
}

// A master older saves left holding copies of the practice's intermediary row keeps the
// newest alone after the log-on's upgrade; one row, or none, is left as it is.
TEST_P(PersonOnBothKinds, TheLogOnsUpgradeBringsTheIntermediaryCopiesBackToTheNewest) {
    const struct {
        QStringList codes; // in the order written
        QStringList left;
    } cases[] = {{{"A", "B", "C", "B"}, {"B"}}, {{"Only"}, {"Only"}}, {{}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes.join(",").toStdString());
        auto exec = [&](const QString& fileSql, const QString& serverSql, const QVariantList& params) {
            if (onServer()) {
                OnServer(location, serverSql, params);
                return;
            }
            auto d = db::Database::Open(location);
            d->Execute(fileSql, params);
            d->Close();
        };
        exec("DELETE FROM GDIntermediarySetup", "DELETE FROM \"GDIntermediarySetup\"", {});
        for (const QString& code : c.codes)
            exec("INSERT INTO GDIntermediarySetup (\"Intermediary Code\") VALUES (?)",
                 "INSERT INTO \"GDIntermediarySetup\" (\"Intermediary Code\") VALUES ($1)", {code});
        QHash<QString, bool> built;
        bool added = false;
        const auto r = store::Master::At(location)->upgrade(store::ServerFileKind::PersonMaster, built, added);
        ASSERT_TRUE(r.ok()) << r.description.toStdString();
        auto d = db::Database::Open(Snapshot());
        QStringList left;
        for (const auto& row : d->Query("SELECT \"Intermediary Code\" FROM GDIntermediarySetup ORDER BY rowid").rows)
            left << row[0].toString();
        d->Close();
        EXPECT_EQ(left, c.left);
    }
}

// A person another program left under the working copy's placeholder number: the next save
// as new is given one above the counter, not refused as past the highest number.
TEST_P(PersonOnBothKinds, ASaveAsNewBesideAPersonUnderThePlaceholderNumberIsGivenTheNextNumber) {
    AddPersons(2);
    for (const char* sql : {"INSERT INTO Kelv2026 (DCLNO, Surname) VALUES (999999, 'Stray')",
                            "DELETE FROM FileNumberCounter", "INSERT INTO FileNumberCounter (HighestDclno) VALUES (5)"})
        ExecOn(location, sql, {"Kelv2026", "DCLNO", "Surname", "FileNumberCounter", "HighestDclno"});
    LogOnAsInRegister("Anna", "tok-a");
    NewPerson(4, work);
    const auto r = store::SAVESUB();
    ASSERT_TRUE(r.saved) << r.failure.toStdString();
    EXPECT_EQ(r.number, 6);
    EXPECT_EQ(StoredGeneration(Snapshot(), 6), 4);
    EXPECT_EQ(Value("SELECT Surname FROM Kelv2026 WHERE DCLNO = 999999").toString(), "Stray");
}

// A file the folder's other workstation holds is busy by SQLite's own lock
// (test_master_db); a server holds rows, and waits for one as long as for a file.
class PersonOnServer : public PersonOnBothKinds {
  protected:
    void LostAnswerThenSaveNew(int nextGeneration, double nextNumber);
};

TEST_P(PersonOnServer, ARowHeldByAnotherSaveIsBusyNeverSaved) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    LockRow(2, "Anna", "tok-a");
    data::CD().app.MasterBusyTimeoutMs = 200;
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    // Another workstation's save holds the row (its transaction not yet ended).
    pg::Address a;
    ASSERT_TRUE(pg::ParseAddress(location.left(location.indexOf('#')), a));
    auto other = pg::Connection::Connect(a);
    other->Begin(false);
    other->Exec("SELECT 1 FROM \"Kelv2026Lan\".\"Kelv2026\" WHERE \"DCLNO\" = 2 FOR UPDATE");
    FillGeneration(p, 2, 6, work);
    const auto r = store::EDITSAVE();
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.step.outcome, store::StepOutcome::Busy) << r.failure.toStdString();
    other->Rollback();
    EXPECT_EQ(StoredGeneration(Snapshot(), 2), 5);
    // Once the other save ended, the same save goes through.
    const auto again = store::EDITSAVE();
    ASSERT_TRUE(again.saved) << again.failure.toStdString();
    EXPECT_EQ(StoredGeneration(Snapshot(), 2), 6);
}

// The server stopped at the moment the save commits (every server process ended at once):
// the save is reported failed, the person stays open, the server keeps the save before
// whole; once the server is back, the same save goes through.
TEST_P(PersonOnServer, TheServerStoppedMidSaveFailsTheSaveAndTheNextSucceeds) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    LockRow(2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    static bool stopped;
    stopped = false;
    const pg::CommitHook before = pg::SetCommitHook([] {
        if (!stopped) {
            stopped = true;
            PgServer::Shared().kill();
        }
    });
    FillGeneration(p, 2, 6, work);
    const auto r = store::EDITSAVE();
    pg::SetCommitHook(before);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.step.outcome, store::StepOutcome::NetworkLost) << r.failure.toStdString();
    EXPECT_TRUE(r.failure.contains("server")) << r.failure.toStdString();
    EXPECT_EQ(data::FileOf(data::Kind::Person).number, 2);
    EXPECT_TRUE(data::FileOf(data::Kind::Person).stored);
    PgServer::Shared(); // started again
    EXPECT_EQ(StoredGeneration(Snapshot(), 2), 5);
    EXPECT_EQ(LockOfRow(2), (QStringList{"Anna", "tok-a"}));
    const auto again = store::EDITSAVE();
    ASSERT_TRUE(again.saved) << again.failure.toStdString();
    EXPECT_EQ(StoredGeneration(Snapshot(), 2), 6);
}

// A save as new whose COMMIT went through but whose answer was lost: the save is told the
// server cannot be reached, and the master holds the person under its number. The next
// save as new finds that save by its stamp: the same person saved again is stored once,
// under the same number; another person gets a number of its own and never writes over it.
void PersonOnServer::LostAnswerThenSaveNew(int nextGeneration, double nextNumber) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    DropAnswerOfCommitStoring(location, "Kelv2026", "DCLNO", 4);
    NewPerson(4, work);
    const auto lost = store::SAVESUB();
    EXPECT_TRUE(StopDroppingCommitAnswers());
    EXPECT_FALSE(lost.saved);
    EXPECT_EQ(lost.step.number, db::err::NetworkLost3043) << lost.failure.toStdString();
    EXPECT_EQ(StoredGeneration(Snapshot(), 4), 4); // committed all the same

    NewPerson(nextGeneration, work);
    const auto next = store::SAVESUB();
    ASSERT_TRUE(next.saved) << next.failure.toStdString();
    EXPECT_EQ(next.number, nextNumber);
    EXPECT_EQ(StoredGeneration(Snapshot(), 4), 4);
    EXPECT_EQ(StoredGeneration(Snapshot(), nextNumber), nextGeneration);
    EXPECT_EQ(OnServer(location, "SELECT count(*) FROM \"Kelv2026\"").rows[0][0].toLongLong(), nextNumber == 4 ? 4 : 5);
    EXPECT_EQ(LockOfRow(nextNumber), (QStringList{"Anna", "tok-a"}));
    EXPECT_EQ(store::AllocateFileNumber(location), nextNumber + 1);
}

TEST_P(PersonOnServer, ANewPersonWhoseCommitAnswerWasLostIsNotWrittenOverByTheNext) { LostAnswerThenSaveNew(5, 5); }
TEST_P(PersonOnServer, ANewPersonWhoseCommitAnswerWasLostIsStoredOnceWhenSavedAgain) { LostAnswerThenSaveNew(4, 4); }

// Two saves at the very same moment on a practice server: the practice's intermediary row
// is held by another session while both saves start, so were a save to replace that row
// each would wait for it and then add its own. Let go once both wait (or both ended
// without waiting), the master still holds the row once.
TEST_P(PersonOnServer, TwoSavesAtTheSameMomentLeaveTheIntermediaryRowOnce) {
    AddPersons(2);
    data::CD().app.MasterBusyTimeoutMs = 60000;
    OnServer(location, "INSERT INTO \"GDIntermediarySetup\" (\"Intermediary Code\") VALUES ('Set')");
    pg::Address a;
    ASSERT_TRUE(pg::ParseAddress(location.left(location.indexOf('#')), a));
    auto holder = pg::Connection::Connect(a);
    holder->Begin(false);
    holder->Exec("SELECT 1 FROM \"Kelv2026Lan\".\"GDIntermediarySetup\" FOR UPDATE");
    // Watched from a session of its own (a transaction sees the sessions as they were at its start).
    auto watcher = pg::Connection::Connect(a);
    auto workstation = [&](int proc) {
        return [=, this] {
            auto& app = data::CD().app;
            LogOnAsInRegister(QString("User %1").arg(proc), QString("tok-%1").arg(proc));
            app.DbPathPersonWork = folder.file(QString("ws%1/Kelv2026.mdb").arg(proc));
            MakeWorking(app.DbPathPersonWork);
            auto w = db::Database::Open(app.DbPathPersonWork);
            w->Execute("INSERT INTO GDIntermediarySetup (\"Intermediary Code\") VALUES ('Set')");
            w->Close();
            if (!store::CheckOrTakeLock(store::PersonDescriptor(), app.DbPathPersonMain, proc,
                                        {app.CurrentUserName, app.LogonToken}, true))
                return 3;
            FillGeneration(data::CD().person, proc, proc * 10, app.DbPathPersonWork);
            const auto r = store::EDITSAVE();
            if (!r.saved) std::fprintf(stderr, "the save of %d: %s\n", proc, qPrintable(r.failure));
            const bool saved = r.saved;
            QFile done(folder.file(QString("done%1").arg(proc)));
            done.open(QIODevice::WriteOnly);
            return saved ? 0 : 4;
        };
    };
    Child one = StartChild(workstation(1));
    Child two = StartChild(workstation(2));
    // However slowly the machine runs: until both saves wait on the row or both are done.
    for (;;) {
        const qlonglong waiting =
            watcher
                ->Exec("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND datname = "
                       "current_database()")
                .rows[0][0]
                .toLongLong();
        const int done = int(QFile::exists(folder.file("done1"))) + int(QFile::exists(folder.file("done2")));
        if (waiting >= 2 || done == 2 || waiting + done >= 2) break;
        std::this_thread::yield();
    }
    holder->Commit();
    EXPECT_EQ(one.Wait(), 0);
    EXPECT_EQ(two.Wait(), 0);
    EXPECT_EQ(OnServer(location, "SELECT count(*) FROM \"GDIntermediarySetup\"").rows[0][0].toLongLong(), 1);
    EXPECT_EQ(StoredGeneration(Snapshot(), 1), 10);
    EXPECT_EQ(StoredGeneration(Snapshot(), 2), 20);
}

// What a value's rendering could change, through the save's statements sent together and
// the open's reads sent together: every column of every table of the person comes back
// from the server as the working copy held it, a double bit for bit, a text character for
// character, a null as null and an empty text as empty.
TEST_P(PersonOnServer, EveryValueComesBackExactlyThroughASaveAndAnOpen) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    LockRow(2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    ASSERT_TRUE(store::EDITSAVE().saved); // rows in every list table of the person
    const auto& d = store::PersonDescriptor();

    // The person row's own fields of each kind, from the same schema tables as the server's.
    std::vector<const schema::FieldDef*> doubles, dates, memos, texts;
    for (const auto& t : schema::ServerTables(schema::ServerPart::Person))
        if (QString(t.name) == d.clientTable)
            for (const auto& f : t.fields) {
                const QString n(f.name);
                if (n == "DCLNO" || n == "UserName" || n == "LockToken" || n == "SaveStamp" || n == "BaseStamp")
                    continue;
                if (f.type == schema::dao::Double) doubles.push_back(&f);
                if (f.type == schema::dao::Date) dates.push_back(&f);
                if (f.type == schema::dao::Memo) memos.push_back(&f);
                if (f.type == schema::dao::Text && f.size >= 10) texts.push_back(&f);
            }
    ASSERT_GE(doubles.size(), 5u);
    ASSERT_GE(dates.size(), 2u);
    ASSERT_GE(texts.size(), 3u);
    const double tricky[] = {0.1, 0.1 + 0.2, 1e-300, 5e-324, -DBL_MAX};
    QString memo;
    for (int i = 0; i < 4000; ++i)
        memo += QString("Line %1: O'Brién \"quoted\" \\ tab\t; $1 -- ").arg(i) + QChar(0x20AC) + "\n";
    {
        auto w = db::Database::Open(work);
        auto set = [&](const schema::FieldDef* f, const QVariant& v) {
            w->Execute(
                QString("UPDATE %1 SET %2 = ? WHERE DCLNO = 2").arg(db::Quote(d.clientTable), db::Quote(f->name)), {v});
        };
        for (size_t i = 0; i < std::size(tricky); ++i) set(doubles[i], tricky[i]);
        set(dates[0], 46022.75);          // 31/12/2025 18:00
        set(dates[1], 46022.0 + 1.0 / 3); // a third of a day past midnight
        if (!memos.empty()) set(memos[0], memo);
        set(texts[0], QVariant());  // null
        set(texts[1], QString("")); // empty, not null
        set(texts[2], QString("  blanks kept  "));
        w->Close();
    }
    // The whole of each keyed table of the person in the working copy at `path`.
    auto rowsOf = [&](const QString& path) {
        std::map<QString, db::QueryResult> all;
        auto w = db::Database::Open(path);
        for (const auto& t : d.keyed)
            all[t.table] = w->Query(QString("SELECT * FROM %1 WHERE DCLNO = 2 ORDER BY rowid").arg(db::Quote(t.table)));
        w->Close();
        return all;
    };
    const auto before = rowsOf(work);

    {
        auto server = store::ServerMaster::At(location);
        ASSERT_TRUE(server);
        server->replaceClient(d, work, 2, {"Anna", "tok-a"}, nullptr);
    }
    const QString second = folder.file("second/Kelv2026.mdb");
    MakeWorking(second);
    {
        auto server = store::ServerMaster::At(location);
        auto w = db::Database::Open(second);
        db::Transaction t(*w);
        store::EmptyClientTables(*w, "main", d);
        server->copyToWorking(d, *w, 2);
        t.commit();
        w->Close();
    }
    const auto after = rowsOf(second);

    int compared = 0;
    for (const auto& tbl : d.keyed) {
        SCOPED_TRACE(tbl.table);
        const auto& a = before.at(tbl.table);
        const auto& b = after.at(tbl.table);
        ASSERT_EQ(a.rows.size(), b.rows.size());
        QStringList skipped = {"in use", "username", "locktoken"};
        for (const QString& l : tbl.leftOut) skipped << l.toLower();
        for (size_t r = 0; r < a.rows.size(); ++r)
            for (int c = 0; c < a.columns.size(); ++c) {
                if (skipped.contains(a.columns[c].toLower())) continue;
                const int bc = b.columns.indexOf(a.columns[c]);
                ASSERT_GE(bc, 0) << a.columns[c].toStdString();
                const QVariant& x = a.rows[r][c];
                const QVariant& y = b.rows[r][bc];
                SCOPED_TRACE(a.columns[c].toStdString() + " = " + x.toString().left(30).toStdString());
                ASSERT_EQ(x.isNull(), y.isNull());
                if (x.typeId() == QMetaType::Double || y.typeId() == QMetaType::Double) {
                    const double dx = x.toDouble(), dy = y.toDouble();
                    EXPECT_EQ(std::memcmp(&dx, &dy, sizeof dx), 0) << QString::number(dy, 'g', 17).toStdString();
                } else {
                    EXPECT_EQ(x.toString(), y.toString());
                }
                ++compared;
            }
    }
    EXPECT_GT(compared, 200);
    // The tricky values themselves, as set (the working file kept them too).
    const auto& row = after.at(d.clientTable);
    auto value = [&](const schema::FieldDef* f) { return row.rows.at(0).at(row.columns.indexOf(f->name)); };
    for (size_t i = 0; i < std::size(tricky); ++i) {
        const double got = value(doubles[i]).toDouble();
        EXPECT_EQ(std::memcmp(&got, &tricky[i], sizeof got), 0) << doubles[i]->name;
    }
    EXPECT_EQ(value(dates[0]).toDouble(), 46022.75);
    EXPECT_EQ(value(dates[1]).toDouble(), 46022.0 + 1.0 / 3);
    if (!memos.empty()) {
        EXPECT_EQ(value(memos[0]).toString(), memo);
    }
    EXPECT_TRUE(value(texts[0]).isNull());
    EXPECT_FALSE(value(texts[1]).isNull());
    EXPECT_EQ(value(texts[1]).toString(), "");
    EXPECT_EQ(value(texts[2]).toString(), "  blanks kept  ");
}

// A column an upgrade adds while the program runs (another workstation's log-on) is
// copied by the next step: the layout this process read before is not used once the
// server's changed.
TEST_P(PersonOnServer, AColumnAddedOnTheServerIsCopiedByTheNextSave) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    LockRow(2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    ASSERT_TRUE(store::EDITSAVE().saved); // the layout read and kept
    OnServer(location, "ALTER TABLE \"Kelv2026\" ADD COLUMN \"AddedLater\" double precision");
    {
        auto w = db::Database::Open(work);
        w->Execute("ALTER TABLE Kelv2026 ADD COLUMN AddedLater DOUBLE");
        w->Execute("UPDATE Kelv2026 SET AddedLater = 0.1 WHERE DCLNO = 2");
        w->Close();
    }
    store::ServerMaster::At(location)->replaceClient(store::PersonDescriptor(), work, 2, {"Anna", "tok-a"}, nullptr);
    const pg::Rows r = OnServer(location, "SELECT \"AddedLater\" FROM \"Kelv2026\" WHERE \"DCLNO\" = 2");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].toDouble(), 0.1);
}

// The save's own check, inside its transaction and read with the lock: a master row
// another workstation saved since (a stamp the save does not accept) is never replaced;
// one it accepts is.
TEST_P(PersonOnServer, ASaveOverAStampItDoesNotAcceptIsRefusedInsideItsTransaction) {
    AddPersons(3);
    LogOnAsInRegister("Anna", "tok-a");
    LockRow(2, "Anna", "tok-a");
    auto& p = data::CD().person;
    FillGeneration(p, 2, 5, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    OnServer(location, "UPDATE \"Kelv2026\" SET \"SaveStamp\" = 'ben-stamp', \"LastUserName\" = 'Ben', "
                       "\"DateLastSaved\" = 46000.5 WHERE \"DCLNO\" = 2");
    FillGeneration(p, 2, 6, work);
    auto server = store::ServerMaster::At(location);
    const QStringList mine{"anna-stamp"};
    try {
        server->replaceClient(store::PersonDescriptor(), work, 2, {"Anna", "tok-a"}, &mine);
        ADD_FAILURE() << "replaced over another's save";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), store::SavedElsewhereNumber);
        EXPECT_TRUE(QString(e.what()).contains("Ben")) << e.what();
    }
    auto stamp = [&] {
        return OnServer(location, "SELECT \"SaveStamp\" FROM \"Kelv2026\" WHERE \"DCLNO\" = 2")
            .rows.at(0)
            .at(0)
            .toString();
    };
    EXPECT_EQ(stamp(), "ben-stamp"); // nothing written
    const QStringList accepted{"anna-stamp", "ben-stamp"};
    server->replaceClient(store::PersonDescriptor(), work, 2, {"Anna", "tok-a"}, &accepted);
    auto w = db::Database::Open(work);
    const QString working = w->Scalar("SELECT SaveStamp FROM Kelv2026 WHERE DCLNO = 2").toString();
    w->Close();
    EXPECT_FALSE(working.isEmpty());
    EXPECT_EQ(stamp(), working); // the working rows replaced the master's
}

// ---------------------------------------------------------------- killed workstations

// The whole person master: each person whole, as one save left it, and no rows of a number
// without its person row. The highest number seen.
double CheckEveryPerson(const QString& snapshot, int& partial) {
    auto d = db::Database::Open(snapshot);
    double highest = 0;
    for (const auto& tbl : store::PersonDescriptor().keyed)
        EXPECT_EQ(d->Scalar(QString("SELECT count(*) FROM %1 WHERE DCLNO NOT IN (SELECT DCLNO FROM Kelv2026)")
                                .arg(db::Quote(tbl.table)))
                      .toInt(),
                  0)
            << tbl.table;
    const db::QueryResult keys = d->Query("SELECT DCLNO, count(*) FROM Kelv2026 GROUP BY DCLNO");
    d->Close();
    for (const auto& k : keys.rows) {
        EXPECT_EQ(k[1].toInt(), 1) << "two rows of " << k[0].toDouble();
        if (k[0].toDouble() <= 3) continue; // the bare rows the test began with
        QString why;
        const int g = StoredGeneration(snapshot, k[0].toDouble(), &why);
        if (g < 1) ++partial;
        EXPECT_GE(g, 1) << k[0].toDouble() << " " << why.toStdString();
        highest = std::max(highest, k[0].toDouble());
    }
    return highest;
}

class PersonOnServerKilled : public PersonOnServer {
  protected:
    void SetUp() override {
        PersonOnServer::SetUp();
        AddPersons(3);
        LogOnAsInRegister("Anna", "tok-a");
        LockRow(2, "Anna", "tok-a");
        // A killed workstation's transaction ends when the server sees its link drop;
        // the next one waits for that as long as a loaded machine may need.
        data::CD().app.MasterBusyTimeoutMs = 60000;
    }
    template <class Step, class Check> void Kill(int kills, Step step, Check check, int maxDelayUs = 60000) {
        testing_support::KillLoop(kills, testing::UnitTest::GetInstance()->random_seed() + 56, workDir, step, check,
                                  maxDelayUs);
    }
};

TEST_P(PersonOnServerKilled, ASaveKilledAnywhereLeavesThePersonWhole) {
    auto& p = data::CD().person;
    FillGeneration(p, 2, 1, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    const int delay = DelayFor([&] {
        FillGeneration(p, 2, 2, work);
        ASSERT_TRUE(store::EDITSAVE().saved);
    });
    int partial = 0;
    Kill(
        60,
        [&](int g) {
            FillGeneration(p, 2, g, work);
            return store::EDITSAVE().saved;
        },
        [&] {
            QString why;
            const QString snap = Snapshot();
            const int g = StoredGeneration(snap, 2, &why);
            if (g < 1) ++partial;
            EXPECT_GE(g, 1) << why.toStdString();
            EXPECT_EQ(Value("SELECT count(*) FROM Kelv2026").toInt(), 3);
            EXPECT_EQ(LockOfRow(2), (QStringList{"Anna", "tok-a"}));
        },
        delay);
    EXPECT_EQ(partial, 0);
    EXPECT_GE(StoredGeneration(work, 2), 1);
}

TEST_P(PersonOnServerKilled, ASaveAsNewKilledAnywhereStoresThePersonWholeOrNotAtAll) {
    const int delay = DelayFor([&] {
        NewPerson(1, work);
        ASSERT_TRUE(store::SAVESUB().saved);
    });
    int partial = 0;
    double highest = 4;
    Kill(
        60,
        [&](int g) {
            NewPerson(g, work);
            return store::SAVESUB().saved;
        },
        [&] { highest = std::max(highest, CheckEveryPerson(Snapshot(), partial)); }, delay);
    EXPECT_EQ(partial, 0);
    EXPECT_GT(highest, 4); // saves completed in the children too
}

TEST_P(PersonOnServerKilled, ASaveKilledAtEveryCommitLeavesTheOldPersonOrTheNewWhole) {
    auto& p = data::CD().person;
    const int commits = KillAtEveryCommit(
        [&] {
            data::CD().app.DbPathPersonWork = work;
            FillGeneration(p, 2, 1, work);
            ASSERT_TRUE(store::EDITSAVE().saved);
        },
        [&] {
            FillGeneration(p, 2, 7, work);
            return store::EDITSAVE().saved ? 0 : 5;
        },
        [&](int k) {
            const int g = StoredGeneration(Snapshot(), 2);
            if (k == 0)
                EXPECT_EQ(g, 7);
            else
                EXPECT_TRUE(g == 1 || g == 7) << g;
            EXPECT_EQ(LockOfRow(2), (QStringList{"Anna", "tok-a"}));
            const int w = StoredGeneration(work, 2);
            EXPECT_TRUE(w == 1 || w == 7) << w;
        });
    // The working transaction, the server's transaction, the flag cleared after it.
    EXPECT_GE(commits, 2);
}

TEST_P(PersonOnServerKilled, ASaveAsNewKilledAtEveryCommitStoresThePersonOnceOrNotAtAll) {
    const int commits = KillAtEveryCommit(
        [&] {
            OnServer(location, "DELETE FROM \"Kelv2026\" WHERE \"DCLNO\" > 3");
            for (const auto& t : store::PersonDescriptor().keyed)
                if (QString(t.table) != "Kelv2026")
                    OnServer(location, QString("DELETE FROM %1").arg(pg::QuoteIdentifier(t.table)));
            MakeWorking(work + ".new");
            QFile::remove(work);
            QFile::rename(work + ".new", work);
            NewPerson(9, work);
        },
        [&] { return store::SAVESUB().saved ? 0 : 5; },
        [&](int k) {
            int partial = 0;
            const QString snap = Snapshot();
            CheckEveryPerson(snap, partial);
            EXPECT_EQ(partial, 0);
            const int stored = Value("SELECT count(*) FROM Kelv2026 WHERE DCLNO > 3").toInt();
            if (k == 0)
                EXPECT_EQ(stored, 1);
            else
                EXPECT_LE(stored, 1);
        });
    EXPECT_GE(commits, 2);
}

// ---------------------------------------------------------------- two workstations

TEST_P(PersonOnServerKilled, TwoWorkstationsNeverLoseAnUpdateNorGiveANumberTwice) {
    LockRow(2, "", "");
    const QString log = folder.file("saves.log");
    auto workstation = [&](int proc, const QString& user, int steps) {
        return [=, this] {
            auto& app = data::CD().app;
            app.CurrentUserName = user;
            app.LogonToken = QString("tok-%1").arg(proc);
            app.DbPathPersonWork = folder.file(QString("ws%1/Kelv2026.mdb").arg(proc));
            MakeWorking(app.DbPathPersonWork);
            std::mt19937 rng(proc * 7919 + testing::UnitTest::GetInstance()->random_seed());
            const int fd = open(log.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
            auto note = [&](const QString& line) {
                const QByteArray b = (line + "\n").toLatin1();
                return write(fd, b.constData(), b.size()) == b.size();
            };
            double held = 0;
            for (int seq = 1; seq <= steps; ++seq) {
                const double key = 1 + rng() % 3;
                const int action = rng() % 5;
                const int g = proc * 100000 + seq;
                if (held == 0 && action < 2) {
                    if (store::CheckOrTakeLock(store::PersonDescriptor(), app.DbPathPersonMain, key,
                                               {user, app.LogonToken}, true))
                        held = key;
                } else if (action < 3) {
                    // A save: of the held file, or of a file not held (must be refused).
                    const double target = held != 0 && rng() % 4 ? held : key;
                    FillGeneration(data::CD().person, target, g, app.DbPathPersonWork);
                    const auto r = store::EDITSAVE();
                    if (r.saved) {
                        if (!note(QString("save %1 %2 %3").arg(target).arg(g).arg(Now(), 0, 'f', 9))) return 4;
                        if (target != held) return 5; // a save without the lock got through
                    }
                } else if (action < 4) {
                    NewPerson(g, app.DbPathPersonWork);
                    const auto r = store::SAVESUB();
                    if (r.saved && !note(QString("new %1 %2 0").arg(r.number).arg(g))) return 4;
                    // The new file stays held by this log-on; free it for the next round.
                    if (r.saved)
                        store::ReleaseClientLock(store::PersonDescriptor(), app.DbPathPersonMain, r.number, user,
                                                 app.LogonToken);
                } else if (held != 0) {
                    const auto released = store::RunMasterStep([&] {
                        store::ReleaseClientLock(store::PersonDescriptor(), app.DbPathPersonMain, held, user,
                                                 app.LogonToken);
                    });
                    if (released.ok()) held = 0;
                }
            }
            close(fd);
            return 0;
        };
    };
    RegisterLogOn("Anna", "tok-1");
    RegisterLogOn("Ben", "tok-2");
    Child a = StartChild(workstation(1, "Anna", 150));
    Child b = StartChild(workstation(2, "Ben", 150));
    EXPECT_EQ(a.Wait(), 0);
    EXPECT_EQ(b.Wait(), 0);

    const testing_support::SaveLog saved = testing_support::ReadSaveLog(log);
    const auto& last = saved.last;
    EXPECT_GT(saved.saves, 5);
    EXPECT_GT(saved.news, 5);
    const QString snap = Snapshot();
    for (const auto& [key, seen] : last) {
        SCOPED_TRACE(key);
        EXPECT_EQ(StoredGeneration(snap, key), seen.second); // the last success stands, whole
    }
    int partial = 0;
    CheckEveryPerson(snap, partial);
    EXPECT_EQ(partial, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PersonOnServerKilled, testing::Values(Kind::Server), KindName);

INSTANTIATE_TEST_SUITE_P(Kinds, PersonOnBothKinds, testing::Values(Kind::Folder, Kind::Server), KindName);
INSTANTIATE_TEST_SUITE_P(Kinds, PersonOnServer, testing::Values(Kind::Server), KindName);

} // namespace
