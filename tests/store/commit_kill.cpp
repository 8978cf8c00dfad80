#include "store/commit_kill.h"

#include "store/network_fixture.h"

#include "platform/pg/pg.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace testing_support {

namespace {

std::atomic<int> gTarget{0};
std::atomic<int> gCounted{0};

int onCommit(void*) {
    const int n = ++gCounted;
    if (gTarget != 0 && n == gTarget) kill(getpid(), SIGKILL);
    return 0; // the commit goes on
}

int installHook(sqlite3* db, const char**, const void*) {
    sqlite3_commit_hook(db, onCommit, nullptr);
    return SQLITE_OK;
}

// Every connection opened from now on counts its commits.
void ensureInstalled() {
    static const bool done = [] {
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installHook));
        // A practice server's commits count too: the kill comes before the COMMIT is sent.
        pg::SetCommitHook([] { onCommit(nullptr); });
        return true;
    }();
    (void)done;
}

// Generous: a child waits for the other builds on the machine, never for a clock.
constexpr int kChildMs = 300000;

} // namespace

void ArmCommitKill(int k) {
    ensureInstalled();
    gCounted = 0;
    gTarget = k;
}

int CommitsCounted() { return gCounted; }

int KillAtEveryCommit(const std::function<void()>& prepare, const std::function<int()>& scenario,
                      const std::function<void(int k)>& after, int most) {
    ensureInstalled();
    for (int k = 1; k <= most; ++k) {
        SCOPED_TRACE(testing::Message() << "killed at commit " << k);
        prepare();
        if (testing::Test::HasFatalFailure()) return -1;
        Child c = StartChild([&] {
            ArmCommitKill(k);
            const int code = scenario();
            gTarget = 0;
            return code;
        });
        const int code = c.Wait(kChildMs);
        if (code == 0) {
            // Ran through before its k-th commit: the scenario makes k - 1.
            after(0);
            return k - 1;
        }
        EXPECT_EQ(code, -2) << "the scenario failed on its own (exit " << code << ")";
        if (code != -2) return -1;
        after(k);
        if (testing::Test::HasFatalFailure()) return -1;
    }
    ADD_FAILURE() << "the scenario made more than " << most << " commits";
    return -1;
}

int InFreshProcess(const std::function<void()>& step) {
    return StartChild([&] {
               step();
               return testing::Test::HasFailure() ? 1 : 0;
           })
        .Wait(kChildMs);
}

} // namespace testing_support
