#include "store/network_users.h"
#include "store/register_rules.h"

#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "store/folder/master_db.h"
#include "store/master.h"
#include "store/register.h"
#include "store/sysadmin.h"

namespace store {

namespace {

bool HasControl(const QString& s) {
    for (const QChar c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    return false;
}

} // namespace

std::vector<NetworkUserRow> ReadUserRows(const QString& sysPath) { return Register::At(sysPath)->readUserRows(); }

QString CheckNewUserName(const QString& name, const QStringList& existing) {
    if (name.isEmpty() || name.trimmed().isEmpty()) return QStringLiteral("A user name is required.");
    const qsizetype length = name.toUcs4().size();
    if (length > MaxUserNameLength)
        return QStringLiteral("A user name can have at most %1 characters; this one has %2.")
            .arg(MaxUserNameLength)
            .arg(length);
    if (name.front().isSpace() || name.back().isSpace())
        return QStringLiteral("A user name cannot begin or end with a blank.");
    if (HasControl(name))
        return QStringLiteral("A user name cannot hold a tab, a line break or another control character.");
    for (const QString& e : existing)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return "There is already a network user '" + e + "': names are told apart without regard to case.";
    return QString();
}

UserRights RightsOf(const QString& sysPath, const Requester& who) { return Register::At(sysPath)->rightsOf(who); }

UserChange AddNetworkUser(const QString& sysPath, const Requester& who, const QString& name) {
    return Register::At(sysPath)->addUser(who, name);
}

QStringList ClientsHeldBy(const MasterPaths& masters, const QString& name) {
    struct Kind {
        const QString* path;
        const char* what;
        ClientTable table;
        QStringList labels; // joined by a blank, the blanks at the ends dropped
    };
    const Kind kinds[] = {
        {&masters.person, "Individual", PersonTable, {QStringLiteral("Surname"), QStringLiteral("PERS2")}},
        {&masters.trust, "Trust", TrustTable, {QStringLiteral("TrustName")}},
        {&masters.company, "Company", CompanyTable, {QStringLiteral("CompanyRegName")}},
    };
    auto trimBlanks = [](QString t) {
        qsizetype a = 0, b = t.size();
        while (a < b && t[a] == QLatin1Char(' ')) ++a;
        while (b > a && t[b - 1] == QLatin1Char(' ')) --b;
        return t.mid(a, b - a);
    };
    QStringList held;
    for (const Kind& k : kinds)
        for (const auto& [key, texts] : Master::At(*k.path)->clientsHeldBy(k.table.table, k.table.key, k.labels, name))
            held << QStringLiteral("%1 %2: %3")
                        .arg(QString::fromUtf8(k.what), QVariant(key).toString(),
                             trimBlanks(texts.join(QLatin1Char(' '))));
    return held;
}

UserChange RemoveNetworkUser(const QString& sysPath, const MasterPaths& masters, const Requester& who,
                             const QString& name) {
    return Register::At(sysPath)->removeUser(masters, who, name);
}

UserChange LogUserOff(const QString& sysPath, const MasterPaths& masters, const Requester& who, const QString& name) {
    QString ended;
    const UserChange out = Register::At(sysPath)->logUserOff(masters, who, name, &ended);
    // The log-on is over: a client its workstation (if it still runs) locked between the
    // freeing and the commit is freed now. Its rows carry its token alone, so nothing of
    // a later log-on of the name is touched. The log-off stands whatever this finds: a
    // master it cannot reach keeps such a row until the name's next log-on settles it.
    if (out.ok() && !ended.isEmpty()) (void)ReleaseUserLocks(masters, name, ended);
    return out;
}

UserChange ClearUserPassword(const QString& sysPath, const Requester& who, const QString& name) {
    return Register::At(sysPath)->clearPassword(who, name);
}

UserChange SetUserSupervisor(const QString& sysPath, const Requester& who, const QString& name, bool supervisor) {
    return Register::At(sysPath)->setSupervisor(who, name, supervisor);
}

} // namespace store
