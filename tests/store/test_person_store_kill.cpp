// The person store under a workstation that dies mid-write and under two workstations at
// once: the master always holds each person whole, as one save left it.

#include "store/person_store_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/folder/master_db.h"
#include "store/records/person_store.h"
#include "store/sysadmin.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <algorithm>
#include <map>
#include <set>
#include <random>
#include <time.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// Runs the person store's saves, save-as and deletes in child processes, some killed at random
// moments and some competing for one master, and then inspects the files from the parent. The
// common thread is the generation: a person is filled from a number g, and reading it back yields
// a number of at least 1 only if its rows agree, with -2 where no person is stored. The kill tests
// first leave a known state, then hand KillLoop a step for the child and a check for the parent.
// The two-workstation tests let children log what was reported as done, and the parent compares
// that log with the master. Store calls take their user, token and paths from data::CD().app, so
// these must match the lock in the master.
class PersonStoreKill : public PersonStoreTest {
  protected:
    void SetUp() override {
        PersonStoreTest::SetUp();
        // Persons 1 to 3 exist from here on, so the first number a save as new can be given is 4.
        // The checks below that start at 3 or 4 depend on this.
        AddClients(3);
        auto& app = data::CD().app;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        RegisterLogOn("Anna", "tok-a");
        // The name and token must equal the ones set in app above, because EDITSAVE only replaces
        // a person whose lock belongs to the current log-on. Without this row lock the saves of
        // person 2 would be refused.
        Lock(masters.person, "Kelv2026", "DCLNO", 2, "Anna", "tok-a");
    }

    // Kills a child doing `step` in a loop at random points (testing_support::KillLoop).
    template <class Step, class Check> void KillLoop(int kills, Step step, Check check, int maxDelayUs = 60000) {
        // Unless tests are shuffled, gtest's random_seed() is 0, so the seed is then 20. A
        // shuffled run varies it.
        testing_support::KillLoop(kills, testing::UnitTest::GetInstance()->random_seed() + 20, workDir, step, check,
                                  maxDelayUs);
    }
};

TEST_F(PersonStoreKill, ASaveKilledAnywhereLeavesThePersonWhole) {
    auto& p = data::CD().person;
    FillGeneration(p, 2, 1, work);
    // A baseline save, so that a kill before the child's first commit still finds generation 1 in
    // the master. The check can then demand g >= 1 in every round.
    ASSERT_TRUE(store::EDITSAVE().saved);
    int partial = 0;
    KillLoop(
        200,
        [&](int g) {
            FillGeneration(p, 2, g, work);
            return store::EDITSAVE().saved;
        },
        [&] {
            QString why;
            const int g = StoredGeneration(masters.person, 2, &why);
            // Counted over all rounds as well as reported per round, so the end of the test shows
            // how many kills left a person in pieces.
            if (g < 1) ++partial;
            EXPECT_GE(g, 1) << why.toStdString();
            auto d = db::Database::Open(masters.person);
            EXPECT_TRUE(d->IntegrityCheck());
            // A save replaces the row of person 2, so the total must stay at the three persons of
            // SetUp: a lost row would give 2, a doubled one 4.
            EXPECT_EQ(d->Scalar("SELECT count(*) FROM Kelv2026").toInt(), 3);
            d->Close();
            // The lock has to survive the replacement of the row. A kill that left the row without
            // it would let another log-on take a file that is still open here.
            EXPECT_EQ(LockOf(masters.person, "Kelv2026", "DCLNO", 2), (QStringList{"Anna", "tok-a"}));
        });
    EXPECT_EQ(partial, 0);
    // The working copy is whole too.
    EXPECT_GE(StoredGeneration(work, 2), 1);
}

TEST_F(PersonStoreKill, AnOfflineSaveKilledAnywhereLeavesTheWorkingCopyWhole) {
    auto& p = data::CD().person;
    KillLoop(
        100,
        [&](int g) {
            FillGeneration(p, 2, g, work);
            return store::SaveOverFile(data::Kind::Person, store::SaveOverMode::OffLine).saved;
        },
        [&] {
            // The master is never touched by an off-line save.
            auto d = db::Database::Open(masters.person);
            // "Client 2" is the surname of the bare row from SetUp. FillGeneration writes other
            // values, so anything else here means the off-line save reached the master.
            EXPECT_EQ(d->Scalar("SELECT Surname FROM Kelv2026 WHERE DCLNO = 2").toString(), "Client 2");
            d->Close();
            // The off-line save goes to the copy in the .away folder, not to the master. -2 is
            // accepted because a kill can come before any save there was completed.
            const int g = StoredGeneration(workDir + ".away/Kelv2026.mdb", 2);
            EXPECT_TRUE(g == -2 || g >= 1) << g;
        });
}

TEST_F(PersonStoreKill, ADeleteKilledAnywhereRemovesThePersonWholeOrNotAtAll) {
    auto& p = data::CD().person;
    KillLoop(
        100,
        [&](int g) {
            // The generation stays between 5 and 11: g = 3 gives 8, g = 9 gives 7. Numbers
            // therefore repeat between rounds, and the check below can only ask for a whole
            // person, not for a particular generation.
            FillGeneration(p, 2, g % 7 + 5, work); // rows in every table
            if (!store::EDITSAVE().saved) return false;
            store::DeletePersonFromMaster(masters.person, 2, {"Anna", "tok-a"});
            // Put the person back for the next round, locked again.
            auto m = db::Database::Open(masters.person);
            // This runs in its own step after the delete, so a kill between the two leaves no
            // person row at all, which is one of the states the check accepts. Name and token are
            // written too, or the next round's EDITSAVE would be refused.
            m->Execute(
                "INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (2, 'Client 2', 'Anna', 'tok-a')");
            m->Close();
            return true;
        },
        [&] {
            // Deleted whole, the bare row put back, or one save whole: never a part.
            const int g = StoredGeneration(masters.person, 2);
            auto d = db::Database::Open(masters.person);
            const QString surname = d->Scalar("SELECT Surname FROM Kelv2026 WHERE DCLNO = 2").toString();
            // Rows of person 2 in the keyed tables other than the person table. They show a
            // half-done delete that the person row alone would hide.
            int others = 0;
            for (const auto& tbl : store::PersonDescriptor().keyed)
                if (QString(tbl.table) != "Kelv2026")
                    others +=
                        d->Scalar(QString("SELECT count(*) FROM %1 WHERE DCLNO = 2").arg(db::Quote(tbl.table))).toInt();
            d->Close();
            // With no person row or only the bare one, no list rows may be left behind. Any other
            // surname comes from a save, which must then be complete.
            if (g == -2 || surname == "Client 2")
                EXPECT_EQ(others, 0);
            else
                EXPECT_GE(g, 1);
            // Whatever the state, the next round starts from a locked bare row.
            d = db::Database::Open(masters.person);
            // Deleting from every keyed table first makes the reset work from any of the accepted
            // states, without doubling a row that is already there. The transaction keeps the
            // delete and the insert together.
            db::Transaction t(*d);
            for (const auto& tbl : store::PersonDescriptor().keyed)
                d->Execute(QString("DELETE FROM %1 WHERE DCLNO = 2").arg(db::Quote(tbl.table)));
            d->Execute(
                "INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (2, 'Client 2', 'Anna', 'tok-a')");
            t.commit();
            d->Close();
        });
}

// Every person of the master above `from` is whole, and no table holds rows of a number
// that has no person row. Returns the highest number seen.
double CheckNewPersons(const QString& master, double from, int& partial) {
    // Only numbers above `from` are examined. Callers pass the returned number back in on the next
    // round, so persons already checked are not read again after every kill.
    return CheckNewClients(store::PersonDescriptor(), master, from, partial, StoredGeneration);
}

TEST_F(PersonStoreKill, ASaveAsNewKilledAnywhereStoresThePersonWholeOrNotAtAll) {
    // The time of one real save becomes the upper bound for the kill delay, in place of the 60000
    // default, so that kills tend to fall inside a save on slow and fast machines alike. This save
    // also takes number 4.
    const int delay = DelayFor([&] {
        NewPerson(1, work);
        ASSERT_TRUE(store::SAVESUB().saved);
    });
    int partial = 0;
    double checked = 4; // the parent's own save
    KillLoop(
        200,
        [&](int g) {
            NewPerson(g, work);
            return store::SAVESUB().saved;
        },
        [&] { checked = CheckNewPersons(masters.person, checked, partial); }, delay);
    EXPECT_EQ(partial, 0);
    // Guards against a test that proves nothing: if every child died before its commit, there
    // would be no new person to find in pieces.
    EXPECT_GT(checked, 4); // saves completed in the children too
}

TEST_F(PersonStoreKill, ASaveAsKilledAnywhereLeavesTheSourceWhole) {
    auto& p = data::CD().person;
    // The source gets generation 1 in the master, and the children then fill the working copy with
    // their own g. The master's person 2 must stay at 1 while the new numbers carry the later
    // generations.
    FillGeneration(p, 2, 1, work);
    ASSERT_TRUE(store::EDITSAVE().saved);
    const int delay = DelayFor([&] {
        ASSERT_TRUE(store::SaveAsNew(data::Kind::Person, store::SaveNewMode::SaveAs).saved);
    });
    int partial = 0;
    double checked = 4;
    KillLoop(
        200,
        [&](int g) {
            // Fills under number 2 again each time, so every save-as of the loop starts from the
            // same source person.
            FillGeneration(p, 2, g, work);
            return store::SaveAsNew(data::Kind::Person, store::SaveNewMode::SaveAs).saved;
        },
        [&] {
            EXPECT_EQ(StoredGeneration(masters.person, 2), 1);
            checked = CheckNewPersons(masters.person, checked, partial);
        },
        delay);
    EXPECT_EQ(partial, 0);
    EXPECT_GT(checked, 4);
}

// ---------------------------------------------------------------- two workstations

TEST_F(PersonStoreKill, TwoWorkstationsNeverLoseAnUpdateSilently) {
    // Person 2 starts free.
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "", "");
    const QString log = folder.file("saves.log");
    auto workstation = [&](int proc, const QString& user, int steps) {
        // The closure is returned and run later, so it copies proc, user, steps and log.
        // References to the parameters would dangle by then.
        return [=, this] {
            auto& app = data::CD().app;
            app.CurrentUserName = user;
            app.LogonToken = QString("tok-%1").arg(proc);
            app.DbPathPersonWork = folder.file(QString("ws%1/Kelv2026.mdb").arg(proc));
            MakeWorking(app.DbPathPersonWork);
            // The multiplier gives each workstation its own sequence of actions: with a
            // random_seed() of 0 the seeds are 7919 and 15838.
            std::mt19937 rng(proc * 7919 + testing::UnitTest::GetInstance()->random_seed());
            // Both processes append to the same file. O_APPEND puts each write at the current end,
            // and each line goes out in a single write, so one process does not overwrite the
            // other's lines.
            const int fd = open(log.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
            // The number of the file this workstation holds, 0 for none. At most one is held at a
            // time.
            double held = 0;
            for (int seq = 1; seq <= steps; ++seq) {
                const double key = 1 + rng() % 3;
                const int action = rng() % 4;
                // Of the four actions, 0 and 1 take a lock when nothing is held and otherwise fall
                // through to a save. Action 2 is a save in either case, and 3 releases the held
                // file or does nothing.
                if (held == 0 && action < 2) {
                    store::RunMasterStep([&] {
                        auto m = store::OpenMaster(data::CD().app.DbPathPersonMain);
                        db::Transaction t(*m);
                        if (store::TakeClientLock(*m, store::PersonTable, key, user, app.LogonToken)) held = key;
                        t.commit();
                        m->Close();
                    });
                } else if (action < 3) {
                    // A save: of the held file, or of a file not held (must be refused).
                    const double target = held != 0 && rng() % 4 ? held : key;
                    // Unique over both workstations as long as steps stays below 100000: step 37
                    // of workstation 2 writes 200037. The parent can thus tell exactly which save
                    // the master holds.
                    const int g = proc * 100000 + seq;
                    FillGeneration(data::CD().person, target, g, app.DbPathPersonWork);
                    const auto r = store::EDITSAVE();
                    if (r.saved) {
                        // The time is taken after the save and before this workstation can release
                        // the lock. For one key, the times therefore follow the order of the
                        // saves.
                        const QByteArray line =
                            QString("%1 %2 %3\n").arg(target).arg(g).arg(Now(), 0, 'f', 9).toLatin1();
                        if (write(fd, line.constData(), line.size()) != line.size()) return 4;
                        if (target != held) return 5; // a save without the lock got through
                    }
                } else if (held != 0) {
                    // A release that failed (the file busy) leaves the file held.
                    const auto released = store::RunMasterStep([&] {
                        auto m = store::OpenMaster(data::CD().app.DbPathPersonMain);
                        // The token in the WHERE clause limits the release to this workstation's
                        // own lock.
                        m->Execute(
                            "UPDATE Kelv2026 SET UserName = '', LockToken = NULL WHERE DCLNO = ? AND LockToken = ?",
                            {held, app.LogonToken});
                        m->Close();
                    });
                    if (released.ok()) held = 0;
                }
            }
            close(fd);
            return 0;
        };
    };
    // The tokens must match the "tok-%1" each child builds from its proc number.
    RegisterLogOn("Anna", "tok-1");
    RegisterLogOn("Ben", "tok-2");
    Child a = StartChild(workstation(1, "Anna", 500));
    Child b = StartChild(workstation(2, "Ben", 500));
    EXPECT_EQ(a.Wait(240000), 0);
    EXPECT_EQ(b.Wait(240000), 0);

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<int, std::pair<double, int>> last; // key -> (time, generation) of the last reported save
    int saves = 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // Splitting at line ends leaves an empty last piece, which is dropped here.
        if (parts.size() != 3) continue;
        ++saves;
        const int key = parts[0].toInt();
        const double t = parts[2].toDouble();
        if (!last.count(key) || last[key].first < t) last[key] = {t, parts[1].toInt()};
    }
    EXPECT_GT(saves, 20);
    for (int key = 1; key <= 3; ++key) {
        SCOPED_TRACE(key);
        auto d = db::Database::Open(masters.person);
        EXPECT_EQ(d->Scalar("SELECT count(*) FROM Kelv2026 WHERE DCLNO = ?", {key}).toInt(), 1);
        d->Close();
        // A person without a reported save may still be the bare row, which has no generation to
        // compare.
        if (!last.count(key)) continue;
        EXPECT_EQ(StoredGeneration(masters.person, key), last[key].second); // the last success stands, whole
    }
}

TEST_F(PersonStoreKill, TwoWorkstationsGiveEveryNewFileANumberOfItsOwn) {
    const QString log = folder.file("numbers.log");
    auto workstation = [&](int proc, const QString& user, int steps) {
        return [=, this] {
            auto& app = data::CD().app;
            app.CurrentUserName = user;
            app.LogonToken = QString("tok-%1").arg(proc);
            app.DbPathPersonWork = folder.file(QString("ws%1/Kelv2026.mdb").arg(proc));
            MakeWorking(app.DbPathPersonWork);
            std::mt19937 rng(proc * 104729 + testing::UnitTest::GetInstance()->random_seed());
            const int fd = open(log.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
            auto note = [&](const QString& line) {
                const QByteArray b = (line + "\n").toLatin1();
                return write(fd, b.constData(), b.size()) == b.size();
            };
            // Numbers this workstation created and has not deleted. They stay locked by its
            // log-on, so it can save and delete them without taking a lock first.
            std::vector<double> mine;
            for (int seq = 1; seq <= steps; ++seq) {
                // Out of ten, 0 to 3 create a person, 4 to 6 save one, 7 and 8 delete one, and 9
                // tries a file that is not its own. While mine is empty every action creates.
                const int action = rng() % 10;
                const int g = proc * 100000 + seq;
                if (action < 4 || mine.empty()) {
                    NewPerson(g, app.DbPathPersonWork);
                    const auto r = store::SAVESUB();
                    if (r.saved) {
                        mine.push_back(r.number);
                        if (!note(QString("new %1 %2").arg(r.number).arg(g))) return 4;
                    }
                } else if (action < 7) {
                    const double key = mine[rng() % mine.size()];
                    FillGeneration(data::CD().person, key, g, app.DbPathPersonWork);
                    if (store::EDITSAVE().saved && !note(QString("save %1 %2").arg(key).arg(g))) return 4;
                } else if (action < 9) {
                    const size_t at = rng() % mine.size();
                    const double key = mine[at];
                    const auto r = store::RunMasterStep([&] {
                        store::DeletePersonFromMaster(app.DbPathPersonMain, key, {user, app.LogonToken});
                    });
                    // The number leaves mine only after a successful delete; after a failed one
                    // the file is still there and still held.
                    if (r.ok()) {
                        mine.erase(mine.begin() + static_cast<long>(at));
                        if (!note(QString("del %1").arg(key))) return 4;
                    }
                } else {
                    // A file of the other workstation is held by it: the delete is refused.
                    const double key = 4 + rng() % (2 * seq);
                    // Its own file would really be deleted, leaving mine with a number that no
                    // longer exists.
                    if (std::find(mine.begin(), mine.end(), key) != mine.end()) continue;
                    const auto r = store::RunMasterStep([&] {
                        store::DeletePersonFromMaster(app.DbPathPersonMain, key, {user, app.LogonToken});
                    });
                    // The number may also be one not yet given or already deleted. The delete has
                    // to fail for those as well, or the child ends with 6.
                    if (r.ok()) return 6;
                }
            }
            close(fd);
            return 0;
        };
    };
    RegisterLogOn("Anna", "tok-1");
    RegisterLogOn("Ben", "tok-2");
    Child a = StartChild(workstation(1, "Anna", 500));
    Child b = StartChild(workstation(2, "Ben", 500));
    EXPECT_EQ(a.Wait(240000), 0);
    EXPECT_EQ(b.Wait(240000), 0);

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<int, int> given, last; // number -> times given; number -> last generation saved
    std::set<int> deleted;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts[0] == "new") {
            ++given[parts[1].toInt()];
            // No times are needed in this log: a number is saved only by the workstation that
            // created it, so its lines already stand in the order of its saves.
            last[parts[1].toInt()] = parts[2].toInt();
        } else if (parts[0] == "save") {
            last[parts[1].toInt()] = parts[2].toInt();
        } else if (parts[0] == "del") {
            deleted.insert(parts[1].toInt());
        }
    }
    // Two times 500 steps with at least four in ten creating makes about 400 new persons. The
    // limit of 100 leaves room for saves that failed because the master was busy.
    EXPECT_GT(given.size(), 100u);
    EXPECT_FALSE(deleted.empty());
    for (const auto& [key, times] : given) {
        SCOPED_TRACE(key);
        EXPECT_EQ(times, 1); // never a number twice, nor one given again after its delete
        if (deleted.count(key)) {
            EXPECT_EQ(StoredGeneration(masters.person, key), -2);
        } else {
            EXPECT_EQ(StoredGeneration(masters.person, key), last[key]);
        }
    }
    int partial = 0;
    // Starting from 3 takes in every number given during the test, including any the log does not
    // mention.
    CheckNewPersons(masters.person, 3, partial);
    EXPECT_EQ(partial, 0);
}

} // namespace
