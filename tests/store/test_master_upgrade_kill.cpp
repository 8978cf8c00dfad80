// The log-on's upgrade of an old server folder killed at every commit and at random
// moments, and run by two workstations at once: every file is left whole, either as it was
// or wholly upgraded, the next log-on finishes the rest, and no row is lost.

#include "store/master_upgrade_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/commit_kill.h"
#include "store/master_upgrade.h"
#include "store/folder/server_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <random>

using namespace testing_support;

namespace {

using K = store::ServerFileKind;
constexpr K kKinds[] = {K::PersonMaster, K::TrustMaster, K::CompanyMaster, K::SysAdmin};
const char* const kTables[] = {"Kelv2026", "TRUSTDetails", "CompanyDetails", "UserNames"};

class MasterUpgradeKill : public OldServerFolderTest {
  protected:
    void SetUp() override {
        OldServerFolderTest::SetUp();
        for (int i = 0; i < 4; ++i) oldMissing[i] = store::MissingFromServerFile(files()[i], kKinds[i]);
    }
    // Every file whole, each either as it was or wholly upgraded, the rows stored before kept.
    void CheckWholeOldOrNew() {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(files()[i].toStdString());
            ASSERT_TRUE(store::DatabaseWhole(files()[i], kTables[i]));
            const QStringList missing = store::MissingFromServerFile(files()[i], kKinds[i]);
            EXPECT_TRUE(missing.isEmpty() || missing == oldMissing[i]) << missing.join(", ").toStdString();
        }
        CheckRowsKept();
    }
    void CheckRowsKept() {
        auto p = db::Database::Open(masters.person);
        EXPECT_EQ(p->Scalar("SELECT count(*) FROM Kelv2026").toInt(), 2);
        p->Close();
        auto t = db::Database::Open(masters.trust);
        EXPECT_EQ(t->Scalar("SELECT count(*) FROM TandBenDetails WHERE TrustBenName = 'Kept'").toInt(), 1);
        t->Close();
        auto c = db::Database::Open(masters.company);
        EXPECT_EQ(c->Scalar("SELECT CompanyRegName FROM CompanyDetails").toString(), "Acme (Pty) Ltd");
        c->Close();
    }
    // The next log-on, on a workstation started afresh, finishes the upgrade.
    void NextLogOnFinishes() {
        EXPECT_EQ(InFreshProcess([&] {
                      const store::MasterUpgradeResult r = store::UpgradeServerMasters(masters, sys);
                      EXPECT_TRUE(r.ok()) << r.step.description.toStdString();
                  }),
                  0);
        EXPECT_TRUE(MissingNow().isEmpty()) << MissingNow().join(", ").toStdString();
        CheckRowsKept();
    }
    int Upgrade() { return store::UpgradeServerMasters(masters, sys).ok() ? 0 : 5; }

    QStringList oldMissing[4];
};

TEST_F(MasterUpgradeKill, KilledAtEveryCommitEachFileIsOldOrNewAndTheNextLogOnFinishes) {
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        const int commits = KillAtEveryCommit([&] { Restore(); }, [&] { return Upgrade(); },
                                              [&](int) {
                                                  CheckWholeOldOrNew();
                                                  NextLogOnFinishes();
                                              });
        EXPECT_EQ(commits, 4); // one transaction a file
    }
}

TEST_F(MasterUpgradeKill, KilledAtRandomMomentsEachFileIsOldOrNewAndTheNextLogOnFinishes) {
    Restore();
    const int delay = DelayFor([&] { ASSERT_EQ(RunInChild([&] { return Upgrade(); }), 0); });
    std::mt19937 rng(20260301);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        Restore();
        Child c = StartChild([&] { return Upgrade(); });
        usleep(rng() % static_cast<unsigned>(delay));
        kill(c.pid, SIGKILL);
        const int code = c.Wait();
        ASSERT_TRUE(code == -2 || code == 0) << code;
        CheckWholeOldOrNew();
        NextLogOnFinishes();
    }
}

TEST_F(MasterUpgradeKill, TwoWorkstationsLoggingOnToAnOldFolderAtOnceBothSucceed) {
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        Restore();
        data::CD().app.MasterBusyTimeoutMs = 60000; // each waits for the other's upgrade
        Child a = StartChild([&] { return Upgrade(); });
        Child b = StartChild([&] { return Upgrade(); });
        EXPECT_EQ(a.Wait(), 0);
        EXPECT_EQ(b.Wait(), 0);
        EXPECT_TRUE(MissingNow().isEmpty()) << MissingNow().join(", ").toStdString();
        auto t = db::Database::Open(masters.trust);
        EXPECT_EQ(
            t->Scalar("SELECT count(*) FROM pragma_table_info('TandBenDetails') WHERE name = 'TBResident'").toInt(), 1);
        t->Close();
        CheckRowsKept();
    }
}

} // namespace
