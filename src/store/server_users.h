#pragma once
// The users' register and the log-on on a practice server on PostgreSQL: the same steps as
// store/sysadmin.h and store/network_users.h do on the server folder's SysAdmin2026.Mdb,
// on the server's schema "SysAdmin2026" (and, for the locks, on the three masters'
// schemas). The routines of those headers dispatch here when their location is a server
// location (store::IsServerLocation), so nothing above them knows which kind it runs on.
//
// Each step is one transaction on its own connection. Logging a name on is the same one
// conditional UPDATE (LoggedOn 0 to -1) that must change exactly one row; a second
// workstation's UPDATE of that row waits for the first's commit and then finds the name
// taken, so two log-ons can never hold one name. A serialization failure or a deadlock is
// tried again (pg::RunRetrying) and then reported busy (3260), never as success; a lost
// link is the network message (3043) with the server's reason.
//
// The server's password, when the log-on asked for it, is the one kept in memory by
// SetServerPassword; it is never written anywhere.

#include "platform/pg/pg.h"
#include "store/master_db.h"
#include "store/network_users.h"
#include "store/sysadmin.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace store {
struct StoreDescriptor;
}

namespace store::server {

// ---- Reaching the server ----
struct Probe {
    bool ok = false;
    bool passwordNeeded = false; // the server asks for a password and none is at hand
    QString reason;              // the server's (or the address's) reason when not ok
    pg::Address address;         // the server asked (for the password's question)
};
// Connects to the server of `location` once, with the password kept in memory (or
// libpq's own means), and tells how it went; never raises.
Probe ProbeServer(const QString& location);

// Builds or brings up to date the server's schemas at the log-on (schema::BuildServerDatabase
// on the database of each location that is a server one), when the stored version is lower
// than this program's. `upgraded` gets the locations whose database was built.
void BuildAtLogOn(const QStringList& locations, QStringList& upgraded);

// ---- The users' register (locations of the "SysAdmin2026" schema) ----
std::vector<NetworkUser> ReadNetworkUsers(const QString& sys);
LogonOutcome MarkUserLoggedOn(const QString& sys, const QString& name, const QString& password, bool takeOver);
bool MarkUserLoggedOff(const QString& sys, const QString& name, const QString& token);
bool RecordUserLogon(const QString& sys, const QString& name);
bool LogonIsCurrent(const QString& sys, const QString& name, const QString& token);

std::vector<NetworkUserRow> ReadUserRows(const QString& sys);
UserRights RightsOf(const QString& sys, const Requester& who);
UserChange AddNetworkUser(const QString& sys, const Requester& who, const QString& name);
UserChange RemoveNetworkUser(const QString& sys, const MasterPaths& masters, const Requester& who,
                             const QString& name);
UserChange ClearUserPassword(const QString& sys, const Requester& who, const QString& name);
UserChange SetUserSupervisor(const QString& sys, const Requester& who, const QString& name, bool supervisor);

} // namespace store::server
