// The trust store under a workstation that dies mid-write and under two workstations at
// once: the master always holds each trust whole, as one save left it.

#include "store/trust_store_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/folder/master_db.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <random>
#include <set>
#include <unistd.h>

using namespace testing_support;

namespace {

// Runs saves, opens and deletes of trusts in child processes that get killed, then reads the
// master from the parent to see what was left. Trusts are written with a generation number, and
// StoredTrustGeneration reads it back; the checks take -2 to mean that the trust is absent. The
// kill tests pass a step and a check to KillLoop, and the check accepts only a whole generation
// or, where the step may remove or not yet have made the trust, none. The last test kills nothing:
// two children work on one master and log their successes, and the parent compares that log with
// the rows.
class TrustStoreKill : public TrustStoreTest {
  protected:
    void SetUp() override {
        TrustStoreTest::SetUp();
        AddClients(1); // trust 1 among them
        // With trust 1 this fills the numbers 1 to 3, so numbers above 3 can only come from saves
        // made by the tests.
        for (int k = 2; k <= 3; ++k)
            Exec(masters.trust, "INSERT INTO TRUSTDetails (TDCLNO, TrustName) VALUES (?, 'Stored')", {k});
        LogOnAsInRegister("Anna", "tok-a");
        Lock(masters.trust, "TRUSTDetails", "TDCLNO", 2, "Anna", "tok-a");
    }
    static void Exec(const QString& path, const QString& sql, const QVariantList& params = {}) {
        auto d = db::Database::Open(path);
        d->Execute(sql, params);
        d->Close();
    }
    void Kill(int kills, const std::function<bool(int)>& step, const std::function<void()>& check,
              int delayUs = 60000) {
        // The seed follows GoogleTest's own, so a run with the same seed hands the loop the same
        // number; where a kill lands still depends on timing.
        KillLoop(kills, testing::UnitTest::GetInstance()->random_seed() + 30, workDir, step, check, delayUs);
    }
};

TEST_F(TrustStoreKill, ASaveKilledAnywhereLeavesTheTrustWholeAndARetryStoresItOnce) {
    auto& t = data::CD().trust;
    // Generation 1 is stored before the first kill, so the check can demand at least 1 even if no
    // child ever finishes a save.
    FillTrustGeneration(t, 2, 1, work);
    ASSERT_TRUE(store::EDITSAVETRUST().saved);
    int partial = 0;
    Kill(
        120,
        [&](int g) {
            FillTrustGeneration(t, 2, g, work);
            return store::EDITSAVETRUST().saved;
        },
        [&] {
            QString why;
            const int g = StoredTrustGeneration(masters.trust, 2, &why);
            if (g < 1) ++partial;
            EXPECT_GE(g, 1) << why.toStdString();
            // The lock lives in the same row that the save writes, so a save that rewrote the row
            // without it would show here.
            EXPECT_EQ(LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 2), (QStringList{"Anna", "tok-a"}));
        });
    EXPECT_EQ(partial, 0);
    // The retry runs in the parent after the last kill. It would fail if a killed save had left
    // anything behind that blocks the next one.
    FillTrustGeneration(t, 2, 7, work);
    ASSERT_TRUE(store::EDITSAVETRUST().saved);
    EXPECT_EQ(StoredTrustGeneration(masters.trust, 2), 7);
}

TEST_F(TrustStoreKill, ASaveAsNewOrSaveAsKilledAnywhereStoresTheTrustWholeOrNotAtAll) {
    // The delay is taken from a real save instead of the default 60000. That save also stores
    // trust 4, the first number after the three from SetUp, which is why checked starts at 4.
    const int delay = DelayFor([&] {
        NewTrust(1, work);
        ASSERT_TRUE(store::SAVETRUSTSUB().saved);
    });
    int partial = 0;
    double checked = 4; // the parent's own save
    Kill(
        60,
        [&](int g) {
            NewTrust(g, work);
            return store::SAVETRUSTSUB().saved;
        },
        [&] { checked = CheckNewTrusts(masters.trust, checked, partial); }, delay);
    // Save As of trust 2: the source stays whole as it was.
    auto& t = data::CD().trust;
    FillTrustGeneration(t, 2, 1, work);
    ASSERT_TRUE(store::EDITSAVETRUST().saved);
    Kill(
        40,
        [&](int g) {
            FillTrustGeneration(t, 2, g, work);
            return store::SaveAsNew(data::Kind::Trust, store::SaveNewMode::SaveAs).saved;
        },
        [&] {
            // The children fill the working copy with other generations under number 2, so a Save
            // As that wrote to its source would change this 1.
            EXPECT_EQ(StoredTrustGeneration(masters.trust, 2), 1);
            checked = CheckNewTrusts(masters.trust, checked, partial);
        },
        delay);
    EXPECT_EQ(partial, 0);
    // Without this the test could pass with every child killed before it had saved anything.
    EXPECT_GT(checked, 4); // saves completed in the children too
}

TEST_F(TrustStoreKill, ADeleteOrAnOpenKilledAnywhereChangesTheMasterWholeOrNotAtAll) {
    auto& t = data::CD().trust;
    auto reset = [&] {
        // Trust 2 as generation 5, free; an empty working copy.
        auto d = db::Database::Open(masters.trust);
        // Rows go from every keyed table, since leftovers of a half-finished delete would
        // otherwise mix with the generation stored next.
        for (const auto& tbl : store::TrustDescriptor().keyed)
            d->Execute(QString("DELETE FROM %1 WHERE TDCLNO = 2").arg(db::Quote(tbl.table)));
        // The row carries Anna's lock before the save and loses it only afterwards, so the save
        // runs as the holder and the next round finds the trust free.
        d->Execute(
            "INSERT INTO TRUSTDetails (TDCLNO, TrustName, UserName, LockToken) VALUES (2, 'Stored', 'Anna', 'tok-a')");
        d->Close();
        FillTrustGeneration(t, 2, 5, work);
        ASSERT_TRUE(store::EDITSAVETRUST().saved);
        Lock(masters.trust, "TRUSTDetails", "TDCLNO", 2, "", "");
    };
    reset();
    Kill(
        40,
        [&](int g) {
            // One delete per child; then it waits for its end.
            if (g % 1000 == 1)
                store::RunMasterStep([&] { store::DeleteTrustFromMaster(masters.trust, 2, {"Anna", "tok-a"}); });
            else
                usleep(10000);
            return true;
        },
        [&] {
            const int g = StoredTrustGeneration(masters.trust, 2);
            EXPECT_TRUE(g == 5 || g == -2) << g;
            if (g == -2) {
                // Once the trust is gone, no row may still carry the token, or the lock would
                // outlive what it locked.
                EXPECT_EQ(RowsOfToken(masters.trust, "TRUSTDetails", "tok-a"), 0);
            }
            // The next round starts from the trust stored again (the working folder is
            // back for the save).
            ASSERT_TRUE(QDir().rename(workDir + ".away", workDir));
            reset();
            // The folder goes back to its .away name, so the check leaves the paths as it found
            // them.
            ASSERT_TRUE(QDir().rename(workDir, workDir + ".away"));
        });
    Kill(
        40,
        [&](int g) {
            if (g % 1000 == 1)
                store::OpenTrust(2);
            else
                usleep(10000);
            return true;
        },
        [&] {
            // The master is read only: its rows stand; the lock is free or Anna's.
            EXPECT_EQ(StoredTrustGeneration(masters.trust, 2), 5);
            const QStringList lock = LockOf(masters.trust, "TRUSTDetails", "TDCLNO", 2);
            EXPECT_TRUE(lock == (QStringList{"", ""}) || lock == (QStringList{"Anna", "tok-a"}))
                << lock.join(",").toStdString();
            // The working copy holds the trust whole or not at all.
            const int w = StoredTrustGeneration(workDir + ".away/KelvTrust2026.Mdb", 2);
            EXPECT_TRUE(w == 5 || w == -2) << w;
            // A child killed after taking the lock leaves it set; freeing it gives the next open
            // the same start.
            Lock(masters.trust, "TRUSTDetails", "TDCLNO", 2, "", "");
        });
}

// ---------------------------------------------------------------- two workstations

TEST_F(TrustStoreKill, TwoWorkstationsLoseNoUpdateAndGiveNoNumberTwice) {
    Lock(masters.trust, "TRUSTDetails", "TDCLNO", 2, "", "");
    const QString log = folder.file("trusts.log");
    auto workstation = [&](int proc, const QString& user, int steps) {
        // Captures by value, because proc, user and steps end with the outer call while the
        // closure runs later in a child.
        return [=, this] {
            auto& app = data::CD().app;
            app.CurrentUserName = user;
            app.LogonToken = QString("tok-%1").arg(proc);
            app.DbPathTrustWork = folder.file(QString("ws%1/KelvTrust2026.Mdb").arg(proc));
            MakeWorkingCopy(masters.trust, app.DbPathTrustWork, "TRUSTDetails");
            // The multiplier gives the two workstations different seeds, so they don't walk
            // through the same actions in step.
            std::mt19937 rng(proc * 7919 + testing::UnitTest::GetInstance()->random_seed());
            // Both processes append to one log. O_APPEND puts each write at the current end, and
            // note sends a line in a single write, so neither overwrites the other's lines.
            const int fd = open(log.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
            auto note = [&](const QString& line) {
                const QByteArray b = (line + QString(" %1\n").arg(Now(), 0, 'f', 9)).toLatin1();
                return write(fd, b.constData(), b.size()) == b.size();
            };
            auto& t = data::CD().trust;
            for (int seq = 1; seq <= steps; ++seq) {
                const int action = rng() % 10;
                // Unique across both workstations: step 37 of workstation 2 writes 200037, and 500
                // steps never reach the next 100000.
                const int g = proc * 100000 + seq;
                const double open = data::FileOf(data::Kind::Trust).storedNumber();
                // Of ten draws, 0 to 2 open, 3 to 5 save and 6 or 7 store a new trust. A save
                // drawn with nothing open falls through to a new trust, and 8 or 9 deletes only a
                // trust numbered above 3.
                if (action < 3) {
                    // Open one of the three shared trusts (the open one is left first).
                    if (open) store::NEWUNLOADTRUST();
                    const double key = 1 + rng() % 3;
                    const auto r = store::OpenTrust(key);
                    if (r.outcome == store::OpenOutcome::Locked) {
                        if (r.holder.isEmpty()) return 7; // refused without naming the holder
                    } else if (r.ok() && !note(QString("open %1 %2").arg(key).arg(proc))) {
                        return 4;
                    }
                } else if (action < 6 && open) {
                    FillTrustGeneration(t, open, g, app.DbPathTrustWork);
                    // Only a save that reported success is logged, so a refused one raises no
                    // expectation later. Exit code 4 means the log line could not be written.
                    if (store::EDITSAVETRUST().saved && !note(QString("save %1 %2").arg(open).arg(g))) return 4;
                } else if (action < 8) {
                    if (open) store::NEWUNLOADTRUST();
                    NewTrust(g, app.DbPathTrustWork);
                    const auto r = store::SAVETRUSTSUB();
                    if (r.saved && !note(QString("new %1 %2").arg(r.number).arg(g))) return 4;
                } else if (open > 3) {
                    // Its own new trust, deleted while it holds it.
                    const auto r = store::RunMasterStep([&] {
                        store::DeleteTrustFromMaster(app.DbPathTrustMain, open, {user, app.LogonToken});
                    });
                    if (r.ok()) {
                        if (!note(QString("del %1").arg(open))) return 4;
                        store::NEWUNLOADTRUST();
                    }
                }
            }
            close(fd);
            return 0;
        };
    };
    RegisterLogOn("Anna", "tok-1");
    RegisterLogOn("Ben", "tok-2");
    Child a = StartChild(workstation(1, "Anna", 500));
    // Both children are started before either is waited for, so that their work overlaps.
    Child b = StartChild(workstation(2, "Ben", 500));
    EXPECT_EQ(a.Wait(240000), 0);
    EXPECT_EQ(b.Wait(240000), 0);

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<int, std::pair<double, int>> last; // key -> (time, generation) of the last save reported
    std::map<int, int> given;
    std::map<int, std::pair<double, int>> opened; // key -> (time, workstation) of the last open
    std::set<int> deleted;
    int saves = 0, opens = 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.split(' ');
        // Drops the empty piece after the final newline. The shortest real line, such as "del 5
        // 12.5", has exactly three parts.
        if (p.size() < 3) continue;
        const int key = p[1].toInt();
        const double at = p.back().toDouble();
        if (p[0] == "new") ++given[key];
        if (p[0] == "open") ++opens;
        if (p[0] == "save" || p[0] == "new") {
            ++saves;
            // The latest time wins, not the position in the file, since the time is taken before
            // the line is written.
            if (!last.count(key) || last[key].first < at) last[key] = {at, p[2].toInt()};
        }
        if (p[0] == "del") deleted.insert(key);
    }
    // These floors keep the checks below from passing on a nearly empty log.
    EXPECT_GT(saves, 50);
    EXPECT_GT(opens, 10);
    for (const auto& [key, times] : given) EXPECT_EQ(times, 1) << key; // never a number twice
    for (const auto& [key, l] : last) {
        // A deletion counts as final whatever its time, which holds because no number is given
        // twice.
        SCOPED_TRACE(key);
        // The last success stands, whole; a deleted trust is gone whole.
        EXPECT_EQ(StoredTrustGeneration(masters.trust, key), deleted.count(key) ? -2 : l.second);
    }
    int partial = 0;
    // Starting after 3 covers the trusts created during the run.
    CheckNewTrusts(masters.trust, 3, partial);
    EXPECT_EQ(partial, 0);
}

} // namespace
