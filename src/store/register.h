#pragma once
// The users' register of a practice, whatever it is kept on: the server folder's
// SysAdmin2026.Mdb (SQLite, shared through the folder: store/folder/folder_register.h) or
// the schema "SysAdmin2026" of a practice server on PostgreSQL
// (store/server/server_register.h). Every step of the register (the
// log-on and log-off marks, the record of who is logged on, the check that a log-on is
// still the name's own, the network users' list and its changes) goes through this one
// interface; the routines of store/sysadmin.h and store/network_users.h take the register
// at their location here, so nothing above them knows which kind of server it runs on.
//
// Each step is one transaction of its own and keeps the register's rules on both kinds:
// logging a name on is one conditional update (LoggedOn 0 to -1) that must change exactly
// the one row it read, named by its identity, so two workstations can never hold one name
// (a name carried by two rows is refused: store/register_rules.h's LogOn); a change of the
// list is made only when the requester, read inside the same transaction, is a network supervisor who is
// logged on. A failure is raised as db::Error, never taken for success.

#include "store/folder/master_db.h"
#include "store/network_users.h"
#include "store/sysadmin.h"

#include <QString>
#include <memory>
#include <vector>

namespace store {

class Register {
  public:
    // The register at `sysPath`: a server location ("postgresql://...#SysAdmin2026") or the
    // system database's path. Nothing is opened until a step needs it.
    static std::unique_ptr<Register> At(const QString& sysPath);
    virtual ~Register() = default;

    // The steps of store/sysadmin.h's ReadNetworkUsers, MarkUserLoggedOn, MarkUserLoggedOff,
    // RecordUserLogon and LogonIsCurrent (`token` never empty here).
    virtual std::vector<NetworkUser> readNetworkUsers() = 0;
    virtual LogonOutcome markLoggedOn(const QString& name, const QString& password, bool takeOver,
                                      const std::optional<QString>& again) = 0;
    virtual bool markLoggedOff(const QString& name, const QString& token) = 0;
    virtual bool recordLogon(const QString& name) = 0;
    virtual bool logonIsCurrent(const QString& name, const QString& token) = 0;

    // The steps of store/network_users.h's ReadUserRows, RightsOf, AddNetworkUser,
    // RemoveNetworkUser, ClearUserPassword and SetUserSupervisor.
    virtual std::vector<NetworkUserRow> readUserRows() = 0;
    virtual UserRights rightsOf(const Requester& who) = 0;
    virtual UserChange addUser(const Requester& who, const QString& name) = 0;
    virtual UserChange removeUser(const MasterPaths& masters, const Requester& who, const QString& name) = 0;
    virtual UserChange clearPassword(const Requester& who, const QString& name) = 0;
    virtual UserChange setSupervisor(const Requester& who, const QString& name, bool supervisor) = 0;
    // The step of store/network_users.h's LogUserOff inside the register's transaction;
    // `ended` gets the token of the log-on it ended.
    virtual UserChange logUserOff(const MasterPaths& masters, const Requester& who, const QString& name,
                                  QString* ended) = 0;
};

} // namespace store
