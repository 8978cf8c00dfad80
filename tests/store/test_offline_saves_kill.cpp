// The road around a temporary off-line save, killed at every commit, for the person, the
// trust and the company: the off-line save, the next start's recovery and its save (of a
// stored client and of one never stored), a Save As followed by an off-line save, and the
// log-off. After each kill the next start and log-on find the client offered, save it
// once, whole, with every table, and the user's locks are his again.

#include "store/commit_kill.h"
#include "store/offline_fixture.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "store/network_session.h"
#include "store/sysadmin.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class OfflineKill : public OfflineTest, public testing::WithParamInterface<size_t> {
  protected:
    const ClientKind& kind() const { return ClientKinds()[GetParam()]; }
    QString snapshot() const { return folder.file("start"); }

    // The next start on workstation 1, in a fresh process: the off-line save (if any) is
    // brought back, Anna logs on (taking her name over when a killed log-on still shows
    // it) and saves it. Returns through `recovered` whether one was offered.
    void NextStart(const std::function<void(bool recovered, const QString& token)>& check) {
        EXPECT_EQ(InFreshProcess([&] {
                      UseWorkstation("ws1");
                      // As the start does: the search, then the recovery of what it found.
                      store::SearchOfflineSaves();
                      const bool recovered = kind().offered() && kind().recover();
                      EXPECT_EQ(kind().offered(), recovered);
                      const QString token = LogOn("Anna");
                      if (recovered) {
                          const SaveOutcome s = kind().save();
                          EXPECT_TRUE(s.saved) << s.failure.toStdString();
                      }
                      EXPECT_EQ(Flagged(kind()), 0) << "an off-line save is offered again after it was saved";
                      // No row is left locked under a log-on that is over.
                      EXPECT_EQ(SqlValue(kind().master(),
                                         QString("SELECT count(*) FROM %1 WHERE COALESCE(UserName, '') <> '' AND "
                                                 "COALESCE(LockToken, '') <> ?")
                                             .arg(kind().table),
                                         {token})
                                    .toInt(),
                                0);
                      check(recovered, token);
                  }),
                  0);
    }
    // The off-line save of the client filled, Anna's log-off, then the next start's
    // recovery, log-on and save killed at every commit; `check` after each kill as the
    // start after it sees the files. The commits the save made.
    int KillTheRecoveredSave(const std::function<void(bool recovered, const QString& token)>& check) {
        EXPECT_TRUE(kind().offlineSave().saved);
        EXPECT_TRUE(store::LogOff(false).ok());
        Keep(snapshot());
        return KillAtEveryCommit(
            [&] {
                Restore(snapshot());
                UseWorkstation("ws1");
            },
            [&] {
                store::SearchOfflineSaves();
                if (!kind().offered() || !kind().recover()) return 4;
                LogOn("Anna");
                return kind().save().saved ? 0 : 5;
            },
            [&](int) { NextStart(check); });
    }
};

TEST_P(OfflineKill, AnOfflineSaveKilledAtEveryCommitIsBroughtBackWholeOrNotAtAll) {
    Stored(kind(), 2, 1);
    const QString first = LogOn("Anna");
    Keep(snapshot());
    const int commits = KillAtEveryCommit(
        [&] {
            Restore(snapshot());
            UseWorkstation("ws1");
            LogOnAs("Anna", first);
            ASSERT_TRUE(kind().open(2));
        },
        [&] {
            kind().fill(2, 7);
            return kind().offlineSave().saved ? 0 : 5;
        },
        [&](int k) {
            NextStart([&](bool recovered, const QString& token) {
                if (recovered) {
                    EXPECT_EQ(kind().generation(kind().master(), 2), 7);
                    EXPECT_EQ(LockOfClient(kind(), 2), (QStringList{"Anna", token}));
                } else {
                    EXPECT_NE(k, 0) << "the off-line save that ran through is not offered";
                    EXPECT_EQ(kind().generation(kind().master(), 2), 1);
                }
                EXPECT_EQ(ClientsOfGeneration(kind(), 7) + ClientsOfGeneration(kind(), 1), 1);
            });
        });
    EXPECT_GE(commits, 1);
}

TEST_P(OfflineKill, TheNextStartsSaveOfAStoredClientKilledAtEveryCommitStoresItOnce) {
    Stored(kind(), 2, 1);
    LogOn("Anna");
    ASSERT_TRUE(kind().open(2));
    kind().fill(2, 7);
    const int commits = KillTheRecoveredSave([&](bool recovered, const QString& token) {
        // Offered or already saved whole: the master holds the off-line save.
        EXPECT_EQ(kind().generation(kind().master(), 2), 7);
        // Offered, the save holds it for the new log-on; saved through, the killed
        // log-on's lock on it is freed by the next log-on of the name.
        const QStringList lock = recovered ? QStringList{"Anna", token} : QStringList{"", ""};
        EXPECT_EQ(LockOfClient(kind(), 2), lock);
        EXPECT_EQ(ClientsOfGeneration(kind(), 7), 1);
    });
    EXPECT_GE(commits, 3); // the log-on's, the working write, the master copy, the flag
}

TEST_P(OfflineKill, TheNextStartsSaveOfANewClientKilledAtEveryCommitStoresItOnce) {
    LogOn("Anna");
    kind().fill(0, 7);
    const int commits = KillTheRecoveredSave([&](bool, const QString&) {
        EXPECT_EQ(ClientsOfGeneration(kind(), 7), 1) << "the new client is not stored exactly once";
        EXPECT_EQ(
            SqlValue(kind().work(), QString("SELECT count(*) FROM %1 WHERE %2 = 999999").arg(kind().table, kind().key))
                .toInt(),
            0);
    });
    EXPECT_GE(commits, 4); // the log-on's, the number, the working write, the master copy, the end
}

TEST_P(OfflineKill, ASaveAsFollowedByAnOfflineSaveKilledAtEveryCommitIsOfferedAndStoredOnce) {
    Stored(kind(), 2, 1);
    const QString first = LogOn("Anna");
    Keep(snapshot());
    const int commits = KillAtEveryCommit(
        [&] {
            Restore(snapshot());
            UseWorkstation("ws1");
            LogOnAs("Anna", first);
            ASSERT_TRUE(kind().open(2));
        },
        [&] {
            kind().fill(2, 8);
            const SaveOutcome as = kind().saveAs();
            if (!as.saved) return 4;
            kind().fill(as.number, 9);
            return kind().offlineSave().saved ? 0 : 5;
        },
        [&](int k) {
            NextStart([&](bool recovered, const QString&) {
                EXPECT_EQ(kind().generation(kind().master(), 2), 1) << "the Save As source changed";
                if (recovered) {
                    EXPECT_EQ(ClientsOfGeneration(kind(), 9), 1);
                    EXPECT_EQ(ClientsOfGeneration(kind(), 8), 0);
                } else {
                    EXPECT_NE(k, 0) << "the off-line save after the Save As is not offered";
                    EXPECT_EQ(ClientsOfGeneration(kind(), 9), 0);
                    EXPECT_LE(ClientsOfGeneration(kind(), 8), 1);
                }
            });
        });
    EXPECT_GE(commits, 4);
}

TEST_P(OfflineKill, ALogOffKilledAtEveryCommitLeavesTheUsersLocksHisAgain) {
    Stored(kind(), 2, 1);
    Stored(kind(), 3, 1);
    const QString first = LogOn("Anna");
    ASSERT_TRUE(kind().open(2));
    kind().fill(2, 7);
    ASSERT_TRUE(kind().offlineSave().saved);
    // A client of an earlier open, still held by this log-on.
    Lock(kind().master(), kind().table, kind().key, 3, "Anna", first);
    Keep(snapshot());
    const int commits = KillAtEveryCommit(
        [&] {
            Restore(snapshot());
            UseWorkstation("ws1");
            LogOnAs("Anna", first);
        },
        [&] { return store::LogOff(false).ok() ? 0 : 5; },
        [&](int) {
            // Between the kill and the next start, another user tries the clients.
            EXPECT_EQ(InFreshProcess([&] {
                          UseWorkstation("ws2");
                          LogOn("Ben");
                          EXPECT_FALSE(kind().open(2)) << "the client kept off-line was given to another user";
                      }),
                      0);
            NextStart([&](bool recovered, const QString& token) {
                EXPECT_TRUE(recovered) << "the off-line save did not survive the log-off";
                EXPECT_EQ(kind().generation(kind().master(), 2), 7);
                EXPECT_EQ(LockOfClient(kind(), 2), (QStringList{"Anna", token}));
                EXPECT_EQ(LockOfClient(kind(), 3), (QStringList{"", ""}));
                EXPECT_EQ(HeldUnder(kind(), first), 0);
            });
        });
    EXPECT_GE(commits, 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OfflineKill, testing::Values(size_t{0}, size_t{1}, size_t{2}),
                         [](const testing::TestParamInfo<size_t>& i) {
                             return std::string(ClientKinds()[i.param].name);
                         });

} // namespace
