#pragma once
// The practice's network users kept inside the program (the Network Users window): the
// list with who is logged on, and the supervisor's changes: add a user, remove one, clear
// a password so that the next log-on sets a new one, mark or unmark a supervisor.
//
// Every change is one transaction on the system database, and who asks is checked inside
// it: the log-on of this workstation (name and token) must still hold its name and be
// marked supervisor. A file with no supervisor at all (one from before the mark) lets any
// logged-on user mark the first one, and nothing else. The last supervisor can be neither
// unmarked nor removed. Names are always bound values. Headless: each change returns its
// outcome and the message for the window.

#include "store/network_paths.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace store {

// The size of UserNames.UserName and of the masters' lock field UserName.
inline constexpr int MaxUserNameLength = 50;

struct NetworkUserRow {
    QString name;
    bool loggedOn = false;
    bool supervisor = false;
    bool passwordSet = false;
    QString workstation; // where the log-on holding the name was made ("" when not known)
};
// Every user, in table order. A file from before the supervisor mark gets its column first
// (every user not a supervisor).
std::vector<NetworkUserRow> ReadUserRows(const QString& sysPath);

// The message refusing `name` for a new user ("" when it may be added): required, at most
// 50 characters, no blank at either end, no control character, and not the name of an
// existing user without regard to case.
QString CheckNewUserName(const QString& name, const QStringList& existing);

// Who asks for a change: this workstation's log-on.
struct Requester {
    QString name;
    QString token;
};

enum class UserRights {
    ReadOnly,        // not logged on, or not a supervisor: the list only
    Supervisor,      // every change
    FirstSupervisor, // no supervisor in the file yet: may mark one, nothing else
};
UserRights RightsOf(const QString& sysPath, const Requester& who);

enum class UserChangeOutcome {
    Done,
    NotAllowed, // the requester may not make this change
    BadName,    // a new name refused (message says why)
    NoSuchUser,
    LoggedOn,       // the user is logged on: not removed
    HoldsClients,   // the user holds clients in the masters: not removed (clients names them)
    LastSupervisor, // the last supervisor: not unmarked or removed
    NotLoggedOn,    // a log-off asked of a user who is not logged on: nothing to end
    OwnLogOn,       // a log-off asked of the supervisor's own log-on: Log Off ends it, saving first
};
struct UserChange {
    UserChangeOutcome outcome = UserChangeOutcome::Done;
    QString message;     // for the window ("" when done)
    QStringList clients; // HoldsClients: the clients, one a line
    bool ok() const { return outcome == UserChangeOutcome::Done; }
};

// Each raises db::Error when the system database (or, for the removal, a master) cannot be
// reached or written; sort it with store::SortFailure. Nothing is changed then.
UserChange AddNetworkUser(const QString& sysPath, const Requester& who, const QString& name);
UserChange RemoveNetworkUser(const QString& sysPath, const MasterPaths& masters, const Requester& who,
                             const QString& name);
UserChange ClearUserPassword(const QString& sysPath, const Requester& who, const QString& name);
UserChange SetUserSupervisor(const QString& sysPath, const Requester& who, const QString& name, bool supervisor);

// The supervisor's log-off of another user's log-on, for a workstation that ended without
// logging off (a crash, a power cut) and so left its clients held: it frees what that
// log-on held exactly as the user's own take-over at his next log-on does. In one
// transaction of the register, which holds the user's row against every log-on of the
// name meanwhile, the supervisor's right and the user's log-on are read, every client row
// under the name is freed in the three masters (one transaction a master, as the
// take-over's settling), and the log-on is ended: its token no longer counts, the name is
// shown logged off. Killed before the register's commit, the name stays logged on with
// nothing or less held, and the supervisor repeats it; after, nothing is held under the
// name. A log-on still running on a workstation thought dead is revoked with it: its next
// save is refused, and a client it locked meanwhile is freed once more after the commit.
UserChange LogUserOff(const QString& sysPath, const MasterPaths& masters, const Requester& who, const QString& name);

// The clients the name holds in the three masters, one line each ("Individual 12: Smith
// Mr J", "Trust 3: ...", "Company 1: ..."). Raises db::Error when a master cannot be read.
QStringList ClientsHeldBy(const MasterPaths& masters, const QString& name);

} // namespace store
