#include "store/sysadmin.h"

#include "store/folder/master_db.h"
#include "store/register.h"
#include "store/register_rules.h"
#include "store/server/server_master.h"
#include "store/server/server_register.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"

#include <QDateTime>
#include <QSysInfo>
#include <sodium.h>

namespace store {

namespace {

void EnsureSodium() {
    static const int ready = sodium_init();
    if (ready < 0) throw db::Error(db::err::GeneralFailure, QStringLiteral("The password library could not start."));
}

double Now() { return vb::FromQDateTime(QDateTime::currentDateTime()); }

QString Host() {
    QString h = QSysInfo::machineHostName();
    return h.left(100);
}

struct UserRow {
    bool found = false;
    bool loggedOn = false;
    QString hash;
    QString token;
};

UserRow ReadUser(db::Database& d, const QString& name) {
    UserRow u;
    const db::QueryResult q = d.Query(
        QStringLiteral("SELECT LoggedOn, PasswordHash, LogonToken FROM UserNames WHERE UserName = ? COLLATE NOCASE "
                       "ORDER BY rowid LIMIT 1"),
        {name});
    if (q.rows.empty()) return u;
    u.found = true;
    u.loggedOn = q.rows[0][0].toInt() != 0;
    u.hash = q.rows[0][1].toString();
    u.token = q.rows[0][2].toString();
    return u;
}

// The network supervisor's file may predate the password and log-on columns: add them.
void EnsureLogonColumns(db::Database& d) {
    if (d.ColumnExists("UserNames", "PasswordHash") && d.ColumnExists("UserNames", "LogonToken") &&
        d.TableExists("UserLogons"))
        return;
    d.Close();
    const schema::BuildResult r = schema::MakeSysAdminDatabase(d.path());
    if (!r.ok) throw db::Error(r.error ? r.error : db::err::GeneralFailure, r.message);
}

} // namespace

std::unique_ptr<Register> Register::At(const QString& sysPath) {
    if (auto server = ServerRegister::At(sysPath)) return server;
    return std::make_unique<FolderRegister>(sysPath);
}

std::vector<NetworkUser> ReadNetworkUsers(const QString& sysPath) { return Register::At(sysPath)->readNetworkUsers(); }

std::vector<NetworkUser> FolderRegister::readNetworkUsers() {
    const QString& sysPath = sysPath_;
    std::vector<NetworkUser> users;
    auto d = OpenMasterForReading(sysPath);
    {
        db::Recordset rs = d->OpenRecordset("UserNames");
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
            users.push_back({rs.GetText("UserName"), rs.GetInt("LoggedOn") != 0});
    }
    d->Close();
    return users;
}

QString HashPassword(const QString& password) {
    EnsureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw db::Error(db::err::OutOfMemory, QStringLiteral("The password could not be protected (out of memory)."));
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& password, const QString& hash) {
    if (hash.isEmpty()) return false;
    EnsureSodium();
    const QByteArray pw = password.toUtf8();
    const QByteArray h = hash.toLatin1();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

QString NewLogonToken() {
    EnsureSodium();
    unsigned char raw[16];
    randombytes_buf(raw, sizeof raw);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toHex());
}

LogonOutcome MarkUserLoggedOn(const QString& sysPath, const QString& name, const QString& password, bool takeOver) {
    return Register::At(sysPath)->markLoggedOn(name, password, takeOver);
}

namespace {

// The log-on's steps on the system database file, each on the row's rowid.
class FolderLogon final : public rules::LogonSteps {
  public:
    explicit FolderLogon(db::Database& d) : d_(d) {}

    rules::LogonRow find(const QString& name) override {
        const db::QueryResult q = d_.Query(
            QStringLiteral("SELECT rowid, COALESCE(LoggedOn, 0), COALESCE(PasswordHash, ''), COALESCE(LogonToken, ''), "
                           "(SELECT count(*) FROM UserNames WHERE UserName = ?1 COLLATE NOCASE) FROM UserNames "
                           "WHERE UserName = ?1 COLLATE NOCASE ORDER BY rowid LIMIT 1"),
            {name});
        return q.rows.empty() ? rules::LogonRow{} : Row(q.rows[0]);
    }
    void transaction(const std::function<bool()>& f) override {
        db::Transaction t(d_);
        if (f()) t.commit(); // else the guard rolls back
    }
    rules::LogonRow held(qlonglong row) override {
        const db::QueryResult q = d_.Query(
            QStringLiteral("SELECT rowid, COALESCE(LoggedOn, 0), COALESCE(PasswordHash, ''), COALESCE(LogonToken, ''), 1 "
                           "FROM UserNames WHERE rowid = ?"),
            {row});
        return q.rows.empty() ? rules::LogonRow{} : Row(q.rows[0]);
    }
    int setPassword(qlonglong row, const QString& hash) override {
        return d_.Execute(
            QStringLiteral("UPDATE UserNames SET PasswordHash = ? WHERE rowid = ? AND COALESCE(PasswordHash, '') = ''"),
            {hash, row});
    }
    void endLogon(qlonglong row, const QString& token) override {
        d_.Execute(QStringLiteral("UPDATE UserLogons SET LogonEnd = ? WHERE LogonToken = ? AND LogonEnd IS NULL"),
                   {Now(), token});
        d_.Execute(QStringLiteral("UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL WHERE rowid = ? AND LoggedOn <> 0"),
                   {row});
    }
    int mark(qlonglong row, const QString& token) override {
        return d_.Execute(QStringLiteral("UPDATE UserNames SET LoggedOn = -1, LogonToken = ? "
                                         "WHERE rowid = ? AND COALESCE(LoggedOn, 0) = 0"),
                          {token, row});
    }
    void addLogon(const QString& name, const QString& token) override {
        d_.Execute(
            QStringLiteral("INSERT INTO UserLogons (UserName, HostName, LogonToken, LogonStart) VALUES (?, ?, ?, ?)"),
            {name, Host(), token, Now()});
    }

  private:
    static rules::LogonRow Row(const QVariantList& r) {
        return {r[4].toInt(), r[0].toLongLong(), r[1].toInt() != 0, r[2].toString(), r[3].toString()};
    }
    db::Database& d_;
};

} // namespace

LogonOutcome FolderRegister::markLoggedOn(const QString& name, const QString& password, bool takeOver) {
    auto d = OpenMaster(sysPath_);
    EnsureLogonColumns(*d);
    if (!d->IsOpen()) d = OpenMaster(sysPath_);
    FolderLogon steps(*d);
    const LogonOutcome out = rules::LogOn(steps, name, password, takeOver);
    d->Close();
    return out;
}

bool MarkUserLoggedOff(const QString& sysPath, const QString& name, const QString& token) {
    return Register::At(sysPath)->markLoggedOff(name, token);
}

bool FolderRegister::markLoggedOff(const QString& name, const QString& token) {
    auto d = OpenMaster(sysPath_);
    db::Transaction t(*d);
    const int n = token.isEmpty() ? 0
                                  : d->Execute(QStringLiteral("UPDATE UserNames SET LoggedOn = 0, LogonToken = NULL "
                                                              "WHERE UserName = ? COLLATE NOCASE AND LogonToken = ?"),
                                               {name, token});
    if (d->TableExists("UserLogons") && !token.isEmpty())
        d->Execute(QStringLiteral("UPDATE UserLogons SET LogonEnd = ? WHERE LogonToken = ? AND LogonEnd IS NULL"),
                   {Now(), token});
    d->Execute(QStringLiteral("DELETE FROM UsersLoggedOn WHERE UserLogonName = ? COLLATE NOCASE"), {name});
    t.commit();
    d->Close();
    return n == 1;
}

bool RecordUserLogon(const QString& sysPath, const QString& name) { return Register::At(sysPath)->recordLogon(name); }

bool FolderRegister::recordLogon(const QString& name) {
    auto d = OpenMaster(sysPath_);
    db::Transaction t(*d);
    const int n = d->Execute(QStringLiteral("INSERT INTO UsersLoggedOn (UserLogonName) SELECT ? WHERE NOT EXISTS "
                                            "(SELECT 1 FROM UsersLoggedOn WHERE UserLogonName = ? COLLATE NOCASE)"),
                             {name, name});
    t.commit();
    d->Close();
    return n == 1;
}

bool LogonIsCurrent(const QString& sysPath, const QString& name, const QString& token) {
    if (token.isEmpty()) return false;
    return Register::At(sysPath)->logonIsCurrent(name, token);
}

bool FolderRegister::logonIsCurrent(const QString& name, const QString& token) {
    auto d = OpenMasterForReading(sysPath_);
    const UserRow u = ReadUser(*d, name);
    d->Close();
    return u.found && u.loggedOn && u.token == token;
}

bool TakeClientLock(db::Database& master, ClientTable t, double key, const QString& name, const QString& token,
                    const QString& schema) {
    const QString sql = QStringLiteral("UPDATE %1.%2 SET UserName = ?, LockToken = ? WHERE %3 = ? AND "
                                       "(COALESCE(UserName, '') = '' OR (UserName = ? COLLATE NOCASE AND LockToken = ?))")
                            .arg(db::Quote(schema), db::Quote(t.table), db::Quote(t.key));
    return master.Execute(sql, {name, token, key, name, token}) == 1;
}

bool HoldsClientLock(db::Database& master, ClientTable t, double key, const QString& name, const QString& token) {
    if (token.isEmpty()) return false;
    const QString sql =
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND UserName = ? COLLATE NOCASE AND LockToken = ?")
            .arg(db::Quote(t.table), db::Quote(t.key));
    return master.Scalar(sql, {key, name, token}).toInt() == 1;
}

ReleaseResult ReleaseUserLocks(const MasterPaths& masters, const QString& name, const QString& token) {
    ReleaseResult result;
    const std::pair<QString, ClientTable> targets[] = {
        {masters.person, PersonTable}, {masters.trust, TrustTable}, {masters.company, CompanyTable}};
    for (const auto& [path, table] : targets) {
        const StepResult r = RunMasterStep([&] { Master::At(path)->releaseUserLocks(table.table, name, token); });
        if (r.ok()) {
            result.released << path;
        } else {
            result.failed << path;
            if (result.firstFailure.isEmpty()) {
                result.firstFailure = r.description;
                result.firstNumber = r.number;
            }
        }
    }
    return result;
}

} // namespace store
