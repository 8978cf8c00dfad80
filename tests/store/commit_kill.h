#pragma once
// A workstation killed at every commit. Every connection this test program opens counts
// the commits it makes (SQLite's commit hook, set on each connection as it opens, and the
// practice server's COMMITs through pg::SetCommitHook); a child
// armed with k dies by SIGKILL inside its k-th commit, before the commit reaches the file
// (its journal is left hot for the next reader to roll back). Run for k = 1, 2, ... until
// the child runs through, the kills leave the files in every state a crash can: after
// each commit of the scenario (the next commit's beginning is the moment after the one
// before) and in none half-way.

#include <functional>

namespace testing_support {

// In this process, the `k`-th commit from now kills it (0: none). Counting starts again.
void ArmCommitKill(int k);
// The commits counted since the last ArmCommitKill.
int CommitsCounted();

// Runs `scenario` in a child killed at its k-th commit, for k = 1, 2, ..., after
// `prepare` made the starting state afresh; `after(k)` judges the files the kill left.
// The run that is not killed (its scenario returned 0) ends the loop and is judged by
// `after(0)`. A child that ends otherwise fails the test. Returns the number of commits
// the scenario makes (-1 when it failed or made more than `most`).
int KillAtEveryCommit(const std::function<void()>& prepare, const std::function<int()>& scenario,
                      const std::function<void(int k)>& after, int most = 200);

// Runs `step` in a child (a workstation starting afresh from the files: the program's
// memory is the parent's, never the child's before it) and returns its exit code; a
// child whose checks failed returns 1.
int InFreshProcess(const std::function<void()>& step);

} // namespace testing_support
