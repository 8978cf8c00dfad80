#pragma once
// The first kind of users' register (store/register.h): the server folder's system
// database file SysAdmin2026.Mdb, kept in SQLite and shared through the folder. The
// register's free steps (store/sysadmin.h, store/network_users.h) reach it through
// store::Register::At for every location that does not name a practice server; the rules
// that hold on both kinds are store/register_rules.h's.

#include "store/register.h"

#include <QString>

namespace store {

// The register kept in the server folder's system database file.
class FolderRegister final : public Register {
  public:
    explicit FolderRegister(QString sysPath) : sysPath_(std::move(sysPath)) {}

    std::vector<NetworkUser> readNetworkUsers() override;
    LogonOutcome markLoggedOn(const QString& name, const QString& password, bool takeOver,
                              const std::optional<QString>& again) override;
    bool markLoggedOff(const QString& name, const QString& token) override;
    bool recordLogon(const QString& name) override;
    bool logonIsCurrent(const QString& name, const QString& token) override;

    std::vector<NetworkUserRow> readUserRows() override;
    UserRights rightsOf(const Requester& who) override;
    UserChange addUser(const Requester& who, const QString& name) override;
    UserChange removeUser(const MasterPaths& masters, const Requester& who, const QString& name) override;
    UserChange clearPassword(const Requester& who, const QString& name) override;
    UserChange setSupervisor(const Requester& who, const QString& name, bool supervisor) override;
    UserChange logUserOff(const MasterPaths& masters, const Requester& who, const QString& name,
                          QString* ended) override;

  private:
    QString sysPath_;
};

} // namespace store
