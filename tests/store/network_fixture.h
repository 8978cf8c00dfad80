#pragma once
// A server folder with the three masters and the system database (built once per test
// program and copied for each test), and a program folder whose client data module points
// at them.

#include "support/TempProgramFolder.h"
#include "store/network_paths.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace testing_support {

class NetworkTest : public ProgramFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a user (no password yet).
    void AddUser(const QString& name);
    // Gives a user a password (hashed cheaply: the tests log on many times).
    void SetPassword(const QString& name, const QString& password);
    // Client rows: persons 1..persons, trust 1, company 1, all free.
    void AddClients(int persons = 3);
    // Locks a row of a master as `name` under `token` directly.
    void Lock(const QString& master, const char* table, const char* key, double value, const QString& name,
              const QString& token);
    // The (UserName, LockToken) of a row.
    QStringList LockOf(const QString& master, const char* table, const char* key, double value);
    // How many rows of `table` carry `token`.
    int RowsOfToken(const QString& master, const char* table, const QString& token);
    bool UserLoggedOn(const QString& name);
    // This workstation logged on as `name` under `token`.
    static void LogOnAs(const QString& name, const QString& token);
    // A fresh working database at `path` (its folder is made): a copy of the master
    // `master` without the rows of `clientTable`.
    static void MakeWorkingCopy(const QString& master, const QString& path, const char* clientTable);

    QString server;
    store::MasterPaths masters;
    QString sys;
};

// Runs `child` in a forked process and returns its exit code (-1 when it did not end in
// `timeoutMs`: it is then killed).
int RunInChild(const std::function<int()>& child, int timeoutMs = 20000);

// A child process started with fork that the test waits for later.
struct Child {
    int pid = -1;
    int Wait(int timeoutMs = 20000); // exit code, -1 on timeout (killed)
};
Child StartChild(const std::function<int()>& child);

// Kills a child that runs `step(g)` in a loop (g counting up from a fresh base each round)
// at a random point within `maxDelayUs`, `kills` times; after each kill the folder
// `workDir` is moved away while `check` judges what the files hold. A step that returns
// false ends the child on its own, which fails the test.
void KillLoop(int kills, const std::function<bool(int)>& step, const std::function<void()>& check,
              const QString& workDir, int maxDelayUs = 60000);
// A monotonic clock in seconds.
double Now();
// Three times what one run of `step` takes here (at least 60 ms), so some kills fall
// after a step completed.
int DelayFor(const std::function<void()>& step);

} // namespace testing_support
