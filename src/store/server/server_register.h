#pragma once
// The users' register and the log-on on a practice server on PostgreSQL: the same steps as
// store/sysadmin.h and store/network_users.h do on the server folder's SysAdmin2026.Mdb,
// on the server's schema "SysAdmin2026" (and, for the locks, on the three masters'
// schemas). ServerRegister is the register (store/register.h) of a server location, so
// nothing above the register knows which kind it runs on.
//
// Each step is one transaction on its own connection. Logging a name on is the same one
// conditional UPDATE (LoggedOn 0 to -1) that must change exactly one row; a second
// workstation's UPDATE of that row waits for the first's commit and then finds the name
// taken, so two log-ons can never hold one name. A serialization failure or a deadlock is
// tried again (store::RunServerStep, the masters' step too) and then reported busy
// (3260), never as success; a lost link is the network message (3043) with the server's
// reason.
//
// The server's password, when the log-on asked for it, is the one kept in memory by
// SetServerPassword; it is never written anywhere.

#include "platform/pg/pg.h"
#include "store/folder/master_db.h"
#include "store/network_users.h"
#include "store/register.h"
#include "store/sysadmin.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace store {
struct StoreDescriptor;
}

namespace store::server {

// ---- Reaching the server ----
struct Probe {
    bool ok = false;
    bool passwordNeeded = false;    // the server asks for a password and none is at hand
    bool encryptionRefused = false; // the address asks for TLS and the server offers none
    QString reason;                 // the server's (or the address's) reason when not ok
    pg::Address address;            // the server asked (for the password's question)
};
// Connects to the server of `location` once, with the password kept in memory (or
// libpq's own means), and tells how it went; never raises.
Probe ProbeServer(const QString& location);

// Builds or brings up to date the server's schemas at the log-on (schema::BuildServerDatabase
// on the database of the server location `location`), when the stored version is lower
// than this program's; each database once, `built` keeping by database whether it was
// built. True when the database of `location` was built by this log-on.
bool BuildDatabaseOf(const QString& location, QHash<QString, bool>& built);

// ---- The users' register (locations of the "SysAdmin2026" schema) ----
std::vector<NetworkUser> ReadNetworkUsers(const QString& sys);
LogonOutcome MarkUserLoggedOn(const QString& sys, const QString& name, const QString& password, bool takeOver,
                              const std::optional<QString>& again = std::nullopt);
bool MarkUserLoggedOff(const QString& sys, const QString& name, const QString& token);
bool RecordUserLogon(const QString& sys, const QString& name);
bool LogonIsCurrent(const QString& sys, const QString& name, const QString& token);

std::vector<NetworkUserRow> ReadUserRows(const QString& sys);
UserRights RightsOf(const QString& sys, const Requester& who);
UserChange AddNetworkUser(const QString& sys, const Requester& who, const QString& name);
UserChange RemoveNetworkUser(const QString& sys, const MasterPaths& masters, const Requester& who, const QString& name);
UserChange ClearUserPassword(const QString& sys, const Requester& who, const QString& name);
UserChange SetUserSupervisor(const QString& sys, const Requester& who, const QString& name, bool supervisor);
UserChange LogUserOff(const QString& sys, const MasterPaths& masters, const Requester& who, const QString& name,
                      QString* ended);

} // namespace store::server

namespace store {

// The register kept in the schema "SysAdmin2026" of a practice server: each step is the
// store::server routine of the same name on its own connection.
class ServerRegister final : public Register {
  public:
    // The register at `location` when it is a server location, else null (a folder's).
    static std::unique_ptr<ServerRegister> At(const QString& location);
    explicit ServerRegister(QString location) : sys_(std::move(location)) {}

    std::vector<NetworkUser> readNetworkUsers() override { return server::ReadNetworkUsers(sys_); }
    LogonOutcome markLoggedOn(const QString& name, const QString& password, bool takeOver,
                              const std::optional<QString>& again) override {
        return server::MarkUserLoggedOn(sys_, name, password, takeOver, again);
    }
    bool markLoggedOff(const QString& name, const QString& token) override {
        return server::MarkUserLoggedOff(sys_, name, token);
    }
    bool recordLogon(const QString& name) override { return server::RecordUserLogon(sys_, name); }
    bool logonIsCurrent(const QString& name, const QString& token) override {
        return server::LogonIsCurrent(sys_, name, token);
    }

    std::vector<NetworkUserRow> readUserRows() override { return server::ReadUserRows(sys_); }
    UserRights rightsOf(const Requester& who) override { return server::RightsOf(sys_, who); }
    UserChange addUser(const Requester& who, const QString& name) override {
        return server::AddNetworkUser(sys_, who, name);
    }
    UserChange removeUser(const MasterPaths& masters, const Requester& who, const QString& name) override {
        return server::RemoveNetworkUser(sys_, masters, who, name);
    }
    UserChange clearPassword(const Requester& who, const QString& name) override {
        return server::ClearUserPassword(sys_, who, name);
    }
    UserChange setSupervisor(const Requester& who, const QString& name, bool supervisor) override {
        return server::SetUserSupervisor(sys_, who, name, supervisor);
    }
    UserChange logUserOff(const MasterPaths& masters, const Requester& who, const QString& name,
                          QString* ended) override {
        return server::LogUserOff(sys_, masters, who, name, ended);
    }

  private:
    QString sys_;
};

} // namespace store
