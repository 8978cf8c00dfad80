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

// A file from before the supervisor mark (or the log-on columns) is brought up to date by
// the same build that makes a new one; the existing users are not supervisors.
std::shared_ptr<db::Database> OpenUsers(const QString& sysPath, bool forReading) {
    auto d = forReading ? OpenMasterForReading(sysPath) : OpenMaster(sysPath);
    if (d->ColumnExists("UserNames", "Supervisor") && d->ColumnExists("UserNames", "PasswordHash") &&
        d->TableExists("UserLogons"))
        return d;
    d->Close();
    const schema::BuildResult r = schema::MakeSysAdminDatabase(sysPath);
    if (!r.ok) throw db::Error(r.error ? r.error : db::err::GeneralFailure, r.message);
    return forReading ? OpenMasterForReading(sysPath) : OpenMaster(sysPath);
}

// The row of a user named exactly so (the window passes the names it listed); else the
// first under that name without regard to case. 0 when there is none.
qint64 RowOf(db::Database& d, const QString& name) {
    QVariant id = d.Scalar(QStringLiteral("SELECT rowid FROM UserNames WHERE UserName = ? ORDER BY rowid LIMIT 1"), {name});
    if (id.isNull())
        id = d.Scalar(QStringLiteral("SELECT rowid FROM UserNames WHERE UserName = ? COLLATE NOCASE ORDER BY rowid LIMIT 1"),
                      {name});
    return id.isNull() ? 0 : id.toLongLong();
}

int Supervisors(db::Database& d) {
    return d.Scalar(QStringLiteral("SELECT count(*) FROM UserNames WHERE COALESCE(Supervisor, 0) <> 0")).toInt();
}

// The requester's rights, read inside the change's transaction.
UserRights Rights(db::Database& d, const Requester& who) {
    if (who.name.isEmpty() || who.token.isEmpty()) return UserRights::ReadOnly;
    const db::QueryResult q =
        d.Query(QStringLiteral("SELECT COALESCE(Supervisor, 0) FROM UserNames WHERE UserName = ? COLLATE NOCASE AND "
                               "LogonToken = ? AND COALESCE(LoggedOn, 0) <> 0 ORDER BY rowid LIMIT 1"),
                {who.name, who.token});
    // Not logged on here (or taken over elsewhere): the list only.
    const bool here = !q.rows.empty(), supervisor = here && q.rows[0][0].toInt() != 0;
    return rules::Rights(here, supervisor, here && !supervisor ? Supervisors(d) : 0);
}

using rules::NoSuchUser;
using rules::NotAllowed;
using rules::Refusal;

// Runs one change in one transaction on the system database; `change` returns its outcome
// and the transaction is committed only when it is done.
template <class F> UserChange Change(const QString& sysPath, const Requester& who, bool firstSupervisorMay, F&& change) {
    auto d = OpenUsers(sysPath, false);
    UserChange out;
    {
        db::Transaction t(*d);
        const UserRights rights = Rights(*d, who);
        if (rules::MayChange(rights, firstSupervisorMay))
            out = change(*d);
        else
            out = NotAllowed();
        if (out.ok()) t.commit();
    }
    d->Close();
    return out;
}

bool HasControl(const QString& s) {
    for (const QChar c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    return false;
}

} // namespace

std::vector<NetworkUserRow> ReadUserRows(const QString& sysPath) { return Register::At(sysPath)->readUserRows(); }

std::vector<NetworkUserRow> FolderRegister::readUserRows() {
    const QString& sysPath = sysPath_;
    std::vector<NetworkUserRow> rows;
    // The upgrade writes; the list itself is read without holding anyone up.
    OpenUsers(sysPath, false)->Close();
    auto d = OpenMasterForReading(sysPath);
    const db::QueryResult q = d->Query(QStringLiteral(
        "SELECT u.UserName, COALESCE(u.LoggedOn, 0), COALESCE(u.Supervisor, 0), COALESCE(u.PasswordHash, ''), "
        "(SELECT l.HostName FROM UserLogons l WHERE l.LogonToken = u.LogonToken AND COALESCE(u.LogonToken, '') <> '' "
        "ORDER BY l.rowid DESC LIMIT 1) FROM UserNames u ORDER BY u.rowid"));
    d->Close();
    for (const QVariantList& r : q.rows)
        rows.push_back({r[0].toString(), r[1].toInt() != 0, r[2].toInt() != 0, !r[3].toString().isEmpty(),
                        r[1].toInt() != 0 ? r[4].toString() : QString()});
    return rows;
}

QString CheckNewUserName(const QString& name, const QStringList& existing) {
    if (name.isEmpty() || name.trimmed().isEmpty()) return QStringLiteral("A user name is required.");
    const qsizetype length = name.toUcs4().size();
    if (length > MaxUserNameLength)
        return QStringLiteral("A user name can have at most %1 characters; this one has %2.")
            .arg(MaxUserNameLength)
            .arg(length);
    if (name.front().isSpace() || name.back().isSpace())
        return QStringLiteral("A user name cannot begin or end with a blank.");
    if (HasControl(name)) return QStringLiteral("A user name cannot hold a tab, a line break or another control character.");
    for (const QString& e : existing)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return "There is already a network user '" + e + "': names are told apart without regard to case.";
    return QString();
}

UserRights RightsOf(const QString& sysPath, const Requester& who) { return Register::At(sysPath)->rightsOf(who); }

UserRights FolderRegister::rightsOf(const Requester& who) {
    auto d = OpenUsers(sysPath_, true);
    const UserRights r = Rights(*d, who);
    d->Close();
    return r;
}

UserChange AddNetworkUser(const QString& sysPath, const Requester& who, const QString& name) {
    return Register::At(sysPath)->addUser(who, name);
}

UserChange FolderRegister::addUser(const Requester& who, const QString& name) {
    return Change(sysPath_, who, false, [&](db::Database& d) {
        QStringList existing;
        for (const QVariantList& r : d.Query(QStringLiteral("SELECT UserName FROM UserNames")).rows)
            existing << r[0].toString();
        const QString refused = CheckNewUserName(name, existing);
        if (!refused.isEmpty()) return Refusal(UserChangeOutcome::BadName, refused);
        d.Execute(QStringLiteral("INSERT INTO UserNames (UserName, LoggedOn, Supervisor) VALUES (?, 0, 0)"), {name});
        return UserChange{};
    });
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
                        .arg(QString::fromUtf8(k.what), QVariant(key).toString(), trimBlanks(texts.join(QLatin1Char(' '))));
    return held;
}

UserChange RemoveNetworkUser(const QString& sysPath, const MasterPaths& masters, const Requester& who,
                             const QString& name) {
    return Register::At(sysPath)->removeUser(masters, who, name);
}

UserChange FolderRegister::removeUser(const MasterPaths& masters, const Requester& who, const QString& name) {
    return Change(sysPath_, who, false, [&](db::Database& d) {
        const qint64 row = RowOf(d, name);
        if (row == 0) return NoSuchUser(name);
        const db::QueryResult u = d.Query(
            QStringLiteral("SELECT UserName, COALESCE(LoggedOn, 0), COALESCE(Supervisor, 0) FROM UserNames WHERE rowid = ?"),
            {row});
        const QString stored = u.rows[0][0].toString();
        // The clients are read while this transaction holds the system database, so the
        // name cannot log on (and take a client) between the look and the removal.
        const UserChange refused = rules::RemovalRefused(
            stored, u.rows[0][1].toInt() != 0, u.rows[0][2].toInt() != 0 && Supervisors(d) <= 1,
            [&] { return ClientsHeldBy(masters, stored); });
        if (!refused.ok()) return refused;
        d.Execute(QStringLiteral("DELETE FROM UserNames WHERE rowid = ?"), {row});
        return UserChange{};
    });
}

UserChange ClearUserPassword(const QString& sysPath, const Requester& who, const QString& name) {
    return Register::At(sysPath)->clearPassword(who, name);
}

UserChange FolderRegister::clearPassword(const Requester& who, const QString& name) {
    return Change(sysPath_, who, false, [&](db::Database& d) {
        const qint64 row = RowOf(d, name);
        if (row == 0) return NoSuchUser(name);
        d.Execute(QStringLiteral("UPDATE UserNames SET PasswordHash = NULL WHERE rowid = ?"), {row});
        return UserChange{};
    });
}

UserChange SetUserSupervisor(const QString& sysPath, const Requester& who, const QString& name, bool supervisor) {
    return Register::At(sysPath)->setSupervisor(who, name, supervisor);
}

UserChange FolderRegister::setSupervisor(const Requester& who, const QString& name, bool supervisor) {
    return Change(sysPath_, who, supervisor, [&](db::Database& d) {
        const qint64 row = RowOf(d, name);
        if (row == 0) return NoSuchUser(name);
        const bool is = d.Scalar(QStringLiteral("SELECT COALESCE(Supervisor, 0) FROM UserNames WHERE rowid = ?"), {row})
                            .toInt() != 0;
        if (const UserChange refused = rules::UnmarkRefused(name, is && !supervisor && Supervisors(d) <= 1);
            !refused.ok())
            return refused;
        d.Execute(QStringLiteral("UPDATE UserNames SET Supervisor = ? WHERE rowid = ?"), {supervisor ? -1 : 0, row});
        return UserChange{};
    });
}

} // namespace store
