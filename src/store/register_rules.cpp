#include "store/register_rules.h"

namespace store::rules {

namespace {
const QString crlf = QStringLiteral("\r\n");
}

UserChange Refusal(UserChangeOutcome outcome, const QString& message) { return {outcome, message, {}}; }

UserChange NotAllowed() {
    return Refusal(UserChangeOutcome::NotAllowed,
                   QStringLiteral("Only a network supervisor who is logged on can change the network users."));
}

UserChange NoSuchUser(const QString& name) {
    return Refusal(UserChangeOutcome::NoSuchUser, "There is no network user '" + name + "' any more.");
}

UserRights Rights(bool loggedOnHere, bool supervisor, int supervisors) {
    if (!loggedOnHere) return UserRights::ReadOnly;
    if (supervisor) return UserRights::Supervisor;
    return supervisors == 0 ? UserRights::FirstSupervisor : UserRights::ReadOnly;
}

bool MayChange(UserRights rights, bool firstSupervisorMay) {
    return rights == UserRights::Supervisor || (firstSupervisorMay && rights == UserRights::FirstSupervisor);
}

UserChange RemovalRefused(const QString& stored, bool loggedOn, bool lastSupervisor,
                          const std::function<QStringList()>& clients) {
    if (loggedOn)
        return Refusal(UserChangeOutcome::LoggedOn,
                       "'" + stored + "' is logged on and cannot be removed.  He must log off first.");
    if (lastSupervisor)
        return Refusal(UserChangeOutcome::LastSupervisor,
                       "'" + stored + "' is the last network supervisor and cannot be removed.  Mark another "
                                      "user supervisor first.");
    const QStringList held = clients();
    if (held.isEmpty()) return UserChange{};
    UserChange out = Refusal(UserChangeOutcome::HoldsClients,
                             "'" + stored + "' holds these clients and cannot be removed:" + crlf + held.join(crlf) +
                                 crlf + crlf + "He must log on and close them (or log off) first.");
    out.clients = held;
    return out;
}

UserChange UnmarkRefused(const QString& name, bool lastSupervisor) {
    if (lastSupervisor)
        return Refusal(UserChangeOutcome::LastSupervisor,
                       "'" + name + "' is the last network supervisor.  Mark another user supervisor first.");
    return UserChange{};
}

} // namespace store::rules
