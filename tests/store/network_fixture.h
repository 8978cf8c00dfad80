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

} // namespace testing_support
