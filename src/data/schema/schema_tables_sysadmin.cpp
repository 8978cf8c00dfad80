// The tables of the system database SysAdmin2026.Mdb: the network users, who is logged on,
// the log-ons themselves and the database's version.

#include "data/schema/schema.h"

#include "platform/db/db.h"

namespace schema {
namespace {

using namespace dao;

// A user who may log on. LoggedOn is True while a workstation holds the name; LogonToken
// names that log-on, so only it can log the name off. PasswordHash is the salted hash of
// the user's password (never the password itself), empty until the first log-on sets it.
// Supervisor marks the practice's network supervisors, who keep the list of users; a file
// from before the mark gets the column with every user not a supervisor.
constexpr FieldDef kUserNames[] = {
    {"UserName", Text, 50, 0},   {"LoggedOn", Boolean, 0, 0},   {"PasswordHash", Text, 128, 0},
    {"LogonToken", Text, 64, 0}, {"Supervisor", Boolean, 0, 0},
};
constexpr IndexDef kUserNamesIdx[] = {
    {"UserNameIndex", "UserName"},
};
// Names recorded by the Logon button of the master database locator.
constexpr FieldDef kUsersLoggedOn[] = {
    {"UserLogonName", Text, 50, 0},
};
// One row per log-on: who, from which workstation, its token, when it began and ended.
constexpr FieldDef kUserLogons[] = {
    {"UserName", Text, 50, 0},  {"HostName", Text, 100, 0}, {"LogonToken", Text, 64, 0},
    {"LogonStart", Date, 0, 0}, {"LogonEnd", Date, 0, 0},
};
constexpr IndexDef kUserLogonsIdx[] = {
    {"LogonTokenIndex", "LogonToken"},
};
constexpr FieldDef kSysDefInvOpt[] = {
    {"UpdateDB", Integer, 0, 0},
};

constexpr TableDef kSysAdminTables[] = {
    {"UserNames", kUserNames, kUserNamesIdx},
    {"UsersLoggedOn", kUsersLoggedOn, {}},
    {"UserLogons", kUserLogons, kUserLogonsIdx},
    {"DefInvOpt", kSysDefInvOpt, {}},
};

} // namespace

std::span<const TableDef> SysAdminTables() { return kSysAdminTables; }

BuildResult MakeSysAdminDatabase(const QString& path) {
    MDBFunction builder;
    try {
        builder.MakeDatabase(path);
        for (const auto& table : kSysAdminTables) {
            BuildTables(builder, std::span<const TableDef>(&table, 1));
            if (qstrcmp(table.name, "DefInvOpt") == 0) builder.MakeRowIfEmpty({"UpdateDB"}, {CurrentSchemaVersion});
        }
    } catch (const db::Error& e) {
        builder.RecordFailure(
            e.number(),
            QStringLiteral("The database ") + path + QStringLiteral(" could not be opened: ") + e.description(), path);
    }
    return builder.Finish();
}

} // namespace schema
