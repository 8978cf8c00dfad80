// A practice that updates Kelvor: a workstation's working copies and the server folder as
// the version before left them (without the columns and tables declared since, a client
// stored in each master and an off-line save of it on the workstation). The new version's
// start brings the working copies up to date and its log-on the masters; then the off-line
// save comes back and is saved, and the client is typed, saved, saved as, saved off-line and
// recovered again with every figure stored. The same start and log-on killed at every
// commit and at random moments leaves every file whole, old or new, and the next start
// completes it; two workstations updating beside each other both succeed.

#include "store/commit_kill.h"
#include "store/offline_fixture.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/folder/master_db.h"
#include "store/folder/server_folder.h"
#include "store/master_upgrade.h"
#include "store/network_session.h"
#include "support/OlderVersionFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <random>

using namespace testing_support;
using data::A;

namespace {

const OlderKind kOlder[] = {OlderKind::Person, OlderKind::Trust, OlderKind::Company};

class OlderVersionFiles : public OfflineTest, public testing::WithParamInterface<size_t> {
  protected:
    const ClientKind& kind() const { return ClientKinds()[GetParam()]; }

    QStringList WorkFiles() const { return {A().DbPathPersonWork, A().DbPathTrustWork, A().DbPathCompanyWork}; }
    QStringList MasterFiles() const { return {masters.person, masters.trust, masters.company}; }

    // Client 2 stored at generation 1; Anna's off-line save of it at generation 3 on ws1;
    // then every file made as the version before left it.
    void SetUpOlderPractice() {
        Stored(kind(), 2, 1);
        LogOn("Anna");
        ASSERT_TRUE(kind().open(2));
        kind().fill(2, 3);
        ASSERT_TRUE(kind().offlineSave().saved);
        ASSERT_TRUE(store::LogOff(false).ok());
        FreshMemory();
        for (int i = 0; i < 3; ++i) {
            MakeAsVersionBefore(WorkFiles()[i], kOlder[i]);
            MakeAsVersionBefore(MasterFiles()[i], kOlder[i]);
        }
        RunSql(masters.person, "UPDATE DefInvOpt SET UpDateDB = 1");
        A().DbVersionLocal = 1;
    }

    // The new version's start on the workstation in use (its working copies brought up to
    // date) and its log-on's upgrade of the server folder. 0 when both completed.
    int StartAndUpgrade() {
        const schema::BuildResult b = schema::UpgradeWorkingDatabases(
            {A().DbPathPersonWork, A().DbPathTrustWork, A().DbPathCompanyWork}, QString());
        EXPECT_TRUE(b.ok) << b.message.toStdString();
        if (!b.ok) return 3;
        A().DbVersionLocal = schema::CurrentSchemaVersion;
        const store::MasterUpgradeResult m = store::UpgradeServerMasters(masters, sys);
        EXPECT_TRUE(m.ok()) << m.file.toStdString() << ": " << m.step.description.toStdString();
        return m.ok() ? 0 : 4;
    }

    // Every file whole; each either wholly as the version before left it or wholly new.
    void CheckWholeOldOrNew() {
        const char* tables[] = {"Kelv2026", "TRUSTDetails", "CompanyDetails"};
        for (int i = 0; i < 3; ++i) {
            for (const QString& f : {WorkFiles()[i], MasterFiles()[i]}) {
                SCOPED_TRACE(f.toStdString());
                ASSERT_TRUE(store::DatabaseWhole(f, tables[i]));
                const QStringList missing = StillMissing(f, kOlder[i]);
                EXPECT_TRUE(missing.isEmpty() || missing.size() == int(AddedSinceFirstRelease(kOlder[i]).size()))
                    << missing.join(", ").toStdString();
            }
        }
        EXPECT_EQ(Flagged(kind()), 1) << "the off-line save was lost";
        // The company's reading needs every column of its record; an old master still
        // shows its client row whole.
        if (StillMissing(kind().master(), kOlder[GetParam()]).isEmpty() || GetParam() != 2)
            EXPECT_EQ(kind().generation(kind().master(), 2), 1) << "the stored client was changed";
        else
            EXPECT_EQ(SqlValue(kind().master(),
                               "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = 2 AND CompanyRegName "
                               "IS NOT NULL")
                          .toInt(),
                      1);
    }

    // The next start completes the upgrade: every file has this version's tables and the
    // working copies its stamp.
    void CheckUpToDate() {
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(StillMissing(WorkFiles()[i], kOlder[i]).isEmpty()) << WorkFiles()[i].toStdString();
            EXPECT_TRUE(StillMissing(MasterFiles()[i], kOlder[i]).isEmpty()) << MasterFiles()[i].toStdString();
        }
        EXPECT_TRUE(schema::CarriesDeclaredSchema(A().DbPathPersonWork, schema::DatabaseKind::PersonWork));
        EXPECT_TRUE(schema::CarriesDeclaredSchema(A().DbPathTrustWork, schema::DatabaseKind::TrustWork));
        EXPECT_TRUE(schema::CarriesDeclaredSchema(A().DbPathCompanyWork, schema::DatabaseKind::CompanyWork));
        EXPECT_EQ(SqlValue(masters.person, "SELECT max(UpDateDB) FROM DefInvOpt").toInt(),
                  schema::CurrentSchemaVersion);
    }

    // After the start: the off-line save brought back, Anna's log-on, and the saves.
    void RecoverAndSaveEveryWay() {
        store::SearchOfflineSaves();
        ASSERT_TRUE(kind().offered()) << "the off-line save of the version before is not offered";
        ASSERT_TRUE(kind().recover());
        EXPECT_EQ(kind().openKey(), 2);
        LogOn("Anna");
        // The off-line save reaches the master.
        SaveOutcome s = kind().save();
        ASSERT_TRUE(s.saved) << s.failure.toStdString();
        EXPECT_EQ(Flagged(kind()), 0);
        // Typed (every figure, those of the new columns too) and saved: every figure stored.
        kind().fill(2, 4);
        s = kind().save();
        ASSERT_TRUE(s.saved) << s.failure.toStdString();
        EXPECT_EQ(kind().generation(kind().master(), 2), 4);
        // Saved as a new client.
        kind().fill(2, 5);
        s = kind().saveAs();
        ASSERT_TRUE(s.saved) << s.failure.toStdString();
        const double copy = kind().openKey();
        ASSERT_NE(copy, 2);
        EXPECT_EQ(kind().generation(kind().master(), copy), 5);
        EXPECT_EQ(kind().generation(kind().master(), 2), 4);
        // Saved off-line, and brought back at the next start.
        kind().fill(copy, 6);
        ASSERT_TRUE(kind().offlineSave().saved);
        EXPECT_EQ(kind().generation(kind().work(), copy), 6);
        ASSERT_TRUE(store::LogOff(false).ok());
        FreshMemory();
        store::SearchOfflineSaves();
        ASSERT_TRUE(kind().offered());
        ASSERT_TRUE(kind().recover());
        EXPECT_EQ(kind().openKey(), copy);
        LogOn("Anna");
        s = kind().save();
        ASSERT_TRUE(s.saved) << s.failure.toStdString();
        EXPECT_EQ(kind().generation(kind().master(), copy), 6);
        ASSERT_TRUE(store::LogOff(false).ok());
    }
};

TEST_P(OlderVersionFiles, TheNewVersionsStartAndLogOnKeepEveryClientAndEverySaveIsStored) {
    SetUpOlderPractice();
    for (int i = 0; i < 3; ++i) ASSERT_FALSE(StillMissing(WorkFiles()[i], kOlder[i]).isEmpty());
    ASSERT_EQ(StartAndUpgrade(), 0);
    CheckUpToDate();
    // A workstation still running the version before is refused at its log-on from now on,
    // before it could save a client without the columns it does not know.
    EXPECT_EQ(store::CompareVersions(store::ReadDbVersion(masters.person), 1), store::VersionCheck::Conflict);
    EXPECT_EQ(store::CompareVersions(store::ReadDbVersion(masters.person), schema::CurrentSchemaVersion),
              store::VersionCheck::Match);
    FreshMemory();
    RecoverAndSaveEveryWay();
}

TEST_P(OlderVersionFiles, KilledAtEveryCommitEveryFileIsWholeAndTheNextStartCompletesIt) {
    SetUpOlderPractice();
    const QString kept = folder.file("kept-" + QString::number(GetParam()));
    Keep(kept);
    const int commits = KillAtEveryCommit([&] { Restore(kept); }, [&] { return StartAndUpgrade(); },
                                          [&](int) {
                                              CheckWholeOldOrNew();
                                              EXPECT_EQ(InFreshProcess([&] { EXPECT_EQ(StartAndUpgrade(), 0); }), 0);
                                              CheckUpToDate();
                                          });
    // The three working copies and the four files of the server folder, one transaction
    // each (the register has nothing to add).
    EXPECT_EQ(commits, 6);
    FreshMemory();
    RecoverAndSaveEveryWay();
}

TEST_P(OlderVersionFiles, KilledAtRandomMomentsEveryFileIsWholeAndTheNextStartCompletesIt) {
    SetUpOlderPractice();
    const QString kept = folder.file("kept-" + QString::number(GetParam()));
    Keep(kept);
    const int delay = DelayFor([&] { ASSERT_EQ(RunInChild([&] { return StartAndUpgrade(); }), 0); });
    std::mt19937 rng(20260228 + static_cast<unsigned>(GetParam()));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Restore(kept);
        Child c = StartChild([&] { return StartAndUpgrade(); });
        usleep(rng() % static_cast<unsigned>(delay));
        kill(c.pid, SIGKILL);
        const int code = c.Wait();
        ASSERT_TRUE(code == -2 || code == 0) << code;
        CheckWholeOldOrNew();
        EXPECT_EQ(InFreshProcess([&] { EXPECT_EQ(StartAndUpgrade(), 0); }), 0);
        CheckUpToDate();
    }
}

// Two workstations of the practice updated and started at once, each on its own working
// copies, both logging on to the old server folder: both complete, and each then saves.
TEST_P(OlderVersionFiles, TwoWorkstationsUpdatedTogetherBothStartAndSave) {
    SetUpOlderPractice();
    const QString ws1 = workstation;
    UseWorkstation("ws2");
    for (int i = 0; i < 3; ++i) MakeAsVersionBefore(WorkFiles()[i], kOlder[i]);
    const QString ws2 = workstation;
    A().MasterBusyTimeoutMs = 60000; // each waits for the other's upgrade
    auto at = [&](const QString& ws) {
        return [this, ws] {
            A().DbPathPersonWork = ws + "/Kelv2026.mdb";
            A().DbPathTrustWork = ws + "/KelvTrust2026.Mdb";
            A().DbPathCompanyWork = ws + "/KelvCompany2026.Mdb";
            return StartAndUpgrade();
        };
    };
    Child a = StartChild(at(ws1));
    Child b = StartChild(at(ws2));
    EXPECT_EQ(a.Wait(), 0);
    EXPECT_EQ(b.Wait(), 0);
    for (const QString& ws : {ws2, ws1}) {
        SCOPED_TRACE(ws.toStdString());
        A().DbPathPersonWork = ws + "/Kelv2026.mdb";
        A().DbPathTrustWork = ws + "/KelvTrust2026.Mdb";
        A().DbPathCompanyWork = ws + "/KelvCompany2026.Mdb";
        CheckUpToDate();
    }
    // ws1 holds the off-line save: it comes back and is saved with every way.
    UseWorkstation("ws1");
    A().DbVersionLocal = schema::CurrentSchemaVersion;
    RecoverAndSaveEveryWay();
}

INSTANTIATE_TEST_SUITE_P(Kinds, OlderVersionFiles, testing::Values(size_t{0}, size_t{1}, size_t{2}),
                         [](const testing::TestParamInfo<size_t>& i) {
                             return std::string(ClientKinds()[i.param].name);
                         });

} // namespace
