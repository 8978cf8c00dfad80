#pragma once
// The rules of the users' register that do not depend on where it is kept: who may change
// the list, and why a change is refused, in the words the window shows. The server
// folder's register (store/network_users.cpp) and the practice server's
// (store/server_users.cpp) read the rows each in its own SQL and decide here, so the two
// kinds can never answer one request differently.

#include "store/network_users.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace store::rules {

UserChange Refusal(UserChangeOutcome outcome, const QString& message);
UserChange NotAllowed();
UserChange NoSuchUser(const QString& name);

// The requester's rights: `loggedOnHere` when his name is logged on under his token (a
// log-on taken over elsewhere is not), `supervisor` his mark, `supervisors` the marks in
// the register. With no supervisor at all, a user logged on may mark the first one.
UserRights Rights(bool loggedOnHere, bool supervisor, int supervisors);
// Whether those rights allow a change (`firstSupervisorMay`: the change marks a supervisor).
bool MayChange(UserRights rights, bool firstSupervisorMay);

// A removal of `stored` refused: logged on, the last supervisor, or holding clients
// (`clients` is read only when the first two pass, inside the removal's transaction).
// Done when the user may be removed.
UserChange RemovalRefused(const QString& stored, bool loggedOn, bool lastSupervisor,
                          const std::function<QStringList()>& clients);
// Unmarking `name` refused when he is the last supervisor (`lastSupervisor`). Done otherwise.
UserChange UnmarkRefused(const QString& name, bool lastSupervisor);

} // namespace store::rules
