#pragma once
// The system database of users SysAdmin2026.Mdb: which names may log on, who is logged on
// now and with which log-on, and the release of the client locks a log-on holds in the
// three masters. Headless: each routine returns what happened or raises db::Error (sort it
// with store::SortFailure); nothing here shows a message.
//
// A log-on is a random token. Logging a name on is one conditional update of its
// UserNames row (LoggedOn False to True) that must change exactly one row, so two
// workstations can never hold one name; the token goes beside UserName into every master
// row the log-on locks, so a forced take-over revokes the old log-on and every row it held
// without touching anyone else's.

#include "store/network_paths.h"

#include <QString>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace store {

struct NetworkUser {
    QString name;
    bool loggedOn = false; // the marker "Y"
};
// The users in table order (an empty table gives an empty list).
std::vector<NetworkUser> ReadNetworkUsers(const QString& sysPath);

// ---- Passwords: only a salted hash is ever stored. ----
QString HashPassword(const QString& password);
bool VerifyPassword(const QString& password, const QString& hash);
// A new random log-on token (32 hexadecimal digits).
QString NewLogonToken();

enum class LogonResult {
    LoggedOn,
    NoSuchUser,
    PasswordNeeded, // no password was typed
    WrongPassword,
    AlreadyLoggedOn, // another workstation holds the name: offer the take-over
    NameOnTwoRows,   // the register carries the name on more than one row: neither is taken
    PasswordAgain,   // the name has no password yet: the one chosen is to be typed a second time
    PasswordsDiffer, // the two typings of a first password differ: nothing is set
};
struct LogonOutcome {
    LogonResult result = LogonResult::NoSuchUser;
    QString token;            // the new log-on's token (LoggedOn only)
    bool passwordSet = false; // the user had none: the typed one is now his
};
// Checks the password (a user without one sets it now) and marks the name logged on under
// a new token, recording the log-on (user, workstation, token, start). With `takeOver`
// and the name shown as logged on, the other log-on is revoked first: its token no longer
// counts and its rows are released by ReleaseUserLocks (the caller's next step).
// With `again` (the log-on window passes it), a first password is set only when it was
// typed twice alike: an empty `again` asks for the second typing (PasswordAgain), one
// that differs is refused (PasswordsDiffer); neither sets or marks anything. Without it
// the password is set as given (a caller that asked twice itself).
LogonOutcome MarkUserLoggedOn(const QString& sysPath, const QString& name, const QString& password,
                              bool takeOver = false, const std::optional<QString>& again = std::nullopt);
// Marks the log-on `token` of `name` logged off and removes the name from UsersLoggedOn.
// False when that log-on no longer holds the name (it was taken over, or never was).
bool MarkUserLoggedOff(const QString& sysPath, const QString& name, const QString& token);
// The master database locator's Logon button: adds `name` to UsersLoggedOn unless it is
// there already (then false, nothing added).
bool RecordUserLogon(const QString& sysPath, const QString& name);
// True while `token` is the log-on holding `name`.
bool LogonIsCurrent(const QString& sysPath, const QString& name, const QString& token);

// ---- Client locks in the masters ----
struct ClientTable {
    const char* table;
    const char* key;
};
inline constexpr ClientTable PersonTable{"Kelv2026", "DCLNO"};
inline constexpr ClientTable TrustTable{"TRUSTDetails", "TDCLNO"};
inline constexpr ClientTable CompanyTable{"CompanyDetails", "CDCLNO"};

// Locks the client row `key` for the log-on: one conditional update (the row is free, or
// already this log-on's) that must change exactly one row. Run it inside the write's
// transaction. False when another user holds the row or it does not exist. `schema` names
// the master's file on a connection where it is attached.
bool TakeClientLock(db::Database& master, ClientTable t, double key, const QString& name, const QString& token,
                    const QString& schema = QStringLiteral("main"));
// The check a save makes inside its transaction before it writes: the row is still locked
// by this log-on (a forced take-over elsewhere has released it).
bool HoldsClientLock(db::Database& master, ClientTable t, double key, const QString& name, const QString& token);

// Frees, in each of the three masters, every row locked by the log-on `token` of `name`
// (and rows under the name that carry no token). With an empty token every row under the
// name is freed. Each master is one transaction; a master that fails is reported in the
// result and the others are still done.
struct ReleaseResult {
    QStringList released; // the masters done
    QStringList failed;   // the masters that could not be reached or written
    QString firstFailure; // what went wrong first
    int firstNumber = 0;
    bool ok() const { return failed.isEmpty(); }
};
ReleaseResult ReleaseUserLocks(const MasterPaths& masters, const QString& name, const QString& token);

} // namespace store
