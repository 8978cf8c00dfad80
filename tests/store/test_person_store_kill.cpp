// The person store under a workstation that dies mid-write and under two workstations at
// once: the master always holds each person whole, as one save left it.

#include "store/person_store_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/master_db.h"
#include "store/person_store.h"
#include "store/sysadmin.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <random>
#include <time.h>
#include <unistd.h>

using namespace testing_support;

namespace {

class PersonStoreKill : public PersonStoreTest {
  protected:
    void SetUp() override {
        PersonStoreTest::SetUp();
        AddClients(3);
        auto& app = data::CD().app;
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        Lock(masters.person, "Kelv2026", "DCLNO", 2, "Anna", "tok-a");
    }

    // Kills a child doing `step` in a loop at random points; after each kill the working
    // folder is moved away and `check` judges what the files hold.
    template <class Step, class Check> void KillLoop(int kills, Step step, Check check) {
        std::mt19937 rng(testing::UnitTest::GetInstance()->random_seed() + 20);
        int base = 0;
        for (int i = 0; i < kills; ++i) {
            base += 1000;
            Child c = StartChild([&] {
                for (int g = base + 1;; ++g)
                    if (!step(g)) return 3;
            });
            usleep(rng() % 60000);
            kill(c.pid, SIGKILL);
            ASSERT_EQ(c.Wait(), -2) << "the child stopped on its own: a step failed";
            ASSERT_TRUE(QDir().rename(workDir, workDir + ".away"));
            check();
            ASSERT_TRUE(QDir().rename(workDir + ".away", workDir));
        }
    }
};

TEST_F(PersonStoreKill, ASaveKilledAnywhereLeavesThePersonWhole) {
    auto& p = data::CD().person;
    FillGeneration(p, 2, 1, work);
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
            if (g < 1) ++partial;
            EXPECT_GE(g, 1) << why.toStdString();
            auto d = db::Database::Open(masters.person);
            EXPECT_TRUE(d->IntegrityCheck());
            EXPECT_EQ(d->Scalar("SELECT count(*) FROM Kelv2026").toInt(), 3);
            d->Close();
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
            p.TempSaveRequested = -1;
            return store::EDITSAVE().saved;
        },
        [&] {
            // The master is never touched by an off-line save.
            auto d = db::Database::Open(masters.person);
            EXPECT_EQ(d->Scalar("SELECT Surname FROM Kelv2026 WHERE DCLNO = 2").toString(), "Client 2");
            d->Close();
            const int g = StoredGeneration(workDir + ".away/Kelv2026.mdb", 2);
            EXPECT_TRUE(g == -2 || g >= 1) << g;
        });
}

TEST_F(PersonStoreKill, ADeleteKilledAnywhereRemovesThePersonWholeOrNotAtAll) {
    auto& p = data::CD().person;
    KillLoop(
        100,
        [&](int g) {
            FillGeneration(p, 2, g % 7 + 5, work); // rows in every table
            if (!store::EDITSAVE().saved) return false;
            store::DeletePersonFromMaster(masters.person, 2, {"Anna", "tok-a"});
            // Put the person back for the next round, locked again.
            auto m = db::Database::Open(masters.person);
            m->Execute("INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (2, 'Client 2', 'Anna', 'tok-a')");
            m->Close();
            return true;
        },
        [&] {
            // Deleted whole, the bare row put back, or one save whole: never a part.
            const int g = StoredGeneration(masters.person, 2);
            auto d = db::Database::Open(masters.person);
            const QString surname = d->Scalar("SELECT Surname FROM Kelv2026 WHERE DCLNO = 2").toString();
            int others = 0;
            for (const auto& tbl : store::PersonDescriptor().keyed)
                if (QString(tbl.table) != "Kelv2026")
                    others += d->Scalar(QString("SELECT count(*) FROM %1 WHERE DCLNO = 2").arg(db::Quote(tbl.table))).toInt();
            d->Close();
            if (g == -2 || surname == "Client 2") EXPECT_EQ(others, 0);
            else EXPECT_GE(g, 1);
            // Whatever the state, the next round starts from a locked bare row.
            d = db::Database::Open(masters.person);
            db::Transaction t(*d);
            for (const auto& tbl : store::PersonDescriptor().keyed)
                d->Execute(QString("DELETE FROM %1 WHERE DCLNO = 2").arg(db::Quote(tbl.table)));
            d->Execute("INSERT INTO Kelv2026 (DCLNO, Surname, UserName, LockToken) VALUES (2, 'Client 2', 'Anna', 'tok-a')");
            t.commit();
            d->Close();
        });
}

// ---------------------------------------------------------------- two workstations

double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

TEST_F(PersonStoreKill, TwoWorkstationsNeverLoseAnUpdateSilently) {
    // Person 2 starts free.
    Lock(masters.person, "Kelv2026", "DCLNO", 2, "", "");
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
            double held = 0;
            for (int seq = 1; seq <= steps; ++seq) {
                const double key = 1 + rng() % 3;
                const int action = rng() % 4;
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
                    const int g = proc * 100000 + seq;
                    FillGeneration(data::CD().person, target, g, app.DbPathPersonWork);
                    const auto r = store::EDITSAVE();
                    if (r.saved) {
                        const QByteArray line = QString("%1 %2 %3\n").arg(target).arg(g).arg(Now(), 0, 'f', 9).toLatin1();
                        if (write(fd, line.constData(), line.size()) != line.size()) return 4;
                        if (target != held) return 5; // a save without the lock got through
                    }
                } else if (held != 0) {
                    // A release that failed (the file busy) leaves the file held.
                    const auto released = store::RunMasterStep([&] {
                        auto m = store::OpenMaster(data::CD().app.DbPathPersonMain);
                        m->Execute("UPDATE Kelv2026 SET UserName = '', LockToken = NULL WHERE DCLNO = ? AND LockToken = ?",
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
        if (!last.count(key)) continue;
        EXPECT_EQ(StoredGeneration(masters.person, key), last[key].second); // the last success stands, whole
    }
}

} // namespace
